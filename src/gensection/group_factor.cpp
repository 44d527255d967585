// Required factor of the variable groups (contract in group_factor.h).
//
// The search works on g(p) = load_ratio(p) / gamma(p) - 1, the relative
// reserve of the limit state at group factor p over gamma times the forces:
// g rises with p. It brackets the root between a lower state (at first p 0,
// g -1) and an upper state (at first p_max), steps by regula falsi with the
// Anderson-Bjorck reduction of the lower value while the root stays on one
// side, and, once the upper value has settled (|g_hi - g_ref| below a step
// limit that halves after every failed try), tries a hybrid iteration on the
// strain plane and ln p together, which closes in on the root directly.

#include "gensection/group_factor.h"

#include <cmath>

#include "gensection/hybrid_solver.h"
#include "gensection/iteration_context.h"
#include "gensection/section_forces.h"
#include "gensection/section_properties.h"

namespace {

constexpr uint32_t kAllGroups = 0xfffffff;
constexpr double kSmallestFactor = 1e-10;
// Regula falsi with the reduction closes a bracket in a few dozen passes; a
// search that has not done so by then is not converging and ends as failed.
constexpr int kBracketPasses = 200;

// The module values the callback reads beside the iteration context.
struct GroupFactorValues {
    double gamma = 0.0;  // the given one; not positive: from the steel strain
    double p_min = 0.0, p_max = 0.0;
    double ln_min = 0.0, ln_max = 0.0;
};
GroupFactorValues values;

double Gamma_From_Steel_Strain(double e) {
    if (e > 3.000000000000001) return 1.75;
    const double f = e * 0.11666666666666665;
    return f < 0.0 ? 2.1 : 2.1 - f;
}

double Clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }

double Factor_Of(const double* x) { return std::exp(Clamp(x[3], values.ln_min, values.ln_max)); }

double Gamma_Of(SectionModel* model, const StrainPlane& plane) {
    double gamma = values.gamma;
    Limit_State_Safety_Factor(model, &plane, values.gamma, &gamma, nullptr);
    return gamma;
}

// The forces of the plane at p, weighted and moved to the reference point.
bool Weighted_Forces(const StrainPlane& plane, double p, double Fw[4]) {
    IterationContext& c = Iteration_Context();
    double F[4] = {};
    if (!Calc_Section_Model_Forces(c.model, &plane, p, F)) return false;
    Fw[0] = c.w[0] * F[0];
    Fw[1] = c.w[1] * (F[1] - c.z_ref * F[0]);
    Fw[2] = c.w[2] * (F[2] + c.y_ref * F[0]);
    Fw[3] = c.w[3] * F[3];
    return true;
}

// 1 - U2 of the plane, 0 when the ratios cannot be had.
double Utilisation_Residual(const StrainPlane& plane) {
    double u = 0.0;
    return Plane_Utilisation(Iteration_Context().model, plane, &u) ? 1.0 - u : 0.0;
}

void Jacobian(double* x, double* fjac, int ld) {
    IterationContext& c = Iteration_Context();
    const StrainPlane plane = Plane_From_Variables(x, 3);
    const double p = Factor_Of(x);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) fjac[i + ld * j] = 0.0;
    SectionForces T{};
    double F0[4], F1[4];
    if (!Calc_Section_Model_Forces_Tangent(c.model, &plane, p, &T) || !Weighted_Forces(plane, p, F0) ||
        !Weighted_Forces(plane, 1.1 * p, F1))
        return;
    for (int j = 0; j < 3; ++j) {
        const double* s = T.v + 4 + 4 * j;
        const double sign = j == 0 ? -1.0 : 1.0;
        const double rows[3] = {c.w[0] * s[0], c.w[1] * (s[1] - c.z_ref * s[0]),
                                c.w[2] * (s[2] + c.y_ref * s[0])};
        for (int i = 0; i < 3; ++i) fjac[i + ld * j] = sign * rows[i];
    }
    const double p_c = Clamp(p, values.p_min, values.p_max);
    const double scale = p_c * p != 0.0 ? 10.0 / (p_c * p) : 0.0;
    for (int i = 0; i < 3; ++i) fjac[i + ld * 3] = (F1[i] - F0[i]) * scale;
    // The utilisation row by central differences on the plane variables.
    for (int j = 0; j < 3; ++j) {
        double xp[4] = {x[0], x[1], x[2], x[3]}, xm[4] = {x[0], x[1], x[2], x[3]};
        xp[j] += 0.001;
        xm[j] -= 0.001;
        const double up = Utilisation_Residual(Plane_From_Variables(xp, 3));
        const double um = Utilisation_Residual(Plane_From_Variables(xm, 3));
        fjac[3 + ld * j] = (up - um) * 500.0;
    }
}

// One hybrid iteration from the start plane and p. Fills the result as the
// contract of the search says and returns true when it converged.
bool Hybrid_At_Bracket(SectionModel* model, const double forces[4], const IterationTolerance* tolerance,
                       const StrainPlane& start, double p, LimitStateResult* result) {
    IterationContext& c = Iteration_Context();
    result->status = 1;
    result->group_factor = p;
    result->plane = start;
    c.model = model;
    c.tol2 = tolerance != nullptr ? tolerance->tolerance * tolerance->tolerance : 1e-8;

    Aim_Iteration_At(forces);

    int n = 4, ld = 4, info = 0, iterations = 0, lwa = 34;
    double x[4], fvec[4] = {}, fjac[16], wa[34];
    Variables_From_Plane(start, x, 3);
    const double p_c = Clamp(p, values.p_min, values.p_max);
    x[3] = Clamp(std::log(p_c > kSmallestFactor ? p_c : kSmallestFactor), values.ln_min, values.ln_max);
    double xtol = tolerance != nullptr ? 0.001 * tolerance->tolerance : 1.0000000000000001e-07;
    int limit = tolerance != nullptr ? tolerance->max_iterations : 100;
    Solve_Hybrid(Group_Factor_Callback, &n, x, fvec, fjac, &ld, &xtol, &limit, &info, wa, &lwa, &iterations);

    result->status = info + 1;
    result->residual = Norm(fvec, 4);
    const double found = Factor_Of(x);
    result->group_factor = found;
    result->factor_status = kGroupFactorFound;
    StrainPlane plane = Plane_From_Variables(x, 3);
    plane.angle = plane.kappa != 0.0 ? Full_Turn(plane.angle) : 0.0;
    result->plane = plane;
    result->iterations = iterations;
    double F[4] = {};
    Calc_Section_Model_Forces(model, &plane, found, F);
    for (int i = 0; i < 4; ++i) result->forces[i] = F[i];
    const double FF = Dot(forces, forces, 3);
    result->load_ratio = FF != 0.0 ? Dot(forces, F, 3) / FF : 0.0;
    c.model = nullptr;
    c.target = nullptr;
    return result->status == 0;
}

// One bracketing state of the factor search.
struct FactorState {
    double p, g;
    LimitStateResult record;
};

StrainPlane Interpolated_Plane(const FactorState& lo, const FactorState& hi, double w) {
    const StrainPlane& a = lo.record.plane;
    const StrainPlane& b = hi.record.plane;
    StrainPlane s{};
    s.eps0 = w * a.eps0 + (1.0 - w) * b.eps0;
    const double ky = w * a.kappa * std::cos(a.angle) + (1.0 - w) * b.kappa * std::cos(b.angle);
    const double kz = w * a.kappa * std::sin(a.angle) + (1.0 - w) * b.kappa * std::sin(b.angle);
    s.kappa = std::hypot(ky, kz);
    s.angle = s.kappa != 0.0 ? std::atan2(kz, ky) : 0.0;
    s.prestrain_factor = 0.0;
    return s;
}

// A limit-state search at p from the plane in the result (warm), then cold.
bool Search_At(SectionModel* model, const double forces[4], double p, const IterationTolerance* tolerance,
               LimitStateResult* result, int* total) {
    int ok = Search_Section_Model_Limit_State(model, forces, p, tolerance, result, kIterateWarmStart, 1.0);
    *total += result->iterations;
    if (ok) return true;
    ok = Search_Section_Model_Limit_State(model, forces, p, tolerance, result, 0, 1.0);
    *total += result->iterations;
    return ok != 0;
}

int Finish(LimitStateResult* result, int32_t factor_status, double group_factor, int total) {
    result->factor_status = factor_status;
    result->group_factor = group_factor;
    result->iterations = total;
    return result->status == 0 ? 1 : 0;
}

}  // namespace

int Limit_State_Safety_Factor(SectionModel* model, const StrainPlane* plane, double given_gamma,
                              double* gamma, SectionModelExtremes* extremes) {
    if (gamma != nullptr) *gamma = given_gamma;
    if (model == nullptr || plane == nullptr) return 0;
    const bool from_strain = !(given_gamma > 0.0);
    int status = 1;
    SectionModelExtremes ex{};
    if (extremes != nullptr || (from_strain && gamma != nullptr)) {
        status = Calc_Section_Model_Extremes(model, plane, &ex);
        if (extremes != nullptr) *extremes = ex;
    }
    if (gamma != nullptr && from_strain) *gamma = Gamma_From_Steel_Strain(ex.v[4]);
    return status;
}

void Group_Factor_Callback(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    IterationContext& c = Iteration_Context();
    if (*iflag == 1) {
        Count_Force();
        const StrainPlane plane = Plane_From_Variables(x, 3);
        const double p = Factor_Of(x);
        const double gamma = Gamma_Of(c.model, plane);
        const double r_u = Utilisation_Residual(plane);
        double Fw[4] = {};
        if (!Weighted_Forces(plane, p, Fw)) {
            for (int i = 0; i < *n; ++i) v[i] = 0.0;
            return;
        }
        v[0] = Fw[0] - gamma * c.target[0];
        v[1] = Fw[1] - gamma * c.target[1];
        v[2] = Fw[2] - gamma * c.target[2];
        v[3] = r_u;
        if (Dot(v, v, 4) <= c.tol2) *iflag = -1;
    } else if (*iflag == 2) {
        Count_Derivative();
        Jacobian(x, fjac, *ldfjac);
    }
}

int Solve_Section_Model_Equilibrium(SectionModel* model, const SectionForces4* forces,
                                    const GroupFactorRange* range, const IterationTolerance* tolerance,
                                    LimitStateResult* result) {
    if (result != nullptr) result->status = 1;
    if (model == nullptr || forces == nullptr || range == nullptr || result == nullptr) return 0;
    const double* F = forces->v;
    const double p_min = range->p_min > 0.0 ? range->p_min : 0.0;
    const double p_max = range->p_max > p_min ? range->p_max : p_min;
    values.gamma = range->gamma;
    values.p_min = p_min;
    values.p_max = p_max;
    values.ln_min = std::log(p_min > kSmallestFactor ? p_min : kSmallestFactor);
    values.ln_max = std::log(p_max > kSmallestFactor ? p_max : kSmallestFactor);

    // The limit state at p_max decides whether a search is needed.
    if (!Find_Section_Model_Limit_State(model, F, p_max, tolerance, result, 0))
        return Finish(result, kGroupFactorSearchFailed, p_max, 0);
    int total = result->iterations;
    const double q = result->load_ratio / Gamma_Of(model, result->plane);
    if (q < 0.999) return Finish(result, kGroupFactorMaxShort, p_max, total);
    if (q <= 1.001) return Finish(result, kGroupFactorFound, p_max, total);

    FactorState hi{p_max, q - 1.0, *result};
    FactorState lo{0.0, -1.0, *result};
    lo.record.plane.eps0 = 0.0;
    lo.record.plane.kappa = 0.0;
    double g_ref = -1.0, step_limit = 3.0;
    for (int pass = 0;; ++pass) {
        if (pass == kBracketPasses) return Finish(result, kGroupFactorSearchFailed, hi.p, total);
        const double a = lo.p < hi.p ? lo.p : hi.p;
        const double b = lo.p < hi.p ? hi.p : lo.p;
        const double tp = (a + 1.0) * 0.001;
        const FactorState& at_b = lo.p < hi.p ? hi : lo;
        // The lower bound is tested first: a section that suffices at p_min
        // closes its bracket there too, and then p_min is the answer.
        if (b <= p_min + tp) {
            *result = at_b.record;
            double p = b;
            if (b < p_min - tp) {
                LimitStateResult at_min = at_b.record;
                if (Search_At(model, F, p_min, tolerance, &at_min, &total)) {
                    *result = at_min;
                    p = p_min;
                }
            }
            return Finish(result, kGroupFactorMinSuffices, p, total);
        }
        if (b - a <= tp) {
            *result = at_b.record;
            return Finish(result, kGroupFactorFound, b, total);
        }

        const double w = hi.g / (hi.g - lo.g);
        const double p = w * lo.p + (1.0 - w) * hi.p;
        const StrainPlane start = Interpolated_Plane(lo, hi, w);
        if (std::fabs(hi.g - g_ref) < step_limit) {
            LimitStateResult hybrid = *result;
            const bool converged = Hybrid_At_Bracket(model, F, tolerance, start, p, &hybrid);
            total += hybrid.iterations;
            if (converged) {
                *result = hybrid;
                return Finish(result, kGroupFactorFound, hybrid.group_factor, total);
            }
            step_limit *= 0.5;
        }

        result->plane = start;
        if (!Search_At(model, F, p, tolerance, result, &total))
            return Finish(result, kGroupFactorSearchFailed, p, total);
        const double g = result->load_ratio / Gamma_Of(model, result->plane) - 1.0;
        if (std::fabs(g) <= 0.001) return Finish(result, kGroupFactorFound, p, total);
        if ((hi.g < 0.0) != (g < 0.0)) {
            lo = hi;
            g_ref = hi.g;
        } else {
            lo.g *= g / hi.g >= 1.0 ? 0.5 : 1.0 - g / hi.g;
        }
        hi = FactorState{p, g, *result};
    }
}
