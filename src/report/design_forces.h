// The design forces of one load case ("Bemessungsgrößen"): the case's forces
// taken from the table in force, moved into the reference point (the crossing
// of the beam axes) when they were entered at the two cuts of the hinge,
// stored in the case's result and, when asked, printed; then the rules of the
// ECCS method: tension only, bending about the strong axis only.

#ifndef GK_REPORT_DESIGN_FORCES_H
#define GK_REPORT_DESIGN_FORCES_H

#include <cstdio>

#include "joint/connection_record.h"

// Fills the ten design forces of result from load case index `c` of
// CalcConnectionRecord and prints them into stream (null: nothing) when the
// print control asks for them, the code is EC 3 and the results level is 1
// or more. Returns 1 when the case is to be verified, 0 when the ECCS method
// rejects it (a compression force on a side; the list says why, and flag
// bits 4 (right) and 2 (left) mark a compression below -0.1 N).
int Design_Load_Case_Forces(int c, CombinationResult* result, FILE* stream);

#endif
