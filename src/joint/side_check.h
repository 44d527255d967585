// The resistance of one side at the main beam without a load case, framed in
// the printed list: the print run determines it once per run for an end
// plate designed by the ECCS method, before the load cases.

#ifndef GK_JOINT_SIDE_CHECK_H
#define GK_JOINT_SIDE_CHECK_H

#include <cstdio>

#include "joint/connection_record.h"

// Runs Check_SideComponents of side (0 right, 1 left) without load case
// (no_normal_force passed on) and, with subcomponent_a, the required
// thickness of the main-beam member from the side's V_Rd_HT. With both sides
// present and a stream the side gets its own heading "Anschluss rechts" /
// "Anschluss links" (its bookmark closed at the end), the required-thickness
// heading standing at the side heading's level. Returns 1 when a component
// failed or, with subcomponent_a, the required thickness could not be
// determined (it stands in for the member's bearing check), else 0; 0 for
// an absent side, which prints nothing.
// Report_Heading_Level leaves the call as it entered it.
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
int Check_Side(ConnectionRecord* rec, int side, int no_normal_force, FILE* stream, int results_level,
               int intermediate_results);

#endif
