// The Eurocode 5 (timber, EN 1995-1-1 with the German annex) page of the
// annex dialog. The upper part is a column of collapsible sections, each a
// picture of a table of the standard (the strip NAD/EC5FendaNads.bmp, drawn
// by NAD_EC5_Draw_Bitmap) with fields, radio buttons or a check box over its
// cells: material factors γM, kmod, kdef, deflection limits, the crack factor,
// the torsion factor, the serviceability rule and the slenderness factor.
// The lower part is the clause table of EN 1995-1-1 with the partial factors
// and the national options as check boxes. Which sections are offered follows
// the EC5 items (nad_ec5_params.h); every field edits the block in place.

#ifndef GK_ANNEX_PAGES_NAD_EC5_PAGE_H
#define GK_ANNEX_PAGES_NAD_EC5_PAGE_H

#include "annex/nad_ec5_params.h"

// Clears the area, adds the sections offered and updates the area; keeps the
// block for the crack-factor callback. A non-editable page shows every
// field, radio button and option check box disabled; the section titles
// still toggle. The expanded flags live for the run (all start expanded). A
// null block leaves the area empty.
void Fill_Nad_Ec5_Sheet(int area, NadEc5Params* block, int editable);

// One row of the clause table: when height > 0 two frames in the row colour
// (nearest to RGB 234, 255, 251), (4, y-10)-(56, y+h) and (200, y-10)-(382,
// y+h) with h 2 for height 1, else the height; then each non-empty text in
// black in the font: clause at (10, y), parameter at (67, y), explanation at
// (206, y). Null texts are left out.
void NAD_EC5_Draw_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font);

// The change callback of the check box "kcr nach NA-DE anwenden": the crack
// factors of the block of the last build follow the German annex (kcr mode
// 2) when value is non-zero, else the two given factors (mode 1). The
// fields' enabling follows at the next build. Nothing before a build.
void NAD_EC5_Crack_Factor_Changed(int value, double* unused);

// The expanded flags back to their start and no block kept (tests).
void Reset_Nad_Ec5_Page();

// Picture n (1 to 9) of NAD/EC5FendaNads.bmp at (x, y); the two further
// arguments are ignored. 0 without a picture or drawer.
int NAD_EC5_Draw_Bitmap(int x, int y, int unused_1, int unused_2, const int* picture);

#endif
