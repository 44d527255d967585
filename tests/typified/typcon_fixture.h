// Fixtures of the typified-connection tests: the module state back to the
// start of a run, messages recorded instead of shown, and records filled with
// the hand-worked examples of the tests.

#ifndef GK_TESTS_TYPIFIED_TYPCON_FIXTURE_H
#define GK_TESTS_TYPIFIED_TYPCON_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "joint/connection_record.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"
#include "support/scripted_messages.h"
#include "typified/typcon_record.h"

// Module state, list library and grade tables back to the start.
void Reset_Typified_State();

class TypConTest : public ::testing::Test {
protected:
    TypConTest() { Reset_Typified_State(); }
    ~TypConTest() override { Reset_Typified_State(); }
    ScriptedMessages messages;
};

// A cleared record with grade code 5 in all sub-blocks, γ_M 1.1 and an M20
// bolt of the class and kind with a clearance of 2 mm.
void Init_Din_Record(TypConRecord* record, int bolt_class = 0, int mode = 0);

// The fin plate of the hand-worked example: beam H 310, Tf 11, Tw 7; plate
// h_F 230, b_F 120, t_F 10, its top 40 below the beam's (ü); one column at
// e_1x 60; three rows at 85 below the beam's top (45 below the plate's),
// e 70; s 10; V 60 kN; main beam web 9 mm.
void Fill_Fin_Plate_Example(TypConRecord* record);

// The angle cleats of the hand-worked example, right side only: main beam
// H 400, B 180, Tw 9, Tf 14; beam H 250, B 125, Tf 10, Tw 6.5, no notch;
// parametric cleats a_L 80, b_L 60, t_w 8, length 200; s 8; one M20 4.6 bolt
// per angle 100 mm below the beam's top (EdgeVert 150, TopDist 20,
// Overhang 30); V 100 kN.
void Fill_Angle_Cleat_Example(TypConRecord* record);

// The same connection as a connection record (type 0) with the main web
// 20 mm thick, on both sides.
void Fill_Angle_Cleat_Connection(ConnectionRecord* record);

// The end plate of the worked example: main beam h 500, b 200, t 16,
// s 10.2, r 21; beam h 300, b 150, t 10.7, s 7.1, r 15 (no notch); ü 20;
// plate 200 × 160 × 10; three rows of M16 8.8 (Δd 1) at e_1 40, e 60,
// e_2 30, w 100; V 150 kN. The layout mirror is filled.
void Fill_End_Plate_Example(TypConRecord* record);

// The same connection as a connection record (type 2).
void Fill_End_Plate_Connection(ConnectionRecord* record);

// Bolted angle cleats of the hand-worked example: main beam as the end
// plate's; beam H 320, B 160, Tf 11.5, Tw 7.5, R 18 with notch type 2
// (e_T 40, a 100, s_W 10, ü 10); cleats 100 × 60 × 8, 200 long; beam leg one
// column at w_1 55 with two rows at p 70 (first 65); main leg one row at
// EdgeVert 100; M20 4.6 (Δd 2); V 80 kN. The layout mirror is filled.
void Fill_Bolted_Angle_Example(TypConRecord* record);

// The text after the first occurrence of the needle; empty when there is
// none.
std::string Text_After(const std::string& text, const std::string& needle);

// The connection record of the fin-plate example (code DIN 18800, γ_M 1.1):
// a rolled IPE400 main beam (S235, grade-list row 0), a plate girder H 310 ×
// 150 × 11 / 7 on the right, fin plate 230 × 120 × 10 with one column
// (EdgeHor 60) and three rows (EdgeVert 40 + 45 = 85, pitch 70), s 10, M20
// 4.6 with Δd 2 mm, no cleat section from the catalogue.
void Fill_Fin_Plate_Connection(ConnectionRecord* record);

// A connection record that releases itself.
struct ConnectionScope {
    ConnectionRecord record;
    ConnectionScope() { ConnectionRecord_Init(&record); }
    ~ConnectionScope() { ConnectionRecord_Release(&record); }
    ConnectionScope(const ConnectionScope&) = delete;
    ConnectionScope& operator=(const ConnectionScope&) = delete;
};

// A run of the typified connections in a folder of its own: the work prefix
// "<folder>/B001", DATA the build's data folder (PROFIL).
class TypConRunTest : public TypConTest {
protected:
    platform_test::TempFolder folder;
    platform_test::EnvironmentOverride data{"DATA", GK_BINARY_DIR "/data"};
    TypConRunTest();
    ~TypConRunTest() override;
    std::string Plot(int n) const;  // the path of plot file n
};

#endif
