// Graphic texts: plain and rotated text commands, alignment codes and plot
// anchors, the text tokens, and the framed label and circle texts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "graphic_capture.h"
#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "listout/plot_file.h"

namespace {

constexpr double kPi = 3.141592653589793;

class GraphicText : public ::testing::Test {
protected:
    void SetUp() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
    }
    void TearDown() override {
        if (Mirastel_Stream() != nullptr) {
            Mirastel_Close();
            plot.release();
        }
        VuzGraf_ResetState();
        Mirastel_ResetState();
    }
    void Begin(double x_scale, double y_scale, double rotation, bool downward = false) {
        VuzGraf_Begin(list.stream(), 0, downward ? 10 : 0, 10, downward ? 0 : 10, x_scale, y_scale,
                      rotation, nullptr);
        Take(list);
    }
    void Open_Plot() {
        Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "T");
        Take(plot);
    }
    ListCapture list;
    ListCapture plot;
};

TEST_F(GraphicText, CentredTextUsesTheScaledPointEvenInARotatedBlock) {
    Begin(0.5, 0.25, 0.8);
    Open_Plot();
    VuzGraf_TextCentred(2, 3, "HEA 200");
    EXPECT_EQ(Take(list), " 9 1.000000 0.750000 1.000000 0.750000 210 \xAEHEA 200\xAF\n");
    EXPECT_EQ(Take(plot),
              "-text / 1 8 0 2 1 5 2.000000 3.000000 0. 1.2 0. 0.\n"
              "    \xAEHEA 200\xAF\n");
}

TEST_F(GraphicText, AlignmentCodesAndPlotAnchors) {
    struct Case { int v, h, code, anchor; };
    const Case cases[] = {
        {4, 4, 210, 5}, {0, 3, 201, 1}, {2, 4, 226, 8}, {2, 1, 228, 9}, {5, 7, 225, 5},
        {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 1, 212, 6}, {2, 3, 225, 7}, {0, 4, 202, 2},
        {4, 9, 209, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << "," << c.h);
        EXPECT_EQ(VuzGraf_AlignmentCode(c.v, c.h), c.code);
        EXPECT_EQ(VuzGraf_PlotAnchor(c.v, c.h), c.anchor);
    }
}

TEST_F(GraphicText, AlignedTextFormatsOnceAndCarriesItsAnchor) {
    Begin(1.0, 1.0, 0.0);
    Open_Plot();
    VuzGraf_SetTextAngle(kPi / 2.0);
    VuzGraf_TextAlignedF(1, 2, 0, 3, "a = %d %s", 5, "100%");
    EXPECT_EQ(Take(list), " 9 1.000000 2.000000 1.000000 2.000000 201 \xAE" "a = 5 100%\xAF\n");
    // Plot angle: rotation + text angle = 90 degrees, written with "%lf".
    EXPECT_EQ(Take(plot),
              "-text / 1 11 0 2 1 1 1.000000 2.000000 90.000000 1.2 0. 0.\n"
              "    \xAE" "a = 5 100%\xAF\n");
}

TEST_F(GraphicText, FixedCodeTexts) {
    Begin(1.0, 1.0, 0.0);
    Open_Plot();
    struct Case { void (*write)(double, double, const char*); int code; int anchor; const char* angle; };
    const Case cases[] = {
        {VuzGraf_TextCentredVertical, 466, 5, "90."},
        {VuzGraf_TextCode212, 212, 6, "0."},
        {VuzGraf_TextCode226, 226, 8, "0."},
        {VuzGraf_TextCode202, 202, 2, "0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        c.write(1, 1, "x");
        EXPECT_EQ(Take(list), " 9 1.000000 1.000000 1.000000 1.000000 " + std::to_string(c.code) +
                                   " \xAEx\xAF\n");
        EXPECT_EQ(Take(plot), "-text / 1 2 0 2 1 " + std::to_string(c.anchor) +
                                   " 1.000000 1.000000 " + c.angle + " 1.2 0. 0.\n    \xAEx\xAF\n");
    }
}

TEST_F(GraphicText, PlainTextIsNeverAFormat) {
    Begin(2.0, 2.0, 0.0);
    VuzGraf_Text(1, 1.5, "%s%n %d");
    EXPECT_EQ(Take(list), " 2 2.000000 3.000000 \xAE%s%n %d\xAF\n");
}

TEST_F(GraphicText, DelimiterBytesInsideATextDoNotEndItsToken) {
    Begin(1.0, 1.0, 0.0);
    Open_Plot();
    VuzGraf_Text(0, 0, cp850("«Steg»"));
    EXPECT_EQ(Take(list), " 2 0.000000 0.000000 \xAE<Steg>\xAF\n");
    EXPECT_EQ(Take(plot), "-text / 1 7 0 2 1 7 0.000000 0.000000 0. 1.2 0. 0.\n    \xAE<Steg>\xAF\n");
}

TEST_F(GraphicText, FormattedTextsAreCutAt255Characters) {
    Begin(1.0, 1.0, 0.0);
    const std::string long_text(400, 'z');
    VuzGraf_TextAlignedF(0, 0, 4, 4, "%s", long_text.c_str());
    EXPECT_EQ(Take(list), " 9 0.000000 0.000000 0.000000 0.000000 210 \xAE" + std::string(255, 'z') + "\xAF\n");
}

TEST_F(GraphicText, RotatedTextTurnsItsPointAndWritesItsDirection) {
    // Rotation pi/2 and text angle 0: on the page the text runs at
    // (0 - pi/2) = -90 degrees; (2, 0) turned clockwise is (0, -2).
    Begin(1.0, 1.0, kPi / 2.0);
    Open_Plot();
    VuzGraf_TextRotatedCentred(2, 0, "A");
    EXPECT_EQ(Take(list),
              " 14 -90.000000 0\n"
              " 10 0.000000 -2.000000 0.000000 -2.000000 210 \xAE" "A\xAF\n");
    EXPECT_EQ(Take(plot),
              "-text / 1 2 0 2 1 5 0.000000 -2.000000 90.000000 1.2 0. 0.\n    \xAE" "A\xAF\n");
    VuzGraf_TextRotated(2, 0, "B");
    EXPECT_EQ(Take(list), " 14 -90.000000 0\n 3 0.000000 -2.000000 \xAE" "B\xAF\n");
    VuzGraf_TextRotatedAlignedF(2, 0, 2, 1, "%d", 7);
    EXPECT_EQ(Take(list), " 14 -90.000000 0\n 10 0.000000 -2.000000 0.000000 -2.000000 228 \xAE" "7\xAF\n");
    EXPECT_EQ(Take(plot),
              "-text / 1 2 0 2 1 7 0.000000 -2.000000 90.000000 1.2 0. 0.\n    \xAE" "B\xAF\n"
              "-text / 1 2 0 2 1 9 0.000000 -2.000000 90.000000 1.2 0. 0.\n    \xAE" "7\xAF\n");
}

TEST_F(GraphicText, PlotTextOfADownwardBlockIsMirrored) {
    Begin(1.0, 1.0, 0.0, true);  // y from 10 down to 0
    Open_Plot();
    VuzGraf_TextCentred(1, 2, "m");
    EXPECT_EQ(Take(plot), "-text / 1 2 0 2 1 5 1.000000 8.000000 0. 1.2 0. 0.\n    \xAEm\xAF\n");
}

// The label box of a text at (10, 10) in a block of scale 0.1, with its
// half width a and half height b in world units: save, colour 0, the filled
// box, its frame of four lines, the centred text, restore.
std::string Label_Box_Record(double a, double b, const std::string& text) {
    char box[512];
    const double x1 = (10 - a) * 0.1, x2 = (10 + a) * 0.1, y1 = (10 - b) * 0.1, y2 = (10 + b) * 0.1;
    std::snprintf(box, sizeof box,
                  " 24  %f %f %f %f\n 1  %f %f %f %f\n 1  %f %f %f %f\n 1  %f %f %f %f\n 1  %f %f %f %f\n", x1, y2, x2,
                  y1, x1, y1, x1, y2, x1, y2, x2, y2, x2, y2, x2, y1, x2, y1, x1, y1);
    return std::string(" 30\n 52\n 20  0\n") + box + " 14 0.000000 0\n" +
           " 10 1.000000 1.000000 1.000000 1.000000 210 \xAE" + text + "\xAF\n 31\n 53\n";
}

// Block scale 0.1: a height of 0.3 cm is 3 world units; "A" gets half height
// and half width 0.8 * 3 = 2.4, "AB" half width 0.8 * 3 * 0.8 * 2 = 3.84.
TEST_F(GraphicText, LabelBoxSizesByItsText) {
    Begin(0.1, 0.1, 0.0);
    VuzGraf_LabelBox("A", 10, 10, 0.3, 0.1);
    EXPECT_EQ(Take(list),
              " 30\n 52\n 20  0\n"
              " 24  0.760000 1.240000 1.240000 0.760000\n"
              " 1  0.760000 0.760000 0.760000 1.240000\n"
              " 1  0.760000 1.240000 1.240000 1.240000\n"
              " 1  1.240000 1.240000 1.240000 0.760000\n"
              " 1  1.240000 0.760000 0.760000 0.760000\n"
              " 14 0.000000 0\n"
              " 10 1.000000 1.000000 1.000000 1.000000 210 \xAE" "A\xAF\n"
              " 31\n 53\n");
    VuzGraf_LabelBox("AB", 10, 10, 0.3, 0.1);
    EXPECT_EQ(Take(list), Label_Box_Record(3.84, 2.4, "AB"));
    // An empty text: a box of width 0, its frame and the empty text.
    VuzGraf_LabelBox("", 10, 10, 0.3, 0.1);
    EXPECT_EQ(Take(list), Label_Box_Record(0, 2.4, ""));
}

TEST_F(GraphicText, BoxedTextsWriteTheirHeightOrWeight) {
    Begin(0.1, 0.1, 0.0);
    VuzGraf_BoxedNumber(10, 10, 0.3, 12);  // the block's y scale: "12" as in "AB"
    EXPECT_EQ(Take(list), " 13 0.300000\n" + Label_Box_Record(3.84, 2.4, "12"));
    VuzGraf_LabelBoxHeavy(10, 10, 0.3, 0.1, "S");
    EXPECT_EQ(Take(list), " 4 2\n" + Label_Box_Record(2.4, 2.4, "S"));
    VuzGraf_LabelBoxF(10, 10, 0.3, 0.1, "%s%%", "9");
    EXPECT_EQ(Take(list), " 4 2\n" + Label_Box_Record(3.84, 2.4, "9%"));
}

// The circled text at (10, 10) of radius r (world units) in a block of scale
// 0.1: save, solid line, colour 0, weight 2, the disc of 32 points t = i pi/16,
// the full arc in steps of pi/16 (its last line ends where it began), the
// centred text, restore.
std::string Circled_Record(double r, const std::string& text) {
    auto point = [r](int i) {
        char p[64];
        std::snprintf(p, sizeof p, "%f %f", (10 + r * std::cos(i * kPi / 16)) * 0.1, (10 + r * std::sin(i * kPi / 16)) * 0.1);
        return std::string(p);
    };
    std::string out = " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32";
    for (int i = 0; i < 32; ++i) out += " " + point(i);
    out += "\n";
    for (int i = 1; i <= 32; ++i) out += " 1  " + point(i - 1) + " " + point(i) + "\n";
    out += " 1  " + point(32) + " " + point(32) + "\n";
    return out + " 14 0.000000 0\n 10 1.000000 1.000000 1.000000 1.000000 210 \xAE" + text + "\xAF\n 31\n 53\n";
}

// One character: d = 1 * (0.3 / 0.1) * 1.52 * 1.5 = 6.84, radius 3.42.
// Two characters: d = 2 * 3 * 1.52 = 9.12, radius 4.56.
TEST_F(GraphicText, CircledTextSizesItsCircleByTheText) {
    Begin(0.1, 0.1, 0.0);
    VuzGraf_CircledText(10, 10, 0.3, 0.1, "7");
    const std::string text = Take(list);
    EXPECT_EQ(text, Circled_Record(3.42, "7"));
    // First disc point: (10 + 3.42) * 0.1.
    EXPECT_EQ(text.substr(0, 55), " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32 1.342000 1.000000 ");
    VuzGraf_CircledNumber(10, 10, 0.3, 0.1, 12);
    EXPECT_EQ(Take(list), Circled_Record(4.56, "12"));
    VuzGraf_CircledTextF(10, 10, 0.3, 0.1, "%c", 'q');
    EXPECT_EQ(Take(list), Circled_Record(3.42, "q"));
}

}  // namespace
