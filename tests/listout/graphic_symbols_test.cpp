// Axis arrow, level marks and support symbols: commands compared whole in a
// block of scales 1, sizes across scales and axis directions.

#include <cmath>

#include "figure_fixture.h"
#include "listout/graphic_symbols.h"

namespace {

using namespace figure_test;
using Symbols = FigureTest;

constexpr double kPi = 3.141592653589793;

TEST_F(Symbols, AxisArrowWhole) {
    VuzGraf_AxisArrow(1.0, 2.0, 1.0, 0.0, "x");
    // d1 = d3 = 0.2, L = 1: shaft to 1 - 0.1, head tip at 1, corners at
    // 0.8 +-0.1 across, label at 1 + 0.2; the foot bar +-0.1 across the foot.
    EXPECT_EQ(Out(), " 30\n" + Pen(4) + kSolid + Colour(55) + Height(0.25) + Setting8(6) +
                         L(1, 2, 1.9, 2) + Poly({2, 2, 1.8, 2.1, 1.8, 1.9}) +
                         Rotated(0, 2.2, 2, 210, "x") + L(1, 1.9, 1, 2.1) + " 31\n");
}

TEST_F(Symbols, AxisArrowTakesItsLengthFromTheScaleAlongIt) {
    // x scale 2, y scale 0.5 (the larger 2); s = 1, so d1 = 0.2 / 2 = 0.1.
    struct Case { const char* what; double a; double page_x; double page_y; };
    const Case cases[] = {
        // L = 1 / 2 = 0.5; label at 0.6 along x, page 0.6 * 2.
        {"along x", 0.0, 1.2, 0.0},
        // L = 1 / 0.5 = 2; label at 2.1 along y, page 2.1 * 0.5.
        {"along y", kPi / 2.0, 0.0, 1.05},
        // 3 pi/2 within 4 decimals: L = 2 again, downwards.
        {"down, nearly", 3.0 * kPi / 2.0 + 0.00004, 0.000168, -1.05},
        // Between: L = 1 / 2 = 0.5; label at 0.6 (cos, sin) 45 degrees,
        // page (0.424264 * 2, 0.424264 * 0.5).
        {"diagonal", kPi / 4.0, 0.848528, 0.212132},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(0, 0, 100, 100, 2.0, 0.5);
        VuzGraf_AxisArrow(0.0, 0.0, 1.0, c.a, "");
        const std::vector<std::string> label = With_Prefix(Out(), " 10 ");
        ASSERT_EQ(label.size(), 1u);
        const std::vector<double> n = Numbers(label[0]);
        EXPECT_NEAR(n[0], c.page_x, 1e-6);
        EXPECT_NEAR(n[1], c.page_y, 1e-6);
    }
}

TEST_F(Symbols, LevelMarkWhole) {
    VuzGraf_LevelMark(2.0, 3.0, 2.0, "+0.00", "OK", 7, 1.0);
    const std::string tri = L(2, 3, 2.16, 3.22) + L(2.16, 3.22, 1.84, 3.22) + L(1.84, 3.22, 2, 3);
    // Triangle 0.16 either side, 0.22 high; the line from 0.17 left of the
    // apex to 2 beyond it; level text at (-0.14, +0.33), note at (+0.25, +0.1).
    EXPECT_EQ(Out(), " 30\n" + Width(0.035) + Colour(7) + tri + Poly({2, 3, 2.16, 3.22, 1.84, 3.22}) +
                         L(1.83, 3, 4, 3) + Height(0.24) + Rotated3(0, 1.86, 3.33, "+0.00") +
                         Height(0.2) + Setting8(0) + Width(0.02) + " 16 0.050000\n" +
                         Rotated3(0, 2.25, 3.1, "OK") + " 31\n");
}

TEST_F(Symbols, LevelMarkWithoutLengthEndsAtTheApex) {
    VuzGraf_LevelMark(2.0, 3.0, 0.0, "", "", 7, 1.0);
    EXPECT_EQ(Count_Line(Out(), L(1.83, 3, 2, 3)), 1);
}

TEST_F(Symbols, LevelTriangleStandsAboveTheLevelOnPaper) {
    struct Case { const char* what; bool y_down; double corner_page_y; };
    // s = 1 at scales 0.5: 0.16 / 0.5 = 0.32 and 0.22 / 0.5 = 0.44 world
    // units; apex (4, 6) is page (2, 3).
    const Case cases[] = {
        // y 6 + 0.44 = 6.44, page 3.22.
        {"y up", false, 3.22},
        // y 6 - 0.44 = 5.56, page 2.78: above the level on a page whose y
        // runs down.
        {"y down", true, 2.78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.y_down) {
            Begin(0, 100, 100, 0, 0.5, 0.5);
        } else {
            Begin(0, 0, 100, 100, 0.5, 0.5);
        }
        VuzGraf_LevelTriangle(4.0, 6.0, "", 1, 1.0);
        const std::vector<std::string> poly = With_Prefix(Out(), " 18 ");
        ASSERT_EQ(poly.size(), 1u);
        EXPECT_EQ(poly[0] + "\n", Poly({2, 3, 2.16, c.corner_page_y, 1.84, c.corner_page_y}));
    }
}

TEST_F(Symbols, LevelTriangleFilledOrWhite) {
    struct Case { int filled; int colour; };
    for (const Case& c : {Case{1, 64}, Case{0, 0}}) {
        VuzGraf_LevelTriangle(2.0, 3.0, "1", c.filled, 1.0);
        EXPECT_EQ(Out(), " 30\n" + Colour(c.colour) + Poly({2, 3, 2.16, 3.22, 1.84, 3.22}) +
                             L(2, 3, 2.16, 3.22) + L(2.16, 3.22, 1.84, 3.22) + L(1.84, 3.22, 2, 3) +
                             Height(0.24) + Rotated3(0, 1.86, 3.33, "1") + " 31\n");
    }
}

TEST_F(Symbols, LevelMarkUnderlinedAddsTwoLinesBelowTheApex) {
    VuzGraf_LevelMarkUnderlined(2.0, 3.0, "", 1.0);
    EXPECT_EQ(Out(), " 30\n 30\n" + Colour(64) + Poly({2, 3, 2.16, 3.22, 1.84, 3.22}) +
                         L(2, 3, 2.16, 3.22) + L(2.16, 3.22, 1.84, 3.22) + L(1.84, 3.22, 2, 3) +
                         Height(0.24) + Rotated3(0, 1.86, 3.33, "") + " 31\n" +
                         L(1.84, 2.92, 2.16, 2.92) + L(1.9, 2.84, 2.1, 2.84) + " 31\n");
}

TEST_F(Symbols, PinSupportHangsBelowItsPoint) {
    struct Case { const char* what; bool y_down; double base_y; double foot_y; };
    const Case cases[] = {
        // b = -0.15, foot 0.04 further: 5 - 0.15, 5 - 0.19.
        {"y up", false, 4.85, 4.81},
        // Signs turn with the y axis: 5 + 0.15 and 5 + 0.19 lie below on
        // a page whose y runs down.
        {"y down", true, 5.15, 5.19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.y_down) {
            Begin(0, 100, 100, 0, 1.0, 1.0);
        } else {
            Begin(0, 0, 100, 100, 1.0, 1.0);
        }
        VuzGraf_PinSupport(5.0, 5.0, 0.0, 3, 0, 1, 1.0);
        EXPECT_EQ(Out(), " 30\n" + Colour(3) + Poly({5, 5, 5.08, c.base_y, 4.92, c.base_y}) +
                             Width(0.015) + L(5, 5, 5.08, c.base_y) +
                             L(5.08, c.base_y, 4.92, c.base_y) + L(4.92, c.base_y, 5, 5) +
                             L(5.08, c.foot_y, 4.92, c.foot_y) + " 31\n");
    }
}

TEST_F(Symbols, PinSupportHingeIsACircleAndADot) {
    VuzGraf_PinSupport(5.0, 5.0, 0.0, 3, 1, 0, 1.0);
    const std::string out = Out();
    const std::string head = " 30\n" + Colour(3) + Poly({5, 5, 5.08, 4.85, 4.92, 4.85}) +
                             Width(0.015) + L(5, 5, 5.08, 4.85) + L(5.08, 4.85, 4.92, 4.85) +
                             L(4.92, 4.85, 5, 5) + Colour(0);
    EXPECT_EQ(out.substr(0, head.size()), head);
    // The circle of diameter 0.065 starts at (5.0325, 5).
    EXPECT_EQ(Lines(out.substr(head.size()))[0], " 1  5.032500 5.000000 5.031876 5.006340");
    EXPECT_EQ(Count_Prefix(out, " 18 32"), 1);
    EXPECT_EQ(out.substr(out.size() - 4), " 31\n");
}

TEST_F(Symbols, PinSupportTurnsClockwise) {
    // 90 degrees: the local point (a, b) = (0.08, -0.15) turns by -pi/2 to
    // (b, -a) = (-0.15, -0.08).
    VuzGraf_PinSupport(5.0, 5.0, 90.0, 3, 0, 0, 1.0);
    EXPECT_EQ(Count_Line(Out(), L(5, 5, 4.85, 4.92)), 1);
}

TEST_F(Symbols, HatchedSupportWhole) {
    VuzGraf_HatchedSupport(1.0, 1.0, 0.0, 1.0);
    // Base from 1.15 to 0.85; six strokes of step 0.05 from the base line
    // up to 0.1 above it, each one step back.
    EXPECT_EQ(Out(), " 30\n" + Width(0.015) + L(1.15, 1, 0.85, 1) + Pen(1) +
                         L(0.9, 1, 0.85, 1.1) + L(0.95, 1, 0.9, 1.1) + L(1, 1, 0.95, 1.1) +
                         L(1.05, 1, 1, 1.1) + L(1.1, 1, 1.05, 1.1) + L(1.15, 1, 1.1, 1.1) +
                         " 31\n");
}

}  // namespace
