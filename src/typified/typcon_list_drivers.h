// The older stand-alone lists of the four connection types: each writes a
// complete list of its own for a filled record (the list head, the picture
// page "Geometrie, Belastung und Materialkennwerte" with the input block
// beside the symbol picture, the verification in the "Nachweise" table,
// and the drawing with its pages when the connection passes). Messages of
// the calculation are collected in a temporary text block that replaces the
// verification when the calculation fails; the file goes after the list.
//
// Each returns 1 when the list cannot be opened (nothing written), else 0.
// The _Entry forms pass the record on.

#ifndef GK_TYPIFIED_TYPCON_LIST_DRIVERS_H
#define GK_TYPIFIED_TYPCON_LIST_DRIVERS_H

#include <cstdio>

#include "typified/typcon_record.h"

int TypCon_AngleCleat_List(TypConRecord* record);
int TypCon_AngleCleat_List_Entry(TypConRecord* record);
int TypCon_FinPlate_List(TypConRecord* record);
int TypCon_FinPlate_List_Entry(TypConRecord* record);
int TypCon_EndPlate_List(TypConRecord* record);
int TypCon_EndPlate_List_Entry(TypConRecord* record);
int TypCon_BoltedAngles_List(TypConRecord* record);
int TypCon_BoltedAngles_List_Entry(TypConRecord* record);

// The input block of the angle cleats beside the picture: the main beam,
// each side's beam, notch, gaps and cleat, and the shear forces. Returns the
// C library's result of its last write.
int TypCon_Print_CleatInput(FILE* stream, const TypConRecord* record);

#endif
