// The triangulated outline: what exists with outline evaluation off, the
// strips of a straight plate, the refinement of every triangle, the stress of
// a node worked by hand and the extremes over the nodes of a section.

#include "thinwall/triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "thinwall/section_calc.h"
#include "thinwall/stress_points.h"
#include "thinwall_fixture.h"

namespace {

class Triangulation : public ThinWalled {
protected:
    void SetUp() override {
        ThinWalled::SetUp();
        Set_DWQB_Outline_Switch(1);
    }
    // Reference system 1 at (0, 0), principal axes, poles at the shear centre.
    static DwqbTriangulation* Create(const DwqbTriangulationOptions* o = nullptr) {
        return Create_DWQB_OUTLINE_TRIANGULATION(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, o);
    }
};

// Every triangle names three distinct nodes of the triangulation, of its own line.
void Expect_Well_Formed(const DwqbTriangulation* tri) {
    for (int k = 0; k < tri->node_count; ++k) EXPECT_EQ(tri->nodes[k].number, k);
    for (int t = 0; t < tri->triangle_count; ++t) {
        const DwqbTriangle& tr = tri->triangles[t];
        EXPECT_EQ(tr.number, t);
        for (int c = 0; c < 3; ++c) {
            ASSERT_GE(tr.node[c], 0);
            ASSERT_LT(tr.node[c], tri->node_count);
            EXPECT_EQ(tri->nodes[tr.node[c]].line_id, tr.line_id);
        }
        EXPECT_NE(tr.node[0], tr.node[1]);
        EXPECT_NE(tr.node[1], tr.node[2]);
        EXPECT_NE(tr.node[0], tr.node[2]);
    }
}

TEST_F(Triangulation, NoneWithOutlineEvaluationOff) {
    Set_DWQB_Outline_Switch(0);
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Create(), nullptr);
}

TEST_F(Triangulation, StraightPlateHasTenMiddleStepsAndOneAtEachEnd) {
    Add_DWQB_Node(1, 0, -10);
    Add_DWQB_Node(2, 0, 10);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DwqbTriangulation* tri = Create();
    ASSERT_NE(tri, nullptr);
    Expect_Well_Formed(tri);
    // The middle strip: ten columns of four triangles. Each end strip: one
    // step between the node pieces; the fillet faces of a plate without
    // fillets are absent, so each side gets one triangle: two per end.
    EXPECT_EQ(tri->triangle_count, 10 * 4 + 2 + 2);
    // Nodes across the wall lie on both faces and the centre line.
    std::set<double> offsets;
    for (int k = 0; k < tri->node_count; ++k) offsets.insert(std::round(tri->nodes[k].d * 1000.0) / 1000.0);
    EXPECT_EQ(offsets.count(-1.0), 1u);
    EXPECT_EQ(offsets.count(1.0), 1u);
    EXPECT_EQ(offsets.count(0.0), 1u);
    // The middle strip steps along the line at s = −1 + k/5 (ten steps over [−1, 1]).
    int on_centre_inside = 0;
    for (int k = 0; k < tri->node_count; ++k)
        if (std::fabs(tri->nodes[k].d) < 1e-9 && std::fabs(tri->nodes[k].s) < 0.999) ++on_centre_inside;
    EXPECT_EQ(on_centre_inside, 9);
    Free_DWQB_OUTLINE_TRIANGULATION(tri);
}

TEST_F(Triangulation, RefinementThreeMakesNineTrianglesOfTenNodesEach) {
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DwqbTriangulation* plain = Create();
    ASSERT_NE(plain, nullptr);
    Expect_Well_Formed(plain);
    DwqbTriangulationOptions o = Default_DWQB_Triangulation_Options();
    o.refinement = 3;
    DwqbTriangulation* fine = Create(&o);
    ASSERT_NE(fine, nullptr);
    Expect_Well_Formed(fine);
    EXPECT_EQ(fine->triangle_count, 9 * plain->triangle_count);
    EXPECT_EQ(fine->node_count, plain->node_count + 10 * plain->triangle_count);
    o.refinement = 2;
    DwqbTriangulation* four = Create(&o);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->triangle_count, 4 * plain->triangle_count);
    EXPECT_EQ(four->node_count, plain->node_count + 6 * plain->triangle_count);
    // Every line of the I is covered.
    std::set<int> ids;
    for (int t = 0; t < plain->triangle_count; ++t) ids.insert(plain->triangles[t].line_id);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5}));
    Free_DWQB_OUTLINE_TRIANGULATION(plain);
    Free_DWQB_OUTLINE_TRIANGULATION(fine);
    Free_DWQB_OUTLINE_TRIANGULATION(four);
    Free_DWQB_OUTLINE_TRIANGULATION(nullptr);
}

TEST_F(Triangulation, WeldSeamsOnlyWithTheirSwitch) {
    Build_IPE300();
    Add_Line(6, 1, 4, LineParams(0.5), 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    auto lines_of = [](const DwqbTriangulation* tri) {
        std::set<int> ids;
        for (int t = 0; t < tri->triangle_count; ++t) ids.insert(tri->triangles[t].line_id);
        return ids;
    };
    DwqbTriangulation* without = Create();
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(lines_of(without).count(6), 0u);
    Free_DWQB_OUTLINE_TRIANGULATION(without);
    DwqbTriangulationOptions o = Default_DWQB_Triangulation_Options();
    o.switches = 1;
    DwqbTriangulation* with = Create(&o);
    ASSERT_NE(with, nullptr);
    EXPECT_EQ(lines_of(with).count(6), 1u);
    Free_DWQB_OUTLINE_TRIANGULATION(with);
}

TEST(TriangulationStress, NodeStressWorkedByHand) {
    DwqbTriangulationNode node{};
    node.c_N = 0.01, node.c_M1 = 0.002, node.c_M2 = -0.001;
    node.c_V1 = 0.05, node.c_Tt = 0.2, node.c_B = 0.0001;
    // N 100, M_1 500, M_2 200, V_1 20, V_2 0, T_t 5, B 1000, T_w 0.
    const double F[8] = {100.0, 500.0, 200.0, 20.0, 0.0, 5.0, 1000.0, 0.0};
    double sigma, tau, sigma_v;
    ASSERT_EQ(Calc_DWQB_Triangulation_Node_Stresses(&node, F, &sigma, &tau, &sigma_v), 1);
    // σ = 1 + 1 − 0.2 + 0.1 = 1.9; τ = 1 + 1 = 2.0; σ_v = √(1.9² + 3 · 2²) = √15.61 = 3.9510
    EXPECT_NEAR(sigma, 1.9, 1e-12);
    EXPECT_NEAR(tau, 2.0, 1e-12);
    EXPECT_NEAR(sigma_v, std::sqrt(15.61), 1e-12);
    EXPECT_NEAR(sigma_v, 3.9510, 1e-4);
    EXPECT_EQ(Calc_DWQB_Triangulation_Node_Stresses(nullptr, F, &sigma, &tau, &sigma_v), 0);
    EXPECT_EQ(sigma, 0.0);
    EXPECT_EQ(sigma_v, 0.0);

    // Extremes over a triangulation of two nodes, and of one line.
    DwqbTriangulationNode nodes[2] = {node, node};
    nodes[1].line_id = 4, nodes[1].line_index = 1;
    nodes[1].c_N = -0.03;  // σ = −3 + 1 − 0.2 + 0.1 = −2.1
    DwqbTriangulation tri{};
    tri.nodes = nodes;
    tri.node_count = tri.node_capacity = 2;
    double lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&tri, F, lo, hi), 1);
    EXPECT_NEAR(lo[0], -2.1, 1e-12);
    EXPECT_NEAR(hi[0], 1.9, 1e-12);
    EXPECT_NEAR(lo[1], 2.0, 1e-12);
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(&tri, 4, F, lo, hi), 1);
    EXPECT_NEAR(lo[0], -2.1, 1e-12);
    EXPECT_NEAR(hi[0], -2.1, 1e-12);
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses(&tri, 0, F, lo, hi), 1);
    EXPECT_NEAR(hi[0], 1.9, 1e-12);
    // No nodes of that line: zeros.
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(&tri, 9, F, lo, hi), 1);
    EXPECT_EQ(lo[0], 0.0);
    EXPECT_EQ(hi[2], 0.0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, F, lo, hi), 0);
    int key = 4;
    EXPECT_EQ(Compare_DWQB_Node_Line_Id(&nodes[1], &key), 0);
    EXPECT_EQ(Compare_DWQB_Node_Line_Id(&nodes[0], &key), 1);
    key = 1;
    EXPECT_EQ(Compare_DWQB_Node_Line_Index(&nodes[1], &key), 0);
}

TEST_F(Triangulation, NodesCarryTheStressPointCoefficients) {
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DwqbTriangulation* tri = Create();
    ASSERT_NE(tri, nullptr);
    // Under M_1 alone the extreme normal stresses are those of the extreme
    // fibres at z = ±15 cm: σ = M_1 z / I_1, and they balance.
    const double F[8] = {0.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(tri, F, lo, hi), 1);
    const double I_1 = Dwqb_Current_Model()->values.I_1;
    EXPECT_NEAR(std::fabs(lo[0]), 10000.0 * 15.0 / I_1, 0.01 * 10000.0 * 15.0 / I_1);
    EXPECT_NEAR(hi[0], -lo[0], 1e-6 * std::fabs(lo[0]));
    // Each node is its own stress point.
    const DwqbTriangulationNode& n = tri->nodes[tri->node_count / 2];
    DwqbStressPoint sp;
    ASSERT_EQ(Calc_DWQB_Stress_Point(n.line_id, n.y, n.z, 0, 1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, &sp), 1);
    EXPECT_DOUBLE_EQ(n.c_M1, sp.c_M1);
    EXPECT_DOUBLE_EQ(n.c_V2, sp.c_V2);
    EXPECT_DOUBLE_EQ(n.omega, sp.omega);
    Free_DWQB_OUTLINE_TRIANGULATION(tri);
}

}  // namespace
