// The utilisation table of the tabular results: one row per load case, one
// column per kind of check and side that occurs in any load case, and a
// total per present side, with the maximum of each side marked.
//
// The print run writes it at the tabular results level, once after the
// design of every load case, unless the record's subcomponent_a asks for the
// result table (result_table.h) in its place.

#ifndef GK_REPORT_UTILISATION_TABLE_H
#define GK_REPORT_UTILISATION_TABLE_H

#include <cstdio>

// Writes the table of CalcConnectionRecord's results into the list: a
// heading paragraph, the table block straight into the list file and the
// legend paragraph. Nothing without a list.
void Print_Utilisation_Table(FILE* list);

#endif
