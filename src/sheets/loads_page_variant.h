// A second build of the loads page ("Schnittgrößen im Gelenk") whose
// picture variant is an argument and whose load table lives in a slot of
// its own. The table is kept between calls and made anew, with the old
// table's rows, only when its configuration (cut mode, the two layout
// flags, the picture variant) changes.

#ifndef GK_SHEETS_LOADS_PAGE_VARIANT_H
#define GK_SHEETS_LOADS_PAGE_VARIANT_H

#include "joint/joint_loads.h"

// Adds the sign-convention picture at (x, *y) (715 wide, 875 for the wide
// pictures of variant 0) and the connection picture at (590, 400)-(930,
// 630), then keeps or makes the table at top *y + 70, left x + 5, and
// writes its place and settings into the page's table context. cut_mode
// 1..3 (other modes: no pictures, the narrowest table); connection_type 3
// picks the fin-plate pictures; variant 1 normal, 0 wide.
void Build_Loads_Page_Variant(int count, const JointLoadCase* cases, int cut_mode, int connection_type, int flag_a,
                              int flag_b, int variant, int area, int x, int* y);

// Lays the table's rows out as items of its area and makes it the page's
// shown table.
void Finish_Loads_Page_Variant();

// The table's handle (-1 when none) and its width as made.
int Loads_Page_Variant_Table();
int Loads_Page_Variant_Width();

// Frees the table, for tests.
void Reset_Loads_Page_Variant();

#endif
