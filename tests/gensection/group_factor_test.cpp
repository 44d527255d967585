// Required factor of the variable groups: the safety factor of a limit state
// and the search of the group factor p at which the section carries gamma
// times the forces.

#include "gensection/group_factor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/stress_strain_line.h"
#include "section_fixture.h"

namespace {

// S235 to the general model's units: f_y 235 000 kN/m², rigid-plastic beyond
// e_y = 1.119 per mille, limit strain 150 per mille.
const double kS235[kLawValueCount] = {235000, 235000, -1.119, 1.119, 150, 0, 1, 0, 0, 0, 0, 0, 0, 0};

// A fixed S235 rectangle 0.1 x 0.2 m (N_pl = 0.02 · 235 000 = 4700 kN) and
// two variable steel points of 0.001 m² (2 · 0.001 · 235 000 = 470 kN per
// unit of p), symmetric about the centroid at the origin, to which the
// forces refer.
struct Column {
    gensection_test::Model m;
    StressStrainLine* steel = nullptr;
    Column() {
        steel = Create_Stress_Strain_Line(1, 2, "S235", kS235);
        Add_Section_Law(m.model, steel);
        m.Polygon({{-0.05, -0.1}, {0.05, -0.1}, {0.05, 0.1}, {-0.05, 0.1}}, steel);
        for (double z : {-0.05, 0.05}) {
            SectionGroup* g = Create_Point_Group(0, steel);
            Add_Group_Point(g, m.Node(0.0, z), 0.001);
            g->mode = 1;  // variable: scaled by the group factor
            Add_Section_Group(m.model, g);
        }
        Prepare_Section_Model(m.model, 0);
    }
};

TEST(GroupFactor, SafetyFactorFromTheSteelStrain) {
    Column c;
    struct Case {
        const char* what;
        double e, given, want;
    };
    const Case cases[] = {
        // 2.1 - 0.35/3 · 1.5 = 1.925
        {"linear branch", 1.5, 0.0, 1.925},
        // exactly 3 stays on the linear branch: 2.1 - 0.11666666666666665 · 3
        {"3 per mille", 3.0, 0.0, 2.1 - 0.11666666666666665 * 3.0},
        {"above 3.000000000000001", 3.0000000000000018, 0.0, 1.75},
        {"150 per mille", 150.0, 0.0, 1.75},
        {"at 0", 0.0, 0.0, 2.1},
        {"compression", -0.5, 0.0, 2.1},
        {"a negative given gamma counts as none", 1.5, -1.0, 1.925},
        {"a given gamma", 150.0, 1.3, 1.3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const StrainPlane plane{0.0, k.e, 0.0, 0.0};
        double gamma = -1.0;
        EXPECT_EQ(Limit_State_Safety_Factor(c.m.model, &plane, k.given, &gamma, nullptr), 1);
        EXPECT_NEAR(gamma, k.want, 1e-15);
    }
    EXPECT_NEAR(2.1 - 0.11666666666666665 * 3.0, 1.75, 1e-15);

    // The extremes are written when asked for, even with a given gamma.
    const StrainPlane plane{0.0, 2.0, 0.0, 0.0};
    SectionModelExtremes ex{};
    double gamma = 0.0;
    EXPECT_EQ(Limit_State_Safety_Factor(c.m.model, &plane, 1.5, &gamma, &ex), 1);
    EXPECT_EQ(gamma, 1.5);
    EXPECT_NEAR(ex.v[4], 2.0, 1e-12);
    EXPECT_EQ(Limit_State_Safety_Factor(c.m.model, &plane, 0.0, nullptr, nullptr), 1);
    gamma = 0.0;
    EXPECT_EQ(Limit_State_Safety_Factor(nullptr, &plane, 1.2, &gamma, nullptr), 0);
    EXPECT_EQ(gamma, 1.2);
    EXPECT_EQ(Limit_State_Safety_Factor(c.m.model, nullptr, 1.2, &gamma, nullptr), 0);
}

LimitStateResult Solve(Column& c, double N, double p_min, double p_max, double gamma, int want) {
    const SectionForces4 F{{N, 0.0, 0.0, 0.0}};
    const GroupFactorRange range{p_min, p_max, 0.0, gamma};
    LimitStateResult r{};
    EXPECT_EQ(Solve_Section_Model_Equilibrium(c.m.model, &F, &range, nullptr, &r), want);
    return r;
}

// N 2000 kN, gamma 3, p 0 to 10: at p 10 the section carries 4700 + 4700 =
// 9400 kN, q = 9400/2000/3 = 1.567 > 1.001: search. Required 3 · 2000 =
// 6000 kN = 4700 + 470 p: p = 1300/470 = 2.766.
TEST(GroupFactor, SearchFindsTheRequiredFactor) {
    Column c;
    const LimitStateResult r = Solve(c, 2000.0, 0.0, 10.0, 3.0, 1);
    EXPECT_EQ(r.factor_status, kGroupFactorFound);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.group_factor, 1300.0 / 470.0, 0.01 * 2.766);
    EXPECT_GT(r.iterations, 0);
    // The result's limit state carries gamma times the forces.
    double F[4] = {};
    Calc_Section_Model_Forces(c.m.model, &r.plane, r.group_factor, F);
    EXPECT_NEAR(F[0], 6000.0, 0.01 * 6000.0);
}

// p_max 2: 4700 + 940 = 5640 kN, q = 2.82/3 = 0.94 < 0.999: factor_status
// 2 with the group factor p_max after the first limit-state search alone.
TEST(GroupFactor, MaximumNotEnough) {
    Column c;
    const LimitStateResult r = Solve(c, 2000.0, 0.0, 2.0, 3.0, 1);
    EXPECT_EQ(r.factor_status, kGroupFactorMaxShort);
    EXPECT_EQ(r.group_factor, 2.0);
    EXPECT_NEAR(r.load_ratio, 2.82, 0.003);
    // One search: the iterations are those of a search at p_max alone.
    LimitStateResult once{};
    const double F[4] = {2000.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Find_Section_Model_Limit_State(c.m.model, F, 2.0, nullptr, &once, 0), 1);
    EXPECT_EQ(r.iterations, once.iterations);
}

// p_max just right: 4700 + 470 · 2.775 = 6004 kN, q = 6004/6000 = 1.0007
// (the limit-state search's own tolerance takes some 0.15 % off the ratio,
// 0.9993 then): within 0.999 to 1.001, factor_status 0 at p_max, no search.
TEST(GroupFactor, MaximumJustRight) {
    Column c;
    const LimitStateResult r = Solve(c, 2000.0, 0.0, 2.775, 3.0, 1);
    EXPECT_EQ(r.factor_status, kGroupFactorFound) << r.load_ratio;
    EXPECT_EQ(r.group_factor, 2.775);
    EXPECT_NEAR(r.load_ratio / 3.0, 1.0, 0.001);
}

// Without a gamma, the tension limit state strains the steel to 150 per
// mille: gamma 1.75, 1.75 · 2000 = 3500 kN < 4700 kN already at p 0:
// factor_status 1 with the group factor at p_min.
TEST(GroupFactor, MinimumAlreadySuffices) {
    Column c;
    const LimitStateResult r = Solve(c, 2000.0, 0.0, 10.0, 0.0, 1);
    EXPECT_EQ(r.factor_status, kGroupFactorMinSuffices);
    EXPECT_NEAR(r.group_factor, 0.0, 0.001);

    // A negative p_min counts as 0; p_min 1 is reached and searched there:
    // the result stands at p_min.
    const LimitStateResult neg = Solve(c, 2000.0, -5.0, 10.0, 0.0, 1);
    EXPECT_EQ(neg.factor_status, kGroupFactorMinSuffices);
    EXPECT_NEAR(neg.group_factor, 0.0, 0.001);
    const LimitStateResult one = Solve(c, 2000.0, 1.0, 10.0, 0.0, 1);
    EXPECT_EQ(one.factor_status, kGroupFactorMinSuffices);
    EXPECT_NEAR(one.group_factor, 1.0, 0.002);
}

TEST(GroupFactor, NullArguments) {
    Column c;
    const SectionForces4 F{{2000.0, 0.0, 0.0, 0.0}};
    const GroupFactorRange range{0.0, 10.0, 0.0, 3.0};
    LimitStateResult r{};
    r.status = 0;
    EXPECT_EQ(Solve_Section_Model_Equilibrium(nullptr, &F, &range, nullptr, &r), 0);
    EXPECT_EQ(r.status, 1);
    r.status = 0;
    EXPECT_EQ(Solve_Section_Model_Equilibrium(c.m.model, nullptr, &range, nullptr, &r), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Solve_Section_Model_Equilibrium(c.m.model, &F, nullptr, nullptr, &r), 0);
    EXPECT_EQ(Solve_Section_Model_Equilibrium(c.m.model, &F, &range, nullptr, nullptr), 0);
}

}  // namespace
