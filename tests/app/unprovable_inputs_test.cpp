// Batch runs of connections that cannot be proven: each bundled example with
// one part its type is made with taken away (a bolt row, a weld, a throat
// below the smallest one). Each list must report the data check's finding and
// must never end "Nachweis erbracht".
//
// A row of kUnprovableInputs names the example, what it changes on the
// example's record (on its right side), and the finding the list must show.
// The input file is the example's own with the connection block written anew
// from the changed record; the annex block after it stays as it is.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"

namespace {

using platform_test::TempFolder;

struct UnprovableInput {
    const char* what;
    const char* example;                   // folder under examples/
    void (*change)(ConnectionSide* side);  // on the example's right side
    const char* finding;                   // the data check's line after the side label, without its mark
};

const UnprovableInput kUnprovableInputs[] = {
    {"cleats bolted/welded: no bolt row at the main beam", "cleats_bolted_welded",
     [](ConnectionSide* s) { s->n_z_ht = 0; }, cp850("Fehler Schraubenanzahl am Hauptträger: n╬\\z╬r = 0 < 1")},
    {"cleats bolted/welded: no weld at the cleat legs", "cleats_bolted_welded", [](ConnectionSide* s) { s->a_w = 0.0; },
     cp850("Fehler Nahtdicke: a╬\\w╬r = 0.0 mm < a╬\\min╬r = 3 mm")},
    {"cleats bolted/welded: cleat welds of 2.9 mm", "cleats_bolted_welded", [](ConnectionSide* s) { s->a_w = 2.9; },
     cp850("Fehler Nahtdicke: a╬\\w╬r = 2.9 mm < a╬\\min╬r = 3 mm")},

    {"cleats bolted/bolted: no bolt row at the main beam", "cleats_bolted", [](ConnectionSide* s) { s->n_z_ht = 0; },
     cp850("Fehler Schraubenanzahl am Hauptträger: n╬\\z╬r = 0 < 1")},
    {"cleats bolted/bolted: no vertical row at the secondary beam", "cleats_bolted",
     [](ConnectionSide* s) { s->n_z = 0; }, cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\z╬r = 0 < 1")},
    {"cleats bolted/bolted: no horizontal row at the secondary beam", "cleats_bolted",
     [](ConnectionSide* s) { s->n_y = 0; }, cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\x╬r = 0 < 1")},

    {"end plate: no bolt row at the main beam", "end_plate", [](ConnectionSide* s) { s->n_z_ht = 0; },
     cp850("Fehler Schraubenanzahl am Hauptträger: n╬\\z╬r = 0 < 1")},
    {"end plate: no weld", "end_plate", [](ConnectionSide* s) { s->a_w = 0.0; },
     cp850("Fehler Nahtdicke: a╬\\w╬r = 0.0 mm < a╬\\min╬r = 3 mm")},
    {"end plate: welds of 0.5 mm", "end_plate", [](ConnectionSide* s) { s->a_w = 0.5; },
     cp850("Fehler Nahtdicke: a╬\\w╬r = 0.5 mm < a╬\\min╬r = 3 mm")},

    {"fin plate: no vertical row", "fin_plate", [](ConnectionSide* s) { s->n_z = 0; },
     cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\z╬r = 0 < 1")},
    {"fin plate: no horizontal row", "fin_plate", [](ConnectionSide* s) { s->n_y = 0; },
     cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\x╬r = 0 < 1")},
    {"fin plate: no weld at the main beam", "fin_plate", [](ConnectionSide* s) { s->a_w = 0.0; },
     cp850("Fehler Nahtdicke: a╬\\w╬r = 0.0 mm < a╬\\min╬r = 3 mm")},
    {"fin plate: welds of 2.9 mm", "fin_plate", [](ConnectionSide* s) { s->a_w = 2.9; },
     cp850("Fehler Nahtdicke: a╬\\w╬r = 2.9 mm < a╬\\min╬r = 3 mm")},
};

const char* const kRightLabel = cp850("Träger rechts: ");

class UnprovableInputs : public JointTest {
protected:
    TempFolder work;

    // The example's input file with its connection block written from the
    // record as read and changed; empty when the example cannot be read.
    std::string Changed_Input(const char* example, void (*change)(ConnectionSide*)) {
        return Example_Input_Changed(example, [change](ConnectionRecord* record) {
            if (!record->side[kSideRight].present) return false;
            if (change != nullptr) change(&record->side[kSideRight]);
            return true;
        });
    }

    std::string Batch_List(const char* example, const std::string& input) {
        return Example_Batch_List(work, example, input);
    }
};

const std::string Proven() { return std::string("\xce" "B") + Verdict_Proven(); }

// The harness itself: an example written anew without a change is still
// proven, so the refusals below come from the changes alone.
TEST_F(UnprovableInputs, AnExampleWrittenAnewIsStillProven) {
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"}) {
        SCOPED_TRACE(example);
        const std::string input = Changed_Input(example, nullptr);
        ASSERT_FALSE(input.empty());
        const std::string list = Batch_List(example, input);
        EXPECT_NE(list.find(Proven()), std::string::npos);
        EXPECT_EQ(list.find(Mark_Error()), std::string::npos);
    }
}

TEST_F(UnprovableInputs, NoListProvesAConnectionThatLacksAPart) {
    for (const UnprovableInput& row : kUnprovableInputs) {
        SCOPED_TRACE(row.what);
        const std::string input = Changed_Input(row.example, row.change);
        ASSERT_FALSE(input.empty());
        const std::string list = Batch_List(row.example, input);
        ASSERT_FALSE(list.empty());
        const std::string line = std::string(" ") + kRightLabel + row.finding + " " + Mark_Error() + "\n";
        EXPECT_NE(list.find(line), std::string::npos) << "no line " << line;
        EXPECT_NE(list.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);
        EXPECT_EQ(list.find(Proven()), std::string::npos);
        EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
    }
}

}  // namespace
