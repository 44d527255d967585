// Bolt shear and bearing to DIN 18800-1 (El. 804 and 805), the running
// maximum and the half-centimetre rounding.

#include <gtest/gtest.h>

#include <string>

#include "typcon_fixture.h"
#include "typified/typcon_shared_calc.h"

namespace {

class TypConSharedCalc : public TypConTest {
protected:
    TypConRecord record{};
};

TEST_F(TypConSharedCalc, BoltShearResistance) {
    struct Case {
        int cls;
        double clearance;
        int planes;
        double want;
    };
    const Case cases[] = {
        // 10.9: 0.55 · 100 · π · 2.0² / 4 / 1.1 = 157.08 kN
        {3, 2.0, 1, 157.08},
        // 4.6: 0.6 · 40 · π · 2.0² / 4 / 1.1 = 68.54 kN
        {0, 2.0, 1, 68.54},
        // 8.8 keeps 0.6 on the shank: 0.6 · 80 · π · 2.0² / 4 / 1.1 = 137.09 kN
        {2, 2.0, 1, 137.09},
        // two planes: 2 · 68.544 = 137.09 kN
        {0, 2.0, 2, 137.09},
        // fitted (0.3 mm): the hole diameter 2.1 cm, 0.6 · 40 · π · 2.1² / 4 / 1.1 = 75.57 kN
        {0, 0.3, 1, 75.57},
    };
    for (const Case& c : cases) {
        Init_Din_Record(&record, c.cls, 0);
        record.Bolt.HoleClearance = c.clearance;
        double V = 0.0;
        EXPECT_EQ(TypCon_Bolt_Shear_Resistance(&record.Bolt, 1.1, c.planes, &V), 0);
        EXPECT_NEAR(V, c.want, 0.005);
        // The shank form is the one without a thread in the shear plane.
        double shank = 0.0;
        TypCon_Bolt_Shear_Resistance_At(&record.Bolt, 1.1, c.planes, 0, &shank);
        EXPECT_DOUBLE_EQ(shank, V);
    }
}

TEST_F(TypConSharedCalc, ThreadInTheShearPlaneTakesTheStressArea) {
    struct Case {
        int cls;
        int planes;
        double want;
    };
    const Case cases[] = {
        // 10.9 M20: alpha_a 0.44, A_s 2.45 cm²: 0.44 · 100 · 2.45 / 1.1 = 98.0 kN (the shank: 157.08)
        {3, 1, 98.0},
        // 4.6 M20: 0.6 · 40 · 2.45 / 1.1 = 53.45 kN (the shank: 68.54)
        {0, 1, 53.45},
        // 5.6 M20: 0.6 · 50 · 2.45 / 1.1 = 66.82 kN
        {1, 1, 66.82},
        // 8.8 M20 takes 0.44 in the thread like 10.9 (El. 804), not the
        // shank's 0.6: 0.44 · 80 · 2.45 / 1.1 = 78.40 kN (0.6 gave 106.91)
        {2, 1, 78.40},
        // 8.8, two planes: 0.44 · 80 · 2 · 2.45 / 1.1 = 156.80 kN
        {2, 2, 156.80},
    };
    for (const Case& c : cases) {
        Init_Din_Record(&record, c.cls, 0);
        double V = 0.0;
        EXPECT_EQ(TypCon_Bolt_Shear_Resistance_At(&record.Bolt, 1.1, c.planes, 1, &V), 0);
        EXPECT_NEAR(V, c.want, 0.005);
    }
}

TEST_F(TypConSharedCalc, BearingFactorAndDistanceCodes) {
    Init_Din_Record(&record);  // M20, Δd 2: d_L = 2.2 cm, d_Sch = 2.0 cm; f_y,k 24 kN/cm²
    const double d_L = 2.2;
    struct Case {
        const char* what;
        int direction;
        double e, e_1, e_2, e_3;
        int code;
        double alpha;
    };
    const Case cases[] = {
        // r = 2.727, r_2, r_3 large: 1.1 r - 0.3 = 2.700
        {"end distance, full form", 1, 0, 6.0, 8.5, 7.0, 0, 2.7},
        // r = 3.18: 1.08 r - 0.77 = 2.6664
        {"spacing, full form", 0, 7.0, 0, 8.5, 7.7, 0, 1.08 * 7.0 / 2.2 - 0.77},
        // r_2 = 1.2 exactly, r = 0.2: 0.73 · 0.2 - 0.2 < 0, raised to 0.001; code 1
        {"end distance far too short", 1, 0, 0.2 * d_L, 1.2 * d_L, 3.0 * d_L, 1, 0.001},
        // r = 2.0: 1.08 · 2 - 0.77 = 1.39; code 4
        {"spacing too short", 0, 2.0 * d_L, 0, 2.0 * d_L, 4.0 * d_L, 4, 1.39},
        // r_3 = 2.0 < 2.4: code 3; r_2 = 1.4 would give (1.4 - 1.2) / 0.3 = 0.667 of the way to the
        // full form, r_3 (2.0 - 2.4) / 0.6 = -0.667: the spacing governs,
        // 0.73 · 3 - 0.2 - 0.667 · (0.37 · 3 - 0.1) = 1.317
        {"spacing across too short", 1, 0, 3.0 * d_L, 1.4 * d_L, 2.0 * d_L, 3,
         0.73 * 3 - 0.2 + (2.0 - 2.4) / 0.6 * (0.37 * 3 - 0.1)},
        // e_1 = 40 mm, e_2 far, e_3 = 60 mm: r = 1.818, r_3 = 2.727, (2.727 - 2.4) / 0.6 = 0.545;
        // 0.73 r - 0.2 = 1.127, 1.1 r - 0.3 = 1.700: 1.127 + 0.545 · 0.573 = 1.440 (not 1.700 from e_2)
        {"spacing across governs the interpolation", 1, 0, 4.0, 8.5, 6.0, 0,
         (0.73 * 4.0 / 2.2 - 0.2) + (6.0 / 2.2 - 2.4) / 0.6 * (0.37 * 4.0 / 2.2 - 0.1)},
        // r_2 = 1.0 < 1.2: code 2; 0.73 · 3 - 0.2 - 0.2 · 1.01 / 0.3
        {"edge distance too short", 1, 0, 3.0 * d_L, 1.0 * d_L, 3.0 * d_L, 2,
         0.73 * 3 - 0.2 - 0.2 * (0.37 * 3 - 0.1) / 0.3},
        // r = 5: 5.2, capped at 3.0
        {"capped", 1, 0, 5.0 * d_L, 2.0 * d_L, 4.0 * d_L, 0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double R = -1.0;
        EXPECT_EQ(TypCon_Bearing_Resistance(&record.Bolt, &record.Steel, 1.1, c.direction, 0.7, c.e, c.e_1, c.e_2,
                                            c.e_3, 0, 0, 0, &R),
                  c.code);
        EXPECT_NEAR(TypCon_Module().TypConLastAlpha, c.alpha, 1e-9);
        if (std::string(c.what) == "spacing across governs the interpolation") {
            EXPECT_NEAR(TypCon_Module().TypConLastAlpha, 1.440, 0.0005);
        }
        // d_Sch · alpha_l · t · f_y,k / γ_M
        EXPECT_NEAR(R, 2.0 * c.alpha * 0.7 * 24.0 / 1.1, 1e-9);
    }
}

// f_y,k follows the part's thickness, DIN 18800-1, Table 1: S235 240 N/mm²
// up to 40 mm, 215 above; S355 360 and 325. M20 (d_Sch 2.0 cm), alpha_l at
// its cap 3.0 (e = 5 d_L, all across full):
//   S235, 40 mm: 2.0 · 3.0 · 4.0 · 24.0 / 1.1 = 523.64 kN; 45 mm: 2.0 · 3.0 · 4.5 · 21.5 / 1.1 = 527.73 kN
//   S355, 45 mm: 2.0 · 3.0 · 4.5 · 32.5 / 1.1 = 797.73 kN (with 36.0: 883.64)
TEST_F(TypConSharedCalc, YieldStrengthFollowsThePartsThickness) {
    struct Case {
        int grade;
        double t, f_yk, want;
    };
    const Case cases[] = {
        {5, 4.0, 24.0, 523.64},
        {5, 4.5, 21.5, 527.73},
        {7, 4.0, 36.0, 785.45},
        {7, 4.5, 32.5, 797.73},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Init_Din_Record(&record);
        TypCon_SetSteelGradeCode(&record.Steel, c.grade);
        EXPECT_DOUBLE_EQ(TypCon_Part_Fyk(record.Steel.Grade[1], c.t), c.f_yk);
        double R = 0.0;
        TypCon_Bearing_Resistance(&record.Bolt, &record.Steel, 1.1, 0, c.t, 5.0 * 2.2, 0, 3.0 * 2.2, 6.0 * 2.2, 0, 0,
                                  0, &R);
        EXPECT_NEAR(R, 2.0 * 3.0 * c.t * c.f_yk / 1.1, 1e-9);
        EXPECT_NEAR(R, c.want, 0.005);
    }
}

TEST_F(TypConSharedCalc, InterpolationMeetsTheFullFormAtOnePointFive) {
    Init_Din_Record(&record);
    double at_limit = 0, beyond = 0;
    // e_2 = 1.5 d_L (interpolated at q = 1.5) against e_2 just above (full form)
    TypCon_Bearing_Resistance(&record.Bolt, &record.Steel, 1.1, 1, 1.0, 0, 6.0, 1.5 * 2.2, 10, 0, 0, 0, &at_limit);
    TypCon_Bearing_Resistance(&record.Bolt, &record.Steel, 1.1, 1, 1.0, 0, 6.0, 1.6 * 2.2, 10, 0, 0, 0, &beyond);
    EXPECT_NEAR(at_limit, beyond, 1e-9);
}

TEST_F(TypConSharedCalc, OldFormKeepsANegativeFactorAndSortsTheDistances) {
    Init_Din_Record(&record);
    TypCon_Module().TypConLastAlpha = 7.0;
    double R = 0;
    // across 3 d_L and 1.2 d_L: sorted to e_2 = 1.2 d_L; 0.73 · 0.2 - 0.2 = -0.054
    EXPECT_EQ(TypCon_Bearing_Resistance_Old(&record.Bolt, &record.Steel, 1.1, 0, 1.0, 0.2 * 2.2, 3.0 * 2.2,
                                            1.2 * 2.2, 0, 0, 0, &R),
              1);
    EXPECT_NEAR(R, 2.0 * -0.054 * 1.0 * 24.0 / 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(TypCon_Module().TypConLastAlpha, 7.0);
}

TEST_F(TypConSharedCalc, PreloadedBoltsGainHalfAFactorOrFail) {
    Init_Din_Record(&record, 2, 1);  // 8.8 preloaded, F_v = 112 kN
    const double v = 24.0 / 1.1;      // a fully used plate
    double R = -5.0;
    // alpha_l 1.39 (spacing r = 2.0, see above) + 0.5; T = 0
    EXPECT_EQ(TypCon_Bearing_Resistance(&record.Bolt, &record.Steel, 1.1, 0, 1.0, 2.0 * 2.2, 0, 2.0 * 2.2,
                                        4.0 * 2.2, v, 0, 0, &R),
              4);
    EXPECT_NEAR(TypCon_Module().TypConLastAlpha, 1.89, 1e-9);
    // 1.15 · 60 / (0.5 · 112) · 1.1 = 1.355 > 1: the preload test fails, no resistance
    R = -5.0;
    EXPECT_EQ(TypCon_Bearing_Resistance(&record.Bolt, &record.Steel, 1.1, 0, 1.0, 2.0 * 2.2, 0, 2.0 * 2.2,
                                        4.0 * 2.2, v, 0, 60, &R),
              1);
    EXPECT_DOUBLE_EQ(R, -5.0);
    // slip-resistant bolts are not tested
    record.Bolt.Mode = 2;
    EXPECT_EQ(TypCon_Bearing_Resistance(&record.Bolt, &record.Steel, 1.1, 0, 1.0, 2.0 * 2.2, 0, 2.0 * 2.2,
                                        4.0 * 2.2, v, 0, 60, &R),
              4);
}

TEST(TypConRounding, HalfCentimetres) {
    double out = 0;
    TypCon_Round_Up_Half_Cm(2.31, &out);
    EXPECT_DOUBLE_EQ(out, 2.5);
    TypCon_Round_Up_Half_Cm(2.0, &out);
    EXPECT_DOUBLE_EQ(out, 2.0);
    TypCon_Round_Up_Half_Cm(0.8, &out);
    EXPECT_DOUBLE_EQ(out, 1.5);
    double maximum = 0.5;
    TypCon_Raise_Max(0.4, &maximum);
    EXPECT_DOUBLE_EQ(maximum, 0.5);
    TypCon_Raise_Max(0.7, &maximum);
    EXPECT_DOUBLE_EQ(maximum, 0.7);
}

}  // namespace
