// The checks of one side of the connection at the main beam ("HT"): the
// bolts that join the connecting element (an angle leg, the end plate or the
// flange of a T-section) to the main-beam web, column flange or plate, the
// element itself and the main-beam member at the bolts, to EN 1993-1-8
// (Table 3.4 for the bolts, 3.6 and 6.2 for the plates), by the conventional
// method or the ECCS method.
//
// Every check numbers the resistance it yields, V_Rd,1, V_Rd,2, ... for
// shear and N_Rd,1, ... for the normal force; the smallest above 0.001 (the
// first of equal ones) is the side's resistance at the main beam. With
// angle cleats each angle carries half of the side's forces.

#ifndef GK_JOINT_SIDE_COMPONENTS_H
#define GK_JOINT_SIDE_COMPONENTS_H

#include <cstdio>

#include "joint/connection_record.h"

// Modes of Check_SideComponents.
inline constexpr int kSideModeNormal = 0;
inline constexpr int kSideModeRequiredThickness = 1;

// Checks side (0 right, 1 left) for the load case in combination, or, with
// none, determines its resistance without load case (the conventional
// method then checks the normal force only, and nothing when no_normal_force
// is set). Prints into stream at results_level >= 1 (per-bolt lines with
// intermediate_results). Writes the side's V_Rd_HT and N_Rd_HT (0 when not
// determined), V_Rd_bearing_HT with bearing_check_no_HT, and into the
// combination the side's U_v, U_v_bolts, U_t_bolts, M_T_Ed and the bolt
// bearing utilisations U_y_bolt_HT, U_z_bolt_HT. Mode 1 (only with
// subcomponent_a, angle cleats or T-flange and a load case) determines the
// required thickness t_req of the main-beam member instead.
//
// Returns 0 when every component was computed, 1 when one failed (its data
// check or calculation), when the ECCS bolt group cannot take the
// eccentricity moment, or when the side's bolt layout exceeds 20 rows or 30
// bolts. Report_Heading_Level leaves the call as it entered it.
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
int Check_SideComponents(ConnectionRecord* rec, CombinationResult* combination, int no_normal_force, int side,
                         FILE* stream, int results_level, int intermediate_results, int mode);

// The required thickness of the main-beam web, column flange or plate under
// an end plate: the member's thickness scaled by min_V_Rd over the bearing
// resistance of all bolts on it, at least 3.0 mm, into the side's t_req_HT.
// Nothing for another connection type or an absent side. Returns 1 when the
// bearing component was refused or could not be computed (no thickness is
// stored; an error of the load case being designed), else 0.
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
int Check_RequiredThicknessHT(ConnectionRecord* rec, int side, FILE* stream, double min_V_Rd, int results_level);

#endif
