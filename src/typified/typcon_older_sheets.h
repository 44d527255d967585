// Three small sheets of the typified-connection module: "Belastung" (the
// shear forces of both sides and γ_M), "STAHLSORTE" (the steel grade or a
// special material) and "Materialdaten" (the special material's values).
// Each remembers where it stood between calls (the screen's middle at the
// first call, then moved by the user's drag). Closing a sheet with the
// window's close button is cancelling it.

#ifndef GK_TYPIFIED_TYPCON_OLDER_SHEETS_H
#define GK_TYPIFIED_TYPCON_OLDER_SHEETS_H

#include "typified/typcon_record.h"

// values[0] γ_M, [1] the left, [2] the right shear force (kN). side_mode 1
// left only, 2 right only, other both; the other side's field shows 0 and
// is inactive. 1 after OK (forces stored as magnitudes), 0 otherwise.
int Loads_Sheet(double values[3], int side_mode);

// E, G and the yield strengths (up to and above 40 mm; set 4 has only the
// first) of block 1 (set 1), 2 (sets 2 and 4) or 3 (others); after OK they
// go into block 0 when 1.0 < E/(2G) ≤ 1.5 (else a message and the sheet
// stays): 1. 0 after cancel.
int Material_Data_Sheet(TypConMaterialSet* material, int set);

// The grade of block 1 chosen from the nine DIN grades or as the special
// material (code 14); 1 after OK, 0 after cancel.
int Steel_Grade_Sheet(TypConMaterialSet* material);

// Appends the names of the grade codes 5 … 13 to the list; returns the
// position of code, 0 when it is not among them.
int TypCon_Fill_Grade_List(int list, int code);
// The grade code at a list position, 5 above position 8.
int TypCon_Grade_Of_List_Index(int index);

// An availability test that always answers 1.
int Return_One();

// The remembered places back to the first-call state, for tests.
void TypCon_Reset_Older_Sheets();

#endif
