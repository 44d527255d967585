// The graphic block writer: the block head, rotation and orientation, colour
// and dash commands, and the primitives' command lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/messages.h"
#include "graphic_capture.h"
#include "listout/fill_patterns.h"
#include "listout/graphic_block.h"
#include "platform/window/colours.h"
#include "platform/window/list_viewer.h"
#include "base/work_path.h"
#include "support/platform_fixtures.h"
#include "listout/plot_file.h"
#include "platform/window/messages.h"

namespace {

constexpr double kPi = 3.141592653589793;

// " x y" of the point centre + r (cos t, sin t), times the scales, as the
// writer formats a polygon point ("%lf").
std::string Circle_Point(double cx, double cy, double r, double t, double sx = 1.0, double sy = 1.0) {
    char p[80];
    std::snprintf(p, sizeof p, " %f %f", (cx + r * std::cos(t)) * sx, (cy + r * std::sin(t)) * sy);
    return p;
}

class GraphicBlock : public ::testing::Test {
protected:
    void SetUp() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
    }
    void TearDown() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
    }
    // Opens an upward block of 0..10 at scale 1 and forgets its head.
    void Open_Plain_Block(double rotation = 0.0) {
        VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 1.0, 1.0, rotation, nullptr);
        Take(list);
    }
    ListCapture list;
};

TEST_F(GraphicBlock, BlockWithoutCaptionsWritesHeadModeAndExtents) {
    // 15 by 26 units at scale 1, y running down from 26 to 0.
    const int result = VuzGraf_Begin(list.stream(), 0, 26, 15, 0, 1.0, 1.0, 0.0, nullptr);
    EXPECT_EQ(Take(list), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    EXPECT_GT(result, 0);
    const VuzGraphicState* g = VuzGraf_State();
    EXPECT_EQ(g->plot_mirror_mode, 2);
    EXPECT_DOUBLE_EQ(g->plot_mirror_sum, 26.0);
    EXPECT_EQ(g->x_direction, 1);
    EXPECT_EQ(g->y_reversed, 1);
    EXPECT_DOUBLE_EQ(g->orientation_sign, -1.0);
    EXPECT_EQ(g->block_counter, 0);
}

TEST_F(GraphicBlock, CaptionsStandAboveAndBelow) {
    GraphicCaptions captions{};
    std::snprintf(captions.text[0], 80, "%s", "Ansicht");
    std::snprintf(captions.text[2], 80, "%s", "100%");
    std::snprintf(captions.text[4], 80, "%s", "Schnitt");
    VuzGraf_BeginUniform(list.stream(), 0, 0, 10, 5, 0.5, 0.0, &captions);
    EXPECT_EQ(Take(list),
              "#SHOWGRAFIC\n 1 0 1\n Ansicht\n 100%\n 0 1 0\n Schnitt\n-1\n"
              "0.000000 5.000000 0.000000 2.500000\n");
    EXPECT_DOUBLE_EQ(VuzGraf_State()->marker_size, 0.6);
    EXPECT_DOUBLE_EQ(VuzGraf_State()->orientation_sign, 1.0);
}

TEST_F(GraphicBlock, TinyRotationKeepsExtentsButTurnsLines) {
    // 0.0004 rounds to 0.000 at three decimals: the extents stay as given.
    VuzGraf_Begin(list.stream(), 0, 26, 15, 0, 1.0, 1.0, 0.0004, nullptr);
    EXPECT_EQ(Take(list), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    // (10, 0) turned clockwise: 10 cos 0.0004 = 9.9999992, -10 sin 0.0004 = -0.0040000.
    VuzGraf_Line(10, 0, 10, 0);
    EXPECT_EQ(Take(list), " 1  9.999999 -0.004000 9.999999 -0.004000\n");
}

TEST_F(GraphicBlock, QuarterTurnReplacesTheExtentsKeepingTheirDirection) {
    // Turned clockwise by 90 degrees (x, y) becomes (y, -x): the rectangle
    // 0..20 by 0..10 covers x 0..10 and y -20..0; both axes still increase.
    VuzGraf_Begin(list.stream(), 0, 0, 20, 10, 1.0, 1.0, kPi / 2.0, nullptr);
    EXPECT_EQ(Take(list), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 -20.000000 0.000000\n");
    EXPECT_EQ(VuzGraf_State()->plot_mirror_mode, 0);
    EXPECT_EQ(VuzGraf_State()->x_direction, 1);

    // Given decreasing, x1 takes the largest turned x.
    VuzGraf_Begin(list.stream(), 20, 0, 0, 10, 1.0, 1.0, kPi / 2.0, nullptr);
    EXPECT_EQ(Lines(Take(list)).back(), "10.000000 0.000000 -20.000000 0.000000");
    EXPECT_EQ(VuzGraf_State()->x_direction, 3);
    EXPECT_DOUBLE_EQ(VuzGraf_State()->orientation_sign, -1.0);
}

TEST_F(GraphicBlock, ScalesApplyToLinesAndWorldToPage) {
    VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 0.5, 0.25, 0.0, nullptr);
    Take(list);
    VuzGraf_Line(2, 4, 6, 8);
    EXPECT_EQ(Take(list), " 1  1.000000 1.000000 3.000000 2.000000\n");
    double px = 0, py = 0;
    VuzGraf_WorldToPage(2, 4, &px, &py);
    EXPECT_DOUBLE_EQ(px, 1.0);
    EXPECT_DOUBLE_EQ(py, 1.0);
    VuzGraf_WorldToPage(2, 4, nullptr, &py);  // either output may be left out
    double wx = 0, wy = 0;
    VuzGraf_PageToWorldLength(1.0, &wx, &wy);
    EXPECT_DOUBLE_EQ(wx, 2.0);
    EXPECT_DOUBLE_EQ(wy, 4.0);
}

TEST_F(GraphicBlock, PolylineDrawsOpenOrClosedChains) {
    Open_Plain_Block();
    const double x[3] = {0, 1, 2};
    const double y[3] = {0, 1, 0};
    struct Case { int n; int lines; };
    const Case cases[] = {{-3, 2}, {3, 3}, {1, 0}, {-1, 0}, {0, 0}, {2, 2}, {-2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        VuzGraf_Polyline(c.n, x, y);
        EXPECT_EQ(Count_Prefix(Take(list), " 1  "), c.lines);
    }
}

TEST_F(GraphicBlock, RectangleIsFourSidesInOrder) {
    Open_Plain_Block();
    VuzGraf_RectangleCentred(2, 2, 2, 4);
    EXPECT_EQ(Take(list),
              " 1  1.000000 0.000000 1.000000 4.000000\n"
              " 1  1.000000 4.000000 3.000000 4.000000\n"
              " 1  3.000000 4.000000 3.000000 0.000000\n"
              " 1  3.000000 0.000000 1.000000 0.000000\n");
}

TEST_F(GraphicBlock, ArcUsesTheFixedAngleGridAndEndsAtItsEndAngle) {
    Open_Plain_Block();
    // 350 over 30 degrees: the grid points 354.375, 360, 365.625, 371.25 and
    // 376.875 degrees (steps of 5.625), then the last line to 380 = 20 degrees.
    VuzGraf_Arc(0, 0, 2, 350, 30);
    const std::vector<std::string> lines = Lines(Take(list));
    ASSERT_EQ(lines.size(), 6u);
    // cos 350 = 0.984808, sin 350 = -0.173648; cos 354.375 = 0.995185, sin = -0.098017.
    EXPECT_EQ(lines.front(), " 1  0.984808 -0.173648 0.995185 -0.098017");
    // cos 20 = 0.939693, sin 20 = 0.342020.
    const std::vector<double> last = Numbers(lines.back());
    ASSERT_EQ(last.size(), 4u);
    EXPECT_NEAR(last[2], 0.939693, 1e-6);
    EXPECT_NEAR(last[3], 0.342020, 1e-6);
}

TEST_F(GraphicBlock, ArcIsGroupedInThePlotFile) {
    Open_Plain_Block();
    ListCapture plot;
    Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "T");
    Take(plot);
    VuzGraf_Arc(0, 0, 2, 0, 90);
    const std::string text = Take(plot);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "-opengroup");
    EXPECT_EQ(lines.back(), "-closegroup");
    EXPECT_EQ(Count_Prefix(text, "-line "), Count_Prefix(Take(list), " 1  "));
    // The offset form writes its lines into the list only.
    VuzGraf_ArcOffset(0, 0, 2, 0, 90);
    EXPECT_EQ(Take(plot), "-opengroup\n-closegroup\n");
    Mirastel_Close();
    plot.release();
}

TEST_F(GraphicBlock, SectorNeverWritesPastItsPoints) {
    Open_Plain_Block();
    // A sweep far beyond a full turn: the grid stops below 4 pi, at most 65
    // grid points besides centre, start and end.
    // The centre, the start, the grid points k pi/16 for k = 1 .. 63 and the
    // end at 100 000 degrees, which is 280 degrees: 66 points.
    VuzGraf_Sector(0, 0, 2, 0, 100000);
    std::string want = " 18 66 0.000000 0.000000";
    for (int k = 0; k < 64; ++k) want += Circle_Point(0, 0, 1, k * kPi / 16);
    want += Circle_Point(0, 0, 1, 280 * kPi / 180) + " \n";
    EXPECT_EQ(Take(list), want);

    // 80 degrees: centre, start, the grid points 11.25 to 78.75 degrees in
    // steps of 11.25 (seven of them) and the end: 10 points.
    VuzGraf_Sector(0, 0, 2, 0, 80);
    want = " 18 10 0.000000 0.000000";
    for (int k = 0; k < 8; ++k) want += Circle_Point(0, 0, 1, k * kPi / 16);
    want += Circle_Point(0, 0, 1, 80 * kPi / 180) + " \n";
    EXPECT_EQ(Take(list), want);
}

TEST_F(GraphicBlock, ColourIndexIsZeroWhileColoursAreOff) {
    Open_Plain_Block();
    VuzGraf_SetColour(7);
    VuzGraf_SetColours(0);
    VuzGraf_SetColour(7);
    EXPECT_EQ(Take(list), " 20  7\n 20  0\n");
}

TEST_F(GraphicBlock, DashKinds) {
    Open_Plain_Block();
    struct Case { int kind; const char* line; };
    const Case cases[] = {
        {1, " 38 2 0.1 0.1 0\n"},           {2, " 38 2 0.03 0.05 0\n"},
        {3, " 38 4 0.28 0.05 0.04 0.05 0\n"}, {4, " 38 2 0.01 0.28 0\n"},
        {0, " 38 0   0\n"},                 {5, " 38 0   0\n"},
        {-1, " 38 0   0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        VuzGraf_SetDash(c.kind);
        EXPECT_EQ(Take(list), c.line);
    }
}

TEST_F(GraphicBlock, AreaWritesOneLineAndLeavesTheCallersPoints) {
    Open_Plain_Block();
    const double x[3] = {1, 2, 3};
    const double y[3] = {4, 5, 6};
    VuzGraf_Area(3, x, y);
    EXPECT_EQ(Take(list), " 18 3 1.000000 4.000000 2.000000 5.000000 3.000000 6.000000 \n");

    // In a rotated block the points are turned for writing only.
    VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 1.0, 1.0, 0.7, nullptr);
    double rx[4] = {0.1, 2.3, 4.5, 1.7};
    double ry[4] = {9.1, 3.3, 0.5, 7.7};
    const std::vector<double> before_x(rx, rx + 4), before_y(ry, ry + 4);
    VuzGraf_Quad(rx, ry);
    VuzGraf_Area(4, rx, ry);
    EXPECT_EQ(std::vector<double>(rx, rx + 4), before_x);
    EXPECT_EQ(std::vector<double>(ry, ry + 4), before_y);

    // The filled form needs colours on.
    Take(list);
    VuzGraf_SetColours(0);
    VuzGraf_FilledArea(3, x, y);
    EXPECT_EQ(Take(list), "");
}

TEST_F(GraphicBlock, BoxCornersFollowTheBlocksDirections) {
    // Upward block: smaller x first, then the second (larger) y, the larger x
    // and the first y.
    Open_Plain_Block();
    VuzGraf_Box(5, 1, 2, 3);
    EXPECT_EQ(Take(list), " 24  2.000000 3.000000 5.000000 1.000000\n");
    // x running down: the larger x comes first.
    VuzGraf_Begin(list.stream(), 10, 0, 0, 10, 1.0, 1.0, 0.0, nullptr);
    Take(list);
    VuzGraf_Box(2, 1, 5, 3);
    EXPECT_EQ(Take(list), " 24  5.000000 3.000000 2.000000 1.000000\n");
    // y running down: the corners are ordered with decreasing y, so the
    // second y written first is the smaller one.
    VuzGraf_Begin(list.stream(), 0, 10, 10, 0, 1.0, 1.0, 0.0, nullptr);
    Take(list);
    VuzGraf_BoxCentred(3.5, 2, 3, 2);
    EXPECT_EQ(Take(list), " 24  2.000000 1.000000 5.000000 3.000000\n");
}

TEST_F(GraphicBlock, BoxWithHoleWritesTheHoleOnlyWhenInside) {
    Open_Plain_Block();
    VuzGraf_BoxWithHole(0, 0, 4, 4, 1, 1, 3, 3);
    EXPECT_EQ(Take(list),
              " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n"
              " 24  1.000000 3.000000 3.000000 1.000000\n");
    VuzGraf_BoxWithHole(0, 0, 4, 4, 0, 1, 3, 3);  // touches the outer edge
    EXPECT_EQ(Take(list), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");
}

TEST_F(GraphicBlock, PolygonWithHolesFillsTheHolesInColourZero) {
    Open_Plain_Block();
    ListCapture plot;
    Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "T");
    Take(plot);
    const double x[4] = {0, 10, 10, 0};
    const double y[4] = {0, 0, 10, 10};
    const int sizes[1] = {3};
    const double hx[3] = {1, 2, 1};
    const double hy[3] = {1, 1, 2};
    const double cx[1] = {5};
    const double cy[1] = {5};
    const double area[1] = {kPi};  // radius 1
    VuzGraf_PolygonWithHoles(4, x, y, 1, sizes, hx, hy, 1, cx, cy, area);
    // The outline, colour 0, the polygon hole and the circular hole of
    // radius sqrt(pi / pi) = 1 as a disc of 32 points about (5, 5).
    std::string circle = " 18 32";
    for (int i = 0; i < 32; ++i) circle += Circle_Point(5, 5, 1, i * kPi / 16);
    EXPECT_EQ(Take(list),
              " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 10.000000 0.000000 10.000000 \n"
              " 20  0\n"
              " 18 3 1.000000 1.000000 2.000000 1.000000 1.000000 2.000000 \n" +
                  circle + "\n");
    const std::string records = Take(plot);
    EXPECT_EQ(Lines(records)[0], "-area / 2 0");
    EXPECT_EQ(Count_Prefix(records, " 4 0 ( @1 "), 1);
    EXPECT_EQ(Count_Prefix(records, " 3 0 ( @5 "), 1);
    EXPECT_EQ(Count_Prefix(records, " 2 0 ( @8 ( @8 5.000000 6.000000 ) #9 0 0 0 1.000000 )"), 1);
    Mirastel_Close();
    plot.release();
}

TEST_F(GraphicBlock, DiscAndRingPoints) {
    VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 2.0, 1.0, 0.0, nullptr);
    Take(list);
    VuzGraf_Disc(1, 1, 2);
    std::vector<double> disc = Numbers(Take(list));
    ASSERT_EQ(disc.size(), 65u);
    EXPECT_EQ(disc[0], 32.0);
    // First point (1 + 1, 1) scaled: (4, 1); the ninth (t = pi/2): (2, 2).
    EXPECT_DOUBLE_EQ(disc[1], 4.0);
    EXPECT_DOUBLE_EQ(disc[2], 1.0);
    EXPECT_NEAR(disc[1 + 2 * 8], 2.0, 1e-6);
    EXPECT_NEAR(disc[2 + 2 * 8], 2.0, 1e-6);
    // The round disc scales its y offsets by the x scale: (2, 1 + 2).
    VuzGraf_DiscRound(1, 1, 2);
    disc = Numbers(Take(list));
    EXPECT_NEAR(disc[2 + 2 * 8], 3.0, 1e-6);

    // 33 points of the outer circle (radius 2), the first repeated at the
    // end, then 33 of the inner one (radius 1), x scaled by 2.
    VuzGraf_Ring(1, 1, 4, 2);
    std::string ring = " 18 66";
    for (double r : {2.0, 1.0}) {
        for (int i = 0; i <= 32; ++i) ring += Circle_Point(1, 1, r, i * kPi / 16, 2.0, 1.0);
    }
    EXPECT_EQ(Take(list), ring + "\n");
}

TEST_F(GraphicBlock, WideLineIsAQuadOfTheWidth) {
    Open_Plain_Block();
    VuzGraf_WideLine(0, 0, 4, 0, 2, 0);
    const std::vector<double> quad = Numbers(Take(list));
    ASSERT_EQ(quad.size(), 9u);
    EXPECT_EQ(quad[0], 4.0);
    // Corners (0, -1), (4, -1), (4, 1), (0, 1).
    const double want[8] = {0, -1, 4, -1, 4, 1, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(quad[1 + i], want[i], 1e-9);
    // Colours off with the outline flag: four lines, no fill.
    VuzGraf_SetColours(0);
    VuzGraf_WideLine(0, 0, 4, 0, 2, 1);
    const std::string outline = Take(list);
    EXPECT_EQ(Count_Prefix(outline, " 1  "), 4);
    EXPECT_EQ(Count_Prefix(outline, " 18"), 0);
}

TEST_F(GraphicBlock, ArrowIsThreeLinesInsideSaveAndRestore) {
    Open_Plain_Block();
    VuzGraf_Arrow(0, 0, 4, 0, 1, 0.5);
    const std::vector<std::string> lines = Lines(Take(list));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[1], " 52");
    // Shaft from the tip to (4, 0); barbs to (1, +-0.25).
    const std::vector<double> shaft = Numbers(lines[2]);
    EXPECT_NEAR(shaft[2], 4.0, 1e-9);
    const std::vector<double> barb = Numbers(lines[3]);
    EXPECT_NEAR(barb[2], 1.0, 1e-9);
    EXPECT_NEAR(std::fabs(barb[3]), 0.25, 1e-9);
    EXPECT_EQ(lines[5], " 31");
    EXPECT_EQ(lines[6], " 53");
}

TEST_F(GraphicBlock, SlotOutlineIsClosedWithItsShorterSideAsDiameter) {
    Open_Plain_Block();
    VuzGraf_SlotOutline(0, 0, 4, 2);
    EXPECT_EQ(Count_Prefix(Take(list), " 1  "), 34);
    VuzGraf_Slot(0, 0, 2, 4);
    const std::vector<double> slot = Numbers(Take(list));
    ASSERT_EQ(slot[0], 34.0);
    // Upright slot: half circles of radius 1 about (0, 1) and (0, -1).
    EXPECT_NEAR(slot[1], 1.0, 1e-9);
    EXPECT_NEAR(slot[2], 1.0, 1e-9);
}

TEST_F(GraphicBlock, SaveAndRestoreKeepOneCopyOfAngles) {
    Open_Plain_Block(0.3);
    VuzGraf_SetTextAngle(1.0);
    VuzGraf_SaveState();
    VuzGraf_SetTextAngle(2.0);
    VuzGraf_State()->rotation = 0.0;
    VuzGraf_SetColourMode(0);
    VuzGraf_RestoreState();
    EXPECT_EQ(Take(list), " 30\n 52\n 31\n");
    EXPECT_DOUBLE_EQ(VuzGraf_GetTextAngle(), 1.0);
    EXPECT_DOUBLE_EQ(VuzGraf_State()->rotation, 0.3);
}

TEST_F(GraphicBlock, TextAngleFollowsTheOrientation) {
    Open_Plain_Block();
    VuzGraf_SetTextAngle(7.0);  // above 2 pi: 7 - 6.283185 = 0.716815
    EXPECT_NEAR(VuzGraf_GetTextAngle(), 7.0 - 2.0 * kPi, 1e-12);
    VuzGraf_SetTextAngle(-1.0);  // negative angles stay
    EXPECT_DOUBLE_EQ(VuzGraf_GetTextAngle(), -1.0);
    VuzGraf_Begin(list.stream(), 0, 10, 10, 0, 1.0, 1.0, 0.0, nullptr);  // sign -1
    EXPECT_DOUBLE_EQ(VuzGraf_GetTextAngle(), 0.0);
    VuzGraf_SetTextAngle(1.0);
    EXPECT_DOUBLE_EQ(VuzGraf_GetTextAngle(), -1.0);
}

TEST_F(GraphicBlock, FirstColourChannelIsLightenedInColourMode) {
    Open_Plain_Block();
    VuzGraf_SetRGB(255, 0, 0);
    EXPECT_EQ(Take(list), "50 255 0 0\n");
    // Red lightened by 50 %: lightness 0.5 -> 0.75 at full saturation gives
    // (1, 0.5, 0.5) -> 255, 127.5 -> 128, 128.
    VuzGraf_SetShading(50.0);
    EXPECT_EQ(Take(list), "50 255 128 128\n");
    // Grey 100 has no saturation: its lightness alone grows, 100 * 1.5 = 150.
    VuzGraf_SetPackedRGB(VuzGraf_PackRGB(100, 100, 100));
    EXPECT_EQ(Take(list), "50 150 150 150\n");

    // Outside colour mode nothing is written, the colour is still stored.
    VuzGraf_SetColourMode(0);
    VuzGraf_SetShading(0.0);
    VuzGraf_SetRGB(0, 0, 255);
    EXPECT_EQ(Take(list), "");
    VuzGraf_SetColourMode(1);
    VuzGraf_SetShading(0.0);
    EXPECT_EQ(Take(list), "50 0 0 255\n");
}

TEST_F(GraphicBlock, SecondColourChannel) {
    Open_Plain_Block();
    VuzGraf_SetRGB2(10, 20, 30);
    VuzGraf_SetPackedRGB2(VuzGraf_PackRGB(1, 2, 3));
    EXPECT_EQ(Take(list), "51 10 20 30\n51 1 2 3\n");
    // The second channel's shading copies its colour into the first channel.
    VuzGraf_SetShading2(25.0);
    EXPECT_EQ(Take(list), "50 1 2 3\n");
    EXPECT_DOUBLE_EQ(VuzGraf_State()->shade2, 25.0);
}

TEST_F(GraphicBlock, PackedColours) {
    EXPECT_EQ(VuzGraf_PackRGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(VuzGraf_PackRGB(-5, 300, 255), 0 + 255 * 256 + 255 * 65536);
    int r = -1, b = -1;
    VuzGraf_UnpackRGB(VuzGraf_PackRGB(7, 8, 9), &r, nullptr, &b);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(b, 9);
}

TEST_F(GraphicBlock, ColourGroupAndColourModeCommands) {
    Open_Plain_Block();
    VuzGraf_ColourGroup(3, 12);
    VuzGraf_Write59();
    VuzGraf_Write60();
    VuzGraf_Write61();
    EXPECT_EQ(Take(list), "61\n62 3\n59\n 20  12\n60\n59\n60\n61\n");
    EXPECT_EQ(VuzGraf_State()->grouped_value, 3);
    VuzGraf_SetColours(0);
    VuzGraf_ColourGroup(4, 12);
    EXPECT_EQ(Take(list), "20 0\n");
    VuzGraf_SetColourMode(0);
    VuzGraf_ColourGroup(5, 12);
    VuzGraf_Write59();
    EXPECT_EQ(Take(list), "");
    EXPECT_EQ(VuzGraf_GetColourMode(), 0);
    EXPECT_EQ(VuzGraf_State()->grouped_value, 4);
}

class RecordingBackend : public MessageBackend {
public:
    void Present(const MessageWindow& message) override { shown.push_back(message); }
    int Ask(const MessageWindow&) override { return 0; }
    std::vector<MessageWindow> shown;
};

TEST_F(GraphicBlock, PickScaleTakesTheFirstFittingDenominator) {
    const double table[4] = {10, 20, 50, 100};
    // 18 x 24 cm page, 300 x 200 drawing: min(24/200, 18/300) = 0.06, above
    // 1/20 = 0.05 but not above 1/10.
    EXPECT_EQ(VuzGraf_PickScale(18, 24, 300, 200, 4, table), 1);
    RecordingBackend backend;
    Set_Message_Backend(&backend);
    Set_Message_Mode(3);
    // min(24/200, 18/2000) = 0.009 is not above 1/100: no scale fits, and
    // the window message comes whatever the current message mode.
    EXPECT_EQ(VuzGraf_PickScale(18, 24, 2000, 200, 4, table), -1);
    Set_Message_Backend(nullptr);
    EXPECT_EQ(Get_Message_Mode(), 3);
    Set_Message_Mode(0);
    ASSERT_EQ(backend.shown.size(), 1u);
    const std::vector<std::string> want = {
        cp850("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
              "  -> Geometriedaten überprüfen und korrigieren.")};
    EXPECT_EQ(backend.shown[0].lines, want);
}

TEST_F(GraphicBlock, NullStreamWritesNothingButKeepsTheState) {
    VuzGraf_Begin(nullptr, 0, 0, 10, 5, 2.0, 3.0, 0.0, nullptr);
    VuzGraf_Line(1, 1, 2, 2);
    VuzGraf_Disc(1, 1, 1);
    VuzGraf_SetTextAngle(0.5);
    EXPECT_DOUBLE_EQ(VuzGraf_State()->larger_scale, 3.0);
    EXPECT_DOUBLE_EQ(VuzGraf_GetTextAngle(), 0.5);
}

TEST_F(GraphicBlock, StreamCanBePushedForOneLevel) {
    Open_Plain_Block();
    ListCapture other;
    VuzGraf_PushStream(other.stream());
    VuzGraf_SetColour(3);
    VuzGraf_PopStream();
    VuzGraf_SetColour(4);
    EXPECT_EQ(Take(other), " 20  3\n");
    EXPECT_EQ(Take(list), " 20  4\n");
}

TEST_F(GraphicBlock, ExtentGrowsWithWorldPointsUntilReset) {
    double x0, y0, x1, y1;
    VuzGraf_GetExtent(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
    Open_Plain_Block(0.5);
    VuzGraf_Line(-1, 2, 3, 4);
    VuzGraf_Box(0, -5, 1, 0);
    VuzGraf_Begin(list.stream(), 0, 0, 1, 1, 1.0, 1.0, 0.0, nullptr);  // keeps the extent
    VuzGraf_GetExtent(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1.0);
    EXPECT_EQ(y0, -5.0);
    EXPECT_EQ(x1, 3.0);
    EXPECT_EQ(y1, 4.0);
    VuzGraf_ResetExtent();
    VuzGraf_GetExtent(nullptr, nullptr, &x1, nullptr);
    EXPECT_EQ(x1, -1e100);
}

TEST_F(GraphicBlock, FormatVersionStartsAt338) {
    EXPECT_EQ(VuzGraf_FormatVersion(), 338);
    VuzGraf_SetFormatVersion(334);
    EXPECT_EQ(VuzGraf_FormatVersion(), 334);
}

// The chart: the bold heading as a text block of mode 7, then a block of
// 15 by 26 with y running down, and for colour i = 0 .. 64 a sample at
// (x, y): colour i, a 2 by 2.5 box (written with its lower y first, as y
// runs down) and its frame, colour 0, the small box (x + 0.75, y + 1) to
// (x + 1.25, y + 1.5) and the number centred at (x + 1, y + 1.25). Six
// samples to a column, upwards from y = 0 in steps of 2.5; a column is 2
// wide. The block ends with " -1".
TEST_F(GraphicBlock, FillPatternChartShowsSixtyFiveSamples) {
    VuzGraf_FillPatternChart(list.stream());
    std::string want = cp850("\n#SHOWPARA\n0x0\n7\n-1\n ╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n"
                             "#END_OF_TEXT\n0x0\n-1\n");
    want += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n";
    for (int i = 0; i <= 64; ++i) {
        const double x = 2.0 * (i / 6), y = 2.5 * (i % 6);
        char sample[1024];
        std::snprintf(sample, sizeof sample,
                      " 20  %d\n 24  %f %f %f %f\n"
                      " 1  %f %f %f %f\n 1  %f %f %f %f\n 1  %f %f %f %f\n 1  %f %f %f %f\n"
                      " 20  0\n 24  %f %f %f %f\n 9 %f %f %f %f 210 \xAE%d\xAF\n",
                      i, x, y, x + 2, y + 2.5, x, y, x, y + 2.5, x, y + 2.5, x + 2, y + 2.5, x + 2, y + 2.5, x + 2, y,
                      x + 2, y, x, y, x + 0.75, y + 1, x + 1.25, y + 1.5, x + 1, y + 1.25, x + 1, y + 1.25, i);
        want += sample;
    }
    want += " -1\n";
    EXPECT_EQ(Take(list), want);
}

}  // namespace

// A grey has no hue: only its lightness changes. (100, 100, 100) has
// l = 100/255; lighter by 50 % gives l·1.5, that is 150 in each channel;
// darker by 50 % gives l·0.5, that is 50.
TEST(ShadedColourIndex, LightensAndDarkensInLightness) {
    Reset_Palette();
    const int grey = VuzGraf_PackRGB(100, 100, 100);
    EXPECT_EQ(VuzGraf_LighterColourIndex(grey, 50.0), Nearest_RGB_Color(150, 150, 150));
    EXPECT_EQ(VuzGraf_DarkerColourIndex(grey, 50.0), Nearest_RGB_Color(50, 50, 50));
    EXPECT_EQ(VuzGraf_LighterColourIndex(VuzGraf_PackRGB(230, 0, 0), 0.0), Nearest_RGB_Color(230, 0, 0));
}

// The chart goes into the work folder's ".TMP" list and is shown through the
// list viewer, which renders it into the run's folder of shown lists.
TEST(FillPatternChart, IsWrittenToTheWorkFolderAndShown) {
    platform_test::TempFolder folder;
    platform_test::EnvironmentOverride viewer("KSV_PDF_VIEWER", nullptr);
    Set_Work_Path((folder.path() + "/POS").c_str());
    VuzGraf_ResetState();
    VuzGraf_ShowFillPatterns();
    const std::string chart = platform_test::File_Content(folder.file("POS.TMP"));
    ListCapture written;  // the chart as the chart writer writes it
    VuzGraf_ResetState();
    VuzGraf_FillPatternChart(written.stream());
    EXPECT_EQ(chart, written.bytes());
    EXPECT_EQ(chart.rfind("\n#SHOWPARA\n", 0), 0u);
    ASSERT_NE(Shown_List_Folder(), nullptr);
    EXPECT_TRUE(platform_test::Path_Exists(std::string(Shown_List_Folder()) + "/POS.pdf"));
    EXPECT_FALSE(platform_test::Path_Exists(folder.file("POS.pdf")));
    Remove_Shown_Lists();
    Set_Work_Path("");
}
