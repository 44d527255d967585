// Section A-A: the block at the view's scale, the bolts at the main member
// and their chains, the front welds, the slots, the lower notch and the
// column support.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "listout/graphic_block.h"
#include "listout/label_placement.h"
#include "report/connection_drawings.h"
#include "support/list_capture.h"
#include "connection_drawings_fixture.h"

namespace {

using conn_drawings_test::DrawingsTest;

class SectionAaTest : public DrawingsTest {
protected:
    // Cleats bolted to both members, right side only, with four bolts a row
    // at the main member: e_x0 30, p 25 on legs of 90 beside a web of 7.1.
    void Four_Bolt_Cleats() {
        Two_Sided_Cleats();
        rec().side[1].present = 0;
        auto& s = rec().side[0];
        s.beam.t_w = 7.1;
        s.cleat.b_fo = 90;
        s.n_x_ht = 4;
        s.e_x0_ht = 30;
        s.p_x_ht = 25;
    }
};

TEST_F(SectionAaTest, EndPlateExampleBlock) {
    // H = max(HW_L, HW_R) = 225 at the view's 1:34.62 (f = 1/34.62):
    // (-41.544, 245.772) to (362.316, -20.772).
    End_Plate_Example();
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 34.62);
    const std::string b = cap.bytes();
    EXPECT_TRUE(Begin_Matches(b, -41.544, 225 + 20.772, 362.316, -20.772));
    EXPECT_NE(b.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    EXPECT_NE(b.find("Schnitt A-A:"), std::string::npos);
    EXPECT_NE(b.find("#LAYOUT YPOS 1 -0.5000", b.rfind(" -1\n")), std::string::npos);
}

TEST_F(SectionAaTest, NothingWithoutScaleOrSwitch) {
    End_Plate_Example();
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 0.0);
    Set_Draw_Section_AA(0);
    Draw_Section_AA(cap.stream(), 0, 10.0);
    EXPECT_EQ(cap.bytes(), "");
}

TEST_F(SectionAaTest, FourBoltsARowAndTheirChains) {
    // e = 7.1/2 + 90 = 93.55, o_1 = 93.55 - 30 = 63.55, o_2 = 38.55: above
    // the web 25 (63.55 - 38.55) and 35 (38.55 - 3.55); below one line of
    // 60 (3.55 to 63.55); at 2A the two halves of 63.55, printed as the
    // whole 63 with the tenth as index.
    Four_Bolt_Cleats();
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 10.0);
    const auto labels = Labels(cap.bytes());
    EXPECT_TRUE(Find_Label(labels, "25"));
    EXPECT_TRUE(Find_Label(labels, "35"));
    EXPECT_TRUE(Find_Label(labels, "60"));
    EXPECT_TRUE(Find_Label(labels, "63", 0) && Find_Label(labels, "63", 1));
}

TEST_F(SectionAaTest, FrontWeldIsOneRectangleOnAThinWebAndTwoTrianglesOnAThickOne) {
    // a_w2 4: 4·√2 = 5.66. Web 7.1: 3.55 + 0.001 <= 5.66, one rectangle
    // 4 long across the web; web 20: 10 > 5.66, two triangles instead.
    End_Plate_Example();
    rec().type = 0;
    auto& s = rec().side[0];
    s.cleat.kind = 0;
    s.cleat.type = 3;
    s.cleat.h = 100;
    s.cleat.b_fo = 80;
    s.cleat.t_fo = s.cleat.t_w = 10;
    s.b_a = 200;
    s.a_w = 0;
    s.web_reinforced = 1;
    s.a_w2 = 4;
    s.beam.t_w = 7.1;
    ListCapture thin;
    Draw_Section_AA(thin.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    int rects = 0;
    for (const auto& p : Polygons(thin.bytes())) {
        if (p.x.size() == 4 && std::fabs(p.Width() - 4 * f) < 1e-5 && std::fabs(p.Height() - 7.1 * f) < 1e-5) ++rects;
    }
    EXPECT_EQ(rects, 1);
    s.beam.t_w = 20;
    ListCapture thick;
    Draw_Section_AA(thick.stream(), 0, 10.0);
    int triangles = 0, wide = 0;
    for (const auto& p : Polygons(thick.bytes())) {
        if (p.x.size() == 3 && std::fabs(p.Width() - 4 * std::sqrt(2.0) * f) < 1e-5) ++triangles;
        if (p.x.size() == 4 && std::fabs(p.Width() - 4 * f) < 1e-5 && std::fabs(p.Height() - 20 * f) < 1e-5) ++wide;
    }
    EXPECT_EQ(triangles, 2);
    EXPECT_EQ(wide, 0);
}

TEST_F(SectionAaTest, SlotsAlongTheBeamAroundEachBoltColumn) {
    // hole_kind 2, d 20, Δd 2, extra 12: white rectangles 34 long in both
    // cleats; kind 1 draws none here.
    Four_Bolt_Cleats();
    auto& fb = rec().side[0].fastener_b;
    fb.hole_kind = 2;
    fb.enlarged_clearance = 12;
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    int holes = 0;
    for (const auto& p : Polygons(cap.bytes())) {
        if (std::fabs(p.Width() - 34 * f) < 1e-5 && std::fabs(p.Height() - 10 * f) < 1e-5) ++holes;
    }
    EXPECT_EQ(holes, 2);  // one column, two cleats
    fb.hole_kind = 1;
    ListCapture none;
    Draw_Section_AA(none.stream(), 0, 10.0);
    EXPECT_EQ(Count(none.bytes(), "50 255 255 255"), 0);
}

TEST_F(SectionAaTest, LowerNotchMovesTheBottomFlangeBack) {
    // Notch length 50: the flange polygon starts 50 behind the beam end
    // (u = 5 + 10 + 50 = 65 from the axis at 75), the web strip at the end.
    End_Plate_Example();
    auto& s = rec().side[0];
    s.notch_u = 1;
    s.e_u = 30;
    s.a_u = 50;
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    bool flange = false, web = false;
    for (const auto& p : Polygons(cap.bytes())) {
        const double x0 = *std::min_element(p.x.begin(), p.x.end());
        if (std::fabs(p.Height() - 150 * f) < 1e-5 && std::fabs(x0 - (75 + 65) * f) < 1e-5) flange = true;
        if (std::fabs(p.Height() - 7 * f) < 1e-5 && std::fabs(x0 - (75 + 15) * f) < 1e-5) web = true;
    }
    EXPECT_TRUE(flange);
    EXPECT_TRUE(web);
}

TEST_F(SectionAaTest, ColumnIsTurnedAndEachSideEndsAtItsOwnFlange) {
    // Column 200 deep, 180 wide, flanges 15: its section turned by 90° spans
    // the depth across x about the axis and the width across y. End plates
    // on both sides: the right bolts end at the right flange's inner face
    // (axis + 100 - 15), the left ones at the left flange's (axis - 85).
    End_Plate_Example();
    ConnectionRecord& r = rec();
    r.support = 1;
    r.main_beam.h = 200;
    r.main_beam.b_fo = r.main_beam.b_fu = 180;
    r.main_beam.t_w = 9;
    r.main_beam.t_fo = r.main_beam.t_fu = 15;
    r.e_HT = 100;
    Copy_Right_To_Left();
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    // HW = max(0, 100 + 10) + 300/2 = 260 each side; H = max(180, 150, 160) = 180.
    const double axis = 260;
    bool column = false;
    for (const auto& p : Polygons(cap.bytes())) {
        const double x0 = *std::min_element(p.x.begin(), p.x.end());
        if (std::fabs(p.Width() - 200 * f) < 1e-4 && std::fabs(p.Height() - 180 * f) < 1e-4 &&
            std::fabs(x0 - (axis - 100) * f) < 1e-4) {
            column = true;
        }
    }
    EXPECT_TRUE(column);
    // The shanks: each side's bolts lie between its plate's outer face and
    // its own flange, none crosses the column's middle.
    int crossing = 0;
    for (const auto& p : Polygons(cap.bytes())) {
        const double x0 = *std::min_element(p.x.begin(), p.x.end());
        const double x1 = *std::max_element(p.x.begin(), p.x.end());
        if (x0 < (axis - 50) * f && x1 > (axis + 50) * f && p.Height() < 30 * f) ++crossing;
    }
    EXPECT_EQ(crossing, 0);
}

TEST_F(SectionAaTest, PlotFileTitle) {
    End_Plate_Example();
    Use_Plot_Names();
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 1, 34.62);
    EXPECT_NE(Read(Plot_Name(1)).find("12A: Halle Nord (A-A)"), std::string::npos);
}

}  // namespace

namespace {

// The end plate's welds at the web (a_w 4) on a rolled beam with root radii
// of 15, at the list's 1:7.5 (75 mm a page cm): the axis at H/2 = 112.5 mm
// (1.5 cm), the web's faces at 112.5 -/+ 3.5 mm (1.45333 and 1.54667 cm),
// the flanges' hidden lines 15 further out (1.25333 and 1.74667 cm), the
// beam's edges at 112.5 -/+ 75 mm (0.5 and 2.5 cm). A weld label's text on
// its baseline covers 1.15 · 0.25 + 0.04 = 0.3275 cm above it and 0.3 · 0.25
// + 0.04 = 0.115 below (the page's y runs down): the upper "a4" stands
// between the upper edge and hidden line, the lower one between the lower
// hidden line and edge, on none of these lines (the lower one stood on its
// hidden line, its text over the web's face).
TEST_F(SectionAaTest, TheWeldLabelsAtTheWebStandClearOfItsFacesAndTheFlangeLines) {
    End_Plate_Example();
    auto& beam = rec().side[0].beam;
    beam.rolled = 1;
    beam.r_o = beam.r_u = 15;
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 75.0);
    const auto labels = Labels(cap.bytes());
    const Label* upper = Find_Label(labels, "a4", 0);
    const Label* lower = Find_Label(labels, "a4", 1);
    ASSERT_TRUE(upper && lower);
    if (upper->y > lower->y) std::swap(upper, lower);
    EXPECT_GE(upper->y - 0.3275, 0.5 - 1e-6);
    EXPECT_LE(upper->y + 0.115, 1.25333 + 1e-5);
    EXPECT_GE(lower->y - 0.3275, 1.74667 - 1e-5);
    EXPECT_LE(lower->y + 0.115, 2.5 + 1e-6);
}

// Welded cleats: the cleat's name is written after the weld labels at the
// cleat's end, so that neither the lower weld label's leader (from the weld
// at the web's lower face to its knee) runs across the name nor the label
// is pushed over the beam's edge (the leader once crossed "L100X10").
TEST_F(SectionAaTest, TheCleatsNameStandsOffTheLeaderOfTheWeldLabelBesideIt) {
    End_Plate_Example();
    rec().type = 0;
    auto& s = rec().side[0];
    s.cleat.kind = 1;
    std::snprintf(s.cleat.name, sizeof s.cleat.name, "%s", "L100X10");
    s.cleat.type = 3;
    s.cleat.h = 100;
    s.cleat.b_fo = 100;
    s.cleat.t_fo = s.cleat.t_w = 10;
    s.b_a = 150;
    s.a_w = 4;
    s.beam.t_w = 7.1;
    s.beam.rolled = 1;
    s.beam.r_o = s.beam.r_u = 15;
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 75.0);
    const std::string b = cap.bytes();
    const auto labels = Labels(b);
    const Label* name = Find_Label(labels, "L100X10");
    const Label* upper = Find_Label(labels, "a4", 0);
    const Label* lower = Find_Label(labels, "a4", 1);
    ASSERT_TRUE(name && upper && lower);
    if (upper->y > lower->y) std::swap(upper, lower);
    // The name's area as the list viewer sets it (its alignment code: 0x08
    // top, 0x04 right end).
    const LabelArea area = Label_Text_Area_Scaled(name->x, name->y, (name->code & 0x08) ? 0 : 2,
                                                  (name->code & 0x04) ? 1 : 3, "L100X10", 0.25, 0.0);
    // The leader: the line that ends at the lower label's knee.
    int leaders = 0;
    std::istringstream in(b);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 1  ", 0) != 0) continue;
        std::istringstream l(line.substr(4));
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        l >> x1 >> y1 >> x2 >> y2;
        if (std::fabs(x2 - lower->x) > 1e-5 || std::fabs(y2 - lower->y) > 1e-5 || !(y1 < y2)) continue;
        ++leaders;
        EXPECT_FALSE(Labels_Line_Crosses(area, x1, y1, x2, y2)) << line;
    }
    EXPECT_EQ(leaders, 1);
}

}  // namespace
