// The reinforced section model builder and the calculation modes on a small
// concrete rectangle with one bar, checked against values worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gensection/reinforced_model.h"
#include "gensection/section_calc_modes.h"
#include "gensection/section_model.h"
#include "gensection/section_properties.h"
#include "gensection/stress_strain_line.h"
#include "section_fixture.h"

namespace {

using gensection_test::kPi;

// The rectangle b 0.3 m, h 0.5 m about the origin (concrete "B25": parabola to
// -2 per mille, 17500 kN/m² up to -3.5) with one bar of 10 cm² at z = 0.2
// ("BSt 500 SA": 500000 kN/m² from 2.5 per mille).
struct Rectangle {
    SectionModel* model = nullptr;
    Rectangle() {
        const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
        const double yb[1] = {0.0}, zb[1] = {0.2}, a[1] = {0.001};
        model = Build_Reinforced_Section_Model(7, 4, y, z, 1, yb, zb, a, Find_Builtin_Stress_Strain_Line("B25"),
                                               Find_Builtin_Stress_Strain_Line("BSt 500 SA"));
    }
    ~Rectangle() { Free_Section_Model(model); }
};

// Mode 1 at θ = 90° with -3.5 at the top concrete fibre (z = -0.25) and 5 at
// the bar (z = 0.2):
//   κ = 8.5 / 0.45 = 18.888889 per m, ε0 = -3.5 + 0.25 κ = 1.2222222;
//   compression depth x = 0.45 · 3.5 / 8.5 = 0.1852941 m;
//   parabola-rectangle to -3.5: α_R = 17/21, a = 99/238 x = 0.0770761 m;
//   F_c = 17/21 · 0.3 · 0.1852941 · 17500 = 787.5 kN at z = -0.25 + a = -0.1729239;
//   F_s = 0.001 · 500000 = 500 kN at z = 0.2;
//   N = 500 - 787.5 = -287.5 kN, M_y = 500 · 0.2 + 787.5 · 0.1729239 = 236.1776 kNm.
constexpr double kN = -287.5, kMy = 236.1776;

TEST(ReinforcedSectionModel, OutlineAndBarsBecomeNumberedGroupsWithCopiedLaws) {
    StressStrainLine* concrete = Copy_Stress_Strain_Line(Find_Builtin_Stress_Strain_Line("B25"));
    StressStrainLine* steel = Copy_Stress_Strain_Line(Find_Builtin_Stress_Strain_Line("BSt 500 SA"));
    const double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    const double yb[2] = {0.1, 0.2}, zb[2] = {0.1, 0.1}, a[2] = {0.5, 0.25};
    SectionModel* m = Build_Reinforced_Section_Model(3, 3, y, z, 2, yb, zb, a, concrete, steel);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Count_Section_Laws(m), 2);
    EXPECT_NE(Get_Section_Law(m, 0), concrete);  // copies, the caller's stay the caller's
    EXPECT_NE(Get_Section_Law(m, 1), steel);
    EXPECT_EQ(Count_Section_Edges(m), 3);
    EXPECT_EQ(Count_Section_Nodes(m), 5);
    ASSERT_EQ(Count_Section_Groups(m), 3);
    const SectionGroup* area = Get_Section_Group(m, 0);
    EXPECT_EQ(area->kind, kAreaGroup);
    EXPECT_EQ(Element_Number(area), 1);
    EXPECT_EQ(area->line, Get_Section_Law(m, 0));
    ASSERT_EQ(Count_Group_Edges(area), 3);
    // The third edge closes the triangle back to the first node.
    EXPECT_EQ(Get_Group_Edge(area, 2)->start, Get_Group_Edge(area, 1)->end);
    EXPECT_EQ(Get_Group_Edge(area, 2)->end, Get_Group_Edge(area, 0)->start);
    for (int j = 0; j < 2; ++j) {
        const SectionGroup* bar = Get_Section_Group(m, 1 + j);
        EXPECT_EQ(bar->kind, kPointGroup);
        EXPECT_EQ(Element_Number(bar), 2 + j);
        EXPECT_EQ(bar->line, Get_Section_Law(m, 1));
        ASSERT_EQ(Count_Group_Points(bar), 1);
        EXPECT_DOUBLE_EQ(Get_Group_Point(bar, 0)->area, a[j]);
        EXPECT_DOUBLE_EQ(Get_Group_Point(bar, 0)->node->y, yb[j]);
        EXPECT_NE(Get_Group_Options(bar).mode, 0);  // the reinforcement the modes scale
    }
    // The steel the calculation modes measure (flag 2, the variable steel
    // groups) is the bars': 0.5 + 0.25 = 0.75 at y = (0.05 + 0.05) / 0.75.
    SectionModelProperties steel_area{};
    ASSERT_EQ(Calc_Section_Model_Properties(m, 2, 1, &steel_area), 1);
    EXPECT_DOUBLE_EQ(steel_area.v[0], 0.75);
    EXPECT_NEAR(steel_area.v[1], 0.1 / 0.75, 1e-12);
    Free_Section_Model(m);
    Free_Stress_Strain_Line(concrete);
    Free_Stress_Strain_Line(steel);
}

TEST(ReinforcedSectionModel, DefaultLawsOnlyWhereTheirPartIsAbsent) {
    const double y[2] = {0, 1}, z[2] = {0, 0};
    SectionModel* m = Build_Reinforced_Section_Model(1, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Count_Section_Laws(m), 2);
    EXPECT_STREQ(Get_Section_Law(m, 0)->name, "B25");
    EXPECT_STREQ(Get_Section_Law(m, 1)->name, "BSt 500 SA");
    EXPECT_EQ(Count_Section_Groups(m), 0);
    Free_Section_Model(m);

    const double y3[3] = {0, 1, 0}, z3[3] = {0, 0, 1}, one[1] = {1};
    const StressStrainLine* steel = Find_Builtin_Stress_Strain_Line("BSt 500 SA");
    const StressStrainLine* concrete = Find_Builtin_Stress_Strain_Line("B25");
    EXPECT_EQ(Build_Reinforced_Section_Model(1, 3, y3, z3, 0, nullptr, nullptr, nullptr, nullptr, steel), nullptr);
    EXPECT_EQ(Build_Reinforced_Section_Model(1, 3, y3, nullptr, 0, nullptr, nullptr, nullptr, concrete, steel),
              nullptr);
    EXPECT_EQ(Build_Reinforced_Section_Model(1, 0, nullptr, nullptr, 1, one, one, one, concrete, nullptr), nullptr);
    EXPECT_EQ(Build_Reinforced_Section_Model(1, 0, nullptr, nullptr, 1, one, nullptr, one, concrete, steel), nullptr);
}

TEST(SectionCalcModes, CirclePointsLieOnTheThirtyTwoGonOfTheCirclesArea) {
    gensection_test::Model m;
    m.Circle(1.0, 2.0, 10.0);
    m.Circle(1.0, 2.0, -10.0);
    SectionCalcResult r{};
    const StrainPlane plane{0.0, 0.0, 1.0, 0.0};  // strain = y
    ASSERT_EQ(Eval_Section_Model_Points(m.model, &plane, &r), 1);
    // Δ = 2π/32 = 0.19634954, sin Δ = 0.19509032: R = 10 · √(Δ / sin Δ) = 10.032221.
    const double R = 10.032221;
    const double* eps = r.values + kSectionCalcStrainSlot;
    EXPECT_NEAR(eps[0], 1.0 + R, 1e-6);
    EXPECT_NEAR(eps[8], 1.0, 1e-9);        // at 90°
    EXPECT_NEAR(eps[16], 1.0 - R, 1e-6);   // at 180°
    // The negative radius runs the other way round: the same points, reversed.
    for (int i = 1; i < 32; ++i) EXPECT_NEAR(eps[32 + i], eps[32 - i], 1e-9) << i;
    EXPECT_NEAR(eps[32], eps[0], 1e-9);
}

TEST(SectionCalcModes, LineGroupsFillBothEndsAndMoreThan256PointsFail) {
    gensection_test::Model m;
    SectionGroup* g = m.Line(0, 0, 1, 0, 0.1);
    SectionEdge* e = Create_Section_Edge(0, m.Node(2, 0), m.Node(3, 0), 0.0);
    Add_Section_Edge(m.model, e);
    Add_Group_Line(g, e, 0.1);
    SectionCalcResult r{};
    const StrainPlane plane{0.0, 0.5, 1.0, 0.0};
    ASSERT_EQ(Eval_Section_Model_Points(m.model, &plane, &r), 1);
    const double* eps = r.values + kSectionCalcStrainSlot;
    EXPECT_DOUBLE_EQ(eps[0], 0.5);
    EXPECT_DOUBLE_EQ(eps[1], 1.5);
    EXPECT_DOUBLE_EQ(eps[2], 2.5);
    EXPECT_DOUBLE_EQ(eps[3], 3.5);
    EXPECT_DOUBLE_EQ(eps[4], 0.0);

    // 4 + 7 · 32 = 228 points fit; the ninth circle makes 4 + 9 · 32 = 292 > 256.
    for (int i = 0; i < 7; ++i) m.Circle(0, 0, 1);
    ASSERT_EQ(Eval_Section_Model_Points(m.model, &plane, &r), 1);
    m.Circle(0, 0, 1);
    m.Circle(0, 0, 1);
    r.values[kSectionCalcValues - 1] = 42.0;
    EXPECT_EQ(Eval_Section_Model_Points(m.model, &plane, &r), 0);
    EXPECT_EQ(r.values[kSectionCalcValues - 1], 42.0);  // nothing written past the block
}

TEST(SectionCalcModes, ModeOneOnTheRectangleMatchesTheHandValues) {
    Rectangle s;
    ASSERT_NE(s.model, nullptr);
    ASSERT_EQ(Register_Current_Section_Model(nullptr, nullptr, nullptr, s.model, 0, 1), 1);
    SectionCalcResult r{};
    const double input[6] = {90.0, -3.5, 5.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Calc_Current_Section_Model(1, input, &r), 1);
    const double* v = r.values;
    EXPECT_NEAR(v[kCalcAngle], 90.0, 1e-9);
    EXPECT_NEAR(v[kCalcEps0], 1.2222222, 1e-6);
    EXPECT_NEAR(v[kCalcConcreteMin], -3.5, 1e-9);
    EXPECT_NEAR(v[kCalcConcreteMax], 1.2222222 + 0.25 * 18.888889, 1e-5);
    EXPECT_NEAR(v[kCalcSteelMin], 5.0, 1e-9);
    EXPECT_NEAR(v[kCalcSteelMax], 5.0, 1e-9);
    EXPECT_NEAR(v[kCalcN], kN, 0.01);
    EXPECT_NEAR(v[kCalcMy], kMy, 0.01);
    EXPECT_NEAR(v[kCalcMz], 0.0, 1e-6);
    // The neutral axis at z = -ε0/κ = -0.0647059, running along y.
    EXPECT_NEAR(v[kCalcAxisAngle], 180.0, 1e-9);
    EXPECT_NEAR(v[kCalcAxisZ], -0.0647059, 1e-6);
    EXPECT_NEAR(v[kCalcCentroidY], 0.0, 1e-12);
    EXPECT_NEAR(v[kCalcCentroidZ], 0.0, 1e-12);
    // Points: the four corners, then the bar.
    EXPECT_NEAR(v[kSectionCalcStrainSlot + 0], -3.5, 1e-9);
    EXPECT_NEAR(v[kSectionCalcStressSlot + 0], -17500.0, 1e-6);
    EXPECT_NEAR(v[kSectionCalcStrainSlot + 4], 5.0, 1e-9);
    EXPECT_NEAR(v[kSectionCalcStressSlot + 4], 500000.0, 1e-6);
    EXPECT_EQ(v[kSectionCalcStrainSlot + 5], 0.0);
    Release_Current_Section_Model();
}

TEST(SectionCalcModes, ModesTwoAndThreeFindTheStateOfTheGivenForces) {
    Rectangle s;
    ASSERT_NE(s.model, nullptr);
    Register_Current_Section_Model(nullptr, nullptr, nullptr, s.model, 1, 1);
    SectionCalcResult r{};
    // Half the limit forces: the equilibrium plane carries them within the
    // limit strains.
    const double half[6] = {0.5 * kN, 0.5 * kMy, 0.0, 0, 0, 0};
    ASSERT_EQ(Calc_Current_Section_Model(2, half, &r), 1);
    EXPECT_NEAR(r.values[kCalcGivenN], 0.5 * kN, 1e-9);
    EXPECT_NEAR(r.values[kCalcN], 0.5 * kN, 0.01);
    EXPECT_NEAR(r.values[kCalcMy], 0.5 * kMy, 0.01);
    EXPECT_GT(r.values[kCalcConcreteMin], -3.5);

    // The limit forces themselves: the limit factor is 1 and the plane is
    // mode 1's.
    const double limit[6] = {kN, kMy, 0.0, 0, 0, 0};
    ASSERT_EQ(Calc_Current_Section_Model(3, limit, &r), 1);
    EXPECT_NEAR(r.values[kCalcLimitFactor], 1.0, 1e-3);
    EXPECT_NEAR(r.values[kCalcN], kN, 0.5);
    EXPECT_NEAR(r.values[kCalcMy], kMy, 0.5);
    EXPECT_NEAR(r.values[kCalcConcreteMin], -3.5, 1e-3);
    EXPECT_NEAR(r.values[kCalcSteelMax], 5.0, 0.05);

    // Twice the limit forces cannot be carried: mode 2 fails and the
    // dispatcher leaves the block cleared.
    const double twice[6] = {2.0 * kN, 2.0 * kMy, 0.0, 0, 0, 0};
    r.values[kCalcN] = 1.0;
    ASSERT_EQ(Calc_Current_Section_Model(2, twice, &r), 1);
    for (double x : r.values) ASSERT_EQ(x, 0.0);
    Release_Current_Section_Model();
}

TEST(SectionCalcModes, ModeFourSafetyFactorFollowsTheSteelStrain) {
    const struct {
        double eps, given, gamma;
    } cases[] = {
        {2.0, 0.0, 1.866667},  // 2.1 - 0.11666666666666665 · 2
        {0.5, 0.0, 2.041667},  // 2.1 - 0.11666666666666665 · 0.5
        {1.5, 0.0, 1.925},
        {3.0, 0.0, 1.75},      // 2.1 - 0.35 just below the switch
        {3.1, 0.0, 1.75},
        {-1.0, 0.0, 2.1},
        {2.0, 1.4, 1.4},       // a given factor holds
        {2.0, 0.00005, 1.866667},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Xs_Model_Calc_Mode4_Safety_Factor(c.eps, c.given), c.gamma, 1e-6) << c.eps << " " << c.given;
}

TEST(SectionCalcModes, ModeFourScalesTheReinforcementToTheForces) {
    Rectangle s;
    ASSERT_NE(s.model, nullptr);
    // A third of the limit forces, p0 = 1 (the bar as it is), A_s 0.001 m².
    double forces[4] = {kN / 3.0, kMy / 3.0, 0.0, 0.0};
    const double p[4] = {1.0, 100.0, 0.001, 0.0};
    SectionCalcResult r{};
    ASSERT_EQ(Xs_Model_Calc_Mode4(s.model, forces, p, &r), 1);
    const double k = r.values[kCalcSteelFactor];
    EXPECT_GT(k, 0.0);
    EXPECT_LT(k, 1.0);  // a third of the forces needs less steel
    // The limit state with k, scaled back by its factor, is the given forces.
    EXPECT_NEAR(r.values[kCalcN], kN / 3.0, 0.5);
    EXPECT_NEAR(r.values[kCalcMy], kMy / 3.0, 0.5);
    EXPECT_GT(r.values[kCalcLimitFactor], 1.0);
}

TEST(SectionCalcModes, ModeFiveGivesTheLeverArmOfTheResultants) {
    Rectangle s;
    ASSERT_NE(s.model, nullptr);
    const double limits[3] = {kPi / 2.0, -3.5, 5.0};
    SectionCalcResult r{};
    ASSERT_EQ(Xs_Model_Calc_Mode5(s.model, limits, kCalcStrainsOnSteel, &r), 1);
    const double* v = r.values;
    // R_t = 500 kN at the bar, R_c = -787.5 kN at z = -0.1729239 (mode 1's
    // hand values): lever arm 0.2 + 0.1729239 = 0.3729239.
    EXPECT_NEAR(v[kLeverTension], 500.0, 0.01);
    EXPECT_NEAR(v[kLeverTension + 2], 0.2, 1e-6);
    EXPECT_NEAR(v[kLeverCompression], -787.5, 0.01);
    EXPECT_NEAR(v[kLeverCompression + 2], -0.1729239, 1e-5);
    EXPECT_NEAR(v[kLeverArm], 0.3729239, 1e-5);
    // The most compressed concrete point is a top corner, the steel point the
    // bar; measured square to the axis (angle 180°): the axis depth x =
    // 0.1852941 and the effective depth d = 0.45.
    EXPECT_NEAR(v[kLeverConcretePoint + 1], -0.25, 1e-12);
    EXPECT_NEAR(v[kLeverSteelPoint + 1], 0.2, 1e-12);
    EXPECT_NEAR(v[kLeverAxisDepth], 0.1852941, 1e-6);
    EXPECT_NEAR(v[kLeverEffectiveDepth], 0.45, 1e-9);
}

}  // namespace
