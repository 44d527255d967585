// Plate record and the plate resistances in shear and tension
// (EN 1993-1-1, 6.2.6 and 6.2.3).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "material/plate_record.h"
#include "material_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

class Plate : public ::testing::Test {
protected:
    AnnexScope annex;
};

PlateRecord S235_Plate(double t, double b, double l) {
    PlateRecord p;
    Init_Plate(&p);
    p.material.index = 0;
    p.t = t, p.b = b, p.l = l;
    return p;
}

TEST_F(Plate, DimensionChecks) {
    ScriptedMessages messages;
    ListCapture cap;
    PlateRecord p = S235_Plate(0.05, 100, 200);
    EXPECT_EQ(Check_Plate(&p, cap.stream(), 1, kPlateThickness, "Blech 1: "), 1);
    VuzWrt_EndText(cap.stream());
    // The comparison stated holds: the limit is 0.1 mm, and 0.05 mm keeps
    // the decimals that show it below the limit.
    EXPECT_EQ(Text_Lines(cap.bytes()), std::string("Blech 1: Blechdicke t = 0.05 mm < 0.1 mm  ") + kNotOk + "\n");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0], "Blech 1: Blechdicke t = 0.05 mm < 0.1 mm");
    PlateRecord none = S235_Plate(0.0, 100, 200);
    EXPECT_EQ(Check_Plate(&none, nullptr, 1, kPlateThickness, "Blech 1: "), 1);
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[1].lines[0], "Blech 1: Blechdicke t = 0.0 mm < 0.1 mm");

    PlateRecord round = S235_Plate(10, 20, 0);
    EXPECT_EQ(Check_Plate(&round, nullptr, 0, kPlateRound | kPlateWidth, nullptr), 0);
    EXPECT_DOUBLE_EQ(round.l, 20);
    round.b = 0;
    EXPECT_EQ(Check_Plate(&round, nullptr, 0, kPlateRound | kPlateLength, nullptr), 1);

    PlateRecord flat = S235_Plate(10, 0, 0);
    EXPECT_EQ(Check_Plate(&flat, nullptr, 0, kPlateThickness, nullptr), 0);  // b and l not asked for
    EXPECT_EQ(Check_Plate(&flat, nullptr, 0, kPlateLength | kPlateWidth, nullptr), 1);

    // The material is derived for the thickness in any case; checked only with bit 1.
    PlateRecord thick = S235_Plate(50, 100, 100);
    thick.material.user_values = 1;  // every value 0: refused when checked
    EXPECT_EQ(Check_Plate(&thick, nullptr, 0, kPlateThickness, nullptr), 0);
    EXPECT_EQ(Check_Plate(&thick, nullptr, 0, kPlateThickness | kPlateMaterial, nullptr), 1);
    thick.material.user_values = 0;
    Check_Plate(&thick, nullptr, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(thick.material.fy, 215);
}

TEST_F(Plate, ThicknessLimitOfGradeValues) {
    PlateRecord p = S235_Plate(80.05, 100, 100);
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "", 0), 0);
    EXPECT_DOUBLE_EQ(p.t, 80);
    p.t = 90;
    ScriptedMessages messages;
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "Stirnblech: ", 1), 1);
    EXPECT_EQ(p.material.user_values, 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0],
              "Stirnblech: Blechdicke t = 90.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig");
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "", 1), 0);  // user values already
}

TEST_F(Plate, TextBlockRoundTrips) {
    PlateRecord p = S235_Plate(12, 150, 300);
    Check_Plate(&p, nullptr, 0, kPlateMaterial, nullptr);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Plate(f, &p), 0);
    std::rewind(f);
    PlateRecord back;
    Init_Plate(&back);
    ASSERT_EQ(Read_Plate(f, &back), 0);
    std::fclose(f);
    Check_Plate(&back, nullptr, 0, kPlateMaterial, nullptr);
    EXPECT_EQ(Compare_Plate(&p, &back), 1);
    back.l += 0.02;
    EXPECT_EQ(Compare_Plate(&p, &back), 0);
    PlateRecord copy;
    Copy_Plate(&p, &copy);
    EXPECT_EQ(Compare_Plate(&p, &copy), 1);
}

TEST_F(Plate, Printout) {
    ListCapture cap;
    PlateRecord p = S235_Plate(10, 150, 300);
    Check_Plate(&p, nullptr, 0, kPlateMaterial, nullptr);
    Print_Plate(&p, cap.stream(), kPlateThickness | kPlateWidth | kPlateLength | kPlateMaterial, 0, "1");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Dicke t╬\\1╬r = 10.0 mm,  Breite b╬\\1╬r = 150.0 mm,  Länge l╬\\1╬r = 300.0 mm,  "
                    "Stahlgüte S235\n"));
    cap.clear();
    p.b = 60;
    Print_Plate(&p, cap.stream(), kPlateRound | kPlateWidth | kPlateConcrete, 1, "");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Durchmesser ⌀╬\\╬r = 60.0 mm\nBetongüte , Rechenparameter: char. Druckfestigkeit "
                    "f╬\\ck╬r = 235.0 N/mm²\n"));
}

// V_pl,Rd = h·t·f_y / (√3·γM0) = 200·10·235 / (1.7320508·1.0) = 271 354.6 N
// V_u,Rd = h_net·t·f_u / (√3·γM2) = 150·10·360 / (1.7320508·1.25) = 249 415.3 N
TEST_F(Plate, ShearResistance) {
    EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 0, nullptr), 271354.6, 0.1);
    EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, nullptr, 0, nullptr), 249415.3, 0.1);
    EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 1.25, nullptr, 0, nullptr), 249415.3, 0.1);
    EXPECT_EQ(Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 0.0, nullptr, 0, nullptr), 0.0);

    ListCapture cap;
    Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, cap.stream(), 2, nullptr);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 271.35 kN,"
                    "  A╬\\v╬r = h╬/.╬rt = 20.00 cm²,  h = 200.0 mm\n"));
    cap.clear();
    Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, cap.stream(), 1, "b");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 271.35 kN\n"
                    "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M2╬r) = 249.42 kN\n"
                    "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 249.42 kN\n"));
}

// N_pl,Rd = b·t·f_y / γM0 = 100·10·235 / 1.0 = 235 000 N
// N_u,Rd = 0.9·b_net·t·f_u / γM2 = 0.9·78·10·360 / 1.25 = 202 176 N
TEST_F(Plate, TensionResistance) {
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 78, 0.5, 0, 1.0, 1.25, nullptr, 0), 202176, 1e-6);
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 0, 0.9, 0, 1.0, 1.25, nullptr, 0), 235000, 1e-6);
    EXPECT_EQ(Plate_Tension_Resistance(235, 360, 10, 100, 0, 0.9, 0, 0.0, 1.25, nullptr, 0), 0.0);
    // N_net,Rd = 78·10·235 / 1.0 = 183 300 N
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 78, 0.9, 1, 1.0, 1.25, nullptr, 0), 183300, 1e-6);

    ListCapture cap;
    Plate_Tension_Resistance(235, 360, 10, 100, 78, 0.9, 0, 1.0, 1.25, cap.stream(), 2);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / γ╬\\M0╬r = 235.00 kN,  A = b╬/.╬rt = 10.00 cm²,  b = 100.0 mm\n"
                    "N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 202.18 kN,  k = 0.90,  "
                    "A╬\\net╬r = b╬\\net╬r╬/.╬rt = 7.80 cm²,  b╬\\net╬r = 78.0 mm\n"
                    "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 202.18 kN\n"));
}

// Without γM0 only the net section counts; its line names the factor it used.
TEST_F(Plate, NetOnlyTensionNamesTheFactorUsed) {
    ListCapture cap;
    // 0.9·78·10·360 / 1.25 = 202 176 N
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 78, 0.9, 0, 0.0, 1.25, cap.stream(), 2), 202176,
                1e-6);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_EQ(text, cp850("Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 202.18 kN,"
                          "  k = 0.90,  A╬\\net╬r = b╬\\net╬r╬/.╬rt = 7.80 cm²,  b╬\\net╬r = 78.0 mm,  γ╬\\M2╬r = 1.25\n"));
    EXPECT_EQ(text.find("Mu"), std::string::npos);
}

// M_Rd = W_t·f_y/(√3·γM0) with W_t = t·b²/6 = 10·60²/6 = 6000 mm³:
// 6000·235/1.7320508 = 814 063.9 Nmm.
TEST_F(Plate, TorsionResistance) {
    EXPECT_NEAR(Plate_Torsion_Resistance(235, 10, 60, 1.0, nullptr, 0, nullptr), 814063.9, 0.1);
    EXPECT_EQ(Plate_Torsion_Resistance(235, 10, 60, 0.0, nullptr, 0, nullptr), 0.0);
}

}  // namespace
