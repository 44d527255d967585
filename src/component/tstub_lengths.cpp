// Effective lengths of a T-stub row or group, the distances m and e_min, and
// the plausibility check of the T-stub layout.
//
// A single row takes the pair of lengths of its position: l_eff,1 =
// min(l_eff,nc, l_eff,cp) and l_eff,2 = l_eff,nc. A group of n_b rows with two
// bolts each sums one outer row, the inner row (beside a stiffener when the
// record says so) and the other inner rows:
//   Σl_eff,cp = l_cp,a + (n_b - 1)·l_cp,i            without a stiffener,
//   Σl_eff,cp = l_cp,a + l_cp,si + (n_b - 2)·l_cp,i  with one (nc alike),
// and Σl_eff,1 = min(Σl_eff,nc, Σl_eff,cp), Σl_eff,2 = Σl_eff,nc.

#include "component/tstub_lengths.h"

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "component/tstub_text.h"
#include "listout/report_markup.h"
#include "platform/window/messages.h"

namespace {

TStubRow Row_From_Record(const TStubRecord* rec) {
    TStubRow row{};
    row.individually = rec->rows_individually;
    row.beside_stiffener = rec->beside_stiffener;
    row.inner_row = rec->inner_row;
    row.overhang_stiffener = rec->overhang_stiffener;
    row.at_free_edge = rec->at_free_edge;
    row.m = rec->m;
    row.e = rec->e;
    row.e1 = rec->e1;
    row.m2 = rec->m2;
    row.p = rec->p;
    row.m_x = rec->m1;
    row.b_p = rec->b_p;
    row.w = rec->w_overhang;
    row.w2 = rec->w;
    row.b_st = rec->b_st;
    row.a_st = rec->a_st;
    return row;
}

void Run_Row_Function(TStubRow* row, const TStubRecord* rec, int kind, FILE* list, int level) {
    if (kind == kTStubColumnFlange) {
        TStub_Column_Flange_Row_Lengths(row, list, level);
    } else if (rec->bolts_per_row == 4) {
        TStub_Four_Bolt_Row_Lengths(row, rec->four_bolt_method, list, level);
    } else {
        TStub_End_Plate_Row_Lengths(row, list, level);
    }
}

// The pair of lengths of the row's position.
void Row_Pair(const TStubRow& row, double* nc, double* cp) {
    if (row.inner_row && row.beside_stiffener) {
        *nc = row.l_nc_si;
        *cp = row.l_cp_si;
    } else if (row.inner_row) {
        *nc = row.l_nc_i;
        *cp = row.l_cp_i;
    } else if (row.beside_stiffener) {
        *nc = row.l_nc_sa;
        *cp = row.l_cp_sa;
    } else {
        *nc = row.l_nc_a;
        *cp = row.l_cp_a;
    }
}

// One group sum line: "⇒  Σl_eff,cp = l_eff,cp,a + l_eff,cp,si + 2·l_eff,cp,i = … mm".
void Group_Sum_Line(FILE* list, const char* kind, bool stiffener, int plain_inner, double sum) {
    VuzWrt_Printf(list, cp850("%s ⇒  Σl╬\\eff,%s╬r = l╬\\eff,%s,a╬r"), Lib_Line_Prefix, kind, kind);
    if (stiffener) VuzWrt_Printf(list, cp850(" + l╬\\eff,%s,si╬r"), kind);
    if (plain_inner == 1) {
        VuzWrt_Printf(list, cp850(" + l╬\\eff,%s,i╬r"), kind);
    } else if (plain_inner > 1) {
        VuzWrt_Printf(list, cp850(" + %d%sl╬\\eff,%s,i╬r"), plain_inner, Lib_Mult_Dot, kind);
    }
    VuzWrt_Printf(list, " = %.1lf mm\n", sum);
}

void Group_Lengths(TStubRecord* rec, int kind, FILE* list, int level, int row_level, double* sum_1, double* sum_2) {
    const int n_b = rec->rows;
    const bool detail = list && level >= 2;
    if (rec->bolts_per_row == 4) {
        *sum_1 = *sum_2 = 0.0;
        return;
    }
    if (detail) {
        VuzWrt_Printf(list, cp850("%sGruppe von %d Schraubenreihen:\n"), Lib_Line_Prefix, n_b);
        if (rec->rows_individually) {
            VuzWrt_Printf(list,
                          cp850("%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "
                                "einzelnen Schraubenreihen ermittelt.\n"),
                          Lib_Line_Prefix);
        }
    }
    TStubRow row = Row_From_Record(rec);
    row.inner_row = 0;
    row.beside_stiffener = 0;
    Run_Row_Function(&row, rec, kind, list, row_level);
    double sum_cp = row.l_cp_a, sum_nc = row.l_nc_a;

    const bool stiffener = rec->beside_stiffener != 0;
    row = Row_From_Record(rec);
    row.inner_row = 1;
    Run_Row_Function(&row, rec, kind, list, row_level);
    int plain_inner = n_b - 1;
    if (stiffener) {
        sum_cp += row.l_cp_si;
        sum_nc += row.l_nc_si;
        plain_inner = n_b - 2;
        if (n_b > 2) {
            row = Row_From_Record(rec);
            row.inner_row = 1;
            row.beside_stiffener = 0;
            Run_Row_Function(&row, rec, kind, list, row_level);
        }
    }
    if (plain_inner > 0) {
        sum_cp += plain_inner * row.l_cp_i;
        sum_nc += plain_inner * row.l_nc_i;
    }
    *sum_1 = std::min(sum_nc, sum_cp);
    *sum_2 = sum_nc;

    if (detail) {
        if (stiffener) {
            VuzWrt_Printf(list,
                          kind == kTStubColumnFlange
                              ? cp850("%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n")
                              : cp850("%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem "
                                      "Trägerzugflansch\n"),
                          Lib_Line_Prefix);
        }
        Group_Sum_Line(list, "cp", stiffener, plain_inner, sum_cp);
        Group_Sum_Line(list, "nc", stiffener, plain_inner, sum_nc);
    }
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sfür Modus 1:  Σl╬\\eff,1╬r = min(Σl╬\\eff,nc╬r, Σl╬\\eff,cp╬r) = %.1lf mm"),
                      Lib_Line_Prefix, *sum_1);
        if (level == 1) VuzWrt_Printf(list, cp850(",  Σl╬\\eff,cp╬r = %.1lf mm"), sum_cp);
        VuzWrt_Printf(list, "\n");
        VuzWrt_Printf(list, cp850("%sfür Modus 2:  Σl╬\\eff,2╬r = Σl╬\\eff,nc╬r = %.1lf mm\n"), Lib_Line_Prefix, *sum_2);
    }
}

// ---- layout check ------------------------------------------------------------

struct LayoutReport {
    FILE* list;
    int windows;
    const char* window_prefix;
};

const char* Window_Prefix(int kind) {
    static char text[96];
    const char* name = kind == kTStubColumnFlange ? cp850("Stützenflansch")
                       : kind == kTStubEndPlate   ? cp850("Stirnblech (zw. den Flanschen)")
                                                  : cp850("Stirnblech (Überstand)");
    std::snprintf(text, sizeof text, cp850("Äquivalenter T-Stummel - %s:\n"), name);
    return text;
}

// A finding without values: the same text after both prefixes.
void Finding(const LayoutReport& r, const char* text) {
    if (r.list) VuzWrt_Printf(r.list, "%s%s%s\n", Lib_Line_Prefix, cp850("Äquivalenter T-Stummel: "), text);
    if (r.windows && !Batch_Mode) PrintMessage("%s%s", r.window_prefix, text);
}

// A distance below its limit: one list line with the value and its limit.
void Distance_Line(const LayoutReport& r, const char* format, double value, double limit) {
    if (r.list) VuzWrt_Printf(r.list, format, Lib_Line_Prefix, cp850("Äquivalenter T-Stummel: "), value, limit);
}

void Distance_Window(const LayoutReport& r, const char* format, double limit) {
    if (r.windows && !Batch_Mode) PrintMessage(format, r.window_prefix, limit);
}

void Distance_Window_Value(const LayoutReport& r, const char* format, double value, double limit) {
    if (r.windows && !Batch_Mode) PrintMessage(format, r.window_prefix, value, limit);
}

// The distance checks of the layout; 1 when one of them failed.
int Distance_Checks(const TStubRecord* rec, int kind, double d_p, const LayoutReport& r) {
    const double half = d_p / 2.0 - 0.001;
    const double full = d_p - 0.001;
    int error = 0;
    if (rec->given_lengths) {
        if (kind != kTStubOverhang) {
            if (rec->e < half || rec->m < half) {
                error = 1;
                Distance_Window(r,
                                cp850("%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\n"
                                      "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm"),
                                d_p / 2.0);
            }
            if (rec->e < half) {
                Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                              rec->e, d_p / 2.0);
            }
            if (rec->m < half) {
                Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                              rec->m, d_p / 2.0);
            }
        } else {
            if (rec->e1 < half || rec->m1 < half) {
                error = 1;
                Distance_Window(r,
                                cp850("%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\n"
                                      "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"),
                                d_p / 2.0);
            }
            if (rec->e1 < half) {
                Distance_Line(r,
                              cp850("%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                              rec->e1, d_p / 2.0);
            }
            if (rec->m1 < half) {
                Distance_Line(r,
                              cp850("%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = "
                                    "%.1lf mm\n"),
                              rec->m1, d_p / 2.0);
            }
        }
        return error;
    }

    if (kind != kTStubOverhang) {
        if (rec->e < half || rec->m < half) {
            error = 1;
            Distance_Window(r,
                            cp850("%sAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"
                                  "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm"),
                            d_p / 2.0);
        }
        if (rec->e < half) {
            Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"), rec->e,
                          d_p / 2.0);
        }
        if (rec->m < half) {
            Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                          rec->m, d_p / 2.0);
        }
        const bool single = rec->rows <= 1;
        const bool end_distance_given = rec->e1 > 0.001;
        bool check_e1 = false;
        if (kind == kTStubColumnFlange) {
            check_e1 = end_distance_given;
        } else {
            const bool free_edge_row = !rec->inner_row && (rec->at_free_edge || rec->e1 > 0.1);
            check_e1 = single ? free_edge_row : end_distance_given;
        }
        if (check_e1 && rec->e1 < half) {
            error = 1;
            Distance_Window(r, cp850("%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm"), d_p / 2.0);
            Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                          rec->e1, d_p / 2.0);
        }
        if (single && rec->beside_stiffener && rec->m2 < half) {
            error = 1;
            Distance_Window(r, cp850("%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm"), d_p / 2.0);
            Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                          rec->m2, d_p / 2.0);
        }
        if (!single && rec->p < full) {
            error = 1;
            Distance_Window(r, cp850("%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm"), d_p);
            Distance_Line(r, cp850("%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n"),
                          rec->p, d_p);
        }
    } else {
        if (rec->e1 < half || rec->m1 < half) {
            error = 1;
            Distance_Window(r,
                            cp850("%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\n"
                                  "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"),
                            d_p / 2.0);
        }
        if (rec->e1 < half) {
            Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                          rec->e1, d_p / 2.0);
        }
        if (rec->m1 < half) {
            Distance_Line(r, cp850("%s%sAbstand der Schraubenachse zum Flansch m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                          rec->m1, d_p / 2.0);
        }
    }
    if (rec->bolts_per_row == 4 && rec->w < half) {
        error = 1;
        Distance_Window_Value(r, cp850("%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm"), rec->w,
                              d_p / 2.0);
        Distance_Line(r, cp850("%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"),
                      rec->w, d_p / 2.0);
    }
    return error;
}

}  // namespace

void TStub_Effective_Lengths(TStubRecord* rec, int kind, double d_p, FILE* list, int level, int quiet_single_row) {
    if (rec == nullptr || rec->given_lengths) return;
    rec->sum_l_eff_1 = rec->sum_l_eff_2 = -1.0;
    if (TStub_Check_Layout(rec, kind, d_p, nullptr, 0)) return;

    const bool single = rec->rows <= 1;
    const bool headed = list && level >= 1 && !(quiet_single_row && single);
    const char* plate = kind == kTStubColumnFlange ? cp850("(Stützenflansch)")
                        : rec->cleat_leg                ? "(Winkelschenkel)"
                                                        : "(Stirnblech)";
    bool raised = false;
    if (headed) {
        if (level >= 2) {
            VuzWrt_Printf(list, cp850("%s╬HWirksame Länge des T-Stummelflanschs %s\n"), Lib_Line_Prefix, plate);
            TStub_Indent(0.3);
            raised = true;
        } else {
            VuzWrt_Printf(list, cp850("%swirksame Länge des T-Stummelflanschs %s:\n"), Lib_Line_Prefix, plate);
        }
    }
    const int row_level = level >= 2 ? level : 0;
    double sum_1 = 0.0, sum_2 = 0.0;
    if (single) {
        TStubRow row = Row_From_Record(rec);
        Run_Row_Function(&row, rec, kind, list, row_level);
        double nc = 0.0, cp = 0.0;
        Row_Pair(row, &nc, &cp);
        sum_1 = std::min(nc, cp);
        sum_2 = nc;
        if (headed) {
            VuzWrt_Printf(list,
                          cp850("%sfür Modus 1:  Σl╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm"),
                          Lib_Line_Prefix, sum_1);
            if (level == 1) VuzWrt_Printf(list, cp850(",  l╬\\eff,cp╬r = %.1lf mm"), cp);
            VuzWrt_Printf(list, "\n");
            VuzWrt_Printf(list, cp850("%sfür Modus 2:  Σl╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, sum_2);
        }
    } else {
        Group_Lengths(rec, kind, list, level, row_level, &sum_1, &sum_2);
    }
    if (raised) TStub_Indent(-0.3);
    rec->sum_l_eff_1 = sum_1;
    rec->sum_l_eff_2 = sum_2;
}

double TStub_Distance_M(int kind, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                        FILE* list, int level) {
    if (kind == kTStubOverhang) {
        if (list && level >= 2) {
            VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, m1);
        }
        return m1;
    }
    if (m_given >= 0.001) return m_given;
    double m = 0.5 * (b_f - t_w) - w_s - e;
    if (std::fabs(m) < 0.001) m = 0.0;
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse vom Stummelsteg m = "), Lib_Line_Prefix);
        if (level >= 2) VuzWrt_Printf(list, cp850("0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = "), Lib_Mult_Dot);
        VuzWrt_Printf(list, "%.1lf mm", m);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm"), e, w_s);
        VuzWrt_Printf(list, "\n");
        if (level >= 2 && m < 0.001) {
            VuzWrt_Printf(list, cp850("%sAbstand m ≤ 0  ⇒  Fehler %s\n"), Lib_Line_Prefix, Mark_Error());
        }
    }
    return m;
}

double TStub_Distance_E_Min(int kind, double b_f, double b_other, double e, double e1, FILE* list, int level) {
    if (kind == kTStubOverhang) {
        if (list && level >= 2) {
            VuzWrt_Printf(list,
                          cp850("%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, e1);
            if (e1 < 0.001) {
                VuzWrt_Printf(list, cp850("%sAbstand e╬\\min╬r ≤ 0  ⇒  Fehler %s\n"), Lib_Line_Prefix, Mark_Error());
            }
        }
        return e1;
    }
    double e_min = (b_f > b_other && b_other >= 0.001) ? e - (b_f - b_other) / 2.0 : e;
    if (std::fabs(e_min) < 0.001) e_min = 0.0;
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, e_min);
        if (level >= 2 && e_min < 0.001) {
            VuzWrt_Printf(list, cp850("%sAbstand e╬\\min╬r = 0  ⇒  Fehler %s\n"), Lib_Line_Prefix, Mark_Error());
        }
    }
    return e_min;
}

int TStub_Check_Layout(TStubRecord* rec, int kind, double d_p, FILE* list, int show_messages) {
    if (rec == nullptr) return 0;
    const bool four = rec->bolts_per_row == 4;
    if ((rec->bolts_per_row != 2 && !four) || kind == kTStubColumnFlange) rec->bolts_per_row = 2;
    const bool four_bolts = rec->bolts_per_row == 4;
    if (kind == kTStubOverhang) {
        rec->rows = 1;
        rec->rows_individually = 1;
        rec->inner_row = 0;
        rec->beside_stiffener = 1;
        if (four_bolts) rec->overhang_stiffener = 0;
    } else if (kind == kTStubEndPlate) {
        if (!rec->inner_row) rec->beside_stiffener = 0;
        if (rec->inner_row) rec->at_free_edge = 0;
    }

    const LayoutReport report{list, show_messages, Window_Prefix(kind)};
    int error = 0;
    if (four_bolts && kind != kTStubColumnFlange &&
        (rec->four_bolt_method == kFourBoltReport || rec->four_bolt_method == kFourBoltDissertation)) {
        if (rec->rows > 1) {
            error = 1;
            Finding(report, cp850("4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!"));
        }
        if (kind == kTStubEndPlate && !rec->inner_row) {
            error = 1;
            Finding(report, cp850("4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!"));
        }
        if (!rec->beside_stiffener) {
            error = 1;
            Finding(report, cp850("4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!"));
        }
    }
    if (rec->given_lengths && (rec->sum_l_eff_1 < 0.001 || rec->sum_l_eff_2 < 0.001)) {
        error = 1;
        if (list) {
            VuzWrt_Printf(list, cp850("%s%swirksame Längen Σl╬\\eff,1╬r ≤ 0  oder  Σl╬\\eff,2╬r ≤ 0\n"), Lib_Line_Prefix,
                          cp850("Äquivalenter T-Stummel: "));
        }
        if (show_messages && !Batch_Mode) {
            PrintMessage(cp850("%swirksame Längen Σleff,1 ≤ 0  oder  Σleff,2 ≤ 0"), report.window_prefix);
        }
    }
    // Without distance checks, or with checks that only report, the findings
    // above still count: they concern the method, not a distance.
    if (rec->distance_check == 0) return error;
    const bool reporting_only = rec->distance_check == 2;
    const LayoutReport distances{list, reporting_only ? 0 : show_messages, report.window_prefix};
    const int distance_error = Distance_Checks(rec, kind, d_p, distances);
    return reporting_only ? error : (error | distance_error);
}
