// Effective lengths of one bolt row with two bolts: the column flange of
// EN 1993-1-8 Table 6.4 and the end plate of Table 6.6, each for the row on
// its own and as part of a group of rows.
//
// The row's flags pick its pair of lengths: an inner row beside a stiffener
// (or the beam's tension flange) fills si, another inner row i, an outer row
// beside a stiffener (or the overhang row) sa, another outer row a. An end
// row has a free end at e1 > 0.1; without one the free end lies at infinity.

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "component/tstub_lengths.h"
#include "component/tstub_text.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Clear_Outputs(TStubRow* row) {
    row->alpha = 0.0;
    row->l_nc_i = row->l_cp_i = 0.0;
    row->l_nc_si = row->l_cp_si = 0.0;
    row->l_nc_a = row->l_cp_a = 0.0;
    row->l_nc_sa = row->l_cp_sa = 0.0;
}

bool Has_Free_End(const TStubRow* row) { return row->e1 > 0.1; }

void Heading(FILE* list, int level, const char* text) {
    if (list && level >= 1) VuzWrt_Printf(list, text, Lib_Line_Prefix);
}

// The two formula lines of a row, l_eff,cp first.
void Formula_Lines(FILE* list, int level, const char* cp_format, double cp, const char* nc_format, double nc) {
    if (list == nullptr || level < 2) return;
    TStub_Length_Line(list, cp_format, cp);
    TStub_Length_Line(list, nc_format, nc);
}

// Inner row beside a stiffener, the same in both families but for its heading.
void Inner_Beside_Stiffener(TStubRow* row, FILE* list, int level, const char* heading) {
    const double m = row->m, e = row->e, p = row->p, alpha = row->alpha;
    Heading(list, level, heading);
    if (row->individually) {
        row->l_cp_si = 2.0 * kPi * m;
        row->l_nc_si = alpha * m;
        Formula_Lines(list, level, cp850("%sl╬\\eff,cp,si╬r = 2" TSTUB_DOT "π" TSTUB_DOT "m = %.1lf mm\n"), row->l_cp_si,
                      cp850("%sl╬\\eff,nc,si╬r = α" TSTUB_DOT "m = %.1lf mm\n"), row->l_nc_si);
    } else {
        row->l_cp_si = kPi * m + p;
        row->l_nc_si = 0.5 * p + alpha * m - (2.0 * m + 0.625 * e);
        Formula_Lines(list, level, cp850("%sl╬\\eff,cp,si╬r = π" TSTUB_DOT "m + p = %.1lf mm\n"), row->l_cp_si,
                      cp850("%sl╬\\eff,nc,si╬r = 0.5" TSTUB_DOT "p + α" TSTUB_DOT "m - (2" TSTUB_DOT
                            "m + 0.625" TSTUB_DOT "e) = %.1lf mm\n"),
                      row->l_nc_si);
    }
}

// Other inner row (Tables 6.4 and 6.6 alike).
void Plain_Inner_Row(TStubRow* row, FILE* list, int level) {
    const double m = row->m, e = row->e, p = row->p;
    Heading(list, level, cp850("%s(andere) innere Schraubenreihe\n"));
    if (row->individually) {
        row->l_cp_i = 2.0 * kPi * m;
        row->l_nc_i = 4.0 * m + 1.25 * e;
        Formula_Lines(list, level, cp850("%sl╬\\eff,cp,i╬r = 2" TSTUB_DOT "π" TSTUB_DOT "m = %.1lf mm\n"), row->l_cp_i,
                      cp850("%sl╬\\eff,nc,i╬r = 4" TSTUB_DOT "m + 1.25" TSTUB_DOT "e = %.1lf mm\n"), row->l_nc_i);
    } else {
        row->l_cp_i = 2.0 * p;
        row->l_nc_i = p;
        Formula_Lines(list, level, cp850("%sl╬\\eff,cp,i╬r = 2" TSTUB_DOT "p = %.1lf mm\n"), row->l_cp_i,
                      cp850("%sl╬\\eff,nc,i╬r = p = %.1lf mm\n"), row->l_nc_i);
    }
}

// Other outer row, with or without a free end (Tables 6.4 and 6.6 alike);
// the end row's heading differs by family and by how it is taken.
void Plain_Outer_Row(TStubRow* row, FILE* list, int level, const char* end_row_heading,
                     const char* end_row_group_heading) {
    const double m = row->m, e = row->e, e1 = row->e1, p = row->p;
    if (!Has_Free_End(row)) {
        Heading(list, level, cp850("%s(andere) äußere Schraubenreihe\n"));
        if (row->individually) {
            row->l_cp_a = 2.0 * kPi * m;
            row->l_nc_a = 4.0 * m + 1.25 * e;
            Formula_Lines(list, level,
                          cp850("%sl╬\\eff,cp,a╬r = 2" TSTUB_DOT "π" TSTUB_DOT "m = %.1lf mm  (e╬\\1╬r = ∞)\n"),
                          row->l_cp_a,
                          cp850("%sl╬\\eff,nc,a╬r = 4" TSTUB_DOT "m + 1.25" TSTUB_DOT "e = %.1lf mm  (e╬\\1╬r = ∞)\n"),
                          row->l_nc_a);
        } else {
            row->l_cp_a = kPi * m + p;
            row->l_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
            Formula_Lines(list, level, cp850("%sl╬\\eff,cp,a╬r = π" TSTUB_DOT "m + p = %.1lf mm  (e╬\\1╬r = ∞)\n"),
                          row->l_cp_a,
                          cp850("%sl╬\\eff,nc,a╬r = 2" TSTUB_DOT "m + 0.625" TSTUB_DOT "e + 0.5" TSTUB_DOT
                                "p = %.1lf mm  (e╬\\1╬r = ∞)\n"),
                          row->l_nc_a);
        }
        return;
    }
    if (row->individually) {
        Heading(list, level, end_row_heading);
        row->l_cp_a = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
        row->l_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
        Formula_Lines(list, level,
                      cp850("%sl╬\\eff,cp,a╬r = min(2" TSTUB_DOT "π" TSTUB_DOT "m, π" TSTUB_DOT "m + 2" TSTUB_DOT
                            "e╬\\1╬r) = %.1lf mm\n"),
                      row->l_cp_a,
                      cp850("%sl╬\\eff,nc,a╬r = min(4" TSTUB_DOT "m + 1.25" TSTUB_DOT "e, 2" TSTUB_DOT "m + 0.625" TSTUB_DOT
                            "e + e╬\\1╬r) = %.1lf mm\n"),
                      row->l_nc_a);
    } else {
        Heading(list, level, end_row_group_heading);
        row->l_cp_a = std::min(kPi * m + p, 2.0 * e1 + p);
        row->l_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
        Formula_Lines(list, level,
                      cp850("%sl╬\\eff,cp,a╬r = min(π" TSTUB_DOT "m + p, 2" TSTUB_DOT "e╬\\1╬r + p) = %.1lf mm\n"),
                      row->l_cp_a,
                      cp850("%sl╬\\eff,nc,a╬r = min(2" TSTUB_DOT "m + 0.625" TSTUB_DOT "e + 0.5" TSTUB_DOT
                            "p, e╬\\1╬r + 0.5" TSTUB_DOT "p) = %.1lf mm\n"),
                      row->l_nc_a);
    }
}

// The overhang row of an end plate (outside the tension flange), on its own
// only: in a group it is not relevant.
void Overhang_Row(TStubRow* row, FILE* list, int level) {
    const double m_x = row->m_x, e_x = row->e1, e = row->e, b_p = row->b_p;
    const bool derived_w = row->w <= 0.1;
    const double w = derived_w ? b_p - 2.0 * e : row->w;
    const bool detail = list && level >= 2;
    if (!row->individually) {
        Heading(list, level, cp850("%säußere Schraubenreihe neben dem Trägerzugflansch\n"));
        if (detail) {
            VuzWrt_Printf(list, cp850("%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n"), Lib_Line_Prefix);
        }
        return;
    }
    if (detail) {
        VuzWrt_Printf(list, cp850("%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm"), Lib_Line_Prefix,
                      e_x, m_x);
        if (!row->overhang_stiffener) {
            if (derived_w) {
                VuzWrt_Printf(list, cp850(",  w = b╬\\p╬r╬S-2" TSTUB_DOT "╬Se = %.1lf mm  mit  "), w);
            } else {
                VuzWrt_Printf(list, ",  w = %.1lf mm,  ", w);
            }
            VuzWrt_Printf(list, cp850("b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm"), b_p, e);
        } else {
            VuzWrt_Printf(list, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", e, row->m);
        }
        VuzWrt_Printf(list, "\n");
    }
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%säußere Schraubenreihe neben dem Trägerzugflansch, %s Stirnblechsteife"),
                      Lib_Line_Prefix, row->overhang_stiffener ? "mit" : "ohne");
        VuzWrt_Printf(list, " (nicht genormt)\n");
    }
    if (!row->overhang_stiffener) {
        row->l_cp_sa = std::min({2.0 * kPi * m_x, kPi * m_x + w, kPi * m_x + 2.0 * e});
        row->l_nc_sa = std::min({4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x, 0.5 * b_p,
                                 0.5 * w + 2.0 * m_x + 0.625 * e_x});
        Formula_Lines(list, level,
                      cp850("%sl╬\\eff,cp,sa╬r = min(2" TSTUB_DOT "π" TSTUB_DOT "m╬\\x╬r, π" TSTUB_DOT
                            "m╬\\x╬r + w, π" TSTUB_DOT "m╬\\x╬r + 2" TSTUB_DOT "e) = %.1lf mm\n"),
                      row->l_cp_sa,
                      cp850("%sl╬\\eff,nc,sa╬r = min(4" TSTUB_DOT "m╬\\x╬r + 1.25" TSTUB_DOT "e╬\\x╬r, e + 2" TSTUB_DOT
                            "m╬\\x╬r + 0.625" TSTUB_DOT "e╬\\x╬r, 0.5" TSTUB_DOT "b╬\\p╬r, 0.5" TSTUB_DOT "w + 2" TSTUB_DOT
                            "m╬\\x╬r + 0.625" TSTUB_DOT "e╬\\x╬r) = %.1lf mm\n"),
                      row->l_nc_sa);
    } else {
        row->l_cp_sa = std::min(2.0 * kPi * m_x, kPi * m_x + 2.0 * e);
        row->l_nc_sa = std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x);
        Formula_Lines(list, level,
                      cp850("%sl╬\\eff,cp,sa╬r = min(2" TSTUB_DOT "π" TSTUB_DOT "m╬\\x╬r, π" TSTUB_DOT "m╬\\x╬r + 2" TSTUB_DOT
                            "e) = %.1lf mm\n"),
                      row->l_cp_sa,
                      cp850("%sl╬\\eff,nc,sa╬r = min(4" TSTUB_DOT "m╬\\x╬r + 1.25" TSTUB_DOT "e╬\\x╬r, e + 2" TSTUB_DOT
                            "m╬\\x╬r + 0.625" TSTUB_DOT "e╬\\x╬r) = %.1lf mm\n"),
                      row->l_nc_sa);
    }
}

// α for a row beside a stiffener; false (outputs cleared) when it cannot be
// determined.
bool Row_Alpha(TStubRow* row, FILE* list, int level) {
    row->alpha = TStub_Alpha_Factor(list, level, row->m, row->e, row->m2);
    if (row->alpha >= 0.001) return true;
    Clear_Outputs(row);
    return false;
}

}  // namespace

void TStub_Column_Flange_Row_Lengths(TStubRow* row, FILE* list, int level) {
    if (row == nullptr) return;
    Clear_Outputs(row);
    if (row->beside_stiffener && !Row_Alpha(row, list, level)) return;
    const double m = row->m, e = row->e, e1 = row->e1, alpha = row->alpha;

    if (row->inner_row && row->beside_stiffener) {
        Inner_Beside_Stiffener(row, list, level, cp850("%sinnere Schraubenreihe neben einer Steife\n"));
    } else if (row->inner_row) {
        Plain_Inner_Row(row, list, level);
    } else if (row->beside_stiffener) {
        Heading(list, level, cp850("%säußere Schraubenreihe neben einer Steife\n"));
        if (!row->individually) {
            if (list && level >= 2) {
                VuzWrt_Printf(list, cp850("%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n"), Lib_Line_Prefix);
            }
        } else if (!Has_Free_End(row)) {
            row->l_cp_sa = 2.0 * kPi * m;
            row->l_nc_sa = row->l_cp_sa;
            if (list && level >= 2) {
                TStub_Length_Line(list, cp850("%sl╬\\eff,cp,sa╬r = 2" TSTUB_DOT "π" TSTUB_DOT "m = %.1lf mm\n"),
                                  row->l_cp_sa);
                VuzWrt_Printf(list, cp850("%sl╬\\eff,nc,sa╬r ≥ l╬\\eff,cp,sa╬r\n"), Lib_Line_Prefix);
            }
        } else {
            row->l_cp_sa = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
            row->l_nc_sa = e1 + alpha * m - (2.0 * m + 0.625 * e);
            Formula_Lines(list, level,
                          cp850("%sl╬\\eff,cp,sa╬r = min(2" TSTUB_DOT "π" TSTUB_DOT "m, π" TSTUB_DOT "m + 2" TSTUB_DOT
                                "e╬\\1╬r) = %.1lf mm\n"),
                          row->l_cp_sa,
                          cp850("%sl╬\\eff,nc,sa╬r = e╬\\1╬r + α" TSTUB_DOT "m - (2" TSTUB_DOT "m + 0.625" TSTUB_DOT
                                "e) = %.1lf mm\n"),
                          row->l_nc_sa);
        }
    } else {
        Plain_Outer_Row(row, list, level, cp850("%s(andere) äußere Schraubenreihe\n"),
                        cp850("%säußere Schraubenreihe\n"));
    }
}

void TStub_End_Plate_Row_Lengths(TStubRow* row, FILE* list, int level) {
    if (row == nullptr) return;
    Clear_Outputs(row);
    if (row->inner_row && row->beside_stiffener) {
        if (!Row_Alpha(row, list, level)) return;
        Inner_Beside_Stiffener(row, list, level, cp850("%sinnere Schraubenreihe neben dem Trägerzugflansch\n"));
    } else if (row->inner_row) {
        Plain_Inner_Row(row, list, level);
    } else if (row->beside_stiffener) {
        Overhang_Row(row, list, level);
    } else {
        Plain_Outer_Row(row, list, level, cp850("%sSchraubenreihe am freien Rand\n"),
                        cp850("%sSchraubenreihe am freien Rand\n"));
    }
}
