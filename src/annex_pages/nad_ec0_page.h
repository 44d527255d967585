// The Eurocode 0 (EN 1990) page of the annex dialog: the partial factors γF
// and the combination factors ψ for buildings and for bridges, each a section
// with a band and a check box that collapses it. The row and column labels
// are pictures of the data folder (NAD\NAD-Kbws.bmp for buildings, seven
// NAD\NAD_bridge_*.bmp for bridges); the page places a number field over each
// value cell, so the field positions belong to those pictures. Which
// sections are offered follows the EC0 items of the current application
// (0 buildings, 1 bridges). Every field edits the block in place.

#ifndef GK_ANNEX_PAGES_NAD_EC0_PAGE_H
#define GK_ANNEX_PAGES_NAD_EC0_PAGE_H

#include "annex/nad_ec0_params.h"

// Clears the area, adds the sections offered and updates the area. A
// non-editable page shows every field disabled; the section titles still
// toggle. The expanded flags live for the run (both start expanded). A null
// block leaves the area empty.
void Fill_Nad_Ec0_Sheet(int area, NadEc0Params* block, int editable);

// Puts the expanded flags back to their start (tests).
void Reset_Nad_Ec0_Page();

#endif
