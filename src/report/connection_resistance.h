// The verification of one load case against the resistance of the
// connection ("Nachweis der Verbindung"): the side checks give the smallest
// shear and tying resistance of each side, the load case's forces are
// compared with them, the bolts in shear with tension are verified
// (EN 1993-1-8, Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4·F_t,Rd) ≤ 1), and the
// bolts through a main-beam web loaded from both sides are added.

#ifndef GK_REPORT_CONNECTION_RESISTANCE_H
#define GK_REPORT_CONNECTION_RESISTANCE_H

#include <cstdio>

#include "joint/connection_record.h"

// Verifies the load case in result on CalcConnectionRecord and prints it
// into stream (null: nothing) at results level `level`. Keeps the largest
// U_v, U_t, U_vt and U_a of each side in result (an error marker -1 once
// stored stays; a negative value always replaces). Returns 1 when a side
// check failed (U_a of the present sides then -1), else 0.
int Print_Connection_Resistance(CombinationResult* result, FILE* stream, int level);

// Stores U into *stored when U is not determinable (Verdict_Not_Determinable),
// or when it is larger and the stored value is no such marker.
void Keep_Maximum(double* stored, double U);

#endif
