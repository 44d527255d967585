// Resin bearing of injection bolts, the M12 clearance rule, angles connected
// by one leg and fastener groups (EN 1993-1-8):
//
//   resin bearing   F_b,Rd,resin = k_t·k_s·β·d·t_b,resin·f_b,resin / γM4     (3.6.2.2)
//                   t1/t2 ≤ 1: β = 4/3, t_b = min(t1, 1.5·d);  < 2: β = 5/3 - t1/(3·t2);
//                   ≥ 2: β = 1, t_b = min(2·t2, 1.5·d)
//   angle, 1 bolt   N_u,Rd = 2·(e2 - 0.5·d0)·t·f_u / γM2                     (3.10.3)
//   angle, 2 bolts  N_u,Rd = β2·A_net·f_u / γM2,  3 and more β3
//   group           ΣF_v,Rd = Σ min(F_b,Rd,i, F_v,Rd,i) when bearing governs, else n·min   (3.7)

#include "material/bolted_joint_group.h"

#include <algorithm>
#include <cfloat>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/plane_geometry.h"
#include "base/relation_signs.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {

constexpr int kShearB = 2;

// The title of a check or a group: see the header for the forms. Returns the
// indentation to give back.
class Title {
public:
    Title(FILE* list, int level, const char* text) : list_(list) {
        if (list_ == nullptr) return;
        if (level >= 2) {
            indent_ = VuzWrt_GetIndent();
            VuzWrt_SetIndent(indent_ + 0.3);
            VuzWrt_Printf(list_, "%s%s%s\n", Lib_Line_Prefix, cp850("╬_"), text);
            VuzWrt_SetIndent(indent_ + 0.6);
            indented_ = true;
        } else if (level == 1) {
            VuzWrt_Printf(list_, "%s%s%s\n", Lib_Line_Prefix, cp850("╬_"), text);
        } else if (level == 0) {
            VuzWrt_Printf(list_, "%s%s: ", Lib_Line_Prefix, text);
        } else {
            VuzWrt_Printf(list_, "%s%s\n", Lib_Line_Prefix, text);
        }
    }
    ~Title() {
        if (indented_) VuzWrt_SetIndent(indent_);
    }
    Title(const Title&) = delete;
    Title& operator=(const Title&) = delete;

private:
    FILE* list_;
    double indent_ = 0.0;
    bool indented_ = false;
};

double Minimum_Of(int n, const double* values) {
    double m = DBL_MAX;
    for (int i = 0; i < n; ++i) m = std::min(m, values[i]);
    return m;
}

}  // namespace

int Check_Resin_Bearing(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr) return 0;
    const FastenerRecord* f = &joint->fastener;
    if (f->kind != kFastenerInjection || !joint->check_bearing) return 0;
    Title title(list, level, "Lochleibung des Injektionsharzes");

    const double k_t = joint->shear_category == kShearB ? 1.0 : 1.2;
    double k_s = 1.0;
    if (f->hole_kind == kHoleOversized) k_s = 1.0 - 0.1 * (f->enlarged_clearance - f->clearance);
    const bool negative_k_s = k_s < 0.0;
    if (negative_k_s) k_s = 0.0;
    const double t1 = joint->plate1.t, t2 = joint->plate2.t, d = f->d;
    // Without plate 2 the ratio counts as large: t_b,resin = 2·t2 = 0.
    const double r = t2 > 0.0 ? t1 / t2 : DBL_MAX;
    double t_b = 0.0, beta = 0.0;
    if (r < 2.0) {
        t_b = std::min(t1, 1.5 * d);
        beta = r <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - r / 3.0;
    } else {
        t_b = std::min(2.0 * t2, 1.5 * d);
        beta = 1.0;
    }
    const double gamma_M4 = joint->safety_factors ? joint->safety_factors->gamma_M4 : 0.0;
    const double F = gamma_M4 >= 0.001 ? k_t * k_s * beta * d * t_b * f->resin_strength / gamma_M4 : 0.0;
    joint->F_b_Rd_resin = F;

    if (list) {
        const char* dot = Lib_Mult_Dot;
        const char* formula = cp850(
            "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%sβ%sf╬\\b,resin╬r) / "
            "γ╬\\M4╬r = %.2lf kN");
        if (level >= 2) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (f->hole_kind == kHoleOversized) {
                VuzWrt_Printf(list, cp850("übergroßes Loch"));
                VuzWrt_Printf(list, cp850("  ⇒  Beiwert k╬\\s╬r = 1-0.1%s(Δd╬\\groß╬r-Δd) = %.3lf"), dot, k_s);
            } else if (f->hole_kind >= kHoleNormal && f->hole_kind <= kHoleLongSlotAlong) {
                VuzWrt_Printf(list, "normales Lochspiel");
                VuzWrt_Printf(list, cp850("  ⇒  Beiwert k╬\\s╬r = %.1lf"), k_s);
            } else {
                VuzWrt_Printf(list, cp850("  ⇒  Beiwert k╬\\s╬r = %.1lf"), k_s);
            }
            if (negative_k_s) VuzWrt_Printf(list, cp850(" < 0  ⇒  ks = 0"));
            VuzWrt_Printf(list, "\n");
            VuzWrt_Printf(list, cp850("%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  β = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, r, beta, t_b);
            VuzWrt_Printf(list, formula, Lib_Line_Prefix, ": ", dot, dot, dot, dot, dot, F * 0.001);
            VuzWrt_Printf(list, "\n");
            VuzWrt_Printf(list, cp850("%s  mit k╬\\t╬r = %.1lf  (%s)"), Lib_Line_Prefix, k_t,
                          joint->shear_category == kShearB ? "GZG" : "GZT");
            VuzWrt_Printf(list, "\n");
        } else if (level == 1) {
            VuzWrt_Printf(list, formula, Lib_Line_Prefix, "", dot, dot, dot, dot, dot, F * 0.001);
            VuzWrt_Printf(list, cp850(",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf"), k_t, k_s);
            VuzWrt_Printf(list, "\n");
        } else if (level == 0 && !joint->with_loads) {
            VuzWrt_Printf(list, cp850("%sF╬\\b,Rd,resin╬r = %.2lf kN\n"), Lib_Line_Prefix, F * 0.001);
        }
    }

    if (Verdict_Not_Determinable(F)) {
        joint->result_flags |= 0x101;
        if (joint->with_loads) {
            joint->u_max = -1.0;
            if (list) {
                VuzWrt_Printf(list, cp850("%s╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
            }
        }
        return 1;
    }
    if (!joint->with_loads) return 0;
    if (F >= 0.001) {
        const double E = joint->f_v_ed;
        double u = E / F;
        if (u > 1.0 && u < 1.001) u = 1.0;
        if (list) {
            const bool holds = u <= 1.0;
            VuzWrt_Printf(list,
                          cp850("%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd,resin╬r = %.2lf kN  ⇒  U = %.3lf  %s  1"),
                          Lib_Line_Prefix, E * 0.001, Decided_Sign_LE(holds, E, F), F * 0.001, u,
                          Decided_Sign_LE(holds, u, 1.0));
            VuzWrt_Printf(list, "  %s\n", holds ? Mark_Ok() : Mark_Not_Ok());
        }
        if (!Verdict_Not_Determinable(joint->u_max) && u > joint->u_max) joint->u_max = u;
    } else if (list) {
        VuzWrt_Printf(list, cp850("%sF╬\\b,Rd,resin╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"), Lib_Line_Prefix,
                      Mark_Note());
    }
    return 0;
}

int Check_M12_Clearance(BoltedJoint* joint, FILE* list, int level) {
    if (joint == nullptr || joint->fastener.kind != kFastenerBolt) return 0;
    if (joint->F_v_Rd <= 0.001 || joint->F_b_Rd_1 <= 0.001 || !Hole_Reduction_Factor(&joint->fastener, nullptr)) {
        return 0;
    }
    double F_b_min = joint->F_b_Rd_1;
    if (joint->F_b_Rd_2 > 0.001 && joint->F_b_Rd_2 < F_b_min) F_b_min = joint->F_b_Rd_2;
    const bool met = joint->F_v_Rd < F_b_min;
    if (!met) joint->result_flags |= 0x3;
    if (list) {
        Title title(list, level, Clearance_Rule_Title(&joint->fastener).c_str());
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (met) {
            VuzWrt_Printf(list, cp850("F╬\\v,Rd╬r = %.2lf kN ≤ %.2lf kN = F╬\\b,Rd╬r  %s"), joint->F_v_Rd * 0.001,
                          F_b_min * 0.001, Mark_Ok());
        } else {
            VuzWrt_Printf(list, cp850("F╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s"), joint->F_v_Rd * 0.001,
                          F_b_min * 0.001, Mark_Not_Ok());
        }
        VuzWrt_Printf(list, "\n");
    }
    return met ? 0 : 1;
}

double Angle_Tension_Resistance(int n, double p1, double e2, double d0, double t, double A_net, double f_u,
                                double gamma_M2, FILE* list, int level) {
    const bool print = list != nullptr && level >= 1;
    const char* dot = Lib_Mult_Dot;
    const double divisor = gamma_M2 >= 0.001 ? gamma_M2 : 0.0;
    if (n == 1 || p1 < 0.001) {
        const double N = divisor > 0.0 ? 2.0 * (e2 - 0.5 * d0) * t * f_u / divisor : 0.0;
        if (print) {
            VuzWrt_Printf(list,
                          cp850("%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / γ╬\\M2╬r = %.2lf kN"),
                          Lib_Line_Prefix, dot, dot, dot, dot, N * 0.001);
            if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
            VuzWrt_Printf(list, "\n");
        }
        return N;
    }
    const int index = n == 2 ? 2 : 3;
    const double low = n == 2 ? 0.4 : 0.5;
    double beta = 0.0;
    if (p1 < 2.5 * d0 + 0.001) {
        beta = low;
    } else if (p1 > 5.0 * d0 - 0.001) {
        beta = 0.7;
    } else {
        Segment_Y_At_X(2.5 * d0, low, 5.0 * d0, 0.7, p1, &beta);
    }
    const double N = divisor > 0.0 ? beta * A_net * f_u / divisor : 0.0;
    if (print) {
        if (level >= 2) {
            VuzWrt_Printf(list, cp850("%sAbminderungsbeiwert β╬\\%d╬r = %.2lf für p╬\\1╬r = %.1lf mm\n"), Lib_Line_Prefix,
                          index, beta, p1);
        }
        VuzWrt_Printf(list, cp850("%sTragfähigkeit N╬\\u,Rd╬r = (β╬\\%d╬r%sA╬\\net,L╬r%sf╬\\u╬r) / γ╬\\M2╬r = %.2lf kN"),
                      Lib_Line_Prefix, index, dot, dot, N * 0.001);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
        VuzWrt_Printf(list, "\n");
    }
    return N;
}

void Print_Fastener_Group_Resistance(int n, const double* F_v, const double* F_b, const double* F_t, int plastic,
                                     FILE* list, int level) {
    const bool shear = F_v != nullptr && F_b != nullptr;
    if (n < 2 || (!shear && F_t == nullptr)) return;
    char text[96];
    std::snprintf(text, sizeof text, "Verbindungsmittelgruppe mit %d Verbindungsmitteln", n);
    Title title(list, level, text);
    const char* dot = Lib_Mult_Dot;
    const bool lines = list != nullptr && level >= 1;
    bool use_plastic = false;
    if (shear) {
        use_plastic = plastic != 0;
        for (int i = 0; i < n && use_plastic; ++i) use_plastic = F_b[i] - 0.001 <= F_v[i];
        double R_v = 0.0;
        if (use_plastic) {
            for (int i = 0; i < n; ++i) R_v += std::min(F_b[i], F_v[i]);
            if (lines) {
                VuzWrt_Printf(list,
                              cp850("%splastische Umverteilung:  ΣF╬\\v,Rd╬r = Σmin(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = %.2lf kN\n"),
                              Lib_Line_Prefix, R_v * 0.001);
            }
        } else {
            double smallest = DBL_MAX;
            for (int i = 0; i < n; ++i) smallest = std::min(smallest, std::min(F_b[i], F_v[i]));
            R_v = n * smallest;
            if (lines) {
                VuzWrt_Printf(list,
                              cp850("%selastische Verteilung:  ΣF╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = "
                                    "%.2lf kN\n"),
                              Lib_Line_Prefix, dot, R_v * 0.001);
            }
        }
        if (list) {
            VuzWrt_Printf(list, cp850("%sTragfähigkeit%s ΣF╬\\v,Rd╬r"), Lib_Line_Prefix, level >= 2 ? ": " : "");
            VuzWrt_Printf(list, " = %.2lf kN", R_v * 0.001);
            VuzWrt_Printf(list, "\n");
        }
    }
    if (F_t == nullptr) return;
    const bool tension_plastic = shear && use_plastic;
    double R_t = 0.0;
    if (tension_plastic) {
        for (int i = 0; i < n; ++i) R_t += F_t[i];
    } else {
        R_t = n * Minimum_Of(n, F_t);
    }
    if (R_t > 0.001 && lines) {
        if (tension_plastic) {
            VuzWrt_Printf(list, cp850("%splastische Umverteilung:  ΣF╬\\t,Rd╬r = ΣF╬\\t,Rd,i╬r = %.2lf kN\n"),
                          Lib_Line_Prefix, R_t * 0.001);
        } else {
            VuzWrt_Printf(list, cp850("%selastische Verteilung:  ΣF╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n"),
                          Lib_Line_Prefix, dot, R_t * 0.001);
        }
    }
}

void Print_Slip_Group_Resistance(int n, const double* F_s, FILE* list, int level) {
    if (n < 2 || F_s == nullptr) return;
    char text[96];
    std::snprintf(text, sizeof text, "Verbindungsmittelgruppe mit %d Verbindungsmitteln (gleitfest)", n);
    Title title(list, level, text);
    double S = 0.0;
    for (int i = 0; i < n; ++i) S += F_s[i];
    // The slip resistance of the group, named as such (not as a tension sum).
    if (list && level >= 2) {
        VuzWrt_Printf(list, cp850("%sgleitfest:  ΣF╬\\s,Rd╬r = ΣF╬\\s,Rd,i╬r = %.2lf kN\n"), Lib_Line_Prefix, S * 0.001);
    }
}
