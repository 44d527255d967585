// Basic component 9, the plate in tension, compression or shear, against
// EN 1993-1-1 (6.2.3, 6.2.4, 6.2.6) worked by hand; its text block.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "component/plate_component.h"
#include "component_test_support.h"
#include "material/safety_factor_set.h"
#include "support/list_capture.h"

namespace {

class PlateComp : public ::testing::Test {
protected:
    ComponentScope scope;

    static PlateComponent Defaults() {
        PlateComponent c;
        PlateComponent_SetDefaults(&c);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        return c;
    }
};

TEST_F(PlateComp, DefaultsComputeTensionAndShear) {
    PlateComponent c = Defaults();
    EXPECT_EQ(PlateComponent_Check(&c, nullptr, 0, 0), 0u);
    EXPECT_EQ(PlateComponent_Calc(&c, nullptr, 0), 0);
    // N_pl = 280·8·235 = 526 400 N, N_u = 0.9·236·8·360/1.25 = 489 369.6 N
    EXPECT_NEAR(c.N_t_Rd, 0.9 * 236 * 8 * 360 / 1.25, 1e-6);
    EXPECT_NEAR(c.N_t_Rd, 489369.6, 0.1);
    // V_pl = 280·8·235/√3 = 303 917.9 N below V_u = 236·8·360/(√3·1.25) = 313 930.9 N
    EXPECT_NEAR(c.V_Rd, 280 * 8 * 235 / std::sqrt(3.0), 1e-6);
    EXPECT_DOUBLE_EQ(c.N_c_Rd, 0);  // compression is off
}

TEST_F(PlateComp, CompressionByClass) {
    PlateComponent c = Defaults();
    c.with_tension = c.with_shear = 0;
    c.with_compression = 1;
    c.t = 10, c.b = 200;
    // class 2: b·t·f_y/γM0 = 200·10·235/1.0 = 470 000 N
    c.section_class = 2;
    EXPECT_EQ(PlateComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.N_c_Rd, 470000, 1e-6);
    // class 4: b_eff·t·f_y/γM0 = 150·10·235 = 352 500 N
    c.section_class = 4;
    c.b_eff = 150;
    PlateComponent_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.N_c_Rd, 352500, 1e-6);

    ListCapture cap;
    c.section_class = 2;
    PlateComponent_Calc(&c, cap.stream(), 2);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("╬HTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2)\n"
                    "Drucktragfähigkeit N╬\\c,Rd╬r = (A╬/.╬rf╬\\y╬r) / γ╬\\M0╬r = 470.00 kN,  A = b╬/.╬rt = 20.00 cm²,  "
                    "b = 200.0 mm\n"));
}

TEST_F(PlateComp, FailedPartLetsTheOthersRun) {
    PlateComponent c = Defaults();
    c.with_compression = 1;
    c.section_class = 4;
    c.b_eff = 0;  // class 4 without an effective width
    ListCapture cap;
    EXPECT_EQ(PlateComponent_Calc(&c, cap.stream(), 1), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_DOUBLE_EQ(c.N_c_Rd, 0);
    EXPECT_GT(c.N_t_Rd, 0);
    EXPECT_GT(c.V_Rd, 0);  // shear runs after the failed compression
    EXPECT_NE(Text_Lines(cap.bytes())
                  .find(cp850("Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 4):\n"
                              "Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n"
                              "╬HWiderstand = 0 ") +
                        kNote + "\n"),
              std::string::npos);
}

TEST_F(PlateComp, Checks) {
    PlateComponent c = Defaults();
    c.b_eff = 500;  // above b: brought down silently
    EXPECT_EQ(PlateComponent_Check(&c, nullptr, 0, 0), 0u);
    EXPECT_DOUBLE_EQ(c.b_eff, 280);
    c.with_compression = 1;
    c.section_class = 5;
    ListCapture cap;
    EXPECT_EQ(PlateComponent_Check(&c, cap.stream(), 0, 0), 1u);
    c.section_class = 3;
    c.b_net = 290;
    EXPECT_EQ(PlateComponent_Check(&c, cap.stream(), 0, 0), 1u);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), cp850("Querschnittsklasse 5 nicht zulässig !\n"
                                             "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n"));
    c.b_net = 236;
    c.t = 0;
    EXPECT_EQ(PlateComponent_Check(&c, nullptr, 0, 0), 1u);
}

TEST_F(PlateComp, TextBlock) {
    PlateComponent c = Defaults();
    c.with_compression = 1;
    c.section_class = 4;
    c.b_eff = 200;
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(PlateComponent_Write(f, &c), 0); });
    EXPECT_EQ(text.find(" 5\n 1 1 1 4\n 236.000000 280.000000 8.000000 0.000000 1.000000 1.250000\n"), 0u);
    PlateComponent back;
    PlateComponent_Init(&back);
    FILE* f = Text_File(text);
    ASSERT_EQ(PlateComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_EQ(Written([&](FILE* g) { PlateComponent_Write(g, &back); }), text);
    EXPECT_EQ(back.normed, 0);
    EXPECT_DOUBLE_EQ(back.b_eff, 200);

    // A reader brings b_eff down to b.
    f = Text_File(" 4\n 0 1 0 4\n 0 100 10 0 1.0\n 1.25\n" +
                  Written([&](FILE* g) { Write_Material(g, &c.material); }) + " 1 150\n");
    ASSERT_EQ(PlateComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(back.b_eff, 100);

    Set_Batch_Mode(1);
    f = Text_File(" 6\n");
    EXPECT_EQ(PlateComponent_Read(f, &back), 1u);
    std::fclose(f);
    f = Text_File(" 0\n");
    EXPECT_EQ(PlateComponent_Read(f, &back), 0u);
    std::fclose(f);
}

TEST_F(PlateComp, FactorsFromTheAnnex) {
    SafetyFactorSet annex;
    Init_Safety_Factors(&annex);
    Safety_Factors_From_Annex(kFactorsFromEc3, &annex);
    PlateComponent c = Defaults();  // user values 1.0 and 1.25
    c.gamma_M0 = 1.11;
    PlateComponent_UpdateSafetyFactors(&c);
    EXPECT_DOUBLE_EQ(c.gamma_M0, 1.11);  // not normed: kept
    PlateComponent_SetDefaults(&c);      // Init makes it normed again
    EXPECT_EQ(c.normed, 1);
    EXPECT_DOUBLE_EQ(c.gamma_M0, annex.gamma_M0);
    EXPECT_DOUBLE_EQ(c.gamma_M2, annex.gamma_M2);
}

TEST_F(PlateComp, PrintedInput) {
    PlateComponent c = Defaults();
    c.with_compression = 1;
    c.section_class = 2;
    ListCapture cap;
    PlateComponent_PrintInput(&c, cap.stream(), 0);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_EQ(text.find(cp850("Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  Netto-Breite b╬\\net╬r = 236.0 mm,  ")),
              0u)
        << text;
    const std::string tail =
        cp850("Druck: Querschnittsklasse 2 ╬S(plastische Momententragfähigkeit, begrenzte Rotationskapazität)╬r\n\n"
              "Materialsicherheitsbeiwerte:  γ╬\\M0╬r = 1.00,  γ╬\\M2╬r = 1.25  (benutzerdefiniert)\n");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

}  // namespace
