// The EC6 annex page of the masonry partial factors, as the items of the
// current application offer them.

#ifndef GK_ANNEX_PAGES_NAD_EC6_PAGE_H
#define GK_ANNEX_PAGES_NAD_EC6_PAGE_H

#include "annex/nad_ec6_params.h"

int NAD_EC6_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font);
// The EC6 page: a band with the check box "EN 1996-1-1 (Eurocode 6)" and,
// while it is on, the rows of the factors.
void Fill_Nad_Ec6_Sheet(int area, NadEc6Params* block, int editable);
// The page's check box back on (for tests).
void Reset_Nad_Ec6_Page();

#endif
