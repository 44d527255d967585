// Stresses at the end points of the weld lines: the list of the end points,
// then for every point the normal stress σ_w,x and the shear stresses τ_w,y
// and τ_w,z (round bars and tubes: one tangential stress τ_w,t, kept in the
// τ_w,z table).
//
// Round bars and tubes evaluate the line cross-section itself:
//
//   σ_w,x = N/A_w + (z - z_w - z_s)·M_w,y/I_w,y - (y - y_w)·M_w,z/I_w,z
//   τ_w,t = 2·((z_s - z)·τ_Vy + y·τ_Vz)/h,   τ_V = 1000·V/A_w,V
//
// with the moments about the centroid of the weld lines, M_w = M - N·e.
// The other types keep the stresses that the distribution gave each weld and
// add the nominal shear of the conventional split (τ_V of the welds along
// the shear). Every type may pass a share of compression by contact, and
// flat bars, rectangles, round bars and tubes take the torsional shear
// τ_T = 10⁶·M_x/W_w,t.

#include <cmath>

#include "base/cp850.h"
#include "classify/weld_group_line_section.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"

namespace {

bool Over(double v) { return std::fabs(v) > 0.001; }
void Indent(double delta) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta); }

// The slots in the order of their evaluation: round sections all 20, the
// other types the first slot of each weld number 1 to 12.
int Evaluated_Slots(const LineSection& ls, int slots[kWeldGroupSlots]) {
    const WeldGroup* g = ls.group;
    int n = 0;
    if (Round_Section_Type(g->section.type)) {
        for (int i = 0; i < kWeldGroupSlots; ++i) slots[n++] = i;
        return n;
    }
    for (int number = 1; number <= 12; ++number) {
        const int i = Weld_Slot_Of_Number(g, number);
        if (i >= 0) slots[n++] = i;
    }
    return n;
}

// Which shear the slot of a non-round section carries in the conventional
// split: 'y', 'z' or 0.
char Slot_Shear(int slot, int type) {
    switch (slot) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 7:
    case 12:
    case 13: return 'y';
    case 1: return (type == 1 || type == 8) ? 'z' : 'y';
    case 2:
    case 6: return 'z';
    default: return 0;
    }
}

void Print_End_Points(const LineSection& ls) {
    const WeldGroup* g = ls.group;
    FILE* list = ls.list;
    const double x = (VuzWrt_GetIndent() + 0.3) / 0.3;
    const double stops[3] = {x + 7, x + 13, x + 27};
    VuzWrt_SetTabs(2, nullptr, stops, 3);
    VuzWrt_AddSpaceBefore(0.3);
    VuzWrt_Printf(list, cp850("%s╬HEndpunkte der %s"), Lib_Line_Prefix, ls.label_plural);
    VuzWrt_Printf(list, ":\n");
    Indent(0.3);
    for (int n = 1; n <= 12; ++n) {
        const int i = Weld_Slot_Of_Number(g, n);
        if (i < 0) continue;
        if (ls.symmetric && !Twin_Slot(i)) continue;
        bool first = true;
        for (int k = 0; k < kLinePoints; ++k) {
            if (ls.point_z[i][k] <= -0.001) continue;
            if (first) VuzWrt_Printf(list, "%s%s %d, ", Lib_Line_Prefix, ls.label, n);
            first = false;
            VuzWrt_Printf(list, cp850("╬tPkt. %d: "), k);
            VuzWrt_Printf(list, cp850("╬ty' = %.1lf mm ╬tz' = %.1lf mm\n"), ls.point_y[i][k], ls.point_z[i][k]);
        }
    }
    Indent(-0.3);
}

struct Nominal {
    double sigma_N, tau_Vy, tau_Vz, kappa_y, kappa_z;
    bool line_shear;
};

void Print_Point(const LineSection& ls, int i, int k, bool first_of_line, bool contact) {
    const WeldGroup* g = ls.group;
    FILE* list = ls.list;
    const bool round = Round_Section_Type(g->section.type);
    if (round) {
        VuzWrt_Printf(list, "%sPkt. %d: ", Lib_Line_Prefix, k);
    } else {
        if (first_of_line) VuzWrt_Printf(list, "%s%s %d, ", Lib_Line_Prefix, ls.label, g->weld_no[i]);
        VuzWrt_Printf(list, cp850("╬tPkt. %d: "), k);
    }
    if (ls.symmetric && Twin_Slot(i)) {
        VuzWrt_Printf(list, cp850("╬tsiehe %s %d"), ls.label, g->weld_no[kTwinLine[i]]);
        VuzWrt_Printf(list, "\n");
        return;
    }
    const double sigma = ls.sigma_x[i][k], tau_y = ls.tau_y[i][k], tau_z = ls.tau_z[i][k];
    const bool torsion = Over(ls.tau_T);
    if (Over(sigma)) {
        VuzWrt_Printf(list, cp850("╬tσ╬\\w,x╬r = %.2lf N/mm² "), sigma);
    } else if (ls.col_sigma) {
        VuzWrt_Printf(list, cp850("╬t "));
    }
    if (round) {
        if (torsion) {
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,%st╬r = %.2lf N/mm² "), "V", tau_z);
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,T╬r = %.2lf N/mm² ╬t⇒  τ╬\\w,t+T╬r = %.2lf N/mm²"), ls.tau_T,
                          tau_z + ls.tau_T);
        } else {
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,%st╬r = %.2lf N/mm² "), "", tau_z);
        }
    } else {
        const char* index = torsion ? "V" : "";
        if (Over(tau_y)) {
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,%sy╬r = %.2lf N/mm² "), index, tau_y);
        } else if (ls.col_tau_y) {
            VuzWrt_Printf(list, cp850("╬t "));
        }
        if (Over(tau_z)) {
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,%sz╬r = %.2lf N/mm² "), index, tau_z);
        } else if (ls.col_tau_z) {
            VuzWrt_Printf(list, cp850("╬t "));
        }
        if (torsion) VuzWrt_Printf(list, cp850("╬tτ╬\\w,T╬r = %.2lf N/mm²"), ls.tau_T);
    }
    if (contact) VuzWrt_Printf(list, "  (Druckkontakt)");
    VuzWrt_Printf(list, "\n");
}

// Steps 3 to 5: moments about the centroid of the weld lines, the terms that
// act, the nominal stresses; contact_share is capped in the record.
Nominal Nominal_Stresses(LineSection* ls) {
    WeldGroup* g = ls->group;
    FILE* list = ls->list;
    const bool printed = list != nullptr && ls->detail >= 2;
    double M_w_y = 0.0, M_w_z = 0.0;
    if (ls->I_w_y > 0.001 || ls->I_w_z > 0.001 || ls->A_w > 0.001) {
        M_w_y = std::fabs(ls->z_w) > 0.001 ? ls->M_y_Ed - ls->N_Ed * ls->z_w * 0.001 : ls->M_y_Ed;
        M_w_z = std::fabs(ls->y_w) > 0.001 ? ls->M_z_Ed - ls->N_Ed * ls->y_w * 0.001 : ls->M_z_Ed;
        const bool y_moved = std::fabs(M_w_y - ls->M_y_Ed) > 0.001, z_moved = std::fabs(M_w_z - ls->M_z_Ed) > 0.001;
        if (printed && (y_moved || z_moved)) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (y_moved) {
                VuzWrt_Printf(list, cp850("M╬\\w,y╬r"));
                VuzWrt_Printf(list, cp850(" = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r"), Lib_Mult_Dot);
                VuzWrt_Printf(list, " = %.2lf kNm", M_w_y);
            }
            if (y_moved && z_moved) VuzWrt_Printf(list, ",  ");
            if (z_moved) {
                VuzWrt_Printf(list, cp850("M╬\\w,z╬r"));
                VuzWrt_Printf(list, cp850(" = M╬\\z,Ed╬r - N╬\\Ed╬r%sy╬\\w╬r"), Lib_Mult_Dot);
                VuzWrt_Printf(list, " = %.2lf kNm", M_w_z);
            }
            VuzWrt_Printf(list, "\n");
        }
        if (std::fabs(ls->N_Ed) < 0.001) ls->A_w = 0.0;
        if (std::fabs(M_w_y) < 0.001) ls->I_w_y = 0.0;
        if (std::fabs(M_w_z) < 0.001) ls->I_w_z = 0.0;
        if (ls->detail >= 1) {
            ls->col_tau_y = Over(ls->V_y_Ed) || Over(ls->M_x_Ed);
            ls->col_tau_z = Over(ls->V_z_Ed) || Over(ls->M_x_Ed);
            ls->col_sigma = Over(M_w_y) || Over(ls->N_Ed) || Over(M_w_z);
        } else {
            ls->col_sigma = ls->col_tau_y = ls->col_tau_z = false;
        }
    }

    if (std::fabs(ls->V_y_Ed) < 0.001) ls->A_w_y = 0.0;
    if (std::fabs(ls->V_z_Ed) < 0.001) ls->A_w_z = 0.0;
    if (std::fabs(ls->M_x_Ed) < 0.001) ls->W_w_t = 0.0;

    Nominal n{};
    n.line_shear = (ls->A_w_y > 0.001 && std::fabs(ls->V_y_Ed) >= 0.001) ||
                   (ls->A_w_z > 0.001 && std::fabs(ls->V_z_Ed) >= 0.001);
    n.sigma_N = ls->A_w > 0.001 ? 1000.0 * ls->N_Ed / ls->A_w : 0.0;
    n.tau_Vz = ls->A_w_z > 0.001 ? 1000.0 * ls->V_z_Ed / ls->A_w_z : 0.0;
    n.tau_Vy = ls->A_w_y > 0.001 ? 1000.0 * ls->V_y_Ed / ls->A_w_y : 0.0;
    ls->tau_T = ls->W_w_t > 0.001 ? 1e6 * ls->M_x_Ed / ls->W_w_t : 0.0;
    if (g->contact_share > 0.75) g->contact_share = 0.75;
    n.kappa_y = ls->I_w_y > 0.001 ? 1e6 * M_w_y / ls->I_w_y : 0.0;
    n.kappa_z = ls->I_w_z > 0.001 ? 1e6 * M_w_z / ls->I_w_z : 0.0;
    return n;
}

}  // namespace

void Weld_Point_Stresses(LineSection* ls) {
    WeldGroup* g = ls->group;
    FILE* list = ls->list;
    const int type = g->section.type;
    const bool round = Round_Section_Type(type);
    const double z_s = g->section.z_s;

    // 0. to 2. End points, tab stops, heading.
    if (list && ls->detail > 1 && ls->limits_print && ls->intermediate_print && !round) Print_End_Points(*ls);
    ls->stress_block_printed = list != nullptr && ls->detail >= 2;
    if (list) {
        const double x = (VuzWrt_GetIndent() + (ls->stress_block_printed ? 0.3 : 0.0)) / 0.3;
        const double d = (!round && ls->detail >= 1) ? 13.0 : 24.0;
        const double stops[5] = {x + 7, x + d, x + d + 17, x + d + 34, x + d + 51};
        VuzWrt_SetTabs(2, nullptr, stops, 5);
    }
    if (ls->stress_block_printed) {
        VuzWrt_AddSpaceBefore(0.3);
        if (type == 9) {
            VuzWrt_Printf(list, cp850("%s╬HMaximale Spannungen im Linienquerschnitt:\n"), Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, cp850("%s╬HSpannungen in den Endpunkten der %s:\n"), Lib_Line_Prefix,
                          ls->label_plural);
        }
        Indent(0.3);
    }

    // 3. to 5.
    const Nominal n = Nominal_Stresses(ls);

    // 6. to 12. The points.
    int slots[kWeldGroupSlots];
    const int count = Evaluated_Slots(*ls, slots);
    for (int s = 0; s < count; ++s) {
        const int i = slots[s];
        bool first_printed = true;
        for (int k = 0; k < kLinePoints; ++k) {
            if (ls->point_z[i][k] <= -0.001) continue;
            const double y = ls->point_y[i][k], z = ls->point_z[i][k];
            double& sigma = ls->sigma_x[i][k];
            double& tau_y = ls->tau_y[i][k];
            double& tau_z = ls->tau_z[i][k];
            if (ls->I_w_y > 0.001) {
                sigma = n.sigma_N + (z - ls->z_w - z_s) * n.kappa_y;
                if (ls->I_w_z > 0.001) sigma -= (y - ls->y_w) * n.kappa_z;
            } else if (ls->I_w_z > 0.001) {
                sigma = n.sigma_N - (y - ls->y_w) * n.kappa_z;
            } else if (ls->A_w > 0.001) {
                sigma = n.sigma_N;
            }
            bool contact = false;
            if (g->contact_share > 0.001 && sigma < -0.001) {
                sigma *= 1.0 - g->contact_share;
                contact = true;
            }
            if (n.line_shear) {
                if (round) {
                    tau_z = 2.0 * ((z_s - z) * n.tau_Vy + y * n.tau_Vz) / g->section.h;
                    tau_y = 0.0;
                } else if (i < 8 || i > 11) {
                    const char carries = i >= 14 ? 0 : Slot_Shear(i, type);
                    tau_y = carries == 'y' ? n.tau_Vy : 0.0;
                    tau_z = carries == 'z' ? n.tau_Vz : 0.0;
                }
            }
            if (!(Over(sigma) || Over(tau_z) || Over(tau_y) || Over(ls->tau_T))) continue;
            if (ls->stress_block_printed) {
                const bool only_first = ls->symmetric && (i == 0 || i == 1 || i == 3 || i == 4);
                if (first_printed || !only_first) Print_Point(*ls, i, k, first_printed, contact);
                first_printed = false;
            }
            if (Over(ls->tau_T)) {
                if (round) {
                    tau_z += ls->tau_T;
                } else if ((type == 1 || type == 8) && g->polar_twist) {
                    // The open group's largest polar stress, along the line
                    // (the fillet's weakest direction) and with the line's
                    // own shear: above the point's own polar stress whatever
                    // its direction. Without shear, in the sense it turns.
                    double& along = Slot_Shear(i, type) == 'y' ? tau_y : tau_z;
                    const double T = std::fabs(ls->tau_T), turning = i == 0 || i == 1 ? ls->tau_T : -ls->tau_T;
                    along += along > 0.0 ? T : along < 0.0 ? -T : turning;
                } else if (type == 1 || type == 8) {
                    if (i == 0) tau_y += ls->tau_T;
                    if (i == 1) tau_z += ls->tau_T;
                    if (i == 2) tau_z -= ls->tau_T;
                    if (i == 3) tau_y -= ls->tau_T;
                }
            }
        }
    }

    // 13.
    if (ls->stress_block_printed) Indent(-0.3);
}
