// The section sketch: the self-placed block with its scale, margins and
// commands, the given-scale mode, dimensions, axes and centre marks, and the
// quarter-arc points of the connection view.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "drawing/section_sketch.h"
#include "drawing/sketch_primitives.h"
#include "listout/graphic_fill_flags.h"
#include "platform/listlib/listlib.h"
#include "section/section_record.h"
#include "sketch_capture.h"

namespace {

constexpr double kPi = 3.141592653589793;

class SectionSketch : public SketchTest {
protected:
    void SetUp() override {
        SketchTest::SetUp();
        Listlib_Reset();
        Reset_Section_Sketch_State();
        VuzGraf_ResetFillFlags();
        // Something written before, as the list always has its head.
        std::fputs("#END_OF_TEXT\n", list.stream());
        Take(list);
        Init_Section_Sketch_Params(&params);
        params.section = &section;
        params.fill_colour = Plot_Light_Blue;
        params.line_width = 1;
        params.line_colour = Plot_Line_Colour;
    }
    void TearDown() override {
        Listlib_Reset();
        Reset_Section_Sketch_State();
        SketchTest::TearDown();
    }
    void I_Section(double h, double b) {
        section = SectionRecord{};
        section.type = 4;
        section.h = h;
        section.t_w = 10;
        section.b_fo = section.b_fu = b;
        section.t_fo = section.t_fu = 15;
        section.rolled = 1;
        section.r_o = section.r_u = 20;
        section.y_s = -b / 2;  // from the left edge, positive to the left
        section.z_s = h / 2;
    }
    SectionRecord section{};
    SectionSketchParams params{};
};

std::string Extents(double x1, double x2, double y1, double y2) {
    char line[200];
    std::snprintf(line, sizeof line, "%lf %lf %lf %lf\n", x1, x2, y1, y2);
    return line;
}

TEST_F(SectionSketch, SelfPlacedBlockFitsTheSectionIntoTheSketchBox) {
    I_Section(290, 300);
    // max(300/15.2, 290/4.2)·100 = 6904.76: n = 6905, 100/6905 cm per mm.
    const double result = Sketch_Section(&params, list.stream(), 0, 0, 0);
    EXPECT_NEAR(result, 69.05, 1e-12);
    const double s = 100.0 / 6905.0;
    EXPECT_DOUBLE_EQ(VuzGraf_State()->x_scale, s);
    EXPECT_DOUBLE_EQ(VuzGraf_State()->y_scale, s);
    EXPECT_EQ(VuzGraf_FillFlags(), 8);
    EXPECT_EQ(VuzGraf_GetColourMode(), 1);
    const std::string out = Drawn();
    // Extents (-0.4/s, 290 + 0.4/s) and (300 + 0.4/s, -0.4/s): -27.62 .. 327.62 mm.
    const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" +
                             Extents(-27.62 * s, 327.62 * s, 317.62 * s, -27.62 * s) +
                             " 8 6\n 7 9\n 4 1\n 38 0   0\n50 0 0 0\n 30\n 52\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    const std::string tail = " 31\n 53\n -1\n#LAYOUT YPOS 1 ";
    EXPECT_NE(out.find(tail), std::string::npos) << out.substr(out.size() - 80);
    EXPECT_EQ(out.find(tail), out.rfind(" 31\n 53\n"));
    // The outline's extent box starts at (0, 0): the I's reference point is
    // (150, 0), its first point (0, 0).
    const auto polygons = Polygons(out);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0].size(), 44u);
    EXPECT_NEAR(polygons[0][0].x, 0.0, 1e-6);
    const SketchBox box = Box_Of(polygons[0]);
    EXPECT_NEAR(box.max_x, 300 * s, 1e-6);
    EXPECT_NEAR(box.max_y, 290 * s, 1e-6);
}

TEST_F(SectionSketch, DimensionsTakeTheirRoomFromTheBox) {
    I_Section(290, 300);
    // Room 14.0 × 3.6: max(300/14, 290/3.6)·100 = 8055.6, n = 8056.
    EXPECT_NEAR(Sketch_Section(&params, list.stream(), 0, 0, 1), 80.56, 1e-12);
    std::string out = Drawn();
    const std::string margins = Extents(-1.0, 300 * 100.0 / 8056 + 1.0, 290 * 100.0 / 8056 + 0.4, -1.0);
    EXPECT_NE(out.find(margins), std::string::npos) << out.substr(0, 120);
    EXPECT_NE(out.find("\xAE" "290\xAF"), std::string::npos);
    EXPECT_EQ(Count_Prefix(out, " 10 ") + Count_Prefix(out, " 9 "), 2) << out;

    // A bottom flange wider by 20 gets its own width line; one within 0.1
    // of the top flange's does not.
    section.b_fu = 320;
    Sketch_Section(&params, list.stream(), 0, 0, 1);
    out = Drawn();
    EXPECT_NE(out.find("\xAE" "320\xAF"), std::string::npos);
    section.b_fu = 300.05;
    Sketch_Section(&params, list.stream(), 0, 0, 1);
    out = Drawn();
    EXPECT_EQ(Count_Prefix(out, " 10 ") + Count_Prefix(out, " 9 "), 2) << out;

    // A flat bar keeps the whole 4.2 cm (no height reserve): 100/4.2·100 =
    // 2380.95, n = 2381; its t dimension lies 0.4 cm inside its bottom edge.
    section = SectionRecord{};
    section.type = 1;
    section.h = 100;
    section.t_w = 10;
    EXPECT_NEAR(Sketch_Section(&params, list.stream(), 0, 0, 1), 23.81, 1e-12);
    out = Drawn();
    EXPECT_NE(out.find("\xAE" "10\xAF"), std::string::npos);
    EXPECT_NE(out.find("\xAE" "100\xAF"), std::string::npos);
}

TEST_F(SectionSketch, NothingIsDrawnForWhatCannotBeDrawn) {
    I_Section(290, 300);
    EXPECT_EQ(Sketch_Section(&params, nullptr, 0, 1, 1), 0.0);
    section.b_fo = section.b_fu = 0.5;
    EXPECT_EQ(Sketch_Section(&params, list.stream(), 0, 1, 1), 0.0);
    EXPECT_EQ(Drawn(), "");

    I_Section(290, 300);
    params.scale = 7.5;
    section.type = 0;
    EXPECT_EQ(Sketch_Section(&params, list.stream(), 0, 1, 1), 7.5);
    section.type = 18;
    EXPECT_EQ(Sketch_Section(&params, list.stream(), 0, 1, 1), 7.5);
    section.type = 4;
    section.kind = 2;
    EXPECT_EQ(Sketch_Section(&params, list.stream(), 0, 1, 1), 7.5);
    params.section = nullptr;
    EXPECT_EQ(Sketch_Section(&params, list.stream(), 0, 1, 1), 7.5);
    EXPECT_EQ(Sketch_Section(nullptr, list.stream(), 0, 1, 1), 0.0);
    EXPECT_EQ(Drawn(), "");
}

TEST_F(SectionSketch, GivenScaleDrawsIntoTheCallersBlock) {
    Open_Block(0);
    I_Section(290, 300);
    params.scale = 1.0;  // with the block's scale 1: drawing units are page cm
    params.x = 500;
    params.y = 100;
    EXPECT_EQ(Sketch_Section(&params, list.stream(), 0, 1, 0), 1.0);
    std::string out = Drawn();
    EXPECT_EQ(out.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(out.find("#LAYOUT"), std::string::npos);
    EXPECT_EQ(out.rfind(" 30\n", 0), 0u);
    EXPECT_EQ(out.substr(out.size() - 4), " 31\n");
    EXPECT_EQ(VuzGraf_FillFlags(), 0);
    EXPECT_NEAR(Polygons(out).at(0).at(0).x, 350.0, 1e-9);
    // The centroid at the web's mid-height, its "S" 0.15 cm to the right.
    EXPECT_NE(out.find(" 9 500.150000 245.000000 500.150000 245.000000 "), std::string::npos) << out;
    EXPECT_EQ(out.find("\xAE" "M\xAF"), std::string::npos);

    // A shear centre apart from the centroid gets its mark too.
    section.y_M = 20;
    Sketch_Section(&params, list.stream(), 0, 3, 0);
    out = Drawn();
    EXPECT_NE(out.find(" 9 480.150000 245.000000 "), std::string::npos) << out;

    // Turned by 90 degrees: neither dimensions nor axes.
    params.rotation = 90;
    Sketch_Section(&params, list.stream(), 0, 1, 1);
    out = Drawn();
    EXPECT_EQ(out.find("\xAE"), std::string::npos) << out;
    // The outline turns about the reference point: (350, 100) to (500, 250).
    EXPECT_NEAR(Polygons(out).at(0).at(0).x, 500.0, 1e-9);
    EXPECT_NEAR(Polygons(out).at(0).at(0).y, 250.0, 1e-9);
}

TEST_F(SectionSketch, AngleLegsAreNumberedAndItsAxesSwapped) {
    Open_Block(0);
    section = SectionRecord{};
    section.type = 3;
    section.h = 100;
    section.t_w = 10;
    section.b_fo = 80;
    section.t_fo = 8;
    section.y_s = -20;
    section.z_s = 70;
    params.scale = 1.0;
    Sketch_Section(&params, list.stream(), 1, 0, 0);
    std::string out = Drawn();
    const std::size_t two = out.find("\xAE" "2\xAF"), one = out.find("\xAE" "1\xAF");
    ASSERT_NE(two, std::string::npos);
    ASSERT_NE(one, std::string::npos);
    EXPECT_LT(two, one);
    Sketch_Section(&params, list.stream(), 0, 3, 0);
    out = Drawn();
    EXPECT_EQ(out.find("\xAE" "2\xAF"), std::string::npos);
    // C = (x0 + l1 - e_z, y0 + e_y) = (30, -20).
    EXPECT_NE(out.find(" 9 30.150000 -20.000000 "), std::string::npos) << out;
}

TEST_F(SectionSketch, RoundBarsAndTubesUseTheListsCircles) {
    Open_Block(0);
    section = SectionRecord{};
    section.type = 9;
    section.h = 88.9;
    section.t_w = 5;
    params.scale = 1.0;
    params.rotation = 90;
    Sketch_Section(&params, list.stream(), 0, 0, 0);
    std::string out = Drawn();
    auto polygons = Polygons(out);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].size(), 66u);  // the ring: 33 points of each circle
    // Not turned: centred below the reference point.
    EXPECT_NEAR(Box_Of(polygons[0]).max_y, 88.9, 1e-6);
    const std::size_t all_lines = Segments(out).size();
    Sketch_Section(&params, list.stream(), 2, 0, 0);
    EXPECT_EQ(Segments(Drawn()).size() * 2, all_lines);
}

TEST_F(SectionSketch, SketchSize) {
    Set_Sketch_Section_Size(3.9);
    EXPECT_EQ(Sketch_Section_Size(), 3);
    Reset_Section_Sketch_State();
    EXPECT_EQ(Sketch_Section_Size(), 5);
}

TEST(QuarterArcPoints, PointsOfAQuarterAndTheirOrder) {
    double x[3], y[3];
    EXPECT_EQ(Quarter_Arc_Points(0, 0, 10, 10, x, y, 0, 2, 1), 1);
    // 30° and 60° from the point above the centre towards +x.
    EXPECT_NEAR(x[0], 5.0, 1e-12);
    EXPECT_NEAR(y[0], -10 * std::cos(kPi / 6), 1e-12);
    EXPECT_NEAR(x[1], 10 * std::sin(kPi / 3), 1e-12);
    double rx[3], ry[3];
    EXPECT_EQ(Quarter_Arc_Points(0, 0, 10, 10, rx, ry, 0, 2, -1), 1);
    EXPECT_EQ(rx[0], x[1]);
    EXPECT_EQ(ry[1], y[0]);
    EXPECT_EQ(Quarter_Arc_Points(0, 0, 10, 10, rx, ry, 4, 3, -1), 1);
    EXPECT_NEAR(rx[2], 10 * std::sin(5 * kPi / 8), 1e-12);
    EXPECT_EQ(Quarter_Arc_Points(0, 0, 10, 10, rx, ry, 7, 0, -1), 7);
    EXPECT_EQ(Quarter_Arc_Points(0, 0, 10, 10, rx, ry, 7, 1, -1), -1);
}

}  // namespace
