// The DIN 18800 rules beside the plate limit: buckling curves, κ_M, the
// width-to-thickness ratios of a section, and the fillet-weld searches of a
// single weld and of a welded cleat.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "typcon_fixture.h"
#include "typified/typcon_din_design.h"

namespace {

using TypConDinRules = TypConTest;

TEST_F(TypConDinRules, BucklingCurvesBySectionType) {
    struct Case {
        const char* what;
        int type;
        double h, b, t;
        int y, z, third;
    };
    const Case cases[] = {
        {"rolled I, h/b 2, t 1.6", 1, 40, 20, 1.6, 0, 1, 1},
        {"rolled I, h/b 1.5, t 8.0", 1, 30, 20, 8.0, 1, 2, 2},
        {"rolled I, h/b 1.5, t 8.01", 1, 30, 20, 8.01, 3, 3, 3},
        {"rolled I, h/b 1.2 (not above), t 1", 1, 24, 20, 1.0, 1, 2, 2},
        {"rolled I, h/b 2, t 4.001 (still thin)", 1, 40, 20, 4.001, 0, 1, 1},
        {"welded I, t 4.0", -1, 40, 20, 4.0, 1, 2, 2},
        {"welded I, t 5", -1, 40, 20, 5.0, 2, 3, 3},
        {"T section", 2, 10, 10, 1, 2, 2, 2},
        {"angle, negative code", -4, 10, 10, 1, 2, 2, 2},
        {"rectangular hollow", 7, 10, 10, 1, 0, 0, 0},
        {"circular hollow, negative code", -6, 10, 10, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int y = -9, z = -9, third = -9;
        EXPECT_EQ(TypCon_Buckling_Curves(c.type, c.h, c.b, c.t, &y, &z, &third), 0);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
        EXPECT_EQ(third, c.third);
    }
    // Type 5 has no rule: the outputs stay.
    int y = 7, z = 8, third = 9;
    TypCon_Buckling_Curves(5, 30, 20, 1, &y, &z, &third);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(z, 8);
    EXPECT_EQ(third, 9);
}

TEST_F(TypConDinRules, LateralBucklingFactor) {
    struct Case {
        double n, lambda, want;
    };
    const Case cases[] = {
        {2.0, 0.4, 1.0},                   // up to 0.4: 1
        {2.0, 1.2, 0.5704},                // (1/(1 + 1.2⁴))^½ = (1/3.0736)^½ = 0.5704
        {2.5, 1.0, std::pow(0.5, 0.4)},    // (1/(1 + 1))^(1/2.5) = 0.7579
    };
    for (const Case& c : cases) {
        double kappa = -1.0;
        EXPECT_EQ(TypCon_Lateral_Buckling_Factor(c.n, c.lambda, 99.0, -99.0, &kappa), 0);
        EXPECT_NEAR(kappa, c.want, 5e-5) << "n " << c.n << " λ " << c.lambda;
    }
    EXPECT_EQ(TypCon_Max_Abs_Value(1, -7.5, 3, 0, 7.25, -2), 7.5);
}

TEST_F(TypConDinRules, PartLimitByMethod) {
    struct Case {
        const char* what;
        int kind, method;
        double f_y, sigma_a, sigma_b, gamma_M, want;
    };
    const double inf = 999.0;
    const Case cases[] = {
        // 37·√(240/360) = 37·0.81650 = 30.21
        {"elastic-plastic, internal, compressed", 2, 1, 360, -10, -10, 1.1, 30.21},
        // 30.21·32/37 = 26.13
        {"plastic-plastic, internal, compressed", 2, 2, 360, -10, -10, 1.1, 26.13},
        // ρ = √(240/240) = 1; 27.1·(1 − 0.278 − 0.025)·√(8.2/2.05) = 27.1·0.697·2 = 37.78
        {"elastic, internal, uniform ψ 1", 2, 0, 240, -24, -24, 1.0, 37.777},
        // both edges in tension: no change for every method
        {"tension, method 0", 2, 0, 240, 5, 5, 1.1, inf},
        {"tension, method 1", 2, 1, 240, 5, 5, 1.1, inf},
        {"tension, method 2", 0, 2, 240, 5, 5, 1.1, inf},
        {"tension, stress-dependent", 2, -1, 240, 5, 5, 1.1, inf},
        // 0.05 N/mm² of compression is at most 0.1: no change under method 0
        {"nearly no compression", 2, 0, 240, -0.005, -0.005, 1.1, inf},
        // stress-dependent, internal, both compressed: 37·1
        {"stress-dependent, internal", 2, -1, 240, -10, -10, 1.1, 37.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double limit = inf;
        TypCon_Part_Limit(c.kind, 123, c.f_y, c.sigma_a, c.sigma_b, c.gamma_M, &limit, c.method);
        EXPECT_NEAR(limit, c.want, 0.005);
    }
    // A limit already below the rule's value stays.
    double limit = 20.0;
    TypCon_Part_Limit(2, 0, 360, -10, -10, 1.1, &limit, 1);
    EXPECT_EQ(limit, 20.0);
}

TEST_F(TypConDinRules, SectionSlendernessOfAnISection) {
    // I-section b 20, t 1.5, d 40, s 1, r 2 (so r* = max(0.5, 2) = 2):
    // c/t flange (20 − 1 − 4)/3 = 5, web (40 − 4)/1 = 36.
    TypConSlendernessInput in{};
    in.type = 1;
    in.f_y = 240;
    in.gamma_M = 1.1;
    in.r = 2;
    in.b1 = in.b2 = 20;
    in.t1 = in.t2 = 1.5;
    in.d = 40;
    in.s = 1;
    in.A = 100;
    in.W1 = in.W2 = in.W_z = 1000;
    in.method = 1;

    // All in tension: N 1000 kN, no moments; limits stay at 999.
    in.N = 1000;
    double ct1, ct2, ct3, L1 = 999, L2 = 999, L3 = 999;
    TypCon_Section_Slenderness(in, &ct1, &ct2, &ct3, &L1, &L2, &L3);
    EXPECT_NEAR(ct1, 5.0, 1e-12);
    EXPECT_NEAR(ct2, 36.0, 1e-12);
    EXPECT_NEAR(ct3, 5.0, 1e-12);
    EXPECT_EQ(L1, 999.0);
    EXPECT_EQ(L2, 999.0);
    EXPECT_EQ(L3, 999.0);

    // Pure compression N −1000 kN, method 1: flanges 11·1 = 11, web 37·1 = 37.
    in.N = -1000;
    L1 = 2000, L2 = 2000, L3 = 10;
    TypCon_Section_Slenderness(in, &ct1, &ct2, &ct3, &L1, &L2, &L3);
    EXPECT_NEAR(L1, 11.0, 1e-9);
    EXPECT_NEAR(L2, 37.0, 1e-9);
    EXPECT_EQ(L3, 10.0);  // already below

    // Bending M_y 10000 kNcm alone: σ_t = −10, σ_b = +10, the web has one
    // edge in tension (no plastic limit), the first flange 11, the second
    // flange in tension.
    in.N = 0;
    in.M_y = 10000;
    L1 = L2 = L3 = 999;
    TypCon_Section_Slenderness(in, &ct1, &ct2, &ct3, &L1, &L2, &L3);
    EXPECT_NEAR(L1, 11.0, 1e-9);
    EXPECT_EQ(L2, 999.0);
    EXPECT_EQ(L3, 999.0);
}

TEST_F(TypConDinRules, SectionSlendernessOfACircularHollowSection) {
    TypConSlendernessInput in{};
    in.type = 6;
    in.f_y = 240;
    in.gamma_M = 1.0;
    in.b1 = 20;
    in.t1 = 0.5;
    in.A = 10;
    in.W1 = 100;
    double ct1, ct2, ct3, L1 = 999, L2 = 999, L3 = 999;
    // No stress at all: 999, c/t = 20/0.5 = 40.
    TypCon_Section_Slenderness(in, &ct1, &ct2, &ct3, &L1, &L2, &L3);
    EXPECT_NEAR(ct1, 40.0, 1e-12);
    EXPECT_EQ(L1, 999.0);
    // N −100 kN: σ_N = −10, σ_max 10 > 0.1·240 = 24? no, 10 ≤ 24:
    // (90 − (−10)/10)·24/(1·10) = 91·2.4 = 218.4
    in.N = -100;
    TypCon_Section_Slenderness(in, &ct1, &ct2, &ct3, &L1, &L2, &L3);
    EXPECT_NEAR(L1, 218.4, 1e-9);
    // N −300 kN: σ_max 30 > 24: 1680/30 = 56
    in.N = -300;
    TypCon_Section_Slenderness(in, &ct1, &ct2, &ct3, &L1, &L2, &L3);
    EXPECT_NEAR(L1, 56.0, 1e-9);
}

TEST_F(TypConDinRules, UpToTenth) {
    EXPECT_NEAR(TypCon_Up_To_Tenth(0.42), 0.5, 1e-12);  // int(4.2 + 0.99)·0.1
    EXPECT_NEAR(TypCon_Up_To_Tenth(0.31), 0.4, 1e-12);  // int(4.09)
    EXPECT_NEAR(TypCon_Up_To_Tenth(0.3), 0.3, 1e-12);   // int(3.99)
    EXPECT_NEAR(TypCon_Up_To_Tenth(1.0), 1.0, 1e-12);   // int(10.99)
}

TEST_F(TypConDinRules, WeldThicknessSearch) {
    double a = -1, sigma = -1;
    // Zero forces fit at the start throat with σ_w 0.
    EXPECT_EQ(TypCon_Weld_Thickness(10, 0.4, 0, 0, 10, 1.0, 2, &a, &sigma, nullptr), 0);
    EXPECT_EQ(a, 0.4);
    EXPECT_EQ(sigma, 0.0);
    // The same with a0 0.5 above the limit 0.4: code 1.
    EXPECT_EQ(TypCon_Weld_Thickness(10, 0.5, 0, 0, 10, 0.4, 2, &a, &sigma, nullptr), 1);
    EXPECT_EQ(a, 0.5);
    // One weld of 10 cm, F_τ 60, f_w 10: 60/(10·a) ≤ 10 needs a 0.6 from 0.3.
    EXPECT_EQ(TypCon_Weld_Thickness(10, 0.3, 0, 60, 10, 1.0, 1, &a, &sigma, nullptr), 0);
    EXPECT_NEAR(a, 0.6, 1e-12);
    EXPECT_NEAR(sigma, 10.0, 1e-9);
    EXPECT_TRUE(messages.messages().empty());
    // 1000 kN on 5 cm: 1000/(5·2.9) = 69 > 10. The trials run to the first
    // above 2.9 (the running sum from 0.3 reaches 2.9000000000000012), the
    // throat is one step beyond.
    EXPECT_EQ(TypCon_Weld_Thickness(5, 0.3, 0, 1000, 10, 1.0, 1, &a, &sigma, nullptr), 2);
    double last = 0.3;
    while (!(last > 2.9)) last += 0.1;
    EXPECT_EQ(a, last + 0.1);
    EXPECT_NEAR(sigma, 1000.0 / (5.0 * last), 1e-9);
    ASSERT_EQ(messages.messages().size(), 1u);
}

TEST_F(TypConDinRules, WeldThicknessTraceLines) {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    double a, sigma;
    TypCon_Weld_Thickness(10, 0.3, 0, 60, 10, 1.0, 1, &a, &sigma, out);
    std::fflush(out);
    EXPECT_EQ(size, 0u);  // the trace switch is off
    TypCon_Module().TypConDebug = 1;
    TypCon_Weld_Thickness(10, 0.3, 0, 60, 10, 1.0, 1, &a, &sigma, out);
    std::fclose(out);
    EXPECT_EQ(std::string(text), " F_sig =     0.00  F_tau =    60.00  l =    10.00\n"
                                 " fykgs =    10.00  grenz =     1.00\n"
                                 " Schweissnaht : aw_1 =  0.6 sigw =10.00\n");
    std::free(text);
}

TEST_F(TypConDinRules, CleatWeldsForOneForce) {
    TypConCleatWeldResult r{};
    // Mode 0, a 10, b 20, t 1, c 0, V 40, f_w 10: H 20, F = 0.5·10·20/20 = 5.
    // Weld 1: l 10, √(20² + 5²)/(2·10·a) = 20.616/(20a) ≤ 10 → a 0.3 (3.436 at 0.3).
    // Weld 2: l 20, 20/(40a) → 0.3 (1.667). Weld 3: l 10, 5/(20a) → 0.3 (0.833).
    EXPECT_EQ(TypCon_Cleat_Welds(10, 20, 1, 0, 40, 10, 0, &r, nullptr), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.throat[i], 0.3);
    EXPECT_NEAR(r.stress[0], std::hypot(20.0, 5.0) / 6.0, 1e-9);
    EXPECT_NEAR(r.stress[1], 20.0 / 12.0, 1e-9);
    EXPECT_NEAR(r.stress[2], 5.0 / 6.0, 1e-9);
    EXPECT_EQ(r.force[0], 5.0);
    EXPECT_EQ(r.force[1], 20.0);
    EXPECT_EQ(r.force[2], 5.0);

    // Mode 1, V 400: H 200, F = 200·10/20 = 100; weld 1 √(200² + 100²)/(20a)
    // = 223.6/(20a) ≤ 10 → a 1.2 > 0.7·1: code 1, every output 0.
    r.force[0] = 99;
    EXPECT_EQ(TypCon_Cleat_Welds(10, 20, 1, 0, 400, 10, 1, &r, nullptr), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.throat[i], 0.0);
        EXPECT_EQ(r.stress[i], 0.0);
        EXPECT_EQ(r.force[i], 0.0);
    }
}

TEST_F(TypConDinRules, CleatWeldsForTwoForces) {
    TypConCleatWeldResult one{}, two{};
    // Equal forces: the first run alone. Mode 0, a 10, b 20, e 2, l1 10,
    // l2 20, V 40: H 20, F = 20·(10 − 2)/20 = 8.
    TypCon_Cleat_Welds_Two_Loads(10, 20, 2, 10, 20, 1.0, 0, 40, 40, 10, 0, &one, nullptr);
    EXPECT_EQ(one.force[0], 8.0);
    EXPECT_EQ(one.force[1], 20.0);
    EXPECT_EQ(one.throat[0], 0.3);

    // V 40 and 160 in either order, mode 1: the larger run, H 80, F = 80·10/20
    // = 40; weld 1 √(80² + 40²)/(20a) = 89.44/(20a) ≤ 10 → a 0.5 (8.94).
    TypCon_Cleat_Welds_Two_Loads(10, 20, 2, 10, 20, 1.0, 0, 160, 40, 10, 1, &two, nullptr);
    EXPECT_NEAR(two.throat[0], 0.5, 1e-12);
    EXPECT_NEAR(two.stress[0], std::hypot(80.0, 40.0) / 10.0, 1e-9);
    EXPECT_EQ(two.force[0], 40.0);
    EXPECT_EQ(two.force[1], 80.0);
    EXPECT_EQ(two.force[2], 40.0);
    // mode 1 has no third weld
    EXPECT_EQ(two.throat[2], 0.0);
}

}  // namespace
