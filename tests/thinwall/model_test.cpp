// The thin-walled model and its building interface: error codes of the
// building calls, the transform, the extents, the section table with its
// bound, the failure road of allocations and the section descriptions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "thinwall/section_calc.h"
#include "thinwall/section_description.h"
#include "thinwall_fixture.h"

namespace {

using Model = ThinWalled;

TEST_F(Model, ErrorsOfTheBuildingCallsReachTheCalculation) {
    // A line before any node names no node.
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    EXPECT_EQ(Dwqb_Current_Model()->error_code, kDwqbErrorUnknownNode);
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorUnknownNode);

    // Equal start and end ids name one node twice.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Line_Constant(1, 1, 1, 1.0);
    EXPECT_EQ(Dwqb_Current_Model()->node_head->line_count, 2);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorZeroLength);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorZeroLength);  // stored

    // No parameters: mean thickness 0.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Line(1, 0, 1, 2, nullptr);
    EXPECT_EQ(Find_DWQB_Line(1)->t_mean, 0.0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorThickness);

    // One node and no line; two lines that do not touch.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorEmpty);
    Reset_DWQB_Model();
    for (int k = 1; k <= 4; ++k) Add_DWQB_Node(k, k * 10.0, 0);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 3, 4, 1.0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorNotConnected);

    // Free_DWQB_Model clears the stored code.
    Free_DWQB_Model();
    EXPECT_EQ(Dwqb_Current_Model()->error_code, 0);
}

TEST_F(Model, TransformMovesThenTurnsAndRecomputesTheGeometry) {
    Add_DWQB_Node(1, 1, 2);
    Add_DWQB_Node(2, 11, 2);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    DwqbLine* line = Find_DWQB_Line(1);
    line->end->y = 21;  // moved behind the model's back: the transform recomputes
    const double none[3] = {0, 0, 0};
    EXPECT_EQ(Transform_DWQB_Model(none), 1);
    EXPECT_DOUBLE_EQ(line->start->y, 1);
    EXPECT_DOUBLE_EQ(line->start->z, 2);
    EXPECT_DOUBLE_EQ(line->geom.y2, 21);
    EXPECT_DOUBLE_EQ(line->geom.length, 20);

    // Move by (1, -2), then a quarter turn: (2, 0) -> (0, 2).
    const double v[3] = {1, -2, M_PI / 2};
    Transform_DWQB_Model(v);
    EXPECT_NEAR(line->start->y, 0, 1e-12);
    EXPECT_NEAR(line->start->z, 2, 1e-12);
    EXPECT_NEAR(line->geom.theta, M_PI / 2, 1e-12);
}

TEST_F(Model, ExtentsFromTheBlockOrComputed) {
    double y0 = 9, z0 = 9, y1 = 9, z1 = 9;
    EXPECT_EQ(Calc_DWQB_Extents(&y0, &z0, &y1, &z1), 1);  // no lines, no valid extents
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(z0, 0);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(z1, 0);

    // A plate 10 x 1 along y: the thickness widens z only.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    EXPECT_EQ(Calc_DWQB_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_DOUBLE_EQ(y0, 0);
    EXPECT_DOUBLE_EQ(y1, 10);
    EXPECT_DOUBLE_EQ(z0, -0.5);
    EXPECT_DOUBLE_EQ(z1, 0.5);

    DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    b.y_min = -1, b.y_max = 1, b.z_min = -2, b.z_max = 2;
    EXPECT_EQ(Calc_DWQB_Extents(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(z1, 2);
}

// A chain of nodes 0..n-1 along y with a line between neighbours and extra
// lines that skip one node.
void Build_Chain(int nodes, int extra) {
    for (int k = 0; k < nodes; ++k) Add_DWQB_Node(k, k, 0.1 * (k % 2));
    int id = 1;
    for (int k = 0; k + 1 < nodes; ++k) Add_DWQB_Line_Constant(id++, k, k + 1, 0.1);
    for (int k = 0; k < extra; ++k) Add_DWQB_Line_Constant(id++, k, k + 2, 0.1);
}

TEST_F(Model, ModelBeyondTheTablesIsRefusedNotCut) {
    Build_Chain(100, 2);  // 100 nodes, 101 lines
    EXPECT_EQ(Dwqb_Line_Count(), 101);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorTooLarge);
    EXPECT_EQ(Fill_DWQB_Section_Table(), 1);
    EXPECT_EQ(Dwqb_Current_Model()->table.line_count, 100);

    Set_DWQB_Outline_Switch(1);  // the outline engine refuses it the same way
    Free_DWQB_Model();
    Build_Chain(100, 2);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorTooLarge);

    Reset_DWQB_Model();
    Build_Chain(101, 0);  // 101 nodes, 100 lines
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorTooLarge);
    EXPECT_EQ(Fill_DWQB_Section_Table(), 1);
    EXPECT_EQ(Dwqb_Current_Model()->table.node_count, 100);
    EXPECT_EQ(Dwqb_Current_Model()->table.line_count, 0);

    Reset_DWQB_Model();
    Build_Chain(100, 0);  // exactly the tables' size
    EXPECT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Dwqb_Current_Model()->table.line_count, 99);
}

TEST_F(Model, RecordThatCannotBeAllocatedFailsTheBuild) {
    // Records come from the free lists first; once those are used up the next
    // record needs the allocator, which the seam makes fail.
    Set_DWQB_Allocation_Failure(0);
    int added = 0;
    while (Dwqb_Current_Model()->error_code == 0 && added < 1000000) {
        ++added;
        Add_DWQB_Node(added, added, 0);
    }
    EXPECT_EQ(Dwqb_Current_Model()->error_code, kDwqbErrorMemory);
    EXPECT_EQ(Dwqb_Node_Count(), added - 1);  // the failed record was not linked
    Set_DWQB_Allocation_Failure(-1);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorMemory);
}

TEST_F(Model, SectionTableHoldsTheListsInOrder) {
    Add_DWQB_Node(7, 1.5, 2.5);
    Add_DWQB_Node(3, -1, 0);
    Add_DWQB_Line_Constant(9, 3, 7, 0.5);
    EXPECT_EQ(Fill_DWQB_Section_Table(), 0);
    const DwqbSectionTable& t = Dwqb_Current_Model()->table;
    EXPECT_EQ(t.node_count, 2);
    EXPECT_EQ(t.node_id[0], 7);
    EXPECT_EQ(t.node_y[0], 1.5f);
    EXPECT_EQ(t.line_count, 1);
    EXPECT_EQ(t.line_id[0], 9);
    EXPECT_EQ(t.line_start[0], 1);
    EXPECT_EQ(t.line_end[0], 0);
    EXPECT_EQ(t.line_t[0], 0.5f);
}

// Two descriptions with equal fields on memory that differed before, so that
// any padding bytes differ.
void Two_Equal_Descriptions(SectionDescription* a, SectionDescription* b) {
    std::memset(static_cast<void*>(a), 0xAA, sizeof *a);
    std::memset(static_cast<void*>(b), 0x55, sizeof *b);
    for (SectionDescription* d : {a, b}) {
        d->kind = 0;
        d->rolled = 12;
        d->placed = 0;
        for (float& v : d->values) v = 1.5f;
        d->y = d->z = d->angle = 0.0;
        std::memset(d->name, 0, sizeof d->name);
        std::strcpy(d->name, "IPE300");
        d->turn = ' ';
        d->extra_length = 0;
        d->capacity = 0;
    }
}

TEST_F(Model, DescriptionsCompareByTheirFieldsOnly) {
    SectionDescription a, b;
    Two_Equal_Descriptions(&a, &b);
    unsigned char x[4] = {1, 2, 3, 4}, y[4] = {9, 9, 9, 9};
    a.extra = x;
    b.extra = y;
    EXPECT_EQ(Compare_Section_Description(&a, &b), 0);  // byte count 0: arrays not compared
    a.extra_length = b.extra_length = 4;
    EXPECT_LT(Compare_Section_Description(&a, &b), 0);
    b.extra = nullptr;
    EXPECT_GT(Compare_Section_Description(&a, &b), 0);  // an absent array sorts first
    a.rolled = 11;
    EXPECT_LT(Compare_Section_Description(&a, &b), 0);
    EXPECT_LT(Compare_Section_Description(nullptr, &a), 0);
    EXPECT_EQ(Compare_Section_Description(nullptr, nullptr), 0);
}

TEST_F(Model, CopiedDescriptionMatchesAndAFailedCopyNoLongerDoes) {
    SectionDescription source, copy;
    Two_Equal_Descriptions(&source, &copy);
    copy.extra = nullptr;
    unsigned char bytes[3] = {5, 6, 7};
    source.extra = bytes;
    source.extra_length = 3;
    source.rolled = 40;
    EXPECT_EQ(Copy_Section_Description(&copy, &source), 1);
    EXPECT_EQ(Compare_Section_Description(&copy, &source), 0);
    EXPECT_EQ(copy.capacity, 3);
    Free_Section_Description(&copy);
    EXPECT_EQ(copy.extra, nullptr);

    Set_DWQB_Allocation_Failure(0);
    EXPECT_EQ(Copy_Section_Description(&copy, &source), 0);
    EXPECT_EQ(copy.extra_length, 0);
    EXPECT_NE(Compare_Section_Description(&copy, &source), 0);
    Set_DWQB_Allocation_Failure(-1);
    EXPECT_EQ(Copy_Section_Description(nullptr, &source), 0);
}

TEST_F(Model, StoredKeyIsForgottenByTheUncachedCalculation) {
    SectionDescription* key = Thin_Walled_Model_Key();
    key->kind = 3;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 10);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 2, 3, 1.0);
    EXPECT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(key->kind, 3);
    EXPECT_EQ(Calc_DWQB_Section_Uncached(), 0);
    EXPECT_EQ(key->kind, kNoSectionKind);
}

}  // namespace
