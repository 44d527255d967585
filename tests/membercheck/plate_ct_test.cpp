// Width-to-thickness limits of one plate part (EN 1993-1-1 Table 5.2, the
// 2025 Table 7.3, DIN 18800, EN 1999-1-1 Table 6.2) and the check of the
// plate lines of a model.

#include "membercheck/plate_ct.h"

#include <gtest/gtest.h>

#include <cmath>

#include "membercheck/check_selection.h"

namespace {

// S235 to EN (ε = 1), compression negative, stresses in N/mm².
PartCtInput En_Part(int kind, double s1, double s2, std::uint32_t flags = 0, std::uint32_t options = 1) {
    return PartCtInput{options, flags, kind, 235.0, 210000.0, 235.0, s1, s2, 1.0, 1.0};
}

PartCtLimits Limits(const PartCtInput& in) {
    PartCtLimits L;
    EXPECT_EQ(Part_Ct_Limits(&in, &L), 1);
    return L;
}

TEST(PartCtLimits, EnSteelTable) {
    struct Case {
        const char* what;
        PartCtInput in;
        double l1, l2, l3;
    };
    const Case cases[] = {
        // Internal part in compression, ψ = 1, α = 1: 396/12 = 33, 456/12 = 38, 42/(0.67 + 0.33) = 42.
        {"internal, compression", En_Part(2, -235.0, -235.0), 33.0, 38.0, 42.0},
        // 2025 tables: 126/(5.5 − 1) = 28, 188/5.53, 38/(0.608 + 0.343 + 0.049) = 38.
        {"internal, compression, 2025", En_Part(2, -235.0, -235.0, 0, 1 | kOptionTables2025), 28.0, 188.0 / 5.53, 38.0},
        // Pure bending ψ = −1: 72, 83 and 42/(0.67 − 0.33) = 123.53.
        {"internal, bending", En_Part(2, -235.0, 235.0), 72.0, 83.0, 42.0 / 0.34},
        // ψ = −2 counts as −1.
        {"internal, beyond bending", En_Part(2, -235.0, 470.0), 72.0, 83.0, 42.0 / 0.34},
        // Tube wall: 50 ε², 70 ε², 90 ε²; 2025 at ψ = 1: 2520/28 = 90.
        {"tube wall", En_Part(-1, -235.0, -235.0), 50.0, 70.0, 90.0},
        {"tube wall, 2025", En_Part(-1, -235.0, -235.0, 0, 1 | kOptionTables2025), 50.0, 70.0, 90.0},
        // Outstand in compression: 9, 10 and 21 √0.43 (k_σ = 0.57 − 0.21 + 0.07).
        {"outstand, compression", En_Part(0, -235.0, -235.0), 9.0, 10.0, 21.0 * std::sqrt(0.43)},
        // Part in tension: no limits.
        {"tension", En_Part(2, 100.0, 100.0), 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartCtLimits L = Limits(c.in);
        EXPECT_NEAR(L.limit[0], c.l1, 1e-9);
        EXPECT_NEAR(L.limit[1], c.l2, 1e-9);
        EXPECT_NEAR(L.limit[2], c.l3, 1e-9);
    }
    PartCtLimits tension = Limits(En_Part(2, 100.0, 100.0));
    EXPECT_EQ(tension.alpha, 0.0);
    EXPECT_EQ(tension.psi, -1000.0);
}

TEST(PartCtLimits, EpsilonAdjustedByTheStress) {
    // S355: ε = √(235/355) = 0.8136; stress 177.5 = f_yd/2: ε_σ = ε √2 with flag bit 0 only.
    PartCtInput in{1, 0, 2, 355.0, 210000.0, 355.0, -177.5, -177.5, 1.0, 1.0};
    PartCtLimits plain = Limits(in);
    EXPECT_NEAR(plain.eps, std::sqrt(235.0 / 355.0), 1e-12);
    EXPECT_NEAR(plain.eps_sigma, plain.eps, 1e-12);
    in.flags = kCtAdjustEpsilon;
    PartCtLimits adjusted = Limits(in);
    EXPECT_NEAR(adjusted.eps_sigma, plain.eps * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(adjusted.limit[2], 42.0 * adjusted.eps_sigma, 1e-9);
    // DIN adjusts always, with ε = √(240/f_y); aluminium never.
    in.options = 0;
    in.flags = 0;
    PartCtLimits din = Limits(in);
    EXPECT_NEAR(din.eps, std::sqrt(240.0 / 355.0), 1e-12);
    EXPECT_NEAR(din.eps_sigma, din.eps * std::sqrt(2.0), 1e-12);
    in.options = 2;
    in.E = 70000.0;
    PartCtLimits alu = Limits(in);
    EXPECT_NEAR(alu.eps, std::sqrt(250.0 / 355.0), 1e-12);
    EXPECT_EQ(alu.eps_sigma, alu.eps);
    // The fire factor 0.85 with flag bit 2.
    in.options = 1;
    in.E = 210000.0;
    in.flags = kCtEpsilonFactor;
    in.eps_factor = 0.85;
    EXPECT_NEAR(Limits(in).eps, 0.85 * std::sqrt(235.0 / 355.0), 1e-12);
}

TEST(PartCtLimits, DinOutstandsReportAlphaOneAndSwappedEdgesAgree) {
    // DIN 18800, f_y 240 (ε = 1), an outstand with tension at one edge.
    PartCtInput din{0, 0, 0, 240.0, 210000.0, 240.0, -240.0, 120.0, 1.0, 1.0};
    PartCtLimits L = Limits(din);
    EXPECT_EQ(L.alpha, 1.0);
    EXPECT_NEAR(L.limit[0], 9.0, 1e-12);
    EXPECT_NEAR(L.limit[1], 11.0, 1e-12);
    // Swapping the edge stresses and the outstand kind gives the same limits.
    for (std::uint32_t options : {0u, 1u, 2u}) {
        SCOPED_TRACE(options);
        PartCtInput a{options, 0, 0, 235.0, 210000.0, 235.0, -200.0, -50.0, 1.0, 1.0};
        PartCtInput b = a;
        b.kind = 1;
        b.sigma_1 = -50.0;
        b.sigma_2 = -200.0;
        PartCtLimits la = Limits(a), lb = Limits(b);
        for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(la.limit[j], lb.limit[j]);
        EXPECT_DOUBLE_EQ(la.k_sigma, lb.k_sigma);
        EXPECT_NEAR(la.psi, 0.25, 1e-12);
    }
}

TEST(PartCtLimits, AluminiumTable) {
    // EN 1999-1-1 Table 6.2, ε = √(250/f_0) = 1 for f_0 250 and E 70000.
    struct Case {
        const char* what;
        int kind;
        std::uint32_t flags;
        double s2;
        double l1, l2, l3;
    };
    const Case cases[] = {
        {"internal, class A, unwelded", 2, 0, -250.0, 11.0, 16.0, 22.0},
        {"internal, class B, welded", 2, kCtAlloyClassB | kCtAlloyWelded, -250.0, 10.0, 13.5, 15.0},
        {"outstand, class A, welded", 0, kCtAlloyWelded, -250.0, 2.5, 4.0, 5.0},
        // ψ = 0: η = 0.7 for an internal part: 11/0.7, 16/0.7, 22/0.7.
        {"internal, ψ 0", 2, 0, 0.0, 11.0 / 0.7, 16.0 / 0.7, 22.0 / 0.7},
        // Tube wall: (β ε)² / 9 with the internal values.
        {"tube", -1, 0, -250.0, 121.0 / 9.0, 256.0 / 9.0, 484.0 / 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartCtInput in{2, c.flags, c.kind, 250.0, 70000.0, 250.0, -250.0, c.s2, 1.0, 1.0};
        PartCtLimits L = Limits(in);
        EXPECT_NEAR(L.limit[0], c.l1, 1e-9);
        EXPECT_NEAR(L.limit[1], c.l2, 1e-9);
        EXPECT_NEAR(L.limit[2], c.l3, 1e-9);
    }
}

TEST(PartCtLimits, SteelTwinsAndMissingInputs) {
    // The twins read γ_M and no E: S235, γ 1.1 gives f_yd 213.6; ε = 1.
    PartCtSteelInput in{1, kCtAdjustEpsilon, 2, 235.0, 1.1, -235.0, -235.0, 1.0, 1.0};
    PartCtSteelLimits L;
    EXPECT_EQ(Part_Ct_Limits_Steel(&in, &L), 1);
    EXPECT_NEAR(L.limit[0], 33.0, 1e-9);
    EXPECT_NEAR(L.limit[2], 42.0, 1e-9);
    // Material kind 2 is no aluminium here but DIN: ε = √(240/235).
    in.options = 2;
    EXPECT_EQ(Part_Ct_Limits_Steel(&in, &L), 1);
    EXPECT_NEAR(L.eps, std::sqrt(240.0 / 235.0), 1e-12);
    // f_y ≤ 0: ε = 1 without the factor.
    in.f_y = 0.0;
    in.flags = kCtEpsilonFactor;
    in.eps_factor = 0.85;
    EXPECT_EQ(Part_Ct_Limits_Steel(&in, &L), 1);
    EXPECT_EQ(L.eps, 1.0);
    EXPECT_EQ(Part_Ct_Limits(nullptr, nullptr), 0);
    CtCheckResult r;
    r.v[0] = 5.0;
    EXPECT_EQ(Check_Parts_Ct(nullptr, &r), 0);
    EXPECT_EQ(r.v[0], 0.0);
}

}  // namespace
