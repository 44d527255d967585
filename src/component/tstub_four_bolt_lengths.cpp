// Effective lengths of an end-plate row with four bolts, which EN 1993-1-8
// does not cover, after three published methods: a research project's final
// report (0), a dissertation (1) and a handbook (2).
//
// Across the plate the bolts lie at w3 = e from the edge, w2 between the
// outer and the inner bolt, and w1 = b_p - 2·(w2 + w3) between the two
// inner bolts across the web:
//
//     |<-w3->|<-w2->|<----- w1 ----->|<-w2->|<-w3->|
//     |      o      o       web      o      o      |
//
// Each length is the smallest of its candidates. Only the handbook gives
// values for rows in a group; rows a method does not cover keep zero.

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "component/tstub_lengths.h"
#include "component/tstub_text.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWeldToe = 1.1313708498984762;  // 0.8·√2

struct Candidate {
    const char* formula;  // cp850, without label and value
    double value;
    bool used;
};

void Clear_Outputs(TStubRow* row) {
    row->alpha = 0.0;
    row->l_nc_i = row->l_cp_i = 0.0;
    row->l_nc_si = row->l_cp_si = 0.0;
    row->l_nc_a = row->l_cp_a = 0.0;
    row->l_nc_sa = row->l_cp_sa = 0.0;
}

// The smallest positive candidate (0 when none), with its printout: one
// numbered line per candidate and the minimum over them; a single candidate
// is printed under the length's own name.
double Minimum(FILE* list, int level, const char* kind, const char* position, const Candidate* c, int n) {
    double result = 0.0;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        if (!c[i].used || c[i].value <= 0.0) continue;
        result = used == 0 ? c[i].value : std::min(result, c[i].value);
        ++used;
    }
    if (list == nullptr || level < 2 || used == 0) return result;
    if (used == 1) {
        for (int i = 0; i < n; ++i) {
            if (!c[i].used || c[i].value <= 0.0) continue;
            VuzWrt_Printf(list, cp850("%sl╬\\eff,%s,%s╬r = %s = %.1lf mm\n"), Lib_Line_Prefix, kind, position,
                          c[i].formula, c[i].value);
        }
        return result;
    }
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (!c[i].used || c[i].value <= 0.0) continue;
        ++k;
        VuzWrt_Printf(list, cp850("%sl╬\\eff,%s,%d╬r = %s = %.1lf mm\n"), Lib_Line_Prefix, kind, k, c[i].formula,
                      c[i].value);
    }
    VuzWrt_Printf(list, cp850("%sl╬\\eff,%s,%s╬r"), Lib_Line_Prefix, kind, position);
    for (int j = 1; j <= k; ++j) {
        VuzWrt_Printf(list, cp850("%sl╬\\eff,%s,%d╬r"), j == 1 ? " = min(" : ", ", kind, j);
    }
    VuzWrt_Printf(list, ") = %.1lf mm\n", result);
    return result;
}

void Heading(FILE* list, int level, const char* text) {
    if (list && level >= 1) VuzWrt_Printf(list, text, Lib_Line_Prefix);
}

// α with the inner bolt axis w2 + w3 in place of e; false when it cannot be
// determined.
bool Four_Bolt_Alpha(TStubRow* row, FILE* list, int level) {
    const double e_inner = row->w2 + row->e;
    if (list && level >= 2) {
        VuzWrt_Printf(list, cp850("%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n"), Lib_Line_Prefix,
                      e_inner);
    }
    row->alpha = TStub_Alpha_Factor(list, level, row->m, e_inner, row->m2);
    return row->alpha >= 0.001;
}

// The yield-line pattern of the dissertation for the inner row beside the
// beam flange; 0 where its angles do not exist.
double Yield_Line_Length(const TStubRow* row, FILE* list, int level) {
    const double m = row->m, m2 = row->m2, w2 = row->w2, w3 = row->e;
    if (m <= 0.0 || m2 <= 0.0) return 0.0;
    const double sum = w3 + w2 + m;
    const double sin_beta = 0.5 * std::sqrt((4.0 * w2 + 3.0 * m + 4.0 * w3) / sum);
    const double cos_beta = std::sqrt(std::max(0.0, 1.0 - sin_beta * sin_beta));
    const double cos_alpha = 0.5 * std::sqrt((4.0 * w2 + 3.0 * m + 4.0 * w3) * m) / sum;
    const double sin_alpha = std::sqrt(std::max(0.0, 1.0 - cos_alpha * cos_alpha));
    const double hyp = std::sqrt(m * m + m2 * m2);
    const double sin_gamma = m / hyp;
    const double c = 2.0 * (w3 + w2) + m;
    double l = 0.0;
    if (sin_gamma > 0.0 && sin_beta > 0.0 && cos_alpha > 0.0) {
        l = 0.5 * m *
            (c / m2 + m2 / m + c * cos_alpha / (sin_beta * sin_beta * m) + cos_beta / sin_beta +
             hyp * cos_alpha / (m * sin_gamma) + (1.0 + sin_alpha) / cos_alpha);
    }
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sl╬\\eff,nc,si╬r = %.1lf mm"), Lib_Line_Prefix, l);
        if (level >= 2) {
            VuzWrt_Printf(list, cp850(", sin(β) = %.3lf,  cos(α) = %.3lf,  sin(γ) = %.3lf"), sin_beta, cos_alpha,
                          sin_gamma);
        }
        VuzWrt_Printf(list, "\n");
    }
    return l;
}

#define W23 "(w╬\\2╬r+w╬\\3╬r)"
#define D TSTUB_DOT

void Inner_Beside_Flange_Alone(TStubRow* row, int method, FILE* list, int level) {
    const double m = row->m, w2 = row->w2, w3 = row->e;
    Heading(list, level, cp850("%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"));
    if (method != kFourBoltDissertation && !Four_Bolt_Alpha(row, list, level)) {
        Clear_Outputs(row);
        return;
    }
    const bool handbook = method == kFourBoltHandbook;
    const bool dissertation = method == kFourBoltDissertation;
    const Candidate cp[] = {
        {cp850("4" D "π" D "m"), 4.0 * kPi * m, !dissertation},
        {cp850("2" D "(π" D "m + w╬\\2╬r)"), 2.0 * (kPi * m + w2), method != kFourBoltReport},
        {cp850("π" D "m + 2" D W23), kPi * m + 2.0 * (w2 + w3), method != kFourBoltReport},
    };
    row->l_cp_si = Minimum(list, level, "cp", "si", cp, 3);
    if (dissertation) {
        row->l_nc_si = Yield_Line_Length(row, list, level);
        return;
    }
    const Candidate nc[] = {
        {cp850("α" D "m"), row->alpha * m, true},
        {cp850("4" D "m + 1.25" D W23), 4.0 * m + 1.25 * (w2 + w3), handbook},
    };
    row->l_nc_si = Minimum(list, level, "nc", "si", nc, 2);
}

void Outer_Beside_Flange_Alone(TStubRow* row, int method, FILE* list, int level) {
    const double m_x = row->m_x, e_x = row->e1, w2 = row->w2, w3 = row->e;
    const double w1 = row->b_p - 2.0 * (w2 + w3);
    const bool with_w1 = !row->overhang_stiffener;
    const bool dissertation = method == kFourBoltDissertation;
    if (list && level >= 2) {
        VuzWrt_Printf(list,
                      cp850("%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm"),
                      Lib_Line_Prefix, e_x, m_x, w3, w2);
        if (with_w1) {
            VuzWrt_Printf(list,
                          cp850(",  w╬\\1╬r╬S = b╬\\p╬r╬S-2" D "╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  "
                                "b╬\\st╬r╬S = %.1lf mm"),
                          w1, row->b_p, row->b_st);
        } else {
            VuzWrt_Printf(list, ",  ausgesteift");
        }
        VuzWrt_Printf(list, "\n");
    }
    Heading(list, level, cp850("%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"));
    const Candidate cp[] = {
        {cp850("2" D "(π" D "m╬\\x╬r + w╬\\2╬r)"), 2.0 * (kPi * m_x + w2), true},
        {cp850("π" D "m╬\\x╬r + 2" D "w╬\\2╬r + w╬\\1╬r"), kPi * m_x + 2.0 * w2 + w1, with_w1},
        {cp850("π" D "m╬\\x╬r + 2" D W23), kPi * m_x + 2.0 * (w2 + w3), true},
        {cp850("0.5" D "π" D "m╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r"), 0.5 * kPi * m_x + w2 + w3 + e_x, dissertation},
        {cp850("0.5" D "π" D "m╬\\x╬r + w╬\\2╬r + 0.5" D "w╬\\1╬r + e╬\\x╬r"), 0.5 * kPi * m_x + w2 + 0.5 * w1 + e_x,
         dissertation && with_w1},
        {cp850("π" D "m╬\\x╬r + w╬\\2╬r + 2" D "e╬\\x╬r"), kPi * m_x + w2 + 2.0 * e_x, dissertation},
        {cp850("4" D "π" D "m╬\\x╬r"), 4.0 * kPi * m_x, !dissertation},
    };
    row->l_cp_sa = Minimum(list, level, "cp", "sa", cp, 7);
    const Candidate nc[] = {
        {cp850("4" D "m╬\\x╬r + 1.25" D "e╬\\x╬r + w╬\\2╬r"), 4.0 * m_x + 1.25 * e_x + w2, true},
        {cp850("2" D "m╬\\x╬r + 0.625" D "e╬\\x╬r + w╬\\2╬r + 0.5" D "w╬\\1╬r"), 2.0 * m_x + 0.625 * e_x + w2 + 0.5 * w1,
         with_w1},
        {cp850("2" D "m╬\\x╬r + 0.625" D "e╬\\x╬r + w╬\\2╬r + w╬\\3╬r"), 2.0 * m_x + 0.625 * e_x + w2 + w3, true},
        {cp850("min(0.5" D "b╬\\p╬r, 0.5" D "b╬\\st╬r + 0.8" D "2╬/1/2╬r" D "a╬\\st╬r)"),
         std::min(0.5 * row->b_p, 0.5 * row->b_st + kWeldToe * row->a_st), dissertation},
        {cp850("8" D "m╬\\x╬r + 2.5" D "e╬\\x╬r"), 8.0 * m_x + 2.5 * e_x, !dissertation},
        {cp850("w╬\\2╬r + w╬\\3╬r + 0.5" D "w╬\\1╬r"), w2 + w3 + 0.5 * w1, !dissertation && with_w1},
    };
    row->l_nc_sa = Minimum(list, level, "nc", "sa", nc, 6);
}

void Other_Rows_Alone(TStubRow* row, FILE* list, int level) {
    const double m = row->m, w2 = row->w2, w3 = row->e;
    if (row->inner_row) {
        Heading(list, level, cp850("%sandere innere Schraubenreihe\n"));
        const Candidate cp[] = {
            {cp850("4" D "π" D "m"), 4.0 * kPi * m, true},
            {cp850("2" D "(π" D "m + w╬\\2╬r)"), 2.0 * (kPi * m + w2), true},
            {cp850("π" D "m + 2" D W23), kPi * m + 2.0 * (w2 + w3), true},
        };
        row->l_cp_i = Minimum(list, level, "cp", "i", cp, 3);
        const Candidate nc[] = {{cp850("4" D "m + 1.25" D W23), 4.0 * m + 1.25 * (w2 + w3), true}};
        row->l_nc_i = Minimum(list, level, "nc", "i", nc, 1);
        return;
    }
    Heading(list, level, cp850("%sandere äußere Schraubenreihe\n"));
    const Candidate cp[] = {
        {cp850("4" D "π" D "m"), 4.0 * kPi * m, true},
        {cp850("2" D "π" D "m + 2" D "w╬\\2╬r"), 2.0 * kPi * m + 2.0 * w2, true},
    };
    row->l_cp_a = Minimum(list, level, "cp", "a", cp, 2);
    const Candidate nc[] = {
        {cp850("4" D "m + 1.25" D W23), 4.0 * m + 1.25 * (w2 + w3), true},
        {cp850("2" D "m + 0.625" D W23 " + p╬\\1╬r"), 2.0 * m + 0.625 * (w2 + w3) + row->e1, true},
    };
    row->l_nc_a = Minimum(list, level, "nc", "a", nc, 2);
}

void Rows_In_A_Group(TStubRow* row, FILE* list, int level) {
    const double m = row->m, w2 = row->w2, w3 = row->e, p = row->p, e1 = row->e1;
    if (row->inner_row && row->beside_stiffener) {
        Heading(list, level, cp850("%sandere innere Schraubenreihe neben einer Steife\n"));
        if (!Four_Bolt_Alpha(row, list, level)) {
            Clear_Outputs(row);
            return;
        }
        const Candidate cp[] = {
            {cp850("2" D "π" D "m + 2" D "w╬\\2╬r + 2" D "p"), 2.0 * kPi * m + 2.0 * w2 + 2.0 * p, true},
            {cp850("π" D "m + 2" D W23 " + p"), kPi * m + 2.0 * (w2 + w3) + p, true},
        };
        row->l_cp_si = Minimum(list, level, "cp", "si", cp, 2);
        const Candidate nc[] = {{cp850("α" D "m + p"), row->alpha * m + p, true}};
        row->l_nc_si = Minimum(list, level, "nc", "si", nc, 1);
    } else if (row->inner_row) {
        Heading(list, level, cp850("%sandere innere Schraubenreihe\n"));
        const Candidate cp[] = {
            {cp850("2" D "π" D "m + 2" D "w╬\\2╬r + 2" D "p"), 2.0 * kPi * m + 2.0 * w2 + 2.0 * p, true},
            {cp850("π" D "m + 2" D W23 " + p"), kPi * m + 2.0 * (w2 + w3) + p, true},
        };
        row->l_cp_i = Minimum(list, level, "cp", "i", cp, 2);
        const Candidate nc[] = {{cp850("4" D "m + 1.25" D W23 " + p"), 4.0 * m + 1.25 * (w2 + w3) + p, true}};
        row->l_nc_i = Minimum(list, level, "nc", "i", nc, 1);
    } else if (!row->beside_stiffener) {
        Heading(list, level, cp850("%sandere äußere Schraubenreihe\n"));
        const Candidate cp[] = {
            {cp850("2" D "π" D "m + 2" D "w╬\\2╬r + 2" D "p"), 2.0 * kPi * m + 2.0 * w2 + 2.0 * p, true},
            {cp850("2" D "π" D "m + 4" D "e╬\\1╬r + 4" D "p"), 2.0 * kPi * m + 4.0 * e1 + 4.0 * p, true},
            {cp850("π" D "m + 2" D "e╬\\1╬r + 2" D "p + w╬\\2╬r"), kPi * m + 2.0 * e1 + 2.0 * p + w2, true},
        };
        row->l_cp_a = Minimum(list, level, "cp", "a", cp, 3);
        const Candidate nc[] = {{cp850("2" D "m + 0.625" D W23 " + e╬\\1╬r"), 2.0 * m + 0.625 * (w2 + w3) + e1, true}};
        row->l_nc_a = Minimum(list, level, "nc", "a", nc, 1);
    }
}

#undef W23
#undef D

}  // namespace

void TStub_Four_Bolt_Row_Lengths(TStubRow* row, int method, FILE* list, int level) {
    if (row == nullptr) return;
    Clear_Outputs(row);
    if (method < kFourBoltReport || method > kFourBoltHandbook) return;
    if (row->individually) {
        if (row->inner_row && row->beside_stiffener) {
            Inner_Beside_Flange_Alone(row, method, list, level);
        } else if (row->beside_stiffener) {
            Outer_Beside_Flange_Alone(row, method, list, level);
        } else if (method == kFourBoltHandbook) {
            Other_Rows_Alone(row, list, level);
        }
    } else if (method == kFourBoltHandbook) {
        Rows_In_A_Group(row, list, level);
    }
}
