// The EC9 annex page: the partial factors and the constant C of the active
// set's EC9 block, as the items of the current application offer them.

#ifndef GK_ANNEX_PAGES_NAD_EC9_PAGE_H
#define GK_ANNEX_PAGES_NAD_EC9_PAGE_H

#include "annex/nad_ec9_params.h"

int NAD_EC9_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font);
// Fills the area with the EC9 page: rows of 23 (clauses) and 18 (values)
// pixels, the first value row at y 105.
void Fill_Nad_Ec9_Sheet(int area, NadEc9Params* block, int editable);

#endif
