// Composite figures: dimension lines and their length labels, staggered
// short dimensions, chains, weld and section marks, leader texts, symbols and
// dotted strips.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/ptr_array.h"
#include "graphic_capture.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "listout/label_placement.h"
#include "listout/plot_file.h"

namespace {

constexpr double kPi = 3.141592653589793;

class GraphicFigures : public ::testing::Test {
protected:
    void SetUp() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
        // 0.01 page centimetres per world unit, y upwards.
        VuzGraf_Begin(list.stream(), 0, 0, 2000, 2000, 0.01, 0.01, 0.0, nullptr);
        Take(list);
    }
    void TearDown() override {
        if (Mirastel_Stream() != nullptr) {
            Mirastel_Close();
            plot.release();
        }
        VuzGraf_ResetState();
        Mirastel_ResetState();
    }
    void Open_Plot() {
        Mirastel_OpenColour(plot.stream(), 0, 0, 2000, 2000, 0.01, 0.0, "T");
        Take(plot);
    }
    ListCapture list;
    ListCapture plot;
};

int Count_Line(const std::string& text, const std::string& wanted) {
    int n = 0;
    for (const std::string& line : Lines(text)) n += line == wanted;
    return n;
}

// The token of the first line that begins with the prefix ("" when none).
std::string Token_After(const std::string& text, const std::string& prefix) {
    for (const std::string& line : Lines(text)) {
        if (line.rfind(prefix, 0) != 0) continue;
        const size_t open = line.find('\xAE'), close = line.find('\xAF');
        if (open == std::string::npos || close == std::string::npos) return "";
        return line.substr(open + 1, close - open - 1);
    }
    return "";
}

// The label text (command 10) and the index text (command 3) of a dimension.
struct Label {
    std::string text;
    std::string index;
};

Label Label_Of(const std::string& output) {
    return {Token_After(output, " 10 "), Token_After(output, " 3 ")};
}

enum Helper { kLength, kCm, kMetre };

TEST_F(GraphicFigures, DimensionLabelsRoundToTheirUnits) {
    struct Case { const char* what; Helper helper; double length; const char* text; const char* index; };
    const Case cases[] = {
        // 1234.56 -> 1234.6: 1234 and the tenth 6 as index.
        {"mm with a tenth", kLength, 1234.56, "1234", "6"},
        // 1234.02 -> 1234.0: a blank index.
        {"mm whole", kLength, 1234.02, "1234", " "},
        // 12.4 cm: the rest 0.4 lies in [0.25, 0.75): 12 and a half "5".
        {"cm with a half", kCm, 12.4, "12", "5"},
        // 12.8 cm: the rest 0.8 rounds up to 13, no index.
        {"cm rounded up", kCm, 12.8, "13", ""},
        // 150 cm: from 100 on in hundreds with two decimals.
        {"cm in hundreds", kCm, 150.0, "1.50", ""},
        // 0.125 m = 12.5 cm below the metre: 12 and the half "5".
        {"metre below 1", kMetre, 0.125, "12", "5"},
        // 1.2 m from the metre on: 1.20 without index.
        {"metre", kMetre, 1.2, "1.20", ""},
        // 1.255 m: 1.25 and a half centimetre "5"; 1.258 m: the rest 0.8 cm
        // raises the centimetres to 126: 1.26.
        {"metre with a half", kMetre, 1.255, "1.25", "5"},
        {"metre rounded up", kMetre, 1.258, "1.26", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.helper) {
            case kLength: VuzGraf_DimensionLength(0, 0, c.length, 0, 0.1, 0); break;
            case kCm: VuzGraf_DimensionCm(0, 0, 0, c.length, 0, 0.1, 1.0); break;
            case kMetre: VuzGraf_DimensionMetre(0, 0, c.length, 0, 0.1); break;
        }
        const Label label = Label_Of(Take(list));
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.index, c.index);
    }
}

// The x of the first line that begins with the prefix (its first operand).
double X_After(const std::string& text, const std::string& prefix) {
    for (const std::string& line : Lines(text)) {
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size()));
    }
    return NAN;
}

// In a block whose y axis points down the label's angle is half a turn, and
// the viewer turns such a text back to read from left to right: the index
// still follows the number to the right (larger x) and stands raised
// (smaller y, which is up on the page here); with y upwards it follows to the
// right and up as before.
TEST_F(GraphicFigures, TheIndexFollowsTheNumberAlsoInABlockWithYDownwards) {
    struct Case { const char* what; double y1, y2; double raised_sign; };
    const Case cases[] = {{"y upwards", 0, 2000, +1}, {"y downwards", 2000, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VuzGraf_ResetState();
        VuzGraf_Begin(list.stream(), 0, c.y1, 2000, c.y2, 0.01, 0.01, 0.0, nullptr);
        Take(list);
        VuzGraf_DimensionLength(0, 1000, 1234.56, 1000, 0.1, 0);
        const std::string out = Take(list);
        ASSERT_EQ(Label_Of(out).index, "6");
        const double base_x = X_After(out, " 10 "), index_x = X_After(out, " 3 ");
        EXPECT_GT(index_x, base_x);
        double base_y = 0, index_y = 0, skip = 0;
        for (const std::string& line : Lines(out)) {
            if (line.rfind(" 10 ", 0) == 0) std::sscanf(line.c_str(), " 10 %lf %lf", &skip, &base_y);
            if (line.rfind(" 3 ", 0) == 0) std::sscanf(line.c_str(), " 3 %lf %lf", &skip, &index_y);
        }
        EXPECT_GT((index_y - base_y) * c.raised_sign, 0.0);
    }
}

TEST_F(GraphicFigures, DimensionCmWithNegativeFactorLabelsTheTenth) {
    // Factor -10: 123 units are 12.3, the tenth 3 as index.
    VuzGraf_DimensionCm(0, 0, 0, 123, 0, 0.1, -10.0);
    const Label label = Label_Of(Take(list));
    EXPECT_EQ(label.text, "12");
    EXPECT_EQ(label.index, "3");
    // A factor of 0 dimensions nothing.
    EXPECT_EQ(VuzGraf_DimensionCm(0, 0, 0, 123, 0, 0.1, 0.0), 0.0);
    EXPECT_EQ(VuzGraf_DimensionCmChecked(0, 0, 123, 0, 0.1, 1e-6, 0), 0.0);
    EXPECT_EQ(Take(list), "");
}

TEST_F(GraphicFigures, ShortDimensionsStaggerTheirTexts) {
    // 5 units with the text "5" need 2 * 0.1 * 1 / 0.01 = 20 units: short.
    // Text distances 2 * 0.1 * 2.8 / 0.01 = 56 and 2 * 0.1 * 4.0 / 0.01 = 80,
    // on the page 0.56 and 0.80 above the line.
    const double first_result = VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0);
    const std::string first = Take(list);
    const double second_result = VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0);
    const std::string second = Take(list);
    const double third_result = VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0);
    EXPECT_EQ(first_result, 2.0);
    EXPECT_EQ(second_result, 3.2);
    EXPECT_EQ(third_result, 2.0);
    auto text_y = [](const std::string& out) {
        for (const std::string& line : Lines(out)) {
            if (line.rfind(" 10 ", 0) == 0) return Numbers(line)[1];
        }
        return -1.0;
    };
    EXPECT_NEAR(text_y(first), 0.56, 1e-6);
    EXPECT_NEAR(text_y(second), 0.80, 1e-6);
    // A dimension that is long enough sets the alternation back.
    EXPECT_EQ(VuzGraf_DimensionLength(0, 0, 500, 0, 0.1, 0), 0.0);
    EXPECT_EQ(VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0), 2.0);
    // Without stagger every short text takes the near place.
    VuzGraf_DimensionStaggerOff();
    EXPECT_EQ(VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0), 2.0);
    EXPECT_EQ(VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0), 2.0);
    // Back on, the alternation goes on from the last short text; a new block
    // starts it again.
    VuzGraf_DimensionStaggerOn();
    EXPECT_EQ(VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0), 3.2);
    VuzGraf_Begin(list.stream(), 0, 0, 2000, 2000, 0.01, 0.01, 0.0, nullptr);
    EXPECT_EQ(VuzGraf_DimensionLength(0, 0, 5, 0, 0.1, 0), 2.0);
}

TEST_F(GraphicFigures, DimensionWritesLineExtensionsStrokesAndText) {
    // Size 0.1 at scale 0.01: 10 units. The line passes both points by 10;
    // extension lines from 40 above to 20 below each point; strokes through
    // each point of half length 1.5 * 0.4 * sqrt 2 * 10 / sqrt 2 = 6 per axis.
    VuzGraf_DimensionLength(100, 100, 600, 100, 0.1, 0);
    EXPECT_EQ(Take(list),
              " 30\n 52\n 4 1\n 38 0   0\n"
              " 1  0.900000 1.000000 6.100000 1.000000\n"
              " 1  1.000000 1.400000 1.000000 0.800000\n"
              " 1  6.000000 1.400000 6.000000 0.800000\n"
              " 1  0.940000 0.940000 1.060000 1.060000\n"
              " 1  5.940000 0.940000 6.060000 1.060000\n"
              " 13 0.210000\n 8 6\n"
              " 14 0.000000 0\n"
              " 10 3.500000 1.160000 3.500000 1.160000 210 \xAE" "500\xAF\n"
              " 13 0.157500\n"
              " 14 0.000000 0\n"
              " 3 3.752000 1.212500 \xAE \xAF\n"
              " 31\n 53\n");
}

// The extension lines a dimension will draw are taken beforehand, without
// drawing, for the numbers written before it: each the box of its line. The
// dimension above reaches 40 (0.4 cm) to the left of its way and 20 to the
// right, at x 1.0 and 6.0: boxes x 1.0 .. 1.0 and 6.0 .. 6.0, y 0.8 .. 1.4.
// Drawn from right to left, its left is below: y 0.6 .. 1.2, as it draws
// them; without its first end only the second (at x 1.0 then) is taken.
TEST_F(GraphicFigures, TheExtensionLinesAreTakenWhereTheDimensionDrawsThem) {
    struct Case {
        double x1, x2;
        unsigned flags;
        std::vector<LabelArea> want;
    };
    const Case cases[] = {
        {100, 600, 0, {{1.0, 0.8, 1.0, 1.4}, {6.0, 0.8, 6.0, 1.4}}},
        {600, 100, 0, {{6.0, 0.6, 6.0, 1.2}, {1.0, 0.6, 1.0, 1.2}}},
        {600, 100, kDimensionNoFirstEnd, {{1.0, 0.6, 1.0, 1.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x1);
        Labels_Clear();
        VuzGraf_SetDimensionFlags(c.flags);
        ASSERT_EQ(VuzGraf_DimensionTakeExtensionLines(c.x1, 100, c.x2, 100, 0.1), static_cast<int>(c.want.size()));
        EXPECT_EQ(Take(list), "");
        for (size_t k = 0; k < c.want.size(); ++k) {
            const LabelArea a = Labels_Get(static_cast<int>(k));
            EXPECT_NEAR(a.x1, c.want[k].x1, 1e-9);
            EXPECT_NEAR(a.y1, c.want[k].y1, 1e-9);
            EXPECT_NEAR(a.x2, c.want[k].x2, 1e-9);
            EXPECT_NEAR(a.y2, c.want[k].y2, 1e-9);
        }
        // The lines drawn are those.
        VuzGraf_DimensionLength(c.x1, 100, c.x2, 100, 0.1, 0);
        const std::string out = Take(list);
        for (const LabelArea& w : c.want) {
            char line[96];
            std::snprintf(line, sizeof line, " 1  %.6f %.6f %.6f %.6f", w.x1, c.x1 < c.x2 ? w.y2 : w.y1, w.x2,
                          c.x1 < c.x2 ? w.y1 : w.y2);
            EXPECT_EQ(Count_Line(out, line), 1) << line << "\n" << out;
        }
    }
    VuzGraf_SetDimensionFlags(0);
    Labels_Clear();
}

TEST_F(GraphicFigures, DimensionFlagsLeaveOutEndsOrDrawDots) {
    VuzGraf_SetDimensionFlags(kDimensionNoFirstEnd | kDimensionNoSecondEnd);
    VuzGraf_DimensionLength(100, 100, 600, 100, 0.1, 0);
    std::string out = Take(list);
    EXPECT_EQ(Count_Prefix(out, " 1  "), 1);  // the dimension line alone
    EXPECT_EQ(Token_After(out, " 10 "), "500");

    VuzGraf_SetDimensionFlags(kDimensionDots);
    VuzGraf_DimensionLength(100, 100, 600, 100, 0.1, 0);
    out = Take(list);
    EXPECT_EQ(Count_Prefix(out, " 18 32 "), 2);  // a dot at each end
    EXPECT_EQ(Count_Prefix(out, " 20  0"), 1);
    // Line, two extension lines and two full circles of 32 and more lines.
    EXPECT_GT(Count_Prefix(out, " 1  "), 3);
}

TEST_F(GraphicFigures, TooShortDimensionDrawsNothing) {
    EXPECT_EQ(VuzGraf_DimensionLength(0, 0, 0.004, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Take(list), " 30\n 52\n 31\n 53\n");
    EXPECT_EQ(VuzGraf_DimensionMetre(0, 0, 0.004, 0, 0.1), 0.0);
    EXPECT_EQ(Take(list), "");
}

TEST_F(GraphicFigures, TextsBeforeOrBehindWhenTheyDoNotFit) {
    // 15 units, text "15": room 2 * 0.1 * 2 / 0.01 = 40 > 15.
    // Mode -2: before the first point, set back by the text's length
    // (2 * 0.1 / 0.01 = 20) to x = 100 - 20 = 80, on the page 0.8. There the
    // number (2.1 * 0.1 = 0.21 high, two digits of 0.636 em:
    // 2 * 0.636 * 0.21 / 0.729 = 0.366552 wide) with its margin of 0.04
    // reaches 0.8 + 0.183276 + 0.04 = 1.023276, over the extension line at
    // 1.0 and on the end stroke (0.6 * 0.1 = 0.06 along the line). It goes
    // out until its area ends 0.06 before the line:
    // x = 1.0 - 0.06 - 0.04 - 0.183276 = 0.716724.
    VuzGraf_DimensionLength(100, 100, 115, 100, 0.1, -2);
    std::vector<double> v = Numbers(Lines(Take(list))[12]);
    EXPECT_NEAR(v[0], 0.716724, 1e-6);
    // Mode 2: behind the second point, likewise 0.06 + 0.04 + 0.183276 past
    // the line at 1.15: x = 1.433276.
    VuzGraf_DimensionLength(100, 100, 115, 100, 0.1, 2);
    v = Numbers(Lines(Take(list))[12]);
    EXPECT_NEAR(v[0], 1.433276, 1e-6);
}

TEST_F(GraphicFigures, DimensionOffsetMovesTheSegmentToItsLeft) {
    VuzGraf_DimensionOffset(100, 100, 600, 100, 50, 0.1, 0);
    // The dimension line now lies at y = 150.
    EXPECT_EQ(Lines(Take(list))[4], " 1  0.900000 1.500000 6.100000 1.500000");
}

TEST_F(GraphicFigures, ChainDimensionsSortedNeighboursAndConsumesItsList) {
    PtrArr* list_of_points = PtrArr_Create(10);
    ASSERT_NE(list_of_points, nullptr);
    ASSERT_EQ(VuzGraf_ChainAddPoint(list_of_points, 10, 0), 1);
    ASSERT_EQ(VuzGraf_ChainAddPoint(list_of_points, 0, 0), 1);
    ASSERT_EQ(VuzGraf_ChainAddPoint(list_of_points, 10, 5), 1);
    EXPECT_EQ(PtrArr_Count(list_of_points), 3);
    // Direction 2: smaller x first; (10, 0) and (10, 5) share their x.
    VuzGraf_DimensionChain(list_of_points, "mm", 2, 300, 0.1, 1.0, 0);
    const std::string out = Take(list);
    EXPECT_EQ(Count_Prefix(out, " 10 "), 1);
    EXPECT_EQ(Token_After(out, " 10 "), "10");
    // The dimension line lies at the chain's position y = 300.
    EXPECT_EQ(Lines(out)[4], " 1  -0.100000 3.000000 0.200000 3.000000");
    EXPECT_EQ(PtrArr_Count(list_of_points), 0);
    PtrArr_Destroy(list_of_points);
}

TEST_F(GraphicFigures, ChainUnitsAndShortChains) {
    PtrArr* points = PtrArr_Create(0);
    EXPECT_EQ(VuzGraf_DimensionChain(nullptr, "mm", 0, 0, 0.1, 1.0, 0), 0.0);
    // One point: nothing drawn, the point is still freed.
    VuzGraf_ChainAddPoint(points, 1, 1);
    EXPECT_EQ(VuzGraf_DimensionChain(points, "mm", 0, 0, 0.1, 1.0, 0), 0.0);
    EXPECT_EQ(Take(list), "");
    EXPECT_EQ(PtrArr_Count(points), 0);
    // Vertical chain in cm (direction 3) at x = 50: 0 to 124 units at
    // factor 10 is 12.4 cm, the label 12 with the half index.
    VuzGraf_ChainAddPoint(points, 7, 124);
    VuzGraf_ChainAddPoint(points, 3, 0);
    VuzGraf_DimensionChain(points, "cm", 3, 50, 0.1, 10.0, 0);
    const Label label = Label_Of(Take(list));
    EXPECT_EQ(label.text, "12");
    EXPECT_EQ(label.index, "5");
    // Other units: metres. 0 to 1.2 at x = 0 gives 1.20.
    VuzGraf_ChainAddPoint(points, 0, 0);
    VuzGraf_ChainAddPoint(points, 0, 1.2);
    VuzGraf_DimensionChain(points, nullptr, 1, 0, 0.1, 1.0, 0);
    EXPECT_EQ(Token_After(Take(list), " 10 "), "1.20");
    PtrArr_Destroy(points);
}

TEST_F(GraphicFigures, ChainComparators) {
    const ChainPoint a{1, 5}, b{2, 4};
    EXPECT_EQ(VuzGraf_ChainCompareXDesc(&a, &b), 1);
    EXPECT_EQ(VuzGraf_ChainCompareXAsc(&a, &b), -1);
    EXPECT_EQ(VuzGraf_ChainCompareYDesc(&a, &b), -1);
    EXPECT_EQ(VuzGraf_ChainCompareYAsc(&a, &b), 1);
    EXPECT_EQ(VuzGraf_ChainCompareXAsc(&a, &a), 0);
}

TEST_F(GraphicFigures, InclinedChainPutsThePointsOntoItsLine) {
    PtrArr* points = PtrArr_Create(4);
    VuzGraf_ChainAddPoint(points, 300, 40);
    VuzGraf_ChainAddPoint(points, 0, 10);
    VuzGraf_ChainAddPoint(points, 100, -20);
    // Along the x axis at distance 200: dimensions 0-100 and 100-300.
    VuzGraf_DimensionChainInclined(points, "mm", 0, 0, 0.0, 200, 0.1, 0);
    std::string out = Take(list);
    EXPECT_EQ(Count_Prefix(out, " 10 "), 2);
    EXPECT_EQ(Token_After(out, " 10 "), "100");
    EXPECT_EQ(PtrArr_Count(points), 0);
    VuzGraf_ChainAddPoint(points, 0, 0);
    VuzGraf_ChainAddPoint(points, 50, 0);
    VuzGraf_DimensionChainInclinedSorted(points, "mm", 0, 0, 0.0, 100, 0.1, 0, 1);
    EXPECT_EQ(Token_After(Take(list), " 10 "), "50");
    PtrArr_Destroy(points);
}

TEST_F(GraphicFigures, ProjectedDimensionsFollowTheLine) {
    // Points projected onto the x axis at 0.5, 0.1 and 0.3: metre dimensions
    // 0.1-0.3 (20 cm) and 0.3-0.5 (20 cm). The caller's points stay.
    const double x[3] = {0.5, 0.1, 0.3};
    const double y[3] = {2.0, -1.0, 0.5};
    VuzGraf_DimensionProjected(3, x, y, 0, 0, 1, 0, 0.1);
    const std::string out = Take(list);
    EXPECT_EQ(Count_Prefix(out, " 10 "), 2);
    EXPECT_EQ(Token_After(out, " 10 "), "20");
    EXPECT_EQ(y[0], 2.0);
}

TEST_F(GraphicFigures, WeldSymbolOffWritesNothing) {
    VuzGraf_SetWeldSymbolMode(0);
    VuzGraf_WeldSymbol(100, 100, "a", "b", 0.0, 1.0);
    EXPECT_EQ(Take(list), "");
}

TEST_F(GraphicFigures, WeldSymbolDrawsTwoArrowsWithTheirLabels) {
    // "a" with the index "w" after the escape and the backslash.
    VuzGraf_WeldSymbol(100, 100, "a\xCE\\w5", "z", 0.0, 1.0);
    const std::string out = Take(list);
    const std::vector<std::string> lines = Lines(out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[2], " 4 4");
    EXPECT_EQ(lines[3], " 38 0   0");
    EXPECT_EQ(lines[4], " 20  55");
    // Shaft from (100, 100) to 0.9 * (1 / 0.01) = 90 further along x.
    EXPECT_EQ(lines[5], " 1  1.000000 1.000000 1.900000 1.000000");
    EXPECT_EQ(Count_Prefix(out, " 18 3 "), 2);
    EXPECT_EQ(Count_Prefix(out, " 7 0"), 2);
    EXPECT_EQ(Count_Prefix(out, " 7 3"), 1);
    EXPECT_EQ(Token_After(out, " 9 "), "a");
    // The whole mark: k = 0.18 / 0.01 = 18, s = 100. First arrow: head at
    // (200, 100); label length n = 1 + 0.8 * 2 = 2.6; label point
    // (200 + 0.5 * 18 * 2.6, 100 + 18) = (223.4, 118), "a" right-aligned
    // (v 4, h 1: 212), the index "w5" left-aligned (209) 0.25 * 18 lower.
    // Second arrow turned by 90 degrees: head at (100, 200), "z" centred at
    // (100 + 18, 200 + 18).
    EXPECT_EQ(out,
              " 30\n 52\n 4 4\n 38 0   0\n 20  55\n"
              " 1  1.000000 1.000000 1.900000 1.000000\n"
              " 18 3 2.000000 1.000000 1.800000 1.100000 1.800000 0.900000 \n"
              " 7 0\n 9 2.234000 1.180000 2.234000 1.180000 212 \xAE" "a\xAF\n"
              " 7 3\n 9 2.234000 1.135000 2.234000 1.135000 209 \xAEw5\xAF\n"
              " 1  1.000000 1.000000 1.000000 1.900000\n"
              " 18 3 1.000000 2.000000 0.900000 1.800000 1.100000 1.800000 \n"
              " 7 0\n 9 1.180000 2.180000 1.180000 2.180000 210 \xAEz\xAF\n"
              " 31\n 53\n");
}

TEST_F(GraphicFigures, SectionMarkLineWithItsTwoEnds) {
    VuzGraf_SectionMarkLine(0, 0, 1000, 0, 0.1, "A", "A");
    const std::string out = Take(list);
    const std::vector<std::string> lines = Lines(out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], " 6 0.025000");
    EXPECT_EQ(lines[3], " 38 4 0.2 0.07 0.008 0.07 0");
    // Stroke from 2 * 0.1 / 0.01 = 20 above the first point down to it.
    EXPECT_EQ(lines[4], " 1  0.000000 0.200000 0.000000 0.000000");
    EXPECT_EQ(Count_Prefix(out, " 18 3 "), 2);
    EXPECT_EQ(Count_Prefix(out, " 20  64"), 1);
    EXPECT_EQ(Count_Prefix(out, " 10 "), 2);
    // Without labels only the line itself.
    VuzGraf_SectionMarkLine(0, 0, 1000, 0, 0.1, nullptr, nullptr);
    EXPECT_EQ(Count_Prefix(Take(list), " 1  "), 1);
}

TEST_F(GraphicFigures, LeaderTextRunsToTheNearerShelfEnd) {
    // Text "HEB" (3 characters) at height 0.2: shelf end x2 + (0.2 + 3 * 0.2)
    // / 0.01 = x2 + 80. From (500, 0) the end (480, 100) is nearer than the
    // start (400, 100): leader to the end, text ending 0.6 * 0.2 / 0.01 = 12
    // before it (alignment 2, 1 = 228).
    // The text stands 0.2 * 0.2 / 0.01 = 4 above the shelf.
    VuzGraf_LeaderText(500, 0, 400, 100, 0.2, "%s   ", "HEB");
    EXPECT_EQ(Take(list),
              " 30\n 52\n 4 1\n 38 0   0\n"
              " 1  5.000000 0.000000 4.800000 1.000000\n"
              " 1  4.000000 1.000000 4.800000 1.000000\n"
              " 14 0.000000 0\n"
              " 10 4.680000 1.040000 4.680000 1.040000 228 \xAEHEB\xAF\n"
              " 31\n 53\n");
    // From (0, 0) the start is nearer: text starting 12 after the start (225).
    VuzGraf_LeaderText(0, 0, 400, 100, 0.2, "%s", "HEB");
    EXPECT_EQ(Take(list),
              " 30\n 52\n 4 1\n 38 0   0\n"
              " 1  0.000000 0.000000 4.000000 1.000000\n"
              " 1  4.000000 1.000000 4.800000 1.000000\n"
              " 14 0.000000 0\n"
              " 10 4.120000 1.040000 4.120000 1.040000 225 \xAEHEB\xAF\n"
              " 31\n 53\n");
}

TEST_F(GraphicFigures, LeaderTextArrowAddsItsMarker) {
    // "a = 4" (n = 5), height 0.24: shelf end 400 + 0.82 * 0.24 * 7 / 0.01
    // = 537.76; the start (400, 100) is nearer to (0, 0). Text at
    // (400 + 2.4, 100 + 4.8); the marker's corner at 400 + 0.96 * 5 * 24 =
    // 515.2, its sides 24 long.
    VuzGraf_LeaderTextArrow(0, 0, 400, 100, 0, 0.24, "a = %d", 4);
    std::string out = Take(list);
    EXPECT_EQ(out,
              " 30\n 52\n 4 1\n 38 0   0\n 13 0.240000\n"
              " 1  0.000000 0.000000 4.000000 1.000000\n"
              " 1  4.000000 1.000000 5.377600 1.000000\n"
              " 14 0.000000 0\n"
              " 10 4.024000 1.048000 4.024000 1.048000 225 \xAE" "a = 4\xAF\n"
              " 20  1\n"
              " 18 3 5.152000 1.048000 5.392000 1.048000 5.152000 1.288000 \n"
              " 4 2\n"
              " 1  5.152000 1.048000 5.392000 1.048000\n"
              " 1  5.392000 1.048000 5.152000 1.288000\n"
              " 1  5.152000 1.288000 5.152000 1.048000\n"
              " 31\n 53\n");
    // Another marker flag: no triangle.
    VuzGraf_LeaderTextArrow(0, 0, 400, 100, 1, 0.24, "%s", "x");
    out = Take(list);
    EXPECT_EQ(Count_Prefix(out, " 18 3 "), 0);
}

// The whole symbol at (100, 100), width 50, height 10, size 20 (page
// centimetres are world units times 0.01): save, weight 0.02, the kind's
// fills and lines, restore.
std::string Symbol_Record(int kind) {
    const std::string head = " 30\n 52\n 6 0.020000\n";
    const std::string tail = " 31\n 53\n";
    const std::string cross = " 1  0.880000 1.000000 1.120000 1.000000\n 1  1.000000 0.880000 1.000000 1.120000\n";
    std::string disc = " 18 32";  // diameter 0.2 * 20 = 4 in colour 64
    for (int i = 0; i < 32; ++i) {
        char p[64];
        std::snprintf(p, sizeof p, " %f %f", (100 + 2 * std::cos(i * kPi / 16)) * 0.01, (100 + 2 * std::sin(i * kPi / 16)) * 0.01);
        disc += p;
    }
    switch (kind) {
        case 0:
        case 1: {
            std::string out = head + " 20  1\n 18 4 0.900000 0.900000 1.000000 0.900000 1.000000 1.100000 0.900000 1.100000 \n";
            out += kind == 0 ? " 20  14\n" : " 20  15\n";
            out += " 18 4 1.000000 0.930000 1.500000 0.930000 1.500000 1.070000 1.000000 1.070000 \n";
            if (kind == 0) {
                out += " 20  11\n 18 4 1.500000 0.900000 1.600000 0.900000 1.600000 1.100000 1.500000 1.100000 \n";
                out += " 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n 1  0.860000 1.000000 1.640000 1.000000\n";
            } else {
                out += " 20  20\n 18 4 1.500000 0.880000 1.520000 0.880000 1.520000 1.120000 1.500000 1.120000 \n";
                out += " 20  11\n 18 4 1.520000 0.900000 1.620000 0.900000 1.620000 1.100000 1.520000 1.100000 \n";
                out += " 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n 1  0.860000 1.000000 1.660000 1.000000\n";
            }
            return out + tail;
        }
        case 2:
        case 3: {
            std::string out = head + " 20  43\n 18 4 1.100000 1.000000 1.000000 1.100000 0.900000 1.000000 1.000000 0.900000 \n";
            if (kind == 3) out += " 20  1\n 18 4 1.050000 1.000000 1.000000 1.050000 0.950000 1.000000 1.000000 0.950000 \n";
            return out + " 6 0.015000\n 38 0   0\n 1  0.840000 1.000000 1.160000 1.000000\n"
                         " 1  1.000000 0.840000 1.000000 1.160000\n" + tail;
        }
        default: {
            // Short lines from the point: 0.12 * 20 = 2.4 long at 45 degrees.
            std::string out = head + " 20  64\n" + disc + "\n 6 0.035000\n 38 0   0\n" + cross +
                              " 1  1.000000 1.000000 1.016971 1.016971\n";
            if (kind == 7) out += " 1  1.000000 1.000000 0.966059 0.966059\n";
            return out + tail;
        }
    }
}

TEST_F(GraphicFigures, SymbolsAreBracketedAndUseTheirColours) {
    struct Case { int kind; const char* colour; };
    const Case cases[] = {{0, " 20  1"}, {1, " 20  20"}, {2, " 20  43"}, {3, " 20  43"},
                          {6, " 20  64"}, {7, " 20  64"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        VuzGraf_Symbol(c.kind, 100, 100, 50, 10, 20);
        const std::string out = Take(list);
        EXPECT_EQ(Count_Line(out, c.colour), 1);
        EXPECT_EQ(out, Symbol_Record(c.kind));
    }
    VuzGraf_Symbol(4, 100, 100, 50, 10, 20);
    const std::string bolt = Take(list);
    EXPECT_EQ(Count_Prefix(bolt, " 6 0.035000"), 1);
    EXPECT_EQ(Count_Prefix(bolt, " 1  "), 4);
    VuzGraf_Symbol(5, 100, 100, 50, 10, 20);
    EXPECT_EQ(Count_Prefix(Take(list), " 1  "), 3);
}

TEST_F(GraphicFigures, DottedStripGivesThePlotFileLinesInsteadOfItsArea) {
    Open_Plot();
    Mirastel_SetPen(7);
    VuzGraf_DottedStrip(0, 0, 100, 0, 10, 0);
    // The strip of width 10 above the segment, its end edges at 45 degrees:
    // the far corners 1.41 * 10 * cos 45 = 9.9702 in from the ends.
    EXPECT_EQ(Take(list),
              " 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
              " 18 4 0.000000 0.000000 1.000000 0.000000 0.900298 0.099702 0.099702 0.099702 \n"
              " 31\n 53\n");
    // No area: lines across the strip every 10 units between the ends,
    // x = 10 .. 90, each with its far point.
    std::string want;
    for (int i = 1; i <= 9; ++i) {
        char record[160];
        std::snprintf(record, sizeof record, "-line @%d ( @%d %d.000000 0.000000 ) #%d 0 0 1 0.0\n-point @%d %d.000000 10.000000\n",
                      i, 2 * i - 1, 10 * i, 2 * i, 2 * i, 10 * i);
        want += record;
    }
    EXPECT_EQ(Take(plot), want);
    EXPECT_EQ(Mirastel_Pen(), 7);  // restored after the figure
}

}  // namespace
