// A stand-in for the hybrid solver while the general section layer does not
// provide it: plain Newton steps with the solver's calling convention (the
// callback's residual, Jacobian and step-review calls, its stop through a
// negative iflag, the termination codes). The tests and benchmarks of the
// thin-walled analysis install it only when no solver is linked in.

#ifndef GK_TESTS_THINWALL_NEWTON_STAND_IN_H
#define GK_TESTS_THINWALL_NEWTON_STAND_IN_H

#include <cmath>
#include <vector>

#include "thinwall/solver_link.h"

inline void Newton_Stand_In(DwqbSolverCallback f, int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                            double* xtol, int* limit, int* info, double* wa, int* lwa, int* iterations) {
    (void)wa;
    *info = 0;
    *iterations = 0;
    if (*n <= 0 || *ldfjac < *n || *xtol < 0.0 || *lwa < *n * (*n + 13) / 2) return;
    if (*limit < 1) *limit = 200;
    const int N = *n, ld = *ldfjac;
    int flag = 1;
    f(n, x, fvec, fjac, ldfjac, &flag);
    if (flag < 0) {
        *info = flag;
        return;
    }
    std::vector<double> a(N * N), d(N), trial(N), ftrial(N);
    for (int it = 1; it <= *limit; ++it) {
        *iterations = it;
        flag = 2;
        f(n, x, fvec, fjac, ldfjac, &flag);
        if (flag < 0) {
            *info = flag;
            return;
        }
        // Solve J d = f by elimination with partial pivoting.
        for (int i = 0; i < N; ++i) {
            for (int j = 0; j < N; ++j) a[i * N + j] = fjac[i + ld * j];
            d[i] = fvec[i];
        }
        double scale = 0.0;
        for (double v : a) scale = std::fmax(scale, std::fabs(v));
        for (int c = 0; c < N; ++c) {
            int p = c;
            for (int r = c + 1; r < N; ++r)
                if (std::fabs(a[r * N + c]) > std::fabs(a[p * N + c])) p = r;
            if (std::fabs(a[p * N + c]) <= 1e-13 * scale || scale == 0.0) {
                *info = 4;  // no progress possible
                return;
            }
            for (int j = 0; j < N; ++j) std::swap(a[c * N + j], a[p * N + j]);
            std::swap(d[c], d[p]);
            for (int r = c + 1; r < N; ++r) {
                double m = a[r * N + c] / a[c * N + c];
                for (int j = c; j < N; ++j) a[r * N + j] -= m * a[c * N + j];
                d[r] -= m * d[c];
            }
        }
        for (int r = N - 1; r >= 0; --r) {
            double v = d[r];
            for (int j = r + 1; j < N; ++j) v -= a[r * N + j] * d[j];
            d[r] = v / a[r * N + r];
        }
        flag = 3;
        f(n, x, d.data(), fjac, ldfjac, &flag);
        if (flag < 0) {
            *info = flag;
            return;
        }
        double step = 0.0, size = 0.0;
        for (int i = 0; i < N; ++i) {
            trial[i] = x[i] - d[i];
            step += d[i] * d[i];
            size += trial[i] * trial[i];
        }
        flag = 1;
        f(n, trial.data(), ftrial.data(), fjac, ldfjac, &flag);
        for (int i = 0; i < N; ++i) {
            x[i] = trial[i];
            fvec[i] = ftrial[i];
        }
        if (flag < 0) {
            *info = flag;
            return;
        }
        if (std::sqrt(step) <= *xtol * std::sqrt(size)) {
            *info = 1;
            return;
        }
    }
    *info = 2;
}

// Installs the stand-in when no solver is linked in.
inline void Ensure_DWQB_Solver() {
    if (Get_DWQB_Solver() == nullptr) Set_DWQB_Solver(Newton_Stand_In);
}

#endif
