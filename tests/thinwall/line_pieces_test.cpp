// Line pieces of the plastic checks and the section model at a position.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "thinwall/dwqb_memory.h"
#include "thinwall/line_pieces.h"
#include "thinwall/model_callbacks.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_calc.h"
#include "gensection/section_model.h"
#include "thinwall_fixture.h"

namespace {

class LinePieces : public ThinWalled {
protected:
    void SetUp() override {
        ThinWalled::SetUp();
        Set_DWQB_Outline_Switch(1);
    }
    void TearDown() override {
        Free_DWQB_Line_Pieces(list);
        ThinWalled::TearDown();
    }
    DwqbLinePieceList* list = nullptr;
};

// Sums of the unit cases V_y and V_z.
double Y_Of_Vy(const DwqbLinePieceList* l) { return l->sums[0]; }
double Z_Of_Vy(const DwqbLinePieceList* l) { return l->sums[1]; }
double Y_Of_Vz(const DwqbLinePieceList* l) { return l->sums[4]; }
double Z_Of_Vz(const DwqbLinePieceList* l) { return l->sums[5]; }

}  // namespace

TEST_F(LinePieces, TheUnitShearForcesAreCarriedExactly) {
    struct Case {
        const char* what;
        void (*build)();
        int pieces, cells;
    };
    const Case cases[] = {
        {"closed box 20 x 10 cm", [] { Build_Tube(20.0, 10.0, 1.0); }, 4, 1},
        {"IPE 300", [] { Build_IPE300(); }, 5, 0},
        {"solid plate 2 x 10 cm", [] {
             Add_DWQB_Node(1, 0, -5);
             Add_DWQB_Node(2, 0, 5);
             Add_DWQB_Line_Constant(1, 1, 2, 2.0);
         }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_DWQB_Model();
        c.build();
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        ASSERT_EQ(Build_DWQB_Line_Pieces(&list, 0), 1);
        EXPECT_EQ(list->count, c.pieces);
        EXPECT_EQ(list->cells, c.cells);
        EXPECT_NEAR(Y_Of_Vy(list), 1.0, 1e-12);
        EXPECT_NEAR(Z_Of_Vz(list), 1.0, 1e-12);
        EXPECT_NEAR(Y_Of_Vz(list), 0.0, 1e-12);
        EXPECT_NEAR(Z_Of_Vy(list), 0.0, 1e-12);
    }
}

// One straight plate b x h = 2 x 10 cm along z: the piece's own values.
TEST_F(LinePieces, APlateIsOnePiece) {
    Add_DWQB_Node(1, 3, -5);
    Add_DWQB_Node(2, 3, 5);
    Add_DWQB_Line_Constant(7, 1, 2, 2.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Build_DWQB_Line_Pieces(&list, 0), 1);
    ASSERT_EQ(list->count, 1);
    const DwqbLinePiece& p = list->first[0];
    EXPECT_EQ(p.line_id, 7);
    EXPECT_NEAR(p.area, 20.0, 1e-9);
    EXPECT_NEAR(p.y_c, 3.0, 1e-9);
    EXPECT_NEAR(p.z_c, 0.0, 1e-9);
    EXPECT_NEAR(p.direction, std::atan2(1.0, 0.0), 1e-12);
    EXPECT_NEAR(p.length, 10.0, 1e-12);
    EXPECT_NEAR(p.t_mean, 2.0, 1e-9);
    EXPECT_NEAR(p.inv_area[0], 1.0 / 20.0, 1e-12);
    // 4 / (t (2A - t²)) = 4 / (2 · (40 - 4)) = 1/18
    EXPECT_NEAR(p.plastic_factor, 1.0 / 18.0, 1e-12);
    // The only line has all of the open torsion.
    EXPECT_NEAR(p.torsion_share, 1.0, 1e-12);
    EXPECT_EQ(p.sub, nullptr);
    // The plate along z carries V_z through its flow; V_y only by the balance.
    EXPECT_NEAR(p.shares[kShareZofVz], 1.0, 1e-12);
    EXPECT_NEAR(p.shares[kShareYofVy], 1.0, 1e-12);
}

// An arc of chord 10 cm and half opening angle phi (sagitta 5 tan(phi/2)):
// k = int(|phi| 16/pi + 0.5) intervals; 0.1 gives 1 (no sub-pieces), 0.5
// gives 3, whose areas, shares and moments add up to the piece's.
TEST_F(LinePieces, ArcLinesGetSubPiecesByTheirOpeningAngle) {
    struct Case {
        double phi;
        int subs;
    };
    for (const Case c : {Case{0.1, 0}, Case{0.5, 3}}) {
        SCOPED_TRACE(c.phi);
        Reset_DWQB_Model();
        Add_DWQB_Node(1, -5, 0);
        Add_DWQB_Node(2, 5, 0);
        Add_Line(1, 1, 2, LineParams(0.5).Sagitta(5.0 * std::tan(c.phi / 2.0)));
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        const DwqbLine* line = Dwqb_Current_Model()->line_head;
        ASSERT_NEAR(std::fabs(line->geom.phi), c.phi, 1e-9);
        ASSERT_EQ(Build_DWQB_Line_Pieces(&list, 0), 1);
        const DwqbLinePiece& p = list->first[0];
        if (c.subs == 0) {
            EXPECT_EQ(p.sub, nullptr);
            continue;
        }
        ASSERT_NE(p.sub, nullptr);
        ASSERT_EQ(p.sub->count, c.subs);
        double area = 0.0, share = 0.0;
        for (int i = 0; i < p.sub->count; ++i) {
            const DwqbLinePiece& s = p.sub->first[i];
            area += s.area;
            share += s.shares[kShareYofVy];
            EXPECT_EQ(s.line_id, 1);
            EXPECT_EQ(s.sub, nullptr);
            EXPECT_EQ(s.t_mean, p.t_mean);
            // Direction of the interval's middle: chord angle - phi s_mid.
            const double s_mid = -1.0 + (2.0 * i + 1.0) / c.subs;
            EXPECT_NEAR(s.direction, line->geom.theta - line->geom.phi * s_mid, 1e-12);
        }
        EXPECT_NEAR(area, p.area, 1e-9 * p.area);
        EXPECT_NEAR(share, p.shares[kShareYofVy], 1e-12);
        // The sums run over the leaves, the three sub-pieces; the line
        // integrals already carry V_y within 1e-5, so nothing is spread.
        EXPECT_NEAR(Y_Of_Vy(list), 1.0, 1e-5);
        // The middle sub-piece's centroid lies on the arc's axis of symmetry.
        EXPECT_NEAR(p.sub->first[1].y_c, 0.0, 1e-9);
    }
}

TEST_F(LinePieces, PiecesAreSortedByLineIdAndTheListIsReused) {
    // Line ids in an order that the shear chains do not follow.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 10);
    Add_DWQB_Node(4, 20, 10);
    Add_DWQB_Line_Constant(30, 2, 3, 1.0);
    Add_DWQB_Line_Constant(10, 3, 4, 1.0);
    Add_DWQB_Line_Constant(20, 1, 2, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Build_DWQB_Line_Pieces(&list, 0), 1);
    EXPECT_EQ(Sort_DWQB_Line_Pieces(list), 3);
    EXPECT_EQ(list->first[0].line_id, 10);
    EXPECT_EQ(list->first[1].line_id, 20);
    EXPECT_EQ(list->first[2].line_id, 30);
    EXPECT_EQ(Sort_DWQB_Line_Pieces(nullptr), 0);

    DwqbLinePieceList* before = list;
    ASSERT_EQ(Build_DWQB_Line_Pieces(&list, 2), 1);
    EXPECT_EQ(list, before);
    EXPECT_EQ(list->capacity, 3);
    ASSERT_EQ(Build_DWQB_Line_Pieces(&list, 8), 1);
    EXPECT_EQ(list->capacity, 8);
    EXPECT_EQ(list->count, 3);
}

TEST_F(LinePieces, FailuresLeaveNoList) {
    EXPECT_EQ(Build_DWQB_Line_Pieces(nullptr, 0), 0);
    Build_IPE300();
    // Not calculated: no result tree.
    EXPECT_EQ(Build_DWQB_Line_Pieces(&list, 0), 0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    Set_DWQB_Allocation_Failure(0);
    EXPECT_EQ(Build_DWQB_Line_Pieces(&list, 0), 0);
    EXPECT_EQ(list, nullptr);
    Set_DWQB_Allocation_Failure(-1);
    EXPECT_EQ(Build_DWQB_Line_Pieces(&list, 0), 1);
    EXPECT_EQ(Fill_DWQB_Line_Piece(nullptr, &list->first[0]), 0);
    EXPECT_EQ(list->first[0].line_id, 0);
}

// A line of type 1 (a seam: topology and shear flow, no area in the section)
// keeps its piece, but its outline group in the general model has no edges.
TEST_F(LinePieces, ASeamHasAPieceButNoOutlineArea) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 20, 0);
    Add_DWQB_Node(3, 20, 10);
    Add_DWQB_Node(4, 0, 10);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 2, 3, 1.0);
    Add_DWQB_Line_Constant(3, 3, 4, 1.0);
    Add_Line(4, 4, 1, LineParams(1.0), 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Build_DWQB_Line_Pieces(&list, 0), 1);
    Sort_DWQB_Line_Pieces(list);
    ASSERT_EQ(list->count, 4);
    EXPECT_EQ(list->first[3].line_type, 1);
    EXPECT_EQ(list->first[0].line_type, 0);
    const double p[5] = {23.5, 21000.0, 0.0, 0.0, 0.0};
    SectionModel* model = Get_DWQB_Outline_Model(p);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(Find_DWQB_Outline_Group(model, 4), nullptr);
    EXPECT_EQ(Count_Group_Edges(Find_DWQB_Outline_Group(model, 4)), 0);
    EXPECT_GT(Count_Group_Edges(Find_DWQB_Outline_Group(model, 1)), 3);
}

// ---- The section model at a position.

namespace {

struct Recorder {
    std::vector<double> requests;
    std::vector<SectionModel*> released;
    SectionModel* answer = nullptr;
    std::intptr_t words[6] = {};
};

SectionModel* Request(const double* x, void* context) {
    auto* r = static_cast<Recorder*>(context);
    r->requests.push_back(*x);
    return r->answer;
}

void Release(SectionModel* model, void* context) { static_cast<Recorder*>(context)->released.push_back(model); }

int32_t Call(const std::intptr_t words[6], void* context) {
    auto* r = static_cast<Recorder*>(context);
    for (int i = 0; i < 6; ++i) r->words[i] = words[i];
    return 42;
}

class ModelAtPosition : public ThinWalled {
protected:
    void SetUp() override {
        ThinWalled::SetUp();
        Set_DWQB_Outline_Switch(1);
        table = DwqbModelCallbacks{Request, Call, Release, &recorder};
    }
    Recorder recorder;
    SectionModel fake_a{}, fake_b{};
    DwqbModelCallbacks table{};
};

}  // namespace

TEST_F(ModelAtPosition, TheSamePositionAsksOnce) {
    EXPECT_EQ(Set_DWQB_Model_Callbacks(&table), nullptr);
    EXPECT_EQ(Get_DWQB_Model_Callbacks(), &table);
    recorder.answer = &fake_a;
    const double x = 1.5, same = 1.5 + 5e-9, other = 1.5 + 2e-8;
    EXPECT_EQ(Get_DWQB_Model_At_Position(&x), &fake_a);
    EXPECT_EQ(Get_DWQB_Model_At_Position(&same), &fake_a);
    EXPECT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(Current_DWQB_Model_At_Position(), &fake_a);
    // 2e-8 away: the first model goes back, the request slot is asked again.
    recorder.answer = &fake_b;
    EXPECT_EQ(Get_DWQB_Model_At_Position(&other), &fake_b);
    EXPECT_EQ(recorder.requests.size(), 2u);
    ASSERT_EQ(recorder.released.size(), 1u);
    EXPECT_EQ(recorder.released[0], &fake_a);
    // Freeing the thin-walled model gives the kept one back.
    Free_DWQB_Model();
    ASSERT_EQ(recorder.released.size(), 2u);
    EXPECT_EQ(recorder.released[1], &fake_b);
    EXPECT_EQ(Current_DWQB_Model_At_Position(), nullptr);
    Set_DWQB_Model_Callbacks(nullptr);
}

TEST_F(ModelAtPosition, AFailedRequestIsRememberedForItsPosition) {
    Set_DWQB_Model_Callbacks(&table);
    const double x = 3.0, y = 4.0;
    EXPECT_EQ(Get_DWQB_Model_At_Position(&x), nullptr);
    recorder.answer = &fake_a;
    EXPECT_EQ(Get_DWQB_Model_At_Position(&x), nullptr);
    EXPECT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(Get_DWQB_Model_At_Position(&y), &fake_a);
    EXPECT_EQ(recorder.requests.size(), 2u);
    // Without outlines nothing is asked.
    Set_DWQB_Outline_Switch(0);
    EXPECT_EQ(Get_DWQB_Model_At_Position(&x), nullptr);
    EXPECT_EQ(Current_DWQB_Model_At_Position(), nullptr);
    EXPECT_EQ(recorder.requests.size(), 2u);
    EXPECT_EQ(Get_DWQB_Model_At_Position(nullptr), nullptr);
    Set_DWQB_Model_Callbacks(nullptr);
}

TEST_F(ModelAtPosition, GeneralRequestsAreForwarded) {
    const std::intptr_t words[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Call_DWQB_Model_Callback(words), 0);
    Set_DWQB_Model_Callbacks(&table);
    EXPECT_EQ(Call_DWQB_Model_Callback(words), 42);
    EXPECT_EQ(recorder.words[5], 6);
    DwqbModelCallbacks no_call{Request, nullptr, Release, &recorder};
    Set_DWQB_Model_Callbacks(&no_call);
    EXPECT_EQ(Call_DWQB_Model_Callback(words), 0);
    Set_DWQB_Model_Callbacks(nullptr);
}
