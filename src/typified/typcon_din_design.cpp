// Design helpers to DIN 18800 of the typified-connection module: plate
// slenderness limit, required fillet weld, buckling factor and moment
// coefficients. Pure functions; the only side effect is the message window
// of the weld search and of the moment coefficients on failure.

#include "typified/typcon_din_design.h"

#include <cmath>
#include <cstdlib>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "platform/window/messages.h"
#include "typified/typcon_record.h"

namespace {

// The plate-buckling value k_σ of a part with one free edge.
double K_Sigma_Free_Edge(bool maximum_at_supported_edge, double psi) {
    // The two supported-edge formulas meet at ψ = 0, where both give 1.7 (0.578/0.34), and rise to
    // 23.8 at ψ = −1. Uniform stress gives about 0.43 here and in the free-edge formula below, so
    // which edge counts as the maximum hardly matters when both stresses are equal.
    if (maximum_at_supported_edge) {
        if (psi >= 0.0) return 0.578 / (psi + 0.34);
        return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    }
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

// Methods 1 and 2 (elastic-plastic, plastic-plastic). Infinite when the rule
// divides by zero (both edges supported, edge stresses of opposite signs).
double Plastic_Limit(int support, int method, double f_y, double sigma_a, double sigma_b) {
    // Scales the limits to the steel: 1 for f_y = 240, about 0.82 for 360. The long factors below
    // turn the method 1 bases into those of method 2: 11 becomes 9 and 37 becomes 32.
    const double s = std::sqrt(240.0 / f_y);
    if (support != 2) return method == 2 ? 11.0 * s * 0.8181818181818182 : 11.0 * s;
    double alpha = 0.0;
    // α is the compressed share of the width: 1 with both edges in compression, 0.5 when the signs
    // do not differ otherwise, for example with one edge at zero, which gives 74·s under method 1.
    if (sigma_a < 0.0 && sigma_b < 0.0)
        alpha = 1.0;
    else if (sigma_a * sigma_b >= 0.0)
        alpha = 0.5;
    if (alpha == 0.0) return INFINITY;
    return method == 2 ? 37.0 * s / alpha * 0.8648648648648649 : 37.0 * s / alpha;
}

}  // namespace

// The result is merged into *limit as a minimum, so the caller must set *limit beforehand and may
// call this repeatedly for load cases that share one limit, as the section routine does for the
// two halves of a flange.
void TypCon_Limit_Slenderness(int support, double* limit, int method, double f_y, double sigma_a,
                              double sigma_b, double gamma_M) {
    // N/mm², compression positive.
    const double A = -10.0 * sigma_a;
    const double B = -10.0 * sigma_b;
    // Besides skipping parts without noticeable compression, this keeps σ_1 above 0.1 for the
    // method 0 formulas, which divide by it under a square root. The other methods carry on even
    // with tension at both edges.
    if (method == 0 && std::fmax(A, B) <= 0.1) return;
    if (method > 2) method = 1;

    double value = INFINITY;
    // Plastic_Limit gets the original stresses, not A and B, because its sign tests count
    // compression as negative.
    if (method >= 1) {
        value = Plastic_Limit(support, method, f_y, sigma_a, sigma_b);
    } else {
        const bool max_at_b = B >= A;
        const double sigma_1 = max_at_b ? B : A;
        double psi = 0.0;
        // Below 1 N/mm² the ratio is not formed and ψ stays 0. The absolute value matters for
        // negative methods, which can arrive here with σ_1 in tension. Where tension outweighs
        // compression ψ is held at −1: edges of 100 and −150 give −1, not −1.5.
        if (std::fabs(sigma_1) >= 1.0) {
            psi = (max_at_b ? A : B) / sigma_1;
            if (psi < -1.0) psi = -1.0;
        }
        if (method == 0) {
            // The elastic limit follows the acting stress rather than f_y: σ_1 = 60 with γ_M = 1
            // gives a factor of 2, and σ_1 = 240 gives 1.
            const double s_e = std::sqrt(240.0 / (sigma_1 * gamma_M));
            if (support != 2) {
                // Edge b is the supported one for support 0 and edge a for support 1. Any other
                // value makes this false and so selects the free-edge formula.
                const bool at_supported = (support == 0 && max_at_b) || (support == 1 && !max_at_b);
                value = 19.7 * s_e * std::sqrt(K_Sigma_Free_Edge(at_supported, psi));
            } else if (psi >= 0.0) {
                // At ψ = 1 this gives about 37.8·s_e. At ψ = 0 the root is about 2.79, the same as
                // in the formula for negative ψ, so the limit has no jump where the far edge
                // changes sign.
                value = 27.1 * s_e * std::sqrt(8.2 / (psi + 1.05)) * (1.0 - (0.278 * psi + 0.025 * psi * psi));
            } else {
                value = 27.1 * s_e * std::sqrt(7.81 - 6.29 * psi + 9.78 * psi * psi);
            }
        } else {
            // Reached by negative methods. With opposite edge signs, ψ = 0 below means that the
            // compression was under 1 N/mm², and no limit is set; ψ = −0.5 gives 74·s and ψ = −1
            // gives 37·s.
            const double s = std::sqrt(240.0 / f_y);
            if (support != 2)
                value = 11.0 * s;
            else if (sigma_a < 0.0 && sigma_b < 0.0)
                value = 37.0 * s;
            else if (sigma_a * sigma_b < 0.0)
                value = psi == 0.0 ? INFINITY : 37.0 * s / std::fmin(std::fabs(psi), 1.0);
            else
                value = 74.0 * s;
        }
    }
    // An infinite value fails this comparison, which is how the cases without a limit leave the
    // caller's value untouched.
    if (value < *limit) *limit = value;
}

namespace {

constexpr double kLastTrialThroat = 2.9;  // cm; the message speaks of 30 mm

// The search both weld routines share: the throat a starts at a0 and grows in
// running sums of 0.1 until σ_w = √((F_σ/(L·a))² + (F_τ/(L·a))²) is within
// the admissible stress. It gives up after a trial above 2.9 cm or after
// max_trials trials (0: no count limit), shows the message once and returns
// 2; the throat is then the last trial, the stress the last trial's.
int Weld_Search(double L, double a0, int max_trials, double F_sigma, double F_tau, double admissible,
                double throat_limit, double* throat, double* stress) {
    // For example L = 20, F_σ = 60, F_τ = 80 and 15 admissible: a = 0.3 gives 16.7 and is
    // rejected, a = 0.4 gives 12.5 and is taken.
    double a = a0;
    double sigma_w = 0.0;
    for (int trial = 1;; ++trial) {
        const double n = F_sigma / (L * a);
        const double t = F_tau / (L * a);
        sigma_w = std::sqrt(n * n + t * t);
        // A length of zero makes the stress infinite or not a number. Neither passes this test, so
        // such a weld ends in the failure branch instead of being accepted.
        if (sigma_w <= admissible) {
            *throat = a;
            *stress = sigma_w;
            // The limit does not steer the search. A throat above it still carries the load and is
            // handed back, with 1 as the mark.
            return a > throat_limit ? 1 : 0;
        }
        // Tested after the trial, so a start value already above 2.9 still gets one attempt.
        if (a > kLastTrialThroat || (max_trials > 0 && trial >= max_trials)) break;
        a += 0.1;
    }
    PrintMessage("%s", cp850("Achtung, Probleme bei der Schweißnahtberechnung\n"
                             " erf. Nahtdicke wird zu groß (erf aw > 30 mm)"));
    *throat = a;
    *stress = sigma_w;
    return 2;
}

}  // namespace

int TypCon_Required_Weld(double* throat, double* stress, FILE* list, double l, double F_sigma, double F_tau,
                         double admissible, double throat_limit) {
    (void)list;
    // The length is doubled for the pair of welds. Trial 27 from 0.3 is 2.9, and the count ends
    // the search there whichever way the running sum has rounded.
    const int result = Weld_Search(2.0 * l, 0.3, 27, F_sigma, F_tau, admissible, throat_limit, throat, stress);
    if (result == 2) *throat = 3.0;
    return result;
}

int TypCon_Buckling_Factor(int curve, double lambda, double e, double* kappa) {
    // Curve d is the starting value, so an unknown curve number gets the largest imperfection and
    // thus the lowest κ.
    double alpha = 0.76;
    switch (curve) {
        case 0: alpha = 0.21; break;
        case 1: alpha = 0.34; break;
        case 2: alpha = 0.49; break;
        default: break;
    }
    double k_value = 1.0;
    if (lambda > 3.0) {
        // The eccentricity term e has no influence in this range. Curve 1 at λ̄ = 4 gives
        // 1/(4·4.34) = 0.058.
        k_value = 1.0 / (lambda * (lambda + alpha));
    } else if (lambda > 0.2) {
        // With e not negative, k is at least (1 + λ̄²)/2 and so not below λ̄, which keeps the root
        // real. Curve 1 with λ̄ = 1 and e = 0 gives k = 1.136 and κ = 0.597.
        const double k = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda + e);
        k_value = 1.0 / (k + std::sqrt(k * k - lambda * lambda));
    }
    *kappa = k_value;
    return 0;
}

namespace {

// ψ: the end moment of smaller magnitude over the one of larger magnitude,
// with sign.
double End_Moment_Ratio(double P, double Q) {
    // Between two negative moments the smaller number has the larger magnitude: −40 and −20 give
    // 0.5, while 40 and −20 give −0.5. The result stays within −1 to 1. Neither moment may be
    // zero, which the caller ensures.
    if (P < 0.0 && Q < 0.0) return P < Q ? Q / P : P / Q;
    if (P > 0.0 && Q > 0.0) return Q < P ? Q / P : P / Q;
    return std::fabs(P) <= std::fabs(Q) ? P / Q : Q / P;
}

// ΔM and M_Q of the combination by the signs of P, Q and M_m; false for a
// sign combination outside the table (values that are not numbers).
bool Moment_Range(double P, double Q, double M_m, double* delta_M, double* M_Q) {
    // The mean of the end moments is what a straight moment line would have at midspan; the
    // distance of M_m from it is the part due to the transverse load.
    const double mean = (P + Q) / 2.0;
    const double D = mean - M_m;
    const bool m_pos = M_m > 0.0;
    const bool m_neg = M_m < 0.0;
    // A zero M_m would be turned away here as well, hence the caller's replacement of it by 0.01.
    if (!m_pos && !m_neg) return false;
    if (P < 0.0 && Q < 0.0) {
        *delta_M = m_neg ? std::fmin(P, Q) : std::fmax(M_m - Q, M_m - P);
    } else if (P > 0.0 && Q > 0.0) {
        *delta_M = m_pos ? std::fmax(P, Q) : std::fmax(Q - M_m, P - M_m);
    } else if (P > 0.0 && Q < 0.0) {
        *delta_M = m_pos ? std::fmax(std::fabs(P - M_m), M_m - Q) : std::fmax(std::fabs(Q - M_m), P - M_m);
    } else if (P < 0.0 && Q > 0.0) {
        *delta_M = m_pos ? std::fmax(std::fabs(Q - M_m), M_m - P) : std::fmax(std::fabs(P - M_m), Q - M_m);
    } else {
        return false;
    }
    *M_Q = m_pos ? M_m - mean : D;
    return true;
}

}  // namespace

int TypCon_Moment_Coefficients(double M_A, double M_m, double M_B, double eta, int load_shape, double* beta_m,
                               double* beta_M) {
    const double beta_MQ = load_shape == 1 ? 1.3 : 1.4;
    if (M_m == 0.0) M_m = 0.01;
    // Without end moments there is no ratio ψ to form, so the transverse load alone decides both
    // coefficients.
    if (M_A == 0.0 && M_B == 0.0) {
        *beta_m = 1.0;
        *beta_M = beta_MQ;
        return 0;
    }
    double P = M_A;
    double Q = M_B;
    // A zero end takes a tiny value with the sign of the other end, so that ψ becomes a small
    // positive number and Moment_Range finds a sign combination. Moments 0 and −50 give ψ =
    // 0.00002. The return above guarantees that one of the two is not zero.
    if (P == 0.0) P = Q > 0.0 ? 0.001 : -0.001;
    if (Q == 0.0) Q = P > 0.0 ? 0.001 : -0.001;

    const double mean = (P + Q) / 2.0;
    const double D = mean - M_m;
    // A span moment within 5 % of the straight line between the ends counts as free of transverse
    // load. Ends of 100 and 60 with M_m = 80 give D = 0; with M_m = 100, D = −20 exceeds 5 and the
    // load is considered.
    const bool transverse = std::fabs(D) > 0.05 * std::fabs(M_m);
    const double eta_bound = 1.0 - 1.0 / eta;

    double beta_M_psi = 1.8;
    double lower = 0.66;
    bool bounded_rule = true;  // the β_m of a lower bound (or 1.0 under transverse load)
    // End moments both below 0.1 are too small for a meaningful ratio; the starting values above
    // then stand, which are those of ψ = 0.
    if (!(std::fabs(M_A) < 0.1 && std::fabs(M_B) < 0.1)) {
        const double psi = End_Moment_Ratio(P, Q);
        beta_M_psi = 1.8 - 0.7 * psi;
        // The threshold lies one representable step under −0.5, so a ratio meant to be −0.5 does
        // not change branch through rounding. The bound 0.44 equals 0.66 + 0.44·(−0.5), so β_m
        // runs on without a jump.
        if (psi < std::nextafter(-0.5, -1.0)) {
            lower = 0.44;
        } else {
            bounded_rule = false;
            const double beta_m0 = std::fmax(0.66 + 0.44 * psi, eta_bound);
            // Under transverse load β_m is settled here and β_M further down. Above ψ = 0.77,
            // where 0.66 + 0.44ψ reaches about 1, β_m0 is averaged with 1.0 by the weights |M_A|
            // and |D|: β_m0 = 1.1, M_A = 100 and D = −50 give 1.067.
            if (!transverse) {
                *beta_m = beta_m0;
                *beta_M = beta_M_psi;
                return 0;
            }
            *beta_m = psi > 0.77 ? (beta_m0 * std::fabs(M_A) + std::fabs(D)) / (std::fabs(M_A) + std::fabs(D)) : 1.0;
        }
    }
    if (bounded_rule) {
        if (!transverse) {
            *beta_m = std::fmax(eta_bound, lower);
            *beta_M = beta_M_psi;
            return 0;
        }
        *beta_m = 1.0;
    }

    double delta_M = 0.0;
    double M_Q = 0.0;
    // β_m has been written by now, so on failure it keeps its value and β_M alone carries the
    // error mark.
    if (!Moment_Range(P, Q, M_m, &delta_M, &M_Q)) {
        PrintMessage("%s", cp850("Fehler bei der Berechnung von BetaM\n - bitte Lasteingabe überprüfen!"));
        *beta_M = -1.0;
        return 1;
    }
    // Keeps the division below defined. Example: ends −40 and −20, M_m = 50, load shape 1: ψ =
    // 0.5, β_M,ψ = 1.45, M_Q = 80, ΔM = 90, share 0.889, β_M = 1.317.
    if (delta_M == 0.0) {
        *beta_M = beta_M_psi;
        return 0;
    }
    // The transverse load's share, |M_Q/ΔM| at most 1: small end moments
    // under a large span moment would otherwise carry β_M far outside the
    // range between β_M,ψ and β_M,Q.
    const double share = std::fmin(std::fabs(M_Q / delta_M), 1.0);
    *beta_M = beta_M_psi + (beta_MQ - beta_M_psi) * share;
    return 0;
}

int TypCon_Buckling_Curves(int type, double h, double b, double t, int* curve_y, int* curve_z, int* curve_3) {
    // The numbering matches the curve argument of TypCon_Buckling_Factor, so the results can be
    // passed on to it directly.
    enum { a = 0, b_ = 1, c = 2, d = 3 };
    int y = -1, z = -1;
    if (type == 1) {
        if (t > 8.0) {
            y = d, z = d;
        } else if (h / b > 1.2 && t <= 4.001) {
            // The 4.001 lets a thickness of 4 cm pass despite rounding. An h of 30 and b of 15
            // give a ratio of 2 and so curves a and b.
            y = a, z = b_;
        } else {
            y = b_, z = c;
        }
    } else if (type == -1) {
        if (t <= 4.001)
            y = b_, z = c;
        else
            y = c, z = d;
    } else {
        switch (std::abs(type)) {
            case 2: case 3: case 4: y = c, z = c; break;
            case 6: case 7: y = a, z = a; break;
            // Leaves before the assignments below, so the −1 placeholders do not reach the caller.
            default: return 0;
        }
    }
    *curve_y = y;
    *curve_z = z;
    *curve_3 = z;
    return 0;
}

int TypCon_Lateral_Buckling_Factor(double n, double lambda_M, double, double, double* kappa_M) {
    *kappa_M = lambda_M <= 0.4 ? 1.0 : std::pow(1.0 / (1.0 + std::pow(lambda_M, 2.0 * n)), 1.0 / n);
    return 0;
}

double TypCon_Max_Abs_Value(double v1, double v2, double v3, double v4, double v5, double v6) {
    const double v[] = {v1, v2, v3, v4, v5, v6};
    double m = 0.0;
    // fmax passes over a value that is not a number, so such an argument is ignored and the result
    // is at least 0.
    for (double x : v) m = std::fmax(m, std::fabs(x));
    return m;
}

void TypCon_Part_Limit(int kind, int, double f_y, double sigma_a, double sigma_b, double gamma_M, double* limit,
                       int method) {
    // Needed because methods 1 and 2, and the negative ones, would otherwise set a limit of a part
    // wholly in tension: the product of its stresses is positive.
    if (sigma_a > 0.0 && sigma_b > 0.0) return;
    TypCon_Limit_Slenderness(kind, limit, method, f_y, sigma_a, sigma_b, gamma_M);
}

namespace {

constexpr double kNoLimit = 999.0;

// One plate part: its working limit is lowered unless both edges are in
// tension.
void Plate_Part(int kind, double sigma_a, double sigma_b, double* working, const TypConSlendernessInput& in) {
    if (sigma_a > 0.0 && sigma_b > 0.0) return;
    TypCon_Limit_Slenderness(kind, working, in.method, in.f_y, sigma_a, sigma_b, in.gamma_M);
}

// The limit of a circular hollow section from its largest edge stress.
double Circular_Hollow_Limit(const TypConSlendernessInput& in, double sigma_N) {
    // A round section has the same modulus about every axis, so the two moments combine into one
    // resultant.
    const double sigma_M = in.W1 > 0.0 ? std::hypot(in.M_y, in.M_z) / in.W1 : 0.0;
    const double sigma_max = std::fmax(std::fmax(std::fabs(sigma_N + sigma_M), std::fabs(sigma_N - sigma_M)), 0.0);
    if (sigma_max <= 0.0) return kNoLimit;
    // The 0.1 brings f_y from N/mm² to the kN/cm² of the stresses: 240 with γ_M = 1.1 gives a
    // threshold of 21.8.
    if (sigma_max <= 0.1 * in.f_y / in.gamma_M) return (90.0 - sigma_N / sigma_max) * 24.0 / (in.gamma_M * sigma_max);
    return 1680.0 / (in.gamma_M * sigma_max);
}

}  // namespace

void TypCon_Section_Slenderness(const TypConSlendernessInput& in, double* ct1, double* ct2, double* ct3, double* L1,
                                double* L2, double* L3) {
    *ct1 = *ct2 = *ct3 = 0.0;
    double l1 = kNoLimit, l2 = kNoLimit, l3 = kNoLimit;

    const double sigma_N = in.N / in.A;
    const double sigma_y = in.W1 > 0.0 ? in.M_y / in.W1 : 0.0;
    const double sigma_z = in.W_z > 0.0 ? in.M_z / in.W_z : 0.0;
    // Tension is positive, and a positive M_y compresses the first flange. N/A = −2 with a bending
    // stress of 2 gives −4 here and, with equal moduli, 0 at the second flange.
    const double sigma_t = sigma_N - sigma_y;
    const double sigma_b = in.W2 > 0.0 ? sigma_N + in.M_y / in.W2 : sigma_N;
    const double r = std::fmax(in.s / 2.0, in.r);

    switch (in.type) {
        case 1:
            // Support 0 holds the second edge, so the free tip goes first and the web junction
            // second. Each half of the flange has its own tip stress, and the lower of the two
            // limits remains.
            Plate_Part(0, sigma_t + sigma_z, sigma_t, &l1, in);
            Plate_Part(0, sigma_t - sigma_z, sigma_t, &l1, in);
            Plate_Part(2, sigma_t, sigma_b, &l2, in);
            Plate_Part(0, sigma_b + sigma_z, sigma_b, &l3, in);
            Plate_Part(0, sigma_b - sigma_z, sigma_b, &l3, in);
            *ct1 = (in.b1 - in.s - 2.0 * r) / (2.0 * in.t1);
            *ct2 = (in.d - 2.0 * r) / in.s;
            *ct3 = (in.b2 - in.s - 2.0 * r) / (2.0 * in.t2);
            break;
        case 2:
            Plate_Part(0, sigma_t + sigma_z, sigma_t, &l1, in);
            Plate_Part(0, sigma_t - sigma_z, sigma_t, &l1, in);
            // The web of the T is held at the flange and free at its other end, hence σ_t in
            // second place.
            Plate_Part(0, sigma_b, sigma_t, &l2, in);
            *ct1 = (in.b1 - in.s - 2.0 * r) / (2.0 * in.t1);
            *ct2 = (in.d - r) / in.s;
            break;
        case 3:
            Plate_Part(0, sigma_b + sigma_z, sigma_t + sigma_z, &l1, in);
            Plate_Part(0, sigma_b - sigma_z, sigma_t - sigma_z, &l1, in);
            Plate_Part(2, sigma_t + sigma_z, sigma_t - sigma_z, &l2, in);
            *ct1 = (in.b1 - r) / in.t1;
            *ct2 = (in.d - 2.0 * in.t1 - 2.0 * r) / in.s;
            break;
        case 4:
            // The free tips use σ_y from W1 and not σ_b, so W2 has no effect on an angle.
            Plate_Part(0, sigma_N + sigma_y + sigma_z, sigma_t, &l1, in);
            Plate_Part(0, sigma_N + sigma_y - sigma_z, sigma_t, &l1, in);
            *ct1 = (in.b1 - in.t1 - r) / in.t1;
            break;
        case 6:
            l1 = Circular_Hollow_Limit(in, sigma_N);
            *ct1 = in.b1 / in.t1;
            break;
        case 7: {
            // The four corner stresses; each wall below spans two neighbouring corners. All walls
            // share one limit, which belongs with the larger of the two wall ratios in ct2.
            const double A = sigma_t + sigma_z, B = sigma_t - sigma_z;
            const double C = sigma_N + sigma_y + sigma_z, D = sigma_N + sigma_y - sigma_z;
            Plate_Part(2, A, B, &l2, in);
            Plate_Part(2, C, A, &l2, in);
            Plate_Part(2, D, B, &l2, in);
            Plate_Part(2, C, D, &l2, in);
            *ct2 = std::fmax((in.b1 - 2.0 * in.t1) / in.t1, in.d / in.s);
            break;
        }
        default:
            break;
    }
    // The L values are read here, so the caller must set them first; a part without a rule caps
    // its value at 999.
    if (l1 < *L1) *L1 = l1;
    if (l2 < *L2) *L2 = l2;
    if (l3 < *L3) *L3 = l3;
}

double TypCon_Up_To_Tenth(double x) { return static_cast<int>(10.0 * x + 0.99) * 0.1; }

int TypCon_Weld_Thickness(double l, double a0, double F_sigma, double F_tau, double admissible,
                          double throat_limit, int n, double* throat, double* stress, FILE* out) {
    const bool trace = TypCon_Module().TypConDebug && out;
    if (trace) {
        Stream_Printf(out, " F_sig = %8.2f  F_tau = %8.2f  l = %8.2f\n", F_sigma, F_tau, l);
        Stream_Printf(out, " fykgs = %8.2f  grenz = %8.2f\n", admissible, throat_limit);
    }
    // No trial count applies, since the start value is the caller's; the throat alone ends the
    // search.
    const int result = Weld_Search(n * l, a0, 0, F_sigma, F_tau, admissible, throat_limit, throat, stress);
    if (result == 2) *throat += 0.1;
    if (trace) Stream_Printf(out, " Schweissnaht : aw_1 =%5.1f sigw =%5.2f\n", *throat, *stress);
    return result;
}

namespace {

// One weld of a cleat: length, F_σ and F_τ.
struct CleatWeld {
    double l, F_sigma, F_tau;
};

}  // namespace

int TypCon_Cleat_Welds(double a, double b, double t, double c, double V, double admissible, int mode,
                       TypConCleatWeldResult* out, FILE* list) {
    const double H = V / 2.0;
    // F balances the moment of H over the lever arm b. V = 100, a = 10 and b = 20 give H = 50 and
    // F = 25, or 12.5 in mode 0.
    const double F = mode != 0 ? H * a / b : 0.5 * a * H / b;
    CleatWeld welds[3];
    int count = 0;
    welds[count++] = {a - c, std::fabs(H), F};
    if (mode != 0) {
        welds[count++] = {b - c, 2.0 * F, H};
    } else {
        welds[count++] = {b - c, 0.0, H};
        welds[count++] = {a - c, 0.0, F};
    }
    *out = TypConCleatWeldResult{};
    for (int i = 0; i < count; ++i) {
        const int result = TypCon_Required_Weld(&out->throat[i], &out->stress[i], list, welds[i].l,
                                                welds[i].F_sigma, welds[i].F_tau, admissible, 0.7 * t);
        // A throat above 0.7·t stops the run just as a failed search does, and results of welds
        // already sized are cleared too.
        if (result != 0) {
            *out = TypConCleatWeldResult{};
            return result;
        }
    }
    out->force[0] = F;
    out->force[1] = H;
    out->force[2] = F;
    return 0;
}

void TypCon_Cleat_Welds_Two_Loads(double a, double b, double e, double l1, double l2, double throat_limit,
                                  double c, double V1, double V2, double admissible, int mode,
                                  TypConCleatWeldResult* out, FILE* list) {
    *out = TypConCleatWeldResult{};
    // The order matters: the second run compares its throats with those stored by the first.
    const double loads[2] = {std::fmin(V1, V2), std::fmax(V1, V2)};
    for (int run = 0; run < 2; ++run) {
        const double H = loads[run] / 2.0;
        double F = 0.0;
        CleatWeld welds[3];
        int count = 0;
        if (mode != 0) {
            F = H * a / b;
            welds[count++] = {l1 - c, std::fabs(H), F};
            welds[count++] = {l2 - c, F, H};
        } else {
            F = H * (a - e) / b;
            welds[count++] = {l1 - c, std::fabs(H), F};
            welds[count++] = {l2 - c, 0.0, H};
            welds[count++] = {l1 - c, 0.0, F};
        }
        bool replaced = false;
        for (int i = 0; i < count; ++i) {
            double throat = 0.0, stress = 0.0;
            // A weld for which no throat is found enters the comparison with the 3.0 that the
            // search reports.
            TypCon_Required_Weld(&throat, &stress, list, welds[i].l, welds[i].F_sigma, welds[i].F_tau, admissible,
                                 throat_limit);
            // The smaller run stores every weld; the larger one replaces a
            // weld that got thicker (or, for mode 0, as thick).
            const bool take = run == 0 || throat > out->throat[i] || (mode == 0 && throat >= out->throat[i]);
            if (take) {
                out->throat[i] = throat;
                out->stress[i] = stress;
                replaced = true;
            }
        }
        // Replacing one weld is enough to take over the forces of this run; welds that were not
        // replaced keep the stress of the smaller load.
        if (replaced) {
            out->force[0] = F;
            out->force[1] = H;
            out->force[2] = F;
        }
    }
}
