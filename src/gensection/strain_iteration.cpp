// Strain-plane iteration for given forces (equilibrium), and the iteration
// context that all strain-plane iterations share.
//
// The variables are x = (-eps0, kappa_y, kappa_z) and, when the model has
// active initial strains, the plane's fourth value t. The residual is the
// weighted difference of the plane's forces (moments about the centroid) and
// the target; the weights make the weighted target a unit vector. The
// callback declares convergence itself (iflag -1) when the residual norm is
// within the tolerance, so the solver hands back exactly that plane.

#include "gensection/strain_iteration.h"

#include <cmath>

#include "gensection/hybrid_solver.h"
#include "gensection/iteration_context.h"
#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/section_properties.h"
#include "gensection/strain_domains.h"
#include "gensection/strain_plane.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDefaultTolerance = 0.0001;
constexpr int32_t kDefaultIterations = 100;
constexpr uint32_t kAllGroups = 0xfffffff;

IterationContext context;

void Equilibrium_Callback(int n, double* x, double* v, double* fjac, int ld, int* iflag) {
    IterationContext& c = context;
    const StrainPlane plane = Plane_From_Variables(x, n);
    if (*iflag == 1) {
        Count_Force();
        double F[4] = {};
        if (!Calc_Section_Model_Forces(c.model, &plane, c.group_factor, F)) {
            for (int i = 0; i < n; ++i) v[i] = 0.0;
            return;
        }
        const double moved[4] = {c.w[0] * F[0], c.w[1] * (F[1] - c.z_ref * F[0]),
                                 c.w[2] * (F[2] + c.y_ref * F[0]), c.w[3] * F[3]};
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            v[i] = moved[i] - c.target[i];
            sum += v[i] * v[i];
        }
        if (sum <= c.tol2) *iflag = -1;
    } else if (*iflag == 2) {
        if (n == 3) Count_Derivative();
        SectionForces T{};
        const int ok = Calc_Section_Model_Forces_Tangent(c.model, &plane, c.group_factor, &T);
        for (int j = 0; j < n; ++j) {
            const double* s = T.v + 4 + 4 * j;  // derivatives with respect to variable j
            const double sign = j == 0 ? -1.0 : 1.0;
            const double rows[4] = {c.w[0] * s[0], c.w[1] * (s[1] - c.z_ref * s[0]),
                                    c.w[2] * (s[2] + c.y_ref * s[0]), c.w[3] * s[3]};
            for (int i = 0; i < n; ++i) fjac[i + ld * j] = ok ? sign * rows[i] : 0.0;
        }
    }
}

}  // namespace

// ---- The shared context and its helpers.

IterationContext& Iteration_Context() { return context; }

StrainPlane Plane_From_Variables(const double* x, int n) {
    StrainPlane p{};
    p.eps0 = -x[0];
    p.kappa = std::hypot(x[1], x[2]);
    p.angle = p.kappa != 0.0 ? std::atan2(x[2], x[1]) : 0.0;
    p.prestrain_factor = n > 3 ? x[3] : 0.0;
    return p;
}

void Variables_From_Plane(const StrainPlane& plane, double* x, int n) {
    x[0] = -plane.eps0;
    x[1] = plane.kappa * std::cos(plane.angle);
    x[2] = plane.kappa * std::sin(plane.angle);
    if (n > 3) x[3] = plane.prestrain_factor;
}

double Full_Turn(double angle) {
    double a = std::fmod(angle, 2.0 * kPi);
    if (a < 0.0) a += 2.0 * kPi;
    if (a >= 2.0 * kPi) a = 0.0;
    return a;
}

double Norm(const double* v, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += v[i] * v[i];
    return std::sqrt(s);
}

double Dot(const double* a, const double* b, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

StrainPlane Scaled_Plane(const StrainPlane& p, double s) {
    return StrainPlane{p.angle, p.eps0 * s, p.kappa * s, p.prestrain_factor * s};
}

void Move_To_Reference(const double in[4], double out[4]) {
    const double N = in[0];
    out[1] = in[1] - context.z_ref * N;
    out[2] = in[2] + context.y_ref * N;
    out[0] = N;
    out[3] = in[3];
}

bool Plane_Utilisation(SectionModel* model, const StrainPlane& plane, double* u) {
    double r[3];
    if (!Calc_Section_Model_Strain_Ratios(model, &plane, r)) return false;
    *u = r[2];
    return true;
}

void Count_Force() {
    if (context.counting) ++context.force_count;
}
void Count_Derivative() {
    if (context.counting) ++context.derivative_count;
}

void Reset_Iteration_Counters() {
    context.force_count = 0;
    context.derivative_count = 0;
}

void Get_Iteration_Counters(int32_t* force_count, int32_t* derivative_count) {
    if (force_count) *force_count = context.force_count;
    if (derivative_count) *derivative_count = context.derivative_count;
}

int Set_Iteration_Counting(int on) {
    const int previous = context.counting ? 1 : 0;
    context.counting = on != 0;
    return previous;
}

void Get_Equilibrium_Weights(double out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = context.w[i];
}

void Set_Iteration_Model(SectionModel* model, double group_factor) {
    context.model = model;
    context.group_factor = group_factor;
}

// ---- Equilibrium.

void Calc_Equilibrium_Weights(const double target[4]) {
    IterationContext& c = context;
    SectionModelProperties p{};
    Calc_Section_Model_Properties(c.model, kAllGroups, 3, &p);
    const double A = p.v[0], I = std::hypot(p.v[6], p.v[7]), P9 = p.v[9];
    const double a = A > 0.0 ? 1.0 / A : 1.0;
    const double b = I > 0.0 ? 1.0 / I : 1.0;
    const double cc = P9 > 0.0 ? 1.0 / P9 : 1.0;
    const double N = target[0];
    const double My = target[1] - p.v[2] * N, Mz = target[2] + p.v[1] * N;
    const double s = a * N * N + b * (My * My + Mz * Mz) + cc * target[3] * target[3];
    if (!(s > 0.0)) {
        for (double& w : c.w) w = 1.0;
        return;
    }
    c.w[0] = std::sqrt(a / s);
    c.w[1] = c.w[2] = std::sqrt(b / s);
    c.w[3] = std::sqrt(cc / s);
}

void Aim_Iteration_At(const double forces[4]) {
    IterationContext& c = context;
    SectionModelProperties p{};
    Calc_Section_Model_Properties(c.model, kAllGroups, 1, &p);
    c.y_ref = p.v[1];
    c.z_ref = p.v[2];
    Calc_Equilibrium_Weights(forces);
    const double N = forces[0];
    c.target_copy[0] = c.w[0] * N;
    c.target_copy[1] = c.w[1] * (forces[1] - c.z_ref * N);
    c.target_copy[2] = c.w[2] * (forces[2] + c.y_ref * N);
    c.target_copy[3] = c.w[3] * forces[3];
    c.target = c.target_copy;
}

void Initial_Strain_Plane_For_Forces(const double forces[4], StrainPlane* plane) {
    *plane = StrainPlane{0.0, -0.0001, 0.0, 0.0};
    SectionModel* model = context.model;
    if (model == nullptr) return;
    SectionModelProperties p{};
    Calc_Section_Model_Properties(model, kAllGroups, 2, &p);
    Prepare_Section_Model(model, 0);
    const double A = p.v[0], yc = p.v[1], zc = p.v[2], I1 = p.v[6], I2 = p.v[7], alpha = p.v[8];

    // The mean pre-strain of the lines of law types 1 and 2.
    double lo = 0.0, hi = 0.0;
    bool any = false;
    const int n = Count_Section_Groups(model);
    for (int i = 0; i < n; ++i) {
        const SectionGroup* g = Get_Section_Group(model, i);
        if (g == nullptr || g->line == nullptr) continue;
        const uint32_t type = Law_Type(g->line->flags);
        if (type != 1 && type != 2) continue;
        const double e = g->line->eval.prestrain.eps0;
        if (!any || e < lo) lo = e;
        if (!any || e > hi) hi = e;
        any = true;
    }
    if (any) plane->eps0 -= (lo + hi) / 2.0;

    const double N = forces[0];
    const double My = forces[1] - zc * N, Mz = forces[2] + yc * N;
    const double inv1 = I1 > 0.0 ? 1.0 / I1 : 1.0, inv2 = I2 > 0.0 ? 1.0 / I2 : 1.0;
    const double c1 = (Mz * std::sin(alpha) + My * std::cos(alpha)) * inv1;
    const double c2 = (Mz * std::cos(alpha) - My * std::sin(alpha)) * inv2;
    if (c1 != 0.0 || c2 != 0.0) {
        plane->angle = std::atan2(c2, c1) + alpha;
        const double r = std::hypot(I1, I2) * (A > 0.0 ? 1.0 / A : 1.0);
        plane->kappa = r >= 9.999999999999999e-05 ? 0.01 / std::sqrt(r) : 1.0;
    }
    plane->eps0 -= plane->kappa * (yc * std::cos(plane->angle) + zc * std::sin(plane->angle));
}

void Equilibrium_Callback3(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    Equilibrium_Callback(*n, x, v, fjac, *ldfjac, iflag);
}

void Equilibrium_Callback4(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    Equilibrium_Callback(*n, x, v, fjac, *ldfjac, iflag);
}

int Iterate_Section_Model_Equilibrium(SectionModel* model, const double forces[4],
                                      const IterationTolerance* tolerance, double group_factor,
                                      EquilibriumResult* result, uint32_t flags) {
    if (model == nullptr || forces == nullptr || result == nullptr) return 0;
    IterationContext& c = context;
    const double tol = tolerance != nullptr ? tolerance->tolerance : kDefaultTolerance;
    int limit = tolerance != nullptr ? tolerance->max_iterations : kDefaultIterations;
    c.tol2 = tol * tol;
    c.model = model;
    c.group_factor = group_factor;

    Aim_Iteration_At(forces);

    if (!(flags & kIterateWarmStart)) Initial_Strain_Plane_For_Forces(forces, &result->plane);

    int n = Section_Model_Has_Initial_Strains(model) ? 4 : 3;
    double x[4], fvec[4] = {}, fjac[16], wa[34];
    Variables_From_Plane(result->plane, x, n);
    double xtol = 0.001 * tol;
    int ld = n, info = 0, iterations = 0, lwa = n == 4 ? 34 : 24;
    Solve_Hybrid(n == 4 ? Equilibrium_Callback4 : Equilibrium_Callback3, &n, x, fvec, fjac, &ld,
                 &xtol, &limit, &info, wa, &lwa, &iterations);

    StrainPlane plane = Plane_From_Variables(x, n);
    plane.angle = plane.kappa != 0.0 ? Full_Turn(plane.angle) : 0.0;
    result->plane = plane;
    result->residual = Norm(fvec, n);
    result->iterations = iterations;
    result->status = info + 1;
    c.model = nullptr;
    c.target = nullptr;
    return result->status == 0 ? 1 : 0;
}
