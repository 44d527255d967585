// Basic component 19: weld, by the simplified and the directional method
// (EN 1993-1-8, 4.5.3).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "component/weld_component.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

// F_w,Rd of a 4 mm fillet weld between S235 plates, γM2 1.25:
// 360 / √3 / (0.8 · 1.25) · 4 · 1000 = 831384.4 N/m
constexpr double kFwRd = 831384.3876;

class WeldComponentTest : public ::testing::Test {
protected:
    ComponentScope scope;

    // The defaults (a 4, l_w 130, plates of 13 and 20 mm S235) with γM2 1.25 of the user.
    WeldComponent Defaults() {
        WeldComponent c;
        WeldComponent_SetDefaults(&c);
        c.normed = 0;
        c.gamma_M2 = 1.25;
        return c;
    }
};

TEST_F(WeldComponentTest, BothSidedFilletDoublesTheResistance) {
    struct Case {
        const char* what;
        double l_w;
        int side;
        double want;
    };
    const Case cases[] = {
        {"both-sided, per length (N/m)", 0, 0, 2 * kFwRd},
        // 2 · 831384.4 · 130 · 0.001 = 216159.9 N
        {"both-sided over 130 mm (N)", 130, 0, 2 * kFwRd * 0.130},
        {"one-sided over 130 mm (N)", 130, 1, kFwRd * 0.130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeldComponent w = Defaults();
        w.weld.l_w = c.l_w;
        w.side = c.side;
        EXPECT_EQ(WeldComponent_Calc(&w, nullptr, 0), 0);
        EXPECT_NEAR(w.F_w_Rd, c.want, 0.01);
    }

    WeldComponent w = Defaults();
    w.weld.l_w = 0;
    ListCapture cap;
    EXPECT_EQ(WeldComponent_Calc(&w, cap.stream(), 2), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("beidseitige Naht  ⇒  2╬/.╬rF╬\\w,Rd╬r = 1662.77 kN/m\n")),
              std::string::npos)
        << Text_Lines(cap.bytes());
}

TEST_F(WeldComponentTest, DirectionalMethodGivesBothStrengths) {
    // f_1w,d = 360 / (0.8 · 1.25) = 360, f_2w,d = 0.9 · 360 / 1.25 = 259.2 N/mm², doubled both-sided.
    WeldComponent w = Defaults();
    w.directional = 1;
    EXPECT_EQ(WeldComponent_Calc(&w, nullptr, 0), 0);
    EXPECT_NEAR(w.f_1w_d, 720.0, 1e-9);
    EXPECT_NEAR(w.f_2w_d, 518.4, 1e-9);
    EXPECT_EQ(w.F_w_Rd, 0.0);

    // A grade without a correlation factor cannot be verified.
    w.plate1.material.index = w.plate2.material.index = 35;
    ListCapture cap;
    EXPECT_EQ(WeldComponent_Calc(&w, cap.stream(), 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("╬HWiderstand = 0 ")), std::string::npos);
}

TEST_F(WeldComponentTest, ButtWeldWeldedThroughTakesTheSimplifiedPath) {
    // The throat is plate 2 (20 mm): 0.9 · 360 · 20 / 1.25 · 1000 = 5184000 N/m, over 130 mm 673920 N.
    WeldComponent w = Defaults();
    w.weld.kind = kWeldButt;
    w.weld.through_welded = 1;
    w.directional = 1;
    EXPECT_EQ(WeldComponent_Calc(&w, nullptr, 0), 0);
    EXPECT_NEAR(w.F_w_Rd, 673920.0, 1e-6);
    EXPECT_EQ(w.f_1w_d, 0.0);
}

TEST_F(WeldComponentTest, InputOnlyAndPackingPlates) {
    WeldComponent w = Defaults();
    w.input_only = 1;
    EXPECT_EQ(WeldComponent_Calc(&w, nullptr, 0), 0);
    EXPECT_EQ(w.F_w_Rd, 0.0);

    // A 2 mm packing plate under a 4 mm weld: a_1 = 4 / cos 45° = 5.66 mm > 2 mm, so
    // a_req = (5.66 + 2) · cos 45° = 5.41 mm > 4 mm. The short throat fails the
    // component also when no list is written.
    w = Defaults();
    w.packing = 1;
    w.t_packing = 2;
    EXPECT_EQ(WeldComponent_Calc(&w, nullptr, 0), 1);
    ListCapture cap;
    EXPECT_EQ(WeldComponent_Calc(&w, cap.stream(), 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 5.4 mm  ") +
                                           std::string(Mark_Not_Ok()) + "\n"),
              std::string::npos)
        << Text_Lines(cap.bytes());
}

TEST_F(WeldComponentTest, CheckAndTextBlock) {
    WeldComponent w = Defaults();
    EXPECT_EQ(WeldComponent_Check(&w, nullptr, 0, 0), 0u);
    w.plate1.t = 3;
    EXPECT_EQ(WeldComponent_Check(&w, nullptr, 0, 0), 1u);

    w = Defaults();
    w.side = 2;
    w.packing = 1;
    w.t_packing = 3;
    w.directional = 1;
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(WeldComponent_Write(f, &w), 0); });
    WeldComponent back;
    WeldComponent_Init(&back);
    FILE* f = Text_File(text);
    ASSERT_EQ(WeldComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_EQ(back.gamma_M2, 1.25);
    EXPECT_EQ(back.side, 2);
    EXPECT_EQ(back.packing, 1);
    EXPECT_EQ(back.t_packing, 3.0);
    EXPECT_EQ(back.normed, 0);
    EXPECT_EQ(back.directional, 1);
    EXPECT_EQ(Compare_Weld(&back.weld, &w.weld), 1);
    EXPECT_EQ(Compare_Plate(&back.plate1, &w.plate1), 1);
    EXPECT_EQ(Compare_Plate(&back.plate2, &w.plate2), 1);

    f = Text_File(" 5\n");
    EXPECT_EQ(WeldComponent_Read(f, &back), 1u);
    std::fclose(f);
}

TEST_F(WeldComponentTest, PrintedInput) {
    WeldComponent w = Defaults();
    ListCapture cap;
    WeldComponent_PrintInput(&w, cap.stream(), 1);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_EQ(text.find(cp850("Schweißnaht:\nKehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 130.0 mm "
                              "(voll ausgeführt)\nVerbindungsbleche:\nBlech 1:  ")),
              0u)
        << text;
    const std::string tail = cp850("vereinfachtes Verfahren\nMaterialsicherheitsbeiwert:  γ╬\\M2╬r = 1.25  (benutzerdefiniert)\n");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

}  // namespace
