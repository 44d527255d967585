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

#include <cmath>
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

// Entries the design could not take as entered: a force on a side without a
// beam, a lateral shear the EC 3 design leaves out, a partial factor at or
// below 0 (a value that is no finite number the input file cannot carry:
// the data check's own tests feed it). Each is refused by the data check with a line that names the
// field, its value and why; the list never says proven.
struct RefusedEntry {
    const char* what;
    const char* example;
    void (*change)(ConnectionRecord* r);
    const char* finding;  // the line after the program's line prefix, without its mark
};

// The load table the design reads.
JointLoadCase* In_Force(ConnectionRecord* r) {
    return r->loads.active == kLoadTableFirst ? r->loads.cases_a : r->loads.cases_b;
}

// The bundled fin plate carries its load on the right side only.
void Load_Only_On_The_Left(ConnectionRecord* r) {
    for (int i = 0; i < r->loads.count; ++i) {
        JointLoadCase& c = In_Force(r)[i];
        c.N2 = c.N1, c.V2z = c.V1z, c.V2y = c.V1y;
        c.N1 = c.V1z = c.V1y = 0.0;
    }
}

void User_Factors(ConnectionRecord* r) {
    r->safety.normed = 0;
    r->safety.gamma_M0 = 1.0, r->safety.gamma_M2 = 1.25, r->safety.gamma_M3 = 1.25, r->safety.gamma_M7 = 1.1;
}

const RefusedEntry kRefusedEntries[] = {
    {"fin plate: the load moved to the side without a beam", "fin_plate", Load_Only_On_The_Left,
     cp850("Träger links: Fehler Schnittgröße Lk 1: Querkraft V╬\\2,Ed╬r = ")},
    {"fin plate: 4000 kN on the side without a beam", "fin_plate",
     [](ConnectionRecord* r) { In_Force(r)[0].V2z = 4e6; },
     cp850("Träger links: Fehler Schnittgröße Lk 1: Querkraft V╬\\2,Ed╬r = 4000.0 kN auf einer Seite ohne Träger "
           "wird nicht nachgewiesen")},
    {"fin plate: N_2 = 500 kN on the side without a beam", "fin_plate",
     [](ConnectionRecord* r) { In_Force(r)[0].N2 = 5e5; },
     cp850("Träger links: Fehler Schnittgröße Lk 1: Normalkraft N╬\\2,Ed╬r = 500.0 kN auf einer Seite ohne Träger "
           "wird nicht nachgewiesen")},
    {"bolted cleats: V_1y = 80 kN", "cleats_bolted", [](ConnectionRecord* r) { In_Force(r)[0].V1y = 8e4; },
     cp850("Träger rechts: Fehler Schnittgröße Lk 1: seitliche Querkraft V╬\\1y,Ed╬r = 80.0 kN wird bei diesem "
           "Anschluss nicht berücksichtigt (nur beim Fahnenblech, konventionell nach EC 3)")},
    {"end plate: V_1y = 80 kN", "end_plate", [](ConnectionRecord* r) { In_Force(r)[0].V1y = 8e4; },
     cp850("Träger rechts: Fehler Schnittgröße Lk 1: seitliche Querkraft V╬\\1y,Ed╬r = 80.0 kN wird bei diesem "
           "Anschluss nicht berücksichtigt (nur beim Fahnenblech, konventionell nach EC 3)")},
    {"fin plate by ECCS: V_1y = 80 kN", "fin_plate",
     [](ConnectionRecord* r) { r->method = kMethodEccs, In_Force(r)[0].V1y = 8e4; },
     cp850("Träger rechts: Fehler Schnittgröße Lk 1: seitliche Querkraft V╬\\1y,Ed╬r = 80.0 kN wird bei diesem "
           "Anschluss nicht berücksichtigt (nur beim Fahnenblech, konventionell nach EC 3)")},
    {"fin plate: V_1y = 12 kN without V_1z", "fin_plate",
     [](ConnectionRecord* r) {
         JointLoadCase& c = In_Force(r)[0];
         c.N1 = c.V1z = 0.0, c.V1y = 1.2e4;
     },
     cp850("Träger rechts: Fehler Schnittgröße Lk 1: seitliche Querkraft V╬\\1y,Ed╬r = 12.0 kN wird ohne Querkraft "
           "V╬\\z,Ed╬r nicht berücksichtigt (Bezugsgröße der Querkrafttragfähigkeit)")},
    {"γM2 = 0", "fin_plate", [](ConnectionRecord* r) { User_Factors(r), r->safety.gamma_M2 = 0.0; },
     cp850("Fehler Kennwert: Teilsicherheitsbeiwert γ╬\\M2╬r = 0.00, zulässig > 0")},
    {"γM0 = -1", "end_plate", [](ConnectionRecord* r) { User_Factors(r), r->safety.gamma_M0 = -1.0; },
     cp850("Fehler Kennwert: Teilsicherheitsbeiwert γ╬\\M0╬r = -1.00, zulässig > 0")},
    {"γM7 = 0", "cleats_bolted_welded", [](ConnectionRecord* r) { User_Factors(r), r->safety.gamma_M7 = 0.0; },
     cp850("Fehler Kennwert: Teilsicherheitsbeiwert γ╬\\M7╬r = 0.00, zulässig > 0")},
};

TEST_F(UnprovableInputs, NoListProvesAnEntryTheDesignCannotTake) {
    for (const RefusedEntry& row : kRefusedEntries) {
        SCOPED_TRACE(row.what);
        const std::string input = Example_Input_Changed(row.example, [&row](ConnectionRecord* r) {
            if (r->loads.count < 1 || r->side[kSideLeft].present) return false;
            row.change(r);
            return true;
        });
        ASSERT_FALSE(input.empty());
        const std::string list = Batch_List(row.example, input);
        ASSERT_FALSE(list.empty());
        const size_t at = list.find(std::string(" ") + row.finding);
        ASSERT_NE(at, std::string::npos) << "no line " << row.finding;
        const size_t end = list.find('\n', at);
        EXPECT_NE(list.substr(at, end - at).find(Mark_Error()), std::string::npos) << "the line has its mark";
        EXPECT_NE(list.find(cp850("Fehler in den Eingabedaten !!")), std::string::npos);
        EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
    }
}

}  // namespace
