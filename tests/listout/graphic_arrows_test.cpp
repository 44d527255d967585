// Arrows in three styles, labelled arrows, arrows between points and moment
// arcs, compared whole in a block of scales 1.

#include <cmath>

#include "figure_fixture.h"
#include "listout/graphic_arrows.h"

namespace {

using namespace figure_test;
using Arrows = FigureTest;

constexpr double kPi = 3.141592653589793;

TEST_F(Arrows, StylesOfTheArrowAt) {
    // Tip (2, 1) pointing along +x, L 4, hl 0.5, hw 0.4: tail (-2, 1), head
    // corners (1.5, 0.8) and (1.5, 1.2), head base (1.5, 1).
    struct Case { int style; std::string want; };
    const Case cases[] = {
        {0, " 30\n" + L(2, 1, -2, 1) + L(2, 1, 1.5, 0.8) + L(2, 1, 1.5, 1.2) + " 31\n"},
        {1, " 30\n" + L(1.5, 1, -2, 1) + L(2, 1, 1.5, 0.8) + L(1.5, 0.8, 1.5, 1.2) +
                L(1.5, 1.2, 2, 1) + " 31\n"},
        {2, " 30\n" + Colour(55) + L(1.5, 1, -2, 1) + Poly({2, 1, 1.5, 0.8, 1.5, 1.2}) + " 31\n"},
        {3, " 30\n 31\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        VuzGraf_ArrowAt(2.0, 1.0, 0.0, 4.0, 0.5, 0.4, c.style);
        EXPECT_EQ(Out(), c.want);
    }
    VuzGraf_SetColourMode(1);
    VuzGraf_ArrowAt(2.0, 1.0, 0.0, 4.0, 0.5, 0.4, 3);
    EXPECT_EQ(Out(), " 30\n 52\n 31\n 53\n");
}

TEST_F(Arrows, LabelledArrowUpwards) {
    // Tip (1, 2) at pi/2, L 3: tail (1, -1), corners (1 +- 0.2, 1.5), label
    // 0.4 beyond the tail at (1, -1.4), anchored below (codes 2, 4: 0xE2).
    VuzGraf_ArrowAtLabelled(1.0, 2.0, kPi / 2.0, 3.0, 0.5, 0.4, 0, 0.3, "F");
    EXPECT_EQ(Out(), " 30\n" + L(1, 2, 1, -1) + L(1, 2, 1.2, 1.5) + L(1, 2, 0.8, 1.5) +
                         Height(0.3) + Setting8(6) + Rotated(0, 1, -1.4, 226, "F") + " 31\n");
    VuzGraf_ArrowAtLabelled(1.0, 2.0, kPi / 2.0, 3.0, 0.5, 0.4, 0, 0.3, "");
    EXPECT_EQ(Out(), " 30\n" + L(1, 2, 1, -1) + L(1, 2, 1.2, 1.5) + L(1, 2, 0.8, 1.5) + " 31\n");
}

TEST_F(Arrows, LabelAnchorFollowsTheAngle) {
    // Codes 0xC0 | vertical (0: 0x08, 4: 0x10, other: 0x20) | horizontal
    // (1: 0x04, 4: 0x02, other: 0x01).
    struct Case { const char* what; double a; int code; };
    const Case cases[] = {
        {"0: (4, 1)", 0.0, 0xC0 | 0x10 | 0x04},
        {"pi/4: (2, 4)", kPi / 4.0, 0xC0 | 0x20 | 0x02},
        {"pi: (4, 3)", kPi, 0xC0 | 0x10 | 0x01},
        // -pi/2 is 3 pi/2: (0, 4) = 202.
        {"-pi/2: (0, 4)", -kPi / 2.0, 202},
        {"-5 pi/2: (0, 4)", -5.0 * kPi / 2.0, 202},
        {"7 pi/4: (4, 1)", 7.0 * kPi / 4.0 + 0.01, 0xC0 | 0x10 | 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VuzGraf_ArrowAtLabelled(50.0, 50.0, c.a, 3.0, 0.5, 0.4, 0, 0.3, "F");
        const std::vector<std::string> label = With_Prefix(Out(), " 10 ");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(static_cast<int>(Numbers(label[0])[4]), c.code);
    }
}

TEST_F(Arrows, ArrowBetweenDrawsTheWriterArrow) {
    VuzGraf_ArrowBetween(3.0, 4.0, 7.0, 1.0, 0.5, 0.3, 0);
    const std::string between = Out();
    VuzGraf_Arrow(3.0, 4.0, 7.0, 1.0, 0.5, 0.3);
    EXPECT_EQ(between, Out());
    // The tail at (7, 1), 5 units from the tip.
    EXPECT_EQ(Lines(between)[1], Lines(L(3, 4, 7, 1))[0]);
}

TEST_F(Arrows, MomentArcWithAndWithoutHead) {
    VuzGraf_MomentArc(5.0, 5.0, 1.0, 0.0, kPi / 2.0, 0.2, 0.1, 0, 0.3, "");
    const std::string bare = Out();
    // A quarter arc of step pi/32: 16 grid lines and the closing one.
    EXPECT_EQ(Count_Prefix(bare, " 1 "), 17);
    EXPECT_EQ(Lines(bare)[1], Lines(L(6, 5, 5.995185, 5.098017))[0]);
    EXPECT_EQ(Count_Prefix(bare, " 10 "), 0);

    // The end E = (5, 6), tangent (-1, 0): tip (4.8, 6) pointing along pi,
    // its tail back on E; corners (5, 6 +- 0.05); label 0.3 beyond the tip's
    // tail side at (5.1, 6), codes (4, 3).
    VuzGraf_MomentArc(5.0, 5.0, 1.0, 0.0, kPi / 2.0, 0.2, 0.1, 0, 0.3, "M");
    const std::string with = Out();
    EXPECT_EQ(with.substr(0, bare.size() - 4), bare.substr(0, bare.size() - 4));
    EXPECT_EQ(with.substr(bare.size() - 4),
              " 30\n" + L(4.8, 6, 5, 6) + L(4.8, 6, 5, 6.05) + L(4.8, 6, 5, 5.95) + Height(0.3) +
                  Setting8(6) + Rotated(0, 5.1, 6, 0xD1, "M") + " 31\n 31\n");
}

}  // namespace
