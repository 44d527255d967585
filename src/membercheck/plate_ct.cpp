// Width-to-thickness limits of plate parts (contracts in plate_ct.h). One
// core serves both pairs; the steel twins differ only in the choices listed
// in the header.

#include "membercheck/plate_ct.h"

#include <algorithm>
#include <cmath>

#include "membercheck/check_selection.h"
#include "section/point_stresses.h"
#include "thinwall/stress_points.h"

namespace {

enum class Code { Din, EnSteel, Aluminium };

struct CoreInput {
    Code code;
    bool tables_2025;
    bool steel_twin;
    std::uint32_t flags;
    int kind;
    double f_y, E, f_yd;
    double sigma_1, sigma_2;
    double eps_factor;
};

// β_i/ε of EN 1999-1-1 Table 6.2: [outstand, internal][class A, B][welded, unwelded][class 1, 2, 3].
constexpr double kAlloyLimits[2][2][2][3] = {
    {{{2.5, 4.0, 5.0}, {3.0, 4.5, 6.0}}, {{3.0, 3.5, 4.0}, {3.5, 4.5, 5.0}}},
    {{{9.0, 13.0, 18.0}, {11.0, 16.0, 22.0}}, {{10.0, 13.5, 15.0}, {13.0, 16.5, 18.0}}},
};

void Core_Limits(const CoreInput& in, PartCtLimits* L) {
    *L = PartCtLimits{1.0, 1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    if (in.kind == -2) {
        L->k_sigma = 1.0;
        return;
    }
    int kind = in.kind;
    const double c1 = -in.sigma_1, c2 = -in.sigma_2;
    double c_max = c1, c_other = c2;
    if (in.sigma_2 < in.sigma_1) {
        c_max = c2;
        c_other = c1;
        if (kind == 0)
            kind = 1;
        else if (kind == 1)
            kind = 0;
    }
    if (c_max <= 1e-5 * in.f_y) {
        *L = PartCtLimits{1.0, 1.0, 0.0, -1000.0, 1.0, {0.0, 0.0, 0.0}};
        return;
    }

    // ε by the material kind.
    double eps = (in.flags & kCtEpsilonFactor) ? in.eps_factor : 1.0;
    if (in.steel_twin && in.f_y <= 0.0) {
        eps = 1.0;
    } else {
        if (in.f_y > 0.0) {
            const double ref = in.code == Code::Din ? 240.0 : (in.code == Code::Aluminium ? 250.0 : 235.0);
            eps *= std::sqrt(ref / in.f_y);
        }
        if (!in.steel_twin && in.E > 0.0) eps *= std::sqrt(in.E / (in.code == Code::Aluminium ? 70000.0 : 210000.0));
    }
    double eps_s = eps;
    if (in.f_yd > 0.0 && c_max < in.f_yd &&
        (in.code == Code::Din || (in.code == Code::EnSteel && (in.flags & kCtAdjustEpsilon))) &&
        !(in.steel_twin && in.f_y <= 0.0))
        eps_s = eps * std::sqrt(in.f_yd / c_max);

    const double psi = std::max(c_other / c_max, -1.0);
    const double alpha = (psi >= 0.0 || (in.flags & kCtNoFraction)) ? 1.0 : 1.0 / (1.0 - psi);
    double k;
    switch (kind) {
        case 0: k = 0.57 - 0.21 * psi + 0.07 * psi * psi; break;
        case 1: k = psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi; break;
        case 2: k = psi > 0.0 ? 8.2 / (1.05 + psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi; break;
        default: k = 1.0; break;
    }
    L->eps = eps, L->eps_sigma = eps_s, L->alpha = alpha, L->psi = psi, L->k_sigma = k;
    double* lim = L->limit;
    if (kind < -1 || kind > 2) return;

    if (in.code == Code::EnSteel) {
        switch (kind) {
            case 2:
                if (alpha > 0.5) {
                    if (in.tables_2025) {
                        lim[0] = 126.0 * eps / (5.5 * alpha - 1.0);
                        lim[1] = 188.0 * eps / (6.53 * alpha - 1.0);
                    } else {
                        lim[0] = 396.0 * eps / (13.0 * alpha - 1.0);
                        lim[1] = 456.0 * eps / (13.0 * alpha - 1.0);
                    }
                } else {
                    lim[0] = 72.0 * eps;
                    lim[1] = 83.0 * eps;
                }
                lim[2] = in.tables_2025 ? 38.0 * eps_s / (0.608 + 0.343 * psi + 0.049 * psi * psi)
                                        : 42.0 * eps_s / (0.67 + 0.33 * psi);
                break;
            case 0:
                lim[0] = 9.0 * eps / alpha;
                lim[1] = 10.0 * eps / alpha;
                lim[2] = 21.0 * eps_s * std::sqrt(k);
                break;
            case 1:
                lim[0] = 9.0 * eps / (alpha * std::sqrt(alpha));
                lim[1] = 10.0 * eps / (alpha * std::sqrt(alpha));
                lim[2] = 21.0 * eps_s * std::sqrt(k);
                break;
            default:
                lim[0] = 50.0 * eps * eps;
                lim[1] = 70.0 * eps * eps;
                lim[2] = in.tables_2025 ? 2520.0 * eps_s * eps_s / (5.0 * psi + 23.0) : 90.0 * eps_s * eps_s;
                break;
        }
    } else if (in.code == Code::Din) {
        switch (kind) {
            case 2:
                lim[0] = 32.0 * eps / alpha;
                lim[1] = 37.0 * eps / alpha;
                lim[2] = psi > 0.0 ? 27.1367 * eps_s * (1.0 - 0.278 * psi - 0.025 * psi * psi) * std::sqrt(k)
                                   : 27.1367 * eps_s * std::sqrt(k);
                break;
            case 0:
            case 1:
                L->alpha = 1.0;
                lim[0] = 9.0 * eps;
                lim[1] = 11.0 * eps;
                lim[2] = 19.6876 * eps_s * std::sqrt(k);
                break;
            default:
                lim[0] = 50.0 * eps * eps;
                lim[1] = 70.0 * eps * eps;
                lim[2] = (90.0 - 10.0 * (psi + 1.0)) * eps_s * eps_s;
                break;
        }
    } else {
        const int part = kind == 0 || kind == 1 ? 0 : 1;
        const int cls = (in.flags & kCtAlloyClassB) ? 1 : 0;
        const int unwelded = (in.flags & kCtAlloyWelded) ? 0 : 1;
        const double* b = kAlloyLimits[part][cls][unwelded];
        if (kind == -1) {
            for (int j = 0; j < 3; ++j) lim[j] = (b[j] * eps) * (b[j] * eps) / 9.0;
        } else {
            const double eta = kind == 0 ? 1.0 : 0.7 + 0.3 * psi;
            for (int j = 0; j < 3; ++j) lim[j] = b[j] * eps / eta;
        }
    }
}

Code Code_Of(std::uint32_t options, bool steel_twin) {
    const std::uint32_t kind = options & kCheckMaterialKindMask;
    if (kind == kCheckMaterialEnSteel) return Code::EnSteel;
    if (kind == kCheckMaterialAluminium && !steel_twin) return Code::Aluminium;
    return Code::Din;
}

// The plate lines of a table; out has 15 values.
void Core_Check(const CoreInput& base, const DwqbStressPointTables* table, double* out, bool with_extras) {
    const DwqbStressPointTables* t = table ? table : Get_DWQB_Stress_Point_Tables();
    const int n = std::min(t->n_lines, kStressLines);
    for (int i = 0; i < n; ++i) {
        double s1 = 0.0, s2 = 0.0;
        const int kind = Get_Line_Edge_Stresses(i, nullptr, &s1, &s2);
        if (kind == -2) continue;
        CoreInput in = base;
        in.kind = kind;
        in.sigma_1 = s1;
        in.sigma_2 = s2;
        PartCtLimits L;
        Core_Limits(in, &L);
        int group;
        if (kind == 0 || kind == 1)
            group = 0;
        else if (kind == 2 || kind == -1)
            group = 3;
        else
            continue;
        const double r = std::max(t->plate_slenderness[i], 0.0);
        for (int j = 0; j < 3; ++j) {
            if (!(L.limit[j] > 0.0)) continue;
            const double u = r / L.limit[j];
            if (u > out[group + j]) {
                out[group + j] = u;
                if (u > out[6 + j]) {
                    out[6 + j] = u;
                    if (with_extras) out[12 + j] = j < 2 ? L.eps : L.eps_sigma;
                }
            }
        }
        if (with_extras && (base.flags & kCtAdjustEpsilon)) {
            const double g3 = out[group + 2];
            if (L.eps_sigma > 0.0 && L.eps * g3 / L.eps_sigma > 1.0) out[11] = std::max(out[11], g3 * g3);
        }
    }
}

}  // namespace

int Part_Ct_Limits(const PartCtInput* input, PartCtLimits* limits) {
    if (limits) *limits = PartCtLimits{1.0, 1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    if (input == nullptr) return 0;
    CoreInput in{Code_Of(input->options, false),
                 (input->options & kOptionTables2025) != 0,
                 false,
                 input->flags,
                 input->kind,
                 input->f_y,
                 input->E,
                 input->f_yd,
                 input->sigma_1,
                 input->sigma_2,
                 input->eps_factor};
    PartCtLimits L;
    Core_Limits(in, &L);
    if (limits) *limits = L;
    return 1;
}

int Check_Parts_Ct(const CtCheckInput* input, CtCheckResult* result) {
    if (result) *result = CtCheckResult{};
    if (input == nullptr || result == nullptr) return 0;
    CoreInput base{Code_Of(input->options, false),
                   (input->options & kOptionTables2025) != 0,
                   false,
                   input->flags,
                   0,
                   input->f_y,
                   input->E,
                   input->f_yd,
                   0.0,
                   0.0,
                   input->eps_factor};
    Core_Check(base, input->table, result->v, true);
    return 1;
}

int Part_Ct_Limits_Steel(const PartCtSteelInput* input, PartCtSteelLimits* limits) {
    if (limits) *limits = PartCtSteelLimits{1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    if (input == nullptr) return 0;
    const double f_yd = input->gamma_M > 0.0 ? input->f_y / input->gamma_M : input->f_y;
    CoreInput in{Code_Of(input->options, true),
                 (input->options & kOptionTables2025) != 0,
                 true,
                 input->flags,
                 input->kind,
                 input->f_y,
                 0.0,
                 f_yd,
                 input->sigma_1,
                 input->sigma_2,
                 input->eps_factor};
    PartCtLimits L;
    Core_Limits(in, &L);
    if (limits) *limits = PartCtSteelLimits{L.eps, L.alpha, L.psi, L.k_sigma, {L.limit[0], L.limit[1], L.limit[2]}};
    return 1;
}

int Check_Parts_Ct_Steel(const CtCheckSteelInput* input, double result[9]) {
    if (result) std::fill(result, result + 9, 0.0);
    if (input == nullptr || result == nullptr) return 0;
    const double f_yd = input->gamma_M > 0.0 ? input->f_y / input->gamma_M : input->f_y;
    CoreInput base{Code_Of(input->options, true),
                   (input->options & kOptionTables2025) != 0,
                   true,
                   input->flags,
                   0,
                   input->f_y,
                   0.0,
                   f_yd,
                   0.0,
                   0.0,
                   input->eps_factor};
    double out[15] = {};
    Core_Check(base, input->table, out, false);
    std::copy(out, out + 9, result);
    return 1;
}
