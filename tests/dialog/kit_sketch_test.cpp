// Sketches of the widget kit: the transform, its items and labelled widgets,
// and the figures built of them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialog/kit_sketch.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "kit_items.h"
#include "support/recording_screen.h"

namespace {

// Tests the sketch layer of the widget kit: the transform between sketch and area coordinates, and
// the shapes that are broken down into lines, rectangles or a polygon drawn on demand. Each test
// selects a fresh area, calls sketch functions and compares the items they added. The transform,
// the fill colour and the visibility of lines are state of the kit and apply to the calls that
// follow, so the order of the setting calls matters within a test.
class KitSketch : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
        Select_Button_Sheet(area);
        // Lines and labels are expected in the kit's text colour, so it is looked up once here and
        // added to the expected strings.
        ink = C(Kit_Text_Colour());
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        // rfind with start 0 can match only at the beginning, which makes this a test for the
        // prefix.
        for (const std::string& item : Items_Of(area)) n += item.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    int area = -1;
    std::string ink;
};

// A point is scaled, the origin is subtracted and the result is then turned. In the last case (1,
// 0) turned by pi / 2 becomes (0, -1), which fixes the direction of the turn.
TEST_F(KitSketch, TheTransformScalesShiftsAndTurns) {
    struct Case { const char* what; double ox, oy, angle, scale, x, y, want_x, want_y; };
    const double pi = 3.14159265358979323846;
    const Case cases[] = {
        // u = 0.5 · 40 + 10 = 30, v = 0.5 · 100 - 20 = 30
        {"scale 0.5, angle 0", -10, 20, 0, 0.5, 40, 100, 30, 30},
        {"angle pi turns both", -10, 20, pi, 0.5, 40, 100, -30, -30},
        // 2 · 60 - 100 = 20, 2 · 40 - 50 = 30
        {"scale 2", 100, 50, 0, 2, 60, 40, 20, 30},
        {"a quarter turn", 0, 0, pi / 2, 1, 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        Set_Sketch_Transform(c.ox, c.oy, c.angle, c.scale);
        // Both conversions overwrite their arguments. The way back therefore starts from the
        // converted point and must return to the case's own x and y.
        double x = c.x, y = c.y;
        Sketch_To_Area(&x, &y);
        EXPECT_NEAR(x, c.want_x, 1e-9) << c.what;
        EXPECT_NEAR(y, c.want_y, 1e-9) << c.what;
        Area_To_Sketch(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(y, c.y, 1e-9) << c.what;
    }
    Set_Sketch_Transform(0, 0, 0, 2);
    EXPECT_DOUBLE_EQ(Sketch_Distance(0, 0, 3, 4), 10.0);
}

TEST_F(KitSketch, PixelsRoundHalfAwayFromZeroAndHiddenLinesAddNothing) {
    // The corners are kept as given, so y2 may lie above y1 and the rectangle is not reordered.
    Sketch_Box(10, 5, 60, -13);
    Sketch_Line_Item(-2.5, 2.5, 2.49, -2.49);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"rect 10,5 60,-13 " + C(Kit_Fill_Colour()),
                                                        "line -3,3 2,-2 " + ink}));
    Clear_View_Area(area);
    int on = 1;
    // Hiding affects line items, the outline and the underline of a label. The label's text and
    // the filled box still appear, and the label's returned width stays 17 + 4 = 21.
    Set_Sketch_Lines_Visible(0);
    Sketch_Line_Item(0, 0, 5, 5);
    Sketch_Rect_Outline(0, 0, 5, 5);
    // "ab" 14 + 3 = 17
    EXPECT_EQ(Add_Underlined_Label_to_Kit_Area(10, 20, "ab", &on), 21);
    Sketch_Box(0, 0, 1, 1);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"text 10,20 f4096 s0 " + ink + " 'ab'",
                                                        "rect 0,0 1,1 " + C(Kit_Fill_Colour())}));
    Set_Sketch_Lines_Visible(1);
    Clear_View_Area(area);
    Add_Underlined_Label_to_Kit_Area(10, 20, "ab", &on);
    // The underline is added before its text. It overhangs the label by 2 pixels on each side,
    // from 10 - 2 = 8 to 10 + 17 + 2 = 29.
    EXPECT_EQ(Items_Of(area)[0], "line 8,23 29,23 " + ink);
}

TEST_F(KitSketch, AFramedCheckItemOnTheCreamBackgroundHasAWhiteBox) {
    int value = 0, state = 1;
    Set_Kit_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
    // "Stahl" 5 · 7 + 3 + 20
    EXPECT_EQ(Add_Check_Item_Framed(10, 40, "Stahl", &value, &state), 58);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"rect 10,40 20,30 " + C(Nearest_RGB_Color(255, 255, 255)),
                                                        "check 30,40 f4096 s0 " + ink + " 'Stahl' on1"}));
    // The white box needs another fill colour for a moment, and the caller's must be back
    // afterwards.
    EXPECT_EQ(Kit_Fill_Colour(), Nearest_RGB_Color(255, 251, 240));
    const KitWidget last = Kit_Last_Widget();
    // The last widget's right edge is x plus the returned width, 10 + 58 = 68. It reaches from 13
    // above the given y to 5 below it.
    EXPECT_EQ((std::vector<int>{last.x1, last.y1, last.x2, last.y2, last.enabled}),
              (std::vector<int>{10, 27, 68, 45, 1}));
    // Elsewhere no box; a set value is bold; an empty text takes 13.
    Set_Kit_Fill_Colour(Nearest_RGB_Color(255, 255, 255));
    Clear_View_Area(area);
    value = 1;
    EXPECT_EQ(Add_Check_Item_Framed(10, 40, "", &value, &state), 13);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"check 30,40 f4096 s1 " + ink + " '' on1"}));
}

TEST_F(KitSketch, CirclesAndArcsAreChordsOfFiveDegrees) {
    // With radius 0 all chords shrink to the centre, which makes them easy to count: 360 / 5 = 72.
    Sketch_Circle_Item(10, 10, 0);
    EXPECT_EQ(Count("line 10,10 10,10"), 72);
    Clear_View_Area(area);
    const double deg = 3.14159265358979323846 / 180;
    // r = 100: points at 0°, 5°, 10° and the end at 12°
    Sketch_Arc(0, 0, 100, 0, 12 * deg);
    // Two full steps of 5 degrees and a last one of 2. At 5 degrees the point is (99.6, 8.7),
    // rounded to (100, 9).
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"line 100,0 100,9 " + ink, "line 100,9 98,17 " + ink,
                                                        "line 98,17 98,21 " + ink}));
    Clear_View_Area(area);
    // Equal start and end angles give no chord at all.
    Sketch_Arc(0, 0, 100, 1, 1);
    EXPECT_TRUE(Items_Of(area).empty());
    // More than a full turn: 72 chords closing on the start.
    Sketch_Arc(0, 0, 100, 0, 10);
    const std::vector<std::string> items = Items_Of(area);
    ASSERT_EQ(items.size(), 72u);
    EXPECT_EQ(items.back(), "line 100,-9 100,0 " + ink);
}

TEST_F(KitSketch, FilledCirclesAreUnionsOfRectangles) {
    struct Case { double r; int rects; };
    // The number of rectangles depends on the radius. The pair 9.9 and 10 sits on both sides of a
    // step from 16 to 32.
    const Case cases[] = {{9.9, 16}, {10, 32}, {50, 32}, {150, 65}};
    for (const Case& c : cases) {
        Clear_View_Area(area);
        Sketch_Filled_Circle(0, 0, c.r);
        EXPECT_EQ(Count("rect"), c.rects) << c.r;
    }
    // The first rectangle is the vertical diameter.
    Clear_View_Area(area);
    Sketch_Filled_Circle(100, 100, 50);
    EXPECT_EQ(Items_Of(area)[0], "rect 100,150 100,50 " + C(Kit_Fill_Colour()));
}

TEST_F(KitSketch, DimensionLinesOverrunByFivePixels) {
    struct Case { const char* what; double x1, y1, x2, y2, length; std::vector<std::string> want; };
    const Case cases[] = {
        {"vertical", 0, 0, 0, 10, 15, {"line 0,-5 0,15", "line 5,0 -15,0", "line 5,10 -15,10"}},
        {"horizontal", 0, 0, 10, 0, 20, {"line -5,0 15,0", "line 0,-5 0,20", "line 10,-5 10,20"}},
    };
    for (const Case& c : cases) {
        Clear_View_Area(area);
        // In mode 2 the points are sketch points. The dimension line passes both ends by 5, and
        // each cross line runs from 5 on one side to the given length on the other.
        Sketch_Dimension_Lines(2, c.x1, c.y1, c.x2, c.y2, c.length);
        std::vector<std::string> want;
        for (const std::string& line : c.want) want.push_back(line + " " + ink);
        EXPECT_EQ(Items_Of(area), want) << c.what;
    }
    // Area points (mode 3) at scale 2, origin (10, 0): sketch (5, 0)–(10, 0).
    Clear_View_Area(area);
    // Area x 0 and 10 become sketch (0 + 10) / 2 = 5 and (10 + 10) / 2 = 10. The overrun and the
    // length stay in pixels and are not doubled by the scale.
    Set_Sketch_Transform(10, 0, 0, 2);
    Set_Sketch_Lines_Visible(0);  // dimension lines show regardless
    Sketch_Dimension_Lines(3, 0, 0, 10, 0, 20);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"line -5,0 15,0 " + ink, "line 0,-5 0,20 " + ink,
                                                        "line 10,-5 10,20 " + ink}));
}

TEST_F(KitSketch, AFilledPolygonIsDrawnFromTheOneBufferAtEveryRedraw) {
    const double xs[] = {10, 50, 30}, ys[] = {10, 10, -20};
    Sketch_Filled_Polygon(3, xs, ys);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"drawn 0,0 0,-20"}));
    RecordingScreen screen;
    // The first two arguments shift the points: (10, 10) becomes (110, 210). Two passes show that
    // the shift is not written back into the buffer, which would move the second fill further.
    for (int pass = 0; pass < 2; ++pass) Draw_Sketch_Polygon(100, 200, 100, 180, nullptr);
    const std::vector<PxCall> fills = screen.Of("pxFill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].points, (Points{{110, 210}, {150, 210}, {130, 180}}));
    EXPECT_EQ(fills[1].points, fills[0].points);
    // A second polygon replaces the first one's points.
    const double x2[] = {0, 5, 5, 0}, y2[] = {0, 0, 5, 5};
    Sketch_Filled_Polygon(4, x2, y2);
    // Drops the earlier fills so that index 0 is the polygon drawn next.
    screen.Clear();
    Draw_Sketch_Polygon(0, 0, 0, 0, nullptr);
    EXPECT_EQ(screen.Of("pxFill")[0].points, (Points{{0, 0}, {5, 0}, {5, 5}, {0, 5}}));
}

TEST_F(KitSketch, AClosedOutlineJoinsItsLastPointToItsFirst) {
    const double xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
    Sketch_Closed_Polyline(3, xs, ys);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"line 0,0 10,0 " + ink, "line 10,0 10,10 " + ink,
                                                        "line 10,10 0,0 " + ink}));
    Clear_View_Area(area);
    // A single point is its own successor, so the outline is one line of no length.
    Sketch_Closed_Polyline(1, xs, ys);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{"line 0,0 0,0 " + ink}));
}

}  // namespace
