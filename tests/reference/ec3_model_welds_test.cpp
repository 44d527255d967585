// The weld checks of the EN 1993-1-8 model (4.5.3.2 and 4.5.3.3), each with
// a case worked by hand; S235: f_u = 360, beta_w = 0.8, gamma_M2 = 1.25, so
// f_1w,d = 360 / (0.8 * 1.25) = 360 and f_2w,d = 0.9 * 360 / 1.25 = 259.2.

#include "reference/ec3_model_welds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace reference::ec3;

constexpr double kFu = 360, kBeta = 0.8, kGamma = 1.25;

TEST(Ec3ModelWelds, EndPlateWebWeldsUnderShearAndItsLever) {
    // Two fillets a = 4 along a web of 7.1 mm over L = 150, V = 40 kN at
    // e_x = 10 mm: M_y = 0.4 kNm. A_z = 2 * 4 * 150 = 1200 mm², tau_par =
    // 40000 / 1200 = 33.33; I_y = 2 * 4 * 150³ / 12 = 2.25e6 mm⁴, sigma at
    // the ends = 0.4e6 * 75 / 2.25e6 = 13.33: sigma_perp = tau_perp = 13.33
    // / sqrt 2 = 9.43, sigma_1 = (9.43² + 3 (9.43² + 33.33²))^0.5 = 60.74;
    // U = max(60.74 / 360, 9.43 / 259.2) = 0.1687.
    FlatBarWelds w;
    w.h = 150, w.t = 7.1, w.throat[1] = w.throat[2] = 4;
    WeldForces f;
    f.V_z = 40000, f.M_y = 40000 * 10.0;
    const WeldResult r = Weld_Group(w, f, Twist::none, true, kFu, kBeta, kGamma);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.sigma_1, 60.74, 0.01);
    EXPECT_NEAR(r.sigma_2, 9.43, 0.01);
    EXPECT_NEAR(r.U, 60.74 / 360, 1e-4);
    // A tension N = 100 kN adds 100000 / 1200 = 83.33 at every end; at the
    // bottom sigma = 96.67, sigma_perp = tau_perp = 68.35: sigma_1 =
    // (68.35² + 3 (68.35² + 33.33²))^0.5 = 148.40; sigma_perp / f_2w,d =
    // 0.2637 < 148.40 / 360 = 0.4122.
    f.N = 100000;
    const WeldResult t = Weld_Group(w, f, Twist::none, true, kFu, kBeta, kGamma);
    EXPECT_NEAR(t.sigma_2, 68.35, 0.01);
    EXPECT_NEAR(t.sigma_1, 148.40, 0.01);
    EXPECT_NEAR(t.U, 148.40 / 360, 1e-4);
}

TEST(Ec3ModelWelds, FinPlateRingTwistedByTheWebOffset) {
    // A fin plate 210 x 12 welded all round, a = 7, V = 56.2 kN at e_y =
    // 10 mm from the web: M_x = -0.562 kNm. The faces take V: 56200 / (2 *
    // 7 * 210) = 19.116; the ring's twist 0.562e6 / (2 * 210 * 12 * 7) =
    // 15.929 adds on one face: tau_par = 35.045, sigma_1 = sqrt 3 * 35.045
    // = 60.70 (no normal stress: sigma_perp = 0).
    FlatBarWelds w;
    w.h = 210, w.t = 12;
    for (double& a : w.throat) a = 7;
    WeldForces f;
    f.V_z = 56200, f.M_x = -56200 * 10.0;
    const WeldResult r = Weld_Group(w, f, Twist::closed, true, kFu, kBeta, kGamma);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.sigma_1, 60.70, 0.01);
    EXPECT_NEAR(r.sigma_2, 0.0, 1e-9);
}

TEST(Ec3ModelWelds, CleatGroupShearsByTheLinesAlongThem) {
    // A cleat leg 160 high, 70 beyond the gap, a = 4 at top, tip and
    // bottom; half of V = 189.0 kN and N = 224.4 kN: the tip takes 94500 /
    // (4 * 160) = 147.66 along it (sigma_1 = sqrt 3 * 147.66 = 255.75), top
    // and bottom the 112200 / (2 * 4 * 70) = 200.36 along them: sigma_1 =
    // sqrt 3 * 200.36 = 347.03 governs, U = 0.964.
    FlatBarWelds w;
    w.h = 160, w.t = 70, w.throat[0] = w.throat[2] = w.throat[3] = 4;
    WeldForces f;
    f.V_y = -224400 / 2.0, f.V_z = 189000 / 2.0;
    const WeldResult r = Weld_Group(w, f, Twist::none, true, kFu, kBeta, kGamma);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.sigma_1, 347.03, 0.01);
    EXPECT_NEAR(r.U, 347.03 / 360, 1e-4);
    // Without a line along the force the group does not carry it.
    w.throat[0] = w.throat[3] = 0;
    EXPECT_FALSE(Weld_Group(w, f, Twist::none, true, kFu, kBeta, kGamma).ok);
}

TEST(Ec3ModelWelds, PolarTwistOfAnOpenGroup) {
    // Two lines along z, 100 long and 10 apart, a = 5, M_x = 1 kNm: I_y =
    // 2 * 5 * 100³ / 12 = 833333, I_z = 2 * 500 * 5² = 25000, I_p = 858333
    // mm⁴. At a top end tau_y = 1e6 * 50 / I_p = 58.25 across the line,
    // tau_z = 1e6 * 5 / I_p = 5.83 along it: sigma_perp = tau_perp = 41.19,
    // sigma_1 = (41.19² + 3 (41.19² + 5.83²))^0.5 = 82.99, U = 0.2305.
    FlatBarWelds w;
    w.h = 100, w.t = 10, w.throat[1] = w.throat[2] = 5;
    WeldForces f;
    f.M_x = 1e6;
    const WeldResult r = Weld_Group(w, f, Twist::polar, true, kFu, kBeta, kGamma);
    EXPECT_NEAR(r.sigma_1, 82.99, 0.01);
    EXPECT_NEAR(r.U, 82.99 / 360, 1e-4);
}

TEST(Ec3ModelWelds, WorstPointTwistOfAThreeSidedCleatGroup) {
    // A leg 180 high and 50 beyond the gap, a = 4 at top, toe and bottom,
    // M_x = 5 kNm: A = 200 + 200 + 720 = 1120, y_w = (400 * -25 + 720 * -50)
    // / 1120 = -41.07, z_w = 90; I_y = 400 * 90² + 4 * 180³ / 12 = 5 184 000,
    // I_z = 8 * 50³ / 12 + 400 * 16.07² + 720 * 8.93² = 244 048, I_p =
    // 5 428 048 mm⁴; r_max = (41.07² + 90²)^0.5 = 98.93 at the open ends:
    // tau = 5e6 * 98.93 / I_p = 91.13 N/mm² at every point. Simplified:
    // f_vw,d = 360 / (sqrt 3 * 0.8 * 1.25) = 207.85, U = 0.4384, the polar
    // check's own at the farthest end.
    FlatBarWelds w;
    w.h = 180, w.t = 50, w.throat[0] = w.throat[2] = w.throat[3] = 4;
    WeldForces f;
    f.M_x = 5e6;
    const WeldResult worst = Weld_Group(w, f, Twist::worst, false, kFu, kBeta, kGamma);
    const WeldResult polar = Weld_Group(w, f, Twist::polar, false, kFu, kBeta, kGamma);
    EXPECT_NEAR(worst.F_w_Ed, 4 * 91.13, 0.1);
    EXPECT_NEAR(worst.U, 0.4384, 1e-4);
    EXPECT_NEAR(polar.U, worst.U, 1e-9);
    // With the shear along the toe the worst-point stress stays above the
    // point-by-point one.
    f.V_z = 50000;
    EXPECT_GE(Weld_Group(w, f, Twist::worst, true, kFu, kBeta, kGamma).U,
              Weld_Group(w, f, Twist::polar, true, kFu, kBeta, kGamma).U);
}

TEST(Ec3ModelWelds, SimplifiedMethodByTheResultantPerLength) {
    // 4.5.3.3: the end-plate welds above with N = 100 kN: at the bottom
    // sigma = 96.67 and tau = 33.33, (96.67² + 33.33²)^0.5 = 102.25 N/mm²,
    // F_w,Ed = 4 * 102.25 = 409.0 N/mm (kN/m); F_w,Rd = 4 * 360 / (sqrt 3 *
    // 0.8 * 1.25) = 831.4: U = 0.4920.
    FlatBarWelds w;
    w.h = 150, w.t = 7.1, w.throat[1] = w.throat[2] = 4;
    WeldForces f;
    f.N = 100000, f.V_z = 40000, f.M_y = 400000;
    const WeldResult r = Weld_Group(w, f, Twist::none, false, kFu, kBeta, kGamma);
    EXPECT_NEAR(r.F_w_Ed, 409.0, 0.1);
    EXPECT_NEAR(r.F_w_Rd, 831.4, 0.1);
    EXPECT_NEAR(r.U, 409.0 / 831.4, 1e-3);
}

}  // namespace
