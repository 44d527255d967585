// Topology of the model (links, parts, faces) and its closed cycles.

#include <gtest/gtest.h>

#include <string>

#include "thinwall/cycles.h"
#include "thinwall/topology.h"
#include "thinwall_fixture.h"

namespace {

using Topology = ThinWalled;

// Builds the structure and returns its number of cells; the console output
// goes to *output.
int Structure(std::string* output) {
    testing::internal::CaptureStdout();
    int cells = _Winged_Edge_Structure();
    *output = testing::internal::GetCapturedStdout();
    return cells;
}

int Parts() {
    int n = 0;
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) n += line->part_root == line;
    return n;
}

TEST_F(Topology, SingleLineIsOneOuterFace) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    std::string out;
    EXPECT_EQ(Structure(&out), 0);
    EXPECT_EQ(out, "");  // Euler: 2 + 0 - 1 - 1 = 0
    DwqbLine* line = Find_DWQB_Line(1);
    EXPECT_EQ(line->left_face, line);
    EXPECT_EQ(line->right_face, line);
    EXPECT_TRUE(line->left_state & kFaceOuter);
    EXPECT_TRUE(line->right_state & kFaceOuter);
    EXPECT_EQ(line->start_next, nullptr);
}

TEST_F(Topology, OpenISectionIsOnePartWithoutCells) {
    Build_I_Section(30, 15, 0.71, 1.07, 0);
    std::string out;
    EXPECT_EQ(Structure(&out), 0);
    EXPECT_EQ(out, "");  // 6 + 0 - 5 - 1 = 0
    EXPECT_EQ(Parts(), 1);
    // Around the top web node, in the order of the leaving angles: the right
    // flange half (0), the left one (pi), the web (3 pi / 2).
    DwqbLine* left = Find_DWQB_Line(1);
    DwqbLine* right = Find_DWQB_Line(2);
    DwqbLine* web = Find_DWQB_Line(3);
    EXPECT_EQ(left->end_next, web);
    EXPECT_EQ(left->end_prev, right);
    EXPECT_EQ(web->end_next, right);
}

TEST_F(Topology, TubeHasOneCellInsideAndAnOuterFace) {
    Build_Tube(20, 10, 1);
    std::string out;
    EXPECT_EQ(Structure(&out), 1);
    EXPECT_EQ(out, "");  // 4 + 1 - 4 - 1 = 0
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        EXPECT_TRUE(line->left_state & kFaceCell) << line->id;    // counter-clockwise: the inside is left
        EXPECT_TRUE(line->right_state & kFaceOuter) << line->id;
        EXPECT_EQ(line->left_face, Find_DWQB_Line(1));
    }
}

TEST_F(Topology, TwoTubesSharingAWallGiveTwoCellsAndTwoCycles) {
    Build_Two_Cell_Box(10, 10, 1);
    std::string out;
    EXPECT_EQ(Structure(&out), 2);
    EXPECT_EQ(out, "");  // 6 + 2 - 7 - 1 = 0
    DwqbLine* wall = Find_DWQB_Line(7);
    EXPECT_TRUE(wall->left_state & kFaceCell);
    EXPECT_TRUE(wall->right_state & kFaceCell);
    EXPECT_NE(wall->left_face, wall->right_face);

    Find_DWQB_Cycles();
    ASSERT_EQ(Dwqb_Cycle_Count(), 2);
    EXPECT_EQ(Dwqb_Current_Model()->cell_count, 2);
    double s0 = Dwqb_Cycle_Line_Sign(0, wall), s1 = Dwqb_Cycle_Line_Sign(1, wall);
    EXPECT_NE(s0, 0.0);
    EXPECT_EQ(s0, -s1);  // the shared wall is walked in opposite directions
    double sign = 0;
    Begin_DWQB_Cycle_Lines(0, 1);
    EXPECT_EQ(Next_DWQB_Cycle_Line(&sign), wall);
    EXPECT_EQ(sign, -1.0);
    EXPECT_EQ(Next_DWQB_Cycle_Line(&sign), nullptr);
}

TEST_F(Topology, TwoLinesJoiningTheSameNodesFormACycleOfBoth) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_Line(1, 1, 2, LineParams(1).Sagitta(2.0));
    Add_Line(2, 1, 2, LineParams(1).Sagitta(-2.0));
    Find_DWQB_Cycles();
    ASSERT_EQ(Dwqb_Cycle_Count(), 1);
    double sign = 0;
    Begin_DWQB_Cycle_Lines(0, -1);
    DwqbLine* first = Next_DWQB_Cycle_Line(&sign);
    double first_sign = sign;
    DwqbLine* second = Next_DWQB_Cycle_Line(&sign);
    EXPECT_EQ(Next_DWQB_Cycle_Line(&sign), nullptr);  // two entries
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);  // each entry stands for its own line
    EXPECT_EQ(first_sign, -sign);  // walked round: one forward, one backward
    std::string out;
    EXPECT_EQ(Structure(&out), 1);  // the lens between the two arcs
}

TEST_F(Topology, LinesThatDoNotReachEveryNode) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 20, 5);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Find_DWQB_Cycles();
    EXPECT_EQ(Dwqb_Current_Model()->cell_count, -1);
    EXPECT_EQ(Dwqb_Cycle_Count(), 0);
}

TEST_F(Topology, UnconnectedPlatesAreTwoParts) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 0, 5);
    Add_DWQB_Node(4, 10, 5);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 3, 4, 1.0);
    std::string out;
    EXPECT_EQ(Structure(&out), 0);
    EXPECT_EQ(out, "");  // 4 + 0 - 2 - 2 = 0
    EXPECT_EQ(Parts(), 2);
    EXPECT_EQ(Find_DWQB_Line(2)->part_root, Find_DWQB_Line(2));
}

TEST_F(Topology, EulerMismatchIsReported) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 30, 0);  // a node that no line reaches
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    std::string out;
    Structure(&out);
    EXPECT_EQ(out, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 != 0\n");
}

}  // namespace
