// Convex hull of the limit strains: the two hulls, their bridge, the planes
// of the strain domains along them, and the road through the strain-domain
// operations when a model asks for the hull planes.

#include "gensection/convex_hull.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gensection/section_alloc.h"
#include "gensection/section_model.h"
#include "gensection/strain_domains.h"
#include "gensection/stress_strain_line.h"
#include "section_fixture.h"

namespace {

using gensection_test::kPi;

// A concrete rectangle 0 <= y <= h (0 <= z <= 0.3) on "B25" (epsD -2,
// epsu -3.5), optionally with steel points on "BSt 500 S" (epsu 5).
struct Beam {
    gensection_test::Model m;
    StressStrainLine* concrete = nullptr;
    StressStrainLine* steel = nullptr;

    explicit Beam(double h, std::initializer_list<double> steel_y = {}) {
        concrete = Copy_Stress_Strain_Line(Builtin_Stress_Strain_Line("B25"));
        steel = Copy_Stress_Strain_Line(Builtin_Stress_Strain_Line("BSt 500 S"));
        Add_Section_Law(m.model, concrete);
        Add_Section_Law(m.model, steel);
        m.Polygon({{0, 0}, {h, 0}, {h, 0.3}, {0, 0.3}}, concrete);
        for (double y : steel_y) {
            SectionGroup* g = Create_Point_Group(0, steel);
            Add_Group_Point(g, m.Node(y, 0.15), 0.001);
            Add_Section_Group(m.model, g);
        }
        Prepare_Section_Model(m.model, 0);
    }
    SectionModel* model() { return m.model; }
};

StrainPlane Plane(SectionModel* model, double a, double t, int want = 1) {
    StrainPlane p{-9, -9, -9, -9};
    const double in[2] = {a, t};
    EXPECT_EQ(Hull_Strain_Plane(model, in, &p), want);
    return p;
}

// The worked case: concrete at y' 0 and 0.5, steel at 0.45.
// Pivot: r = (-3.5 + 2)/-3.5 = 3/7, x = 0.5·3/7 = 0.2143 at -2.
// Compression points (0, -3.5), (0.2143, -2), (0.45, -5), (0.5, -3.5): the
// steel's lower limit -5 lies below the segment (0.2143, -2)-(0.5, -3.5)
// (-3.375 there) and drops out. Tension: the steel point (0.45, 5).
// Bridge: (0, -3.5) to (0.45, 5), slope 8.5/0.45 = 18.889; the pivot lies
// below it (-3.5 + 18.889·0.2143 = 0.548 > -2).
TEST(ConvexHull, HullsAndBridgeOfAReinforcedRectangle) {
    Beam b(0.5, {0.45});
    ASSERT_EQ(Convex_Hull(b.model()), 1);
    EXPECT_TRUE(b.model()->state & kStateHull);
    const ConvexHull* h = Section_Model_Hull(b.model());
    ASSERT_NE(h, nullptr);
    // Capacity: 1 + 4 corners used by two edges each + the steel node once = 10.
    EXPECT_EQ(h->capacity, 10);
    ASSERT_EQ(h->compression_count, 3);
    const double want_c[3][2] = {{0.0, -3.5}, {1.5 / 7.0, -2.0}, {0.5, -3.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(h->compression[i].x, want_c[i][0], 1e-12) << i;
        EXPECT_NEAR(h->compression[i].value, want_c[i][1], 1e-12) << i;
    }
    EXPECT_EQ(h->compression[1].node, nullptr);  // the pivot
    ASSERT_EQ(h->tension_count, 1);
    EXPECT_NEAR(h->tension[0].x, 0.45, 1e-12);
    EXPECT_NEAR(h->tension[0].value, 5.0, 1e-12);
    // Slopes before the vertices: +max, 1.5/0.2143 = 7, -1.5/0.2857 = -5.25, -max.
    EXPECT_EQ(h->compression_slopes[0], kSectionFloatMax);
    EXPECT_NEAR(h->compression_slopes[1], 7.0, 1e-12);
    EXPECT_NEAR(h->compression_slopes[2], -5.25, 1e-12);
    EXPECT_EQ(h->compression_slopes[3], -kSectionFloatMax);
    EXPECT_EQ(h->tension_slopes[0], -kSectionFloatMax);
    EXPECT_EQ(h->tension_slopes[1], kSectionFloatMax);
    EXPECT_EQ(h->compression_top, 1);
    EXPECT_EQ(h->tension_top, 0);
    EXPECT_EQ(h->compression_bridge, 0);
    EXPECT_EQ(h->tension_bridge, 0);
    EXPECT_NEAR(h->bridge_slope, 8.5 / 0.45, 1e-12);
}

TEST(ConvexHull, PlanesOfTheStrainDomains) {
    Beam b(0.5, {0.45});
    const double s = 8.5 / 0.45;  // 18.889
    struct Case {
        const char* what;
        double t, e0, k;
    };
    const Case cases[] = {
        {"t 0: uniform eps_c2", 0.0, -2.0, 0.0},
        {"t below 0 counts as 0", -3.0, -2.0, 0.0},
        // k = 4/16·18.889 = 4.722 <= 7 (slope before the pivot): through the
        // pivot, e0 = -2 - 4.722·0.2143 = -3.0119.
        {"t 4: through the pivot", 4.0, -2.0 - 0.25 * s * 1.5 / 7.0, 0.25 * s},
        // k = 9.444 > 7: through (0, -3.5).
        {"t 8: through the edge", 8.0, -3.5, 0.5 * s},
        {"t 16: the bridge", 16.0, -3.5, s},
        // k = 18.889·(1 - 8/17) = 10.0, through (0.45, 5): e0 = 5 - 4.5 = 0.5.
        {"t 24: through the steel", 24.0, 5.0 - 0.45 * s * 9.0 / 17.0, s * 9.0 / 17.0},
        {"t 33: uniform eps_su", 33.0, 5.0, 0.0},
        {"t above 33 counts as 33", 40.0, 5.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StrainPlane p = Plane(b.model(), 0.0, c.t);
        EXPECT_EQ(p.angle, 0.0);
        EXPECT_NEAR(p.eps0, c.e0, 1e-12);
        EXPECT_NEAR(p.kappa, c.k, 1e-12);
        EXPECT_EQ(p.prestrain_factor, 0.0);
    }
    EXPECT_NEAR(Plane(b.model(), 0.0, 4.0).eps0, -3.0119, 1e-4);
    EXPECT_NEAR(Plane(b.model(), 0.0, 24.0).kappa, 10.0, 1e-12);
    EXPECT_NEAR(Plane(b.model(), 0.0, 24.0).eps0, 0.5, 1e-12);
}

TEST(ConvexHull, StrainDomainOperationsTakeTheHullPlanes) {
    Beam b(0.5, {0.45});
    Beam direct(0.5, {0.45});
    EXPECT_EQ(Set_Section_Model_Hull_Planes(b.model(), 1), 0);
    for (double a : {0.0, 0.3, kPi / 2, kPi}) {
        for (double t : {0.0, 4.0, 8.0, 16.0, 24.0, 33.0}) {
            SCOPED_TRACE(testing::Message() << "a " << a << " t " << t);
            const double in[2] = {a, t};
            StrainPlane via{}, hull{};
            ASSERT_EQ(Strain_Plane_For_Domain(b.model(), in, &via), 1);
            ASSERT_EQ(Hull_Strain_Plane(direct.model(), in, &hull), 1);
            EXPECT_EQ(via.angle, hull.angle);
            EXPECT_EQ(via.eps0, hull.eps0);
            EXPECT_EQ(via.kappa, hull.kappa);
        }
    }
    // The worked planes through the domain road.
    const double in4[2] = {0.0, 4.0}, in24[2] = {0.0, 24.0};
    StrainPlane p{};
    ASSERT_EQ(Strain_Plane_For_Domain(b.model(), in4, &p), 1);
    EXPECT_NEAR(p.eps0, -3.0119, 1e-4);
    ASSERT_EQ(Strain_Plane_For_Domain(b.model(), in24, &p), 1);
    EXPECT_NEAR(p.eps0, 0.5, 1e-12);
    // Off again: the model's own domain formula answers.
    EXPECT_EQ(Set_Section_Model_Hull_Planes(b.model(), 0), 1);
    ASSERT_EQ(Strain_Plane_For_Domain(b.model(), in4, &p), 1);
}

// Turned by a = pi the section is mirrored: y' = -y, the compressed edge at
// y = 0.5 (y' -0.5) and the steel at y' -0.45. The bridge slope is
// 8.5/0.05 = 170; at t 16 the plane reaches -3.5 at y 0.5 and 5 at the steel.
// The placement is given back afterwards.
TEST(ConvexHull, AngleIncrementTurnsTheHullAndRestoresThePlacement) {
    Beam b(0.5, {0.45});
    const StrainPlane p = Plane(b.model(), kPi, 16.0);
    EXPECT_EQ(p.angle, kPi);
    EXPECT_NEAR(p.kappa, 170.0, 1e-9);
    auto strain = [&](double y, double z) {
        return p.eps0 + p.kappa * (y * std::cos(p.angle) + z * std::sin(p.angle));
    };
    EXPECT_NEAR(strain(0.5, 0.0), -3.5, 1e-9);
    EXPECT_NEAR(strain(0.45, 0.15), 5.0, 1e-9);
    EXPECT_EQ(b.model()->placement[2], 0.0);
    EXPECT_EQ(b.model()->applied[2], 0.0);
    EXPECT_EQ(Get_Section_Node(b.model(), 1)->yp, 0.5);
}

TEST(ConvexHull, TwoReinforcingPointsKeepTheOuterOne) {
    // Steel at 0.05 and 0.45: the tension hull is the horizontal line at 5
    // with both ends; the tension top is the last of the equal values, and
    // the bridge and every plane with t > 16 pass through the outer point.
    Beam b(0.5, {0.05, 0.45});
    ASSERT_EQ(Convex_Hull(b.model()), 1);
    const ConvexHull* h = Section_Model_Hull(b.model());
    ASSERT_EQ(h->tension_count, 2);
    EXPECT_NEAR(h->tension[0].x, 0.05, 1e-12);
    EXPECT_NEAR(h->tension[1].x, 0.45, 1e-12);
    EXPECT_EQ(h->tension_top, 1);
    EXPECT_EQ(h->tension_bridge, 1);
    EXPECT_NEAR(h->bridge_slope, 8.5 / 0.45, 1e-12);
    for (double t : {20.0, 28.0}) {
        const StrainPlane p = Plane(b.model(), 0.0, t);
        EXPECT_NEAR(p.eps0 + p.kappa * 0.45, 5.0, 1e-12) << t;
        EXPECT_LT(p.eps0 + p.kappa * 0.05, 5.0) << t;
    }
}

TEST(ConvexHull, CirclesAndGroupsWithoutALineGiveNoPoints) {
    Beam b(0.5, {0.45});
    SectionGroup* circle = Create_Circle_Group(0, b.concrete, b.m.Node(3.0, 0.0), 0.1);
    Add_Section_Group(b.model(), circle);
    SectionGroup* lineless = Create_Point_Group(0, b.steel);
    Add_Group_Point(lineless, b.m.Node(-4.0, 0.0), 1.0);
    Release_Element(b.steel);  // a group that has lost its line
    lineless->line = nullptr;
    Add_Section_Group(b.model(), lineless);
    ASSERT_EQ(Convex_Hull(b.model()), 1);
    const ConvexHull* h = Section_Model_Hull(b.model());
    EXPECT_EQ(h->compression_count, 3);
    EXPECT_EQ(h->compression[0].x, 0.0);
    EXPECT_EQ(h->compression[2].x, 0.5);
    EXPECT_EQ(h->tension_count, 1);
}

TEST(ConvexHull, UpdateBuildsOnceAndAgainForAnotherAngle) {
    Beam b(0.5, {0.45});
    ASSERT_EQ(Update_Convex_Hull(b.model()), 1);
    auto* h = static_cast<ConvexHull*>(b.model()->hull);
    h->bridge_slope = 99.0;  // a marker: survives as long as nothing is rebuilt
    ASSERT_EQ(Update_Convex_Hull(b.model()), 1);
    EXPECT_EQ(h->bridge_slope, 99.0);
    b.model()->placement[2] = 1e-12;
    Prepare_Section_Model(b.model(), 0);
    ASSERT_EQ(Update_Convex_Hull(b.model()), 1);
    EXPECT_NE(static_cast<ConvexHull*>(b.model()->hull)->bridge_slope, 99.0);
    EXPECT_EQ(static_cast<ConvexHull*>(b.model()->hull)->angle, 1e-12);
    // A recompilation of the lines makes the hull invalid too.
    h = static_cast<ConvexHull*>(b.model()->hull);
    h->bridge_slope = 99.0;
    Invalidate_Section_Model(b.model(), kStateCompiled);
    Prepare_Section_Model(b.model(), 0);
    EXPECT_FALSE(b.model()->state & kStateHull);
    ASSERT_EQ(Update_Convex_Hull(b.model()), 1);
    EXPECT_NE(static_cast<ConvexHull*>(b.model()->hull)->bridge_slope, 99.0);
}

// One-sided lines only: no tension points, no bridge (indices -1). The plane
// lookup must not read outside the vertex lists: t > 0 has no plane (0,
// nothing written), t <= 0 the plane through the compression top, the pivot
// at eps_c2 = -2.
TEST(ConvexHull, ConcreteOnlyHasNoBridge) {
    Beam b(0.5);
    ASSERT_EQ(Convex_Hull(b.model()), 1);
    const ConvexHull* h = Section_Model_Hull(b.model());
    EXPECT_EQ(h->tension_count, 0);
    EXPECT_EQ(h->compression_bridge, -1);
    EXPECT_EQ(h->tension_bridge, -1);
    const StrainPlane untouched = Plane(b.model(), 0.0, 20.0, 0);
    EXPECT_EQ(untouched.eps0, -9.0);
    EXPECT_EQ(untouched.kappa, -9.0);
    Plane(b.model(), 0.0, 8.0, 0);
    const StrainPlane p = Plane(b.model(), 0.0, 0.0);
    EXPECT_EQ(p.eps0, -2.0);
    EXPECT_EQ(p.kappa, 0.0);

    // The same through the domain road.
    Set_Section_Model_Hull_Planes(b.model(), 1);
    const double in20[2] = {0.0, 20.0}, in0[2] = {0.0, 0.0};
    StrainPlane q{};
    EXPECT_EQ(Strain_Plane_For_Domain(b.model(), in20, &q), 0);
    ASSERT_EQ(Strain_Plane_For_Domain(b.model(), in0, &q), 1);
    EXPECT_EQ(q.eps0, -2.0);
}

TEST(ConvexHull, FailuresLeaveTheHullInvalid) {
    SCOPED_TRACE("null arguments");
    StrainPlane p{};
    const double in[2] = {0.0, 0.0};
    EXPECT_EQ(Convex_Hull(nullptr), 0);
    EXPECT_EQ(Update_Convex_Hull(nullptr), 0);
    EXPECT_EQ(Hull_Strain_Plane(nullptr, in, &p), 0);

    {
        SCOPED_TRACE("memory short: the hull is freed, no plane is handed out");
        Beam b(0.5, {0.45});
        Section_Fail_Allocations_After(0);
        EXPECT_EQ(Convex_Hull(b.model()), 0);
        EXPECT_EQ(b.model()->hull, nullptr);
        StrainPlane q{-9, -9, -9, -9};
        EXPECT_EQ(Hull_Strain_Plane(b.model(), in, &q), 0);
        EXPECT_EQ(q.eps0, -9.0);
        Section_Fail_Allocations_After(-1);
        EXPECT_EQ(Hull_Strain_Plane(b.model(), in, &q), 1);
        EXPECT_EQ(q.eps0, -2.0);
    }
    {
        SCOPED_TRACE("a full list: more points than the use counts promise");
        Beam b(0.5, {0.45});
        for (int i = 0; i < Count_Section_Nodes(b.model()); ++i) Get_Section_Node(b.model(), i)->header.use_count = 0;
        EXPECT_EQ(Convex_Hull(b.model()), 0);
        EXPECT_FALSE(b.model()->state & kStateHull);
        EXPECT_EQ(Hull_Strain_Plane(b.model(), in, &p), 0);
        // Restored use counts: the next update builds.
        for (int i = 0; i < 4; ++i) Get_Section_Node(b.model(), i)->header.use_count = 2;
        Get_Section_Node(b.model(), 4)->header.use_count = 1;
        EXPECT_EQ(Update_Convex_Hull(b.model()), 1);
    }
    {
        SCOPED_TRACE("a null member of a group");
        Beam b(0.5, {0.45});
        SectionGroup* g = Get_Section_Group(b.model(), 1);
        PtrArr_Set(g->members, PtrArr_Count(g->members), nullptr);
        EXPECT_EQ(Convex_Hull(b.model()), 0);
        EXPECT_FALSE(b.model()->state & kStateHull);
        PtrArr_Remove_At(g->members, PtrArr_Count(g->members) - 1);
    }
}

}  // namespace
