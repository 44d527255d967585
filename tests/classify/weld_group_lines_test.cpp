// Weld lines of a weld group: the geometry per section type, the
// preparation of one line (gate, length, limits, craters, effective length)
// and the running sums of the line cross-section.

#include <cmath>
#include <string>

#include "weld_group_test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class WeldLines : public WeldGroupTest {};

// The end plate's group: two long sides of a 200 × 10 bar with a 4.
TEST_F(WeldLines, FlatBarLongSides) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    g.a_w[1] = g.a_w[2] = 4;
    LineSection ls = Lines_Of(&g);

    struct Expect {
        int slot;
        double y;  // relative to y_s = -5
    };
    for (const Expect& e : {Expect{1, 5.0}, Expect{2, -5.0}}) {
        SCOPED_TRACE(e.slot);
        const LineSlot& s = ls.slot[e.slot];
        EXPECT_DOUBLE_EQ(s.t_p, 10.0);  // min(h, t)
        EXPECT_DOUBLE_EQ(s.a, 4.0);
        EXPECT_DOUBLE_EQ(s.l, 200.0);
        EXPECT_DOUBLE_EQ(s.A, 800.0);
        EXPECT_DOUBLE_EQ(s.y, e.y);
        EXPECT_DOUBLE_EQ(s.z, 0.0);  // centre z 100 = z_s
        // Point 0 is the upper end.
        EXPECT_DOUBLE_EQ(ls.point_y[e.slot][0], e.y);
        EXPECT_DOUBLE_EQ(ls.point_z[e.slot][0], 0.0);
        EXPECT_DOUBLE_EQ(ls.point_y[e.slot][1], e.y);
        EXPECT_DOUBLE_EQ(ls.point_z[e.slot][1], 200.0);
        EXPECT_DOUBLE_EQ(ls.point_z[e.slot][2], -1.0);
    }
    EXPECT_EQ(ls.slot[0].l, 0.0);
    EXPECT_EQ(ls.point_z[0][0], -1.0);
    EXPECT_DOUBLE_EQ(ls.A_w, 1600.0);
    EXPECT_DOUBLE_EQ(ls.A_w_z, 1600.0);
    EXPECT_DOUBLE_EQ(ls.A_w_y, 0.0);
    // I_w,y = 2 · 4 · 200³/12 = 5 333 333; I_w,z = 2 · 800 · 5² = 40 000 mm⁴
    EXPECT_NEAR(ls.I_w_y, 5333333.33, 0.01);
    EXPECT_NEAR(ls.I_w_z, 40000.0, 1e-6);
    EXPECT_EQ(ls.line_count, 2);
    EXPECT_EQ(ls.outline_size, 4);
    EXPECT_DOUBLE_EQ(ls.a_min, 0.0);  // slot 0, the case's first, carries no weld

    // A given length keeps the centre: 150 mm run from z 25 to 175.
    g.l_w[1] = 150;
    ls = Lines_Of(&g);
    EXPECT_DOUBLE_EQ(ls.point_z[1][0], 25.0);
    EXPECT_DOUBLE_EQ(ls.point_z[1][1], 175.0);
    EXPECT_DOUBLE_EQ(ls.slot[1].l, 150.0);
}

// The fin plate's group: the bar welded all round, slots 0, 3, 1, 2.
TEST_F(WeldLines, FlatBarAllRound) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    for (int i = 0; i < 4; ++i) g.a_w[i] = 4;
    g.l_w[1] = 120;  // ignored all round
    g.all_round = 1;
    g.no_weld_limits = 1;
    g.crater_deduction = 1;  // ignored all round
    LineSection ls = Lines_Of(&g);
    const double want_l[4] = {10, 200, 200, 10};
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(ls.slot[i].l, want_l[i]) << "slot " << i;
    EXPECT_EQ(ls.line_count, 4);
    EXPECT_DOUBLE_EQ(ls.a_min, 4.0);
    // The top end runs along y at z 0 from y -10 to 0: relative -5 and +5.
    EXPECT_DOUBLE_EQ(ls.point_y[0][0], -5.0);
    EXPECT_DOUBLE_EQ(ls.point_y[0][1], 5.0);
    EXPECT_DOUBLE_EQ(ls.point_z[0][0], 0.0);
    EXPECT_DOUBLE_EQ(ls.point_z[3][1], 200.0);
    EXPECT_DOUBLE_EQ(ls.A_w_y, 80.0);
    // I_w,y = 5 333 333 + 2 · 40 · 100² = 6 133 333; I_w,z = 40 000 + 2 · 4 · 10³/12 = 40 666.7
    EXPECT_NEAR(ls.I_w_y, 6133333.33, 0.01);
    EXPECT_NEAR(ls.I_w_z, 40666.67, 0.01);

    // The bar itself as a full-penetration weld: only its long sides.
    g.section_is_weld = 1;
    ls = Lines_Of(&g);
    EXPECT_EQ(ls.slot[0].l, 0.0);
    EXPECT_EQ(ls.slot[3].l, 0.0);
    EXPECT_DOUBLE_EQ(ls.slot[1].l, 200.0);
    EXPECT_DOUBLE_EQ(ls.slot[2].l, 200.0);
}

TEST_F(WeldLines, OtherSectionTypes) {
    // I with unequal flanges, shear_mode 2: the joined thickness of every slot.
    {
        WeldGroup g = I_Group(300, 150, 6, 12);
        g.section.b_fu = 100;
        g.section.t_fu = 8;
        g.section.d_w = 300 - 12 - 8;
        g.section.c_fu = (100 - 6) / 2.0;
        g.shear_mode = kWeldShearSteiner;
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13}) g.a_w[i] = 4;
        LineSection ls = Lines_Of(&g);
        for (int i : {0, 12, 1, 5}) EXPECT_DOUBLE_EQ(ls.slot[i].t_p, 12.0) << "slot " << i;
        for (int i : {2, 6}) EXPECT_DOUBLE_EQ(ls.slot[i].t_p, 6.0) << "slot " << i;
        for (int i : {3, 13, 4, 7}) EXPECT_DOUBLE_EQ(ls.slot[i].t_p, 8.0) << "slot " << i;
        // The half-width lines start on the web's centre line (y -75, relative 0)
        // and run b/2 = 75 mm to the flange's ends.
        EXPECT_DOUBLE_EQ(ls.slot[0].l, 75.0);
        EXPECT_DOUBLE_EQ(ls.point_y[0][0], 0.0);
        EXPECT_DOUBLE_EQ(ls.point_y[0][1], 75.0);
        EXPECT_DOUBLE_EQ(ls.point_y[12][0], 0.0);
        EXPECT_DOUBLE_EQ(ls.point_y[12][1], -75.0);
        EXPECT_DOUBLE_EQ(ls.slot[13].l, 50.0);
        EXPECT_EQ(ls.line_count, 8);  // slots 12 and 13 are not counted
    }
    // I all round: each part takes the throat of its first slot.
    {
        WeldGroup g = I_Group(300, 150, 6, 12);
        g.all_round = 1;
        g.no_weld_limits = 1;
        g.a_w[0] = 5;
        g.a_w[2] = 4;
        g.a_w[3] = 6;
        LineSection ls = Lines_Of(&g);
        for (int i : {0, 1, 5, 8, 10}) EXPECT_DOUBLE_EQ(ls.slot[i].a, 5.0) << "slot " << i;
        for (int i : {2, 6}) EXPECT_DOUBLE_EQ(ls.slot[i].a, 4.0) << "slot " << i;
        for (int i : {3, 4, 7, 9, 11}) EXPECT_DOUBLE_EQ(ls.slot[i].a, 6.0) << "slot " << i;
        // The tips run over the flange thickness at the flange ends.
        EXPECT_DOUBLE_EQ(ls.slot[8].l, 12.0);
        EXPECT_DOUBLE_EQ(ls.point_y[8][0], 75.0);
        EXPECT_DOUBLE_EQ(ls.point_y[10][0], -75.0);
        EXPECT_DOUBLE_EQ(ls.point_z[9][0], 288.0);
        EXPECT_DOUBLE_EQ(ls.point_z[9][1], 300.0);
        EXPECT_EQ(ls.line_count, 8);
    }
    // Rectangle all round: a_w[0] everywhere, W_w,t = 2 · b · h · a = 2 · 100 · 200 · 4.
    {
        WeldGroup g = Flat_Bar_Group(200, 5);
        g.section.type = 8;
        g.section.b_fo = 100;
        g.section.t_fo = 5;
        g.section.y_s = -50;
        g.all_round = 1;
        g.a_w[0] = 4;
        ListCapture cap;
        LineSection ls{};
        Begin_Line_Section(&ls, &g, cap.stream(), 1, 1, 0, 0);
        Form_Weld_Lines(&ls);
        VuzWrt_EndText(cap.stream());
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(ls.slot[i].a, 4.0) << "slot " << i;
        EXPECT_DOUBLE_EQ(ls.slot[0].l, 100.0);
        EXPECT_DOUBLE_EQ(ls.slot[1].l, 200.0);
        EXPECT_DOUBLE_EQ(ls.W_w_t, 160000.0);
        // Only slot 0 is checked: one label line, that of weld 1.
        const std::string text = Text_Lines(cap.bytes());
        EXPECT_TRUE(Has_Line(text, "Naht 1: ")) << text;
        EXPECT_EQ(text.find("Naht 2"), std::string::npos) << text;
        EXPECT_EQ(text.find("Naht 4"), std::string::npos) << text;
    }
    // Tube without forces: points 0 to 3 at the centroid.
    {
        WeldGroup g = Flat_Bar_Group(100, 5);
        g.section.type = 9;
        g.section.y_s = -50;
        g.section.z_s = 50;
        g.a_w[0] = 5;
        LineSection ls = Lines_Of(&g);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(ls.point_y[0][k], 0.0) << "point " << k;
            EXPECT_DOUBLE_EQ(ls.point_z[0][k], 50.0) << "point " << k;
        }
        EXPECT_EQ(ls.point_z[0][4], -1.0);
        // A_w = 5 · 2π · 50 = 1570.8, half of it for each shear; I = π · 5 · 50³
        EXPECT_NEAR(ls.A_w, 1570.796, 0.001);
        EXPECT_NEAR(ls.A_w_z, 785.398, 0.001);
        EXPECT_NEAR(ls.I_w_y, kPi * 5 * 125000, 0.001);
        EXPECT_NEAR(ls.W_w_t, 2 * kPi * 2500 * 5, 0.001);  // 78 540 mm³
        EXPECT_EQ(ls.line_count, 0);
    }
    // Round bar whose weld fails its limits (plate 2 mm < 4 mm): no line, no
    // failure, the torsion modulus 2π · 20² · 5 all the same.
    {
        WeldGroup g = Flat_Bar_Group(40, 40);
        g.section.type = 2;
        g.plate = Grade_Plate(0, 2.0);
        g.a_w[0] = 5;
        LineSection ls = Lines_Of(&g);
        EXPECT_EQ(ls.A_w, 0.0);
        EXPECT_EQ(ls.I_w_y, 0.0);
        EXPECT_EQ(ls.failed, 0);
        EXPECT_NEAR(ls.W_w_t, 2 * kPi * 400 * 5, 1e-9);
    }
}

TEST_F(WeldLines, GateAndGivenLength) {
    struct Case {
        const char* what;
        double a, l_w;
        double want_l;
    };
    const Case cases[] = {
        {"a 0.1 carries no weld", 0.1, 0, 0},
        {"a 0.11 does", 0.11, 0, 200},
        {"l_w 0.1 takes the side", 4, 0.1, 200},
        {"l_w 0.11 is given", 4, 0.11, 0.11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeldGroup g = Flat_Bar_Group(200, 10);
        g.no_length_check = 1;
        g.no_weld_limits = 1;
        g.a_w[1] = c.a;
        g.l_w[1] = c.l_w;
        LineSection ls = Lines_Of(&g);
        EXPECT_DOUBLE_EQ(ls.slot[1].l, c.want_l);
    }
}

// Crater deduction of a fillet weld: a 5 on a side of 60 mm leaves 60 - 2·5.
TEST_F(WeldLines, CraterDeductionReachesTheLengthCheck) {
    WeldGroup g = Flat_Bar_Group(60, 10);
    g.a_w[1] = 5;
    g.crater_deduction = 1;
    g.no_weld_limits = 1;
    ListCapture cap;
    LineSection ls{};
    Begin_Line_Section(&ls, &g, cap.stream(), 1, 1, 0, 0);
    Form_Weld_Lines(&ls);
    VuzWrt_EndText(cap.stream());
    EXPECT_DOUBLE_EQ(ls.slot[1].l, 50.0);
    // Without the limit checks no label line: the texts begin with the label.
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_TRUE(Has_Line(text, cp850("Naht 2: wirksame Nahtlänge l╬\\eff╬r = 50.0 mm > 30 mm  ") +
                                   std::string(Mark_Ok_Purple())))
        << text;
    EXPECT_EQ(cap.bytes().find("#LAYOUT STOREY"), std::string::npos);
}

// With the limit checks printed, the label stands on a line of its own and
// the checks follow beside it, without a label of their own.
TEST_F(WeldLines, LabelLineBesideTheChecks) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    g.a_w[1] = 4;
    ListCapture cap;
    LineSection ls{};
    Begin_Line_Section(&ls, &g, cap.stream(), 1, 1, 0, 0);
    Form_Weld_Lines(&ls);
    VuzWrt_EndText(cap.stream());
    const std::string bytes = cap.bytes();
    const std::string text = Text_Lines(bytes);
    EXPECT_TRUE(Has_Line(text, cp850("╬HKonstruktive Grenzwerte der Schweißnähte:"))) << text;
    EXPECT_TRUE(Has_Line(text, "Naht 2: ")) << text;
    EXPECT_TRUE(Has_Line(text, cp850("wirksame Nahtlänge l╬\\eff╬r = 200.0 mm > 30 mm  ") +
                                   std::string(Mark_Ok_Purple())))
        << text;
    const size_t store = bytes.find("#LAYOUT STOREY 1");
    const size_t label = bytes.find(" Naht 2: \n");
    const size_t restore = bytes.find("#LAYOUT RESTOREY 1");
    ASSERT_NE(store, std::string::npos);
    EXPECT_LT(store, label);
    EXPECT_LT(label, restore);
    EXPECT_DOUBLE_EQ(VuzWrt_GetIndent(), 0.0);  // the 1.3 cm beside the label taken back
}

// Points just outside the height move onto the edge; further out they drop.
TEST_F(WeldLines, PointHeightsCleaned) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    g.no_weld_limits = 1;
    g.a_w[1] = g.a_w[2] = 4;
    g.l_w[1] = 200.1;  // ends at z -0.05 and 200.05
    g.l_w[2] = 200.4;  // ends at z -0.2 and 200.2
    LineSection ls = Lines_Of(&g);
    Clean_Point_Heights(&ls);
    EXPECT_DOUBLE_EQ(ls.point_z[1][0], 0.0);
    EXPECT_DOUBLE_EQ(ls.point_z[1][1], 200.0);
    EXPECT_DOUBLE_EQ(ls.point_z[2][0], -1.0);
    EXPECT_DOUBLE_EQ(ls.point_z[2][1], -1.0);
    EXPECT_DOUBLE_EQ(ls.point_z[0][0], -1.0);  // unused stays unused
}

TEST_F(WeldLines, SymmetricModeOfISections) {
    struct Case {
        const char* what;
        double M_z;  // Nmm
        int no_symmetry;
        bool want;
    };
    const Case cases[] = {
        {"N, M_y and V_z only", 0, 0, true},
        {"M_z 0.02 kNm", 2e4, 0, false},
        {"switched off", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeldGroup g = I_Group(300, 150, 6, 12);
        for (int i = 0; i < 8; ++i) g.a_w[i] = 4;
        g.N = 1e5;
        g.M_y = 2e7;
        g.V_z = 5e4;
        g.M_z = c.M_z;
        g.no_symmetry = c.no_symmetry;
        LineSection ls = Lines_Of(&g);
        EXPECT_EQ(ls.symmetric, c.want);
        EXPECT_DOUBLE_EQ(ls.M_z_Ed, c.M_z * 1e-6);  // kept unless symmetric
    }
}

}  // namespace
