// Check_Weld_Group: the driver of the weld-group check. It derives the modes
// of the call from the record, prepares the working state, lets the switch
// by section type form the weld lines, and runs the later phases strictly in
// this order:
//
//   1  preparation, modes                 8  distribution of the forces (not
//   2  heading of the constructive limits     for round bars and tubes)
//   3  weld lines per section type        9  end points of the lines
//   4  end of the line building          10  stresses at the end points
//   5  sketch (5a) or weld list (5b)     11  extreme stresses
//   6  design forces, torsion decision   12  checks of the weld points
//   7  section values of the line        13  result
//      cross-section                     14  end
//
// Every return puts the caller's section_is_weld and the list's indent back.
// An early end (the group cannot be built or cannot carry the forces) adds
// 0.3 cm of space before the next paragraph when a list is written, sets U
// to -1 and returns 1; the open paragraph stays open for the caller.

#include <cmath>

#include "base/cp850.h"
#include "classify/weld_group_line_section.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"
#include "section/section_types.h"
#include "section/section_values.h"

namespace {

constexpr int kSymmetricPairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};

bool I_Like_Type(int type) { return Section_Type_In_Group(4, type) != 0; }

// Restores what the call changed for its own use and returns the result.
struct CallGuard {
    WeldGroup* group;
    int caller_section_is_weld;
    double caller_indent;
    int Return(int result) const {
        group->section_is_weld = caller_section_is_weld;
        VuzWrt_SetIndent(caller_indent);
        return result;
    }
};

int Early_End(const LineSection& ls, const CallGuard& guard) {
    if (ls.list) VuzWrt_AddSpaceBefore(0.3);
    ls.group->U = -1.0;
    return guard.Return(1);
}

void Clear_Governing_Results(WeldGroup* g) {
    g->U = 0.0;
    g->sigma_perp = g->tau_perp = g->tau_par = 0.0;
    g->sigma_1w_Ed = g->f_1w_d = g->sigma_2w_Ed = g->f_2w_d = 0.0;
    g->sigma_wx = g->tau_wy = g->tau_wz = 0.0;
    g->F_w_Ed = g->F_w_Rd = 0.0;
}

// Sections of the I family with symmetric welds and negligible M_z, V_y and
// M_x: the twin welds of slots 5, 6 and 7 repeat their partners' results.
bool Symmetric_Mode(const LineSection& ls) {
    const WeldGroup* g = ls.group;
    if (!I_Like_Type(g->section.type) || g->no_symmetry) return false;
    if (std::fabs(ls.M_z_Ed) >= 0.01 || std::fabs(ls.V_y_Ed) >= 0.01 || std::fabs(ls.M_x_Ed) >= 0.01) return false;
    if (g->shear_mode == kWeldShearSteiner) return false;
    for (const auto& pair : kSymmetricPairs) {
        if (std::fabs(g->a_w[pair[0]] - g->a_w[pair[1]]) >= 0.01) return false;
        if (std::fabs(g->l_w[pair[0]] - g->l_w[pair[1]]) >= 0.01) return false;
    }
    return true;
}

void Set_Print_Flags(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const bool list_present = ls->list != nullptr;
    if (g->no_weld_limits && g->all_round) {
        ls->print_limits = list_present && ls->limits_print;
        ls->flags_word = ls->limits_print;
    } else if (g->no_weld_limits && g->no_length_check) {
        ls->print_limits = false;
        ls->flags_word = 0;
    } else {
        ls->print_limits = list_present && ls->limits_print;
        ls->flags_word = ls->limits_print;
        if (ls->print_limits && ls->detail > 0) {
            VuzWrt_Printf(ls->list, cp850("%s╬HKonstruktive Grenzwerte der Schweißnähte:\n"), Lib_Line_Prefix);
        }
    }
}

void Prepare_Weld_Record(LineSection* ls) {
    const WeldGroup* g = ls->group;
    Init_Weld(&ls->weld);
    ls->weld.kind = g->weld_kind;
    ls->weld.through_welded = g->full_penetration;
    ls->weld.theta = g->weld_angle;
    ls->weld.full_length = g->crater_deduction ? 0 : 1;
}

}  // namespace

void Clean_Point_Heights(LineSection* ls) {
    const double h = ls->group->section.h;
    for (auto& line : ls->point_z) {
        for (double& z : line) {
            if (z < -0.1) {
                z = -1.0;
            } else if (z < 0.0) {
                z = 0.0;
            } else if (z > h + 0.1) {
                z = -1.0;
            } else if (z > h) {
                z = h;
            }
        }
    }
}

void Clear_Line_Section(LineSection* ls) {
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        ls->slot[i] = LineSlot{};
        for (int k = 0; k < kLinePoints; ++k) {
            ls->point_y[i][k] = 0.0;
            ls->point_z[i][k] = -1.0;
            ls->sigma_x[i][k] = ls->tau_y[i][k] = ls->tau_z[i][k] = 0.0;
        }
    }
}

int Weld_Slot_Of_Number(const WeldGroup* group, int n) {
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        if (group->weld_no[i] == n) return i;
    }
    return -1;
}

bool Round_Section_Type(int type) { return type == 2 || type == 9; }

void Begin_Line_Section(LineSection* ls, WeldGroup* group, FILE* list, int detail, int limits_print, int sketch,
                        int intermediate_print) {
    *ls = LineSection{};
    ls->group = group;
    ls->list = list;
    ls->detail = detail;
    ls->limits_print = limits_print;
    ls->sketch = sketch;
    ls->intermediate_print = intermediate_print;
    ls->gov_slot = ls->gov_point = -1;

    // 1. Label and modes.
    ls->line_mode = group->check_mode < 0;
    ls->label = ls->line_mode ? "Linie" : "Naht";
    ls->label_plural = ls->line_mode ? "Linien" : cp850("Nähte");
    if (group->weld_kind == kWeldButt && group->full_penetration) group->section_is_weld = 1;

    // 2. to 5. Results, fillets, working forces, symmetric mode.
    Clear_Governing_Results(group);
    Section_Corner_Fillets(&group->section, &ls->fillet[0], &ls->fillet[1], &ls->fillet[2], &ls->fillet[3]);
    ls->N_Ed = group->N;
    ls->M_y_Ed = group->M_y * 1e-6;
    ls->M_z_Ed = group->M_z * 1e-6;
    ls->V_y_Ed = group->V_y * 0.001;
    ls->V_z_Ed = group->V_z * 0.001;
    ls->M_x_Ed = group->M_x * 1e-6;
    const SectionRecord& s = group->section;
    ls->half_width = I_Like_Type(s.type) ? (s.b_fo > s.b_fu ? s.b_fo : s.b_fu) / 2.0 : 0.0;
    ls->symmetric = Symmetric_Mode(*ls);
    if (ls->symmetric) ls->M_z_Ed = ls->V_y_Ed = ls->M_x_Ed = 0.0;

    // 6. to 8.
    Clear_Line_Section(ls);
    Set_Print_Flags(ls);
    Prepare_Weld_Record(ls);
}

int Check_Weld_Group(WeldGroup* group, FILE* list, int detail, int limits_print, int sketch,
                     int intermediate_print) {
    if (group == nullptr) return 1;
    const CallGuard guard{group, group->section_is_weld, VuzWrt_GetIndent()};

    LineSection ls;  // Begin_Line_Section clears all of it (some 11 KB, once per load case)
    Begin_Line_Section(&ls, group, list, detail, limits_print, sketch, intermediate_print);
    const SectionRecord& s = group->section;

    // 9. and 10. The weld lines and what follows from them.
    Form_Weld_Lines(&ls);
    if (detail > 1 && list) VuzWrt_AddSpaceBefore(0.3);
    if (group->polar_twist) {
        Open_Polar_Modulus(&ls);
    } else if (ls.W_w_t < 0.001 && (group->all_round || ls.line_count == ls.outline_size)) {
        ls.W_w_t = 2.0 * s.A * ls.a_min;
    }
    if (ls.failed) return Early_End(ls, guard);
    Clean_Point_Heights(&ls);

    // 11. Sketch or list of the weld lines.
    ls.N_Ed *= 0.001;
    if (sketch && list) {
        Sketch_Weld_Section(&ls);
    } else if (list && detail > 0) {
        Print_Weld_Line_List(&ls);
    }

    // 12. The later phases.
    Weld_Group_Design_Forces(&ls);
    if (Weld_Line_Section_Values(&ls)) {
        // No line cross-section at all: nothing can carry the forces.
        group->U = -1.0;
        return guard.Return(1);
    }
    if (!Round_Section_Type(s.type)) {
        if (Distribute_Weld_Forces(&ls)) return Early_End(ls, guard);
    } else {
        ls.col_sigma = ls.col_tau_y = ls.col_tau_z = true;
    }
    Weld_Point_Stresses(&ls);
    Print_Weld_Extremes(&ls);

    // 13. and 14. Checks of the points, or the line extremes, and the end.
    int result = 0;
    if (group->check_mode > 0) {
        result = Check_Weld_Points(&ls);
        Print_Weld_Result(&ls);
    } else if (ls.line_mode) {
        Store_Line_Extremes(&ls);
    }
    if (list) {
        if (!ls.line_mode) {
            if (detail > 0) VuzWrt_AddSpaceBefore(0.3);
        } else if (detail > 0 && ls.flags_word) {
            VuzWrt_AddSpaceBefore(0.3);
        } else {
            VuzWrt_AddSpaceBefore(-0.3);
            if (detail > 0) VuzWrt_AddSpaceBefore(0.3);
        }
        VuzWrt_EndText(list);
    }
    return guard.Return(result);
}
