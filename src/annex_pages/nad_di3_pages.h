// The Eurocode 3 page of the annex dialog and the printed tables of the
// further parts of EN 1993. The page has two halves on one area and one
// cursor: EN 1993-1-1 and EN 1993-1-2 (the values of part 1), then
// EN 1993-1-8, -1-5, -1-9 and EN 1993-6 (the values of part 8). Each
// standard is a section with a band and a check box that collapses it; the
// expanded flags live for the run, EN 1993-1-1 and EN 1993-1-8 start
// expanded. Which rows a section holds follows the DI3 items of the current
// application (nad_di3_print.h). Every field edits the block in place.

#ifndef GK_ANNEX_NAD_DI3_PAGES_H
#define GK_ANNEX_NAD_DI3_PAGES_H

#include <cstdio>

#include "annex/nad_di3_params.h"

// Appends the EN 1993-1-1 and EN 1993-1-2 sections from the cursor *y (the
// first title) and leaves *y below the last item. A non-editable page shows
// every field and check box disabled; the section titles still toggle.
void Fill_Nad_Di3_Sheet(int area, int* y, NadDi3Part1* part, int editable);
// Appends the EN 1993-1-8, -1-5, -1-9 and EN 1993-6 sections offered; with
// none offered nothing is added and *y stays.
void Fill_Nad_Di3_Parts_Sheet(int area, int* y, NadDi3Part8* part, int editable);

// One table each (title table, then the value table) of the active set's
// values, or nothing: EN 1993-1-8 with items 0 and 3, EN 1993-1-5 with item
// 6, EN 1993-1-9 with item 7, EN 1993-6 with item 8. Nothing for a null
// stream.
void Print_Nad_Di3_1_8(FILE* list);
void Print_Nad_Di3_1_5(FILE* list);
void Print_Nad_Di3_1_9(FILE* list);
void Print_Nad_Di3_6(FILE* list);

// Puts the expanded flags back to their start (tests).
void Reset_Nad_Di3_Pages();

#endif
