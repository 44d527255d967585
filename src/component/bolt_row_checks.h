// The input checks of the bolt rows that the column-flange and end-plate
// components share: each refusal writes its list line and its message window
// through the component's check report.

#ifndef GK_COMPONENT_BOLT_ROW_CHECKS_H
#define GK_COMPONENT_BOLT_ROW_CHECKS_H

#include "component/component_check_report.h"

// The rows' arrays hold kMaxBoltRows rows: false (refused) for more.
bool Check_Bolt_Row_Count(ComponentCheckReport& r, int n_rows);

// Four bolts a row: the inner and the outer bolt at least d_p apart.
void Check_Inner_Bolt_Distance(ComponentCheckReport& r, double w_2, double d_p);

// The n_rows − 1 distances p between rows at least d_p each; the distances
// behind the last row are cleared.
void Check_Bolt_Row_Distances(ComponentCheckReport& r, double* p, int n_rows, double d_p);

// The rows' bolts as the calculation takes them: rows behind the last one get
// bolts_per_row bolts, no kind and no distance; with two bolts a row every row
// that has bolts has two of the outer kind; a row of four is of the inner kind.
void Settle_Row_Bolts(int n_rows, int bolts_per_row, double* p, int* row_bolts, int* row_kind);

#endif
