// Point loads, line loads and member loads.

#include "figure_fixture.h"
#include "listout/load_symbols.h"

namespace {

using namespace figure_test;
using Loads = FigureTest;

// The writer's open arrow from the tail to the tip, with its own save and
// restore (colour mode off): the shaft, then the two head lines.
std::string Arrow(double tip_x, double tip_y, double tail_x, double tail_y, double c1x,
                  double c1y, double c2x, double c2y) {
    return " 30\n" + L(tip_x, tip_y, tail_x, tail_y) + L(tip_x, tip_y, c1x, c1y) +
           L(tip_x, tip_y, c2x, c2y) + " 31\n";
}

TEST_F(Loads, MemberLoadYWhole) {
    VuzGraf_MemberLoadY(0, 0, 400, 0, 50, 50);
    // n = int(0.005 400) = 2, d = 200: tips at x 0, 200, 400, tails 50 up;
    // heads 0.35 50 = 17.5 long and 0.2 200 = 40 wide (+-20).
    EXPECT_EQ(Out(), L(0, 0, 400, 0) + L(0, 50, 400, 50) +
                         Arrow(0, 0, 0, 50, -20, 17.5, 20, 17.5) +
                         Arrow(200, 0, 200, 50, 180, 17.5, 220, 17.5) +
                         Arrow(400, 0, 400, 50, 380, 17.5, 420, 17.5));
}

TEST_F(Loads, MemberLoadsAlongAndAcross) {
    // Axial (0, 0)-(600, 0), 5 falling to 0: n = 2, d = 300; two arrows
    // pointing forward, heads 105 by 66; the third (q = 0) ends the load.
    VuzGraf_MemberLoadAxial(0, 0, 600, 0, 5, 0);
    EXPECT_EQ(Out(), L(0, 0, 600, 0) + Arrow(300, 0, 0, 0, 195, -33, 195, 33) +
                         Arrow(600, 0, 300, 0, 495, -33, 495, 33));
    // Negative axial load: the arrows point back, the third beyond the end.
    VuzGraf_MemberLoadAxial(0, 10, 600, 10, -5, -5);
    const std::string back = Out();
    EXPECT_EQ(Count_Prefix(back, " 30"), 3);
    EXPECT_EQ(Count_Line(back, L(0, 10, 300, 10)), 1);
    EXPECT_EQ(Count_Line(back, L(600, 10, 900, 10)), 1);

    // In x with a negative load (0, 10)-(0, 210): n = 1; arrows from the
    // right (tail at x + 10), heads at the member, 3.5 long, 40 wide.
    VuzGraf_MemberLoadX(0, 10, 0, 210, -10, -10);
    EXPECT_EQ(Out(), L(0, 10, 0, 210) + L(10, 10, 10, 210) +
                         Arrow(0, 10, 10, 10, 3.5, 30, 3.5, -10) +
                         Arrow(0, 210, 10, 210, 3.5, 230, 3.5, 190));
    // Normal to the member (0, 0)-(200, 0): the load stands to its left, +y.
    VuzGraf_MemberLoadNormal(0, 0, 200, 0, 10, 10);
    EXPECT_EQ(Out(), L(0, 0, 200, 0) + L(0, 10, 200, 10) + Arrow(0, 0, 0, 10, -22, 3.5, 22, 3.5) +
                         Arrow(200, 0, 200, 10, 178, 3.5, 222, 3.5));
}

TEST_F(Loads, MemberLoadsOfNothingDrawZeroArrows) {
    VuzGraf_MemberLoadY(0, 0, 200, 0, 0, 0);
    const std::string out = Out();
    // The member, the load line on top of it, and two arrows whose shafts
    // and heads have no length (their heads keep the width 0.2 d = 40).
    EXPECT_EQ(out.substr(0, 2 * L(0, 0, 200, 0).size()), L(0, 0, 200, 0) + L(0, 0, 200, 0));
    EXPECT_EQ(Count_Prefix(out, " 30"), 2);
    EXPECT_EQ(Count_Line(out, L(0, 0, 0, 0)), 1);
    EXPECT_EQ(Count_Line(out, L(200, 0, 200, 0)), 1);
}

TEST_F(Loads, PointLoadsWhole) {
    // L = 2: head 0.3 long, 0.15 either side; the label 1.5 h beyond the tail.
    VuzGraf_PointLoadVertical(5, 5, 2, "F");
    EXPECT_EQ(Out(), " 30\n" + Pen(2) + kSolid + Colour(55) + L(5, 5.3, 5, 7) +
                         Poly({5, 5, 5.15, 5.3, 4.85, 5.3}) + Height(0.22) + Setting8(6) +
                         Rotated(0, 5, 7.45, 210, "F") + " 31\n");
    VuzGraf_PointLoadHorizontal(5, 5, 2, "");
    EXPECT_EQ(Out(), " 30\n" + Pen(2) + kSolid + Colour(55) + L(5.3, 5, 7, 5) +
                         Poly({5, 5, 5.3, 5.15, 5.3, 4.85}) + " 31\n");
}

TEST_F(Loads, PointLoadsKeepTheirSideOnPaper) {
    // y running down: L is negated, the tail at 5 - 2 lies above on paper.
    Begin(0, 100, 100, 0, 1, 1);
    VuzGraf_PointLoadVertical(5, 5, 2, "");
    EXPECT_EQ(Count_Line(Out(), L(5, 4.7, 5, 3)), 1);
    // x running right to left: the tail at 5 - 2 lies right of the point.
    Begin(100, 0, 0, 100, 1, 1);
    VuzGraf_PointLoadHorizontal(5, 5, 2, "");
    EXPECT_EQ(Count_Line(Out(), L(4.7, 5, 3, 5)), 1);
}

TEST_F(Loads, LineLoadArrowsAndLabelBox) {
    // Scales 0.2: n = int(5 0.2 2 + 0.0001) = 2: arrows at x 0, 1, 2 (page
    // 0, 0.2, 0.4). The box 0.75 3 0.3 / 0.2 = 3.375 by 1.3 0.3 / 0.2 = 1.95
    // about (1, 0.5): page -0.1375 .. 0.5375 by -0.095 .. 0.295.
    Begin(0, 0, 100, 100, 0.2, 0.2);
    VuzGraf_LineLoad(0, 0, 2, 0, 1, 0.3, "q=1");
    const std::string out = Out();
    auto arrow = [](double x) {
        return " 30\n" + Colour(55) + L(x, 0.03, x, 0.2) +
               Poly({x, 0, x - 0.015, 0.03, x + 0.015, 0.03}) + " 31\n";
    };
    EXPECT_EQ(out, " 30\n" + Pen(2) + kSolid + Colour(55) + Height(0.3) + Setting8(6) + arrow(0) +
                       arrow(0.2) + arrow(0.4) + L(0, 0, 0.4, 0) + L(0, 0.2, 0.4, 0.2) +
                       Colour(0) + " 24  -0.137500 0.295000 0.537500 -0.095000\n" +
                       Rotated(0, 0.2, 0.1, 210, "q=1") + " 31\n");
}

TEST_F(Loads, LineLoadCounts) {
    // A vertical line writes nothing, not even the save.
    VuzGraf_LineLoad(3, 0, 3, 5, 1, 0.3, "q");
    VuzGraf_TrapezoidLoad(3, 0, 3, 5, 1, 2, 0.3, "q");
    EXPECT_EQ(Out(), "");
    // 5 1 0.1 + 0.0001 is below 2: still three arrows.
    VuzGraf_LineLoad(0, 0, 0.1, 0, 1, 0.3, "");
    EXPECT_EQ(Count_Prefix(Out(), " 18 3"), 3);
    // Five per cm: 5 1 3 = 15 spacings, 16 arrows.
    VuzGraf_LineLoad(0, 0, 3, 0, 1, 0.3, "");
    EXPECT_EQ(Count_Prefix(Out(), " 18 3"), 16);
}

TEST_F(Loads, TrapezoidLoadWhole) {
    // 0 to 8 at scale 1: n = int(0.5 8 + 0.0001) = 4, step 2; lengths 1,
    // 1.5, 2, 2.5, 3, each head 0.15 of its arrow. The lines at +y: base
    // (0, 0)-(8, 0), load line (0, 1)-(8, 3); the label in the middle of
    // the load, at half of the mean ordinate 2: (4, 1); its box 0.225 by 0.39.
    VuzGraf_TrapezoidLoad(0, 0, 8, 0, 1, 3, 0.3, "q");
    auto arrow = [](double x, double q) {
        return " 30\n" + Colour(55) + L(x, 0.15 * q, x, q) +
               Poly({x, 0, x - 0.075 * q, 0.15 * q, x + 0.075 * q, 0.15 * q}) + " 31\n";
    };
    EXPECT_EQ(Out(), " 30\n" + Pen(2) + kSolid + Colour(55) + Height(0.3) + Setting8(6) +
                         arrow(0, 1) + arrow(2, 1.5) + arrow(4, 2) + arrow(6, 2.5) + arrow(8, 3) +
                         L(0, 0, 8, 0) + L(0, 1, 8, 3) + Colour(0) +
                         " 24  3.887500 1.195000 4.112500 0.805000\n" +
                         Rotated(0, 4, 1, 210, "q") + " 31\n");
}

TEST_F(Loads, TrapezoidLoadKeepsItsSideInABlockRunningDown) {
    Begin(0, 100, 100, 0, 1, 1);
    VuzGraf_TrapezoidLoad(0, 0, 8, 0, 1, 3, 0.3, "");
    const std::string out = Out();
    // Lengths negated: the first arrow's tail at -1, the load line below
    // the base in world units, above it on paper.
    EXPECT_EQ(Count_Line(out, L(0, -0.15, 0, -1)), 1);
    EXPECT_EQ(Count_Line(out, L(0, -1, 8, -3)), 1);
}

}  // namespace
