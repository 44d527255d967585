// The geometric value types of the 3D scene and their operations: 3-vectors,
// rotation quaternions, similarity transforms (rotation, uniform scale,
// translation), the placement steps every scene object carries, and the edge
// records of extrusion outlines.
//
// Conventions kept by every operation here:
// - quaternions are stored w, x, y, z; a rotation is a unit quaternion and
//   turns vectors actively (Hamilton convention): the quarter turn about Z
//   takes X onto Y. Nothing here normalises a quaternion.
// - a Transform3d maps p to R(s·p) + t: scale first, then rotation, then
//   translation.
// - angles are radians, except inside a TransformStep (degrees).
// - degenerate input has fixed answers: a zero vector normalises to unit X,
//   a zero axis gives the identity rotation, opposite directions a half turn.
// - operations that work in place take the changed value first and return it.

#ifndef GK_SCENE3D_GEOMETRY3D_H
#define GK_SCENE3D_GEOMETRY3D_H

#include <vector>

struct Vector3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct Quaternion {
    double w = 1.0, x = 0.0, y = 0.0, z = 0.0;
};

struct Transform3d {
    Quaternion rotation;
    Vector3 translation;
    double scale = 1.0;
};

// Kinds of a placement step.
enum TransformStepKind {
    kStepTranslation = 0,  // by (a, b, c); d is 0.0
    kStepRotation = 1,     // by d degrees about the axis (a, b, c) through the origin
    kStepScaling = 2,      // by the factor d about the point (a, b, c)
};

struct TransformStep {
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    int kind = kStepTranslation;
};

// An axis-aligned box; empty means it holds no point.
struct BoundingBox {
    double min_x = 0.0, min_y = 0.0, min_z = 0.0;
    double max_x = 0.0, max_y = 0.0, max_z = 0.0;
    bool empty = true;
};

// One non-straight edge of an extrusion outline. It starts at the point
// `index` of the outline's point list and ends at the next one (after the
// last point, at the first). Type 0 straight (no parameters), type 1 a
// circular arc whose rparam holds the point (x, y, z) the arc passes through
// between its ends. The record owns both arrays; an absent one is null.
struct Draw3dEdge {
    int type = 0;
    int index = 0;
    int* iparam = nullptr;
    double* rparam = nullptr;
};

// An outline's edge list owns its records; an empty slot is allowed.
using Draw3dEdgeList = std::vector<Draw3dEdge*>;

// Shared constants, fixed before any scene is built. Operations that accept
// a rotation compare its address with Quaternion_Identity's to skip a
// product.
extern const Vector3 Vector3_Zero;
extern const Vector3 Vector3_UnitX;
extern const Vector3 Vector3_UnitY;
extern const Vector3 Vector3_UnitZ;
extern const Quaternion Quaternion_Identity;
extern const Transform3d Transform3d_Identity;

// π/180 and 180/π as the scene converts step angles with them.
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;

// ---- vectors ---------------------------------------------------------------

// Scales v to length 1; the zero vector becomes unit X. Returns v.
Vector3* Vector3_Normalize(Vector3* v);
// Writes the normalised input into out (zero vector: unit X). Returns out.
Vector3* Vector3_Normalized(Vector3* out, const Vector3* in);
// Turns v about the axis by the angle of cosine c and sine s. Return v.
Vector3* Vector3_RotateAboutX(Vector3* v, double c, double s);
Vector3* Vector3_RotateAboutY(Vector3* v, double c, double s);
Vector3* Vector3_RotateAboutZ(Vector3* v, double c, double s);
// Rotates v by the unit quaternion q. Returns v.
Vector3* Vector3_Rotate(Vector3* v, const Quaternion* q);
// p := R(s·p) + t. Returns p.
Vector3* Vector3_Transform(Vector3* p, const Transform3d* t);
// The angle between two directions, 0 to π; 0 for two zero vectors.
double Vector3_Angle(const Vector3* a, const Vector3* b);
// The area of the triangle p0, p1, p2.
double Triangle_Area(const Vector3* p0, const Vector3* p1, const Vector3* p2);

// ---- quaternions -----------------------------------------------------------

Quaternion* Quaternion_SetIdentity(Quaternion* q);
// The rotation by `angle` radians about the axis; a zero axis gives the identity.
Quaternion* Quaternion_FromAxisAngle(Quaternion* out, const Vector3* axis, double angle);
// The shortest rotation turning direction a onto direction b; opposite
// directions give a half turn about an axis perpendicular to a; a zero
// vector gives the identity.
Quaternion* Quaternion_FromTo(Quaternion* out, const Vector3* a, const Vector3* b);
// The rotation between the global axes and the frame A, B, C (each
// normalised, a zero one taken as unit X). With inverse false it turns X, Y,
// Z onto A, B, C (the frame's orientation); with inverse true the converse.
Quaternion* Quaternion_FromAxes(Quaternion* out, const Vector3* A, const Vector3* B, const Vector3* C,
                                bool inverse);
// out := b·a, the rotation a followed by the rotation b. out may be a or b.
Quaternion* Quaternion_Multiply(Quaternion* out, const Quaternion* a, const Quaternion* b);
// q := r·q (q followed by r); nothing is computed when r is
// &Quaternion_Identity. Returns q.
Quaternion* Quaternion_PreMultiply(Quaternion* q, const Quaternion* r);
// The conjugate (w, −x, −y, −z).
Quaternion* Quaternion_Inverse(Quaternion* out, const Quaternion* q);
// Rotates v in place by q. Returns v.
Vector3* Quaternion_RotateVector(const Quaternion* q, Vector3* v);
// The rotation axis (unit X when the angle is 0). Returns out.
Vector3* Quaternion_Axis(Vector3* out, const Quaternion* q);
// The rotation angle in radians, 0 to 2π.
double Quaternion_Angle(const Quaternion* q);
// The rotation about the same axis by t times the angle.
Quaternion* Quaternion_Power(Quaternion* out, const Quaternion* q, double t);

// ---- boxes and edges -------------------------------------------------------

// Replaces the box by the axis-aligned box of its eight corners rotated by q
// about the origin. The empty flag is neither tested nor changed.
BoundingBox* BoundingBox_Rotate(BoundingBox* box, const Quaternion* q);

// True and the parameter counts for types 0 and 1; false for any other
// type, the outputs (either may be null) untouched.
bool Draw3dEdge_ParamCounts(int type, int* ints, int* doubles);
// Type 1: rparam made for 3 doubles (undefined until set), no iparam; any
// other type is stored as 0 without arrays. The index is stored. The record
// must hold no arrays (a fresh one or one after Draw3dEdge_FreeParams).
void Draw3dEdge_Init(Draw3dEdge* edge, int type, int index);
// Makes the edge an arc through (x, y, z), keeping its index. A type 1 edge
// without rparam answers false and is left alone.
bool Draw3dEdge_SetArc(Draw3dEdge* edge, double x, double y, double z);
// A type 1 edge with rparam: its point into out, true; otherwise out is the
// zero vector and the answer false.
bool Draw3dEdge_GetArc(const Draw3dEdge* edge, double out[3]);
// Frees both arrays (the pointers become null).
void Draw3dEdge_FreeParams(Draw3dEdge* edge);
// Frees every record of the list (empty slots skipped) and empties the list,
// keeping its storage.
void Draw3dEdge_FreeList(Draw3dEdgeList* list);
// The first record whose index equals the given one; null when absent.
Draw3dEdge* Draw3dEdge_Find(const Draw3dEdgeList* list, int index);

#endif
