// Contact pressure at the main beam (see contact_pressure.h).

#include "joint/contact_pressure.h"

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "joint/contact_point_group.h"
#include "joint/side_check_context.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

// tan α and 1 - 1/sin α + 1/tan α of the two angles, as the double-precision
// values of tan 45° and tan 60° give them.
constexpr double kTan45 = 0.9999999999999999;
constexpr double kCr45 = 0.5857864376269049;  // 2 - √2
constexpr double kTan60 = 1.7320508075688767;
constexpr double kCr60 = 0.42264973081037427;  // 1 - 1/√3

constexpr double kHeightStep = 0.1;  // mm

void Print_No_Width(const SideCheck* c, const ContactWidth& w) {
    FILE* list = c->list;
    VuzWrt_Printf(list, cp850("%s╬_Kontaktpressung\n"), Print_Prefix);
    VuzWrt_Printf(list, cp850("%sBreite der Kontaktfläche "), Print_Prefix);
    VuzWrt_Printf(list,
                  cp850("b╬\\D╬r = t╬\\2╬r+t╬\\1╬r/tan(║)+r%s(1-1/sin(║)+1/tan(║))-s = %.2lf+%.2lf+%.2lf-%.2lf = "
                        "%.2lf mm ¾ 0\n"),
                  Times_Sign, w.t_2, w.t_1 / w.tan_alpha, w.r * w.c_r, w.s, w.b_D);
    VuzWrt_Printf(list, cp850("%s  ê  ohne Kontaktpressung  (║ = %.0lf°)\n"), Print_Prefix, w.alpha_deg);
    VuzWrt_AddSpaceBefore(0.3);
}

// D = Σ T_y,i in kN of the first bolts that carry force.
void Print_Compression_Sum(const SideCheck* c, const ContactState& st) {
    FILE* list = c->list;
    VuzWrt_Printf(list, cp850("%sDruckkraft in der Kontaktfläche D"), Print_Prefix);
    if (c->n == 1) {
        VuzWrt_Printf(list, cp850(" = T╬\\y,1╬r"));
    } else {
        VuzWrt_Printf(list, cp850(" = ▓T╬\\y,i╬r = "));
        double T_y[kSideBoltsMax], T_z[kSideBoltsMax], T[kSideBoltsMax];
        Contact_Point_Forces(c->n, c->y, c->z, c->V_y, c->V, c->y_V, c->z_V, c->y_0, Contact_Point_z(c, st.h), T_y,
                             T_z, T);
        // The terms as the bolt lines print them, each with its sign.
        int shown = 0;
        for (int i = 0; i < c->n && shown < 8; ++i) {
            if (T[i] < 0.001) continue;
            VuzWrt_Printf(list, shown == 0 ? "%.2lf" : "%+.2lf", T_y[i] * 0.001);
            ++shown;
        }
        if (c->n > 8) VuzWrt_Printf(list, "+...");
    }
    VuzWrt_Printf(list, " = %.2lf kN\n", st.D * 0.001);
}

// Decimals that show an area in cm² to four significant digits (at least
// two): a contact area of a few mm² is worth its digits in the check below.
int Area_Decimals(double A) {
    if (!(A > 0.0)) return 2;
    const int first = static_cast<int>(std::floor(std::log10(A)));
    return std::clamp(3 - first, 2, 8);
}

void Print_Contact(const SideCheck* c, const ContactWidth& w, const ContactState& st, double f_yd) {
    FILE* list = c->list;
    VuzWrt_Printf(list, cp850("%s╬_Kontaktpressung\n"), Print_Prefix);
    VuzWrt_Printf(list, cp850("%sAbmessungen der Kontaktfläche b╬\\D╬r = %.1lf mm, h╬\\D╬r = %.1lf mm"),
                  Print_Prefix, w.b_D, c->h_D);
    if (Contact_At_Bottom(c)) VuzWrt_Printf(list, " am unteren Rand");
    const double A_D = w.b_D * c->h_D / 100.0;  // cm²
    const int A_digits = Area_Decimals(A_D);
    if (c->level < 2) {
        VuzWrt_Printf(list, cp850(",  Druckkraft auf die Kontaktfläche D = %.2lf kN\n"), st.D * 0.001);
    } else {
        VuzWrt_Printf(list, cp850(",  A╬\\D╬r = b╬\\D╬r%sh╬\\D╬r = %.*lf cm²\n"), Times_Sign, A_digits, A_D);
        VuzWrt_Printf(list,
                      cp850("%s  mit b╬\\D╬r = t╬\\2╬r + t╬\\1╬r/tan(║) + r%s(1-1/sin(║)+1/tan(║)) - s = %.2lf + "
                            "%.2lf + %.2lf - %.2lf = %.2lf mm (║ = %.0lf°)\n"),
                      Print_Prefix, Times_Sign, w.t_2, w.t_1 / w.tan_alpha, w.r * w.c_r, w.s, w.b_D, w.alpha_deg);
        Print_Compression_Sum(c, st);
    }
    if (st.U_D > 0.001) {
        VuzWrt_Printf(list, cp850("%sKontrolle: D / (A╬\\D╬r%sf╬\\yd╬r)"), Print_Prefix, Times_Sign);
        if (c->level >= 2) {
            VuzWrt_Printf(list, " = %.2lf / (%.*lf%s%.1lf)", st.D * 0.001, A_digits, A_D, Times_Sign, f_yd / 10.0);
        }
        // A contact area that cannot carry D is no failure: the side is then
        // designed without contact pressure, as the next words say. A note.
        VuzWrt_Printf(list, cp850(" = %.3lf  %s  1  %s╬r"), st.U_D, Decided_Sign_LE(st.U_D <= 1.0, st.U_D, 1.0),
                      st.U_D <= 1.0 ? Mark_Ok() : Mark_Note());
    } else {
        VuzWrt_Printf(list, "%s", Print_Prefix);
    }
    VuzWrt_Printf(list, c->contact ? cp850("  ê  Kontaktpressung vorhanden\n") : cp850("  ê  ohne Kontaktpressung\n"));
    VuzWrt_AddSpaceBefore(0.3);
}

}  // namespace

ContactWidth Contact_Width(const SideCheck* c) {
    ContactWidth w;
    const SectionRecord& cleat = c->side->cleat;
    if (c->n_z == 1) {
        w.alpha_deg = 45.0, w.tan_alpha = kTan45, w.c_r = kCr45;
    } else {
        w.alpha_deg = 60.0, w.tan_alpha = kTan60, w.c_r = kCr60;
    }
    w.t_1 = cleat.t_w;
    w.t_2 = cleat.t_fo;
    w.r = cleat.rolled ? cleat.r_o : 0.0;
    w.s = c->side->s;
    w.b_D = w.t_2 + w.t_1 / w.tan_alpha + w.r * w.c_r - w.s;
    return w;
}

bool Contact_At_Bottom(const SideCheck* c) { return c->V * (c->y_V - c->y_0) > 0.0; }

double Contact_Point_z(const SideCheck* c, double h) { return Contact_At_Bottom(c) ? c->h_el - h / 2.0 : h / 2.0; }

ContactState Contact_Evaluate(const SideCheck* c, const ContactWidth& w, double f_yd, double h) {
    ContactState st;
    st.h = h;
    double T_y[kSideBoltsMax], T_z[kSideBoltsMax], T[kSideBoltsMax];
    const double rest =
        Contact_Point_Forces(c->n, c->y, c->z, c->V_y, c->V, c->y_V, c->z_V, c->y_0, Contact_Point_z(c, h), T_y, T_z, T);
    bool any = false;
    for (int i = 0; i < c->n; ++i) {
        if (T[i] < 0.001) continue;
        any = true;
        // Without a vertical force nothing turns the group against the heel.
        if (c->V != 0.0) st.D += T_y[i];
    }
    if (any) st.M_rest = rest;
    const double capacity = f_yd * w.b_D * h;
    if (capacity > 1e-9) {
        st.U_D = Snap_Utilisation(st.D / capacity);
    } else {
        st.U_D = st.D > 0.001 ? 1e9 : 0.0;  // no capacity: compression can never be carried
    }
    return st;
}

void Check_Contact_Pressure(SideCheck* c) {
    c->contact = 0;
    c->h_D = 0.0;
    const bool print = c->list != nullptr && c->mode == 0;
    const ContactWidth w = Contact_Width(c);
    if (w.b_D <= 0.001) {
        if (print) Print_No_Width(c, w);
        return;
    }
    const double gamma_M0 = c->rec->safety.gamma_M0;
    const double f_yd = gamma_M0 > 0.001 ? c->side->cleat.material.fy / gamma_M0 : 0.0;
    const double given = c->rec->contact_height;
    ContactState st;
    if (given > 0.01 && given < c->h_el) {
        st = Contact_Evaluate(c, w, f_yd, given);
    } else {
        int k = 1;
        st = Contact_Evaluate(c, w, f_yd, kHeightStep);
        while (st.D > 0.001 && st.U_D > 1.001 && st.h < c->h_el) {
            ++k;
            st = Contact_Evaluate(c, w, f_yd, k * kHeightStep);
        }
    }
    c->h_D = st.h;
    c->contact = (st.U_D > 0.001 && st.U_D < 1.001) ? 1 : 0;
    if (std::fabs(st.M_rest) > std::fabs(c->M_rest)) c->M_rest = st.M_rest;
    if (print && c->inter) Print_Contact(c, w, st, f_yd);
}
