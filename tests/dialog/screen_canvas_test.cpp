// The screen canvas: its transform, primitives, colour lightening and
// annotations, read from the recorded window calls.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialog/colour_lightening.h"
#include "dialog/pixel_drawing.h"
#include "dialog/screen_canvas.h"
#include "platform/window/canvas_calls.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

// Allows for rounding in the doubles of the transform only; the recorded window calls below hold
// whole pixels or printed numbers and are compared exactly.
constexpr double kTol = 1e-9;
constexpr double kPi = 3.141592653589793;

using Lines = std::vector<std::string>;

// The transform, line width and line style set by one call stay in force for later ones, so the
// fixture resets everything before and after each test. Without the second reset a width or
// palette change would reach whatever test runs next in the same program.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
        Canvas_Reset();
        Canvas_Calls_Reset();
    }
};

TEST_F(CanvasTest, TransformMapsWorldToPixelsAndBack) {
    struct Case {
        const char* what;
        double x0, y0, angle, sx, sy, x, y, px, py;
    };
    // Each case gives the origin, angle and two scales, then a world point and the pixel it must
    // land on. The negative y scales turn the axis over, as pixels count downwards.
    const Case cases[] = {
        {"start values", 0, 0, 0, 1, 1, 7, -3, 7, -3},
        // (2·cos + 5·sin)·3 = 15, (5·cos − 2·sin)·(−3) = 6
        {"turned a quarter", 10, 20, kPi / 2, 3, -3, 12, 25, 15, 6},
        // (110 − 100)·2 = 20, (60 − 50)·(−2) = −20
        {"y upwards", 100, 50, 0, 2, -2, 110, 60, 20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Canvas_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
        double x = c.x, y = c.y;
        Canvas_To_Pixel(&x, &y);
        EXPECT_NEAR(x, c.px, kTol);
        EXPECT_NEAR(y, c.py, kTol);
        // The pair still holds the pixel just computed, so this step checks the inverse against
        // the forward result. An error in either direction shows in the last two expectations.
        Pixel_To_Canvas(&x, &y);
        EXPECT_NEAR(x, c.x, kTol);
        EXPECT_NEAR(y, c.y, kTol);
    }
    Set_Canvas_Transform(100, 50, 0, 2, -2);
    // The points lie 3 and 4 apart, so 5 in the world, and the scale of 2 makes it 10 pixels. The
    // sign of the y scale has no effect on a distance.
    EXPECT_NEAR(Canvas_Pixel_Distance(100, 50, 103, 54), 10, kTol);
    // Only one coordinate: scaled, without the origin or the turn.
    double x = 7;
    // With the origin taken off this would be (7 - 100) · 2 = -186. The null pointer marks the
    // missing coordinate, and the result comes back as the return value.
    EXPECT_NEAR(Canvas_To_Pixel_Safe(&x, nullptr), 14, kTol);
    double y = 7;
    // Here the result is read from the variable, which the call overwrites: 7 · (-2) = -14.
    Canvas_To_Pixel_Safe(nullptr, &y);
    EXPECT_NEAR(y, -14, kTol);
}

// Dashed lines of width 2 and 3 are built from parallel thin lines one pixel apart, with the style
// set again before each. Width 5 goes to the thick line call even when a style is set, width 1
// draws one plain line, and width 0 draws nothing.
TEST_F(CanvasTest, LinesInWidthAndStyle) {
    struct Case {
        const char* what;
        int width, style;
        double x1, y1, x2, y2;
        Lines want;
    };
    const Case cases[] = {
        {"width 3 dashed, flat: shifted in y", 3, 1, 0, 0, 10, 3,
         {"pxSLn(1)", "pxLine(0,1,10,4)", "pxSLn(1)", "pxLine(0,0,10,3)", "pxSLn(1)", "pxLine(0,-1,10,2)"}},
        {"width 2 dashed, flat", 2, 2, 0, 0, 10, 0, {"pxSLn(2)", "pxLine(0,1,10,1)", "pxSLn(2)", "pxLine(0,0,10,0)"}},
        {"width 2 dashed, steep: shifted in x", 2, 2, 0, 0, 0, 10,
         {"pxSLn(2)", "pxLine(1,0,1,10)", "pxSLn(2)", "pxLine(0,0,0,10)"}},
        // −10 is not smaller than −10: shifted in x
        {"width 2 dashed, backwards diagonal", 2, 2, 10, 10, 0, 0,
         {"pxSLn(2)", "pxLine(11,10,1,0)", "pxSLn(2)", "pxLine(10,10,0,0)"}},
        {"width 2 solid", 2, 0, 0, 0, 10, 3, {"pxTkLn(0,0,10,3,2)"}},
        {"width 5 dashed", 5, 1, 0, 0, 10, 3, {"pxTkLn(0,0,10,3,5)"}},
        {"width 1", 1, 1, 0, 0, 10, 3, {"pxLine(0,0,10,3)"}},
        {"width 0", 0, 1, 0, 0, 10, 3, {}},
        // 2.5 → 3, −2.5 → −3
        {"rounded half away from zero", 1, 0, 2.5, -2.5, 4.4, -4.6, {"pxLine(3,-3,4,-5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Canvas_Line_Width(c.width);
        Set_Canvas_Line_Style(c.style);
        // The recorder starts after width and style are set, so the wanted lists hold only what
        // the line itself calls.
        RecordingScreen screen;
        Canvas_Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(screen.Lines(), c.want);
    }
}

TEST_F(CanvasTest, DotsBandsCirclesAndRects) {
    Set_Canvas_Transform(0, 0, 0, 1, 1);
    {
        // Width 5: a 72-gon of radius 3 (2.5 rounded away from zero).
        Set_Canvas_Line_Width(5);
        RecordingScreen screen;
        Canvas_Dot(100, 100);
        const auto fills = screen.Of("pxFill");
        // Asserted rather than expected, because the lines below index into the list and the test
        // must stop if it is empty.
        ASSERT_EQ(fills.size(), 1u);
        ASSERT_EQ(fills[0].points.size(), 72u);
        EXPECT_EQ(fills[0].points[0], std::make_pair(103, 100));
        // Corner k stands at k · 5 degrees, so 9, 18 and 36 are 45, 90 and 180 degrees.
        EXPECT_EQ(fills[0].points[9], std::make_pair(102, 102));  // 45°: 3·0.7071 = 2.12
        EXPECT_EQ(fills[0].points[18], std::make_pair(100, 103));
        EXPECT_EQ(fills[0].points[36], std::make_pair(97, 100));
    }
    {
        // Half of 3 is 1.5, rounded up to 2, so the first corner stands at 100 + 2.
        Set_Canvas_Line_Width(3);  // radius 2
        RecordingScreen screen;
        Canvas_Dot(100, 100);
        ASSERT_EQ(screen.Of("pxFill").size(), 1u);
        EXPECT_EQ(screen.Of("pxFill")[0].points[0], std::make_pair(102, 100));
    }
    for (int width : {1, 2}) {
        Set_Canvas_Line_Width(width);
        RecordingScreen screen;
        // Rounding would give (3, -3). Widths 1 and 2 take this single-pixel path instead of the
        // polygon.
        Canvas_Dot(2.7, -2.7);  // truncated, not rounded
        EXPECT_EQ(screen.Lines(), Lines{"pxDot(2,-2)"}) << width;
    }
    {
        RecordingScreen screen;
        // A width of 2 puts the corners 1 to each side of the axis. Drawing the same band
        // backwards swaps the ends but not the sides: the corners at y = 1 still come first.
        Canvas_Band(0, 0, 10, 0, 2, nullptr);
        Canvas_Band(10, 0, 0, 0, 2, nullptr);
        const int stripes[16] = {0x1111};
        // With a pattern, the fill is preceded by the call that sets it and followed by one that
        // resets the fill style, so later fills are not striped. 0x1111 is 4369, and the other 15
        // entries are zero. A null pattern makes neither call.
        Canvas_Band(0, 0, 0, 10, 2, stripes);
        EXPECT_EQ(screen.Lines(), (Lines{"pxFill(4,0:1,10:1,10:-1,0:-1)", "pxFill(4,10:1,0:1,0:-1,10:-1)",
                                         "pxSUFA(4369,0,0,0,...)", "pxFill(4,-1:0,-1:10,1:10,1:0)", "pxSFA(0)"}));
    }
    {
        Set_Canvas_Line_Width(1);
        RecordingScreen screen;
        Canvas_Circle(50, 50, 20);
        EXPECT_EQ(screen.Count("pxLine"), 72);
        // 50 + 20 · cos 5° = 69.9 and 50 + 20 · sin 5° = 51.7 round to (70, 52). The last chord
        // must return to the starting point, or the circle stays open.
        EXPECT_EQ(screen.Of("pxLine")[0].args, (std::vector<int>{70, 50, 70, 52}));    // 0° to 5°
        EXPECT_EQ(screen.Of("pxLine")[71].args, (std::vector<int>{70, 48, 70, 50}));   // 355° back to 0°
        Canvas_Disc(50, 50, 20);
        ASSERT_EQ(screen.Of("pxFill").size(), 1u);
        EXPECT_EQ(screen.Of("pxFill")[0].points.size(), 72u);
    }
    {
        RecordingScreen screen;
        // Half the sizes go to each side of the centre: 10 ∓ 2 in x and 10 ∓ 3 in y.
        Canvas_Rect_Centred(10, 10, 4, 6);
        Canvas_Rect_Outline(0, 0, 2, 3);
        EXPECT_EQ(screen.Lines(), (Lines{"pxRect(8,7,12,13)", "pxLine(0,0,2,0)", "pxLine(2,0,2,3)", "pxLine(2,3,0,3)",
                                         "pxLine(0,3,0,0)"}));
    }
    {
        RecordingScreen screen;
        Fill_Pattern_Dots();
        Fill_Pattern_Motif();
        Fill_Pattern_Stripes();
        EXPECT_EQ(screen.Lines(), (Lines{"pxSUFA(21845,0,21845,0,...)", "pxSUFA(2064,1632,37257,24582,...)",
                                         "pxSUFA(4369,4369,4369,4369,...)"}));
    }
}

TEST_F(CanvasTest, BarsInPixels) {
    RecordingScreen screen;
    Draw_Bar_Px(20, 30, 4.9);  // 20 + trunc(8 · 4.9 = 39.2)
    ASSERT_EQ(screen.Of("pxRect").size(), 1u);
    // Around the point (20, 30) the bar starts one pixel to the left and runs in y from 30 + 3 to
    // 30 - 10.
    EXPECT_EQ(screen.Of("pxRect")[0].args, (std::vector<int>{19, 33, 59, 20}));
}

// The percentage multiplies the lightness by 1 + percent / 100 and keeps hue and saturation. Red
// has lightness 0.5, which becomes 0.7 at 40 percent: the full channel stays 255 and the other two
// rise to 0.4 · 255 = 102. Results above full lightness end as white.
TEST_F(CanvasTest, LighteningScalesTheHslLightness) {
    struct Case {
        const char* what;
        int r, g, b;
        double percent;
        int want_r, want_g, want_b;
    };
    const Case cases[] = {
        // l = 0.4902, s = 0.6, h = 0.05556; L = 0.68627, v = 0.87451,
        // m = 0.49804, sextant 0: (v, m + f·(v − m), m) with f = 1/3
        {"orange lighter", 200, 100, 50, 40, 223, 159, 127},
        // L = 0.2451, v = L·1.6 = 0.39216, m = 0.09804
        {"orange darker", 200, 100, 50, -50, 100, 50, 25},
        {"black", 0, 0, 0, 40, 0, 0, 0},
        {"dark blue", 0, 0, 128, 40, 0, 0, 179},
        {"grey", 100, 100, 100, 40, 140, 140, 140},
        {"red", 255, 0, 0, 40, 255, 102, 102},
        {"no change", 12, 200, 77, 0, 12, 200, 77},
        // Lightness 1.4 would give 357 in every channel.
        {"white stays white", 255, 255, 255, 40, 255, 255, 255},
        // Sextant 4 with f = 0 would give (281, 281, 255).
        {"light blue does not run over", 128, 128, 255, 40, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int r = c.r, g = c.g, b = c.b;
        Lighten_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.want_r);
        EXPECT_EQ(g, c.want_g);
        EXPECT_EQ(b, c.want_b);
    }
    int r = 0, g = 0, b = 0;
    // The same orange as in the first case, but passed through palette indices, so both the lookup
    // and the lightened entry must give back the exact channels.
    Colour_Of_Index(Lighten_Colour_Index(Nearest_RGB_Color(200, 100, 50), 40), &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), (std::vector<int>{223, 159, 127}));
}

// The shaft is drawn first, then either two barb lines that end at the tip or one filled triangle
// that begins there. The width is the full width of the head, half to each side.
TEST_F(CanvasTest, ArrowHeads) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2, length, width;
        int filled;
        Lines want;
    };
    const Case cases[] = {
        // Down from (2, 2) to (2, −8): barbs 3 back from the tip, 1 to each side.
        {"open head", 2, 2, 2, -8, 3, 2, 0, {"pxLine(2,2,2,-8)", "pxLine(1,-5,2,-8)", "pxLine(3,-5,2,-8)"}},
        {"filled head", 2, 2, 2, -8, 3, 2, 1, {"pxLine(2,2,2,-8)", "pxFill(3,2:-8,1:-5,3:-5)"}},
        // Shorter than its head: L = 3, W = 3, barbs (0, ∓1.5) round to ∓2.
        {"short arrow", 0, 0, 3, 0, 10, 8, 0, {"pxLine(0,0,3,0)", "pxLine(0,-2,3,0)", "pxLine(0,2,3,0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingScreen screen;
        Canvas_Arrow(c.x1, c.y1, c.x2, c.y2, c.length, c.width, c.filled);
        EXPECT_EQ(screen.Lines(), c.want);
    }
}

TEST_F(CanvasTest, DimensionLabelsInCentimetresAndMetres) {
    struct Case {
        double length;
        bool drawn;
        const char* text;
        const char* raised;
    };
    const Case cases[] = {
        {0.125, true, "12", "5"},       // c = 12.5, f = 0.5: a half centimetre
        {1.2475, true, "1.25", ""},     // 1.248: c = 124.8, f = 0.8 ≥ 0.75 rounds up
        {12.3456, true, "12.34", "5"},  // 12.346: c = 1234.6, f = 0.6
        {0.005, false, "", ""},
        {0.5, true, "50", ""},
        {0.505, true, "50", "5"},
        {1.0, true, "1.00", ""},
        {0.998, true, "100", ""},
        {0.237, true, "23", "5"},
        {0.2381, true, "24", ""},
        {2.3749, true, "2.37", "5"},
        {2.378, true, "2.38", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Left unset on purpose: for 0.005 the function returns false and must still write two
        // empty strings, which the comparisons below read.
        char text[32], raised[32];
        EXPECT_EQ(Dimension_Length_Texts(c.length, text, raised), c.drawn);
        EXPECT_STREQ(text, c.text);
        EXPECT_STREQ(raised, c.raised);
    }
    RecordingScreen screen;
    // The offsets 0.003 and 0.004 span 0.005, the length the table above lists as not drawn.
    Canvas_Dimension_Length(2, 0, 0, 0.003, 0.004, 10);  // 0.005: nothing
    EXPECT_TRUE(screen.Lines().empty());
}

// World (10, 50)-(110, 50) with the start transform: the line reaches 5
// pixels beyond both ends, the extension lines from 5 before the line to 20
// beyond it; "12" at 12 pixels is 2·8.4 + 1.2 = 18 wide and "5" at 8.4 is
// 5.88 → 6, so the raised text stands 24/2 left of the middle, 10 further out.
TEST_F(CanvasTest, DimensionLineCallsInOrder) {
    RecordingScreen screen;
    Canvas_Dimension_Line(2, 10, 50, 110, 50, "12", "5", 20);
    // Both texts are measured before anything is drawn, as their widths decide where they go. The
    // raised text has 0.7 of the height, 12 · 0.7 = 8.4, so the height must be set back to 12
    // before the main text is drawn.
    EXPECT_EQ(screen.Lines(), (Lines{"pxExpF(0.7)", "pxSpac(0.1)", "pxChH(12)", "pxOrnt(0,0)", "pxQGTX(\"12\",2)",
                                     "pxChH(8.4)", "pxOrnt(0,0)", "pxQGTX(\"5\",1)", "pxLine(5,50,115,50)",
                                     "pxLine(10,45,10,70)", "pxLine(110,45,110,70)", "pxOrnt(3.14159,0)",
                                     "pxChH(12)", "pxGBTt(60,60,60,60,\"12\",2,210)", "pxChH(8.4)",
                                     "pxGBTt(48,70,48,70,\"5\",1,210)"}));
}

TEST_F(CanvasTest, PlacedTexts) {
    struct Code {
        int horizontal, vertical, want;
    };
    // The code is a sum: 201, 209 or 225 for the horizontal place, plus 3, 1 or 0 for the vertical
    // one. So 4/1 gives 209 + 3 = 212 and 7/4 gives 225 + 1 = 226.
    for (const Code& c : {Code{0, 1, 204}, Code{0, 4, 202}, Code{0, 0, 201}, Code{4, 1, 212}, Code{4, 4, 210},
                          Code{4, 7, 209}, Code{2, 1, 228}, Code{7, 4, 226}, Code{7, 0, 225}})
        EXPECT_EQ(Boxed_Text_Code(c.horizontal, c.vertical), c.want) << c.horizontal << "/" << c.vertical;

    Set_Canvas_Transform(0, 0, 0, 1, 1);
    RecordingScreen screen;
    // The box reaches 5 pixels to every side of the point, and its code 204 is that of 0/1 above.
    Canvas_Text_Boxed(20, 30, "A", 0, 0, 1);
    // Text positions are rounded, to (20, 31) here, unlike the small dots, which are truncated.
    Canvas_Text(20.4, 30.6, "ab", 0, 1);
    // Font 4096: 7 pixels a character; "abc" is 21 wide and ends at 40.
    Canvas_Text_Right(40, 30, "abc", 4096);
    // The bold bit is measured without it and counts 2 more.
    Canvas_Text_Right(40, 30, "abc", 4096 | 0x10000);
    // The bold text starts at 19 instead of 21, as its 2 extra pixels of width push the start to
    // the left.
    EXPECT_EQ(screen.Lines(), (Lines{"pxBTxt(15,25,25,35,\"A\",1,204)", "pxText(20,31,\"ab\",2)",
                                     "pxText(21,30,\"abc\",3)", "pxText(19,30,\"abc\",3)"}));
    // The bold text is drawn once, in the bold face of its font.
    EXPECT_EQ(screen.Of("pxText")[0].font, 0x10000);
    EXPECT_EQ(screen.Of("pxText")[1].font, 4096);
    // Three characters of 7 pixels make 21, and the margin adds 3; the bold bit brings 2 more on
    // the next line.
    EXPECT_EQ(Text_Width_With_Margin("abc", 4096), 24);
    EXPECT_EQ(Text_Width_With_Margin("abc", 4096 | 0x10000), 26);
    // Drawing and measuring with font 4096 must not leave it selected, or later text that relies
    // on the current font would change.
    EXPECT_EQ(Current_RFont(), 0);
}

}  // namespace
