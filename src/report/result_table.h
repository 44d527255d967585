// The result table ("Ergebnistabelle") of the tabular results under the
// record option subcomponent_a, in place of the utilisation table: per load
// case the acting and the resisting shear force of the right side, the
// minimum web thickness of the main beam and the minimum weld thickness
// where they are known, and the utilisation, with the maximum marked.
//
// The print run writes it at the tabular results level, once after the
// design of every load case, when subcomponent_a is set; otherwise it writes
// the utilisation table (utilisation_table.h) there.

#ifndef GK_REPORT_RESULT_TABLE_H
#define GK_REPORT_RESULT_TABLE_H

#include <cstdio>

// Writes the chapter of CalcConnectionRecord's results: heading, explanation,
// the table block straight into the list file and the legend paragraph.
// Leaves Report_Heading_Level at 2. Nothing without a list.
void Print_Result_Table(FILE* list);

#endif
