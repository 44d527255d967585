// Verification of a weld joint (EN 1993-1-8, 4.5.3): the design forces on
// the effective weld area are derived from the joint forces (or taken from
// the record), turned into stresses and a resultant, and compared with the
// resistance by the directional method (4.5.3.2, conditions 1 and 2) or the
// simplified method (4.5.3.3). Butt welds welded through are verified
// against 0.9 f_u / γM2 (4.7.1).
//
// Every function writes its derivation at the caller's print level (1 short
// lines, 2 or more the full derivation) and raises the joint's largest
// utilisation U_max; a failed derivation sets U_max to 1000. A check that
// cannot be made (a resistance or strength of 0) is a failure, never a
// proof. Zero throats and lengths are reported with the error mark and never
// divided by.
//
// In printed lines the subscript "s" stands for perpendicular (⊥), "p" for
// parallel (∥) to the weld axis.

#ifndef GK_COMPONENT_WELD_JOINT_CHECK_H
#define GK_COMPONENT_WELD_JOINT_CHECK_H

#include <cstdio>

#include "component/weld_joint_record.h"

// Derives F_sig, F_tau_s and F_tau_p from the joint forces and l_eff.
// 1 when l_eff < 0.001 (the three become 0), else 0.
int Weld_Joint_Forces(WeldJointRecord* joint, FILE* list, int level);

// sig_s, tau_s and tau_p; with method 0 from Weld_Joint_Forces, otherwise
// from the stored forces per length. 1 on failure (the stresses become 0).
int Weld_Joint_Stresses(WeldJointRecord* joint, FILE* list, int level);

// The resultant force per length F_w_Ed_res (and F_w_Ed, sig_w_Ed) by the
// method. 1 on failure (F_w_Ed_res becomes 0).
int Weld_Resultant_Force(WeldJointRecord* joint, FILE* list, int level);

// Simplified or directional verification (bit 0x8 of flags). label is the
// subscript of the printed utilisation. 1 on a failed derivation, a negative
// strength or resistance, or a check that could not be made; else 0.
int Weld_Directional_Check(WeldJointRecord* joint, FILE* list, int level, const char* label);

// The same for butt welds welded through, or counting as such because their
// throat fills the plate; other butt welds go to Weld_Directional_Check.
int Weld_Butt_Through_Check(WeldJointRecord* joint, FILE* list, int level, const char* label);

// U = F_w_Ed_res / F_w_Rd of the simplified method: a value between 1 and
// 1.001 counts as 1; printed as the utilisation line, U_max raised. Returns U.
double Weld_Simplified_Utilisation(WeldJointRecord* joint, FILE* list, const char* label);

#endif
