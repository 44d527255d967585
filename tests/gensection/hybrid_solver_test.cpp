// The hybrid solver against the published reference implementation on the
// classic test systems of nonlinear equations (Moré, Garbow and Hillstrom),
// and the solver's own contract: refusal, the iteration limit, the step hook
// and the stop at a trial point.

#include <gtest/gtest.h>

#include <cminpack.h>

#include <cmath>
#include <string>
#include <vector>

#include "gensection/hybrid_solver.h"

namespace {

// ---------------------------------------------------------------------------
// The test systems: residual and Jacobian (column-major, fjac[i + ld * j]).

using System = void (*)(int n, const double* x, double* f, double* jac, int ld);

void Rosenbrock(int, const double* x, double* f, double* jac, int ld) {
    if (f) {
        f[0] = 1.0 - x[0];
        f[1] = 10.0 * (x[1] - x[0] * x[0]);
    }
    if (jac) {
        jac[0] = -1.0;
        jac[1] = -20.0 * x[0];
        jac[ld] = 0.0;
        jac[1 + ld] = 10.0;
    }
}

void Powell_Singular(int, const double* x, double* f, double* jac, int ld) {
    const double s5 = std::sqrt(5.0), s10 = std::sqrt(10.0);
    if (f) {
        f[0] = x[0] + 10.0 * x[1];
        f[1] = s5 * (x[2] - x[3]);
        f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
        f[3] = s10 * (x[0] - x[3]) * (x[0] - x[3]);
    }
    if (jac) {
        for (int k = 0; k < 4 * ld; ++k) jac[k] = 0.0;
        auto J = [&](int i, int j) -> double& { return jac[i + ld * j]; };
        J(0, 0) = 1.0;
        J(0, 1) = 10.0;
        J(1, 2) = s5;
        J(1, 3) = -s5;
        J(2, 1) = 2.0 * (x[1] - 2.0 * x[2]);
        J(2, 2) = -4.0 * (x[1] - 2.0 * x[2]);
        J(3, 0) = 2.0 * s10 * (x[0] - x[3]);
        J(3, 3) = -2.0 * s10 * (x[0] - x[3]);
    }
}

void Powell_Badly_Scaled(int, const double* x, double* f, double* jac, int ld) {
    if (f) {
        f[0] = 1.0e4 * x[0] * x[1] - 1.0;
        f[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
    }
    if (jac) {
        jac[0] = 1.0e4 * x[1];
        jac[1] = -std::exp(-x[0]);
        jac[ld] = 1.0e4 * x[0];
        jac[1 + ld] = -std::exp(-x[1]);
    }
}

void Wood(int, const double* x, double* f, double* jac, int ld) {
    const double t1 = x[1] - x[0] * x[0];
    const double t2 = x[3] - x[2] * x[2];
    if (f) {
        f[0] = -200.0 * x[0] * t1 - (1.0 - x[0]);
        f[1] = 200.0 * t1 + 20.2 * (x[1] - 1.0) + 19.8 * (x[3] - 1.0);
        f[2] = -180.0 * x[2] * t2 - (1.0 - x[2]);
        f[3] = 180.0 * t2 + 20.2 * (x[3] - 1.0) + 19.8 * (x[1] - 1.0);
    }
    if (jac) {
        for (int k = 0; k < 4 * ld; ++k) jac[k] = 0.0;
        auto J = [&](int i, int j) -> double& { return jac[i + ld * j]; };
        J(0, 0) = -200.0 * (t1 - 2.0 * x[0] * x[0]) + 1.0;
        J(0, 1) = -200.0 * x[0];
        J(1, 0) = -400.0 * x[0];
        J(1, 1) = 200.0 + 20.2;
        J(1, 3) = 19.8;
        J(2, 2) = -180.0 * (t2 - 2.0 * x[2] * x[2]) + 1.0;
        J(2, 3) = -180.0 * x[2];
        J(3, 2) = -360.0 * x[2];
        J(3, 3) = 180.0 + 20.2;
        J(3, 1) = 19.8;
    }
}

void Helical_Valley(int, const double* x, double* f, double* jac, int ld) {
    const double tpi = 8.0 * std::atan(1.0);
    if (f) {
        double theta = std::copysign(0.25, x[1]);
        if (x[0] > 0.0) theta = std::atan(x[1] / x[0]) / tpi;
        if (x[0] < 0.0) theta = std::atan(x[1] / x[0]) / tpi + 0.5;
        const double r = std::sqrt(x[0] * x[0] + x[1] * x[1]);
        f[0] = 10.0 * (x[2] - 10.0 * theta);
        f[1] = 10.0 * (r - 1.0);
        f[2] = x[2];
    }
    if (jac) {
        const double r2 = x[0] * x[0] + x[1] * x[1];
        const double r = std::sqrt(r2);
        auto J = [&](int i, int j) -> double& { return jac[i + ld * j]; };
        J(0, 0) = 100.0 * x[1] / (tpi * r2);
        J(0, 1) = -100.0 * x[0] / (tpi * r2);
        J(0, 2) = 10.0;
        J(1, 0) = 10.0 * x[0] / r;
        J(1, 1) = 10.0 * x[1] / r;
        J(1, 2) = 0.0;
        J(2, 0) = 0.0;
        J(2, 1) = 0.0;
        J(2, 2) = 1.0;
    }
}

// Watson: the gradient of half the sum of squares of the 31 Watson residuals,
// so the Jacobian is the Hessian.
void Watson(int n, const double* x, double* f, double* jac, int ld) {
    if (f)
        for (int k = 0; k < n; ++k) f[k] = 0.0;
    if (jac)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) jac[i + ld * j] = 0.0;
    std::vector<double> dr(n);
    for (int i = 1; i <= 29; ++i) {
        const double t = i / 29.0;
        double sum1 = 0.0, sum2 = 0.0, p = 1.0;
        for (int j = 1; j < n; ++j) {
            sum1 += j * p * x[j];
            p *= t;
        }
        p = 1.0;
        for (int j = 0; j < n; ++j) {
            sum2 += p * x[j];
            p *= t;
        }
        const double r = sum1 - sum2 * sum2 - 1.0;
        p = 1.0;  // t^k
        for (int k = 0; k < n; ++k) {
            const double dsum1 = k == 0 ? 0.0 : k * p / t;
            dr[k] = dsum1 - 2.0 * sum2 * p;
            p *= t;
        }
        if (f)
            for (int k = 0; k < n; ++k) f[k] += r * dr[k];
        if (jac) {
            double pk = 1.0;
            for (int k = 0; k < n; ++k) {
                double pj = 1.0;
                for (int j = 0; j < n; ++j) {
                    jac[k + ld * j] += dr[k] * dr[j] - 2.0 * r * pk * pj;
                    pj *= t;
                }
                pk *= t;
            }
        }
    }
    // r30 = x1, r31 = x2 - x1^2 - 1.
    const double r31 = x[1] - x[0] * x[0] - 1.0;
    if (f) {
        f[0] += x[0] - 2.0 * x[0] * r31;
        f[1] += r31;
    }
    if (jac) {
        jac[0] += 1.0 + 4.0 * x[0] * x[0] - 2.0 * r31;
        jac[ld] += -2.0 * x[0];
        jac[1] += -2.0 * x[0];
        jac[1 + ld] += 1.0;
    }
}

void Chebyquad(int n, const double* x, double* f, double* jac, int ld) {
    if (f)
        for (int k = 0; k < n; ++k) f[k] = 0.0;
    for (int j = 0; j < n; ++j) {
        const double y = 2.0 * x[j] - 1.0;
        double tm = 1.0, t = y;       // T_{i-1}, T_i
        double dm = 0.0, d = 2.0;     // their derivatives with respect to x
        for (int i = 0; i < n; ++i) {
            if (f) f[i] += t;
            if (jac) jac[i + ld * j] = d / n;
            const double tn = 2.0 * y * t - tm;
            const double dn = 4.0 * t + 2.0 * y * d - dm;
            tm = t;
            t = tn;
            dm = d;
            d = dn;
        }
    }
    if (f)
        for (int k = 0; k < n; ++k) {
            f[k] /= n;
            const int i = k + 1;
            if (i % 2 == 0) f[k] += 1.0 / (i * i - 1.0);
        }
}

void Brown_Almost_Linear(int n, const double* x, double* f, double* jac, int ld) {
    double sum = 0.0, prod = 1.0;
    for (int j = 0; j < n; ++j) {
        sum += x[j];
        prod *= x[j];
    }
    if (f) {
        for (int k = 0; k < n - 1; ++k) f[k] = x[k] + sum - (n + 1.0);
        f[n - 1] = prod - 1.0;
    }
    if (jac) {
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n - 1; ++k) jac[k + ld * j] = k == j ? 2.0 : 1.0;
            double p = 1.0;
            for (int i = 0; i < n; ++i)
                if (i != j) p *= x[i];
            jac[n - 1 + ld * j] = p;
        }
    }
}

void Discrete_Boundary_Value(int n, const double* x, double* f, double* jac, int ld) {
    const double h = 1.0 / (n + 1);
    for (int k = 0; k < n; ++k) {
        const double tk = (k + 1) * h;
        const double u = x[k] + tk + 1.0;
        if (f) {
            const double left = k > 0 ? x[k - 1] : 0.0;
            const double right = k < n - 1 ? x[k + 1] : 0.0;
            f[k] = 2.0 * x[k] - left - right + h * h * u * u * u / 2.0;
        }
        if (jac) {
            for (int j = 0; j < n; ++j) jac[k + ld * j] = 0.0;
            jac[k + ld * k] = 2.0 + 1.5 * h * h * u * u;
            if (k > 0) jac[k + ld * (k - 1)] = -1.0;
            if (k < n - 1) jac[k + ld * (k + 1)] = -1.0;
        }
    }
}

void Discrete_Integral_Equation(int n, const double* x, double* f, double* jac, int ld) {
    const double h = 1.0 / (n + 1);
    for (int k = 0; k < n; ++k) {
        const double tk = (k + 1) * h;
        double s1 = 0.0, s2 = 0.0;
        for (int j = 0; j < n; ++j) {
            const double tj = (j + 1) * h;
            const double u = x[j] + tj + 1.0;
            if (j <= k)
                s1 += tj * u * u * u;
            else
                s2 += (1.0 - tj) * u * u * u;
            if (jac) {
                const double w = j <= k ? (1.0 - tk) * tj : tk * (1.0 - tj);
                jac[k + ld * j] = (j == k ? 1.0 : 0.0) + h * w * 1.5 * u * u;
            }
        }
        if (f) f[k] = x[k] + h * ((1.0 - tk) * s1 + tk * s2) / 2.0;
    }
}

void Trigonometric(int n, const double* x, double* f, double* jac, int ld) {
    double sum = 0.0;
    for (int j = 0; j < n; ++j) sum += std::cos(x[j]);
    for (int k = 0; k < n; ++k) {
        if (f) f[k] = n - sum + (k + 1) * (1.0 - std::cos(x[k])) - std::sin(x[k]);
        if (jac) {
            for (int j = 0; j < n; ++j) jac[k + ld * j] = std::sin(x[j]);
            jac[k + ld * k] += (k + 1) * std::sin(x[k]) - std::cos(x[k]);
        }
    }
}

void Variably_Dimensioned(int n, const double* x, double* f, double* jac, int ld) {
    double s = 0.0;
    for (int j = 0; j < n; ++j) s += (j + 1) * (x[j] - 1.0);
    for (int k = 0; k < n; ++k) {
        if (f) f[k] = x[k] - 1.0 + (k + 1) * s * (1.0 + 2.0 * s * s);
        if (jac)
            for (int j = 0; j < n; ++j)
                jac[k + ld * j] = (k == j ? 1.0 : 0.0) + (k + 1) * (j + 1) * (1.0 + 6.0 * s * s);
    }
}

void Broyden_Tridiagonal(int n, const double* x, double* f, double* jac, int ld) {
    for (int k = 0; k < n; ++k) {
        const double left = k > 0 ? x[k - 1] : 0.0;
        const double right = k < n - 1 ? x[k + 1] : 0.0;
        if (f) f[k] = (3.0 - 2.0 * x[k]) * x[k] - left - 2.0 * right + 1.0;
        if (jac) {
            for (int j = 0; j < n; ++j) jac[k + ld * j] = 0.0;
            jac[k + ld * k] = 3.0 - 4.0 * x[k];
            if (k > 0) jac[k + ld * (k - 1)] = -1.0;
            if (k < n - 1) jac[k + ld * (k + 1)] = -2.0;
        }
    }
}

void Broyden_Banded(int n, const double* x, double* f, double* jac, int ld) {
    for (int k = 0; k < n; ++k) {
        const int lo = std::max(0, k - 5), hi = std::min(n - 1, k + 1);
        double sum = 0.0;
        if (jac)
            for (int j = 0; j < n; ++j) jac[k + ld * j] = 0.0;
        for (int j = lo; j <= hi; ++j) {
            if (j == k) continue;
            sum += x[j] * (1.0 + x[j]);
            if (jac) jac[k + ld * j] = -(1.0 + 2.0 * x[j]);
        }
        if (f) f[k] = x[k] * (2.0 + 5.0 * x[k] * x[k]) + 1.0 - sum;
        if (jac) jac[k + ld * k] = 2.0 + 15.0 * x[k] * x[k];
    }
}

// Standard start points.
std::vector<double> Start_Point(const std::string& name, int n) {
    std::vector<double> x(n);
    const double h = 1.0 / (n + 1);
    if (name == "Rosenbrock") return {-1.2, 1.0};
    if (name == "Powell singular") return {3.0, -1.0, 0.0, 1.0};
    if (name == "Powell badly scaled") return {0.0, 1.0};
    if (name == "Wood") return {-3.0, -1.0, -3.0, -1.0};
    if (name == "Helical valley") return {-1.0, 0.0, 0.0};
    for (int j = 0; j < n; ++j) {
        const double t = (j + 1) * h;
        if (name == "Watson") x[j] = 0.0;
        if (name == "Chebyquad") x[j] = (j + 1.0) / (n + 1.0);
        if (name == "Brown almost-linear") x[j] = 0.5;
        if (name == "Discrete boundary value" || name == "Discrete integral equation")
            x[j] = t * (t - 1.0);
        if (name == "Trigonometric") x[j] = 1.0 / n;
        if (name == "Variably dimensioned") x[j] = 1.0 - (j + 1.0) / n;
        if (name == "Broyden tridiagonal" || name == "Broyden banded") x[j] = -1.0;
    }
    return x;
}

struct Problem {
    const char* name;
    System system;
    int n;
    double factor;       // start point scaled by this (0 start points: set to factor)
    bool singular_root;  // the Jacobian is singular at the root: linear convergence
};

const System* current_system = nullptr;

void Our_Callback(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    if (*iflag == 1) (*current_system)(*n, x, v, nullptr, *ldfjac);
    if (*iflag == 2) (*current_system)(*n, x, nullptr, fjac, *ldfjac);
}

int Reference_Callback(void* p, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                       int iflag) {
    const System system = *static_cast<const System*>(p);
    if (iflag == 1) system(n, x, fvec, nullptr, ldfjac);
    if (iflag == 2) system(n, x, nullptr, fjac, ldfjac);
    return 0;
}

double Norm(const std::vector<double>& v) {
    double s = 0.0;
    for (double e : v) s += e * e;
    return std::sqrt(s);
}

TEST(HybridSolver, AgreesWithTheReferenceOnTheClassicTestSystems) {
    const Problem problems[] = {
        {"Rosenbrock", Rosenbrock, 2, 1.0, false},
        {"Rosenbrock", Rosenbrock, 2, 10.0, false},
        {"Rosenbrock", Rosenbrock, 2, 100.0, false},
        {"Powell singular", Powell_Singular, 4, 1.0, true},
        {"Powell singular", Powell_Singular, 4, 10.0, true},
        {"Powell badly scaled", Powell_Badly_Scaled, 2, 1.0, false},
        {"Powell badly scaled", Powell_Badly_Scaled, 2, 10.0, false},
        {"Wood", Wood, 4, 1.0, false},
        {"Wood", Wood, 4, 10.0, false},
        {"Helical valley", Helical_Valley, 3, 1.0, false},
        {"Helical valley", Helical_Valley, 3, 10.0, false},
        {"Watson", Watson, 6, 1.0, false},
        {"Watson", Watson, 9, 1.0, false},
        {"Chebyquad", Chebyquad, 5, 1.0, false},
        {"Chebyquad", Chebyquad, 6, 1.0, false},
        {"Chebyquad", Chebyquad, 7, 1.0, false},
        {"Chebyquad", Chebyquad, 8, 1.0, false},
        {"Chebyquad", Chebyquad, 9, 1.0, false},
        {"Brown almost-linear", Brown_Almost_Linear, 10, 1.0, false},
        {"Brown almost-linear", Brown_Almost_Linear, 30, 1.0, false},
        {"Brown almost-linear", Brown_Almost_Linear, 40, 1.0, false},
        {"Discrete boundary value", Discrete_Boundary_Value, 10, 1.0, false},
        {"Discrete boundary value", Discrete_Boundary_Value, 10, 10.0, false},
        {"Discrete integral equation", Discrete_Integral_Equation, 1, 1.0, false},
        {"Discrete integral equation", Discrete_Integral_Equation, 10, 1.0, false},
        {"Discrete integral equation", Discrete_Integral_Equation, 10, 10.0, false},
        {"Trigonometric", Trigonometric, 10, 1.0, false},
        {"Trigonometric", Trigonometric, 10, 10.0, false},
        {"Variably dimensioned", Variably_Dimensioned, 10, 1.0, false},
        {"Variably dimensioned", Variably_Dimensioned, 10, 10.0, false},
        {"Broyden tridiagonal", Broyden_Tridiagonal, 10, 1.0, false},
        {"Broyden tridiagonal", Broyden_Tridiagonal, 10, 10.0, false},
        {"Broyden banded", Broyden_Banded, 10, 1.0, false},
        {"Broyden banded", Broyden_Banded, 10, 10.0, false},
    };
    const double tol = std::sqrt(__cminpack_func__(dpmpar)(1));
    for (const Problem& p : problems) {
        SCOPED_TRACE(std::string(p.name) + " n=" + std::to_string(p.n) +
                     " factor=" + std::to_string(p.factor));
        int n = p.n;
        std::vector<double> x0 = Start_Point(p.name, n);
        for (double& e : x0) e = (e == 0.0 && p.factor != 1.0) ? p.factor : e * p.factor;

        // Reference, with an evaluation limit it never reaches.
        std::vector<double> xr = x0, fr(n), jr(n * n), diag(n, 1.0), r(n * (n + 1) / 2), qtf(n),
                            w1(n), w2(n), w3(n), w4(n);
        int nfev = 0, njev = 0;
        const int ref_info = __cminpack_func__(hybrj)(
            Reference_Callback, const_cast<System*>(&p.system), n, xr.data(), fr.data(), jr.data(), n,
            tol, 1000000, diag.data(), 2, 100.0, 0, &nfev, &njev, r.data(), n * (n + 1) / 2,
            qtf.data(), w1.data(), w2.data(), w3.data(), w4.data());

        current_system = &p.system;
        std::vector<double> x = x0, f(n), jac(n * n);
        int ld = n, limit = 1000000, info = -99, iterations = 0, lwa = n * (n + 13) / 2;
        double xtol = tol;
        std::vector<double> wa(lwa);
        Solve_Hybrid(Our_Callback, &n, x.data(), f.data(), jac.data(), &ld, &xtol, &limit, &info,
                     wa.data(), &lwa, &iterations);
        current_system = nullptr;

        EXPECT_EQ(info, ref_info == 5 ? 4 : ref_info);
        EXPECT_GE(iterations, 1);
        if (p.singular_root) {
            EXPECT_LT(Norm(f), 1e-8);
            EXPECT_LT(Norm(fr), 1e-8);
        } else {
            for (int j = 0; j < n; ++j)
                EXPECT_NEAR(x[j], xr[j], 1e-8 * std::max(1.0, std::fabs(xr[j]))) << "x[" << j << "]";
        }
    }
}

// ---------------------------------------------------------------------------
// The contract beyond the reference.

// A scalar f(x) = x - 1 from a far start point, with a hook that can change
// the step, and a record of what the solver asked.
struct Scalar_Run {
    int residual_calls = 0;
    int stop_at_residual_call = 0;  // iflag -1 at this call (0: never)
    double stopped_at = 0.0;
    double hook_factor = 1.0;       // the hook multiplies d by this
    bool alternate_bad_steps = false;
    int hook_calls = 0;
    std::vector<double> hook_x, hook_d_before, trial;
};
Scalar_Run* run = nullptr;

void Scalar_Callback(int*, double* x, double* v, double* fjac, int*, int* iflag) {
    if (*iflag == 1) {
        ++run->residual_calls;
        v[0] = x[0] - 1.0;
        if (run->residual_calls > 1) run->trial.push_back(x[0]);
        if (run->residual_calls == run->stop_at_residual_call) {
            run->stopped_at = x[0];
            *iflag = -1;
        }
    } else if (*iflag == 2) {
        fjac[0] = 1.0;
    } else if (*iflag == 3) {
        ++run->hook_calls;
        run->hook_x.push_back(x[0]);
        run->hook_d_before.push_back(v[0]);
        v[0] *= run->hook_factor;
        // Every other step turned round and lengthened: it must fail.
        if (run->alternate_bad_steps && run->hook_calls % 2 == 0) v[0] *= -3.0;
    }
}

struct Solve_Outcome {
    int info, iterations, limit_after;
    double x, f;
};

Solve_Outcome Solve_Scalar(Scalar_Run& r, double x0, int limit, double xtol = 0.0, int lwa = 14) {
    run = &r;
    int n = 1, ld = 1, info = -99, iterations = -1;
    double x = x0, f = 0.0, jac = 0.0, wa[14] = {};
    Solve_Hybrid(Scalar_Callback, &n, &x, &f, &jac, &ld, &xtol, &limit, &info, wa, &lwa,
                 &iterations);
    run = nullptr;
    return {info, iterations, limit, x, f};
}

TEST(HybridSolver, RefusesAShortWorkArrayAndLeavesXAlone) {
    // n = 2 needs 2 * 15 / 2 = 15 doubles; 14 is refused.
    Scalar_Run r;
    run = &r;
    int n = 2, ld = 2, limit = 10, info = -99, iterations = -1, lwa = 14;
    double x[2] = {3.0, 4.0}, f[2] = {}, jac[4] = {}, xtol = 0.0, wa[15] = {};
    Solve_Hybrid(Scalar_Callback, &n, x, f, jac, &ld, &xtol, &limit, &info, wa, &lwa, &iterations);
    run = nullptr;
    EXPECT_EQ(info, 0);
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(x[0], 3.0);
    EXPECT_EQ(x[1], 4.0);
    EXPECT_EQ(r.residual_calls, 0);

    struct Case { const char* what; int n, ld, lwa; double xtol; };
    const Case refused[] = {
        {"n 0", 0, 1, 14, 0.0},
        {"ldfjac below n", 1, 0, 14, 0.0},
        {"negative xtol", 1, 1, 14, -1e-9},
        {"lwa one short", 1, 1, 6, 0.0},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        Scalar_Run s;
        run = &s;
        int nn = c.n, ldd = c.ld, lim = 10, inf = -99, it = -1, lw = c.lwa;
        double xx = 7.0, ff = 0.0, jj = 0.0, xt = c.xtol, w[14] = {};
        Solve_Hybrid(Scalar_Callback, &nn, &xx, &ff, &jj, &ldd, &xt, &lim, &inf, w, &lw, &it);
        run = nullptr;
        EXPECT_EQ(inf, 0);
        EXPECT_EQ(it, 0);
        EXPECT_EQ(xx, 7.0);
    }
}

TEST(HybridSolver, TheLimitIsOnIterationsAndDefaultsTo200) {
    // With the step halved by the hook every step is accepted and the residual
    // halves: from 1e300 no convergence test can end the run before the limit.
    struct Case { const char* what; int limit; int want_iterations; };
    const Case cases[] = {{"limit 0", 0, 200}, {"limit -5", -5, 200}, {"limit 50", 50, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scalar_Run r;
        r.hook_factor = 0.5;
        const Solve_Outcome out = Solve_Scalar(r, 1e300, c.limit);
        EXPECT_EQ(out.info, 2);
        EXPECT_EQ(out.iterations, c.want_iterations);
        EXPECT_EQ(out.limit_after, c.limit < 1 ? 200 : c.limit);
        // One residual at the start and one per trial step, all accepted.
        EXPECT_EQ(r.residual_calls, c.want_iterations);
    }

    // Every other step is spoilt by the hook and rejected: more evaluations
    // than iterations, and still the iteration count ends the run.
    Scalar_Run r;
    r.hook_factor = 0.5;
    r.alternate_bad_steps = true;
    const Solve_Outcome out = Solve_Scalar(r, 1e300, 20);
    EXPECT_EQ(out.info, 2);
    EXPECT_EQ(out.iterations, 20);
    EXPECT_GT(r.residual_calls, 30);
}

TEST(HybridSolver, TheHookShortensEveryTrialStep) {
    Scalar_Run r;
    r.hook_factor = 0.5;
    const Solve_Outcome out = Solve_Scalar(r, 1e6, 100, 1e-12);
    ASSERT_GT(r.hook_calls, 3);
    ASSERT_EQ(r.trial.size(), r.hook_x.size());
    for (size_t k = 0; k < r.trial.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(r.trial[k], r.hook_x[k] - 0.5 * r.hook_d_before[k]);
    }
    EXPECT_NEAR(out.x, 1.0, 1e-6);
}

TEST(HybridSolver, AStopInTheResidualReturnsTheTrialPoint) {
    Scalar_Run r;
    r.stop_at_residual_call = 2;  // the first trial point
    r.hook_factor = 0.25;
    const Solve_Outcome out = Solve_Scalar(r, 5.0, 100);
    EXPECT_EQ(out.info, -1);
    // The trial point: x - d/4 with the Newton step d = 4.
    EXPECT_EQ(r.stopped_at, 4.0);
    EXPECT_EQ(out.x, 4.0);
    EXPECT_EQ(out.f, 3.0);

    // A stop in the hook keeps the last accepted point.
    Scalar_Run h;
    h.hook_factor = 0.5;
    run = &h;
    int n = 1, ld = 1, limit = 100, info = 0, iterations = 0, lwa = 7;
    double x = 5.0, f = 0.0, jac = 0.0, xtol = 0.0, wa[7] = {};
    auto stop_in_hook = [](int*, double* xx, double* v, double* fj, int*, int* iflag) {
        if (*iflag == 1) v[0] = xx[0] - 1.0;
        if (*iflag == 2) fj[0] = 1.0;
        if (*iflag == 3) *iflag = -7;
    };
    Solve_Hybrid(stop_in_hook, &n, &x, &f, &jac, &ld, &xtol, &limit, &info, wa, &lwa, &iterations);
    run = nullptr;
    EXPECT_EQ(info, -7);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(f, 4.0);
}

}  // namespace
