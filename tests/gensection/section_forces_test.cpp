// Stress integration over the group kinds: closed results for rectangles,
// points, discs and lines, the split of a member at segment boundaries, the
// tangent block, the force factors, and a property test against the closed
// polygon formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "gensection/group_integrators.h"
#include "gensection/section_forces.h"
#include "gensection/strain_plane.h"
#include "section_fixture.h"

namespace {

using gensection_test::kPi;
using gensection_test::Model;

void Forces(Model& m, const StrainPlane& p, double out[4]) {
    ASSERT_EQ(Calc_Section_Model_Forces(m.model, &p, 1.0, out), 1);
}

TEST(SectionForces, RectangleUnderConstantStress) {
    // 0.2 x 0.4 with its corner at (0.1, 0.3): centroid (0.2, 0.5),
    // N = 10 * 0.08 = 0.8, My = N z_c = 0.4, Mz = -N y_c = -0.16.
    for (bool ccw : {true, false}) {
        SCOPED_TRACE(ccw ? "counter-clockwise" : "clockwise");
        Model m;
        m.Rectangle(0.1, 0.3, 0.2, 0.4, ccw);
        m.Law(10.0, 0.0);
        const double sign = ccw ? 1.0 : -1.0;
        for (double angle : {0.0, kPi / 2, 1.0, 4.0}) {
            SCOPED_TRACE(angle);
            double f[4];
            Forces(m, StrainPlane{angle, 1.0, 0.0, 0.0}, f);
            EXPECT_NEAR(f[0], sign * 0.8, 1e-14);
            EXPECT_NEAR(f[1], sign * 0.4, 1e-14);
            EXPECT_NEAR(f[2], sign * -0.16, 1e-14);
            EXPECT_EQ(f[3], 0.0);
        }
        // The placement is restored.
        EXPECT_EQ(m.model->placement[2], 0.0);
    }
}

TEST(SectionForces, PointOnALinearLawWithItsTangent) {
    const double E = 200.0;
    Model m;
    m.Point(0.0, 0.5, 1.0);
    m.Law(0.0, E);
    const StrainPlane p{0.0, 1.0, 0.0, 0.0};
    SectionForces f{};
    ASSERT_EQ(Calc_Section_Model_Forces_Tangent(m.model, &p, 1.0, &f), 1);
    EXPECT_DOUBLE_EQ(f.v[0], E);
    EXPECT_DOUBLE_EQ(f.v[1], 0.5 * E);
    EXPECT_DOUBLE_EQ(f.v[2], 0.0);
    EXPECT_DOUBLE_EQ(f.v[4], E);          // dN / deps0
    EXPECT_DOUBLE_EQ(f.v[5], 0.5 * E);    // dMy / deps0
    EXPECT_DOUBLE_EQ(f.v[12], 0.5 * E);   // dN / dkappa_z
    EXPECT_DOUBLE_EQ(f.v[13], 0.25 * E);  // dMy / dkappa_z
    EXPECT_DOUBLE_EQ(f.v[8], 0.0);        // y = 0: dN / dkappa_y
}

TEST(SectionForces, DiscUnderConstantStressForEveryPlane) {
    for (double r : {1.0, -1.0}) {
        Model m;
        m.Circle(0.3, -0.2, r);
        m.Law(7.0, 0.0);
        for (const StrainPlane& p : {StrainPlane{0, 1, 0, 0}, StrainPlane{0.7, 1, 0, 0},
                                     StrainPlane{2.0, 5, 0, 0}}) {
            double f[4];
            Forces(m, p, f);
            const double N = (r > 0 ? 1 : -1) * kPi * 7.0;
            EXPECT_NEAR(f[0], N, 1e-12);
            EXPECT_NEAR(f[1], N * -0.2, 1e-12);
            EXPECT_NEAR(f[2], -N * 0.3, 1e-12);
        }
    }
    Model zero;
    zero.Circle(0.0, 0.0, 0.0);
    zero.Law(7.0, 0.0);
    double f[4];
    Forces(zero, StrainPlane{0, 1, 0, 0}, f);
    EXPECT_EQ(f[0], 0.0);
}

TEST(SectionForces, DiscOnALinearLawIsIntegratedOnce) {
    // N = E (eps0 + kappa y_c') pi r^2 for the disc r = 0.5 at (1.0, 0.4),
    // y_c' = 1.0 cos(phi) + 0.4 sin(phi): the slice sum is taken once.
    const double E = 1000.0, r = 0.5;
    Model m;
    m.Circle(1.0, 0.4, r);
    m.Law(0.0, E);
    for (double phi : {0.0, 0.5, 1.3, 2.9, 4.4}) {
        SCOPED_TRACE(phi);
        const StrainPlane p{phi, -0.3, 2.0, 0.0};
        double f[4];
        Forces(m, p, f);
        const double yc = 1.0 * std::cos(phi) + 0.4 * std::sin(phi);
        const double want = E * (-0.3 + 2.0 * yc) * kPi * r * r;
        EXPECT_NEAR(f[0], want, 1e-4 * std::fabs(want));
    }
}

TEST(SectionForces, LineWithThickness) {
    // Length 2, thickness 0.1, stress 5: N = 1; midpoint (1, 1 + sqrt 3 / 2 ...).
    Model m;
    const double c = std::cos(kPi / 3), s = std::sin(kPi / 3);
    m.Line(0.5, 1.0, 0.5 + 2 * c, 1.0 + 2 * s, 0.1);
    m.Law(5.0, 0.0);
    for (const StrainPlane& p : {StrainPlane{0, 1, 0, 0}, StrainPlane{1.1, 1, 0, 0}}) {
        double f[4];
        Forces(m, p, f);
        EXPECT_NEAR(f[0], 1.0, 1e-14);
        EXPECT_NEAR(f[1], 1.0 * (1.0 + s), 1e-14);
        EXPECT_NEAR(f[2], -1.0 * (0.5 + c), 1e-14);
    }
}

TEST(SectionForces, MembersSplitAtSegmentBoundaries) {
    // A linear law cut into three segments: a line whose strain crosses both
    // boundaries gives the exact integral. Line along y from -1 to 1 at
    // z = 0.3, thickness 0.1; strain 0.5 + 2 y, stress 100 strain.
    Model m;
    m.Line(-1.0, 0.3, 1.0, 0.3, 0.1);
    m.Law(0.0, 100.0);
    LawBlock& b = m.line->eval;
    b.count = 3;
    b.segments[1] = b.segments[0];
    b.segments[2] = b.segments[0];
    b.segments[0].e_up = -0.5;
    b.segments[1].e_up = 1.0;
    const StrainPlane p{0.0, 0.5, 2.0, 0.0};
    double f[4];
    Forces(m, p, f);
    // N = 0.1 * 100 * int_{-1}^{1} (0.5 + 2y) dy = 10
    // Mz = -0.1 * 100 * int (0.5 + 2y) y dy = -10 * 4/3
    EXPECT_NEAR(f[0], 10.0, 1e-12);
    EXPECT_NEAR(f[1], 3.0, 1e-12);
    EXPECT_NEAR(f[2], -40.0 / 3.0, 1e-12);

    // The compiled reinforcing steel: constant, linear, constant.
    Model steel;
    StressStrainLine* line = Copy_Stress_Strain_Line(Find_Builtin_Stress_Strain_Line("BSt 500 S"));
    Add_Section_Law(steel.model, line);
    SectionGroup* g = Create_Line_Group(0, line);
    SectionEdge* e = Create_Section_Edge(0, steel.Node(-0.5, 0.0), steel.Node(0.5, 0.0), 0.0);
    Add_Section_Edge(steel.model, e);
    Add_Group_Line(g, e, 0.1);
    Add_Section_Group(steel.model, g);
    Forces(steel, StrainPlane{0.0, 0.0, 5.0, 0.0}, f);
    // Strain e = 5 y from -2.5 to 2.5; Mz = -t / 25 * int sigma(e) e de with
    // int = 2 (5e5 / 2.381 * 2.381^3 / 3 + 5e5 (2.5^2 - 2.381^2) / 2).
    const double integral =
        2 * (5e5 * 2.381 * 2.381 / 3 + 5e5 * (2.5 * 2.5 - 2.381 * 2.381) / 2);
    EXPECT_NEAR(f[0], 0.0, 1e-9);
    EXPECT_NEAR(f[2], -0.1 / 25 * integral, 1e-9);
}

TEST(SectionForces, StrainsAboveTheLastSegmentCarryNothing) {
    Model m;
    m.Point(0.0, 0.0, 1.0);
    m.Rectangle(0, 0, 1, 1);
    m.Law(5.0, 0.0);
    m.line->eval.segments[0].e_up = 1.0;
    double f[4];
    Forces(m, StrainPlane{0, 2.0, 0, 0}, f);
    EXPECT_EQ(f[0], 0.0);
    Forces(m, StrainPlane{0, 1.0, 0, 0}, f);
    EXPECT_DOUBLE_EQ(f[0], 10.0);
}

TEST(SectionForces, GroupWeightsAndReferencedLines) {
    Model m;
    SectionGroup* g = m.Point(0.0, 0.0, 1.0);
    m.Law(5.0, 0.0);
    double f[4];
    g->factor = 0.0;
    Forces(m, StrainPlane{0, 1, 0, 0}, f);
    EXPECT_EQ(f[0], 0.0);
    g->factor = 2.0;
    Set_Stress_Strain_Line_Reference(m.line, m.line, 1.0);  // itself: once
    Forces(m, StrainPlane{0, 1, 0, 0}, f);
    EXPECT_EQ(f[0], 10.0);
    // The parameter weights two-sided groups with a mode word only.
    const StrainPlane p{0, 1, 0, 0};
    ASSERT_EQ(Calc_Section_Model_Forces(m.model, &p, 3.0, f), 1);
    EXPECT_EQ(f[0], 10.0);
    g->mode = 1;
    Calc_Section_Model_Forces(m.model, &p, 3.0, f);
    EXPECT_EQ(f[0], 30.0);
    Set_Stress_Strain_Line_Reference(m.line, nullptr, -1.0);
}

TEST(SectionForces, FactorsOnForcesAndTangent) {
    Model m;
    m.Rectangle(0, 0, 1, 2);
    m.Law(0.0, 10.0);
    const StrainPlane p{0.3, 1.0, 0.5, 0.0};
    SectionForces plain{}, scaled{};
    Calc_Section_Model_Forces_Tangent(m.model, &p, 1.0, &plain);
    const double fac[4] = {1.0, 1.0, 1.0, 0.0};
    Set_Section_Model_Factors(fac);
    Calc_Section_Model_Forces_Tangent(m.model, &p, 1.0, &scaled);
    Set_Section_Model_Factors(nullptr);
    for (int i : {3, 7, 11, 15, 16, 17, 18}) EXPECT_EQ(scaled.v[i], 0.0) << i;
    EXPECT_EQ(scaled.v[19], 1e-6);
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14}) EXPECT_DOUBLE_EQ(scaled.v[i], plain.v[i]) << i;
}

// Closed polygon formulas: area, first and second moments.
struct PolygonMoments {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;  // Sy = int y, Iyy = int y^2
};

PolygonMoments Closed_Form(const std::vector<std::pair<double, double>>& p) {
    PolygonMoments m;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const double y0 = p[i].first, z0 = p[i].second;
        const double y1 = p[(i + 1) % n].first, z1 = p[(i + 1) % n].second;
        const double c = y0 * z1 - y1 * z0;
        m.A += c / 2;
        m.Sy += (y0 + y1) * c / 6;
        m.Sz += (z0 + z1) * c / 6;
        m.Iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
        m.Izz += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12;
        m.Iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c / 24;
    }
    return m;
}

TEST(SectionForces, RandomPolygonsAgreeWithTheClosedFormulas) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> radius(0.3, 1.5), shift(-2.0, 2.0), unit(0.0, 1.0);
    const double E = 1000.0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        // A star-shaped polygon (convex or not) around a random centre, in
        // either orientation.
        const int n = 3 + trial % 7;
        const double cy = shift(rng), cz = shift(rng);
        std::vector<std::pair<double, double>> corners;
        for (int k = 0; k < n; ++k) {
            const double t = 2 * kPi * (k + 0.2 + 0.6 * unit(rng)) / n;
            const double r = radius(rng);
            corners.emplace_back(cy + r * std::cos(t), cz + r * std::sin(t));
        }
        if (trial % 2) std::reverse(corners.begin(), corners.end());
        const PolygonMoments want = Closed_Form(corners);

        Model m;
        m.Polygon(corners);
        m.Law(0.0, E);
        const double scale = std::fabs(want.A) + std::fabs(want.Iyy) + std::fabs(want.Izz);
        for (int k = 0; k < 3; ++k) {
            const StrainPlane p{2 * kPi * unit(rng), shift(rng), 3 * unit(rng), 0.0};
            double f[4];
            Forces(m, p, f);
            StrainPlaneComponents c{};
            Strain_Plane_To_Components(&p, &c);
            // sigma = E (eps0 + ky y + kz z)
            const double N = E * (c.eps0 * want.A + c.kappa_y * want.Sy + c.kappa_z * want.Sz);
            const double My = E * (c.eps0 * want.Sz + c.kappa_y * want.Iyz + c.kappa_z * want.Izz);
            const double Mz = -E * (c.eps0 * want.Sy + c.kappa_y * want.Iyy + c.kappa_z * want.Iyz);
            const double tol = 1e-12 * E * scale * (1 + std::fabs(c.eps0) + 3 * p.kappa) * 10;
            EXPECT_NEAR(f[0], N, tol);
            EXPECT_NEAR(f[1], My, tol);
            EXPECT_NEAR(f[2], Mz, tol);
        }
    }
}

}  // namespace
