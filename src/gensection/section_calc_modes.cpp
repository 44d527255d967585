// The calculation modes of a reinforced general section model.

#include "gensection/section_calc_modes.h"

#include <cmath>

#include "gensection/group_factor.h"
#include "gensection/section_forces.h"
#include "gensection/section_properties.h"
#include "gensection/strain_domains.h"
#include "gensection/strain_iteration.h"
#include "gensection/strain_plane.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 57.29577951308232;
constexpr double kUnset = 1e10;
constexpr int kCirclePoints = 32;

// Every mode iterates to this tolerance and step limit.
const IterationTolerance kModeTolerance{1e-6, 100};

struct ConcreteReference {
    double A, y, z;
};

bool Concrete_Reference(SectionModel* model, ConcreteReference* c) {
    SectionModelProperties p{};
    if (!Calc_Section_Model_Properties(model, 1, 1, &p)) return false;
    *c = ConcreteReference{p.v[0], p.v[1], p.v[2]};
    return true;
}

// The reference point as above, also written into the result's centroid.
bool Stored_Reference(SectionModel* model, ConcreteReference* c, SectionCalcResult* r) {
    if (!Concrete_Reference(model, c)) return false;
    r->values[kCalcCentroidY] = c->y;
    r->values[kCalcCentroidZ] = c->z;
    return true;
}

void To_Origin(double forces[4], const ConcreteReference& c) {
    forces[1] += forces[0] * c.z;
    forces[2] -= forces[0] * c.y;
}

// Slots 3 to 5: the forces scaled by s, moments about (y, z).
void Store_Forces(const double f[4], double s, double y, double z, SectionCalcResult* r) {
    const double N = s * f[0];
    r->values[kCalcN] = N;
    r->values[kCalcMy] = s * f[1] - N * z;
    r->values[kCalcMz] = s * f[2] + N * y;
}

bool Store_Extremes(SectionModel* model, const StrainPlane& plane, SectionCalcResult* r) {
    SectionModelExtremes e{};
    if (!Calc_Section_Model_Extremes(model, &plane, &e)) return false;
    r->values[kCalcSteelMin] = e.v[3];
    r->values[kCalcConcreteMin] = e.v[1];
    r->values[kCalcConcreteMax] = e.v[2];
    r->values[kCalcSteelMax] = e.v[4];
    return true;
}

// Modes 1 to 3 after their plane: extremes, forces, neutral axis, points.
bool Common_Tail(SectionModel* model, const StrainPlane& plane, const ConcreteReference& c,
                 SectionCalcResult* r, bool with_forces) {
    r->values[kCalcEps0] = plane.eps0;
    r->values[kCalcAngle] = plane.angle * kDegrees;
    if (!Store_Extremes(model, plane, r)) return false;
    if (with_forces) {
        double f[4] = {};
        if (!Calc_Section_Model_Forces(model, &plane, 1.0, f)) return false;
        Store_Forces(f, 1.0, c.y, c.z, r);
    }
    double axis[3] = {};
    if (!Strain_Plane_Neutral_Axis(model, &plane, axis)) return false;
    r->values[kCalcAxisAngle] = axis[0] * kDegrees;
    r->values[kCalcAxisY] = axis[1];
    r->values[kCalcAxisZ] = axis[2];
    return Eval_Section_Model_Points(model, &plane, r) != 0;
}

// Runs item(i) for the items 0 .. n-1 of a group; false for none and as soon
// as one gives false.
template <class Item>
bool Each_Group_Item(int n, Item item) {
    if (n <= 0) return false;
    for (int i = 0; i < n; ++i)
        if (!item(i)) return false;
    return true;
}

// The points of a group in evaluation order; stops (false) when visit does,
// at a missing member and at an empty or unknown group.
template <class Visit>
bool Walk_Group_Points(const SectionGroup* group, Visit visit) {
    switch (group->kind) {
        case kPointGroup:
            return Each_Group_Item(Count_Group_Points(group), [&](int i) {
                const GroupPoint* p = Get_Group_Point(group, i);
                return p != nullptr && p->node != nullptr && visit(p->node->y, p->node->z);
            });
        case kAreaGroup:
            return Each_Group_Item(Count_Group_Edges(group), [&](int i) {
                const SectionEdge* e = Get_Group_Edge(group, i);
                return e != nullptr && e->start != nullptr && visit(e->start->y, e->start->z);
            });
        case kCircleGroup: {
            if (group->centre == nullptr) return false;
            // The 32-gon of the circle's area; a negative radius runs the
            // other way round.
            const double step = (group->radius < 0.0 ? -2.0 : 2.0) * kPi / kCirclePoints;
            const double R = std::fabs(group->radius) * std::sqrt(step / std::sin(step));
            for (int i = 0; i < kCirclePoints; ++i)
                if (!visit(group->centre->y + R * std::cos(i * step), group->centre->z + R * std::sin(i * step)))
                    return false;
            return true;
        }
        case kLineGroup:
            return Each_Group_Item(Count_Group_Lines(group), [&](int i) {
                const GroupLine* l = Get_Group_Line(group, i);
                return l != nullptr && l->edge != nullptr && l->edge->start != nullptr && l->edge->end != nullptr &&
                       visit(l->edge->start->y, l->edge->start->z) && visit(l->edge->end->y, l->edge->end->z);
            });
        default:
            return false;
    }
}

bool Is_Concrete_Kind(int32_t kind) { return kind == kAreaGroup || kind == kCircleGroup; }

}  // namespace

double Xs_Model_Calc_Mode4_Safety_Factor(double steel_strain, double given) {
    if (given >= 0.0001) return given;
    if (steel_strain >= 3.000000000000001) return 1.75;
    if (steel_strain >= 0.0) return 2.1 - 0.11666666666666665 * steel_strain;
    return 2.1;
}

int Eval_Section_Model_Points(SectionModel* model, const StrainPlane* plane, SectionCalcResult* result) {
    if (model == nullptr || plane == nullptr || result == nullptr) return 0;
    int k = 0;
    const int groups = Count_Section_Groups(model);
    for (int g = 0; g < groups; ++g) {
        const SectionGroup* group = Get_Section_Group(model, g);
        if (group == nullptr) return 0;
        const bool ok = Walk_Group_Points(group, [&](double y, double z) {
            // The block holds 256 points; a model with more cannot be reported.
            if (k >= kSectionCalcPoints) return false;
            double eps = 0.0, sigma = 0.0;
            Strain_At_Point(model, plane, y, z, &eps);
            Stress_Strain_Line_Stress(group->line, eps, &sigma);
            result->values[kSectionCalcStressSlot + k] = sigma;
            result->values[kSectionCalcStrainSlot + k] = eps;
            ++k;
            return true;
        });
        if (!ok) return 0;
    }
    return 1;
}

int Find_Section_Extreme_Fibres(SectionModel* model, const StrainPlane* plane, SectionCalcResult* result) {
    if (model == nullptr || plane == nullptr || result == nullptr) return 0;
    double* v = result->values;
    const int groups = Count_Section_Groups(model);
    if (groups <= 0) {
        v[kLeverConcretePoint] = v[kLeverConcretePoint + 1] = kUnset;
        v[kLeverSteelPoint] = v[kLeverSteelPoint + 1] = 0.0;
        return 1;
    }
    double m = kUnset, M = -kUnset;
    double c[2] = {kUnset, kUnset}, s[2] = {0.0, 0.0};
    for (int g = 0; g < groups; ++g) {
        const SectionGroup* group = Get_Section_Group(model, g);
        if (group == nullptr) return 0;
        const bool concrete = Is_Concrete_Kind(group->kind);
        const bool ok = Walk_Group_Points(group, [&](double y, double z) {
            double eps = 0.0;
            Strain_At_Point(model, plane, y, z, &eps);
            if (concrete && eps < m) {
                m = eps;
                c[0] = y;
                c[1] = z;
            } else if (!concrete && eps > M) {
                M = eps;
                s[0] = y;
                s[1] = z;
            }
            return true;
        });
        if (!ok) return 0;
    }
    if (m < 0.0 && M > 0.0) {
        v[13] = c[0], v[14] = c[1], v[15] = s[0], v[16] = s[1];
    } else if (M >= 0.0 && m > 0.0) {
        v[13] = 0.0, v[14] = 0.0, v[15] = s[0], v[16] = s[1];
    } else if (M < 0.0) {
        v[13] = c[0], v[14] = c[1], v[15] = 0.0, v[16] = 0.0;
    }
    return 1;
}

int Limit_Strain_Plane_Of_Forces(SectionModel* model, const double forces[4], StrainPlane* plane) {
    if (model == nullptr || forces == nullptr || plane == nullptr) return 0;
    EquilibriumResult eq{};
    const int ok = Find_Section_Model_Equilibrium(model, forces, 1.0, &kModeTolerance, &eq, 0);
    *plane = eq.plane;
    return ok;
}

int Xs_Model_Calc_Mode1(SectionModel* model, const double limits[3], uint32_t flags, SectionCalcResult* result) {
    if (model == nullptr || limits == nullptr || result == nullptr) return 0;
    StrainPlane plane{};
    if (!Strain_Plane_From_Limit_Strains(model, limits, flags, &plane)) return 0;
    ConcreteReference c{};
    if (!Stored_Reference(model, &c, result)) return 0;
    return Common_Tail(model, plane, c, result, true) ? 1 : 0;
}

int Xs_Model_Calc_Mode2(SectionModel* model, double forces[4], SectionCalcResult* result) {
    if (model == nullptr || forces == nullptr || result == nullptr) return 0;
    ConcreteReference c{};
    if (!Stored_Reference(model, &c, result)) return 0;
    To_Origin(forces, c);
    StrainPlane plane{};
    if (!Limit_Strain_Plane_Of_Forces(model, forces, &plane)) return 0;
    double ratios[3] = {};
    if (!Calc_Section_Model_Strain_Ratios(model, &plane, ratios)) return 0;
    const double U = ratios[2];
    if (U > 1.0) {
        // A plane just beyond the limit strains is replaced by the limit state
        // when that carries the forces; further beyond, the forces are too much.
        if (!(U < 1.2)) return 0;
        LimitStateResult limit{};
        if (!Find_Section_Model_Limit_State(model, forces, 1.0, &kModeTolerance, &limit, 0)) return 0;
        if (!(limit.load_ratio > 0.995)) return 0;
        plane = limit.plane;
    }
    return Common_Tail(model, plane, c, result, true) ? 1 : 0;
}

int Xs_Model_Calc_Mode3(SectionModel* model, double forces[4], SectionCalcResult* result) {
    if (model == nullptr || forces == nullptr || result == nullptr) return 0;
    ConcreteReference c{};
    if (!Stored_Reference(model, &c, result)) return 0;
    To_Origin(forces, c);
    LimitStateResult limit{};
    if (!Find_Section_Model_Limit_State(model, forces, 1.0, &kModeTolerance, &limit, 0)) return 0;
    const double lambda = limit.load_ratio;
    Store_Forces(limit.forces, lambda != 0.0 ? 1.0 / lambda : 0.0, c.y, c.z, result);
    result->values[kCalcLimitFactor] = lambda;
    return Common_Tail(model, limit.plane, c, result, false) ? 1 : 0;
}

namespace {

// Mode 4's direct way: the limit state with the given reinforcement tells the
// reserve η = λ/γ; the reinforcement divided by η is the one the forces need.
bool Mode4_Direct(SectionModel* model, const double forces[4], const double p[4], double A, double y, double z,
                  SectionCalcResult* r) {
    if (!(p[0] >= 0.0001 && p[2] > 0.0 && A >= 0.0001)) return false;
    LimitStateResult first{};
    if (!Find_Section_Model_Limit_State(model, forces, p[0], &kModeTolerance, &first, 0)) return false;
    SectionModelExtremes e{};
    if (!Calc_Section_Model_Extremes(model, &first.plane, &e)) return false;
    const double gamma = Xs_Model_Calc_Mode4_Safety_Factor(e.v[4], p[3]);
    const double eta = first.load_ratio / gamma;
    if (!(eta > 1.0)) return false;
    const double k = ((p[2] / A) * (100.0 * p[0]) / eta) * (A / p[2] * 0.01);
    LimitStateResult limit{};
    if (!Find_Section_Model_Limit_State(model, forces, k, &kModeTolerance, &limit, 0)) return false;
    const double lambda = limit.load_ratio;
    r->values[kCalcLimitFactor] = lambda;
    r->values[kCalcAngle] = limit.plane.angle * kDegrees;
    r->values[kCalcEps0] = limit.plane.eps0;
    r->values[kCalcSteelFactor] = k;
    double f[4] = {};
    if (!Calc_Section_Model_Forces(model, &limit.plane, k, f)) return false;
    Store_Forces(f, lambda != 0.0 ? 1.0 / lambda : 0.0, y, z, r);
    if (!Store_Extremes(model, limit.plane, r)) return false;
    return Eval_Section_Model_Points(model, &limit.plane, r) != 0;
}

}  // namespace

int Xs_Model_Calc_Mode4(SectionModel* model, double forces[4], const double parameters[4],
                       SectionCalcResult* result) {
    if (model == nullptr || forces == nullptr || parameters == nullptr || result == nullptr) return 0;
    ConcreteReference c{};
    if (!Stored_Reference(model, &c, result)) return 0;
    To_Origin(forces, c);
    if (Mode4_Direct(model, forces, parameters, c.A, c.y, c.z, result)) return 1;

    const SectionForces4 given{{forces[0], forces[1], forces[2], forces[3]}};
    const GroupFactorRange range{parameters[0], parameters[1], parameters[2], parameters[3]};
    LimitStateResult limit{};
    if (!Solve_Section_Model_Equilibrium(model, &given, &range, &kModeTolerance, &limit)) return 0;
    if (limit.factor_status & kGroupFactorSearchFailed) return 0;
    const double lambda = limit.load_ratio;
    result->values[kCalcLimitFactor] = lambda;
    result->values[kCalcAngle] = limit.plane.angle * kDegrees;
    result->values[kCalcEps0] = limit.plane.eps0;
    result->values[kCalcSteelFactor] = limit.group_factor;
    double f[4] = {};
    if (!Calc_Section_Model_Forces(model, &limit.plane, limit.group_factor, f)) return 0;
    Store_Forces(f, lambda != 0.0 ? 1.0 / lambda : 0.0, c.y, c.z, result);
    if (!Store_Extremes(model, limit.plane, result)) return 0;
    return Eval_Section_Model_Points(model, &limit.plane, result);
}

int Xs_Model_Calc_Mode4_Ref(SectionModel* model, const double forces[4], const double parameters[4],
                           const double reference[3], SectionCalcResult* result) {
    if (model == nullptr || forces == nullptr || parameters == nullptr || reference == nullptr || result == nullptr)
        return 0;
    return Mode4_Direct(model, forces, parameters, reference[0], reference[1], reference[2], result) ? 1 : 0;
}

int Xs_Model_Calc_Mode5(SectionModel* model, const double limits[3], uint32_t flags, SectionCalcResult* result) {
    if (model == nullptr || limits == nullptr || result == nullptr) return 0;
    double* v = result->values;
    auto fail = [v] {
        for (int i = kLeverConcretePoint; i <= kLeverSteelPoint + 1; ++i) v[i] = 0.0;
        return 0;
    };
    StrainPlane plane{};
    if (!Strain_Plane_From_Limit_Strains(model, limits, flags, &plane)) return fail();
    double R[6] = {};
    if (!Calc_Section_Model_Resultant_Points(model, &plane, 1.0, R)) return fail();
    for (int i = 0; i < 6; ++i) v[kLeverTension + i] = R[i];
    const bool tension = R[0] != 0.0, compression = R[3] != 0.0;
    v[kLeverArm] = tension && compression ? std::hypot(R[4] - R[1], R[5] - R[2]) : 0.0;
    if (!tension && !compression) return 1;

    double axis[3] = {};
    if (!Strain_Plane_Neutral_Axis(model, &plane, axis)) return fail();
    for (int i = kLeverConcretePoint; i <= kLeverSteelPoint + 1; ++i) v[i] = kUnset;
    if (!Find_Section_Extreme_Fibres(model, &plane, result)) return fail();
    for (int i = kLeverConcretePoint; i <= kLeverSteelPoint + 1; ++i)
        if (v[i] == kUnset) return fail();
    const double sa = std::sin(axis[0]), ca = std::cos(axis[0]);
    const double yc = v[kLeverConcretePoint], zc = v[kLeverConcretePoint + 1];
    const double ys = v[kLeverSteelPoint], zs = v[kLeverSteelPoint + 1];
    v[kLeverAxisDepth] = (axis[1] - yc) * sa - (axis[2] - zc) * ca;
    v[kLeverEffectiveDepth] = (ys - yc) * sa - (zs - zc) * ca;
    return 1;
}
