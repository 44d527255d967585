// The object model of the 3D scene: reference counts, owners, appearances,
// placement steps, assemblies, references, presentations, selections and the
// scene. See scene_objects.h for the rules the family keeps.

#include "scene3d/scene_objects.h"

#include "scene3d/transform3d.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Objects alive now, the static appearances included (they are taken off in
// KSVDraw3d_LiveObjects).
int g_live_objects = 0;

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Slot 0 is a null placeholder, so index 1 is "steel" and index 0 names nothing. The upper bound 3
// is written out in each of the three helpers below and in the array length; a fourth name means
// changing all of them together.
const char* const kMaterialNames[4] = {nullptr, "steel", "concrete", "wood"};

bool Valid_Material_Index(int index) {
    return index >= 0 && index <= 3 && kMaterialNames[index] != nullptr;
}

// The comparison is exact, so "Steel" is not found; null and unknown names both give -1. The loop
// starts at 1 because comparing a std::string with the null pointer in slot 0 is undefined
// behaviour.
int Material_Index_Of(const char* name) {
    if (name == nullptr) return -1;
    for (int i = 1; i <= 3; ++i) {
        if (std::string(name) == kMaterialNames[i]) return i;
    }
    return -1;
}

// Index 0 passes the range check but still returns null, from the table itself, so callers have to
// expect null for it as well as for -1 or 4.
const char* Material_Name_Of(int index) {
    if (index < 0 || index > 3) return nullptr;
    return kMaterialNames[index];
}

// The static appearances: the default one and the predefined ones 1 to 3,
// made on first use and never released.
struct StaticAppearances {
    KSVDraw3dObjectAppearance fallback{0, ""};
    KSVDraw3dObjectAppearance predefined1{0, ""};
    KSVDraw3dObjectAppearance predefined2{0, ""};
    KSVDraw3dObjectAppearance predefined3{0, ""};

    // The fields are written directly, so the set-mask has to be given by hand: material and
    // texture count as set, the colour does not. Entry n carries n for both, so predefined
    // appearance 2 has material 2 and texture 2.
    StaticAppearances() {
        KSVDraw3dObjectAppearance* slots[3] = {&predefined1, &predefined2, &predefined3};
        for (int n = 1; n <= 3; ++n) {
            slots[n - 1]->material = n;
            slots[n - 1]->texture = n;
            slots[n - 1]->setMask = kSetMaterial | kSetTexture;
        }
    }
};
// Must equal the number of appearance members in StaticAppearances, because KSVDraw3d_LiveObjects
// subtracts it. A fifth member without a change here would make the live count one too high.
constexpr int kStaticAppearanceCount = 4;

// The function-local static is built on the first call and shared by all later ones. It is handed
// out as const, so its values can be read and copied but not changed through this reference.
const StaticAppearances& The_Static_Appearances() {
    static const StaticAppearances appearances;
    return appearances;
}

// Applies an appearance's values as the copies of this layer do: material,
// texture, colour and set-mask, the state without the shared bit.
void Copy_Appearance_Values(KSVDraw3dObjectAppearance& to, const KSVDraw3dObjectAppearance& from) {
    // Id, name and reference count of the target stay as they are; only the values move over.
    to.material = from.material;
    to.texture = from.texture;
    to.color[0] = from.color[0];
    to.color[1] = from.color[1];
    to.color[2] = from.color[2];
    to.setMask = from.setMask;
    // The shared bit belongs to the one appearance that was shared, not to its values. A copy that
    // kept it would be held by pointer in setAppearance instead of being copied.
    to.state = from.state & ~kStateShared;
}

// The pointer is into the object's own name and is good only while that object lives and its name
// is unchanged; it is used here for the arguments of printf.
const char* Name_Of(const KSVDraw3dBaseObject* obj) { return obj->name.c_str(); }

}  // namespace

const std::string KSVDraw3d_EmptyName;

// The static appearances are brought to life before the subtraction. Without that step a call made
// before their first use would return -4 with nothing else alive; with it the sum is 4 - 4 = 0.
int KSVDraw3d_LiveObjects() {
    (void)The_Static_Appearances();
    return g_live_objects - kStaticAppearanceCount;
}

// ---------------------------------------------------------------------------
// Reference counting.

void KSVDraw3dBaseObject_addRef(KSVDraw3dBaseObject* obj) {
    if (obj == nullptr) return;
    ++obj->refCount;
}

// Gives back one count and deletes the object when none is left: at count 2 the first release
// leaves it alive and the second deletes it. The test is <= 0, so releasing an object whose count
// is already zero deletes it too. After the call the pointer must be treated as gone unless the
// caller holds a count of its own.
void KSVDraw3dBaseObject_release(KSVDraw3dBaseObject* obj) {
    if (obj == nullptr) return;
    if (--obj->refCount <= 0) delete obj;
}

// ---------------------------------------------------------------------------
// The base object.

KSVDraw3dBaseObject::KSVDraw3dBaseObject(int id_, const std::string& name_, const Draw3dClassEntry* entry_)
    : id(id_), name(name_), entry(entry_ != nullptr ? entry_ : Draw3dClass_DefaultEntry()) {
    // Counted in the base constructor and taken off in the base destructor, so objects of each
    // derived class enter the live count, whether they are reference counted or not.
    ++g_live_objects;
}

KSVDraw3dBaseObject::~KSVDraw3dBaseObject() { --g_live_objects; }

bool KSVDraw3dBaseObject::isKindOf(int classId_) const { return classId_ == kClassBaseObject; }
bool KSVDraw3dBaseObject::isShared() const { return false; }
bool KSVDraw3dBaseObject::hasChildren() const { return false; }
int KSVDraw3dBaseObject::category() const { return 0; }

// ---------------------------------------------------------------------------
// Names and static appearances.

int KSVDraw3d_MaterialIndex(const char* name) { return Material_Index_Of(name); }
// Textures and materials share one name table, so an index means the same name in both: 3 is
// "wood" as a material and as a texture.
int KSVDraw3d_TextureIndex(const char* name) { return Material_Index_Of(name); }
const char* KSVDraw3d_MaterialName(int index) { return Material_Name_Of(index); }
const char* KSVDraw3d_TextureName(int index) { return Material_Name_Of(index); }

const KSVDraw3dObjectAppearance* KSVDraw3d_DefaultAppearance() { return &The_Static_Appearances().fallback; }

// A number outside 1 to 3 gives the default appearance, so the result is never null.
// assignPredefined checks the range itself first, because there a bad number must change nothing.
const KSVDraw3dObjectAppearance* KSVDraw3d_PredefinedAppearance(int n) {
    const StaticAppearances& s = The_Static_Appearances();
    switch (n) {
    case 1: return &s.predefined1;
    case 2: return &s.predefined2;
    case 3: return &s.predefined3;
    default: return &s.fallback;
    }
}

// ---------------------------------------------------------------------------
// Object appearances.

KSVDraw3dObjectAppearance::KSVDraw3dObjectAppearance(int id_, const std::string& name_)
    : KSVDraw3dBaseObject(id_, name_, Draw3dClass_Entry(kClassAppearance)) {}

// An invalid index, 0 included, is skipped rather than passed to the setter, so the field keeps
// its constructed value. The new appearance is returned without a count taken for the caller; it
// becomes held through KSVDraw3d_Hold, share or addRef.
KSVDraw3dObjectAppearance* KSVDraw3dObjectAppearance::create(int id_, const std::string& name_, int material_,
                                                             int texture_) {
    auto* app = new KSVDraw3dObjectAppearance(id_, name_);
    if (Valid_Material_Index(material_)) app->setMaterial(material_);
    if (Valid_Material_Index(texture_)) app->setTexture(texture_);
    return app;
}

KSVDraw3dObjectAppearance* KSVDraw3dObjectAppearance::create(int id_, const std::string& name_, int material_,
                                                             int texture_, double r, double g, double b) {
    KSVDraw3dObjectAppearance* app = create(id_, name_, material_, texture_);
    app->setColor(r, g, b);
    return app;
}

// Copies the values of the other appearance but keeps the id and name given here. With null for
// the other, the result is a freshly constructed appearance.
KSVDraw3dObjectAppearance* KSVDraw3dObjectAppearance::create(int id_, const std::string& name_,
                                                             const KSVDraw3dObjectAppearance* other) {
    auto* app = new KSVDraw3dObjectAppearance(id_, name_);
    if (other != nullptr) app->assign(*other);
    return app;
}

// Puts all three properties back to "not set": the indexes to -1, the colour to 1.0 per channel
// and the mask to 0. Clearing the state drops the shared bit as well, but lists that hold the
// appearance keep holding it.
void KSVDraw3dObjectAppearance::reset() {
    material = -1;
    texture = -1;
    color[0] = color[1] = color[2] = 1.0;
    state = 0;
    setMask = 0;
}

void KSVDraw3dObjectAppearance::assign(const KSVDraw3dObjectAppearance& other) {
    Copy_Appearance_Values(*this, other);
}

// Replaces all values, not just material and texture: a colour set earlier is overwritten and its
// mask bit goes away, since the predefined ones carry only the material and texture bits. Numbers
// outside 1 to 3 leave the appearance alone.
void KSVDraw3dObjectAppearance::assignPredefined(int n) {
    if (n < 1 || n > 3) return;
    assign(*KSVDraw3d_PredefinedAppearance(n));
}

// Field and mask bit change together, so the bit is set exactly when a valid index was stored. The
// return value is what was stored: setMaterial(2) gives 2, while setMaterial(0) or setMaterial(7)
// clears the material and gives -1.
int KSVDraw3dObjectAppearance::setMaterial(int index) {
    if (Valid_Material_Index(index)) {
        material = index;
        setMask |= kSetMaterial;
    } else {
        material = -1;
        setMask &= ~kSetMaterial;
    }
    return material;
}

int KSVDraw3dObjectAppearance::setTexture(int index) {
    if (Valid_Material_Index(index)) {
        texture = index;
        setMask |= kSetTexture;
    } else {
        texture = -1;
        setMask &= ~kSetTexture;
    }
    return texture;
}

void KSVDraw3dObjectAppearance::setColor(double r, double g, double b) {
    color[0] = r;
    color[1] = g;
    color[2] = b;
    setMask |= kSetColor;
}

// The colour reads 1.0 per channel afterwards, just as after setColor(1, 1, 1). Only the mask bit
// tells a cleared colour from one that was set to those values.
void KSVDraw3dObjectAppearance::clearColor() {
    color[0] = color[1] = color[2] = 1.0;
    setMask &= ~kSetColor;
}

// The bit decides how setAppearance treats this appearance later: with it, objects hold this very
// instance; without it, they take a copy of its values. The list gets its own count.
void KSVDraw3dObjectAppearance::share(KSVDraw3dObjectList& list) {
    state |= kStateShared;
    KSVDraw3d_Hold(list, this);
}

bool KSVDraw3dObjectAppearance::isKindOf(int classId_) const {
    return classId_ == kClassAppearance || KSVDraw3dBaseObject::isKindOf(classId_);
}
int KSVDraw3dObjectAppearance::category() const { return 1; }

// ---------------------------------------------------------------------------
// Objects.

KSVDraw3dObject::KSVDraw3dObject() : KSVDraw3dBaseObject(0, KSVDraw3d_EmptyName, nullptr) {}

KSVDraw3dObject::KSVDraw3dObject(int id_, const std::string& name_, const Draw3dClassEntry* entry_)
    : KSVDraw3dBaseObject(id_, name_, entry_) {}

// Links are cut before anything is released. Objects owned here may outlive this one through other
// holders, and must not keep a pointer to a dead owner; likewise the owner must lose its entry for
// this object. Derived destructors call disownAll themselves, before they release their children.
KSVDraw3dObject::~KSVDraw3dObject() {
    disownAll();
    setOwner(nullptr);
    KSVDraw3dBaseObject_release(appearance);
    appearance = nullptr;
    transform.clear();
    KSVDraw3d_ReleaseAll(cut);
}

// Sets owner_ directly instead of calling setOwner, which would remove entries from owned_ while
// the loop is walking it. No counts change: ownership is a plain link in both directions and keeps
// nothing alive.
void KSVDraw3dObject::disownAll() {
    for (KSVDraw3dObject* obj : owned_) obj->owner_ = nullptr;
    owned_.clear();
}

// Keeps both ends of the link in step: owner_ here and the entry in the owner's owned_. The early
// return stops a second entry for the same owner. Removal puts the last entry into the gap, so the
// order of owned_ is not kept: taking A out of A, B, C leaves C, B.
void KSVDraw3dObject::setOwner(KSVDraw3dObject* newOwner) {
    if (newOwner == owner_) return;
    if (owner_ != nullptr) {
        std::vector<KSVDraw3dObject*>& list = owner_->owned_;
        auto it = std::find(list.begin(), list.end(), this);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    }
    owner_ = newOwner;
    if (owner_ != nullptr) owner_->owned_.push_back(this);
}

// A shared object has no single owner, so the link is dropped along with setting the bit. From
// then on references and assemblies accept it repeatedly without claiming it.
void KSVDraw3dObject::setShared() {
    state |= kStateShared;
    setOwner(nullptr);
}

// Marks the object as setShared does and also lets the scene hold it. There is no check for an
// earlier call: a second one adds a second entry to scene.objects, with its own count.
void KSVDraw3dObject::shareInScene(KSVDraw3dScene& scene) {
    setOwner(nullptr);
    state |= kStateShared;
    KSVDraw3d_Hold(scene.objects, this);
}

// Joins the object's own bits, such as transparency, with those of its appearance. The result is
// the matching bits, not a bool; with several bits in the mask it is nonzero as soon as one of
// them is set. The default appearance is not consulted when the object has none.
int KSVDraw3dObject::isSet(int mask) const {
    int bits = setMask;
    if (appearance != nullptr) bits |= appearance->setMask;
    return bits & mask;
}

void KSVDraw3dObject::setTransparency(double value) {
    transparency = value;
    setMask |= kSetTransparency;
}

void KSVDraw3dObject::initFields() {
    // Goes through setOwner, so that the former owner also loses its entry; overwriting owner_
    // would leave that entry behind.
    setOwner(nullptr);
    transparency = 1.0;
    scale = 1.0;
    appearance = nullptr;
    state = 0;
    setMask = 0;
}

void KSVDraw3dObject::clearTransform() { transform.clear(); }

// Steps are recorded here and worked out only in totalTransform. The last field is the kind, which
// decides how the four numbers are read: 0 is a shift in a, b, c with d unused.
void KSVDraw3dObject::addTranslation(double dx, double dy, double dz) {
    transform.push_back(TransformStep{dx, dy, dz, 0.0, 0});
}

// Kind 1: the axis in a, b, c and the angle in d, in degrees.
void KSVDraw3dObject::addRotation(double ax, double ay, double az, double degrees) {
    transform.push_back(TransformStep{ax, ay, az, degrees, 1});
}

// Kind 2: the fixed point in a, b, c, with d now holding the factor where a rotation has its
// angle.
void KSVDraw3dObject::addScaling(double factor, const Vector3& point) {
    transform.push_back(TransformStep{point.x, point.y, point.z, factor, 2});
}

// The step list keeps degrees, so the quaternion's angle is converted here and turned back into
// radians in totalTransform; a quarter turn is stored as 90.
void KSVDraw3dObject::addQuaternionRotation(const Quaternion& q) {
    Vector3 axis;
    Quaternion_Axis(&axis, &q);
    addRotation(axis.x, axis.y, axis.z, Quaternion_Angle(&q) * kDegreesPerRadian);
}

// Appends three steps whose order matters: the point is moved to the origin, the rotation is done,
// and the point is moved back. For the point (10, 0, 0) that is a shift by -10 in x, the rotation,
// and a shift by +10. A point at the origin needs only the rotation step.
void KSVDraw3dObject::addRotationAbout(const Vector3& axis, double degrees, const Vector3& point) {
    if (point.x == 0.0 && point.y == 0.0 && point.z == 0.0) {
        addRotation(axis.x, axis.y, axis.z, degrees);
        return;
    }
    addTranslation(-point.x, -point.y, -point.z);
    addRotation(axis.x, axis.y, axis.z, degrees);
    addTranslation(point.x, point.y, point.z);
}

void KSVDraw3dObject::addQuaternionRotationAbout(const Quaternion& q, const Vector3& point) {
    Vector3 axis;
    Quaternion_Axis(&axis, &q);
    addRotationAbout(axis, Quaternion_Angle(&q) * kDegreesPerRadian, point);
}

// Works through the steps in the order they were added, starting from the identity, so the same
// steps in another order generally give another placement. A step with an unknown kind is passed
// over. Nothing is cached: each call walks the whole list.
Transform3d KSVDraw3dObject::totalTransform() const {
    Transform3d t = Transform3d_Identity;
    for (const TransformStep& step : transform) {
        switch (step.kind) {
        case 0:
            t.translation.x += step.a;
            t.translation.y += step.b;
            t.translation.z += step.c;
            break;
        case 1: {
            Quaternion r;
            const Vector3 axis{step.a, step.b, step.c};
            Quaternion_FromAxisAngle(&r, &axis, step.d * kRadiansPerDegree);
            Transform3d_Compose(&t, &r);
            break;
        }
        case 2:
            // Scaling about a point: the point becomes the origin, the scaling is applied, and the
            // shift is undone. With the point at x = 2, a translation of x = 4 enters the scaling
            // as 2, and 2 is added to the result.
            t.translation.x -= step.a;
            t.translation.y -= step.b;
            t.translation.z -= step.c;
            Transform3d_Scale(&t, step.d);
            t.translation.x += step.a;
            t.translation.y += step.b;
            t.translation.z += step.c;
            break;
        default:
            break;
        }
    }
    // The object's own scale comes after all the steps, so it acts on the finished placement and
    // not on the geometry before it.
    Transform3d_Scale(&t, scale);
    return t;
}

// A cut is held by count only. Its owner is neither checked nor set, so an object that already
// belongs to an assembly can still serve as a cut here.
void KSVDraw3dObject::addCut(KSVDraw3dObject* obj) { KSVDraw3d_Hold(cut, obj); }

void KSVDraw3dObject::clearCuts() { KSVDraw3d_ReleaseAll(cut); }

// Makes sure there is an appearance to write to, which the setters below rely on when they use the
// pointer unchecked. One that is already held is kept, even a shared one, and the setters then
// write to that instance.
void KSVDraw3dObject::ownAppearance() {
    if (appearance != nullptr) return;
    appearance = new KSVDraw3dObjectAppearance(0, KSVDraw3d_EmptyName);
    KSVDraw3dBaseObject_addRef(appearance);
}

// The field is emptied before the release, so the object never points at an appearance that is
// being deleted.
void KSVDraw3dObject::clearAppearance() {
    KSVDraw3dObjectAppearance* old = appearance;
    appearance = nullptr;
    KSVDraw3dBaseObject_release(old);
}

void KSVDraw3dObject::setMaterial(int index) {
    ownAppearance();
    appearance->setMaterial(index);
}

void KSVDraw3dObject::setTexture(int index) {
    ownAppearance();
    appearance->setTexture(index);
}

void KSVDraw3dObject::setColor(double r, double g, double b) {
    ownAppearance();
    appearance->setColor(r, g, b);
}

void KSVDraw3dObject::setPredefinedAppearance(int n) {
    ownAppearance();
    appearance->assignPredefined(n);
}

void KSVDraw3dObject::copyAppearance(const KSVDraw3dObjectAppearance& other) {
    ownAppearance();
    Copy_Appearance_Values(*appearance, other);
}

// Three cases: null removes the appearance, an unshared one is copied by value, and a shared one
// is held as the same instance. In the copying case no count is taken on the argument, which stays
// with the caller.
void KSVDraw3dObject::setAppearance(KSVDraw3dObjectAppearance* app) {
    if (app == nullptr) {
        clearAppearance();
        return;
    }
    if ((app->state & kStateShared) == 0) {
        copyAppearance(*app);
        return;
    }
    // The new count is taken before the old one is given back. Setting the appearance that is
    // already held then goes from 1 to 2 and back to 1; the other order would delete it in
    // between.
    KSVDraw3dBaseObject_addRef(app);
    KSVDraw3dObjectAppearance* old = appearance;
    appearance = app;
    KSVDraw3dBaseObject_release(old);
}

// Reads fall back to the default appearance without creating one, so asking for a value leaves the
// object unchanged.
int KSVDraw3dObject::material() const {
    return (appearance != nullptr ? appearance : KSVDraw3d_DefaultAppearance())->material;
}

int KSVDraw3dObject::texture() const {
    return (appearance != nullptr ? appearance : KSVDraw3d_DefaultAppearance())->texture;
}

void KSVDraw3dObject::color(double& r, double& g, double& b) const {
    const KSVDraw3dObjectAppearance* app = appearance != nullptr ? appearance : KSVDraw3d_DefaultAppearance();
    r = app->color[0];
    g = app->color[1];
    b = app->color[2];
}

bool KSVDraw3dObject::isKindOf(int classId_) const { return classId_ == kClassObject; }
bool KSVDraw3dObject::isShared() const { return (state & kStateShared) != 0; }
int KSVDraw3dObject::category() const { return 2; }

// ---------------------------------------------------------------------------
// References.

KSVDraw3dObjectReference::KSVDraw3dObjectReference(int id_, const std::string& name_, KSVDraw3dObject* target_)
    : KSVDraw3dObject(id_, name_, Draw3dClass_Entry(kClassReference)) {
    if (target_ == nullptr) {
        std::printf("KSVDraw3dObjectReference::KSVDraw3dObjectReference(%d, %s, ...): object == NULL\n", id,
                    Name_Of(this));
        return;
    }
    // Id 0 only brings a message; the target is still taken, provided it has no owner.
    if (target_->id == 0) {
        std::printf("KSVDraw3dObjectReference::KSVDraw3dObjectReference(%d, %s, ...): object.id == 0, "
                    "object.name = %s\n",
                    id, Name_Of(this), Name_Of(target_));
    }
    // An unshared object can have one owner only. If there is one already, the message names it
    // and the reference takes no target, so hasChildren tells whether the construction took hold.
    if (KSVDraw3dObject* other = target_->owner(); other != nullptr) {
        std::printf(" KSVDraw3dObjectReference::KSVDraw3dObjectReference(%d, %s, ...): object(%d, %s, ...) "
                    "wird bereits von owner(%d, %s, ...) verwendet\n",
                    id, Name_Of(this), target_->id, Name_Of(target_), other->id, Name_Of(other));
        return;
    }
    // The reference becomes the owner of an unshared target, which blocks the next taker. A shared
    // target is held by count alone, so many references can point to it.
    if (!target_->isShared()) target_->setOwner(this);
    target = target_;
    KSVDraw3dBaseObject_addRef(target);
}

KSVDraw3dObjectReference::KSVDraw3dObjectReference(int id_, const std::string& name_)
    : KSVDraw3dObject(id_, name_, Draw3dClass_Entry(kClassReference)) {}

// Disowning comes first, so a target that dies in the release finds no owner and need not take
// itself out of owned_.
KSVDraw3dObjectReference::~KSVDraw3dObjectReference() {
    disownAll();
    KSVDraw3dObject* old = target;
    target = nullptr;
    KSVDraw3dBaseObject_release(old);
}

// Swaps the target by count only: unlike the constructor it neither checks for an owner nor
// becomes one. Passing the current target again is harmless, because the new count is taken first.
void KSVDraw3dObjectReference::holdTarget(KSVDraw3dObject* target_) {
    KSVDraw3dBaseObject_addRef(target_);
    KSVDraw3dObject* old = target;
    target = target_;
    KSVDraw3dBaseObject_release(old);
}

bool KSVDraw3dObjectReference::isKindOf(int classId_) const {
    return classId_ == kClassReference || KSVDraw3dObject::isKindOf(classId_);
}
bool KSVDraw3dObjectReference::hasChildren() const { return target != nullptr; }

// ---------------------------------------------------------------------------
// File include and the empty object.

KSVDraw3dFileInclude::KSVDraw3dFileInclude(int id_, const std::string& name_)
    : KSVDraw3dObject(id_, name_, Draw3dClass_Entry(kClassFileInclude)) {}

bool KSVDraw3dFileInclude::isKindOf(int classId_) const {
    return classId_ == kClassFileInclude || KSVDraw3dObject::isKindOf(classId_);
}

KSVDraw3dNULL::KSVDraw3dNULL(int id_, const std::string& name_)
    : KSVDraw3dObject(id_, name_, Draw3dClass_Entry(kClassNull)) {}

bool KSVDraw3dNULL::isKindOf(int classId_) const {
    return classId_ == kClassNull || KSVDraw3dObject::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Assemblies.

KSVDraw3dAssembly::KSVDraw3dAssembly(int id_, const std::string& name_)
    : KSVDraw3dAssembly(id_, name_, Draw3dClass_Entry(kClassAssembly)) {}

// Lets Union and Compound pass their own class entry while sharing the child handling of the
// assembly.
KSVDraw3dAssembly::KSVDraw3dAssembly(int id_, const std::string& name_, const Draw3dClassEntry* entry_)
    : KSVDraw3dObject(id_, name_, entry_) {}

KSVDraw3dAssembly::~KSVDraw3dAssembly() {
    disownAll();
    KSVDraw3d_ReleaseAll(children);
}

// Returns the object when it was taken and null when it was not, in which case no count was taken
// and the caller still has to deal with it. An unshared object can be added once: a second call,
// even on the same assembly, finds the owner set and is refused. A shared one can be added
// repeatedly, and each entry holds a count.
KSVDraw3dObject* KSVDraw3dAssembly::addObject(KSVDraw3dObject* obj) {
    if (obj == nullptr) return nullptr;
    if (KSVDraw3dObject* other = obj->owner(); other != nullptr) {
        std::printf(" KSVDraw3dAssembly(%d, %s, ...)::addObject: object(%d, %s, ...) wird bereits von "
                    "owner(%d, %s, ...) verwendet\n",
                    id, Name_Of(this), obj->id, Name_Of(obj), other->id, Name_Of(other));
        return nullptr;
    }
    if (!obj->isShared()) obj->setOwner(this);
    KSVDraw3d_Hold(children, obj);
    return obj;
}

bool KSVDraw3dAssembly::isKindOf(int classId_) const {
    return classId_ == kClassAssembly || KSVDraw3dObject::isKindOf(classId_);
}
bool KSVDraw3dAssembly::hasChildren() const { return !children.empty(); }

KSVDraw3dUnion::KSVDraw3dUnion(int id_, const std::string& name_)
    : KSVDraw3dAssembly(id_, name_, Draw3dClass_Entry(kClassUnion)) {}

bool KSVDraw3dUnion::isKindOf(int classId_) const {
    return classId_ == kClassUnion || KSVDraw3dAssembly::isKindOf(classId_);
}

KSVDraw3dCompound::KSVDraw3dCompound(int id_, const std::string& name_)
    : KSVDraw3dAssembly(id_, name_, Draw3dClass_Entry(kClassCompound)) {}

bool KSVDraw3dCompound::isKindOf(int classId_) const {
    return classId_ == kClassCompound || KSVDraw3dAssembly::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Presentations and selections.

namespace {

// The slot already has its new value when the old object is released, so destructors run by that
// release never see a stale pointer. Null is allowed on both sides, since the two counting
// functions ignore it.
template <class Holder>
void Replace_Held(Holder*& slot, Holder* value) {
    KSVDraw3dBaseObject_addRef(value);
    Holder* old = slot;
    slot = value;
    KSVDraw3dBaseObject_release(old);
}

}  // namespace

// A presentation holds its object without owning it, so several can show the same one and the
// object may still belong to an assembly. Id 0 gives a message but the object is held all the
// same.
KSVDraw3dPresentation::KSVDraw3dPresentation(int id_, const std::string& name_, KSVDraw3dBaseObject* object_,
                                             const Draw3dClassEntry* entry_)
    : KSVDraw3dBaseObject(id_, name_, entry_) {
    if (object_ == nullptr) return;
    if (object_->id == 0) {
        std::printf("KSVDraw3dPresentation::KSVDraw3dPresentation(%d, %s, ...): object.id == 0, "
                    "object.name = %s\n",
                    id, Name_Of(this), Name_Of(object_));
    }
    holdObject(object_);
}

// The cast is needed because the template cannot deduce Holder from a bare nullptr.
KSVDraw3dPresentation::~KSVDraw3dPresentation() { Replace_Held(object, static_cast<KSVDraw3dBaseObject*>(nullptr)); }

void KSVDraw3dPresentation::holdObject(KSVDraw3dBaseObject* object_) { Replace_Held(object, object_); }

// Follows presentations and selections in any mixture until an object is reached; an empty link or
// another class, such as an appearance, gives null. isKindOf must be truthful here, because the
// static_casts depend on it. The chain must not lead back to itself, or the recursion does not
// end. The result carries no new count.
KSVDraw3dObject* KSVDraw3dPresentation::resolveObject() const {
    if (object == nullptr) return nullptr;
    if (object->isKindOf(kClassObject)) return static_cast<KSVDraw3dObject*>(object);
    if (object->isKindOf(kClassPresentation)) return static_cast<KSVDraw3dPresentation*>(object)->resolveObject();
    if (object->isKindOf(kClassSelection)) return static_cast<KSVDraw3dSelection*>(object)->resolveObject();
    return nullptr;
}

bool KSVDraw3dPresentation::isKindOf(int classId_) const {
    return classId_ == kClassPresentation || KSVDraw3dBaseObject::isKindOf(classId_);
}
int KSVDraw3dPresentation::category() const { return 3; }

KSVDraw3dSelection::KSVDraw3dSelection(int id_, const std::string& name_, KSVDraw3dBaseObject* object_,
                                       const Draw3dClassEntry* entry_)
    : KSVDraw3dBaseObject(id_, name_, entry_) {
    if (object_ == nullptr) return;
    if (object_->id == 0) {
        std::printf("KSVDraw3dSelection::KSVDraw3dSelection(%d, %s, ...): object.id == 0, object.name = %s\n", id,
                    Name_Of(this), Name_Of(object_));
    }
    holdObject(object_);
}

KSVDraw3dSelection::~KSVDraw3dSelection() { Replace_Held(object, static_cast<KSVDraw3dBaseObject*>(nullptr)); }

void KSVDraw3dSelection::holdObject(KSVDraw3dBaseObject* object_) { Replace_Held(object, object_); }

KSVDraw3dObject* KSVDraw3dSelection::resolveObject() const {
    if (object == nullptr) return nullptr;
    if (object->isKindOf(kClassObject)) return static_cast<KSVDraw3dObject*>(object);
    if (object->isKindOf(kClassSelection)) return static_cast<KSVDraw3dSelection*>(object)->resolveObject();
    if (object->isKindOf(kClassPresentation)) return static_cast<KSVDraw3dPresentation*>(object)->resolveObject();
    return nullptr;
}

bool KSVDraw3dSelection::isKindOf(int classId_) const {
    return classId_ == kClassSelection || KSVDraw3dBaseObject::isKindOf(classId_);
}

KSVDraw3dSelectionTree::KSVDraw3dSelectionTree(int id_, const std::string& name_, KSVDraw3dBaseObject* object_)
    : KSVDraw3dSelection(id_, name_, object_, Draw3dClass_Entry(kClassSelectionTree)) {}

// Releases only the tree's own entries; the selected object is given back afterwards by the base
// destructor.
KSVDraw3dSelectionTree::~KSVDraw3dSelectionTree() { KSVDraw3d_ReleaseAll(entries); }

bool KSVDraw3dSelectionTree::isKindOf(int classId_) const {
    return classId_ == kClassSelectionTree || KSVDraw3dSelection::isKindOf(classId_);
}
bool KSVDraw3dSelectionTree::hasChildren() const { return !entries.empty(); }

// ---------------------------------------------------------------------------
// Lists and the scene.

void KSVDraw3d_Hold(KSVDraw3dObjectList& list, KSVDraw3dBaseObject* obj) {
    if (obj == nullptr) return;
    // Duplicates are not looked for: an object put in twice is counted twice, which matches the
    // one release per entry in KSVDraw3d_ReleaseAll. The entry is added before the count, so a
    // failing push_back leaves the count as it was.
    list.push_back(obj);
    KSVDraw3dBaseObject_addRef(obj);
}

void KSVDraw3d_ReleaseAll(KSVDraw3dObjectList& list) {
    // Taken out first: a release may run destructors that look at lists.
    KSVDraw3dObjectList held;
    held.swap(list);
    for (KSVDraw3dBaseObject* obj : held) KSVDraw3dBaseObject_release(obj);
}

// Negative indexes, those past the end, and every index into an empty list throw
// std::out_of_range. The pointer returned is borrowed from the list, without a count.
KSVDraw3dBaseObject* KSVDraw3d_ObjectAt(const KSVDraw3dObjectList& list, int i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) throw std::out_of_range("KSVDraw3d_ObjectAt");
    return list[static_cast<size_t>(i)];
}

// The list holds the new reference, and the pointer returned is for further placement steps. The
// reference constructor decides about the target: an unshared one is claimed by the first
// instance, so it has to be shared before it can be placed a second time. A null target adds
// nothing, and a zero offset adds no step.
KSVDraw3dObjectReference* KSVDraw3d_AddInstance(KSVDraw3dObjectList& list, KSVDraw3dObject* target,
                                                const Vector3& offset) {
    if (target == nullptr) return nullptr;
    auto* ref = new KSVDraw3dObjectReference(0, KSVDraw3d_EmptyName, target);
    if (!(offset.x == 0.0 && offset.y == 0.0 && offset.z == 0.0)) ref->addTranslation(offset.x, offset.y, offset.z);
    KSVDraw3d_Hold(list, ref);
    return ref;
}

KSVDraw3dScene::~KSVDraw3dScene() {
    clear();
    KSVDraw3d_ReleaseAll(selections);
}

// Selections stay, and with them the objects they hold by count; only the destructor releases
// those. An object that is also held by a presentation lives on until the presentations go, in the
// last step.
void KSVDraw3dScene::clear() {
    KSVDraw3d_ReleaseAll(tools);
    KSVDraw3d_ReleaseAll(objects);
    KSVDraw3d_ReleaseAll(presentations);
}
