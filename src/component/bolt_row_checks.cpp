// The shared input checks of the bolt rows (see bolt_row_checks.h).

#include "component/bolt_row_checks.h"

#include <algorithm>

#include "base/cp850.h"
#include "component/bolt_row_groups.h"

bool Check_Bolt_Row_Count(ComponentCheckReport& r, int n_rows) {
    if (n_rows <= kMaxBoltRows) return true;
    r.error = 1;
    r.List(cp850("%sAnzahl der Schraubenreihen %d > %d %s\n"), n_rows, kMaxBoltRows, Mark_Error());
    r.Window(cp850("Anzahl der Schraubenreihen %d > %d"), n_rows, kMaxBoltRows);
    return false;
}

void Check_Inner_Bolt_Distance(ComponentCheckReport& r, double w_2, double d_p) {
    if (w_2 >= d_p) return;
    r.error = 1;
    r.List(cp850("%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n"), w_2, d_p);
    r.Window(cp850("Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm"), w_2, d_p);
}

void Check_Bolt_Row_Distances(ComponentCheckReport& r, double* p, int n_rows, double d_p) {
    for (int i = 0; i + 1 < n_rows; ++i) {
        if (p[i] < d_p) {
            r.error = 1;
            r.List(cp850("%sAbstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n"), i + 1, i + 2,
                   p[i], d_p);
            r.Window(cp850("Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm"), i + 1, i + 2, p[i], d_p);
        }
    }
    for (int i = std::max(n_rows - 1, 0); i < kMaxBoltRows; ++i) p[i] = 0.0;
}

void Settle_Row_Bolts(int n_rows, int bolts_per_row, double* p, int* row_bolts, int* row_kind) {
    for (int i = 0; i < kMaxBoltRows; ++i) {
        if (i >= n_rows) {
            row_bolts[i] = bolts_per_row;
            row_kind[i] = 0;
            p[i] = 0.0;
        } else if (bolts_per_row == 2) {
            if (row_bolts[i] > 0) row_bolts[i] = 2;
            row_kind[i] = 0;
        } else if (row_bolts[i] == 4) {
            row_kind[i] = 1;
        }
    }
}
