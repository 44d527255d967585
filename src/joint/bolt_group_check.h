// The checks of one side of the connection at the secondary beam ("NT"): the
// bolts through the secondary-beam web (or the T-stem welded into a slotted
// hollow section), the connecting element there and the web at the bolts, in
// a shear half and a normal-force half whose smallest resistances become the
// side's V_Rd_NT and N_Rd_NT.

#ifndef GK_JOINT_BOLT_GROUP_CHECK_H
#define GK_JOINT_BOLT_GROUP_CHECK_H

#include <cstdio>

#include "joint/connection_record.h"

// Checks side (0 right, 1 left) for the load case in result and prints the
// derivation into stream at results_level >= 1. Returns 0 when the checks
// were made, 1 when the side cannot be verified.
//
// The checks at the secondary beam are not built yet: the side's V_Rd_NT and
// N_Rd_NT are set to 0 (not determined) and the result is 0.
int Check_BoltGroup(ConnectionRecord* record, CombinationResult* result, int side, FILE* stream, int results_level,
                    int intermediate_results, int additional_info);

#endif
