// The checks of one side of the connection at the secondary beam ("NT"): the
// bolts through the secondary-beam web (or the T-stem welded into a slotted
// hollow section), the connecting element there and the web at the bolts, in
// a shear half and a normal-force half whose smallest resistances become the
// side's V_Rd_NT and N_Rd_NT.
//
// The bolts form a cross-section of points (unit area each); the loads of
// the side act at the hinge and are distributed elastically over them. Bolt
// shear and bearing follow EN 1993-1-8 Table 3.4 bolt by bolt:
//
//   U_i = T_i / (n_s·F_v,Rd),  bearing U_z,i = T_z,i / F_b,z,Rd, U_y,i = T_y,i / F_b,y,Rd
//   V_Rd = |V_z,Ed| / max U_i,  N_Rd = |N_Ed| / max U_i
//
// Between the bolt checks the plates are checked at their places in the
// lists (nt_plate_checks.h): gross and net shear (ECCS), block tearing,
// bending with shear, buckling (ECCS), tension or compression and bending
// under the normal force.
//
// With ECCS the shear and the normal force are distributed separately, and a
// fin plate must show its plastic redistribution capacity.

#ifndef GK_JOINT_BOLT_GROUP_CHECK_H
#define GK_JOINT_BOLT_GROUP_CHECK_H

#include <cstdio>

#include "joint/connection_record.h"

// Checks side (0 right, 1 left) for the load case in result and prints the
// derivation into stream at results_level >= 1 (per-bolt lines with
// intermediate_results). Writes the side's V_Rd_NT and N_Rd_NT (0 when a half
// is skipped or not determined, 1e20 for a half whose checks are all not
// required, -1 when the plastic redistribution capacity is not ensured) and
// the side's U_v, U_t, U_vt and the flags bit kResultRedistributionNotEnsured
// of result. The record's type is the same after the call as before.
//
// Returns 0 when the checks were made, 1 when the side cannot be verified: a
// component's data check failed, the bolt group cannot carry the
// eccentricity moment, the layout holds more bolts than the check has room
// for, or the plastic redistribution capacity is not ensured.
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
int Check_BoltGroup(ConnectionRecord* record, CombinationResult* result, int side, FILE* stream, int results_level,
                    int intermediate_results, int additional_info);

#endif
