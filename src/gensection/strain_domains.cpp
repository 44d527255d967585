// Extreme fibres, strain domains and limit-strain ratios.
//
// Every operation turns the model by the plane's angle for its work (so that
// the strain is eps0 + kappa y') and restores the placement before it
// returns.

#include "gensection/strain_domains.h"

#include <cmath>
#include <utility>

#include "gensection/convex_hull.h"
#include "gensection/section_model.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"

namespace {

constexpr double MAX = kSectionFloatMax;

// Turns the model by angle for the lifetime of the object.
class Turned {
  public:
    Turned(SectionModel* model, double angle) : model_(model), saved_(model->placement[2]) {
        if (angle != 0.0) model_->placement[2] = saved_ + angle;
        Prepare_Section_Model(model_, 0);
    }
    ~Turned() {
        model_->placement[2] = saved_;
        Prepare_Section_Model(model_, 0);
    }
    Turned(const Turned&) = delete;
    Turned& operator=(const Turned&) = delete;

  private:
    SectionModel* model_;
    double saved_;
};

uint32_t Group_Law_Type(const SectionGroup* group) {
    if (group == nullptr || group->line == nullptr) return 0;
    return Law_Type(group->line->flags);
}

// The strain range of a group for a plane (eps0, kappa along y' of the
// model's current turn, t), with the line's pre-strain (only under state
// 0x4000) and the group's initial strain. Returns false for a group without
// geometry.
bool Group_Strain_Range(SectionModel* model, const SectionGroup* group, double eps0, double kappa,
                        double t, double* e_min, double* y_min, double* e_max, double* y_max) {
    StrainPlane sum{0.0, eps0, kappa, 0.0};
    const StressStrainLine* line = group->line;
    if ((model->state & kStateApplyLinePrestrain) && line != nullptr) {
        const StrainPlane& L = line->eval.prestrain;
        if (L.eps0 != 0.0 || L.kappa != 0.0) {
            const double f = Get_Law_Prestrain_Factor();
            const StrainPlane pre{L.angle, L.eps0 * f, L.kappa * f, 0.0};
            Add_Strain_Planes(&sum, &pre, &sum);
        }
    }
    if ((model->options.flags & kOptionInitialStrains) && t != 0.0 &&
        Group_Initial_Strain_Active(&group->initial)) {
        const StrainPlaneComponents raw{group->initial.a, group->initial.b, group->initial.c, 0.0};
        StrainPlaneComponents g{};
        Place_Strain_Plane(&raw, model->placement[0], model->placement[1], model->placement[2], &g);
        StrainPlane gp{};
        Strain_Plane_From_Scaled_Components(&g, t, &gp);
        Add_Strain_Planes(&sum, &gp, &sum);
    }
    double lo, hi;
    bool found;
    if (sum.kappa != 0.0 && std::fabs(sum.angle) > 1e-10) {
        Turned further(model, sum.angle);
        found = Group_Turned_Range(group, &lo, &hi) != 0;
    } else {
        found = Group_Turned_Range(group, &lo, &hi) != 0;
    }
    if (!found) return false;
    *e_min = sum.eps0 + sum.kappa * lo;
    *e_max = sum.eps0 + sum.kappa * hi;
    *y_min = lo;
    *y_max = hi;
    return true;
}

// A ratio r of a group: the most negative and the largest positive.
void Record(double out[3], double r) {
    if (r > 0.0 && r > out[1]) out[1] = r;
    if (r < 0.0 && r < out[0]) out[0] = r;
}

}  // namespace

int Group_Turned_Range(const SectionGroup* group, double* min, double* max) {
    if (group == nullptr || min == nullptr || max == nullptr) return 0;
    double lo = MAX, hi = -MAX;
    auto take = [&](const SectionNode* node) {
        if (node == nullptr) return;
        if (node->yp < lo) lo = node->yp;
        if (node->yp > hi) hi = node->yp;
    };
    const int n = group->members != nullptr ? PtrArr_Count(group->members) : 0;
    switch (group->kind) {
        case kPointGroup:
            for (int i = 0; i < n; ++i) {
                const auto* e = static_cast<const GroupPoint*>(PtrArr_Get(group->members, i));
                if (e != nullptr) take(e->node);
            }
            break;
        case kAreaGroup:
            for (int i = 0; i < n; ++i) {
                const auto* e = static_cast<const SectionEdge*>(PtrArr_Get(group->members, i));
                if (e != nullptr) {
                    take(e->start);
                    take(e->end);
                }
            }
            break;
        case kLineGroup:
            for (int i = 0; i < n; ++i) {
                const auto* e = static_cast<const GroupLine*>(PtrArr_Get(group->members, i));
                if (e != nullptr && e->edge != nullptr) {
                    take(e->edge->start);
                    take(e->edge->end);
                }
            }
            break;
        case kCircleGroup:
            if (group->centre != nullptr) {
                lo = group->centre->yp - group->radius;
                hi = group->centre->yp + group->radius;
            }
            break;
        default:
            break;
    }
    if (lo > hi) return 0;
    *min = lo;
    *max = hi;
    return 1;
}

int Find_Strain_Extremes(SectionModel* model, const StrainPlane* plane, SectionModelExtremes* out) {
    if (model == nullptr || plane == nullptr || out == nullptr) return 0;
    double* v = out->v;
    v[0] = plane->angle;
    v[1] = v[3] = MAX;
    v[2] = v[4] = -MAX;
    for (int i = 5; i < 9; ++i) v[i] = 0.0;
    int ok = 1;
    {
        Turned turned(model, plane->angle);
        const int n = Count_Section_Groups(model);
        for (int i = 0; i < n; ++i) {
            const SectionGroup* group = Get_Section_Group(model, i);
            const uint32_t type = Group_Law_Type(group);
            if (type != 1 && type != 2) continue;
            double e_lo, y_lo, e_hi, y_hi;
            if (!Group_Strain_Range(model, group, plane->eps0, plane->kappa,
                                    plane->prestrain_factor, &e_lo, &y_lo, &e_hi, &y_hi))
                continue;
            const int s = type == 1 ? 1 : 3;  // slot of the smallest strain
            // The ends of the range in either order: a negative curvature
            // swaps them.
            const double ends[2][2] = {{e_lo, y_lo}, {e_hi, y_hi}};
            for (const auto& end : ends) {
                if (end[0] < v[s]) {
                    v[s] = end[0];
                    v[s + 4] = end[1];
                }
                if (end[0] > v[s + 1]) {
                    v[s + 1] = end[0];
                    v[s + 5] = end[1];
                }
            }
        }
    }
    const bool found1 = v[1] <= v[2];
    const bool found2 = v[3] <= v[4];
    if (!found1 && found2) {
        v[1] = v[3];
        v[2] = v[4];
        v[5] = v[7];
        v[6] = v[8];
    } else if (found1 && !found2) {
        v[3] = v[1];
        v[4] = v[2];
        v[7] = v[5];
        v[8] = v[6];
    } else if (!found1 && !found2) {
        for (int i = 1; i < 5; ++i) v[i] = 0.0;
    }
    return ok;
}

int Calc_Section_Model_Extremes(SectionModel* model, const StrainPlane* plane,
                                SectionModelExtremes* out) {
    if (model == nullptr || plane == nullptr || out == nullptr) return 0;
    return Find_Strain_Extremes(model, plane, out);
}

int Calc_Section_Model_Strain_Ratios(SectionModel* model, const StrainPlane* plane, double out[3]) {
    if (model == nullptr || plane == nullptr || out == nullptr) return 0;
    out[0] = out[1] = out[2] = 0.0;
    SectionModelExtremes whole{};
    if (!Find_Strain_Extremes(model, plane, &whole)) return 0;
    const double E_max = whole.v[2];
    Turned turned(model, plane->angle);
    const SectionStrainLimits L = model->limits;
    const int n = Count_Section_Groups(model);
    for (int i = 0; i < n; ++i) {
        const SectionGroup* group = Get_Section_Group(model, i);
        const uint32_t type = Group_Law_Type(group);
        if (type != 1 && type != 2) continue;
        double e_min, y_min, e_max, y_max;
        if (!Group_Strain_Range(model, group, plane->eps0, plane->kappa, plane->prestrain_factor,
                                &e_min, &y_min, &e_max, &y_max))
            continue;
        if (e_min > e_max) std::swap(e_min, e_max);
        if (type == 1) {
            bool done = false;
            if (L.eps_c2 < 0.0 && E_max <= 0.0 && e_max <= 0.0) {
                // Fully compressed: the limit runs from eps_cu at the edge to
                // eps_c2 at the uniform state.
                const double q = (L.eps_cu - L.eps_c2) * E_max / L.eps_c2;
                double r;
                if (q < 0.0) {
                    const double D = L.eps_cu * L.eps_cu - 4.0 * q * e_min;
                    if (D < 0.0) {
                        r = e_min / L.eps_c2;
                    } else {
                        const double lambda = (std::sqrt(D) + L.eps_cu) / 2.0 / q;
                        if (L.eps_c2 * lambda < e_min)
                            r = e_min / L.eps_c2;
                        else if (e_min < lambda * L.eps_cu)
                            r = e_min / L.eps_cu;
                        else
                            r = lambda;
                    }
                } else {
                    r = e_min / L.eps_cu;
                }
                Record(out, r);
                done = true;
            }
            if (!done) {
                if (L.eps_c2 > 0.0) {
                    Record(out, e_min / L.eps_c2);
                    Record(out, e_max / L.eps_c2);
                }
                if (L.eps_cu < 0.0) {
                    Record(out, e_min / L.eps_cu);
                    Record(out, e_max / L.eps_cu);
                }
            }
        } else {
            if (L.eps_su_max > 0.0) {
                Record(out, e_min / L.eps_su_max);
                Record(out, e_max / L.eps_su_max);
            }
            if (L.eps_su_min < 0.0) {
                Record(out, e_min / L.eps_su_min);
                Record(out, e_max / L.eps_su_min);
            }
        }
        out[2] = out[1];
    }
    return 1;
}

int Strain_Plane_From_Limit_Strains(SectionModel* model, const double in[3], uint32_t flags,
                                    StrainPlane* out) {
    if (model == nullptr || in == nullptr || out == nullptr) return 0;
    *out = StrainPlane{in[0], 0.0, 0.0, 0.0};
    const int slot_a = (flags & kFibreALawType2) ? 3 : 1;
    const int slot_b = (flags & kFibreBLawType1) ? 2 : 4;
    SectionModelExtremes unit_eps{}, unit_kappa{};
    const StrainPlane p1{in[0], 1.0, 0.0, 0.0};
    const StrainPlane p2{in[0], 0.0, 1.0, 0.0};
    if (!Find_Strain_Extremes(model, &p1, &unit_eps) || !Find_Strain_Extremes(model, &p2, &unit_kappa))
        return 0;
    const double cA = unit_eps.v[slot_a], cB = unit_eps.v[slot_b];
    const double yA = unit_kappa.v[slot_a], yB = unit_kappa.v[slot_b];
    const double det = cA * yB - cB * yA;
    if (det == 0.0) return 0;
    out->eps0 = (yB * in[1] - yA * in[2]) / det;
    out->kappa = (cA * in[2] - cB * in[1]) / det;
    return 1;
}

int Strain_Plane_For_Domain(SectionModel* model, const double in[2], StrainPlane* out) {
    if (model == nullptr || in == nullptr || out == nullptr) return 0;
    // A model that asks for them takes the planes of its convex hull of the
    // limit strains.
    if (model->state & kStateHullPlanes) return Hull_Strain_Plane(model, in, out);
    const double angle = in[0];
    double t = in[1];
    if (t < 0.0) t = 0.0;
    if (t > 33.0) t = 33.0;
    SectionModelExtremes ex{};
    const StrainPlane unit{angle, 0.0, 1.0, 0.0};
    if (!Find_Strain_Extremes(model, &unit, &ex)) return 0;
    const double y1 = ex.v[1], u1 = ex.v[2], u2 = ex.v[4];
    const SectionStrainLimits& L = model->limits;
    double yB, eA, eB;
    if (t <= 5.0) {
        yB = u1;
        eA = L.eps_c2 + 0.2 * t * (L.eps_cu - L.eps_c2);
        eB = (5.0 - t) * 0.2 * L.eps_c2;
    } else if (t <= 6.0) {
        yB = (6.0 - t) * u1 + (t - 5.0) * u2;
        eA = L.eps_cu;
        eB = 0.0;
    } else if (t <= 16.0) {
        yB = u2;
        eA = L.eps_cu;
        eB = (t - 6.0) * 0.1 * L.eps_su_max;
    } else {
        yB = u2;
        eA = L.eps_cu + (t - 16.0) / 17.0 * (L.eps_su_max - L.eps_cu);
        eB = L.eps_su_max;
    }
    double kappa = 0.0, eps0 = 0.0;
    if (yB > y1) {
        kappa = (eA - eB) / (y1 - yB);
        eps0 = (eB * y1 - eA * yB) / (y1 - yB);
    }
    *out = StrainPlane{angle, eps0, kappa, 0.0};
    return 1;
}

int Domain_Strain_Extremes(SectionModel* model, const double in[2], SectionModelExtremes* out) {
    if (out == nullptr) return 0;
    StrainPlane plane{};
    if (!Strain_Plane_For_Domain(model, in, &plane)) return 0;
    return Find_Strain_Extremes(model, &plane, out);
}

int Domain_Plane_Derivatives(SectionModel* model, const double in[2], double h, double out[4]) {
    if (model == nullptr || in == nullptr || out == nullptr) return 0;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    double dphi = 2.0 * 3.14159265358979323846 * h, dt = h;
    if (h <= 0.0) {
        dphi = 0.0006283185307179586;
        dt = 0.0001;
    }
    const double at[4][2] = {{in[0] - dphi, in[1]},
                             {in[0] + dphi, in[1]},
                             {in[0], in[1] - 33.0 * dt},
                             {in[0], in[1] + 33.0 * dt}};
    StrainPlane p[4];
    for (int i = 0; i < 4; ++i)
        if (!Strain_Plane_For_Domain(model, at[i], &p[i])) return 0;
    const double a = (p[1].eps0 - p[0].eps0) / (2.0 * dphi);
    const double d = (p[1].kappa - p[0].kappa) / (2.0 * dphi);
    const double b = (p[3].eps0 - p[2].eps0) / (66.0 * dt);
    const double c = (p[3].kappa - p[2].kappa) / (66.0 * dt);
    const double det = d * b - a * c;
    if (det != 0.0) {
        out[1] = d / det;
        out[2] = -a / det;
    } else {
        if (a == 0.0 && b != 0.0) out[1] = 1.0 / b;
        if (c != 0.0 && d == 0.0) out[2] = 1.0 / c;
    }
    return 1;
}

int Section_Model_Node_Extents(const SectionModel* model, double out[4], int placed) {
    if (model == nullptr || out == nullptr) return 0;
    const int n = Count_Section_Nodes(model);
    bool any = false;
    double e[4] = {MAX, -MAX, MAX, -MAX};
    for (int i = 0; i < n; ++i) {
        const SectionNode* node = Get_Section_Node(model, i);
        if (node == nullptr) continue;
        const double y = placed ? node->yp : node->y;
        const double z = placed ? node->zp : node->z;
        if (y < e[0]) e[0] = y;
        if (y > e[1]) e[1] = y;
        if (z < e[2]) e[2] = z;
        if (z > e[3]) e[3] = z;
        any = true;
    }
    if (any)
        for (int i = 0; i < 4; ++i) out[i] = e[i];
    return 1;
}
