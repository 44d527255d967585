// The Eurocode 3 values of the active annex set in the printed list: which
// DI3 items a program offers (from the application registry), the DI3
// tables and the print driver of all annex tables.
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

// The partial factors of EN 1993-1-8 2.2(2) in the order of the page and the
// table, each with its subscript after γ and its explanation.
struct NadDi3JointFactor {
    const char* index;
    double NadDi3Part8::*value;
    const char* explanation;
};
extern const NadDi3JointFactor kNadDi3JointFactors[6];

// One table each (title table, then the value table) of the active set's
// values, or nothing: EN 1993-1-8 with items 0 and 3, EN 1993-1-5 with item
// 6, EN 1993-1-9 with item 7, EN 1993-6 with item 8. Nothing for a null
// stream.
void Print_Nad_Di3_1_8(FILE* list);
void Print_Nad_Di3_1_5(FILE* list);
void Print_Nad_Di3_1_9(FILE* list);
void Print_Nad_Di3_6(FILE* list);

#endif
