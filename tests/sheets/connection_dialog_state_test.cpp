// The dialog state of the input pages and its transfer to the record.

#include <gtest/gtest.h>

#include "joint/connection_record.h"
#include "sheets/connection_dialog_state.h"
#include "support/connection_fixture.h"

namespace {

// Fixture for the transfer between record and dialog state. The tests follow one path: fill the
// record, load it with Record_To_Dialog, change Dialog_State as a user would, write back with
// Dialog_To_Record and look at the record. Dialog_State is shared by the whole program, so it is
// reset before and after each test; otherwise one test's entries would reach the next.
class DialogTransferTest : public JointTest {
protected:
    OwnedRecord record;
    void SetUp() override {
        JointTest::SetUp();
        Reset_Connection_Dialog_State();
        ConnectionRecord_SetDefaults(record.get());
    }
    void TearDown() override {
        Reset_Connection_Dialog_State();
        JointTest::TearDown();
    }
};

// The dialog holds counts as doubles. A tenth is added before the fraction is cut off: 2.95 gives
// 3.05 and so 3, while 2.85 gives 2.95 and so 2. Only the horizontal count is then held to 1..20,
// so 25 becomes 20 and 0 becomes 1; the other two pass 25 and 0 through.
TEST_F(DialogTransferTest, CountsAreTruncatedAfterATenthAndTheHorizontalOneStaysInTheLayout) {
    struct Row {
        double value;
        int count;
        int horizontal;
    };
    for (const Row& row : {Row{2.95, 3, 3}, Row{2.85, 2, 2}, Row{25.0, 25, 20}, Row{0.0, 0, 1}}) {
        SCOPED_TRACE(row.value);
        // Loaded anew in each pass: the two transfers belong together as a pair, since they also
        // convert the fasteners' units there and back.
        Record_To_Dialog(record.get());
        Dialog_State.mb_rows[kSideRight] = row.value;
        Dialog_State.sb_rows_vertical[kSideRight] = row.value;
        Dialog_State.sb_rows_horizontal[kSideRight] = row.value;
        Dialog_To_Record(record.get());
        EXPECT_EQ(record->side[kSideRight].n_z_ht, row.count);
        EXPECT_EQ(record->side[kSideRight].n_z, row.count);
        EXPECT_EQ(record->side[kSideRight].n_y, row.horizontal);
    }
}

TEST_F(DialogTransferTest, ANewBoltRowStartsAtThePitchOfTheRowBefore) {
    ConnectionSide& side = record->side[kSideRight];
    struct Layout {
        const char* name;
        double* spacing;
        int* count;
        double* rows;
    };
    // The pointers let one loop drive all three layouts. They point into the record and
    // Dialog_State themselves, so they see what the transfers write.
    const Layout layouts[] = {
        {"main beam", side.e_z_ht, &side.n_z_ht, &Dialog_State.mb_rows[kSideRight]},
        {"vertical", side.d_z, &side.n_z, &Dialog_State.sb_rows_vertical[kSideRight]},
        {"horizontal", side.d_y, &side.n_y, &Dialog_State.sb_rows_horizontal[kSideRight]},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        *l.count = 3;
        // Zero means "no spacing held". Clearing each slot first keeps values from the defaults
        // from being taken for held ones.
        for (int k = 0; k < kLayoutSlots; ++k) l.spacing[k] = 0.0;
        l.spacing[0] = 40.0, l.spacing[1] = 70.0, l.spacing[2] = 65.0;
        l.spacing[4] = 55.0;  // a spacing the layout held before stays
        Record_To_Dialog(record.get());
        *l.rows = 6;
        // Growing from 3 to 6 rows fills slots 3 to 5 in order: slot 3 is empty and takes 65 from
        // slot 2, slot 4 keeps its 55, and slot 5 takes 55 from slot 4, not the 65 further up.
        Dialog_To_Record(record.get());
        EXPECT_EQ(*l.count, 6);
        EXPECT_EQ(l.spacing[0], 40.0);
        EXPECT_EQ(l.spacing[2], 65.0);
        EXPECT_EQ(l.spacing[3], 65.0);
        EXPECT_EQ(l.spacing[4], 55.0);
        EXPECT_EQ(l.spacing[5], 55.0);
        EXPECT_EQ(l.spacing[6], 0.0);  // beyond the rows
    }
}

// A second row or column has no spacing before it to start at: it starts at
// the smallest spacing rounded up to 5 mm, never on the first one. M20 in
// holes of d_0 = 22: p_1 = 2.2 * 22 = 48.4 -> 50 mm (rows one above the
// other), p_2 = 2.4 * 22 = 52.8 -> 55 mm (columns side by side); a spacing
// the layout still holds stays.
TEST_F(DialogTransferTest, ASecondRowOrColumnStartsAtTheSmallestSpacing) {
    ConnectionSide& side = record->side[kSideRight];
    struct Layout {
        const char* name;
        double* spacing;
        int* count;
        double* rows;
        double first;
    };
    const Layout layouts[] = {
        {"main beam", side.e_z_ht, &side.n_z_ht, &Dialog_State.mb_rows[kSideRight], 50.0},
        {"vertical", side.d_z, &side.n_z, &Dialog_State.sb_rows_vertical[kSideRight], 50.0},
        {"horizontal", side.d_y, &side.n_y, &Dialog_State.sb_rows_horizontal[kSideRight], 55.0},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        for (const double held : {0.0, 80.0}) {
            *l.count = 1;
            // Starts at 1: slot 0 is no spacing between two rows and keeps its value.
            for (int k = 1; k < kLayoutSlots; ++k) l.spacing[k] = 0.0;
            l.spacing[1] = held;
            Record_To_Dialog(record.get());
            *l.rows = 3;
            Dialog_To_Record(record.get());
            // Slot 2 follows slot 1 in both passes: the main beam gets 50 and 50 when nothing is
            // held, 80 and 80 when slot 1 holds 80.
            const double first = held > 0.0 ? held : l.first;
            EXPECT_EQ(l.spacing[1], first);
            EXPECT_EQ(l.spacing[2], first);
        }
    }
    // Four bolts per main-beam row: the inner bolts start p_x = 55 mm inside
    // the outer ones; a p_x the record holds stays.
    for (const double held : {0.0, 60.0}) {
        // Back to two bolts, because the pass before left 4 here and the change from two to four
        // would not be tested.
        side.n_x_ht = 2;
        side.p_x_ht = held;
        Record_To_Dialog(record.get());
        Dialog_State.mb_four_bolts[kSideRight] = 1;
        Dialog_To_Record(record.get());
        EXPECT_EQ(side.n_x_ht, 4);
        EXPECT_EQ(side.p_x_ht, held > 0.0 ? held : 55.0);
    }
}

// no_check is the inverse of verify, and the four-bolt flag stands for n_x_ht of 4 when set and 2
// when clear.
TEST_F(DialogTransferTest, FlagsAndChoicesGoBothWays) {
    record->verify = 0;
    record->side[kSideLeft].n_x_ht = 4;
    record->side[kSideLeft].bolt_opts_ht = 3;  // bit 0 is the thread
    Record_To_Dialog(record.get());
    EXPECT_EQ(Dialog_State.no_check, 1);
    EXPECT_EQ(Dialog_State.mb_four_bolts[kSideLeft], 1);
    EXPECT_EQ(Dialog_State.mb_thread_in_shear[kSideLeft], 1);
    Dialog_State.no_check = 0;
    Dialog_State.mb_four_bolts[kSideLeft] = 0;
    Dialog_To_Record(record.get());
    EXPECT_EQ(record->verify, 1);
    EXPECT_EQ(record->side[kSideLeft].n_x_ht, 2);
    // Of the 3 stored before, only the thread bit comes back; bit 1 is gone after the round trip.
    EXPECT_EQ(record->side[kSideLeft].bolt_opts_ht, 1);
}

TEST_F(DialogTransferTest, TheMainBeamLayoutKeepsTheTopRowsHeight) {
    ConnectionSide& a = record->side[kSideRight];
    ConnectionSide& b = record->side[kSideLeft];
    a.e_z_ht[0] = 40.0, a.ue_o = 10.0, a.h_o = 0.0;
    a.n_z_ht = 3, a.e_z_ht[1] = 70.0, a.e_z_ht[2] = 65.0;
    b.ue_o = 20.0, b.h_o = 5.0;
    // Copies from the right side to the left. The sum e_z_ht[0] + ue_o + h_o stays at 50 on both
    // sides, so only the first slot is adapted to the left side's own offsets; the count and the
    // later spacings are taken over unchanged.
    Copy_Main_Beam_Layout(record.get(), kSideRight, kSideLeft);
    EXPECT_DOUBLE_EQ(b.e_z_ht[0], 25.0);  // 40 + 10 + 0 - 20 - 5
    EXPECT_EQ(b.n_z_ht, 3);
    EXPECT_DOUBLE_EQ(b.e_z_ht[2], 65.0);
}

TEST_F(DialogTransferTest, AChangeCopiesThePresentSidesLayoutAndCarriesOutNotchRequests) {
    ConnectionSide& right = record->side[kSideRight];
    // With the left side absent the right one governs, and its layout is still copied into the
    // absent side's data.
    record->side[kSideLeft].present = 0;
    right.notch_ep_u = 1, right.e_u = 30.0, right.a_u = 80.0;
    Record_To_Dialog(record.get());
    // The request copies the bottom notch's 30 and 80 to the top and is cleared once carried out,
    // so that it does not act again at the next change.
    Dialog_State.req_right_top_as_bottom = 1;
    Dialog_State.req_copy_right_to_left = 1;  // needs both sides: stays
    Apply_Dialog_Change(record.get());
    EXPECT_DOUBLE_EQ(right.e_o, 30.0);
    EXPECT_DOUBLE_EQ(right.a_o, 80.0);
    EXPECT_EQ(Dialog_State.req_right_top_as_bottom, 0);
    EXPECT_EQ(Dialog_State.req_copy_right_to_left, 1);
    EXPECT_EQ(Dialog_State.right_governs, 1);
    EXPECT_EQ(Dialog_State.left_governs, 0);
    EXPECT_EQ(record->side[kSideLeft].n_z_ht, right.n_z_ht);
}

// Both callbacks change the value in place and return the pointer they were given.
// Clamp_Count_Min_One has no upper limit at 30, whereas Clamp_Row_Count brings 30 down to 20 and
// -2 up to 1.
TEST_F(DialogTransferTest, TheCountCallbacksClamp) {
    double v = 0.4;
    EXPECT_EQ(Clamp_Count_Min_One(&v), &v);
    EXPECT_DOUBLE_EQ(v, 1.0);
    v = 30.0;
    Clamp_Count_Min_One(&v);
    EXPECT_DOUBLE_EQ(v, 30.0);
    EXPECT_EQ(Clamp_Row_Count(&v), &v);
    EXPECT_DOUBLE_EQ(v, 20.0);
    v = -2.0;
    Clamp_Row_Count(&v);
    EXPECT_DOUBLE_EQ(v, 1.0);
}

TEST_F(DialogTransferTest, TheSketchFitsTheSmallerScale) {
    Sketch_Frame.width = 400;
    Sketch_Frame.height = 400;
    Fit_Sketch_Frame(record.get());
    EXPECT_GT(Sketch_Frame.scale, 0.0);
    EXPECT_LE(Sketch_Frame.height, 400);
    record->main_height = 0.0;  // nothing to fit
    record->side[kSideRight].h_o = 0.0, record->side[kSideRight].h_u = 0.0;
    // The scale is preset to 0 and the height to 200, so the checks below show that fitting leaves
    // both alone when there is no extent to fit.
    Sketch_Frame = SketchFrame{300, 200, 0.0, 2};
    Fit_Sketch_Frame(record.get());
    EXPECT_EQ(Sketch_Frame.scale, 0.0);
    EXPECT_EQ(Sketch_Frame.height, 200);
}

}  // namespace

// While the sheet is up every fastener of the record holds the form's units
// (cm², kN); the transfer back restores the stored units and checks it.
TEST_F(DialogTransferTest, FastenersHoldFormUnitsWhileTheSheetIsUp) {
    FastenerRecord* fasteners[] = {&record->fastener, &record->side[kSideRight].fastener_a,
                                   &record->side[kSideLeft].fastener_a, &record->side[kSideRight].fastener_b,
                                   &record->side[kSideLeft].fastener_b};
    double A_s[5];
    for (int i = 0; i < 5; ++i) {
        // Must come before the areas are read. The assertion below demands a real area, since with
        // 0 the unit checks would hold whatever the factor.
        Check_Fastener(fasteners[i], nullptr, 0);
        A_s[i] = fasteners[i]->A_s;
        ASSERT_GT(A_s[i], 1.0);
    }
    Record_To_Dialog(record.get());
    // From mm² to cm²: an area of 245 becomes 2.45 while the sheet is up.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(fasteners[i]->A_s, A_s[i] * 0.01, 1e-12) << i;
    Dialog_To_Record(record.get());
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(fasteners[i]->A_s, A_s[i], 1e-9) << i;
}
