// Weld strengths from a pair of plates and the resistances of a weld joint.

#include "component/weld_resistance.h"

#include <algorithm>

#include "annex/active_nad.h"
#include "base/case_verdict.h"
#include "base/cp850.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"
#include "material/safety_factor_set.h"

namespace {

constexpr double kInvSqrt3 = 0.5773502691896258;

bool German_Rules() {
    const NadDi3Params* di3 = Active_NAD_DI3();
    return di3 != nullptr && di3->variant != 0;
}

// The tensile strength a plate contributes: under the German rules a plate
// thicker than 40 mm gives that of the range up to 40 mm.
double Contributed_Fu(const PlateRecord* p) {
    if (p->t > 40.001 && German_Rules()) return p->material.fu1;
    return p->material.fu;
}

// f_u and β_w of the weaker plate. first_value is what plate 2's fu is
// compared with: the plate-pair strengths compare plate 1's contributed f_u,
// the joint resistances plate 1's own fu.
void Weaker_Plate(const PlateRecord* p1, const PlateRecord* p2, bool compare_contributed, double* f_u,
                  double* beta_w) {
    const double f_u1 = Contributed_Fu(p1);
    const double first_value = compare_contributed ? f_u1 : p1->material.fu;
    if (first_value > p2->material.fu) {
        *f_u = Contributed_Fu(p2);
        *beta_w = p2->material.beta_w;
    } else {
        *f_u = f_u1;
        *beta_w = p1->material.beta_w;
    }
}

}  // namespace

double Weld_Divide_Or_Zero(double a, double b) { return b > 1e-6 ? a / b : 0.0; }

double Weld_Strength_Cond1(const PlateRecord* p1, const PlateRecord* p2, double, double gamma_M2, FILE* list,
                           int level) {
    if (p1 == nullptr || p2 == nullptr || gamma_M2 < 0.01) return 0.0;
    double f_u = 0.0, beta_w = 0.0;
    Weaker_Plate(p1, p2, true, &f_u, &beta_w);
    const double f_1w_d = Weld_Divide_Or_Zero(f_u, beta_w * gamma_M2);
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sTragfähigkeit einer Kehlnaht (Bed.1):  "), Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r%sγ╬\\M2╬r) = %.1lf N/mm²"), Lib_Mult_Dot, f_1w_d);
        if (level != 1) VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²,  β╬\\w╬r = %.2lf"), f_u, beta_w);
        VuzWrt_Printf(list, "\n");
    }
    return f_1w_d;
}

double Weld_Shear_Strength_Plates(const PlateRecord* p1, const PlateRecord* p2, double, double gamma_M2,
                                  FILE* list, int level) {
    if (p1 == nullptr || p2 == nullptr) return 0.0;
    double f_u = 0.0, beta_w = 0.0;
    Weaker_Plate(p1, p2, true, &f_u, &beta_w);
    const double f_vw_d = Weld_Divide_Or_Zero(f_u * kInvSqrt3, beta_w * gamma_M2);
    if (list && level >= 1) {
        VuzWrt_Printf(list,
                      cp850("%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r%sγ╬\\M2╬r) = %.1lf N/mm²"),
                      Lib_Line_Prefix, Lib_Mult_Dot, f_vw_d);
        if (level != 1) VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²,  β╬\\w╬r = %.2lf"), f_u, beta_w);
        VuzWrt_Printf(list, "\n");
    }
    return f_vw_d;
}

double Weld_Strength_Butt_Through(const PlateRecord* p1, const PlateRecord* p2, double, double gamma_M2,
                                  FILE* list, int level) {
    if (p1 == nullptr || p2 == nullptr) return 0.0;
    double f_u = 0.0, beta_w = 0.0;
    Weaker_Plate(p1, p2, true, &f_u, &beta_w);
    const double f_sw_Rd = Weld_Divide_Or_Zero(0.9 * f_u, gamma_M2);
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sFestigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = "), Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("0.9%sf╬\\u╬r"), Lib_Mult_Dot);
        VuzWrt_Printf(list, cp850("/γ╬\\M2╬r = %.2lf N/mm²"), f_sw_Rd);
        if (level != 1) VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
        VuzWrt_Printf(list, "\n");
    }
    return f_sw_Rd;
}

void Weld_Joint_Weaker_Plate(const WeldJointRecord* joint, double* f_u, double* beta_w) {
    Weaker_Plate(&joint->plate1, &joint->plate2, false, f_u, beta_w);
}

int Weld_Shear_Strength(WeldJointRecord* joint, FILE* list) {
    if (joint == nullptr) return 0;
    double gamma_M2 = 0.0;
    if (joint->safety != nullptr) {
        if (joint->safety->normed) Safety_Factors_From_Annex(joint->safety->source, joint->safety);
        gamma_M2 = joint->safety->gamma_M2;
    }
    double f_u = 0.0, beta_w = 0.0;
    Weld_Joint_Weaker_Plate(joint, &f_u, &beta_w);
    joint->f_vw_d = Weld_Divide_Or_Zero(f_u * kInvSqrt3, beta_w * gamma_M2);
    if (list) {
        VuzWrt_Printf(list, "%sScherfestigkeit", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850(":  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (β╬\\w╬r%sγ╬\\M2╬r) = %.1lf N/mm²"), "",
                      Lib_Mult_Dot, joint->f_vw_d);
        VuzWrt_Printf(list, cp850(",  β╬\\w╬r = %.2lf"), beta_w);
        VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm²"), f_u);
        VuzWrt_Printf(list, "\n");
    }
    return 0;
}

int Weld_Resistance_Simplified(WeldJointRecord* joint, FILE* list, int level) {
    if (joint == nullptr) return 1;
    Weld_Shear_Strength(joint, level >= 2 ? list : nullptr);
    joint->F_w_Rd = joint->f_vw_d * joint->weld.a * 1000.0;
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa"), Lib_Line_Prefix,
                      Lib_Mult_Dot);
        VuzWrt_Printf(list, " = %.2lf kN/m", joint->F_w_Rd * 0.001);
        if (level == 1) {
            VuzWrt_Printf(list, cp850(",  f╬\\vw,d╬r = %.1lf N/mm²"), joint->f_vw_d);
            VuzWrt_Printf(list, ",  a = %.1lf mm", joint->weld.a);
        }
        VuzWrt_Printf(list, "\n");
    }
    return Verdict_Not_Determinable(joint->F_w_Rd) ? 1 : 0;
}

int Weld_Resistance_Butt_Through(WeldJointRecord* joint, FILE* list, int level) {
    if (joint == nullptr) return 1;
    const double gamma_M2 = joint->safety != nullptr ? joint->safety->gamma_M2 : 0.0;
    const double f_u = std::min(joint->plate1.material.fu, joint->plate2.material.fu);
    joint->F_w_Rd = Weld_Divide_Or_Zero(0.9 * f_u * joint->weld.a, gamma_M2) * 1000.0;
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sTragfähigkeit einer durchgeschweißten Stumpfnaht"), Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850(":  F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%sa/γ╬\\M2╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
        VuzWrt_Printf(list, " = %.2lf kN/m", joint->F_w_Rd * 0.001);
        if (level != 1) VuzWrt_Printf(list, cp850(",  f╬\\u╬r = %.1lf N/mm² "), f_u);
        VuzWrt_Printf(list, "\n");
    }
    return Verdict_Not_Determinable(joint->F_w_Rd) ? 1 : 0;
}

int Weld_Joint_Resistance(WeldJointRecord* joint, FILE* list, int level) {
    if (joint == nullptr) return 1;
    joint->status = 0;
    joint->sig_1_w_Ed = joint->sig_2_w_Ed = 0.0;
    joint->f_1w_d = joint->f_2w_d = 0.0;
    joint->F_w_Ed_res = joint->F_w_Rd = joint->f_vw_d = 0.0;
    joint->A_w = joint->a_req = joint->U_max = 0.0;
    switch (joint->weld.kind) {
    case kWeldFillet:
        return Weld_Resistance_Simplified(joint, list, level);
    case kWeldButt:
        if (joint->weld.through_welded) return Weld_Resistance_Butt_Through(joint, list, level);
        return Weld_Resistance_Simplified(joint, list, level);
    default:
        return 0;
    }
}
