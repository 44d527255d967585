// Basic component 8: beam web in tension (EN 1993-1-8, 6.2.6.8), with the
// welds between end plate and web as a limit.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "component/beam_web_tension_component.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

class BeamWebTension : public ::testing::Test {
protected:
    ComponentScope scope;

    // t_wb 8, b_eff 100, S235, γM0 1.0 and γM2 1.25 given by the user.
    BeamWebTensionComponent Web() {
        BeamWebTensionComponent c;
        BeamWebTensionComponent_Init(&c);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.t_wb = 8;
        c.b_eff_t_wb = 100;
        c.material.index = 0;
        EXPECT_EQ(BeamWebTensionComponent_Check(&c, nullptr, 0, 0), 0u);
        return c;
    }

    std::string Calc_Lines(BeamWebTensionComponent* c, int level, int* status) {
        ListCapture cap;
        *status = BeamWebTensionComponent_Calc(c, cap.stream(), level);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(BeamWebTension, ResistanceOfTheWeb) {
    // F_t,wb,Rd = 100 · 8 · 235 / 1.0 = 188000 N
    BeamWebTensionComponent c = Web();
    int status = -1;
    EXPECT_EQ(Calc_Lines(&c, 1, &status),
              cp850("wirksame Breite b╬\\eff,t,wb╬r = 100.0 mm  (l╬\\eff╬r aus Gk 5)\n"
                    "Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n"
                    "F╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r╬/.╬rt╬\\wb╬r╬/.╬rf╬\\y,wb╬r / γ╬\\M0╬r = 188.00 kN\n"));
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(c.F_t_wb_Rd, 188000.0, 1e-9);

    // With f_u: 100 · 8 · 360 / 1.25 = 230400 N
    c.use_ultimate = 1;
    EXPECT_EQ(BeamWebTensionComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_t_wb_Rd, 230400.0, 1e-9);

    // Without a partial factor there is no resistance, never an infinite one.
    c.use_ultimate = 0;
    c.gamma_M0 = 0;
    EXPECT_EQ(BeamWebTensionComponent_Calc(&c, nullptr, 0), 1);
    EXPECT_EQ(c.F_t_wb_Rd, 0.0);
}

TEST_F(BeamWebTension, WeldsBetweenEndPlateAndWeb) {
    int status = -1;
    // Full penetration (a_w ≥ t_wb): f_sw,d = 0.9 · 360 / 1.25 = 259.2 N/mm²,
    // F_w = 259.2 · 8 · 100 = 207360 N > 188000 N: not governing.
    BeamWebTensionComponent c = Web();
    c.welds_considered = 1;
    c.a_w = 8;
    const std::string full = Calc_Lines(&c, 1, &status);
    const size_t welds = full.find(cp850("Festigkeit einer durchgeschweißten"));
    ASSERT_NE(welds, std::string::npos) << full;
    EXPECT_EQ(full.substr(welds),
              cp850("Festigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r = 259.20 "
                    "N/mm²\n"
                    "Zugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r = f╬\\sw,d╬r╬/.╬ra╬/.╬rb╬\\eff,t╬r = 207.36 kN  "
                    "(≥ 188.00 kN, nicht maßgebend)\n"));
    EXPECT_NEAR(c.F_t_wb_Rd, 188000.0, 1e-9);

    // Two fillet welds a_w = 3: F_w = 2 · 207.846 · 3 · 100 = 124707.7 N governs.
    c.a_w = 3;
    const std::string text = Calc_Lines(&c, 1, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(c.F_t_wb_Rd, 124707.66, 0.01);
    EXPECT_NE(text.find(cp850("Gesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = 124.71 kN ") +
                        std::string(Mark_Note()) + "\n"),
              std::string::npos)
        << text;

    // One weld each side, counted with √2: √2 · 360 · 3 · 100 = 152735.1 N.
    c.weld_kind = 2;
    EXPECT_EQ(BeamWebTensionComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_t_wb_Rd, 152735.07, 0.01);

    // Within 0.01 N of the web the welds count as equal: not governing.
    c.weld_kind = 1;
    c.a_w = 8;
    c.gamma_M2 = 259200.0 / 188000.005;
    EXPECT_NE(Calc_Lines(&c, 0, &status).find(cp850("(≥ 188.00 kN, nicht maßgebend)")), std::string::npos);
    EXPECT_EQ(c.F_t_wb_Rd, 188000.0);

    // A throat of 0.1 mm or less: the welds are ignored.
    c.gamma_M2 = 1.25;
    c.a_w = 0.1;
    EXPECT_EQ(Calc_Lines(&c, 1, &status).find(cp850("Schweißnähte")), std::string::npos);
    EXPECT_NEAR(c.F_t_wb_Rd, 188000.0, 1e-9);
}

TEST_F(BeamWebTension, CheckRefusesMissingDimensions) {
    BeamWebTensionComponent c = Web();
    c.b_eff_t_wb = 0;
    EXPECT_EQ(BeamWebTensionComponent_Check(&c, nullptr, 0, 0), 1u);
    c = Web();
    c.t_wb = 0.005;
    EXPECT_EQ(BeamWebTensionComponent_Check(&c, nullptr, 0, 0), 1u);
}

TEST_F(BeamWebTension, FactorsFollowTheAnnexOnlyWhenNormed) {
    BeamWebTensionComponent c = Web();
    c.gamma_M0 = 1.3;
    BeamWebTensionComponent_UpdateSafetyFactors(&c);
    EXPECT_EQ(c.gamma_M0, 1.3);
    BeamWebTensionComponent_SetDefaults(&c);  // starts with Init: normed again
    EXPECT_EQ(c.normed, 1);
    EXPECT_EQ(c.gamma_M0, Active_NAD_DI3()->part1.gamma_M0);
    EXPECT_EQ(c.gamma_M2, Active_NAD_DI3()->part1.gamma_M2);
    EXPECT_EQ(c.t_wb, 8.0);
    EXPECT_EQ(c.b_eff_t_wb, 100.0);
}

TEST_F(BeamWebTension, TextBlock) {
    BeamWebTensionComponent c = Web();
    c.welds_considered = 1;
    c.a_w = 5;
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(BeamWebTensionComponent_Write(f, &c), 0); });
    BeamWebTensionComponent back;
    BeamWebTensionComponent_Init(&back);
    FILE* f = Text_File(text);
    ASSERT_EQ(BeamWebTensionComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_EQ(back.t_wb, 8.0);
    EXPECT_EQ(back.b_eff_t_wb, 100.0);
    EXPECT_EQ(back.gamma_M0, 1.0);
    EXPECT_EQ(back.normed, 0);
    EXPECT_EQ(back.welds_considered, 1);
    EXPECT_EQ(back.a_w, 5.0);
    EXPECT_EQ(back.gamma_M2, 1.25);
    EXPECT_EQ(Compare_Material(&back.material, &c.material), 1);

    // Version 0 holds nothing after its version; a newer one is refused.
    f = Text_File(" 0\n");
    EXPECT_EQ(BeamWebTensionComponent_Read(f, &back), 0u);
    std::fclose(f);
    f = Text_File(" 6\n");
    EXPECT_EQ(BeamWebTensionComponent_Read(f, &back), 1u);
    std::fclose(f);
}

TEST_F(BeamWebTension, OldBlocksDoNotConsiderTheWelds) {
    // A version-2 block stored no weld data: whatever the record held before,
    // the welds are not considered after reading it.
    const std::string material = Written([](FILE* f) {
        MaterialRecord m;
        Init_Material_Checked(&m);
        Write_Material(f, &m);
    });
    const std::string block = " 2\n 8.0 100.0 1.0\n" + material + " 1\n";
    for (int before : {0, 1}) {
        SCOPED_TRACE(before);
        BeamWebTensionComponent c;
        BeamWebTensionComponent_Init(&c);
        c.welds_considered = before;
        FILE* f = Text_File(block);
        ASSERT_EQ(BeamWebTensionComponent_Read(f, &c), 0u);
        std::fclose(f);
        EXPECT_EQ(c.welds_considered, 0);
        EXPECT_EQ(c.normed, 1);
        EXPECT_EQ(c.t_wb, 8.0);
    }
}

TEST_F(BeamWebTension, PrintedInput) {
    BeamWebTensionComponent c = Web();
    ListCapture cap;
    BeamWebTensionComponent_PrintInput(&c, cap.stream(), 1);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_EQ(text.find(cp850("Träger:  Stegdicke t╬\\wb╬r = 8.0 mm,  ")), 0u) << text;
    const std::string tail =
        cp850("Die Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n"
              "Materialsicherheitsbeiwert:  γ╬\\M0╬r = 1.00  (benutzerdefiniert)\n");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

}  // namespace
