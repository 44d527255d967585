// Design tension resistance F_T,Rd of an equivalent T-stub flange
// (EN 1993-1-8, Table 6.2): modes 1, 2 and 3 with the prying check by the
// bolt elongation length, extended by backing plates of a column flange, the
// L-stub, three methods for four bolts per row, the beam flange and web
// behind a four-bolt row, and the weld of the T-stub web; the utilisation
// against the row forces and the verdict.

#ifndef GK_COMPONENT_TSTUB_DESIGN_H
#define GK_COMPONENT_TSTUB_DESIGN_H

#include <cstdio>

#include "component/tstub_record.h"

// Designs the T-stub whose effective lengths are set (tstub_lengths.h) and
// writes the derivation into the list (null: nothing; level 0 results only,
// 1 short, 2 and more in full). The results (status, F_T_Rd, l_eff_weld,
// zeta_F, U_max) are cleared first. With quiet_on_input_error a failed input
// check returns 1 at once. Returns 0 when proven, 1 otherwise; a resistance
// that cannot be formed, or is not above 0.001 N, is never proven.
int TStubRecord_Design(TStubRecord* rec, FILE* list, int level, int quiet_on_input_error);

// A bolt row of a column flange or an end plate takes two or four bolts: for
// another count false, and with a list the line that the row is ignored.
bool Row_Bolt_Count_Known(int bolts_per_row, int row, FILE* list);

// Designs a bolt row's T-stub (quiet on an input error): 0 with its
// resistance, weld length and zeta_F stored at the given places; 1 after the
// red failure line, the places untouched.
int Design_Bolt_Row_T_Stub(TStubRecord* rec, FILE* list, int level, double* F_T_Rd, double* l_eff_weld, double* zeta_F);

#endif
