// The rulers: settings kept, bands in the first colour, numbered ticks at
// 1, 2 or 5 times a power of ten through the conversions handed over.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"
#include "platform/window/ruler.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

// Pixels per unit of the conversions below: the value v at pixel v·scale.
double scale = 1.0;
int To_Pixel(double v) { return static_cast<int>(std::lround(v * scale)); }
double From_Pixel(int p) { return p / scale; }

class Ruler : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
        Reset_Lineal();
    }
    // The viewport (0,0)-(219,119) in the colours 3 and 4.
    static void Set_Up_Rulers() {
        Set_Lineal_Type(15);
        Set_Lineal_Color(3, 4, 4);
        Set_Lineal_Viewport(17, 219, 119, 0, 0);
        Set_Lineal_Transform(To_Pixel, To_Pixel, From_Pixel, From_Pixel);
    }
};

std::vector<std::string> Texts(const RecordingScreen& screen, const char* op) {
    std::vector<std::string> texts;
    for (const PxCall& c : screen.Of(op)) texts.push_back(c.text);
    return texts;
}

}  // namespace

TEST_F(Ruler, KeepsItsSettings) {
    Set_Up_Rulers();
    const LinealSettings& s = Lineal_Settings();
    EXPECT_EQ(s.type, 15);
    EXPECT_EQ(s.colour_1, 3);
    EXPECT_EQ(s.colour_2, 4);
    EXPECT_EQ(s.colour_mode, 4);
    EXPECT_EQ(s.viewport_mode, 17);
    EXPECT_EQ(std::vector<int>({s.left, s.top, s.right, s.bottom}), std::vector<int>({0, 0, 219, 119}));
    EXPECT_EQ(s.to_column, &To_Pixel);
    EXPECT_EQ(s.from_row, &From_Pixel);
}

// The top band's numbers cover the columns 20..219, the left band's the rows
// 20..119, i.e. the values 20/s .. 219/s and 20/s .. 119/s.
TEST_F(Ruler, NumberedTicksAtLeastFortyPixelsApart) {
    struct Case {
        const char* what;
        double scale;
        std::vector<std::string> top, left;
    };
    const Case cases[] = {
        // 40 px are 4 units: step 5, ticks every 1; 2 .. 21.9 and 2 .. 11.9
        {"10 px a unit", 10, {"5", "10", "15", "20"}, {"5", "10"}},
        // 40 px are 20 units: step 20, ticks every 10; 10 .. 109.5, 10 .. 59.5
        {"2 px a unit", 2, {"20", "40", "60", "80", "100"}, {"20", "40"}},
        // 40 px are 0.1 units: step 0.1, ticks every 0.02; 0.05 .. 0.5475
        {"400 px a unit", 400, {"0.1", "0.2", "0.3", "0.4", "0.5"}, {"0.1", "0.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scale = c.scale;
        Set_Up_Rulers();
        pxFgc(9);
        RecordingScreen screen;
        Draw_Lineal();
        EXPECT_EQ(Texts(screen, "pxText"), c.top);
        EXPECT_EQ(Texts(screen, "pxBTxt"), c.left);
        const std::vector<PxCall> rects = screen.Of("pxRect");
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].args, (std::vector<int>{0, 0, 219, 19}));
        EXPECT_EQ(rects[1].args, (std::vector<int>{0, 20, 19, 119}));
        EXPECT_EQ(rects[0].colour, 3);
        for (const PxCall& line : screen.Of("pxLine")) EXPECT_EQ(line.colour, 4);
        // The first number is centred on its tick, in the sheets' font.
        const PxCall first = screen.Of("pxText").at(0);
        const int tick = To_Pixel(std::stod(first.text));
        Pop_RFont(4096);
        EXPECT_EQ(first.args[0], tick - pxQTxX(first.text.c_str()) / 2);
        Push_RFont();
        int now = -1;
        pxQFgc(&now);
        EXPECT_EQ(now, 9);  // the foreground colour as it was
    }
    scale = 1.0;
}

// Nothing is drawn without conversions or in a viewport too small for the
// bands.
TEST_F(Ruler, DrawsNothingWithoutRoom) {
    RecordingScreen screen;
    Set_Lineal_Viewport(17, 0, 0, 219, 119);
    Draw_Lineal();
    EXPECT_EQ(screen.Lines(), (std::vector<std::string>{"Set_Lineal_Viewport(17,0,0,219,119)", "Draw_Lineal()"}));
    screen.Clear();
    Set_Lineal_Transform(To_Pixel, To_Pixel, From_Pixel, From_Pixel);
    Set_Lineal_Viewport(17, 0, 0, 19, 119);
    Draw_Lineal();
    EXPECT_EQ(screen.Drawing().size(), 3u);  // the three ruler calls, no painting
}
