// The calculation copy of the connection: the print run rebuilds it from the
// caller's record at the start of every run, and the design checks and the
// printouts of the run read their input from it and write their per-load-case
// results into its CombinationResult array. It lives until the next run.
//
// Also the table of load cases the design uses: the one the set's selector
// puts in force.

#ifndef GK_REPORT_CALC_CONNECTION_RECORD_H
#define GK_REPORT_CALC_CONNECTION_RECORD_H

#include "joint/connection_record.h"

extern ConnectionRecord CalcConnectionRecord;

// The cases of the table in force (the first or the second), or null when
// the selector puts none in force or the set is null.
const JointLoadCase* Active_Load_Table(const JointLoadSet* loads);

// Frees what the copy owns and gives it a record's initial values. For the
// start of a run and for tests.
void Reset_Calc_Connection_Record();

#endif
