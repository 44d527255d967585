// The printed EC5 (timber) values of the active annex set: material,
// modification and deformation factors, deflection limits, the crack factor,
// torsion, the net final deflection, the slenderness factor and the clause
// table with the partial factors and the national options in words, each
// under its EC5 item (nad_ec5_params.h). With item 0 the material factors
// stand on the left and the tables of items 2 to 4 beside them at 11 cm.

#ifndef GK_ANNEX_NAD_EC5_PRINT_H
#define GK_ANNEX_NAD_EC5_PRINT_H

#include <cstdio>

// Writes the blocks offered; every block is closed. Nothing for a null
// stream.
void Print_Nad_Ec5_Parameters(FILE* list);

#endif
