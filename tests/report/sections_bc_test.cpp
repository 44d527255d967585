// Sections B-B and C-C: content size, scale, placement on the page, the
// element seen face-on with its bolts and numbers, holes, welds and the
// main member's flanges.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "listout/graphic_block.h"
#include "report/connection_drawings.h"
#include "support/list_capture.h"
#include "connection_drawings_fixture.h"

namespace {

using conn_drawings_test::DrawingsTest;

class SectionsBcTest : public DrawingsTest {
protected:
    // The layout directives and block titles of the bytes, one a line.
    static std::string Layout(const std::string& b) {
        std::istringstream in(b);
        std::string line, out;
        while (std::getline(in, line)) {
            if (line.rfind("#LAYOUT", 0) == 0) out += line + "\n";
            if (line.find("Schnitt") != std::string::npos) out += line.substr(line.find("Schnitt"), 12) + "\n";
        }
        return out;
    }
};

TEST_F(SectionsBcTest, TwoCleatSidesTakeTheViewScaleAndBreakTheRow) {
    // W = 4·max(max(75, 300, 83.5)/2, 83.5) = 600, H = 400; margins
    // L 1.8, R 1.2, T 0.6, B 1.2: fitted n = ceil(max(60000/13, 40000/20.2))
    // = 4616, but 1/75 is smaller and wins. BW = 1.8 + 600/75 + 1.2 = 11 cm:
    // C-C at x 0, B-B in a new row since 18 - 11 <= 11.5.
    Two_Sided_Cleats();
    ListCapture cap;
    std::fputs("text before\n", cap.stream());  // layout calls are held until the list has begun
    Draw_Sections_BB_CC(cap.stream(), 0, 75.0);
    const std::string b = cap.bytes();
    EXPECT_NEAR(VuzGraf_State()->x_scale, 1.0 / 75, 1e-12);
    EXPECT_TRUE(Begin_Matches(b, -1.8 * 75, 400 + 1.2 * 75, 600 + 1.2 * 75, -0.6 * 75));
    EXPECT_EQ(Layout(b),
              "#LAYOUT STOREY 1\n"
              "#LAYOUT RESTOREY 1\n"
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "Schnitt C-C:\n"
              "#LAYOUT YPOS 4 0.0000\n"
              "#LAYOUT YPOS 1 -0.5000\n"
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "Schnitt B-B:\n"
              "#LAYOUT YPOS 1 -0.5000\n");
    // With a view of 1:1 the fitted factor is used instead.
    ListCapture cap2;
    Draw_Sections_BB_CC(cap2.stream(), 0, 10.0);
    EXPECT_NEAR(VuzGraf_State()->x_scale, 100.0 / 4616, 1e-12);
}

TEST_F(SectionsBcTest, EndPlateBesideTheViewStartsANewRow) {
    // Beside the view (offset 12.17): T 1.2, fitted 100/4616 is below
    // 1/34.62; BW = 1.8 + 600·100/4616 + 1.2 = 16.00, 18 - 16.00 <= 12.17.
    End_Plate_Example();
    Set_Section_X_Offset(12.17);
    ListCapture cap;
    std::fputs("text before\n", cap.stream());
    Draw_Sections_BB_CC(cap.stream(), 0, 34.62);
    EXPECT_NEAR(VuzGraf_State()->x_scale, 100.0 / 4616, 1e-12);
    EXPECT_EQ(Layout(cap.bytes()),
              "#LAYOUT STOREY 1\n"
              "#LAYOUT YPOS 4 0.0000\n"
              "#LAYOUT YPOS 1 -0.5000\n"
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "Schnitt B-B:\n"
              "#LAYOUT YPOS 1 -0.5000\n");
}

TEST_F(SectionsBcTest, NothingWithoutScaleSwitchOrSide) {
    End_Plate_Example();
    ListCapture a;
    Draw_Sections_BB_CC(a.stream(), 0, 0.0005);
    Set_Draw_Sections_BC(0);
    Draw_Sections_BB_CC(a.stream(), 0, 10.0);
    Set_Draw_Sections_BC(1);
    rec().side[0].present = 0;
    Draw_Sections_BB_CC(a.stream(), 0, 10.0);
    EXPECT_EQ(a.bytes(), "");
}

TEST_F(SectionsBcTest, EndPlateBoltsNumbersAndChains) {
    // Plate 160 wide, e_x0 53: o_1 = 80 - 53 = 27, columns at x_c ± 27,
    // both numbers right of their bolts unless a line stands there; chains
    // 53 / 54 / 53 and 160. Number 2, right of the left bolt, would cross
    // the weld strips' edges beside the web; it goes to its bolt's other
    // side, between the plate's edge and the bolt. At f = 6.315 / 291.5 =
    // 0.021664 cm per mm its given x is 291.5 f + 0.1 = 6.415; "2" is
    // 0.636 · 0.25 / 0.729 = 0.2181 cm wide, its area [x - 0.04, x + 0.2581]
    // must end before the bolt's area at (273 - 18.5) f = 5.5135 and start
    // after the plate edge at 220 f = 4.7661: 4.8061 <= x <= 5.2554. The
    // first step of 0.05 cm that gets there is the 24th: x = 6.415 - 1.20.
    // (To the right it would have to pass the right bolt and number 1: 1.50.)
    End_Plate_Example();
    ListCapture cap;
    Draw_Sections_BB_CC(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    const auto labels = Labels(cap.bytes());
    const Label* one = Find_Label(labels, "1");
    const Label* two = Find_Label(labels, "2");
    const Label* three = Find_Label(labels, "3");
    ASSERT_TRUE(one && two && three);
    const double off = (37.0 / 2) * f + 0.1;  // d_p/2 + 0.1 cm
    const double xc = 300 * f;
    EXPECT_NEAR(one->x, xc + 27 * f + off, 1e-5);
    EXPECT_NEAR(two->x, xc - 27 * f + off - 1.20, 1e-5);
    EXPECT_EQ(one->code, two->code);
    EXPECT_NEAR(three->y - one->y, 100 * f, 1e-5);
    // Number 3 stands beside its bolt as number 1 does: the plate's name
    // ("Blech" over its sizes, beside the plate's lower corner) is written
    // after the numbers and gives way to them.
    EXPECT_NEAR(three->x, one->x, 1e-5);
    // The weld labels hang from the seams' lower end, below the plate
    // (bottom at row 1 + 150 mm): at the seams' middle the bolt rows stood
    // in their way and their leaders ran out over the bolts.
    for (int k = 0; k < 2; ++k) {
        const Label* a = Find_Label(labels, "a4", k);
        ASSERT_TRUE(a) << k;
        EXPECT_GT(a->y, one->y + 150 * f) << k;
        EXPECT_LT(a->y, one->y + 150 * f + 1.0) << k;  // a short leader
    }
    EXPECT_TRUE(Find_Label(labels, "53", 0) && Find_Label(labels, "53", 1));
    EXPECT_TRUE(Find_Label(labels, "54"));
    EXPECT_TRUE(Find_Label(labels, "160"));
}

TEST_F(SectionsBcTest, HolesAcrossTheBeamAxisInBothLegs) {
    // hole_kind 3, d 20, Δd 2, extra 12: white rectangles 20 + 2 + 12 = 34
    // high in both legs of every row; kind 2 draws none.
    Two_Sided_Cleats();
    rec().side[1].present = 0;
    auto& fb = rec().side[0].fastener_b;
    fb.hole_kind = 3;
    fb.enlarged_clearance = 12;
    ListCapture cap;
    Draw_Sections_BB_CC(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    int holes = 0;
    std::istringstream in(cap.bytes());
    std::string line, prev;
    const auto polys = Polygons(cap.bytes());
    for (const auto& p : polys) {
        if (std::fabs(p.Height() - 34 * f) < 1e-5 && std::fabs(p.Width() - 10 * f) < 1e-5) ++holes;
    }
    EXPECT_EQ(holes, 2 * 2);
    fb.hole_kind = 2;
    ListCapture cap2;
    Draw_Sections_BB_CC(cap2.stream(), 0, 10.0);
    EXPECT_EQ(Count(cap2.bytes(), "50 255 255 255"), 0);
}

TEST_F(SectionsBcTest, FinPlateWeldsAreTruncatedToWholeMillimetres) {
    // a_w 5: 5·√2 = 7.07, drawn 7 wide.
    End_Plate_Example();
    rec().type = 3;
    auto& s = rec().side[0];
    s.plates[1].t = 10;
    s.plates[1].l = 100;
    s.plates[1].b = 200;
    s.a_w = 5;
    ListCapture cap;
    Draw_Sections_BB_CC(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    int welds = 0;
    for (const auto& p : Polygons(cap.bytes())) {
        if (std::fabs(p.Width() - 7 * f) < 1e-5 && std::fabs(p.Height() - 200 * f) < 1e-5) ++welds;
    }
    EXPECT_EQ(welds, 2);
}

TEST_F(SectionsBcTest, BottomFlangeOfTheMainBeamHasItsOwnThickness) {
    // t_o 10, t_u 20: the bottom flange strip is 20 high, the top one 10.
    End_Plate_Example();
    rec().main_beam.t_fo = 10;
    rec().main_beam.t_fu = 20;
    ListCapture cap;
    Draw_Sections_BB_CC(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    const double full = 600 * f;
    bool top = false, bottom = false;
    for (const auto& p : Polygons(cap.bytes())) {
        if (std::fabs(p.Width() - full) > 1e-5) continue;
        const double y0 = *std::min_element(p.y.begin(), p.y.end());
        if (std::fabs(y0) < 1e-5 && std::fabs(p.Height() - 10 * f) < 1e-5) top = true;
        if (std::fabs(y0 - 380 * f) < 1e-5 && std::fabs(p.Height() - 20 * f) < 1e-5) bottom = true;
    }
    EXPECT_TRUE(top);
    EXPECT_TRUE(bottom);
}

TEST_F(SectionsBcTest, PlotFilesOfBothBlocks) {
    Two_Sided_Cleats();
    Use_Plot_Names();
    ListCapture cap;
    Draw_Sections_BB_CC(cap.stream(), 1, 75.0);
    EXPECT_NE(Read(Plot_Name(2)).find("12A: Halle Nord (B-B)"), std::string::npos);
    EXPECT_NE(Read(Plot_Name(3)).find("12A: Halle Nord (C-C)"), std::string::npos);
}

}  // namespace
