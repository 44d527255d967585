// Placement transforms: apply, product, append, scale, compose, inverse and
// the rotation of a frame given by three points.

#include "scene3d/transform3d.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Compares each transform function with results worked out by hand, then with one another: a
// product against two applications in turn, an inverse against the identity. A transform scales a
// point, turns it and then moves it, and the expected numbers follow from that order. Quarter
// turns keep the arithmetic short enough to redo on paper. Several cases pass the same object as
// input and output, which the functions have to support.
const double kHalfRoot2 = std::sqrt(0.5);
// Quaternions are written w, x, y, z and hold half the angle: 90 degrees about z gives cos 45° =
// sin 45° = √½.
const Quaternion kQuarterZ{kHalfRoot2, 0.0, 0.0, kHalfRoot2};

void Expect_Vec(const Vector3& got, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

// Components are compared one by one. The negated quaternion describes the same rotation but fails
// here, so the sign of a result matters.
void Expect_Quat(const Quaternion& got, double w, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(got.w, w, tol);
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

// One tolerance serves all parts; 0.0 asks for equal values.
void Expect_Transform(const Transform3d& got, const Transform3d& want, double tol = 1e-12) {
    Expect_Quat(got.rotation, want.rotation.w, want.rotation.x, want.rotation.y, want.rotation.z, tol);
    Expect_Vec(got.translation, want.translation.x, want.translation.y, want.translation.z, tol);
    EXPECT_NEAR(got.scale, want.scale, tol);
}

}  // namespace

TEST(PlacementTransform, ApplyScalesThenTurnsThenMoves) {
    struct Case {
        const char* what;
        Transform3d t;
        Vector3 p, want;
    };
    const Case cases[] = {
        // s·p = (0, 3, 6), turned 90° about x to (0, −6, 3), moved to (0, −6, 8)
        {"about x", {{kHalfRoot2, kHalfRoot2, 0, 0}, {0, 0, 5}, 3}, {0, 1, 2}, {0, -6, 8}},
        // (2, 0, 0) turned to (0, 2, 0), moved to (1, 2, 0)
        {"about z", {kQuarterZ, {1, 0, 0}, 2}, {1, 0, 0}, {1, 2, 0}},
        {"identity", Transform3d_Identity, {4, 5, 6}, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 out;
        // The function returns its output pointer, so the call can be used directly as the value
        // to check.
        Expect_Vec(*Transform3d_ApplyToPoint(&out, &c.p, &c.t), c.want.x, c.want.y, c.want.z);
        Vector3 in_place = c.p;
        // Input and output are the same vector. Writing x before y and z have been computed from
        // the old x would spoil the result.
        Transform3d_ApplyToPoint(&in_place, &in_place, &c.t);
        Expect_Vec(in_place, c.want.x, c.want.y, c.want.z);
    }
}

TEST(PlacementTransform, ComposeAndScale) {
    Transform3d t{Quaternion_Identity, {1, 2, 3}, 2};
    Transform3d_Compose(&t, &kQuarterZ);
    // translation R·(1, 2, 3) = (−2, 1, 3); (1, 0, 0) → (2, 0, 0) → (0, 2, 0) + (−2, 1, 3)
    Expect_Transform(t, {kQuarterZ, {-2, 1, 3}, 2});
    Vector3 p{1, 0, 0};
    Transform3d_ApplyToPoint(&p, &p, &t);
    Expect_Vec(p, -2, 3, 3);

    // The shared identity rotation skips the product and changes nothing.
    Transform3d same{kQuarterZ, {1, 2, 3}, 2};
    Transform3d_Compose(&same, &Quaternion_Identity);
    Expect_Transform(same, {kQuarterZ, {1, 2, 3}, 2}, 0.0);

    Transform3d u{Quaternion_Identity, {1, 2, 3}, 2};
    // Scaling acts on the finished transform, so it multiplies the translation as well as the
    // scale: (1, 2, 3) and 2 become (0.5, 1, 1.5) and 1.
    Transform3d_Scale(&u, 0.5);
    Expect_Transform(u, {Quaternion_Identity, {0.5, 1, 1.5}, 1}, 0.0);
    Transform3d v;
    Transform3d_Scaled(&v, &t, 3);
    Expect_Transform(v, {kQuarterZ, {-6, 3, 9}, 6});
    // The form with a separate output leaves its input as it was.
    Expect_Transform(t, {kQuarterZ, {-2, 1, 3}, 2});
}

TEST(PlacementTransform, ProductAndAppendAgree) {
    const Transform3d t{kQuarterZ, {1, 2, 3}, 4};
    Transform3d product;
    Transform3d_Product(&product, &t, &t);
    // rotation 180° about z; scale 16; translation R(4·(1, 2, 3)) + (1, 2, 3)
    // = (−8, 4, 12) + (1, 2, 3)
    Expect_Transform(product, {{0, 0, 0, 1}, {-7, 6, 15}, 16});
    Transform3d self = t;
    // Target and operand are the same object, so the old values must be used throughout, even
    // after the first field is written.
    Transform3d_Append(&self, &self);
    Expect_Transform(self, product, 1e-15);

    // Append of another transform equals the product, and the identity
    // constant changes nothing.
    const Transform3d other{{kHalfRoot2, kHalfRoot2, 0, 0}, {0, 0, 5}, 3};
    Transform3d a = t, want;
    Transform3d_Append(&a, &other);
    // The first operand acts first: this product maps a point through t and then through other.
    Transform3d_Product(&want, &t, &other);
    Expect_Transform(a, want, 1e-14);
    Transform3d b = t;
    Transform3d_Append(&b, &Transform3d_Identity);
    Expect_Transform(b, t, 0.0);

    // b after a maps a point as applying a and then b.
    Vector3 p{0.5, -1, 2}, q = p;
    Transform3d_ApplyToPoint(&p, &p, &t);
    Transform3d_ApplyToPoint(&p, &p, &other);
    Transform3d_ApplyToPoint(&q, &q, &want);
    Expect_Vec(q, p.x, p.y, p.z);
}

TEST(PlacementTransform, InverseUndoesTheTransform) {
    const Transform3d t{kQuarterZ, {1, 2, 3}, 4};
    Transform3d inv;
    // Undoing p → R(s·p) + t means subtracting t, dividing by s and turning back, so the new
    // translation is -t, scaled by 1/4 and turned by -90° about z: (-0.25, -0.5) in x and y
    // becomes (-0.5, 0.25).
    Transform3d_Inverse(&inv, &t);
    // q' = conjugate, s' = 0.25, t' = R(q')·(−0.25, −0.5, −0.75)
    Expect_Transform(inv, {{kHalfRoot2, 0, 0, -kHalfRoot2}, {-0.5, 0.25, -0.75}, 0.25});
    Vector3 p{5, 6, 7};
    Transform3d_ApplyToPoint(&p, &p, &t);
    Transform3d_ApplyToPoint(&p, &p, &inv);
    Expect_Vec(p, 5, 6, 7);

    const Transform3d u{kQuarterZ, {1, 0, 0}, 2};
    Transform3d back, round;
    Transform3d_Inverse(&back, &u);
    Transform3d_Product(&round, &u, &back);
    Expect_Transform(round, Transform3d_Identity);

    // Scale 0 flattens all points onto one and has no inverse. The function answers with scale 0
    // and no translation, and does not divide by zero.
    const Transform3d flat{kQuarterZ, {1, 2, 3}, 0};
    Transform3d_Inverse(&inv, &flat);
    EXPECT_EQ(inv.scale, 0.0);
    Expect_Vec(inv.translation, 0, 0, 0, 0.0);

    Transform3d_Inverse(&inv, &Transform3d_Identity);
    Expect_Transform(inv, Transform3d_Identity, 0.0);
}

TEST(PlacementTransform, FrameFromThreePoints) {
    struct Case {
        const char* what;
        // onX gives the direction of the local x axis as seen from origin, inPlane the side on
        // which local y lies. Their distances from origin do not matter.
        Vector3 origin, onX, inPlane;
        Quaternion want;
    };
    // Half-angle values for the tilted case: cos θ = 0.6 gives cos²(θ/2) = (1 + 0.6)/2 = 0.8 and
    // sin²(θ/2) = 0.2.
    const double c = std::sqrt(0.8), s = std::sqrt(0.2);
    const Case cases[] = {
        {"quarter turn about z", {0, 0, 0}, {0, 2, 0}, {-1, 0, 0}, kQuarterZ},
        // u = (0.6, 0, 0.8), n = u × w = (−4, 0, 3), v = (0, 1, 0): a turn
        // about y by −53.13°, (cos 26.57°, 0, −sin 26.57°, 0)
        {"tilted about y", {0, 0, 0}, {3, 0, 4}, {0, 5, 0}, {c, 0, -s, 0}},
        {"shifted origin", {1, 1, 1}, {1, 3, 1}, {0, 1, 1}, kQuarterZ},
        // onX at the origin: the local x axis is the global one
        {"onX at origin", {2, 2, 2}, {2, 2, 2}, {2, 3, 2}, Quaternion_Identity},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Quaternion q;
        Quaternion_FromPoints(&q, &k.origin, &k.onX, &k.inPlane);
        Expect_Quat(q, k.want.w, k.want.x, k.want.y, k.want.z);
    }
    EXPECT_NEAR(c, 0.894427, 1e-6);
    EXPECT_NEAR(s, 0.447214, 1e-6);
}
