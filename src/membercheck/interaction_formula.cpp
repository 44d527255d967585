// Plastic interaction formulas (contract in interaction_formula.h). A ratio
// over a resistance that is not positive (values not given) counts as 1000,
// the program's mark of a force outside an empty range, and not as a
// division by zero.

#include "membercheck/interaction_formula.h"

#include <algorithm>
#include <cmath>

#include "membercheck/plastic_section_code.h"

namespace {

constexpr double kPi = 3.141592653589793;

double Ratio(double a, double b) {
    if (b > 0.0) return a / b;
    return a == 0.0 ? 0.0 : 1000.0;
}

struct Outcome {
    int code = kInteractionOk;
    double ratio = 0.0, limit = 0.0, U = 0.0;
};

Outcome Fail(int code, double ratio, double limit, double U) { return {code, ratio, limit, U}; }

}  // namespace

int Plastic_Interaction_Formula(const void*, double N, double M, double V, const double v[6], int type, double* M_gr,
                                int* exceeded, double* U, double* error) {
    double local_M = M, local_U = -1.0;
    int local_exceeded = 0;
    if (M_gr == nullptr) M_gr = &local_M;
    if (U == nullptr) U = &local_U;
    if (exceeded == nullptr) exceeded = &local_exceeded;
    *U = -1.0;
    *exceeded = 0;
    *M_gr = M;
    if (type < 1 || type > 5 || v == nullptr) {
        *U = 0.0;
        return kInteractionBadType;
    }
    const double f = v[4];
    double n = 0.0, s = 0.0, Mg = 0.0;
    Outcome fail;
    switch (type) {
        case 1: {
            const double N_pl = v[0] * f, V_pl = v[1] * v[2] * f / std::sqrt(3.0), M_pl = v[3] * f;
            n = Ratio(std::fabs(N), N_pl);
            s = Ratio(std::fabs(V), V_pl);
            if (n <= 0.1) {
                if (s > 1.0)
                    fail = Fail(kInteractionShear, s, 0.9, 1.1111111111111112 * s);
                else if (s > 0.33)
                    Mg = 1.1363636363636365 * M_pl * (1.0 - 0.37 * s);
                else
                    Mg = M_pl;
            } else if (n > 1.0) {
                fail = Fail(kInteractionNormal, n, 1.0, n);
            } else if (s > 1.0) {
                fail = Fail(kInteractionShear, s, 0.9, 1.1111111111111112 * s);
            } else if (s <= 0.33) {
                Mg = 1.1111111111111112 * M_pl * (1.0 - n);
            } else {
                Mg = 1.25 * M_pl * (1.0 - 0.89 * n - 0.33 * s);
            }
            break;
        }
        case 2: {
            const double a = M < 0.0 ? v[1] : v[0], b = M < 0.0 ? v[0] : v[1];
            s = Ratio(std::fabs(V) * std::sqrt(3.0), v[2] * f);
            if (s > 1.0) {
                fail = Fail(kInteractionShear, s, 1.0, s);
                break;
            }
            const double A_w = s > 0.33333 ? v[2] * std::sqrt(1.0 - s * s) : v[2];
            const double A = a + b + A_w, N_pl = f * A;
            n = N_pl > 0.0 ? -N / N_pl : (N == 0.0 ? 0.0 : 1000.0);
            if (std::fabs(n) > 1.0) {
                fail = Fail(kInteractionNormalTwo, n, 1.0, n);
                break;
            }
            const double alpha_a = a / A, alpha_b = b / A, omega = A_w / A, M_0 = v[3] * N_pl;
            if (n >= 1.0 - 2.0 * alpha_b)
                Mg = M_0 * (1.0 - n) * (omega / 2.0 + alpha_a);
            else if (n > 2.0 * alpha_a - 1.0)
                Mg = M_0 * (0.25 * (1.0 - 2.0 * alpha_b - n) * (n - 1.0 + 2.0 * alpha_b) / omega +
                            (omega / 2.0 + alpha_a) * (1.0 - n));
            else
                Mg = M_0 * (alpha_b + omega / 2.0) * (1.0 + n);
            break;
        }
        case 3: {
            s = Ratio(std::fabs(V) * std::sqrt(3.0), v[1] * f);
            double A = v[0], A_w = v[1];
            if (s > 0.33333) {
                if (s > 1.0) {
                    fail = Fail(kInteractionShear, s, 1.0, s);
                    break;
                }
                const double r = std::sqrt(1.0 - s * s);
                A_w = v[1] * r;
                A = v[0] - v[1] * (1.0 - r);
            }
            const double N_pl = f * A;
            n = Ratio(std::fabs(N), N_pl);
            if (n > 1.0) {
                fail = Fail(kInteractionNormal, n, 1.0, n);
                break;
            }
            const double omega = A_w / A;
            const double k =
                omega < n ? (1.0 - n) / (1.0 - 0.5 * omega) : 1.0 + n * n / ((1.0 - omega) * (1.0 - omega) - 1.0);
            Mg = k * 0.25 * v[2] * (2.0 - omega) * N_pl;
            break;
        }
        case 4: {
            s = Ratio(std::fabs(V) * 0.8660254037844385, v[0] * f);
            if (s > 1.0) {
                fail = Fail(kInteractionShear, s, 1.0, s);
                break;
            }
            const double r = s > 0.25 ? std::sqrt(1.0 - s * s) : 1.0;
            const double A = 2.0 * v[0] * r + v[1], N_pl = f * A;
            n = Ratio(std::fabs(N), N_pl);
            if (n > 0.999) {
                fail = Fail(kInteractionNormal, n, 1.0, n);
                break;
            }
            const double phi = v[1] / A;
            Mg = 0.25 * v[2] * (1.0 - phi) * N_pl;
            if (n > phi) {
                const double q = (n - phi) / (1.0 - phi);
                Mg *= 1.0 - q * q;
            }
            Mg = std::min(Mg, 1.25e-6 * f * v[5]);
            break;
        }
        default: {
            s = Ratio(std::fabs(V) * 0.8660254037844385, v[0] * v[1] * f);
            if (s > 1.0) {
                fail = Fail(kInteractionShear, s, 1.0, s);
                break;
            }
            const double r = s > 0.25 ? std::sqrt(1.0 - s * s) : 1.0;
            const double N_pl = kPi * f * r * v[0] * v[1];
            n = Ratio(std::fabs(N), N_pl);
            if (n > 1.0) {
                fail = Fail(kInteractionNormal, n, 1.0, n);
                break;
            }
            const double M_pl = v[0] * N_pl / kPi;
            const double m = Ratio(std::fabs(M), M_pl);
            if (m > 1.0) {
                fail = Fail(kInteractionMoment, m, 1.0, m);
                break;
            }
            Mg = std::min(std::cos(kPi * n / 2.0) * M_pl, 1.25e-6 * f * v[5]);
            break;
        }
    }
    if (fail.code != kInteractionOk) {
        *U = fail.U;
        if (error) {
            error[0] = fail.ratio;
            error[1] = fail.limit;
        }
        return fail.code;
    }
    *exceeded = std::fabs(M) > std::fabs(Mg) ? 1 : 0;
    *M_gr = Copy_Sign(Mg, M);
    const double m = Mg != 0.0 ? std::fabs(M / Mg) : (M == 0.0 ? 0.0 : 1000.0);
    *U = std::max({s, std::fabs(n), m});
    if (*U >= 1.0) *exceeded = 1;
    return kInteractionOk;
}
