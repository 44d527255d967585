// Fixtures of the typified-connection tests: the module state back to the
// start of a run, messages recorded instead of shown, and records filled with
// the hand-worked examples of the tests.

#ifndef GK_TESTS_TYPIFIED_TYPCON_FIXTURE_H
#define GK_TESTS_TYPIFIED_TYPCON_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "support/list_capture.h"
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
// h_F 230, b_F 120, t_F 10; one column at e_1x 60; three rows at e_1 85,
// e 70; s 10; V 60 kN; main beam web 9 mm.
void Fill_Fin_Plate_Example(TypConRecord* record);

// The text after the first occurrence of the needle; empty when there is
// none.
std::string Text_After(const std::string& text, const std::string& needle);

#endif
