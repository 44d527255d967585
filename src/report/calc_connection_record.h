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

// Whether the lateral shear takes part in the design of the calculation
// copy (JointLoads_HasLateralShear). The answer looks at every case of the
// set; the design of each case asks for it, so a pass over the cases holds
// it: while a LateralShearHold lives the answer worked out when it began is
// given, without looking at the cases again. The pass changes neither the
// cases nor the switches the answer depends on. Without a hold the answer
// is worked out at each call.
bool Calc_Has_Lateral_Shear();

class LateralShearHold {
public:
    LateralShearHold();
    ~LateralShearHold();
    LateralShearHold(const LateralShearHold&) = delete;
    LateralShearHold& operator=(const LateralShearHold&) = delete;

private:
    int previous_;
};

#endif
