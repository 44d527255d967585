// Hybrid solver: Powell's hybrid method with a caller's Jacobian.
//
// The method, in the terms used below:
//  - J = Q R by Householder reflections (no column pivoting); R is kept as a
//    packed upper triangle by rows, Q explicitly in fjac, qtf = Q^T f.
//  - The step p minimises the linear model |f + J p| within the trust region
//    |D p| <= delta along the dogleg path from the scaled gradient step to the
//    Gauss-Newton step (D = diag, all ones in this driver).
//  - The step is accepted when the actual reduction of |f|^2 is at least
//    0.0001 of the predicted one; delta shrinks by half below a ratio of 0.1
//    and grows to 2 |D p| when the ratio reaches 0.5 or the model fits.
//  - After each step Q and R are updated by Broyden's rank-one formula
//    (Givens rotations), and J is recomputed after two failures in a row.
//  - Termination: the trust region shrank below xtol |D x| (1), the iteration
//    limit (2), a step bound at machine precision (3), no progress over five
//    Jacobians (4) or over ten iterations (5, reported as 4).
// The arithmetic follows the published description of the method step for
// step, so that the iterates agree with other faithful codes.
//
// Invariant between iterations: x and fvec are the last accepted point and its
// residual; fnorm = |fvec|; xnorm = |D x|.

#include "gensection/hybrid_solver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kAcceptRatio = 0.0001;
constexpr double kPoorRatio = 0.1;
constexpr double kGoodRatio = 0.5;
constexpr double kSlowReduction = 0.001;
constexpr double kStepBoundFactor = 100.0;
constexpr int kDefaultIterationLimit = 200;

// Index of element (i, j), j >= i, of an n x n upper triangle packed by rows.
inline int Packed(int n, int i, int j) { return i * n - i * (i - 1) / 2 + (j - i); }

// Euclidean norm without destructive underflow or overflow: the components
// are summed in three bands (small, intermediate, large) each with its own
// scaling, and the bands are combined at the end.
double Euclid_Norm(int n, const double* x) {
    constexpr double kDwarf = 3.834e-20;
    constexpr double kGiant = 1.304e19;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0;
    double x1max = 0.0, x3max = 0.0;
    const double agiant = kGiant / n;
    for (int i = 0; i < n; ++i) {
        const double xabs = std::fabs(x[i]);
        if (xabs > kDwarf && xabs < agiant) {
            s2 += xabs * xabs;
        } else if (xabs <= kDwarf) {
            if (xabs > x3max) {
                const double r = x3max / xabs;
                s3 = 1.0 + s3 * r * r;
                x3max = xabs;
            } else if (xabs != 0.0) {
                const double r = xabs / x3max;
                s3 += r * r;
            }
        } else {
            if (xabs > x1max) {
                const double r = x1max / xabs;
                s1 = 1.0 + s1 * r * r;
                x1max = xabs;
            } else {
                const double r = xabs / x1max;
                s1 += r * r;
            }
        }
    }
    if (s1 != 0.0) return x1max * std::sqrt(s1 + (s2 / x1max) / x1max);
    if (s2 != 0.0) {
        if (s2 >= x3max) return std::sqrt(s2 * (1.0 + (x3max / s2) * (x3max * s3)));
        return std::sqrt(x3max * ((s2 / x3max) + (x3max * s3)));
    }
    return x3max * std::sqrt(s3);
}

// Householder QR of the n x n matrix a (column-major, leading dimension lda),
// in place: below and on the diagonal the reflection vectors, above it the
// off-diagonal part of R. rdiag gets the diagonal of R, acnorm the norms of
// the columns of the original matrix.
void Householder_QR(int n, double* a, int lda, double* rdiag, double* acnorm) {
    for (int j = 0; j < n; ++j) {
        acnorm[j] = Euclid_Norm(n, a + j * lda);
        rdiag[j] = acnorm[j];
    }
    for (int j = 0; j < n; ++j) {
        double* col = a + j * lda;
        double ajnorm = Euclid_Norm(n - j, col + j);
        if (ajnorm != 0.0) {
            if (col[j] < 0.0) ajnorm = -ajnorm;
            for (int i = j; i < n; ++i) col[i] /= ajnorm;
            col[j] += 1.0;
            for (int k = j + 1; k < n; ++k) {
                double* other = a + k * lda;
                double sum = 0.0;
                for (int i = j; i < n; ++i) sum += col[i] * other[i];
                const double temp = sum / col[j];
                for (int i = j; i < n; ++i) other[i] -= temp * col[i];
            }
        }
        rdiag[j] = -ajnorm;
    }
}

// Turns the reflection vectors left by Householder_QR in q into the
// orthogonal matrix Q itself (n x n). work needs n doubles.
void Accumulate_Q(int n, double* q, int ldq, double* work) {
    for (int j = 1; j < n; ++j)
        for (int i = 0; i < j; ++i) q[i + j * ldq] = 0.0;
    for (int step = 0; step < n; ++step) {
        const int k = n - 1 - step;
        double* col = q + static_cast<ptrdiff_t>(k) * ldq;
        for (int i = k; i < n; ++i) {
            work[i] = col[i];
            col[i] = 0.0;
        }
        col[k] = 1.0;
        if (work[k] == 0.0) continue;
        for (int j = k; j < n; ++j) {
            double* other = q + j * ldq;
            double sum = 0.0;
            for (int i = k; i < n; ++i) sum += other[i] * work[i];
            const double temp = sum / work[k];
            for (int i = k; i < n; ++i) other[i] -= temp * work[i];
        }
    }
}

// The dogleg step p (returned in p) for the model min |qtb - R p| (the step
// is subtracted from x) with |D p| <= delta. r is the packed triangle; w1, w2
// are work vectors of n.
void Dogleg_Step(int n, const double* r, const double* diag, const double* qtb, double delta,
                 double* p, double* w1, double* w2) {
    const double epsmch = DBL_EPSILON;
    // Gauss-Newton step by back substitution; a zero pivot is replaced by a
    // tiny multiple of the largest element of its column.
    for (int j = n - 1; j >= 0; --j) {
        double sum = 0.0;
        for (int i = j + 1; i < n; ++i) sum += r[Packed(n, j, i)] * p[i];
        double temp = r[Packed(n, j, j)];
        if (temp == 0.0) {
            for (int i = 0; i <= j; ++i) temp = std::max(temp, std::fabs(r[Packed(n, i, j)]));
            temp *= epsmch;
            if (temp == 0.0) temp = epsmch;
        }
        p[j] = (qtb[j] - sum) / temp;
    }
    for (int j = 0; j < n; ++j) {
        w1[j] = 0.0;
        w2[j] = diag[j] * p[j];
    }
    const double qnorm = Euclid_Norm(n, w2);
    if (qnorm <= delta) return;

    // Scaled gradient direction D^-1 R^T qtb.
    for (int j = 0; j < n; ++j) {
        const double temp = qtb[j];
        for (int i = j; i < n; ++i) w1[i] += r[Packed(n, j, i)] * temp;
        w1[j] /= diag[j];
    }
    const double gnorm = Euclid_Norm(n, w1);
    double sgnorm = 0.0;
    double alpha = delta / qnorm;
    if (gnorm != 0.0) {
        // Minimiser of the model along the scaled gradient.
        for (int j = 0; j < n; ++j) w1[j] = (w1[j] / gnorm) / diag[j];
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int i = j; i < n; ++i) sum += r[Packed(n, j, i)] * w1[i];
            w2[j] = sum;
        }
        const double temp = Euclid_Norm(n, w2);
        sgnorm = (gnorm / temp) / temp;
        alpha = 0.0;
        if (sgnorm < delta) {
            // The gradient minimiser lies inside: the dogleg point on the
            // boundary between it and the Gauss-Newton step.
            const double bnorm = Euclid_Norm(n, qtb);
            const double dq = delta / qnorm;
            const double sd = sgnorm / delta;
            double t = (bnorm / gnorm) * (bnorm / qnorm) * sd;
            t = t - dq * sd * sd + std::sqrt((t - dq) * (t - dq) + (1.0 - dq * dq) * (1.0 - sd * sd));
            alpha = (dq * (1.0 - sd * sd)) / t;
        }
    }
    const double temp = (1.0 - alpha) * std::min(sgnorm, delta);
    for (int j = 0; j < n; ++j) p[j] = temp * w1[j] + alpha * p[j];
}

// One Givens rotation (cos, sin) that zeroes b against a, and the number tau
// from which Rotation_From_Tau recovers it.
void Givens(double a, double b, double* cs, double* sn, double* tau) {
    if (std::fabs(a) < std::fabs(b)) {
        const double cotan = a / b;
        *sn = 0.5 / std::sqrt(0.25 + 0.25 * cotan * cotan);
        *cs = *sn * cotan;
        *tau = 1.0;
        if (std::fabs(*cs) * DBL_MAX > 1.0) *tau = 1.0 / *cs;
    } else {
        const double tn = b / a;
        *cs = 0.5 / std::sqrt(0.25 + 0.25 * tn * tn);
        *sn = *cs * tn;
        *tau = *sn;
    }
}

void Rotation_From_Tau(double tau, double* cs, double* sn) {
    if (std::fabs(tau) > 1.0) {
        *cs = 1.0 / tau;
        *sn = std::sqrt(1.0 - *cs * *cs);
    } else {
        *sn = tau;
        *cs = std::sqrt(1.0 - *sn * *sn);
    }
}

// Updates the packed triangle s to the triangle of s + u v^T (times an
// orthogonal factor): v is rotated into a multiple of the last unit vector,
// which turns s into an upper Hessenberg matrix whose spike is then removed.
// The two rotation sequences are left in v and w (as tau values) for
// Apply_Rotations. Returns true when the new triangle has a zero diagonal.
bool Rank_One_Update(int n, double* s, const double* u, double* v, double* w) {
    const int last = n - 1;
    int jj = Packed(n, last, last);
    w[last] = s[jj];

    for (int j = last - 1; j >= 0; --j) {
        jj = Packed(n, j, j);
        w[j] = 0.0;
        if (v[j] == 0.0) continue;
        double cs, sn, tau;
        Givens(v[last], v[j], &cs, &sn, &tau);
        v[last] = sn * v[j] + cs * v[last];
        v[j] = tau;
        int l = jj;
        for (int i = j; i < n; ++i, ++l) {
            const double temp = cs * s[l] - sn * w[i];
            w[i] = sn * s[l] + cs * w[i];
            s[l] = temp;
        }
    }

    for (int i = 0; i < n; ++i) w[i] += v[last] * u[i];

    bool singular = false;
    for (int j = 0; j < last; ++j) {
        jj = Packed(n, j, j);
        if (w[j] != 0.0) {
            double cs, sn, tau;
            Givens(s[jj], w[j], &cs, &sn, &tau);
            int l = jj;
            for (int i = j; i < n; ++i, ++l) {
                const double temp = cs * s[l] + sn * w[i];
                w[i] = -sn * s[l] + cs * w[i];
                s[l] = temp;
            }
            w[j] = tau;
        }
        if (s[jj] == 0.0) singular = true;
    }
    jj = Packed(n, last, last);
    s[jj] = w[last];
    if (s[jj] == 0.0) singular = true;
    return singular;
}

// Applies the two rotation sequences of Rank_One_Update from the right to the
// m x n matrix a (column-major, leading dimension lda).
void Apply_Rotations(int m, int n, double* a, int lda, const double* v, const double* w) {
    const int last = n - 1;
    for (int j = last - 1; j >= 0; --j) {
        double cs, sn;
        Rotation_From_Tau(v[j], &cs, &sn);
        for (int i = 0; i < m; ++i) {
            double& aj = a[i + j * lda];
            double& an = a[i + last * lda];
            const double temp = cs * aj - sn * an;
            an = sn * aj + cs * an;
            aj = temp;
        }
    }
    for (int j = 0; j < last; ++j) {
        double cs, sn;
        Rotation_From_Tau(w[j], &cs, &sn);
        for (int i = 0; i < m; ++i) {
            double& aj = a[i + j * lda];
            double& an = a[i + last * lda];
            const double temp = cs * aj + sn * an;
            an = -sn * aj + cs * an;
            aj = temp;
        }
    }
}

// The work vectors of one solve, carved out of the caller's work array.
struct HybridWork {
    double* diag;
    double* qtf;
    double* w1;
    double* w2;
    double* w3;
    double* w4;
    double* r;
};

// The core. Returns the termination code; iterations gets the count.
int Hybrid_Core(HybridCallback callback, int n, double* x, double* fvec, double* fjac, int ldfjac,
                double xtol, int iteration_limit, const HybridWork& wk, int* iterations) {
    const double epsmch = DBL_EPSILON;
    double* diag = wk.diag;
    double* qtf = wk.qtf;
    double* w1 = wk.w1;
    double* w2 = wk.w2;
    double* w3 = wk.w3;
    double* w4 = wk.w4;
    double* r = wk.r;

    int info = 0;
    int iflag = 1;
    int nn = n;
    int ld = ldfjac;
    *iterations = 0;

    callback(&nn, x, fvec, fjac, &ld, &iflag);
    if (iflag < 0) return iflag;
    double fnorm = Euclid_Norm(n, fvec);

    int iter = 1;
    int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
    double delta = 0.0, xnorm = 0.0;

    for (;;) {  // a fresh Jacobian
        bool jeval = true;
        iflag = 2;
        callback(&nn, x, fvec, fjac, &ld, &iflag);
        if (iflag < 0) {
            info = iflag;
            break;
        }
        Householder_QR(n, fjac, ldfjac, w1, w2);

        if (iter == 1) {
            for (int j = 0; j < n; ++j) w3[j] = diag[j] * x[j];
            xnorm = Euclid_Norm(n, w3);
            delta = kStepBoundFactor * xnorm;
            if (delta == 0.0) delta = kStepBoundFactor;
        }

        // qtf = Q^T f from the reflection vectors.
        for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
        for (int j = 0; j < n; ++j) {
            const double* col = fjac + j * ldfjac;
            if (col[j] == 0.0) continue;
            double sum = 0.0;
            for (int i = j; i < n; ++i) sum += col[i] * qtf[i];
            const double temp = -sum / col[j];
            for (int i = j; i < n; ++i) qtf[i] += col[i] * temp;
        }

        bool singular = false;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < j; ++i) r[Packed(n, i, j)] = fjac[i + j * ldfjac];
            r[Packed(n, j, j)] = w1[j];
            if (w1[j] == 0.0) singular = true;
        }
        (void)singular;
        Accumulate_Q(n, fjac, ldfjac, w1);

        for (;;) {  // one trial step
            Dogleg_Step(n, r, diag, qtf, delta, w1, w2, w3);

            // The step hook: the caller sees d (trial point x - d) and may
            // change it; the changed step is the one tried and judged.
            iflag = 3;
            callback(&nn, x, w1, fjac, &ld, &iflag);
            if (iflag < 0) {
                info = iflag;
                break;
            }

            for (int j = 0; j < n; ++j) {
                w1[j] = -w1[j];
                w2[j] = x[j] + w1[j];
                w3[j] = diag[j] * w1[j];
            }
            const double pnorm = Euclid_Norm(n, w3);
            if (iter == 1) delta = std::min(delta, pnorm);

            iflag = 1;
            callback(&nn, w2, w4, fjac, &ld, &iflag);
            if (iflag < 0) {
                // The caller stopped at the trial point: it is the answer.
                for (int j = 0; j < n; ++j) {
                    x[j] = w2[j];
                    fvec[j] = w4[j];
                }
                info = iflag;
                break;
            }
            const double fnorm1 = Euclid_Norm(n, w4);

            double actred = -1.0;
            if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);

            // Predicted reduction of the linear model.
            for (int i = 0; i < n; ++i) {
                double sum = 0.0;
                for (int j = i; j < n; ++j) sum += r[Packed(n, i, j)] * w1[j];
                w3[i] = qtf[i] + sum;
            }
            const double temp = Euclid_Norm(n, w3);
            double prered = 0.0;
            if (temp < fnorm) prered = 1.0 - (temp / fnorm) * (temp / fnorm);
            double ratio = 0.0;
            if (prered > 0.0) ratio = actred / prered;

            if (ratio < kPoorRatio) {
                ncsuc = 0;
                ++ncfail;
                delta *= 0.5;
            } else {
                ncfail = 0;
                ++ncsuc;
                if (ratio >= kGoodRatio || ncsuc > 1) delta = std::max(delta, pnorm / 0.5);
                if (std::fabs(ratio - 1.0) <= kPoorRatio) delta = pnorm / 0.5;
            }

            if (ratio >= kAcceptRatio) {
                for (int j = 0; j < n; ++j) {
                    x[j] = w2[j];
                    w2[j] = diag[j] * x[j];
                    fvec[j] = w4[j];
                }
                xnorm = Euclid_Norm(n, w2);
                fnorm = fnorm1;
                ++iter;
            }

            ++nslow1;
            if (actred >= kSlowReduction) nslow1 = 0;
            if (jeval) ++nslow2;
            if (actred >= kPoorRatio) nslow2 = 0;

            if (delta <= xtol * xnorm || fnorm == 0.0) info = 1;
            if (info != 0) break;

            if (iter >= iteration_limit) info = 2;
            if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm) info = 3;
            if (nslow2 == 5) info = 4;
            if (nslow1 == 10) info = 5;
            if (info != 0) break;

            if (ncfail == 2) break;  // recompute the Jacobian

            // Broyden update of Q and R with the step just taken.
            for (int j = 0; j < n; ++j) {
                const double* col = fjac + j * ldfjac;
                double sum = 0.0;
                for (int i = 0; i < n; ++i) sum += col[i] * w4[i];
                w2[j] = (sum - w3[j]) / pnorm;
                w1[j] = diag[j] * ((diag[j] * w1[j]) / pnorm);
                if (ratio >= kAcceptRatio) qtf[j] = sum;
            }
            Rank_One_Update(n, r, w1, w2, w3);
            Apply_Rotations(n, n, fjac, ldfjac, w2, w3);
            Apply_Rotations(1, n, qtf, 1, w2, w3);
            jeval = false;
        }
        if (info != 0) break;
    }
    *iterations = iter;
    return info;
}

}  // namespace

void Solve_Hybrid(HybridCallback callback, int* n, double* x, double* fvec, double* fjac,
                  int* ldfjac, double* xtol, int* iteration_limit, int* info, double* wa,
                  int* lwa, int* iterations) {
    *info = 0;
    *iterations = 0;
    const int size = *n;
    if (callback == nullptr || size <= 0 || *ldfjac < size || *xtol < 0.0 ||
        *lwa < size * (size + 13) / 2)
        return;
    if (*iteration_limit < 1) *iteration_limit = kDefaultIterationLimit;

    HybridWork wk{};
    wk.diag = wa;
    wk.qtf = wa + size;
    wk.w1 = wa + 2 * size;
    wk.w2 = wa + 3 * size;
    wk.w3 = wa + 4 * size;
    wk.w4 = wa + 5 * size;
    wk.r = wa + 6 * size;
    for (int j = 0; j < size; ++j) wk.diag[j] = 1.0;

    int code = Hybrid_Core(callback, size, x, fvec, fjac, *ldfjac, *xtol, *iteration_limit, wk,
                           iterations);
    if (code == 5) code = kHybridNoProgress;
    *info = code;
}
