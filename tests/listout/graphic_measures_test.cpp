// Measured line and reinforcement label.

#include "base/cp850.h"
#include "figure_fixture.h"
#include "listout/graphic_measures.h"

namespace {

using namespace figure_test;
using Measures = FigureTest;

// The open heads of the line (0, 0)-(4, 0): h = 0.35 at 18 degrees to the
// line, 0.35 (cos 18, sin 18) = (0.332870, 0.108156).
std::string Heads() {
    return L(0.33287, 0.108156, 0, 0) + L(0.33287, -0.108156, 0, 0) +
           L(3.66713, -0.108156, 4, 0) + L(3.66713, 0.108156, 4, 0);
}

TEST_F(Measures, MeasureLineTexts) {
    struct Case { const char* what; const char* above; const char* on; std::string lines, texts; };
    const Case cases[] = {
        {"no texts: unbroken, two empty texts", "", "", L(0, 0, 2, 0) + L(2, 0, 4, 0),
         Rotated(0, 2, 0.2, 210, "") + Rotated(0, 2, 0, 210, "")},
        // Gap 0.0625 cm per character either side: 3 * 0.0625 = 0.1875.
        {"text on: a gap for it", "", "123", L(0, 0, 1.8125, 0) + L(2.1875, 0, 4, 0),
         Rotated(0, 2, 0.2, 210, "") + Rotated(0, 2, 0, 210, "123")},
        // Both: no gap, the text on 0.2 below the line.
        {"both", "a", "b", L(0, 0, 2, 0) + L(2, 0, 4, 0),
         Rotated(0, 2, 0.2, 210, "a") + Rotated(0, 2, -0.2, 210, "b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VuzGraf_MeasureLine(0, 0, 4, 0, c.above, c.on);
        EXPECT_EQ(Out(), " 30\n" + Width(0.017) + c.lines + Heads() + Height(0.25) + c.texts +
                             " 31\n");
    }
}

TEST_F(Measures, MeasureLineTextsRunAlongTheLine) {
    // Upwards: text angle 90 degrees, the text above to the left, (-0.2, 2).
    VuzGraf_MeasureLine(0, 0, 0, 4, "a", "");
    const std::vector<std::string> texts = With_Prefix(Out(), " 10 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0] + "\n", Lines(Rotated(90, -0.2, 2, 210, "a"))[1] + "\n");
}

// A horizontal bar line (0, 0)-(10, 0) with s = 0.1.
class Rebar : public FigureTest {
protected:
    std::string Label(int grade, int diameter, double spacing, double area, double c, double v,
                      int number) {
        VuzGraf_RebarLabel(0, 0, 10, 0, 0.1, grade, diameter, spacing, area, c, v, number);
        return Out();
    }
    std::vector<std::string> Texts(const std::string& out) {
        std::vector<std::string> tokens;
        for (const std::string& line : With_Prefix(out, " 10 ")) tokens.push_back(Token(line));
        return tokens;
    }
};

TEST_F(Rebar, LabelTexts) {
    struct Case { const char* what; int grade, diameter; double spacing, area, c, v; int number;
                  std::vector<std::string> texts; };
    const Case cases[] = {
        // Index 4 is 16 mm: "   %d/%4.1f"; the area "%5.2f cm²".
        {"16/12.5", 1, 4, 12.5, 7.85, 0.03, 2, 0,
         {cp850(" 7.85 cm²"), "   16/12.5", "C=3cm V=2", "BSt 420S"}},
        // Index 8 is 25 mm; grade 2 with number 3; c = 0.03 m is 3 cm.
        {"25/15.0", 2, 8, 15.0, 12.0, 0.03, 2, 3,
         {cp850("12.00 cm²"), "   25/15.0", "C=3cm V=2", "BSt 500S Nr. 3"}},
        {"grade 0", 0, 0, 10.0, 2.83, 0.035, 1, 1,
         {cp850(" 2.83 cm²"), "   6/10.0", "C=4cm V=1", "BSt 220/340 Nr. 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Texts(Label(c.grade, c.diameter, c.spacing, c.area, c.c, c.v, c.number)),
                  c.texts);
    }
}

TEST_F(Rebar, LabelWhole) {
    const std::string out = Label(1, 4, 12.5, 7.85, 0.03, 2, 0);
    // Bar line 0.1 beyond both ends; extent marks 0.6 above and 0.44 below
    // each end; slashes 0.4 sqrt 2 1.5 0.1 = 0.084853 long each way at 45
    // degrees: (0.06, 0.06). Texts across the middle (5, 0) at k 0.1:
    // 0.16, 0.48, -0.16, -0.4; the symbol at (5 - 0.848, 0.48 + 0.13).
    EXPECT_EQ(out, " 30\n" + Pen(1) + kSolid + L(-0.1, 0, 10.1, 0) + L(0, 0.6, 0, -0.44) +
                       L(10, 0.6, 10, -0.44) + L(-0.06, -0.06, 0.06, 0.06) +
                       L(9.94, -0.06, 10.06, 0.06) + Height(0.21) + Setting8(6) +
                       Rotated(0, 5, 0.16, 210, cp850(" 7.85 cm²")) +
                       " 27 4.2 0.6 %FONT%\\DURCHM.OCM\n" + Rotated(0, 5, 0.48, 210, "   16/12.5") +
                       Height(0.18) + Rotated(0, 5, -0.16, 210, "C=3cm V=2") +
                       Rotated(0, 5, -0.4, 210, "BSt 420S") + " 31\n");
}

TEST_F(Rebar, ShortLinesAndIndicesOutsideTheTablesWriteNothing) {
    struct Case { const char* what; double x2, y2; int grade, diameter; bool drawn; };
    const Case cases[] = {
        // 3² + 3.99875² = 9 + 15.99 = 24.99 < 25.
        {"squared length 24.99", 3.0, 3.99875, 1, 4, false},
        {"squared length 25", 3.0, 4.0, 1, 4, true},
        {"diameter index 10", 10.0, 0.0, 1, 10, false},
        {"diameter index -1", 10.0, 0.0, 1, -1, false},
        {"grade index 3", 10.0, 0.0, 3, 4, false},
        {"grade index -1", 10.0, 0.0, -1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VuzGraf_RebarLabel(0, 0, c.x2, c.y2, 0.1, c.grade, c.diameter, 12.5, 7.85, 0.03, 2, 0);
        EXPECT_EQ(Out().empty(), !c.drawn);
    }
}

}  // namespace
