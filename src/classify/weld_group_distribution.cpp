// Distribution of the design forces to the single welds of a weld group.
//
// N, M_y and M_z always go to the welds elastically, by the line cross-
// section's second moments about its centroid (y_w, z_w): with
// D = I_w,z·I_w,y - I_w,yz², dy = y_i - y_w, dz = z_i - z_w of weld i,
//
//   P = I_w,z·dz - I_w,yz·dy,  Q = I_w,yz·dz - I_w,y·dy
//   N_w   = ((M_y·P + M_z·Q)·10⁶/D + N/A_w)·A_i
//   M_y,w = ((I_w,z·I_y,i - I_w,yz·I_yz,i)·M_y + (I_w,yz·I_y,i - I_w,y·I_yz,i)·M_z)·10⁶/D
//   M_z,w = ((I_w,yz·I_z,i - I_w,z·I_yz,i)·M_y + (I_w,y·I_z,i - I_w,yz·I_yz,i)·M_z)·10⁶/D
//
// The shear forces go either by the conventional split (V_y wholly by the
// welds along y, V_z by those along z; the stress phase forms their nominal
// stresses) or elastically with the moment shares (shear_mode 2) or by the
// lines' own second moments (shear_mode 1). The shares are added up again;
// when they do not give back the section forces, the welds cannot carry
// them and the check ends early.

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "classify/weld_group_line_section.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {

bool Twin_Slot(int slot) { return slot == 5 || slot == 6 || slot == 7 || slot == 10 || slot == 11; }

void Indent(double delta) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta); }

bool Over(double v) { return std::fabs(v) > 0.001; }

struct Shares {
    double N, M_y, M_z, V_y, V_z;
};

// The constants of the group that the shares of every weld use.
struct Group_Inertia {
    double D;         // I_w,z·I_w,y - I_w,yz²
    double sigma_N;   // N_Ed·1000/A_w
    double I_y[kWeldGroupSlots], I_z[kWeldGroupSlots], I_yz[kWeldGroupSlots];  // with Steiner terms (f = 1)
    double sum_y, sum_z, sum_yz, D_own, m;
};

Group_Inertia Inertia_Of(const LineSection& ls) {
    Group_Inertia gi{};
    gi.D = ls.I_w_z * ls.I_w_y - ls.I_w_yz * ls.I_w_yz;
    gi.sigma_N = ls.A_w > 0.001 ? ls.N_Ed * 1000.0 / ls.A_w : 0.0;
    const double f = ls.group->shear_mode == kWeldShearOwnInertia ? 0.0 : 1.0;
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        const LineSlot& s = ls.slot[i];
        const double dy = s.y - ls.y_w, dz = s.z - ls.z_w;
        gi.I_y[i] = s.I_y + f * s.A * dz * dz;
        gi.I_z[i] = s.I_z + f * s.A * dy * dy;
        gi.I_yz[i] = s.I_yz + f * s.A * dy * dz;
        gi.sum_y += gi.I_y[i];
        gi.sum_z += gi.I_z[i];
        gi.sum_yz += gi.I_yz[i];
    }
    gi.D_own = gi.sum_y * gi.sum_z - gi.sum_yz * gi.sum_yz;
    gi.m = std::max(gi.sum_y, gi.sum_z);
    return gi;
}

// Shear by the lines' own second moments (shear_mode 1).
void Own_Inertia_Shear(const Group_Inertia& gi, int i, double V_y, double V_z, Shares* w) {
    const double Iy = gi.I_y[i], Iz = gi.I_z[i], Iyz = gi.I_yz[i];
    if (std::fabs(gi.D_own) > 0.001) {
        w->V_y = ((gi.sum_z * Iyz - Iz * gi.sum_yz) * V_z + (gi.sum_y * Iz - gi.sum_yz * Iyz) * V_y) * 1000.0 /
                 gi.D_own;
        w->V_z = ((Iyz * gi.sum_y - gi.sum_yz * Iy) * V_y + (gi.sum_z * Iy - gi.sum_yz * Iyz) * V_z) * 1000.0 /
                 gi.D_own;
        return;
    }
    if (gi.m <= 0.001) return;
    const double r_z = Iz / gi.m, r_y = Iy / gi.m;
    if (r_z > 0.001 && r_y > 0.001) {
        w->V_y = 1000.0 * V_y * r_z;
        w->V_z = 1000.0 * V_z * r_y;
    } else if (r_z > 0.001) {
        w->V_y = 1000.0 * V_y * r_z;
        w->V_z = 1000.0 * V_z * r_z;
    } else if (r_y > 0.001) {
        w->V_y = 1000.0 * V_y * r_y;
        w->V_z = 1000.0 * V_z * r_y;
    }
}

// The shares of the weld in slot i (N, N·mm).
Shares Weld_Shares(const LineSection& ls, const Group_Inertia& gi, int i, double V_y, double V_z) {
    const LineSlot& s = ls.slot[i];
    const double Iwy = ls.I_w_y, Iwz = ls.I_w_z, Iwyz = ls.I_w_yz;
    const double M_y = ls.M_y_Ed, M_z = ls.M_z_Ed;
    const double dy = s.y - ls.y_w, dz = s.z - ls.z_w;
    const bool own = ls.group->shear_mode == kWeldShearOwnInertia;
    Shares w{};
    if (std::fabs(gi.D) > 0.001) {
        const double D = gi.D;
        const double P = Iwz * dz - Iwyz * dy;
        const double Q = Iwyz * dz - Iwy * dy;
        w.N = ((M_y * P + M_z * Q) * 1e6 / D + gi.sigma_N) * s.A;
        w.M_y = ((Iwz * s.I_y - Iwyz * s.I_yz) * M_y + (Iwyz * s.I_y - Iwy * s.I_yz) * M_z) * 1e6 / D;
        w.M_z = ((Iwyz * s.I_z - Iwz * s.I_yz) * M_y + (Iwy * s.I_z - Iwyz * s.I_yz) * M_z) * 1e6 / D;
        if (!own) {
            const double G = (P * V_z - Q * V_y) * s.A * 1000.0 / D;
            w.V_y = ((Iwz * s.I_yz - Iwyz * s.I_z) * V_z + (Iwy * s.I_z - Iwyz * s.I_yz) * V_y) * 1000.0 / D + dy * G;
            w.V_z = ((Iwy * s.I_yz - Iwyz * s.I_y) * V_y + (Iwz * s.I_y - Iwyz * s.I_yz) * V_z) * 1000.0 / D + dz * G;
        }
    }
    if (own) Own_Inertia_Shear(gi, i, V_y, V_z, &w);
    return w;
}

// The weld's point stresses from its shares.
void Point_Stresses_Of_Shares(LineSection* ls, int i, const Shares& w) {
    const LineSlot& s = ls->slot[i];
    const double z_s = ls->group->section.z_s;
    for (int k = 0; k < kLinePoints; ++k) {
        if (ls->point_z[i][k] <= -0.001) continue;
        double sigma = s.A > 0.001 ? w.N / s.A : 0.0;
        if (s.I_y > 0.001) sigma += (ls->point_z[i][k] - z_s - s.z) * w.M_y / s.I_y;
        if (s.I_z > 0.001) sigma -= (ls->point_y[i][k] - s.y) * w.M_z / s.I_z;
        ls->sigma_x[i][k] = sigma;
        ls->tau_y[i][k] = s.A > 0.001 ? w.V_y / s.A : 0.0;
        ls->tau_z[i][k] = s.A > 0.001 ? w.V_z / s.A : 0.0;
    }
}

void Print_Shares(const LineSection& ls, int i, const Shares& w) {
    const WeldGroup* g = ls.group;
    FILE* list = ls.list;
    VuzWrt_Printf(list, "%s%s %d: ", Lib_Line_Prefix, ls.label, g->weld_no[i]);
    if (ls.symmetric && Twin_Slot(i)) {
        VuzWrt_Printf(list, cp850("╬tsiehe %s %d"), ls.label, g->weld_no[kTwinLine[i]]);
    } else {
        if (Over(w.N / 1000.0)) VuzWrt_Printf(list, cp850("╬tN╬\\w╬r = %.2lf kN "), w.N / 1000.0);
        if (Over(w.M_y / 1e6)) VuzWrt_Printf(list, cp850("╬tM╬\\y,w╬r = %.2lf kNm "), w.M_y / 1e6);
        if (Over(w.M_z / 1e6)) VuzWrt_Printf(list, cp850("╬tM╬\\z,w╬r = %.2lf kNm "), w.M_z / 1e6);
        if (Over(w.V_y / 1000.0)) VuzWrt_Printf(list, cp850("╬tV╬\\y,w╬r = %.2lf kN "), w.V_y / 1000.0);
        if (Over(w.V_z / 1000.0)) VuzWrt_Printf(list, cp850("╬tV╬\\z,w╬r = %.2lf kN "), w.V_z / 1000.0);
    }
    VuzWrt_Printf(list, "\n");
}

// The elastic distribution of N, M_y, M_z and the shear forces V_y, V_z
// (zero in the conventional split). Returns 1 when the shares do not give
// back the forces.
int Elastic_Distribution(LineSection* ls, double V_y, double V_z) {
    const WeldGroup* g = ls->group;
    FILE* list = ls->list;
    const bool printed = ls->intermediate_print && ls->forces_printed;
    const Group_Inertia gi = Inertia_Of(*ls);
    Shares sum{};
    for (int n = 1; n <= 12; ++n) {
        const int i = Weld_Slot_Of_Number(g, n);
        if (i < 0) continue;
        const Shares w = Weld_Shares(*ls, gi, i, V_y, V_z);
        const double dy = ls->slot[i].y - ls->y_w, dz = ls->slot[i].z - ls->z_w;
        sum.N += w.N;
        sum.M_y += w.M_y + w.N * dz;
        sum.M_z += w.M_z - w.N * dy;
        sum.V_y += w.V_y;
        sum.V_z += w.V_z;
        Point_Stresses_Of_Shares(ls, i, w);
        if (printed && (Over(w.N) || Over(w.M_y) || Over(w.M_z) || Over(w.V_y) || Over(w.V_z))) {
            Print_Shares(*ls, i, w);
        }
    }
    const bool forces_lost = std::fabs(sum.M_y * 1e-6 - ls->M_y_Ed) > 0.001 ||
                             std::fabs(sum.N * 0.001 - ls->N_Ed) > 0.001 ||
                             std::fabs(sum.M_z * 1e-6 - ls->M_z_Ed) > 0.001;
    const bool shear_lost = g->shear_mode != kWeldShearConventional &&
                            (std::fabs(sum.V_y * 0.001 - V_y) > 0.001 || std::fabs(sum.V_z * 0.001 - V_z) > 0.001);
    const bool take_back_indent = list && ls->detail > 1 && ls->intermediate_print;
    if (!forces_lost && !shear_lost) {
        if (take_back_indent) Indent(-0.3);
        return 0;
    }
    if (list) {
        if (forces_lost) {
            VuzWrt_Printf(list, cp850("%sNormalkraft/Momente können nicht aufgenommen werden, %s\n"), Lib_Line_Prefix,
                          Mark_Not_Ok());
        }
        if (shear_lost) {
            VuzWrt_Printf(list, cp850("%sQuerkräfte können nicht aufgenommen werden, %s\n"), Lib_Line_Prefix,
                          Mark_Not_Ok());
        }
        if (take_back_indent) Indent(-0.3);
    }
    return 1;
}

// The stress columns that the end-point printout shows.
void Set_Columns(LineSection* ls) {
    const int mode = ls->group->shear_mode;
    const bool torsion = Over(ls->M_x_Ed);
    ls->col_sigma = Over(ls->N_Ed) || Over(ls->M_y_Ed) || Over(ls->M_z_Ed);
    if (mode == kWeldShearConventional) {
        ls->col_tau_y = Over(ls->V_y_Ed) || torsion;
        ls->col_tau_z = Over(ls->V_z_Ed) || torsion;
    } else if (mode == kWeldShearOwnInertia) {
        ls->col_tau_y = Over(ls->V_y_Ed);
        ls->col_tau_z = Over(ls->V_z_Ed);
    } else {
        ls->col_tau_y = ls->col_tau_z = true;
    }
    if (ls->detail <= 0) {
        ls->col_sigma = false;
        if (mode <= kWeldShearSteiner) ls->col_tau_y = ls->col_tau_z = false;
    }
}

void Print_Shear_Not_Carried(FILE* list, const char* direction) {
    if (list == nullptr) return;
    VuzWrt_Printf(list,
                  cp850("%sQuerkraft V╬\\%s╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen "
                        "werden, %s\n"),
                  Lib_Line_Prefix, direction, Mark_Not_Ok());
}

}  // namespace

int Distribute_Weld_Forces(LineSection* ls) {
    const WeldGroup* g = ls->group;
    FILE* list = ls->list;
    const bool conventional = g->shear_mode == kWeldShearConventional;
    const double V_y = conventional ? 0.0 : ls->V_y_Ed;
    const double V_z = conventional ? 0.0 : ls->V_z_Ed;

    if (Over(ls->N_Ed) || Over(ls->M_y_Ed) || Over(ls->M_z_Ed) || Over(V_y) || Over(V_z)) {
        if (list) {
            const double x = (VuzWrt_GetIndent() + (ls->detail > 1 ? 0.3 : 0.0)) / 0.3;
            const double stops[6] = {x + 7, x + 21, x + 35, x + 49, x + 63, x + 77};
            VuzWrt_SetTabs(2, nullptr, stops, 6);
        }
        if (ls->forces_printed && ls->intermediate_print) {
            if (ls->detail != 1) VuzWrt_AddSpaceBefore(0.3);
            VuzWrt_Printf(list, cp850("%s╬HSchnittgrößenverteilung:\n"), Lib_Line_Prefix);
            if (ls->detail != 1) Indent(0.3);
        }
        if (Elastic_Distribution(ls, V_y, V_z)) return 1;
    }

    if (conventional) {
        const bool shear_y = std::fabs(ls->V_y_Ed) >= 0.001, shear_z = std::fabs(ls->V_z_Ed) >= 0.001;
        if (ls->forces_printed && ls->intermediate_print && (Over(ls->V_y_Ed) || Over(ls->V_z_Ed))) {
            VuzWrt_Printf(list, cp850("%saus konventioneller Querkraftaufteilung:"), Lib_Line_Prefix);
            if (Over(ls->V_y_Ed)) VuzWrt_Printf(list, cp850("  V╬\\y,w╬r = %.2lf kN"), ls->V_y_Ed);
            if (Over(ls->V_z_Ed)) VuzWrt_Printf(list, cp850("  V╬\\z,w╬r = %.2lf kN"), ls->V_z_Ed);
            VuzWrt_Printf(list, "\n");
        }
        if (shear_y && ls->no_y_welds) {
            Print_Shear_Not_Carried(list, "y");
            if (shear_z && ls->no_z_welds) Print_Shear_Not_Carried(list, "z");
            return 1;
        }
        if (!shear_z) {
            ls->A_w_z = 0.0;
        } else if (ls->no_z_welds) {
            Print_Shear_Not_Carried(list, "z");
            return 1;
        }
        if (!shear_y) ls->A_w_y = 0.0;
    } else {
        ls->A_w_y = ls->A_w_z = 0.0;
    }
    Set_Columns(ls);
    // The stresses of the points now come from the shares, not from the
    // section formulas of the stress phase.
    ls->A_w = ls->I_w_y = ls->I_w_z = 0.0;
    return 0;
}
