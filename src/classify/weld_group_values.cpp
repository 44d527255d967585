// Three phases of the weld-group check around the line cross-section: the
// list of the weld lines (when no sketch is drawn), the design forces at the
// centroid of the welded section with the decision whether the welds take
// the torsional moment, and the section values of the line cross-section
// about its own centroid:
//
//   z_w = S_y / A_w,  y_w = S_z / A_w
//   I_w,y = I_y0 - A_w·z_w²,  I_w,z = I_z0 - A_w·y_w²,  I_w,yz = I_yz0 - A_w·y_w·z_w
//
// with the sums I_y0, I_z0, I_yz0 about the section's centroid that the
// line phase collected.

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "classify/weld_group_line_section.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {


void Indent(double delta) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta); }

// Prints one item of a line, with ",  " before every item but the first.
struct ItemLine {
    FILE* list;
    bool any = false;
    void Separator() {
        if (any) VuzWrt_Printf(list, ",  ");
        any = true;
    }
};

}  // namespace

void Print_Weld_Line_List(LineSection* ls) {
    const WeldGroup* g = ls->group;
    FILE* list = ls->list;
    const double stops[2] = {1.5, 4.0};
    VuzWrt_SetTabs(1, nullptr, stops, 2);
    if (ls->line_mode) {
        VuzWrt_Printf(list, cp850("%s╬HQuerschnittslinien:\n"), Lib_Line_Prefix);
    } else {
        VuzWrt_Printf(list, cp850("%s╬HSchweißnähte:\n"), Lib_Line_Prefix);
    }
    if (ls->detail != 1) Indent(0.3);

    auto print_slot = [&](int i) {
        VuzWrt_Printf(list, "%s%s %d: ", Lib_Line_Prefix, ls->label, g->weld_no[i]);
        if (ls->symmetric && Twin_Slot(i)) {
            VuzWrt_Printf(list, cp850("╬tsiehe %s %d"), ls->label, g->weld_no[kTwinLine[i]]);
        } else {
            VuzWrt_Printf(list, cp850("╬ta╬\\w╬r = %.1lf mm"), ls->slot[i].a);
            VuzWrt_Printf(list, cp850("╬tl╬\\w╬r = %.1lf mm"), ls->slot[i].l);
        }
        VuzWrt_Printf(list, "\n");
    };
    if (Round_Section_Type(g->section.type)) {
        for (int i = 0; i < kWeldGroupSlots; ++i) {
            if (g->weld_no[i] > 0) print_slot(i);
        }
    } else {
        for (int n = 1; n <= 12; ++n) {
            const int i = Weld_Slot_Of_Number(g, n);
            if (i >= 0) print_slot(i);
        }
    }
    if (ls->detail != 1) {
        Indent(-0.3);
        VuzWrt_AddSpaceBefore(0.3);
    }
}

// The stress M_x r / I_p of the elastic polar check is largest at the line
// end farthest from the centroid; taking that largest one at every point
// keeps the check on the safe side of the point-by-point one.
void Open_Polar_Modulus(LineSection* ls) {
    ls->W_w_t = ls->I_p = ls->r_max = 0.0;
    if (ls->A_w <= 0.001) return;
    const double y_w = ls->S_z / ls->A_w, z_w = ls->S_y / ls->A_w;
    ls->I_p = ls->I_w_y - ls->A_w * z_w * z_w + ls->I_w_z - ls->A_w * y_w * y_w;
    const double z_s = ls->group->section.z_s;
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        if (ls->slot[i].A <= 0.0) continue;
        for (int k = 0; k < kLinePoints; ++k) {
            if (ls->point_z[i][k] <= -0.001) continue;
            ls->r_max = std::max(ls->r_max, std::hypot(ls->point_y[i][k] - y_w, ls->point_z[i][k] - z_s - z_w));
        }
    }
    if (ls->r_max > 0.001 && ls->I_p > 0.001) ls->W_w_t = ls->I_p / ls->r_max;
}

void Weld_Group_Design_Forces(LineSection* ls) {
    const WeldGroup* g = ls->group;
    FILE* list = ls->list;
    const bool torsion = !(ls->W_w_t < 0.001 || std::fabs(ls->M_x_Ed) < 0.001);
    ls->forces_printed = list != nullptr && ls->detail >= 1;
    if (ls->forces_printed) {
        VuzWrt_Printf(list, cp850("%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n"), Lib_Line_Prefix);
        if (ls->detail != 1) Indent(0.3);
        struct Force {
            double value;
            const char* format;
        };
        const Force forces[] = {
            {ls->N_Ed, cp850("N╬\\Ed╬r = %.2lf kN")},    {ls->M_y_Ed, cp850("M╬\\y,Ed╬r = %.2lf kNm")},
            {ls->V_z_Ed, cp850("V╬\\z,Ed╬r = %.2lf kN")}, {ls->M_z_Ed, cp850("M╬\\z,Ed╬r = %.2lf kNm")},
            {ls->V_y_Ed, cp850("V╬\\y,Ed╬r = %.2lf kN")}, {ls->M_x_Ed, cp850("M╬\\x,Ed╬r = %.2lf kNm")},
        };
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        ItemLine line{list};
        for (const Force& f : forces) {
            if (std::fabs(f.value) <= 0.001) continue;
            line.Separator();
            VuzWrt_Printf(list, f.format, f.value);
        }
        VuzWrt_Printf(list, "\n");
        if (std::fabs(ls->M_x_Ed) > 0.001) {
            if (g->polar_twist && ls->W_w_t >= 0.001) {
                VuzWrt_Printf(list,
                              cp850("%sTorsion der offenen Nahtgruppe:  W╬\\w,t╬r = I╬\\p╬r/r╬\\max╬r = "
                                    "%.2lf cm╬/4╬r / %.1lf mm = %.2lf cm³\n"),
                              Lib_Line_Prefix, ls->I_p / 1e4, ls->r_max, ls->W_w_t / 1000.0);
            } else if (ls->W_w_t < 0.001) {
                VuzWrt_Printf(list,
                              cp850("%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden  ⇒  "
                                    "%sM╬\\x,Ed╬r wird ignoriert !!%s\n"),
                              Lib_Line_Prefix, Colour_On_Red(), Colour_Off());
            } else if (!g->all_round) {
                VuzWrt_Printf(list,
                              cp850("%sDas Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes "
                                    "Hohlprofil ermittelt %s\n"),
                              Lib_Line_Prefix, Mark_Note());
            }
        }
        if (ls->detail != 1) Indent(-0.3);
    }
    if (!torsion) {
        ls->M_x_Ed = 0.0;
        ls->W_w_t = 0.0;
    }
}

int Weld_Line_Section_Values(LineSection* ls) {
    const WeldGroup* g = ls->group;
    const SectionRecord& s = g->section;
    FILE* list = ls->list;

    // 1. Reduction to the centroid of the line cross-section.
    ls->y_w = ls->z_w = ls->l_w = 0.0;
    if (ls->A_w > 0.001) {
        ls->z_w = ls->S_y / ls->A_w;
        ls->y_w = ls->S_z / ls->A_w;
        for (const LineSlot& slot : ls->slot) ls->l_w += slot.l;
        ls->I_w_y -= ls->A_w * ls->z_w * ls->z_w;
        ls->I_w_z -= ls->A_w * ls->y_w * ls->y_w;
        ls->I_w_yz -= ls->A_w * ls->y_w * ls->z_w;
    }
    // 2. Which shear forces find welds.
    if (ls->symmetric) {
        ls->A_w_y = 0.0;
        ls->no_y_welds = true;
    } else {
        ls->no_y_welds = ls->A_w_y < 0.001;
    }
    ls->no_z_welds = ls->A_w_z < 0.001;
    // 3. No line cross-section at all.
    if (ls->A_w_z < 0.001 && ls->A_w < 0.001 && ls->W_w_t < 0.001 && ls->I_w_y < 0.001 && ls->I_w_z < 0.001 &&
        ls->A_w_y < 0.001) {
        return 1;
    }

    // 4. to 9. Printout.
    const bool detailed = list != nullptr && ls->detail > 1;
    if (detailed) VuzWrt_AddSpaceBefore(0.3);
    if (!ls->forces_printed) return 0;
    VuzWrt_Printf(list, cp850("%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n"),
                  Lib_Line_Prefix);
    if (ls->detail != 1) Indent(0.3);
    const int type = s.type;
    if (g->all_round && s.rolled && (s.r_o > 0.1 || s.r_u > 0.1) && type != 1 && type != 2 && type != 9 &&
        !(type == 8 && ls->fillet[0] > 0.001)) {
        VuzWrt_Printf(list, cp850("%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n"),
                      Lib_Line_Prefix);
    }
    if (ls->A_w > 0.001) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("ΣA╬\\w╬r = %.2lf cm²,  "), ls->A_w / 100.0);
        if (g->shear_mode == kWeldShearConventional) {
            if (ls->A_w_y > 0.001) VuzWrt_Printf(list, cp850("A╬\\w,y╬r = %.2lf cm²,  "), ls->A_w_y / 100.0);
            if (ls->A_w_z > 0.001) VuzWrt_Printf(list, cp850("A╬\\w,z╬r = %.2lf cm²,  "), ls->A_w_z / 100.0);
        }
        VuzWrt_Printf(list, cp850("Σl╬\\w╬r = %.1lf cm\n"), ls->l_w / 10.0);
    }
    if (ls->I_w_y > 0.001 || ls->I_w_z > 0.001 || ls->W_w_t > 0.001) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (ls->I_w_y > 0.001) VuzWrt_Printf(list, cp850("I╬\\w,y╬r = %.2lf cm╬/4╬r,  "), ls->I_w_y / 1e4);
        if (ls->I_w_z > 0.001) VuzWrt_Printf(list, cp850("I╬\\w,z╬r = %.2lf cm╬/4╬r,  "), ls->I_w_z / 1e4);
        if (std::fabs(ls->I_w_yz) > 0.001) VuzWrt_Printf(list, cp850("I╬\\w,yz╬r = %.2lf cm╬/4╬r,  "), ls->I_w_yz / 1e4);
        if (ls->W_w_t > 0.001) VuzWrt_Printf(list, cp850("W╬\\w,t╬r = %.2lf cm³,  "), ls->W_w_t / 1000.0);
        auto shown = [](double v) { return std::fabs(v) <= 0.01 ? 0.0 : v; };
        if (!ls->symmetric) {
            VuzWrt_Printf(list, cp850("Δy╬\\w╬r = %.1lf mm"), shown(ls->y_w));
            VuzWrt_Printf(list, ",  ");
        }
        VuzWrt_Printf(list, cp850("Δz╬\\w╬r = %.1lf mm"), shown(ls->z_w));
        VuzWrt_Printf(list, "\n");
    }
    if (ls->detail != 1) Indent(-0.3);
    return 0;
}
