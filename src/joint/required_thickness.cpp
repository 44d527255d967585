// The required thickness of the main-beam web, column flange or plate: the
// thickness t of the member scaled by the side's governing shear resistance
// over the bearing resistance of the bolts on it (EN 1993-1-8, Table 3.4),
// so that bearing on the member is not the weakest component; at least
// 3.0 mm.
//
//   end plate:              erf t = min V_Rd · t / (n · F_b,Rd)
//   angle cleats, T-flange: erf t = min V_Rd · t / V_Rd,  V_Rd = |V_Ed| / max U_i

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "component/bolt_bearing_component.h"
#include "joint/side_check_context.h"
#include "joint/side_components.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

constexpr double kMinimumThickness = 3.0;  // mm

double At_Least_Minimum(double erf_t) { return erf_t < kMinimumThickness ? kMinimumThickness : erf_t; }

void Print_Thin_Suffix(FILE* list, const char* sub) {
    VuzWrt_Printf(list, cp850("  < 3.0 mm  ê  erf t╬\\%s╬r = %.1lf mm"), sub, kMinimumThickness);
}

// The governing resistance of a loaded side that rests on one that could not
// be determined ("nicht ermittelbar" in the side's minimum), or that is
// missing: no thickness follows from it.
bool Governing_Resistance_Missing(const CombinationResult* comb, int side, double V_Ed) {
    if (comb->V_Rd_undetermined[side] > 0) return true;
    const double min_V_Rd = comb->min_V_Rd[side];
    return Verdict_Not_Determinable(min_V_Rd) || (V_Ed > 0.01 && min_V_Rd <= 0.001);
}

// "erf t_u = min V_Rd · t / V_Rd:  V_Rd,k nicht ermittelbar ✗", the k of the
// missing resistance when it has one.
void Print_Missing_Thickness(FILE* list, int undetermined) {
    VuzWrt_Printf(list, cp850("%serf t╬\\u╬r = min V╬\\Rd╬r %s t / V╬\\Rd╬r"), Print_Prefix, Times_Sign);
    if (undetermined > 0) VuzWrt_Printf(list, cp850(":  V╬\\Rd,%d╬r"), undetermined);
    else VuzWrt_Printf(list, cp850(":  min V╬\\Rd╬r"));
    VuzWrt_Printf(list, "%s  %s\n", Mark_Red_Text(" nicht ermittelbar"), Mark_Not_Ok());
}

}  // namespace

void Required_Thickness_Per_Bolt(SideCheck* c) {
    FILE* list = c->list;
    const MemberPlate member = Main_Member_Plate(c->rec, c->s, c->y_out);
    const double V_Ed = std::fabs(c->V_Ed);
    const double min_V_Rd = c->comb->min_V_Rd[c->s];
    const double U = c->U_member;
    // No bolt force on the member: its bearing resistance is unlimited and
    // the minimum thickness applies (no division by U).
    const bool limited = U > 0.0 && V_Ed > 0.0;
    const double V_Rd = limited ? V_Ed / U : 0.0;
    // A thickness scaled by a resistance that is not there would read as a
    // result: the case fails on it and the side shows no thickness.
    const bool missing = Governing_Resistance_Missing(c->comb, c->s, V_Ed);
    if (missing) {
        Verdict_Record_Resistance(c->rec->verdict, c->s, cp850("erforderliche Blechdicke am Hauptträger"), -1.0);
    }
    const double erf_t = limited && !missing ? min_V_Rd * member.t / V_Rd : 0.0;
    c->comb->t_req[c->s] = missing ? 0.0 : At_Least_Minimum(erf_t);
    if (list == nullptr) return;
    VuzWrt_Printf(list, cp850("%sLochleibungstragfähigkeit:  V╬\\Rd╬r"), Print_Prefix);
    if (c->level >= 2) VuzWrt_Printf(list, cp850(" = V╬\\%d,Ed╬r / max U╬\\i╬r"), c->s + 1);
    if (limited) VuzWrt_Printf(list, " = %.1lf kN\n", V_Rd * 0.001);
    else VuzWrt_Printf(list, cp850(" = ý\n"));
    if (missing) {
        Print_Missing_Thickness(list, c->comb->V_Rd_undetermined[c->s]);
        VuzWrt_AddSpaceBefore(0.3);
        return;
    }
    VuzWrt_Printf(list, cp850("%serf t╬\\%s╬r = min V╬\\Rd╬r %s t / V╬\\Rd╬r = %.2lf mm"), Print_Prefix, "u", Times_Sign,
                  erf_t);
    if (erf_t > 0.0 && erf_t < kMinimumThickness) Print_Thin_Suffix(list, "u");
    if (c->level >= 2) VuzWrt_Printf(list, cp850(",  min V╬\\Rd╬r = %.1lf kN"), min_V_Rd * 0.001);
    VuzWrt_Printf(list, "\n");
    VuzWrt_AddSpaceBefore(0.3);
}

int Check_RequiredThicknessHT(ConnectionRecord* rec, int side, FILE* stream, double min_V_Rd, int results_level) {
    GK_EXPECT(rec != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    ConnectionSide* sd = &rec->side[side];
    if (!sd->present || rec->type != kTypeEndPlate) return 0;
    FILE* list = (stream != nullptr && results_level > 0) ? stream : nullptr;
    if (list) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬_Erforderliche Blechdicke╬r aus %s (HT) mit Lochleibung:\n"), Print_Prefix,
                      Main_Member_Name(rec));
    }
    if (Verdict_Not_Determinable(min_V_Rd)) {
        // The side's minimum could not be determined: no thickness follows.
        sd->t_req_HT = 0.0;
        if (list) {
            Print_Missing_Thickness(list, 0);
            VuzWrt_AddSpaceBefore(0.3);
        }
        return 0;
    }
    const double b_h = sd->plates[kEndPlate].b / 2.0;
    const double y_out = b_h - sd->e_x0_ht;
    const MemberPlate member = Main_Member_Plate(rec, side, y_out);

    BoltBearingComponent b;
    BoltBearingComponent_Init(&b);
    b.normed = 0;
    b.gamma_M2 = rec->safety.gamma_M2;
    Copy_Fastener(&sd->fastener_a, &b.fastener);
    b.t_packing = 0.0;
    b.n_s1 = 1;
    b.n_s2 = 1;
    b.single_lap = 0;
    b.shear_planes = (rec->side[kSideRight].present ? 1 : 0) + (rec->side[kSideLeft].present ? 1 : 0);
    Copy_Material(&rec->main_beam.material, &b.plate.material);
    b.plate.t = member.t;
    b.e1 = 0.0;
    b.e2 = member.e_f;
    double p1 = 0.0;
    const int n_z = std::min(sd->n_z_ht, kLayoutMaxRows);
    for (int k = 1; k < n_z; ++k) p1 = k == 1 ? sd->e_z_ht[1] : std::min(p1, sd->e_z_ht[k]);
    b.p1 = p1;
    if (sd->n_x_ht > 2) {
        const double y_in = y_out - sd->p_x_ht;
        b.p2 = std::min(2.0 * y_in, sd->p_x_ht);
    } else {
        b.p2 = 2.0 * y_out;
    }

    if (BoltBearingComponent_Check(&b, stream, 0, results_level) != 0) {
        // The member's bearing is checked nowhere else under this switch:
        // a refused component leaves the side unverified.
        Verdict_Record_Error(rec->verdict, side, cp850("Datencheck der erforderlichen Blechdicke"));
        Print_Data_Check_Refusal_Line(stream);
        return 1;
    }
    const int status = BoltBearingComponent_Calc(&b, list, results_level);
    const double F_b = b.F_b_Rd_group;
    const int n = sd->n_z_ht * sd->n_x_ht;
    if (status != 0 || F_b < 0.001 || n < 1) {
        // Without a bearing resistance there is no thickness to give.
        Print_Calc_Error_Line(list, rec->verdict, "");
        return 1;
    }
    const double erf_t = min_V_Rd * member.t / (n * F_b);
    sd->t_req_HT = At_Least_Minimum(erf_t);
    if (list) {
        VuzWrt_Printf(list, cp850("%serf t╬\\%s╬r = min V╬\\Rd,%s╬r%st/(%d%sF╬\\b,Rd╬r) = %.2lf mm"), Print_Prefix,
                      member.t_sub, "p", Times_Sign, n, Times_Sign, erf_t);
        if (erf_t > 0.001 && erf_t < kMinimumThickness) Print_Thin_Suffix(list, member.t_sub);
        VuzWrt_Printf(list, "\n");
        VuzWrt_AddSpaceBefore(0.3);
    }
    return 0;
}
