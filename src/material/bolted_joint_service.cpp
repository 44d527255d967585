// Serviceability slip resistance and thread engagement of a bolted joint:
//
//   slip, service      F_s,Rd,ser = k_s·n·μ·F_p,C / γM3,ser,  F_p,C = 0.7·f_ub·A_s     (EN 1993-1-8, 3.9.1)
//     with tension     F_s,Rd,ser = k_s·n·μ·(F_p,C - 0.8·F_t,Ed,ser) / γM3,ser         (3.9.2)
//   tapped hole        min ℓe = d·(600/f_u)·(0.3 + 0.4·f_ub/500)

#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/bolted_joint_tension.h"
#include "material/fastener_tension.h"
#include "material/material_grades.h"

namespace {

// The hole kinds as the serviceability derivation names them.
const char* const kHoleTexts[6] = {
    "normales Lochspiel",
    cp850("übergroßes Loch"),
    cp850("kurzes Langloch, Längsachse quer zur Kraftrichtung"),
    cp850("kurzes Langloch, Längsachse parallel zur Kraftrichtung"),
    cp850("großes Langloch, Längsachse quer zur Kraftrichtung"),
    cp850("großes Langloch, Längsachse parallel zur Kraftrichtung"),
};

// Uses the same hole_kind index as kSlipHoles in bolted_joint_tension.cpp, so the two tables must
// keep the same order, or the printed hole text and k_s would describe different holes. An index
// outside 0..5 gives an empty text, while Slip_Hole_Factor returns 1.0 for it.
const char* Hole_Text(int hole_kind) { return hole_kind >= 0 && hole_kind < 6 ? kHoleTexts[hole_kind] : ""; }

}  // namespace

// Follows the pattern of Slip_Resistance with the serviceability force and factor. Both functions
// write joint->F_p_C, so after both have run the field holds the value of the later call.
int Slip_Resistance_Ser(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr) return 0;
    const FastenerRecord* f = &joint->fastener;
    if (f->kind == kFastenerRivet) return 0;
    if (!f->slip_resistant) {
        Print_Red_Line(list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    const double k_s = Slip_Hole_Factor(f->hole_kind);
    const int n = joint->shear_planes;
    const double mu = Slip_Friction_Coefficient(joint->slip_class);
    // A joint without a factor set gets 0 here, which the guard at the division turns into a
    // resistance of 0 instead of dividing by zero.
    const double gamma = joint->safety_factors ? joint->safety_factors->gamma_M3_ser : 0.0;
    const char* dot = Lib_Mult_Dot;

    if (list && level >= 2) {
        VuzWrt_Printf(list, "%sBemessungswert des Gleitwiderstands im GZG:\n", Lib_Line_Prefix);
        VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, Hole_Text(f->hole_kind));
        VuzWrt_Printf(list, cp850("  ⇒  Beiwert k╬\\s╬r = %.2lf\n"), k_s);
        VuzWrt_Printf(list, cp850("%sAnzahl Reibflächen n = %d\n"), Lib_Line_Prefix, n);
    }
    const bool print = list != nullptr && level >= 1;
    if (print) VuzWrt_Printf(list, "%sVorspannkraft ", Lib_Line_Prefix);
    // This call completes the line begun with "Vorspannkraft" and leaves it open; the branches
    // below end it.
    joint->F_p_C = Preload_Force(f->f_ub, f->A_s, 0.0, list, level);

    const char* colon = level >= 2 ? ": " : "";
    // Tension reduces the preload only for plain bolts in a tension category of 1 or more and
    // above 0.001 N; in the other cases the full preload counts.
    const bool combined = f->kind == kFastenerBolt && joint->f_t_ed_ser > 0.001 && joint->tension_category >= 1;
    // With F_p_C = 100000 N and 20000 N of service tension, 84000 N of clamping remain. For k_s =
    // 1.0, n = 2, μ = 0.5 and a factor of 1.1 that gives 76364 N, printed as 76.36 kN.
    const double F_p = combined ? joint->F_p_C - 0.8 * joint->f_t_ed_ser : joint->F_p_C;
    joint->F_s_Rd_ser = gamma >= 0.001 ? k_s * n * mu * F_p / gamma : 0.0;
    if (print) {
        if (combined) {
            VuzWrt_Printf(list, cp850(",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n"), joint->f_t_ed * 0.001);
            VuzWrt_Printf(list, "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n", Lib_Line_Prefix,
                          colon);
            VuzWrt_Printf(list,
                          cp850("%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sμ%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / "
                                "γ╬\\M3,ser╬r = %.2lf kN"),
                          Lib_Line_Prefix, dot, dot, dot, dot, joint->F_s_Rd_ser * 0.001);
        } else {
            VuzWrt_Printf(list, "\n");
            VuzWrt_Printf(list,
                          cp850("%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sμ%sF╬\\p,C╬r) / "
                                "γ╬\\M3,ser╬r = %.2lf kN"),
                          Lib_Line_Prefix, colon, dot, dot, dot, joint->F_s_Rd_ser * 0.001);
        }
        // From level 2 on, k_s and n already stand in the lines above the formula, so only level 1
        // appends them here.
        if (level == 1) VuzWrt_Printf(list, cp850(",  k╬\\s╬r = %.2lf,  n = %d"), k_s, n);
        VuzWrt_Printf(list, "\n");
    }
    return Verdict_Not_Determinable(joint->F_s_Rd_ser) ? 1 : 0;
}

int Thread_Engagement_Check(const PlateRecord* plate, const BoltedJoint* joint, FILE* list, int level) {
    if (plate == nullptr || joint == nullptr) return 0;
    const FastenerRecord* f = &joint->fastener;
    if (f->kind == kFastenerPin) return 0;
    const double f_u = plate->material.fu;
    const double f_ub = f->f_ub;
    const double d = f->d;
    const double l_e = f->embedment_depth;
    // A plate stronger than the bolt is rejected before any length is computed, even when no
    // engagement depth is given.
    if (f_u > f_ub + 0.001) {
        if (list) {
            VuzWrt_Printf(list, "%sFestigkeiten", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850(" f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm²"), f_u, f_ub);
            VuzWrt_Printf(list, " nicht zugelassen %s\n", Mark_Error());
        }
        return 1;
    }
    // 0.0008 is 0.4/500 folded into one constant. For d = 20, f_u = 360 and f_ub = 800 the minimum
    // is 20 · 1.667 · 0.94 = 31.33 mm.
    const double minimum = d * (600.0 / f_u) * (0.3 + 0.0008 * f_ub);
    const bool given = l_e > 0.01;
    // The last condition carries the tolerance: against a minimum of 31.333 mm a depth of 31.325
    // mm still passes, while 31.0 mm fails.
    const int verdict = given && l_e < minimum && l_e + 0.01 <= minimum ? 1 : 0;
    // A depth accepted only through the tolerance is printed as its own minimum, so that the
    // listed relation does not contradict the verdict.
    const double shown = (l_e < minimum && minimum - l_e < 0.01) ? l_e : minimum;
    if (list) {
        const char* dot = Lib_Mult_Dot;
        VuzWrt_Printf(list, cp850("%smin Δe"), Lib_Line_Prefix);
        if (level >= 1) VuzWrt_Printf(list, cp850(" = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)"), dot, dot, dot);
        VuzWrt_Printf(list, " = %.2lf mm", shown);
        if (given) {
            VuzWrt_Printf(list, cp850("  %s  Δe = %.1lf mm  %s"), Decided_Sign_LE(verdict == 0, shown, l_e),
                          l_e, verdict ? Mark_Not_Ok() : Mark_Ok_Purple());
            if (level >= 2) {
                VuzWrt_Printf(list, cp850("╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²"), d, f_u,
                              f_ub);
            }
        }
        VuzWrt_Printf(list, "\n");
    }
    return verdict;
}
