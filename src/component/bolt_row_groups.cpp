// Bolt-row groups shared by the column flange and the end plate in bending.

#include "component/bolt_row_groups.h"

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "component/basic_component.h"
#include "component/tstub_design.h"
#include "component/tstub_text.h"
#include "listout/print_stream.h"

namespace {

constexpr double kWeldToe = 1.1313708498984762;  // 0.8·√2

bool Printing(const BoltRowGroups* g) { return g->list && g->level >= 1; }

void Group_Heading(BoltRowGroups* g, BoltRowGroupHost* host, int number, int first, int last, int rows,
                   const char* suffix) {
    if (!Printing(g)) return;
    if (g->headings == 0 || g->level >= 2) VuzWrt_AddSpaceBefore(0.3);
    if (number > 0) {
        VuzWrt_Printf(g->list, cp850("%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n"), Lib_Line_Prefix, number);
    } else {
        VuzWrt_Printf(g->list, cp850("%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n"), Lib_Line_Prefix);
    }
    VuzWrt_Printf(g->list, cp850("%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d"), Lib_Line_Prefix, rows);
    if (suffix) VuzWrt_Printf(g->list, "%s", suffix);
    host->Print_Heading_Addition(first, last);
    VuzWrt_Printf(g->list, "\n");
}

void Print_Group_Lengths(const BoltRowGroups* g, double sum_1, double sum_cp, double sum_2) {
    if (!Printing(g)) return;
    FILE* list = g->list;
    if (g->level >= 2) {
        VuzWrt_Printf(list, cp850("%s╬HWirksame Länge des T-Stummelflanschs %s\n"), Lib_Line_Prefix, g->texts->length_plate);
    } else {
        VuzWrt_Printf(list, cp850("%swirksame Länge des T-Stummelflanschs %s:\n"), Lib_Line_Prefix, g->texts->length_plate);
    }
    TStub_Indent(0.3);
    VuzWrt_Printf(list, cp850("%sfür Modus 1:  Σl╬\\eff,1╬r = min(Σl╬\\eff,nc╬r, Σl╬\\eff,cp╬r) = %.1lf mm,  Σl╬\\eff,cp╬r = %.1lf mm\n"),
                  Lib_Line_Prefix, sum_1, sum_cp);
    VuzWrt_Printf(list, cp850("%sfür Modus 2:  Σl╬\\eff,2╬r = Σl╬\\eff,nc╬r = %.1lf mm\n"), Lib_Line_Prefix, sum_2);
    TStub_Indent(-0.3);
}

}  // namespace

double Stiffener_Allowance(double t, double c) { return t / 2.0 + kWeldToe * c; }

void Distribute_Group_Excess(double F_row[], int first, int last, double F) {
    double sum = 0.0;
    for (int i = first; i <= last; ++i) sum += F_row[i];
    double excess = sum - F;
    for (int i = last; i >= first && excess > 0.0; --i) {
        const double take = std::min(F_row[i], excess);
        if (take <= 0.0) continue;
        F_row[i] -= take;
        excess -= take;
    }
}

double Row_Distance_To_Stiffener(int i, int n, const double r[], const double h[], int count, const double s[]) {
    if (i < 0 || i >= n || r == nullptr || h == nullptr || s == nullptr) return 0.0;
    int k = -1;
    for (int j = 0; j < count; ++j) {
        if (s[j] > r[i]) {
            k = j;
            break;
        }
    }
    if (k < 0 || r[i] + 0.001 > s[k]) return 0.0;
    double down = 0.0;
    if (h[k] > 0.001) {
        down = s[k] - r[i] - h[k];
        if (down < 0.0) down = 0.0;
        if (i < n - 1 && down > r[i + 1] - r[i]) down = 0.0;
    }
    double up = 0.0;
    if (k > 0 && h[k - 1] > 0.001) {
        up = r[i] - (s[k - 1] + h[k - 1]);
        if (up < 0.0) up = 0.0;
        if (i > 0 && up > r[i] - r[i - 1]) up = 0.0;
    }
    if (up <= 0.001) return down;
    if (down <= 0.001) return up;
    return std::min(down, up);
}

void Stiffener_Test_Of_Row(TStubRecord* ts, double m, int i, int n, const double r[], const double h[], int count,
                           const double s[], double* m2_row, FILE* list) {
    double m2 = Row_Distance_To_Stiffener(i, n, r, h, count, s);
    if (m2 > 0.001) {
        if (list) VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm"), Lib_Line_Prefix, m2);
        if (m > 0.001 && m2 > 2.0 * m + 0.001) {
            if (list) VuzWrt_Printf(list, cp850(" > 2%sm = %.1lf mm  ⇒  m╬\\2╬r = 0"), Lib_Mult_Dot, 2.0 * m);
            m2 = 0.0;
        } else {
            ts->beside_stiffener = 1;
        }
        if (list) VuzWrt_Printf(list, "\n");
    }
    if (m2_row) *m2_row = m2;
    ts->m2 = m2;
}

double Four_Bolt_Reduction(TStubRecord* ts, int* row_bolts, int row_kind, double e_2, double w_2, FILE* list,
                           const char* text) {
    if (ts->bolts_per_row != 4 || ts->beside_stiffener || ts->four_bolt_method == kFourBoltHandbook) return ts->e;
    ts->bolts_per_row = 2;
    ts->w = 0.0;
    ts->e = row_kind != 0 ? e_2 + w_2 : e_2;
    if (row_bolts) *row_bolts = 2;
    if (list) VuzWrt_Printf(list, text, Lib_Line_Prefix, row_kind != 0 ? "Innen" : cp850("Außen"));
    return ts->e;
}

double Row_Pitch_In_Group(const double p[], int i, int first, int last) {
    if (first >= last) return 0.0;
    if (i <= first) return p[first];
    if (i >= last) return p[last - 1];
    return 0.5 * (p[i - 1] + p[i]);
}

double Smallest_Row_Distance(const double p[], int first, int last) {
    double p_min = 0.0;
    for (int j = first; j < last; ++j) {
        if (j == first || p[j] < p_min) p_min = p[j];
    }
    return p_min;
}

int Row_Group_Is_Closed(const BoltRowGroups* g, int first, int last, double p_min, double shown_limit) {
    FILE* list = Printing(g) ? g->list : nullptr;
    for (int i = first; i <= last; ++i) {
        if (i > first && i < last) {
            const double before = g->p[i - 1], after = g->p[i];
            if (std::fabs(before - after) > 0.5 * p_min + 0.001) {
                if (list) {
                    VuzWrt_Printf(list,
                                  cp850("%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, "
                                        "p╬\\%d-%d╬r = %.1lf mm)  ⇒  Gruppe geschlossen\n"),
                                  Lib_Line_Prefix, i, i + 1, before, i + 1, i + 2, after);
                }
                return 1;
            }
        }
        const double pitch = Row_Pitch_In_Group(g->p, i, first, last);
        if (pitch > 1.5 * p_min + 0.001) {
            if (list) VuzWrt_Printf(list, g->texts->pitch_too_large, Lib_Line_Prefix, pitch, shown_limit);
            return 1;
        }
        if (list && pitch > 0.001) {
            VuzWrt_Printf(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", Lib_Line_Prefix, pitch);
        }
    }
    return 0;
}

namespace {

// The row of the group first..last that closes it; -1 when none does.
int Closing_Row(const BoltRowGroups* g, int first, int last, double p_min) {
    for (int i = first; i <= last; ++i) {
        if (i > first && i < last && std::fabs(g->p[i - 1] - g->p[i]) > 0.5 * p_min + 0.001) return i;
        if (Row_Pitch_In_Group(g->p, i, first, last) > 1.5 * p_min + 0.001) return i;
    }
    return -1;
}

}  // namespace

int Design_Row_Group(BoltRowGroups* g, BoltRowGroupHost* host, int first, int last, int store, double* F,
                     double* l_eff) {
    TStubRecord* ts = g->tstub;
    double sum_cp = 0.0, sum_nc = 0.0, m_last = 0.0;
    int rows = 0;
    for (int i = first; i <= last; ++i) {
        const int bolts = host->Row_Bolts(i);
        if (bolts == 0) continue;  // a row without bolts
        if (bolts != 2 && bolts != 4) {
            if (Printing(g)) {
                VuzWrt_Printf(g->list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", Lib_Line_Prefix,
                              bolts, i + 1);
            }
            continue;
        }
        if (host->Prepare_Group_Row(i, first, last, Row_Pitch_In_Group(g->p, i, first, last))) {
            g->status = 1;
            return 1;
        }
        sum_cp += ts->sum_l_eff_1;
        sum_nc += ts->sum_l_eff_2;
        m_last = ts->m;
        ++rows;
    }
    if (rows == 0) return 0;
    ts->rows = rows;
    ts->rows_individually = 0;
    ts->sum_l_eff_1 = std::min(sum_nc, sum_cp);
    ts->sum_l_eff_2 = sum_nc;
    ts->e_min = host->Group_E_Min();
    ts->m_design = m_last;
    Print_Group_Lengths(g, ts->sum_l_eff_1, sum_cp, ts->sum_l_eff_2);
    if (TStubRecord_Design(ts, g->list, g->level, 1)) {
        Print_T_Stub_Resistance_Failure(g->list);
        g->status = 1;
        return 1;
    }
    if (F) *F = ts->F_T_Rd;
    if (l_eff) *l_eff = ts->l_eff_weld;
    if (!store || g->groups >= kMaxBoltRows) return 0;

    const int k = g->groups++;
    g->l_eff_groups[k] = ts->l_eff_weld;
    g->F_groups[k] = ts->F_T_Rd;
    g->group_first[k] = first;
    g->group_last[k] = last;
    g->group_rows[k] = rows;
    *g->governing_group_rows = rows;
    *g->F_group = ts->F_T_Rd;
    *g->l_eff_group = ts->l_eff_weld;
    if (g->group_eval == kGroupsGoverning) {
        const double per_row = ts->F_T_Rd / rows;
        if (g->best < 0) {
            g->best = k;
        } else if (per_row < g->F_groups[g->best] / g->group_rows[g->best] && per_row > 0.001) {
            g->best = k;
        }
    }
    if (g->group_eval == kGroupsDistributed) Distribute_Group_Excess(g->F_row, first, last, ts->F_T_Rd);
    return 0;
}

int Form_Row_Groups(BoltRowGroups* g, BoltRowGroupHost* host, int first, int count, int p_min_last,
                    const char* suffix) {
    if (count < 2) return 0;
    const int range_last = first + count - 1;
    const double p_min = Smallest_Row_Distance(g->p, first, std::max(p_min_last, first + 1));
    if (!g->auto_groups) {
        Group_Heading(g, host, 0, first, range_last, count, suffix);
        ++g->headings;
        if (Row_Group_Is_Closed(g, first, range_last, p_min, p_min)) return 0;
        return Design_Row_Group(g, host, first, range_last, 1, nullptr, nullptr);
    }
    int start = first, size = 2;
    for (int widening = 0; widening < count - 1; ++widening) {
        const int last = start + size - 1;
        if (last > range_last) break;
        Group_Heading(g, host, g->headings + 1, start, last, size, suffix);
        ++g->headings;
        if (Row_Group_Is_Closed(g, start, last, p_min, p_min)) {
            const int closing = Closing_Row(g, start, last, p_min);
            if (range_last - closing >= 2) {
                start = closing + 1;
                size = 2;
            } else {
                ++size;
            }
            continue;
        }
        if (Design_Row_Group(g, host, start, last, 1, nullptr, nullptr)) return 1;
        ++size;
    }
    return 0;
}

void Evaluate_Row_Groups(BoltRowGroups* g) {
    FILE* list = g->list;
    const BoltRowGroupTexts* t = g->texts;
    if (!g->auto_groups) {
        if (g->groups == 0) return;
        const double l = *g->l_eff_group;
        if (list && l > 0.001) {
            if (g->level < 1) {
                VuzWrt_Printf(list, cp850("%sTragfähigkeit und effektive Länge%s (Schraubengruppe)\n"), Lib_Line_Prefix,
                              t->plate);
                TStub_Indent(0.3);
                VuzWrt_Printf(list, t->single_format, Lib_Line_Prefix, Kn(*g->F_group));
                VuzWrt_Printf(list, cp850("  Σl╬\\eff╬r = %.1lf mm\n"), l);
                TStub_Indent(-0.3);
            } else {
                VuzWrt_Printf(list, cp850("%seffektive Länge:  Σl╬\\eff╬r = %.1lf mm,  %d Reihen\n"), Lib_Line_Prefix, l,
                              *g->governing_group_rows);
            }
        }
        if (Component_Verdict(list, *g->F_group)) g->status = 1;
        return;
    }
    if (g->group_eval == kGroupsGoverning) {
        if (g->best < 0) return;
        const int k = g->best;
        *g->F_group = g->F_groups[k];
        *g->l_eff_group = g->l_eff_groups[k];
        *g->governing_group_rows = g->group_rows[k];
        if (list) {
            const double l = *g->l_eff_group;
            VuzWrt_Printf(list, cp850("%sTragfähigkeit%s%s (maßgebende Schraubengruppe)\n"), Lib_Line_Prefix,
                          l > 0.001 ? cp850(" und effektive Länge") : "", t->plate);
            VuzWrt_Printf(list, t->governing_format, Lib_Line_Prefix, Kn(*g->F_group));
            if (l > 0.001) VuzWrt_Printf(list, cp850(",  Σl╬\\eff╬r = %.1lf mm"), l);
            VuzWrt_Printf(list, ",  %d Reihen\n", *g->governing_group_rows);
        }
        if (Component_Verdict(list, *g->F_group)) g->status = 1;
        return;
    }
    *g->F_group = 0.0;
    *g->l_eff_group = 0.0;
    *g->governing_group_rows = 0;
    if (list == nullptr) return;
    bool any = false, any_length = false;
    for (int k = 0; k < g->groups; ++k) {
        if (g->F_groups[k] >= 0.001) any = true;
        if (g->l_eff_groups[k] > 0.001) any_length = true;
    }
    if (!any) return;
    VuzWrt_Printf(list, cp850("%s%sTragfähigkeiten%s%s (je Schraubengruppe):\n"), Lib_Line_Prefix,
                  Printing(g) ? cp850("╬H") : "", any_length ? cp850(" und effektive Längen") : "", t->plate);
    for (int k = 0; k < g->groups; ++k) {
        if (g->F_groups[k] < 0.001) continue;
        VuzWrt_Printf(list, t->group_format, Lib_Line_Prefix, g->group_first[k] + 1, g->group_last[k] + 1,
                      Kn(g->F_groups[k]));
        // The group's own length, where the list names it.
        if (g->l_eff_groups[k] > 0.001) VuzWrt_Printf(list, cp850(",  Σl╬\\eff╬r = %.1lf mm"), g->l_eff_groups[k]);
        if (Printing(g)) VuzWrt_Printf(list, ",  %d Reihen", g->group_rows[k]);
        VuzWrt_Printf(list, "\n");
    }
}

void Print_Row_Resistances_With_Groups(const BoltRowGroups* g, int first, int count) {
    FILE* list = g->list;
    if (list == nullptr || count < 1) return;
    VuzWrt_Printf(list, g->texts->per_row_heading, Lib_Line_Prefix);
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    for (int j = 0; j < count; ++j) {
        const int i = first + j;
        if (j > 0) VuzWrt_Printf(list, j % 4 == 0 ? ",\n%s" : ",  ", Lib_Line_Prefix);
        VuzWrt_Printf(list, g->texts->row_format, i + 1, Kn(g->F_row[i]));
    }
    VuzWrt_Printf(list, "\n");
}
