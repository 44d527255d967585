// The row distances of the flange and end-plate blocks in the input file:
// one line of " %lf" values, and the bound every count read from a file must
// keep before it indexes the component's arrays of kMaxBoltRows.

#ifndef GK_COMPONENT_ROW_DISTANCES_H
#define GK_COMPONENT_ROW_DISTANCES_H

#include <algorithm>
#include <cstdio>

#include "base/checked_scan.h"
#include "base/stream_print.h"
#include "component/bolt_row_groups.h"

// " %lf" for the distances p[first] to p[last - 1], then the line's end.
inline bool Write_Row_Distances(FILE* file, const double* p, int first, int last) {
    last = std::min(last, kMaxBoltRows);
    for (int i = std::max(first, 0); i < last; ++i) {
        if (Stream_Printf(file, " %lf", p[i]) < 0) return false;
    }
    return Stream_Printf(file, "\n") >= 0;
}

// p[first] to p[last - 1] from the file; the caller has bounded last by kMaxBoltRows.
inline bool Read_Row_Distances(FILE* file, double* p, int first, int last) {
    for (int i = std::max(first, 0); i < last; ++i) {
        if (Scan_File(file, "%lf", &p[i]) != 1) return false;
    }
    return true;
}

// The bolts and the kind of rows 0 to n_rows − 1 ("%d%d" each); the caller
// has bounded n_rows by kMaxBoltRows.
inline bool Read_Row_Bolts(FILE* file, int* row_bolts, int* row_kind, int n_rows) {
    for (int i = 0; i < n_rows; ++i) {
        if (Scan_File(file, "%d%d", &row_bolts[i], &row_kind[i]) != 2) return false;
    }
    return true;
}

// Which bolt groups are evaluated; the groups distributed of older files are
// read as the groups listed.
inline bool Read_Group_Evaluation(FILE* file, int* group_eval) {
    if (Scan_File(file, "%d", group_eval) != 1) return false;
    if (*group_eval == kGroupsDistributed) *group_eval = kGroupsListed;
    return true;
}

// A count of rows or stiffeners read from a file indexes arrays of kMaxBoltRows.
inline bool Row_Count_Fits(int n) { return n >= 0 && n <= kMaxBoltRows; }

// A row or stiffener count as the calculation uses it: 0 to kMaxBoltRows.
inline int Clamp_Rows(int n) { return n < 0 ? 0 : std::min(n, kMaxBoltRows); }

#endif
