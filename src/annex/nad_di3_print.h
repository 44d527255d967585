// The Eurocode 3 values of the active annex set in the printed list and on
// the annex pages: which DI3 items a program offers (from the application
// registry), the DI3 tables, the print driver of all annex tables and the row
// drawers of the DI3 pages.
//
// DI3 items (positions of the registry's item string of Eurocode 3):
//   0 γM0, γM1 of 6.1(1)       1 γM2 of 6.1(1)      2 γM2 also for bolts, welds, bearing
//   3 EN 1993-1-8 factors      4 accidental situation  5 lateral-torsional buckling
//   6 EN 1993-1-5  7 EN 1993-1-9  8 EN 1993-6  9 EN 1993-1-2 (fire)  10 bow imperfections

#ifndef GK_ANNEX_NAD_DI3_PRINT_H
#define GK_ANNEX_NAD_DI3_PRINT_H

#include <cstdio>

#include "annex/nad_di3_params.h"

constexpr int kNadDi3ItemCount = 11;

// Sets the eleven item flags for the current application.
void NAD_DI3_Select_Items();
// Item flag k (0 or 1) as last selected; 0 outside 0 to 10.
int NAD_DI3_Item(int k);

// The DI3 tables of the active set (EN 1993-1-1 and, with item 9, the fire
// table of EN 1993-1-2); nothing for a null stream.
void Print_NAD_DI3(FILE* list);
// The heading block of an annex's parameter tables: the title and the active
// set's name, then the position up by 0.5 cm for the first table.
void Print_Nad_Parameters_Heading(FILE* list);

// The heading table "Ausgewählte Bemessungsparameter des nationalen
// Anhangs", Print_NAD_DI3 and the tables of the other parts of EN 1993.
void Print_NAD_DI3_All(FILE* list);
// The annex print driver: the EC2, DI3, EC5, EC6 and EC9 tables by the
// fixed print switches of this program (EC6 off).
void Print_NAD_Tables(FILE* list);
// The EC0 load-factor tables (any print switch is on in this program).
void Print_NAD_EC0_Tables(FILE* list);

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
