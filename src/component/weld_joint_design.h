// Design of one weld joint: the input check of the weld and its plates, the
// verification by kind (a fillet weld on both faces of an oblique joint,
// butt, slot and plug welds; EN 1993-1-8, 4.3 to 4.5 and 4.7), the required
// throat of fillet welds with packing plates (4.11), and the whole
// derivation with its verdict in the printed list; and the joint's printout.
//
// Callers build a WeldJointRecord with Init_Weld_Joint, copy the weld and
// the plates into it, set safety, verify and the switches, and read U_max,
// status, F_w_Rd, f_1w_d, f_2w_d, a_req and l_eff afterwards.
//
// status bits: 1 an input error or a failed verification, 2 a failed
// verification; after either U_max is -1. A check that could not be made
// (no resistance) is a failed verification.

#ifndef GK_COMPONENT_WELD_JOINT_DESIGN_H
#define GK_COMPONENT_WELD_JOINT_DESIGN_H

#include <cstdio>

#include "component/weld_joint_record.h"

struct ListNotes;

inline constexpr int kWeldStatusFailed = 1;
inline constexpr int kWeldStatusNotVerified = 2;

// Designs the joint. label is the subscript of printed utilisations. notes
// are those of the list the design writes into (null: the design's own): its
// lines raise them, its closing explains and lowers them. 1 when the input
// check or a verification failed (U_max is then -1), else 0.
int Design_Weld_Joint(WeldJointRecord* joint, FILE* list, int level, int show, const char* label,
                      ListNotes* notes = nullptr);

// The input check: constructive limits of the weld and the plates, the hole
// rules of slot and plug welds, and l_eff. May limit the weld's e, normalise
// its theta and a plug weld's l, and reduce the forces of slot and plug
// welds to shear; never changes the throat a. 1 when a rule is violated.
int Check_Weld_Joint_Input(WeldJointRecord* joint, FILE* list, int show, int print_passing,
                           ListNotes* notes = nullptr);

// The joint's description (weld, plates and, with verify, the design
// values). extra_plate_flags are added to the plates' print flags. Nothing
// without a list.
void Print_Weld_Joint(const WeldJointRecord* joint, FILE* list, int extra_plate_flags);

#endif
