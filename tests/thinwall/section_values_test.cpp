// Section values, the caller's given values, stress points, the stress-point
// tables and the plate strips of the classification.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "thinwall/plate_strips.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_calc.h"
#include "thinwall/section_values.h"
#include "thinwall/stress_points.h"
#include "thinwall_fixture.h"

namespace {

using SectionValues = ThinWalled;

DwqbSectionBlock& Block() { return Dwqb_Current_Model()->values; }

template <typename Body>
void Both_Engines(Body body) {
    for (int outline = 0; outline < 2; ++outline) {
        SCOPED_TRACE(outline ? "outline engine" : "centre-line engine");
        Reset_DWQB_Model();
        Set_DWQB_Outline_Switch(outline);
        body(outline);
    }
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionValues, GivenSectionValuesAtTheOriginTurnBackUnchanged) {
    Both_Engines([](int) {
        DwqbModel* m = Dwqb_Current_Model();
        m->options = kDwqbOptGivenSection;
        Block().A = 50.0;
        Block().I_1 = 8000.0;
        Block().I_2 = 600.0;
        Build_I_Section(30, 15, 0.71, 1.07, 0);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_EQ(Block().A, 50.0);
        EXPECT_EQ(Block().I_y0, 8000.0);
        EXPECT_EQ(Block().I_y, 8000.0);
        EXPECT_EQ(Block().I_1, 8000.0);
        EXPECT_EQ(Block().I_z0, 600.0);
        EXPECT_EQ(Block().I_z, 600.0);
        EXPECT_EQ(Block().I_yz, 0.0);
    });
}

TEST_F(SectionValues, GivenTorsionConstantOfZeroKeepsTheComputedOne) {
    Both_Engines([](int) {
        Dwqb_Current_Model()->options = kDwqbOptGivenTorsion;
        Build_Tube(10, 10, 0.2);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_NEAR(Block().I_T, 200.0 + 0.32 / 3.0, 1e-9);  // Bredt plus the open part
        Free_DWQB_Model();
        Block().I_T = 50.0;
        Build_Tube(10, 10, 0.2);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_EQ(Block().I_T, 50.0);
    });
}

TEST_F(SectionValues, TinyCentroidCoordinateIsStoredAsZero) {
    // A square tube about the origin moved by 5e-11 along y.
    const double e = 5e-11;
    Add_DWQB_Node(1, -5 + e, -5);
    Add_DWQB_Node(2, 5 + e, -5);
    Add_DWQB_Node(3, 5 + e, 5);
    Add_DWQB_Node(4, -5 + e, 5);
    for (int k = 1; k <= 4; ++k) Add_DWQB_Line_Constant(k, k, k % 4 + 1, 0.2);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Block().y_s, 0.0);
    EXPECT_EQ(Block().Ay_s, 0.0);
}

TEST_F(SectionValues, DerivedValuesOfAnIpe300) {
    Set_DWQB_Outline_Switch(1);
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DwqbSectionValues v;
    ASSERT_EQ(Get_DWQB_Section_Values(&v), 1);
    EXPECT_EQ(v.parts, 1);
    EXPECT_EQ(v.cells, 0);
    EXPECT_DOUBLE_EQ(v.v[21], Block().A);
    EXPECT_DOUBLE_EQ(v.v[40], Block().I_1);
    EXPECT_NEAR(v.v[12], 15.0, 1e-9);  // width
    EXPECT_NEAR(v.v[13], 30.0, 1e-9);  // height
    // Perimeter: outer flange faces 2 * 15, inner flange faces 4 * (7.5 - 0.355
    // - 1.5), tips 4 * 1.07, web faces 2 * (30 - 2.14 - 3), fillets 4 * pi/2 * 1.5:
    // 30 + 22.58 + 4.28 + 49.72 + 9.4248 = 116.005 cm, all of it outside.
    EXPECT_NEAR(v.v[18], 116.0048, 1e-3);
    EXPECT_EQ(v.v[19], 0.0);
    EXPECT_NEAR(v.v[69], v.v[70] + v.v[71], 1e-12);
    EXPECT_NEAR(v.v[47], 8356.19 / 15.0, 0.01);  // I_1 / zeta max
    EXPECT_NEAR(v.v[75], Block().A / Block().shear_coeff_y, 1e-12);
    Set_DWQB_Outline_Switch(0);
    EXPECT_EQ(Get_DWQB_Section_Values(nullptr), 0);
}

TEST_F(SectionValues, ZeroOmegaMinimumGivesAZeroModulus) {
    // A strip on the z axis: its sectorial coordinate is 0 everywhere.
    Set_DWQB_Outline_Switch(1);
    Add_DWQB_Node(1, 0, -15);
    Add_DWQB_Node(2, 0, 15);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DwqbSectionValues v;
    ASSERT_EQ(Get_DWQB_Section_Values(&v), 1);
    EXPECT_EQ(v.v[64], 0.0);
    EXPECT_EQ(v.v[66], 0.0);
    Set_DWQB_Outline_Switch(0);
}

// Shear flow at the web centre of the IPE 300's line model: the first moment
// of a flange and half the web about the centroid over the line model's I_y.
double Ipe300_Web_Flow() {
    const double zt = (30.0 - 1.07) / 2.0;
    double S = 15.0 * 1.07 * zt + 0.71 * zt * zt / 2.0;
    double I = 30.0 * 1.07 * zt * zt + 0.71 * std::pow(2.0 * zt, 3) / 12.0;
    return S / I;
}

TEST_F(SectionValues, StressPointsOfASymmetricI) {
    Set_DWQB_Outline_Switch(1);
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double A = Block().A, I1 = Block().I_1;
    DwqbStressPoint p;
    // At the centroid on the web: no bending, c_N = 1/A.
    ASSERT_EQ(Calc_DWQB_Stress_Point(3, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_NEAR(p.c_M1, 0.0, 1e-15);
    EXPECT_NEAR(p.c_M2, 0.0, 1e-15);
    EXPECT_NEAR(p.c_N, 1.0 / A, 1e-15);
    EXPECT_NEAR(std::fabs(p.c_V2), Ipe300_Web_Flow() / 0.71, 1e-9);  // tau = V S / (I t)
    EXPECT_NEAR(p.c_V1, 0.0, 1e-9);
    // On the top flange's outer face: c_M1 = zeta / I_1 = 15 / I_1.
    ASSERT_EQ(Calc_DWQB_Stress_Point(1, -5, 15, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_NEAR(p.c_M1, 15.0 / I1, 1e-12);
    EXPECT_NEAR(p.offset, 1.0, 1e-12);
    const double F[8] = {10, 1000, 0, 0, 0, 0, 0, 0};
    double out[3];
    ASSERT_EQ(Calc_DWQB_Point_Stresses(&p, F, out), 1);
    EXPECT_NEAR(out[0], 10.0 / A + 1000.0 * 15.0 / I1, 1e-12);
    // Flags 0x7 fill only coordinates, reference point and pole.
    ASSERT_EQ(Calc_DWQB_Stress_Point(1, -5, 15, 0x7, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    const double G[8] = {10, 1000, 20, 3, 4, 5, 6, 7};
    ASSERT_EQ(Calc_DWQB_Point_Stresses(&p, G, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(p.reference[0], Block().y_s);
    EXPECT_EQ(Calc_DWQB_Stress_Point(99, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 0);
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionValues, EquivalentStressOfPureShear) {
    DwqbStressPoint p{};
    p.c_V1 = 1.0;
    const double F[8] = {0, 0, 0, 1, 0, 0, 0, 0};
    double out[3];
    ASSERT_EQ(Calc_DWQB_Point_Stresses(&p, F, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 1.0);
    EXPECT_DOUBLE_EQ(out[2], std::sqrt(3.0));
    EXPECT_EQ(Calc_DWQB_Point_Stresses(nullptr, F, out), 0);
    EXPECT_EQ(out[2], 0.0);
}

TEST_F(SectionValues, StressPointTablesOfAnIpe300) {
    Set_DWQB_Outline_Switch(1);
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Calc_DWQB_Stress_Coefficients(), 0);
    ASSERT_EQ(Collect_DWQB_Plate_Lines(), 0);
    const DwqbStressPointTables& t = *Get_DWQB_Stress_Point_Tables();
    EXPECT_EQ(t.n_lines, 5);
    EXPECT_EQ(t.n_positions, 55);
    EXPECT_EQ(t.n_points, 33 * 5);
    // The web is table line 2; its centre is position 5, point 33 * 2 + 15.
    int centre = 33 * 2 + 3 * 5;
    EXPECT_NEAR(t.points[centre].y, 0.0, 1e-12);
    EXPECT_NEAR(t.points[centre].z, 0.0, 1e-12);
    EXPECT_NEAR(t.points[centre].c_N, 1.0 / Block().A, 1e-15);
    EXPECT_NEAR(std::fabs(t.points[centre].c_V2), Ipe300_Web_Flow() / 0.71, 1e-9);
    EXPECT_NEAR(std::fabs(t.positions[11 * 2 + 5].q_2), Ipe300_Web_Flow(), 1e-9);
    EXPECT_NEAR(t.points[centre + 1].y, -0.355, 1e-9);  // left face of the web (its normal points to -y)
    EXPECT_NEAR(t.points[centre + 2].y, 0.355, 1e-9);
    // Open-wall torsion on the faces: -+ t / I_T.
    EXPECT_NEAR(t.points[centre + 2].c_Tt - t.points[centre + 1].c_Tt, 2.0 * 0.71 / Block().I_T, 1e-12);
    // Plates: the web internal between its fillets, c = 30 - 2 * 1.07 - 2 * 1.5 =
    // 24.86; the flange outstands c = (15 - 0.71 - 2 * 1.5) / 2 = 5.645.
    EXPECT_EQ(t.plate_kind[2], 2);
    EXPECT_NEAR(t.plate_slenderness[2], 24.86 / 0.71, 1e-6);
    EXPECT_EQ(t.plate_start_point[2], 66);
    EXPECT_EQ(t.plate_end_point[2], 96);
    EXPECT_EQ(t.plate_kind[0], 0);  // line 1 runs from the tip: free at its start
    EXPECT_EQ(t.plate_kind[1], 1);
    EXPECT_NEAR(t.plate_slenderness[0], 5.645 / 1.07, 1e-6);
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionValues, TablesOfTheCentreLineEngine) {
    Build_I_Section(30, 15, 0.71, 1.07, 0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Calc_DWQB_Stress_Coefficients(), 0);
    const DwqbStressPointTables& t = *Get_DWQB_Stress_Point_Tables();
    EXPECT_EQ(t.n_points, 165);
    int centre = 33 * 2 + 3 * 5;
    EXPECT_NEAR(t.points[centre].c_N, 1.0 / Block().A, 1e-15);
    EXPECT_NEAR(std::fabs(t.points[centre].c_V2), Ipe300_Web_Flow() / 0.71, 1e-6);
    EXPECT_NEAR(t.points[33 * 0 + 1].c_M1, (14.465 + 0.535) / Block().I_1, 1e-6);  // top flange, upper face
}

TEST_F(SectionValues, TableLineWithoutPlateGetsKindMinusTwo) {
    Add_DWQB_Node(1, 0, -15);
    Add_DWQB_Node(2, 0, 15);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Set_DWQB_Outline_Switch(1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Collect_DWQB_Plate_Lines(), 0);
    EXPECT_EQ(Find_DWQB_Line(1)->edge_code, 0);  // both ends free
    EXPECT_EQ(Get_DWQB_Stress_Point_Tables()->plate_kind[0], -2);
    Set_DWQB_Outline_Switch(0);
}

int Edge(int id) { return Find_DWQB_Line(id)->edge_code; }

TEST_F(SectionValues, PlateStrips) {
    Build_Tube(20, 10, 0.5);
    EXPECT_EQ(Collect_DWQB_Plate_Strips(0, 0), 4);
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(Edge(id), 3) << id;

    Reset_DWQB_Model();
    Build_I_Section(30, 15, 0.71, 1.07, 0);
    EXPECT_EQ(Collect_DWQB_Plate_Strips(0, 0), 5);
    EXPECT_EQ(Edge(1), 2);  // from the tip to the web
    EXPECT_EQ(Edge(2), 1);  // from the web to the tip
    EXPECT_EQ(Edge(3), 3);
    EXPECT_EQ(Edge(4), 2);
    EXPECT_EQ(Edge(5), 1);

    // A bend of 0.05 rad at a node of degree 2 continues the strip; 0.2 rad ends it.
    for (double bend : {0.05, 0.2}) {
        SCOPED_TRACE(bend);
        Reset_DWQB_Model();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Add_DWQB_Node(3, 10 + 10 * std::cos(bend), 10 * std::sin(bend));
        Add_DWQB_Line_Constant(1, 1, 2, 1.0);
        Add_DWQB_Line_Constant(2, 2, 3, 1.0);
        for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
            Init_DWQB_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z, 0, 1, 1, 0.001,
                                    &line->geom);
        }
        int strips = Collect_DWQB_Plate_Strips(0, 0);
        if (bend < 0.1) {
            EXPECT_EQ(strips, 1);
            EXPECT_EQ(Edge(1), 0);
            EXPECT_NEAR(Find_DWQB_Line(2)->plate_len, 20.0, 1e-12);
        } else {
            EXPECT_EQ(strips, 2);
            EXPECT_EQ(Edge(1), 2);  // supported at the bend
            EXPECT_EQ(Edge(2), 1);
        }
    }
}

TEST_F(SectionValues, OutlineStripsAreCutAtTheCornersOrReachBeyondThem) {
    // An L of plates 10 long and 1 thick: the inner faces end 0.5 before the
    // corner node, the outer faces 0.5 beyond it.
    Set_DWQB_Outline_Switch(1);
    Add_DWQB_Node(1, 10, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 10);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 2, 3, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Collect_DWQB_Plate_Strips(1, 0), 2);
    EXPECT_NEAR(Find_DWQB_Line(1)->plate_len, 9.5, 1e-9);
    EXPECT_NEAR(Find_DWQB_Line(1)->fillet_reduction[1], 0.05, 1e-9);
    EXPECT_EQ(Collect_DWQB_Plate_Strips(1, 1), 2);
    EXPECT_NEAR(Find_DWQB_Line(1)->plate_len, 10.5, 1e-9);
    EXPECT_NEAR(Find_DWQB_Line(2)->plate_len, 10.5, 1e-9);
    Set_DWQB_Outline_Switch(0);
}

TEST(FreeArcPiece, EachPointFollowsThePiecesOwnEndsAndRise) {
    // An arc piece without a line: chord from (y1, z1) to (y2, z2), rise f to
    // the left of it. Chord 2 and rise 1 make a half circle of radius 1 about
    // the chord's middle, so its middle point (s = 0) lies 1 off the chord;
    // chord 4 and rise 2 the same at twice the size. One piece is changed in
    // place between the points and passed back and forth, so that a point can
    // only come from the piece's values at that moment.
    struct Case {
        double y1, z1, y2, z2, f, s, want_y, want_z;
    } const cases[] = {
        {0, 0, 2, 0, 1.0, 0.0, 1.0, 1.0},
        {0, 0, 2, 0, -1.0, 0.0, 1.0, -1.0},  // only the rise's sign differs
        {0, 0, 2, 0, 1.0, 0.0, 1.0, 1.0},    // back to the first
        {0, 0, 2, 0, 1.0, 1.0, 2.0, 0.0},    // its end
        {0, 0, 4, 0, 2.0, 0.0, 2.0, 2.0},    // only the end and the rise differ
        {0, 0, 4, 0, 2.0, -1.0, 0.0, 0.0},
        {0, 1, 2, 1, 1.0, 0.0, 1.0, 2.0},    // the first, moved up by 1
        {0, 0, 0, 2, 1.0, 0.0, -1.0, 1.0},   // the first, turned by 90 degrees
        {0, 0, 2, 0, 1.0, 0.0, 1.0, 1.0},
    };
    DwqbOutlinePiece piece{};
    piece.flags = kPieceSet | kPieceArc;
    for (const Case& c : cases) {
        piece.y1 = c.y1, piece.z1 = c.z1, piece.y2 = c.y2, piece.z2 = c.z2, piece.f = c.f;
        double y = -7.0, z = -7.0;
        Calc_DWQB_Line_Point(c.s, &piece, &y, &z);
        SCOPED_TRACE(testing::Message() << "chord (" << c.y1 << ", " << c.z1 << ") to (" << c.y2 << ", " << c.z2
                                        << "), rise " << c.f << ", s = " << c.s);
        EXPECT_NEAR(y, c.want_y, 1e-12);
        EXPECT_NEAR(z, c.want_z, 1e-12);
        // Bit for bit the point of the piece's geometry made on its own.
        DwqbLineGeometry g;
        Init_DWQB_Line_Geometry(c.y1, c.z1, c.y2, c.z2, c.f, 0.0, 0.0, 0.001, &g);
        double gy = 0.0, gz = 0.0;
        Calc_DWQB_Centre_Point(&g, c.s, &gy, &gz);
        EXPECT_EQ(y, gy);
        EXPECT_EQ(z, gz);
    }
}

// The sample points kept for the outline engine are the points of the
// pieces bit for bit: for every arc piece of an IPE 300 with its root fillets,
// kept or not; a piece of another record, or a step count that is not the
// piece's, is computed as before.
TEST_F(SectionValues, KeptSamplePointsAreThePiecesPointsBitForBit) {
    Set_DWQB_Outline_Switch(1);
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DwqbResultRecord* shear = Dwqb_Shear_Record();
    ASSERT_NE(shear, nullptr);
    Dwqb_Keep_Piece_Samples(shear->children, shear->n_children);
    int arcs = 0;
    for (int i = 0; i < shear->n_children; ++i) {
        const DwqbResultRecord* r = shear->children[i];
        for (int k = 0; k < 10; ++k) {
            const DwqbOutlinePiece& piece = r->line->outline[k];
            if (!Dwqb_Piece_Counts(&piece) || !(piece.flags & kPieceArc)) continue;
            const int m = 2 * piece.subdivisions;
            if (m < 2) continue;
            ++arcs;
            EXPECT_GT(r->samples[k], 0);
            for (int j = 0; j <= m; ++j) {
                double want_y, want_z, y, z;
                Calc_DWQB_Line_Point(-1.0 + 2.0 * j / m, &piece, &want_y, &want_z);
                Dwqb_Piece_Sample(r, k, &piece, j, m, &y, &z);
                EXPECT_EQ(std::memcmp(&y, &want_y, sizeof y), 0);
                EXPECT_EQ(std::memcmp(&z, &want_z, sizeof z), 0);
            }
            // Another step count is no kept one.
            double want_y, want_z, y, z;
            Calc_DWQB_Line_Point(-1.0 + 2.0 * 1 / (m + 1), &piece, &want_y, &want_z);
            Dwqb_Piece_Sample(r, k, &piece, 1, m + 1, &y, &z);
            EXPECT_EQ(y, want_y);
            EXPECT_EQ(z, want_z);
        }
    }
    EXPECT_EQ(arcs, 8);  // the four root fillets, each a piece of both lines it joins
    Dwqb_Drop_Piece_Samples();
    // Dropped: computed again.
    const DwqbResultRecord* r = shear->children[0];
    for (int k = 0; k < 10; ++k) {
        const DwqbOutlinePiece& piece = r->line->outline[k];
        if (!Dwqb_Piece_Counts(&piece)) continue;
        double want_y, want_z, y, z;
        Calc_DWQB_Line_Point(0.0, &piece, &want_y, &want_z);
        Dwqb_Piece_Sample(r, k, &piece, 1, 2, &y, &z);
        EXPECT_EQ(y, want_y);
        EXPECT_EQ(z, want_z);
    }
    Set_DWQB_Outline_Switch(0);
}

}  // namespace
