// The part classes of the 3D scene, the dimension, the point load and the
// arrow appearance: construction values, parameter records and the placement
// of welds.
//
// A part's parameter arrays always match its type: type 1 has both arrays at
// the lengths of the class's record, type 0 has none. setType frees what the
// part had before it allocates, so retyping a part never leaks.

#include "scene3d/scene_parts.h"

#include <cmath>

namespace {

// The value is 180 divided by pi. placeBetween multiplies an angle in radians by it, so a right
// angle of 1.5708 becomes 90 degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;

// The counts of the parameter types of one class.
struct ParamCounts {
    int ints;
    int doubles;
};

// Type 0 takes the same path as type 1, with zero counts, and also answers true, so a caller can
// tell "no arrays" from "unknown type". Type 1 with kBoltCounts gives 2 and 18. The type is tested
// before anything is written.
bool Counts_Of(int type, ParamCounts type1, int* intCount, int* doubleCount) {
    if (type != 0 && type != 1) return false;
    const ParamCounts counts = type == 1 ? type1 : ParamCounts{0, 0};
    if (intCount != nullptr) *intCount = counts.ints;
    if (doubleCount != nullptr) *doubleCount = counts.doubles;
    return true;
}

// These counts size the arrays, but the copy loops take their bounds from the records or from
// fixed indices. The counts must therefore stay at least as large as the records; a bolt count of
// 17 doubles would let setParams write one element past the allocation.
constexpr ParamCounts kBoltCounts{2, 18};
constexpr ParamCounts kWeldCounts{1, 8};
constexpr ParamCounts kMatCounts{4, 7};

// setType of the three classes: the old arrays go first; type 1 gets new
// arrays of the class's lengths, anything else is type 0 without arrays.
template <class PartT>
bool Retype(PartT& part, int type, ParamCounts counts) {
    // Freeing comes before the type test so that the type 0 path also ends with both arrays null.
    part.freeParams();
    // Types such as 2 or -1 are not kept but stored as 0. The false answer tells setType that
    // there is no array to fill with defaults.
    if (type != 1) {
        part.type = 0;
        return false;
    }
    part.type = 1;
    // make_unique zeroes the elements; the calling setType then overwrites them with the default
    // record.
    part.iparam = std::make_unique<int[]>(static_cast<size_t>(counts.ints));
    part.rparam = std::make_unique<double[]>(static_cast<size_t>(counts.doubles));
    return true;
}

// N is deduced from the record's array, so the loop follows the record if its length changes. The
// target is a bare pointer and must already have room for N elements.
template <size_t N>
void Copy_Doubles(double* to, const double (&from)[N]) {
    for (size_t i = 0; i < N; ++i) to[i] = from[i];
}

template <size_t N>
void Copy_Ints(int* to, const int (&from)[N]) {
    for (size_t i = 0; i < N; ++i) to[i] = from[i];
}

// The reverse direction: here the record is the target and still sets the length, and the part's
// array must hold at least N elements.
template <size_t N>
void Copy_Doubles_Out(double (&to)[N], const double* from) {
    for (size_t i = 0; i < N; ++i) to[i] = from[i];
}

template <size_t N>
void Copy_Ints_Out(int (&to)[N], const int* from) {
    for (size_t i = 0; i < N; ++i) to[i] = from[i];
}

// The record's field order differs from the array order, so every field is placed by index. The
// default record ends up as iparam {0, 0, 16, 40} and rparam {150, 150, 25, 75, 6, 6, 0.001}. Both
// arrays must already exist with the lengths of kMatCounts; setType and setParams see to that
// before calling.
void Store_Mat_Record(KSVDraw3dReinforcingMat& mat, const KSVDraw3dReinforcingMatParams& p) {
    for (int i = 0; i < 6; ++i) mat.rparam[i] = p.rparam0to5[i];
    mat.iparam[2] = p.iparam2to3[0];
    mat.iparam[3] = p.iparam2to3[1];
    mat.rparam[6] = p.rparam6;
    mat.iparam[0] = p.iparam0to1[0];
    mat.iparam[1] = p.iparam0to1[1];
}

// The order of the arguments decides the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and
// swapped it gives (0, 0, -1). The weld frames depend on this.
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Returns the result by value so that the weld placement can nest it around Cross in one
// expression.
Vector3 Normalized(const Vector3& v) {
    Vector3 out;
    Vector3_Normalized(&out, &v);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Outlines.

Draw3dOutline::~Draw3dOutline() { Draw3dEdge_FreeList(&edges); }

// ---------------------------------------------------------------------------
// The part level and the simple solids.

KSVDraw3dPart::KSVDraw3dPart(int id_, const std::string& name_, const Draw3dClassEntry* entry_)
    : KSVDraw3dObject(id_, name_, entry_) {}

// Each override in the chain tests its own class id and then asks its direct base, so a plate
// answers true for the plate, extrusion and part ids and for what KSVDraw3dObject accepts. A new
// subclass has to call the base it really derives from, or it loses the levels between.
bool KSVDraw3dPart::isKindOf(int classId_) const {
    return classId_ == kClassPart || KSVDraw3dObject::isKindOf(classId_);
}

KSVDraw3dBox::KSVDraw3dBox(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassBox)) {}

bool KSVDraw3dBox::isKindOf(int classId_) const {
    return classId_ == kClassBox || KSVDraw3dPart::isKindOf(classId_);
}

KSVDraw3dCylinder::KSVDraw3dCylinder(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassCylinder)) {}

bool KSVDraw3dCylinder::isKindOf(int classId_) const {
    return classId_ == kClassCylinder || KSVDraw3dPart::isKindOf(classId_);
}

// Delegates to the protected constructor with the extrusion's own registry entry.
KSVDraw3dExtrusion::KSVDraw3dExtrusion(int id_, const std::string& name_)
    : KSVDraw3dExtrusion(id_, name_, Draw3dClass_Entry(kClassExtrusion)) {}

// Takes the entry from the caller so that a derived class such as the plate is registered under
// its own class and not as an extrusion.
KSVDraw3dExtrusion::KSVDraw3dExtrusion(int id_, const std::string& name_, const Draw3dClassEntry* entry_)
    : KSVDraw3dPart(id_, name_, entry_) {}

bool KSVDraw3dExtrusion::isKindOf(int classId_) const {
    return classId_ == kClassExtrusion || KSVDraw3dPart::isKindOf(classId_);
}

// The thickness arrays have no initial values in the class, so they are indeterminate until
// initFields has run here.
KSVDraw3dPlate::KSVDraw3dPlate(int id_, const std::string& name_)
    : KSVDraw3dExtrusion(id_, name_, Draw3dClass_Entry(kClassPlate)) {
    initFields();
}

// Gives the same block as setThicknessFrom with the point (0, 0, 0), value 1.0 and factor 0.5. The
// three points form a right triangle and so never lie on one line.
void KSVDraw3dPlate::initFields() {
    thicknessPoints[0] = Vector3{0.0, 0.0, 0.0};
    thicknessPoints[1] = Vector3{1.0, 0.0, 0.0};
    thicknessPoints[2] = Vector3{0.0, 1.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        thicknessValues[i] = 1.0;
        thicknessFactors[i] = 0.5;
    }
}

// Entry i is spread over index i of the three parallel arrays; the points are stored as given,
// without a check that they differ.
void KSVDraw3dPlate::setThickness(const KSVDraw3dPlateThickness& e0, const KSVDraw3dPlateThickness& e1,
                                  const KSVDraw3dPlateThickness& e2) {
    const KSVDraw3dPlateThickness* e[3] = {&e0, &e1, &e2};
    for (int i = 0; i < 3; ++i) {
        thicknessPoints[i] = e[i]->point;
        thicknessValues[i] = e[i]->value;
        thicknessFactors[i] = e[i]->factor;
    }
}

// Makes a uniform block from one entry. The point (2, 3, 0) gives (2, 3, 0), (3, 3, 0) and (2, 4,
// 0), all three with the same z, value and factor.
void KSVDraw3dPlate::setThicknessFrom(const KSVDraw3dPlateThickness& e) {
    const Vector3 p = e.point;
    thicknessPoints[0] = p;
    thicknessPoints[1] = Vector3{p.x + 1.0, p.y, p.z};
    thicknessPoints[2] = Vector3{p.x, p.y + 1.0, p.z};
    for (int i = 0; i < 3; ++i) {
        thicknessValues[i] = e.value;
        thicknessFactors[i] = e.factor;
    }
}

void KSVDraw3dPlate::getThickness(KSVDraw3dPlateThickness& e0, KSVDraw3dPlateThickness& e1,
                                  KSVDraw3dPlateThickness& e2) const {
    // The outputs are written in the order e0, e1, e2, so they should be three different objects;
    // one object passed for all would end up with the third entry only.
    KSVDraw3dPlateThickness* e[3] = {&e0, &e1, &e2};
    for (int i = 0; i < 3; ++i) *e[i] = KSVDraw3dPlateThickness{thicknessPoints[i], thicknessValues[i],
                                                                  thicknessFactors[i]};
}

bool KSVDraw3dPlate::isKindOf(int classId_) const {
    return classId_ == kClassPlate || KSVDraw3dExtrusion::isKindOf(classId_);
}

KSVDraw3dMounting::KSVDraw3dMounting(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassMounting)) {}

bool KSVDraw3dMounting::isKindOf(int classId_) const {
    return classId_ == kClassMounting || KSVDraw3dPart::isKindOf(classId_);
}

KSVDraw3dHaunchedBeam::KSVDraw3dHaunchedBeam(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassHaunchedBeam)) {}

bool KSVDraw3dHaunchedBeam::isKindOf(int classId_) const {
    return classId_ == kClassHaunchedBeam || KSVDraw3dPart::isKindOf(classId_);
}

KSVDraw3dHalfspace::KSVDraw3dHalfspace(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassHalfspace)) {
    // The bit is added with an or, so state bits set by the base constructors survive.
    state |= kStateHalfspace;
}

bool KSVDraw3dHalfspace::isKindOf(int classId_) const {
    return classId_ == kClassHalfspace || KSVDraw3dPart::isKindOf(classId_);
}

KSVDraw3dSphere::KSVDraw3dSphere(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassSphere)) {}

bool KSVDraw3dSphere::isKindOf(int classId_) const {
    return classId_ == kClassSphere || KSVDraw3dPart::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Bolts.

bool KSVDraw3dBoltParams_Equal(const KSVDraw3dBoltParams& a, const KSVDraw3dBoltParams& b, double tolerance) {
    // The ints are compared exactly; the tolerance applies to the doubles alone.
    for (int i = 0; i < 2; ++i) {
        if (a.iparam[i] != b.iparam[i]) return false;
    }
    for (int i = 0; i < 18; ++i) {
        // The test is written as a negated <= so that a NaN on either side makes the records
        // unequal; a plain > would let it pass as equal. The tolerance is absolute and the same
        // for all 18 values: with 0.01, the default 0.001 in rparam[17] still equals 0.005. A
        // tolerance of 0 asks for exact equality, and a negative one never matches.
        if (!(std::fabs(a.rparam[i] - b.rparam[i]) <= tolerance)) return false;
    }
    return true;
}

KSVDraw3dBolt::KSVDraw3dBolt(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassBolt)) {}

// Static, so the array lengths of a type can be asked for without a bolt at hand.
bool KSVDraw3dBolt::paramCounts(int type_, int* intCount, int* doubleCount) {
    return Counts_Of(type_, kBoltCounts, intCount, doubleCount);
}

// Setting type 1 on a bolt that already has it is not a no-op: its arrays are replaced and its
// values go back to the defaults. Pointers taken from the old arrays are then dangling.
void KSVDraw3dBolt::setType(int type_) {
    // Without arrays the copies below would write through null, so type 0 has to leave here.
    if (!Retype(*this, type_, kBoltCounts)) return;
    const KSVDraw3dBoltParams defaults;
    Copy_Doubles(rparam.get(), defaults.rparam);
    Copy_Ints(iparam.get(), defaults.iparam);
}

bool KSVDraw3dBolt::setParams(const KSVDraw3dBoltParams& params) {
    // A bolt already of type 1 keeps its arrays and only the values change. The pointers are
    // tested besides the type because freeParams can leave type 1 without arrays; setType then
    // allocates again, and its defaults are overwritten at once.
    if (type != 1 || !iparam || !rparam) setType(1);
    Copy_Doubles(rparam.get(), params.rparam);
    Copy_Ints(iparam.get(), params.iparam);
    return true;
}

bool KSVDraw3dBolt::getParams(KSVDraw3dBoltParams& params) const {
    if (type != 1 || !iparam || !rparam) return false;
    Copy_Doubles_Out(params.rparam, rparam.get());
    Copy_Ints_Out(params.iparam, iparam.get());
    return true;
}

// Leaves the type as it is. After a direct call on a type 1 bolt, getParams answers false until
// setParams or setType(1) has made new arrays; setType(0) is the way to drop the arrays and the
// type together.
void KSVDraw3dBolt::freeParams() {
    iparam.reset();
    rparam.reset();
}

bool KSVDraw3dBolt::isKindOf(int classId_) const {
    return classId_ == kClassBolt || KSVDraw3dPart::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Welds.

KSVDraw3dWeld::KSVDraw3dWeld(int id_, const std::string& name_)
    : KSVDraw3dPart(id_, name_, Draw3dClass_Entry(kClassWeld)) {}

bool KSVDraw3dWeld::paramCounts(int type_, int* intCount, int* doubleCount) {
    return Counts_Of(type_, kWeldCounts, intCount, doubleCount);
}

// Works as for the bolt: a weld that is already type 1 loses its values and gets the default
// record, among it the angle of 60 degrees in rparam[3].
void KSVDraw3dWeld::setType(int type_) {
    if (!Retype(*this, type_, kWeldCounts)) return;
    const KSVDraw3dWeldParams defaults;
    Copy_Doubles(rparam.get(), defaults.rparam);
    Copy_Ints(iparam.get(), defaults.iparam);
}

bool KSVDraw3dWeld::setParams(const KSVDraw3dWeldParams& params) {
    // As for the bolt, arrays are made only when the type or one of the pointers shows that they
    // are not there.
    if (type != 1 || !iparam || !rparam) setType(1);
    Copy_Doubles(rparam.get(), params.rparam);
    Copy_Ints(iparam.get(), params.iparam);
    return true;
}

bool KSVDraw3dWeld::getParams(KSVDraw3dWeldParams& params) const {
    if (type != 1 || !iparam || !rparam) return false;
    Copy_Doubles_Out(params.rparam, rparam.get());
    Copy_Ints_Out(params.iparam, iparam.get());
    return true;
}

void KSVDraw3dWeld::freeParams() {
    iparam.reset();
    rparam.reset();
}

void KSVDraw3dWeld::place(const KSVDraw3dWeldParams& params, const Vector3& origin_, const Vector3& a,
                          const Vector3& b) {
    // Builds the weld's frame. With a = (1, 0, 0) and b = (0, 1, 0), x is (1, 0, 0), y is b x a =
    // (0, 0, -1) and z is x x y = (0, 1, 0). In general z is the direction of that part of b which
    // is at right angles to a. The two directions must not be parallel, since b x a is then zero
    // and does not determine y.
    const Vector3 x = Normalized(a);
    const Vector3 y = Normalized(Cross(b, a));
    const Vector3 z = Normalized(Cross(x, y));
    Quaternion q;
    Quaternion_FromAxes(&q, &x, &y, &z, false);
    origin = origin_;
    // Earlier steps have to go first; otherwise placing a weld a second time would add the new
    // rotation to the old one.
    clearTransform();
    // A rotation about origin_ leaves that point where it is, so the weld turns around its own
    // origin and does not move away from it.
    addQuaternionRotationAbout(q, origin_);
    setParams(params);
}

bool KSVDraw3dWeld::placeBetween(const KSVDraw3dWeldParams& params, const Vector3& origin_, const Vector3& a,
                                 const Vector3& b) {
    // Here x runs along the line common to both faces' directions' normal, b x a. With a = (1, 0,
    // 0) and b = (0, 1, 0), x is (0, 0, -1), z is (0.707, 0.707, 0) and y is z x x = (-0.707,
    // 0.707, 0). As in place, parallel directions leave x undetermined.
    const Vector3 x = Normalized(Cross(b, a));
    // The mean is taken of the vectors as given, so z halves the angle between a and b only if
    // they are equally long; a longer one pulls z towards itself. Halving has no effect on the
    // direction.
    const Vector3 z = Normalized(Vector3{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0});
    // The order z, x keeps the frame right-handed, so that x x y gives z again.
    const Vector3 y = Normalized(Cross(z, x));
    Quaternion q;
    Quaternion_FromAxes(&q, &x, &y, &z, false);
    // The caller's record is const and stays as it is. Its own rparam[3] is ignored: for
    // directions at right angles a default of 60 is stored in the weld as 90, while the other
    // values pass through unchanged.
    KSVDraw3dWeldParams copy = params;
    copy.rparam[3] = Vector3_Angle(&a, &b) * kDegreesPerRadian;
    origin = origin_;
    clearTransform();
    addQuaternionRotationAbout(q, origin_);
    return setParams(copy);
}

bool KSVDraw3dWeld::isKindOf(int classId_) const {
    return classId_ == kClassWeld || KSVDraw3dPart::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Reinforcing mats.

KSVDraw3dReinforcingMat::KSVDraw3dReinforcingMat(int id_, const std::string& name_)
    : KSVDraw3dReinforcingMat(id_, name_, Draw3dClass_Entry(kClassReinforcingMat)) {}

// Lets the polygonal mat pass its own registry entry while sharing the parameter handling of the
// plain mat.
KSVDraw3dReinforcingMat::KSVDraw3dReinforcingMat(int id_, const std::string& name_, const Draw3dClassEntry* entry_)
    : KSVDraw3dPart(id_, name_, entry_) {}

bool KSVDraw3dReinforcingMat::paramCounts(int type_, int* intCount, int* doubleCount) {
    return Counts_Of(type_, kMatCounts, intCount, doubleCount);
}

void KSVDraw3dReinforcingMat::setType(int type_) {
    if (!Retype(*this, type_, kMatCounts)) return;
    // The defaults take the same route as setParams, so the mapping from record to arrays is
    // written in one place.
    Store_Mat_Record(*this, KSVDraw3dReinforcingMatParams{});
}

bool KSVDraw3dReinforcingMat::setParams(const KSVDraw3dReinforcingMatParams& params) {
    if (type != 1 || !iparam || !rparam) setType(1);
    Store_Mat_Record(*this, params);
    return true;
}

// The exact inverse of Store_Mat_Record. A change to the index mapping there has to be made here
// too, or a record read back would differ from the one stored.
bool KSVDraw3dReinforcingMat::getParams(KSVDraw3dReinforcingMatParams& p) const {
    if (type != 1 || !iparam || !rparam) return false;
    for (int i = 0; i < 6; ++i) p.rparam0to5[i] = rparam[i];
    p.iparam2to3[0] = iparam[2];
    p.iparam2to3[1] = iparam[3];
    p.rparam6 = rparam[6];
    p.iparam0to1[0] = iparam[0];
    p.iparam0to1[1] = iparam[1];
    return true;
}

void KSVDraw3dReinforcingMat::freeParams() {
    iparam.reset();
    rparam.reset();
}

bool KSVDraw3dReinforcingMat::isKindOf(int classId_) const {
    return classId_ == kClassReinforcingMat || KSVDraw3dPart::isKindOf(classId_);
}

KSVDraw3dReinforcingMatPolygon::KSVDraw3dReinforcingMatPolygon(int id_, const std::string& name_)
    : KSVDraw3dReinforcingMat(id_, name_, Draw3dClass_Entry(kClassReinforcingMatPolygon)) {}

// A polygonal mat also answers true for the plain mat's id. Code that treats the two differently
// has to ask for the polygon id first.
bool KSVDraw3dReinforcingMatPolygon::isKindOf(int classId_) const {
    return classId_ == kClassReinforcingMatPolygon || KSVDraw3dReinforcingMat::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Dimension.

KSVDraw3dDimension::KSVDraw3dDimension(int id_, const std::string& name_, KSVDraw3dBaseObject* object_)
    : KSVDraw3dPresentation(id_, name_, object_, Draw3dClass_Entry(kClassDimension)) {}

bool KSVDraw3dDimension::isKindOf(int classId_) const {
    return classId_ == kClassDimension || KSVDraw3dPresentation::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Arrow appearance.

KSVDraw3dArrowAppearance::KSVDraw3dArrowAppearance(int id_, const std::string& name_)
    : KSVDraw3dBaseObject(id_, name_, Draw3dClass_Entry(kClassArrowAppearance)) {}

// No reference is added here. The caller has to take one, as ownArrowAppearance does for its new
// object, or hand the object to share.
KSVDraw3dArrowAppearance* KSVDraw3dArrowAppearance::create(int id_, const std::string& name_, double r, double g,
                                                           double b) {
    auto* app = new KSVDraw3dArrowAppearance(id_, name_);
    app->setColor(r, g, b);
    return app;
}

KSVDraw3dArrowAppearance* KSVDraw3dArrowAppearance::create(int id_, const std::string& name_,
                                                           const KSVDraw3dArrowAppearance* other) {
    auto* app = new KSVDraw3dArrowAppearance(id_, name_);
    // A null source is allowed and leaves the construction values in place.
    if (other != nullptr) app->assign(*other);
    return app;
}

// The constructor does not call this but relies on the initial values in the class, so the two
// sets of numbers have to be kept equal.
void KSVDraw3dArrowAppearance::reset() {
    color[0] = 0.0;
    color[1] = 0.0;
    color[2] = 1.0;
    rparam[0] = 1.0 / 30.0;
    rparam[1] = 0.1;
    rparam[2] = 0.25;
    // A plain assignment, which also clears the shared mark.
    state = 2;
}

void KSVDraw3dArrowAppearance::assign(const KSVDraw3dArrowAppearance& other) {
    for (int i = 0; i < 3; ++i) color[i] = other.color[i];
    // The shared mark tells how an object is held, not how it looks. Carried over, it would make
    // setArrowAppearance link the copy instead of copying it.
    state = other.state & ~kStateArrowShared;
}

void KSVDraw3dArrowAppearance::setColor(double r, double g, double b) {
    color[0] = r;
    color[1] = g;
    color[2] = b;
}

void KSVDraw3dArrowAppearance::setRParam(int i, double v) {
    if (i < 0 || i > 2) return;
    rparam[i] = v;
}

double KSVDraw3dArrowAppearance::getRParam(int i) const {
    // An index out of range reads as 0.0, which cannot be told from a stored 0.0.
    if (i < 0 || i > 2) return 0.0;
    return rparam[i];
}

// The mark is what makes setArrowAppearance link this object itself, so that several point loads
// can refer to one appearance. The list's reference is separate from those of the loads.
void KSVDraw3dArrowAppearance::share(KSVDraw3dObjectList& list) {
    state |= kStateArrowShared;
    KSVDraw3d_Hold(list, this);
}

bool KSVDraw3dArrowAppearance::isKindOf(int classId_) const {
    return classId_ == kClassArrowAppearance || KSVDraw3dBaseObject::isKindOf(classId_);
}
int KSVDraw3dArrowAppearance::category() const { return 1; }

// ---------------------------------------------------------------------------
// Point load.

KSVDraw3dPointLoad::KSVDraw3dPointLoad(int id_, const std::string& name_, KSVDraw3dBaseObject* object_)
    : KSVDraw3dPresentation(id_, name_, object_, Draw3dClass_Entry(kClassPointLoad)) {}

KSVDraw3dPointLoad::~KSVDraw3dPointLoad() { clearArrowAppearance(); }

// The new object starts with count 0, so the addRef gives the load its one reference, which
// clearArrowAppearance later releases. Does nothing when an appearance is already linked.
void KSVDraw3dPointLoad::ownArrowAppearance() {
    if (arrowAppearance != nullptr) return;
    arrowAppearance = new KSVDraw3dArrowAppearance(0, KSVDraw3d_EmptyName);
    KSVDraw3dBaseObject_addRef(arrowAppearance);
}

void KSVDraw3dPointLoad::clearArrowAppearance() {
    // The link is cleared before the release, so the load never points at an object that the
    // release may have destroyed. The old pointer is null when no appearance was linked, for
    // instance when the destructor runs on such a load.
    KSVDraw3dArrowAppearance* old = arrowAppearance;
    arrowAppearance = nullptr;
    KSVDraw3dBaseObject_release(old);
}

void KSVDraw3dPointLoad::copyArrowAppearance(const KSVDraw3dArrowAppearance& other) {
    ownArrowAppearance();
    arrowAppearance->assign(other);
}

void KSVDraw3dPointLoad::setArrowAppearance(KSVDraw3dArrowAppearance* app) {
    if (app == nullptr) {
        clearArrowAppearance();
        return;
    }
    // The mark decides between copying and linking. Without it the object is only read and no
    // reference is taken, so it stays with the caller.
    if ((app->state & kStateArrowShared) == 0) {
        copyArrowAppearance(*app);
        return;
    }
    // The new reference comes before the old one is released because both may be the same object.
    // With the load as sole holder its count goes from 1 to 2 and back to 1; in the other order it
    // would reach 0 and the object could be destroyed while still being linked.
    KSVDraw3dBaseObject_addRef(app);
    KSVDraw3dArrowAppearance* old = arrowAppearance;
    arrowAppearance = app;
    KSVDraw3dBaseObject_release(old);
}

bool KSVDraw3dPointLoad::isKindOf(int classId_) const {
    return classId_ == kClassPointLoad || KSVDraw3dPresentation::isKindOf(classId_);
}

// ---------------------------------------------------------------------------
// Making an object by its class id.

KSVDraw3dBaseObject* Draw3dClass_Create(int classId, int id, const std::string& name) {
    // The caller receives a bare pointer and has to take the first reference. Presentations are
    // made with a null object, to be linked afterwards. A new class needs a case here, otherwise
    // its id falls through to null.
    switch (classId) {
    case kClassReference: return new KSVDraw3dObjectReference(id, name);
    case kClassFileInclude: return new KSVDraw3dFileInclude(id, name);
    case kClassBox: return new KSVDraw3dBox(id, name);
    case kClassCylinder: return new KSVDraw3dCylinder(id, name);
    case kClassExtrusion: return new KSVDraw3dExtrusion(id, name);
    case kClassMounting: return new KSVDraw3dMounting(id, name);
    case kClassAssembly: return new KSVDraw3dAssembly(id, name);
    // The entry is passed in because this constructor also serves derived classes such as the
    // dimension and the point load, which hand it their own.
    case kClassPresentation: return new KSVDraw3dPresentation(id, name, nullptr, Draw3dClass_Entry(kClassPresentation));
    case kClassUnion: return new KSVDraw3dUnion(id, name);
    case kClassNull: return new KSVDraw3dNULL(id, name);
    case kClassHaunchedBeam: return new KSVDraw3dHaunchedBeam(id, name);
    case kClassHalfspace: return new KSVDraw3dHalfspace(id, name);
    case kClassBolt: return new KSVDraw3dBolt(id, name);
    case kClassWeld: return new KSVDraw3dWeld(id, name);
    case kClassReinforcingMat: return new KSVDraw3dReinforcingMat(id, name);
    case kClassReinforcingMatPolygon: return new KSVDraw3dReinforcingMatPolygon(id, name);
    case kClassPlate: return new KSVDraw3dPlate(id, name);
    case kClassCompound: return new KSVDraw3dCompound(id, name);
    case kClassAppearance: return new KSVDraw3dObjectAppearance(id, name);
    case kClassDimension: return new KSVDraw3dDimension(id, name, nullptr);
    case kClassSelection: return new KSVDraw3dSelection(id, name, nullptr, Draw3dClass_Entry(kClassSelection));
    case kClassSelectionTree: return new KSVDraw3dSelectionTree(id, name, nullptr);
    case kClassPointLoad: return new KSVDraw3dPointLoad(id, name, nullptr);
    case kClassArrowAppearance: return new KSVDraw3dArrowAppearance(id, name);
    case kClassSphere: return new KSVDraw3dSphere(id, name);
    // Covers id 0 as well as unknown ids, so the result must be tested before use.
    default: return nullptr;
    }
}
