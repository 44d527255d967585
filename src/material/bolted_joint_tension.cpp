// Tension, punching, slip, block tearing and pin bearing stress of a bolted
// joint (EN 1993-1-8):
//
//   punching        B_p,Rd = 0.6·π·d_m·t_p·f_u / γM2                (Table 3.4)
//   slip            F_s,Rd = k_s·n·μ·F_p,C / γM3,  F_p,C = 0.7·f_ub·A_s (3.9.1)
//     with tension  F_s,Rd = k_s·n·μ·(F_p,C - 0.8·F_t,Ed) / γM3       (3.9.2)
//   block tearing   V_eff,Rd = k·A_nt·f_u/γM2 + A_nv·f_y/(√3·γM0)     (3.10.2)
//                   k = 1 centric, 0.5 eccentric
//   pin, service    f_h,Rd = 2.5·f_y / γM6,ser                      (Table 3.10)

#include "material/bolted_joint_tension.h"

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/fastener_tension.h"
#include "material/material_grades.h"

namespace {

// Both constants are folded in advance for the formulas below: the first serves the punching
// resistance, the second turns f_y into the shear yield stress for block tearing.
constexpr double kPi_0_6 = 1.8849555921538759;    // 0.6·π
constexpr double kInvSqrt3 = 0.5773502691896258;  // 1/√3

// The text goes to the print call as the format and side as its argument; rows whose text has no
// %s carry an empty side, which is then ignored.
struct SlipHole {
    double k_s;
    const char* text;  // printf format with one %s
    const char* side;
};

// Indexed directly by hole_kind, so the row order is part of the meaning. A new row also needs the
// range checks against 6 changed, here and in Slip_Resistance, as well as the text table of the
// serviceability check.
const SlipHole kSlipHoles[6] = {
    {1.0, "normales Lochspiel", ""},
    {0.85, cp850("übergroßes Loch"), ""},
    {0.85, cp850("kurzes Langloch %s zur Kraftrichtung"), "s"},
    {0.76, cp850("kurzes Langloch %s zur Kraftrichtung"), "p"},
    {0.7, cp850("großes Langloch %s zur Kraftrichtung"), "s"},
    {0.63, cp850("großes Langloch %s zur Kraftrichtung"), "p"},
};

struct SlipClass {
    const char* letter;
    double mu;
};

// The letter C occurs twice, with 0.3 at index 2 and 0.35 at index 4, so the coefficient must be
// looked up by index and cannot be recovered from the letter.
const SlipClass kSlipClasses[5] = {{"A", 0.5}, {"B", 0.4}, {"C", 0.3}, {"D", 0.2}, {"C", 0.35}};

bool Printing(FILE* list, int level, int least) { return list != nullptr && level >= least; }

const SafetyFactorSet kNoFactors{};

// Lets the resistance functions read a factor without testing the pointer first. The result may
// point to the shared constant set, so it is for reading only.
const SafetyFactorSet* Factors_Of(const BoltedJoint* joint) {
    return joint->safety_factors ? joint->safety_factors : &kNoFactors;
}

}  // namespace

double Slip_Hole_Factor(int hole_kind) {
    return hole_kind >= 0 && hole_kind < 6 ? kSlipHoles[hole_kind].k_s : 1.0;
}

// An unknown class yields μ = 0, and with it a slip resistance of 0, rather than a default
// friction value.
double Slip_Friction_Coefficient(int slip_class) {
    return slip_class >= 0 && slip_class < 5 ? kSlipClasses[slip_class].mu : 0.0;
}

const char* Slip_Class_Letter(int slip_class) {
    return slip_class >= 0 && slip_class < 5 ? kSlipClasses[slip_class].letter : "";
}

// The heading, the derivation written by Fastener_Tension_Resistance and the line end form one
// printed line, so the order of the calls matters.
int Print_Fastener_Tension(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr) return 0;
    const FastenerRecord* f = &joint->fastener;
    if (f->kind == kFastenerInjection || f->kind == kFastenerPin) return 0;
    const SafetyFactorSet* factors = Factors_Of(joint);
    if (Printing(list, level, 1)) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        const char* colon = level >= 2 ? ": " : "";
        if (f->kind == kFastenerRivet) {
            VuzWrt_Printf(list, cp850("Zugtragfähigkeit eines Niets%s "), colon);
        } else {
            VuzWrt_Printf(list, cp850("Zugtragfähigkeit einer Schraube%s "), colon);
        }
        joint->F_t_Rd = Fastener_Tension_Resistance(f, joint->rupture_tension, factors->gamma_M2,
                                                    factors->gamma_M7, list, level);
        VuzWrt_Printf(list, "\n");
    } else {
        // Below level 1 the resistance is still computed and stored; passing a null stream keeps
        // the derivation from being written without its heading.
        joint->F_t_Rd = Fastener_Tension_Resistance(f, joint->rupture_tension, factors->gamma_M2,
                                                    factors->gamma_M7, nullptr, level);
    }
    return Verdict_Not_Determinable(joint->F_t_Rd) ? 1 : 0;
}

int Punching_Shear_Resistance(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr) return 0;
    const FastenerRecord* f = &joint->fastener;
    if (f->kind == kFastenerRivet && !f->countersunk) return 0;
    if (f->kind == kFastenerBolt && f->threaded_hole) return 0;
    if (f->kind == kFastenerAnchor) return 0;

    // The plate that punches: the outer plate of a double-shear joint, else
    // the one with the smaller f_u·t (plate 2 on a tie).
    const PlateRecord* p = &joint->plate2;
    // The product f_u·t decides, not the thickness alone: plate 1 with 510 · 8 = 4080 against
    // plate 2 with 360 · 10 = 3600 keeps plate 2. In double shear plate 2 is taken without
    // comparison.
    if (joint->shear_planes != 2 &&
        joint->plate1.material.fu * joint->plate1.t < joint->plate2.material.fu * joint->plate2.t) {
        p = &joint->plate1;
    }
    const double t_p = p->t;
    const double f_u = p->material.fu;
    // d_m is the mean of s and e, for example 31.5 mm from 30 and 33. A countersunk head can only
    // reduce it, down to the countersink diameter.
    double d_m = (f->s + f->e) / 2.0;
    if (f->countersunk) d_m = std::min(d_m, f->countersink_diameter);
    const double gamma_M2 = Factors_Of(joint)->gamma_M2;
    // With d_m = 31.5 mm, t_p = 10 mm, f_u = 360 and γM2 = 1.25 this gives about 171000 N, or
    // 171.00 kN in the list. A factor below 0.001 counts as absent and gives 0.
    joint->B_p_Rd = gamma_M2 >= 0.001 ? kPi_0_6 * d_m * t_p * f_u / gamma_M2 : 0.0;

    if (list) {
        const char* dot = Lib_Mult_Dot;
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        // Below level 1 a short result line is still written, unlike in Slip_Resistance, which
        // lists its result only from level 1 on.
        if (level < 1) {
            VuzWrt_Printf(list, cp850("B╬\\p,Rd╬r"));
            VuzWrt_Printf(list, " = %.2lf kN", joint->B_p_Rd * 0.001);
        } else {
            VuzWrt_Printf(list, cp850("Durchstanztragfähigkeit %s%s "),
                          f->kind == kFastenerBolt ? "einer Schraube" : "eines Niets", level >= 2 ? ": " : "");
            VuzWrt_Printf(list, cp850("B╬\\p,Rd╬r"));
            VuzWrt_Printf(list, cp850(" = (0.6%sπ%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r) / γ╬\\M2╬r"), dot, dot, dot, dot);
            VuzWrt_Printf(list, " = %.2lf kN", joint->B_p_Rd * 0.001);
            // The values the formula takes, wherever it is printed.
            VuzWrt_Printf(list, cp850(",  d╬\\m╬r = %.1lf mm"), d_m);
            VuzWrt_Printf(list, cp850(",  t╬\\p╬r = %.1lf mm"), t_p);
        }
        VuzWrt_Printf(list, "\n");
    }
    return Verdict_Not_Determinable(joint->B_p_Rd) ? 1 : 0;
}

int Slip_Resistance(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr) return 0;
    const FastenerRecord* f = &joint->fastener;
    if (f->kind == kFastenerRivet) return 0;
    if (!f->slip_resistant) {
        Print_Red_Line(list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    // An unknown hole kind is treated as row 0, a normal hole with k_s = 1.0, which agrees with
    // the fallback of Slip_Hole_Factor and keeps the text lookup inside the table.
    const int hole = f->hole_kind >= 0 && f->hole_kind < 6 ? f->hole_kind : 0;
    const double k_s = kSlipHoles[hole].k_s;
    const int n = joint->shear_planes;
    const double mu = Slip_Friction_Coefficient(joint->slip_class);
    const char* dot = Lib_Mult_Dot;

    if (Printing(list, level, 2)) {
        VuzWrt_Printf(list, "%sBemessungswert des Gleitwiderstands:\n", Lib_Line_Prefix);
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        VuzWrt_Printf(list, kSlipHoles[hole].text, kSlipHoles[hole].side);
        VuzWrt_Printf(list, cp850("  ⇒  Beiwert k╬\\s╬r = %.2lf\n"), k_s);
        VuzWrt_Printf(list, cp850("%sAnzahl Reibflächen n = %d\n"), Lib_Line_Prefix, n);
    }
    const bool print = Printing(list, level, 1);
    if (print) VuzWrt_Printf(list, "%sVorspannkraft ", Lib_Line_Prefix);

    // Computed silently first, because a given preload may replace the value and its derivation
    // must then not appear in the list.
    joint->F_p_C = Preload_Force(f->f_ub, f->A_s, 0.0, nullptr, level);
    // A given preload replaces the computed one only if it is positive and does not exceed it by
    // 0.1 N or more. Against 137200 N, a given 120000 N is used and 150000 N is ignored.
    if (f->preload_given > 0.001 && f->preload_given < joint->F_p_C + 0.1) {
        joint->F_p_C = f->preload_given;
        if (print) VuzWrt_Printf(list, cp850("F╬\\p,C╬r = %.1lf kN"), joint->F_p_C * 0.001);
    } else if (print) {
        // Repeats the call only for its printed derivation; the value is already stored in F_p_C.
        Preload_Force(f->f_ub, f->A_s, 0.0, list, level);
    }

    // Without γM3 there is no design slip resistance.
    const double gamma_M3 = Factors_Of(joint)->gamma_M3;
    const double divisor = gamma_M3 >= 0.001 ? gamma_M3 : 0.0;
    const char* colon = level >= 2 ? ": " : "";
    // The interaction applies only to plain bolts in a tension category of 1 or more; the other
    // kinds that reach this point keep the full preload even when f_t_ed is set.
    if (f->kind == kFastenerBolt && joint->f_t_ed > 0.001 && joint->tension_category >= 1) {
        const double F_p = joint->F_p_C - 0.8 * joint->f_t_ed;
        joint->F_s_Rd = divisor > 0.0 ? k_s * n * mu * F_p / divisor : 0.0;
        if (print) {
            VuzWrt_Printf(list, cp850(",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n"), joint->f_t_ed * 0.001);
            VuzWrt_Printf(list, "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n",
                          Lib_Line_Prefix, colon);
            VuzWrt_Printf(list,
                          cp850("%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sμ%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / γ╬\\M3╬r = %.2lf kN"),
                          Lib_Line_Prefix, dot, dot, dot, dot, joint->F_s_Rd * 0.001);
        }
    } else {
        joint->F_s_Rd = divisor > 0.0 ? k_s * n * mu * joint->F_p_C / divisor : 0.0;
        if (print) {
            VuzWrt_Printf(list, "\n");
            VuzWrt_Printf(list,
                          cp850("%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sμ%sF╬\\p,C╬r) / γ╬\\M3╬r = "
                                "%.2lf kN"),
                          Lib_Line_Prefix, colon, dot, dot, dot, joint->F_s_Rd * 0.001);
        }
    }
    if (print) {
        if (level == 1) VuzWrt_Printf(list, cp850(",  k╬\\s╬r = %.2lf,  n = %d"), k_s, n);
        VuzWrt_Printf(list, "\n");
    }
    return Verdict_Not_Determinable(joint->F_s_Rd) ? 1 : 0;
}

// Returns the resistance and touches no joint, so the caller has to keep the value. Forces are in
// N when lengths are in mm and stresses in N/mm².
double Block_Tearing_Resistance(int centric, double t, double l_nt, double l_nv, double l_gv, double f_y,
                                double f_u, double gamma_M0, double gamma_M2, FILE* list, int level) {
    (void)l_gv;  // the gross shear length does not enter the resistance
    // Both factors are required, even for a group without a shear length, where γM0 would not
    // affect the sum. These early exits also write nothing to the list.
    if (gamma_M2 < 0.001 || gamma_M0 < 0.001) return 0.0;
    if (l_nt < 0.001 && l_nv < 0.001) return 0.0;
    const double A_nt = l_nt * t;
    const double A_nv = l_nv * t;
    const bool tension_only = l_nv < 0.001;
    // Without a shear length the group counts as centric whatever the caller passed, so the
    // tension part is not halved.
    const bool is_centric = centric != 0 || tension_only;
    const double k = is_centric ? 1.0 : 0.5;
    // For t = 10, l_nt = 50, l_nv = 100, f_y = 235, f_u = 360, γM0 = 1.0 and γM2 = 1.25, the shear
    // part is 135677 N. The tension part is 144000 N centric or 72000 N eccentric, so V is about
    // 279.68 or 207.68 kN.
    const double V = k * A_nt * f_u / gamma_M2 + A_nv * f_y * kInvSqrt3 / gamma_M0;

    if (!Printing(list, level, 1)) return V;
    const char* dot = Lib_Mult_Dot;
    if (!is_centric) {
        if (level >= 2) VuzWrt_Printf(list, "%sSchraubengruppe unter exzentrischer Belastung\n", Lib_Line_Prefix);
    } else if (level >= 2) {
        VuzWrt_Printf(list, "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n",
                      Lib_Line_Prefix);
    }
    if (tension_only) {
        VuzWrt_Printf(list, "%sZugwiderstand (ohne Schubanteil) ", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / γ╬\\M2╬r = %.2lf kN"), dot, V * 0.001);
        if (level >= 2) {
            VuzWrt_Printf(list, cp850(",  A╬\\nt╬r = %.1lf mm²"), A_nt);
            VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
        }
    } else {
        // The factor 0.5 appears in the printed formula only for an eccentric group; for a centric
        // one the string stays empty and the formula starts with A_nt.
        char half[16] = "";
        if (!is_centric) std::snprintf(half, sizeof half, "0.5%s", dot);
        VuzWrt_Printf(list, "%sZug-Schubwiderstand ", Lib_Line_Prefix);
        VuzWrt_Printf(list,
                      cp850("V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r) / γ╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / "
                            "γ╬\\M0╬r = %.2lf kN"),
                      half, dot, dot, V * 0.001);
        if (level >= 2) {
            VuzWrt_Printf(list, "\n%s", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("  A╬\\nt╬r = %.1lf mm²"), A_nt);
            VuzWrt_Printf(list, cp850(",  A╬\\nv╬r = %.1lf mm²"), A_nv);
            VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
            VuzWrt_Printf(list, cp850(",  f╬\\y╬r = %.1lf N/mm²"), f_y);
        }
    }
    VuzWrt_Printf(list, "\n");
    return V;
}

// Handles one plate per call, so a joint needs two calls to fill both result fields. Any plate
// number other than 2 selects plate 1.
int Pin_Bearing_Stress_Limit(BoltedJoint* joint, FILE* list, int level, int plate) {
    if (joint == nullptr || joint->fastener.kind != kFastenerPin) return 0;
    const PlateRecord* p = plate == 2 ? &joint->plate2 : &joint->plate1;
    double* result = plate == 2 ? &joint->f_h_Rd_2 : &joint->f_h_Rd_1;
    // The weaker of plate and pin governs: a plate with 355 and a pin with 235 N/mm² give 2.5 ·
    // 235 = 587.5 N/mm² at a factor of 1.0.
    const double f_y = std::min(p->material.fy, joint->fastener.material.fy);
    const double gamma = Factors_Of(joint)->gamma_M6_ser;
    *result = gamma >= 0.001 ? 2.5 * f_y / gamma : 0.0;
    if (Printing(list, level, 1)) {
        VuzWrt_Printf(list,
                      cp850("%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / γ╬\\M6,ser╬r = %.2lf N/mm²"),
                      Lib_Line_Prefix, level >= 2 ? ": " : "", Lib_Mult_Dot, *result);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\y╬r = %.1lf N/mm²"), f_y);
        VuzWrt_Printf(list, "\n");
    }
    return Verdict_Not_Determinable(*result) ? 1 : 0;
}
