// The cleats' bolt group and the compression at the main member in the
// EN 1993-1-8 model, each with one case worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "reference/ec3_model_main.h"

namespace {

using namespace reference::ec3;

// L80X8 cleats (r = 10), three rows at 25, 75 and 125 mm in a leg 155 high,
// gap s = 10 mm; each cleat takes V = 76.65 kN at e = 46 mm from its bolts
// (bolt line 53.75 mm beside the axis, load at 7.5/2 + 8/2 = 7.75 mm).
ContactInput Three_Rows() {
    ContactInput c;
    c.z = {25, 75, 125};
    c.V = 76650, c.e = 46;
    c.t_1 = 8, c.t_2 = 8, c.r = 10, c.s = 10;
    c.l_p = 155, c.f_yd = 355;
    return c;
}

TEST(Ec3ModelMain, TheGroupTurnsAboutItsCentreOrTheContact) {
    // About the centre z0 = 75: I_p = 2 * 50² = 5000 mm², M = 76650 * 46 =
    // 3525900 Nmm: T_y = ±3525900 * 50 / 5000 = ±35259 N, T_z = 25550 N.
    const ColumnForces c = Column_Forces({25, 75, 125}, 76650, 46, 75);
    EXPECT_NEAR(c.T_y[0], -35259, 0.5);
    EXPECT_NEAR(c.T_y[1], 0, 1e-9);
    EXPECT_NEAR(c.T_y[2], 35259, 0.5);
    EXPECT_NEAR(c.T_z[1], 25550, 1e-9);
    EXPECT_FALSE(c.unresisted);
    // About the contact z0 = 7.9: I_p = 17.1² + 67.1² + 117.1² = 18507.23
    // mm²: the lowest bolt T_y = 3525900 * 117.1 / 18507.23 = 22309 N.
    EXPECT_NEAR(Column_Forces({25, 75, 125}, 76650, 46, 7.9).T_y[2], 22309, 1);
    // One bolt on the point it would turn about: the moment stays unresisted.
    const ColumnForces one = Column_Forces({45}, 138050, 81, 45);
    EXPECT_TRUE(one.unresisted);
    EXPECT_EQ(one.T_y[0], 0.0);
    EXPECT_EQ(one.T_z[0], 138050);
}

TEST(Ec3ModelMain, TheContactHeightIsTheLeastThatHoldsTheCompression) {
    // b_D = 8 + 8/tan 60° + 10 (1 - 1/√3) - 10 = 6.8453 mm. At h = 15.8
    // (z0 = 7.9): D = 3525900 * (17.1 + 67.1 + 117.1) / 18507.23 = 38351 N
    // against 355 * 6.8453 * 15.8 = 38395 N (U = 0.999); at h = 15.7:
    // D = 3525900 * 201.45 / 18527.37 = 38338 N against 38152 N (U = 1.005).
    EXPECT_NEAR(Contact_Height(Three_Rows()), 15.8, 0.051);
    // A given height that cannot hold D gives no contact; one that can, it.
    ContactInput given = Three_Rows();
    given.given = 10;
    EXPECT_EQ(Contact_Height(given), 0.0);
    given.given = 40;
    EXPECT_EQ(Contact_Height(given), 40.0);
    // A gap wider than the heel's strip: no contact.
    ContactInput wide = Three_Rows();
    wide.s = 21;
    EXPECT_EQ(Contact_Height(wide), 0.0);
}

TEST(Ec3ModelMain, TheCompressionTakesTheLesserSteel) {
    // A strip 2 * 8.6 mm wide and 200 mm high: 2 * 8.6 * 200 * 235 = 808.4
    // kN, whether the S355 is the element's or the member's.
    EXPECT_NEAR(Contact_Compression(8.6, 200, 355, 235, 1.0), 808400, 1e-6);
    EXPECT_NEAR(Contact_Compression(8.6, 200, 235, 355, 1.0), 808400, 1e-6);
    EXPECT_NEAR(Contact_Compression(8.6, 200, 355, 355, 1.1), 2 * 8.6 * 200 * 355 / 1.1, 1e-6);
}

TEST(Ec3ModelMain, AColumnFlangePassesTheCompressionToTheWeb) {
    // HE200A (h 190, b 200, t_w 6.5, t_f 10, r 18), S235, l_p = 200:
    // b_eff = 200 + 5 (10 + 18) = 340; A_vc = 5383.3 - 2 * 200 * 10 +
    // (6.5 + 36) * 10 = 1808.1 mm²; ω_1 = 1 / (1 + 1.3 (2210 / 1808.1)²)^½ =
    // 0.5830; d_wc = 134, λ_p = 0.932 (340 * 134 * 235 / (210000 * 42.25))^½
    // = 1.0238, ρ = 0.8238 / 1.0482 = 0.7859; with γ_M1 = 1.1:
    // 0.5830 * 0.7859 / 1.1 * 340 * 6.5 * 235 = 216.3 kN (γ_M1 = 1.0: the
    // bound without ρ, 0.5830 * 519350 = 302.8 kN, is not the lesser).
    const ColumnWeb c{190, 200, 6.5, 10, 18, 235};
    EXPECT_NEAR(Column_Web_Transverse_Compression(c, 200, 1.0, 1.1), 216335, 2);
    EXPECT_NEAR(Column_Web_Transverse_Compression(c, 200, 1.0, 1.0), 302783 * 0.78594, 2);
}

}  // namespace
