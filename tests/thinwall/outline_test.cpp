// Outlines of the plate lines: end faces, corners between neighbouring
// plates, fillets and end cuts, and the tiling of the section by the rings.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thinwall/line_outline.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"
#include "thinwall/topology.h"
#include "thinwall_fixture.h"

namespace {

using Outline = ThinWalled;

std::string Outlines() {
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return testing::internal::GetCapturedStdout();
}

const DwqbOutlinePiece& Piece(int line, int k) { return Find_DWQB_Line(line)->outline[k]; }

// Area enclosed by the rings of all lines.
double Outline_Area() {
    double sums[10] = {}, box[4];
    int started = 0;
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        for (const DwqbOutlinePiece& piece : line->outline) {
            if (!Dwqb_Piece_Counts(&piece)) continue;
            int m = (piece.flags & kPieceArc) ? 2 * piece.subdivisions : 1;
            if (m < 1) m = 1;
            double ya = piece.y1, za = piece.z1;
            for (int j = 1; j <= m; ++j) {
                double yb, zb;
                Calc_DWQB_Line_Point(-1.0 + 2.0 * j / m, &piece, &yb, &zb);
                Add_Segment_Polygon_Moments(sums, box, &started, ya, za, yb, zb);
                ya = yb;
                za = zb;
            }
        }
    }
    return sums[kM1];
}

void Expect_Point(double y, double z, double want_y, double want_z, const char* what) {
    EXPECT_NEAR(y, want_y, 1e-7) << what;
    EXPECT_NEAR(z, want_z, 1e-7) << what;
}

TEST_F(Outline, IsolatedLineHasSquareEnds) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    EXPECT_EQ(Outlines(), "");
    // End faces to the node points; the right face at d = -1, the left at d = +1.
    Expect_Point(Piece(1, 0).y1, Piece(1, 0).z1, 0, 0, "piece 0 starts at the node");
    Expect_Point(Piece(1, 0).y2, Piece(1, 0).z2, 0, -0.5, "piece 0 ends at the right corner");
    Expect_Point(Piece(1, 4).y1, Piece(1, 4).z1, 10, -0.5, "piece 4");
    Expect_Point(Piece(1, 5).y2, Piece(1, 5).z2, 10, 0.5, "piece 5");
    Expect_Point(Piece(1, 9).y1, Piece(1, 9).z1, 0, 0.5, "piece 9");
    EXPECT_EQ(Piece(1, 2).w1, -1.0);
    EXPECT_EQ(Piece(1, 2).w2, -1.0);
    EXPECT_EQ(Piece(1, 7).w1, 1.0);
    Expect_Point(Piece(1, 7).y1, Piece(1, 7).z1, 10, 0.5, "piece 7 runs back from the end");
    for (int k : {1, 3, 6, 8}) {
        EXPECT_FALSE(Dwqb_Piece_Counts(&Piece(1, k))) << k;  // empty fillets
        EXPECT_EQ(Piece(1, k).flags & kPieceNumberMask, static_cast<std::uint32_t>(k));
    }
    EXPECT_EQ(Piece(1, 0).flags & kPieceNodeSide, 0u);  // no neighbours
    EXPECT_NEAR(Outline_Area(), 10.0, 1e-12);
}

// An L of two plates 10 long, 1 thick, meeting at the origin: A along y
// arriving at the corner, B along z leaving it.
void Build_L(double ra, double rb) {
    Add_DWQB_Node(1, 10, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 10);
    Add_Line(1, 1, 2, LineParams(1).Fillets(0, 0, 0, ra));
    Add_Line(2, 2, 3, LineParams(1).Fillets(0, rb, 0, 0));
}

TEST_F(Outline, LWithoutFilletsHasItsCornersAtTheFaceIntersections) {
    Build_L(0, 0);
    EXPECT_EQ(Outlines(), "");
    // Inner corner where A's right face z = 0.5 meets B's right face y = 0.5;
    // outer corner where the left faces z = -0.5 and y = -0.5 meet.
    Expect_Point(Piece(1, 4).y1, Piece(1, 4).z1, 0.5, 0.5, "inner corner of A");
    Expect_Point(Piece(2, 0).y2, Piece(2, 0).z2, 0.5, 0.5, "inner corner of B");
    Expect_Point(Piece(1, 5).y2, Piece(1, 5).z2, -0.5, -0.5, "outer corner of A");
    Expect_Point(Piece(2, 9).y1, Piece(2, 9).z1, -0.5, -0.5, "outer corner of B");
    EXPECT_TRUE(Piece(1, 4).flags & kPieceNodeSide);
    // 10.5 x 1 for A up to the outer corner, 9.5 x 1 for B above the inner one.
    EXPECT_NEAR(Outline_Area(), 20.0, 1e-9);
}

TEST_F(Outline, EqualFilletRadiiSplitTheFilletInTwoHalves) {
    Build_L(1.0, 1.0);
    EXPECT_EQ(Outlines(), "");
    const DwqbOutlinePiece& a = Piece(1, 3);  // A's half, from its face to the middle
    const DwqbOutlinePiece& b = Piece(2, 1);  // B's half, from the middle to its face
    ASSERT_TRUE(Dwqb_Piece_Counts(&a));
    ASSERT_TRUE(Dwqb_Piece_Counts(&b));
    EXPECT_TRUE(a.flags & kPieceArc);
    EXPECT_GE(a.subdivisions, 20);
    EXPECT_GE(b.subdivisions, 20);
    Expect_Point(a.y1, a.z1, 1.5, 0.5, "tangent point on A");
    Expect_Point(b.y2, b.z2, 0.5, 1.5, "tangent point on B");
    // The middle of the quarter circle about (1.5, 1.5).
    double m = 1.5 - std::sqrt(0.5);
    Expect_Point(a.y2, a.z2, m, m, "middle point");
    Expect_Point(b.y1, b.z1, m, m, "shared middle point");
    double y, z;
    Calc_DWQB_Line_Point(0.0, &a, &y, &z);
    EXPECT_NEAR(std::hypot(y - 1.5, z - 1.5), 1.0, 1e-12);  // on the fillet circle
    // The fillet adds (1 - pi/4) r²; the 80 chords of the quarter circle cut
    // off 80 r² theta³ / 12 = 5e-5 (theta = pi/160) more.
    EXPECT_NEAR(Outline_Area(), 20.0 + (1.0 - M_PI / 4.0), 1e-4);
}

TEST_F(Outline, UnequalFilletRadiiUseTheirMean) {
    Build_L(1.0, 2.0);
    EXPECT_EQ(Outlines(), "_Line_Outline(1->2): rad_l = 1.000 != rad_r = 2.000\n");
    // Radius 1.5; the chords add 80 r² theta³ / 12 = 1.1e-4.
    EXPECT_NEAR(Outline_Area(), 20.0 + (1.0 - M_PI / 4.0) * 1.5 * 1.5, 2e-4);
}

TEST_F(Outline, FlangeHalvesOfATJointAreCutSquareThroughTheNode) {
    Build_I_Section(30, 15, 0.71, 1.07, 1.5);
    EXPECT_EQ(Outlines(), "");
    // The top flange's outer face z = 14.465 + 0.535 = 15 is cut at y = 0.
    Expect_Point(Piece(1, 5).y2, Piece(1, 5).z2, 0.0, 15.0, "left half's outer corner");
    Expect_Point(Piece(2, 9).y1, Piece(2, 9).z1, 0.0, 15.0, "right half's outer corner");
    Expect_Point(Piece(1, 5).y1, Piece(1, 5).z1, 0.0, 14.465, "from the node point");
    // The root fillets: the flange half's tangent point lies t_w/2 + r off the web.
    EXPECT_TRUE(Dwqb_Piece_Counts(&Piece(1, 3)));
    Expect_Point(Piece(1, 3).y1, Piece(1, 3).z1, -(0.355 + 1.5), 13.93, "tangent point on the flange");
    // The outline tiles the section: IPE 300 of these dimensions has
    // 2 (15 x 1.07) + (30 - 2 x 1.07) x 0.71 + (4 - pi) 1.5² = 53.8125 cm².
    EXPECT_NEAR(Outline_Area(), 32.1 + 27.86 * 0.71 + (4.0 - M_PI) * 2.25, 2e-3);
}

TEST_F(Outline, CutAngleAtAFreeEndMovesTheCornersAlongTheFaces) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_Line(1, 1, 2, LineParams(1).Cuts(M_PI / 6, 0));
    EXPECT_EQ(Outlines(), "");
    // The end face through the start node turned by 30 degrees: it meets the
    // faces z = -0.5 and z = +0.5 at y = +-0.5 tan 30.
    double dy = 0.5 * std::tan(M_PI / 6);
    Expect_Point(Piece(1, 0).y2, Piece(1, 0).z2, dy, -0.5, "right corner");
    Expect_Point(Piece(1, 9).y1, Piece(1, 9).z1, -dy, 0.5, "left corner");
    Expect_Point(Piece(1, 4).y1, Piece(1, 4).z1, 10, -0.5, "square end");
    EXPECT_NEAR(Outline_Area(), 10.0, 1e-9);
}

TEST_F(Outline, FilletAtAFreeEndRoundsTheCorner) {
    // The start corner on the right face rounded with r = 0.3: a quarter circle
    // about (0.3, -0.2) takes (1 - pi/4) r² = 0.0193 off the plate; its 40 chords
    // cut off 40 r² theta³ / 12 = 1.8e-5 more (theta = pi/80).
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_Line(1, 1, 2, LineParams(1).Fillets(0, 0.3, 0, 0));
    EXPECT_EQ(Outlines(), "");
    const DwqbOutlinePiece& fillet = Piece(1, 1);
    ASSERT_TRUE(Dwqb_Piece_Counts(&fillet));
    Expect_Point(fillet.y1, fillet.z1, 0.0, -0.2, "tangent point on the end face");
    Expect_Point(fillet.y2, fillet.z2, 0.3, -0.5, "tangent point on the face");
    double y, z;
    Calc_DWQB_Line_Point(0.0, &fillet, &y, &z);
    EXPECT_NEAR(std::hypot(y - 0.3, z + 0.2), 0.3, 1e-12);
    EXPECT_NEAR(Outline_Area(), 10.0 - (1.0 - M_PI / 4.0) * 0.09, 5e-5);
}

}  // namespace
