// The DIN 18800 design helpers: grenz (b/t) of a plate part, the required
// fillet weld, the buckling factor κ and the moment coefficients β_m, β_M.

#include <gtest/gtest.h>

#include <cmath>

#include "typcon_fixture.h"
#include "typified/typcon_din_design.h"

namespace {

using TypConDinDesign = TypConTest;

TEST_F(TypConDinDesign, SlendernessLimitByMethodAndSupport) {
    struct Case {
        const char* what;
        int support, method;
        double f_y, sigma_a, sigma_b, gamma_M;
        double want;
    };
    const Case cases[] = {
        // A 120, B 60: σ₁ 120 at edge a, ψ 0.5, the maximum at the free edge:
        // k_σ = 0.57 − 0.105 + 0.0175 = 0.4825, 19.7·√(240/132)·√0.4825 = 18.45
        {"elastic, free edge, maximum at the free edge", 0, 0, 240, -12, -6, 1.1, 18.45},
        // A 150, B 50: ψ 1/3, the maximum at the supported edge a:
        // k_σ = 0.578/0.6733 = 0.8584, 19.7·√(240/165)·√0.8584 = 22.01
        {"elastic, free edge, maximum at the supported edge", 1, 0, 240, -15, -5, 1.1, 22.01},
        // A 200, B −100: ψ −0.5, 27.1·√(240/220)·√(7.81 + 3.145 + 2.445) = 103.61
        {"elastic, both supported, ψ −0.5", 2, 0, 240, -20, 10, 1.1, 103.61},
        // σ₁ 240, ψ 1: 27.1·1·√(8.2/2.05)·(1 − 0.303) = 37.78
        {"elastic, both supported, uniform", 2, 0, 240, -24, -24, 1.0, 37.777},
        // ψ −1: 27.1·√(7.81 + 6.29 + 9.78) = 27.1·4.8867 = 132.43
        {"elastic, both supported, ψ −1", 2, 0, 240, -24, 24, 1.0, 132.43},
        // 37·√(240/240)/1 = 37
        {"elastic-plastic, both supported, both compressed", 2, 1, 240, -10, -10, 1.1, 37.0},
        // 37/0.5 = 74
        {"elastic-plastic, both supported, both in tension", 2, 1, 240, 10, 10, 1.1, 74.0},
        // 11·√(240/360)·0.8181818 = 9·0.8165 = 7.348
        {"plastic, free edge", 0, 2, 360, -10, -10, 1.1, 7.348},
        // method 5 counts as 1: 11·√(240/360) = 8.981
        {"method above 2 as elastic-plastic", 0, 5, 360, -10, -10, 1.1, 8.981},
        // 32·√(240/240)/1 (37·0.8648648) = 32
        {"plastic, both supported, both compressed", 2, 2, 240, -10, -10, 1.1, 32.0},
        // negative method, ψ −0.5: 37/0.5 = 74
        {"fourth rule set, opposite signs", 2, -1, 240, -20, 10, 1.1, 74.0},
        // negative method, both in tension: 74·√(240/360) = 60.42
        {"fourth rule set, both in tension", 2, -1, 360, 5, 5, 1.1, 60.42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double limit = 999.0;
        TypCon_Limit_Slenderness(c.support, &limit, c.method, c.f_y, c.sigma_a, c.sigma_b, c.gamma_M);
        EXPECT_NEAR(limit, c.want, 0.01);
    }
}

TEST_F(TypConDinDesign, SlendernessLimitOnlyLowers) {
    struct Case {
        const char* what;
        int support, method;
        double sigma_a, sigma_b;
    };
    const Case cases[] = {
        {"elastic, tension only: no limit", 2, 0, 5, 5},
        // 37·s/0 would be infinite: the caller's limit stays
        {"elastic-plastic, both supported, opposite signs", 2, 1, -20, 10},
        // ψ 0 (σ₁ below 1 N/mm²) would divide by zero
        {"fourth rule set, opposite signs, ψ 0", 2, -1, -0.05, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double limit = 999.0;
        TypCon_Limit_Slenderness(c.support, &limit, c.method, 240, c.sigma_a, c.sigma_b, 1.1);
        EXPECT_EQ(limit, 999.0);
    }
    double limit = 20.0;  // smaller than the computed 37
    TypCon_Limit_Slenderness(2, &limit, 1, 240, -10, -10, 1.1);
    EXPECT_EQ(limit, 20.0);
}

TEST_F(TypConDinDesign, RequiredWeldTakesTheRunningSums) {
    double a = 0.0;
    double sigma = 0.0;
    // F_τ 100 kN over 2·5 cm: a 0.9 gives 11.11 > 11, the next throat (the
    // running sum 0.3 + 7·0.1) gives 10.0: above the limit 0.8, result 1.
    EXPECT_EQ(TypCon_Required_Weld(&a, &sigma, nullptr, 5.0, 0.0, 100.0, 11.0, 0.8), 1);
    double sum = 0.3;
    for (int i = 0; i < 7; ++i) sum += 0.1;
    EXPECT_EQ(a, sum);
    EXPECT_EQ(a, 0.9999999999999999);
    EXPECT_NEAR(sigma, 10.0, 1e-12);

    // 60/(2·10·0.3) = 10 ≤ 15: the first throat, within the limit
    EXPECT_EQ(TypCon_Required_Weld(&a, &sigma, nullptr, 10.0, 0.0, 60.0, 15.0, 1.0), 0);
    EXPECT_EQ(a, 0.3);
    EXPECT_NEAR(sigma, 10.0, 1e-12);

    // σ and τ together: √(60² + 80²)/(2·10·a) = 100/(20 a) ≤ 10 needs a 0.5
    EXPECT_EQ(TypCon_Required_Weld(&a, &sigma, nullptr, 10.0, 60.0, 80.0, 10.0, 1.0), 0);
    EXPECT_NEAR(a, 0.5, 1e-12);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(TypConDinDesign, RequiredWeldBeyondThreeCentimetres) {
    double a = 0.0;
    double sigma = 0.0;
    // 1000/(2·5·2.9) = 34.48 > 11: no throat up to 2.9 cm
    EXPECT_EQ(TypCon_Required_Weld(&a, &sigma, nullptr, 5.0, 0.0, 1000.0, 11.0, 0.8), 2);
    EXPECT_EQ(a, 3.0);
    EXPECT_NEAR(sigma, 1000.0 / (2.0 * 5.0 * 2.9), 1e-9);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0],
              std::string("Achtung, Probleme bei der Schwei\xE1nahtberechnung\n"
                          " erf. Nahtdicke wird zu gro\xE1 (erf aw > 30 mm)"));
}

TEST_F(TypConDinDesign, BucklingFactorByCurve) {
    struct Case {
        const char* what;
        int curve;
        double lambda, e, want;
    };
    const Case cases[] = {
        {"stocky member", 0, 0.2, 0.0, 1.0},
        // b: k = 0.5·(1 + 0.34·0.8 + 1) = 1.136, κ = 1/(1.136 + √(1.2905 − 1)) = 0.5970
        {"curve b, λ̄ 1", 1, 1.0, 0.0, 0.59700},
        // c: k = 0.5·(1 + 0.49·1.3 + 2.25) = 1.9435, κ = 1/(1.9435 + √(1.9435² − 2.25)) = 0.31454
        {"curve c, λ̄ 1.5", 2, 1.5, 0.0, 0.31454},
        // a with e 0.1: k = 0.5·(1 + 0.21·0.8 + 1 + 0.1) = 1.134,
        // κ = 1/(1.134 + √(1.285956 − 1)) = 1/(1.134 + 0.534748) = 0.59925
        {"curve a, additional term", 0, 1.0, 0.1, 0.59925},
        // above 3: 1/(4·(4 + 0.76)) = 0.052521
        {"curve d, λ̄ 4", 3, 4.0, 0.0, 0.052521},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double kappa = -1.0;
        EXPECT_EQ(TypCon_Buckling_Factor(c.curve, c.lambda, c.e, &kappa), 0);
        EXPECT_NEAR(kappa, c.want, 5e-5);
    }
}

TEST_F(TypConDinDesign, MomentCoefficients) {
    struct Case {
        const char* what;
        double M_A, M_m, M_B, eta;
        int shape;
        double want_m, want_M;
    };
    const Case cases[] = {
        {"no end moments, shape 1", 0, 50, 0, 10, 1, 1.0, 1.3},
        {"no end moments, shape 2", 0, 50, 0, 10, 2, 1.0, 1.4},
        // ψ 0.25, mean 50 = M_m: β_m max(0.66 + 0.11, 1 − 1/4) = 0.77, β_M 1.8 − 0.175 = 1.625
        {"no transverse load", 80, 50, 20, 4, 1, 0.77, 1.625},
        // ψ 1, |D| 40 > 5, ψ > 0.77: β_m = (1.1·60 + 40)/100 = 1.06,
        // β_M = 1.1 + (1.4 − 1.1)·40/60 = 1.3
        {"transverse load, ψ 1", 60, 100, 60, 10, 2, 1.06, 1.3},
        // ψ 0.5, D 0: β_m max(0.88, 0.8), β_M 1.45
        {"ψ 0.5", 100, 75, 50, 5, 1, 0.88, 1.45},
        // ψ 1: max(1.1, 0.9), β_M 1.1
        {"uniform moment", 100, 100, 100, 10, 1, 1.1, 1.1},
        // ψ −1, M_m 0.01, |D| 0.01 > 0.0005: β_m 1, ΔM 100.01, M_Q 0.01:
        // 2.5 + (1.3 − 2.5)·0.01/100.01 = 2.49988
        {"opposite end moments", 100, 0, -100, 2, 1, 1.0, 2.49988},
        // ψ 0.5, D −25: β_m 1.0, ΔM −60, M_Q −25: 1.45 + (1.3 − 1.45)·25/60 = 1.3875
        {"both negative, share inside the range", -60, -20, -30, 8, 1, 1.0, 1.3875},
        // ψ −1 (< −0.5), no transverse load: β_m max(1 − 1/2, 0.44) = 0.5, β_M 2.5
        {"ψ −1 without transverse load", 100, 0.5, -99.0, 2, 1, 0.5, 2.493},
        // both tiny: ψ 0, b 0.66; mean 0.035 = M_m within 5 %: β_m max(0.875, 0.66), β_M 1.8
        {"tiny end moments without transverse load", 0.05, 0.035, 0.02, 8, 1, 0.875, 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double bm = -9.0, bM = -9.0;
        EXPECT_EQ(TypCon_Moment_Coefficients(c.M_A, c.M_m, c.M_B, c.eta, c.shape, &bm, &bM), 0);
        EXPECT_NEAR(bm, c.want_m, 5e-5);
        EXPECT_NEAR(bM, c.want_M, 5e-5);
    }
}

// Small end moments under a large span moment: M_Q/ΔM = 2.965/0.05 would
// carry β_M to 1.8 − 0.5·59.3 = −27.85 (and +31.45 with all signs turned);
// the share is bounded by 1, so β_M stays within [β_M,Q, β_M,ψ].
TEST_F(TypConDinDesign, MomentCoefficientShareIsBounded) {
    const double cases[][3] = {{0.05, 3, 0.02}, {-0.05, -3, -0.02}};
    for (const auto& c : cases) {
        double bm = 0.0, bM = 0.0;
        EXPECT_EQ(TypCon_Moment_Coefficients(c[0], c[1], c[2], 8, 1, &bm, &bM), 0);
        EXPECT_DOUBLE_EQ(bM, 1.3);
        EXPECT_EQ(bm, 1.0);
    }
}

TEST_F(TypConDinDesign, MomentCoefficientEdges) {
    // M_B 0 with M_A 100: Q = 0.001, ψ = 0.00001; mean 50.0005 = M_m: no
    // transverse load, β_M = 1.8 − 0.000007
    double bm = 0.0, bM = 0.0;
    EXPECT_EQ(TypCon_Moment_Coefficients(100, 50.0005, 0, 10, 1, &bm, &bM), 0);
    EXPECT_NEAR(bM, 1.8 - 0.7 * 0.00001, 1e-12);
    EXPECT_NEAR(bm, 0.9, 1e-12);  // max(0.66 + 0.0000044, 0.9)
}

}  // namespace
