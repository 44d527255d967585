// The part classes: construction values, the parameter records of bolts,
// welds and mats, plate thickness, arrow appearances and point loads, and
// the placement of welds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene3d/scene_parts.h"
#include "scene_objects_fixture.h"

namespace {

// Builds parts, calls their setters and compares the stored fields with expected values. The
// parameter tests begin with the free-standing count and comparison functions, then use setType,
// setParams and getParams, which create, replace and read the iparam and rparam arrays that a part
// holds. Objects entering a scene list go through KSVDraw3d_Hold or share, which take a reference,
// so the reference counts checked here include the list's own. Weld placement is judged by its
// effect: local points are mapped through totalTransform and compared with hand-worked
// coordinates.
Vector3 Apply(const Transform3d& t, Vector3 p) {
    Vector3_Transform(&p, &t);
    return p;
}

// The tolerance is absolute. It fits the coordinates of about 1 to 10 used here; much larger ones
// could miss it through rounding alone.
void Expect_Point(const Vector3& got, double x, double y, double z) {
    EXPECT_NEAR(got.x, x, 1e-12);
    EXPECT_NEAR(got.y, y, 1e-12);
    EXPECT_NEAR(got.z, z, 1e-12);
}

TEST_F(SceneObjectsTest, PartsStartWithTheirConstructionValues) {
    KSVDraw3dCylinder cyl(1, "c");
    EXPECT_EQ(cyl.dir.z, 1.0);
    EXPECT_EQ(cyl.geometry[0], 0.0);
    KSVDraw3dHalfspace half(2, "h");
    EXPECT_EQ(half.state, kStateHalfspace);
    EXPECT_EQ(half.dir.x, 1.0);
    KSVDraw3dBolt bolt(3, "b");
    // Type 0 goes together with null arrays. setType returns a bolt to this same state when it
    // gets a type it does not know.
    EXPECT_EQ(bolt.type, 0);
    EXPECT_EQ(bolt.iparam, nullptr);
    EXPECT_EQ(bolt.rparam, nullptr);
    EXPECT_EQ(bolt.dir.x, 1.0);
    KSVDraw3dPlate plate(4, "p");
    Expect_Point(plate.thicknessPoints[1], 1, 0, 0);
    Expect_Point(plate.thicknessPoints[2], 0, 1, 0);
    EXPECT_EQ(plate.thicknessValues[2], 1.0);
    EXPECT_EQ(plate.thicknessFactors[0], 0.5);
    KSVDraw3dDimension dim(5, "d", nullptr);
    Expect_Point(dim.pnt2, 1, 0, 0);
    Expect_Point(dim.dir, 0, 0, 1);
    KSVDraw3dPointLoad load(6, "l", nullptr);
    Expect_Point(load.dir, 0, 0, 1);
    EXPECT_EQ(load.arrowAppearance, nullptr);
    KSVDraw3dArrowAppearance arrow(7, "a");
    EXPECT_EQ(arrow.state, 2);
    EXPECT_EQ(arrow.color[2], 1.0);
    EXPECT_EQ(arrow.rparam[0], 0.03333333333333333);
}

// ---------------------------------------------------------------------------
// Parameter records.

TEST(SceneParams, CountsByClassAndType) {
    using Counts = bool (*)(int, int*, int*);
    struct Case {
        const char* what;
        Counts counts;
        int type;
        bool ok;
        int ints;
        int doubles;
    };
    // Type 0 is valid and has no values, so it answers true with 0 and 0; an unknown type answers
    // false. The counts bound the array indices used in the tests below: 18 doubles for a bolt
    // make rparam[17] the last one, 8 for a weld make it rparam[7].
    const Case cases[] = {
        {"bolt 1", &KSVDraw3dBolt::paramCounts, 1, true, 2, 18},
        {"bolt 0", &KSVDraw3dBolt::paramCounts, 0, true, 0, 0},
        {"bolt 2", &KSVDraw3dBolt::paramCounts, 2, false, -7, -7},
        {"bolt -1", &KSVDraw3dBolt::paramCounts, -1, false, -7, -7},
        {"weld 1", &KSVDraw3dWeld::paramCounts, 1, true, 1, 8},
        {"weld 3", &KSVDraw3dWeld::paramCounts, 3, false, -7, -7},
        {"mat 1", &KSVDraw3dReinforcingMat::paramCounts, 1, true, 4, 7},
        {"mat 0", &KSVDraw3dReinforcingMat::paramCounts, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -7 can't be a count, so finding it afterwards proves that a refused type left the
        // outputs alone. A start value of 0 would make a refused bolt 2 look like bolt 0.
        int ints = -7;
        int doubles = -7;
        EXPECT_EQ(c.counts(c.type, &ints, &doubles), c.ok);
        EXPECT_EQ(ints, c.ints);
        EXPECT_EQ(doubles, c.doubles);
        // Both outputs are optional: with null pointers the function still tells whether the type
        // is valid.
        EXPECT_EQ(c.counts(c.type, nullptr, nullptr), c.ok);
    }
}

TEST_F(SceneObjectsTest, NewTypeOnePartsCarryTheDefaultRecords) {
    KSVDraw3dReinforcingMat mat(1, "m");
    mat.setType(1);
    const double mat_r[7] = {150, 150, 25, 75, 6, 6, 0.001};
    const int mat_i[4] = {0, 0, 16, 40};
    // The loop bounds equal the counts that paramCounts gives for mat type 1, so each default is
    // compared and no read passes the end of an array.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(mat.rparam[i], mat_r[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mat.iparam[i], mat_i[i]) << i;

    KSVDraw3dBolt bolt(2, "b");
    bolt.setType(1);
    EXPECT_EQ(bolt.type, 1);
    EXPECT_EQ(bolt.rparam[0], 20.0);
    EXPECT_EQ(bolt.rparam[9], 50.0);
    EXPECT_EQ(bolt.rparam[17], 0.001);
    EXPECT_EQ(bolt.iparam[0], 23);
    EXPECT_EQ(bolt.iparam[1], 2);

    KSVDraw3dWeld weld(3, "w");
    weld.setType(1);
    EXPECT_EQ(weld.rparam[3], 60.0);
    EXPECT_EQ(weld.rparam[7], 0.001);
    EXPECT_EQ(weld.iparam[0], 0);
}

// Retyping a part that already has arrays must free the old ones (the leak
// check of the sanitizer build sees a lost array) and give the defaults anew.
TEST_F(SceneObjectsTest, SetTypeReplacesTheOldArrays) {
    KSVDraw3dBolt bolt(1, "b");
    bolt.setType(1);
    // The changed value shows that setting the same type again is not a no-op: an early return for
    // an equal type would leave 99 here in place of the default 20.
    bolt.rparam[0] = 99.0;
    bolt.setType(1);
    EXPECT_EQ(bolt.rparam[0], 20.0);
    // An unknown type does not keep the old record. The bolt falls back to type 0 and both
    // pointers become null.
    bolt.setType(7);
    EXPECT_EQ(bolt.type, 0);
    EXPECT_EQ(bolt.iparam, nullptr);
    EXPECT_EQ(bolt.rparam, nullptr);

    KSVDraw3dWeld weld(2, "w");
    weld.setType(1);
    // The second call meets arrays the weld already holds, and the call with 0 then has to drop
    // the replacements without making new ones.
    weld.setType(1);
    weld.setType(0);
    EXPECT_EQ(weld.rparam, nullptr);
    KSVDraw3dReinforcingMatPolygon mat(3, "m");
    mat.setType(1);
    mat.setType(1);
    EXPECT_EQ(mat.type, 1);
    // Freeing must also null the pointer, since one left behind would dangle.
    mat.freeParams();
    EXPECT_EQ(mat.iparam, nullptr);
}

TEST_F(SceneObjectsTest, SetParamsMakesTypeOneAndGetParamsNeedsIt) {
    KSVDraw3dBolt bolt(1, "b");
    KSVDraw3dBoltParams params;
    params.rparam[1] = 24.0;
    params.iparam[0] = 21;
    KSVDraw3dBoltParams out;
    // The marker shows that a failing getParams leaves the caller's record as it was. The bolt
    // still has type 0 here and so has no record to give.
    out.rparam[1] = -1.0;
    EXPECT_FALSE(bolt.getParams(out));
    EXPECT_EQ(out.rparam[1], -1.0);

    // No setType is needed first: setParams itself moves the bolt from type 0 to type 1, which is
    // what lets the next getParams succeed.
    EXPECT_TRUE(bolt.setParams(params));
    EXPECT_EQ(bolt.type, 1);
    EXPECT_TRUE(bolt.getParams(out));
    // Tolerance 0 asks for an exact round trip, covering the two changed entries as well as those
    // left at their defaults.
    EXPECT_TRUE(KSVDraw3dBoltParams_Equal(out, params, 0.0));

    KSVDraw3dWeld weld(2, "w");
    KSVDraw3dWeldParams wp;
    wp.rparam[0] = 12.5;
    EXPECT_TRUE(weld.setParams(wp));
    KSVDraw3dWeldParams wout;
    EXPECT_TRUE(weld.getParams(wout));
    EXPECT_EQ(wout.rparam[0], 12.5);

    KSVDraw3dReinforcingMat mat(3, "m");
    KSVDraw3dReinforcingMatParams mp;
    // The mat record splits each array into two members, and setParams must join them at the right
    // offset: iparam2to3[0] becomes iparam[2], and rparam6 becomes rparam[6].
    mp.rparam6 = 0.5;
    mp.iparam0to1[1] = 9;
    mp.iparam2to3[0] = 8;
    EXPECT_TRUE(mat.setParams(mp));
    EXPECT_EQ(mat.rparam[6], 0.5);
    EXPECT_EQ(mat.iparam[1], 9);
    EXPECT_EQ(mat.iparam[2], 8);
    KSVDraw3dReinforcingMatParams mout;
    EXPECT_TRUE(mat.getParams(mout));
    EXPECT_EQ(mout.iparam0to1[1], 9);
    EXPECT_EQ(mout.rparam0to5[3], 75.0);
}

TEST(SceneParams, BoltRecordsCompareWithinTheTolerance) {
    KSVDraw3dBoltParams a;
    KSVDraw3dBoltParams b;
    EXPECT_TRUE(KSVDraw3dBoltParams_Equal(a, b, 0.0));
    // The records now differ by about 0.01 in the last double, which lies outside a tolerance of
    // 0.001 and inside one of 0.02.
    b.rparam[17] += 0.01;
    EXPECT_FALSE(KSVDraw3dBoltParams_Equal(a, b, 0.001));
    EXPECT_TRUE(KSVDraw3dBoltParams_Equal(a, b, 0.02));
    b = a;
    b.iparam[1] = 3;
    // The tolerance applies to the doubles only. Integers must match exactly, so even 1e9 does not
    // excuse 3 against the default.
    EXPECT_FALSE(KSVDraw3dBoltParams_Equal(a, b, 1e9));
    b = a;
    b.rparam[4] = std::nan("");
    // Comparisons with NaN are false, so a test of the form "difference greater than tolerance"
    // would let NaN pass as equal. The check has to demand that the difference is within the
    // tolerance.
    EXPECT_FALSE(KSVDraw3dBoltParams_Equal(a, b, 1e9));
}

// ---------------------------------------------------------------------------
// Plate, arrow appearance, point load.

TEST_F(SceneObjectsTest, PlateThicknessFromOneEntry) {
    KSVDraw3dPlate plate(1, "p");
    // One entry is spread over three points: the given one, one unit further in x and one unit
    // further in y. From (2, 3, 4) come (3, 3, 4) and (2, 4, 4), all with the same value and
    // factor.
    plate.setThicknessFrom(KSVDraw3dPlateThickness{Vector3{2, 3, 4}, 5.0, 0.25});
    KSVDraw3dPlateThickness e[3];
    plate.getThickness(e[0], e[1], e[2]);
    Expect_Point(e[0].point, 2, 3, 4);
    Expect_Point(e[1].point, 3, 3, 4);
    Expect_Point(e[2].point, 2, 4, 4);
    for (const KSVDraw3dPlateThickness& t : e) {
        EXPECT_EQ(t.value, 5.0);
        EXPECT_EQ(t.factor, 0.25);
    }
    // With three entries nothing is derived; each is stored at its own index as given.
    plate.setThickness(KSVDraw3dPlateThickness{Vector3{1, 1, 1}, 2, 3}, KSVDraw3dPlateThickness{Vector3{}, 4, 5},
                       KSVDraw3dPlateThickness{Vector3{7, 8, 9}, 6, 7});
    EXPECT_EQ(plate.thicknessValues[1], 4.0);
    EXPECT_EQ(plate.thicknessFactors[2], 7.0);
    Expect_Point(plate.thicknessPoints[2], 7, 8, 9);
    plate.initFields();
    Expect_Point(plate.thicknessPoints[0], 0, 0, 0);
    EXPECT_EQ(plate.thicknessValues[1], 1.0);
}

TEST_F(SceneObjectsTest, ArrowAppearanceCopyTakesColourAndStateNotRParam) {
    auto* source = KSVDraw3dArrowAppearance::create(1, "src", 0.5, 0.6, 0.7);
    // A value other than the default is set on the source, so that the copy's 0.0333... below can
    // only be the default and not a copied number.
    source->setRParam(0, 9.0);
    source->setRParam(3, 9.0);   // ignored
    source->share(scene->tools);
    // Sharing adds its bit to the state 2 from construction and does not replace it.
    EXPECT_EQ(source->state, 2 | kStateArrowShared);
    EXPECT_EQ(source->getRParam(0), 9.0);
    // Reading outside 0 to 2 gives 0 and touches no array element, on both sides of the range.
    EXPECT_EQ(source->getRParam(3), 0.0);
    EXPECT_EQ(source->getRParam(-1), 0.0);

    auto* copy = KSVDraw3dArrowAppearance::create(2, "copy", source);
    KSVDraw3d_Hold(scene->tools, copy);
    EXPECT_EQ(copy->color[0], 0.5);
    EXPECT_EQ(copy->color[2], 0.7);
    // The copy is not shared although its source is: the shared bit is left out of the copied
    // state.
    EXPECT_EQ(copy->state, 2);
    EXPECT_EQ(copy->rparam[0], 0.03333333333333333);
    EXPECT_EQ(copy->rparam[1], 0.1);
    EXPECT_EQ(copy->rparam[2], 0.25);
}

TEST_F(SceneObjectsTest, PointLoadHoldsASharedArrowAndCopiesAPlainOne) {
    auto* shared = KSVDraw3dArrowAppearance::create(1, "s", 1, 0, 0);
    shared->share(scene->tools);
    auto* plain = KSVDraw3dArrowAppearance::create(2, "p", 0, 1, 0);
    plain->setRParam(1, 7.0);
    KSVDraw3d_Hold(scene->tools, plain);
    auto* load = new KSVDraw3dPointLoad(3, "load", nullptr);
    KSVDraw3d_Hold(scene->presentations, load);

    // A plain arrow is copied, so the load gets an object of its own and the count of plain stays
    // at 1, the reference of the tools list. The 7.0 set above doesn't travel along; the copy has
    // the default 0.1.
    load->setArrowAppearance(plain);
    ASSERT_NE(load->arrowAppearance, nullptr);
    EXPECT_NE(load->arrowAppearance, plain);
    EXPECT_EQ(load->arrowAppearance->color[1], 1.0);
    EXPECT_EQ(load->arrowAppearance->rparam[1], 0.1);
    EXPECT_EQ(plain->refCount, 1);

    // A shared arrow is held by pointer and not copied, which takes its count from 1 to 2.
    load->setArrowAppearance(shared);
    EXPECT_EQ(load->arrowAppearance, shared);
    EXPECT_EQ(shared->refCount, 2);
    // Setting the same arrow again must leave the count unchanged; a third reference would never
    // be given back.
    load->setArrowAppearance(shared);
    EXPECT_EQ(shared->refCount, 2);
    load->setArrowAppearance(nullptr);
    EXPECT_EQ(load->arrowAppearance, nullptr);
    EXPECT_EQ(shared->refCount, 1);
    // The load has no arrow after the null, so it is first given one of its own, which then
    // receives the colour. Its state ends as 2, without the shared bit of the source.
    load->ownArrowAppearance();
    load->copyArrowAppearance(*shared);
    EXPECT_EQ(load->arrowAppearance->state, 2);
    EXPECT_EQ(load->arrowAppearance->color[0], 1.0);
}

// ---------------------------------------------------------------------------
// Weld placement.

TEST_F(SceneObjectsTest, WeldPlaceTurnsTheLocalAxesOntoTheDirections) {
    // a = (0, 1, 0), b = (0, 0, 1): X = a, Y = b x a = (-1, 0, 0),
    // Z = X x Y = (0, 0, 1): a quarter turn about z, about the origin (5, 0, 0).
    KSVDraw3dWeld weld(1, "w");
    KSVDraw3dWeldParams params;
    params.rparam[0] = 3.5;
    // The first direction has length 2 on purpose of scale: the turn must not depend on it, and
    // the mapped point below moves by exactly 1.
    weld.place(params, Vector3{5, 0, 0}, Vector3{0, 2, 0}, Vector3{0, 0, 1});
    Expect_Point(weld.origin, 5, 0, 0);
    ASSERT_EQ(weld.transform.size(), 3u);
    // The middle step is the turn: c holds the z part of its axis and d its angle in degrees.
    EXPECT_NEAR(weld.transform[1].c, 1.0, 1e-12);
    EXPECT_NEAR(weld.transform[1].d, 90.0, 1e-12);
    const Transform3d t = weld.totalTransform();
    Expect_Point(Apply(t, Vector3{6, 0, 0}), 5, 1, 0);   // local x from the origin goes along a
    EXPECT_EQ(weld.type, 1);
    EXPECT_EQ(weld.rparam[0], 3.5);
}

TEST_F(SceneObjectsTest, WeldPlaceBetweenTwoFacesStoresTheirAngle) {
    // a = (1, 0, 0), b = (0, 1, 0): X = b x a = (0, 0, -1), Z = (a + b)/2
    // normalised = (√½, √½, 0), Y = Z x X = (-√½, √½, 0); angle 90 degrees.
    KSVDraw3dWeld weld(1, "w");
    KSVDraw3dWeldParams params;
    // The computed angle replaces entry 3 of the weld's own record, where the default is 60.
    EXPECT_TRUE(weld.placeBetween(params, Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}));
    EXPECT_NEAR(weld.rparam[3], 90.0, 1e-12);
    EXPECT_EQ(params.rparam[3], 60.0);   // the caller's record is not changed
    ASSERT_EQ(weld.transform.size(), 1u);
    const Transform3d t = weld.totalTransform();
    const double h = std::sqrt(0.5);
    // With the origin at zero, the images of the three unit vectors are the axes X, Y and Z
    // themselves.
    Expect_Point(Apply(t, Vector3{1, 0, 0}), 0, 0, -1);
    Expect_Point(Apply(t, Vector3{0, 1, 0}), -h, h, 0);
    Expect_Point(Apply(t, Vector3{0, 0, 1}), h, h, 0);
}

TEST_F(SceneObjectsTest, WeldPlaceWithAZeroDirectionStaysFinite) {
    KSVDraw3dWeld weld(1, "w");
    // A zero vector has no direction, and dividing by its length would give NaN. The test asks for
    // three finite steps and leaves open which way the weld then points.
    weld.place(KSVDraw3dWeldParams{}, Vector3{1, 2, 3}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
    ASSERT_EQ(weld.transform.size(), 3u);
    for (const TransformStep& s : weld.transform) {
        EXPECT_TRUE(std::isfinite(s.a) && std::isfinite(s.b) && std::isfinite(s.c) && std::isfinite(s.d));
    }
}

TEST_F(SceneObjectsTest, EveryRegisteredClassCanBeMadeByItsId) {
    for (int id = -1; id <= 31; ++id) {
        SCOPED_TRACE(id);
        KSVDraw3dBaseObject* obj = Draw3dClass_Create(id, 4, "n");
        // Id 0 counts as not creatable whatever its table entry says. The range also includes -1,
        // so a lookup below zero must yield no object.
        const bool registered = id != 0 && Draw3dClass_Entry(id) != nullptr;
        ASSERT_EQ(obj != nullptr, registered);
        if (obj == nullptr) continue;
        // A new object starts without a reference. Taking one here lets the release at the end of
        // the loop free it.
        KSVDraw3dBaseObject_addRef(obj);
        EXPECT_EQ(obj->classId(), id);
        EXPECT_EQ(obj->id, 4);
        EXPECT_EQ(obj->name, "n");
        EXPECT_TRUE(obj->isKindOf(id));
        KSVDraw3dBaseObject_release(obj);
    }
}

}  // namespace
