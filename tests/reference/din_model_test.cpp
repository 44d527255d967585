// The model of DIN 18800-1, each function on a case worked by hand.

#include "reference/din_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace din;

// El. 401, Table 1: the yield strength falls above 40 mm, the tensile one not.
TEST(DinModel, SteelStrengthByThickness) {
    struct Row {
        Steel steel;
        double t, f_yk, f_uk;
    };
    const Row rows[] = {
        {Steel::S235, 10.0, 240.0, 360.0}, {Steel::S235, 40.0, 240.0, 360.0}, {Steel::S235, 40.5, 215.0, 360.0},
        {Steel::S235, 80.0, 215.0, 360.0}, {Steel::S355, 40.0, 360.0, 510.0}, {Steel::S355, 45.0, 325.0, 510.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_DOUBLE_EQ(Steel_Strength(r.steel, r.t).f_yk, r.f_yk);
        EXPECT_DOUBLE_EQ(Steel_Strength(r.steel, r.t).f_uk, r.f_uk);
    }
}

// El. 746: S235, γ_M = 1.1: σ_R,d = 240/1.1 = 218.18 N/mm² = 21.818 kN/cm²,
// τ_R,d = 218.18/√3 = 125.97 N/mm²; S235 45 mm: 215/1.1 = 195.45.
TEST(DinModel, DesignStresses) {
    EXPECT_NEAR(Sigma_Rd(240.0, 1.1), 21.818, 0.001);
    EXPECT_NEAR(Tau_Rd(240.0, 1.1), 12.597, 0.001);
    EXPECT_NEAR(Sigma_Rd(215.0, 1.1), 19.545, 0.001);
    EXPECT_NEAR(Tau_Rd(360.0, 1.1), 18.895, 0.001);
}

// El. 804: α_a by class and shear plane; M20 10.9 shank: A = π·2.0²/4 =
// 3.1416 cm², 3.1416·0.55·100/1.1 = 157.08 kN; thread, A_S = 2.45 cm²:
// 2.45·0.44·100/1.1 = 98.0 kN; 4.6 thread: 2.45·0.60·40/1.1 = 53.45 kN;
// a fitted M20 (shank 21 mm) 8.8: π·2.1²/4 = 3.4636 cm², ·0.60·80/1.1 = 151.14 kN.
TEST(DinModel, BoltShear) {
    EXPECT_DOUBLE_EQ(Alpha_a(0, false), 0.60);
    EXPECT_DOUBLE_EQ(Alpha_a(1, false), 0.60);
    EXPECT_DOUBLE_EQ(Alpha_a(2, false), 0.60);
    EXPECT_DOUBLE_EQ(Alpha_a(3, false), 0.55);
    EXPECT_DOUBLE_EQ(Alpha_a(0, true), 0.60);
    EXPECT_DOUBLE_EQ(Alpha_a(1, true), 0.60);
    EXPECT_DOUBLE_EQ(Alpha_a(2, true), 0.44);
    EXPECT_DOUBLE_EQ(Alpha_a(3, true), 0.44);
    EXPECT_DOUBLE_EQ(Bolt_Strength(1).f_ubk, 500.0);
    EXPECT_DOUBLE_EQ(Bolt_Strength(2).f_ybk, 640.0);
    EXPECT_NEAR(Bolt_Shear_Resistance(Shear_Area(20.0, false, false, 2.45), 0.55, 1000.0, 1.1), 157.08, 0.01);
    EXPECT_NEAR(Bolt_Shear_Resistance(Shear_Area(20.0, false, true, 2.45), 0.44, 1000.0, 1.1), 98.0, 0.01);
    EXPECT_NEAR(Bolt_Shear_Resistance(Shear_Area(20.0, false, true, 2.45), 0.60, 400.0, 1.1), 53.45, 0.01);
    EXPECT_NEAR(Bolt_Shear_Resistance(Shear_Area(20.0, true, false, 2.45), 0.60, 800.0, 1.1), 151.14, 0.01);
}

// El. 805, d_L = 22 mm:
//   e_1 = 40, e = 70, e_2 = 40 ≥ 33, e_3 = 90 ≥ 66: 1.1·40/22 − 0.3 = 1.70,
//     1.08·70/22 − 0.77 = 2.666: α_l = 1.70 (V_l = 1.0·2.0·1.70·21.82 = 74.18 kN);
//   e_1 = 30 (one row): 1.1·30/22 − 0.3 = 1.20 (V_l = 52.4 kN at t = 10, M20, S235);
//   e_1 = 40, e_2 = 27 (one column): lower line 0.73·40/22 − 0.2 = 1.1273, share
//     (27 − 26.4)/6.6 = 0.0909: 1.1273 + 0.0909·(1.70 − 1.1273) = 1.1794;
//   e_2 = 26.4, e_3 = 52.8 exactly at the lower line; e_1 = 40, e = 70:
//     0.73·40/22 − 0.2 = 1.1273, 0.72·70/22 − 0.51 = 1.781: 1.1273;
//   e_3 = 60 (share (60/22 − 2.4)/0.6 = 0.5455) below e_2 = 40 (share 1):
//     e_1 = 40: 1.1273 + 0.5455·0.5727 = 1.4397;
//   e_3 below 2.4·d_L: clamped to the lower line, 1.1273;
//   e_1 = 80 ≥ 3·d_L, no pitch: 1.1·80/22 − 0.3 = 3.7 → 3.0;
//   no end distance (an inner bolt), e = 50: 1.08·50/22 − 0.77 = 1.6845.
TEST(DinModel, BearingAlpha) {
    struct Row {
        double e1, e, e2, e3, alpha;
    };
    const Row rows[] = {
        {40, 70, 40, 90, 1.70},   {30, 0, 40, 0, 1.20},    {40, 0, 27, 0, 1.1794},   {40, 70, 26.4, 52.8, 1.1273},
        {40, 0, 40, 60, 1.4397},  {40, 0, 40, 40, 1.1273}, {80, 0, 40, 0, 3.0},     {0, 50, 40, 0, 1.6845},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.e1 << " " << r.e << " " << r.e2 << " " << r.e3);
        EXPECT_NEAR(Alpha_l(r.e1, r.e, r.e2, r.e3, 22.0), r.alpha, 0.0005);
    }
    EXPECT_NEAR(Bearing_Resistance(10.0, 20.0, 1.70, 240.0, 1.1), 74.18, 0.01);
    EXPECT_NEAR(Bearing_Resistance(10.0, 20.0, 1.20, 240.0, 1.1), 52.36, 0.01);
    // The 45 mm fin plate: f_y,k = 215, 4.5·2.0·1.70·19.545 = 299.05 kN.
    EXPECT_NEAR(Bearing_Resistance(45.0, 20.0, 1.70, Steel_Strength(Steel::S235, 45.0).f_yk, 1.1), 299.05, 0.01);
}

// El. 829: S235: 0.95·240/1.1 = 207.27 N/mm² = 20.73 kN/cm²; S355: 0.80·360/1.1 = 26.18;
// S235 above 40 mm: 0.95·215/1.1 = 18.57.
// El. 519: 7.1 mm parts: a_max = 0.7·7.1 = 4.97; 45 mm beside 7.1: a_min = √45 − 0.5 =
// 6.21 > 4.97, no fillet weld; thin parts keep a_min = 2 mm (√4 − 0.5 = 1.5).
TEST(DinModel, Welds) {
    EXPECT_NEAR(Sigma_w_Rd(Alpha_w(Steel::S235), 240.0, 1.1), 20.727, 0.001);
    EXPECT_NEAR(Sigma_w_Rd(Alpha_w(Steel::S355), 360.0, 1.1), 26.182, 0.001);
    EXPECT_NEAR(Sigma_w_Rd(Alpha_w(Steel::S235), 215.0, 1.1), 18.568, 0.001);
    const ThroatLimits web = Throat_Limits(7.1, 10.0);
    EXPECT_NEAR(web.a_max, 4.97, 1e-9);
    EXPECT_NEAR(web.a_min, std::sqrt(10.0) - 0.5, 1e-9);
    EXPECT_TRUE(web.Admits(3.0));
    EXPECT_FALSE(web.Admits(8.0));
    const ThroatLimits thick = Throat_Limits(7.1, 45.0);
    EXPECT_NEAR(thick.a_min, 6.208, 0.001);
    EXPECT_TRUE(thick.Empty());
    EXPECT_DOUBLE_EQ(Throat_Limits(4.0, 4.0).a_min, 2.0);
}

// IPE300 notched 40 mm with a bore of 8.5 mm: h_1 = 300 − 40 − 8.5 = 251.5 mm,
// t_w = 7.1, flange 150 × 10.7:
//   A_f = 15·1.07 = 16.05, A_w = 24.08·0.71 = 17.097, A = 33.147 cm²;
//   z_u = (16.05·0.535 + 17.097·(1.07 + 12.04))/33.147 = 7.021 cm, z_o = 18.129;
//   I = 15·1.07³/12 + 16.05·6.486² + 0.71·24.08³/12 + 17.097·6.089² = 2136.7 cm⁴;
//   S_max = 0.71·18.129²/2 = 116.68, S_1 = 16.05·6.486 = 104.10 cm³.
// V = 40 kN at 10 cm: σ_o = 400·18.129/2136.7 = 3.394, τ_max = 40·116.68/(2136.7·0.71)
// = 3.076, σ_1 = 400·5.951/2136.7 = 1.114, τ_1 = 2.745, σ_v = √(1.241 + 22.605) = 4.883.
TEST(DinModel, NotchedTee) {
    const Tee tee = Notched_Tee(251.5, 7.1, 150.0, 10.7);
    EXPECT_NEAR(tee.A, 33.147, 0.001);
    EXPECT_NEAR(tee.z_u, 7.021, 0.001);
    EXPECT_NEAR(tee.z_o, 18.129, 0.001);
    EXPECT_NEAR(tee.I, 2136.7, 0.1);
    EXPECT_NEAR(tee.S_max, 116.68, 0.01);
    EXPECT_NEAR(tee.S_1, 104.10, 0.01);
    const TeeStresses s = Tee_Stresses(tee, 40.0, 10.0);
    EXPECT_NEAR(s.sigma_o, 3.394, 0.001);
    EXPECT_NEAR(s.tau_max, 3.076, 0.001);
    EXPECT_NEAR(s.sigma_1, 1.114, 0.001);
    EXPECT_NEAR(s.tau_1, 2.745, 0.001);
    EXPECT_NEAR(s.sigma_v, 4.883, 0.001);
    // A web strip alone (two notches): a rectangle, τ_max = 1.5·V/A.
    const Tee strip = Notched_Tee(200.0, 10.0, 0.0, 0.0);
    EXPECT_NEAR(Tee_Stresses(strip, 40.0, 10.0).tau_max, 1.5 * 40.0 / 20.0, 1e-9);
}

// Fin plate 150 × 10 on a 7.1 mm web, two bolts in 22 mm holes 70 apart:
// A_n = (150 − 2·22)·10 = 10.6 cm², W_T = 15·1.0²/3 = 5.0 cm³, M_T = 40·(10 + 7.1)/2 mm
// = 34.2 kNcm; τ_V = 1.5·40/10.6 = 5.660, τ_T = 34.2/5.0 = 6.84, τ = 12.50.
// W_n: (1.0·15³/12 − 2·(1.0·2.2³/12 + 1.0·2.2·3.5²))/7.5 = (281.25 − 55.67)/7.5 = 30.08 cm³.
TEST(DinModel, FinPlate) {
    const FinPlateShear f = Fin_Plate_Shear(40.0, 150.0, 10.0, 7.1, 2, 22.0);
    EXPECT_NEAR(f.A_n, 10.6, 1e-9);
    EXPECT_NEAR(f.W_T, 5.0, 1e-9);
    EXPECT_NEAR(f.M_T, 34.2, 1e-9);
    EXPECT_NEAR(f.tau_V, 5.660, 0.001);
    EXPECT_NEAR(f.tau_T, 6.84, 1e-9);
    EXPECT_NEAR(f.tau, 12.50, 0.001);
    const double z[] = {-35.0, 35.0};
    EXPECT_NEAR(Net_Section_Modulus(150.0, 10.0, 22.0, z, 2), 30.077, 0.001);
    // Holes off the middle: 180 × 10 with 26 mm holes at −45 and +35 mm: A_n = 18 − 5.2 =
    // 12.8 cm², the centroid 2.6·(4.5 − 3.5)/12.8 = 0.203 cm toward the upper hole's side;
    // I = 486 − 2·0.1465 ... = 486 − 2.929 − 84.5 − 12.8·0.203² = 398.04 cm⁴; W = 398.04/9.203 = 43.25.
    const double off[] = {-45.0, 35.0};
    EXPECT_NEAR(Net_Section_Modulus(180.0, 10.0, 26.0, off, 2), 43.25, 0.01);
}

}  // namespace
