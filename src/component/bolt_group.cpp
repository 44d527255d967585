// Bolt-group and rounding helpers. The elastic distribution of an eccentric
// shear force over a bolt group: the direct shares V/W, and the moment about
// the centroid M' taken by forces proportional to the distance from it,
// T = M'·r / J with J the polar moment Σ(y² + z²) (or one of its parts when
// the moment is taken in one direction only).

#include "component/bolt_group.h"

#include <climits>
#include <cmath>

#include "base/cp850.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {

// The last group of Bolt_Group_Elastic.
double group_y_s = 0.0;
double group_z_s = 0.0;
double group_W = 0.0;
double group_I_y = 0.0;
double group_I_z = 0.0;
double group_I_p = 0.0;

void Set(double* out, double value) {
    if (out) *out = value;
}

void Print_Group_Values(FILE* list, bool weighted, double V_y, double V_z, double M_prime, double J, double e_y,
                        double e_z, double M) {
    const char* dot = Lib_Mult_Dot;
    VuzWrt_Printf(list, cp850("%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n"),
                  Lib_Line_Prefix, group_y_s, group_z_s);
    VuzWrt_Printf(list,
                  cp850("%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = "
                        "Σy╬\\i╬r'² + Σz╬\\i╬r'² = %.2lf cm²\n"),
                  Lib_Line_Prefix, dot, group_W, J * 0.01);
    VuzWrt_Printf(list, cp850("%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "),
                  Lib_Line_Prefix, V_y * 0.001, V_z * 0.001);
    Print_Group_Moment(list, V_y, V_z, e_y, e_z, M, M_prime);
    if (!weighted) {
        VuzWrt_Printf(list,
                      cp850("%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                            "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                            "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"),
                      Lib_Line_Prefix, dot, dot);
    } else {
        VuzWrt_Printf(list,
                      cp850("%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                            "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  "
                            "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"),
                      Lib_Line_Prefix, dot, dot, dot, dot);
    }
}

void Print_Single_Bolt(FILE* list, int k, double y, double z, double V_y, double V_z, double M_prime, double T_y,
                       double T_z, double T) {
    VuzWrt_Printf(list, cp850("%s%s %d: ╬t"), Lib_Line_Prefix, "Punkt", k);
    VuzWrt_Printf(list, cp850("y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t"), k, y, k, z);
    if (std::fabs(V_z) < 0.001 && std::fabs(M_prime) < 0.001) {
        VuzWrt_Printf(list, cp850("T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n"), k, k, T * 0.001);
    } else if (std::fabs(V_y) < 0.001 && std::fabs(M_prime) < 0.001) {
        VuzWrt_Printf(list, cp850("T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n"), k, k, T * 0.001);
    } else {
        VuzWrt_Printf(list, cp850("T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n"), k,
                      T_y * 0.001, k, T_z * 0.001, k, T * 0.001);
    }
}

}  // namespace

// "M_x' = V_z'·e_y + V_y'·e_z (+ M) = ... kNm,  e_y = ... mm": the lever arms
// of the forces about the point the group turns about, printed with the
// moment they give.
void Print_Group_Moment(FILE* list, double V_y, double V_z, double e_y, double e_z, double M, double M_prime) {
    const char* dot = Lib_Mult_Dot;
    const bool with_y = std::fabs(V_y) >= 0.001, with_z = std::fabs(V_z) >= 0.001, with_M = std::fabs(M) >= 0.001;
    VuzWrt_Printf(list, cp850("M╬\\x╬r' = "));
    const char* plus = "";
    if (with_z) {
        VuzWrt_Printf(list, cp850("V╬\\z╬r'%se╬\\y╬r"), dot);
        plus = " + ";
    }
    if (with_y) {
        VuzWrt_Printf(list, cp850("%sV╬\\y╬r'%se╬\\z╬r"), plus, dot);
        plus = " + ";
    }
    if (with_M) VuzWrt_Printf(list, "%sM", plus);
    VuzWrt_Printf(list, " = %.2lf kNm", M_prime * 1e-6);
    if (with_z) VuzWrt_Printf(list, cp850(",  e╬\\y╬r = %.1lf mm"), e_y);
    if (with_y) VuzWrt_Printf(list, cp850(",  e╬\\z╬r = %.1lf mm"), e_z);
    if (with_M) VuzWrt_Printf(list, ",  M = %.2lf kNm", M * 1e-6);
    VuzWrt_Printf(list, "\n");
}

int Round_Int(double x) {
    const double sign = x >= 0.0 ? 1.0 : -1.0;
    const double r = sign * std::trunc(std::fabs(x) + 0.5555555555555556);
    if (!(r < static_cast<double>(INT_MAX))) return x >= 0.0 ? INT_MAX : INT_MIN;  // also NaN
    if (r < static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

double Snap_Unit_Value(double x) {
    if (std::fabs(x) < 0.001) return 0.0;
    if (std::fabs(x - 1.0) < 0.001) return 1.0;
    if (std::fabs(x + 1.0) < 0.001) return -1.0;
    return x;
}

void Point_Group_Moments(int n, const double y[], const double z[], const double w[], double* y_c, double* z_c,
                         double* W, double* I_y, double* I_z, double* I_p, int mode, double y_0, double z_0) {
    if (n < 1 || y == nullptr || z == nullptr) {
        Set(y_c, 0.0), Set(z_c, 0.0), Set(W, 0.0), Set(I_y, 0.0), Set(I_z, 0.0), Set(I_p, 0.0);
        return;
    }
    double sum_w = 0.0, S_y = 0.0, S_z = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w_i = w ? w[i] : 1.0;
        sum_w += w_i;
        S_y += w_i * y[i];
        S_z += w_i * z[i];
    }
    const double yc = sum_w > 0.001 ? S_y / sum_w : S_y;
    const double zc = sum_w > 0.001 ? S_z / sum_w : S_z;
    double y_ref = y_0, z_ref = z_0;
    if (mode == kMomentsAboutCentroid) {
        y_ref = yc, z_ref = zc;
    } else if (mode == kMomentsAboutOrigin) {
        y_ref = 0.0, z_ref = 0.0;
    }
    double Iy = 0.0, Iz = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w_i = w ? w[i] : 1.0;
        Iy += w_i * (z[i] - z_ref) * (z[i] - z_ref);
        Iz += w_i * (y[i] - y_ref) * (y[i] - y_ref);
    }
    Set(y_c, yc), Set(z_c, zc), Set(W, sum_w), Set(I_y, Iy), Set(I_z, Iz), Set(I_p, Iy + Iz);
}

void Reset_Bolt_Group_State() {
    group_y_s = group_z_s = group_W = group_I_y = group_I_z = group_I_p = 0.0;
}

double Bolt_Group_Elastic(int n, const double y[], const double z[], const double w[], double V_y, double V_z,
                          double M, double y_F, double z_F, int bolt_index, int mode, double* T_y, double* T_z,
                          double* residual, FILE* list, int level) {
    if (T_y == nullptr || T_z == nullptr) {
        bolt_index = -1;
    } else {
        *T_y = 0.0;
        *T_z = 0.0;
    }
    Set(residual, 0.0);
    if ((std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M) < 0.001) || n < 1 || y == nullptr ||
        z == nullptr) {
        return 0.0;
    }

    Point_Group_Moments(n, y, z, w, &group_y_s, &group_z_s, &group_W, &group_I_y, &group_I_z, &group_I_p,
                        kMomentsAboutCentroid, 0.0, 0.0);
    const double J = mode == kGroupMomentByZ ? group_I_z : mode == kGroupMomentByY ? group_I_y : group_I_p;
    const double M_prime = (group_z_s - z_F) * V_y + (y_F - group_y_s) * V_z + M;

    double largest = 0.0;
    int largest_bolt = 0;
    double largest_residual = 0.0;
    int chosen = -1;
    double chosen_y = 0.0, chosen_z = 0.0, chosen_T = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w_i = w ? w[i] : 1.0;
        double Ty = group_W > 0.001 ? w_i * V_y / group_W : 0.0;
        double Tz = group_W > 0.001 ? w_i * V_z / group_W : 0.0;
        double res = 0.0;
        if (J > 0.001) {
            if (mode != kGroupMomentByZ) Ty -= w_i * (z[i] - group_z_s) * M_prime / J;
            if (mode != kGroupMomentByY) Tz += w_i * (y[i] - group_y_s) * M_prime / J;
        } else if (std::fabs(M_prime) > 0.001) {
            res = M_prime;  // the group cannot carry the moment
        }
        const double T = std::sqrt(Ty * Ty + Tz * Tz);
        if (std::fabs(res) > std::fabs(largest_residual)) largest_residual = res;
        if (i == bolt_index) {
            *T_y = Ty;
            *T_z = Tz;
            chosen = i;
            chosen_y = Ty, chosen_z = Tz, chosen_T = T;
            break;
        }
        if (T > largest) {
            largest = T;
            largest_bolt = i;
        }
    }
    const double result = chosen >= 0 ? chosen_T : largest;

    if (list) {
        if (level > 0 && mode == kGroupMomentBoth) Print_Group_Values(list, w != nullptr, V_y, V_z, M_prime, J, y_F - group_y_s,
                                                               group_z_s - z_F, M);
        if (chosen >= 0) {
            Print_Single_Bolt(list, chosen + 1, y[chosen] - group_y_s, z[chosen] - group_z_s, V_y, V_z, M_prime,
                              chosen_y, chosen_z, chosen_T);
        } else if (largest > 0.001) {
            VuzWrt_Printf(list, cp850("%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n"),
                          Lib_Line_Prefix, largest_bolt + 1, largest * 0.001, n);
        } else {
            VuzWrt_Printf(list, "%sMaximale Beanspruchung nicht ermittelbar %s\n", Lib_Line_Prefix, Mark_Error());
        }
        if (std::fabs(largest_residual) > 0.0) {
            char note[300];
            std::snprintf(note, sizeof note,
                          cp850("I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen "
                                "werden (n╬\\x╬r%sn╬\\z╬r < 2)"),
                          largest_residual * 1e-6, Lib_Mult_Dot);
            Print_Purple_Note_Line(list, note);
        }
    }
    Set(residual, largest_residual);
    return result;
}

double Calc_Epsilon(double f_y, double E, FILE* list) {
    if (f_y < 0.001) return 0.0;
    if (E < 0.001) E = 210000.0;
    const double ratio = 235.0 / f_y;
    const double epsilon = std::sqrt(ratio * E / 210000.0);
    if (list) {
        const bool other_E = std::fabs(E - 210000.0) > 1.0;
        bool opened = false;
        VuzWrt_Printf(list, cp850("ε"));
        if (ratio > 0.1) {
            VuzWrt_Printf(list, " = (");
            VuzWrt_Printf(list, "235/%.0lf", f_y);
            if (other_E) {
                VuzWrt_Printf(list, "%s", Lib_Mult_Dot);
                VuzWrt_Printf(list, "%.0lf/210000", E);
            }
            opened = true;
        } else if (other_E) {
            VuzWrt_Printf(list, " = (");
            VuzWrt_Printf(list, "%.0lf/210000", E);
            opened = true;
        }
        if (opened) VuzWrt_Printf(list, cp850(")╬/0.5╬r"));
        VuzWrt_Printf(list, " = %.3lf", epsilon);
    }
    return epsilon;
}
