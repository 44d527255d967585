// Design helpers to DIN 18800 of the typified-connection module: plate
// slenderness limit, required fillet weld, buckling factor and moment
// coefficients. Pure functions; the only side effect is the message window
// of the weld search and of the moment coefficients on failure.

#include "typified/typcon_din_design.h"

#include <cmath>

#include "base/cp850.h"
#include "platform/window/messages.h"

namespace {

// The plate-buckling value k_σ of a part with one free edge.
double K_Sigma_Free_Edge(bool maximum_at_supported_edge, double psi) {
    if (maximum_at_supported_edge) {
        if (psi >= 0.0) return 0.578 / (psi + 0.34);
        return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    }
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

// Methods 1 and 2 (elastic-plastic, plastic-plastic). Infinite when the rule
// divides by zero (both edges supported, edge stresses of opposite signs).
double Plastic_Limit(int support, int method, double f_y, double sigma_a, double sigma_b) {
    const double s = std::sqrt(240.0 / f_y);
    if (support != 2) return method == 2 ? 11.0 * s * 0.8181818181818182 : 11.0 * s;
    double alpha = 0.0;
    if (sigma_a < 0.0 && sigma_b < 0.0)
        alpha = 1.0;
    else if (sigma_a * sigma_b >= 0.0)
        alpha = 0.5;
    if (alpha == 0.0) return INFINITY;
    return method == 2 ? 37.0 * s / alpha * 0.8648648648648649 : 37.0 * s / alpha;
}

}  // namespace

void TypCon_Limit_Slenderness(int support, double* limit, int method, double f_y, double sigma_a,
                              double sigma_b, double gamma_M) {
    // N/mm², compression positive.
    const double A = -10.0 * sigma_a;
    const double B = -10.0 * sigma_b;
    if (method == 0 && std::fmax(A, B) <= 0.1) return;
    if (method > 2) method = 1;

    double value = INFINITY;
    if (method >= 1) {
        value = Plastic_Limit(support, method, f_y, sigma_a, sigma_b);
    } else {
        const bool max_at_b = B >= A;
        const double sigma_1 = max_at_b ? B : A;
        double psi = 0.0;
        if (std::fabs(sigma_1) >= 1.0) {
            psi = (max_at_b ? A : B) / sigma_1;
            if (psi < -1.0) psi = -1.0;
        }
        if (method == 0) {
            const double s_e = std::sqrt(240.0 / (sigma_1 * gamma_M));
            if (support != 2) {
                const bool at_supported = (support == 0 && max_at_b) || (support == 1 && !max_at_b);
                value = 19.7 * s_e * std::sqrt(K_Sigma_Free_Edge(at_supported, psi));
            } else if (psi >= 0.0) {
                value = 27.1 * s_e * std::sqrt(8.2 / (psi + 1.05)) * (1.0 - (0.278 * psi + 0.025 * psi * psi));
            } else {
                value = 27.1 * s_e * std::sqrt(7.81 - 6.29 * psi + 9.78 * psi * psi);
            }
        } else {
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
    if (value < *limit) *limit = value;
}

int TypCon_Required_Weld(double* throat, double* stress, FILE* list, double l, double F_sigma, double F_tau,
                         double admissible, double throat_limit) {
    (void)list;
    *throat = 0.3;
    double a = 0.3;
    double sigma_w = 0.0;
    int result = 2;
    for (int step = 0; step < 27; ++step) {
        const double n = F_sigma / (2.0 * l * a);
        const double t = F_tau / (2.0 * l * a);
        sigma_w = std::sqrt(n * n + t * t);
        if (sigma_w <= admissible) {
            result = a > throat_limit ? 1 : 0;
            break;
        }
        if (step < 26) a += 0.1;
    }
    if (result == 2) {
        PrintMessage("%s", cp850("Achtung, Probleme bei der Schweißnahtberechnung\n"
                                 " erf. Nahtdicke wird zu groß (erf aw > 30 mm)"));
        a = 3.0;
    }
    *throat = a;
    *stress = sigma_w;
    return result;
}

int TypCon_Buckling_Factor(int curve, double lambda, double e, double* kappa) {
    double alpha = 0.76;
    switch (curve) {
        case 0: alpha = 0.21; break;
        case 1: alpha = 0.34; break;
        case 2: alpha = 0.49; break;
        default: break;
    }
    double k_value = 1.0;
    if (lambda > 3.0) {
        k_value = 1.0 / (lambda * (lambda + alpha));
    } else if (lambda > 0.2) {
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
    if (P < 0.0 && Q < 0.0) return P < Q ? Q / P : P / Q;
    if (P > 0.0 && Q > 0.0) return Q < P ? Q / P : P / Q;
    return std::fabs(P) <= std::fabs(Q) ? P / Q : Q / P;
}

// ΔM and M_Q of the combination by the signs of P, Q and M_m; false for a
// sign combination outside the table (values that are not numbers).
bool Moment_Range(double P, double Q, double M_m, double* delta_M, double* M_Q) {
    const double mean = (P + Q) / 2.0;
    const double D = mean - M_m;
    const bool m_pos = M_m > 0.0;
    const bool m_neg = M_m < 0.0;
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
    if (M_A == 0.0 && M_B == 0.0) {
        *beta_m = 1.0;
        *beta_M = beta_MQ;
        return 0;
    }
    double P = M_A;
    double Q = M_B;
    if (P == 0.0) P = Q > 0.0 ? 0.001 : -0.001;
    if (Q == 0.0) Q = P > 0.0 ? 0.001 : -0.001;

    const double mean = (P + Q) / 2.0;
    const double D = mean - M_m;
    const bool transverse = std::fabs(D) > 0.05 * std::fabs(M_m);
    const double eta_bound = 1.0 - 1.0 / eta;

    double beta_M_psi = 1.8;
    double lower = 0.66;
    bool bounded_rule = true;  // the β_m of a lower bound (or 1.0 under transverse load)
    if (!(std::fabs(M_A) < 0.1 && std::fabs(M_B) < 0.1)) {
        const double psi = End_Moment_Ratio(P, Q);
        beta_M_psi = 1.8 - 0.7 * psi;
        if (psi < std::nextafter(-0.5, -1.0)) {
            lower = 0.44;
        } else {
            bounded_rule = false;
            const double beta_m0 = std::fmax(0.66 + 0.44 * psi, eta_bound);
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
    if (!Moment_Range(P, Q, M_m, &delta_M, &M_Q)) {
        PrintMessage("%s", cp850("Fehler bei der Berechnung von BetaM\n - bitte Lasteingabe überprüfen!"));
        *beta_M = -1.0;
        return 1;
    }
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
