// The width-to-thickness (c/t) check of every plate part of a member's
// section under given internal forces, against the limits of class 2
// (plastic method) or class 3 (elastic method), optionally in fire; and the
// numeric name suffix "_<n>".

#ifndef GK_CLASSIFY_SECTION_CT_CHECK_H
#define GK_CLASSIFY_SECTION_CT_CHECK_H

#include <cstdio>

#include "section/section_record.h"

// fixed_limits: 0 lets the limits follow the stresses. fire: k (below 0.001
// the default 0.85) scales ε. method ≥ 1 plastic (class 2), else elastic
// (class 3). Forces N (kN), M_y, M_z (kNm), V_y, V_z (kN), the two torsional
// moments (kNm), the bimoment (kNm²). *U (may be null): the utilisation, 0
// when nothing was evaluated. Returns 1 when the parts could not be
// evaluated, else 0.
int Check_Section_CT_Ratio(SectionRecord* section, double gamma_M0, int fixed_limits, int fire, double k, int method,
                           double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w,
                           double B, double* U, FILE* list, int level);

// Name_Suffix gives "_<n>" of the last number set (0 at first), in one buffer
// that the next call overwrites; every int fits.
void Set_Name_Suffix_Number(int n);
const char* Name_Suffix();

#endif
