// The cleats' bolt group and the compression at the main member in the
// EN 1993-1-8 model, each with one case worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "reference/ec3_model_main.h"

#include <map>
#include <string>

#include "reference/ec3_model.h"
#include "support/connection_fixture.h"
#include "support/platform_fixtures.h"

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

// The bundled cleats bolted and welded under V = 40 kN: L100X10 (r 12) on an
// IPE beam's web of 7.1, two rows at 40 and 110 mm of a leg 150 high, the
// bolt line 3.55 + 100 - 50 = 53.55 mm beside the axis, the load at 3.55 + 5
// = 8.55: e = 45 mm, each cleat V/2 = 20 kN, M = 900 000 Nmm; gap s = 10.
// The heel: b_D = 10 + 10/tan 60° + 12 (1 - 1/√3) - 10 = 10.845 mm; at
// h_D = 4.0 (z0 = 2): D = 900000 (38 + 108) / (38² + 108²) = 10 024 N against
// 235 * 10.845 * 4 = 10 194 N (U = 0.983; at 3.9 it is 1.008). The lower
// bolt: T_y = 900000 * 108 / 13108 = 7415 N, T_z = 10 000 N, T = 12 449 N.
// The bolts: 40 / (12.449 / 150.80) = 484.5 kN; the leg: 40 / max(10 /
// 87.27, 7.415 / 109.09) = 349.1 kN; the web: 40 / (10 / 100.36) = 401.5 kN
// (the list: 484.5, 349.1, 401.5 kN).
TEST(Ec3ModelMain, TheBundledCleatsGroupAtTheMainBeam) {
    OwnedRecord record;
    ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/cleats_bolted_welded/POS1_01.INP"),
                          record.get()),
              0);
    ASSERT_GE(record->loads.count, 1);
    JointLoadCase& lc = record->loads.cases_a[0];
    lc.V1z = 40000.0, lc.N1 = 0.0, lc.V1y = 0.0;
    auto values = [&]() {
        std::map<std::string, double> v;
        for (const auto& m : reference::Ec3Model().Modes(*record.get()).values) v[m.key] = m.value;
        return v;
    };
    auto v = values();
    EXPECT_NEAR(v["HT|V|Schrauben mit Abscheren|gesamt"], 484.5, 0.1);
    EXPECT_NEAR(v["HT|V|Winkelschenkel 2 mit Lochleibung|gesamt"], 349.1, 0.1);
    EXPECT_NEAR(v["HT|V|Trägersteg (HT) mit Lochleibung|gesamt"], 401.5, 0.1);
    // Without the contact the group turns about its centre: T_y = 900000 *
    // 35 / (2 * 35²) = 12 857 N, T = 16 288 N: 40 / (16.288 / 150.80) =
    // 370.3 kN.
    record->no_contact_pressure = 1;
    EXPECT_NEAR(values()["HT|V|Schrauben mit Abscheren|gesamt"], 370.3, 0.1);
    // One bolt per cleat (75 mm down) cannot turn: the leg bends at the
    // web's face, b' = 100 - 50 = 50 mm, W_el = 10 * 150² / 6 = 37 500 mm³:
    // V_sigma = 37500 * 235 / 50 = 176.25 kN, V_tau = 2/3 * 1500 * 235 / √3
    // = 135.68 kN, twice the smaller 271.35 kN, in place of the gross shear.
    record->side[0].n_z_ht = 1;
    record->side[0].e_z_ht[0] = 75.0;
    v = values();
    EXPECT_NEAR(v["HT|V|Winkelschenkel 2 mit Biegung und Schub|V_Rd,sigma"], 176.25, 0.01);
    EXPECT_NEAR(v["HT|V|Winkelschenkel 2 mit Biegung und Schub|V_Rd,tau"], 135.68, 0.01);
    EXPECT_NEAR(v["HT|V|Winkelschenkel 2 mit Biegung und Schub|gesamt"], 271.35, 0.01);
    EXPECT_EQ(v.count("HT|V|Winkelschenkel 2 mit Schub|gesamt"), 0u);
    EXPECT_NEAR(v["HT|V|Schrauben mit Abscheren|gesamt"], 2 * 150.80, 0.01);
    // Pressed against the IPE400's web (8.6, S235): the strip 2 * 8.6 * 150
    // * 235 = 606.3 kN, the legs at the beam 2 * 150 * 10 * 235 = 705.0 kN.
    lc.N1 = -50000.0;
    v = values();
    EXPECT_NEAR(v["HT|N|Winkelschenkel 2 mit Druck|N_c,Rd"], 606.3, 0.01);
    EXPECT_NEAR(v["HT|N|Winkelschenkel 2 mit Druck|N_c,a1,Rd"], 705.0, 0.01);
    EXPECT_NEAR(v["HT|N|Winkelschenkel 2 mit Druck|gesamt"], 606.3, 0.01);
}

}  // namespace
