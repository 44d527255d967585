// Basic components 10, 11 and 12: bolts in tension, in shear and the plate in
// bearing, against EN 1993-1-8 (Table 3.4, 3.9) worked by hand; their text
// blocks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "component/bolt_bearing_component.h"
#include "component/bolt_shear_component.h"
#include "component/bolt_tension_component.h"
#include "component_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

constexpr double kShankShear = 0.6 * 1000 * M_PI * 100 / 1.25;  // M20 10.9: 150 796.4 N per plane
constexpr double kTension = 0.9 * 1000 * 245 / 1.25;           // M20 10.9: 176 400 N

class BoltComponents : public ::testing::Test {
protected:
    ComponentScope scope;
};

template <typename Calc>
std::string Lines_Of(Calc calc) {
    ListCapture cap;
    calc(cap.stream());
    VuzWrt_EndText(cap.stream());
    return Text_Lines(cap.bytes());
}

// ---- component 10 ----------------------------------------------------------

BoltTensionComponent Tension_Defaults() {
    BoltTensionComponent c;
    BoltTensionComponent_SetDefaults(&c);
    c.normed = 0;
    c.gamma_M2 = 1.25;
    c.gamma_M7 = 1.1;
    EXPECT_EQ(BoltTensionComponent_Check(&c, nullptr, 0, 0), 0u);
    return c;
}

TEST_F(BoltComponents, TensionOfTheGroup) {
    BoltTensionComponent c = Tension_Defaults();
    // Both: min(F_t,Rd, B_p,Rd) with B_p,Rd = 0.6·π·(32 + 35.03)/2·20·360/1.25 = 363 884 N
    EXPECT_EQ(BoltTensionComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_Rd, kTension, 1e-6);
    c.check_tension = 0;
    BoltTensionComponent_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.F_Rd, 0.6 * M_PI * (32 + 35.03) / 2 * 20 * 360 / 1.25, 1e-6);

    // Three bolts, tension only: 3 · 176 400 = 529 200 N.
    c.check_tension = 1, c.check_punching = 0, c.n_s = 3;
    EXPECT_EQ(Lines_Of([&](FILE* list) { EXPECT_EQ(BoltTensionComponent_Calc(&c, list, 1), 0); }),
              cp850("Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = "
                    "176.40 kN,  k╬\\2╬r = 0.90\n"
                    "Zugtragfähigkeit für 3 Schrauben:  ΣF╬\\t,Rd╬r = 3╬/.╬rF╬\\t,Rd╬r = 529.20 kN\n"));
    EXPECT_NEAR(c.F_Rd, 3 * kTension, 1e-6);
    EXPECT_EQ(Lines_Of([&](FILE* list) { BoltTensionComponent_Calc(&c, list, 0); }),
              cp850("Zugtragfähigkeit F╬\\t,Rd╬r = 529.20 kN  (3 Schrauben)\n"));
}

TEST_F(BoltComponents, TensionWithNothingToCompute) {
    BoltTensionComponent c = Tension_Defaults();
    c.check_tension = c.check_punching = 0;
    EXPECT_EQ(Lines_Of([&](FILE* list) { EXPECT_EQ(BoltTensionComponent_Calc(&c, list, 1), 1); }),
              cp850("╬HWiderstand = 0 ") + kNote + "\n");
    EXPECT_DOUBLE_EQ(c.F_Rd, 0);

    // A pin carries no tension here.
    c.check_tension = 1;
    c.fastener.kind = kFastenerPin;
    EXPECT_EQ(BoltTensionComponent_Calc(&c, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(c.F_Rd, 0);
}

TEST_F(BoltComponents, TensionCheckAndPrintedInput) {
    BoltTensionComponent c = Tension_Defaults();
    c.fastener.slip_resistant = 1;
    c.n_s = 0;
    BoltTensionComponent_Check(&c, nullptr, 0, 0);
    EXPECT_EQ(c.fastener.slip_resistant, 0);
    EXPECT_EQ(c.n_s, 1);
    const std::string text = Lines_Of([&](FILE* list) { BoltTensionComponent_PrintInput(&c, list, 0); });
    EXPECT_EQ(text.find("Verbindungsmittel:\n"), 0u) << text;
    const std::string tail = cp850("Materialsicherheitsbeiwerte:  γ╬\\M2╬r = 1.25  (benutzerdefiniert)\n");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;  // no γM7: not slip-resistant
}

TEST_F(BoltComponents, TensionTextBlock) {
    BoltTensionComponent c = Tension_Defaults();
    c.n_s = 4;
    c.check_punching = 0;
    c.plate.t = 15;
    Check_Material(&c.fastener.material, 0, nullptr, 0, nullptr);  // as a read leaves it
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(BoltTensionComponent_Write(f, &c), 0); });
    EXPECT_EQ(text.find(" 6\n 1.250000\n"), 0u);
    BoltTensionComponent back;
    BoltTensionComponent_Init(&back);
    FILE* f = Text_File(text);
    ASSERT_EQ(BoltTensionComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_EQ(Written([&](FILE* g) { BoltTensionComponent_Write(g, &back); }), text);
    EXPECT_EQ(back.n_s, 4);
    EXPECT_EQ(back.check_punching, 0);
    EXPECT_EQ(Compare_Fastener(&back.fastener, &c.fastener), 1);
    Set_Batch_Mode(1);
    f = Text_File(" 7\n");
    EXPECT_EQ(BoltTensionComponent_Read(f, &back), 1u);
    std::fclose(f);
}

// ---- component 11 ----------------------------------------------------------

BoltShearComponent Shear_Component(int slip_resistant) {
    BoltShearComponent c;
    BoltShearComponent_SetDefaults(&c);
    c.normed = 0;
    c.gamma_M2 = 1.25;
    c.gamma_M3 = 1.25;
    c.fastener.slip_resistant = slip_resistant;
    EXPECT_EQ(BoltShearComponent_Check(&c, nullptr, 0, 0), 0u);
    return c;
}

TEST_F(BoltComponents, ShearOfTheGroup) {
    // Two shear planes, three bolts: 2 · 3 · 150 796.4 = 904 778.7 N.
    BoltShearComponent c = Shear_Component(0);
    EXPECT_EQ(c.shear_category, 1);
    EXPECT_EQ(c.tension_category, 5);  // M20 10.9 preloaded
    c.shear_planes = 2, c.n_s = 3;
    EXPECT_EQ(Lines_Of([&](FILE* list) { EXPECT_EQ(BoltShearComponent_Calc(&c, list, 1), 0); }),
              cp850("Abschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 150.80 kN,  "
                    "α╬\\v╬r = 0.60\n"
                    "Abschertragfähigkeit für 3 Schrauben (2-schnittig):  ΣF╬\\v,Rd╬r = 3╬/.╬r2╬/.╬rF╬\\v,Rd╬r = "
                    "904.78 kN\n"));
    EXPECT_NEAR(c.F_v_Rd_group, 6 * kShankShear, 1e-6);

    // With the tension of the group: 3 · 176 400 = 529 200 N.
    c.with_tension = 1;
    EXPECT_EQ(BoltShearComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_t_Rd_group, 3 * kTension, 1e-6);

    // Thread in the plane (flags bit 4): 0.5 · 1000 · 245 / 1.25 = 98 000 N per plane.
    c.with_tension = 0;
    c.flags = kShearThreadInPlane;
    BoltShearComponent_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.F_v_Rd_group, 6 * 98000, 1e-6);
}

TEST_F(BoltComponents, SlipResistantGroup) {
    // Two friction surfaces, three bolts: 3 · F_s,Rd with
    // F_s,Rd = 1.0 · 2 · 0.5 · 0.7 · 1000 · 245 / 1.25 = 137 200 N.
    BoltShearComponent c = Shear_Component(1);
    EXPECT_EQ(c.shear_category, 3);
    c.shear_planes = 2, c.n_s = 3;
    EXPECT_EQ(BoltShearComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_v_Rd_group, 3 * 137200, 1e-6);

    // Without γM3 the slip part fails; the tension part still runs.
    c.gamma_M3 = 0;
    c.with_tension = 1;
    EXPECT_EQ(BoltShearComponent_Calc(&c, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(c.F_v_Rd_group, 0);
    EXPECT_NEAR(c.F_t_Rd_group, 3 * kTension, 1e-6);
}

TEST_F(BoltComponents, ShearNotNeededInASlotAlongTheForce) {
    BoltShearComponent c = Shear_Component(0);
    c.fastener.preloaded = 0;
    c.fastener.hole_kind = kHoleShortSlotAlong;
    BoltShearComponent_Check(&c, nullptr, 0, 0);
    EXPECT_EQ(Lines_Of([&](FILE* list) { EXPECT_EQ(BoltShearComponent_Calc(&c, list, 2), 0); }),
              cp850("Kategorie der Scherverbindung A:\n"
                    "Langloch in Kraftrichtung: Abschernachweis nicht erforderlich\n"));
    EXPECT_DOUBLE_EQ(c.F_v_Rd_group, 0);
}

TEST_F(BoltComponents, ShearChecks) {
    BoltShearComponent c = Shear_Component(0);
    c.flags = 2;  // an unknown bit alone
    EXPECT_EQ(BoltShearComponent_Check(&c, nullptr, 0, 0), 1u);
    c.flags = kShearThreadInPlane;
    EXPECT_EQ(BoltShearComponent_Check(&c, nullptr, 0, 0), 0u);
    c.fastener.fit_bolt = 1;  // a fit bolt with the thread in the plane
    EXPECT_EQ(BoltShearComponent_Check(&c, nullptr, 0, 0), 1u);
    c.n_s = -2;
    BoltShearComponent_Check(&c, nullptr, 0, 0);
    EXPECT_EQ(c.n_s, 1);
}

TEST_F(BoltComponents, ShearTextBlock) {
    BoltShearComponent c = Shear_Component(1);
    c.flags = kShearThreadInPlane, c.t_packing = 4, c.n_s = 3, c.slip_class = 2, c.with_tension = 1;
    c.shear_planes = 2, c.L_j = 210;
    Check_Material(&c.fastener.material, 0, nullptr, 0, nullptr);  // as a read leaves it
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(BoltShearComponent_Write(f, &c), 0); });
    EXPECT_EQ(text.find(" 9\n 0 4 1.250000\n"), 0u);
    BoltShearComponent back;
    BoltShearComponent_Init(&back);
    FILE* f = Text_File(text);
    ASSERT_EQ(BoltShearComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_EQ(Written([&](FILE* g) { BoltShearComponent_Write(g, &back); }), text);
    EXPECT_DOUBLE_EQ(back.L_j, 210);
    EXPECT_EQ(back.slip_class, 2);

    // A version-1 block carries the packing plate as a plate block.
    PlateRecord packing;
    Init_Plate(&packing);
    packing.t = 6;
    f = Text_File(" 1\n 0 0 1.1\n" + Written([&](FILE* g) { Write_Fastener(g, &c.fastener); }) +
                  Written([&](FILE* g) { Write_Plate(g, &packing); }));
    BoltShearComponent_Init(&back);
    ASSERT_EQ(BoltShearComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(back.t_packing, 6);
    EXPECT_DOUBLE_EQ(back.gamma_M2, 1.1);

    Set_Batch_Mode(1);
    f = Text_File(" 10\n");
    EXPECT_EQ(BoltShearComponent_Read(f, &back), 1u);
    std::fclose(f);
}

// ---- component 12 ----------------------------------------------------------

// M20 10.9 (d0 22) in a 10 mm S235 plate (f_u 360), γM2 1.25:
// F_b,Rd = k1 · α_b · 360 · 20 · 10 / 1.25 = k1 · α_b · 57 600 N.
BoltBearingComponent Bearing_Component(int rows, int per_row, double e1, double p1, double e2, double p2) {
    BoltBearingComponent c;
    BoltBearingComponent_SetDefaults(&c);
    c.normed = 0;
    c.gamma_M2 = 1.25;
    c.plate.t = 10;
    c.n_s1 = rows, c.n_s2 = per_row;
    c.e1 = e1, c.p1 = p1, c.e2 = e2, c.p2 = p2;
    EXPECT_EQ(BoltBearingComponent_Check(&c, nullptr, 0, 0), 0u);
    return c;
}

TEST_F(BoltComponents, BearingOfTwoRowsOfTwo) {
    // Row 1 with e1: α_b = min(40/66, 70/66 - 1/4, 1000/360, 1) = 0.6061;
    // row 2 with e1 = 0: α_b = 70/66 - 1/4 = 0.8106. Both bolts of a row are
    // edge bolts: k1 = min(2.8·40/22 - 1.7, 1.4·60/22 - 1.7, 2.5) = 2.1182.
    BoltBearingComponent c = Bearing_Component(2, 2, 40, 70, 40, 60);
    const double k1 = 1.4 * 60 / 22 - 1.7;
    EXPECT_EQ(BoltBearingComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_b_Rd_group, 2 * k1 * (40.0 / 66) * 57600 + 2 * k1 * (70.0 / 66 - 0.25) * 57600, 1e-6);
    EXPECT_NEAR(c.F_b_Rd_group, 345688.0, 1.0);
    const std::string text = Lines_Of([&](FILE* list) { BoltBearingComponent_Calc(&c, list, 1); });
    EXPECT_EQ(text.find(cp850("Schraube 1: Lochleibungstragfähigkeit F╬\\b,Rd╬r")), 0u) << text;
    EXPECT_NE(text.find(cp850("Lochleibungstragfähigkeit für 2x2 Schrauben:  ΣF╬\\b,Rd╬r = 345.69 kN\n")),
              std::string::npos)
        << text;
}

TEST_F(BoltComponents, BearingOfOneRowOfThree) {
    // The middle bolt has e2 = 0: k1 = min(1.4·100/22 - 1.7, 2.5) = 2.5; the outer
    // ones k1 = min(2.8·30/22 - 1.7, 4.664, 2.5) = 2.1182. α_b = 40/66.
    BoltBearingComponent c = Bearing_Component(1, 3, 40, 0, 30, 100);
    c.single_lap = 0;
    BoltBearingComponent_Calc(&c, nullptr, 0);
    const double edge = (2.8 * 30 / 22 - 1.7) * (40.0 / 66) * 57600;
    const double middle = 2.5 * (40.0 / 66) * 57600;
    EXPECT_NEAR(c.F_b_Rd_group, 2 * edge + middle, 1e-6);

    // Single lap with one row: k1·α_b limited to 1.5 for every bolt.
    // e1 = 66 (α_b = 1), e2 = 60: each 1.5 · 57 600 = 86 400 N.
    c = Bearing_Component(1, 2, 66, 0, 60, 100);
    BoltBearingComponent_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.F_b_Rd_group, 2 * 86400, 1e-6);
    c.single_lap = 0;
    BoltBearingComponent_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.F_b_Rd_group, 2 * 2.5 * 57600, 1e-6);
}

TEST_F(BoltComponents, BearingWithoutRows) {
    BoltBearingComponent c = Bearing_Component(2, 2, 40, 70, 40, 60);
    c.n_s1 = 0;  // as after a read without a check
    EXPECT_EQ(Lines_Of([&](FILE* list) { EXPECT_EQ(BoltBearingComponent_Calc(&c, list, 1), 1); }),
              cp850("╬HWiderstand = 0 ") + kNote + "\n");
    EXPECT_DOUBLE_EQ(c.F_b_Rd_group, 0);

    c.n_s1 = 2, c.p1 = 0;  // two rows need a spacing
    EXPECT_EQ(BoltBearingComponent_Check(&c, nullptr, 0, 0), 1u);
    c = Bearing_Component(1, 2, 40, 0, 40, 60);
    c.bolt_index = 2;
    BoltBearingComponent_Check(&c, nullptr, 0, 0);
    EXPECT_EQ(c.bolt_index, 2);  // one row of two keeps it
    EXPECT_EQ(Lines_Of([&](FILE* list) { BoltBearingComponent_Calc(&c, list, 0); }).find(cp850("ΣF╬\\b,Rd,2╬r = ")),
              0u);
    c.n_s1 = 2, c.p1 = 70;
    BoltBearingComponent_Check(&c, nullptr, 0, 0);
    EXPECT_EQ(c.bolt_index, 0);
}

TEST_F(BoltComponents, BearingTextBlock) {
    BoltBearingComponent c = Bearing_Component(3, 2, 40, 70, 40, 60);
    c.single_lap = 0, c.t_packing = 3, c.shear_planes = 2;
    Check_Material(&c.fastener.material, 0, nullptr, 0, nullptr);  // as a read leaves it
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(BoltBearingComponent_Write(f, &c), 0); });
    EXPECT_EQ(text.find(" 8\n 0 1.250000\n 40.000000 40.000000 70.000000 60.000000\n"), 0u);
    BoltBearingComponent back;
    BoltBearingComponent_Init(&back);
    FILE* f = Text_File(text);
    ASSERT_EQ(BoltBearingComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_EQ(Written([&](FILE* g) { BoltBearingComponent_Write(g, &back); }), text);
    EXPECT_EQ(back.n_s1, 3);
    EXPECT_EQ(back.single_lap, 0);

    // A block of version 5 knows no row count: two rows (p1 given), with a note.
    ScriptedMessages messages;
    const std::string old = " 5\n 0 1.25\n 40 40 70 60\n" +
                            Written([&](FILE* g) { Write_Fastener(g, &c.fastener); }) +
                            Written([&](FILE* g) { Write_Plate(g, &c.plate); }) + " 1 2 0 3.0\n";
    BoltBearingComponent_Init(&back);
    f = Text_File(old);
    ASSERT_EQ(BoltBearingComponent_Read(f, &back), 0u);
    std::fclose(f);
    EXPECT_EQ(back.n_s1, 2);
    EXPECT_EQ(back.single_lap, 1);  // versions 5 and 6 always apply the single-lap rule
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0],
              cp850("Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung festzulegen.\n"
                    "Bitte überprüfen Sie ggf. die Eingabe der Belastung."));

    Set_Batch_Mode(1);
    f = Text_File(" 9\n");
    EXPECT_EQ(BoltBearingComponent_Read(f, &back), 1u);
    std::fclose(f);
}

// A layout holds at most 20 rows and 20 bolts per row: a block with more is
// refused by the reader and by the check, so the calculation never loops
// over counts no layout has.
TEST_F(BoltComponents, BearingCountsBeyondALayoutAreRefused) {
    Set_Batch_Mode(1);
    struct Case { int rows, per_row; unsigned want; };
    const Case cases[] = {
        {20, 20, 0u}, {21, 2, 1u}, {2, 21, 1u}, {2147483647, 2, 1u}, {2, 2147483647, 1u}, {2147483647, 2147483647, 1u},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.rows) + " x " + std::to_string(k.per_row));
        BoltBearingComponent c = Bearing_Component(2, 2, 40, 70, 40, 60);
        c.n_s1 = k.rows, c.n_s2 = k.per_row;
        const std::string text = Written([&](FILE* f) { EXPECT_EQ(BoltBearingComponent_Write(f, &c), 0); });
        BoltBearingComponent back;
        BoltBearingComponent_Init(&back);
        FILE* f = Text_File(text);
        EXPECT_EQ(BoltBearingComponent_Read(f, &back), k.want);
        std::fclose(f);
        EXPECT_EQ(BoltBearingComponent_Check(&c, nullptr, 0, 0), k.want);
    }

    // The largest layout: every bolt has k1 = min(1.4·60/22 - 1.7, 2.5) = 2.1182
    // (the outer ones also 2.8·40/22 - 1.7 = 3.39), the first row α_b = 40/66,
    // the 19 others α_b = 70/66 - 1/4 = 0.8106:
    // ΣF_b,Rd = 20 · 2.1182 · 57 600 · (0.6061 + 19 · 0.8106) = 39 060.8 kN.
    BoltBearingComponent c = Bearing_Component(20, 20, 40, 70, 40, 60);
    const double k1 = 1.4 * 60 / 22 - 1.7;
    EXPECT_EQ(BoltBearingComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_b_Rd_group, 20 * k1 * 57600 * (40.0 / 66 + 19 * (70.0 / 66 - 0.25)), 1e-3);
    EXPECT_NEAR(c.F_b_Rd_group * 0.001, 39060.8, 0.1);
    const std::string text = Lines_Of([&](FILE* list) { BoltBearingComponent_Calc(&c, list, 0); });
    EXPECT_EQ(text.find(cp850("ΣF╬\\b,Rd╬r = ")), 0u) << text;
}

TEST_F(BoltComponents, BearingPrintedInput) {
    BoltBearingComponent c = Bearing_Component(1, 2, 40, 0, 30, 80);
    const std::string text = Lines_Of([&](FILE* list) { BoltBearingComponent_PrintInput(&c, list, 0); });
    const std::string tail = cp850(
        "1-schnittige Verbindung\n"
        "Lochleibung in Kraftrichtung:\n"
        "Randabstand e╬\\1╬r = 40.0 mm\n"
        "einschnittige Verbindung mit nur einer Schraubenreihe\n"
        "Lochleibung quer zur Kraftrichtung:\n"
        "Anzahl Schrauben je Schraubenreihe n╬\\s2╬r = 2\n"
        "Randabstand e╬\\2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 80.0 mm\n"
        "Materialsicherheitsbeiwert:  γ╬\\M2╬r = 1.25  (benutzerdefiniert)\n");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

}  // namespace
