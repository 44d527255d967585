// The printed tables of the EN 1990 load factors of the active annex set:
// for buildings (EC0 item 0) the partial factors of the four design
// situations, two tables side by side per band, the combination factors ψ
// and a note; for bridges (EC0 item 1) the four partial-factor tables and
// the combination factors of road, foot and railway bridges with the note
// on the factor a of loaded tracks.

#ifndef GK_ANNEX_NAD_EC0_PRINT_H
#define GK_ANNEX_NAD_EC0_PRINT_H

#include <cstdio>

// Writes the parts offered (or nothing) and leaves the list's margins reset.
// Nothing for a null stream.
void Print_Nad_Ec0_Load_Factors(FILE* list);

#endif
