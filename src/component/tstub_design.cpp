// Design of an equivalent T-stub flange in tension, EN 1993-1-8 Table 6.2.
//
// With m the distance of the bolt axis to the web, n = min(e_min, 1.25·m),
// M_pl,i,Rd = 0.25·Σl_eff,i·t_f²·f_y/γM0 and ΣF_t,Rd the bolts' tension
// resistance, the three modes are
//   mode 1  F_T,1,Rd = 4·M_pl,1,Rd / m                          (method 1)
//           F_T,1,Rd = (8n - 2e_w)·M_pl,1,Rd / (2mn - e_w(m + n)) (method 2)
//   mode 2  F_T,2,Rd = (2·M_pl,2,Rd + n·ΣF_t,Rd) / (m + n)
//   mode 3  F_T,3,Rd = ΣF_t,Rd
// and F_T,Rd is the smallest. Where no prying forces develop (the bolt's
// elongation length L_b exceeds L_b* = 8.8·m³·A_s·n_b / (Σl_eff,1·t_f³)),
// modes 1 and 2 become one: F_T,1-2,Rd = 2·M_pl,1,Rd / m.
//
// Four bolts per row follow one of three published methods (see
// tstub_four_bolt_lengths.cpp); the dissertation's method splits the
// resistance into a flange part and a web part weighted by the stiffnesses
// of the plate strips. The weld of the T-stub web and, behind a four-bolt
// row, the beam flange and web may limit the result further.

#include "component/tstub_design.h"

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "component/basic_component.h"
#include "component/tstub_text.h"
#include "component/weld_resistance.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "material/fastener_tension.h"

namespace {

// Used only by Web_Weld, for the weld case in which the strength per unit area is multiplied by
// the root of two instead of by two.
constexpr double kSqrt2 = 1.4142135623730951;

// Everything one design run carries from step to step.
struct Design {
    // Borrowed from the caller, not copied: the steps read their input from this record and write
    // F_T_Rd, l_eff_weld, zeta_F, U_max and the status bit straight back into it.
    TStubRecord* rec;
    FILE* list;
    // Besides the two thresholds cached in print and detail, level 3 adds the source lengths of
    // the weighting factors.
    int level;
    ListNotes* notes;  // the record's, or the design's own
    // Set by callers that handle a refusal themselves: an input error then ends the design at
    // once, and at level 0 the result lines of the modes and the weld are left out.
    int quiet;
    bool print;   // list and level >= 1
    bool detail;  // list and level >= 2

    // n_sr counts the bolts in one row, n_b the rows acting together, so the group has n_sr times
    // n_b bolts.
    int n_sr, n_b;
    // Copied from the record once its check has passed; until then the value initialisation of
    // Design keeps them at zero.
    double t_f, m, e_min;
    // Which of these are filled depends on the branch taken in Distance_N. n1 and n2 belong to the
    // handbook and report methods, m_s and n_s to the dissertation's flange direction; a zero m_s
    // later means that there is no flange part.
    double n = 0, n1 = 0, n2 = 0, m_s = 0, n_s = 0;
    double gamma_M0 = 0, gamma_M2 = 0, gamma_M7 = 0;
    double f_design = 0, gamma_design = 0;  // f_y and γM0, or f_u and γM2
    // Plastic moments in N·mm. The stiffener and backing plate moments stay 0 where they do not
    // apply, and Dissertation_Modes tests M_st1 and M_st2 against 0.001 to choose its formula.
    double M1 = 0, M2 = 0, M_st1 = 0, M_st2 = 0, M_bp = 0;
    // F_t is the resistance of one bolt and sum_F_t that of the whole group, both in N.
    double F_t = 0, sum_F_t = 0;
    // Shares of the flange and web directions. Only Weighting_Factors sets them, so with the other
    // methods they remain 0 and the record's zeta_F is 0 too.
    double zeta_F = 0, zeta_S = 0;
    bool failed = false;  // a resistance could not be formed
};

// The four-bolt methods differ in geometry and in modes, so nearly every step branches on this
// first.
bool Four_Bolts(const Design& d) { return d.n_sr == 4; }
// False for a two-bolt row whatever method number the record holds, so a leftover four_bolt_method
// has no effect there.
bool Method(const Design& d, int method) { return Four_Bolts(d) && d.rec->four_bolt_method == method; }
bool Overhang(const Design& d) { return d.rec->kind == kTStubOverhang; }

// For printing only; the calculation stays in N·mm. 4 700 000 N·mm is shown as 4.70 kNm.
double KNm(double nmm) { return nmm * 1e-6; }

// Marks the whole run as failed rather than a single mode. The message depends only on the list
// being there, not on the level, so it also appears in a result-only printout.
void Fail_Formula(Design& d, const char* what) {
    d.failed = true;
    if (d.list) {
        VuzWrt_Printf(d.list, cp850("%s%s nicht ermittelbar: Nenner ≤ 0 %s\n"), Lib_Line_Prefix, what, Mark_Error());
    }
}

// a / b where the formula allows it; a denominator of zero or below means
// the resistance cannot be formed.
double Divide(Design& d, double a, double b, const char* what) {
    // The negative side matters as much as zero: dividing by it would give a negative force that
    // would win the later minimum. The 0 returned is only a placeholder; d.failed makes
    // TStubRecord_Design discard the result, even where this part would have been added to a valid
    // one.
    if (b <= 1e-9) {
        Fail_Formula(d, what);
        return 0.0;
    }
    return a / b;
}

// ---- set-up ----------------------------------------------------------------

// The distances m and n that the modes' formulas use are printed wherever
// those formulas are (results level 1 on), not only with the details.
void Distance_N(Design& d) {
    TStubRecord* rec = d.rec;
    const double m = d.m;
    // An overhang row uses the two-bolt formula whichever four-bolt method is chosen. With m = 40
    // and e_min = 45, 1.25·m is 50 and n becomes 45; with e_min = 60 it would be 50.
    if (!Four_Bolts(d) || Overhang(d)) {
        d.n = std::min(d.e_min, 1.25 * m);
        if (d.print) {
            VuzWrt_Printf(d.list, cp850("%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n"),
                          Lib_Line_Prefix, Lib_Mult_Dot, d.n, d.e_min, m);
        }
    } else if (rec->four_bolt_method == kFourBoltDissertation) {
        // In this method the edge distance does not limit n; it follows from m alone, here for the
        // web direction.
        d.n = 1.25 * m;
        if (d.print) {
            VuzWrt_Printf(d.list, cp850("%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n"), Lib_Line_Prefix, Lib_Mult_Dot, d.n,
                          m);
        }
        // Without a distance m2 there is no second yield direction. m_s and n_s then stay 0, and
        // Dissertation_Modes leaves out the flange part instead of dividing by zero.
        if (rec->m2 > 0.001) {
            d.m_s = rec->m2;
            d.n_s = 1.25 * d.m_s;
            if (d.print) {
                VuzWrt_Printf(d.list,
                              cp850("%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n"),
                              Lib_Line_Prefix, Lib_Mult_Dot, d.n_s, d.m_s);
            }
        }
    } else {
        // The handbook and report methods split the lever arm: n1 reaches from the inner to the
        // outer bolt, n2 from there outwards. For m = 40, w = 80 and e_min = 45, n = min(50, 125)
        // = 50, n1 = 80 and n2 = min(45, 130) = 45.
        d.n1 = rec->w;
        d.n = std::min(1.25 * m, rec->w + d.e_min);
        d.n2 = std::min(d.e_min, 1.25 * m + d.n1);
        if (d.print) {
            VuzWrt_Printf(d.list, cp850("%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n"), Lib_Line_Prefix, m,
                          Lib_Mult_Dot, d.n);
            VuzWrt_Printf(d.list,
                          cp850("%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  "
                                "e╬\\min╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, d.n1, Lib_Mult_Dot, d.n2, d.e_min);
        }
    }
}

// Forms the moments in N·mm for all modes first and prints them afterwards, so the early return on
// a silent run loses no result. The modes must run after this.
void Plastic_Moments(Design& d) {
    TStubRecord* rec = d.rec;
    const bool fu = rec->use_f_u != 0;
    const double t_f = d.t_f;
    const double l1 = rec->sum_l_eff_1, l2 = rec->sum_l_eff_2;
    // The strength and d.gamma_design have to change together: Factors picks γM2 for f_u and γM0
    // for f_y by the same use_f_u switch.
    const double f = fu ? rec->flange.material.fu : rec->flange.material.fy;
    const double g = d.gamma_design;
    // Example: Σl_eff,1 = 200 mm, t_f = 20 mm, f_y = 235 N/mm² and γM0 = 1.0 give 0.25·200·400·235
    // = 4 700 000 N·mm, or 4.70 kNm. The thickness enters squared, so half of it leaves a quarter
    // of the moment.
    d.M1 = 0.25 * l1 * t_f * t_f * f / g;
    d.M2 = 0.25 * l2 * t_f * t_f * f / g;

    // The stiffener's own moment counts only for an inner row beside a stiffener in the
    // dissertation's method, and only with ih2 set. In all other cases M_st1 and M_st2 stay 0 and
    // the flange moment is used alone.
    const bool stiffener_moments = Method(d, kFourBoltDissertation) && rec->inner_row && rec->beside_stiffener &&
                                   rec->ih2 != 0;
    const double t_st = rec->stiffener.t;
    const double f_st = fu ? rec->stiffener.material.fu : rec->stiffener.material.fy;
    if (stiffener_moments) {
        d.M_st1 = 0.25 * l1 * t_st * t_st * f_st / g;
        d.M_st2 = 0.25 * l2 * t_st * t_st * f_st / g;
    }
    // The backing plate strengthens only a column flange with two bolts per row. The mode 1
    // functions repeat this condition, so a change here must be made there as well.
    const bool backing = rec->kind == kTStubColumnFlange && !Four_Bolts(d) && rec->backing;
    if (backing) d.M_bp = 0.25 * l1 * rec->t_bp * rec->t_bp * f / g;

    if (!d.print) return;
    FILE* list = d.list;
    const char* f_sym = fu ? cp850("f╬\\u╬r") : cp850("f╬\\y╬r");
    const char* g_sym = fu ? cp850("γ╬\\M2╬r") : cp850("γ╬\\M0╬r");
    const char* dot = Lib_Mult_Dot;
    if (d.detail) {
        VuzWrt_Printf(list, cp850("%saufnehmbare plastische Momente:\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
    }
    // Ends the line it is called on, with or without details. The formats printed before it
    // therefore carry no newline, while the mode 2 lines, which repeat no details, bring their
    // own.
    auto details = [&](double t, double strength, const char* t_sym, const char* f_name) {
        if (d.detail) {
            VuzWrt_Printf(list, cp850(",  %s = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf"), t_sym, t, f_name, strength,
                          g_sym, g);
        }
        VuzWrt_Printf(list, "\n");
    };
    // Lengths that differ by less than 0.1 mm share one printed line. This affects the printout
    // only; M1 and M2 have been formed from their own lengths above.
    if (std::fabs(l1 - l2) < 0.1) {
        VuzWrt_Printf(list, cp850("%sfür Modus 1+2:  M╬\\pl,Rd╬r = (0.25%sΣl╬\\eff╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm"),
                      Lib_Line_Prefix, dot, dot, dot, f_sym, g_sym, KNm(d.M1));
        details(t_f, f, cp850("t╬\\f╬r"), f_sym);
    } else {
        VuzWrt_Printf(list,
                      cp850("%sfür Modus 1:  M╬\\pl,1,Rd╬r = (0.25%sΣl╬\\eff,1╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm"),
                      Lib_Line_Prefix, dot, dot, dot, f_sym, g_sym, KNm(d.M1));
        details(t_f, f, cp850("t╬\\f╬r"), f_sym);
        VuzWrt_Printf(list,
                      cp850("%sfür Modus 2:  M╬\\pl,2,Rd╬r = (0.25%sΣl╬\\eff,2╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm\n"),
                      Lib_Line_Prefix, dot, dot, dot, f_sym, g_sym, KNm(d.M2));
    }
    if (stiffener_moments) {
        const char* fst_sym = fu ? cp850("f╬\\u,st╬r") : cp850("f╬\\y,st╬r");
        if (std::fabs(l1 - l2) < 0.1) {
            VuzWrt_Printf(list, cp850("%sM╬\\pl,st,Rd╬r = (0.25%sΣl╬\\eff╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm"),
                          Lib_Line_Prefix, dot, dot, dot, fst_sym, g_sym, KNm(d.M_st1));
            details(t_st, f_st, cp850("t╬\\st╬r"), fst_sym);
        } else {
            VuzWrt_Printf(list, cp850("%sM╬\\pl,st,1,Rd╬r = (0.25%sΣl╬\\eff,1╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm"),
                          Lib_Line_Prefix, dot, dot, dot, fst_sym, g_sym, KNm(d.M_st1));
            details(t_st, f_st, cp850("t╬\\st╬r"), fst_sym);
            VuzWrt_Printf(list, cp850("%sM╬\\pl,st,2,Rd╬r = (0.25%sΣl╬\\eff,2╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm\n"),
                          Lib_Line_Prefix, dot, dot, dot, fst_sym, g_sym, KNm(d.M_st2));
        }
    }
    if (backing) {
        VuzWrt_Printf(list,
                      cp850("%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%sΣl╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%s%s) / %s = %.2lf kNm"),
                      Lib_Line_Prefix, dot, dot, dot, f_sym, g_sym, KNm(d.M_bp));
        if (d.detail) VuzWrt_Printf(list, cp850(",  %s = %.1lf N/mm²,  %s = %.2lf"), f_sym, f, g_sym, g);
        VuzWrt_Printf(list, "\n");
    }
    if (d.detail) TStub_Indent(-0.3);
}

// Fills F_t and sum_F_t, which mode 3 and the combined modes need. With no print level the
// strength function gets a null list but still returns its value.
void Bolt_Resistance(Design& d) {
    TStubRecord* rec = d.rec;
    FILE* list = d.list;
    if (d.detail) {
        // The heading belongs one step further out than the lines below it. The indent is taken
        // back for this one line and restored, so the function leaves the indentation as it found
        // it.
        TStub_Indent(-0.3);
        VuzWrt_Printf(list, cp850("%sBemessungswert der Zugtragfähigkeit:\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
        VuzWrt_Printf(list, cp850("%sZugtragfähigkeit einer Schraube:  "), Lib_Line_Prefix);
    }
    d.F_t = Fastener_Tension_Resistance(&rec->bolt, rec->use_f_u, d.gamma_M2, d.gamma_M7, d.print ? list : nullptr,
                                        d.level);
    if (list) VuzWrt_Printf(list, "\n");
    // Example: two bolts in each of two rows with 100 kN per bolt give 2·2·100 = 400 kN.
    d.sum_F_t = d.n_sr * d.n_b * d.F_t;
    if (d.print) {
        VuzWrt_Printf(list, cp850("%sfür Modus 3:  ΣF╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN"), Lib_Line_Prefix, d.n_sr,
                      Lib_Mult_Dot, Lib_Mult_Dot, Kn(d.sum_F_t));
        if (d.detail) VuzWrt_Printf(list, cp850(",  n╬\\b╬r = %d"), d.n_b);
        VuzWrt_Printf(list, "\n");
    }
}

// ---- modes -------------------------------------------------------------------

struct Modes {
    // All in N. F4 is the extra condition of the handbook's method and stays 0 elsewhere; a value
    // above 0.001 is what tells the later steps that it exists.
    double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
    bool mode3_factor = false;  // 0.9·ΣF_t,Rd
};

// The text must contain exactly one %s, which receives the line prefix.
void Mode_Heading(const Design& d, const char* text) {
    if (d.detail) VuzWrt_Printf(d.list, text, Lib_Line_Prefix);
}

// The format must take the line prefix first and then the force, which is passed in N and printed
// in kN.
void Value_Line(const Design& d, const char* format, double newtons) {
    if (d.print) VuzWrt_Printf(d.list, format, Lib_Line_Prefix, Kn(newtons));
}

// e_w = d_w / 4 of the alternative method for mode 1.
double Washer_Eccentricity(const Design& d) {
    const FastenerRecord& bolt = d.rec->bolt;
    // The governing diameter comes from e for a four-bolt row and from d_p for two bolts, and the
    // printed text follows the same choice. A diameter of 32 mm gives e_w = 8 mm.
    const double d_w = Four_Bolts(d) ? bolt.e : bolt.d_p;
    const double e_w = d_w / 4.0;
    if (d.print) {
        VuzWrt_Printf(d.list,
                      Four_Bolts(d)
                          ? cp850("%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ⇒  e╬\\w╬r = "
                                  "d╬\\w╬r/4 = %.1lf mm\n")
                          : cp850("%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ⇒  e╬\\w╬r = "
                                  "d╬\\w╬r/4 = %.1lf mm\n"),
                      Lib_Line_Prefix, d_w, e_w);
    }
    return e_w;
}

// e' = d0/4 + (d_s + d_e)/8 of the dissertation's mode 1.
double Bolt_Eccentricity(const Design& d) {
    const FastenerRecord& bolt = d.rec->bolt;
    // The hole diameter is the bolt's d plus the clearance of its hole kind, so an oversized hole
    // increases the eccentricity. With d = 20, clearance 2, s = 30 and e = 34, e' = 22/4 + 64/8 =
    // 13.5 mm.
    const double d0 = bolt.d + (bolt.hole_kind == kHoleOversized ? bolt.enlarged_clearance : bolt.clearance);
    const double e_prime = d0 / 4.0 + (bolt.s + bolt.e) / 8.0;
    if (d.print) {
        VuzWrt_Printf(d.list, cp850("%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n"), Lib_Line_Prefix,
                      e_prime);
    }
    return e_prime;
}

// With M_pl,1 = 4.70 kNm and m = 40 mm the plain formula gives 4·4 700 000/40 = 470 000 N, or 470
// kN. A backing plate adds its moment with the factor 2 instead of 4. The caller ensures m is at
// least 0.001, so no guarded division is needed.
double Mode1_Method1(Design& d) {
    if (d.rec->kind == kTStubColumnFlange && !Four_Bolts(d) && d.rec->backing) {
        const double F = (4.0 * d.M1 + 2.0 * d.M_bp) / d.m;
        Value_Line(d, cp850("%sF╬\\T,1,Rd╬r = (4" TSTUB_DOT "M╬\\pl,1,Rd╬r + 2" TSTUB_DOT "M╬\\bp,Rd╬r) / m = %.2lf kN\n"), F);
        return F;
    }
    const double F = 4.0 * d.M1 / d.m;
    Value_Line(d, cp850("%sF╬\\T,1,Rd╬r = (4" TSTUB_DOT "M╬\\pl,1,Rd╬r) / m = %.2lf kN\n"), F);
    return F;
}

// For e_w = 0 the formula falls back to 4·M/m of method 1; a larger e_w raises the result. With m
// = 40, n = 45, e_w = 8 and M_pl,1 = 4.70 kNm it gives 344·4 700 000/2920, about 553.7 kN against
// 470 kN by method 1.
double Mode1_Method2(Design& d) {
    const double e_w = Washer_Eccentricity(d);
    const double m = d.m, n = d.n;
    // This reaches zero when e_w equals 2mn/(m+n), for m = 40 and n = 45 at about 42.4 mm. Divide
    // then fails the run instead of returning a huge or negative force.
    const double denominator = 2.0 * m * n - e_w * (m + n);
    if (d.rec->kind == kTStubColumnFlange && !Four_Bolts(d) && d.rec->backing) {
        const double F = Divide(d, (8.0 * n - 2.0 * e_w) * d.M1 + 4.0 * n * d.M_bp, denominator, cp850("F╬\\T,1,Rd╬r"));
        Value_Line(d,
                   cp850("%sF╬\\T,1,Rd╬r = ((8" TSTUB_DOT "n-2" TSTUB_DOT "e╬\\w╬r)" TSTUB_DOT "M╬\\pl,1,Rd╬r + 4" TSTUB_DOT
                         "n" TSTUB_DOT "M╬\\bp,Rd╬r) / (2" TSTUB_DOT "m" TSTUB_DOT "n-e╬\\w╬r" TSTUB_DOT
                         "(m+n)) = %.2lf kN\n"),
                   F);
        return F;
    }
    const double F = Divide(d, (8.0 * n - 2.0 * e_w) * d.M1, denominator, cp850("F╬\\T,1,Rd╬r"));
    Value_Line(d,
               cp850("%sF╬\\T,1,Rd╬r = ((8" TSTUB_DOT "n-2" TSTUB_DOT "e╬\\w╬r)" TSTUB_DOT "M╬\\pl,1,Rd╬r) / (2" TSTUB_DOT
                     "m" TSTUB_DOT "n-e╬\\w╬r" TSTUB_DOT "(m+n)) = %.2lf kN\n"),
               F);
    return F;
}

double Mode2_Plain(Design& d) {
    const double F = (2.0 * d.M2 + d.n * d.sum_F_t) / (d.m + d.n);
    Value_Line(d,
               cp850("%sF╬\\T,2,Rd╬r = (2" TSTUB_DOT "M╬\\pl,2,Rd╬r + n" TSTUB_DOT "ΣF╬\\t,Rd╬r) / (m+n) = %.2lf kN\n"), F);
    return F;
}

// A mode1_method of 1 selects the alternative formula, and any other value the standard one. Mode
// 3 is only stored here; Mode3_Line prints it for all methods.
void Two_Bolt_Modes(Design& d, Modes& r) {
    Mode_Heading(d, cp850("%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"));
    r.F1 = d.rec->mode1_method == 1 ? Mode1_Method2(d) : Mode1_Method1(d);
    Mode_Heading(d, cp850("%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"));
    r.F2 = Mode2_Plain(d);
    r.F3 = d.sum_F_t;
}

// Mode 1 uses the standard formula whatever mode1_method says. An overhang row has no n1 and n2,
// so it takes the two-bolt forms of modes 2 and 3, with 2·M/m as its extra condition.
void Handbook_Modes(Design& d, Modes& r) {
    Mode_Heading(d, cp850("%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"));
    r.F1 = 4.0 * d.M1 / d.m;
    Value_Line(d, cp850("%sF╬\\T,1,Rd╬r = (4" TSTUB_DOT "M╬\\pl,1,Rd╬r) / m = %.2lf kN\n"), r.F1);
    Mode_Heading(d, cp850("%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"));
    if (Overhang(d)) {
        r.F2 = Mode2_Plain(d);
        r.F3 = d.sum_F_t;
        r.F4 = 2.0 * d.M1 / d.m;
        return;
    }
    const double n12 = d.n1 + d.n2;
    // The bracket reduces the bolt share as the inner distance grows. For n1 = 80 and n2 = 45 it
    // is 3.6 - 1.6·0.64 = 2.576; with m = 40, M_pl,2 = 4.70 kNm and ΣF_t,Rd = 800 kN the result is
    // 73.8·10⁶/165, about 447.3 kN.
    r.F2 = (2.0 * d.M2 + n12 * 0.25 * d.sum_F_t * (3.6 - 1.6 * d.n1 / n12)) / (d.m + n12);
    Value_Line(d,
               cp850("%sF╬\\T,2,Rd╬r = (2" TSTUB_DOT "M╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)" TSTUB_DOT "0.25" TSTUB_DOT
                     "ΣF╬\\t,Rd╬r" TSTUB_DOT "(3.6 - 1.6" TSTUB_DOT "n╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = "
                     "%.2lf kN\n"),
               r.F2);
    // The outer bolts are not fully used in this method, so the group counts with 0.9.
    // mode3_factor makes Mode3_Line print that factor, and the two must be set together.
    r.F3 = 0.9 * d.sum_F_t;
    r.mode3_factor = true;
    // Stored for the combination step, which compares it only when mode 3 governs. With M_pl,1 =
    // 4.70 kNm, m = 40 and n1 = 80 it is 16.92·10⁶/136, about 124.4 kN.
    r.F4 = 3.6 * d.M1 / (1.8 * d.m + 0.8 * d.n1);
}

// Applies the alternative mode 1 formula regardless of mode1_method, then takes the smaller of two
// mode 2 mechanisms, one with and one without prying.
void Report_Modes(Design& d, Modes& r) {
    Mode_Heading(d, cp850("%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"));
    r.F1 = Mode1_Method2(d);
    Mode_Heading(d, cp850("%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"));
    if (Overhang(d)) {
        r.F2 = Mode2_Plain(d);
        r.F3 = d.sum_F_t;
        return;
    }
    const double n1 = d.n1, n2 = d.n2, m = d.m;
    // The prying case uses both n1 and n2, the other only n1. For m = 40, n1 = 80, n2 = 45, both
    // moments 4.70 kNm and ΣF_t,Rd = 800 kN they give about 399.3 kN and 345.0 kN, so the second
    // one becomes F2.
    const double F_p = (2.0 * d.M2 + 0.5 * d.sum_F_t * (n1 * n1 + 2.0 * n2 * n2 + 2.0 * n1 * n2) / (n1 + n2)) /
                       (m + n1 + n2);
    const double F_np = (2.0 * d.M1 + 0.5 * d.sum_F_t * n1) / (m + n1);
    Value_Line(d,
               cp850("%sF╬\\T,2,p,Rd╬r = (2" TSTUB_DOT "M╬\\pl,2,Rd╬r + 0.5" TSTUB_DOT "ΣF╬\\t,Rd╬r" TSTUB_DOT
                     "(n╬\\1╬r╬/2╬r+2" TSTUB_DOT "n╬\\2╬r╬/2╬r+2" TSTUB_DOT "n╬\\1╬r" TSTUB_DOT "n╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / "
                     "(m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n"),
               F_p);
    Value_Line(d,
               cp850("%sF╬\\T,2,np,Rd╬r = (2" TSTUB_DOT "M╬\\pl,1,Rd╬r + 0.5" TSTUB_DOT "ΣF╬\\t,Rd╬r" TSTUB_DOT
                     "n╬\\1╬r) / (m+n╬\\1╬r) = %.2lf kN\n"),
               F_np);
    r.F2 = std::min(F_p, F_np);
    Value_Line(d, cp850("%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r, F╬\\T,2,np,Rd╬r) = %.2lf kN\n"), r.F2);
    r.F3 = 0.9 * d.sum_F_t;
    r.mode3_factor = true;
}

// The stiffness weights of the plate strips beside the row (flange and web
// part) and the share of the flange's inner region.
void Weighting_Factors(Design& d, double* beta_Fi, double* beta_Fa) {
    TStubRecord* rec = d.rec;
    const double m = d.m, m2 = rec->m2, w = rec->w;
    *beta_Fi = *beta_Fa = 0.0;
    if (Overhang(d)) {
        *beta_Fa = 1.0;
        return;
    }
    // Each strip counts with 1/l³, so short strips attract most of the force, and the two weights
    // add up to 1. With m = m2 = w = 50 the terms are 16, 8 and 1 (times 10⁻⁶), which gives ζ_F =
    // 0.64 and ζ_S = 0.36. If a distance is missing, both stay 0.
    if (w > 0.001 && m2 > 0.001 && m > 0.001) {
        const double sum = 2.0 / (m2 * m2 * m2) + 1.0 / (m * m * m) + 1.0 / ((m + w) * (m + w) * (m + w));
        d.zeta_F = (2.0 / (m2 * m2 * m2)) / sum;
        d.zeta_S = (1.0 / (m * m * m) + 1.0 / ((m + w) * (m + w) * (m + w))) / sum;
    }
    const double w1 = rec->b_p - 2.0 * (w + rec->e);
    // If a width is missing, both shares stay 0 and the flange-weighted moment drops out of mode
    // 2. With b_p = 300, w = 50, e = 50 and b_st = 200, w1 is 100 and the inner share is 150/200 =
    // 0.75, leaving 0.25 for the outer region.
    if (rec->b_st > 0.001 && w > 0.001 && w1 > 0.001) {
        *beta_Fi = (w1 + w) / rec->b_st;
        *beta_Fa = 1.0 - *beta_Fi;
    }
    if (!d.detail) return;
    FILE* list = d.list;
    TStub_Tabs_Beyond_Indent(22, 31);
    VuzWrt_Printf(list, cp850("%sGewichtungsfaktoren für den "), Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850("╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/Σl╬\\i╬r·) = %.3lf\n"), d.zeta_F);
    VuzWrt_Printf(list, cp850("╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/Σl╬\\i╬r·) = %.3lf\n"), d.zeta_S);
    if (d.level >= 3) {
        VuzWrt_Printf(list, cp850("╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+w = %.1lf mm,  l╬\\4╬r = m = %.1lf mm\n"),
                      m2, m + w, m);
    }
    TStub_Tabs_Beyond_Indent(22, 35);
    VuzWrt_Printf(list, cp850("%sGewichtungsfaktoren für den "), Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850("╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n"), *beta_Fi);
    VuzWrt_Printf(list, cp850("╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n"), *beta_Fa);
    if (d.level >= 3) {
        VuzWrt_Printf(list, cp850("╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  b╬\\st╬r = %.1lf mm\n"),
                      Lib_Mult_Dot, w1, w, rec->b_st);
    }
}

// Splits modes 1 and 2 into a flange direction using m_s and n_s and a web direction using m and
// n, and adds the two parts. Weighting_Factors must run first, and its ζ_S is needed again in
// Beam_Flange_Limit. The caller must initialise the output flag, since the overhang branch returns
// without writing it.
void Dissertation_Modes(Design& d, Modes& r, bool* mode2_governs_weld) {
    TStubRecord* rec = d.rec;
    const double m = d.m, n = d.n;
    if (Overhang(d)) {
        Mode_Heading(d, cp850("%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"));
        if (rec->mode1_method == 0) {
            r.F1 = 4.0 * d.M1 / m;
            Value_Line(d, cp850("%sF╬\\T,1,Rd╬r = (4" TSTUB_DOT "M╬\\pl,1,Rd╬r) / m = %.2lf kN\n"), r.F1);
        } else {
            const double e_p = Bolt_Eccentricity(d);
            // With e' = 0 this becomes 4·M/m. For M_pl,1 = 4.70 kNm, m = 40, n = 45 and e' = 13.5
            // it is 4 700 000·3.7/27.25, about 638.2 kN. The denominator shrinks as e' grows, so
            // the guarded division is needed.
            r.F1 = Divide(d, d.M1 * (4.0 - e_p / n), m - (m + n) * e_p / (2.0 * n), cp850("F╬\\T,1,Rd╬r"));
            Value_Line(d,
                       cp850("%sF╬\\T,1,Rd╬r = M╬\\pl,1,Rd╬r" TSTUB_DOT "(4 - e'/n) / (m - (m+n)" TSTUB_DOT
                             "e'/(2" TSTUB_DOT "n)) = %.2lf kN\n"),
                       r.F1);
        }
        Mode_Heading(d, cp850("%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"));
        r.F2 = Mode2_Plain(d);
        r.F3 = d.sum_F_t;
        return;
    }

    double beta_Fi = 0.0, beta_Fa = 0.0;
    Weighting_Factors(d, &beta_Fi, &beta_Fa);
    const double m_s = d.m_s, n_s = d.n_s, M1 = d.M1, M2 = d.M2;
    // Protects the divisions by m_s and n_s. Without a flange part F1F and F2F remain 0, and the
    // web part alone makes up the mode.
    const bool flange_part = m_s > 0.001 && n_s > 0.001;
    FILE* list = d.list;

    Mode_Heading(d, cp850("%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n"));
    double F1F = 0.0, F1S = 0.0;
    if (rec->mode1_method == 0) {
        if (flange_part) {
            // Two of the four yield lines may lie in the stiffener, so the weaker of plate and
            // stiffener counts for them. With no stiffener moment, all four take the plate's.
            F1F = d.M_st1 > 0.001 ? (2.0 * M1 + 2.0 * std::min(M1, d.M_st1)) * d.zeta_F / m_s : 4.0 * M1 * d.zeta_F / m_s;
        }
        // If m equals m_s and no stiffener moment applies, the two parts together give the plain
        // formula: ζ of 0.64 and 0.36, M_pl,1 = 4.70 kNm and 50 mm give 240.64 + 135.36 = 376 kN,
        // the same as 4·M/m.
        F1S = 4.0 * M1 * d.zeta_S / m;
        if (d.detail) {
            VuzWrt_Printf(list,
                          d.M_st1 > 0.001
                              ? cp850("%sin Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = (2" TSTUB_DOT "M╬\\pl,1,Rd╬r + 2" TSTUB_DOT
                                      "min(M╬\\pl,1,Rd╬r, M╬\\pl,st,1,Rd╬r))" TSTUB_DOT "¢╬\\F╬r / m╬\\s╬r = %.2lf kN\n")
                              : cp850("%sin Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = 4" TSTUB_DOT "M╬\\pl,1,Rd╬r" TSTUB_DOT
                                      "¢╬\\F╬r / m╬\\s╬r = %.2lf kN\n"),
                          Lib_Line_Prefix, Kn(F1F));
            VuzWrt_Printf(list,
                          cp850("%sin Stegrichtung ╬tF╬\\T,1,S,Rd╬r = 4" TSTUB_DOT "M╬\\pl,1,Rd╬r" TSTUB_DOT
                                "¢╬\\S╬r / m = %.2lf kN\n"),
                          Lib_Line_Prefix, Kn(F1S));
        }
    } else {
        const double e_p = Bolt_Eccentricity(d);
        if (flange_part) {
            // Each direction has its own denominator, and either one can fail the run. A flange
            // part of 0 after a failure would otherwise be hidden in the sum below.
            F1F = Divide(d, M1 * d.zeta_F * (4.0 - e_p / n_s), m_s - (m_s + n_s) * e_p / (2.0 * n_s),
                         cp850("F╬\\T,1,F,Rd╬r"));
        }
        F1S = Divide(d, M1 * d.zeta_S * (4.0 - e_p / n), m - (m + n) * e_p / (2.0 * n), cp850("F╬\\T,1,S,Rd╬r"));
        if (d.detail) {
            VuzWrt_Printf(list,
                          cp850("%sin Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = M╬\\pl,1,Rd╬r" TSTUB_DOT "¢╬\\F╬r" TSTUB_DOT
                                "(4 - e'/n╬\\s╬r) / (m╬\\s╬r - (m╬\\s╬r+n╬\\s╬r)" TSTUB_DOT "e'/(2" TSTUB_DOT
                                "n╬\\s╬r)) = %.2lf kN\n"),
                          Lib_Line_Prefix, Kn(F1F));
            VuzWrt_Printf(list,
                          cp850("%sin Stegrichtung ╬tF╬\\T,1,S,Rd╬r = M╬\\pl,1,Rd╬r" TSTUB_DOT "¢╬\\S╬r" TSTUB_DOT
                                "(4 - e'/n) / (m - (m+n)" TSTUB_DOT "e'/(2" TSTUB_DOT "n)) = %.2lf kN\n"),
                          Lib_Line_Prefix, Kn(F1S));
        }
    }
    r.F1 = F1F + F1S;
    Value_Line(d, cp850("%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n"), r.F1);

    Mode_Heading(d, cp850("%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"));
    // The inner region's share of the flange weight goes to the web direction and the outer share
    // to the flange direction. With ζ_F = 0.64, ζ_S = 0.36 and shares of 0.75 and 0.25, the moment
    // is divided into 0.84 and 0.16, so nothing is counted twice.
    const double F2S = (2.0 * M2 * (beta_Fi * d.zeta_F + d.zeta_S) + 2.0 * n * d.F_t) / (m + n);
    double F2F = 0.0;
    if (flange_part) {
        const double M = d.M_st2 > 0.001 ? std::min(M2, d.M_st2) : M2;
        F2F = (2.0 * M * beta_Fa * d.zeta_F + 2.0 * n_s * d.F_t) / (m_s + n_s);
    }
    if (d.detail) {
        if (flange_part) {
            VuzWrt_Printf(list,
                          cp850("%sin Flanschrichtung ╬tF╬\\T,2,F,Rd╬r = (2" TSTUB_DOT "min(M╬\\pl,2,Rd╬r, M╬\\pl,st,2,Rd╬r)"
                                TSTUB_DOT "╦╬\\Fa╬r" TSTUB_DOT "¢╬\\F╬r + 2" TSTUB_DOT "n╬\\s╬r" TSTUB_DOT
                                "F╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN\n"),
                          Lib_Line_Prefix, Kn(F2F));
        }
        VuzWrt_Printf(list,
                      cp850("%sin Stegrichtung ╬tF╬\\T,2,S,Rd╬r = (2" TSTUB_DOT "M╬\\pl,2,Rd╬r" TSTUB_DOT "(╦╬\\Fi╬r" TSTUB_DOT
                            "¢╬\\F╬r + ¢╬\\S╬r) + 2" TSTUB_DOT "n" TSTUB_DOT "F╬\\t,Rd╬r) / (m+n) = %.2lf kN\n"),
                      Lib_Line_Prefix, Kn(F2S));
    }
    r.F2 = F2F + F2S;
    Value_Line(d,
               flange_part ? cp850("%sF╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n")
                           : cp850("%sF╬\\T,2,Rd╬r = F╬\\T,2,S,Rd╬r = %.2lf kN\n"),
               r.F2);
    r.F3 = d.sum_F_t;
    *mode2_governs_weld = r.F2 < r.F1;
}

void Mode3_Line(const Design& d, const Modes& r) {
    Mode_Heading(d, cp850("%sModus 3: Schraubenversagen\n"));
    if (!d.print) return;
    char factor[32] = "";
    // Built as a string because the multiplication sign is a run-time setting; without the
    // reduction it stays empty and the same format serves both cases.
    if (r.mode3_factor) std::snprintf(factor, sizeof factor, "0.9%s", Lib_Mult_Dot);
    VuzWrt_Printf(d.list, cp850("%sF╬\\T,3,Rd╬r = %sΣF╬\\t,Rd╬r = %.2lf kN"), Lib_Line_Prefix, factor, Kn(r.F3));
    // Also shown when it does not govern, since the decision comes later in Modes_With_Prying.
    if (r.F4 > 0.001) {
        if (Overhang(d)) {
            VuzWrt_Printf(d.list, cp850(",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN"), Lib_Mult_Dot, Kn(r.F4));
        } else {
            VuzWrt_Printf(d.list, cp850(",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN"),
                          Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, Kn(r.F4));
        }
    }
    VuzWrt_Printf(d.list, "\n");
}

// Halves the combined result, not the single modes, whose printed values remain those of the full
// T-stub. It must run once, after the minimum and before the result line and the later limits.
void L_Stub_Halving(const Design& d) {
    if (!TStubRecord_Is_L_Stub(d.rec)) return;
    d.rec->F_T_Rd *= 0.5;
    if (d.print) VuzWrt_Printf(d.list, cp850("%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"), Lib_Line_Prefix);
}

void Result_Line(const Design& d, bool three_modes) {
    // At level 0 the bare result appears only if the caller did not ask for quiet; from level 1
    // on, the formula is added.
    if (d.list == nullptr || (d.level < 1 && d.quiet)) return;
    VuzWrt_Printf(d.list, cp850("%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r"), Lib_Line_Prefix);
    if (d.level >= 1) {
        VuzWrt_Printf(d.list, three_modes ? cp850(" = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)")
                                          : cp850(" = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)"));
    }
    VuzWrt_Printf(d.list, " = %.2lf kN\n", Kn(d.rec->F_T_Rd));
}

// Modes 1 to 3 with prying forces and their combination.
void Modes_With_Prying(Design& d) {
    TStubRecord* rec = d.rec;
    Modes r;
    bool mode2_governs_weld = false;
    if (d.detail) {
        VuzWrt_Printf(d.list, "%sBerechnung mit dem %sVerfahren\n", Lib_Line_Prefix,
                      rec->mode1_method == 1 ? "alternativen " : "Standard-");
    }
    if (!Four_Bolts(d)) {
        // Each branch must fill F1, F2 and F3, because a value left at 0 would win the minimum
        // below. F4 may stay 0.
        Two_Bolt_Modes(d, r);
    } else if (rec->four_bolt_method == kFourBoltHandbook) {
        Handbook_Modes(d, r);
    } else if (rec->four_bolt_method == kFourBoltReport) {
        Report_Modes(d, r);
    } else {
        Dissertation_Modes(d, r, &mode2_governs_weld);
    }
    Mode3_Line(d, r);

    rec->F_T_Rd = std::min(r.F1, r.F2);
    // The weld length follows the governing yield pattern. Only the dissertation's method can
    // report mode 2 here; all others use the mode 1 length. Beam_Flange_Limit and Web_Weld both
    // read this value.
    rec->l_eff_weld = mode2_governs_weld ? rec->sum_l_eff_2 : rec->sum_l_eff_1;
    rec->zeta_F = d.zeta_F;
    // The extra condition counts only when mode 3 is the smallest. With F1 = 470, F2 = 322, F3 =
    // 300 and F4 = 235 kN the result is 235 kN, but with F3 = 330 kN it is 322 kN and F4 is not
    // consulted.
    if (r.F3 < rec->F_T_Rd) {
        rec->F_T_Rd = r.F3;
        if (r.F4 > 0.001) {
            rec->F_T_Rd = std::min(r.F3, r.F4);
            if (d.print) {
                VuzWrt_Printf(d.list,
                              cp850("%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ≤  F╬\\T,4,Rd╬r  ⇒  F╬\\T,3,Rd╬r = "
                                    "%.2lf kN\n"),
                              Lib_Line_Prefix, Kn(rec->F_T_Rd));
            }
        }
    }
    L_Stub_Halving(d);
    Result_Line(d, true);
}

// Without prying forces modes 1 and 2 become one; false when prying forces
// are to be expected.
bool Without_Prying(Design& d) {
    TStubRecord* rec = d.rec;
    FILE* list = d.list;
    const FastenerRecord& bolt = rec->bolt;
    // Four-bolt rows and high-strength bolts are treated as prying without any length comparison,
    // so Modes_Without_Prying sees only two-bolt rows with other bolts.
    if (Four_Bolts(d) || bolt.high_strength) {
        if (d.detail) {
            VuzWrt_Printf(list, bolt.high_strength ? cp850("%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n")
                                                   : cp850("%sAbstützkräfte treten immer auf !\n"),
                          Lib_Line_Prefix);
        }
        return false;
    }
    // If the thickness of the connected part is not given, the flange thickness stands in for it.
    // The clamped thickness also includes a backing plate where there is one.
    const double t_other = rec->t_other > 0.1 ? rec->t_other : d.t_f;
    const double t_clamp = t_other + d.t_f + (rec->backing ? rec->t_bp : 0.0);
    // The first call is silent and supplies the value; the detailed printout below calls the
    // function again with the same arguments plus the list.
    const double L_b = Bolt_Elongation_Length(&bolt, t_clamp, nullptr, 0);
    const double t_f = d.t_f, m = d.m;
    // The limit grows with m³ and falls with t_f³, so a thin flange with a wide bolt distance
    // tends to prying. For m = 40, A_s = 245, one row, Σl_eff,1 = 200 and t_f = 20 it is 137 984
    // 000/1 600 000, about 86.2 mm.
    const double L_b_star = 8.8 * m * m * m * bolt.A_s * d.n_b / (rec->sum_l_eff_1 * t_f * t_f * t_f);
    if (d.detail) {
        Bolt_Elongation_Length(&bolt, t_clamp, list, 2);
        VuzWrt_Printf(list,
                      cp850("%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / (Σl╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = "
                            "%.1lf mm"),
                      Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, L_b_star);
        VuzWrt_Printf(list, cp850(",  n╬\\b╬r = %d"), d.n_b);
        VuzWrt_Printf(list, "\n");
    }
    // An elongation length of zero counts as unknown and leads to the prying modes. A length equal
    // to the limit does so as well, as the margin of 0.001 mm must be exceeded.
    if (L_b > 0.001 && L_b >= L_b_star + 0.001) {
        if (d.print) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ⇒  "), L_b, L_b_star);
            VuzWrt_Printf(list, cp850("keine Abstützkräfte !\n"));
        }
        return true;
    }
    if (d.print && L_b > 0.001) {
        VuzWrt_Printf(list, cp850("%sL╬\\b╬r = %.1lf mm ≤ %.1lf mm = L╬\\b╬r╬/*╬r  ⇒  Abstützkräfte können auftreten !\n"),
                      Lib_Line_Prefix, L_b, L_b_star);
    } else if (d.detail) {
        VuzWrt_Printf(list, cp850("%sAbstützkräfte treten immer auf !\n"), Lib_Line_Prefix);
    }
    return false;
}

void Modes_Without_Prying(Design& d) {
    TStubRecord* rec = d.rec;
    Mode_Heading(d, cp850("%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit "
                          "Schraubenversagen\n"));
    // Half the mode 1 value of the standard method: M_pl,1 = 4.70 kNm and m = 40 mm give 235 kN.
    // The result is the smaller of this and ΣF_t,Rd.
    const double F12 = 2.0 * d.M1 / d.m;
    Value_Line(d, cp850("%sF╬\\T,1-2,Rd╬r = (2" TSTUB_DOT "M╬\\pl,1,Rd╬r) / m = %.2lf kN\n"), F12);
    Mode_Heading(d, cp850("%sModus 3: Schraubenversagen\n"));
    Value_Line(d, cp850("%sF╬\\T,3,Rd╬r = ΣF╬\\t,Rd╬r = %.2lf kN\n"), d.sum_F_t);
    rec->F_T_Rd = std::min(F12, d.sum_F_t);
    rec->l_eff_weld = rec->sum_l_eff_1;
    rec->zeta_F = 0.0;
    L_Stub_Halving(d);
    Result_Line(d, false);
}

// ---- limits after the modes ------------------------------------------------------

// The tension resistance of the beam flange (and web) behind a four-bolt row.
void Beam_Flange_Limit(Design& d) {
    TStubRecord* rec = d.rec;
    FILE* list = d.list;
    const bool l_stub = TStubRecord_Is_L_Stub(rec);
    const char* half = l_stub ? "/2" : "";
    const double t_st = rec->stiffener.t, f_y_st = rec->stiffener.material.fy;
    const double A_F = rec->b_st * t_st * (l_stub ? 0.5 : 1.0);
    if (A_F <= 0.001) {
        if (d.print) {
            VuzWrt_Printf(list,
                          cp850("%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann "
                                "nicht durchgeführt werden!\n"),
                          Lib_Line_Prefix);
        }
        return;
    }
    double A_S = 0.0;
    if (!Overhang(d)) {
        // A row that is neither an overhang nor beside a stiffener has no beam flange to check, so
        // the resistance from the modes stands.
        if (!rec->beside_stiffener) return;
        A_S = rec->l_eff_weld * d.zeta_S * rec->t_w * (l_stub ? 0.5 : 1.0);
        if (A_S <= 0.001) {
            if (d.print) {
                VuzWrt_Printf(list,
                              cp850("%sA╬\\S╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug "
                                    "kann nicht durchgeführt werden!\n"),
                              Lib_Line_Prefix);
            }
            return;
        }
    }
    // This uses the yield strength and γM0 even when the flange is designed with f_u. With A_F =
    // 200·10 = 2000 mm², A_S = 200·0.36·8 = 576 mm², 235 N/mm² and γM0 = 1.0 the limit is about
    // 605.4 kN.
    const double max_F = (A_F + A_S) * f_y_st / d.gamma_M0;
    const bool governs = max_F < rec->F_T_Rd;
    if (d.print) {
        VuzWrt_Printf(list,
                      Overhang(d)
                          ? cp850("%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) / γ╬\\M0╬r = "
                                  "%.2lf kN")
                          : cp850("%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / "
                                  "γ╬\\M0╬r = %.2lf kN"),
                      Lib_Line_Prefix, Lib_Mult_Dot, Kn(max_F));
        VuzWrt_Printf(list, cp850(" %s F╬\\T,Rd╬r"), Decided_Sign_GE(!governs, max_F, rec->F_T_Rd));
        if (governs) {
            VuzWrt_Printf(list, cp850("  ⇒  F╬\\T,Rd╬r = %.1lf kN"), Kn(max_F));
        } else {
            VuzWrt_Printf(list, "  %s", Mark_Ok_Purple());
        }
        VuzWrt_Printf(list, "\n");
    }
    if (d.detail) {
        if (Overhang(d)) {
            VuzWrt_Printf(list, cp850("%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²"), Lib_Line_Prefix, Lib_Mult_Dot,
                          half, A_F);
            VuzWrt_Printf(list, cp850(",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²\n"), rec->b_st,
                          t_st, f_y_st);
        } else {
            VuzWrt_Printf(list,
                          cp850("%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = "
                                "%.1lf mm²"),
                          Lib_Line_Prefix, Lib_Mult_Dot, half, A_F, Lib_Mult_Dot, Lib_Mult_Dot, half, A_S);
            VuzWrt_Printf(list, cp850(",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n"), Lib_Mult_Dot, rec->l_eff_weld,
                          Lib_Mult_Dot, d.zeta_S, rec->l_eff_weld * d.zeta_S);
            VuzWrt_Printf(list,
                          cp850("%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  t╬\\w╬r = %.1lf "
                                "mm\n"),
                          Lib_Line_Prefix, rec->b_st, t_st, f_y_st, rec->t_w);
        }
    }
    // Assigned only after printing, because the lines above still compare the limit with the
    // previous resistance.
    if (governs) rec->F_T_Rd = max_F;
}

// The weld of the T-stub web over the effective length.
void Web_Weld(Design& d) {
    TStubRecord* rec = d.rec;
    FILE* list = d.list;
    // A weld thickness of up to 0.1 mm counts as no weld given, and the resistance then stays as
    // it is.
    if (rec->no_weld_check || rec->a_st <= 0.1) return;
    const double a = rec->a_st, l = rec->l_eff_weld;
    FILE* strength_list = d.print ? list : nullptr;
    double F_w = 0.0;
    const char* formula = nullptr;
    // A weld as thick as the web it joins is taken as a full butt weld with one throat. Thinner
    // ones use either twice the shear strength or √2 times the strength of the first condition;
    // the formula text must match the branch chosen.
    if (a >= rec->stiffener.t - 0.001) {
        F_w = Weld_Strength_Butt_Through(&rec->flange, &rec->stiffener, 0, d.gamma_M2, strength_list, d.level) * a * l;
        formula = cp850(" = f╬\\sw,d╬r" TSTUB_DOT "a" TSTUB_DOT "l╬\\eff╬r");
    } else if (rec->weld_both_sides == 1) {
        F_w = 2.0 * Weld_Shear_Strength_Plates(&rec->flange, &rec->stiffener, 0, d.gamma_M2, strength_list, d.level) *
              a * l;
        formula = cp850(" = 2" TSTUB_DOT "f╬\\vw,d╬r" TSTUB_DOT "a" TSTUB_DOT "l╬\\eff╬r");
    } else {
        F_w = kSqrt2 * Weld_Strength_Cond1(&rec->flange, &rec->stiffener, 0, d.gamma_M2, strength_list, d.level) * a *
              l;
        formula = cp850(" = 2╬/1/2" TSTUB_DOT "f╬\\1w,d╬r" TSTUB_DOT "a" TSTUB_DOT "l╬\\eff╬r");
    }
    // Keeps the value after the modes and the beam flange limit, so that the printout can compare
    // both resistances before the record is changed.
    const double F_before = rec->F_T_Rd;
    const bool printed = list && (d.level >= 1 || !d.quiet);
    if (printed) {
        VuzWrt_Printf(list, cp850("%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r"), Lib_Line_Prefix);
        if (d.level >= 1) VuzWrt_Printf(list, "%s", formula);
        VuzWrt_Printf(list, " = %.2lf kN", Kn(F_w));
        if (F_before <= F_w) {
            VuzWrt_Printf(list, cp850("  (≥ %.2lf kN, nicht maßgebend)\n"), Kn(F_before));
        } else {
            if (d.level >= 2) VuzWrt_Printf(list, cp850(",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm"), a, l);
            VuzWrt_Printf(list, cp850("\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN"),
                          Lib_Line_Prefix, Kn(F_w));
            if (d.level >= 1) VuzWrt_Printf(list, " %s", Mark_Note());
            VuzWrt_Printf(list, "\n");
        }
    }
    if (F_w < F_before && (printed || F_before - F_w >= 0.01)) rec->F_T_Rd = F_w;
}

// The utilisation against the row forces.
void Utilisation(Design& d) {
    TStubRecord* rec = d.rec;
    FILE* list = d.list;
    if (!rec->check_loads) return;
    double F_T_Ed = 0.0;
    // F_t_Ed holds the force per bolt for each row, hence the factor n_sr. One row of two bolts
    // with 50 kN each gives 100 kN. The second bound keeps the index inside the array if there are
    // more rows than it can hold.
    for (int i = 0; i < d.n_b && i < kTStubMaxRows; ++i) F_T_Ed += rec->F_t_Ed[i] * d.n_sr;
    if (!std::isfinite(F_T_Ed)) {
        // A force that is no number proves nothing.
        rec->status |= 1u;
        rec->U_max = Verdict_Raise(rec->U_max, F_T_Ed);
        if (d.print) {
            VuzWrt_Printf(list, cp850("%s╬HFehler╬r: F╬\\T,Ed╬r ist keine endliche Zahl %s\n"), Lib_Line_Prefix,
                          Mark_Error());
        }
        return;
    }
    // Without a tension force there is nothing to verify. U_max stays 0, and a status bit set
    // earlier is kept.
    if (F_T_Ed <= 0.001) return;
    // An overhang row with only one bolt is reported for that bolt. This changes the printed
    // forces, not the utilisation.
    const int count = (Overhang(d) && d.n_sr == 2 && rec->one_bolt_overhang) ? 1 : d.n_sr;
    if (d.print) {
        VuzWrt_Printf(list, cp850("%s╬HNachweis"), Lib_Line_Prefix);
        if (count == 1) VuzWrt_Printf(list, cp850(" für nur eine Schraube im Überstand"));
        VuzWrt_Printf(list, "\n");
        TStub_Indent(0.3);
    }
    const double F_Rd = rec->F_T_Rd;
    // No utilisation can be formed in this branch or the next one, the latter avoiding a division
    // by zero. A resistance below 0.001 has already set the status bit in TStubRecord_Design, so
    // skipping the verification does not make it a pass.
    if (Verdict_Not_Determinable(F_Rd)) {
        if (d.print) VuzWrt_Printf(list, cp850("%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
    } else if (std::fabs(F_Rd) < 0.001) {
        if (d.print) {
            VuzWrt_Printf(list, cp850("%sF╬\\T,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"), Lib_Line_Prefix, Mark_Note());
        }
    } else {
        double U = F_T_Ed / F_Rd;
        // Up to one thousandth above 1 is counted as exactly 1: 1.0004 is stored as 1.0 and
        // passes, 1.002 fails.
        if (U > 1.0 && U < 1.001) U = 1.0;
        // Written as a negated comparison so that a utilisation that is not a number also sets the
        // bit.
        if (!(U < 1.001)) rec->status |= 1u;
        rec->U_max = Verdict_Raise(rec->U_max, U);
        if (d.print) {
            // Force and resistance are scaled alike. For one of two bolts, 100 kN against 235 kN
            // is printed as 50.0 kN against 117.50 kN, and U stays 0.426.
            const double share = static_cast<double>(count) / d.n_sr;
            VuzWrt_Printf(list, cp850("%sF╬\\T,Ed╬r = "), Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("%d%s%sF╬\\t,Ed╬r = "), count, Lib_Mult_Dot, d.n_b >= 2 ? cp850("Σ") : "");
            // The forces' sign is the one of their printed values; a pass by
            // the band of a utilisation counted as 1 names the band.
            const bool holds = Verdict_Proves(U, 1.0);
            const double E = Kn(F_T_Ed * share), R = Kn(F_Rd * share);
            VuzWrt_Printf(list, "%.1lf kN", E);
            VuzWrt_Printf(list, cp850("  %s  F╬\\T,Rd╬r"), Decided_Sign_As_Printed_LE(holds, E, 1, R, 2));
            if (count == 1) VuzWrt_Printf(list, "/%d", d.n_sr);
            VuzWrt_Printf(list, cp850(" = %.2lf kN  ⇒  Ausnutzung U = %.3lf  %s  1%s"), R, U, Decided_Sign_LE(holds, U, 1.0),
                          Utilisation_Band_Note(holds, E, 1, R, 2));
            VuzWrt_Printf(list, "  %s\n", holds ? Mark_Ok() : Mark_Not_Ok());
        }
    }
    if (d.print) TStub_Indent(-0.3);
}

void Summary(const Design& d) {
    TStubRecord* rec = d.rec;
    FILE* list = d.list;
    if (!rec->check_loads || !rec->print_summary || list == nullptr) return;
    // A component designed on its own has no print control and so no
    // final result's tolerance: its closing decides with none.
    const VerdictLine line = Verdict_Line(rec->U_max, 0.0, 0.0);
    // The utilisation alone is not enough: a zero resistance, for example, leaves U_max at 0 but
    // sets the status bit.
    const bool failing = !line.holds || (rec->status & 1u);
    if (d.level >= 1) {
        // Leaves out the utilisation line when there is no meaningful number, such as the -1 that
        // marks an unusable input. The verdict below is still printed.
        if (rec->U_max > 0.001 && rec->U_max < 999.999) {
            VuzWrt_AddSpaceBefore(0.3);
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, d.level >= 2 ? cp850("╬Hmaximale Ausnutzung U╬\\max╬r╬H") : cp850("maximale Ausnutzung U╬\\max╬r"));
            VuzWrt_Printf(list, " = ");
            Print_Verdict_Line(list, rec->U_max, line);
        }
        VuzWrt_AddSpaceBefore(0.3);
        // At level 0 only the failing branch below prints, so a passed verification is silent
        // there.
        VuzWrt_Printf(list, cp850("%s╬B%s\n"), Lib_Line_Prefix, failing ? Verdict_Capacity_Exceeded() : Verdict_Proven());
    } else if (failing) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬B%s\n"), Lib_Line_Prefix, Verdict_Capacity_Exceeded());
    }
    Print_DI3_Condition_Hint(list, d.notes);
    Print_Remark_Legend(list, d.notes);
}

// The partial factors the design divides by; false when one is missing.
bool Factors(Design& d) {
    const SafetyFactorSet* f = d.rec->factors;
    // Without a factor set the factors stay 0 and the test below fails, so a null pointer leads to
    // the same refusal as a missing value.
    if (f != nullptr) {
        d.gamma_M0 = f->gamma_M0;
        d.gamma_M2 = f->gamma_M2;
        d.gamma_M7 = f->gamma_M7;
    }
    // γM0 is required even for a design with f_u, because the beam flange limit divides by it.
    d.gamma_design = d.rec->use_f_u ? d.gamma_M2 : d.gamma_M0;
    return d.gamma_design >= 0.001 && d.gamma_M0 >= 0.001;
}

}  // namespace

// Runs the steps in a fixed order: distances, factors, moments, bolts, modes, then the limits and
// the verification, each using results of the ones before. It returns 1 for a null record, an
// input error, a resistance that cannot be formed or is zero, or a failed verification.
int TStubRecord_Design(TStubRecord* rec, FILE* list, int level, int quiet_on_input_error) {
    if (rec == nullptr) return 1;
    Design d{};
    // Stands in for a missing notes object and lives on the stack, so the pointer in d must not be
    // kept beyond this call.
    ListNotes own{};
    d.rec = rec;
    d.list = list;
    d.level = level;
    d.notes = rec->notes != nullptr ? rec->notes : &own;
    d.quiet = quiet_on_input_error;
    d.print = list && level >= 1;
    d.detail = list && level >= 2;

    rec->status = 0;
    // Cleared before the check, so that a refused input does not leave the results of an earlier
    // run in the record.
    rec->F_T_Rd = rec->l_eff_weld = rec->zeta_F = rec->U_max = 0.0;

    bool raised = false;
    if (TStubRecord_Check(rec, list, Batch_Mode ? 0 : 1, 1)) {
        // A quiet caller gets just the return value; without the switch, U_max = -1 marks the
        // unusable input and the summary still prints a verdict.
        if (quiet_on_input_error) return 1;
        rec->status |= 1u;
        rec->U_max = -1.0;
    } else {
        d.n_sr = rec->bolts_per_row;
        d.n_b = rec->rows;
        d.t_f = rec->flange.t;
        d.m = rec->m_design;
        d.e_min = rec->e_min;
        if (d.print) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (level >= 2) {
                VuzWrt_Printf(list, cp850("╬HGrenzzugkraft des T-Stummelflanschs"));
            } else {
                VuzWrt_Printf(list, cp850("Grenzzugkraft des T-Stummelflanschs:"));
            }
            VuzWrt_Printf(list, "\n");
            TStub_Indent(0.3);
            raised = true;
        }
        // Must come after the heading, whose indent its lines use, and before the modes, which
        // need n.
        Distance_N(d);
        const bool lengths_ok = rec->sum_l_eff_1 >= 0.001 && rec->sum_l_eff_2 >= 0.001 && d.e_min >= 0.001 &&
                                d.m >= 0.001;
        if (!lengths_ok) {
            rec->status |= 1u;
            rec->U_max = -1.0;
        } else if (!Factors(d)) {
            // A resistance divided by a missing partial factor would be
            // infinite: no resistance can be given.
            if (list) {
                VuzWrt_Printf(list, cp850("%sTeilsicherheitsbeiwerte γ╬\\M0╬r, γ╬\\M2╬r fehlen %s\n"), Lib_Line_Prefix,
                              Mark_Error());
            }
            rec->status |= 1u;
            rec->U_max = -1.0;
        } else {
            Plastic_Moments(d);
            Bolt_Resistance(d);
            if (Without_Prying(d)) {
                Modes_Without_Prying(d);
            } else {
                Modes_With_Prying(d);
            }
            // Checked before the limits, because a failed division has left a 0 in the forces and
            // neither limit nor utilisation would mean anything. U_max = -1 marks the case.
            if (d.failed) {
                rec->F_T_Rd = 0.0;
                rec->status |= 1u;
                rec->U_max = -1.0;
            } else {
                // The two limits can only lower F_T_Rd. The beam flange comes first, so the weld
                // is compared with the already limited value, and the verification uses the
                // smallest of all.
                if (Method(d, kFourBoltDissertation)) Beam_Flange_Limit(d);
                Web_Weld(d);
                // A resistance of zero or below carries nothing: never proven.
                if (rec->F_T_Rd < 0.001) rec->status |= 1u;
                Utilisation(d);
            }
        }
    }
    // Tied to the flag so that the indent is taken back exactly when it was set, on the refused
    // paths as well.
    if (raised) TStub_Indent(-0.3);
    Summary(d);
    return static_cast<int>(rec->status & 1u);
}

// Only rows of two or four bolts can be designed. The row index is zero-based, so index 0 is
// reported as row 1; the caller has to skip the row when this returns false.
bool Row_Bolt_Count_Known(int bolts_per_row, int row, FILE* list) {
    if (bolts_per_row == 2 || bolts_per_row == 4) return true;
    if (list) {
        VuzWrt_Printf(list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", Lib_Line_Prefix, bolts_per_row,
                      row + 1);
    }
    return false;
}

// The three outputs are written only on success, so after a return of 1 they still hold what the
// caller put there. With check_loads set, a failed verification also counts as a failure, although
// a resistance was found.
int Design_Bolt_Row_T_Stub(TStubRecord* rec, FILE* list, int level, double* F_T_Rd, double* l_eff_weld, double* zeta_F) {
    if (TStubRecord_Design(rec, list, level, 1)) {
        Print_T_Stub_Resistance_Failure(list);
        return 1;
    }
    *F_T_Rd = rec->F_T_Rd;
    *l_eff_weld = rec->l_eff_weld;
    *zeta_F = rec->zeta_F;
    return 0;
}
