// The section stress check (contract in section_stress_check.h).

#include "classify/section_stress_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/cp850.h"
#include "classify/section_check_forces.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"
#include "membercheck/member_check.h"
#include "membercheck/tsv_section.h"
#include "section/cross_section_record.h"

namespace {


constexpr int kMethodElastic = 2;
constexpr int kMethodPartialForces = 3;
constexpr int kFixedCode = 4096;
// Reasons why the plastic check fell back to the stress check.
constexpr std::uint32_t kPlasticFailureBits = 0x31c;
constexpr std::uint32_t kMethodBits = 0x1 | 0x100000 | 0x400000 | 0x1000000;

MemberSectionCheckFn g_member_check = Check_Member_Section;
TsvSectionCheckFn g_tsv_check = Check_TSV_Section;

// A code in both 16-bit halves, as a real with 0.1 added.
float Option_Code(int code) { return static_cast<float>(static_cast<double>(code) * 65536.0 + code + 0.1); }

// A utilisation just above 1 (rounding) counts as 1.
void Tidy(double* u) {
    if (*u > 1.0 && *u < 1.001) *u = 1.0;
}

}  // namespace

void Set_Section_Stress_Services(MemberSectionCheckFn member_check, TsvSectionCheckFn tsv_check) {
    g_member_check = member_check ? member_check : Check_Member_Section;
    g_tsv_check = tsv_check ? tsv_check : Check_TSV_Section;
}

std::uint32_t Check_Section_Stresses(CrossSectionRecord* section, const int* options, int verify, double gamma_M0,
                                     int tube, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                                     double T_w, double B, double* U_max, double* U_sigma, double* U_ct,
                                     double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                     double* M_pl, FILE* list, int level, double tolerance) {
    static const int kNoOptions[kSectionCheckOptionCount] = {};
    const int* opt = options ? options : kNoOptions;
    const bool plastic = opt[0] > 0;

    double out[9] = {};
    int ints[kDescriptionInts] = {};
    float floats[kDescriptionFloats] = {};
    char name[kDescriptionNameSize] = {};
    ints[0] = -1, ints[5] = -1, ints[7] = 4;

    int method = plastic ? kMethodPartialForces : kMethodElastic;
    const bool described = section != nullptr && Cross_Section_At(section, 0.5, ints, floats, name) != 0;
    if (described) {
        ints[0] = 2;
        floats[16] = Option_Code(method);
        floats[17] = Option_Code(opt[9]);
        if (plastic && g_tsv_check(1, ints, floats, name, 0) == kTsvRefused) method = kMethodElastic;
        floats[19] = static_cast<float>(kFixedCode * 65536.0 + kFixedCode);
        floats[18] = Option_Code(4 + (opt[1] ? 1 : 0) + (opt[2] ? 2 : 0));
        floats[16] = Option_Code(method);
    }

    if (list && level > 0) Print_Section_Stress_Heading(list, plastic, verify, N, M_y, V_z, M_z, V_y, T_t, T_w, B);

    MemberCheckResult result{};
    const MemberCheckOptions member_options{1, 0};
    std::uint32_t status = g_member_check(&member_options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, ints, name, floats,
                                          gamma_M0, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
                                          &out[7], &out[8], 0, 1, nullptr, nullptr, &result);
    if ((status & kStressCheckDone) == 0) {
        if (list && level > 0) VuzWrt_Printf(list, cp850("%sNachweis wurde nicht geführt\n"), Lib_Line_Prefix);
        return 0;
    }

    const bool plain = (result.final_flags & kMethodBits) == 0;
    if (plain && section != nullptr) {
        const double* d = section->start;
        // Dimensions in cm: 0.001 mm is 0.0001 cm.
        if (section->kind == 1 &&
            (std::fabs(2.0 * d[6] - d[0]) < 0.0001 || std::fabs(2.0 * d[6] - d[1]) < 0.0001)) {
            result.U_ct_internal /= 2.0;
            result.U_ct_outstand /= 2.0;
            result.U_ct /= 2.0;
        }
    }
    if (section != nullptr && section->kind == 9 && section->start[2] < section->start[1] + section->start[6] / 2.0 - 0.0001) {
        result.U_ct_outstand = 0.0;
    }
    if (plain) {
        for (double* u : {&result.U_sigma, &result.U_tau, &result.U_v, &result.U_el}) Tidy(u);
    } else if (result.final_flags & 0x100000) {
        for (int k = kTsvUtau; k <= kTsvU; ++k) Tidy(&result.tsv.v[k]);
    }
    for (double* u : {&result.U_ct_internal, &result.U_ct_outstand, &result.U_stress, &result.U_ct, &result.U_max}) {
        Tidy(u);
    }

    double u_sigma = U_sigma ? result.U_stress : 0.0;
    double u_ct = U_ct ? result.U_ct : 0.0;
    double u_max = result.U_max;
    if (!U_ct) result.U_ct_internal = result.U_ct_outstand = 0.0;
    if (!verify) {
        u_sigma = u_ct = u_max = 0.0;
        std::fill(out, out + 4, 0.0);
    }
    Put(U_max, u_max);
    Put(U_sigma, u_sigma);
    Put(U_ct, u_ct);
    Put(sigma_max, std::max(out[0], out[1]));
    Put(sigma_min, std::min(out[0], out[1]));
    Put(tau, out[2]);
    Put(sigma_v, out[3]);
    Put(M_pl, out[5]);

    if (list) {
        SectionStressReport report{section, opt, verify, tube, status, &result, u_sigma, u_ct, out[5], U_ct != nullptr,
                                   tolerance};
        Print_Section_Stress_Result(list, level, report);
    }
    // Also after a printout that ended early: the result does not depend on
    // whether a list was given.
    if (plastic && (status & kStressCheckPlasticMoment) == 0 && (result.final_flags & kPlasticFailureBits) != 0) {
        status |= kStressCheckPlasticMoment;
    }
    return status;
}
