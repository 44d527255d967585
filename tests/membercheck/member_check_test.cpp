// The member and cross-section check on real thin-walled models: the
// rolled IPE 300 of S235 (catalogue A 53.81 cm², I_y 8356 cm⁴, W_y 557.1 cm³,
// I_z 603.8 cm⁴), flat bars and sections given only by their values.

#include <gtest/gtest.h>

#include <cmath>

#include "member_fixture.h"
#include "membercheck/member_buckling.h"
#include "membercheck/tsv_section.h"

namespace {

class MemberCheck : public MemberCheckTest {};

TEST_F(MemberCheck, ElasticIpe300UnderMy) {
    Description ipe = Ipe300(2, 0, 4, 0x1000);
    // M_y 100 kNm alone: σ = M / W_el = 10000 kNcm / 557.1 cm³ = 17.95 kN/cm² = 179.5 N/mm²,
    // U = 179.5 / 235 = 0.764 (σ_v check only, EN steel).
    CheckRun run = Check(ipe, 0, 0, 0, 0, 100.0, 0);
    EXPECT_EQ(run.bits, 0x2F00u);
    EXPECT_NEAR(run.out[3], 179.5, 0.01 * 179.5);
    EXPECT_NEAR(run.out[8], 0.764, 0.002);
    EXPECT_NEAR(run.out[4], run.out[8] * 235.0, 1e-9);  // the governing stress U_el f_yd
    // In space out1 is σ_max, out2 σ_min.
    EXPECT_NEAR(run.out[0], run.out[3], 1e-9);
    EXPECT_NEAR(run.out[1], -run.out[3], 0.01);
    EXPECT_EQ(run.result.requested_flags, kCheckSigmaV);
    EXPECT_NEAR(run.result.f_yd, 23.5, 1e-12);
    EXPECT_EQ(run.result.class_column, -1);
    // The point of |σ_v|max lies on an extreme fibre: z − z_s = ±15 cm.
    EXPECT_NEAR(std::fabs(run.result.points[kPointSigmaVAbs][kPointZ]), 15.0, 0.01);

    // In the plane with M_y > 0 out1 is σ_min; with M_y < 0 the order turns.
    run = Check(ipe, 0, 0, 0, 0, 100.0, 0, 0, 0, 1, 0);
    EXPECT_LT(run.out[0], 0.0);
    EXPECT_GT(run.out[1], 0.0);
    run = Check(ipe, 0, 0, 0, 0, -100.0, 0, 0, 0, 1, 0);
    EXPECT_GT(run.out[0], 0.0);
    EXPECT_LT(run.out[1], 0.0);
}

TEST_F(MemberCheck, WidthToThicknessOfTheIpe300Plates) {
    Description ipe = Ipe300(2, 1, 4, 0x1000);
    // M_y 150 kNm: edge stresses above f_yd, so ε_σ = ε = 1. Class 3 limits (elastic method):
    // web ψ = −1: c/t = 248.6/7.1 = 35.0 against 42/0.34 → 0.283;
    // flange outstand ψ = 1: c/t = 56.45/10.7 = 5.28 against 21 √0.43 → 0.383.
    CheckRun run = Check(ipe, 0, 0, 0, 0, 150.0, 0);
    EXPECT_TRUE(run.bits & kMemberCtDone);
    EXPECT_NEAR(run.out[6], 35.0 / (42.0 / 0.34), 0.002);
    EXPECT_NEAR(run.out[7], 5.28 / (21.0 * std::sqrt(0.43)), 0.002);
    EXPECT_EQ(run.result.class_column, 2);
    EXPECT_NEAR(run.result.U_ct, run.out[7], 1e-12);
    EXPECT_NEAR(run.result.U_max, run.out[8], 1e-12);  // the stress utilisation 1.146 governs
}

TEST_F(MemberCheck, PartialInternalForcesOnTheIpe300) {
    Description ipe = Ipe300(3, 0, 4, 0x1000);
    ASSERT_EQ(Check_TSV_Section(1, ipe.ints, ipe.floats, ipe.name, 0), kTsvApplies);
    CheckRun run = Check(ipe, 0, 0, 0, 0, 100.0, 0);
    EXPECT_EQ(run.bits, 0x4F00u);
    // M_pl of the plates: (15 · 1.07 · 28.93 + 0.71 · 28.93²/4) · 23.5 / 100 = 144.0 kNm.
    EXPECT_NEAR(run.out[5], (15 * 1.07 * 28.93 + 0.71 * 28.93 * 28.93 / 4) * 23.5 / 100, 0.01);
    // U_pl = 100/144.0 = 0.694, raised to the search's 1/λ* by at most 1/0.995.
    EXPECT_GE(run.out[8], 0.694);
    EXPECT_LE(run.out[8], 0.698);
    EXPECT_EQ(run.out[4], 0.0);  // a plastic method ran: no governing elastic stress
    EXPECT_EQ(run.result.final_flags & kCheckTsv, kCheckTsv);
    EXPECT_TRUE(run.result.tsv.flags & kTsvComplete);
}

TEST_F(MemberCheck, AModelThatCannotBeBuilt) {
    // A parametric I without plate thicknesses has no thin-walled model.
    Description broken = Description::Parametric(1, {30.0f, 15.0f, 0.0f, 0.0f});
    Set_Codes(&broken, 2, 1, 7, 0x700);
    CheckRun run = Check(broken, -10.0, 1, 2, 3, 4, 5);
    EXPECT_EQ(run.bits, 0x1F008000u);
    for (double o : run.out) EXPECT_EQ(o, 0.0);
    EXPECT_EQ(run.result.result_bits, 0x1F008000u);
    EXPECT_EQ(run.result.U_max, 0.0);
}

TEST_F(MemberCheck, ValuesOnlyCheckBucklesOnItsOwnValues) {
    // First an IPE 300 check leaves its model current.
    Description ipe = Ipe300();
    Check(ipe, -100.0, 0, 0, 0, 10.0, 0);
    // A section given by A = 50 cm², I = 1000 cm⁴, W = ±100 cm³ (S235, shape −1) in space
    // with in-plane buckling, β 1, L 4.2 m.
    Description v = Description::By_Values(0.005f, 1e-5f, -1e-4f, 1e-4f);
    v.ints[1] = 5;
    Set_Codes(&v, 2, 0, 4, 0x100);
    v.floats[61] = 1.0f;
    v.floats[62] = 4.2f;
    CheckRun run = Check(v, -100.0, 0, 0, 0, 10.0, 0);
    // σ_o = N/A − M/W = −20000 − 100000 kN/m² → −120 N/mm², σ_u = +80 N/mm²; U = 120/235.
    EXPECT_NEAR(run.out[0], -120.0, 1e-3);
    EXPECT_NEAR(run.out[1], 80.0, 1e-3);
    EXPECT_NEAR(run.out[8], 120.0 / 235.0, 1e-6);
    EXPECT_EQ(run.bits, 0x2900u | kCheckBucklingPlane);
    // By hand from its own values: i = √(1000/50) = 4.4721 cm, λ_1 = π √(21000/23.5) = 93.913,
    // λ̄ = 420 / (4.4721 · 93.913) = 1.00003; curve "?" (α 0.76):
    // Φ = 0.5 (1 + 0.76 (λ̄ − 0.2) + λ̄²), χ = 1/(Φ + √(Φ² − λ̄²)), U = 100 / (χ · 23.5 · 50).
    const double lambda = 420.0 / (std::sqrt(20.0) * 3.141592653589793 * std::sqrt(21000.0 / 23.5));
    const double Phi = 0.5 * (1.0 + 0.76 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1.0 / (Phi + std::sqrt(Phi * Phi - lambda * lambda));
    EXPECT_NEAR(chi, 0.467, 0.001);
    EXPECT_NEAR(run.out[9], 100.0 / (chi * 23.5 * 50.0), 1e-4);
    EXPECT_NEAR(run.result.U_b, run.out[9], 1e-12);
}

TEST_F(MemberCheck, FlexuralBucklingOfTheIpe300) {
    Description ipe = Ipe300(2, 0, 4, 0x200);
    // Build once to read the model's A and I_z, then choose L so that λ̄ = 1 about z.
    Check(ipe, -1.0, 0, 0, 0, 0, 0);
    const double A = Model().values.A, I_z = Model().values.I_z;
    const double lambda_1 = 3.141592653589793 * std::sqrt(21000.0 / 23.5);
    ipe.floats[63] = 1.0f;
    ipe.floats[64] = static_cast<float>(std::sqrt(I_z / A) * lambda_1 / 100.0);
    CheckRun run = Check(ipe, -500.0, 0, 0, 0, 0, 0);
    EXPECT_EQ(run.bits & kCheckBuckling, kCheckBucklingOut);
    // λ̄ 1.0 on curve b (rolled I, h/b 2 > 1.2, t_f ≤ 40 mm, about z):
    // Φ = 0.5 (1 + 0.34 · 0.8 + 1) = 1.136, χ = 1/(1.136 + √(1.136² − 1)) = 0.597
    // (EN 1993-1-1 Table 6.1: 0.5970); U = 500 / (χ · 23.5 · A).
    const double chi = 1.0 / (1.136 + std::sqrt(1.136 * 1.136 - 1.0));
    EXPECT_NEAR(chi, 0.597, 0.0005);
    EXPECT_NEAR(run.out[9], 500.0 / (chi * 23.5 * A), 2e-4);

    // Tension needs no check: U_b 0, the requested bit is set, and the line tells why.
    Capture_Report();
    run = Check(ipe, 50.0, 0, 0, 0, 0, 0);
    EXPECT_EQ(run.out[9], 0.0);
    EXPECT_TRUE(run.bits & kCheckBucklingOut);
    EXPECT_NE(Report().find("Knicken:  N = 50.00 kN > 0,  Nachweis nicht erforderlich !!!\n"), std::string::npos);
}

TEST(BucklingCurve, CurvesByFamilyThicknessAndGrade) {
    struct Case {
        const char* what;
        int weak;
        std::uint32_t grade;
        int family;
        double h_over_b, t;
        int rolled;
        int curve;
    };
    const Case cases[] = {
        {"rolled I, h/b 1.2, S355, strong", 0, 7, 1, 1.2, 20.0, 1, kCurveB},
        {"rolled I, h/b 1.2, S355, weak", 1, 7, 1, 1.2, 20.0, 1, kCurveC},
        {"rolled I, h/b 1.2, S460 N", 0, 12, 1, 1.2, 20.0, 1, kCurveA},
        {"rolled I, h/b 1.2, S460 M, weak", 1, 0x1000D, 1, 1.2, 20.0, 1, kCurveA},
        {"rolled I, h/b 2, t 20, strong", 0, 5, 1, 2.0, 20.0, 1, kCurveA},
        {"rolled I, h/b 2, t 20, S460", 1, 12, 1, 2.0, 20.0, 1, kCurveA0},
        {"rolled I, h/b 1.3, t above 100", 0, 5, 1, 1.3, 100.002, 1, kCurveUnknown},
        {"rolled I, h/b 1.2, t above 100", 1, 5, 1, 1.2, 120.0, 1, kCurveD},
        {"rolled angle", 1, 5, 5, 1.0, 10.0, 1, kCurveB},
        {"rolled tube", 0, 5, 7, 1.0, 10.0, 1, kCurveC},
        {"welded I, t 45, strong", 0, 5, 1, 2.0, 45.0, 0, kCurveC},
        {"welded I, t 45, weak", 1, 5, 1, 2.0, 45.0, 0, kCurveD},
        {"welded I, t 40, weak", 1, 5, 1, 2.0, 40.0, 0, kCurveC},
        {"parametric shape 5", 0, 5, 5, 1.0, 10.0, 0, kCurveB},
        {"parametric shape 9", 0, 5, 9, 1.0, 10.0, 0, kCurveUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Buckling_Curve(c.weak, c.grade, c.family, c.h_over_b, c.t, c.rolled), c.curve);
    }
    EXPECT_EQ(Buckling_Imperfection(kCurveUnknown), 0.76);
    EXPECT_STREQ(Buckling_Curve_Name(kCurveUnknown), "?");
    EXPECT_EQ(Buckling_Imperfection(kCurveA0), 0.13);
    EXPECT_EQ(Buckling_Imperfection(kCurveD), 0.76);
}

}  // namespace
