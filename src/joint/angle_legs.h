// The resistance of one side of the connection for one load case: the checks
// at the main beam and, as the connection type asks, at the secondary beam,
// and the smaller of their resistances as the side's min V_Rd and min N_Rd.

#ifndef GK_JOINT_ANGLE_LEGS_H
#define GK_JOINT_ANGLE_LEGS_H

#include <cstdio>

#include "joint/connection_record.h"

// Runs the side checks of side (0 right, 1 left) for the load case in result
// by connection type: end plate and cleats bolted/welded at the main beam
// (with a hollow secondary beam also at the secondary beam, which then does
// not enter the minimum), cleats bolted/bolted at both, a fin plate at the
// secondary beam only. Stores min_V_Rd and min_N_Rd of the side (0 counts as
// not determined and is skipped) when every check succeeded; with
// subcomponent_a set the required thickness follows. Prints the side's
// section into stream (null: nothing), with its own heading "Anschluss ..."
// when both sides are present.
//
// Returns 1 when a check failed (min_V_Rd and min_N_Rd keep their values),
// else 0, also for an absent side or one without load. The side's N_Ed and
// Report_Heading_Level leave the call as they entered it.
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
int Check_AngleLegs(ConnectionRecord* record, CombinationResult* result, int side, FILE* stream, int results_level,
                    int intermediate_results, int additional_info);

// The smaller of two resistances, a value within 0.001 of 0 (not
// determined) left out; 0 when both are.
double Min_Resistance(double a, double b);

#endif
