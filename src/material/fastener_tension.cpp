// Tension resistance, preload forces and elongation length of one fastener
// (EN 1993-1-8, Table 3.4 and 3.6.1; EN 1993-1-8, 3.9 for the preload):
//
//   bolt   F_t,Rd = k2·f_ub·A_s / γM2   (k2 = 0.9; 0.63 countersunk; also against rupture)
//   rivet  F_t,Rd = 0.6·f_ur·A_0 / γM2  (0.42 countersunk)
//   F_p,C = 0.7·f_ub·A_s,  F_p,Cd = F_p,C / γM7,  F_p,C* = 0.7·f_yb·A_s
//
// A slip-resistant high-strength bolt carries no more tension than its
// design preload.

#include "material/fastener_tension.h"

#include <cmath>

#include "base/cp850.h"
#include "listout/print_stream.h"
#include "material/fastener_tables.h"
#include "material/material_grades.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;

void Print_Tension_Formula(const FastenerRecord* f, int rupture, double gamma_M2, double F, FILE* list, int level) {
    const bool unit_factor = std::fabs(gamma_M2 - 1.0) < 0.001;
    const char* dot = Lib_Mult_Dot;
    VuzWrt_Printf(list, unit_factor ? cp850("F╬\\t,Rk╬r = ") : cp850("F╬\\t,Rd╬r = "));
    if (level <= 0) {
        VuzWrt_Printf(list, "%.2lf kN", F * 0.001);
        return;
    }
    if (f->kind == kFastenerRivet) {
        if (f->countersunk) VuzWrt_Printf(list, "0.7%s", dot);
        if (unit_factor) {
            VuzWrt_Printf(list, cp850("0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"), dot, dot, F * 0.001);
        } else {
            VuzWrt_Printf(list, cp850("(0.6%sf╬\\ur╬r%sA╬\\0╬r) / γ╬\\M2╬r = %.2lf kN"), dot, dot, F * 0.001);
        }
        if (level > 1) {
            if (f->countersunk) VuzWrt_Printf(list, " (Senkniet)");
            VuzWrt_Printf(list, cp850(",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²"), f->material.fu,
                          f->d0 * f->d0 * kQuarterPi);
        }
    } else {
        if (unit_factor) {
            VuzWrt_Printf(list, cp850("k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"), dot, dot, F * 0.001);
        } else {
            VuzWrt_Printf(list, cp850("(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / γ╬\\M2╬r = %.2lf kN"), dot, dot, F * 0.001);
        }
        VuzWrt_Printf(list, cp850(",  k╬\\2╬r = %.2lf"), f->countersunk ? 0.63 : 0.9);
        if (level > 1) {
            if (f->countersunk) VuzWrt_Printf(list, " (Senkschraube)");
            if (rupture) VuzWrt_Printf(list, " (Bruchversagen)");
            VuzWrt_Printf(list, cp850(",  f╬\\ub╬r = %.1lf N/mm²"), f->f_ub);
        }
    }
}

}  // namespace

double Fastener_Tension_Resistance(const FastenerRecord* f, int rupture, double gamma_M2, double gamma_M7,
                                   FILE* list, int level) {
    if (f == nullptr || gamma_M2 < 0.001) return 0.0;
    double F;
    if (f->kind == kFastenerRivet) {
        const double A_0 = f->d0 * f->d0 * kQuarterPi;
        F = (f->countersunk ? 0.42 : 0.6) * f->material.fu * A_0 / gamma_M2;
    } else {
        // Against rupture (the ECCS checks with γ_Mu) the bolt keeps k2 as
        // well: the bolt's tension resistance has no higher value.
        const double k2 = f->countersunk ? 0.63 : 0.9;
        F = k2 * f->f_ub * f->A_s / gamma_M2;
    }
    double P = 0.0;
    const bool given = f->preload_given > 0.01;
    if (f->kind == kFastenerBolt && f->high_strength && f->slip_resistant && gamma_M7 > 0.01) {
        P = given ? f->preload_given / gamma_M7 : Preload_Force(f->f_ub, f->A_s, gamma_M7, nullptr, level);
    }
    const bool preload_governs = P > 0.001 && P < F - 0.001;
    if (list == nullptr) return preload_governs ? P : F;
    if (!preload_governs) {
        Print_Tension_Formula(f, rupture, gamma_M2, F, list, level);
        return F;
    }
    VuzWrt_Printf(list, cp850("F╬\\t,Rd╬r = "));
    if (given) {
        const bool divided = gamma_M7 > 0.1;
        VuzWrt_Printf(list, cp850("F╬\\p,C%s╬r"), divided ? "d" : "");
        if (divided) VuzWrt_Printf(list, cp850(" = F╬\\p,C╬r / γ╬\\M7╬r"));
        VuzWrt_Printf(list, " = %.1lf kN", P * 0.001);
    } else {
        Preload_Force(f->f_ub, f->A_s, gamma_M7, list, level);
    }
    return P;
}

double Preload_Force(double f_ub, double A_s, double gamma, FILE* list, int level) {
    const bool divided = gamma > 0.001;
    const double F = divided ? 0.7 * f_ub * A_s / gamma : 0.7 * f_ub * A_s;
    if (list) {
        VuzWrt_Printf(list, cp850("F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r"), divided ? "d" : "", Lib_Mult_Dot,
                      Lib_Mult_Dot);
        if (divided) VuzWrt_Printf(list, cp850(" / γ╬\\M7╬r"));
        VuzWrt_Printf(list, " = %.1lf kN", F * 0.001);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"), f_ub, A_s);
    }
    return F;
}

double Regular_Preload_Force(double f_yb, double A_s, FILE* list, int level) {
    const double F = 0.7 * f_yb * A_s;
    if (list) {
        VuzWrt_Printf(list, cp850("F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
        VuzWrt_Printf(list, " = %.1lf kN", F * 0.001);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"), f_yb, A_s);
    }
    return F;
}

double Preload_Against_Loosening(double f_yb, double A_s, FILE* list, int level) {
    const double F_star = 0.7 * f_yb * A_s;
    const double F = 0.5 * F_star;
    if (list) {
        VuzWrt_Printf(list, cp850("0.5%sF╬\\p,C╬r*"), Lib_Mult_Dot);
        VuzWrt_Printf(list, " = %.1lf kN", F * 0.001);
        if (level >= 1) {
            VuzWrt_Printf(list, "\n%s  ", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
            VuzWrt_Printf(list, " = %.1lf kN", F_star * 0.001);
        }
    }
    return F;
}

// The washer of a standard size comes from the tables; a non-standard bolt
// keeps the washer it was given.
double Bolt_Elongation_Length(const FastenerRecord* f, double t_ges, FILE* list, int level) {
    if (f == nullptr) return 0.0;
    const int large = f->preloaded && f->size_index >= kBoltSizeM12;
    const double t_p = f->nonstandard_size ? f->t_p : Washer_Thickness(f->size_index, f->t_p, large);
    const bool head_plain = f->head_countersink < 0.001;
    const bool nut_plain = f->nut_countersink < 0.001;
    double L_b;
    if (f->kind == kFastenerAnchor) {
        L_b = 8.0 * f->d + t_ges + t_p + f->t_k / 2.0;
    } else if (f->countersunk) {
        L_b = t_ges;
        if (head_plain) {
            L_b += f->t_k / 2.0;
            if (f->washer_sides == 2) L_b += t_p;
        }
        if (nut_plain) L_b += t_p + f->t_m / 2.0;
    } else {
        L_b = t_ges + (f->washer_sides == 2 ? 2.0 : 1.0) * t_p + (f->t_k + f->t_m) / 2.0;
    }
    if (list == nullptr || level < 1) return L_b;
    if (level > 1) {
        if (f->kind == kFastenerAnchor) {
            VuzWrt_Printf(list, cp850("%sDehnlänge einer Ankerschraube "), Lib_Line_Prefix);
        } else if (f->countersunk) {
            VuzWrt_Printf(list, cp850("%sDehnlänge einer Senkschraube "), Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, cp850("%sDehnlänge einer Schraube "), Lib_Line_Prefix);
        }
    }
    if (f->kind == kFastenerAnchor) {
        VuzWrt_Printf(list, cp850("L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm"), Lib_Mult_Dot, L_b);
    } else if (f->countersunk) {
        VuzWrt_Printf(list, cp850("L╬\\b╬r = t╬\\ges╬r"));
        if (head_plain) {
            VuzWrt_Printf(list, cp850(" + t╬\\k╬r/2"));
            if (f->washer_sides == 2) VuzWrt_Printf(list, cp850(" + t╬\\p╬r"));
        }
        if (nut_plain) VuzWrt_Printf(list, cp850(" + t╬\\p╬r + t╬\\m╬r/2"));
        VuzWrt_Printf(list, " = %.1lf mm", L_b);
    } else {
        char two[16];
        std::snprintf(two, sizeof two, "2%s", Lib_Mult_Dot);
        VuzWrt_Printf(list, cp850("L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm"),
                      f->washer_sides == 2 ? two : "", L_b);
    }
    VuzWrt_Printf(list, cp850(",  t╬\\ges╬r = %.1lf mm"), t_ges);
    if (level > 1) VuzWrt_Printf(list, "\n");
    return L_b;
}
