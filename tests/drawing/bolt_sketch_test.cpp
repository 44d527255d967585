// Bolts seen from the side and along their axis.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/bolt_sketch.h"
#include "sketch_capture.h"

namespace {

constexpr double kPi = 3.141592653589793;

using BoltSketch = SketchTest;

// The x range of a polygon.
void Expect_X_Range(const std::vector<SketchPoint>& polygon, double from, double to) {
    SketchBox b = Box_Of(polygon);
    EXPECT_NEAR(b.min_x, std::min(from, to), 1e-9);
    EXPECT_NEAR(b.max_x, std::max(from, to), 1e-9);
}

// The corners of the filled box " 24  X1 Y1 X2 Y2" (ordered along the block).
std::vector<double> Box_Command(const std::string& out) {
    for (const std::string& line : Lines(out)) {
        if (line.rfind(" 24 ", 0) == 0) return Numbers(line);
    }
    return {};
}

TEST_F(BoltSketch, SideViewInBothHorizontalOrientations) {
    Open_Block(0);
    struct Case {
        int orientation;
        double shank[4];
        double head_washer[2], head[2], nut_washer[2], end[2], nut[2];
    };
    // x1 160, x2 100, y 200, r 8, e 9, k 10, m 12, w1 3, w2 4, R 15: the
    // head is 0.8k + 0.2k = 10 long, the nut 0.7m + 2·0.15m = 12, the shank
    // end m/2 = 6 plus its chamfer 0.15·2r = 2.4.
    const Case cases[] = {
        {0, {96, 192, 163, 208}, {160, 163}, {163, 173}, {96, 100}, {84, 75.6}, {84, 96}},
        {2, {97, 192, 164, 208}, {97, 100}, {87, 97}, {160, 164}, {176, 184.4}, {164, 176}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        Sketch_Bolt_Side_View(160, 200, 100, 200, 8, 9, 10, 12, 3, 4, 15, c.orientation, 3, 34, 0);
        const std::string out = Drawn();
        const std::vector<double> box = Box_Command(out);
        ASSERT_EQ(box.size(), 4u);
        EXPECT_NEAR(std::min(box[0], box[2]), c.shank[0], 1e-9);
        EXPECT_NEAR(std::min(box[1], box[3]), c.shank[1], 1e-9);
        EXPECT_NEAR(std::max(box[0], box[2]), c.shank[2], 1e-9);
        EXPECT_NEAR(std::max(box[1], box[3]), c.shank[3], 1e-9);
        const auto polygons = Polygons(out);
        // Head washer, head, nut washer, shank end, nut.
        ASSERT_EQ(polygons.size(), 5u);
        Expect_X_Range(polygons[0], c.head_washer[0], c.head_washer[1]);
        Expect_X_Range(polygons[1], c.head[0], c.head[1]);
        Expect_X_Range(polygons[2], c.nut_washer[0], c.nut_washer[1]);
        Expect_X_Range(polygons[3], c.end[0], c.end[1]);
        Expect_X_Range(polygons[4], c.nut[0], c.nut[1]);
        EXPECT_EQ(polygons[1].size(), 8u);
        EXPECT_EQ(polygons[3].size(), 6u);
        // The head is 2e wide, the washers 2R.
        EXPECT_NEAR(Box_Of(polygons[1]).max_y - Box_Of(polygons[1]).min_y, 18.0, 1e-9);
        EXPECT_NEAR(Box_Of(polygons[0]).max_y - Box_Of(polygons[0]).min_y, 30.0, 1e-9);
    }
}

TEST_F(BoltSketch, SideViewVerticalAndUnknownOrientations) {
    Open_Block(0);
    Sketch_Bolt_Side_View(100, 100, 100, 160, 8, 9, 10, 12, 3, 4, 15, 1, 3, 34, 0);
    auto polygons = Polygons(Drawn());
    ASSERT_EQ(polygons.size(), 5u);
    EXPECT_NEAR(Box_Of(polygons[1]).min_y, 87.0, 1e-9);   // head from 97 towards -y
    EXPECT_NEAR(Box_Of(polygons[1]).max_y, 97.0, 1e-9);
    EXPECT_NEAR(Box_Of(polygons[4]).min_y, 164.0, 1e-9);  // nut beyond the washer
    EXPECT_NEAR(Box_Of(polygons[4]).max_y, 176.0, 1e-9);
    EXPECT_NEAR(Box_Of(polygons[3]).max_y, 184.4, 1e-9);

    Sketch_Bolt_Side_View(160, 200, 100, 200, 8, 9, 10, 12, 3, 4, 15, 5, 3, 34, 0);
    EXPECT_EQ(Drawn(), " 30\n 20  34\n 31\n");

    // Thin washers are left out.
    Sketch_Bolt_Side_View(160, 200, 100, 200, 8, 9, 10, 12, 0.1, 0.05, 15, 0, 3, 34, 0);
    EXPECT_EQ(Polygons(Drawn()).size(), 3u);
}

TEST_F(BoltSketch, TurnedSideViewMatchesTheHorizontalOneAtAngleZero) {
    Open_Block(0);
    Sketch_Bolt_Side_View_Rotated(160, 200, 60, 8, 9, 10, 12, 3, 4, 15, 0.0, 3, 34, 0);
    auto polygons = Polygons(Drawn());
    // Shank, head washer, head, nut washer, shank end, nut.
    ASSERT_EQ(polygons.size(), 6u);
    Expect_X_Range(polygons[0], 96, 163);
    Expect_X_Range(polygons[2], 163, 163 + 0.8 * 10 + 0.4 * 10);
    Expect_X_Range(polygons[4], 84, 75.6);
    Expect_X_Range(polygons[5], 84, 96);

    Sketch_Bolt_Side_View_Rotated(0, 0, 60, 8, 9, 10, 12, 3, 4, 15, kPi / 2, 3, 34, 0);
    polygons = Polygons(Drawn());
    ASSERT_EQ(polygons.size(), 6u);
    // Turned clockwise by a quarter: the bolt now points from the head up.
    const SketchBox nut = Box_Of(polygons[5]);
    EXPECT_NEAR(nut.min_y, 64.0, 1e-9);
    EXPECT_NEAR(nut.max_y, 76.0, 1e-9);
}

TEST_F(BoltSketch, AxialViewColours) {
    Open_Block(1);
    Sketch_Bolt_Axial_View(0, 0, 5, 7, 9, 3, 34, 6, 1);
    std::string out = Drawn();
    // Washer filled and outlined in entry 6 with list colour 59; hexagon
    // filled and outlined in entry 3; dashed shank circle in entry 3.
    const std::string washer = "50 30 30 255\n 20  59\n 18 16";
    const std::string hexagon = "50 255 100 100\n 20  34\n 18 6";
    ASSERT_NE(out.find(washer), std::string::npos) << out;
    ASSERT_NE(out.find(hexagon), std::string::npos) << out;
    const std::size_t dashed = out.find(" 38 2 0.03 0.05 0\n");
    ASSERT_NE(dashed, std::string::npos);
    EXPECT_EQ(out.substr(dashed + 18, 32), " 30\n 52\n 4 1\n50 255 100 100\n 1  ") << out;
    EXPECT_NE(out.find(" 31\n 53\n 38 0   0\n", dashed), std::string::npos);
    EXPECT_EQ(Polygons(out).size(), 2u);

    // Without a colour every outline is grey (entry 2).
    Sketch_Bolt_Axial_View(0, 0, 5, 7, 9, 3, 34, -1, 1);
    out = Drawn();
    EXPECT_EQ(Count_Prefix(out, "50 110 110 110"), 3);
    EXPECT_EQ(Count_Prefix(out, "50 30 30 255"), 0);

    Sketch_Bolt_Axial_Outline(0, 0, 5, 7, 0.1, 1, 0);
    out = Drawn();
    EXPECT_EQ(Polygons(out).size(), 0u);
    EXPECT_EQ(Segments(out).size(), 6u + 16u);
}

}  // namespace
