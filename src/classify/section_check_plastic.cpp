// The plastic cross-section check of the notched secondary beam after
// EN 1993-1-1, 6.2: scope and prerequisites, plastic resistances, torsion,
// shear, the reduction factors for shear, normal force and bending about one
// or two axes, each step printed into the list.
//
// Units: forces N, moments Nmm, lengths mm; printed in kN, kNm, cm², cm³.

#include <cmath>
#include <cstdio>
#include <string>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/plane_geometry.h"
#include "base/relation_signs.h"
#include "classify/section_check_forces.h"
#include "classify/section_check_print.h"
#include "classify/section_checks.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "material/material_grades.h"
#include "section/record_values.h"
#include "section/section_check.h"
#include "section/section_record.h"
#include "section/section_values.h"

namespace {

constexpr int kFlatBar = 1;
constexpr int kRectHollow = 8;
constexpr int kCircHollow = 9;
constexpr double kInvSqrt3 = 0.5773502691896258;

// The clause numbers of the printed texts follow the 2001 edition; the 2025
// edition's numbers are never selected in this program.
constexpr int kClauses2025 = 0;
const char* Clause() { return kClauses2025 ? "8.2" : "6.2"; }
const char* Clause_Warping() { return kClauses2025 ? "8.2.7(7)" : "6.2.7(7)"; }

bool Is_I_Like(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

// Forces below these count as 0 (N, M_y, M_z, V_y, V_z, T_t, T_w, B).
constexpr double kPlasticNoise[kSectionForceCount] = {10.0, 100.0, 100.0, 10.0, 10.0, 100.0, 100.0, 1000.0};

// Above 1 and below 1 + kCheckBand counts as exactly 1, a negative value
// as 0.
constexpr double kCheckBand = 0.001;
double Clamp(double u) {
    if (u < 0.0) return 0.0;
    return (u > 1.0 && u < 1.0 + kCheckBand) ? 1.0 : u;
}

// A value stated beside the bound the next words apply.
const char* Sign(double a, double b) { return Informing_Sign_LE(static_cast<float>(a), static_cast<float>(b)); }

enum class Family { I_Like, Rect_Hollow, Circ_Hollow, Flat_Bar };

struct Plastic {
    SectionRecord* s = nullptr;
    Family family = Family::Flat_Bar;
    FILE* list = nullptr;
    int level = 0;
    bool printing = false;  // stream given and level >= 1
    double gamma = 1.0;
    const char* gamma_label = "0";  // "0" or ",fi"
    double f_y = 0.0;
    // Forces (N, Nmm).
    double N = 0, M_y = 0, M_z = 0, V_y = 0, V_z = 0, T_t = 0;
    // Working resistances (N, Nmm) and their subscripts.
    double N_Rd = 0, M_y_Rd = 0, M_z_Rd = 0, V_y_Rd = 0, V_z_Rd = 0;
    std::string sub_N = "pl,", sub_My = "pl,", sub_Mz = "pl,", sub_Vy = "pl,", sub_Vz = "pl,";
    std::string area_name;
    double tau_Rd = 0, ratio_t = 0, tau_t = 0, W_t = 0;
    double rho_y = 0, rho_z = 0;
    double A_red = 0;
    double U = 0;  // result 2
    bool ended = false;
    double tolerance = 0.0;  // the run's (a fraction)

    bool Moment() const { return M_y != 0.0 || M_z != 0.0; }
    bool Shear() const { return V_y != 0.0 || V_z != 0.0; }

    // Raises result 2 to the clamped utilisation; a value beyond the run's
    // tolerance ends the check (one within it passes only with the checks
    // after it, which are made).
    void Raise(double u) {
        u = Clamp(u);
        U = Verdict_Raise(U, u);
        if (Verdict_Beyond(u, tolerance)) ended = true;
    }

    // " = u  sign  1  [band  ]mark": the verdict line of u under the run's
    // tolerance (a NaN never proves), the line's end not included.
    void Print_Ratio(double u) const {
        const VerdictLine line = Check_Verdict_Line(u, kCheckBand, tolerance);
        VuzWrt_Printf(list, cp850(" = %.3lf  %s  1%s  %s╬r"), u, line.sign, Verdict_Line_Band_Text(line),
                      Verdict_Line_Mark(line));
    }

    // "Nachweis: <lhs> = u  sign  1  mark" (lhs may carry one "%s" subscript).
    void Ratio_Line(const char* lhs, const char* sub, double u) {
        if (list == nullptr) return;
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (level >= 1) VuzWrt_Printf(list, "Nachweis: ");
        VuzWrt_Printf(list, lhs, sub);
        Print_Ratio(u);
        VuzWrt_Printf(list, "\n");
    }

    void Areas(double* A_w, double* A_f) const {
        const double A = s->A;
        switch (family) {
        case Family::I_Like:
            *A_f = s->t_fu * s->b_fu + s->t_fo * s->b_fo;
            *A_w = A - *A_f;
            break;
        case Family::Rect_Hollow:
            *A_w = s->A_vz;
            *A_f = A - s->A_vz;
            break;
        case Family::Flat_Bar:
            if (s->h >= 5.0 * s->t_w) {
                *A_w = A;
                *A_f = 0.0;
            } else if (5.0 * s->h > s->t_w) {
                *A_w = 0.2 * (s->h / s->t_w) * A;
                *A_f = A - *A_w;
            } else {
                *A_w = 0.0;
                *A_f = A;
            }
            break;
        case Family::Circ_Hollow:
            *A_w = A;
            *A_f = 0.0;
            break;
        }
    }
    double h_w() const { return s->h - (s->t_fo + s->t_fu); }

    void Heading();
    void Resistances();
    bool Torsion();  // false: not possible (return 2)
    void Shear_With_Torsion();
    void Shear_Check();
    void Shear_Reduction();
    void Torsion_Reduction();
    void Normal_With_Shear();
    void Normal_Check();
    void Bending_With_Shear();
    void Bending_With_Normal();
    void Bending_Check();
};

void Plastic::Heading() {
    VuzWrt_Printf(list, "%splastischer Spannungsnachweis", Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850(" für  "));
    ForceListPrinter p(list);
    if (N != 0.0) p.Value(cp850("%sN╬\\Ed╬r = %.2lf kN"), N / 1000.0);
    if (family == Family::Circ_Hollow) {
        if (M_y != 0.0) p.Value(cp850("%sM╬\\Ed╬r = %.2lf kNm"), M_y / 1e6);
        if (V_z != 0.0) p.Value(cp850("%sV╬\\Ed╬r = %.2lf kN"), V_z / 1000.0);
    } else {
        if (M_y != 0.0) p.Axis_Value(cp850("%sM╬\\%s,Ed╬r = %.2lf kNm"), "y", M_y / 1e6);
        if (V_z != 0.0) p.Axis_Value(cp850("%sV╬\\%s,Ed╬r = %.2lf kN"), "z", V_z / 1000.0);
        if (M_z != 0.0) p.Axis_Value(cp850("%sM╬\\%s,Ed╬r = %.2lf kNm"), "z", M_z / 1e6);
        if (V_y != 0.0) p.Axis_Value(cp850("%sV╬\\%s,Ed╬r = %.2lf kN"), "y", V_y / 1000.0);
    }
    if (T_t != 0.0) p.Value(cp850("%sT╬\\t,Ed╬r = %.2lf kNm"), T_t / 1e6);
    VuzWrt_Printf(list, "\n");
}

void Plastic::Resistances() {
    VuzWrt_Printf(list, cp850("%splastische Kenngrößen: "), Lib_Line_Prefix);
    ForceListPrinter p(list, 2, true);
    const char* x = Lib_Mult_Dot;
    const char* g = gamma_label;
    if (std::fabs(N) > 0.001) p.Text_Value(cp850("%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN"), x, g, N_Rd / 1000.0);
    if (family == Family::Circ_Hollow) {
        if (std::fabs(M_y) > 0.001) {
            p.Text_Value(cp850("%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"), x, g, M_y_Rd / 1e6);
        }
        if (std::fabs(V_z) > 0.001) {
            p.Text3_Value(cp850("%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"), x, x, g,
                          V_y_Rd / 1000.0);
        }
    } else {
        if (std::fabs(M_y) > 0.001) {
            p.Text_Value(cp850("%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"), x, g, M_y_Rd / 1e6);
        }
        if (std::fabs(V_z) > 0.001) {
            p.Text3_Value(cp850("%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"), x, x, g,
                          V_z_Rd / 1000.0);
        }
        if (std::fabs(M_z) > 0.001) {
            p.Text_Value(cp850("%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"), x, g, M_z_Rd / 1e6);
        }
        if (std::fabs(V_y) > 0.001) {
            p.Text3_Value(cp850("%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"), x, x, g,
                          V_y_Rd / 1000.0);
        }
    }
    VuzWrt_Printf(list, "\n");
}

bool Plastic::Torsion() {
    if (printing) VuzWrt_Printf(list, cp850("%s╬_Torsion\n"), Lib_Line_Prefix);
    switch (family) {
    case Family::Circ_Hollow: {
        const double r_m = (s->h - s->t_w) / 2.0;
        W_t = 2.0 * M_PI * r_m * r_m * s->t_w;
        break;
    }
    case Family::Rect_Hollow: {
        double A_m = (s->b_fo - s->t_w) * (s->h - s->t_fo);
        if (s->rolled) {
            double f1 = 0, f3 = 0;
            Section_Corner_Fillets(s, &f1, nullptr, &f3, nullptr);
            const double r = (f1 + f3) / 2.0;
            A_m = (s->h - s->t_fo - 2.0 * r) * (s->b_fo - s->t_w) + (s->b_fo - s->t_w - 2.0 * r) * 2.0 * r +
                  M_PI * r * r;
        }
        W_t = 2.0 * A_m * std::fmin(s->t_fo, s->t_w);
        break;
    }
    case Family::Flat_Bar:
        W_t = 0.0;
        Rect_Torsion_Constant(s->h, s->t_w, &W_t);
        break;
    case Family::I_Like: {
        const double t_max = std::fmax(std::fmax(s->t_fu, s->t_fo), s->t_w);
        W_t = t_max > 0.0 ? s->I_T / t_max : 0.0;
        break;
    }
    }
    if (W_t > 0.001) {
        tau_t = std::fabs(T_t) / W_t;
        if (std::fabs(tau_t - tau_Rd) < 0.01) {
            ratio_t = 1.0;
            tau_t = tau_Rd;
        } else {
            ratio_t = tau_Rd > 0.0 ? tau_t / tau_Rd : 1000.0;
            if (ratio_t > 1.0 && ratio_t < 1.001) ratio_t = 1.0;
        }
    } else if (std::fabs(tau_Rd) < 0.01) {
        ratio_t = 1.0;
        tau_t = tau_Rd;
    } else {
        // No torsion modulus (I_T missing): a torsion moment cannot be taken
        // up here; the elastic check's point stresses carry it.
        if (printing) VuzWrt_Printf(list, cp850("%sNachweis nicht möglich %s\n"), Lib_Line_Prefix, Mark_Error());
        return false;
    }
    Raise(ratio_t);
    if (list) {
        if (level >= 1) {
            if (family == Family::Circ_Hollow) {
                VuzWrt_Printf(list, cp850("%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"), Lib_Line_Prefix, tau_t);
                if (level != 1) VuzWrt_Printf(list, cp850(",  W╬\\t╬r = %.2lf cm·"), W_t / 1000.0);
            } else {
                VuzWrt_Printf(list, cp850("%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²"), Lib_Line_Prefix,
                              tau_t);
                VuzWrt_Printf(list, cp850(",  min W╬\\t╬r = %.2lf cm·"), W_t / 1000.0);
            }
            VuzWrt_Printf(list, "\n");
        }
        if (ratio_t > 0.001) Ratio_Line(cp850("%sÍ╬\\t,Ed╬r/Í╬\\Rd╬r"), "", ratio_t);
    }
    return true;
}

void Plastic::Shear_With_Torsion() {
    const char* x = Lib_Mult_Dot;
    if (printing) VuzWrt_Printf(list, cp850("%s╬_Querkraft und Torsion\n"), Lib_Line_Prefix);
    const bool hollow = family == Family::Circ_Hollow || family == Family::Rect_Hollow;
    if (V_z != 0.0) {
        double f_T = 0.0, tau_z = tau_t, W_tz = W_t;
        if (hollow) {
            f_T = std::fmax(1.0 - ratio_t, 0.0);
        } else if (family == Family::Flat_Bar) {
            f_T = ratio_t <= 1.0 ? std::sqrt(1.0 - ratio_t) : 0.0;
        } else {
            W_tz = s->t_w > 0.0 ? s->I_T / s->t_w : 0.0;
            tau_z = W_tz > 0.0 ? std::fabs(T_t) / W_tz : 0.0;
            const double r = tau_Rd > 0.0 ? 0.8 * tau_z / tau_Rd : 1000.0;
            f_T = (W_tz > 0.0 && r <= 1.0) ? std::sqrt(1.0 - r) : 0.0;
        }
        V_z_Rd *= f_T;
        sub_Vz += "T,";
        if (printing) {
            if (family == Family::Circ_Hollow) {
                VuzWrt_Printf(list, "%sAbminderung:  ", Lib_Line_Prefix);
                if (level != 1) {
                    VuzWrt_Printf(list, cp850("%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"), "", tau_t);
                    VuzWrt_Printf(list, cp850(",  W╬\\t╬r = %.2lf cm·"), W_t / 1000.0);
                    VuzWrt_Printf(list, "\n%s  ", Lib_Line_Prefix);
                }
                VuzWrt_Printf(list, cp850("f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"), f_T);
                VuzWrt_Printf(list, cp850("  ê  V╬\\%sRd╬r = V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n"), sub_Vz.c_str(), x,
                              V_z_Rd / 1000.0);
            } else {
                VuzWrt_Printf(list, cp850("%sAbminderung V╬\\z╬r:  "), Lib_Line_Prefix);
                if (level != 1) {
                    VuzWrt_Printf(list, cp850("%sÍ╬\\t,z,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,z╬r = %.2lf N/mm²"), "", tau_z);
                    VuzWrt_Printf(list, cp850(",  W╬\\t,z╬r = %.2lf cm·"), W_tz / 1000.0);
                    VuzWrt_Printf(list, "\n%s  ", Lib_Line_Prefix);
                }
                if (family == Family::Rect_Hollow) {
                    VuzWrt_Printf(list, cp850("f╬\\T,z╬r = 1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"), f_T);
                } else {
                    VuzWrt_Printf(list, cp850("f╬\\T,z╬r = "));
                    if (f_T > 0.001) {
                        const std::string divisor =
                            family == Family::I_Like ? std::string("(1.25") + x + cp850("Í╬\\Rd╬r)") : cp850("Í╬\\Rd╬r");
                        VuzWrt_Printf(list, cp850("(1 - Í╬\\t,z,Ed╬r/%s)╬/1/2╬r"), divisor.c_str());
                    }
                    VuzWrt_Printf(list, " = %.3lf", f_T);
                }
                VuzWrt_Printf(list, cp850("  ê  V╬\\%sz,Rd╬r = V╬\\pl,z,Rd╬r%sf╬\\T,z╬r = %.2lf kN\n"), sub_Vz.c_str(),
                              x, V_z_Rd / 1000.0);
            }
        }
    }
    if (V_y != 0.0) {
        double f_T = 0.0, tau_y = tau_t, W_ty = W_t;
        if (family == Family::Rect_Hollow || family == Family::Circ_Hollow) {
            f_T = std::fmax(1.0 - ratio_t, 0.0);
        } else if (family == Family::Flat_Bar) {
            f_T = ratio_t <= 1.0 ? std::sqrt(1.0 - ratio_t) : 0.0;
        } else {
            const double t_f = std::fmax(s->t_fu, s->t_fo);
            W_ty = t_f > 0.0 ? s->I_T / t_f : 0.0;
            tau_y = W_ty > 0.0 ? std::fabs(T_t) / W_ty : 0.0;
            const double r = tau_Rd > 0.0 ? tau_y / tau_Rd : 1000.0;
            f_T = (W_ty > 0.0 && r <= 1.0) ? std::sqrt(1.0 - r) : 0.0;
        }
        V_y_Rd *= f_T;
        sub_Vy += "T,";
        if (printing) {
            VuzWrt_Printf(list, cp850("%sAbminderung V╬\\y╬r:  "), Lib_Line_Prefix);
            if (level != 1) {
                VuzWrt_Printf(list, cp850("%sÍ╬\\t,y,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,y╬r = %.2lf N/mm²"), "", tau_y);
                VuzWrt_Printf(list, cp850(",  W╬\\t,y╬r = %.2lf cm·"), W_ty / 1000.0);
                VuzWrt_Printf(list, "\n%s  ", Lib_Line_Prefix);
            }
            if (family == Family::Rect_Hollow) {
                VuzWrt_Printf(list, cp850("f╬\\T,y╬r = 1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"), f_T);
            } else {
                VuzWrt_Printf(list, cp850("f╬\\T,y╬r = "));
                if (f_T > 0.001) VuzWrt_Printf(list, cp850("(1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r"));
                VuzWrt_Printf(list, " = %.3lf", f_T);
            }
            VuzWrt_Printf(list, cp850("  ê  V╬\\%sy,Rd╬r = V╬\\pl,y,Rd╬r%sf╬\\T,y╬r = %.2lf kN\n"), sub_Vy.c_str(), x,
                          V_y_Rd / 1000.0);
        }
    }
}

void Plastic::Shear_Check() {
    if (printing) VuzWrt_Printf(list, cp850("%s╬_Querkraft\n"), Lib_Line_Prefix);
    double U_z = 0.0, U_y = 0.0;
    if (V_z != 0.0) {
        U_z = Clamp(V_z_Rd > 0.001 ? std::fabs(V_z) / V_z_Rd : 1000.0);
        Ratio_Line(family == Family::Circ_Hollow ? cp850("V╬\\Ed╬r/V╬\\%s,Rd╬r") : cp850("|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r"),
                   sub_Vz.c_str(), U_z);
    }
    if (V_y != 0.0) {
        U_y = Clamp(V_y_Rd > 0.001 ? std::fabs(V_y) / V_y_Rd : 1000.0);
        Ratio_Line(cp850("|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r"), sub_Vy.c_str(), U_y);
    }
    Raise(std::fmax(U_z, U_y));
}

void Plastic::Shear_Reduction() {
    const char* x = Lib_Mult_Dot;
    const bool circ = family == Family::Circ_Hollow;
    if (printing) {
        VuzWrt_Printf(list, circ ? cp850("%sAbminderungsfaktor für ") : "%sAbminderungsfaktoren:\n", Lib_Line_Prefix);
    }
    // The factor of one shear force; raw is the value before the cap at 1.
    auto rho_of = [](double V, double V_Rd, double* raw) {
        if (std::fabs(V) <= 0.5 * V_Rd + 0.001) {
            *raw = 0.0;
            return 0.0;
        }
        if (0.5 * V_Rd < 0.001) {
            *raw = 1.0;
            return 1.0;
        }
        *raw = Sqr(std::fabs(V) / (0.5 * V_Rd) - 1.0);
        return std::fmin(*raw, 1.0);
    };
    auto print_one = [&](const char* label, const char* axis, const std::string& sub, double V, double V_Rd,
                         double rho, double raw) {
        if (!printing) return;
        if (circ) {
            VuzWrt_Printf(list, cp850("%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN"), 0.5, x, sub.c_str(),
                          0.5 * V_Rd / 1000.0, Sign(0.5 * V_Rd, std::fabs(V)), std::fabs(V) / 1000.0);
            if (raw <= 0.001) {
                VuzWrt_Printf(list, cp850(":  ╦ = %.0lf  (keine Abminderung)"), rho);
            } else {
                VuzWrt_Printf(list, cp850(":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf"), 0.5, x, sub.c_str(),
                              rho);
            }
            if (raw > 1.001) VuzWrt_Printf(list, cp850(" > 1  ê  ╦ = 1"));
        } else {
            VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, label);
            VuzWrt_Printf(list, cp850("%.1lf%sV╬\\%s%s,Rd╬r = %.2lf kN  %s  |V╬\\%s,Ed╬r| = %.2lf kN"), 0.5, x,
                          sub.c_str(), axis, 0.5 * V_Rd / 1000.0, Sign(0.5 * V_Rd, std::fabs(V)), axis,
                          std::fabs(V) / 1000.0);
            if (raw <= 0.001) {
                VuzWrt_Printf(list, cp850(":  ╦╬\\%s╬r = %.0lf  (keine Abminderung)"), axis, rho);
            } else {
                VuzWrt_Printf(list, cp850(":  ╦╬\\%s╬r = (|V╬\\%s,Ed╬r|/(%.1lf%sV╬\\%s%s,Rd╬r) - 1)² = %.3lf"), axis, axis,
                              0.5, x, sub.c_str(), axis, rho);
            }
            if (raw > 1.001) VuzWrt_Printf(list, cp850(" > 1  ê  ╦╬\\%s╬r = 1"), axis);
        }
        VuzWrt_Printf(list, "\n");
    };
    const bool I = family == Family::I_Like;
    double raw = 0.0;
    if (V_z != 0.0) {
        rho_z = rho_of(V_z, V_z_Rd, &raw);
        print_one(I ? "Steg:  " : "z-Ri:  ", "z", sub_Vz, V_z, V_z_Rd, rho_z, raw);
    }
    if (V_y != 0.0) {
        rho_y = rho_of(V_y, V_y_Rd, &raw);
        print_one(I ? "Flansche:  " : "y-Ri:  ", "y", sub_Vy, V_y, V_y_Rd, rho_y, raw);
    }
}

void Plastic::Torsion_Reduction() {
    const double r = std::fmin(ratio_t, 1.0);
    const double rho = 1.0 - std::sqrt(1.0 - Sqr(r));
    rho_y = rho_z = rho;
    if (!printing) return;
    if (family == Family::Circ_Hollow) {
        VuzWrt_Printf(list, cp850("%sAbminderungsfaktor:  ╦ = "), Lib_Line_Prefix);
    } else {
        VuzWrt_Printf(list, cp850("%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = "), Lib_Line_Prefix);
    }
    if (rho <= 0.001) {
        VuzWrt_Printf(list, "%.0lf  (keine Abminderung)", rho);
    } else {
        VuzWrt_Printf(list, cp850("1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf"), rho);
    }
    VuzWrt_Printf(list, "\n");
}

void Plastic::Normal_With_Shear() {
    const char* x = Lib_Mult_Dot;
    if (printing) {
        VuzWrt_Printf(list, cp850("%s╬_Normalkraft und Querkraft"), Lib_Line_Prefix);
        if (T_t != 0.0) VuzWrt_Printf(list, "/Torsion");
        VuzWrt_Printf(list, "\n");
    }
    if (family == Family::Circ_Hollow) {
        N_Rd = (1.0 - rho_z) * s->A * f_y / gamma;
        A_red = (1.0 - rho_z) * s->A;
        if (printing) {
            VuzWrt_Printf(list, cp850("%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"), Lib_Line_Prefix,
                          sub_N.c_str(), area_name.c_str(), x, x, N_Rd / 1000.0);
            VuzWrt_Printf(list, "\n");
        }
    } else {
        double A_w = 0, A_f = 0;
        Areas(&A_w, &A_f);
        const double dA_w = rho_z > 0.001 ? rho_z * A_w : 0.0;
        const double dA_f = rho_y > 0.001 ? rho_y * A_f : 0.0;
        A_red = s->A - dA_w - dA_f;
        N_Rd = A_red * f_y / gamma;
        sub_N += "V,";
        area_name = "red";
        const bool I = family == Family::I_Like;
        if (printing && level >= 2) {
            if (dA_w > 0.001) {
                VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, I ? "Steg:  " : "z-Ri:  ");
                VuzWrt_Printf(list, cp850("úA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²"), x,
                              dA_w / 100.0, A_w / 100.0);
                VuzWrt_Printf(list, "\n");
            }
            if (dA_f > 0.001) {
                VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, I ? "Flansche:  " : "y-Ri:  ");
                VuzWrt_Printf(list, cp850("úA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²"), x,
                              dA_f / 100.0, A_f / 100.0);
                VuzWrt_Printf(list, "\n");
            }
        }
        if (printing) {
            VuzWrt_Printf(list, cp850("%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"), Lib_Line_Prefix,
                          sub_N.c_str(), area_name.c_str(), x, N_Rd / 1000.0);
            if (level != 1) {
                VuzWrt_Printf(list, cp850(",  A╬\\%s╬r = A"), area_name.c_str());
                if (dA_w > 0.001) VuzWrt_Printf(list, cp850(" - úA╬\\w╬r"));
                if (dA_f > 0.001) VuzWrt_Printf(list, cp850(" - úA╬\\f╬r"));
                VuzWrt_Printf(list, cp850(" = %.2lf cm²"), A_red / 100.0);
            }
            VuzWrt_Printf(list, "\n");
        }
    }
    if (N_Rd < 0.001) {
        // Nothing of the normal-force resistance is left: reported as −1.
        U = -1.0;
        ended = true;
    }
}

void Plastic::Normal_Check() {
    const double n = Clamp(N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000.0);
    if (list) {
        if (level >= 1) VuzWrt_Printf(list, cp850("%s╬_Normalkraft\n"), Lib_Line_Prefix);
        Ratio_Line(cp850("|N╬\\Ed╬r|/N╬\\%sRd╬r"), sub_N.c_str(), n);
    }
    Raise(n);
}

void Plastic::Bending_With_Shear() {
    const char* x = Lib_Mult_Dot;
    if (printing) {
        VuzWrt_Printf(list, cp850("%s╬_Biegung und Querkraft"), Lib_Line_Prefix);
        if (T_t != 0.0) VuzWrt_Printf(list, "/Torsion");
        VuzWrt_Printf(list, "\n");
    }
    if (family == Family::Circ_Hollow) {
        M_y_Rd = (1.0 - rho_z) * s->W_pl_y * f_y / gamma;
        sub_My += "V,";
        if (printing) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("M╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"), sub_My.c_str(), x,
                          x, M_y_Rd / 1e6);
        }
        return;
    }
    const bool flat = family == Family::Flat_Bar;
    const bool I = family == Family::I_Like;
    const double W_pl_y_f = s->b_fo * s->t_fo * (s->z_s - s->t_fo / 2.0) +
                            s->b_fu * s->t_fu * (s->h - s->z_s - s->t_fu / 2.0);
    const double W_pl_w = s->W_pl_y - W_pl_y_f;
    const double W_pl_z_f = (s->b_fu * s->t_fu * s->b_fu + s->b_fo * s->t_fo * s->b_fo) / 4.0;
    if (rho_z > 0.001) {
        const double W_V_y = flat ? (1.0 - rho_z) * s->W_pl_y : s->W_pl_y - rho_z * W_pl_w;
        M_y_Rd = W_V_y * f_y / gamma;
        sub_My += "V,";
        if (printing) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (flat) {
                VuzWrt_Printf(list, cp850("z-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n"), x, W_V_y / 1000.0);
            } else {
                VuzWrt_Printf(list, "%s", I ? "Steg:  " : "z-Ri:  ");
                VuzWrt_Printf(list,
                              cp850("W╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = "
                                    "W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = "
                                    "%.2lf cm·\n"),
                              x, W_V_y / 1000.0, W_pl_w / 1000.0, x, x, x, W_pl_y_f / 1000.0);
            }
            VuzWrt_Printf(list, cp850("%s  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"), Lib_Line_Prefix,
                          sub_My.c_str(), x, M_y_Rd / 1e6);
        }
    }
    if (rho_y > 0.001) {
        const double W_V_z = flat ? (1.0 - rho_y) * s->W_pl_z : s->W_pl_z - rho_y * W_pl_z_f;
        M_z_Rd = W_V_z * f_y / gamma;
        sub_Mz += "V,";
        if (printing) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (flat) {
                VuzWrt_Printf(list, cp850("y-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n"), x, W_V_z / 1000.0);
            } else {
                VuzWrt_Printf(list, "%s", I ? "Flansche:  " : "y-Ri:  ");
                VuzWrt_Printf(list,
                              cp850("W╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = "
                                    "2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n"),
                              x, W_V_z / 1000.0, x, x, x, W_pl_z_f / 1000.0);
            }
            VuzWrt_Printf(list, cp850("%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"), Lib_Line_Prefix,
                          sub_Mz.c_str(), x, M_z_Rd / 1e6);
        }
    }
}

void Plastic::Bending_With_Normal() {
    const char* x = Lib_Mult_Dot;
    if (printing) VuzWrt_Printf(list, cp850("%s╬_Biegung und Normalkraft\n"), Lib_Line_Prefix);
    const double n = N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000.0;
    double A_w = 0, A_f = 0;
    Areas(&A_w, &A_f);
    const double A_r = A_red;
    const double hw = h_w();

    // One axis: computes f_N and prints its derivation (derive: the lines
    // before the result; empty at level 1).
    auto axis = [&](bool y_axis, double* M_Rd, std::string* sub) {
        const char* a = y_axis ? "y" : "z";
        double f = 1.0;
        bool arrow_given = false;
        std::string derive;  // printed at levels other than 1
        char buf[400];
        auto add = [&](const char* format, auto... args) {
            std::snprintf(buf, sizeof buf, format, args...);
            derive += buf;
        };
        // The web-share ratio a of the rectangular hollow and the I section.
        auto a_flange = [&]() {
            if (A_r <= 0.0) return 0.0;
            return std::fmin((A_r - A_f * (1.0 - rho_y)) / A_r, 0.5);
        };
        auto a_web = [&]() {
            if (A_r <= 0.0) return 0.0;
            return std::fmin((A_r - 2.0 * hw * s->t_w * (1.0 - rho_z)) / A_r, 0.5);
        };
        auto print_n_a = [&](double a_value, bool flange_line) {
            add(cp850(",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf,  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n"),
                sub_N.c_str(), n, area_name.c_str(), flange_line ? "f" : "w", area_name.c_str(), a_value);
            if (flange_line) {
                add(cp850("%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r"), Lib_Line_Prefix, x, x);
                if (rho_y > 0.001) add(cp850("%s(1-╦╬\\y╬r)"), x);
                add(cp850(" = %.2lf cm²"), A_f * (1.0 - rho_y) / 100.0);
            } else {
                add(cp850("%s  A╬\\w╬r = 2%sh╬\\w╬r%st╬\\w╬r"), Lib_Line_Prefix, x, x);
                if (rho_z > 0.001) add(cp850("%s(1-╦╬\\z╬r)"), x);
                add(cp850(" = %.2lf cm²"), 2.0 * hw * s->t_w * (1.0 - rho_z) / 100.0);
            }
            add(cp850(",  A╬\\%s╬r = %.2lf cm²"), area_name.c_str(), A_r / 100.0);
        };
        switch (family) {
        case Family::Flat_Bar:
            f = Sqr(n) > 1.0 ? 0.0 : 1.0 - Sqr(n);
            add(cp850("f╬\\N,%s╬r = 1-n² = %.3lf  %s  1"), a, f, Sign(f, 1.0));
            add(cp850(",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf"), sub_N.c_str(), n);
            break;
        case Family::Circ_Hollow: {
            const double p = std::pow(n, 1.7);
            f = p > 1.0 ? 0.0 : 1.0 - p;
            add(cp850("f╬\\N,y╬r = 1-n╬/1.7╬r = %.3lf  %s  1"), f, Sign(f, 1.0));
            add(cp850(",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf\n"), sub_N.c_str(), n);
            break;
        }
        case Family::Rect_Hollow: {
            const double av = y_axis ? a_flange() : a_web();
            f = std::fmax((1.0 - n) / (1.0 - 0.5 * av), 0.0);
            add(cp850("f╬\\N,%s╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"), a, x, f, Sign(f, 1.0));
            print_n_a(av, y_axis);
            break;
        }
        case Family::I_Like: {
            const double A_w_red = (1.0 - rho_z) * hw * s->t_w;
            const double av = a_flange();
            double N_c_lim = 0.0;
            if (y_axis) {
                N_c_lim = std::fmin(0.25 * N_Rd, 0.5 * A_w_red * f_y / gamma);
                add(cp850("N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN"), x,
                    sub_N.c_str(), x, x, N_c_lim / 1000.0);
            } else {
                N_c_lim = A_w_red * f_y / gamma;
                add(cp850("N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"), x, N_c_lim / 1000.0);
            }
            add(cp850(",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"), x);
            if (rho_z > 0.001) add(cp850("%s(1-╦╬\\z╬r)"), x);
            add(cp850(" = %.2lf cm²"), A_w_red / 100.0);
            add("\n");
            const bool kept = y_axis ? std::fabs(N) <= N_c_lim + 0.001
                                     : (std::fabs(N) <= N_c_lim + 0.001 || n <= av + 0.001);
            if (kept) {
                f = 1.0;
                arrow_given = true;
                add(y_axis ? cp850("%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  ")
                           : cp850("%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  "),
                    Lib_Line_Prefix);
            } else {
                if (y_axis) {
                    f = std::fmax((1.0 - n) / (1.0 - 0.5 * av), 0.0);
                    add(cp850("%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"),
                        Lib_Line_Prefix, x, f, Sign(f, 1.0));
                } else {
                    const double q = Sqr((n - av) / (1.0 - av));
                    f = q > 1.0 ? 0.0 : 1.0 - q;
                    add(cp850("%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = %.3lf  %s  1"),
                        Lib_Line_Prefix, f, Sign(f, 1.0));
                }
                print_n_a(av, true);
                add("%s", Lib_Line_Prefix);
            }
            break;
        }
        }
        if (f > 1.001) add(cp850(" ê f╬\\N,%s╬r = 1"), a);
        if (f < 1.0) *sub += "N,";
        *M_Rd *= f;
        if (printing) {
            VuzWrt_Printf(list, cp850("%sAbminderung M╬\\%s╬r:  "), Lib_Line_Prefix, a);
            if (level != 1) {
                VuzWrt_Printf(list, "%s", derive.c_str());
                // The kept factor's line ends with its own arrow.
                if (!arrow_given) VuzWrt_Printf(list, cp850("  ê  "));
            }
            VuzWrt_Printf(list, cp850("M╬\\%s%s,Rd╬r = M╬\\pl,%s,Rd╬r%sf╬\\N,%s╬r = %.2lf kNm"), sub->c_str(), a, a, x, a,
                          *M_Rd / 1e6);
            if (level == 1) VuzWrt_Printf(list, cp850(",  f╬\\N,%s╬r = %.3lf"), a, f);
            VuzWrt_Printf(list, "\n");
        }
    };
    if (M_y != 0.0) axis(true, &M_y_Rd, &sub_My);
    if (M_z != 0.0 && family != Family::Circ_Hollow) axis(false, &M_z_Rd, &sub_Mz);
}

void Plastic::Bending_Check() {
    if (printing) VuzWrt_Printf(list, cp850("%s╬_Biegung\n"), Lib_Line_Prefix);
    const bool flat = family == Family::Flat_Bar;
    if (M_y == 0.0 || M_z == 0.0) {
        const bool y = M_y != 0.0;
        const double M = y ? M_y : M_z;
        const double R = y ? M_y_Rd : M_z_Rd;
        const double u = Clamp(R > 0.001 ? std::fabs(M) / R : 1000.0);
        Ratio_Line(y ? cp850("|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r") : cp850("|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"),
                   y ? sub_My.c_str() : sub_Mz.c_str(), u);
        Raise(u);
        return;
    }
    const double n = N == 0.0 ? 0.0 : (N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000.0);
    double alpha = 1.0, beta = 1.0;
    switch (family) {
    case Family::I_Like:
        alpha = 2.0;
        beta = n < 0.2 ? 1.0 : 5.0 * n;
        break;
    case Family::Rect_Hollow:
        alpha = 1.66 / (1.0 - 1.13 * n * n);
        if (alpha < 1.0) alpha = 1.0;
        if (alpha > 6.0) alpha = 6.0;
        beta = alpha;
        break;
    case Family::Circ_Hollow:
        alpha = beta = 2.0;
        break;
    case Family::Flat_Bar:
        alpha = beta = 1.0;
        break;
    }
    const double t_y = M_y_Rd > 0.001 ? std::pow(std::fabs(M_y) / M_y_Rd, alpha) : 1000.0;
    const double t_z = M_z_Rd > 0.001 ? std::pow(std::fabs(M_z) / M_z_Rd, std::fmax(beta, 1.0)) : 1000.0;
    const double u = Clamp(t_y + t_z);
    if (list) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (level >= 1) VuzWrt_Printf(list, "Nachweis: ");
        if (flat) {
            VuzWrt_Printf(list, cp850("|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"), sub_My.c_str(),
                          sub_Mz.c_str());
        } else {
            VuzWrt_Printf(list, cp850("(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r"),
                          sub_My.c_str(), sub_Mz.c_str());
        }
        if (level >= 1) VuzWrt_Printf(list, " = %.3lf + %.3lf", t_y, t_z);
        Print_Ratio(u);
        VuzWrt_Printf(list, "\n");
        if (level >= 1 && !flat) {
            VuzWrt_Printf(list, cp850("%s  mit ║ = %.2lf,  ╗ = %.2lf"), Lib_Line_Prefix, alpha, beta);
            if (family == Family::I_Like) VuzWrt_Printf(list, cp850(" = 5%sn ‗ 1"), Lib_Mult_Dot);
            VuzWrt_Printf(list, "\n");
        }
    }
    Raise(u);
}

}  // namespace

int Check_Section_Plastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify, double N,
                          double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                          double* U_max, double* U_checks, double* U_ct, FILE* list, int level, double tolerance) {
    return Check_Section_Plastic(section, gamma_M0, option1, option2, verify, N, M_y, M_z, V_y, V_z, T_t, T_w, B,
                                 U_max, U_checks, U_ct, list, level, tolerance, Real_Section_Check_Services());
}

int Check_Section_Plastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify, double N,
                          double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                          double* U_max, double* U_checks, double* U_ct, FILE* list, int level, double tolerance,
                          const SectionCheckServices& services) {
    Put(U_max, 0.0);
    Put(U_checks, 0.0);
    Put(U_ct, 0.0);
    // Without a section or a usable partial factor nothing can be shown
    // plastically; the caller falls back to the elastic check.
    if (section == nullptr || !(gamma_M0 > 0.0)) return kPlasticCheckNotPossible;
    const bool printing = list != nullptr && level >= 1;

    double* const forces[kSectionForceCount] = {&N, &M_y, &M_z, &V_y, &V_z, &T_t, &T_w, &B};
    if (Section_Check_Has_No_Forces(forces, kPlasticNoise, verify, list, printing)) return kPlasticCheckRan;

    // Scope.
    const int type = section->type;
    if (section->kind == 2) {
        if (printing) VuzWrt_Printf(list, cp850("%sQ8-LIXA-Profil: Berechnung nicht möglich %s\n"), Lib_Line_Prefix, Mark_Error());
        return kPlasticCheckNotPossible;
    }
    Family family;
    if (Is_I_Like(type)) {
        family = Family::I_Like;
    } else if (type == kRectHollow) {
        family = Family::Rect_Hollow;
    } else if (type == kCircHollow) {
        family = Family::Circ_Hollow;
    } else if (type == kFlatBar) {
        family = Family::Flat_Bar;
    } else {
        if (printing) {
            VuzWrt_Printf(list, cp850("%sBerechnung nach EC 3-1-1, %s für dieses Profil nicht möglich %s\n"),
                          Lib_Line_Prefix, Clause(), Mark_Error());
        }
        return kPlasticCheckNotPossible;
    }
    if (family == Family::I_Like) {
        const double db = std::fabs(section->b_fo - section->b_fu);
        const double dt = std::fabs(section->t_fo - section->t_fu);
        if (db > 0.1 * std::fmax(section->b_fo, section->b_fu) || dt > 0.1 * std::fmax(section->t_fo, section->t_fu)) {
            if (printing) {
                VuzWrt_Printf(list, cp850("%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, %s nicht "
                                          "möglich %s\n"),
                              Lib_Line_Prefix, Clause(), Mark_Error());
            }
            return kPlasticCheckNotPossible;
        }
    }

    Plastic p;
    p.s = section;
    p.family = family;
    p.list = list;
    p.level = level;
    p.printing = printing;
    p.gamma = gamma_M0;
    p.gamma_label = option2 ? ",fi" : "0";
    p.f_y = section->material.fy;
    p.N = N;
    p.M_y = M_y;
    p.M_z = M_z;
    p.V_y = V_y;
    p.V_z = V_z;
    p.T_t = T_t;
    p.tolerance = tolerance;
    double ct = 0.0;

    if (verify) {
        if (U_ct && family != Family::Flat_Bar && services.class_utilisation) {
            ct = Clamp(services.class_utilisation(section, 1, -N, -M_y, -M_z, gamma_M0, option1, option2, list, level));
            Put(U_ct, ct);
            Put(U_max, ct);
            if (ct > 0.001 && level >= 2) VuzWrt_AddSpaceBefore(0.3);
        }
        if (family == Family::Circ_Hollow) {
            const bool both_V = std::fabs(V_y) > 0.001 && std::fabs(V_z) > 0.001;
            const bool both_M = std::fabs(M_y) > 0.001 && std::fabs(M_z) > 0.001;
            p.V_z = std::sqrt(V_y * V_y + V_z * V_z);
            p.M_y = std::sqrt(M_y * M_y + M_z * M_z);
            p.V_y = 0.0;
            p.M_z = 0.0;
            if (printing && (both_V || both_M)) {
                VuzWrt_Printf(list, "%sKreis-Hohlprofil:  ", Lib_Line_Prefix);
                if (both_V) VuzWrt_Printf(list, cp850("V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN"), p.V_z / 1000.0);
                if (both_V && both_M) VuzWrt_Printf(list, ",  ");
                if (both_M) VuzWrt_Printf(list, cp850("M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm"), p.M_y / 1e6);
                VuzWrt_Printf(list, "\n");
            }
        }
        if (printing) p.Heading();

        // Prerequisites of the I-like sections: class and shear buckling.
        // Without the classification module they cannot be shown: refused.
        if (family == Family::I_Like && (std::fabs(N) > 10.0 || std::fabs(M_y) > 10.0 || std::fabs(M_z) > 10.0)) {
            const int exceeded = services.class_exceeded ? services.class_exceeded(section, 1, -N, -M_y, -M_z, gamma_M0,
                                                                             option1, 0, level >= 1 ? list : nullptr, 1)
                                                      : 1;
            if (exceeded) {
                if (printing) VuzWrt_Printf(list, cp850("%sNachweis nicht möglich %s\n"), Lib_Line_Prefix, Mark_Error());
                return kPlasticCheckNotPossible;
            }
        }
        if (family == Family::I_Like && (std::fabs(V_y) > 10.0 || std::fabs(V_z) > 10.0)) {
            const int buckles = services.shear_buckling ? services.shear_buckling(p.h_w(), section->t_w, p.f_y,
                                                                            section->material.E,
                                                                            level >= 1 ? list : nullptr, 1)
                                                     : 1;
            if (buckles) return kPlasticCheckNotPossible;
        }
        if (family == Family::Circ_Hollow || family == Family::Flat_Bar) {
            if (std::fabs(T_w) > 100.0 || std::fabs(B) > 1000.0) {
                if (printing) {
                    VuzWrt_Printf(list,
                                  family == Family::Circ_Hollow
                                      ? cp850("%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht berücksichtigt.\n")
                                      : cp850("%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht "
                                              "berücksichtigt.\n"),
                                  Lib_Line_Prefix, Clause_Warping());
                }
            }
        } else if (std::fabs(T_w) > 0.001 || std::fabs(B) > 0.001) {
            if (printing) {
                VuzWrt_Printf(list, cp850("%sWölbkrafttorsion: Nachweis nach EC 3-1-1, %s nicht möglich %s\n"),
                              Lib_Line_Prefix, Clause_Warping(), Mark_Error());
            }
            return kPlasticCheckNotPossible;
        }
    }

    // Plastic resistances from the refreshed section values.
    Set_Plastic_Values_Flag(1);
    Check_Section_Description(section, nullptr, 0, "");
    Set_Plastic_Values_Flag(0);
    const double f = p.f_y / gamma_M0;
    p.N_Rd = section->A * f;
    p.M_y_Rd = section->W_pl_y * f;
    p.M_z_Rd = section->W_pl_z * f;
    p.V_y_Rd = section->A_vy * f * kInvSqrt3;
    p.V_z_Rd = section->A_vz * f * kInvSqrt3;
    p.A_red = section->A;
    if (printing) p.Resistances();
    if (!verify) return kPlasticCheckRan;

    p.tau_Rd = Shear_Design_Strength(p.f_y, gamma_M0);
    const bool torsion = std::fabs(p.T_t) > 100.0;
    if (torsion && !p.Torsion()) {
        Put(U_checks, 0.0);
        return kPlasticCheckNotPossible;
    }
    if (!p.ended && torsion && p.Shear()) p.Shear_With_Torsion();
    if (!p.ended && p.Shear()) p.Shear_Check();
    const bool continues = p.N != 0.0 || p.Moment();
    if (!p.ended && continues) {
        if (p.Shear()) {
            p.Shear_Reduction();
        } else if (torsion) {
            p.Torsion_Reduction();
        }
        if (p.N != 0.0 && (p.rho_y > 0.001 || p.rho_z > 0.001)) p.Normal_With_Shear();
        if (!p.ended && p.N != 0.0) p.Normal_Check();
        if (!p.ended && p.Moment()) {
            if (p.rho_y > 0.001 || p.rho_z > 0.001) p.Bending_With_Shear();
            if (p.N != 0.0) p.Bending_With_Normal();
            p.Bending_Check();
        }
    }

    Put(U_checks, p.U);
    if (U_max && p.U > *U_max) *U_max = p.U;
    return kPlasticCheckRan;
}
