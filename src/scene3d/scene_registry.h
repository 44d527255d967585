// The class registry of the 3D scene: the names under which the scene
// archive writes each class ("type", and "stype" for parts) and the class ids
// that the objects' isKindOf answers.
//
// The registry is a table of 30 slots pointing to 26 entries. Slots 0 to 19
// hold the entries of ids 0 to 19 in order (entry 0 is the default entry, id 0
// with empty names, given to an object made without an entry); slots 20 to 22
// are empty; slots 23 to 26 hold ids 23 to 26; slot 27 holds id 28 and slot 28
// id 29; slot 29 is empty. Ids 20, 21 and 22 (the base object, the object and
// the part levels) have no entry, and id 27 is not used. Lookups scan the
// slots in order and skip the empty ones. The entries live for the whole run
// and are never changed.

#ifndef GK_SCENE3D_SCENE_REGISTRY_H
#define GK_SCENE3D_SCENE_REGISTRY_H

#include <string>

// Class ids of the scene classes.
enum Draw3dClassId : int {
    kClassNone = 0,
    kClassReference = 1,
    kClassFileInclude = 2,
    kClassBox = 3,
    kClassCylinder = 4,
    kClassExtrusion = 5,
    kClassMounting = 6,
    kClassAssembly = 7,
    kClassPresentation = 8,
    kClassUnion = 9,
    kClassNull = 10,
    kClassHaunchedBeam = 11,
    kClassHalfspace = 12,
    kClassBolt = 13,
    kClassWeld = 14,
    kClassReinforcingMat = 15,
    kClassReinforcingMatPolygon = 16,
    kClassPlate = 17,
    kClassCompound = 18,
    kClassAppearance = 19,
    kClassBaseObject = 20,
    kClassObject = 21,
    kClassPart = 22,
    kClassDimension = 23,
    kClassSelection = 24,
    kClassSelectionTree = 25,
    kClassPointLoad = 26,
    kClassArrowAppearance = 28,
    kClassSphere = 29,
};

constexpr int kDraw3dRegistrySlots = 30;

struct Draw3dClassEntry {
    int id;
    std::string type;
    std::string stype;   // the sub-type, used for parts ("box", "bolt", ...)

    Draw3dClassEntry(int id, const std::string& type, const std::string& stype);
};

// Builds the registry's entries; every lookup below does it on first use, so
// calling it is never needed, only allowed.
void Draw3dClass_InitRegistry();

// The entry in registry slot `slot` (0..29); null for an empty slot or a slot
// outside the table.
const Draw3dClassEntry* Draw3dClass_Slot(int slot);

// The entry of class id `id`; null when no entry has that id. Entry 0 is the
// default entry.
const Draw3dClassEntry* Draw3dClass_Entry(int id);

// The default entry (id 0, empty type and stype).
const Draw3dClassEntry* Draw3dClass_DefaultEntry();

// The id of the first entry whose type equals `type` exactly (same length,
// same bytes); 0 when none. Several entries share "part", so "part" gives 3.
int Draw3dClass_FindByType(const std::string& type);

// The id of the first entry whose type and stype both equal the given ones;
// 0 when none.
int Draw3dClass_FindByTypeAndSType(const std::string& type, const std::string& stype);

#endif
