// Plastic interaction formulas of the five standard section types.

#include "membercheck/interaction_formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Design strength 235 N/mm² = 235000 kN/m²; areas in m², moduli in m³.
constexpr double f = 235000.0;

TEST(InteractionFormula, DoubleTeeShearRanges) {
    // A 0.01, shear area 1 × 0.001, W_pl 0.001: V_pl = 0.001 f / √3 = 135.677 kN, M_pl = 235 kNm.
    const double v[6] = {0.01, 1.0, 0.001, 0.001, f, 0.0};
    const double V_pl = 0.001 * f / std::sqrt(3.0);
    double M_gr = 0.0, U = 0.0, error[2] = {0.0, 0.0};
    int exceeded = -1;
    // n ≤ 0.1, s 0.95: M_gr = 1.1363636 (1 − 0.37 · 0.95) M_pl = 173.19 kNm, U = max(0.95, 50/173.19).
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, 50.0, 0.95 * V_pl, v, 1, &M_gr, &exceeded, &U, error), 0);
    EXPECT_NEAR(M_gr, 1.1363636363636365 * (1.0 - 0.37 * 0.95) * 235.0, 1e-9);
    EXPECT_NEAR(U, 0.95, 1e-12);
    EXPECT_EQ(exceeded, 0);
    // s 1.05: shear too large, ratio 1.05 against 0.90, U = 1.05 / 0.9.
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, 50.0, 1.05 * V_pl, v, 1, &M_gr, &exceeded, &U, error), 2);
    EXPECT_NEAR(error[0], 1.05, 1e-12);
    EXPECT_NEAR(error[1], 0.9, 1e-12);
    EXPECT_NEAR(U, 1.05 / 0.9, 1e-12);
    // n 0.5, s 0: M_gr = 1.1111 (1 − 0.5) M_pl = 130.56 kNm; the sign of M is kept.
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, -0.5 * 0.01 * f, -140.0, 0.0, v, 1, &M_gr, &exceeded, &U, error), 0);
    EXPECT_NEAR(M_gr, -1.1111111111111112 * 0.5 * 235.0, 1e-9);
    EXPECT_EQ(exceeded, 1);
    EXPECT_NEAR(U, 140.0 / (1.1111111111111112 * 0.5 * 235.0), 1e-12);
    // n 0.5, s 0.5: M_gr = 1.25 M_pl (1 − 0.89 · 0.5 − 0.33 · 0.5).
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.5 * 0.01 * f, 10.0, 0.5 * V_pl, v, 1, &M_gr, &exceeded, &U, error),
              0);
    EXPECT_NEAR(M_gr, 1.25 * 235.0 * (1.0 - 0.445 - 0.165), 1e-9);
    // n above 1.
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 1.2 * 0.01 * f, 10.0, 0.0, v, 1, &M_gr, &exceeded, &U, error), 1);
    EXPECT_NEAR(U, 1.2, 1e-12);
}

TEST(InteractionFormula, TwoFlangesReadTheFlangesBySignOfM) {
    // Flanges 0.004 and 0.002 m², web 0.003 m², 0.3 m apart: A 0.009, N_pl 2115 kN, M_0 = 634.5 kNm.
    const double v[6] = {0.004, 0.002, 0.003, 0.3, f, 0.0};
    double M_gr = 0.0, U = 0.0;
    int exceeded = 0;
    // N 0 gives M_pl either way: the plastic neutral axis 0.05 m below the larger flange,
    // M_pl = f (0.004·0.05 + 0.002·0.25 + 0.0005·0.025 + 0.0025·0.125) = 240.875 kNm.
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, 10.0, 0.0, v, 2, &M_gr, &exceeded, &U, nullptr), 0);
    EXPECT_NEAR(M_gr, 240.875, 1e-6);
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, -10.0, 0.0, v, 2, &M_gr, &exceeded, &U, nullptr), 0);
    EXPECT_NEAR(M_gr, -240.875, 1e-6);
    // Compression n = −N/N_pl = 0.2 (α_a, α_b, ω = 4/9, 2/9, 1/3 for M ≥ 0):
    // M ≥ 0: M_0 [0.25 (1 − 4/9 − 0.2)(0.2 − 1 + 4/9)/ω + (ω/2 + 4/9)(0.8)] = 250.04 kNm;
    // M < 0 (flanges exchanged, n ≥ 1 − 2·4/9): M_0 (0.8)(ω/2 + 2/9) = 197.40 kNm.
    const double N = -0.2 * 2115.0, M_0 = 634.5, w = 1.0 / 3.0;
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, N, 10.0, 0.0, v, 2, &M_gr, &exceeded, &U, nullptr), 0);
    EXPECT_NEAR(M_gr, M_0 * (0.25 * (1 - 4.0 / 9 - 0.2) * (0.2 - 1 + 4.0 / 9) / w + (w / 2 + 4.0 / 9) * 0.8), 1e-6);
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, N, -10.0, 0.0, v, 2, &M_gr, &exceeded, &U, nullptr), 0);
    EXPECT_NEAR(M_gr, -M_0 * 0.8 * (w / 2 + 2.0 / 9), 1e-6);
}

TEST(InteractionFormula, BoxStopsAtNJustBelowOne) {
    // Webs 0.002 m² each, flanges 0.004 m²: N_pl = f · 0.008 = 1880 kN.
    const double v[6] = {0.002, 0.004, 0.3, 0.0, f, 1000.0};
    double M_gr = 0.0, U = 0.0, error[2];
    int exceeded = 0;
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.9995 * 1880.0, 1.0, 0.0, v, 4, &M_gr, &exceeded, &U, error), 1);
    EXPECT_NEAR(U, 0.9995, 1e-9);
    // N 0: M_gr = 0.25 · 0.3 (1 − 0.5) N_pl = 70.5 kNm, capped at 1.25e-6 f W_el = 293.75 kNm.
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, 10.0, 0.0, v, 4, &M_gr, &exceeded, &U, error), 0);
    EXPECT_NEAR(M_gr, 70.5, 1e-9);
    // A small elastic modulus caps it: 1.25e-6 · f · 200 = 58.75 kNm.
    const double capped[6] = {0.002, 0.004, 0.3, 0.0, f, 200.0};
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, 10.0, 0.0, capped, 4, &M_gr, &exceeded, &U, error), 0);
    EXPECT_NEAR(M_gr, 58.75, 1e-9);
}

TEST(InteractionFormula, TubeAndUnknownType) {
    // Tube d 0.2 m, t 0.01 m: N_pl = π f d t = 1476.5 kN, M_pl = d N_pl / π = 94 kNm.
    const double v[6] = {0.2, 0.01, 0.0, 0.0, f, 1e6};
    double M_gr = 0.0, U = 0.0;
    int exceeded = 0;
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, 100.0, 0.0, v, 5, &M_gr, &exceeded, &U, nullptr), 4);
    EXPECT_NEAR(U, 100.0 / 94.0, 1e-9);
    // n = 0.5: M_gr = cos(π/4) M_pl.
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.5 * 1476.5485472, 10.0, 0.0, v, 5, &M_gr, &exceeded, &U, nullptr),
              0);
    EXPECT_NEAR(M_gr, std::cos(3.141592653589793 / 4.0) * 94.0, 1e-6);
    EXPECT_EQ(Plastic_Interaction_Formula(nullptr, 0.0, 10.0, 0.0, v, 6, &M_gr, &exceeded, &U, nullptr), -1);
    EXPECT_EQ(U, 0.0);
}

}  // namespace
