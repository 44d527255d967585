// The c/t check of a section (see section_ct_check.h): the stresses of the
// forces on the section's thin-walled model, then every plate part against
// the limits of EN 1993-1-1, Table 5.2. The verdict has no tolerance:
// U = 1.000 is ok, anything above is not.

#include "classify/section_ct_check.h"

#include <cmath>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "classify/section_check_forces.h"
#include "component/bolt_group.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "membercheck/plate_ct.h"
#include "section/section_values.h"

namespace {

int suffix_number = 0;
char suffix_text[16] = "";

// Forces below these count as 0 (N, M_y, M_z, V_y, V_z, T_t, T_w, B).
constexpr double kCtNoise[kSectionForceCount] = {0.01, 0.0001, 0.0001, 0.01, 0.01, 0.0001, 0.0001,
                                                 1.0000000000000002e-06};

void Print_Utilisation(FILE* list, double u) {
    VuzWrt_Printf(list, cp850("Ausnutzung U╬\\c/t╬r = %.3lf  %s  1  %s╬r"), u, Decided_Sign_LE(u <= 1.0, u, 1.0),
                  u <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
}

}  // namespace

int Check_Section_CT_Ratio(SectionRecord* section, double gamma_M0, int fixed_limits, int fire, double k, int method,
                           double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w,
                           double B, double* U, FILE* list, int level) {
    if (section == nullptr) return 1;
    const double fire_k = k < 0.001 ? 0.85 : k;
    CtCheckSteelInput input{};
    input.options = 1;  // EN steel
    input.flags = (fixed_limits == 0 ? kCtAdjustEpsilon : 0u) | (fire ? kCtEpsilonFactor : 0u);
    input.f_y = section->material.fy;
    input.gamma_M = gamma_M0;
    input.eps_factor = fire ? fire_k : 1.0;
    input.table = nullptr;
    if (U) *U = 0.0;

    double* const zeroed[kSectionForceCount] = {&N, &M_y, &M_z, &V_y, &V_z, &T_t, &T_w, &B};
    Zero_Small_Forces(zeroed, kCtNoise);
    const double forces[8] = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    bool any = false;
    for (double f : forces) any = any || std::fabs(f) >= 0.001;
    if (!any) {
        if (list && level >= 1) Print_No_Forces_Note(list);
        return 0;
    }
    double sigma_max = 0.0, sigma_min = 0.0, tau_max = 0.0, angle = 0.0;
    Calc_Section_Stresses(section, N, M_y, M_z, V_y, V_z, T_t, T_w, B, &sigma_max, &sigma_min, &tau_max, &angle);
    double r[9] = {};
    if (Check_Parts_Ct_Steel(&input, r) == 0) return 1;
    const int k_ref = method >= 1 ? 2 : 3;
    const double u = r[6 + k_ref - 1];
    if (u <= 0.001) return 0;
    if (U) *U = u;
    if (list == nullptr) return 0;
    const char* P = Lib_Line_Prefix;
    if (level < 1) {
        VuzWrt_Printf(list, cp850("%sU╬\\c/t╬r = %.3lf  %s  1  %s╬r\n"), P, u, Decided_Sign_LE(u <= 1.0, u, 1.0),
                      u <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
        return 0;
    }
    const double tab = 10.0;
    VuzWrt_SetTabs(2, nullptr, &tab, 1);
    const double one_side = r[k_ref - 1], both_sides = r[3 + k_ref - 1];
    const bool tube = section->type == 9;
    if (level >= 2) {
        const int cls = r[6] < 1.001 ? 1 : r[7] < 1.001 ? 2 : 3;
        VuzWrt_Printf(list, "%sQuerschnitt in Klasse %d", P, cls);
        VuzWrt_Printf(list, ",  Materialbeiwert ");
        const double eps = Calc_Epsilon(section->material.fy, fire ? section->material.E : 0.0, list);
        if (fire && std::fabs(fire_k - 1.0) > 0.01) {
            VuzWrt_Printf(list, cp850(",  Brandfall: %.2lf%sε = %.3lf"), fire_k, Lib_Mult_Dot, fire_k * eps);
        }
        VuzWrt_Printf(list, "\n");
        VuzWrt_Printf(list, "%sc/t-Nachweis: ", P);
        if (one_side > 0.001) {
            VuzWrt_Printf(list, cp850("╬t%s"), tube ? "" : cp850("einseitig gestützt: "));
            Print_Utilisation(list, one_side);
            VuzWrt_Printf(list, "\n");
        }
        if (both_sides > 0.001) {
            VuzWrt_Printf(list, cp850("╬t%s"), tube ? "" : cp850("beidseitig gestützt: "));
            Print_Utilisation(list, both_sides);
            VuzWrt_Printf(list, "\n");
        }
    } else {
        VuzWrt_Printf(list, "%sc/t-Nachweis: ", P);
    }
    VuzWrt_Printf(list, cp850("╬t%s"), one_side > 0.001 && both_sides > 0.001 && level >= 2 && !tube ? "gesamt: " : "");
    Print_Utilisation(list, u);
    if (level >= 2) VuzWrt_Printf(list, "  (bzgl. Querschnittsklasse %d)", k_ref);
    VuzWrt_Printf(list, "\n");
    VuzWrt_ClearTabs();
    return 0;
}

void Set_Name_Suffix_Number(int n) { suffix_number = n; }

const char* Name_Suffix() {
    std::snprintf(suffix_text, sizeof suffix_text, "_%d", suffix_number);
    return suffix_text;
}
