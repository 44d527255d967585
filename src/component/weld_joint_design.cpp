// Weld joint design: the input check, the verification by kind, the
// required throat with packing plates, the summary with its verdict, and the
// printout of the joint.
//
// Packing plates (EN 1993-1-8, 4.11): a fillet weld that runs over a packing
// plate of thickness t_p loses its leg to the plate. With φ the opening angle
// (the smaller one of a both-sided oblique joint) and c = cos(φ/2):
//
//   a_erf = U_max · a (at least 3 mm),  a_1 = a_erf / c
//   t_p < a_1:  a_req = (a_1 + t_p) · c
//   else:       a_req = a_erf, the parts joined to the packing plate by
//               separate welds of 2 × a_erf.

#include "component/weld_joint_design.h"

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "component/weld_joint_check.h"
#include "component/weld_limits.h"
#include "component/weld_resistance.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool Nonzero(double v) { return std::fabs(v) > 0.001; }
bool Slot_Or_Plug(const WeldRecord& w) { return w.kind == kWeldSlot || w.kind == kWeldPlug; }
bool Partial_Butt(const WeldRecord& w) { return w.kind == kWeldButt && !w.through_welded; }
bool Oblique(double theta) { return theta > 0.1 && std::fabs(theta - 90.0) > 0.001; }

void Indent(double delta) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta); }

void Clear_Results(WeldJointRecord* j) {
    j->status = 0;
    j->sig_1_w_Ed = j->sig_2_w_Ed = 0.0;
    j->f_1w_d = j->f_2w_d = 0.0;
    j->F_w_Ed_res = j->F_w_Rd = j->f_vw_d = 0.0;
    j->A_w = j->a_req = j->U_max = 0.0;
}

// ---- input check -----------------------------------------------------------

// The fillet weld's penetration depth cannot reach past the weld's own
// cross-section (nor, both-sided, past half the plate's root).
void Limit_Penetration(WeldJointRecord* j) {
    WeldRecord& w = j->weld;
    const double a = w.a;
    const double phi = w.theta * kPi / 180.0;
    const double e_max = a / std::cos(phi / 2.0) - a * std::sin(phi / 2.0) / std::sin(kPi - phi);
    if (w.e > e_max && e_max > 0.1) w.e = e_max;
    if (j->side != kWeldBothSided) return;
    const double t2 = j->plate2.t;
    const double r = t2 >= 15.0 ? 0.2 * t2 : 3.0;
    if (t2 - r > 0.2 && w.e > (t2 - r) / 2.0) w.e = (t2 - r) / 2.0;
    const double phi2 = kPi - phi;
    const double e_max2 = a / std::cos(phi2 / 2.0) - a * std::sin(phi2 / 2.0) / std::sin(phi);
    if (e_max2 > 0.1 && w.e > e_max2) w.e = e_max2;
}

// The hole rules of slot and plug welds. Each writes its line when it fails
// or when passing checks are printed, ends it with its mark and shows its
// message on failure.
struct HoleRule {
    FILE* list;
    int show;
    int passing;
    bool Print(bool ok) const { return list && (!ok || passing); }
    // Ends the line and reports; 1 when the rule failed.
    int Finish(bool ok, const char* message_format, double value, double need) const {
        if (Print(ok)) VuzWrt_Printf(list, "  %s\n", ok ? Mark_Ok_Purple() : Mark_Not_Ok());
        if (ok) return 0;
        if (show && !Batch_Mode) PrintMessage(message_format, value, need);
        return 1;
    }
};

const char* const kHoleTooSmall = "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm";

int Check_Slot_Holes(const WeldJointRecord* j, const HoleRule& rule) {
    const WeldRecord& w = j->weld;
    const double need = 4.0 * j->plate1.t;
    const bool ok = w.d >= need - 0.001;
    if (rule.Print(ok)) {
        VuzWrt_Printf(rule.list, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", Lib_Line_Prefix, w.d,
                      Decided_Sign_GE(ok, w.d, need), Lib_Mult_Dot, need);
    }
    return rule.Finish(ok, kHoleTooSmall, w.d, need);
}

// Plug welds: the hole at least t + 8 mm; the plug as thick as a plate up to
// 16 mm, at least 16 mm in thicker plates and at least half a plate
// thicker than 32 mm.
int Check_Plug_Holes(const WeldJointRecord* j, const HoleRule& rule) {
    const WeldRecord& w = j->weld;
    const double t = j->plate1.t;
    const double need = t + 8.0;
    bool ok = w.d >= need - 0.001;
    if (rule.Print(ok)) {
        VuzWrt_Printf(rule.list, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", Lib_Line_Prefix, w.d,
                      Decided_Sign_GE(ok, w.d, need), need);
    }
    int failed = rule.Finish(ok, kHoleTooSmall, w.d, need);

    const char* too_thin = cp850("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm");
    if (t <= 16.0) {
        ok = std::fabs(w.a - t) < 0.001;
        if (rule.Print(ok)) {
            VuzWrt_Printf(rule.list, cp850("%sDicke der Lochschweißung für t ≤ 16 mm:  a = %.1lf mm %s t = %.1lf mm"),
                          Lib_Line_Prefix, w.a, ok ? "=" : "!=", t);
        }
        failed |= rule.Finish(ok, cp850("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"), w.a, t);
    } else if (t <= 32.0) {
        ok = w.a >= 16.0 - 0.001;
        if (rule.Print(ok)) {
            VuzWrt_Printf(rule.list, cp850("%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm"),
                          Lib_Line_Prefix, w.a, Decided_Sign_GE(ok, w.a, 16.0), 16.0);
        }
        failed |= rule.Finish(ok, too_thin, w.a, 16.0);
    } else {
        ok = w.a >= t / 2.0 - 0.001;
        if (rule.Print(ok)) {
            VuzWrt_Printf(rule.list, cp850("%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm"),
                          Lib_Line_Prefix, w.a, Decided_Sign_GE(ok, w.a, t / 2.0), t / 2.0);
        }
        failed |= rule.Finish(ok, too_thin, w.a, t / 2.0);
    }
    return failed;
}

// ---- verification by kind --------------------------------------------------

void Print_Face_Heading(FILE* list, bool detailed, double theta) {
    if (list) {
        VuzWrt_Printf(list, cp850("%s%sSchweißnahtwinkel Φ = %.1lf°:\n"), Lib_Line_Prefix, detailed ? cp850("╬H") : "",
                      theta);
    }
}

int Verify_Fillet(WeldJointRecord* j, FILE* list, int level, const char* label, bool detailed) {
    WeldRecord& w = j->weld;
    if (!(j->side == kWeldBothSided && Oblique(w.theta))) return Weld_Directional_Check(j, list, level, label);
    // Both faces of an oblique joint: the opening angle and its supplement.
    const double theta = w.theta;
    Print_Face_Heading(list, detailed, theta);
    int failed = Weld_Directional_Check(j, list, level, label);
    w.theta = 180.0 - theta;
    Print_Face_Heading(list, detailed, w.theta);
    failed |= Weld_Directional_Check(j, list, level, label);
    w.theta = theta;
    return failed;
}

int Verify_Butt(WeldJointRecord* j, FILE* list, int level, const char* label, bool detailed) {
    WeldRecord& w = j->weld;
    const double theta = w.theta;
    const bool two_faces = Partial_Butt(w) && j->side == kWeldBothSided && Oblique(theta);
    if (theta > 0.1) w.theta = 180.0 - theta;
    if (two_faces) Print_Face_Heading(list, detailed, w.theta);
    int failed = Weld_Butt_Through_Check(j, list, level, label);
    w.theta = theta;
    if (two_faces) {
        Print_Face_Heading(list, detailed, w.theta);
        failed |= Weld_Butt_Through_Check(j, list, level, label);
    }
    return failed;
}

// Plug welds: the resistance of the effective area A_w over the weld's
// perimeter, A_w = (π d/4 + (l - d)) d, F_w,Rd = f_vw,d A_w / (π d + 2 (l - d)).
int Verify_Plug(WeldJointRecord* j, FILE* list, int level, const char* label) {
    const WeldRecord& w = j->weld;
    int failed = 0;
    if (j->verify) {
        if (j->method == kWeldForcesAsStresses) {
            j->F_w_Ed_res = 1000.0 * j->sig_w_Ed * w.a;
        } else if (Weld_Resultant_Force(j, list, level) != 0) {
            j->U_max = 1000.0;
            failed = 1;
        }
    }
    const double excess = std::max(0.0, w.l - w.d);
    j->A_w = (kPi * w.d / 4.0 + excess) * w.d;
    Weld_Shear_Strength(j, level >= 2 ? list : nullptr);
    j->F_w_Rd = Weld_Divide_Or_Zero(1000.0 * j->f_vw_d * j->A_w, kPi * w.d + 2.0 * excess);
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%swirksame Schweißnahtfläche:  A╬\\w╬r = π%sd²/4 + (l-d)%sd = %.2lf cm²\n"),
                      Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, j->A_w / 100.0);
        VuzWrt_Printf(list,
                      cp850("%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(π%sd+2%s(l-d)) "
                            "= %.2lf kN/m"),
                      Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, j->F_w_Rd * 0.001);
        if (level == 1) VuzWrt_Printf(list, cp850(",  f╬\\vw,d╬r = %.1lf N/mm²"), j->f_vw_d);
        VuzWrt_Printf(list, "\n");
    }
    if (failed || !j->verify || j->F_w_Ed_res <= 0.001) return failed;
    if (Verdict_Not_Determinable(j->F_w_Rd)) {
        if (list) VuzWrt_Printf(list, cp850("%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
        return 1;
    }
    if (j->F_w_Rd < 0.001) {
        if (list) {
            VuzWrt_Printf(list, cp850("%sF╬\\w,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"), Lib_Line_Prefix,
                          Mark_Note());
        }
        return 1;  // no resistance: the check was not made, which is no proof
    }
    Weld_Simplified_Utilisation(j, list, label);
    return 0;
}

int Verify_By_Kind(WeldJointRecord* j, FILE* list, int level, const char* label) {
    const WeldRecord& w = j->weld;
    const bool detailed = list && level >= 2;
    const char* heading = nullptr;
    switch (w.kind) {
    case kWeldFillet: heading = cp850("%s╬HTragfähigkeit einer Kehlnaht\n"); break;
    case kWeldSlot: heading = cp850("%s╬HTragfähigkeit einer Schlitznaht\n"); break;
    case kWeldPlug: heading = cp850("%s╬HTragfähigkeit von Lochschweißungen\n"); break;
    default: break;
    }
    if (detailed) {
        if (w.kind == kWeldButt) {
            VuzWrt_Printf(list, cp850("%s╬HTragfähigkeit einer "), Lib_Line_Prefix);
            if (!w.through_welded) VuzWrt_Printf(list, "nicht ");
            VuzWrt_Printf(list, cp850("durchgeschweißten Stumpfnaht\n"));
        } else if (heading) {
            VuzWrt_Printf(list, heading, Lib_Line_Prefix);
        }
        Indent(0.3);
    }
    int failed = 0;
    switch (w.kind) {
    case kWeldFillet: failed = Verify_Fillet(j, list, level, label, detailed); break;
    case kWeldButt: failed = Verify_Butt(j, list, level, label, detailed); break;
    case kWeldSlot: failed = Weld_Directional_Check(j, list, level, label); break;
    case kWeldPlug: failed = Verify_Plug(j, list, level, label); break;
    default: failed = 1; break;  // an unknown weld cannot be verified
    }
    if (detailed) Indent(-0.3);
    return failed;
}

// ---- packing plates ----------------------------------------------------------

void Packing_Plate_Throat(WeldJointRecord* j, FILE* list, int level) {
    const WeldRecord& w = j->weld;
    const bool detailed = list && level >= 2;
    if (list) {
        VuzWrt_Printf(list, cp850("%s╬HSchweißen mit Futterblechen\n"), Lib_Line_Prefix);
        Indent(0.3);
    }
    j->a_req = 0.0;
    double phi = w.theta * kPi / 180.0;
    if (j->side == kWeldBothSided && w.theta > 90.0) phi = kPi - phi;
    if (detailed && std::fabs(phi - kPi / 2.0) > 0.001) {
        VuzWrt_Printf(list, cp850("%sminimaler Neidungswinkel Φ = %.0lf°\n"), Lib_Line_Prefix, phi * 180.0 / kPi);
    }
    const double c = std::cos(phi / 2.0);

    double a_erf = w.a;
    if (j->U_max >= 0.001) {
        a_erf = j->U_max * w.a;
        if (detailed) {
            VuzWrt_Printf(list,
                          cp850("%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = "
                                "%.3lf\n"),
                          Lib_Line_Prefix, Lib_Mult_Dot, a_erf, j->U_max);
        }
    } else if (detailed) {
        VuzWrt_Printf(list, cp850("%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n"), Lib_Line_Prefix, a_erf);
    }
    if (a_erf < 2.999) {
        if (detailed) {
            VuzWrt_Printf(list, cp850("%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ⇒  a╬\\erf╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, a_erf, 3.0, 3.0);
        }
        a_erf = 3.0;
    }
    const double a_1 = Weld_Divide_Or_Zero(a_erf, c);
    if (detailed) {
        VuzWrt_Printf(list,
                      cp850("%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(Φ/2) = %.1lf mm,  "
                            "cos(Φ/2) = %.3lf\n"),
                      Lib_Line_Prefix, a_1, c);
    }
    const bool plate_thinner = j->t_p < a_1 - 0.001;
    if (plate_thinner) {
        if (detailed) {
            VuzWrt_Printf(list, cp850("%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ⇒  \n"),
                          Lib_Line_Prefix);
        }
        j->a_req = (a_1 + j->t_p) * c;
        if (list && level >= 1) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (level >= 2) VuzWrt_Printf(list, "  ");
            VuzWrt_Printf(list,
                          cp850("erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(Φ/2) = %.1lf mm,  "
                                "a╬\\1╬r = %.1lf mm\n"),
                          Lib_Mult_Dot, j->a_req, a_1);
        }
    } else {
        j->a_req = a_erf;
        if (list && level >= 1) {
            if (level >= 2) {
                VuzWrt_Printf(list, cp850("%sFutterblechdicke ≥ erforderliche Schenkellänge der Schweißnaht  ⇒  \n"),
                              Lib_Line_Prefix);
                VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
                VuzWrt_Printf(list, "  ");
            } else {
                VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            }
            VuzWrt_Printf(list,
                          cp850("Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke "
                                "2 x a╬\\erf╬r = 2 x %.1lf mm.\n"),
                          a_erf);
        }
    }
    if (j->verify) {
        const double ratio = w.a > 0.001 ? j->a_req / w.a : 1000.0;
        const bool ok = ratio < 1.001;
        if (list) {
            VuzWrt_Printf(list, cp850("%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"), Lib_Line_Prefix, w.a,
                          Decided_Sign_GE(ok, w.a, j->a_req), j->a_req);
            if (!(j->flags & kWeldJointNoMarks)) VuzWrt_Printf(list, "  %s", ok ? Mark_Ok() : Mark_Not_Ok());
            VuzWrt_Printf(list, "\n");
        }
        if (!ok) j->status |= kWeldStatusFailed;
    } else if (list && level <= 0) {
        if (!plate_thinner) {
            VuzWrt_Printf(list, cp850("%s2 x a╬\\erf╬r = 2 x %.1lf mm\n"), Lib_Line_Prefix, j->a_req);
        } else {
            VuzWrt_Printf(list, cp850("%sa╬\\erf╬r = %.1lf mm\n"), Lib_Line_Prefix, j->a_req);
        }
    }
    if (list) Indent(-0.3);
}

// ---- summary -------------------------------------------------------------------

void Print_Summary(const WeldJointRecord* j, FILE* list, int level, ListNotes* notes) {
    if (!j->verify || !j->print_summary || list == nullptr) return;
    // A component designed on its own has no print control and so no
    // final result's tolerance: its closing decides with none.
    const VerdictLine line = Verdict_Line(j->U_max, 0.0, 0.0);
    if (level >= 1 && j->U_max > 0.001 && j->U_max < 999.999) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (level >= 2) VuzWrt_Printf(list, cp850("╬H"));
        VuzWrt_Printf(list, cp850("maximale Ausnutzung U╬\\max╬r"));
        if (level >= 2) VuzWrt_Printf(list, cp850("╬H"));
        VuzWrt_Printf(list, " = ");
        Print_Verdict_Line(list, j->U_max, line);
    }
    const bool failed = !line.holds || (j->status & kWeldStatusFailed);
    if (level >= 1 || failed) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬B%s\n"), Lib_Line_Prefix, failed ? Verdict_Capacity_Exceeded() : Verdict_Proven());
    }
    Print_DI3_Condition_Hint(list, notes);
    Print_Remark_Legend(list, notes);
}

// ---- printout ------------------------------------------------------------------

void Print_Design_Values(const WeldJointRecord* j, FILE* list) {
    const WeldRecord& w = j->weld;
    const bool directional = j->flags & kWeldJointDirectional;
    const char* s = "s";
    const char* p = "p";
    if (j->method == kWeldForcesAsJointForces) {
        if (!Slot_Or_Plug(w)) {
            VuzWrt_Printf(list, cp850("%sBemessungsschnittgrößen im Anschlussblech 2"), Lib_Line_Prefix);
            VuzWrt_Printf(list, "\n");
            if (Nonzero(j->N_Ed)) {
                VuzWrt_Printf(list, cp850("%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n"), Lib_Line_Prefix, j->N_Ed * 0.001);
            }
            if (Nonzero(j->M_p_Ed)) {
                VuzWrt_Printf(list, cp850("%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"),
                              Lib_Line_Prefix, p, j->M_p_Ed * 0.001);
            }
            if (Nonzero(j->M_s_Ed)) {
                VuzWrt_Printf(list, cp850("%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"),
                              Lib_Line_Prefix, s, j->M_s_Ed * 0.001);
            }
            if (Nonzero(j->V_p_Ed)) {
                VuzWrt_Printf(list, cp850("%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"),
                              Lib_Line_Prefix, p, j->V_p_Ed * 0.001);
            }
            if (Nonzero(j->V_s_Ed)) {
                VuzWrt_Printf(list, cp850("%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"),
                              Lib_Line_Prefix, s, j->V_s_Ed * 0.001);
            }
            if (j->side > 0 && (Nonzero(j->N_Ed) || Nonzero(j->M_p_Ed))) {
                if (j->flags & kWeldJointEccentric) {
                    VuzWrt_Printf(list,
                                  cp850("%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung "
                                        "werden berücksichtigt\n"),
                                  Lib_Line_Prefix, j->side == kWeldOneSidedLeft ? "links" : "rechts");
                } else {
                    VuzWrt_Printf(list,
                                  cp850("%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n"),
                                  Lib_Line_Prefix, j->side == kWeldOneSidedLeft ? "linke" : "rechte");
                }
            }
        } else {
            VuzWrt_Printf(list, cp850("%sBemessungsschnittgrößen im Anschlussblech 1"), Lib_Line_Prefix);
            VuzWrt_Printf(list, "\n");
            if (Nonzero(j->V_p_Ed)) {
                VuzWrt_Printf(list, cp850("%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"),
                              Lib_Line_Prefix, p, j->V_p_Ed * 0.001);
            }
            if (Nonzero(j->V_s_Ed)) {
                VuzWrt_Printf(list, cp850("%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"),
                              Lib_Line_Prefix, s, j->V_s_Ed * 0.001);
            }
        }
        return;
    }
    const bool over_length = (w.kind == kWeldFillet || w.kind == kWeldButt) && w.l_w >= 0.1;
    const double l = (w.kind == kWeldFillet && !w.full_length) ? w.l_w - 2.0 * w.a : w.l_w;
    if (j->method == kWeldForcesPerLength) {
        if (!directional) {
            VuzWrt_Printf(list, "%sBemessungskraft in der Schweißnaht", Lib_Line_Prefix);
            if (j->side == kWeldBothSided) VuzWrt_Printf(list, " (je Naht)");
            if (over_length) {
                VuzWrt_Printf(list, cp850("  F╬\\w,Ed╬r = %.2lf kN"), j->F_w_Ed * l * 1e-6);
            } else {
                VuzWrt_Printf(list, cp850("  F╬\\w,Ed╬r = %.2lf kN/m"), j->F_w_Ed * 0.001);
            }
            VuzWrt_Printf(list, "\n");
            return;
        }
        VuzWrt_Printf(list, cp850("%sBemessungskräfte in der Schweißnaht"), Lib_Line_Prefix);
        if (j->side == kWeldBothSided) VuzWrt_Printf(list, " (je Naht)");
        VuzWrt_Printf(list, "\n");
        const double scale = over_length ? l * 1e-6 : 0.001;
        const char* unit = over_length ? "kN" : "kN/m";
        if (Nonzero(j->F_sig)) {
            VuzWrt_Printf(list, cp850("%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(σ╬\\%s╬r) = %.2lf %s\n"),
                          Lib_Line_Prefix, s, j->F_sig * scale, unit);
        }
        if (Nonzero(j->F_tau_s)) {
            VuzWrt_Printf(list,
                          cp850("%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(τ╬\\%s╬r) = "
                                "%.2lf %s\n"),
                          Lib_Line_Prefix, s, j->F_tau_s * scale, unit);
        }
        if (Nonzero(j->F_tau_p)) {
            VuzWrt_Printf(list,
                          cp850("%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(τ╬\\%s╬r) = "
                                "%.2lf %s\n"),
                          Lib_Line_Prefix, p, j->F_tau_p * scale, unit);
        }
        return;
    }
    if (!directional) {
        if (j->sig_w_Ed >= 0.001) {
            VuzWrt_Printf(list, "%sBemessungsspannung in der Schweißnaht", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("  σ╬\\w,Ed╬r = %.1lf N/mm²\n"), j->sig_w_Ed);
        }
        return;
    }
    VuzWrt_Printf(list, "%sBemessungsspannungen in der Schweißnaht", Lib_Line_Prefix);
    VuzWrt_Printf(list, "\n");
    if (Nonzero(j->sig_s)) {
        VuzWrt_Printf(list, cp850("%ssenkrecht zur Schweißnahtebene  σ╬\\%s,Ed╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, s,
                      j->sig_s);
    }
    if (Nonzero(j->tau_s)) {
        VuzWrt_Printf(list,
                      cp850("%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  τ╬\\%s,Ed╬r = %.1lf "
                            "N/mm²\n"),
                      Lib_Line_Prefix, s, j->tau_s);
    }
    if (Nonzero(j->tau_p)) {
        VuzWrt_Printf(list,
                      cp850("%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  τ╬\\%s,Ed╬r = %.1lf "
                            "N/mm²\n"),
                      Lib_Line_Prefix, p, j->tau_p);
    }
}

}  // namespace

int Check_Weld_Joint_Input(WeldJointRecord* joint, FILE* list, int show, int print_passing, ListNotes* notes) {
    if (joint == nullptr) return 1;
    WeldRecord& w = joint->weld;
    const double t1 = joint->plate1.t, t2 = joint->plate2.t;

    // Slot and plug welds carry shear only.
    bool forces_dropped = false;
    if (Slot_Or_Plug(w)) {
        forces_dropped = Nonzero(joint->N_Ed) || Nonzero(joint->M_p_Ed) || Nonzero(joint->M_s_Ed);
        joint->N_Ed = joint->M_p_Ed = joint->M_s_Ed = 0.0;
        joint->side = kWeldOneSidedLeft;
        joint->method = kWeldForcesAsJointForces;
    }
    if (w.kind == kWeldButt && w.through_welded && print_passing && list) {
        if (w.theta >= 0.001) {
            VuzWrt_Printf(list, cp850("%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"), Lib_Line_Prefix, t2);
        } else {
            VuzWrt_Printf(list, cp850("%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"), Lib_Line_Prefix,
                          std::min(t1, t2));
        }
    }
    if (w.kind == kWeldFillet && w.e >= 0.1 && !joint->has_packing) Limit_Penetration(joint);

    if (!(joint->flags & kWeldJointSkipLimits)) {
        int form = joint->side;
        if (Slot_Or_Plug(w)) {
            form = 1;
        } else if (joint->method == kWeldForcesAsJointForces && joint->side > 0 &&
                   !(joint->flags & kWeldJointEccentric)) {
            form = 0;  // one face of a both-sided weld
        }
        int failed = Check_Weld(&w, t1, t2, form, 0, list, show, "", print_passing, nullptr, notes);
        failed |= Check_Plate(&joint->plate1, list, show, kPlateThickness | kPlateMaterial, "Blech 1: ");
        failed |= Check_Plate(&joint->plate2, list, show, kPlateThickness | kPlateMaterial, "Blech 2: ");
        if (failed) return 1;
    }

    const HoleRule rule{list, show, print_passing};
    int hole_failed = 0;
    if (w.kind == kWeldSlot) hole_failed = Check_Slot_Holes(joint, rule);
    if (w.kind == kWeldPlug) hole_failed = Check_Plug_Holes(joint, rule);
    if (forces_dropped && list) {
        if (w.kind == kWeldSlot) {
            VuzWrt_Printf(list, cp850("%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"), Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, cp850("%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen"),
                          Lib_Line_Prefix);
        }
        VuzWrt_Printf(list, cp850(",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"));
    }

    joint->l_eff = Weld_Effective_Length_By_Kind(&w, print_passing ? list : nullptr);
    if (w.kind == kWeldFillet && !(joint->flags & kWeldJointSkipLimits)) {
        Weld_Effective_Length(w.kind, w.through_welded, w.a, joint->l_eff, list, "", print_passing);
    }
    if (hole_failed && list) {
        VuzWrt_Printf(list, cp850("%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"),
                      Lib_Line_Prefix, Mark_Error());
    }
    return hole_failed ? 1 : 0;
}

int Design_Weld_Joint(WeldJointRecord* joint, FILE* list, int level, int show, const char* label,
                      ListNotes* notes) {
    if (joint == nullptr) return 1;
    if (label == nullptr) label = "";
    // A design given no list's notes explains its own lines at its closing.
    ListNotes own{};
    if (notes == nullptr) notes = &own;
    Clear_Results(joint);
    const bool detailed = list && level >= 2;

    if (!joint->skip_input_check && Check_Weld_Joint_Input(joint, list, show, detailed, notes) != 0) {
        joint->status |= kWeldStatusFailed;
        joint->U_max = -1.0;
        Print_Summary(joint, list, level, notes);
        return 1;
    }
    int failed = 0;
    if (!(joint->flags & kWeldJointInputOnly)) {
        failed = Verify_By_Kind(joint, list, level, label);
        if (failed) {
            joint->status |= kWeldStatusFailed | kWeldStatusNotVerified;
        } else if (joint->weld.kind == kWeldFillet && joint->has_packing && joint->status == 0) {
            Packing_Plate_Throat(joint, list, level);
        }
    }
    Print_Summary(joint, list, level, notes);
    if (failed) {
        joint->U_max = -1.0;
        return 1;
    }
    return 0;
}

void Print_Weld_Joint(const WeldJointRecord* joint, FILE* list, int extra_plate_flags) {
    if (joint == nullptr || list == nullptr) return;
    const WeldRecord& w = joint->weld;
    VuzWrt_Printf(list, cp850("%s╬HVerbindungsmittel\n"), Lib_Line_Prefix);
    Indent(0.3);
    Print_Weld(&w, joint->side, joint->has_packing, list, 0);
    Indent(-0.3);
    const int plate_flags =
        (joint->print_material ? kPlateThickness : kPlateThickness | kPlateBetaW | kPlateMaterial) | extra_plate_flags;
    if (w.kind == kWeldFillet || w.kind == kWeldButt) {
        VuzWrt_Printf(list, cp850("%s╬HAnschlussbleche\n"), Lib_Line_Prefix);
        Indent(0.3);
        VuzWrt_Printf(list, "%sBlech 1 mit ", Lib_Line_Prefix);
        Print_Plate(&joint->plate1, list, plate_flags, 0, "1");
        VuzWrt_Printf(list, "%sBlech 2 mit ", Lib_Line_Prefix);
        Print_Plate(&joint->plate2, list, plate_flags, 0, "2");
        if (w.kind == kWeldFillet && joint->has_packing) {
            VuzWrt_Printf(list, "%sFutterblech mit ", Lib_Line_Prefix);
            VuzWrt_Printf(list, cp850("Dicke t╬\\p╬r = %.1lf mm\n"), joint->t_p);
        }
        Indent(-0.3);
    } else {
        VuzWrt_Printf(list, cp850("%s╬HAnschlussblech\n"), Lib_Line_Prefix);
        Indent(0.3);
        Print_Plate(&joint->plate1, list, plate_flags, 0, "");
        Indent(-0.3);
    }
    if (joint->print_material) Print_Material_Full(&joint->plate1.material, list, 0, 0, "");
    if (!joint->verify) return;
    VuzWrt_Printf(list, cp850("%s╬HNachweise\n"), Lib_Line_Prefix);
    Indent(0.3);
    if (w.kind != kWeldPlug) {
        if (joint->flags & kWeldJointDirectional) {
            VuzWrt_Printf(list, "%srichtungsbezogenes Verfahren\n", Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, "%svereinfachtes Verfahren\n", Lib_Line_Prefix);
        }
    }
    Print_Design_Values(joint, list);
    Indent(-0.3);
}
