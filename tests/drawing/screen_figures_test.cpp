// The screen figures, checked on the recorded pixel calls.

#include <gtest/gtest.h>

#include <string>

#include "drawing/screen_colours.h"
#include "drawing/screen_figures.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

constexpr double kPi = 3.141592653589793;

class ScreenFigures : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Reset();
        Init_Screen_Colours();
    }
    Points Fill(std::size_t i = 0) const {
        const auto fills = rec.Of("pxFill");
        return i < fills.size() ? fills[i].points : Points{};
    }
    RecordingScreen rec;
};

}  // namespace

TEST_F(ScreenFigures, CirclePolygonAndHexagonVertices) {
    Screen_Circle_Polygon(100, 200, 10, Screen_Colours.mint, 1, Screen_Colours.black);
    Points p = Fill();
    ASSERT_EQ(p.size(), 16u);
    // Vertex i at (x + R(10 sin(22.5° i)), y + R(10 cos(22.5° i))): R(3.83) = 4, R(9.24) = 9, R(7.07) = 7.
    const Points head = {{100, 210}, {104, 209}, {107, 207}, {109, 204}, {110, 200}};
    EXPECT_EQ(Points(p.begin(), p.begin() + 5), head);
    EXPECT_EQ(p.back(), (std::pair<int, int>{96, 209}));
    EXPECT_EQ(rec.Of("pxTkLn").size(), 16u);

    rec.Clear();
    Screen_Hexagon(100, 200, 10, Screen_Colours.mint, 1, Screen_Colours.black);
    // R(8.66) = 9, R(5) = 5.
    const Points hexagon = {{100, 210}, {109, 205}, {109, 195}, {100, 190}, {91, 195}, {91, 205}};
    EXPECT_EQ(Fill(), hexagon);

    rec.Clear();
    Screen_Circle_Polygon(100, 200, 0, Screen_Colours.mint, 1, Screen_Colours.black);
    Screen_Hexagon(100, 200, 0, Screen_Colours.mint, 1, Screen_Colours.black);
    Screen_Hole(100, 200, 0, Screen_Colours.mint, 1, Screen_Colours.black);
    EXPECT_TRUE(rec.Drawing().empty());
}

TEST_F(ScreenFigures, JointAndWeldTriangles) {
    struct Case { const char* what; double angle; int flag; Points want; };
    const Case cases[] = {
        {"flag 0", 0.0, 0, {{100, 200}, {90, 203}, {100, 203}}},
        {"flag 1", 0.0, 1, {{100, 200}, {90, 203}, {90, 200}}},
        // Turned about P0 by π/2: (dx, dy) → (dy, -dx).
        {"quarter turn", kPi / 2.0, 0, {{100, 200}, {103, 210}, {103, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.Clear();
        Screen_Joint_Triangle(100, 200, 10, 3, c.angle, c.flag, Screen_Colours.grey, Screen_Colours.black);
        EXPECT_EQ(Fill(), c.want);
        EXPECT_EQ(rec.Of("pxTkLn").size(), 3u);
    }
    rec.Clear();
    Screen_Triangle(100, 200, 10, 0.0, kPi / 2.0, Screen_Colours.grey, 1, Screen_Colours.black);
    EXPECT_EQ(Fill(), (Points{{100, 200}, {110, 200}, {100, 190}}));
    // Orientation 2: start π, legs towards -x and +y on screen.
    rec.Clear();
    Screen_Weld_Triangle_Oriented(100, 200, 10, 2, Screen_Colours.grey, 1, Screen_Colours.black);
    EXPECT_EQ(Fill(), (Points{{100, 200}, {90, 200}, {100, 210}}));
    rec.Clear();
    Screen_Weld_Triangle_Oriented(100, 200, 10, 4, Screen_Colours.grey, 1, Screen_Colours.black);
    EXPECT_TRUE(rec.Drawing().empty());
}

TEST_F(ScreenFigures, SlottedHole) {
    Screen_Slotted_Hole(100, 200, 10, 30, 0.0, Screen_Colours.background, 1, Screen_Colours.black);
    const Points p = Fill();
    ASSERT_EQ(p.size(), 18u);
    // p = 15: the right half from (15, 10), the left half from the right's last point moved by -30.
    EXPECT_EQ(p[0], (std::pair<int, int>{115, 210}));
    EXPECT_EQ(p[8], (std::pair<int, int>{115, 190}));
    EXPECT_EQ(p[9], (std::pair<int, int>{85, 190}));
    EXPECT_EQ(p[17], (std::pair<int, int>{85, 210}));
    // Standing at 90 degrees: (u, v) → (v, -u).
    rec.Clear();
    Screen_Slotted_Hole(100, 200, 10, 30, 90.0, Screen_Colours.background, 1, Screen_Colours.black);
    EXPECT_EQ(Fill()[0], (std::pair<int, int>{110, 185}));

    for (int l : {9, 0}) {
        rec.Clear();
        Screen_Slotted_Hole(100, 200, 10, l, 0.0, Screen_Colours.background, 1, Screen_Colours.black);
        EXPECT_TRUE(rec.Drawing().empty()) << l;
    }
    Screen_Slotted_Hole(100, 200, 0, 30, 0.0, Screen_Colours.background, 1, Screen_Colours.black);
    EXPECT_TRUE(rec.Drawing().empty());
}

TEST_F(ScreenFigures, BoltSideViewPlacesItsParts) {
    Screen_Bolt_Side_View(100, 200, 160, 260, 7, 9, 11, 13, 3, 4, 15, 0, Screen_Colours.mint, 1,
                          Screen_Colours.black);
    const auto rects = rec.Of("pxRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{103, 193, 156, 267}));
    // Fills: washer 1, head, washer 2, shank end, nut.
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    auto x_range = [](const Points& p) {
        int lo = p[0].first, hi = p[0].first;
        for (const auto& q : p) {
            lo = std::min(lo, q.first);
            hi = std::max(hi, q.first);
        }
        return std::pair<int, int>{lo, hi};
    };
    // Head: a = 44/5 = 8, chamfer 22/5 = 4: 103 to 115, chamfer height 18/12 = 1.
    const Points head = fills[1].points;
    EXPECT_EQ(x_range(head), (std::pair<int, int>{103, 115}));
    EXPECT_EQ(head[2].second - head[1].second, 1);
    // Shank end at 160 - 4 - 13 = 143, L = 6, t = 42/20 = 2: back to 135.
    EXPECT_EQ(x_range(fills[3].points), (std::pair<int, int>{135, 143}));
    // Nut: 7·13/10 = 9 and chamfers 39/20 = 1: 143 to 154.
    EXPECT_EQ(x_range(fills[4].points), (std::pair<int, int>{143, 154}));

    rec.Clear();
    Screen_Bolt_Side_View(100, 200, 160, 260, 7, 9, 11, 13, 3, 4, 15, 4, Screen_Colours.mint, 1,
                          Screen_Colours.black);
    EXPECT_TRUE(rec.Drawing().empty());
}

TEST_F(ScreenFigures, BoltAxialViewColours) {
    // No shank circle: the washer is outlined in black, the hexagon in grey.
    Screen_Bolt_Axial_View(100, 100, 0, 8, 12, Screen_Colours.mint, 6);
    auto lines = rec.Of("pxTkLn");
    ASSERT_EQ(lines.size(), 16u + 6u);
    EXPECT_EQ(lines.front().colour, Screen_Colours.black);
    EXPECT_EQ(lines.back().colour, Screen_Colours.grey);
    EXPECT_TRUE(rec.Of("pxSLn").empty());
    // With a shank: washer grey, hexagon black, a dashed shank circle.
    rec.Clear();
    Screen_Bolt_Axial_View(100, 100, 5, 8, 12, Screen_Colours.mint, Screen_Colours.black);
    lines = rec.Of("pxTkLn");
    ASSERT_EQ(lines.size(), 16u + 6u + 16u);
    EXPECT_EQ(lines[0].colour, Screen_Colours.grey);
    EXPECT_EQ(lines[16].colour, Screen_Colours.black);
    ASSERT_EQ(rec.Of("pxSLn").size(), 2u);
    EXPECT_EQ(rec.Of("pxSLn")[0].args[0], 4);
    EXPECT_EQ(rec.Of("pxSLn")[1].args[0], 0);
    // A negative colour: both outlines grey, no shank circle.
    rec.Clear();
    Screen_Bolt_Axial_View(100, 100, 5, 8, 12, Screen_Colours.mint, -1);
    lines = rec.Of("pxTkLn");
    ASSERT_EQ(lines.size(), 16u + 6u);
    for (const PxCall& c : lines) EXPECT_EQ(c.colour, Screen_Colours.grey);
}

TEST_F(ScreenFigures, PolygonsOfNoPointsDrawNothing) {
    int x[1] = {0}, y[1] = {0};
    Screen_Polygon(0, x, y, Screen_Colours.red, 1, Screen_Colours.black);
    Screen_Polygon(-3, x, y, Screen_Colours.red, 1, Screen_Colours.black);
    Screen_Rotate_Points(0, 0, x, y, -1, 1.0);
    EXPECT_TRUE(rec.Drawing().empty());
    // A line needs a colour and a width.
    Screen_Line(0, 0, 10, 10, -1, 1);
    Screen_Line(0, 0, 10, 10, Screen_Colours.black, -1);
    EXPECT_TRUE(rec.Drawing().empty());
}

TEST_F(ScreenFigures, TurningRoundsEachPoint) {
    int x[2] = {110, 100}, y[2] = {100, 120};
    // A quarter turn about (100, 100) counter-clockwise on screen: (10, 0) → (100, 90), (0, 20) → (120, 100).
    Screen_Rotate_Points(100, 100, x, y, 2, kPi / 2.0);
    EXPECT_EQ(x[0], 100);
    EXPECT_EQ(y[0], 90);
    EXPECT_EQ(x[1], 120);
    EXPECT_EQ(y[1], 100);
    // 30 degrees: (10 cos 30, -10 sin 30) = (8.66, -5) → R: (9, -5).
    int px = 110, py = 100;
    Screen_Rotate_Point(100, 100, &px, &py, kPi / 6.0);
    EXPECT_EQ(px, 109);
    EXPECT_EQ(py, 95);
}
