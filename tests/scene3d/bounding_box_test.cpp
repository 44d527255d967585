// Axis-aligned boxes: scaling, rotation, transformation, intersection and
// union with boxes and points, containment and extent, and what each does
// to an empty box.

#include "scene3d/bounding_box.h"

#include <cmath>

#include <gtest/gtest.h>

#include "scene3d/transform3d.h"

namespace {

// Checks the BoundingBox functions against boxes worked out by hand. One test runs a table of
// small adapters over filled boxes, and the others call the functions directly for pairs of boxes,
// points, corners and empty boxes. Results go through Expect_Box, which allows for rounding, or
// Same_Bytes, where a box has to come back unaltered. Emptiness is a flag kept beside the extents,
// so several inputs carry extents that disagree with their flag, to show which of the two decides.
const double kPi = 3.14159265358979323846;

// The extents are compared even when the box is empty, so a case also fixes what an empty result
// holds. The default tolerance absorbs the rounding of cos(kPi / 2), about 6e-17 instead of 0;
// callers pass 0.0 for exact values.
void Expect_Box(const BoundingBox& got, const BoundingBox& want, double tol = 1e-12) {
    EXPECT_NEAR(got.min_x, want.min_x, tol);
    EXPECT_NEAR(got.min_y, want.min_y, tol);
    EXPECT_NEAR(got.min_z, want.min_z, tol);
    EXPECT_NEAR(got.max_x, want.max_x, tol);
    EXPECT_NEAR(got.max_y, want.max_y, tol);
    EXPECT_NEAR(got.max_z, want.max_z, tol);
    EXPECT_EQ(got.empty, want.empty);
}

// Compares with == and no tolerance, so extents left in an empty box count as well. Since == takes
// -0.0 and 0.0 as equal, the sign of a zero has to be tested with std::signbit.
bool Same_Bytes(const BoundingBox& a, const BoundingBox& b) {
    return a.min_x == b.min_x && a.min_y == b.min_y && a.min_z == b.min_z && a.max_x == b.max_x &&
           a.max_y == b.max_y && a.max_z == b.max_z && a.empty == b.empty;
}

}  // namespace

TEST(SceneBoundingBox, OperationsOnFilledBoxes) {
    struct Case {
        const char* what;
        BoundingBox box;
        // A plain function pointer, so the lambdas in the table cannot capture and build their
        // operands in their own bodies. They return the box by value, which copies the result
        // before the local holding it goes out of scope.
        BoundingBox (*apply)(const BoundingBox&);
        BoundingBox want;
    };
    const Case cases[] = {
        // (1, 4)·−0.5 = (−0.5, −2); (−2, 5)·−0.5 = (1, −2.5); (3, 6)·−0.5 = (−1.5, −3), each put in order
        {"scaled by -0.5", {1, -2, 3, 4, 5, 6, false},
         [](const BoundingBox& b) { BoundingBox o; return *BoundingBox_Scaled(&o, &b, -0.5); },
         {-2, -2.5, -3, -0.5, 1, -1.5, false}},
        {"scale by -2", {1, 2, 3, 4, 5, 6, false},
         [](const BoundingBox& b) { BoundingBox o = b; return *BoundingBox_Scale(&o, -2); },
         {-8, -10, -12, -2, -4, -6, false}},
        {"scale y by 3", {1, 2, 3, 4, 5, 6, false},
         [](const BoundingBox& b) { BoundingBox o = b; return *BoundingBox_ScaleY(&o, 3); },
         {1, 6, 3, 4, 15, 6, false}},
        {"scale z by -1", {1, 2, 3, 4, 5, 6, false},
         [](const BoundingBox& b) { BoundingBox o = b; return *BoundingBox_ScaleZ(&o, -1); },
         {1, 2, -6, 4, 5, -3, false}},
        // (x, y, z) → (x, −z, y)
        {"rotate x by pi/2", {0, 0, 0, 1, 2, 3, false},
         [](const BoundingBox& b) { BoundingBox o = b; return *BoundingBox_RotateX(&o, kPi / 2); },
         {0, -3, 0, 1, 0, 2, false}},
        // (x, y, z) → (z, y, −x)
        {"rotate y by pi/2", {0, 0, 0, 1, 2, 3, false},
         [](const BoundingBox& b) { BoundingBox o = b; return *BoundingBox_RotateY(&o, kPi / 2); },
         {0, 0, -1, 3, 2, 0, false}},
        {"rotate z by pi/2", {0, 0, 0, 2, 1, 1, false},
         [](const BoundingBox& b) { BoundingBox o = b; return *BoundingBox_RotateZ(&o, kPi / 2); },
         {-1, 0, 0, 0, 2, 1, false}},
        // corners scaled by 2 to (0..4, 0..2, 0..2), turned to (−2..0, 0..4, 0..2), moved by 10 in x
        {"transform", {0, 0, 0, 2, 1, 1, false},
         [](const BoundingBox& b) {
             BoundingBox o = b;
             // The fields are rotation, translation and scale. w = z = √½ are the cosine and sine
             // of 45°, half the angle, so this is a 90° turn about Z. The translation is not
             // scaled: it stays 10, not 20.
             const Transform3d t{{std::sqrt(0.5), 0, 0, std::sqrt(0.5)}, {10, 0, 0}, 2};
             return *BoundingBox_Transform(&o, &t);
         },
         {8, 0, 0, 10, 4, 2, false}},
        {"intersection with an outside point", {0, 0, 0, 2, 2, 2, false},
         [](const BoundingBox& b) {
             BoundingBox o;
             // y = 3 lies above the box: the lower limit becomes max(0, 3) = 3 and the upper
             // min(2, 3) = 2. They cross, so the result is flagged empty with those extents kept.
             const Vector3 q{1, 3, 1};
             return *BoundingBox_IntersectionWithPoint(&o, &b, &q);
         },
         {1, 3, 1, 1, 2, 1, true}},
        {"intersection with an inside point", {0, 0, 0, 2, 2, 2, false},
         [](const BoundingBox& b) {
             BoundingBox o = b;
             const Vector3 q{1, 1, 2};
             return *BoundingBox_IntersectPoint(&o, &q);
         },
         {1, 1, 2, 1, 1, 2, false}},
        {"add a point", {0, 0, 0, 2, 2, 2, false},
         [](const BoundingBox& b) {
             BoundingBox o = b;
             const Vector3 q{-1, 5, 1};
             return *BoundingBox_AddPoint(&o, &q);
         },
         {-1, 0, 0, 2, 5, 2, false}},
        {"normalize", {3, 0, 5, 1, 2, 4, false},
         [](const BoundingBox& b) { BoundingBox o = b; return *BoundingBox_Normalize(&o); },
         {1, 0, 4, 3, 2, 5, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Box(c.apply(c.box), c.want);
    }
}

TEST(SceneBoundingBox, IntersectionAndUnionOfBoxes) {
    const BoundingBox a{0, 0, 0, 1, 1, 1, false}, b{2, 2, 2, 3, 3, 3, false}, c{0.5, -1, 0.5, 4, 0.5, 0.75, false};
    // Well-ordered, non-zero extents under a set flag: if a function went by the extents alone,
    // the 7s and 8s would show in its result.
    const BoundingBox none{7, 7, 7, 8, 8, 8, true};
    const BoundingBox zero_empty{0, 0, 0, 0, 0, 0, true};
    BoundingBox out;

    // Disjoint boxes overlap in nothing: in place the extents show the gap.
    BoundingBox in_place = a;
    Expect_Box(*BoundingBox_Intersect(&in_place, &b), {2, 2, 2, 1, 1, 1, true});
    Expect_Box(*BoundingBox_Intersection(&out, &a, &b), {2, 2, 2, 1, 1, 1, true});
    Expect_Box(*BoundingBox_Intersection(&out, &a, &c), {0.5, 0, 0.5, 1, 0.5, 0.75, false});
    // An operand already empty gives all 0.
    Expect_Box(*BoundingBox_Intersection(&out, &a, &none), zero_empty, 0.0);
    Expect_Box(*BoundingBox_Intersection(&out, &none, &a), zero_empty, 0.0);
    in_place = a;
    // An empty argument zeroes a filled box in place. In the next check the empty box is the
    // target instead, and it keeps its 7s and 8s.
    Expect_Box(*BoundingBox_Intersect(&in_place, &none), zero_empty, 0.0);
    in_place = none;
    EXPECT_TRUE(Same_Bytes(*BoundingBox_Intersect(&in_place, &a), none));

    Expect_Box(*BoundingBox_Union(&out, &a, &b), {0, 0, 0, 3, 3, 3, false});
    // An empty operand adds nothing, whichever side it is on; had its extents counted, the maximum
    // would be 8 instead of 1.
    EXPECT_TRUE(Same_Bytes(*BoundingBox_Union(&out, &none, &a), a));
    EXPECT_TRUE(Same_Bytes(*BoundingBox_Union(&out, &a, &none), a));
    EXPECT_TRUE(Same_Bytes(*BoundingBox_Union(&out, &none, &none), none));
    in_place = none;
    EXPECT_TRUE(Same_Bytes(*BoundingBox_Unite(&in_place, &b), b));
    in_place = a;
    EXPECT_TRUE(Same_Bytes(*BoundingBox_Unite(&in_place, &none), a));
    in_place = a;
    Expect_Box(*BoundingBox_Unite(&in_place, &c), {0, -1, 0, 4, 1, 1, false});

    // Ties keep the first operand: −0.0 stays where it came first.
    const BoundingBox neg{-0.0, 0, 0, 1, 1, 1, false}, pos{0.0, 0, 0, 1, 1, 1, false};
    BoundingBox_Union(&out, &neg, &pos);
    // An ordinary comparison would pass for either operand here; the sign bit tells which of the
    // two zeros was kept.
    EXPECT_TRUE(std::signbit(out.min_x));
    BoundingBox_Union(&out, &pos, &neg);
    EXPECT_FALSE(std::signbit(out.min_x));
}

TEST(SceneBoundingBox, PointsContainmentAndExtent) {
    const BoundingBox box{0, 0, 0, 1, 5, 2, false};
    EXPECT_EQ(BoundingBox_MaxExtent(&box), 5.0);
    // The first point has x = 1 on the upper limit and the corner has all three coordinates on a
    // limit; limits count as inside. The outside point misses by 1e-7, more than containment
    // forgives.
    const Vector3 on_face{1, 2, 1}, outside{1, 2, 2.0000001}, corner{0, 5, 2};
    EXPECT_TRUE(BoundingBox_Contains(&box, &on_face));
    EXPECT_TRUE(BoundingBox_Contains(&box, &corner));
    EXPECT_FALSE(BoundingBox_Contains(&box, &outside));

    BoundingBox empty{3, 3, 3, 4, 4, 4, true};
    EXPECT_FALSE(BoundingBox_Contains(&empty, &on_face));
    // The extents alone would give 4 - 3 = 1, so the flag has to be consulted.
    EXPECT_EQ(BoundingBox_MaxExtent(&empty), 0.0);
    const Vector3 p{1, 2, 3};
    BoundingBox out;
    // The old extents are dropped, not widened: joined with 3..4 the maximum would be 4 on each
    // axis, but the result is the point itself.
    Expect_Box(*BoundingBox_UnionWithPoint(&out, &empty, &p), {1, 2, 3, 1, 2, 3, false}, 0.0);
    Expect_Box(*BoundingBox_IntersectionWithPoint(&out, &empty, &p), {0, 0, 0, 0, 0, 0, true}, 0.0);
    BoundingBox_AddPoint(&empty, &p);
    Expect_Box(empty, {1, 2, 3, 1, 2, 3, false}, 0.0);
    // An empty box also answers 0, so the extent cannot tell a box of a single point from an empty
    // one.
    EXPECT_EQ(BoundingBox_MaxExtent(&empty), 0.0);
    EXPECT_TRUE(BoundingBox_Contains(&empty, &p));

    // A box turned inside out has a negative extent, answered as 0.
    BoundingBox inverted{2, 2, 2, 1, 1, 1, false};
    EXPECT_EQ(BoundingBox_MaxExtent(&inverted), 0.0);
    EXPECT_TRUE(BoundingBox_UpdateEmpty(&inverted));
    EXPECT_TRUE(inverted.empty);
    BoundingBox flat{0, 0, 0, 0, 1, 1, true};
    // Equal limits on x make a box without thickness, not an empty one. The flag starts set, so
    // the false answer has to come from the extents.
    EXPECT_FALSE(BoundingBox_UpdateEmpty(&flat));
}

TEST(SceneBoundingBox, CornersInTheirOrder) {
    const BoundingBox box{1, 2, 3, 4, 5, 6, false};
    double corners[24];
    BoundingBox_Corners(&box, corners);
    // The four corners at minimum z come first, going round as (1, 2), (4, 2), (4, 5), (1, 5),
    // then the same round at maximum z.
    const double want[24] = {1, 2, 3, 4, 2, 3, 4, 5, 3, 1, 5, 3, 1, 2, 6, 4, 2, 6, 4, 5, 6, 1, 5, 6};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(corners[i], want[i]) << i;
    BoundingBox back{0, 0, 0, 0, 0, 0, true};
    BoundingBox_FromCorners(&back, corners);
    Expect_Box(back, {1, 2, 3, 4, 5, 6, true}, 0.0);  // the flag is not touched
}

// Every operation without an effect of its own on an empty box leaves it
// exactly as it was.
TEST(SceneBoundingBox, EmptyBoxStaysAsItWas) {
    // x runs backwards from 1 to 0.5, so a normalize that ignored the flag would swap the two and
    // be noticed.
    const BoundingBox empty{1, 2, 3, 0.5, 5, 6, true};
    const BoundingBox other{0, 0, 0, 1, 1, 1, false};
    const Vector3 p{0.5, 0.5, 0.5};
    const Quaternion q{std::sqrt(0.5), 0, 0, std::sqrt(0.5)};
    const Transform3d t{q, {1, 2, 3}, 2};
    struct Case {
        const char* what;
        void (*apply)(BoundingBox*, const BoundingBox&, const Vector3&, const Quaternion&, const Transform3d&);
    };
    // BoundingBox_Rotate is not in the table: it turns the extents whatever the flag says, while
    // BoundingBox_ApplyRotation leaves an empty box alone.
    const Case cases[] = {
        {"normalize", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                         const Transform3d&) { BoundingBox_Normalize(b); }},
        {"scale", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                     const Transform3d&) { BoundingBox_Scale(b, -3); }},
        {"scale x", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                       const Transform3d&) { BoundingBox_ScaleX(b, 2); }},
        {"scale y", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                       const Transform3d&) { BoundingBox_ScaleY(b, 2); }},
        {"scale z", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                       const Transform3d&) { BoundingBox_ScaleZ(b, 2); }},
        {"rotate x", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                        const Transform3d&) { BoundingBox_RotateX(b, 1); }},
        {"rotate y", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                        const Transform3d&) { BoundingBox_RotateY(b, 1); }},
        {"rotate z", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                        const Transform3d&) { BoundingBox_RotateZ(b, 1); }},
        {"apply rotation", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion& r,
                              const Transform3d&) { BoundingBox_ApplyRotation(b, &r); }},
        {"transform", [](BoundingBox* b, const BoundingBox&, const Vector3&, const Quaternion&,
                         const Transform3d& tr) { BoundingBox_Transform(b, &tr); }},
        {"intersect", [](BoundingBox* b, const BoundingBox& o, const Vector3&, const Quaternion&,
                         const Transform3d&) { BoundingBox_Intersect(b, &o); }},
        {"intersect point", [](BoundingBox* b, const BoundingBox&, const Vector3& pt, const Quaternion&,
                               const Transform3d&) { BoundingBox_IntersectPoint(b, &pt); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoundingBox box = empty;
        c.apply(&box, other, p, q, t);
        EXPECT_TRUE(Same_Bytes(box, empty));
    }
    // Scaled into another box gives the all-zero empty box.
    BoundingBox out{9, 9, 9, 9, 9, 9, false};
    // out starts with 9s and a clear flag, so each field has to be written for this to pass.
    // Scaling in place keeps the old extents instead.
    Expect_Box(*BoundingBox_Scaled(&out, &empty, 2), {0, 0, 0, 0, 0, 0, true}, 0.0);
}
