// The plate-bending clauses of the EN 1993-1-8 model, each with one case
// worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "reference/ec3_model_plates.h"

namespace {

using namespace reference::ec3;
using reference::Bolt_Size_Of;
using reference::Own_Size_Refusals;

TEST(Ec3ModelPlates, ElasticResistanceByTheYieldCriterion) {
    // EN 1993-1-1 6.2.1(5), bending alone: W_el = 20000 mm³ at b' = 60 mm,
    // sigma = V * 60 / 20000 = 0.003 V: V = 235 / 0.003 = 78.33 kN.
    EXPECT_NEAR(Elastic_Resistance(60.0 / 20000.0, 0.0, 235, 1.0), 78333.3, 0.1);
    // With a shear 1/A' = 1/1000 and a torsion 80/5000 on the fibre:
    // tau = 0.017 V, sqrt(0.003² + 3 * 0.017²) = 0.029597: V = 7.94 kN.
    EXPECT_NEAR(Elastic_Resistance(0.003, 1.0 / 1000 + 80.0 / 5000, 235, 1.0), 7939.9, 0.1);
}

TEST(Ec3ModelPlates, NetSectionDeductsTheHolesInTension) {
    // A cleat leg 200 x 10 with 22 mm holes at 40, 100 and 160 mm: below
    // mid-height lie the hole at 160 (220 mm²) and the lower 11 mm of the
    // hole at 100 (110 mm², centred at 105.5): A = 2000 - 330 = 1670 mm²;
    // S = 200000 - 220 * 160 - 110 * 105.5 = 153195 mm³, z_c = 91.73 mm;
    // I_top = 2000 * 200²/3 - (10 * 22³/12 + 220 * 160²) - (10 * 11³/12 +
    // 110 * 105.5²) = 19800357 mm⁴; W = (I_top - A z_c²) / (200 - z_c) =
    // 53084 mm³ (the hole at 40, in compression, stays).
    const PlateSection n = Net_Plate_Section(200, 10, {40, 100, 160}, 22);
    EXPECT_NEAR(n.A, 1670.0, 1e-6);
    EXPECT_NEAR(n.W_el, 53084.2, 0.5);
    // Without holes in tension it is the rectangle's t h²/6.
    EXPECT_NEAR(Net_Plate_Section(200, 10, {40}, 22).W_el, 10 * 200 * 200 / 6.0, 1e-6);
}

TEST(Ec3ModelPlates, AStandardBoltIsItsSizeWhateverShankIsStored) {
    // M20 (size 6) stored with an 8 mm shank: designed as M20, A_s 245 mm².
    FastenerRecord f{};
    f.size_index = 6;
    f.d = 8, f.A = 50.27, f.A_s = 36.6;
    EXPECT_EQ(Bolt_Size_Of(f).d, 20.0);
    EXPECT_EQ(Bolt_Size_Of(f).A_s, 245.0);
    // A size of its own is its entered values, refused when its shank area
    // is another diameter's (pi 18²/4 = 254.5 mm², not 314.2).
    f.nonstandard_size = 1;
    f.d = 18, f.A = 314.16, f.A_s = 192;
    EXPECT_EQ(Bolt_Size_Of(f).d, 18.0);
    std::vector<std::string> refused;
    Own_Size_Refusals(f, &refused);
    ASSERT_EQ(refused.size(), 1u);
    f.A = M_PI * 18 * 18 / 4;
    refused.clear();
    Own_Size_Refusals(f, &refused);
    EXPECT_TRUE(refused.empty());
}

TEST(Ec3ModelPlates, TheEndPlatesLengthOnTheBeam) {
    // IPE300, a plate 150 long 40 below the top, the beam notched 60 deep:
    // 20 mm stand beside the notch, 130 lie on the web; 200 below the top,
    // 100 mm lie within the beam's depth of 300.
    ConnectionRecord r{};
    r.support = kSupportBeamWeb;
    ConnectionSide& s = r.side[0];
    s.beam.h = 300;
    s.plates[kEndPlate].l = 150;
    s.ue_o = 40, s.notch_ep_o = 1, s.e_o = 60, s.a_o = 100;
    EXPECT_DOUBLE_EQ(reference::End_Plate_On_Beam(r, s), 130.0);
    s.notch_ep_o = 0, s.ue_o = 200;
    EXPECT_DOUBLE_EQ(reference::End_Plate_On_Beam(r, s), 100.0);
}

}  // namespace
