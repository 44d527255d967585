// Section model properties by integration of unit laws.
//
// Pass 1 integrates the stress 1 (area and first moments), pass 2 the stress
// y' (y^2 and y z), pass 3 the stress y' with the model turned by a quarter
// (z^2), pass 4 the stress equal to the group's initial strain.

#include "gensection/section_properties.h"

#include <cmath>
#include <utility>

#include "gensection/group_integrators.h"
#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/strain_plane.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr LawSegment Unit_Segment(int32_t kind) {
    if (kind == 0) return LawSegment{0.0, kSectionFloatMax, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0};
    return LawSegment{0.0, kSectionFloatMax, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1};
}

constexpr LawBlock Make_Law(int32_t kind, double eps0, double kappa) {
    LawBlock b{};
    b.plane = StrainPlane{0.0, eps0, kappa, 0.0};
    b.count = 1;
    b.segments[0] = Unit_Segment(kind);
    return b;
}

// The fixed law blocks; they keep the values of the last call. Made by the
// compiler: nothing to build at start.
constinit LawBlock unit_constant = Make_Law(0, 1.0, 0.0);
constinit LawBlock unit_linear = Make_Law(1, 0.0, 1.0);
constinit LawBlock initial_strain_law = Make_Law(1, 0.0, 0.0);

}  // namespace

int Accumulate_Group_Properties(SectionModel* model, SectionGroup* group, int32_t depth,
                                SectionModelProperties* out) {
    if (model == nullptr || group == nullptr || out == nullptr) return 0;
    const double w = group->factor;
    if (w == 0.0) return 1;
    if (group->kind < kPointGroup || group->kind > kLineGroup) return 0;
    int ok = 1;

    SectionForces f{};
    ok &= Integrate_Group_Kind(group, &unit_constant, w, &f, 0);
    out->v[0] += f.v[0];
    out->v[1] += -f.v[2];
    out->v[2] += f.v[1];
    if (depth == 1) return ok;

    unit_linear.plane.angle = 0.0;
    f = SectionForces{};
    ok &= Integrate_Group_Kind(group, &unit_linear, w, &f, 0);
    out->v[4] += -f.v[2];
    out->v[5] += f.v[1];

    const double saved_angle = model->placement[2];
    model->placement[2] = saved_angle + kPi / 2.0;
    Prepare_Section_Model(model, 0);
    unit_linear.plane.angle = kPi / 2.0;
    f = SectionForces{};
    ok &= Integrate_Group_Kind(group, &unit_linear, w, &f, 0);
    out->v[3] += -f.v[2];
    model->placement[2] = saved_angle;
    Prepare_Section_Model(model, 0);
    if (depth == 2) return ok;

    if (Group_Initial_Strain_Active(&group->initial)) {
        const StrainPlaneComponents raw{group->initial.a, group->initial.b, group->initial.c, 0.0};
        StrainPlaneComponents g{};
        Place_Strain_Plane(&raw, model->placement[0], model->placement[1], model->placement[2], &g);
        StrainPlane polar{};
        Strain_Plane_From_Components(&g, &polar);
        double extra = 0.0;
        if (std::fabs(polar.angle) > 1e-10) {
            extra = polar.angle;
            model->placement[2] = saved_angle + extra;
            Prepare_Section_Model(model, 0);
            Place_Strain_Plane(&raw, model->placement[0], model->placement[1], model->placement[2],
                               &g);
        }
        initial_strain_law.plane = StrainPlane{0.0, g.eps0, polar.kappa, 0.0};
        f = SectionForces{};
        ok &= Integrate_Group_Kind(group, &initial_strain_law, w, &f, 0);
        out->v[9] += f.v[0];
        if (extra != 0.0) {
            model->placement[2] = saved_angle;
            Prepare_Section_Model(model, 0);
        }
    }
    return ok;
}

int Calc_Section_Model_Properties(SectionModel* model, uint32_t flags, int32_t depth,
                                  SectionModelProperties* out) {
    if (out == nullptr) return 0;
    *out = SectionModelProperties{};
    if (model == nullptr) return 0;
    if (depth <= 0) depth = 1000;
    int ok = Prepare_Section_Model(model, 0);
    const int n = Count_Section_Groups(model);
    for (int i = 0; i < n; ++i) {
        SectionGroup* group = Get_Section_Group(model, i);
        if (!Group_Selected(group, flags)) continue;
        if (!Accumulate_Group_Properties(model, group, depth, out)) ok = 0;
    }
    double* v = out->v;
    const double A = v[0];
    if (A != 0.0) {
        v[1] /= A;
        v[2] /= A;
    }
    if (depth == 1) return ok;
    const double Iy = v[3] - A * v[2] * v[2];
    const double Iz = v[4] - A * v[1] * v[1];
    const double Iyz = v[5] - A * v[1] * v[2];
    if (std::fabs(Iyz) <= 1e-10 * (std::fabs(Iy) + std::fabs(Iz))) {
        v[6] = Iy;
        v[7] = Iz;
        return ok;
    }
    const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double alpha = std::atan2(-2.0 * Iyz, Iy - Iz) / 2.0;
    double I1 = (Iy + Iz + R) / 2.0, I2 = (Iy + Iz - R) / 2.0;
    if (alpha > kPi / 4.0) {
        alpha -= kPi / 2.0;
        std::swap(I1, I2);
    } else if (alpha < -kPi / 4.0) {
        alpha += kPi / 2.0;
        std::swap(I1, I2);
    }
    v[6] = I1;
    v[7] = I2;
    v[8] = alpha;
    return ok;
}
