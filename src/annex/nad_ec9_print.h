// The EC9 annex page and printed table, and which EC9 items they show:
// item 0 γM0 and γM1, item 1 γM2, item 2 the joint factors (only with item 0).
// The constant C is always shown.

#ifndef GK_ANNEX_NAD_EC9_PRINT_H
#define GK_ANNEX_NAD_EC9_PRINT_H

#include <cstdio>

#include "annex/nad_ec9_params.h"

void NAD_EC9_Select_Items();
int NAD_EC9_Item(int k);

int NAD_EC9_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font);
// Fills the area with the EC9 page: rows of 23 (clauses) and 18 (values)
// pixels, the first value row at y 105.
void Fill_Nad_Ec9_Sheet(int area, NadEc9Params* block, int editable);
// The printed table of the active set's EC9 values; nothing for a null stream.
void Print_Nad_Ec9_Parameters(FILE* list);

#endif
