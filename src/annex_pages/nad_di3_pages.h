// The Eurocode 3 page of the annex dialog. The page has two halves on one area and one
// cursor: EN 1993-1-1 and EN 1993-1-2 (the values of part 1), then
// EN 1993-1-8, -1-5, -1-9 and EN 1993-6 (the values of part 8). Each
// standard is a section with a band and a check box that collapses it; the
// expanded flags live for the run, EN 1993-1-1 and EN 1993-1-8 start
// expanded. Which rows a section holds follows the DI3 items of the current
// application (nad_di3_print.h, which also prints the tables). Every field
// edits the block in place.

#ifndef GK_ANNEX_PAGES_NAD_DI3_PAGES_H
#define GK_ANNEX_PAGES_NAD_DI3_PAGES_H

#include <cstdio>

#include "annex/nad_di3_params.h"

// Appends the EN 1993-1-1 and EN 1993-1-2 sections from the cursor *y (the
// first title) and leaves *y below the last item. A non-editable page shows
// every field and check box disabled; the section titles still toggle.
void Fill_Nad_Di3_Sheet(int area, int* y, NadDi3Part1* part, int editable);
// Appends the EN 1993-1-8, -1-5, -1-9 and EN 1993-6 sections offered; with
// none offered nothing is added and *y stays.
void Fill_Nad_Di3_Parts_Sheet(int area, int* y, NadDi3Part8* part, int editable);

// Puts the expanded flags back to their start (tests).
void Reset_Nad_Di3_Pages();

// One row of the DI3 annex pages: clause at x 10, symbol at x 67 and the
// explanation at x 206 (each only when not empty); when the height is not 0,
// light frames around the clause and explanation columns from 10 pixels
// above y (8 for the small font 4098 on the EN 1993-1-1 page) to y + height
// (a height of 1 counts as 2). Returns y + height.
int NAD_DI3_Draw_Row(int area, int y, int height, const char* clause, const char* symbol,
                     const char* explanation, int font);
int NAD_DI3_Parts_Draw_Row(int area, int y, int height, const char* clause, const char* symbol,
                           const char* explanation, int font);

// Clears the area, fills the EN 1993-1-1 page and the parts page from y 20
// and updates the area.
void Fill_NAD_DI3_Area(int area, NadDi3Params* block, int editable);

#endif
