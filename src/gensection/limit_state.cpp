// Limit-state search: the strain plane at which the section reaches its limit
// strains (or a fraction of them) under forces proportional to the target,
// and the load ratio. Three ways in turn: the limit-plane iteration, the
// domain iteration, and a search over the load level with an equilibrium
// iteration at each level that brackets the target utilisation.
//
// A target far below the section's capacity is enlarged first (prescale) so
// that the iterations work on sensible magnitudes; every ratio handed back is
// multiplied by the prescale factor, so it refers to the caller's target.

#include <cmath>

#include "gensection/iteration_context.h"
#include "gensection/section_forces.h"
#include "gensection/strain_domains.h"
#include "gensection/strain_iteration.h"
#include "gensection/strain_plane.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLevelPasses = 100;

// A ratio referred back to the caller's target; the marker of an unbounded
// direction stays the marker.
double Unscale(double ratio, double prescale) {
    return ratio == kLoadRatioUnbounded ? ratio : ratio * prescale;
}

// One bracketing state of the load-level search.
struct LevelState {
    bool set = false;
    double u = -1.0, h = -1.0, residual = 0.0;
    StrainPlane plane{};
};

StrainPlane Interpolated(const LevelState& lo, const LevelState& hi, double h) {
    const double w = (h - lo.h) / (hi.h - lo.h);
    StrainPlane p{};
    p.eps0 = w * hi.plane.eps0 + (1 - w) * lo.plane.eps0;
    p.prestrain_factor = w * hi.plane.prestrain_factor + (1 - w) * lo.plane.prestrain_factor;
    const double ky = w * hi.plane.kappa * std::cos(hi.plane.angle) +
                      (1 - w) * lo.plane.kappa * std::cos(lo.plane.angle);
    const double kz = w * hi.plane.kappa * std::sin(hi.plane.angle) +
                      (1 - w) * lo.plane.kappa * std::sin(lo.plane.angle);
    p.kappa = std::hypot(ky, kz);
    p.angle = p.kappa != 0.0 ? std::atan2(kz, ky) : 0.0;
    return p;
}

// Scales, reference point and prescale of a search; F becomes the prescaled
// target.
double Prepare_Search(SectionModel* model, const double forces[4], double group_factor,
                      ForceScales* scales, double* y_ref, double* z_ref, double F[4]) {
    for (int i = 0; i < 4; ++i) F[i] = forces[i];
    Calc_Limit_State_Scales(model, forces, scales, group_factor, y_ref, z_ref);
    const double s = 0.001 * Norm(scales->v, 4);
    const double f = Norm(F, 4);
    double prescale = 1.0;
    if (f < s) {
        prescale = s >= 1e6 * f ? 1e6 : s / f;
        for (int i = 0; i < 4; ++i) F[i] *= prescale;
    }
    return prescale;
}

}  // namespace

void Calc_Limit_State_Scales(SectionModel* model, const double forces[4], ForceScales* scales,
                             double group_factor, double* y_ref, double* z_ref) {
    double yr = 0.0, zr = 0.0;
    double S[4] = {std::fabs(forces[0]), 0.0, 0.0, std::fabs(forces[3])};
    double P[4] = {};
    const double uniform[2] = {0.0, forces[0] > 0.0 ? 33.0 : 0.0};
    if (Calc_Domain_Forces(model, uniform, group_factor, P)) {
        if (std::fabs(P[0]) > 1e-6 * std::hypot(P[1], P[2])) {
            yr = -P[2] / P[0];
            zr = P[1] / P[0];
        }
        S[0] = std::fmax(S[0], std::fabs(P[0]));
        S[3] = std::fmax(S[3], std::fabs(P[3]));
    }
    if (Section_Model_Has_Initial_Strains(model)) {
        double q = forces[3] < 0.0 ? 10.0 : -10.0;
        StrainPlane Q{0.0, 0.0, 0.0, q};
        double r[3];
        if (Calc_Section_Model_Strain_Ratios(model, &Q, r) && r[2] > 0.0) Q.prestrain_factor = q / r[2];
        double FQ[4] = {};
        Calc_Section_Model_Forces(model, &Q, group_factor, FQ);
        S[3] = std::fmax(S[3], std::fabs(FQ[3]));
    }
    const double m1 = forces[1] - zr * forces[0], m2 = forces[2] + yr * forces[0];
    S[1] = std::fabs(m1);
    S[2] = std::fabs(m2);
    const double about_y[2] = {m1 < 0.0 ? -kPi / 2 : kPi / 2, 12.0};
    if (Calc_Domain_Forces(model, about_y, group_factor, P))
        S[1] = std::fmax(S[1], std::fabs(P[1] - zr * P[0]));
    const double about_z[2] = {m2 >= 0.0 ? kPi : 0.0, 12.0};
    if (Calc_Domain_Forces(model, about_z, group_factor, P))
        S[2] = std::fmax(S[2], std::fabs(P[2] + yr * P[0]));
    if (scales) {
        for (int i = 0; i < 4; ++i) scales->v[i] = S[i];
    }
    if (y_ref) *y_ref = yr;
    if (z_ref) *z_ref = zr;
}

int Search_Section_Model_Limit_State(SectionModel* model, const double forces[4],
                                     double group_factor, const IterationTolerance* tolerance,
                                     LimitStateResult* result, uint32_t flags,
                                     double target_utilisation) {
    if (model == nullptr || forces == nullptr || result == nullptr) return 0;
    result->load_ratio = -1.0;
    ForceScales scales{};
    double y_ref = 0.0, z_ref = 0.0, F[4];
    const double prescale = Prepare_Search(model, forces, group_factor, &scales, &y_ref, &z_ref, F);
    int total = 0;

    // 1. The limit-plane iteration.
    int ok = Iterate_Limit_State_Plane(model, F, tolerance, group_factor, &scales, y_ref, z_ref,
                                       result, flags, target_utilisation);
    total += result->iterations;
    if (ok && result->load_ratio >= 0.0) {
        result->load_ratio = Unscale(result->load_ratio, prescale);
        result->iterations = total;
        return 1;
    }
    double h = 1.0, bound = 0.1;
    if (!ok && result->load_ratio > 0.0 && result->residual < 0.1) {
        h = result->load_ratio / 2.0;
        bound = result->residual;
    }
    if (flags & kSearchPlaneOnly) {
        result->load_ratio = Unscale(result->load_ratio, prescale);
        result->iterations = total;
        return ok ? 1 : 0;  // converged here means a negative ratio
    }

    // 2. The domain iteration.
    if (!(flags & kSearchNoDomain)) {
        DomainLimitResult dom{};
        dom.status = 1;
        const int dok =
            Iterate_Limit_State_Domain(model, F, tolerance, group_factor, &scales, y_ref, z_ref, &dom, 0);
        total += dom.iterations;
        if (dok && dom.load_ratio >= 0.0) {
            StrainPlane plane{};
            double U2 = -1.0;
            if (Strain_Plane_For_Domain(model, dom.domain, &plane) &&
                Plane_Utilisation(model, plane, &U2) && std::fabs(U2 - 1.0) <= 0.001) {
                result->plane = plane;
                for (int i = 0; i < 4; ++i) result->forces[i] = dom.forces[i];
                result->residual = dom.residual;
                result->load_ratio = Unscale(dom.load_ratio, prescale);
                result->utilisation = U2;
                result->status = 0;
                result->iterations = total;
                return 1;
            }
        } else if (!dok && dom.load_ratio > 0.0 && dom.residual < bound) {
            h = dom.load_ratio / 2.0;
        }
    }

    // 3. The load-level search.
    LevelState lo, hi;
    bool near = false;
    const double tu = target_utilisation;
    for (int pass = 0; pass < kLevelPasses; ++pass) {
        const double G[4] = {h * F[0], h * F[1], h * F[2], h * F[3]};
        EquilibriumResult eq{};
        eq.status = 1;
        uint32_t eq_flags = 0;
        if (lo.set && hi.set) {
            eq.plane = Interpolated(lo, hi, h);
            eq_flags = kIterateWarmStart;
        } else if (lo.set || hi.set) {
            const LevelState& one = lo.set ? lo : hi;
            eq.plane = Scaled_Plane(one.plane, h / one.h);
            eq_flags = kIterateWarmStart;
        }
        const int eok = Iterate_Section_Model_Equilibrium(model, G, tolerance, group_factor, &eq, eq_flags);
        total += eq.iterations;
        if (!eok) {
            h = lo.set ? 0.75 * lo.h + 0.25 * h : h / 4.0;
            continue;
        }
        double u = 0.0;
        const bool classified = Plane_Utilisation(model, eq.plane, &u) != 0;
        if (classified) {
            if (std::fabs(tu - u) <= 3.0 * tu) near = true;
            LevelState& state = u <= tu ? lo : hi;
            state.set = true;
            state.u = u;
            state.h = h;
            state.plane = eq.plane;
            state.residual = eq.residual;
        }

        if (near) {
            result->plane = eq.plane;
            const int pok = Iterate_Limit_State_Plane(model, F, tolerance, group_factor, &scales, y_ref,
                                                      z_ref, result, flags | kIterateWarmStart, tu);
            if (pok && result->load_ratio >= 0.0) {
                total += result->iterations;
                result->load_ratio = Unscale(result->load_ratio, prescale);
                result->iterations = total;
                return 1;
            }
        }

        if (lo.set && hi.set) {
            if (hi.h - lo.h < 0.01 * lo.h || tu - lo.u < 0.01 * tu) break;
            const double w = (tu - lo.u) / (hi.u - lo.u);
            h = (1 - w) * lo.h + w * hi.h;
        } else if (hi.set) {
            const double hp = hi.h * tu / hi.u;
            h = hp < h ? hp : 0.75 * h;
        } else if (lo.set) {
            const double hp = lo.u > 0.0 ? lo.h * tu / lo.u : 2.0 * h;
            h = hp > h ? hp : 1.25 * h;
        } else {
            h = 2.0 * h;
        }
    }

    if (!lo.set) {
        if (result->load_ratio != -1.0) result->load_ratio = Unscale(result->load_ratio, prescale);
        // A failed search never reads as converged, even when its last plane
        // iteration converged onto the opposite direction.
        if (result->status == 0) result->status = 1;
        result->iterations = total;
        return 0;
    }
    result->plane = lo.plane;
    Calc_Section_Model_Forces(model, &lo.plane, group_factor, result->forces);
    const double FF = Dot(F, F, 4);
    result->load_ratio = (FF != 0.0 ? Dot(F, result->forces, 4) / FF : 0.0) * prescale;
    result->status = 0;
    result->residual = lo.residual;
    result->utilisation = lo.u;
    result->iterations = total;
    return 1;
}

int Find_Section_Model_Limit_State(SectionModel* model, const double forces[4],
                                   double group_factor, const IterationTolerance* tolerance,
                                   LimitStateResult* result, uint32_t flags) {
    return Search_Section_Model_Limit_State(model, forces, group_factor, tolerance, result, flags, 1.0);
}

int Find_Section_Model_Equilibrium(SectionModel* model, const double forces[4],
                                   double group_factor, const IterationTolerance* tolerance,
                                   EquilibriumResult* result, uint32_t flags) {
    if (result == nullptr) return 0;
    result->status = 1;
    if (model == nullptr) return 0;
    int total = 0;
    if (forces != nullptr) {
        const int ok = Iterate_Section_Model_Equilibrium(model, forces, tolerance, group_factor, result, flags);
        total += result->iterations;
        if (ok) return 1;
    }
    if (flags & kEquilibriumNoRetry) return 0;

    LimitStateResult limit{};
    const int found = Search_Section_Model_Limit_State(model, forces, group_factor, tolerance, &limit, 0, 1.0);
    total += limit.iterations;
    int ok = found;
    if (found && limit.load_ratio != 0.0) {
        const double table[4] = {8.0, 4.0, 2.0, 1.0};
        for (double scale : table) {
            const double c = 1.0 / (limit.load_ratio * scale);
            result->status = 1;
            result->plane = StrainPlane{limit.plane.angle, c * limit.plane.eps0, c * limit.plane.kappa,
                                        c * limit.plane.prestrain_factor};
            Set_Law_Prestrain_Factor(c);
            ok = Iterate_Section_Model_Equilibrium(model, forces, tolerance, group_factor, result,
                                                   kIterateWarmStart);
            Set_Law_Prestrain_Factor(1.0);
            total += result->iterations;
            if (ok) break;
        }
    }
    result->iterations = total;
    return ok;
}

int Find_Limit_State_Domain(SectionModel* model, const double forces[4], double group_factor,
                            const IterationTolerance* tolerance, DomainLimitResult* result,
                            uint32_t flags) {
    if (model == nullptr || forces == nullptr || result == nullptr) return 0;
    result->status = 1;
    ForceScales scales{};
    double y_ref = 0.0, z_ref = 0.0, F[4];
    const double prescale = Prepare_Search(model, forces, group_factor, &scales, &y_ref, &z_ref, F);
    const int ok = Iterate_Limit_State_Domain(model, F, tolerance, group_factor, &scales, y_ref, z_ref,
                                              result, flags);
    result->load_ratio = Unscale(result->load_ratio, prescale);
    return ok;
}
