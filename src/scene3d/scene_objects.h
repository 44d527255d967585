// The object model of the 3D scene: one class family rooted in
// KSVDraw3dBaseObject, with intrusive reference counts, owners and shared
// objects, appearances, placement steps, assemblies, object references,
// presentations and selections, and the scene with its four groups. The part
// classes (box, bolt, weld, ...) are in scene_parts.h.
//
// Reference counting: an object starts with count 0; every holder (a scene
// group, an assembly's children, a reference's target, a cut list, an
// appearance slot, a presentation's or a selection's object, a selection
// tree's entries, a point load's arrow appearance) takes a reference when it
// stores the pointer and releases it when it drops the pointer or dies. The
// last release destroys the object, whose destructor releases what it holds,
// so one release can take down a whole tree.
//
// Owners: an object is either shared (state bit 2, no owner, contained in any
// number of places) or has at most one owner, the assembly or reference that
// contains it. The owner link is not a reference. An owner keeps the list of
// the objects that name it, and its destruction clears their links, so the
// link of a living object never points to a destroyed owner.
//
// Messages about an inconsistent object graph go to standard output, and the
// operation goes on as far as its contract says.

#ifndef GK_SCENE3D_SCENE_OBJECTS_H
#define GK_SCENE3D_SCENE_OBJECTS_H

#include <string>
#include <vector>

#include "scene3d/geometry3d.h"
#include "scene3d/scene_registry.h"

class KSVDraw3dBaseObject;
class KSVDraw3dObject;
class KSVDraw3dObjectAppearance;
class KSVDraw3dScene;
struct KSVDraw3dParentStack;

// A list of held objects: the scene's groups, an assembly's children, a cut
// list, a selection tree's entries. Every entry holds one reference; an entry
// may be null (the scene reader leaves empty slots).
using KSVDraw3dObjectList = std::vector<KSVDraw3dBaseObject*>;

// Bits of an object's or an appearance's set-mask (one space for both).
constexpr int kSetColor = 1;
constexpr int kSetTransparency = 2;
constexpr int kSetScale = 4;
constexpr int kSetMaterial = 8;
constexpr int kSetTexture = 16;

// State bits.
constexpr int kStateHalfspace = 1;        // set on every half space when made
constexpr int kStateShared = 2;           // objects and object appearances
constexpr int kStateArrowShared = 16;     // arrow appearances

// The number of scene objects alive now (made and not yet destroyed), not
// counting the default and predefined appearances that live for the whole
// run. A test that releases its scene sees 0 again.
int KSVDraw3d_LiveObjects();

// ---------------------------------------------------------------------------
// Reference counting.

// Null is ignored; otherwise the count grows by one.
void KSVDraw3dBaseObject_addRef(KSVDraw3dBaseObject* obj);
// Null is ignored; otherwise the count drops by one, and at 0 or below the
// object is destroyed.
void KSVDraw3dBaseObject_release(KSVDraw3dBaseObject* obj);

// ---------------------------------------------------------------------------
// The root of the family: id, name, description, class entry and count.

class KSVDraw3dBaseObject {
public:
    int id = 0;                  // 0: none (not written, cannot be found by id)
    std::string name;
    std::string description;
    const Draw3dClassEntry* entry;   // never null
    int refCount = 0;

    // A null entry gives the default entry (id 0, empty names).
    KSVDraw3dBaseObject(int id, const std::string& name, const Draw3dClassEntry* entry);
    KSVDraw3dBaseObject(const KSVDraw3dBaseObject&) = delete;
    KSVDraw3dBaseObject& operator=(const KSVDraw3dBaseObject&) = delete;

    // The class id of the object's entry (what the archive writes).
    int classId() const { return entry->id; }

    // True for the class ids that the class tree gives this class.
    virtual bool isKindOf(int classId) const;
    // The object family: state bit 2; every other class: false.
    virtual bool isShared() const;
    virtual bool hasChildren() const;
    // The scene group the class belongs in: 1 tools, 2 objects,
    // 3 presentations; 0 for the base object and the selections.
    virtual int category() const;
    virtual ~KSVDraw3dBaseObject();
};

// ---------------------------------------------------------------------------
// Appearances: material, texture and colour that objects show.

// The material and texture names: index 0 has none, 1 "steel", 2 "concrete",
// 3 "wood". Only 1, 2 and 3 are valid indices.
int KSVDraw3d_MaterialIndex(const char* name);   // null or another name: -1
int KSVDraw3d_TextureIndex(const char* name);
const char* KSVDraw3d_MaterialName(int index);   // null for 0, negative or above 3
const char* KSVDraw3d_TextureName(int index);

class KSVDraw3dObjectAppearance : public KSVDraw3dBaseObject {
public:
    int material = -1;       // index of the names above, -1 none
    int texture = -1;
    double color[3] = {1.0, 1.0, 1.0};
    int state = 0;           // bit 2 shared
    int setMask = 0;         // kSetColor, kSetMaterial, kSetTexture

    // An appearance with the reset values; count 0.
    KSVDraw3dObjectAppearance(int id, const std::string& name);

    // New appearances with the appearance entry. Material and texture are
    // stored where valid, with their set-mask bits.
    static KSVDraw3dObjectAppearance* create(int id, const std::string& name, int material, int texture);
    // The same, plus the colour and set-mask bit 1.
    static KSVDraw3dObjectAppearance* create(int id, const std::string& name, int material, int texture,
                                             double r, double g, double b);
    // Material, texture, colour and set-mask of the other, its state
    // without bit 2.
    static KSVDraw3dObjectAppearance* create(int id, const std::string& name,
                                             const KSVDraw3dObjectAppearance* other);

    void reset();
    // Material, texture, colour and set-mask copied, the state without bit 2.
    void assign(const KSVDraw3dObjectAppearance& other);
    // As assign from predefined appearance n; nothing for n outside 1..3.
    void assignPredefined(int n);
    // A valid index is stored and its bit set, anything else stores -1 and
    // clears the bit; the answer is what was stored.
    int setMaterial(int index);
    int setTexture(int index);
    void setColor(double r, double g, double b);
    void clearColor();
    // State bit 2 set; appended to the list (the scene's tools) and held.
    void share(KSVDraw3dObjectList& list);

    bool isKindOf(int classId) const override;
    int category() const override;
};

// The static appearance with the reset values: read, never changed.
const KSVDraw3dObjectAppearance* KSVDraw3d_DefaultAppearance();
// Predefined appearance n (1..3: material and texture n, set-mask 24); the
// default appearance for any other n.
const KSVDraw3dObjectAppearance* KSVDraw3d_PredefinedAppearance(int n);
// The empty name given to unnamed objects.
extern const std::string KSVDraw3d_EmptyName;

// ---------------------------------------------------------------------------
// Objects: the solids, assemblies and references of the scene.

class KSVDraw3dObject : public KSVDraw3dBaseObject {
public:
    std::vector<TransformStep> transform;   // placement steps, in order
    KSVDraw3dObjectList cut;                // solids cut away (held)
    double transparency = 1.0;
    double scale = 1.0;                     // uniform, applied after the steps
    KSVDraw3dObjectAppearance* appearance = nullptr;   // held; null: default
    int state = 0;                          // kStateShared, kStateHalfspace
    int setMask = 0;                        // kSetTransparency, kSetScale

    // id 0, the empty name, the default entry.
    KSVDraw3dObject();
    // A null entry gives the default entry.
    KSVDraw3dObject(int id, const std::string& name, const Draw3dClassEntry* entry);
    ~KSVDraw3dObject() override;

    // The assembly or reference that contains the object, null when none.
    KSVDraw3dObject* owner() const { return owner_; }
    // Stores the owner link (null clears it).
    void setOwner(KSVDraw3dObject* owner);
    // State bit 2 set, owner cleared.
    void setShared();
    // Owner cleared, state bit 2 set, appended to the scene's objects and held.
    void shareInScene(KSVDraw3dScene& scene);
    // The bits of mask set on the object or on its appearance.
    int isSet(int mask) const;
    void setTransparency(double value);
    // Owner, transparency, scale, appearance link, state and set-mask back to
    // their construction values; nothing is released (for a fresh object).
    void initFields();

    void clearTransform();
    void addTranslation(double dx, double dy, double dz);
    void addRotation(double ax, double ay, double az, double degrees);
    void addScaling(double factor, const Vector3& point);
    void addQuaternionRotation(const Quaternion& q);
    // One rotation step when the point is (0, 0, 0); else translation by
    // -point, rotation, translation by +point.
    void addRotationAbout(const Vector3& axis, double degrees, const Vector3& point);
    void addQuaternionRotationAbout(const Quaternion& q, const Vector3& point);
    // The placement: the steps in list order, then the scale about the origin.
    Transform3d totalTransform() const;

    // Null ignored; appended to the cut list and held.
    void addCut(KSVDraw3dObject* obj);
    void clearCuts();

    // The object's own appearance made first when it has none.
    void ownAppearance();
    void clearAppearance();
    void setMaterial(int index);
    void setTexture(int index);
    void setColor(double r, double g, double b);
    void setPredefinedAppearance(int n);
    void copyAppearance(const KSVDraw3dObjectAppearance& other);
    // Not shared: its values copied into the object's own, not held. Shared:
    // held, then the old one released, then linked. Null: released, cleared.
    void setAppearance(KSVDraw3dObjectAppearance* app);
    int material() const;
    int texture() const;
    void color(double& r, double& g, double& b) const;

    bool isKindOf(int classId) const override;
    bool isShared() const override;
    int category() const override;

protected:
    // Clears the owner link of every object that names this one; owners call
    // it before they release what they contain.
    void disownAll();

private:
    KSVDraw3dObject* owner_ = nullptr;
    std::vector<KSVDraw3dObject*> owned_;   // objects whose owner is this one (not held)
};

// A placement of another object (its target, held).
class KSVDraw3dObjectReference : public KSVDraw3dObject {
public:
    KSVDraw3dObject* target = nullptr;

    // Takes the target: a null one or one that already has an owner gives a
    // message and no target; a target with id 0 gives a message and is
    // still held; a target that is not shared gets the reference as owner.
    KSVDraw3dObjectReference(int id, const std::string& name, KSVDraw3dObject* target);
    // A reference without target and without message (the scene reader
    // links the target itself, with holdTarget).
    KSVDraw3dObjectReference(int id, const std::string& name);
    ~KSVDraw3dObjectReference() override;

    // Replaces the held target without touching owners or writing messages
    // (the scene reader links it itself): the new one held first, then the
    // old one released.
    void holdTarget(KSVDraw3dObject* target);

    bool isKindOf(int classId) const override;
    bool hasChildren() const override;
};

class KSVDraw3dFileInclude : public KSVDraw3dObject {
public:
    std::string file;
    KSVDraw3dFileInclude(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dNULL : public KSVDraw3dObject {
public:
    KSVDraw3dNULL(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dAssembly : public KSVDraw3dObject {
public:
    KSVDraw3dObjectList children;   // held

    KSVDraw3dAssembly(int id, const std::string& name);
    ~KSVDraw3dAssembly() override;

    // Null: null. An object with an owner (this assembly too): the owner
    // message and null, nothing changed. Otherwise the assembly becomes the
    // owner of an object that is not shared, the object is appended and
    // held, and the answer is the object.
    KSVDraw3dObject* addObject(KSVDraw3dObject* obj);

    bool isKindOf(int classId) const override;
    bool hasChildren() const override;

protected:
    KSVDraw3dAssembly(int id, const std::string& name, const Draw3dClassEntry* entry);
};

class KSVDraw3dUnion : public KSVDraw3dAssembly {
public:
    KSVDraw3dUnion(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

class KSVDraw3dCompound : public KSVDraw3dAssembly {
public:
    KSVDraw3dCompound(int id, const std::string& name);
    bool isKindOf(int classId) const override;
};

// ---------------------------------------------------------------------------
// Presentations and selections.

class KSVDraw3dPresentation : public KSVDraw3dBaseObject {
public:
    KSVDraw3dBaseObject* object = nullptr;   // held, the object presented

    // A null entry gives the default entry; a non-null object is held (an
    // object with id 0 gives a message first).
    KSVDraw3dPresentation(int id, const std::string& name, KSVDraw3dBaseObject* object,
                          const Draw3dClassEntry* entry);
    ~KSVDraw3dPresentation() override;

    // Replaces the held object: the new one held first, the old one released.
    void holdObject(KSVDraw3dBaseObject* object);
    // The object behind the presentation: an object of the object family, a
    // selection followed to its object, a presentation resolved again; null
    // for anything else.
    KSVDraw3dObject* resolveObject() const;

    bool isKindOf(int classId) const override;
    int category() const override;
};

class KSVDraw3dSelection : public KSVDraw3dBaseObject {
public:
    KSVDraw3dBaseObject* object = nullptr;   // held, the object selected

    KSVDraw3dSelection(int id, const std::string& name, KSVDraw3dBaseObject* object,
                       const Draw3dClassEntry* entry);
    ~KSVDraw3dSelection() override;

    void holdObject(KSVDraw3dBaseObject* object);
    KSVDraw3dObject* resolveObject() const;

    bool isKindOf(int classId) const override;
};

class KSVDraw3dSelectionTree : public KSVDraw3dSelection {
public:
    KSVDraw3dObjectList entries;   // held selections (archive key "cases")
    int flags = 0;

    KSVDraw3dSelectionTree(int id, const std::string& name, KSVDraw3dBaseObject* object);
    ~KSVDraw3dSelectionTree() override;

    // The search by id in the entries (descending into nested trees); in
    // the walk's source file.
    KSVDraw3dBaseObject* find(int id, KSVDraw3dParentStack* stack = nullptr);

    bool isKindOf(int classId) const override;
    bool hasChildren() const override;
};

// ---------------------------------------------------------------------------
// Lists and the scene.

// Null ignored; appended and held.
void KSVDraw3d_Hold(KSVDraw3dObjectList& list, KSVDraw3dBaseObject* obj);
// Every entry released, the list emptied.
void KSVDraw3d_ReleaseAll(KSVDraw3dObjectList& list);
// Entry i; an index outside the list throws std::out_of_range.
KSVDraw3dBaseObject* KSVDraw3d_ObjectAt(const KSVDraw3dObjectList& list, int i);
// Null target: null, nothing made. Else a new reference (id 0, empty name)
// to the target with a translation by the offset unless it is (0, 0, 0),
// appended to the list and held. The reference gets no owner.
KSVDraw3dObjectReference* KSVDraw3d_AddInstance(KSVDraw3dObjectList& list, KSVDraw3dObject* target,
                                                const Vector3& offset);

class KSVDraw3dScene {
public:
    KSVDraw3dObjectList tools;           // shared appearances ("tools")
    KSVDraw3dObjectList objects;         // shared solids and top assemblies
    KSVDraw3dObjectList presentations;
    KSVDraw3dObjectList selections;

    KSVDraw3dScene() = default;
    KSVDraw3dScene(const KSVDraw3dScene&) = delete;
    KSVDraw3dScene& operator=(const KSVDraw3dScene&) = delete;
    // clear, then every selection released.
    ~KSVDraw3dScene();

    // Releases and empties tools, objects and presentations, in this order;
    // the selections stay.
    void clear();

    // The searches by id (in the walk's source file): objects descends into
    // assemblies and references, the others search their top level only.
    KSVDraw3dBaseObject* findObject(int id, KSVDraw3dParentStack* stack = nullptr);
    KSVDraw3dBaseObject* findTool(int id, KSVDraw3dParentStack* stack = nullptr);
    KSVDraw3dBaseObject* findPresentation(int id, KSVDraw3dParentStack* stack = nullptr);
    KSVDraw3dBaseObject* findAppearance(int id, KSVDraw3dParentStack* stack = nullptr);
};

#endif
