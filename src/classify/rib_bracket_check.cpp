// Rib and bracket checks (see rib_bracket_check.h).
//
// Rib of width b_R with the snipe r_R at the flange-web corner, b_1 = b_R − r_R
// welded to the flange, l_1 to the web:
//
//   F_1 = F/n (rolled: · (b_f − 2r − t_w)/b_f, the rest goes into the web)
//   H   = F_1 · e_F / e_H,  e_F = b_R − b_1/2,
//   e_H = l_R − l_1/3 (two-sided: flange and web),  l_R (three-sided)
//
//   flange section  F_Ed = (F_1² + 3H²)^½;  web section (H² + 3F_1²)^½ or,
//   three-sided, the shear F_1;  welds per unit length on both faces, e.g.
//   flange F_Ed = (F_1² + H²)^½ / (2 b_1) in the simplified method.

#include "classify/rib_bracket_check.h"

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "classify/cross_section_class.h"
#include "component/plate_component.h"
#include "component/weld_component.h"
#include "component/weld_joint_design.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/safety_factor_set.h"

namespace {

using Indent = VuzWrt_IndentScope;
const char* const P = Lib_Line_Prefix;

// The printing and the running verdict of one call.
struct Run {
    FILE* list;
    int p;
    double u_max = 0.0;
    int err = 0;

    bool detailed() const { return list && p >= 2; }
    bool standard() const { return list && p >= 1; }
    // The weld design's level.
    int lvl() const { return std::max(p, 1) - 1; }

    // A block heading: underlined on its own line (p ≥ 1), else followed by
    // ":  " (p = 0) or by nothing (p < 0).
    void Heading(const char* text, const char* where) const {
        if (!list) return;
        if (p >= 1) {
            VuzWrt_Printf(list, cp850("%s╬_%s%s\n"), P, text, where);
        } else {
            VuzWrt_Printf(list, "%s%s%s%s", P, text, where, p == 0 ? ":  " : "");
        }
    }

    // The comparison of E with R (both > 0.001) in kN or kN/m.
    void Verdict(double E, double R, bool per_length) {
        if (E <= 0.001 || R <= 0.001) return;
        double u = E / R;
        if (u > 1.0 && u < 1.001) u = 1.0;
        if (list) {
            // The forces' sign is the one of their printed values; a pass by
            // the band of a utilisation counted as 1 names the band.
            const char* unit = per_length ? "kN/m" : "kN";
            const bool holds = u < 1.001;
            VuzWrt_Printf(list, cp850("%sF╬\\Ed╬r = %.2lf %s  %s  F╬\\Rd╬r = %.2lf %s  ⇒  U = %.3lf  %s  1%s  %s\n"), P,
                          E * 0.001, unit, Decided_Sign_As_Printed_LE(holds, E * 0.001, 2, R * 0.001, 2), R * 0.001, unit, u,
                          Decided_Sign_LE(holds, u, 1.0), Utilisation_Band_Note(holds, E * 0.001, 2, R * 0.001, 2),
                          holds ? Mark_Ok() : Mark_Not_Ok());
        }
        u_max = std::max(u_max, u);
    }

    void Geometry_Error() const {
        if (list) VuzWrt_Printf(list, "%sFehler in den Geometriedaten\n", P);
    }
};

// The plate section of a rib or bracket: check, resistance (no derivation
// at level 0).
struct PlateSetup {
    double gamma_M0 = 0.0, gamma_M2 = 0.0;
    double t = 0.0, b = 0.0;
    const MaterialRecord* material = nullptr;
    int tension = 0, compression = 0, shear = 0;
    int section_class = 0;
};

// 0 and the resistance of the kind switched on; err raised for a failed check
// or calculation (then R is 0 or what was formed).
double Plate_Resistance(Run& run, const PlateSetup& s, int calc_level, bool quiet_at_0) {
    PlateComponent c;
    PlateComponent_Init(&c);
    c.normed = 0;
    c.gamma_M0 = s.gamma_M0;
    c.gamma_M2 = s.gamma_M2;
    c.t = s.t;
    c.b = s.b;
    Copy_Material(s.material, &c.material);
    c.with_tension = s.tension;
    c.with_compression = s.compression;
    c.with_shear = s.shear;
    if (s.tension || s.shear) c.b_net = s.b;
    if (s.compression) {
        c.section_class = s.section_class;
        c.b_eff = s.b;
    }
    if (PlateComponent_Check(&c, run.list, 0, 0) != 0) {
        run.err = 1;
        return 0.0;
    }
    FILE* calc_list = quiet_at_0 && run.p == 0 ? nullptr : run.list;
    if (PlateComponent_Calc(&c, calc_list, calc_level) != 0) run.err = 1;
    if (s.tension) return c.N_t_Rd;
    if (s.compression) return c.N_c_Rd;
    if (s.shear) return c.V_Rd;
    return 0.0;
}

// The two plates of a weld: the member (its material, the flange or web
// thickness) and the rib or bracket.
struct WeldPlates {
    const MaterialRecord* member;
    double t_member;
    const MaterialRecord* part;
    double t_part;
};

void Set_Plates(PlateRecord* plate1, PlateRecord* plate2, const WeldPlates& w) {
    Copy_Material(w.member, &plate1->material);
    plate1->t = w.t_member;
    Copy_Material(w.part, &plate2->material);
    plate2->t = w.t_part;
}

// Directional method: one seam designed per unit length with the forces
// F_Ed(σ⊥) and F_Ed(τ∥) (N/m); the joint's own derivation and verdict.
void Directional_Weld(Run& run, int kind, int full_penetration, double a, const WeldPlates& plates, double gamma_M2,
                      double F_perp, double F_par) {
    WeldJointRecord joint;
    SafetyFactorSet factors;
    Init_Weld_Joint(&joint);
    Init_Safety_Factors(&factors);
    factors.gamma_M2 = gamma_M2;
    joint.safety = &factors;
    Set_Weld_Defaults(&joint.weld);
    joint.weld.theta = 90.0;
    joint.weld.l_w = 0.0;
    joint.weld.kind = kind;
    joint.weld.through_welded = full_penetration;
    joint.weld.a = a;
    Set_Plates(&joint.plate1, &joint.plate2, plates);
    joint.side = kWeldOneSidedLeft;  // one seam: no doubling, no halving
    joint.has_packing = 0;
    joint.flags = kWeldJointDirectional;
    joint.method = kWeldForcesPerLength;
    joint.verify = 1;
    joint.F_sig = F_perp;
    joint.F_tau_s = 0.0;
    joint.F_tau_p = F_par;
    Design_Weld_Joint(&joint, run.list, run.lvl(), 0, "");
    // A design that fails early reports -1 and adds nothing.
    run.u_max = std::max(run.u_max, joint.U_max);
}

// Simplified method: F_w,Rd per unit length of one seam, or -1 (err raised)
// when the weld could not be checked or calculated.
double Simplified_Weld_Resistance(Run& run, int method, int kind, int full_penetration, double a,
                                  const WeldPlates& plates, double gamma_M2) {
    WeldComponent c;
    WeldComponent_Init(&c);
    c.normed = 0;
    c.gamma_M2 = gamma_M2;
    c.directional = method;
    Set_Weld_Defaults(&c.weld);
    c.weld.theta = 90.0;
    c.weld.l_w = 0.0;
    c.weld.kind = kind;
    c.weld.through_welded = full_penetration;
    c.weld.a = a;
    Set_Plates(&c.plate1, &c.plate2, plates);
    c.side = kWeldOneSidedLeft;
    if (WeldComponent_Check(&c, run.list, 0, 0) != 0) {
        run.err = 1;
        return -1.0;
    }
    const int status = run.p == 0 ? WeldComponent_Calc(&c, nullptr, 0) : WeldComponent_Calc(&c, run.list, run.lvl());
    if (status != 0) {
        run.err = 1;
        return -1.0;
    }
    return c.F_w_Rd;
}

// The share of the weld forces left by contact (load kind 0), and its line.
struct Contact {
    double w = 0.0;
    double share = 0.0;
    bool applies() const { return w > 0.001 && w < 0.999; }
    void Print(const Run& run) const {
        if (applies() && run.standard()) {
            VuzWrt_Printf(run.list, cp850("%s%.0lf%% Spannungsabtrag über Druckkontakt\n"), P, 100.0 * share);
        }
    }
    double Apply(double force) const { return applies() ? force * w : force; }
};

}  // namespace

int Check_Rib_Connection(const SectionRecord* section, int load_kind, int section_checks, int weld_method, double F,
                         int n, const PlateRecord* rib, double r_st, double a_F, double a_S, double contact_share,
                         double, double gamma_M0, double gamma_M2, double* U_max, double* web_share, FILE* list,
                         int level) {
    Run run{list, level};
    if (U_max) *U_max = 0.0;
    if (section == nullptr || rib == nullptr) return 1;
    const SectionRecord& s = *section;
    const bool print_method = weld_method >= 0;
    const int method = std::max(weld_method, 0);
    const double HWD = Half_Width_Difference(section);
    const Contact contact{load_kind == kRibContactCompression ? 1.0 - contact_share : 0.0, contact_share};
    const char* index = load_kind == kRibTension ? "t" : load_kind == 2 ? "d" : "c";
    const bool column = load_kind == kRibColumnCompression;
    const double t_R = rib->t;

    // Geometry.
    const double b_R = rib->b < 0.01 ? HWD : rib->b;
    double r_R = r_st > 0.01 ? r_st : s.rolled == 1 ? 1.5 * s.r_u : 2.121320343559643 * s.a_u;
    const double clear = s.h - (s.t_fo + s.t_fu);
    const double l_R = rib->l < 0.01 ? clear : rib->l;
    double b_1 = b_R - r_R;
    if (r_st < -0.001) {
        r_R = 0.0;
        b_1 = b_R;
    }
    const bool two_sided = l_R > 0.001 && clear - 0.001 > l_R;
    const double e_F = b_R - 0.5 * b_1;
    const double l_1 = two_sided ? l_R - r_R : l_R - 2.0 * r_R;
    const double e_H = two_sided ? l_R - l_1 * 0.3333333333333333 : l_R;
    // Below one rib or without a positive length the forces are not defined.
    if (n < 1 || e_H <= 0.001 || b_1 <= 0.001 || l_1 <= 0.001) {
        run.Geometry_Error();
        return 1;
    }

    // Forces.
    const double reduction = s.rolled == 1 && s.b_fu > 0.0 ? (s.b_fu - s.t_w - 2.0 * s.r_u) / s.b_fu : 1.0;
    const double F_1 = F / n * reduction;
    const double share = std::max(0.0, F - n * F_1);
    if (web_share) *web_share = share;
    const double H = F_1 * e_F / e_H;
    const bool welds = a_F > 0.1 || a_S > 0.1;

    if (run.detailed() && welds && print_method) {
        VuzWrt_Printf(list, cp850("%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"), P,
                      method != 0 ? "richtungsbezogenen" : "vereinfachten");
    }
    {
        Indent block(run.detailed());
        if (run.standard()) {
            VuzWrt_Printf(list, cp850("%s╬_%sKräfte%s\n"), P, run.detailed() ? "Abmessungen, Hebelarme, " : "",
                          n > 1 ? " je Rippe" : "");
        }
        if (run.detailed()) {
            if (rib->b >= 0.1) {
                VuzWrt_Printf(list, cp850("%sb╬\\R╬r = b╬\\st╬r = %.1lf mm,  "), P, b_R);
            } else {
                VuzWrt_Printf(list, cp850("%sb╬\\R╬r = %.1lf mm (maximale Breite),  "), P, b_R);
            }
            VuzWrt_Printf(list, cp850("b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  "), b_1);
            VuzWrt_Printf(list, cp850("e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm"), Lib_Mult_Dot, e_F);
            if (r_st > 0.001) {
                VuzWrt_Printf(list, cp850("  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm"), r_R);
            } else {
                VuzWrt_Printf(list, cp850("  mit  r╬\\R╬r = %.1lf mm"), r_R);
            }
            VuzWrt_Printf(list, "\n");
            if (two_sided) {
                VuzWrt_Printf(list, "%szweiseitiger Rippenanschluss:\n", P);
                VuzWrt_Printf(list, cp850("%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  "), P, l_R);
                VuzWrt_Printf(list, cp850("l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  "), l_1);
                VuzWrt_Printf(list, cp850("e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  "), e_H);
            } else {
                VuzWrt_Printf(list, "%sdreiseitiger Rippenanschluss:\n", P);
                if (rib->l >= 0.1) {
                    VuzWrt_Printf(list, cp850("%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  "), P, l_R);
                } else {
                    VuzWrt_Printf(list, cp850("%sl╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  "), P, Lib_Mult_Dot, l_R);
                }
                VuzWrt_Printf(list, cp850("l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  "), Lib_Mult_Dot, l_1);
                VuzWrt_Printf(list, cp850("e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "), e_H);
            }
            VuzWrt_Printf(list, cp850("t╬\\R╬r = %.1lf mm\n"), t_R);
        }
        if (run.standard()) {
            VuzWrt_Printf(list, "%sF = ", P);
            if (n > 1) VuzWrt_Printf(list, "%.1lf%s", 1.0 / n, Lib_Mult_Dot);
            VuzWrt_Printf(list, cp850("F╬\\%s,Ed╬r"), index);
            if (s.rolled == 1) {
                VuzWrt_Printf(list, cp850(" %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
            }
            VuzWrt_Printf(list, " = %.2lf kN", F_1 * 0.001);
            VuzWrt_Printf(list, cp850(",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN"), Lib_Mult_Dot, H * 0.001);
            VuzWrt_Printf(list, "\n");
            if (web_share && share > 0.1) {
                VuzWrt_Printf(list, cp850("%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n"), P, index, n, Lib_Mult_Dot,
                              share * 0.001);
            }
        }

        // The rib as a compression stiffener.
        int section_class = 0;
        if (load_kind != kRibTension) {
            const double c = two_sided ? std::min(b_R, l_R) : b_R;
            if (Print_Stiffener_Class(c, t_R, &rib->material, F_1, gamma_M0, list, level) != 0) return 1;
            section_class = Stiffener_Class(1, c, t_R, &rib->material, F_1, gamma_M0, nullptr, 0);
        }
        if (run.standard()) {
            const double limit = HWD - a_F;
            if (r_st > 0.001 && (b_R < 0.1 || b_R > limit + 0.001)) {
                VuzWrt_Printf(list,
                              cp850("%sHinweis: b╬\\R╬r > %.1lf mm  ⇒  Umschweißung nicht möglich, auf "
                                    "Korrosionsschutz achten %s\n"),
                              P, limit, Mark_Note());
            }
        }

        // The rib's sections at the flange and at the web.
        PlateSetup plate;
        plate.gamma_M0 = gamma_M0;
        plate.t = t_R;
        plate.material = &rib->material;
        const bool flange_check = section_checks == 1 || section_checks == 2;
        const bool web_check = section_checks == 1 || section_checks == 3;
        auto Section_Check = [&](bool flange) {
            const char* where = flange ? (column ? " an der Stütze" : " am Flansch") : (column ? cp850(" am Träger")
                                                                                               : " am Steg");
            run.Heading("Querschnitt", where);
            Indent inner(run.detailed());
            PlateSetup ps = plate;
            ps.b = flange ? b_1 : l_1;
            double E = 0.0;
            if (flange || two_sided) {
                ps.tension = load_kind == kRibTension;
                ps.compression = load_kind == kRibTension ? 0 : 1;
                ps.section_class = section_class;
                E = flange ? std::sqrt(F_1 * F_1 + 3.0 * H * H) : std::sqrt(H * H + 3.0 * F_1 * F_1);
            } else {
                ps.shear = 1;
                E = F_1;
            }
            const double R = Plate_Resistance(run, ps, 0, true);
            if (run.standard()) {
                if (flange) {
                    VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n"), P,
                                  Lib_Mult_Dot, E * 0.001);
                } else if (two_sided) {
                    VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n"), P,
                                  Lib_Mult_Dot, E * 0.001);
                } else {
                    VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n"), P, E * 0.001);
                }
            }
            run.Verdict(E, R, false);
        };
        if (flange_check) Section_Check(true);
        if (web_check) Section_Check(false);
    }

    // The welds at the flange and at the web.
    if (welds) {
        const char* s_ = "s";
        const char* p_ = "p";
        for (int k = 0; k < 2; ++k) {
            const bool flange = k == 0;
            const double a = flange ? a_F : a_S;
            if (a <= 0.1) continue;
            const char* where = flange ? (column ? " an der Stütze" : " am Flansch") : (column ? cp850(" am Träger")
                                                                                               : " am Steg");
            const WeldPlates plates{&s.material, flange ? s.t_fu : s.t_w, &rib->material, t_R};
            const double l = flange ? b_1 : l_1;
            if (list) {
                if (level >= 1) {
                    VuzWrt_Printf(list, cp850("%s╬_Schweißnähte%s\n"), P, where);
                } else {
                    VuzWrt_Printf(list, cp850("%sSchweißnähte%s%s"), P, where, level == 0 ? ":  " : "");
                    if (level == 0 && method == 1) VuzWrt_Printf(list, "\n");
                }
            }
            Indent block(run.detailed());
            if (run.detailed()) VuzWrt_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", P, a);
            if (method == 1) {
                double F_perp = 0.0, F_par = 0.0;
                if (flange) {
                    F_perp = 1000.0 * F_1 / (2.0 * b_1);
                    F_par = 1000.0 * H / (2.0 * b_1);
                } else if (two_sided) {
                    F_perp = 1000.0 * H / (2.0 * l_1);
                    F_par = 1000.0 * F_1 / (2.0 * l_1);
                } else {
                    F_par = 1000.0 * F_1 / (2.0 * l_1);
                }
                if (run.standard()) {
                    const char* b = flange ? cp850("b╬\\1╬r") : cp850("l╬\\1╬r");
                    if (flange || two_sided) {
                        VuzWrt_Printf(list,
                                      cp850("%sBemessungsgrößen:  F╬\\Ed╬r(σ╬\\%s╬r) = %s / (2%s%s) = %.2lf kN/m"), P,
                                      s_, flange ? "F" : "H", Lib_Mult_Dot, b, F_perp * 0.001);
                        VuzWrt_Printf(list, cp850(",  F╬\\Ed╬r(τ╬\\%s╬r) = %s / (2%s%s) = %.2lf kN/m"), p_,
                                      flange ? "H" : "F", Lib_Mult_Dot, b, F_par * 0.001);
                    } else {
                        VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r(τ╬\\%s╬r) = F / (2%s%s) = %.2lf kN/m"),
                                      P, p_, Lib_Mult_Dot, b, F_par * 0.001);
                    }
                    if (level == 1) VuzWrt_Printf(list, cp850(",  %s = %.1lf mm"), b, l);
                    VuzWrt_Printf(list, "\n");
                }
                contact.Print(run);
                Directional_Weld(run, kWeldFillet, 0, a, plates, gamma_M2, contact.Apply(F_perp),
                                 contact.Apply(F_par));
            } else {
                const double R = Simplified_Weld_Resistance(run, method, kWeldFillet, 0, a, plates, gamma_M2);
                const double E = flange || two_sided ? 1000.0 * std::sqrt(F_1 * F_1 + H * H) / (2.0 * l)
                                                     : 1000.0 * F_1 / (2.0 * l_1);
                Indent proof(run.list && run.lvl() >= 2);
                if (run.list && run.lvl() >= 2) VuzWrt_Printf(list, cp850("%s╬HNachweis\n"), P);
                if (run.standard()) {
                    const char* b = flange ? cp850("b╬\\1╬r") : cp850("l╬\\1╬r");
                    if (flange || two_sided) {
                        VuzWrt_Printf(list,
                                      cp850("%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%s%s) = %.2lf kN/m"),
                                      P, Lib_Mult_Dot, b, E * 0.001);
                    } else {
                        VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = F / (2%s%s) = %.2lf kN/m"), P,
                                      Lib_Mult_Dot, b, E * 0.001);
                    }
                    if (level == 1) VuzWrt_Printf(list, cp850(",  %s = %.1lf mm"), b, l);
                    VuzWrt_Printf(list, "\n");
                }
                contact.Print(run);
                if (R >= 0.0) run.Verdict(contact.Apply(E), R, true);
            }
        }
    }
    if (U_max) *U_max = run.u_max;
    return run.err;
}

int Check_Bracket(const SectionRecord* section, int load_kind, int weld_method, double F, const PlateRecord* bracket,
                  int butt_flange_weld, double a_F, double a_S, double, double gamma_M0, double gamma_M2,
                  double* U_max, FILE* list, int level) {
    Run run{list, level};
    if (U_max) *U_max = 0.0;
    if (section == nullptr || bracket == nullptr) return 1;
    const SectionRecord& s = *section;
    const double t_k = bracket->t;
    const double b_k = bracket->b < 0.1 ? s.b_fo : bracket->b;
    const double d_w = s.d_w;
    if (b_k <= 0.001 || d_w <= 0.001) {
        run.Geometry_Error();
        return 1;
    }
    const bool welds = a_F > 0.1 || a_S > 0.1;

    if (run.detailed() && welds) {
        VuzWrt_Printf(list, cp850("%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"), P,
                      weld_method != 0 ? "richtungsbezogenen" : "vereinfachten");
    }
    if (run.detailed()) {
        VuzWrt_Printf(list, cp850("%s╬_Abmessungen\n"), P);
        Indent dims(true);
        VuzWrt_Printf(list, cp850("%st╬\\k╬r = %.1lf mm, b╬\\k╬r = %.1lf mm,  l╬\\k╬r = %.1lf mm\n"), P, t_k, b_k,
                      bracket->l);
    }

    // The plate section.
    {
        run.Heading("Querschnitt", "");
        Indent block(run.detailed());
        PlateSetup ps;
        ps.gamma_M0 = gamma_M0;
        ps.gamma_M2 = gamma_M2;
        ps.t = t_k;
        ps.b = b_k;
        ps.material = &bracket->material;
        bool class_4 = false;
        if (load_kind == 0) {
            ps.tension = 1;
        } else if (load_kind == 1) {
            ps.compression = 1;
            ps.section_class = Stiffener_Class(1, b_k, t_k, &bracket->material, F, gamma_M0,
                                               run.detailed() ? list : nullptr, level);
            class_4 = ps.section_class > 3;
            if (run.standard()) {
                VuzWrt_Printf(list, "\n");
                if (class_4) VuzWrt_Printf(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", P, Mark_Error());
            }
        }
        const double R = Plate_Resistance(run, ps, run.lvl(), false);
        if (run.detailed()) VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n"), P, F * 0.001);
        if (class_4) {
            // The gross width of a class-4 stiffener overstates what it
            // carries: no utilisation may stand by it.
            run.err = 1;
        } else {
            run.Verdict(F, R, false);
        }
    }
    if (!welds) {
        if (U_max) *U_max = run.u_max;
        return run.err;
    }

    // The welds carry the flange's share of a rolled section through fillet welds.
    double Fw = F;
    const bool fillet_flange = butt_flange_weld == 0;
    const bool reduced = s.rolled == 1 && fillet_flange && s.b_fu > 0.0;
    if (reduced) Fw = F * (s.b_fu - s.t_w - 2.0 * s.r_u) / s.b_fu;
    const int flange_kind = fillet_flange ? kWeldFillet : kWeldButt;
    const int flange_full = fillet_flange ? 0 : 1;
    const char* half = fillet_flange ? "0.5" : "";
    const char* half_dot = fillet_flange ? Lib_Mult_Dot : "";
    const WeldPlates flange_plates{&s.material, s.t_fo, &bracket->material, t_k};
    const WeldPlates web_plates{&s.material, s.t_w, &bracket->material, t_k};
    const double flange_force = fillet_flange ? 1000.0 * Fw / (2.0 * b_k) : 1000.0 * Fw / b_k;
    const double web_force = 1000.0 * Fw / (2.0 * d_w);
    auto Rolled_Text = [&]() {
        if (reduced) VuzWrt_Printf(list, cp850(" %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
    };

    if (weld_method == 1) {
        if (a_F > 0.1) {
            run.Heading("Schweißnähte Flansch", "");
            Indent block(run.detailed());
            if (run.list && level == 1) {
                VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r(σ╬\\%s╬r) = %s%sF / b╬\\z╬r = %.2lf kN/m"), P,
                              "s", half, half_dot, flange_force * 0.001);
                VuzWrt_Printf(list, ",  F = %.1lf kN\n", Fw * 0.001);
            } else if (run.detailed()) {
                if (!fillet_flange) {
                    VuzWrt_Printf(list, cp850("%sdurchgeschweißte Stumpfnaht\n"), P);
                } else {
                    VuzWrt_Printf(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", P, a_F);
                }
                VuzWrt_Printf(list, cp850("%sF = F╬\\t,Ed╬r"), P);
                Rolled_Text();
                VuzWrt_Printf(list, " = %.1lf kN\n", Fw * 0.001);
                VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r(σ╬\\%s╬r) = %s%sF / b╬\\z╬r = %.2lf kN/m"), P,
                              "s", half, half_dot, flange_force * 0.001);
                VuzWrt_Printf(list, cp850(",  b╬\\z╬r = %.1lf mm\n"), b_k);
            }
            Directional_Weld(run, flange_kind, flange_full, a_F, flange_plates, gamma_M2, flange_force, 0.0);
        }
        if (a_S > 0.1) {
            run.Heading(cp850("Schweißnähte am Steg"), "");
            Indent block(run.detailed());
            if (run.detailed()) VuzWrt_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", P, a_S);
            if (run.standard()) {
                VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r(τ╬\\%s╬r) = F / (2%sd╬\\w╬r) = %.2lf kN/m"), P,
                              "p", Lib_Mult_Dot, web_force * 0.001);
                VuzWrt_Printf(list, ",  F = %.1lf kN", Fw * 0.001);
                if (level >= 2) VuzWrt_Printf(list, cp850(",  d╬\\w╬r = %.1lf mm"), d_w);
                VuzWrt_Printf(list, "\n");
            }
            Directional_Weld(run, kWeldFillet, 0, a_S, web_plates, gamma_M2, 0.0, web_force);
        }
    } else {
        if (a_F > 0.1) {
            run.Heading(cp850("Schweißnaht Flansch"), "");
            Indent block(run.detailed());
            if (run.detailed()) {
                if (!fillet_flange) {
                    VuzWrt_Printf(list, cp850("%sdurchgeschweißte Stumpfnaht\n"), P);
                } else {
                    VuzWrt_Printf(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", P, a_F);
                }
            }
            const double R =
                Simplified_Weld_Resistance(run, weld_method, flange_kind, flange_full, a_F, flange_plates, gamma_M2);
            Indent proof(run.list && run.lvl() >= 2);
            if (run.list && run.lvl() >= 2) VuzWrt_Printf(list, cp850("%s╬HNachweis\n"), P);
            if (run.list && level == 1) {
                VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = %s%sF / b╬\\z╬r = %.2lf kN/m"), P, half,
                              half_dot, flange_force * 0.001);
                VuzWrt_Printf(list, ",  F = %.2lf kN\n", Fw * 0.001);
            } else if (run.detailed()) {
                VuzWrt_Printf(list, cp850("%sF = F╬\\t,Ed╬r"), P);
                Rolled_Text();
                VuzWrt_Printf(list, " = %.2lf kN\n", Fw * 0.001);
                VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = %s%sF / b╬\\z╬r = %.2lf kN/m"), P, half,
                              half_dot, flange_force * 0.001);
                VuzWrt_Printf(list, cp850(",  b╬\\z╬r = %.1lf mm\n"), b_k);
            }
            if (R >= 0.0) run.Verdict(flange_force, R, true);
        }
        if (a_S > 0.1) {
            run.Heading(cp850("Schweißnähte am Steg"), "");
            Indent block(run.detailed());
            if (run.detailed()) VuzWrt_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", P, a_S);
            const double R =
                Simplified_Weld_Resistance(run, weld_method, kWeldFillet, 0, a_S, web_plates, gamma_M2);
            Indent proof(run.list && run.lvl() >= 2);
            if (run.list && run.lvl() >= 2) VuzWrt_Printf(list, cp850("%s╬HNachweis\n"), P);
            if (run.standard()) {
                VuzWrt_Printf(list, cp850("%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sd╬\\w╬r) = %.2lf kN/m"), P,
                              Lib_Mult_Dot, web_force * 0.001);
                VuzWrt_Printf(list, ",  F = %.2lf kN", Fw * 0.001);
                if (level >= 2) VuzWrt_Printf(list, cp850(",  d╬\\w╬r = %.1lf mm"), d_w);
                VuzWrt_Printf(list, "\n");
            }
            if (R >= 0.0) run.Verdict(web_force, R, true);
        }
    }
    if (U_max) *U_max = run.u_max;
    return run.err;
}
