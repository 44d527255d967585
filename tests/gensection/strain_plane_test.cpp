// Strain planes and law evaluation: the neutral axis bounds, the polar and
// component forms, coordinate changes, the curve functions, segment lookup at
// boundaries, strain scaling and the force factors.

#include <gtest/gtest.h>

#include <cmath>

#include "gensection/strain_plane.h"
#include "section_fixture.h"

namespace {

using gensection_test::kPi;
using gensection_test::Model;

TEST(StrainPlane, NeutralAxisDistanceAndItsBounds) {
    Model m;
    struct Case { const char* what; double eps0, kappa, want_d; };
    const Case cases[] = {
        {"kappa tiny, same sign", 2.0, 1e-11, -1e10},
        {"kappa zero", 2.0, 0.0, 1e10},
        {"kappa one", 2.0, 1.0, -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StrainPlane p{0.0, c.eps0, c.kappa, 0.0};
        double out[3];
        ASSERT_EQ(Strain_Plane_Neutral_Axis(m.model, &p, out), 1);
        EXPECT_DOUBLE_EQ(out[0], kPi / 2);
        EXPECT_DOUBLE_EQ(out[1], c.want_d);
        EXPECT_DOUBLE_EQ(out[2], 0.0);
    }
    const StrainPlane p{0.0, 1.0, 1.0, 0.0};
    double out[3];
    EXPECT_EQ(Strain_Plane_Neutral_Axis(nullptr, &p, out), 0);
}

TEST(StrainPlane, PolarAndComponentForms) {
    StrainPlane p{};
    const StrainPlaneComponents flat{3.0, 0.0, 0.0, 0.5};
    Strain_Plane_From_Components(&flat, &p);
    EXPECT_EQ(p.angle, 0.0);
    EXPECT_EQ(p.kappa, 0.0);
    EXPECT_EQ(p.eps0, 3.0);
    EXPECT_EQ(p.prestrain_factor, 0.5);
    const StrainPlaneComponents down{1.0, 0.0, -1.0, 0.0};
    Strain_Plane_From_Components(&down, &p);
    EXPECT_DOUBLE_EQ(p.angle, 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(p.kappa, 1.0);

    const StrainPlane a{0.0, 1.0, 1.0, 0.0}, b{0.0, 2.0, -1.0, 0.0};
    StrainPlane sum{};
    Add_Strain_Planes(&a, &b, &sum);
    EXPECT_EQ(sum.kappa, 0.0);
    EXPECT_EQ(sum.angle, 0.0);
    EXPECT_EQ(sum.eps0, 3.0);
    EXPECT_EQ(Add_Strain_Planes_Into(&a, &b, nullptr), 0);

    // The strain at a point is the same in both forms.
    const StrainPlane q{0.7, -1.0, 2.0, 0.0};
    StrainPlaneComponents c{};
    Strain_Plane_To_Components(&q, &c);
    double eps = 0.0;
    Strain_At_Point(nullptr, &q, 0.3, -0.4, &eps);
    EXPECT_NEAR(eps, c.eps0 + c.kappa_y * 0.3 + c.kappa_z * -0.4, 1e-14);
}

TEST(StrainPlane, CoordinateChangesOfPlanesAndForces) {
    // A plane seen from a system at (1, 2) turned by 0.3: the strain at a
    // point is unchanged.
    const StrainPlane p{0.5, 1.0, 2.0, 0.0};
    StrainPlane moved{};
    Move_Strain_Plane(&p, 1.0, 2.0, 0.3, &moved, 0);
    const double y = 0.4, z = -0.7;  // in the new system
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double Y = 1.0 + c * y - s * z, Z = 2.0 + s * y + c * z;
    double e_old, e_new;
    Strain_At_Point(nullptr, &p, Y, Z, &e_old);
    Strain_At_Point(nullptr, &moved, y, z, &e_new);
    EXPECT_NEAR(e_new, e_old, 1e-12);

    // Forces moved and moved back are the original ones.
    const double f[4] = {10.0, 3.0, -4.0, 1.0};
    double g[4], h[4];
    Move_Forces(f, 1.0, 2.0, 0.3, g, 0);
    Move_Forces_Back(g, 1.0, 2.0, 0.3, h, 0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(h[i], f[i], 1e-12);
    // My -= z N, Mz += y N without a turn.
    Move_Forces(f, 1.0, 2.0, 0.0, g, 0);
    EXPECT_DOUBLE_EQ(g[1], 3.0 - 20.0);
    EXPECT_DOUBLE_EQ(g[2], -4.0 + 10.0);
    // In place.
    double v[4] = {10.0, 3.0, -4.0, 1.0};
    EXPECT_EQ(Move_Forces(v, 1.0, 2.0, 0.0, v, 0), 1);
    EXPECT_DOUBLE_EQ(v[1], -17.0);
}

TEST(StrainPlane, CurveFunctions) {
    struct Case { int kind; double x, p, F, dF; };
    const Case cases[] = {
        {3, 0.5, 2.0, 0.75, 1.0},  // 1 - 0.5^2, 2 * 0.5
        {3, 1.2, 2.0, 1.0, 0.0},   // capped
        {2, 1.5, 0.0, 0.75, -1.0}, // (2 - 1.5) 1.5, no cap
        {1, 3.0, 0.0, 3.0, 1.0},
        {0, 3.0, 0.0, 0.0, 0.0},
        {-1, 3.0, 0.0, 0.0, 0.0},
        {5, 1.0, 0.0, 1.0, 0.0},   // x = 1 already capped
        {5, 0.5, 0.0, 1.5 / 2.125, 6 * 0.875 / (2.125 * 2.125)},
        {6, 0.6, 0.0, 0.2, 0.75},
        {4, 0.5, 3.0, (1.5 - 0.25) / 1.5, (3 - 1 - 0.25) / 2.25},
        {7, 0.5, 2.0, 0.75, 1.0},  // kinds above 6 behave as 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_NEAR(Law_Curve_Value(c.kind, c.x, c.p), c.F, 1e-15);
        EXPECT_NEAR(Law_Curve_Slope(c.kind, c.x, c.p), c.dF, 1e-15);
    }
}

TEST(StrainPlane, SegmentLookupAndScaling) {
    LawBlock law{};
    law.count = 2;
    law.segments[0] = LawSegment{0.0, 1.0, 0.0, 0.0, 5.0, 0.0, 1.0, 0.0, 0};
    law.segments[1] = LawSegment{0.0, 2.0, 0.0, 0.0, 0.0, 10.0, 1.0, 0.0, 1};
    double sigma = -99.0, tangent = -99.0;
    Law_Stress_At(&law, 1.0, 1.0, &sigma, &tangent);  // the upper strain belongs to segment 0
    EXPECT_EQ(sigma, 5.0);
    EXPECT_EQ(tangent, 0.0);
    Law_Stress_At(&law, 2.0, 1.5, &sigma, &tangent);
    EXPECT_EQ(sigma, 30.0);
    EXPECT_EQ(tangent, 20.0);
    sigma = tangent = -99.0;
    Law_Stress_At(&law, 1.0, 2.5, &sigma, &tangent);  // above the last: untouched
    EXPECT_EQ(sigma, -99.0);

    // Scaling below the threshold 0: -2 is evaluated at -1 and the stress
    // multiplied by a2; tension is not scaled.
    LawBlock linear{};
    linear.count = 1;
    linear.segments[0] = LawSegment{0.0, kSectionFloatMax, 0.0, 0.0, 0.0, 10.0, 1.0, 0.0, 1};
    StrainScaling saved;
    Get_Strain_Scaling(&saved);
    const StrainScaling on{0.0, 0.5, 3.0, 1.0, 1.0, 1.0, 1.0, 1};
    Set_Strain_Scaling(&on);
    Law_Stress_At(&linear, 1.0, -2.0, &sigma, nullptr);
    EXPECT_DOUBLE_EQ(sigma, -10.0 * 3.0);
    Law_Stress_At(&linear, 1.0, 2.0, &sigma, nullptr);
    EXPECT_DOUBLE_EQ(sigma, 20.0);
    Set_Strain_Scaling(&saved);
}

TEST(StrainPlane, ForceFactors) {
    double out[4] = {};
    Set_Section_Model_Factors(nullptr);
    EXPECT_EQ(Get_Section_Model_Factors(out), nullptr);
    for (double v : out) EXPECT_EQ(v, 1.0);
    const double f[4] = {1.0, 2.0, 3.0, 4.0};
    Set_Section_Model_Factors(f);
    EXPECT_EQ(Get_Section_Model_Factors(out), out);
    double v[4] = {1.0, 1.0, 1.0, 1.0};
    Apply_Section_Model_Factors(v);
    EXPECT_EQ(v[3], 4.0);
    Set_Section_Model_Factors(nullptr);
}

TEST(StrainPlane, StrainAndStressAtAGroupPoint) {
    Model m;
    SectionGroup* g = m.Point(0.0, 0.0, 1.0);
    m.Law(0.0, 100.0);
    const StrainPlane p{kPi / 2, 1.0, 2.0, 0.0};
    double eps = 0.0, sigma = 0.0;
    Group_Strain_And_Stress_At(nullptr, g, &p, 5.0, 0.5, &eps, &sigma);
    EXPECT_DOUBLE_EQ(eps, 2.0);  // 1 + 2 * 0.5
    EXPECT_DOUBLE_EQ(sigma, 200.0);
    Group_Strain_And_Stress_At(nullptr, g, nullptr, 5.0, 0.5, &eps, nullptr);
    EXPECT_EQ(eps, 0.0);
}

}  // namespace
