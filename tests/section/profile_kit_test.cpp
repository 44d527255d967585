// The profile kit: outlines of section line models, the polygon set and its
// regions, the parametric models and the prismatic solid's face list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "section/line_model_regions.h"
#include "section/parametric_line_models.h"
#include "section/polygon_set.h"
#include "section/polygon_solid.h"
#include "section/section_line_model.h"
#include "line_model_fixture.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A model of straight lines of constant thickness t between the nodes.
SectionLineModel* Lines(std::initializer_list<std::pair<double, double>> nodes,
                        std::initializer_list<std::pair<int, int>> lines, double t) {
    SectionLineModel* m = Create_Section_Line_Model(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
    int i = 0;
    for (auto [y, z] : nodes) Set_Line_Model_Node(m, i++, y, z);
    i = 0;
    for (auto [a, b] : lines) Set_Line_Model_Line(m, i++, a, b, 0, t, t, 0, 0, 0, 0, 0, 0);
    return m;
}

// Builds one polygon set from point lists, each closed with its orientation.
struct Ring {
    std::initializer_list<double> yz;
    int orientation;
};
int Build_Set(std::initializer_list<Ring> rings, int arc_mode = 2) {
    PolySet_Begin(static_cast<int>(rings.size()), arc_mode);
    for (const Ring& r : rings) {
        PolySet_Next();
        for (auto it = r.yz.begin(); it != r.yz.end(); it += 2) PolySet_Add_Point(*it, *(it + 1), 0.0);
        PolySet_Close(r.orientation);
    }
    return PolySet_Finish();
}

// The signed area of region i's outer polygon from its corners (shoelace).
double Corner_Area(int i, int j) {
    int E = PolySet_Polygon_Size(i, j);
    double a = 0.0, y0, z0, y1, z1;
    for (int k = 0; k < E; ++k) {
        PolySet_Get_Point(i, j, k, &y0, &z0, nullptr);
        PolySet_Get_Point(i, j, (k + 1) % E, &y1, &z1, nullptr);
        a += y0 * z1 - y1 * z0;
    }
    return a / 2.0;
}

double Region_Area(int i) { return PolySet_Region(i) ? PolySet_Region(i)->area : -1.0; }
double Polygon_Area(int i) { return PolySet_Region(i) ? PolySet_Region(i)->outer->area : -1.0; }

class ProfileKit : public ::testing::Test {
protected:
    void TearDown() override { PolySet_Free(); }
};

}  // namespace

// A plate from (0, 0) to (0, 10) of thickness 1: its outline ring lies
// t/2 = 0.5 either side of the axis and runs the whole length.
TEST_F(ProfileKit, EvaluatingALineModelGivesOutlinesAndExtents) {
    Model m(Lines({{0, 0}, {0, 10}}, {{0, 1}}, 1.0));
    Eval_Section_Line_Model(m.m);
    ASSERT_GE(m.m->lines[0]->outline_count, 4);
    EXPECT_NEAR(m.m->y_min, -0.5, 1e-9);
    EXPECT_NEAR(m.m->y_max, 0.5, 1e-9);
    EXPECT_NEAR(m.m->z_min, 0.0, 1e-9);
    EXPECT_NEAR(m.m->z_max, 10.0, 1e-9);
    // Both node points lie on the ring.
    int on_nodes = 0;
    for (int k = 0; k < m.m->lines[0]->outline_count; ++k) {
        double y = m.m->lines[0]->outline_y[k], z = m.m->lines[0]->outline_z[k];
        if (std::fabs(y) < 1e-9 && (std::fabs(z) < 1e-9 || std::fabs(z - 10) < 1e-9)) ++on_nodes;
    }
    EXPECT_EQ(on_nodes, 2);
    // A second evaluation replaces the outlines (the sanitizer build sees a leak).
    const int count = m.m->lines[0]->outline_count;
    Eval_Section_Line_Model(m.m);
    EXPECT_EQ(m.m->lines[0]->outline_count, count);
    EXPECT_NEAR(m.m->y_max, 0.5, 1e-9);
}

// An empty model keeps its extents; a node without lines is left out of the
// analysis and does not widen them.
TEST_F(ProfileKit, EvaluationWithoutOutlinesKeepsTheExtents) {
    Model empty(Create_Section_Line_Model(0, 0));
    empty.m->y_min = -3, empty.m->y_max = 3;
    Eval_Section_Line_Model(empty.m);
    EXPECT_EQ(empty.m->y_min, -3);
    EXPECT_EQ(empty.m->y_max, 3);

    Model m(Lines({{0, 0}, {0, 10}, {50, 50}}, {{0, 1}}, 1.0));
    EXPECT_EQ(m.m->nodes[2]->use_count, 0);
    Eval_Section_Line_Model(m.m);
    EXPECT_NEAR(m.m->y_max, 0.5, 1e-9);
    EXPECT_NEAR(m.m->z_max, 10.0, 1e-9);
}

// Arc_Segment_Area(0,0, 4,0, 1): c = 4, h = 1, R = (1 + 4)/2 = 2.5,
// w = sqrt(6.25 - 4) = 1.5, alpha = asin(4/5) = 0.927295; the minor segment
// alpha R^2 - (c/2) w = 5.795595 - 3 = 2.795595, negative for h > 0.
// A chord of 2 under a height of 2: R = (4 + 1)/4 = 1.25, w = 0.75,
// alpha = asin(0.8); major segment pi R^2 - alpha R^2 + w =
// 4.908739 - 1.448899 + 0.75 = 4.209840.
TEST_F(ProfileKit, ArcSegmentAreas) {
    struct Case {
        const char* what;
        double y1, z1, y2, z2, h, want;
    };
    const Case cases[] = {
        {"minor segment, bulging left", 0, 0, 4, 0, 1, -2.795595},
        {"minor segment, bulging right", 0, 0, 4, 0, -1, 2.795595},
        {"half circle, q h^2", 0, 0, 2, 0, -1, 1.570796327},
        {"major segment", 0, 0, 2, 0, -2, 4.209840},
        {"chord of length 0", 1, 1, 1, 1, 5, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Arc_Segment_Area(c.y1, c.z1, c.y2, c.z2, c.h), c.want, 1e-6);
    }
}

// The square (0,0), (2,0), (2,2), (0,2) with a half circle of height -1 on
// the edge (2,0) -> (2,2), bulging outwards: area 4 + pi/2. Arc mode 2 keeps
// the 4 edges; mode 0 inserts trunc(180/15 + 1) = 13 points, mode 1
// trunc(180/6 + 1) = 31; the area stays the one with the arc.
TEST_F(ProfileKit, ASquareWithAnArcEdge) {
    struct Case {
        int arc_mode, edges;
    };
    for (const Case& c : {Case{2, 4}, Case{0, 4 + 13}, Case{1, 4 + 31}}) {
        SCOPED_TRACE(c.arc_mode);
        PolySet_Begin(1, c.arc_mode);
        PolySet_Next();
        PolySet_Add_Point(0, 0, 0);
        PolySet_Add_Point(2, 0, -1);
        PolySet_Add_Point(2, 2, 0);
        PolySet_Add_Point(0, 2, 0);
        PolySet_Close(1);
        ASSERT_EQ(PolySet_Finish(), 1);
        EXPECT_EQ(PolySet_Polygon_Size(0, 0), c.edges);
        EXPECT_NEAR(Region_Area(0), 4.0 + 1.570796327, 1e-9);
        double y, z, h;
        EXPECT_EQ(PolySet_Get_Point(0, 0, c.edges, &y, &z, &h), 0);  // the closing point is no corner
        ASSERT_EQ(PolySet_Get_Point(0, 0, 1, &y, &z, &h), 1);
        EXPECT_EQ(h, c.arc_mode == 2 ? -1.0 : 0.0);
        double y_max;
        PolySet_Extents(nullptr, &y_max, nullptr, nullptr);
        if (c.arc_mode == 2) {
            EXPECT_NEAR(y_max, 2.0, 1e-12);
        } else {
            // The inserted points lie on the arc about (2, 1), stretched a little outwards.
            PolySet_Get_Point(0, 0, 2, &y, &z, &h);
            EXPECT_GT(std::hypot(y - 2, z - 1), 1.0);
            EXPECT_LT(std::hypot(y - 2, z - 1), 1.01);
            EXPECT_GT(y_max, 3.0);
        }
    }
}

// Given clockwise, the square is reversed by orientation 1 (positive area,
// a region) and kept by orientation 0 (negative, no region without an
// outer polygon). Reversal moves each arc height to the edge it now starts,
// negated: the arc of (2,0)->(2,2) becomes the arc of (2,2)->(2,0).
TEST_F(ProfileKit, ClosingTurnsThePolygonToTheAskedOrientation) {
    EXPECT_EQ(Build_Set({{{0, 0, 0, 2, 2, 2, 2, 0}, 1}}), 1);
    EXPECT_NEAR(Corner_Area(0, 0), 4.0, 1e-12);
    EXPECT_EQ(Build_Set({{{0, 0, 0, 2, 2, 2, 2, 0}, 0}}), 0);
    EXPECT_EQ(PolySet_Region_Count(), 0);

    PolySet_Begin(1, 2);
    PolySet_Next();
    PolySet_Add_Point(0, 0, 0);
    PolySet_Add_Point(0, 2, 0);
    PolySet_Add_Point(2, 2, 0);
    PolySet_Add_Point(2, 0, 1);  // edge (2,0) -> (0,0) bulging left, that is outwards of the clockwise ring
    PolySet_Close(1);
    ASSERT_EQ(PolySet_Finish(), 1);
    double y, z, h;
    // New order: (0,0), (2,0), (2,2), (0,2); the arc now starts at (0,0), negated.
    ASSERT_EQ(PolySet_Get_Point(0, 0, 0, &y, &z, &h), 1);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(h, -1.0);
    ASSERT_EQ(PolySet_Get_Point(0, 0, 1, &y, &z, &h), 1);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(h, 0.0);
}

// Two points (5,0) and (-5,0), each starting a half circle of height -5:
// a full circle of area 2 * q h^2 = 2 * 1.570796327 * 25 = 78.5398. Mode 2
// keeps 2 edges; mode 0 inserts 13 points per half circle (28 edges), mode 1
// 31 (64 edges).
TEST_F(ProfileKit, ACircleOfTwoHalfArcs) {
    struct Case {
        int arc_mode, edges;
    };
    for (const Case& c : {Case{2, 2}, Case{0, 28}, Case{1, 64}}) {
        SCOPED_TRACE(c.arc_mode);
        PolySet_Begin(1, c.arc_mode);
        PolySet_Next();
        PolySet_Add_Point(5, 0, -5);
        PolySet_Add_Point(-5, 0, -5);
        PolySet_Close(1);
        ASSERT_EQ(PolySet_Finish(), 1);
        EXPECT_EQ(PolySet_Polygon_Size(0, 0), c.edges);
    }
}

// PolySet_Disc(20, 0): 24 edges, area 20^2 * 0.785398 = 314.1592; mode 1
// 60 edges, mode 2 two half-circle arcs of height -r.
TEST_F(ProfileKit, Discs) {
    PolySetRegion* r = PolySet_Disc(20, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->hole_count, 0);
    EXPECT_NEAR(r->area, 314.1592, 1e-9);
    EXPECT_EQ(PolySet_Polygon_Size(0, 0), 24);
    double y, z, h;
    ASSERT_EQ(PolySet_Get_Point(0, 0, 0, &y, &z, &h), 1);
    EXPECT_EQ(y, 10.0);
    EXPECT_EQ(z, 0.0);
    double e[4];
    ASSERT_EQ(PolySet_Extents(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_EQ(e[0], -10.0);
    EXPECT_EQ(e[3], 10.0);

    r = PolySet_Disc(10, 1);
    EXPECT_NEAR(r->area, 78.5398, 1e-9);
    EXPECT_EQ(PolySet_Polygon_Size(0, 0), 60);
    PolySet_Disc(10, 2);
    EXPECT_EQ(PolySet_Polygon_Size(0, 0), 2);
    ASSERT_EQ(PolySet_Get_Point(0, 0, 1, &y, &z, &h), 1);
    EXPECT_EQ(h, -5.0);
}

// Regions: the square A = 0..10 (counter-clockwise), the hole B = 2..8 in
// it, the island C = 3..7 in B and the hole D = 4..6 in C. D's first point
// lies inside A and inside C; it is a hole of the innermost region, C,
// only. A negative polygon inside no region belongs to none; a positive one
// inside another is a region of its own.
TEST_F(ProfileKit, AHoleBelongsToTheInnermostRegionOnly) {
    ASSERT_EQ(Build_Set({{{0, 0, 10, 0, 10, 10, 0, 10}, 1},
                         {{2, 2, 8, 2, 8, 8, 2, 8}, -1},
                         {{3, 3, 7, 3, 7, 7, 3, 7}, 1},
                         {{4, 4, 6, 4, 6, 6, 4, 6}, -1},
                         {{20, 20, 21, 20, 21, 21, 20, 21}, -1}}),
              2);
    EXPECT_EQ(PolySet_Hole_Count(0), 1);
    EXPECT_EQ(PolySet_Hole_Count(1), 1);
    // Region areas: 100 - 36 = 64 and 16 - 4 = 12.
    EXPECT_NEAR(Region_Area(0), 64.0, 1e-12);
    EXPECT_NEAR(Region_Area(1), 12.0, 1e-12);
    double y = 0, z = 0;
    PolySet_First_Point(0, 1, &y, &z, nullptr);
    EXPECT_EQ(y, 2.0);
    PolySet_First_Point(1, 1, &y, &z, nullptr);
    EXPECT_EQ(y, 4.0);
    EXPECT_EQ(PolySet_Polygon_Size(0, 2), 0);
    EXPECT_EQ(PolySet_Polygon_Size(1, 2), 0);
}

// Points outside a current polygon are ignored; readers out of range give
// 0 and leave their outputs.
TEST_F(ProfileKit, BuilderAndReadersIgnoreWhatIsOutOfRange) {
    PolySet_Begin(1, 2);
    PolySet_Add_Point(100, 100, 0);  // before the first Next
    PolySet_Next();
    for (double v : {0., 1.}) PolySet_Add_Point(v, 0, 0);
    PolySet_Add_Point(1, 1, 0);
    PolySet_Close(1);
    PolySet_Add_Point(100, 100, 0);  // after the close
    PolySet_Next();
    PolySet_Add_Point(100, 100, 0);  // beyond n
    ASSERT_EQ(PolySet_Finish(), 1);
    EXPECT_EQ(PolySet_Polygon_Size(0, 0), 3);
    double y = -7;
    EXPECT_EQ(PolySet_Get_Point(1, 0, 0, &y, nullptr, nullptr), 0);
    EXPECT_EQ(PolySet_Get_Point(0, 1, 0, &y, nullptr, nullptr), 0);
    EXPECT_EQ(PolySet_Get_Point(0, 0, -1, &y, nullptr, nullptr), 0);
    PolySet_First_Point(0, 1, &y, nullptr, nullptr);
    EXPECT_EQ(y, -7);
    EXPECT_EQ(PolySet_Hole_Count(3), 0);
    double e = -7;
    PolySet_Free();
    EXPECT_EQ(PolySet_Extents(&e, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(e, -7);
}

// Build_I_Line_Model(h 30, b_o 20, b_u 10, t_o 2, t_u 1, t_w 1): web axis
// y_m = max(20, 10)/2 = 10, z_o = 1, z_u = 30 - 0.5 = 29.5. A lower flange
// wider than the upper one centres the web on it instead.
TEST_F(ProfileKit, TheIModelCentresItsWebOnTheWiderFlange) {
    struct Case {
        double b_o, b_u;
        double y[6];
    };
    const Case cases[] = {
        {20, 10, {20, 10, 0, 15, 10, 5}},
        {10, 20, {15, 10, 5, 20, 10, 0}},
    };
    for (const Case& c : cases) {
        Model m(Build_I_Line_Model(30, c.b_o, c.b_u, 2, 1, 1));
        ASSERT_EQ(m.m->node_count, 6);
        ASSERT_EQ(m.m->line_count, 5);
        const double z[6] = {1, 1, 1, 29.5, 29.5, 29.5};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(m.m->nodes[i]->y, c.y[i]) << i;
            EXPECT_EQ(m.m->nodes[i]->z, z[i]) << i;
        }
        EXPECT_EQ(m.m->lines[2]->start_node, 1);
        EXPECT_EQ(m.m->lines[2]->end_node, 4);
        EXPECT_EQ(m.m->lines[2]->t_start, 1.0);
        EXPECT_EQ(m.m->lines[0]->t_end, 2.0);
        EXPECT_EQ(m.m->nodes[1]->use_count, 3);
    }
}

// Build_Tube_Line_Model(60, 60, 4): nodes (60 - 2, 30) and (2, 30), two
// half circles of the mid-line with arc height -(60 - 4)/2 = -28.
TEST_F(ProfileKit, ACircularTubeIsTwoHalfCircles) {
    Model m(Build_Tube_Line_Model(60, 60, 4));
    ASSERT_EQ(m.m->node_count, 2);
    ASSERT_EQ(m.m->line_count, 2);
    EXPECT_EQ(m.m->nodes[0]->y, 58.0);
    EXPECT_EQ(m.m->nodes[0]->z, 30.0);
    EXPECT_EQ(m.m->nodes[1]->y, 2.0);
    EXPECT_EQ(m.m->lines[0]->arc_height, -28.0);
    EXPECT_EQ(m.m->lines[1]->arc_height, -28.0);
    EXPECT_EQ(m.m->lines[1]->start_node, 1);
    EXPECT_EQ(m.m->nodes[0]->use_count, 2);
}

// Shapes by their node and line counts, the switch of the box webs at
// c = t_w/2, and the rule that use counts sum to twice the lines.
TEST_F(ProfileKit, EveryBuilderCountsItsLineEnds) {
    struct Case {
        const char* what;
        SectionLineModel* m;
        int nodes, lines;
    };
    const Case cases[] = {
        {"overhang box, c = t_w/2", Build_Overhang_Box_Line_Model(20, 10, 1, 1, 0.5), 4, 4},
        {"overhang box, c > t_w/2", Build_Overhang_Box_Line_Model(20, 10, 1, 1, 0.51), 8, 8},
        {"box, raised lower flange", Build_Box_Line_Model(20, 10, 1, 1, 1, 2, 3), 8, 8},
        {"box, flush", Build_Box_Line_Model(20, 10, 1, 1, 1, 0.5, 0.5), 4, 4},
        {"open box 1", Build_Open_Box_Line_Model(20, 10, 1, 1, 1, 2, 1, 3), 10, 9},
        {"open box 8", Build_Open_Box_Line_Model(20, 10, 1, 1, 1, 0.5, 0.5, 1), 4, 3},
        {"rectangular tube", Build_Rect_Tube_Line_Model(20, 10, 1, 1), 4, 4},
        {"channel", Build_U_Line_Model(20, 10, 1, 1), 4, 3},
        {"tee", Build_T_Line_Model(20, 10, 1, 1), 4, 3},
        {"angle", Build_L_Line_Model(20, 10, 1, 1), 3, 2},
        {"zed", Build_Z_Line_Model(20, 10, 1, 1), 4, 3},
        {"elliptical tube", Build_Tube_Line_Model(20, 10, 1), 4, 4},
        {"flat", Build_Flat_Line_Model(20, 1), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m(c.m);
        ASSERT_NE(m.m, nullptr);
        EXPECT_EQ(m.m->node_count, c.nodes);
        EXPECT_EQ(m.m->line_count, c.lines);
        int sum = 0;
        for (int i = 0; i < m.m->node_count; ++i) sum += m.m->nodes[i]->use_count;
        EXPECT_EQ(sum, 2 * c.lines);
    }
    // The four-node box of c <= t_w/2 and e <= t_u/2 is the rectangular tube.
    Model box(Build_Box_Line_Model(20, 10, 1, 2, 1, 0.5, 1));
    Model tube(Build_Rect_Tube_Line_Model(20, 10, 1, 1));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(box.m->nodes[i]->y, tube.m->nodes[i]->y);
        EXPECT_EQ(box.m->nodes[i]->z, tube.m->nodes[i]->z);
    }
    EXPECT_EQ(box.m->nodes[2]->z, 19.0);  // z_u = 20 - 2/2
    // Open box layout 1: the web feet (nodes 5 and 8) have three line ends.
    Model open(Build_Open_Box_Line_Model(20, 10, 1, 1, 1, 2, 1, 3));
    EXPECT_EQ(open.m->nodes[5]->use_count, 3);
    EXPECT_EQ(open.m->nodes[8]->use_count, 3);
    // The ellipse's four arcs bulge to the right of their direction.
    Model ellipse(Build_Tube_Line_Model(20, 10, 1));
    for (int i = 0; i < 4; ++i) EXPECT_LT(ellipse.m->lines[i]->arc_height, 0.0);
}

// A single plate from (0, 0) to (0, 10), t = 1, as regions: at both nodes
// (use count 1) the walk turns to the line's other face, so its two faces
// make one polygon, the 1 x 10 rectangle about the centroid (0, 5).
TEST_F(ProfileKit, ASinglePlateIsOneRegionOfItsTwoFaces) {
    Model m(Lines({{0, 0}, {0, 10}}, {{0, 1}}, 1.0));
    ASSERT_EQ(PolySet_From_Line_Model(m.m, 2), 1);
    EXPECT_EQ(PolySet_Hole_Count(0), 0);
    EXPECT_NEAR(std::fabs(Polygon_Area(0)), 10.0, 1e-9);
    double e[4];
    ASSERT_EQ(PolySet_Extents(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_NEAR(e[0], -0.5, 1e-9);
    EXPECT_NEAR(e[1], 0.5, 1e-9);
    EXPECT_NEAR(e[2], -5.0, 1e-9);
    EXPECT_NEAR(e[3], 5.0, 1e-9);
    EXPECT_EQ(PolySet_From_Line_Model(nullptr, 2), 0);
}

// A rectangular tube 20 x 10 (axes), walls 1: the outer ring and the inner
// ring make one region with one hole: area (21 x 11) - (19 x 9) = 60.
TEST_F(ProfileKit, AClosedTubeIsARegionWithAHole) {
    Model m(Build_Rect_Tube_Line_Model(11, 21, 1, 1));
    ASSERT_EQ(PolySet_From_Line_Model(m.m, 2), 1);
    EXPECT_EQ(PolySet_Hole_Count(0), 1);
    EXPECT_NEAR(Region_Area(0), 21.0 * 11.0 - 19.0 * 9.0 - 0.0, 1e-6);
}

// A model whose use counts do not match its lines (here all 0 after the
// collection, with the faces of the first line gone) sends the walk to the
// empty list 0 again and again: each list is taken once per polygon, then
// the polygon is closed, so the join ends.
TEST_F(ProfileKit, TheJoinEndsOnInconsistentUseCounts) {
    Model m(Lines({{0, 0}, {0, 10}, {5, 0}, {5, 10}}, {{0, 1}, {2, 3}}, 1.0));
    ASSERT_EQ(Collect_Line_Outline_Lists(m.m, 2), 4);
    PolySet_Lists()[0].clear();
    PolySet_Lists()[1].clear();
    for (int i = 0; i < 4; ++i) m.m->nodes[i]->use_count = 0;
    EXPECT_LE(Join_Line_Outline_Lists(m.m, 2), 2);
}

namespace {

// Everything a call writes into a temporary stream.
template <typename F>
std::string Written(F write) {
    FILE* f = std::tmpfile();
    write(f);
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

const double kAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

// The triangle (0,0), (100,0), (0,100), id 7, from (0,0,0) to (500,0,0):
// three side faces of 6 lines and two end faces of 2 + 3 lines, 28 lines.
// Side normals are the right normals of the edges times 0.01: (0, -1),
// (1, 1)/sqrt 2 = 0.00707 each, (-1, 0). A corner normal of an end face is
// 0.01 (-/+g a_x + g n) with g = 1/sqrt(1 + 1) for the edge it starts:
// g = 0.0070711 and g n = 0.005 for the diagonal. Section coordinates enter
// times 0.01: (100, 0) lies at y = 1.
TEST_F(ProfileKit, TheSolidOfATriangle) {
    Build_Set({{{0, 0, 100, 0, 0, 100}, 1}});
    const double start[3] = {0, 0, 0}, end[3] = {500, 0, 0};
    const std::string got = Written([&](FILE* f) { Write_Polygon_Solid(nullptr, f, 7, 2, start, end, kAxes); });
    const char* want =
        "4 7 1\n"
        "0.00000 0.00000 -0.01000\n"
        " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 0 0.00000 1.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 0 500.00000 1.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 0 500.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n"
        "4 7 1\n"
        "0.00000 0.00707 0.00707\n"
        " 0 0.00000 1.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 0 0.00000 0.00000 1.00000 0.00000 0.00000 0.00000\n"
        " 0 500.00000 0.00000 1.00000 0.00000 0.00000 0.00000\n"
        " 0 500.00000 1.00000 0.00000 0.00000 0.00000 0.00000\n"
        "4 7 1\n"
        "0.00000 -0.01000 0.00000\n"
        " 0 0.00000 0.00000 1.00000 0.00000 0.00000 0.00000\n"
        " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 0 500.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 0 500.00000 0.00000 1.00000 0.00000 0.00000 0.00000\n"
        "3 7 0\n"
        "-0.01000 0.00000 0.00000\n"
        " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707\n"
        " 1 0.00000 1.00000 0.00000 -0.00707 0.00500 0.00500\n"
        " 1 0.00000 0.00000 1.00000 -0.00707 -0.00707 0.00000\n"
        "3 7 0\n"
        "0.01000 0.00000 0.00000\n"
        " 1 500.00000 0.00000 0.00000 0.00707 0.00000 -0.00707\n"
        " 1 500.00000 1.00000 0.00000 0.00707 0.00500 0.00500\n"
        " 1 500.00000 0.00000 1.00000 0.00707 -0.00707 0.00000\n";
    EXPECT_EQ(got, want);
    EXPECT_EQ(PolySet_Region_Count(), 0);  // the set is empty afterwards
    EXPECT_EQ(Written([&](FILE* f) { Write_Polygon_Solid(nullptr, f, 7, 2, start, end, kAxes); }), "");
}

// A square of side 100 with two square holes: the end face runs along the
// outer polygon (4), back to its first point (code 0), and per hole jumps to
// it (999), runs along it (4 corners, the first coded 999), closes it (0)
// and jumps back (999): 4 + 1 + 2 x (4 + 2) = 17 = sum E + 2 x 2 + 1. The
// holes, given counter-clockwise and closed clockwise, start with their edge
// (10,10) -> (10,40), whose right normal (1, 0) points into the hole.
TEST_F(ProfileKit, AnEndFaceWithTwoHoles) {
    Build_Set({{{0, 0, 100, 0, 100, 100, 0, 100}, 1},
               {{10, 10, 40, 10, 40, 40, 10, 40}, -1},
               {{60, 60, 90, 60, 90, 90, 60, 90}, -1}});
    const double start[3] = {0, 0, 0}, end[3] = {1000, 0, 0};
    const std::string got = Written([&](FILE* f) { Write_Polygon_Solid(nullptr, f, 3, 2, start, end, kAxes); });
    const std::size_t at = got.find("17 3 0\n");
    ASSERT_NE(at, std::string::npos);
    // 12 side faces of 6 lines come first.
    EXPECT_EQ(std::count(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(at), '\n'), 72);
    const std::string face = got.substr(at, got.find("17 3 0\n", at + 1) - at);
    const char* want =
        "17 3 0\n"
        "-0.01000 0.00000 0.00000\n"
        " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707\n"
        " 1 0.00000 1.00000 0.00000 -0.00707 0.00707 0.00000\n"
        " 1 0.00000 1.00000 1.00000 -0.00707 0.00000 0.00707\n"
        " 1 0.00000 0.00000 1.00000 -0.00707 -0.00707 0.00000\n"
        " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 999 0.00000 0.10000 0.10000 -0.00707 0.00707 0.00000\n"
        " 1 0.00000 0.10000 0.40000 -0.00707 0.00000 -0.00707\n"
        " 1 0.00000 0.40000 0.40000 -0.00707 -0.00707 0.00000\n"
        " 1 0.00000 0.40000 0.10000 -0.00707 0.00000 0.00707\n"
        " 0 0.00000 0.10000 0.10000 0.00000 0.00000 0.00000\n"
        " 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n"
        " 999 0.00000 0.60000 0.60000 -0.00707 0.00707 0.00000\n"
        " 1 0.00000 0.60000 0.90000 -0.00707 0.00000 -0.00707\n"
        " 1 0.00000 0.90000 0.90000 -0.00707 -0.00707 0.00000\n"
        " 1 0.00000 0.90000 0.60000 -0.00707 0.00000 0.00707\n"
        " 0 0.00000 0.60000 0.60000 0.00000 0.00000 0.00000\n"
        " 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n";
    EXPECT_EQ(face, want);
}

// With a line model the writer builds the regions itself; a model that
// yields no lists writes nothing and leaves the set empty.
TEST_F(ProfileKit, TheSolidOfALineModel) {
    Model plate(Lines({{0, 0}, {0, 10}}, {{0, 1}}, 1.0));
    const double start[3] = {0, 0, 0}, end[3] = {100, 0, 0};
    const std::string got = Written([&](FILE* f) { Write_Polygon_Solid(plate.m, f, 1, 2, start, end, kAxes); });
    EXPECT_EQ(got.substr(0, 6), "4 1 1\n");
    EXPECT_NE(got.find("4 1 0\n"), std::string::npos);
    Model empty(Create_Section_Line_Model(0, 0));
    PolySet_Disc(10, 0);
    EXPECT_EQ(Written([&](FILE* f) { Write_Polygon_Solid(empty.m, f, 1, 2, start, end, kAxes); }), "");
    EXPECT_EQ(PolySet_Region_Count(), 0);
}

#include "section/profil_data.h"
#include "section/section_sketch_plot.h"

namespace {

class PlotSketch : public ProfileKit {
protected:
    void TearDown() override {
        Reset_Sketch_Plot_Colours();
        ProfileKit::TearDown();
    }
};

int Count(const std::string& s, const std::string& what) {
    int n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

// A flat bar V0 = 100 high, V1 = 10 wide in the box (0,0)-(200,200):
// s = min(200/10, 200/100) = 2, a point (X, Y) at ((10 - X) 2, (100 - Y) 2):
// a strip 20 wide and 200 high at the left edge, in the fixed colours.
TEST_F(PlotSketch, AFlatBar) {
    const ProfilDataRecord flat = Bar('F', 100, 10);
    Set_Sketch_Plot_Colours(255, 0, 0, 0, 0, 255, 3, 7);  // not for bars
    const std::string got = Written([&](FILE* f) { Plot_Bar_Sketch(f, &flat, 0, 0, 200, 200); });
    EXPECT_EQ(got,
              " 4 2\n 61\n 50 79 133 162\n 59\n 20  0\n 60\n 18 4\n"
              " 20.000000 200.000000\n 20.000000 0.000000\n 0.000000 0.000000\n 0.000000 200.000000\n"
              " 61\n 50 0 0 0\n 60\n"
              "1 20.000000 200.000000 20.000000 0.000000\n"
              "1 20.000000 0.000000 0.000000 0.000000\n"
              "1 0.000000 0.000000 0.000000 200.000000\n"
              "1 0.000000 200.000000 20.000000 200.000000\n");
    const ProfilDataRecord round = Bar('O', 20, 0);
    const std::string disc = Written([&](FILE* f) { Plot_Bar_Sketch(f, &round, 0, 0, 100, 100); });
    EXPECT_EQ(Count(disc, " 18 60\n"), 1);
    EXPECT_EQ(Count(disc, "\n1 "), 60);
    // Point 0 (r, 0) lies at ((r - r) s, (r - 0) s) = (0, 50).
    EXPECT_NE(disc.find(" 18 60\n 0.000000 50.000000\n"), std::string::npos);
    for (const ProfilDataRecord& none : {Bar('F', 0, 10), Bar('O', -1, 0), Bar('U', 10, 10)}) {
        EXPECT_EQ(Written([&](FILE* f) { Plot_Bar_Sketch(f, &none, 0, 0, 100, 100); }), "");
    }
}

// The square 0..4 with the hole 1..3 in the box (0,0)-(8,8): s = 2, (y, z)
// at ((4 - y) 2, (4 - z) 2). The outer polygon is filled green, the hole
// white after it.
TEST_F(PlotSketch, ThePolygonSetWithAHole) {
    Build_Set({{{0, 0, 4, 0, 4, 4, 0, 4}, 1}, {{1, 1, 3, 1, 3, 3, 1, 3}, -1}});
    const std::string got = Written([&](FILE* f) { Plot_PolySet_Sketch(f, 0, 0, 8, 8); });
    const std::string outer =
        " 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
        " 8.000000 8.000000\n 0.000000 8.000000\n 0.000000 0.000000\n 8.000000 0.000000\n"
        " 61\n 50 0 0 0\n 60\n"
        "1 8.000000 8.000000 0.000000 8.000000\n1 0.000000 8.000000 0.000000 0.000000\n"
        "1 0.000000 0.000000 8.000000 0.000000\n1 8.000000 0.000000 8.000000 8.000000\n";
    ASSERT_EQ(got.substr(0, outer.size()), outer);
    const std::string hole = " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n 6.000000 6.000000\n";
    EXPECT_EQ(got.substr(outer.size(), hole.size()), hole);
    EXPECT_EQ(Count(got, " 18 4\n"), 2);
    PolySet_Free();
    EXPECT_EQ(Written([&](FILE* f) { Plot_PolySet_Sketch(f, 0, 0, 8, 8); }), "");
}

// An L of two plates meeting at node 1: the ring edges to and from that
// shared node point are not traced; those at the free ends are. The
// settings give the width, colour index and both colours of the sketch.
TEST_F(PlotSketch, ALineModelLeavesOutItsJoints) {
    Model m(Lines({{0, 0}, {0, 10}, {10, 10}}, {{0, 1}, {1, 2}}, 1.0));
    Set_Sketch_Plot_Colours(255, 0, 0, 0, 0, 255, 3, 7);
    const std::string got = Written([&](FILE* f) { Plot_Line_Model_Sketch(f, m.m, 0, 0, 100, 100); });
    EXPECT_EQ(got.substr(0, 13), "  4 3\n 20 7\n ");
    EXPECT_EQ(Count(got, " 61\n 50 255 0 0\n 59\n 20 7\n 60\n"), 2);
    EXPECT_EQ(Count(got, " 61\n 50 0 0 255\n 60\n"), 2);
    // Placement: y -0.5 .. 10, z 0 .. 10.5; s = 100/10.5; node 1
    // (0, 10) lies at ((10 - 0) s, (10.5 - 10) s) = (95.238095, 4.761905).
    const double s = 100.0 / 10.5;
    char node[64];
    std::snprintf(node, sizeof node, "%f %f", (m.m->y_max - 0.0) * s, (m.m->z_max - 10.0) * s);
    const std::size_t outlines = got.find(" 18 ");
    ASSERT_NE(outlines, std::string::npos);
    int traced = 0;
    for (std::size_t at = got.find("\n1 "); at != std::string::npos; at = got.find("\n1 ", at + 1)) {
        const std::string line = got.substr(at + 1, got.find('\n', at + 1) - at - 1);
        EXPECT_EQ(line.find(node), std::string::npos) << line;
        ++traced;
    }
    const int points = m.m->lines[0]->outline_count + m.m->lines[1]->outline_count;
    EXPECT_EQ(traced, points - 4);  // two edges at the joint per line
    EXPECT_EQ(Written([&](FILE* f) { Plot_Line_Model_Sketch(f, nullptr, 0, 0, 100, 100); }), "");
    Model flat(Lines({{0, 0}, {0, 0}}, {{0, 1}}, 0.0));
    EXPECT_EQ(Written([&](FILE* f) { Plot_Line_Model_Sketch(f, flat.m, 0, 0, 100, 100); }), "");
}

// The dump skips a polygon without points and lists every point of the
// others' chains, the closing point (a copy of the first, arc and all)
// included, under the polygon's index in the set.
TEST_F(ProfileKit, TheDumpListsThePolygonsWithPoints) {
    PolySet_Begin(2, 2);
    PolySet_Next();
    PolySet_Close(0);  // polygon 0 stays empty
    PolySet_Next();
    PolySet_Add_Point(-12.5, 0, 0.5);
    PolySet_Add_Point(2, 0, 0);
    PolySet_Add_Point(1, 3.14159, 0);
    PolySet_Close(0);
    testing::internal::CaptureStdout();
    Dump_Temporary_Polygons();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "---------------------------------------------------------\n"
              "TMP POLY 1:\n"
              "    ( 0) -> -12.500   0.000 s=0.500000\n"
              "    ( 1) ->   2.000   0.000 s=0.000000\n"
              "    ( 2) ->   1.000   3.142 s=0.000000\n"
              "    ( 3) -> -12.500   0.000 s=0.500000\n");
    PolySet_Free();
    testing::internal::CaptureStdout();
    Dump_Temporary_Polygons();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(57, '-') + "\n") << "an empty set";
}
