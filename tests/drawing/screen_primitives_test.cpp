// Screen colours, the sheets' enabled words and the screen primitives,
// checked on the recorded pixel calls.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/screen_colours.h"
#include "drawing/screen_primitives.h"
#include "platform/window/drawing.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

constexpr double kPi = 3.141592653589793;

class ScreenPrimitives : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Reset();
        Init_Screen_Colours();
    }
    RecordingScreen rec;
};

}  // namespace

TEST(SheetFieldFlags, EveryItemKeepsAWordOfItsOwn) {
    EXPECT_EQ(Reset_Sheet_Field_Ids(), 0);
    EXPECT_EQ(Sheet_Field_Index(), -1);
    int* first = Take_Sheet_Field_Id(Screen_Colours.enabled);
    EXPECT_EQ(Sheet_Field_Index(), 0);
    EXPECT_EQ(*first, 1);
    int* words[1001] = {first};
    for (int i = 1; i < 1001; ++i) words[i] = Take_Sheet_Field_Id(i % 2 == 0 ? 1 : 0);
    EXPECT_EQ(Sheet_Field_Index(), 1000);
    // Item 1001 (index 1000) has a word of its own: disabling it leaves the
    // first item enabled, and the other way round.
    EXPECT_NE(words[1000], words[0]);
    *words[1000] = Screen_Colours.disabled;
    EXPECT_EQ(*words[0], 1);
    *words[0] = 0;
    *words[1000] = 1;
    EXPECT_EQ(*words[1000], 1);
    // Earlier words stay where they were while further ones are added.
    EXPECT_EQ(*words[999], 0);
    EXPECT_EQ(*words[998], 1);
    // A reset starts again at word 0, cleared.
    Reset_Sheet_Field_Ids();
    int* again = Take_Sheet_Field_Id(0);
    EXPECT_EQ(Sheet_Field_Index(), 0);
    EXPECT_EQ(*again, 0);
}

TEST_F(ScreenPrimitives, TextIsCentredByTheFontsWidth) {
    struct Case { int mode; int centre; int want_x; };
    // 5 characters at x 100: mode 2 100 - 8·5 = 60, mode 1 trunc(100 - 22.5) = 77,
    // mode 0 trunc(100 - 32.5) = 67; not centred: 100.
    const Case cases[] = {{2, 1, 60}, {1, 1, 77}, {0, 1, 67}, {1, 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        rec.Clear();
        Screen_Text(100, 40, "abcde", c.centre, Screen_Colours.blue, c.mode);
        const auto texts = rec.Of("pxBTxt");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].args[0], c.want_x);
        EXPECT_EQ(texts[0].args[1], 40);
        EXPECT_EQ(texts[0].text, "abcde");
        EXPECT_EQ(texts[0].colour, Screen_Colours.blue);
    }
}

TEST_F(ScreenPrimitives, DimensionLineLabelsByMode) {
    Screen_Dimension_Line(10, 50, 110, 50, "abcd", 0);
    auto texts = rec.Of("pxText");
    ASSERT_EQ(texts.size(), 1u);
    // m = 60: (60 - 3·4, 50 - 2).
    EXPECT_EQ(texts[0].args[0], 48);
    EXPECT_EQ(texts[0].args[1], 48);
    EXPECT_EQ(rec.Of("pxCrcl").size(), 2u);
    EXPECT_EQ(rec.Of("pxMask").size(), 2u);

    rec.Clear();
    Screen_Dimension_Line(10, 50, 110, 50, "abcd", 3);
    EXPECT_TRUE(rec.Of("pxText").empty());
    EXPECT_EQ(rec.Of("pxTkLn").size(), 1u);
    EXPECT_EQ(rec.Of("pxCrcl").size(), 2u);
}

TEST_F(ScreenPrimitives, AxisArrowShaftHeadAndLabel) {
    Screen_Axis_Arrow(100, 300, 45, "y", 0.0);
    const auto lines = rec.Of("pxTkLn");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{55, 300, 100, 300, 2}));
    const auto heads = rec.Of("pxTri");
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].args, (std::vector<int>{50, 300, 65, 305, 65, 295}));
    const auto labels = rec.Of("pxText");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].args[0], 42);
    EXPECT_EQ(labels[0].args[1], 300);
}

TEST_F(ScreenPrimitives, ArcPointsAndItsBounds) {
    struct Case { const char* what; double start, sweep; std::size_t points; };
    const Case cases[] = {
        {"a quarter from 0: 0, 11.25, ..., 90 degrees", 0.0, 90.0, 9},
        {"a full circle", 0.0, 360.0, 33},
        {"two turns draw the circle once", 0.0, 720.0, 33},
        {"a huge sweep", 45.0, 1e9, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.Clear();
        Screen_Arc(200, 200, 40, c.start, c.sweep, Screen_Colours.green, Screen_Colours.black, 1);
        const auto fills = rec.Of("pxFill");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].points.size(), c.points);
        EXPECT_EQ(rec.Of("pxTkLn").size(), c.points - 1);
    }
    // Angle 0 at (x - r, y), 90 degrees at (x, y + r).
    rec.Clear();
    Screen_Arc(200, 200, 40, 0.0, 90.0, Screen_Colours.green, -1, 1);
    const Points quarter = rec.Of("pxFill")[0].points;
    EXPECT_EQ(quarter.front(), (std::pair<int, int>{160, 200}));
    EXPECT_EQ(quarter.back(), (std::pair<int, int>{200, 240}));
    EXPECT_TRUE(rec.Of("pxTkLn").empty());

    rec.Clear();
    Screen_Arc(200, 200, 40, 0.0, 0.0005, Screen_Colours.green, Screen_Colours.black, 1);
    EXPECT_TRUE(rec.Drawing().empty());
}

TEST_F(ScreenPrimitives, CornerFilletTouchesBothEdges) {
    Screen_Corner_Fillet(100, 100, 10, 0, Screen_Colours.green, 1);
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    const Points& p = fills[0].points;
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0], (std::pair<int, int>{100, 100}));
    EXPECT_EQ(p[1], (std::pair<int, int>{110, 100}));
    EXPECT_EQ(p[9], (std::pair<int, int>{100, 90}));
    rec.Clear();
    Screen_Corner_Fillet(100, 100, 10, 4, Screen_Colours.green, 1);
    EXPECT_TRUE(rec.Drawing().empty());
}

TEST_F(ScreenPrimitives, RegularPolygonPartsAndLimits) {
    Screen_Regular_Polygon(100, 100, 20, 65, Screen_Colours.red, 1, Screen_Colours.black);
    EXPECT_TRUE(rec.Drawing().empty());
    Screen_Regular_Polygon(100, 100, 20, 0, Screen_Colours.red, 1, Screen_Colours.black);
    EXPECT_TRUE(rec.Drawing().empty());

    Screen_Regular_Polygon(100, 100, 20, 6, -1, 1, Screen_Colours.black);
    EXPECT_TRUE(rec.Of("pxFill").empty());
    EXPECT_EQ(rec.Of("pxTkLn").size(), 6u);

    rec.Clear();
    Screen_Regular_Polygon(100, 100, 20, 6, Screen_Colours.red, -1, Screen_Colours.black);
    ASSERT_EQ(rec.Of("pxFill").size(), 1u);
    EXPECT_TRUE(rec.Of("pxTkLn").empty());
    // Vertex 0 at (x + r, y), vertex 1 at 60 degrees: (100 + 10, 100 + 17.32) truncated.
    const Points p = rec.Of("pxFill")[0].points;
    EXPECT_EQ(p[0], (std::pair<int, int>{120, 100}));
    EXPECT_EQ(p[1], (std::pair<int, int>{110, 117}));
}

TEST_F(ScreenPrimitives, RingPointListAndColoursPutBack) {
    int before = 0;
    pxFgc(Screen_Colours.lavender);
    rec.Clear();
    Screen_Polygon_Ring(0, 0, 50, 40, 4, Screen_Colours.red, 1, Screen_Colours.black);
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    // 2n + 2 points: outer 0..3, outer 0, inner 0, inner 3..1, inner 0.
    const Points want = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}, {50, 0}, {40, 0}, {0, -40}, {-40, 0}, {0, 40}, {40, 0}};
    EXPECT_EQ(fills[0].points, want);
    // The outer square, the inner one and the closing line of the ring.
    EXPECT_EQ(rec.Of("pxTkLn").size(), 4u + 4u + 1u);
    pxQFgc(&before);
    EXPECT_EQ(before, Screen_Colours.lavender);
    // Not a ring: the outer polygon only.
    rec.Clear();
    Screen_Polygon_Ring(0, 0, 50, 60, 4, Screen_Colours.red, -1, -1);
    EXPECT_EQ(rec.Of("pxFill")[0].points.size(), 4u);
}

TEST_F(ScreenPrimitives, ArrowsDrawInTheCurrentColour) {
    pxFgc(Screen_Colours.red);
    rec.Clear();
    Screen_Centred_Arrow(100, 100, 40, 0, "V", 0.0);
    Screen_Arrow_Head(50, 50, 0, kPi / 2.0);
    Screen_Arc_Arrow(200, 200, 40, 1, "M", 0.0);
    EXPECT_TRUE(rec.Of("pxFgc").empty());
    // The straight arrow: A (80, 100), Z (120, 100), tip 5 beyond Z.
    ASSERT_EQ(rec.Of("pxTkLn").size(), 1u);
    EXPECT_EQ(rec.Of("pxTkLn")[0].args, (std::vector<int>{80, 100, 120, 100, 2}));
    EXPECT_EQ(rec.Of("pxTri")[0].args[0], 125);
    // The head pointing up: tip (50, 50), base 15 above it.
    EXPECT_EQ(rec.Of("pxTri")[1].args, (std::vector<int>{50, 50, 55, 35, 45, 35}));
    EXPECT_EQ(rec.Of("pxArc").size(), 3u);
    for (const PxCall& c : rec.Drawing()) EXPECT_EQ(c.colour, Screen_Colours.red) << c.op;
    // An angle beyond a half turn is brought back and the end flipped.
    rec.Clear();
    Screen_Centred_Arrow(100, 100, 40, 0, nullptr, 3.0 * kPi);
    EXPECT_EQ(rec.Of("pxTri")[0].args[0], 75);
}
