// Limit planes along the direction of given forces.
//
// The plane iteration varies the strain plane itself: its residual is the
// direction of the plane's forces across the target direction (components on
// the basis vectors A, B[, C] orthogonal to the target) and the distance of
// the plane's limit-strain utilisation from the target utilisation. The domain
// iteration varies the strain-domain parameter (t, angle), whose planes lie
// on the limit strains by construction, and matches only the direction.
// Both start from the same first estimate of (angle, t).

#include <cmath>

#include "gensection/hybrid_solver.h"
#include "gensection/iteration_context.h"
#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/strain_domains.h"
#include "gensection/strain_iteration.h"
#include "gensection/strain_plane.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDefaultTolerance = 0.0001;
constexpr int32_t kDefaultIterations = 100;

// Cosine between two force vectors over (N, My, Mz); 0 for a zero vector.
double Cosine3(const double* a, const double* b) {
    const double na = Norm(a, 3), nb = Norm(b, 3);
    if (na == 0.0 || nb == 0.0) return 0.0;
    return Dot(a, b, 3) / (na * nb);
}

// (F . forces) / |F|^2 over n components, capped where the forces do not
// follow the target.
double Load_Ratio(const double* F, const double* forces, int n) {
    const double FF = Dot(F, F, n), Ff = Dot(F, forces, n);
    if (FF * 1e10 <= std::fabs(Ff)) return kLoadRatioUnbounded;
    return Ff / FF;
}

void Ensure_Basis() {
    IterationContext& c = Iteration_Context();
    if (!c.basis_built) Build_Direction_Basis(nullptr);
}

// ---- The plane iteration's callback.

// Utilisation residual of a plane: target - U2 (0 when it cannot be had).
double Utilisation_Residual(const StrainPlane& plane) {
    IterationContext& c = Iteration_Context();
    double u;
    if (!Plane_Utilisation(c.model, plane, &u)) return 0.0;
    return c.target_utilisation - u;
}

void Limit_Plane_Callback(int n, double* x, double* v, double* fjac, int ld, int* iflag) {
    IterationContext& c = Iteration_Context();
    if (*iflag != 1 && *iflag != 2) return;
    Ensure_Basis();
    const StrainPlane plane = Plane_From_Variables(x, n);
    const int m = n;  // direction components: 3 or 4
    if (*iflag == 1) {
        Count_Force();
        const double ru = Utilisation_Residual(plane);
        double F[4] = {}, moved[4];
        Calc_Section_Model_Forces(c.model, &plane, c.group_factor, F);
        Move_To_Reference(F, moved);
        double u[4] = {};
        const double len = Norm(moved, m);
        if (len > 0.0) {
            for (int i = 0; i < m; ++i) u[i] = moved[i] / len;
        } else {
            u[0] = plane.eps0 >= 0.0 ? 1.0 : -1.0;
        }
        v[0] = Dot(u, c.A, m);
        v[1] = Dot(u, c.B, m);
        if (n == 4) v[2] = Dot(u, c.C, m);
        v[n - 1] = ru;
        if (Dot(v, v, n) <= c.tol2) *iflag = -1;
        return;
    }
    Count_Derivative();
    SectionForces T{};
    const int ok = Calc_Section_Model_Forces_Tangent(c.model, &plane, c.group_factor, &T);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) fjac[i + ld * j] = 0.0;
    if (!ok) return;
    double moved[4];
    Move_To_Reference(T.v, moved);
    const double len = Norm(moved, m);
    double u[4] = {};
    if (len > 0.0)
        for (int i = 0; i < m; ++i) u[i] = moved[i] / len;
    const double* basis[3] = {c.A, c.B, c.C};
    for (int j = 0; j < n; ++j) {
        const double* s = T.v + 4 + 4 * j;
        double dF[4];
        Move_To_Reference(s, dF);
        const double sign = j == 0 ? -1.0 : 1.0;
        if (len > 0.0) {
            const double ud = Dot(u, dF, m);
            double du[4];
            for (int i = 0; i < m; ++i) du[i] = (dF[i] - u[i] * ud) / len;
            for (int r = 0; r < n - 1; ++r) fjac[r + ld * j] = sign * Dot(basis[r], du, m);
        }
        // The utilisation row by central differences on the variable.
        double xm[4], xp[4];
        for (int k = 0; k < n; ++k) xm[k] = xp[k] = x[k];
        xm[j] -= 0.001;
        xp[j] += 0.001;
        double um = c.target_utilisation, up = c.target_utilisation;
        Plane_Utilisation(c.model, Plane_From_Variables(xm, n), &um);
        Plane_Utilisation(c.model, Plane_From_Variables(xp, n), &up);
        fjac[(n - 1) + ld * j] = (um - up) * 500.0;
    }
}

// The pre-iteration of the fourth variable: least-squares combinations of
// two planes on the target utilisation.
void Prestrain_Pre_Iteration(LimitStateResult* result, const double F[4], double target_u) {
    IterationContext& c = Iteration_Context();
    double q = F[3] >= 0.0 ? -10.0 : 10.0;
    StrainPlane Q{0.0, 0.0, 0.0, q};
    double U2;
    if (Plane_Utilisation(c.model, Q, &U2) && U2 > 0.0) Q = Scaled_Plane(Q, target_u / U2);
    double FQ[4] = {};
    Calc_Section_Model_Forces(c.model, &Q, c.group_factor, FQ);
    for (int pass = 0; pass < 11; ++pass) {
        if (!Plane_Utilisation(c.model, result->plane, &U2) || !(U2 > 0.0)) return;
        const StrainPlane P = Scaled_Plane(result->plane, target_u / U2);
        if (pass == 10) return;
        double FP[4] = {};
        Calc_Section_Model_Forces(c.model, &P, c.group_factor, FP);
        const double QQ = Dot(FQ, FQ, 4), PP = Dot(FP, FP, 4), QP = Dot(FQ, FP, 4);
        const double det = QQ * PP - QP * QP;
        if (det == 0.0) return;
        const double FdQ = Dot(F, FQ, 4), FdP = Dot(F, FP, 4);
        const double a = (PP * FdQ - FdP * QP) / det;
        const double b = (QQ * FdP - FdQ * QP) / det;
        const StrainPlane qa = Scaled_Plane(Q, a), pb = Scaled_Plane(P, b);
        Add_Strain_Planes(&qa, &pb, &result->plane);
        Q = P;
        for (int i = 0; i < 4; ++i) FQ[i] = FP[i];
    }
}

// ---- The domain iteration's callback.

bool Domain_Residual_At(double t, double angle, double r[2]) {
    IterationContext& c = Iteration_Context();
    Count_Force();
    const double domain[2] = {angle, t};
    double F[4] = {};
    if (!Calc_Domain_Forces(c.model, domain, c.group_factor, F)) return false;
    Direction_Residual(domain, F, r);
    return true;
}

}  // namespace

// ---- Direction basis.

void Build_Direction_Basis(const double target[4]) {
    IterationContext& c = Iteration_Context();
    const double* t = target != nullptr ? target : c.target;
    const double zero[4] = {};
    if (t == nullptr) t = zero;
    const double len = Norm(t, 4);
    double d[4] = {1.0, 0.0, 0.0, 0.0};
    if (len > 0.0)
        for (int i = 0; i < 4; ++i) d[i] = t[i] / len;
    // Leave out the axis most nearly parallel to d (the higher on a tie).
    int left_out = 3;
    double best = std::fabs(1.0 - d[3] * d[3]);
    for (int i = 2; i >= 0; --i) {
        const double value = std::fabs(1.0 - d[i] * d[i]);
        if (value < best) {
            best = value;
            left_out = i;
        }
    }
    double* out[3] = {c.A, c.B, c.C};
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == left_out) continue;
        double* a = out[k];
        for (int j = 0; j < 4; ++j) a[j] = (j == i ? 1.0 : 0.0) - d[i] * d[j];
        for (int p = 0; p < k; ++p) {
            const double proj = Dot(a, out[p], 4);
            for (int j = 0; j < 4; ++j) a[j] -= proj * out[p][j];
        }
        const double n = Norm(a, 4);
        if (n > 1e-14) {
            for (int j = 0; j < 4; ++j) a[j] /= n;
        } else {
            int e;
            if (k == 0) e = left_out == 0 ? 1 : 0;
            else if (k == 1) e = left_out <= 1 ? 2 : 1;
            else e = left_out == 3 ? 2 : 3;
            for (int j = 0; j < 4; ++j) a[j] = j == e ? 1.0 : 0.0;
        }
        ++k;
    }
    for (int i = 0; i < 4; ++i) c.d[i] = d[i];
    c.basis_built = true;
}

void Get_Direction_Basis(double d[4], double A[4], double B[4], double C[4]) {
    const IterationContext& c = Iteration_Context();
    for (int i = 0; i < 4; ++i) {
        if (d) d[i] = c.d[i];
        if (A) A[i] = c.A[i];
        if (B) B[i] = c.B[i];
        if (C) C[i] = c.C[i];
    }
}

// ---- First estimate of the domain parameter.

void Initial_Domain_Parameter_For_Forces(SectionModel* model, const double forces[4],
                                         double domain[2], double group_factor, double y_ref,
                                         double z_ref) {
    IterationContext& c = Iteration_Context();
    const double saved_ref[2] = {c.y_ref, c.z_ref};
    double saved_w[4];
    for (int i = 0; i < 4; ++i) saved_w[i] = c.w[i];
    c.y_ref = y_ref;
    c.z_ref = z_ref;

    const double N = forces[0];
    const double m1 = forces[1] - z_ref * N, m2 = forces[2] + y_ref * N;
    const double M = std::hypot(m1, m2);
    double t = 16.0;
    if (N != 0.0 || M != 0.0) {
        const double phi = std::atan2(N, M);
        t = phi > 0.41887902047863906 ? 20.0 : 16.0 + phi * 9.549296585513721;
    }
    // Two probes: the moment answers of bending about either axis.
    auto probe = [&](double angle, double trig, double fallback0, double fallback1, double out[2]) {
        const double dom[2] = {angle, t};
        double P[4] = {};
        StrainPlane plane{};
        if (Calc_Domain_Forces(model, dom, group_factor, P) &&
            Strain_Plane_For_Domain(model, dom, &plane) && plane.kappa != 0.0 && trig != 0.0) {
            out[0] = (P[1] - z_ref * P[0]) / (trig * plane.kappa);
            out[1] = (P[2] + y_ref * P[0]) / (trig * plane.kappa);
        } else {
            out[0] = fallback0;
            out[1] = fallback1;
        }
    };
    double a[2], b[2];
    const double angle0 = m2 < 0.0 ? 0.0 : kPi;
    probe(angle0, std::cos(angle0), 1.0, 0.0, a);
    const double angle1 = m1 < 0.0 ? -kPi / 2 : kPi / 2;
    probe(angle1, std::sin(angle1), 0.0, 1.0, b);
    double angle = 0.0;
    const double det = a[0] * b[1] - a[1] * b[0];
    if (det == 0.0) {
        angle = M != 0.0 ? std::atan2(m2, m1) + kPi / 2 : 0.0;
    } else {
        const double c1 = (b[1] * m1 - b[0] * m2) / det;
        const double c2 = (a[0] * m2 - a[1] * m1) / det;
        angle = (c1 == 0.0 && c2 == 0.0) ? 0.0 : std::atan2(c2, c1);
    }

    auto cosine_at = [&](double tt) {
        const double dom[2] = {angle, tt};
        double P[4] = {};
        if (!Calc_Domain_Forces(model, dom, group_factor, P)) return 0.0;
        return Cosine3(forces, P);
    };
    const double c0 = cosine_at(t);
    if (c0 < 0.5) {
        const double da = N > 0.0 ? 0.5 : -0.5, db = -da;
        const bool in_a = t + da >= 0.0 && t + da <= 33.0;
        const bool in_b = t + db >= 0.0 && t + db <= 33.0;
        const double ca = in_a ? cosine_at(t + da) : -2.0;
        const double cb = in_b ? cosine_at(t + db) : -2.0;
        double step = 0.0, best = c0;
        if (in_a && (!in_b || ca >= cb)) {
            step = da;
            best = ca;
        } else if (in_b) {
            step = db;
            best = cb;
        }
        if (step != 0.0 && best > c0) {
            t += step;
            for (;;) {
                const double next = t + step;
                if (next < 0.0 || next > 33.0) break;
                const double cn = cosine_at(next);
                if (!(cn > best)) break;
                best = cn;
                t = next;
            }
        }
    }
    domain[0] = angle;
    domain[1] = t;
    c.y_ref = saved_ref[0];
    c.z_ref = saved_ref[1];
    for (int i = 0; i < 4; ++i) c.w[i] = saved_w[i];
}

// ---- Limit-plane iteration.

void Limit_Plane_Callback3(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    Limit_Plane_Callback(*n, x, v, fjac, *ldfjac, iflag);
}

void Limit_Plane_Callback4(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    Limit_Plane_Callback(*n, x, v, fjac, *ldfjac, iflag);
}

int Iterate_Limit_State_Plane(SectionModel* model, const double forces[4],
                              const IterationTolerance* tolerance, double group_factor,
                              const ForceScales*, double y_ref, double z_ref,
                              LimitStateResult* result, uint32_t flags, double target_utilisation) {
    if (result == nullptr) return 0;
    result->status = 1;
    if (model == nullptr || forces == nullptr) return 0;
    IterationContext& c = Iteration_Context();
    int n = Section_Model_Has_Initial_Strains(model) ? 4 : 3;
    const double saved_target_u = c.target_utilisation;
    c.target_utilisation = target_utilisation;

    const double tol = tolerance != nullptr ? tolerance->tolerance : kDefaultTolerance;
    int limit = tolerance != nullptr ? tolerance->max_iterations : kDefaultIterations;
    c.tol2 = tol * tol;
    c.model = model;
    c.group_factor = group_factor;
    c.basis_built = false;
    c.y_ref = y_ref;
    c.z_ref = z_ref;

    bool estimated = false;
    if (!(flags & kIterateWarmStart)) {
        result->plane = StrainPlane{};
        double domain[2];
        Initial_Domain_Parameter_For_Forces(model, forces, domain, group_factor, y_ref, z_ref);
        StrainPlane plane{};
        if (Strain_Plane_For_Domain(model, domain, &plane)) {
            plane.prestrain_factor = 0.0;
            result->plane = plane;
            estimated = true;
        }
    }
    c.model = model;
    if (n == 4 && estimated && forces[3] != 0.0)
        Prestrain_Pre_Iteration(result, forces, target_utilisation);

    for (double& w : c.w) w = 1.0;
    Move_To_Reference(forces, c.target_copy);
    c.target = c.target_copy;

    double x[4], fvec[4] = {}, fjac[16], wa[34];
    Variables_From_Plane(result->plane, x, n);
    double xtol = 0.001 * tol;
    int ld = n, info = 0, iterations = 0, lwa = n == 4 ? 34 : 24;
    Solve_Hybrid(n == 4 ? Limit_Plane_Callback4 : Limit_Plane_Callback3, &n, x, fvec, fjac, &ld,
                 &xtol, &limit, &info, wa, &lwa, &iterations);

    StrainPlane plane = Plane_From_Variables(x, n);
    plane.angle = plane.kappa != 0.0 ? Full_Turn(plane.angle) : 0.0;
    result->plane = plane;
    result->residual = Norm(fvec, n);
    result->status = info + 1;
    result->iterations = iterations;
    Calc_Section_Model_Forces(model, &plane, group_factor, result->forces);
    result->load_ratio = Load_Ratio(forces, result->forces, 4);
    result->utilisation = target_utilisation;
    c.model = nullptr;
    c.target = nullptr;
    c.target_utilisation = saved_target_u;
    return result->status == 0 ? 1 : 0;
}

// ---- Domain iteration.

void Direction_Residual(const double domain[2], const double forces[4], double out[2]) {
    IterationContext& c = Iteration_Context();
    Ensure_Basis();
    double moved[4];
    Move_To_Reference(forces, moved);
    double u[3] = {};
    const double len = Norm(moved, 3);
    if (len > 0.0) {
        for (int i = 0; i < 3; ++i) u[i] = moved[i] / len;
    } else {
        u[0] = domain[1] >= 16.0 ? 1.0 : -1.0;
    }
    out[0] = Dot(u, c.A, 3);
    out[1] = Dot(u, c.B, 3);
}

void Domain_Direction_Callback(int* n, double* x, double* v, double* fjac, int* ldfjac,
                               int* iflag) {
    IterationContext& c = Iteration_Context();
    const int ld = *ldfjac;
    const double t = x[0], angle = x[1];
    (void)n;
    if (*iflag == 1) {
        double r[2] = {};
        if (!Domain_Residual_At(t, angle, r)) {
            v[0] = v[1] = 0.0;
            return;
        }
        v[0] = r[0];
        v[1] = r[1];
        if (r[0] * r[0] + r[1] * r[1] <= c.tol2) *iflag = -1;
    } else if (*iflag == 2) {
        for (int k = 0; k < 4; ++k) fjac[k % 2 + ld * (k / 2)] = 0.0;
        double r0[2], rm[2], ap[2], am[2];
        if (!Domain_Residual_At(t, angle, r0) || !Domain_Residual_At(t - 0.001, angle, rm)) return;
        fjac[0] = (r0[0] - rm[0]) * 1000.0;
        fjac[1] = (r0[1] - rm[1]) * 1000.0;
        if (!Domain_Residual_At(t, angle + 0.001, ap) || !Domain_Residual_At(t, angle - 0.001, am))
            return;
        fjac[ld] = (ap[0] - am[0]) * 500.0;
        fjac[1 + ld] = (ap[1] - am[1]) * 500.0;
    } else if (*iflag == 3) {
        // Near the ends of the domain range the step in t is kept short.
        const double vt = t >= 30.0 ? 33.0 - t : t;
        double s;
        if (t > 3.0 && t < 30.0)
            s = 2.0;
        else if (std::fabs(vt) < 1.0)
            s = 0.5;
        else if (std::fabs(vt) < 4.0)
            s = vt / 2.0;
        else
            s = 2.0;
        const double q = (v[0] / s) * (v[0] / s) + (v[1] * 2.857142857142857) * (v[1] * 2.857142857142857);
        if (q > 1.0000000000000002) {
            const double root = std::sqrt(q);
            v[0] /= root;
            v[1] /= root;
        }
    }
}

int Iterate_Limit_State_Domain(SectionModel* model, const double forces[4],
                               const IterationTolerance* tolerance, double group_factor,
                               const ForceScales*, double y_ref, double z_ref,
                               DomainLimitResult* result, uint32_t flags) {
    if (model == nullptr || forces == nullptr || result == nullptr) return 0;
    IterationContext& c = Iteration_Context();
    const double tol = tolerance != nullptr ? tolerance->tolerance : kDefaultTolerance;
    int limit = tolerance != nullptr ? tolerance->max_iterations : kDefaultIterations;
    c.tol2 = tol * tol;
    c.model = model;
    c.group_factor = group_factor;
    c.basis_built = false;
    c.y_ref = y_ref;
    c.z_ref = z_ref;
    if (!(flags & kIterateWarmStart))
        Initial_Domain_Parameter_For_Forces(model, forces, result->domain, group_factor, y_ref,
                                            z_ref);
    c.model = model;
    for (double& w : c.w) w = 1.0;
    Move_To_Reference(forces, c.target_copy);
    c.target = c.target_copy;

    int n = 2, ld = 2, info = 0, iterations = 0, lwa = 15;
    double x[2] = {result->domain[1], result->domain[0]}, fvec[2] = {}, fjac[4], wa[15];
    double xtol = 0.001 * tol;
    Solve_Hybrid(Domain_Direction_Callback, &n, x, fvec, fjac, &ld, &xtol, &limit, &info, wa, &lwa,
                 &iterations);

    result->residual = Norm(fvec, 2);
    result->domain[1] = x[0];
    result->domain[0] = Full_Turn(x[1]);
    Calc_Domain_Forces(model, result->domain, group_factor, result->forces);
    result->load_ratio = Load_Ratio(forces, result->forces, 3);
    result->status = info + 1;
    result->iterations = iterations;
    c.model = nullptr;
    c.target = nullptr;
    return result->status == 0 ? 1 : 0;
}
