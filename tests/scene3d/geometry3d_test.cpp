// Vectors, quaternions, the rotated box and the outline edge records.

#include "scene3d/geometry3d.h"
#include "scene3d/transform3d.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Checks vector, quaternion, box rotation, placement and edge record functions against results
// worked out by hand or by a second route, such as the Hamilton product. Quaternions are listed as
// w, x, y, z, and the quarter turns defined here serve several tests as known rotations. Many
// functions write through their first argument and return it, so a call can stand directly inside
// a check. The edge tests follow records from initialising and filling to freeing, singly or with
// their list.
const double kHalfRoot2 = std::sqrt(0.5);
const double kPi = 3.14159265358979323846;

void Expect_Vec(const Vector3& got, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

// Compares component by component, so q and -q count as different although they are the same
// rotation; a test that accepts either has to settle the sign first.
void Expect_Quat(const Quaternion& got, double w, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(got.w, w, tol);
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

// The product by the textbook formula, to check the factorised one against.
Quaternion Hamilton(const Quaternion& a, const Quaternion& b) {
    // Written out as b times a, which applies a first when it turns a vector. Swapping the two
    // would flip the sign of cross terms such as b.y * a.z - b.z * a.y.
    return {b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z, b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y,
            b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x, b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w};
}

const Quaternion kQuarterZ{kHalfRoot2, 0.0, 0.0, kHalfRoot2};
const Quaternion kQuarterX{kHalfRoot2, kHalfRoot2, 0.0, 0.0};

}  // namespace

TEST(SceneVectors, NormaliseAngleAndArea) {
    Vector3 v{3, 0, 4};
    Expect_Vec(*Vector3_Normalize(&v), 0.6, 0, 0.8);
    Vector3 zero;
    // A zero vector has no direction and its length cannot be divided by; the answer is the X
    // axis.
    Expect_Vec(*Vector3_Normalize(&zero), 1, 0, 0);
    Vector3 out;
    const Vector3 in{0, 0, -2};
    Vector3_Normalized(&out, &in);
    Expect_Vec(out, 0, 0, -1);
    Expect_Vec(in, 0, 0, -2);

    const Vector3 a{2, 0, 0}, b{1, 1, 0}, c{1, 0, 0}, d{-1, 0, 0};
    EXPECT_NEAR(Vector3_Angle(&a, &b), kPi / 4, 1e-15);
    EXPECT_NEAR(Vector3_Angle(&c, &d), kPi, 1e-15);
    EXPECT_EQ(Vector3_Angle(&Vector3_Zero, &Vector3_Zero), 0.0);

    const Vector3 p0{0, 0, 0}, p1{2, 0, 0}, p2{0, 3, 0};
    EXPECT_DOUBLE_EQ(Triangle_Area(&p0, &p1, &p2), 3.0);
    EXPECT_DOUBLE_EQ(Triangle_Area(&p0, &p2, &p1), 3.0);
    EXPECT_EQ(Triangle_Area(&p0, &p1, &p1), 0.0);
}

TEST(SceneVectors, RotationsAboutTheAxesAndByQuaternion) {
    const double c = std::cos(0.3), s = std::sin(0.3);
    struct Case {
        const char* what;
        Vector3* (*rotate)(Vector3*, double, double);
        const Vector3& axis;
    };
    const Case cases[] = {{"x", Vector3_RotateAboutX, Vector3_UnitX},
                          {"y", Vector3_RotateAboutY, Vector3_UnitY},
                          {"z", Vector3_RotateAboutZ, Vector3_UnitZ}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The cosine-sine forms turn right-handed, as the quaternion does.
        Vector3 v{1, 2, 3}, w{1, 2, 3};
        Quaternion q;
        Quaternion_FromAxisAngle(&q, &k.axis, 0.3);
        k.rotate(&v, c, s);
        Vector3_Rotate(&w, &q);
        Expect_Vec(v, w.x, w.y, w.z, 1e-14);
    }
    Vector3 x{1, 0, 0};
    Expect_Vec(*Quaternion_RotateVector(&kQuarterZ, &x), 0, 1, 0);

    // Quarter turn about Z, translation (10, 20, 30), scale 2: (1, 0, 0) →
    // (2, 0, 0) → (0, 2, 0) → (10, 22, 30).
    const Transform3d t{kQuarterZ, {10, 20, 30}, 2};
    // Adding the translation before the turn would give (12, 20, 30) and then (-20, 12, 30), so
    // the result also fixes the order of the steps.
    Vector3 p{1, 0, 0};
    Expect_Vec(*Vector3_Transform(&p, &t), 10, 22, 30);
}

TEST(SceneQuaternions, FromAxisAngleAndFromTo) {
    Quaternion q;
    const Vector3 z2{0, 0, 2};
    // The axis has length 2 and has to be normalised, otherwise z would be 2·√½. The quaternion
    // holds half the angle, so 90° gives cos 45° and sin 45°.
    Expect_Quat(*Quaternion_FromAxisAngle(&q, &z2, kPi / 2), kHalfRoot2, 0, 0, kHalfRoot2);
    Expect_Quat(*Quaternion_FromAxisAngle(&q, &Vector3_Zero, 1.0), 1, 0, 0, 0);

    const double r13 = std::sqrt(13.0);
    struct Case {
        const char* what;
        Vector3 a, b;
        Quaternion want;
    };
    // Opposite vectors leave the axis open, since any perpendicular one gives a half turn; these
    // rows fix the choice, sign included. For (3, 2, 1) the axis is perpendicular because 3·(-2) +
    // 2·3 = 0.
    const Case cases[] = {
        {"x onto y", {1, 0, 0}, {0, 1, 0}, {kHalfRoot2, 0, 0, kHalfRoot2}},
        // opposite: |a.y| > |a.z| fails, so the axis is (a.z, 0, -a.x)
        {"x onto -x", {1, 0, 0}, {-1, 0, 0}, {0, 0, 0, -1}},
        {"y onto -y", {0, 1, 0}, {0, -1, 0}, {0, 0, 0, 1}},
        // axis (-a.y, a.x, 0) = (-2, 3, 0) / √13
        {"(3,2,1) onto its opposite", {3, 2, 1}, {-3, -2, -1}, {0, -2 / r13, 3 / r13, 0}},
        {"zero vector", {0, 0, 0}, {1, 0, 0}, {1, 0, 0, 0}},
        {"unequal lengths", {5, 0, 0}, {0, 0, 0.5}, {kHalfRoot2, 0, -kHalfRoot2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quaternion_FromTo(&q, &c.a, &c.b);
        Expect_Quat(q, c.want.w, c.want.x, c.want.y, c.want.z);
    }
}

TEST(SceneQuaternions, ProductOrderAndFactorisation) {
    Quaternion q;
    Quaternion_Multiply(&q, &kQuarterX, &kQuarterZ);  // X turn, then Z turn
    Vector3 y{0, 1, 0}, x{1, 0, 0};
    // The X turn takes y to z, which the Z turn leaves alone. In the other order y would go to -x
    // and stay there.
    Expect_Vec(*Quaternion_RotateVector(&q, &y), 0, 0, 1);
    Expect_Vec(*Quaternion_RotateVector(&q, &x), 0, 1, 0);

    const Quaternion a{0.3, -0.5, 0.7, 0.1}, b{-0.2, 0.4, 0.9, -0.6};
    const Quaternion want = Hamilton(a, b);
    Quaternion_Multiply(&q, &a, &b);
    Expect_Quat(q, want.w, want.x, want.y, want.z, 1e-15);
    // The output may be an input.
    Quaternion c = a;
    // Each component of the product needs all four of both inputs, so writing one back too early
    // would spoil the next.
    Quaternion_Multiply(&c, &c, &b);
    Expect_Quat(c, want.w, want.x, want.y, want.z, 1e-15);
    c = a;
    Quaternion_PreMultiply(&c, &b);
    Expect_Quat(c, want.w, want.x, want.y, want.z, 1e-15);
    c = a;
    Quaternion_PreMultiply(&c, &Quaternion_Identity);
    Expect_Quat(c, a.w, a.x, a.y, a.z, 0.0);

    Quaternion_Inverse(&q, &a);
    // The result is the conjugate: signs change, but nothing is divided by the squared length,
    // 0.84 here. It is a true inverse for unit quaternions only.
    Expect_Quat(q, 0.3, 0.5, -0.7, -0.1, 0.0);
    Quaternion_SetIdentity(&q);
    Expect_Quat(q, 1, 0, 0, 0, 0.0);
}

TEST(SceneQuaternions, FromAxesFrames) {
    struct Case {
        const char* what;
        Vector3 A, B, C;
        Quaternion want;  // with inverse false
    };
    const Case cases[] = {
        {"global axes", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0, 0}},
        {"quarter turn about z", {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {kHalfRoot2, 0, 0, kHalfRoot2}},
        {"half turn about z", {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, 0, 1}},
        {"unnormalised quarter turn about x", {2, 0, 0}, {0, 0, 3}, {0, -4, 0}, {kHalfRoot2, kHalfRoot2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quaternion q;
        Quaternion_FromAxes(&q, &c.A, &c.B, &c.C, false);
        // A half turn may come out as either sign; compare the rotation.
        const double sign = (q.w * c.want.w + q.x * c.want.x + q.y * c.want.y + q.z * c.want.z) < 0 ? -1 : 1;
        Expect_Quat(q, sign * c.want.w, sign * c.want.x, sign * c.want.y, sign * c.want.z);
        // The frame's orientation turns X, Y, Z onto A, B, C.
        Vector3 x = Vector3_UnitX, y = Vector3_UnitY, z = Vector3_UnitZ, A, B, C;
        // The table also gives axes of other lengths, but a turned unit vector keeps length 1, so
        // the expected axes are normalised before comparing.
        Vector3_Normalized(&A, &c.A);
        Vector3_Normalized(&B, &c.B);
        Vector3_Normalized(&C, &c.C);
        Expect_Vec(*Quaternion_RotateVector(&q, &x), A.x, A.y, A.z);
        Expect_Vec(*Quaternion_RotateVector(&q, &y), B.x, B.y, B.z);
        Expect_Vec(*Quaternion_RotateVector(&q, &z), C.x, C.y, C.z);
        Quaternion inv;
        Quaternion_FromAxes(&inv, &c.A, &c.B, &c.C, true);
        Expect_Quat(inv, q.w, -q.x, -q.y, -q.z);
    }
}

TEST(SceneQuaternions, AngleAxisAndPower) {
    struct Case {
        const char* what;
        Quaternion q;
        double angle;
        Vector3 axis;
    };
    const Case cases[] = {
        {"identity", {1, 0, 0, 0}, 0.0, {1, 0, 0}},
        {"half turn about x", {0, 1, 0, 0}, kPi, {1, 0, 0}},
        // w = −√½: 2·atan2(√½, −√½) = 2·3π/4
        {"three quarter turn about y", {-kHalfRoot2, 0, kHalfRoot2, 0}, 3 * kPi / 2, {0, 1, 0}},
        // rounding beyond w = 1 must not give a NaN
        {"w a hair above 1", {1.0000000000000002, 0, 0, 0}, 0.0, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The angle runs past π instead of being folded back: the three quarter turn stays 270°
        // about +Y, not 90° about -Y.
        EXPECT_NEAR(Quaternion_Angle(&c.q), c.angle, 1e-15);
        Vector3 axis;
        Quaternion_Axis(&axis, &c.q);
        Expect_Vec(axis, c.axis.x, c.axis.y, c.axis.z);
    }
    Quaternion half;
    Quaternion_Power(&half, &kQuarterZ, 0.5);
    // The power 0.5 halves the angle to 45°; the quaternion stores half of that, hence π/8.
    Expect_Quat(half, std::cos(kPi / 8), 0, 0, std::sin(kPi / 8));
}

TEST(SceneBoxes, RotateTakesTheEightCorners) {
    BoundingBox box{0, 0, 0, 2, 1, 1, false};
    BoundingBox_Rotate(&box, &kQuarterZ);
    EXPECT_NEAR(box.min_x, -1, 1e-15);
    EXPECT_NEAR(box.min_y, 0, 1e-15);
    EXPECT_NEAR(box.min_z, 0, 1e-15);
    EXPECT_NEAR(box.max_x, 0, 1e-15);
    EXPECT_NEAR(box.max_y, 2, 1e-15);
    EXPECT_NEAR(box.max_z, 1, 1e-15);
    EXPECT_FALSE(box.empty);
    // The flag is neither tested nor changed.
    BoundingBox empty{0, 0, 0, 2, 1, 1, true};
    BoundingBox_Rotate(&empty, &kQuarterZ);
    EXPECT_NEAR(empty.min_x, -1, 1e-15);
    EXPECT_TRUE(empty.empty);
}

// Steps act in list order on the geometry; here built as the placement
// transform the scene objects use.
TEST(ScenePlacementSteps, ActInListOrder) {
    Quaternion qz;
    Quaternion_FromAxisAngle(&qz, &Vector3_UnitZ, 90 * kDegToRad);
    Transform3d t = Transform3d_Identity;
    t.translation.x += 10;  // translation (10, 0, 0)
    Vector3 p{1, 0, 0}, after_first{1, 0, 0};
    Expect_Vec(*Vector3_Transform(&after_first, &t), 11, 0, 0);
    // Compose also turns the translation gathered so far: (10, 0, 0) becomes (0, 10, 0), and the
    // point lands at y = 10 + 1 = 11. Rotating first would give (10, 1, 0).
    Transform3d_Compose(&t, &qz);  // then rotation 90° about Z
    Expect_Vec(*Vector3_Transform(&p, &t), 0, 11, 0);

    Transform3d about = Transform3d_Identity;
    about.translation.x -= 5;
    // The middle step of a turn about (5, 0, 0). After it the translation is (0, -5, 0), and
    // adding 5 in x makes (5, -5, 0), which brings the turned point (0, 5, 0) back to (5, 0, 0).
    Transform3d_Compose(&about, &qz);
    about.translation.x += 5;
    Vector3 fixed{5, 0, 0}, moved{6, 0, 0};
    Expect_Vec(*Vector3_Transform(&fixed, &about), 5, 0, 0);
    Expect_Vec(*Vector3_Transform(&moved, &about), 5, 1, 0);
}

TEST(SceneEdges, ParameterCountsInitAndArc) {
    int ints = -7, doubles = -7;
    EXPECT_TRUE(Draw3dEdge_ParamCounts(0, &ints, &doubles));
    EXPECT_EQ(ints, 0);
    EXPECT_EQ(doubles, 0);
    EXPECT_TRUE(Draw3dEdge_ParamCounts(1, &ints, nullptr));
    EXPECT_TRUE(Draw3dEdge_ParamCounts(1, nullptr, &doubles));
    EXPECT_EQ(doubles, 3);
    // -7 marks the outputs as untouched: an unknown type has to fail without writing to them.
    ints = doubles = -7;
    EXPECT_FALSE(Draw3dEdge_ParamCounts(2, &ints, &doubles));
    EXPECT_FALSE(Draw3dEdge_ParamCounts(-1, &ints, &doubles));
    EXPECT_EQ(ints, -7);
    EXPECT_EQ(doubles, -7);

    Draw3dEdge odd;
    Draw3dEdge_Init(&odd, 5, 2);
    // The unknown type 5 falls back to type 0, which has no parameters, while the index is kept.
    EXPECT_EQ(odd.type, 0);
    EXPECT_EQ(odd.index, 2);
    EXPECT_EQ(odd.iparam, nullptr);
    EXPECT_EQ(odd.rparam, nullptr);
    double got[3] = {9, 9, 9};
    EXPECT_FALSE(Draw3dEdge_GetArc(&odd, got));
    EXPECT_EQ(got[0], 0.0);
    EXPECT_EQ(got[1], 0.0);
    EXPECT_EQ(got[2], 0.0);

    Draw3dEdge edge;
    Draw3dEdge_Init(&edge, 0, 7);
    // The edge starts as type 0 without parameters; setting the arc changes its type and leaves it
    // with a parameter array, which FreeParams releases below.
    EXPECT_TRUE(Draw3dEdge_SetArc(&edge, 1.5, -2, 3));
    EXPECT_EQ(edge.type, 1);
    EXPECT_EQ(edge.index, 7);
    EXPECT_TRUE(Draw3dEdge_GetArc(&edge, got));
    EXPECT_EQ(got[0], 1.5);
    EXPECT_EQ(got[1], -2.0);
    EXPECT_EQ(got[2], 3.0);
    Draw3dEdge_FreeParams(&edge);
    EXPECT_EQ(edge.rparam, nullptr);
    // An arc without its parameter array cannot take a point.
    EXPECT_FALSE(Draw3dEdge_SetArc(&edge, 1, 2, 3));
    EXPECT_FALSE(Draw3dEdge_GetArc(&edge, got));
}

TEST(SceneEdges, ListOwnsItsRecords) {
    Draw3dEdgeList list;
    EXPECT_EQ(Draw3dEdge_Find(&list, 0), nullptr);
    for (int index : {3, 1, 3}) {
        // The list holds bare pointers and takes over each record. Draw3dEdge_FreeList releases
        // them, so they have to come from new and must not be deleted elsewhere.
        auto* e = new Draw3dEdge;
        Draw3dEdge_Init(e, 1, index);
        list.push_back(e);
    }
    list.insert(list.begin(), nullptr);  // empty slots are skipped
    // Index 3 occurs twice, at slots 1 and 3 after the insertion; the search returns the first.
    EXPECT_EQ(Draw3dEdge_Find(&list, 3), list[1]);
    EXPECT_EQ(Draw3dEdge_Find(&list, 1), list[2]);
    EXPECT_EQ(Draw3dEdge_Find(&list, 2), nullptr);
    const auto capacity = list.capacity();
    Draw3dEdge_FreeList(&list);  // the sanitizer build checks that nothing leaks
    EXPECT_TRUE(list.empty());
    // The list is emptied, but its storage is kept for reuse.
    EXPECT_EQ(list.capacity(), capacity);
}
