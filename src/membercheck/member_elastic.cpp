// The elastic stress check of the member check: the extreme stresses of the
// stress points against f_yd, τ_R,d = f_yd/√3 and σ_v,R,d, with the three
// element rules that relax the equivalent-stress check (marked "El. 747",
// "El. 749" and "El. 750" in the report): the σ_v check is dispensed with
// while σ or τ stays below half its resistance; σ_v,R,d is raised by 10 %
// while the normal stress stays below 0.8 f_yd; a rolled I section may be
// checked with the plastic moduli (σ = M/W_pl + N/A).

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "membercheck/member_check_run.h"
#include "section/profil_file.h"
#include "thinwall/dwqb_model.h"

namespace {

constexpr const char* kSigma = "\xCC";
constexpr const char* kTau = "\xD6";
constexpr double kInvSqrt3 = 0.5773502691896258;

// The raised resistance in space: the four edge stresses of N and the two
// moments by the elastic moduli stay within 0.8 f_yd (or a modulus is 0).
bool Raise_Allowed_In_Space(const MemberCheckRun& r) {
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    const double W[4] = {b.W_1_zeta_max, b.W_1_zeta_min, b.W_2_eta_max, b.W_2_eta_min};
    for (double w : W)
        if (w == 0.0) return true;
    const double sigma_N = 0.001 * r.k_N * r.N;
    const double edges[4] = {sigma_N + 1000.0 * r.M_y / W[0], sigma_N + 1000.0 * r.M_y / W[1],
                             sigma_N - 1000.0 * r.M_z / W[2], sigma_N - 1000.0 * r.M_z / W[3]};
    for (double e : edges)
        if (std::fabs(e) > 0.8 * r.f_yd) return false;
    return true;
}

}  // namespace

void Prepare_Rolled_Rule(MemberCheckRun* r) {
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    r->k_N = b.A > 0.0 ? 10000.0 / b.A : 0.0;
    r->k_y = r->k_z = r->k_omega = 0.0;
    if (!r->rolled) {
        r->F &= ~kCheckRule750;
        return;
    }
    double W_y = b.W_pl_y, W_z = r->space ? b.W_pl_z : 0.0;
    if (r->din) {
        W_y = std::min(W_y, 1.25 * std::min(std::fabs(b.W_1_zeta_max), std::fabs(b.W_1_zeta_min)));
        if (r->space) W_z = std::min(W_z, 1.25 * std::min(std::fabs(b.W_2_eta_max), std::fabs(b.W_2_eta_min)));
    }
    const int family = std::strlen(r->name) >= 5 ? Section_Family(r->name + 4) : 0;
    if (!(W_y > 0.0) || (r->space && !(W_z > 0.0)) || family != 1) r->F &= ~kCheckRule750;
    r->k_y = W_y > 0.0 ? 1e6 / W_y : 0.0;
    if (r->space) {
        r->k_z = W_z > 0.0 ? 1e6 / W_z : 0.0;
        const double omega = std::min(std::fabs(b.omega_min), std::fabs(b.omega_max));
        if (b.I_omega > 0.0) {
            if (omega == 0.0)
                r->F &= ~kCheckRule750;
            else
                r->k_omega = 1e8 * omega / b.I_omega;
        }
    }
}

void Member_Elastic_Check(MemberCheckRun* r) {
    const double f_yd = r->f_yd;
    std::uint32_t& F = r->F;
    double U_sigma = (F & kCheckSigma) && f_yd > 0.0 ? r->sigma_abs / f_yd : 0.0;

    bool rule_750 = false;
    double U_750 = 0.0, U_750_v = 0.0;
    if ((F & kCheckSigma) && (F & kCheckRule750)) {
        double sigma_750 = 0.001 * (std::fabs(r->k_y * r->M_y) + (r->space ? std::fabs(r->k_z * r->M_z) : 0.0) +
                                    std::fabs(r->k_N * r->N));
        if (r->B != 0.0) sigma_750 += 0.001 * std::fabs(r->k_omega * r->B);
        U_750 = sigma_750 / f_yd;
        U_750_v = std::sqrt(sigma_750 * sigma_750 + 3.0 * r->tau_abs * r->tau_abs) / f_yd;
        rule_750 = true;
        F &= ~kCheckRule750;
    }

    const double tau_Rd = kInvSqrt3 * f_yd;
    const double U_tau = (F & kCheckTau) && tau_Rd > 0.0 ? r->tau_abs / tau_Rd : 0.0;
    const double U_a = std::max(r->U_pl, U_tau);

    double sigma_v_Rd = f_yd, U_v = 0.0;
    if (F & kCheckSigmaV) {
        if (!(F & kCheckRule747) || (r->sigma_abs > 0.5 * f_yd && r->tau_abs > 0.5 * tau_Rd)) {
            if (F & kCheckRule749) {
                F &= ~kCheckRule749;
                const bool granted = r->space ? Raise_Allowed_In_Space(*r) : r->sigma_abs <= 0.8 * f_yd;
                if (granted) {
                    F |= kCheckRule749;
                    sigma_v_Rd = 1.1 * f_yd;
                }
            }
            if (r->aluminium) sigma_v_Rd *= std::sqrt(Get_Alloy_C());
            U_v = sigma_v_Rd > 0.0 ? r->sigma_v_abs / sigma_v_Rd : 0.0;
            F &= ~kCheckRule747;
        } else {
            F &= ~kCheckRule749;
        }
    }

    if (rule_750 && ((U_sigma > 1.0 && U_750 < U_sigma) || (U_v > 1.0 && U_750_v < U_v))) {
        U_sigma = U_750;
        U_v = U_750_v;
        sigma_v_Rd = f_yd;
        F &= ~kCheckRule747;
        F |= kCheckRule750;
        if (r->m == 0) r->m = 1;
    }

    const double U_el = std::max({U_sigma, U_v, U_a});
    r->bits |= kMemberUtilisation;
    r->U_stress = U_el;
    if (MemberCheckResult* res = r->result) {
        res->f_yd = f_yd / 10.0;
        res->tau_Rd = tau_Rd / 10.0;
        res->sigma_v_Rd = sigma_v_Rd / 10.0;
        res->U_sigma = U_sigma;
        res->U_tau = U_tau;
        res->U_v = U_v;
        res->U_el = U_el;
    }

    if (FILE* out = r->report) {
        Stream_Printf(out, "%s", r->prefix);
        const char* separator = "";
        if (F & kCheckSigma) {
            Stream_Printf(out, cp850("%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"), separator, kSigma, kSigma, U_sigma * f_yd,
                          f_yd, U_sigma);
            separator = ",  ";
        }
        if (F & kCheckTau) {
            Stream_Printf(out, cp850("%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"), separator, kTau, kTau, U_tau * tau_Rd,
                          tau_Rd, U_tau);
            separator = ",  ";
        }
        if (F & kCheckSigmaV) {
            if (!(F & kCheckRule747))
                Stream_Printf(out, cp850("%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f"), separator, kSigma, kSigma,
                              U_v * sigma_v_Rd, sigma_v_Rd, U_v);
            else
                Stream_Printf(out, "  (El. 747)");
        }
        if (F & kCheckRule749) Stream_Printf(out, "  (El. 749)");
        if (F & kCheckRule750) Stream_Printf(out, "  (El. 750)");
        Stream_Printf(out, "\n");
    }
}
