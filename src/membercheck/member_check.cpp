// The member and cross-section check: the driver of its steps (contracts in
// member_check.h). The order is fixed: forces and selection, model build,
// stresses, strength, plastic method, elastic check, width-to-thickness
// check, buckling; each later step may read what the earlier ones left in
// the run record (member_check_run.h).

#include "membercheck/member_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "membercheck/member_check_run.h"
#include "section/point_stresses.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"

const MemberCheckSymbols kEurocodeSymbols = {"c/t", "V", cp850("T╬\\t╬r"), cp850("T╬\\w╬r"), "B"};
const MemberCheckSymbols kDinSymbols = {"b/t", "Q", cp850("T╬\\p╬r"), cp850("T╬\\s╬r"), cp850("M╬\\ω╬r")};

namespace {

constexpr const char* kDefaultPrefix = "   ";

struct Report {
    FILE* stream = nullptr;
    const char* prefix = kDefaultPrefix;
};

Report report;

constexpr const char* kSigma = "\xCC";
constexpr const char* kTau = "\xD6";
constexpr const char* kGamma = "\xC0";

void Print_Forces(const MemberCheckRun& r) {
    FILE* out = r.report;
    const char* p = r.prefix;
    if (r.word1 & 0xFFFFu)
        Stream_Printf(out, cp850("%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n"), p, kGamma, r.gamma_M);
    if (!r.space) {
        Stream_Printf(out, cp850("%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n"), p, r.N,
                      r.symbols.shear, r.V_z, r.M_y);
        return;
    }
    Stream_Printf(out,
                  cp850("%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN\n"
                       "%sMomente:  T = %.3f kNm,  M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n"),
                  p, r.N, r.symbols.shear, r.V_y, r.symbols.shear, r.V_z, p, r.T_t + r.T_w, r.M_y, r.M_z);
    if (r.T_w != 0.0 || r.B != 0.0)
        Stream_Printf(out, cp850("%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n"), p,
                      r.symbols.torsion_primary, r.T_t, r.symbols.torsion_secondary, r.T_w, r.symbols.bimoment, r.B);
}

// Step 4: a section given only by A, W_o and W_u (m², m³).
void Values_Only_Stresses(MemberCheckRun* r) {
    const double A = r->floats[20], W_o = r->floats[22], W_u = r->floats[23];
    const double sigma_N = A != 0.0 ? r->N / A : 0.0;
    const double sigma_o = sigma_N - (W_o != 0.0 ? r->M_y / std::fabs(W_o) : 0.0);
    const double sigma_u = sigma_N + (W_u != 0.0 ? r->M_y / std::fabs(W_u) : 0.0);
    r->out[0] = 0.001 * sigma_o;
    r->out[1] = 0.001 * sigma_u;
    r->bits = kMemberStresses;
    if (r->report)
        Stream_Printf(r->report, cp850("%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r"),
                      r->prefix, kSigma, r->out[0], kSigma, r->out[1]);
    if (r->F & kCheckElastic) {
        double f_y = Yield_Strength_For_Options(r->options, r->grade, 0.0);
        if (r->F & kCheckFire) f_y *= r->floats[71];
        r->f_yd = f_y / r->gamma_M;
        r->out[4] = std::max(std::fabs(r->out[0]), std::fabs(r->out[1]));
        r->out[8] = r->f_yd > 0.0 ? r->out[4] / r->f_yd : 0.0;
        r->U_stress = r->out[8];
        if (r->report)
            Stream_Printf(r->report, cp850(",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"), kSigma, kSigma, r->out[4], r->f_yd,
                          r->out[8]);
        r->bits = 0x2900;
    }
    if (r->report) Stream_Printf(r->report, "\n");
}

// Step 5: the thin-walled model of the description; 0 when it is built.
int Build_Model(MemberCheckRun* r, FILE* input, FILE* messages) {
    const int symmetry = Effective_Symmetry_Case(r->shape, r->space);
    // Without an input of the caller's, an imported section reads the
    // cross-section program's input file, and only when it is built anew.
    const int built = input != nullptr
                          ? Build_Thin_Walled_Model_At_Origin(r->ints, r->name, r->floats, symmetry, input, messages)
                          : Build_Thin_Walled_Model_Reading_Lixa(nullptr, r->ints, r->name, r->floats, symmetry,
                                                                 messages);
    return built > 0 ? built : 0;
}

// Step 6: the stresses at the stress points, their extremes in N/mm² and the
// extreme points in the result record.
void Point_Stresses(MemberCheckRun* r) {
    Calc_All_Point_Stresses(r->N, r->V_y, r->V_z, 100.0 * r->T_t, 100.0 * r->M_y, 100.0 * r->M_z, 100.0 * r->T_w,
                            10000.0 * r->B);
    const ThinWalledStressState* s = Thin_Walled_Stress_State();
    r->sigma_min = 10.0 * s->sigma_min;
    r->sigma_max = 10.0 * s->sigma_max;
    r->sigma_abs = 10.0 * s->sigma_abs;
    r->tau_abs = 10.0 * s->tau_abs;
    r->sigma_v_abs = 10.0 * s->sigma_v_abs;
    if (r->result) {
        const DwqbStressPointTables* t = s->tables;
        const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
        const int points[kExtremePoints] = {s->point_sigma_min,  s->point_sigma_max, s->point_sigma_abs,
                                            s->point_tau_min,    s->point_tau_max,   s->point_tau_abs,
                                            s->point_sigma_v_abs};
        for (int k = 0; k < kExtremePoints; ++k) {
            const int p = points[k];
            if (p < 0 || p >= t->n_points || p >= kStressPoints) continue;
            double* q = r->result->points[k];
            q[kPointY] = t->points[p].y - b.y_s;
            q[kPointZ] = t->points[p].z - b.z_s;
            q[kPointSigma] = s->stresses[p].sigma;
            q[kPointTau] = s->stresses[p].tau;
            q[kPointSigmaV] = s->stresses[p].sigma_v;
        }
    }
    if (r->report) {
        Stream_Printf(r->report,
                      cp850("%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n"),
                      r->prefix, kSigma, r->sigma_max, kSigma, r->sigma_min);
        Stream_Printf(r->report,
                      cp850("%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  "
                           "%s╬\\v╬r = %.2f MN/m╬/2╬r\n"),
                      r->prefix, kSigma, r->sigma_abs, kTau, r->tau_abs, kSigma, r->sigma_v_abs);
    }
}

// Step 7: the grade's strength at the model's largest thickness.
void Strength(MemberCheckRun* r) {
    const double t_mm = 10.0 * Dwqb_Current_Model()->values.t_max;
    r->f_y = Yield_Strength_For_Options(r->options, r->grade, t_mm);
    r->E = Moduli_For_Options(r->options, r->grade, nullptr);
    r->f_y_theta = r->f_y;
    r->eps_factor = 1.0;
    if (r->F & kCheckFire) {
        r->f_y_theta = r->floats[71] * r->f_y;
        r->eps_factor = 0.85;
    }
    r->f_yd = r->f_y_theta / r->gamma_M;
    if (r->result) r->result->requested_flags = r->F;
    Prepare_Rolled_Rule(r);
}

void Finish(MemberCheckRun* r) {
    if (r->result) {
        MemberCheckResult* res = r->result;
        res->final_flags = r->F;
        res->result_bits = r->bits;
        res->U_stress = r->U_stress;
        res->U_b = r->out[9];
        res->U_max = std::max({res->U_ct, res->U_stress, res->U_b});
    }
}

}  // namespace

void Set_Member_Check_Report(FILE* stream, const char* prefix) {
    report.stream = stream;
    report.prefix = prefix ? prefix : kDefaultPrefix;
}

FILE* Member_Check_Report_Stream() { return report.stream; }

void Reset_Member_Check_Report() { report = Report{}; }

std::uint32_t Check_Member_Section_Core(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                        double M_y, double M_z, double T_w, double B, const int* ints, const char* name,
                                        const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                        double* out4, double* out5, double* out6, double* out7, double* out8,
                                        double* out9, double gamma_M1, double* out10, int option2, int space,
                                        FILE* model_input, FILE* model_messages, MemberCheckResult* result) {
    double* outs[10] = {out1, out2, out3, out4, out5, out6, out7, out8, out9, out10};
    for (double* o : outs)
        if (o) *o = 0.0;

    MemberCheckRun r{};
    r.options = options;
    r.word0 = options ? options->word0 : 0;
    r.word1 = options ? options->word1 : 0;
    r.material_kind = r.word0 & kCheckMaterialKindMask;
    r.aluminium = r.material_kind == kCheckMaterialAluminium;
    r.en_steel = r.material_kind == kCheckMaterialEnSteel;
    r.din = !r.aluminium && !r.en_steel;
    r.symbols = r.din && !(Get_Symbol_Style() & 0x1) ? kDinSymbols : kEurocodeSymbols;
    r.N = N, r.V_y = V_y, r.V_z = V_z, r.T_t = T_t, r.M_y = M_y, r.M_z = M_z, r.T_w = T_w, r.B = B;
    r.ints = ints, r.name = name, r.floats = floats;
    r.gamma_M = gamma_M, r.gamma_M1 = gamma_M1;
    r.option2 = option2;
    r.space = space;
    r.report = report.stream;
    r.prefix = report.prefix;
    r.result = result;
    if (result) {
        *result = MemberCheckResult{};
        result->class_column = -1;
        result->option_word0 = r.word0;
        result->option_word1 = r.word1;
    }
    // The lists kept from the check before go; this check keeps its own.
    Release_Kept_Plastic_Data();

    // Without a description or with a partial factor that divides nothing
    // the check cannot be carried out (no result bit 0x100).
    if (ints == nullptr || name == nullptr || floats == nullptr || !(gamma_M > 0.0) || !(gamma_M1 > 0.0)) {
        Finish(&r);
        return 0;
    }

    r.shape = ints[5];
    r.rolled = ints[3] > 0 && r.shape != kDescriptionImported;
    r.grade = (static_cast<std::uint32_t>(ints[1]) & 0xFFFFu) | (r.en_steel ? 0x10000u : 0u);
    r.F = Member_Check_Flags(options, ints, name, floats, space);
    if (r.report) Print_Forces(r);

    if (r.shape < 0) {
        Values_Only_Stresses(&r);
        // The buckling check reads the section values of the current model:
        // build the model of these values first, so that it never reads the
        // model of a section checked before.
        if ((r.F & kCheckBuckling) && Build_Model(&r, model_input, model_messages) == 0) Member_Buckling_Check(&r);
    } else if (Build_Model(&r, model_input, model_messages) != 0) {
        r.bits = kMemberNoModel;
        std::fill(r.out, r.out + 10, 0.0);
    } else {
        Point_Stresses(&r);
        Strength(&r);
        if (!r.space) {
            r.out[0] = M_y > 0.0 ? r.sigma_min : r.sigma_max;
            r.out[1] = M_y > 0.0 ? r.sigma_max : r.sigma_min;
        } else {
            r.out[0] = r.sigma_max;
            r.out[1] = r.sigma_min;
        }
        r.out[2] = r.tau_abs;
        r.out[3] = r.sigma_v_abs;
        r.m = r.space ? 0 : static_cast<int>(r.F & kCheckInteraction);
        r.bits = kMemberEvaluated;
        r.U_pl = 0.0;
        Member_Plastic_Checks(&r);
        if (r.F & kCheckElastic)
            Member_Elastic_Check(&r);
        else if (r.bits & kMemberUtilisation)
            r.U_stress = r.U_pl;
        r.out[8] = r.U_stress;
        if (!(r.F & kCheckPlastic)) {
            r.out[4] = r.U_stress * r.f_yd;
            r.bits |= kMemberElasticStress;
        }
        if (r.F & kCheckCt) Member_Ct_Check(&r);
        if (r.F & kCheckBuckling) Member_Buckling_Check(&r);
    }

    Finish(&r);
    for (int i = 0; i < 10; ++i)
        if (outs[i]) *outs[i] = r.out[i];
    return r.bits;
}

std::uint32_t Check_Member_Section(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                   double M_y, double M_z, double T_w, double B, const int* ints, const char* name,
                                   const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                   double* out4, double* out5, double* out6, double* out7, double* out8, double* out9,
                                   int option2, int space, FILE* model_input, FILE* model_messages,
                                   MemberCheckResult* result) {
    double out10 = 0.0;
    return Check_Member_Section_Core(options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, ints, name, floats, gamma_M, out1,
                                     out2, out3, out4, out5, out6, out7, out8, out9, gamma_M, &out10, option2, space,
                                     model_input, model_messages, result);
}

std::uint32_t Check_Member_Section_8F(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                      double M_y, double M_z, double T_w, double B, const int* ints, const char* name,
                                      const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                      double* out4, double* out5, double* out6, double* out7, double* out8,
                                      double* out9, int option2, int space, FILE* model_input, FILE* model_messages) {
    return Check_Member_Section(options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, ints, name, floats, gamma_M, out1, out2,
                                out3, out4, out5, out6, out7, out8, out9, option2, space, model_input, model_messages,
                                nullptr);
}

std::uint32_t Check_Member_Section_7F(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                      double M_y, double M_z, double B, const int* ints, const char* name,
                                      const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                      double* out4, double* out5, double* out6, double* out7, double* out8,
                                      double* out9, int option2, int space, FILE* model_input, FILE* model_messages) {
    return Check_Member_Section(options, N, V_y, V_z, T_t, M_y, M_z, 0.0, B, ints, name, floats, gamma_M, out1, out2,
                                out3, out4, out5, out6, out7, out8, out9, option2, space, model_input, model_messages,
                                nullptr);
}
