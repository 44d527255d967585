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

namespace {

using conn_drawings_test::DrawingsTest;

// The bundled examples' joint in section A-A at the list's 1:7.5 (75 mm a
// page cm): an IPE400 (web 8.6) carrying an IPE300 (web 7.1, flanges 150,
// root radii 15) on its right, 10 mm off the web's face at 4.3 mm. Without
// a left side the axis stands at 180 / 2 = 90 mm (1.2 cm), the content's
// height is 4.3 + 100 + 150 = 254.3 mm and the beam's axis at 127.15 mm
// (1.69533 cm): the web's faces at 1.64800 and 1.74267 cm, the flanges'
// hidden lines 15 mm further out at 1.44800 and 1.94267 cm, the beam's
// edges at 0.69533 and 2.69533 cm. Its name "IPE300" (1.1792 cm wide) is
// written right-aligned 0.2 cm inside the beam's far end (4.59067 cm),
// hanging from the top edge; it steps 0.1 cm down off that edge, so that
// it takes x 3.1715 .. 4.4307 and y 0.7178 .. 1.1603. A weld label "a4" or
// "a5" with the room of its weld symbol is 0.7553 cm wide: its area
// reaches 0.04 left of its knee and 0.7953 right of it, 0.3275 above and
// 0.115 below its baseline (the page's y runs down). Its knee stands 0.1
// cm out along the leader from the weld, 45 degrees up and away.
class SectionAaExampleTest : public DrawingsTest {};

// Welded cleats L100X10 (legs of 100 along the web, 10 thick) with a weld
// of 4 at their ends, 104.3 mm out (2.59067 cm), bolted to the main member
// 53.55 mm either side of the axis (100 + 3.55 - 50): those bolts take x
// 0.7227 .. 1.8107 (the clamped 14.3 + 4.3 mm and head and nut of 12.5 +
// 19, no washers) and y 0.7617 .. 1.2010 above the axis. The upper weld's
// knee stands at (2.69067, 1.54800), its area x 2.6507 .. 3.4860, y 1.2205
// .. 1.6630: across the hidden line at 1.448 and the web's face.
// - Up the leader it must rise 0.215 over the hidden line (y2 <= 1.448)
//   and then meets "IPE300" until past it (y1 >= 1.1603 is lower than the
//   line allows, x1 >= 4.4307 beyond 1 cm); turned toward its reading way
//   it meets the name sooner.
// - Turned the other way (up and back toward the main member) it clears
//   the line at a rise of 0.215 and the name at x2 <= 3.1715, a step back
//   of 0.3147: along the square to the leader, 45 degrees up and back,
//   that is t / sqrt(2) >= 0.3147, t >= 0.445, the step 0.45: the knee at
//   2.69067 - 0.31820 = 2.37247 and 1.54800 - 0.31820 = 1.22980, its area
//   x 2.3325 .. 3.1678 and y 0.9023 .. 1.3448: clear of the bolts (x2 =
//   1.8107), the name, the line and the beam's edge.
// It stood on the hidden line before.
TEST_F(SectionAaExampleTest, TheUpperWeldLabelOfWeldedCleatsTurnsOffTheHiddenFlangeLine) {
    Example_Joint(kTypeCleatsBoltedWelded);
    ConnectionSide& s = rec().side[0];
    s.cleat.kind = 1;
    std::snprintf(s.cleat.name, sizeof s.cleat.name, "%s", "L100X10");
    s.cleat.type = 3;
    s.cleat.h = 100;
    s.cleat.b_fo = 100;
    s.cleat.t_fo = s.cleat.t_w = 10;
    s.cleat.rolled = 1;
    s.cleat.r_o = 12;
    s.cleat.r2_o = s.cleat.r2_u = 6;
    s.b_a = 150;
    s.a_w = 4;
    M20(&s.fastener_a, 1);
    M20(&s.fastener_b, 1);
    s.n_x_ht = 2;
    s.e_x0_ht = 50;
    s.n_z_ht = 2;
    s.e_z_ht[0] = 40;
    s.e_z_ht[1] = 70;
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 75.0);
    const auto labels = Labels(cap.bytes());
    const Label* name = Find_Label(labels, "IPE300");
    const Label* upper = Find_Label(labels, "a4", 0);
    const Label* lower = Find_Label(labels, "a4", 1);
    ASSERT_TRUE(name && upper && lower);
    if (upper->y > lower->y) std::swap(upper, lower);
    EXPECT_NEAR(name->x, 4.39067, 1e-4);
    EXPECT_NEAR(name->y, 0.79533, 1e-4);
    EXPECT_NEAR(upper->x, 2.37247, 1e-4);
    EXPECT_NEAR(upper->y, 1.22980, 1e-4);
    EXPECT_LE(upper->y + 0.115, 1.448 + 1e-6);          // above the hidden line
    EXPECT_LE(upper->x + 0.7953, 3.1715 + 1e-4);        // left of the name
    EXPECT_GE(upper->x - 0.04, 1.8107 - 1e-4);          // right of the bolts
}

// A fin plate 10 thick and 100 long below the web, welded to the main
// member's face (1.25733 cm) with a weld of 5, one bolt 40 mm from its end
// (64.3 mm right of the axis, 2.05733 cm): the bolt's head and nut with
// their washers, 12.5 + 19 + 2 * 3 = 37.5 mm, reach 0.5 cm beyond the
// clamped web and plate, above to 1.64800 - 0.5 = 1.148, across x 1.8377
// .. 2.2770. The upper weld's knee stands at (1.35733, 1.64267), its area
// y 1.31517 .. 1.75767 on the web's face, the hidden line and the bolt.
// Out along its leader by t (t / sqrt(2) up and right) its area must clear
// the bolt, y2 = 1.75767 - t / sqrt(2) <= 1.148, t >= 0.86220, and stay
// below the beam's edge, y1 = 1.31517 - t / sqrt(2) >= 0.69533, t <=
// 0.87667: a stretch of 0.0145 that the steps of 0.05 (0.85 and 0.90) miss.
// The label takes its start (and half the slack of 0.0001): t = 0.86225,
// the knee 0.60970 up and right at (1.96703, 1.03297), its text right of
// the beam's end (x1 = 1.927 > 1.39067), left of "IPE300" (x2 = 2.7624).
// Before, it went 0.90 out clear of the areas only, across the edge.
TEST_F(SectionAaExampleTest, TheUpperWeldLabelOfAFinPlateStandsBetweenTheBeamsEdgeAndTheBolt) {
    Example_Fin_Plate();
    ListCapture cap;
    Draw_Section_AA(cap.stream(), 0, 75.0);
    const auto labels = Labels(cap.bytes());
    const Label* upper = Find_Label(labels, "a5", 0);
    const Label* lower = Find_Label(labels, "a5", 1);
    ASSERT_TRUE(upper && lower);
    if (upper->y > lower->y) std::swap(upper, lower);
    EXPECT_NEAR(upper->x, 1.96703, 1e-4);
    EXPECT_NEAR(upper->y, 1.03297, 1e-4);
    EXPECT_GE(upper->y - 0.3275, 0.69533 - 1e-6);  // below the beam's edge
    EXPECT_LE(upper->y + 0.115, 1.148 + 1e-6);     // above the bolt
}

}  // namespace
