// The general section model: element numbering, lookup, placement, strain
// limits, the preparation that recomputes only what is stale, ownership and
// the failure roads of its allocations.

#include <gtest/gtest.h>

#include <cmath>

#include "gensection/section_alloc.h"
#include "gensection/section_model.h"
#include "gensection/stress_strain_line.h"
#include "section_fixture.h"

namespace {

using gensection_test::kPi;
using gensection_test::Model;

TEST(SectionModel, AddGivesIdsAndKeepsTheHighest) {
    SectionModel* model = Create_Section_Model(5, 0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->highest_id, 0);
    const int given[] = {0, 0, 7, 3};
    const int want[] = {1, 2, 7, 3};
    SectionNode* nodes[5];
    for (int i = 0; i < 4; ++i) {
        nodes[i] = Create_Section_Node(100 + i, i, 0);
        Set_Element_Id(nodes[i], given[i]);
        ASSERT_EQ(Add_Section_Node(model, nodes[i]), 1);
        EXPECT_EQ(Element_Id(nodes[i]), want[i]);
    }
    EXPECT_EQ(model->highest_id, 7);
    nodes[4] = Create_Section_Node(104, 4, 0);
    Add_Section_Node(model, nodes[4]);
    EXPECT_EQ(Element_Id(nodes[4]), 8);
    EXPECT_EQ(Count_Section_Nodes(model), 5);
    EXPECT_EQ(Index_Of_Section_Node(model, nodes[2]), 2);
    EXPECT_EQ(Index_Of_Section_Node(model, nullptr), -1);
    Free_Section_Model(model);
}

TEST(SectionModel, FindsGroupsByNumberAndById) {
    Model m;
    SectionGroup* a = Create_Point_Group(2, m.line);  // number 2, id becomes 2 (line is 1)
    SectionGroup* b = Create_Point_Group(3, m.line);
    Add_Section_Group(m.model, a);
    Add_Section_Group(m.model, b);
    ASSERT_EQ(Element_Id(a), 2);
    ASSERT_EQ(Element_Id(b), 3);
    Set_Element_Id(a, 0);  // make the id differ from the number
    a->header.id = 9;
    EXPECT_EQ(Find_Section_Group(m.model, 2), a);
    EXPECT_EQ(Find_Section_Group(m.model, 9), nullptr);
    EXPECT_EQ(Find_Section_Group_By_Id(m.model, 9), a);
    EXPECT_EQ(Find_Section_Group_By_Id(m.model, 3), b);
    EXPECT_EQ(Find_Section_Group_By_Id(m.model, 2), nullptr);
}

TEST(SectionModel, PlacementAndItsInverse) {
    Model m;
    SectionNode* n = m.Node(10, 5);
    Set_Section_Model_Transform(m.model, 10, 0, kPi / 2, 0);
    ASSERT_EQ(Prepare_Section_Model(m.model, 0), 1);
    EXPECT_NEAR(n->yp, 5.0, 1e-12);
    EXPECT_NEAR(n->zp, 0.0, 1e-12);
    EXPECT_EQ(n->y, 10.0);  // the creator's coordinates stay

    struct Case { double in[3]; double want[3]; };
    const Case cases[] = {{{0, 0, 0.3}, {0, 0, -0.3}}, {{1, 2, 0}, {-1, -2, 0}}};
    for (const Case& c : cases) {
        double out[3];
        Copy_Section_Placement(c.in, out, 1);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.want[i], 1e-15);
        Set_Section_Model_Transform_From(m.model, c.in, 1);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m.model->placement[i], c.want[i], 1e-15);
    }
    // A placement followed by its inverse brings every point back.
    const double p[3] = {1.5, -2.0, 0.7};
    double q[3];
    Copy_Section_Placement(p, q, 1);
    const double c = std::cos(p[2]), s = std::sin(p[2]);
    const double y = 3.0, z = 4.0;
    const double y1 = c * (y - p[0]) + s * (z - p[1]), z1 = c * (z - p[1]) - s * (y - p[0]);
    const double c2 = std::cos(q[2]), s2 = std::sin(q[2]);
    EXPECT_NEAR(c2 * (y1 - q[0]) + s2 * (z1 - q[1]), y, 1e-12);
    EXPECT_NEAR(c2 * (z1 - q[1]) - s2 * (y1 - q[0]), z, 1e-12);
}

TEST(SectionModel, StrainLimitsFromTheLines) {
    struct Case {
        const char* what;
        double epsu[2];
        uint32_t flags[2];
        int count;
        double want[4];
    };
    const Case cases[] = {
        {"two-sided 5 and 25", {5, 25}, {2, 2}, 2, {-25, 25, -25, 25}},
        {"B25 alone", {0, 0}, {0, 0}, 0, {-3.5, -2, -3.5, -2}},
        {"no lines", {0, 0}, {0, 0}, -1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionModel* model = Create_Section_Model(1, 0);
        if (c.count == 0) {
            StressStrainLine* b25 = Copy_Stress_Strain_Line(Find_Builtin_Stress_Strain_Line("B25"));
            Add_Section_Law(model, b25);
        }
        for (int i = 0; i < c.count; ++i) {
            double v[14] = {1000, 1000, -1, 1, c.epsu[i], 0, 1, 0, 0, 0, 0, 0, 0, 0};
            Add_Section_Law(model, Create_Stress_Strain_Line(i, c.flags[i], nullptr, v));
        }
        ASSERT_EQ(Prepare_Section_Model(model, 0), 1);
        EXPECT_DOUBLE_EQ(model->limits.eps_cu, c.want[0]);
        EXPECT_DOUBLE_EQ(model->limits.eps_c2, c.want[1]);
        EXPECT_DOUBLE_EQ(model->limits.eps_su_min, c.want[2]);
        EXPECT_DOUBLE_EQ(model->limits.eps_su_max, c.want[3]);
        Free_Section_Model(model);
    }
}

TEST(SectionModel, PreparationRecomputesOnlyWhatIsStale) {
    Model m;
    SectionNode* n = m.Node(1, 2);
    ASSERT_EQ(Prepare_Section_Model(m.model, 0), 1);
    const int segments = m.line->eval.count;
    const double limit = m.model->limits.eps_su_max;

    // Changed in place without a mask: a second preparation neither places,
    // nor computes limits, nor compiles again.
    Set_Section_Node(n, 7, 8);
    m.line->values[kEpsU] = 99;
    m.line->eval.count = 0;
    Prepare_Section_Model(m.model, 0);
    EXPECT_EQ(n->yp, 1.0);
    EXPECT_EQ(m.model->limits.eps_su_max, limit);
    EXPECT_EQ(m.line->eval.count, 0);

    // Equal options do not recompile; other options do.
    SectionModelOptions same{0, 0.0};
    Set_Section_Model_Options(m.model, &same);
    Prepare_Section_Model(m.model, 0);
    EXPECT_EQ(m.line->eval.count, 0);
    SectionModelOptions other{kOptionReducedStiffness, 0.01};
    Set_Section_Model_Options(m.model, &other);
    Prepare_Section_Model(m.model, 0);
    EXPECT_GT(m.line->eval.count, 0);

    // The mask brings the rest back.
    Prepare_Section_Model(m.model, kStatePlaced | kStateLimits);
    EXPECT_EQ(n->yp, 7.0);
    EXPECT_EQ(m.model->limits.eps_su_max, 99.0);
    (void)segments;
}

TEST(SectionModel, NotOwnedModelKeepsItsElements) {
    SectionModel* model = Create_Section_Model(1, 16);
    ASSERT_NE(Section_Model_Extra(model), nullptr);
    StressStrainLine* line = gensection_test::New_Line();
    Add_Section_Law(model, line);
    SectionNode* node = Create_Section_Node(1, 0, 0);
    Add_Section_Node(model, node);
    model->state |= kStateNotOwned;
    Free_Section_Model(model);  // does nothing
    EXPECT_EQ(Count_Section_Nodes(model), 1);
    EXPECT_EQ(Get_Section_Node(model, 0), node);
    model->state &= ~kStateNotOwned;
    Free_Section_Model(model);
}

TEST(SectionModel, UseCountsFollowReferences) {
    Model m;
    SectionNode* a = m.Node(0, 0);
    SectionNode* b = m.Node(1, 0);
    SectionEdge* e = Create_Section_Edge(0, a, b, 0.0);
    Add_Section_Edge(m.model, e);
    EXPECT_EQ(Element_Use_Count(a), 1);
    SectionGroup* g = Create_Line_Group(0, m.line);
    EXPECT_EQ(Element_Use_Count(m.line), 1);
    ASSERT_NE(Add_Group_Line(g, e, 0.1), nullptr);
    EXPECT_EQ(Element_Use_Count(e), 1);
    EXPECT_EQ(Add_Group_Edge(g, e), 0);           // wrong kind
    EXPECT_EQ(Add_Group_Point(g, a, 1.0), nullptr);
    Add_Section_Group(m.model, g);

    // Removing a node leaves its count and the edge alone.
    SectionNode* removed = Remove_Section_Node(m.model, 0);
    EXPECT_EQ(removed, a);
    EXPECT_EQ(Element_Use_Count(a), 1);
    EXPECT_EQ(e->start, a);
    EXPECT_EQ(Count_Section_Nodes(m.model), 1);
    // The model's teardown releases e before the caller frees a.
    Remove_Section_Edge(m.model, 0);
    Remove_Section_Group(m.model, 0);
    Free_Section_Group(g);
    EXPECT_EQ(Element_Use_Count(e), 0);
    EXPECT_EQ(Element_Use_Count(m.line), 0);
    Free_Section_Edge(e);
    EXPECT_EQ(Element_Use_Count(a), 0);
    Free_Section_Node(a);

    const GroupOptions old = Swap_Group_Options(nullptr, nullptr);
    EXPECT_EQ(old.mode, 0);
    EXPECT_EQ(old.factor, 1.0);
}

TEST(SectionModel, FailedAllocationsReturnFailure) {
    // Every request of the model from the n-th on fails: creation returns
    // null, adding returns 0 and the caller keeps the element.
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        Section_Fail_Allocations_After(n);
        SectionModel* model = Create_Section_Model(1, 8);
        Section_Fail_Allocations_After(-1);
        EXPECT_EQ(model, nullptr);
        Free_Section_Model(model);
    }
    SectionModel* model = Create_Section_Model(1, 0);
    StressStrainLine* line = gensection_test::New_Line();
    Section_Fail_Allocations_After(0);
    EXPECT_EQ(Create_Section_Node(1, 0, 0), nullptr);
    EXPECT_EQ(gensection_test::New_Line(), nullptr);
    EXPECT_EQ(Create_Point_Group(1, line), nullptr);
    EXPECT_EQ(Add_Section_Law(model, line), 0);
    EXPECT_EQ(Element_Id(line), 0);
    EXPECT_EQ(model->highest_id, 0);
    Section_Fail_Allocations_After(1);  // the group, not its member list
    EXPECT_EQ(Create_Area_Group(1, line), nullptr);
    EXPECT_EQ(Element_Use_Count(line), 0);
    Section_Fail_Allocations_After(-1);
    SectionGroup* g = Create_Point_Group(1, line);
    SectionNode* node = Create_Section_Node(1, 0, 0);
    Section_Fail_Allocations_After(0);
    EXPECT_EQ(Add_Group_Point(g, node, 1.0), nullptr);
    EXPECT_EQ(Element_Use_Count(node), 0);
    Section_Fail_Allocations_After(-1);
    EXPECT_EQ(Count_Group_Points(g), 0);
    Free_Section_Group(g);
    Free_Section_Node(node);
    Free_Stress_Strain_Line(line);
    Free_Section_Model(model);
}

// A line that refers to another line of the same model, before or after
// it: the model frees both without touching a freed line (the sanitizer
// build sees a use after free otherwise).
TEST(SectionModel, FreesLinesThatReferToEachOther) {
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "refers to the line before it" : "refers to the line after it");
        SectionModel* model = Create_Section_Model(1, 0);
        StressStrainLine* a = gensection_test::New_Line(2, 1);
        StressStrainLine* b = gensection_test::New_Line(2, 2);
        Add_Section_Law(model, a);
        Add_Section_Law(model, b);
        if (forward)
            Set_Stress_Strain_Line_Reference(b, a, 0.5);
        else
            Set_Stress_Strain_Line_Reference(a, b, 0.5);
        // A line outside the model keeps its use count when a model line that
        // refers to it is freed with the model.
        StressStrainLine* outside = gensection_test::New_Line(2, 3);
        StressStrainLine* c = gensection_test::New_Line(2, 4);
        Add_Section_Law(model, c);
        Set_Stress_Strain_Line_Reference(c, outside, 1.0);
        EXPECT_EQ(Element_Use_Count(outside), 1);
        Free_Section_Model(model);
        EXPECT_EQ(Element_Use_Count(outside), 0);
        Free_Stress_Strain_Line(outside);
    }
}

}  // namespace
