// Partial forces of plate lines: the shear of one line worked by hand, the
// equilibrium residuals, the leaves of a tree of sub-pieces and how they are
// addressed, and the reuse of a result slot.

#include "membercheck/tsg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A list over pieces that the test owns (no allocation).
DwqbLinePieceList List_Of(DwqbLinePiece* pieces, int n) {
    DwqbLinePieceList list{};
    list.first = pieces;
    list.count = list.capacity = n;
    return list;
}

// The line of the worked example: centroid (1, 2), y share of V_z 0.1, z
// share of V_z 0.8, torsion share 0.3, closed-cell force (0, 0.02) per unit
// T_t, area 20 cm², t = 1 cm: plastic factor 4 / (t (2A − t²)) = 4/39.
DwqbLinePiece Example_Piece() {
    DwqbLinePiece p{};
    p.line_id = 7;
    p.y_c = 1.0, p.z_c = 2.0, p.direction = 0.25;
    p.shares[kShareYofVz] = 0.1;
    p.shares[kShareZofVz] = 0.8;
    p.torsion_share = 0.3;
    p.torsion_force[1] = 0.02;
    p.area = 20.0;
    p.inv_area[0] = p.inv_area[1] = 1.0 / 20.0;
    p.plastic_factor = 4.0 / 39.0;
    return p;
}

TEST(LineShear, OneLineWorkedByHand) {
    DwqbLinePiece piece = Example_Piece();
    DwqbLinePieceList list = List_Of(&piece, 1);
    // V_z 100 kN, T_t 50 kNcm.
    const double forces[8] = {0.0, 0.0, 100.0, 50.0, 0.0, 0.0, 0.0, 0.0};
    TsgLineShear* shear = nullptr;
    ASSERT_EQ(Calc_TSG_Line_Shear(forces, &list, 23.5, &shear, 0, 0), 1);
    ASSERT_NE(shear, nullptr);
    ASSERT_EQ(shear->count, 1);
    const PartialSectionShear& e = shear->entries[0];
    EXPECT_EQ(e.number, 7u);
    EXPECT_DOUBLE_EQ(e.passed[0], 1.0);
    EXPECT_DOUBLE_EQ(e.passed[1], 2.0);
    EXPECT_DOUBLE_EQ(e.passed[2], 0.25);
    EXPECT_NEAR(e.V_1, 10.0, 1e-12);  // 0.1 · 100
    EXPECT_NEAR(e.V_2, 81.0, 1e-12);  // 0.8 · 100 + 0.02 · 50
    EXPECT_NEAR(e.T, 15.0, 1e-12);    // 0.3 · 50
    // τ_t = (4/39) · 15 / 2 = 0.76923; τ = τ_t + √(τ_t² + (10/20)² + (81/20)²) = 4.92180
    const double tau_t = 0.5 * (4.0 / 39.0) * 15.0;
    const double tau = tau_t + std::sqrt(tau_t * tau_t + 0.25 + 4.05 * 4.05);
    EXPECT_NEAR(e.tau, tau, 1e-12);
    EXPECT_NEAR(e.tau, 4.9218, 5e-5);
    // U = √3 · 4.9218 / 23.5 = 0.36276
    EXPECT_NEAR(e.U, 0.36276, 5e-6);
    EXPECT_DOUBLE_EQ(shear->U_max, e.U);
    // Residuals: 10 − 0; 81 − 100; (1 · 81 − 2 · 10 + 15) − 50 = 26 (shear centre at 0).
    EXPECT_NEAR(shear->residual_Vy, 10.0, 1e-12);
    EXPECT_NEAR(shear->residual_Vz, -19.0, 1e-12);
    EXPECT_NEAR(shear->residual_T, 26.0, 1e-12);
    Free_TSG_Line_Shear(shear);
}

TEST(LineShear, NoPiecesLeavesTheNegatedForcesAndAReusedSlot) {
    DwqbLinePieceList empty = List_Of(nullptr, 0);
    const double forces[8] = {5.0, 3.0, -4.0, 7.0, 1.0, 1.0, 2.0, 9.0};
    TsgLineShear* shear = nullptr;
    ASSERT_EQ(Calc_TSG_Line_Shear(forces, &empty, 23.5, &shear, 4, 0), 1);
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->count, 0);
    EXPECT_EQ(shear->capacity, 4);
    EXPECT_EQ(shear->U_max, 0.0);
    EXPECT_EQ(shear->residual_Vy, -3.0);
    EXPECT_EQ(shear->residual_Vz, 4.0);
    EXPECT_EQ(shear->residual_T, -9.0);  // −(M_xp + M_xs)

    // Room enough: the same block again; too little: a new one.
    TsgLineShear* kept = shear;
    DwqbLinePiece pieces[2] = {Example_Piece(), Example_Piece()};
    DwqbLinePieceList two = List_Of(pieces, 2);
    ASSERT_EQ(Calc_TSG_Line_Shear(forces, &two, 23.5, &shear, 0, 0), 1);
    EXPECT_EQ(shear, kept);
    EXPECT_EQ(shear->count, 2);
    ASSERT_EQ(Calc_TSG_Line_Shear(forces, &two, 23.5, &shear, 9, 0), 1);
    EXPECT_EQ(shear->capacity, 9);
    Free_TSG_Line_Shear(shear);

    EXPECT_EQ(Calc_TSG_Line_Shear(nullptr, &two, 23.5, &shear, 0, 0), 0);
    EXPECT_EQ(Calc_TSG_Line_Shear(forces, nullptr, 23.5, &shear, 0, 0), 0);
    EXPECT_EQ(Calc_TSG_Line_Shear(forces, &two, 23.5, nullptr, 0, 0), 0);
}

TEST(LineShear, LargestUtilisationKeepsTheFirstOfEqualLines) {
    DwqbLinePiece pieces[3] = {Example_Piece(), Example_Piece(), Example_Piece()};
    pieces[1].shares[kShareZofVz] = 2.0;  // the most loaded line
    DwqbLinePieceList list = List_Of(pieces, 3);
    const double forces[8] = {0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    TsgLineShear* shear = nullptr;
    ASSERT_EQ(Calc_TSG_Line_Shear(forces, &list, 23.5, &shear, 0, 0), 1);
    EXPECT_DOUBLE_EQ(shear->U_max, shear->entries[1].U);
    EXPECT_GT(shear->entries[1].U, shear->entries[0].U);
    Free_TSG_Line_Shear(shear);
}

// A tree of three top pieces: A without sub-pieces, B with three sub-pieces
// (the second with two of its own), C with one sub-piece.
class LineTree : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) top[i].line_id = i + 1;
        for (int i = 0; i < 3; ++i) b_subs[i].line_id = 20 + i;
        for (int i = 0; i < 2; ++i) b2_subs[i].line_id = 210 + i;
        c_sub.line_id = 30;
        b2_block = {b2_subs, 2, 2};
        b_subs[1].sub = &b2_block;
        b_block = {b_subs, 3, 3};
        top[1].sub = &b_block;
        c_block = {&c_sub, 1, 1};
        top[2].sub = &c_block;
        list = List_Of(top, 3);
    }
    DwqbLinePiece top[3]{}, b_subs[3]{}, b2_subs[2]{}, c_sub{};
    DwqbLinePieceBlock b_block{}, b2_block{}, c_block{};
    DwqbLinePieceList list{};
};

TEST_F(LineTree, CountsLeaves) {
    EXPECT_EQ(Count_TSG_Leaves(nullptr), 1);       // A
    EXPECT_EQ(Count_TSG_Leaves(&b_block), 4);      // 1 + 2 + 1
    EXPECT_EQ(Count_TSG_Leaves(&c_block), 1);      // one sub-piece counts as the piece
    EXPECT_EQ(Count_TSG_Lines(&list, 0), 3);
    EXPECT_EQ(Count_TSG_Lines(&list, 1), 6);
    EXPECT_EQ(Count_TSG_Lines(nullptr, 1), 0);
    DwqbLinePieceList empty = List_Of(nullptr, 0);
    EXPECT_EQ(Count_TSG_Lines(&empty, 1), 0);
}

TEST_F(LineTree, AddressesLeavesDepthFirst) {
    struct Case {
        int k;
        int want_id;  // 0: null
        int top, sub;
    };
    const Case cases[] = {
        {0, 1, 0, -1},    // A itself, no block
        {1, 20, 1, 0},    // B's first sub-piece
        {2, 210, 1, 1},   // B's second sub-piece, its first
        {3, 211, 1, 2},   // B's second sub-piece, its second
        {4, 22, 1, 3},    // B's third
        {5, 3, 2, 0},     // C itself: its block has one sub-piece
        {6, 0, 6, -1},    // beyond the last leaf
        {-1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        int top_index = -9, sub_index = -9;
        const DwqbLinePiece* p = Get_TSG_Line(&list, c.k, 1, &top_index, &sub_index);
        if (c.want_id == 0) {
            EXPECT_EQ(p, nullptr);
        } else {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->line_id, c.want_id);
        }
        EXPECT_EQ(top_index, c.top);
        EXPECT_EQ(sub_index, c.sub);
        EXPECT_EQ(Get_TSG_Line_Entry(&list, c.k, 1, nullptr, nullptr), p);
    }
    // Without expansion: the top pieces.
    int top_index = -9, sub_index = -9;
    EXPECT_EQ(Get_TSG_Line(&list, 1, 0, &top_index, &sub_index), &top[1]);
    EXPECT_EQ(top_index, 1);
    EXPECT_EQ(sub_index, -1);
    EXPECT_EQ(Get_TSG_Line(&list, 3, 0, &top_index, &sub_index), nullptr);
    EXPECT_EQ(Get_TSG_Line(nullptr, 0, 1, &top_index, &sub_index), nullptr);
    EXPECT_EQ(top_index, 0);
    EXPECT_EQ(sub_index, -1);

    // Inside one piece; beyond its leaves the piece itself with number 0.
    int out = -9;
    EXPECT_EQ(Find_TSG_Leaf(&top[1], 2, &out), &b2_subs[1]);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(Find_TSG_Leaf(&top[1], 4, &out), &top[1]);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(Find_TSG_Leaf(&top[2], 0, &out), &top[2]);
    EXPECT_EQ(out, 0);
}

TEST_F(LineTree, ExpandedShearEvaluatesEveryLeaf) {
    const double forces[8] = {0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (DwqbLinePiece* p : {&top[0], &b_subs[0], &b2_subs[0], &b2_subs[1], &b_subs[2], &top[2]})
        p->shares[kShareYofVy] = 0.25;
    TsgLineShear* shear = nullptr;
    ASSERT_EQ(Calc_TSG_Line_Shear(forces, &list, 23.5, &shear, 0, 1), 1);
    ASSERT_EQ(shear->count, 6);
    const unsigned ids[6] = {1, 20, 210, 211, 22, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shear->entries[i].number, ids[i]);
    // Six leaves of 0.25 · 10 kN: Σ V_1 − V_y = 15 − 10.
    EXPECT_NEAR(shear->residual_Vy, 5.0, 1e-12);
    Free_TSG_Line_Shear(shear);
}

}  // namespace
