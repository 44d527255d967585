// An eccentric bolt group about its contact point (see contact_point_group.h).

#include "joint/contact_point_group.h"

#include <cmath>

#include "base/cp850.h"
#include "component/bolt_group.h"
#include "joint/side_check_context.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

struct GroupValues {
    double A = 0.0;      // A' = n
    double y_s = 0.0;    // centroid
    double z_s = 0.0;
    double I_p = 0.0;    // polar moment about the contact point
    double M = 0.0;      // M'
    double v_y = 0.0;    // direct shares
    double v_z = 0.0;
};

GroupValues Group_Values(int n, const double y[], const double z[], double V_y, double V_z, double y_V,
                         double z_V, double y_0, double z_0) {
    GroupValues g;
    double W = 0.0, I_y = 0.0, I_z = 0.0;
    Point_Group_Moments(n, y, z, nullptr, &g.y_s, &g.z_s, &W, &I_y, &I_z, &g.I_p, kMomentsAboutPoint, y_0, z_0);
    g.A = n;
    g.M = V_y * (z_0 - z_V) + V_z * (y_V - y_0);
    if (g.A > 0.001) {
        g.v_y = V_y / g.A;
        g.v_z = V_z / g.A;
    }
    return g;
}

// Bolt j's components; the moment term only while the group can take it.
void Bolt_Components(const GroupValues& g, double y_j, double z_j, double y_0, double z_0, double* T_y,
                     double* T_z) {
    *T_y = g.v_y;
    *T_z = g.v_z;
    if (g.I_p > 0.001) {
        *T_y -= g.M / g.I_p * (z_j - z_0);
        *T_z += g.M / g.I_p * (y_j - y_0);
    }
}

double Unresisted(const GroupValues& g) { return (g.I_p <= 0.001 && std::fabs(g.M) > 0.001) ? -g.M : 0.0; }

void Print_Header(FILE* stream, const GroupValues& g, double V_y, double V_z, double e_y, double e_z, double y_0,
                  double z_0) {
    VuzWrt_Printf(stream,
                  cp850("%sQuerschnittsfläche bzgl. Kontaktpunkt  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares "
                        "Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n"),
                  Print_Prefix, Times_Sign, g.A, g.I_p / 100.0);
    // The bolts' coordinates y_i', z_i' below are measured from the contact
    // point, as I_p' and the moment's shares are.
    VuzWrt_Printf(stream,
                  cp850("%sKontaktpunkt  y╬\\0╬r = %.1lf mm,  z╬\\0╬r = %.1lf mm;  y╬\\i╬r' = y╬\\i╬r - y╬\\0╬r,  "
                        "z╬\\i╬r' = z╬\\i╬r - z╬\\0╬r\n"),
                  Print_Prefix, y_0, z_0);
    VuzWrt_Printf(stream,
                  cp850("%sSchwerpunktskoordinaten bzgl. Kontaktpunkt  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n"),
                  Print_Prefix, g.y_s - y_0, g.z_s - z_0);
    // The moment about the contact point with the lever arms it is made of.
    VuzWrt_Printf(stream, cp850("%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "),
                  Print_Prefix, V_y * 0.001, V_z * 0.001);
    Print_Group_Moment(stream, V_y, V_z, e_y, e_z, 0.0, g.M);
    VuzWrt_Printf(stream,
                  cp850("%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  T╬\\z,i╬r╬r = "
                        "V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + "
                        "T╬\\z,i╬r²)╬/1/2╬r\n"),
                  Print_Prefix, Times_Sign, Times_Sign);
}

void Print_Bolt(FILE* stream, int i, double y_i, double z_i, double V_y, double V_z, double M, double T_y,
                double T_z, double T) {
    const int k = i + 1;
    VuzWrt_Printf(stream, cp850("%sSchraube %d: ╬t"), Print_Prefix, k);
    VuzWrt_Printf(stream, cp850("y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t"), k, y_i, k, z_i);
    if (std::fabs(V_y) >= 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M) < 0.001) {
        VuzWrt_Printf(stream, cp850("T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n"), k, k, T * 0.001);
    } else if (std::fabs(V_y) < 0.001 && std::fabs(M) < 0.001) {
        VuzWrt_Printf(stream, cp850("T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n"), k, k, T * 0.001);
    } else {
        VuzWrt_Printf(stream, cp850("T╬\\y,%d╬r = %.2lf kN  ╬tT╬\\z,%d╬r = %.2lf kN  ╬tT╬\\%d╬r = %.2lf kN\n"), k,
                      T_y * 0.001, k, T_z * 0.001, k, T * 0.001);
    }
}

}  // namespace

double Contact_Point_Forces(int n, const double y[], const double z[], double V_y, double V_z, double y_V,
                            double z_V, double y_0, double z_0, double T_y[], double T_z[], double T[]) {
    if (n < 1 || y == nullptr || z == nullptr) return 0.0;
    const GroupValues g = Group_Values(n, y, z, V_y, V_z, y_V, z_V, y_0, z_0);
    for (int j = 0; j < n; ++j) {
        Bolt_Components(g, y[j], z[j], y_0, z_0, &T_y[j], &T_z[j]);
        T[j] = std::sqrt(T_y[j] * T_y[j] + T_z[j] * T_z[j]);
    }
    return Unresisted(g);
}

double Bolt_Group_About_Contact_Point(int n, const double y[], const double z[], int i, double* T_y, double V_y,
                                      double V_z, double y_V, double z_V, double y_0, double z_0, double* T_z,
                                      double* M_rest, FILE* stream, int mode) {
    if (T_y) *T_y = 0.0;
    if (T_z) *T_z = 0.0;
    if (M_rest) *M_rest = 0.0;
    if (std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001) return 0.0;
    if (n < 1 || y == nullptr || z == nullptr) return 0.0;
    if (i >= n) i = n - 1;  // never beyond the group

    const GroupValues g = Group_Values(n, y, z, V_y, V_z, y_V, z_V, y_0, z_0);
    const double rest = Unresisted(g);
    double largest = 0.0, Ty_i = 0.0, Tz_i = 0.0, T_i = 0.0;
    for (int j = 0; j < n; ++j) {
        double Ty = 0.0, Tz = 0.0;
        Bolt_Components(g, y[j], z[j], y_0, z_0, &Ty, &Tz);
        const double T = std::sqrt(Ty * Ty + Tz * Tz);
        if (j == i) {
            Ty_i = Ty, Tz_i = Tz, T_i = T;
            break;
        }
        if (T > largest) largest = T;
    }
    if (i >= 0) {
        if (T_y) *T_y = Ty_i;
        if (T_z) *T_z = Tz_i;
    }
    const double result = i >= 0 ? T_i : largest;

    if (stream) {
        if (mode == kContactGroupHeader) Print_Header(stream, g, V_y, V_z, y_V - y_0, z_0 - z_V, y_0, z_0);
        if (i < 0) {
            VuzWrt_Printf(stream, cp850("%sMaximale Beanspruchung  T╬\\max╬r = %.2lf kN\n"), Print_Prefix,
                          largest * 0.001);
        } else {
            Print_Bolt(stream, i, y[i] - y_0, z[i] - z_0, V_y, V_z, g.M, Ty_i, Tz_i, T_i);
        }
        if (rest != 0.0) {
            char note[300];
            std::snprintf(note, sizeof note,
                          cp850("I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen "
                                "werden (n╬\\x╬r%sn╬\\z╬r < 2)"),
                          rest * 1e-6, Times_Sign);
            Print_Purple_Note_Line(stream, note);
        }
    }
    if (M_rest) *M_rest = rest;
    return result;
}
