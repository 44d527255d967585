// Type 2 of the typified connections to DIN 18800: the end plate. The right
// secondary beam's end is welded to an end plate with a double fillet weld
// along its web; the plate is bolted to the main beam's web with two bolt
// lines in n rows; the beam may be notched (IK 1 to 4). The calculation (in
// the checking mode the run uses, and the type-selection mode that takes
// the layout from tables) and its printout.

#ifndef GK_TYPIFIED_TYPCON_END_PLATE_H
#define GK_TYPIFIED_TYPCON_END_PLATE_H

#include <cstdio>

#include "typified/typcon_record.h"

// Checks the beam web at the plate, the notched section, the bolts (shear,
// bearing in the plate and in the main web), the web weld and the fit of
// the plate; writes EndPlateResults and the shared layout. Reads the
// layout and plate values of the mirror (TypCon_Fill_Layout_Mirror) and
// normalises them there. Findings go as lines into the message stream
// (none: nothing written). Returns 1 when an error line was written (an
// input or fit error, also when a bolt overload follows), else 0. The trace
// stream is not written.
int TypCon_CalcEndPlate(TypConRecord* record, FILE* messages, FILE* trace);

// The printout; nothing without a stream. Mode 0 writes the input block
// first and the layout inline, any other mode the layout beside a symbol.
void TypCon_Print_EndPlate(FILE* stream, TypConRecord* record, int mode);
int TypCon_Print_EndPlate_Input(FILE* stream, TypConRecord* record);
int TypCon_Print_EndPlate_Layout(FILE* stream, TypConRecord* record);
// 1 when the bolts are overloaded (or there is no bolt row), else 0.
int TypCon_Print_EndPlate_Bolts(FILE* stream, TypConRecord* record);

#endif
