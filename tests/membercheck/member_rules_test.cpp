// The element rules of the elastic check, the plastic roads of the member
// check with their fallbacks, and the report lines.

#include <gtest/gtest.h>

#include <cmath>

#include "material/alloy_grade.h"
#include "member_fixture.h"
#include "membercheck/plastic_section_code.h"
#include "membercheck/tsv.h"
#include "thinwall/dwqb_model.h"

namespace {

class MemberRules : public MemberCheckTest {
protected:
    // A flat bar 10 cm high, 1 cm thick (S235): W_el = 1 · 10²/6 = 16.667 cm³.
    static Description Flat_Bar(unsigned c2, unsigned c3) {
        Description d = Description::Parametric(11, {10.0f, 1.0f});
        d.ints[1] = 5;
        Set_Codes(&d, 2, 0, c2, c3);
        return d;
    }
};

TEST_F(MemberRules, Rule747DispensesTheEquivalentStressBelowHalfTheShearResistance) {
    // σ 269 N/mm² > f_yd/2 but τ 0 ≤ τ_Rd/2: σ_v is not checked, U_v = 0 although σ_v > f_yd.
    Description ipe = Ipe300(2, 0, 4, 0x1);
    Capture_Report();
    CheckRun run = Check(ipe, 0, 0, 0, 0, 150.0, 0);
    EXPECT_EQ(run.result.U_v, 0.0);
    EXPECT_GT(run.out[3], 235.0);
    EXPECT_NEAR(run.result.U_sigma, run.out[3] / 235.0, 1e-9);  // the rule adds the σ check
    EXPECT_NE(Report().find("  (El. 747)\n"), std::string::npos);
    // With τ above half τ_Rd the check is made: V_z 300 kN on the web, τ ≈ 300/(0.71 · 27.86) cm².
    CheckRun sheared = Check(ipe, 0, 0, 300.0, 0, 150.0, 0);
    EXPECT_GT(sheared.result.U_v, 1.0);
    EXPECT_FALSE(sheared.result.final_flags & kCheckRule747);
}

TEST_F(MemberRules, Rule749RaisesTheResistanceUpToFourFifthsOfFyd) {
    // M 3 kNm: σ = 3000 / 16.667 = 180 N/mm². γ_M is chosen so that |σ|max is exactly
    // 0.8 f_yd (f_yd = 235/γ = 225 N/mm²): the raised resistance 1.1 f_yd is still granted.
    Description bar = Flat_Bar(4, 0x2);
    CheckRun run = Check(bar, 0, 0, 0, 0, 3.0, 0, 0, 0, 1, 0);
    const double sigma = std::fabs(run.out[0]);
    EXPECT_NEAR(sigma, 180.0, 1e-4);
    double gamma = 0.8 * 235.0 / sigma;
    while (0.8 * (235.0 / gamma) < sigma) gamma = std::nextafter(gamma, 0.0);
    while (0.8 * (235.0 / gamma) > sigma) gamma = std::nextafter(gamma, 2.0);
    ASSERT_EQ(0.8 * (235.0 / gamma), sigma);
    run = Check(bar, 0, 0, 0, 0, 3.0, 0, 0, 0, 1, 0, gamma);
    EXPECT_NEAR(run.result.sigma_v_Rd, 1.1 * 23.5 / gamma, 1e-9);
    EXPECT_TRUE(run.result.final_flags & kCheckRule749);
    // A little more normal stress and the plain resistance f_yd stays.
    run = Check(bar, 0, 0, 0, 0, 3.0 * 1.001, 0, 0, 0, 1, 0, gamma);
    EXPECT_NEAR(run.result.sigma_v_Rd, 23.5 / gamma, 1e-9);
    EXPECT_FALSE(run.result.final_flags & kCheckRule749);
}

TEST_F(MemberRules, AluminiumEquivalentStressResistance) {
    // EN 1999: σ_v,R,d = √C f_o / γ with C = 1.2; with rule 749 granted also × 1.1.
    Description bar = Flat_Bar(4, 0);
    bar.ints[1] = 0;
    const double f_o = Alloy_Proof_Strength(0);
    CheckRun run = Check(bar, 0, 0, 0, 0, 0.1, 0, 0, 0, 2, 0);
    EXPECT_NEAR(run.result.sigma_v_Rd * 10.0, std::sqrt(1.2) * f_o, 1e-9);
    Set_Codes(&bar, 2, 0, 4, 0x2);
    run = Check(bar, 0, 0, 0, 0, 0.1, 0, 0, 0, 2, 0);
    EXPECT_NEAR(run.result.sigma_v_Rd * 10.0, std::sqrt(1.2) * 1.1 * f_o, 1e-9);
    EXPECT_EQ(Set_Alloy_C(1.44), 1.2);
    run = Check(bar, 0, 0, 0, 0, 0.1, 0, 0, 0, 2, 0);
    EXPECT_NEAR(run.result.sigma_v_Rd * 10.0, 1.2 * 1.1 * f_o, 1e-9);
}

TEST_F(MemberRules, Rule750ChecksARolledIWithItsPlasticModulus) {
    // M_y 150 kNm: elastic U = 269/235 = 1.146 > 1; with W_pl,y (catalogue 628.4 cm³)
    // σ_750 = 1000 · 150 / 628.4 = 238.7 N/mm², U = 1.016 < 1.146: the rule replaces it.
    Description ipe = Ipe300(2, 0, 4, 0x4);
    Capture_Report();
    CheckRun run = Check(ipe, 0, 0, 0, 0, 150.0, 0, 0, 0, 1, 0);
    const double W_pl = Model().values.W_pl_y;
    EXPECT_NEAR(W_pl, 628.4, 0.5);
    EXPECT_NEAR(run.out[8], 1000.0 * 150.0 / W_pl / 235.0, 1e-9);
    EXPECT_TRUE(run.result.final_flags & kCheckRule750);
    EXPECT_NE(Report().find("  (El. 750)\n"), std::string::npos);
    // Below the elastic limit the ordinary values stay.
    run = Check(ipe, 0, 0, 0, 0, 100.0, 0, 0, 0, 1, 0);
    EXPECT_NEAR(run.out[8], run.out[3] / 235.0, 1e-9);
    EXPECT_FALSE(run.result.final_flags & kCheckRule750);
}

TEST_F(MemberRules, InteractionFormulasFeedTheStressUtilisation) {
    // Type 1 with M_pl = v[3] f = 12.5 kNm: M 10 kNm gives U_pl 0.8; the σ and τ checks
    // (c2 = 3) stay beside it and their stresses are small (17.9 N/mm²): U_el = U_pl.
    Description ipe = Ipe300(1, 0, 3, 0);
    ipe.ints[6] = 1;
    const float v[6] = {0.005f, 1.0f, 0.001f, static_cast<float>(12.5 / 235000.0), 235000.0f, 0.0f};
    for (int i = 0; i < 6; ++i) ipe.floats[i] = v[i];
    Capture_Report();
    CheckRun run = Check(ipe, 0, 0, 0, 0, 10.0, 0, 0, 0, 1, 0);
    EXPECT_EQ(run.bits, 0x4F00u);
    EXPECT_NEAR(run.out[5], 12.5, 1e-5);
    EXPECT_NEAR(run.out[8], 0.8, 1e-6);
    EXPECT_NE(
        Report().find("Ausnutzung aus Interaktion:  M\xCE\\gr\xCEr = 12.50 kNm  \x88  U\xCE\\\xCC\xCEr = 0.800\n"),
        std::string::npos);
    // Shear beyond V_pl = 0.001 · 235000/√3 = 135.7 kN: the formula fails, the elastic check runs.
    run = Check(ipe, 0, 0, 150.0, 0, 10.0, 0, 0, 0, 1, 0);
    EXPECT_EQ(run.bits & 0xFFFFFF00u, 0x1100AF00u & 0xFFFFFF00u);
    EXPECT_EQ(run.out[5], 0.0);
    EXPECT_TRUE(run.result.final_flags & kCheckSigmaV);
    EXPECT_NE(Report().find("\xCE"
                            "bFehler\xCEr in Interaktion:  V / V\xCE\\pl\xCEr = 1.11 > 0.90\n"),
              std::string::npos);
}

TEST_F(MemberRules, PlasticMethodsThatDoNotCompleteFallBackToTheElasticCheck) {
    // A TSV plate block whose tube cannot be evaluated (h_s = t_s): nothing is computed.
    Description ipe = Ipe300(3, 0, 4, 0);
    TsvPlateModel p{};
    p.h_s = p.t_s = 1.0f;
    Set_Tsv_Plate_Model(ipe.floats, p);
    Set_Plastic_Section_Code(nullptr, ipe.floats, 0x1000000u | 1u);
    Capture_Report();
    CheckRun run = Check(ipe, 0, 0, 0, 0, 100.0, 0);
    EXPECT_EQ(run.bits, 0x1100AF00u);
    EXPECT_NEAR(run.out[8], run.out[3] / 235.0, 1e-9);
    const std::string text = Report();
    EXPECT_NE(text.find("\xCE"
                        "bDer Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n"
                        "\xCE"
                        "bDer Nachweis wird elastisch gef\x81hrt !!!\n"),
              std::string::npos)
        << text;
    // Without outline evaluation the plastic strain iteration has no outline
    // model: its road falls back as well.
    Set_Codes(&ipe, 4, 0, 4, 0);
    const int outlines = Get_DWQB_Outline_Switch();
    Set_DWQB_Outline_Switch(0);
    run = Check(ipe, 0, 0, 0, 0, 100.0, 0);
    Set_DWQB_Outline_Switch(outlines);
    EXPECT_EQ(run.bits, 0x1100AF00u);
    EXPECT_NE(Report().find("\xCE"
                            "bUnbekannter Fehler\xCEr im Verfahren der Dehnungsiteration !!!\n"),
              std::string::npos);
}

TEST_F(MemberRules, NoSectionChecksLeavesOnlyBuckling) {
    Description ipe = Ipe300(2, 1, 7, 0x200);
    ipe.floats[63] = 1.0f;
    ipe.floats[64] = 3.0f;
    CheckRun run = Check(ipe, -100.0, 0, 0, 0, 50.0, 0, 0, 0, 1 | kOptionNoSectionChecks);
    EXPECT_EQ(run.bits, 0x22700u);
    EXPECT_EQ(run.out[8], 0.0);
    EXPECT_GT(run.out[9], 0.0);
}

TEST_F(MemberRules, ReportOfTheForces) {
    Description ipe = Ipe300();
    Capture_Report();
    // Plane, DIN mode: the shear force is Q.
    Check(ipe, -10.0, 0, 20.0, 0, 30.0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Report().substr(0, 60), std::string("Schnittgr\x94\xE1"
                                                  "en:  N = -10.00 kN,  Q = 20.00 kN,  M = 30.00 kNm\n")
                                          .substr(0, 60));
    std::fclose(report_);
    report_ = std::tmpfile();
    Set_Member_Check_Report(report_, nullptr);  // the start prefix: three blanks
    // Space with warping torsion, EN symbols; an accidental combination first.
    MemberCheckOptions options{1, 1};
    double o[9];
    Check_Member_Section(&options, 1.0, 2.0, 3.0, 0.5, 4.0, 5.0, 0.25, 0.125, ipe.ints, ipe.name, ipe.floats, 1.0,
                         &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], 0, 1, nullptr, nullptr,
                         nullptr);
    const std::string expected =
        "   au\xE1"
        "ergew\x94hnliche Kombination:  \xC0\xCE\\M\xCEr = 1.00\n"
        "   Schnittkr\x84"
        "fte:  N = 1.00 kN,  V\xCE\\\xC1\xCEr = 2.00 kN,  V\xCE\\\xD3\xCEr = 3.00 kN\n"
        "   Momente:  T = 0.750 kNm,  M\xCE\\\xC1\xCEr = 4.00 kNm,  M\xCE\\\xD3\xCEr = 5.00 kNm\n"
        "   W\x94lbkrafttorsion:  T\xCE\\t\xCEr = 0.500 kNm,  T\xCE\\w\xCEr = 0.250 kNm,  B = 0.125 kNm\xCE/2\xCEr\n";
    EXPECT_EQ(Report().substr(0, expected.size()), expected);
}

}  // namespace
