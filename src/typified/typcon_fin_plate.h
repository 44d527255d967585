// Type 3 of the typified connections to DIN 18800: a fin plate welded to the
// main beam with a double fillet weld and bolted to the web of the right
// secondary beam (n_x bolt columns, n_z rows): the calculation and its
// printout into the printed list.

#ifndef GK_TYPIFIED_TYPCON_FIN_PLATE_H
#define GK_TYPIFIED_TYPCON_FIN_PLATE_H

#include <cstdio>

#include "typified/typcon_record.h"

// Checks the beam web in shear, the plate's net section (bending, shear,
// torsion), the weld, the most loaded bolt in shear and the bearing in web
// and plate; writes FinPlateResults. Returns 0 when every check was carried
// out; 1 when the web fails in shear or its net height is not positive (the
// calculation stops; UMax then holds the web's utilisation, or -1.0 for a
// web without net height). Messages go into the error stream when one is
// given.
int TypCon_CalcFinPlate(TypConRecord* record, FILE* errors);

// The input block; the result of its last write.
int TypCon_Print_FinPlate_Input(FILE* stream, const TypConRecord* record);

// The verification; nothing without a stream. Mode 0 writes the input block
// and "\n" first.
void TypCon_Print_FinPlate(FILE* stream, const TypConRecord* record, int mode);

#endif
