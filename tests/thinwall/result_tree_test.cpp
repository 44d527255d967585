// Polygon moment integrals, the six-point line interpolation and the walk of
// the result tree.

#include <gtest/gtest.h>

#include "thinwall/result_tree.h"
#include "thinwall/section_calc.h"
#include "thinwall_fixture.h"

namespace {

using ResultTree = ThinWalled;

void Square(bool counter_clockwise, double sums[10]) {
    const double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 1, 1};
    double box[4];
    int started = 0;
    for (int i = 0; i < 4; ++i) {
        int a = counter_clockwise ? i : 3 - i, b = counter_clockwise ? (i + 1) % 4 : (6 - i) % 4;
        Add_Segment_Polygon_Moments(sums, box, &started, y[a], z[a], y[b], z[b]);
    }
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[3], 1);
}

TEST_F(ResultTree, UnitSquareMoments) {
    for (bool ccw : {true, false}) {
        double s[10] = {};
        Square(ccw, s);
        double sign = ccw ? 1.0 : -1.0;
        // int 1, y, y², y³ over the unit square: 1, 1/2, 1/3, 1/4; the same in z;
        // int yz = 1/4, y² z = y z² = 1/6.
        EXPECT_NEAR(s[kM1], sign * 1.0, 1e-15);
        EXPECT_NEAR(s[kMy], sign * 0.5, 1e-15);
        EXPECT_NEAR(s[kMyy], sign / 3.0, 1e-15);
        EXPECT_NEAR(s[kMyyy], sign * 0.25, 1e-15);
        EXPECT_NEAR(s[kMz], sign * 0.5, 1e-15);
        EXPECT_NEAR(s[kMzz], sign / 3.0, 1e-15);
        EXPECT_NEAR(s[kMzzz], sign * 0.25, 1e-15);
        EXPECT_NEAR(s[kMyz], sign * 0.25, 1e-15);
        EXPECT_NEAR(s[kMyyz], sign / 6.0, 1e-15);
        EXPECT_NEAR(s[kMyzz], sign / 6.0, 1e-15);
    }
}

TEST_F(ResultTree, InterpolationPassesThroughItsSixPoints) {
    const double w[4] = {0.3, -0.2, 0.7, 0.1};
    const double va = 2.0, vb = 5.0;
    auto linear = [&](double s) { return ((1 - s) * va + (1 + s) * vb) / 2; };
    EXPECT_NEAR(Interpolate_DWQB_Line_Value(w, va, vb, -1.0), va, 1e-14);
    EXPECT_NEAR(Interpolate_DWQB_Line_Value(w, va, vb, 1.0), vb, 1e-14);
    const double s[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Interpolate_DWQB_Line_Value(w, va, vb, s[k]), linear(s[k]) + w[k], 1e-14);
}

TEST_F(ResultTree, PartBeginThatStopsEndsTheWalk) {
    // Two unconnected plates: two parts in the outline engine.
    Set_DWQB_Outline_Switch(1);
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 0, 5);
    Add_DWQB_Node(4, 10, 5);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 3, 4, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Dwqb_Section_Record()->n_children, 2);

    struct Count {
        int parts = 0, lines = 0, slots = 0;
    } count;
    DwqbResultVisitor visitor{};
    visitor.part_begin = [](DwqbResultRecord*, void* c) { return ++static_cast<Count*>(c)->parts < 2 ? 1 : 0; };
    visitor.line = [](DwqbLine*, int, void* c) { return ++static_cast<Count*>(c)->lines, 1; };
    visitor.shear_line = [](DwqbShearSlot*, void* c) { return ++static_cast<Count*>(c)->slots, 1; };
    visitor.part_context = visitor.line_context = visitor.shear_line_context = &count;
    EXPECT_EQ(Visit_DWQB_Result_Tree(&visitor), 0);
    EXPECT_EQ(count.parts, 2);
    EXPECT_EQ(count.lines, 1);  // only the first part's line was visited
    EXPECT_EQ(count.slots, 1);

    int shear_lines = 0;
    DwqbResultVisitor counter{};
    counter.shear_line = Count_DWQB_Shear_Lines;
    counter.shear_line_context = &shear_lines;
    EXPECT_EQ(Visit_DWQB_Result_Tree(&counter), 1);
    EXPECT_EQ(shear_lines, 2);
}

}  // namespace
