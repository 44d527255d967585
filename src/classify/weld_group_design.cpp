// Design of the weld points of a weld group and the result (EN 1993-1-8,
// 4.5.3). Every stressed end point of every weld becomes one weld joint:
// the directional method resolves the line section's stresses onto the
// throat section turned by α = θ/2 (0 for a full-penetration butt weld),
//
//   σ⊥ = σ_w,x·cos α - τ_t·sin α,   τ⊥ = τ_t·cos α + σ_w,x·sin α,   τ∥ = τ_p
//
// with τ_t the shear across the weld's line and τ_p the shear along it, and
// checks σ_1,w,Ed = (σ⊥² + 3(τ⊥² + τ∥²))^½ ≤ f_u/(β_w·γ_M2) and
// |σ⊥| ≤ 0.9 f_u/γ_M2 (4.5.3.2); the simplified method checks the resultant
// F_w,Ed = (σ_w,x² + τ_w,y² + τ_w,z²)^½·a ≤ f_vw,d·a (4.5.3.3).
// Design_Weld_Joint does the checks; this phase keeps the largest
// utilisation per slot and for the group, and the governing point.

#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "classify/weld_group_line_section.h"
#include "component/weld_joint_design.h"
#include "component/weld_joint_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/safety_factor_set.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const char* const kPerp = "s";
const char* const kPar = "p";

bool Over(double v) { return std::fabs(v) > 0.001; }
void Indent(double delta) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta); }

// Which of τ_w,y ('y') and τ_w,z ('z') runs across the slot's line (τ_t);
// the other runs along it (τ_p). 0: the slot takes no shear.
char Transverse_Shear(int slot, int type) {
    if (Round_Section_Type(type)) return 'y';  // the row of slot 2: τ_p is the tangential stress
    switch (slot) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 7:
    case 12:
    case 13: return 'z';
    case 1: return (type == 1 || type == 8) ? 'y' : 'z';
    case 2:
    case 6:
    case 8:
    case 10:
    case 11: return 'y';
    case 9: return type == 3 ? 'z' : 'y';
    default: return 0;
    }
}

struct PointStress {
    double sigma, tau_y, tau_z;  // of the line section
    double tau_t, tau_p;         // across and along the weld
    const char* t_index;         // printed indices of τ_t and τ_p
    const char* p_index;
    double alpha;                // degrees
};

struct Run {
    LineSection* ls;
    WeldJointRecord joint;
    SafetyFactorSet factors;
    int status = 0;
    bool round = false;
};

void Prepare_Joint(Run* run) {
    const WeldGroup* g = run->ls->group;
    WeldJointRecord& j = run->joint;
    Init_Weld_Joint(&j);
    j.weld.kind = g->weld_kind;
    j.weld.through_welded = g->full_penetration;
    j.weld.full_length = g->crater_deduction ? 0 : 1;
    j.weld.theta = g->weld_angle;
    Init_Safety_Factors(&run->factors);
    run->factors.gamma_M2 = g->gamma_M2;
    j.safety = &run->factors;
    Copy_Plate(&g->plate, &j.plate1);
    Copy_Material(&g->section.material, &j.plate2.material);
    j.side = kWeldOneSidedLeft;
    j.flags = g->directional ? (kWeldJointSkipLimits | kWeldJointDirectional) : kWeldJointSkipLimits;
    j.method = kWeldForcesAsStresses;
    j.verify = 1;            // the stresses are given: verify them
    j.skip_input_check = 1;  // the lines had their constructive checks
}

// The weld of the point's line and the stresses on its throat section.
PointStress Load_Joint(Run* run, int i, int k) {
    const LineSection& ls = *run->ls;
    const WeldGroup* g = ls.group;
    WeldJointRecord& j = run->joint;
    const int weld_no = g->weld_no[i];
    const int mark = run->round ? i : weld_no - 1;
    const bool butt = mark >= 0 && mark < kWeldGroupSlots && g->butt_line[mark];
    double alpha = g->weld_angle / 2.0;
    if (butt) {
        j.weld.kind = kWeldButt;
        j.weld.through_welded = 1;
        alpha = 0.0;
    } else {
        j.weld.kind = g->weld_kind;
        j.weld.through_welded = g->full_penetration;
        if (g->weld_kind == kWeldButt && g->full_penetration) alpha = 0.0;
    }
    j.weld.a = ls.slot[i].a;
    j.weld.e = 0.0;
    j.plate2.t = ls.slot[i].t_p;

    PointStress p{ls.sigma_x[i][k], ls.tau_y[i][k], ls.tau_z[i][k], 0.0, 0.0, "", "", alpha};
    const char across = Transverse_Shear(i, g->section.type);
    if (across == 'y') {
        p.tau_t = p.tau_y;
        p.tau_p = p.tau_z;
        p.t_index = run->round ? "r" : "y";
        p.p_index = run->round ? "t" : "z";
    } else if (across == 'z') {
        p.tau_t = p.tau_z;
        p.tau_p = p.tau_y;
        p.t_index = "z";
        p.p_index = "y";
    }
    if (g->directional) {
        const double a = alpha * kPi / 180.0;
        j.sig_s = p.sigma * std::cos(a) - p.tau_t * std::sin(a);
        j.tau_s = p.tau_t * std::cos(a) + p.sigma * std::sin(a);
        j.tau_p = p.tau_p;
        j.sig_w_Ed = 0.0;
    } else {
        j.sig_w_Ed = std::sqrt(p.sigma * p.sigma + p.tau_y * p.tau_y + p.tau_z * p.tau_z);
        j.sig_s = j.tau_s = j.tau_p = 0.0;
    }
    return p;
}

// The detailed block of a point before its design: the stresses on the
// effective throat section.
void Print_Point_Block(const Run& run, int i, int k, const PointStress& p) {
    const LineSection& ls = *run.ls;
    const WeldGroup* g = ls.group;
    const WeldJointRecord& j = run.joint;
    FILE* list = ls.list;
    VuzWrt_Printf(list, cp850("%s╬HNachweis für "), Lib_Line_Prefix);
    if (run.round) {
        VuzWrt_Printf(list, "Pkt. %d:\n", k);
    } else {
        VuzWrt_Printf(list, "Naht %d, Pkt. %d:\n", g->weld_no[i], k);
    }
    Indent(0.3);
    VuzWrt_Printf(list, cp850("%sSpannungen auf der wirksamen Nahtfläche (α = %.0lf°"), Lib_Line_Prefix, p.alpha);
    if (g->directional) {
        if (Over(p.sigma)) VuzWrt_Printf(list, cp850(",  σ╬\\w╬r = σ╬\\w,x╬r"));
        if (Over(p.tau_t)) VuzWrt_Printf(list, cp850(",  τ╬\\w╬r = τ╬\\w,%s╬r"), p.t_index);
    }
    VuzWrt_Printf(list, "):\n");
    const bool shear_across = Over(p.tau_t);
    if (Over(j.sig_s)) {
        VuzWrt_Printf(list, cp850("%sσ╬\\%s╬r = σ╬\\w╬r%scos(α)"), Lib_Line_Prefix, kPerp, Lib_Mult_Dot);
        if (shear_across) VuzWrt_Printf(list, cp850(" - τ╬\\w╬r%ssin(α)"), Lib_Mult_Dot);
        VuzWrt_Printf(list, cp850(" = %.1lf N/mm²\n"), j.sig_s);
    }
    if (Over(j.tau_s)) {
        VuzWrt_Printf(list, cp850("%sτ╬\\%s╬r = σ╬\\w╬r%ssin(α)"), Lib_Line_Prefix, kPerp, Lib_Mult_Dot);
        if (shear_across) VuzWrt_Printf(list, cp850(" + τ╬\\w╬r%scos(α)"), Lib_Mult_Dot);
        VuzWrt_Printf(list, cp850(" = %.1lf N/mm²\n"), j.tau_s);
    }
    if (Over(j.tau_p)) {
        VuzWrt_Printf(list, cp850("%sτ╬\\%s╬r"), Lib_Line_Prefix, kPar);
        if (p.p_index[0] != '\0') VuzWrt_Printf(list, cp850(" = τ╬\\w,%s╬r"), p.p_index);
        VuzWrt_Printf(list, cp850(" = %.1lf N/mm²\n"), j.tau_p);
    }
    if (!g->directional && Over(j.sig_w_Ed)) {
        if (!Over(p.tau_y) && !Over(p.tau_z)) {
            VuzWrt_Printf(list, cp850("%sσ╬\\w,Ed╬r = σ╬\\w,x╬r"), Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, cp850("%sσ╬\\w,Ed╬r = (σ╬\\w,x╬r²"), Lib_Line_Prefix);
            if (Over(p.tau_y)) VuzWrt_Printf(list, cp850(" + τ╬\\w,%s╬r²"), run.round ? "r" : "y");
            if (Over(p.tau_z)) VuzWrt_Printf(list, cp850(" + τ╬\\w,%s╬r²"), run.round ? "t" : "z");
            VuzWrt_Printf(list, cp850(")╬/1/2╬r"));
        }
        VuzWrt_Printf(list, cp850(" = %.1lf N/mm²\n"), j.sig_w_Ed);
    }
}

// The one line of a point at detail 1, after its design.
void Print_Point_Line(const Run& run, int i, int k, bool first, const PointStress& p, double U) {
    const LineSection& ls = *run.ls;
    FILE* list = ls.list;
    if (run.round) {
        VuzWrt_Printf(list, "%sPkt. %d: ", Lib_Line_Prefix, k);
    } else {
        if (first) VuzWrt_Printf(list, "%sNaht %d, ", Lib_Line_Prefix, ls.group->weld_no[i]);
        VuzWrt_Printf(list, cp850("╬tPkt. %d: "), k);
    }
    if (Over(p.sigma)) {
        VuzWrt_Printf(list, cp850("╬tσ╬\\w,x╬r = %.2lf N/mm² "), p.sigma);
    } else if (ls.col_sigma) {
        VuzWrt_Printf(list, cp850("╬t "));
    }
    if (run.round) {
        VuzWrt_Printf(list, cp850("╬tτ╬\\w,t╬r = %.2lf N/mm² "), p.tau_z);
    } else {
        if (Over(p.tau_y)) {
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,%s╬r = %.2lf N/mm² "), "y", p.tau_y);
        } else if (ls.col_tau_y) {
            VuzWrt_Printf(list, cp850("╬t "));
        }
        if (Over(p.tau_z)) {
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,%s╬r = %.2lf N/mm² "), "z", p.tau_z);
        } else if (ls.col_tau_z) {
            VuzWrt_Printf(list, cp850("╬t "));
        }
    }
    if (Verdict_Not_Determinable(U)) {
        VuzWrt_Printf(list, cp850("╬t%snicht ok !!%s"), Colour_On_Red(), Colour_Off());
    } else if (U > 0.001) {
        VuzWrt_Printf(list, cp850("╬t⇒  U╬\\w╬r = %.3lf  %s  1"), U, Decided_Sign_LE(!(U > 1.0), U, 1.0));
        VuzWrt_Printf(list, "  %s", U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    }
    VuzWrt_Printf(list, "\n");
}

// Keeps the point's utilisation for its slot and, when it governs, for the
// group. A negative utilisation is final.
void Keep_Utilisation(Run* run, int i, int k, const PointStress& p, double U) {
    LineSection& ls = *run->ls;
    WeldGroup* g = ls.group;
    if (!Verdict_Not_Determinable(g->U_line[i]) && (Verdict_Not_Determinable(U) || U > g->U_line[i])) g->U_line[i] = U;
    if (Verdict_Not_Determinable(g->U) || !(Verdict_Not_Determinable(U) || U > g->U)) return;
    const WeldJointRecord& j = run->joint;
    g->U = U;
    g->sigma_perp = j.sig_s;
    g->tau_perp = j.tau_s;
    g->tau_par = j.tau_p;
    g->sigma_1w_Ed = j.sig_1_w_Ed;
    g->f_1w_d = j.f_1w_d;
    g->sigma_2w_Ed = j.sig_2_w_Ed;
    g->f_2w_d = j.f_2w_d;
    g->F_w_Ed = j.F_w_Ed_res;
    g->F_w_Rd = j.F_w_Rd;
    g->sigma_wx = p.sigma;
    g->tau_wy = p.tau_y;
    g->tau_wz = p.tau_z;
    ls.gov_slot = i;
    ls.gov_point = k;
}

void Print_Heading(const LineSection& ls, bool round) {
    const WeldGroup* g = ls.group;
    FILE* list = ls.list;
    if (ls.stress_block_printed) VuzWrt_AddSpaceBefore(0.3);
    if (!(ls.forces_printed || ls.stress_block_printed)) return;
    if (round) {
        VuzWrt_Printf(list, cp850("%s╬HNachweis des Linienquerschnitts:\n"), Lib_Line_Prefix);
    } else {
        VuzWrt_Printf(list, cp850("%s╬HNachweise in den Endpunkten der Nähte:\n"), Lib_Line_Prefix);
    }
    if (ls.detail != 1) Indent(0.3);
    if (g->weld_kind == kWeldButt && !g->full_penetration) {
        VuzWrt_Printf(list, cp850("%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht nachgewiesen.\n"),
                      Lib_Line_Prefix);
    }
    if (g->contact_share > 0.001) {
        VuzWrt_Printf(list, cp850("%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n"), Lib_Line_Prefix,
                      100.0 * g->contact_share);
    }
    if (ls.detail == 1 && Over(ls.tau_T)) {
        VuzWrt_Printf(list, cp850("%saus Torsion:  τ╬\\w,T╬r = %.2lf N/mm²\n"), Lib_Line_Prefix, ls.tau_T);
    }
}

}  // namespace

int Check_Weld_Points(LineSection* ls) {
    const WeldGroup* g = ls->group;
    Run run;
    run.ls = ls;
    run.round = Round_Section_Type(g->section.type);
    Print_Heading(*ls, run.round);
    Prepare_Joint(&run);
    ls->gov_slot = ls->gov_point = -1;

    int slots[kWeldGroupSlots];
    int count = 0;
    if (run.round) {
        for (int i = 0; i < kWeldGroupSlots; ++i) slots[count++] = i;
    } else {
        for (int n = 1; n <= 12; ++n) {
            const int i = Weld_Slot_Of_Number(g, n);
            if (i >= 0) slots[count++] = i;
        }
    }
    for (int s = 0; s < count; ++s) {
        const int i = slots[s];
        bool first_printed = true;
        for (int k = 0; k < kLinePoints; ++k) {
            if (ls->point_z[i][k] <= -0.001) continue;
            if (!Over(ls->sigma_x[i][k]) && !Over(ls->tau_z[i][k]) && !Over(ls->tau_y[i][k])) continue;
            const PointStress p = Load_Joint(&run, i, k);
            bool print = ls->forces_printed;
            if (ls->symmetric) {
                if (Twin_Slot(i)) print = false;
                if ((i == 0 || i == 1 || i == 3 || i == 4) && !first_printed) print = false;
            }
            const bool detailed = print && ls->detail >= 2;
            if (detailed) Print_Point_Block(run, i, k, p);
            run.status |= Design_Weld_Joint(&run.joint, detailed ? ls->list : nullptr, ls->detail >= 2 ? 1 : 0, 0, "",
                                            ls->group->notes);
            double U = run.joint.U_max;
            if (run.status != 0) {
                if (U < 0.001) U = -1.0;
                run.status = 1;
            }
            if (detailed) Indent(-0.3);
            if (print && ls->detail == 1) Print_Point_Line(run, i, k, first_printed, p, U);
            if (print) first_printed = false;
            Keep_Utilisation(&run, i, k, p, U);
        }
    }
    return run.status;
}

void Print_Weld_Result(LineSection* ls) {
    const WeldGroup* g = ls->group;
    FILE* list = ls->list;
    if (list == nullptr || g->U <= 0.001) return;
    const bool round = Round_Section_Type(g->section.type);
    if (ls->detail >= 2) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬HErgebnis:\n"), Lib_Line_Prefix);
        Indent(0.3);
    } else if (ls->detail == 1) {
        VuzWrt_Printf(list, cp850("%s╬HErgebnis:\n"), Lib_Line_Prefix);
    }
    if (ls->detail >= 1) {
        if (round) {
            VuzWrt_Printf(list, "%sPkt. %d: ", Lib_Line_Prefix, ls->gov_point);
        } else {
            VuzWrt_Printf(list, "%sNaht %d, ", Lib_Line_Prefix, ls->gov_slot >= 0 ? g->weld_no[ls->gov_slot] : 0);
            if (ls->detail == 1) VuzWrt_Printf(list, cp850("╬t"));
            VuzWrt_Printf(list, "Pkt. %d: ", ls->gov_point);
        }
        if (Over(g->sigma_wx)) VuzWrt_Printf(list, cp850("╬tσ╬\\w,x╬r = %.2lf N/mm²"), g->sigma_wx);
        if (round) {
            VuzWrt_Printf(list, cp850("╬tτ╬\\w,t╬r = %.2lf N/mm² "), g->tau_wz);
        } else {
            if (Over(g->tau_wy)) VuzWrt_Printf(list, cp850("╬tτ╬\\w,y╬r = %.2lf N/mm²"), g->tau_wy);
            if (Over(g->tau_wz)) VuzWrt_Printf(list, cp850("╬tτ╬\\w,z╬r = %.2lf N/mm²"), g->tau_wz);
        }
        VuzWrt_Printf(list, "\n");
    }

    // Each value against its strength with the sign of the printed values
    // (two decimals each); a condition holds below 1.001 times its strength,
    // the band in which the design counts a utilisation as 1, which the line
    // names where a printed value lies above its strength.
    const char* band = "";
    auto sign = [&band](double a, double b) {
        const bool holds = a < 1.001 * b;
        const char* note = Utilisation_Band_Note(holds, a, 2, b, 2);
        if (*note != '\0') band = note;
        return Decided_Sign_As_Printed_LE(holds, a, 2, b, 2);
    };
    const char* second = cp850("σ╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²");
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    VuzWrt_Printf(list, "Max:  ");
    VuzWrt_Printf(list, cp850("╬t"));
    if (g->f_1w_d > 0.001) {
        VuzWrt_Printf(list, cp850("σ╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²"), g->sigma_1w_Ed,
                      sign(g->sigma_1w_Ed, g->f_1w_d), g->f_1w_d);
        if (g->f_2w_d > 0.001 && g->sigma_2w_Ed > 0.001) {
            VuzWrt_Printf(list, ",\n%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850(" ╬t"));
            VuzWrt_Printf(list, second, g->sigma_2w_Ed, sign(g->sigma_2w_Ed, g->f_2w_d), g->f_2w_d);
        }
        VuzWrt_Printf(list, cp850("  ⇒  "));
    } else if (g->f_2w_d > 0.001) {
        if (g->sigma_2w_Ed > 0.001) {
            VuzWrt_Printf(list, second, g->sigma_2w_Ed, sign(g->sigma_2w_Ed, g->f_2w_d), g->f_2w_d);
        }
        VuzWrt_Printf(list, cp850("  ⇒  "));
    } else if (g->F_w_Rd > 0.001) {
        VuzWrt_Printf(list, cp850("F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m"), 0.001 * g->F_w_Ed,
                      sign(0.001 * g->F_w_Ed, 0.001 * g->F_w_Rd), 0.001 * g->F_w_Rd);
        VuzWrt_Printf(list, cp850("  ⇒  "));
    }
    VuzWrt_Printf(list, cp850("U╬\\w╬r = %.3lf  %s  1%s"), g->U, Decided_Sign_LE(!(g->U > 1.0), g->U, 1.0),
                  g->U > 1.0 ? "" : band);
    VuzWrt_Printf(list, "  %s\n", g->U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    if (ls->detail >= 2) Indent(-0.3);
}
