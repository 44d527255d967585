// The class registry of the 3D scene. The table is built on first use inside
// a function, so objects made while other files' statics are constructed
// already find their entries.

#include "scene3d/scene_registry.h"

#include <array>

namespace {

// Maps class ids to type and stype names and back, through one constant table held in a function's
// local static. Reading a slot indexes the pointer array directly, while searches by id or name
// scan it from slot 0 and take the first match, so slot order decides between entries that share a
// name. The pointers handed out refer into that table, so callers may keep them but must not
// delete them.
struct Registry {
    // The 26 entries, in slot order (slots 20, 21, 22 and 29 stay empty).
    std::array<Draw3dClassEntry, 26> entries{{
        {0, "", ""},
        {kClassReference, "reference", ""},
        {kClassFileInclude, "include", ""},
        {kClassBox, "part", "box"},
        {kClassCylinder, "part", "cylinder"},
        {kClassExtrusion, "part", "extrusion"},
        {kClassMounting, "part", "mounting"},
        {kClassAssembly, "assembly", ""},
        {kClassPresentation, "presentation", ""},
        {kClassUnion, "union", ""},
        {kClassNull, "NULL", ""},
        {kClassHaunchedBeam, "part", "haunchedbeam"},
        {kClassHalfspace, "part", "halfspace"},
        {kClassBolt, "part", "bolt"},
        {kClassWeld, "part", "weld"},
        {kClassReinforcingMat, "part", "reinforcingmat"},
        {kClassReinforcingMatPolygon, "part", "reinfmatpoly"},
        {kClassPlate, "part", "plate"},
        {kClassCompound, "compound", ""},
        {kClassAppearance, "appearance", ""},
        {kClassDimension, "dimension", ""},
        {kClassSelection, "selection", ""},
        {kClassSelectionTree, "selectiontree", ""},
        {kClassPointLoad, "pload", ""},
        {kClassArrowAppearance, "arrowapp", ""},
        {kClassSphere, "part", "sphere"},
    }};
    // These pointers aim at entries of this same object, so a copied Registry would still point
    // into its source. The empty braces make every slot null, and the gaps rely on that.
    std::array<const Draw3dClassEntry*, kDraw3dRegistrySlots> slots{};

    Registry() {
        for (int i = 0; i < 20; ++i) slots[i] = &entries[i];
        // Entry 20, the dimension, lands in slot 23. From slot 27 on, slot and id differ: entry 24
        // has id 28 but sits in slot 27.
        for (int i = 20; i < 26; ++i) slots[i + 3] = &entries[i];   // ids 23..26, 28, 29 in slots 23..28
    }
};

const Registry& The_Registry() {
    static const Registry registry;
    return registry;
}

}  // namespace

Draw3dClassEntry::Draw3dClassEntry(int id_, const std::string& type_, const std::string& stype_)
    : id(id_), type(type_), stype(stype_) {}

void Draw3dClass_InitRegistry() { (void)The_Registry(); }

const Draw3dClassEntry* Draw3dClass_Slot(int slot) {
    if (slot < 0 || slot >= kDraw3dRegistrySlots) return nullptr;
    return The_Registry().slots[slot];
}

const Draw3dClassEntry* Draw3dClass_Entry(int id) {
    // The id is compared rather than used as an index, because id 29 sits in slot 28.
    for (const Draw3dClassEntry* entry : The_Registry().slots) {
        if (entry != nullptr && entry->id == id) return entry;
    }
    return nullptr;
}

const Draw3dClassEntry* Draw3dClass_DefaultEntry() { return The_Registry().slots[0]; }

int Draw3dClass_FindByType(const std::string& type) {
    for (const Draw3dClassEntry* entry : The_Registry().slots) {
        if (entry != nullptr && entry->type == type) return entry->id;
    }
    // Entry 0 also has id 0, so an empty type gives the same answer as an unknown one.
    return 0;
}

int Draw3dClass_FindByTypeAndSType(const std::string& type, const std::string& stype) {
    for (const Draw3dClassEntry* entry : The_Registry().slots) {
        if (entry != nullptr && entry->type == type && entry->stype == stype) return entry->id;
    }
    return 0;
}
