// The plastic limit state of thin-walled sections: the reduced laws of the
// lines, the decisions of the run (no forces, warping, the combined
// utilisation), the limit state of a rolled I against its plastic modulus,
// the coupled iteration under shear, the line list, and the preparation of a
// section description.

#include "membercheck/plo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gensection/section_model.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"
#include "membercheck/plastic_section_code.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_calc.h"
#include "thinwall/thinwall_fixture.h"

namespace {

// f_y,k (not read), f_y 23.5 kN/cm², E 21 000 kN/cm², ε_u 150 ‰, h 0 (no
// hardening), switch 0, target utilisation 1.
const double kParams[7] = {23.5, 23.5, 21000.0, 150.0, 0.0, 0.0, 1.0};

class PlasticLimitState : public ThinWalled {
protected:
    void SetUp() override {
        ThinWalled::SetUp();
        Set_DWQB_Outline_Switch(1);
    }
    void Ipe300() {
        Build_IPE300();
        ASSERT_EQ(Calc_DWQB_Section(), 0);
    }
};

// The strength a law was given: the values of the bilinear law of that
// strength, compared value by value.
void Expect_Law_Strength(const StressStrainLine* law, double E, double f, double eps_u, double E_h) {
    ASSERT_NE(law, nullptr);
    double want[kLawValueCount];
    Init_Bilinear_Law_Values(E, f, eps_u, E_h, want);
    for (int i = 0; i < kLawValueCount; ++i) EXPECT_NEAR(law->values[i], want[i], 1e-9 * (1.0 + std::fabs(want[i])));
}

TEST_F(PlasticLimitState, LineLawsAreReducedByTheShearLevel) {
    Ipe300();
    // Lines 1 and 3 at U 0.3 and 0.6; line 5 far beyond its strength.
    PartialSectionShear entries[3]{};
    entries[0].number = 1, entries[0].U = 0.3;
    entries[1].number = 3, entries[1].U = 0.6;
    entries[2].number = 5, entries[2].U = 5.0;
    TsgLineShear shear{};
    shear.entries = entries;
    shear.count = shear.capacity = 3;
    SectionModel* model = Get_DWQB_PLO_TSG_Querschnitt(kParams + 1, &shear, 1.0);
    ASSERT_NE(model, nullptr);
    // E′ = 10 E = 210 000, f′ = 10 f_y = 235, E_h = h f′ 1000 / ε_u = 0.
    const double E = 210000.0, f = 235.0;
    // Line 3: r = 1.0 · 0.6, √(1 − 0.36) = 0.8.
    Expect_Law_Strength(Find_Section_Law(model, 3), E, 0.8 * f, 150.0, 0.0);
    // Line 1: √(1 − 0.09).
    Expect_Law_Strength(Find_Section_Law(model, 1), E, std::sqrt(0.91) * f, 150.0, 0.0);
    // Line 5: r clamped to 0.9999995 keeps √(1 − 0.9999995²) = 0.000999999875 of f′.
    Expect_Law_Strength(Find_Section_Law(model, 5), E, 0.000999999875 * f, 150.0, 0.0);
    // Line 2 is not listed: its law stays that of the full strength.
    Expect_Law_Strength(Find_Section_Law(model, 2), E, f, 150.0, 0.0);

    // λ 0 gives every listed line its full strength back; a negative level
    // counts as 0.
    model = Get_DWQB_PLO_TSG_Querschnitt(kParams + 1, &shear, -2.0);
    Expect_Law_Strength(Find_Section_Law(model, 3), E, f, 150.0, 0.0);

    // Hardening 0.001: E_h = 0.001 · 235 · 1000 / 150 = 1.5667 kN/m² per ‰.
    const double hardening[5] = {23.5, 21000.0, 150.0, 0.001, 0.0};
    model = Get_DWQB_PLO_TSG_Querschnitt(hardening, &shear, 1.0);
    Expect_Law_Strength(Find_Section_Law(model, 3), E, 0.8 * f, 150.0, 0.001 * 235.0 * 1000.0 / 150.0);
    EXPECT_NEAR(0.001 * 235.0 * 1000.0 / 150.0, 1.5667, 5e-5);

    // A line the model does not have is reported and skipped.
    entries[0].number = 99;
    testing::internal::CaptureStdout();
    EXPECT_NE(Get_DWQB_PLO_TSG_Querschnitt(kParams + 1, &shear, 1.0), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "*** Get_DWQB_PLO_TSG_Querschnitt: Linie 99 nicht gefunden !!!\n");
}

TEST(PloDecisions, WarpingIsLeftOutForSmallWarpingConstants) {
    struct Case {
        const char* what;
        unsigned bits;
        double I_omega;
        bool left_out;
    };
    // I_T 20 cm⁴, L 100 cm: I_T L² / 2 400 000 = 20 · 10 000 / 2 400 000 = 0.083333 cm⁶.
    const Case cases[] = {
        {"at the limit", 0, 0.0833333, true},
        {"just above", 0, 0.0834, false},
        {"bit 0 always leaves it out", 0x1, 1000.0, true},
        {"bit 2 always imposes it", 0x4, 0.01, false},
        {"bit 0 before bit 2", 0x5, 1000.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PLO_Warping_Left_Out(c.bits, 20.0, c.I_omega, 100.0), c.left_out);
    }
}

TEST(PloDecisions, CombinedUtilisationWithoutShearIteration) {
    struct Case {
        double lambda, f_sigma, U;
    };
    const Case cases[] = {
        // u1 = 0.5, u2 = 0.8: max(0.5, √(0.25 + 0.75 · 0.64)) = √0.73 = 0.85440
        {2.0, 1.25, std::sqrt(0.73)},
        // u1 = 1.25 not below 1: max(1.25, 0.5)
        {0.8, 2.0, 1.25},
        // only one factor positive: at least 1e6
        {2.0, 0.0, 1e6},
        {0.0, 4.0, 1e6},
        {-1.0, -1.0, 1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        EXPECT_NEAR(PLO_Combined_Utilisation(c.lambda, c.f_sigma), c.U, 1e-12 * c.U);
    }
    EXPECT_NEAR(PLO_Combined_Utilisation(2.0, 1.25), 0.8544, 5e-5);
}

TEST_F(PlasticLimitState, NoForcesGiveTheUnreachedFactors) {
    Ipe300();
    const double none[8] = {};
    PloResult r;
    ASSERT_EQ(Calc_PLO_Limit_State(none, kParams, nullptr, &r, nullptr), 1);
    EXPECT_EQ(r.flags & 0x3000u, 0x3000u);
    EXPECT_EQ(r.flags & 0x1000011u, 0x1000011u);
    // f_τ = 100 / tolerance = 100 / 0.001; f_σ 1e6; f_pl the smaller, U_pl its inverse.
    EXPECT_DOUBLE_EQ(r.v[0], 100000.0);
    EXPECT_DOUBLE_EQ(r.v[1], 1e6);
    EXPECT_DOUBLE_EQ(r.v[2], 100000.0);
    EXPECT_NEAR(r.v[3], 1e-5, 1e-15);

    // A tolerance below 1e-6 is raised to 1e-6: f_τ = 100 / 1e-6.
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    const PloOptions tiny{0, b.alpha, b.y_s, b.z_s, b.y_M, b.z_M, 1e-9, 100.0};
    ASSERT_EQ(Calc_PLO_Limit_State(none, kParams, &tiny, &r, nullptr), 1);
    EXPECT_DOUBLE_EQ(r.v[0], 1e8);
}

TEST_F(PlasticLimitState, RolledIUnderBendingReachesItsPlasticModulus) {
    Ipe300();
    // M_y 100 kNm: f_σ = W_pl,y f_y / M_y = 628.4 · 23.5 / 10 000 = 1.4767
    // (W_pl,y of IPE 300 from the producer's table, ArcelorMittal sections
    // programme).
    const double forces[8] = {0.0, 0.0, 0.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    PloResult r;
    ASSERT_EQ(Calc_PLO_Limit_State(forces, kParams, nullptr, &r, nullptr), 1);
    const double f_sigma = 628.4 * 23.5 / 10000.0;
    EXPECT_NEAR(r.v[1], f_sigma, 0.005 * f_sigma);
    EXPECT_EQ(r.flags & 0x2000u, 0x2000u);  // no shear
    EXPECT_EQ(r.flags & 0x1000u, 0u);
    EXPECT_EQ(r.flags & 0x1000011u, 0x1000011u);
    EXPECT_NEAR(r.v[3], 1.0 / f_sigma, 0.005 / f_sigma);
    EXPECT_NEAR(r.v[3], 0.6772, 0.005);
    // The limit state carries f_σ M_y and no normal force.
    EXPECT_NEAR(r.v[15], r.v[1] * 10000.0, 0.002 * r.v[1] * 10000.0);
    EXPECT_NEAR(r.v[11], 0.0, 1.0);
    // No shear reduction: the shear values stay 0.
    EXPECT_EQ(r.v[12], 0.0);
    EXPECT_EQ(r.v[13], 0.0);
}

TEST_F(PlasticLimitState, ShearAndBendingAgreeInTheCoupledIteration) {
    Ipe300();
    const double bending[8] = {0.0, 0.0, 0.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    const double forces[8] = {200.0, 0.0, 300.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    PloResult plain, r;
    ASSERT_EQ(Calc_PLO_Limit_State(bending, kParams, nullptr, &plain, nullptr), 1);
    PloLineList* lines = nullptr;
    ASSERT_EQ(Calc_PLO_Limit_State(forces, kParams, nullptr, &r, &lines), 1);
    EXPECT_EQ(r.flags & 0x3000u, 0u);
    EXPECT_EQ(r.flags & 0x1000011u, 0x1000011u);
    // The shear level and the normal-stress factor agree within the tolerance.
    EXPECT_NEAR(r.v[0], r.v[1], 0.002 * r.v[1]);
    EXPECT_NEAR(r.v[3], 1.0 / std::fmin(r.v[0], r.v[1]), 1e-12);
    // Shear and a normal force cost resistance.
    EXPECT_GT(r.v[3], plain.v[3]);
    if (std::getenv("PLO_DEBUG")) {
        std::printf("flags %x\n", r.flags);
        for (int i = 0; i < 19; ++i) std::printf("v[%d] = %.6g\n", i, r.v[i]);
    }
    // The shear forces of the limit state are the given ones times f_τ.
    EXPECT_DOUBLE_EQ(r.v[13], r.v[0] * 300.0);
    // The line list: one entry per line, in the order of the line ids.
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines->entries[i].line_id, i + 1);
        EXPECT_GT(lines->entries[i].area, 0.0);
    }
    // The web carries the shear: its utilisation tops the flanges'.
    PloLineEntry* web = Find_PLO_Line(lines, 3);
    ASSERT_NE(web, nullptr);
    EXPECT_GT(web->shear.U, Find_PLO_Line(lines, 1)->shear.U);
    EXPECT_EQ(Find_PLO_Line(lines, 9), nullptr);

    // A list handed in again is reused.
    PloLineList* kept = lines;
    ASSERT_EQ(Calc_PLO_Limit_State(forces, kParams, nullptr, &r, &lines), 1);
    EXPECT_EQ(lines, kept);
    Free_PLO_Line_List(lines);
}

TEST_F(PlasticLimitState, WithoutShearIterationTheUtilisationIsCombined) {
    Ipe300();
    const double forces[8] = {0.0, 0.0, 300.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    const PloOptions o{kPloNoShearIteration, b.alpha, b.y_s, b.z_s, b.y_M, b.z_M, 0.001, 100.0};
    PloResult r;
    ASSERT_EQ(Calc_PLO_Limit_State(forces, kParams, &o, &r, nullptr), 1);
    EXPECT_EQ(r.flags & 0x20000u, 0x20000u);
    EXPECT_NEAR(r.v[3], PLO_Combined_Utilisation(r.v[0], r.v[1]), 1e-12);
}

TEST_F(PlasticLimitState, FailureLeavesTheSlotEmpty) {
    // No calculated section: no outline model.
    const double forces[8] = {0.0, 0.0, 0.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    PloResult r;
    auto* reused = static_cast<PloLineList*>(std::calloc(1, sizeof(PloLineList)));
    PloLineList* lines = reused;
    EXPECT_EQ(Calc_PLO_Limit_State(forces, kParams, nullptr, &r, &lines), 0);
    EXPECT_EQ(lines, nullptr);  // the reused list was freed
    EXPECT_EQ(r.v[3], -1.0);
    EXPECT_EQ(Calc_PLO_Limit_State(nullptr, kParams, nullptr, &r, nullptr), 0);
    EXPECT_EQ(Calc_PLO_Limit_State(forces, nullptr, nullptr, &r, nullptr), 0);
}

TEST_F(PlasticLimitState, NumericsStateIsRestored) {
    Ipe300();
    const std::uint32_t mode = Get_Section_Model_Mode();
    double factors[4];
    Get_Section_Model_Factors(factors);
    const double forces[8] = {100.0, 0.0, 200.0, 0.0, 8000.0, 0.0, 0.0, 0.0};
    PloResult r;
    ASSERT_EQ(Calc_PLO_Limit_State(forces, kParams, nullptr, &r, nullptr), 1);
    EXPECT_EQ(Get_Section_Model_Mode(), mode);
    double after[4];
    Get_Section_Model_Factors(after);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], factors[i]);
}

TEST_F(PlasticLimitState, MarksADescription) {
    Ipe300();
    // A welded I (parametric kind 1) and a flat bar (kind 11).
    int ints[8] = {0, 5, 0, 0, 0, 1, 0, 0};
    float floats[80] = {};
    const PloParameters p{0xFFABCDEF, 0.002, 100.0, 0.01, 0.9};
    EXPECT_EQ(Mark_PLO_Section(&p, ints, floats, "  "), 4);
    EXPECT_EQ(Plastic_Section_Code(nullptr, floats), 0x10BCDEFu);
    const float* block = Plastic_Plate_Block(nullptr, floats);
    EXPECT_EQ(block[0], 1.0f);
    EXPECT_EQ(block[1], 1.0f);
    EXPECT_EQ(block[2], 0.002f);
    EXPECT_EQ(block[3], 100.0f);
    EXPECT_EQ(block[4], 0.01f);
    EXPECT_EQ(block[5], 0.9f);
    EXPECT_EQ(Is_PLO_Applicable(ints, floats, "  "), 1);
    // Defaults.
    EXPECT_EQ(Mark_PLO_Section(nullptr, ints, floats, "  "), 4);
    EXPECT_EQ(block[2], 0.001f);
    EXPECT_EQ(block[3], 150.0f);
    EXPECT_EQ(block[5], 1.0f);
    // A flat bar is refused and its block cleared.
    ints[5] = 11;
    EXPECT_EQ(Mark_PLO_Section(nullptr, ints, floats, "  "), 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(block[i], 0.0f);
    EXPECT_EQ(Is_PLO_Applicable(ints, floats, "  "), 0);
    // An imported section always applies.
    ints[5] = 99;
    EXPECT_EQ(Is_PLO_Applicable(ints, floats, "  "), 1);
    // Outline evaluation off: nothing applies.
    Set_DWQB_Outline_Switch(0);
    ints[5] = 1;
    EXPECT_EQ(Mark_PLO_Section(nullptr, ints, floats, "  "), 2);
    EXPECT_EQ(Is_PLO_Applicable(ints, floats, "  "), 0);
}

}  // namespace
