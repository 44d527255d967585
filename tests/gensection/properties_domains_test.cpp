// Section model properties (area, centroid, principal moments by unit-law
// integration) and the extreme fibres, strain domains and limit-strain ratios.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "gensection/section_properties.h"
#include "gensection/strain_domains.h"
#include "gensection/strain_plane.h"
#include "section_fixture.h"

namespace {

using gensection_test::kPi;
using gensection_test::Model;

SectionModelProperties Properties(Model& m, uint32_t flags = 0xfffffff, int depth = 3) {
    SectionModelProperties p{};
    EXPECT_EQ(Calc_Section_Model_Properties(m.model, flags, depth, &p), 1);
    return p;
}

TEST(SectionProperties, RectangleAtTheOrigin) {
    const double b = 0.3, h = 0.5;
    Model m;
    m.Rectangle(0, 0, b, h);
    const SectionModelProperties p = Properties(m);
    EXPECT_NEAR(p.v[0], b * h, 1e-15);
    EXPECT_NEAR(p.v[1], b / 2, 1e-15);
    EXPECT_NEAR(p.v[2], h / 2, 1e-15);
    EXPECT_NEAR(p.v[3], b * h * h * h / 3, 1e-15);  // about the origin
    EXPECT_NEAR(p.v[4], h * b * b * b / 3, 1e-15);
    EXPECT_NEAR(p.v[5], b * b * h * h / 4, 1e-15);
    EXPECT_NEAR(p.v[6], b * h * h * h / 12, 1e-15);
    EXPECT_NEAR(p.v[7], h * b * b * b / 12, 1e-15);
    EXPECT_EQ(p.v[8], 0.0);
    EXPECT_EQ(p.v[9], 0.0);

    // Depth 1 leaves slots 3 to 9 at 0.
    const SectionModelProperties d1 = Properties(m, 0xfffffff, 1);
    for (int i = 3; i < 10; ++i) EXPECT_EQ(d1.v[i], 0.0) << i;
}

TEST(SectionProperties, TurnedRectangleHasItsPrincipalAngle) {
    // b x h turned by 30 degrees about the origin: the principal axis nearest
    // y lies at 30 degrees, with the moment about the rectangle's own axis.
    const double b = 0.6, h = 0.2, a = kPi / 6;
    const double c = std::cos(a), s = std::sin(a);
    Model m;
    m.Polygon({{0, 0}, {b * c, b * s}, {b * c - h * s, b * s + h * c}, {-h * s, h * c}});
    const SectionModelProperties p = Properties(m);
    EXPECT_NEAR(p.v[8], kPi / 6, 1e-12);
    EXPECT_NEAR(p.v[6], b * h * h * h / 12, 1e-15);
    EXPECT_NEAR(p.v[7], h * b * b * b / 12, 1e-15);
}

TEST(SectionProperties, SquareFactorsAndSelection) {
    Model m;
    SectionGroup* g = m.Rectangle(1, 1, 2, 2);
    SectionModelProperties p = Properties(m);
    EXPECT_EQ(p.v[8], 0.0);
    EXPECT_NEAR(p.v[6], p.v[7], 1e-14);
    g->factor = 2.0;
    p = Properties(m);
    EXPECT_NEAR(p.v[0], 8.0, 1e-14);
    EXPECT_NEAR(p.v[1], 2.0, 1e-14);  // the centroid stays
    g->factor = 0.0;
    p = Properties(m);
    EXPECT_EQ(p.v[0], 0.0);

    // Flags 1 only: the two-sided groups are left out.
    Model mixed(1);
    mixed.Rectangle(0, 0, 1, 1);
    StressStrainLine* steel = gensection_test::New_Line(2, 2);
    Add_Section_Law(mixed.model, steel);
    SectionGroup* bar = Create_Point_Group(0, steel);
    Add_Group_Point(bar, mixed.Node(0.5, 0.1), 0.01);
    Add_Section_Group(mixed.model, bar);
    EXPECT_NEAR(Properties(mixed, 1).v[0], 1.0, 1e-15);
    EXPECT_NEAR(Properties(mixed, 0x4).v[0], 0.01, 1e-15);
    EXPECT_NEAR(Properties(mixed).v[0], 1.01, 1e-15);
}

TEST(SectionProperties, RandomPolygonsAgreeWithTheClosedFormulas) {
    std::mt19937 rng(777);
    std::uniform_real_distribution<double> radius(0.3, 1.5), shift(-2.0, 2.0), unit(0.0, 1.0);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 3 + trial % 8;
        const double cy = shift(rng), cz = shift(rng);
        std::vector<std::pair<double, double>> pts;
        for (int k = 0; k < n; ++k) {
            const double t = 2 * kPi * (k + 0.2 + 0.6 * unit(rng)) / n;
            const double r = radius(rng);
            pts.emplace_back(cy + r * std::cos(t), cz + r * std::sin(t));
        }
        if (trial % 2) std::reverse(pts.begin(), pts.end());
        double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
        for (int i = 0; i < n; ++i) {
            const double y0 = pts[i].first, z0 = pts[i].second;
            const double y1 = pts[(i + 1) % n].first, z1 = pts[(i + 1) % n].second;
            const double c = y0 * z1 - y1 * z0;
            A += c / 2;
            Sy += (y0 + y1) * c / 6;
            Sz += (z0 + z1) * c / 6;
            Iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
            Izz += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12;
            Iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c / 24;
        }
        Model m;
        m.Polygon(pts);
        const SectionModelProperties p = Properties(m);
        auto rel = [](double got, double want, double scale) {
            return std::fabs(got - want) / scale;
        };
        const double I = std::fabs(Iyy) + std::fabs(Izz);
        EXPECT_LT(rel(p.v[0], A, std::fabs(A)), 1e-12);
        EXPECT_LT(rel(p.v[1] * p.v[0], Sy, std::fabs(A) * (1 + std::fabs(cy))), 1e-12);
        EXPECT_LT(rel(p.v[2] * p.v[0], Sz, std::fabs(A) * (1 + std::fabs(cz))), 1e-12);
        EXPECT_LT(rel(p.v[3], Izz, I), 1e-12);
        EXPECT_LT(rel(p.v[4], Iyy, I), 1e-12);
        EXPECT_LT(rel(p.v[5], Iyz, I), 1e-12);
    }
}

// The rectangle y' 0 to 0.5 (height 1) on the one-sided line B25:
// eps_cu -3.5, eps_c2 -2.
struct Concrete : Model {
    Concrete() : Model(1) {
        Set_Stress_Strain_Line_Values(model, line, Find_Builtin_Stress_Strain_Line("B25")->values);
        Rectangle(0, 0, 0.5, 1.0);
        Prepare_Section_Model(model, 0);
    }
};

TEST(StrainDomains, DomainPlanesOfAConcreteRectangle) {
    Concrete m;
    struct Case { double t; double eps0, kappa; };
    const Case cases[] = {
        {5.0, -3.5, 7.0},   // -3.5 at y' = 0, 0 at y' = 0.5
        {0.0, -2.0, 0.0},   // uniform eps_c2
        {-1.0, -2.0, 0.0},  // below 0 counts as 0
        {33.0, -2.0, 0.0},  // uniform eps_s,max (the one-sided pair here)
        {40.0, -2.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const double in[2] = {0.0, c.t};
        StrainPlane p{};
        ASSERT_EQ(Strain_Plane_For_Domain(m.model, in, &p), 1);
        EXPECT_NEAR(p.eps0, c.eps0, 1e-12);
        EXPECT_NEAR(p.kappa, c.kappa, 1e-12);
    }
}

TEST(StrainDomains, ExtremesAndLimitStrainRatios) {
    Concrete m;
    // Compressed at y' = 0 to eps_cu, tension at the top: ratio 1; twice: 2.
    StrainPlane p{0.0, -3.5, 10.0, 0.0};
    double r[3];
    ASSERT_EQ(Calc_Section_Model_Strain_Ratios(m.model, &p, r), 1);
    EXPECT_NEAR(r[1], 1.0, 1e-12);
    EXPECT_EQ(r[2], r[1]);
    EXPECT_LT(r[0], 0.0);  // the tensile fibre: 1.5 / -3.5
    p = StrainPlane{0.0, -7.0, 20.0, 0.0};
    Calc_Section_Model_Strain_Ratios(m.model, &p, r);
    EXPECT_NEAR(r[1], 2.0, 1e-12);

    SectionModelExtremes e{};
    ASSERT_EQ(Calc_Section_Model_Extremes(m.model, &p, &e), 1);
    EXPECT_DOUBLE_EQ(e.v[1], -7.0);
    EXPECT_DOUBLE_EQ(e.v[2], 3.0);
    EXPECT_DOUBLE_EQ(e.v[5], 0.0);
    EXPECT_DOUBLE_EQ(e.v[6], 0.5);
    // Only one-sided groups: the two-sided slots take the same values.
    EXPECT_EQ(e.v[3], e.v[1]);
    EXPECT_EQ(e.v[4], e.v[2]);

    // The plane through two limit strains at the extreme fibres.
    const double in[3] = {0.0, -3.5, 0.0};
    StrainPlane q{};
    ASSERT_EQ(Strain_Plane_From_Limit_Strains(m.model, in, kFibreBLawType1, &q), 1);
    EXPECT_NEAR(q.eps0, -3.5, 1e-12);
    EXPECT_NEAR(q.kappa, 7.0, 1e-12);
}

TEST(StrainDomains, SpecialModels) {
    // Reinforcement only: slots 1, 2 equal slots 3, 4.
    Model bars(2);
    bars.Point(0.1, 0.0, 1.0);
    bars.Point(0.4, 0.2, 1.0);
    Prepare_Section_Model(bars.model, 0);
    const StrainPlane p{0.0, 1.0, 2.0, 0.0};
    SectionModelExtremes e{};
    ASSERT_EQ(Calc_Section_Model_Extremes(bars.model, &p, &e), 1);
    EXPECT_DOUBLE_EQ(e.v[3], 1.2);
    EXPECT_DOUBLE_EQ(e.v[4], 1.8);
    EXPECT_EQ(e.v[1], e.v[3]);
    EXPECT_EQ(e.v[2], e.v[4]);
    EXPECT_EQ(e.v[7], 0.1);
    EXPECT_EQ(e.v[8], 0.4);

    // Neither law type 1 nor 2: everything 0.
    Model other(0x10);
    other.Rectangle(0, 0, 1, 1);
    ASSERT_EQ(Calc_Section_Model_Extremes(other.model, &p, &e), 1);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(e.v[i], 0.0) << i;

    // Both fibres from one point group: the system is singular.
    Model one(2);
    one.Point(0.3, 0.3, 1.0);
    const double in[3] = {0.0, -1.0, 1.0};
    StrainPlane q{};
    EXPECT_EQ(Strain_Plane_From_Limit_Strains(one.model, in, 0, &q), 0);

    // Node extents, given and placed.
    double ext[4] = {};
    Set_Section_Model_Transform(bars.model, 0.0, 0.0, kPi, 0);
    Prepare_Section_Model(bars.model, 0);
    Section_Model_Node_Extents(bars.model, ext, 0);
    EXPECT_DOUBLE_EQ(ext[0], 0.1);
    EXPECT_DOUBLE_EQ(ext[3], 0.2);
    Section_Model_Node_Extents(bars.model, ext, 1);
    EXPECT_NEAR(ext[0], -0.4, 1e-15);
    EXPECT_NEAR(ext[1], -0.1, 1e-15);
}

TEST(StrainDomains, DerivativesOfTheDomainParameter) {
    Concrete m;
    const double in[2] = {0.0, 10.0};
    double d[4];
    ASSERT_EQ(Domain_Plane_Derivatives(m.model, in, 0.0, d), 1);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(d[3], 0.0);
    EXPECT_TRUE(std::isfinite(d[1]));
    EXPECT_TRUE(std::isfinite(d[2]));
}

}  // namespace
