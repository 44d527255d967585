// The bolts at the main beam in shear and in tension (EN 1993-1-8, Table 3.4):
//
//   shear    F_v,Rd = α_v·f_ub·A/γ_M2 per bolt and shear plane (component 11);
//            without a load case and for end plates  V_Rd = c_V·n·F_v,Rd,
//            else per bolt U_i = T_i/F_v,Rd and V_Rd = V_Ed / max U_i
//            (ECCS: V_Rd = V_Ed / U_v with U_v = ΣU_i / (0.8·n), n the bolts
//            of one load-carrying part)
//   tension  F_t,Rd = k_2·f_ub·A_s/γ and the punching B_p,Rd per bolt
//            (component 10), N_Rd = n·min(F_t,Rd, B_p,Rd), with γ = γ_M2
//            (conventional) or γ_Mu = 1.1 (ECCS); the total names the one
//            that governs
//
// With angle cleats the bolt forces come from half the side's shear force
// while the resistances are related to the whole of it.

#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "component/bolt_shear_component.h"
#include "component/bolt_tension_component.h"
#include "joint/side_check_context.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

void Print_Shear_Formula(const SideCheck* c) {
    FILE* list = c->list;
    VuzWrt_Printf(list, cp850("%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / F╬\\v,Rd╬r╬S"), Print_Prefix);
    VuzWrt_Printf(list, cp850(",  V╬\\Rd,i╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\i╬r╬S"), c->s + 1);
    if (!c->eccs) {
        VuzWrt_Printf(list, cp850(",  V╬\\Rd╬r╬S = min V╬\\Rd,i╬r╬S"));
    } else {
        // The group resistance is the load over the mean utilisation reduced
        // by 0.8, and the line says so (it is not 0.8 times the mean V_Rd,i).
        VuzWrt_Printf(list, cp850(",  V╬\\Rd╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\v╬r╬S,  U╬\\v╬r╬S = ▓U╬\\i╬r╬S / (%.1lf%sn)"),
                      c->s + 1, 0.8, Times_Sign);
    }
    VuzWrt_Printf(list, "\n");
}

// "V_Rd,k = [c·]n·F_v,Rd = ... kN"
void Print_Group_Total(const SideCheck* c, int k, double V_Rd) {
    FILE* list = c->list;
    if (list == nullptr) return;
    VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = "), Print_Prefix, k);
    if (c->eccs) VuzWrt_Printf(list, "%.1lf%s", 0.8, Times_Sign);
    VuzWrt_Printf(list, cp850("%d%sF╬\\v,Rd╬r = %.1lf kN\n"), c->n_tot, Times_Sign, V_Rd * 0.001);
}

// The bolts one by one (angle cleats and T-flange with a load case).
void Shear_Per_Bolt(SideCheck* c, double F_v) {
    FILE* list = c->list;
    const double V_Ed = std::fabs(c->V_Ed);
    const bool detail = list != nullptr && c->inter;
    if (detail) VuzWrt_Printf(list, cp850("%sBeanspruchung V╬\\%d,Ed╬r = %.1lf kN\n"), Print_Prefix, c->s + 1, V_Ed * 0.001);
    double U = 0.0, sum = 0.0;
    for (int i = 0; i < c->n; ++i) {
        double T_y = 0.0, T_z = 0.0;
        const double T = Side_Bolt_Force_Vertical(c, i, &T_y, &T_z);
        if (T < 0.001) continue;
        const double U_i = Snap_Utilisation(T / F_v);
        if (c->eccs) {
            sum += U_i;
        } else if (U_i > U || Verdict_Not_Determinable(U_i)) {
            U = U_i;
        }
        if (!detail) continue;
        const char* band = Snap_Note(T / F_v);
        if (c->level < 2) {
            VuzWrt_Printf(list, cp850("%sSchraube %d: ╬tU╬\\%d╬r = %.3lf%s"), Print_Prefix, i + 1, i + 1, U_i, band);
            if (U_i != 0.0) VuzWrt_Printf(list, cp850("╬tV╬\\Rd,%d╬r = %.1lf kN"), i + 1, V_Ed / U_i * 0.001);
            VuzWrt_Printf(list, "\n");
        } else {
            VuzWrt_Printf(list, cp850("%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / F╬\\v,Rd╬r = %.3lf%s\n"), Print_Prefix,
                          i + 1, i + 1, i + 1, U_i, band);
        }
    }
    if (c->eccs) {
        U = sum;
        if (U > 0.001 && c->n > 0) U = sum / (c->n * 0.8);
    }
    U = Snap_Utilisation(U);
    c->comb->U_v_bolts[c->s] = U;
    Side_Update_U_v(c, U);

    // With ECCS U is no largest U_i but ΣU_i / (0.8·n): each line names the
    // formula with n, so that it can be recomputed from the printed U_i.
    const bool reduced_mean = c->eccs && U > 0.001 && c->n > 0;
    if (detail && c->level >= 2) {
        if (reduced_mean) {
            VuzWrt_Printf(list, cp850("%sGesamt: ╬tU╬\\v╬r = ▓U╬\\i╬r / (%.1lf%s%d) = %.3lf\n"), Print_Prefix, 0.8,
                          Times_Sign, c->n, U);
        } else {
            // With ECCS and no mean to form, U is the sum of the U_i.
            VuzWrt_Printf(list, cp850("%sGesamt: ╬t%s U╬\\i╬r = %.3lf\n"), Print_Prefix, c->eccs ? cp850("▓") : "max", U);
        }
    }
    const double V_Rd = U != 0.0 ? V_Ed / U : 0.0;
    const int k = Side_Add_Shear_Resistance(c, V_Rd);
    if (list) {
        if (reduced_mean) {
            VuzWrt_Printf(list, cp850("%sfür Abscheren mit Zug:  U╬\\v╬r = ▓U╬\\i╬r / (%.1lf%s%d) = %.3lf\n"), Print_Prefix,
                          0.8, Times_Sign, c->n, U);
        } else {
            VuzWrt_Printf(list, cp850("%sfür Abscheren mit Zug:  U╬\\v╬r = %s U╬\\i╬r = %.3lf\n"), Print_Prefix,
                          c->eccs ? "mid" : "max", U);
        }
        VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r"), Print_Prefix, k);
        if (reduced_mean) {
            VuzWrt_Printf(list, cp850(" = V╬\\%d,Ed╬r / U╬\\v╬r = %.1lf / %.3lf"), c->s + 1, V_Ed * 0.001, U);
        } else if (c->level >= 2) {
            VuzWrt_Printf(list, cp850(" = V╬\\%d,Ed╬r / max U╬\\i╬r"), c->s + 1);
        }
        VuzWrt_Printf(list, " = %.1lf kN\n", V_Rd * 0.001);
    }
}

}  // namespace

void Check_Bolts_In_Shear_HT(SideCheck* c) {
    FILE* list = c->list;
    const bool end_plate = c->element == SideElement::EndPlate;
    if (list) {
        VuzWrt_EndText(list);
        VuzWrt_Heading(list, 0, "Schrauben mit Abscheren");
        if (c->level == 1 && c->inter && c->comb && !end_plate) Print_Shear_Formula(c);
    }

    BoltShearComponent bolts;
    BoltShearComponent_Init(&bolts);
    bolts.normed = 0;
    bolts.gamma_M2 = c->rec->safety.gamma_M2;
    // Slip-resistant bolts need γ_M3: without it their slip resistance is 0.
    bolts.gamma_M3 = c->rec->safety.gamma_M3;
    bolts.flags = (c->side->bolt_opts_ht & 1) ? kShearThreadInPlane : 0;
    Copy_Fastener(&c->side->fastener_a, &bolts.fastener);
    bolts.t_packing = 0.0;
    bolts.shear_planes = 1;
    bolts.slip_class = 0;
    const int show = (c->level > 0 && c->inter) ? 1 : 0;
    if (BoltShearComponent_Check(&bolts, list, 0, show) != 0 || BoltShearComponent_Calc(&bolts, list, c->level) != 0) {
        Side_Print_Data_Check_Error(c);
        c->failed = 1;
        return;
    }
    const double F_v = bolts.F_v_Rd_group;  // one bolt, one shear plane
    if (F_v < 0.001) {
        // A bolt without shear resistance (for example a slip-resistant bolt
        // in an oversized hole) leaves the bolts unverified: the side fails.
        Print_Calc_Error_Line(list, c->rec->verdict, "");
        c->failed = 1;
        return;
    }

    if (c->comb == nullptr || end_plate) {
        const double V_Rd = c->n_tot * F_v * c->c_group;
        const int k = Side_Next_Shear_Number(c);
        Side_Add_Shear_Resistance(c, V_Rd);
        if (c->comb == nullptr) {
            Print_Group_Total(c, k, V_Rd);
        } else if (V_Rd > 0.001) {
            const double V_Ed = std::fabs(c->V_Ed);
            const double U = Snap_Utilisation(V_Ed / V_Rd);
            c->comb->U_v_bolts[c->s] = U;
            if (list) {
                VuzWrt_Printf(list, cp850("%sfür Abscheren mit Zug:  U╬\\v╬r = %.1lf / %.1lf = %.3lf\n"), Print_Prefix,
                              V_Ed * 0.001, V_Rd * 0.001, U);
            }
            Print_Group_Total(c, k, V_Rd);
        }
        return;
    }
    Shear_Per_Bolt(c, F_v);
}

MemberPlate Main_Member_Plate(const ConnectionRecord* rec, int side, double y_out) {
    MemberPlate m;
    const SectionRecord& beam = rec->main_beam;
    if (rec->support == kSupportColumnFlange) {
        const bool right = side == kSideRight;
        m.t = right ? beam.t_fu : beam.t_fo;
        const double b = right ? beam.b_fu : beam.b_fo;
        m.e_f = b / 2.0 - y_out;
        m.t_sub = right ? "fu" : "fo";
    } else {
        m.t = beam.t_w;
        m.e_f = 0.0;
        m.t_sub = "w";
    }
    return m;
}

const char* Main_Member_Name(const ConnectionRecord* rec) {
    switch (rec->support) {
        case kSupportBeamWeb: return cp850("Trägersteg");
        case kSupportColumnFlange: return cp850("Stützenflansch");
        default: return "Blech";
    }
}

void Check_Bolts_In_Tension_HT(SideCheck* c) {
    FILE* list = c->list;
    if (list) {
        VuzWrt_EndText(list);
        VuzWrt_Heading(list, 0, "Schrauben mit Zug");
    }
    BoltTensionComponent bolts;
    BoltTensionComponent_Init(&bolts);
    bolts.normed = 0;
    bolts.gamma_M2 = c->gamma_tension;
    Copy_Fastener(&c->side->fastener_a, &bolts.fastener);
    bolts.n_s = 1;
    bolts.rupture = c->eccs;
    // Punching goes through the weaker of the two plates the bolts pass.
    const MemberPlate member = Main_Member_Plate(c->rec, c->s, c->y_out);
    const MaterialRecord& main_material = c->rec->main_beam.material;
    if (member.t * main_material.fu <= c->t_el * c->f_u) {
        Copy_Material(&main_material, &bolts.plate.material);
        bolts.plate.t = member.t;
    } else {
        Copy_Material(c->element_material, &bolts.plate.material);
        bolts.plate.t = c->t_el;
    }
    const int show = (c->level > 0 && c->inter) ? 1 : 0;
    if (BoltTensionComponent_Check(&bolts, list, 0, show) != 0) {
        Side_Print_Data_Check_Error(c);
        c->failed = 1;
        return;
    }
    const int status = c->eccs ? BoltTensionComponent_Calc(&bolts, list, c->level >= 2 ? 1 : 0)
                               : BoltTensionComponent_Calc(&bolts, nullptr, 0);
    if (status != 0) {
        // No resistance: the bolts in tension are not verified.
        if (!c->eccs) Print_Calc_Error_Line(list, c->rec->verdict, "");
        c->failed = 1;
        return;
    }
    const double N_Rd = c->n_tot * bolts.F_Rd;
    const int k = Side_Next_Normal_Number(c);
    Side_Add_Normal_Resistance(c, N_Rd);
    const double N = c->N;
    const bool with_utilisation = c->comb != nullptr && N_Rd > 0.001;
    const double U_t = with_utilisation ? N / N_Rd : 0.0;
    if (with_utilisation) c->comb->U_t_bolts[c->s] = U_t;
    if (list == nullptr) return;
    VuzWrt_Printf(list, c->eccs ? cp850("%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = ")
                                : cp850("%sZugtragfähigkeit gesamt:  N╬\\Rd,%d╬r = "),
                  Print_Prefix, k);
    BoltTensionComponent_PrintTotal(&bolts, list, c->n_tot);
    if (with_utilisation) {
        VuzWrt_Printf(list, cp850("%sfür Abscheren mit Zug:  U╬\\t╬r = %.1lf / %.1lf = %.3lf\n"), Print_Prefix,
                      N * 0.001, N_Rd * 0.001, U_t);
    }
}
