// The column web: ω, ρ, the rectangle moduli and the supplementary web
// plates. See column_web.h for the rules; the printed lines follow the
// derivations of the basic components (line prefix first, formulas with the
// multiplication dot).

#include "component/column_web.h"

#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "component/bolt_group.h"
#include "component/tstub_text.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {

// Turns a fillet weld's throat into its leg, leg = a·√2; Check_Web_Plate takes two such legs off
// the clear web depth.
constexpr double kSqrt2 = 1.4142135623730951;

double Sqr(double x) { return x * x; }

// For printing only: areas are calculated in mm² and listed in cm², so 3940 mm² appears as 39.40.
double Cm2(double mm2) { return mm2 * 0.01; }

// The ω_1 and ω_2 parts of the derivation, then b_eff and t_w.
void Print_Omega_1(FILE* list, double omega_1) {
    // Ends without a newline on purpose. Print_Omega_2 or Print_Web_Dimensions continues the same
    // printed line, and Print_Omega closes it.
    VuzWrt_Printf(list,
                  cp850("%s  mit  ω╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf"),
                  Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, "v", omega_1);
}

// The lead joins the formula to what stands before it: a comma when it follows the ω_1 part, empty
// for β = 2, where Print_Omega has already written the line prefix and the opening word.
void Print_Omega_2(FILE* list, const char* lead, double omega_2) {
    VuzWrt_Printf(list, cp850("%sω╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf"), lead,
                  Lib_Mult_Dot, Lib_Mult_Dot, "v", omega_2);
}

void Print_Web_Dimensions(FILE* list, double b_eff, double t_w) {
    VuzWrt_Printf(list, cp850(",  b╬\\eff╬r = %.1lf mm"), b_eff);
    VuzWrt_Printf(list, cp850(",  t╬\\w╬r = %.1lf mm"), t_w);
}

// Prints a result that Shear_Interaction_Omega has already found; nothing is recalculated here.
// The β limits repeat those of that function and have to change together with them, otherwise the
// list would show a formula that did not produce the printed ω. Level 1 gives a single line with
// the value, level 2 and above adds the formula, ω_1 or ω_2, b_eff and t_w.
void Print_Omega(FILE* list, int level, double beta, double omega, double omega_1, double omega_2, double b_eff,
                 double t_w) {
    const bool detail = level >= 2;
    VuzWrt_Printf(list, cp850("%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung"), Lib_Line_Prefix);
    // This case comes first because the next test, β < 0.501, would also accept negative values
    // and print them as ω = 1.
    if (Verdict_Not_Determinable(beta)) {
        VuzWrt_Printf(list, cp850(" β < 0  %s"), Mark_Not_Ok());
    } else if (beta < 0.501) {
        if (detail) VuzWrt_Printf(list, cp850(": 0 ≤ β ≤ 0.5  ⇒ "));
        VuzWrt_Printf(list, cp850(" ω = %.3lf"), omega);
    } else if (beta < 0.999) {
        VuzWrt_Printf(list, cp850(" 0.5 < β < 1  ⇒ "));
        if (!detail) {
            VuzWrt_Printf(list, cp850(" ω = %.3lf"), omega);
        } else {
            VuzWrt_Printf(list, cp850(" ω = ω╬\\1╬r + 2%s(1-β)%s(1-ω╬\\1╬r) = %.3lf\n"), Lib_Mult_Dot, Lib_Mult_Dot, omega);
            Print_Omega_1(list, omega_1);
            Print_Web_Dimensions(list, b_eff, t_w);
        }
    } else if (beta < 1.001) {
        VuzWrt_Printf(list, cp850(" β = 1  ⇒ "));
        if (!detail) {
            VuzWrt_Printf(list, cp850(" ω = %.3lf"), omega);
        } else {
            VuzWrt_Printf(list, cp850(" ω = ω╬\\1╬r = %.3lf\n"), omega);
            Print_Omega_1(list, omega_1);
            Print_Web_Dimensions(list, b_eff, t_w);
        }
    } else if (beta < 1.999) {
        VuzWrt_Printf(list, cp850(" 1 < β < 2  ⇒ "));
        if (!detail) {
            VuzWrt_Printf(list, cp850(" ω = %.3lf"), omega);
        } else {
            VuzWrt_Printf(list, cp850(" ω = ω╬\\1╬r + (β-1)%s(ω╬\\2╬r-ω╬\\1╬r) = %.3lf\n"), Lib_Mult_Dot, omega);
            Print_Omega_1(list, omega_1);
            Print_Omega_2(list, ",  ", omega_2);
            Print_Web_Dimensions(list, b_eff, t_w);
        }
    } else if (beta < 2.001) {
        VuzWrt_Printf(list, cp850(" β = 2  ⇒ "));
        if (!detail) {
            VuzWrt_Printf(list, cp850(" ω = %.3lf"), omega);
        } else {
            VuzWrt_Printf(list, cp850(" ω = ω╬\\2╬r = %.3lf\n"), omega);
            VuzWrt_Printf(list, "%s  mit  ", Lib_Line_Prefix);
            Print_Omega_2(list, "", omega_2);
            Print_Web_Dimensions(list, b_eff, t_w);
        }
    }
    VuzWrt_Printf(list, "\n");
}

// "  <mark>" behind a rule line, when marks are asked for.
void Rule_End(FILE* list, bool marks, const char* mark) {
    if (marks) VuzWrt_Printf(list, "  %s", mark);
    VuzWrt_Printf(list, "\n");
}

}  // namespace

// Both moduli take h as the depth in the direction of bending, since it enters squared. For b = 10
// and h = 100 the elastic modulus is 16667 mm³ and the plastic one 25000 mm³, a ratio of 1.5 for
// every rectangle.
double Rect_Elastic_Modulus(double b, double h) { return b * h * h / 6.0; }

double Rect_Plastic_Modulus(double b, double h) { return b * h * h / 4.0; }

// Finds the reduction factor ω for shear by joining three fixed points over β: 1 up to 0.5, ω_1 at
// 1 and ω_2 at 2, with straight lines between them. With b_eff = 200, t_w = 8 and A_v = 2000, x is
// 0.64, ω_1 = 0.739 and ω_2 = 0.481; β = 0.75 then gives 0.869 and β = 1.5 gives 0.610. The list
// affects printing only, not the returned value.
double Shear_Interaction_Omega(double b_eff, double t_w, double A_v, double beta, FILE* list, int level) {
    double omega_1 = 0.0, omega_2 = 0.0;
    // Guards the division. Without a positive shear area ω_1 and ω_2 stay 0, so β = 1 or β = 2
    // returns 0, while β up to 0.5 still returns 1.
    if (A_v > 0.0) {
        const double x = Sqr(b_eff * t_w / A_v);
        omega_1 = 1.0 / std::sqrt(1.0 + 1.3 * x);
        omega_2 = 1.0 / std::sqrt(1.0 + 5.2 * x);
    }
    // Stays -1 when β cannot be determined or reaches 2.001 and more. A negative return therefore
    // means that there is no factor, and it must not be multiplied into a resistance.
    double omega = -1.0;
    if (Verdict_Not_Determinable(beta)) {
        omega = -1.0;
    } else if (beta < 0.501) {
        omega = 1.0;
    } else if (beta < 0.999) {
        omega = omega_1 + 2.0 * (1.0 - beta) * (1.0 - omega_1);
    } else if (beta < 1.001) {
        omega = omega_1;
    } else if (beta < 1.999) {
        omega = omega_1 + (beta - 1.0) * (omega_2 - omega_1);
    } else if (beta < 2.001) {
        omega = omega_2;
    }
    if (list && level >= 1) Print_Omega(list, level, beta, omega, omega_1, omega_2, b_eff, t_w);
    return omega;
}

// Reduction factor for plate buckling of the web, from its slenderness. With b_eff_c = 200, d_w =
// 200, E = 210000, t_w = 8 and f_y = 235 the slenderness is 0.779 and ρ = 0.579 / 0.6075 = 0.954.
// A stockier web keeps ρ = 1.
double Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* list, int level) {
    const double stiffness = E * t_w * t_w;
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    // The return of 0 comes before any printing, so the list gets no line in this case.
    if (!(stiffness > 0.0)) return 0.0;
    const double lambda_p = 0.932 * std::sqrt(b_eff_c * d_w * f_y / stiffness);
    // The limit is 0.72 with 0.001 added for rounding; the printed text names the plain 0.72.
    const bool reduced = lambda_p > 0.721;
    const double rho = reduced ? (lambda_p - 0.2) / (lambda_p * lambda_p) : 1.0;
    if (list && level >= 1) {
        VuzWrt_Printf(list,
                      cp850("%sPlattenschlankheitsgrad λ╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / "
                            "(E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf"),
                      Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, lambda_p);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  E = %.0lf N/mm²"), E);
        VuzWrt_Printf(list, "\n");
        if (reduced) {
            VuzWrt_Printf(list,
                          cp850("%sAbminderungsbeiwert für Stegbeulen ρ = (λ╬\\p╬r-0.2) / λ╬\\p╬r╬/2╬r = %.3lf  für "
                                "λ╬\\p╬r > 0.72\n"),
                          Lib_Line_Prefix, rho);
        } else {
            VuzWrt_Printf(list, cp850("%sAbminderungsbeiwert für Stegbeulen ρ = 1  für λ╬\\p╬r ≤ 0.72\n"), Lib_Line_Prefix);
        }
    }
    return rho;
}

double Web_Panel_Shear_Area(double A_v, int, double, double, double, double, FILE*, int) { return A_v; }

// Shear area with supplementary web plates. At most one plate counts, and with no more than the
// web's own thickness: A_v = 2500, b_s = 180, t_s = 10 and t_wc = 8 give 2500 + 180·8 = 3940 mm².
// Without plates A_v comes back unchanged. Level 2 prints the derivation, level 1 only an enlarged
// area.
double Web_Plate_Shear_Area(double A_v, int n_s, double b_s, double t_s, double, double t_wc, int, FILE* list,
                            int level) {
    const char* area = "Schub";
    if (n_s <= 0) {
        if (list && level >= 2) {
            VuzWrt_Printf(list, cp850("%s%sfläche A╬\\%s╬r = %.2lf cm²\n"), Lib_Line_Prefix, area, "v", Cm2(A_v));
        }
        return A_v;
    }
    // A thickness below 0.1 mm means not given, and the plate is then taken as thick as the web.
    // Check_Web_Plate makes the same substitution.
    const double t = t_s < 0.1 ? t_wc : t_s;
    const double delta_t = std::fmin(t, t_wc);
    // After the substitution and the cap this fails only for a web thickness of practically zero;
    // A_v is then returned as it is.
    const bool grows = delta_t >= 0.001;
    const double result = grows ? A_v + b_s * delta_t : A_v;
    if (list && level >= 2) {
        VuzWrt_Printf(list, cp850("%sAnordnung von zusätzlichen Stegblechen"), Lib_Line_Prefix);
        VuzWrt_Printf(list, ":\n");
        TStub_Indent(0.3);
        VuzWrt_Printf(list, cp850("%sStegblech an den Stützensteg geschweißt"), Lib_Line_Prefix);
        // The number of plates changes this remark but not the area, because n_s does not enter
        // the result.
        if (n_s >= 2) VuzWrt_Printf(list, cp850(", nur ein Stegblech wird berücksichtigt %s"), Mark_Note());
        VuzWrt_Printf(list, "\n");
        // Only the message waits for an excess of 0.1 mm. The cap in delta_t applies to any
        // excess, so a plate of 8.05 on a web of 8 counts as 8 without a line.
        if (t > t_wc + 0.1) {
            VuzWrt_Printf(list, cp850("%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ⇒  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, t_wc);
        }
        // Takes back the indent set above. The two calls must stay paired, or the lines printed
        // afterwards would remain shifted.
        TStub_Indent(-0.3);
        if (!grows) {
            VuzWrt_Printf(list, cp850("%s%sfläche A╬\\%s╬r = %.2lf cm²\n"), Lib_Line_Prefix, area, "v", Cm2(A_v));
        } else {
            VuzWrt_Printf(list, cp850("%s%sfläche ohne Verstärkung A╬\\%s╬r' = %.2lf cm²\n"), Lib_Line_Prefix, area, "v",
                          Cm2(A_v));
            VuzWrt_Printf(list,
                          cp850("%sVergrößerung der %sfläche um ΔA╬\\%s╬r = b╬\\s╬r%sΔt╬\\s╬r = %.2lf cm²,  b╬\\s╬r = "
                                "%.1lf mm\n"),
                          Lib_Line_Prefix, area, "v", Lib_Mult_Dot, Cm2(b_s * delta_t), b_s);
            VuzWrt_Printf(list, cp850("%s%sfläche mit Verstärkung A╬\\%s╬r"), Lib_Line_Prefix, area, "v");
            VuzWrt_Printf(list, cp850(" = A╬\\%s╬r'+ΔA╬\\%s╬r"), "v", "v");
            VuzWrt_Printf(list, cp850(" = %.2lf cm²\n"), Cm2(result));
        }
    } else if (list && level == 1 && grows) {
        VuzWrt_Printf(list, cp850("%s%sfläche mit Verstärkung A╬\\%s╬r"), Lib_Line_Prefix, area, "v");
        VuzWrt_Printf(list, cp850(" = %.2lf cm²\n"), Cm2(result));
    }
    return result;
}

// Checks the plate rule by rule, without changing the plate. Only a plate wider than the web
// height makes the return value 1; the other missed rules raise a hint in notes and leave it 0. A
// missed rule is printed even when verbose is off, and the hints are raised without a list too. A
// null plate returns 0.
int Check_Web_Plate(const PlateRecord* plate, double a_s, double t_wc, double d_c, double h_wc,
                    const MaterialRecord* column, int marks, FILE* list, int verbose, ListNotes* notes) {
    if (plate == nullptr) return 0;
    // Without a column material the plate is compared with itself, so the steel grade rule at the
    // end finds no difference.
    const MaterialRecord& steel = column ? *column : plate->material;
    const double epsilon = Calc_Epsilon(steel.fy, 0.0, nullptr);
    int result = 0;
    double t_s = plate->t;
    const double b_s = plate->b;

    // 1. Thickness.
    if (t_s > 0.1) {
        // The 0.05 mm absorbs rounding: on a web of 8.0 a plate of 7.96 passes and one of 7.9 does
        // not. The width rules below use the same margin.
        const bool ok = t_s >= t_wc - 0.05;
        if (!ok) Raise_DI3_Hint(notes);
        if (list && (!ok || verbose)) {
            VuzWrt_Printf(list, cp850("%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm"), Lib_Line_Prefix,
                          t_s, Decided_Sign_GE(ok, t_s, t_wc), t_wc);
            Rule_End(list, marks, ok ? Mark_Ok_Purple() : Mark_DI3_Condition());
        }
    } else {
        if (list && verbose) {
            VuzWrt_Printf(list, cp850("%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n"), Lib_Line_Prefix, t_wc);
        }
        // The local thickness is replaced because the slenderness limit below multiplies by it; a
        // value near 0 would make every plate look too slender.
        t_s = t_wc;
    }

    // A width of 0.1 mm or less counts as not given, which skips all three width rules and leaves
    // the result at 0.
    if (b_s > 0.1) {
        // 2. Width against slenderness.
        const double L = 40.0 * epsilon * t_s;
        const bool slender = b_s > L + 0.05;
        if (slender) Raise_DI3_Hint(notes);
        if (list && (slender || verbose)) {
            VuzWrt_Printf(list, cp850("%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%sε%st╬\\s╬r = %.2lf mm"), Lib_Line_Prefix,
                          b_s, Decided_Sign_LE(!slender, b_s, L), Lib_Mult_Dot, Lib_Mult_Dot, L);
            VuzWrt_Printf(list, cp850(",  ε = %.2lf"), epsilon);
            // The mark follows the rule's own decision: a plate within its
            // 0.05 mm is no condition missed.
            Rule_End(list, marks, slender ? Mark_DI3_Condition() : Mark_Ok_Purple());
        }
        // 3. Width against the web height.
        const bool too_wide = b_s > h_wc + 0.05;
        if (too_wide) result = 1;
        if (list && (too_wide || verbose)) {
            VuzWrt_Printf(list, cp850("%sStegblechbreite b╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r = %.1lf mm"), Lib_Line_Prefix, b_s,
                          Decided_Sign_LE(!too_wide, b_s, h_wc), h_wc);
            Rule_End(list, marks, too_wide ? Mark_Not_Ok() : Mark_Ok_Purple());
        }
        // 4. Width against the root radii.
        if (a_s > 0.001 || verbose) {
            // The clear depth less one weld leg at each edge. With d_c = 200 and a_s = 5 the limit
            // is 200 - 14.14 = 185.86 mm, so a plate of 180 raises the hint.
            const double d_lim = d_c - 2.0 * kSqrt2 * a_s;
            const bool narrow = b_s < d_lim - 0.05;
            if (narrow) Raise_DI3_Hint(notes);
            if (list && (narrow || verbose)) {
                VuzWrt_Printf(list, cp850("%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = %.1lf mm"),
                              Lib_Line_Prefix, b_s, Decided_Sign_GE(!narrow, b_s, d_lim),
                              Lib_Mult_Dot, Lib_Mult_Dot, d_lim);
                Rule_End(list, marks, narrow ? Mark_DI3_Condition() : Mark_Ok_Purple());
            }
        } else if (a_s < 0.001) {
            const bool narrow = b_s < d_c - 0.05;
            if (narrow) {
                Raise_DI3_Hint(notes);
                if (list) {
                    VuzWrt_Printf(list,
                                  cp850("%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen "
                                        "d╬\\c╬r = %.1lf mm"),
                                  Lib_Line_Prefix, b_s, Decided_Sign_GE(false, b_s, d_c),
                                  d_c);
                    Rule_End(list, marks, Mark_DI3_Condition());
                }
            }
        }
    }

    // 5. Steel grade.
    const MaterialRecord& own = plate->material;
    if (verbose || steel.fy - own.fy > 0.05 || steel.fu - own.fu > 0.05) {
        // Yield and tensile strength are judged separately, and a shortfall of 0.1 N/mm² in either
        // is enough. A higher value in one does not make up for the other.
        const bool weaker = steel.fy - own.fy >= 0.1 || steel.fu - own.fu >= 0.1;
        if (weaker) {
            Raise_DI3_Hint(notes);
            if (list) {
                VuzWrt_Printf(list, cp850("%sStahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil"), Lib_Line_Prefix, "<");
                Rule_End(list, marks, Mark_DI3_Condition());
            }
            // Leaving early loses nothing: the closing note is printed only when marks are off.
            if (marks) return result;
        } else if (list) {
            // The sign is a single character, while the format expects a string, hence the small
            // terminated array.
            const char greater_equal[2] = {kSymbolGreaterEqual, '\0'};
            VuzWrt_Printf(list, cp850("%sStahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil"), Lib_Line_Prefix,
                          greater_equal);
            Rule_End(list, marks && verbose, Mark_Ok_Purple());
        }
    }

    // 6. A plate wider than the web: a note, unless the lines carry marks.
    if (!marks && list && result == 1) Print_Purple_Note_Line(list, cp850("Abmessungen des Stegblechs überprüfen"));
    return result;
}
