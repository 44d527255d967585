// Extreme stresses of the line cross-section: the largest and smallest
// σ_w,x and the largest τ_w,y and τ_w,z over the points, printed for the
// whole group and, when the elements are lines (check_mode < 0), stored per
// slot in the record. A point counts when one of its three stresses exceeds
// 0.001 N/mm²; a set without a counting point gives four zeros.

#include <cfloat>
#include <cmath>

#include "base/cp850.h"
#include "classify/weld_group_line_section.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"

namespace {

void Indent(double delta) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta); }

struct Extremes {
    double sigma_max = -DBL_MAX, sigma_min = DBL_MAX, tau_y_max = -DBL_MAX, tau_z_max = -DBL_MAX;
    int counted = 0;

    void Add(double sigma, double tau_y, double tau_z) {
        if (!(std::fabs(sigma) > 0.001 || std::fabs(tau_z) > 0.001 || std::fabs(tau_y) > 0.001)) return;
        ++counted;
        if (sigma > sigma_max) sigma_max = sigma;
        if (sigma < sigma_min) sigma_min = sigma;
        if (tau_y > tau_y_max) tau_y_max = tau_y;
        if (tau_z > tau_z_max) tau_z_max = tau_z;
    }
    // Zeros only where no point counted: extremes of any size stand as they are.
    void Finish() {
        if (counted == 0) sigma_max = sigma_min = tau_y_max = tau_z_max = 0.0;
    }
};

Extremes Slot_Extremes(const LineSection& ls, int i) {
    Extremes e;
    for (int k = 0; k < kLinePoints; ++k) e.Add(ls.sigma_x[i][k], ls.tau_y[i][k], ls.tau_z[i][k]);
    e.Finish();
    return e;
}

}  // namespace

void Print_Weld_Extremes(LineSection* ls) {
    FILE* list = ls->list;
    if (!ls->flags_word || !ls->forces_printed) return;
    Extremes e;
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        for (int k = 0; k < kLinePoints; ++k) e.Add(ls->sigma_x[i][k], ls->tau_y[i][k], ls->tau_z[i][k]);
    }
    e.Finish();
    if (ls->detail == 1) {
        VuzWrt_Printf(list, cp850("%s╬HExtremale Spannungen:\n"), Lib_Line_Prefix);
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    } else {
        Indent(-0.3);
        VuzWrt_Printf(list, "%sExtremale Spannungen  ", Lib_Line_Prefix);
    }
    VuzWrt_Printf(list, cp850("σ╬\\w,x,max╬r = %.1lf N/mm²  σ╬\\w,x,min╬r = %.1lf N/mm²"), e.sigma_max, e.sigma_min);
    if (Round_Section_Type(ls->group->section.type)) {
        VuzWrt_Printf(list, cp850("  τ╬\\w,t,max╬r = %.1lf N/mm²"), e.tau_z_max);
    } else {
        if (std::fabs(ls->V_y_Ed) > 0.001) VuzWrt_Printf(list, cp850("  τ╬\\w,y,max╬r = %.1lf N/mm²"), e.tau_y_max);
        if (std::fabs(ls->V_z_Ed) > 0.001) VuzWrt_Printf(list, cp850("  τ╬\\w,z,max╬r = %.1lf N/mm²"), e.tau_z_max);
    }
    VuzWrt_Printf(list, "\n");
    if (ls->detail != 1) Indent(0.3);
}

void Store_Line_Extremes(LineSection* ls) {
    WeldGroup* g = ls->group;
    if (ls->list && ls->detail > 1) Indent(-0.3);
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        const Extremes e = Slot_Extremes(*ls, i);
        g->sigma_wx_max[i] = e.sigma_max;
        g->sigma_wx_min[i] = e.sigma_min;
        g->tau_wy_max[i] = e.tau_y_max;
        g->tau_wz_max[i] = e.tau_z_max;
    }
}
