// Stress integration over a general section model.
//
// The model is turned by the plane's angle, so that the strain is
// eps0 + kappa y' in the turned system; each group is integrated there (and
// turned further when its line's pre-strain or its initial strain bends the
// plane of that group), and the sums are turned back into the placed system:
// (My, Mz) and every pair of moment columns or curvature rows of the tangent
// block rotate by the angle, the 2 x 2 curvature-moment block as R K R^T.

#include "gensection/section_forces.h"

#include <cmath>
#include <cstring>

#include "gensection/group_integrators.h"
#include "gensection/section_model.h"
#include "gensection/strain_domains.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// (a, b) -> (a cos - b sin, b cos + a sin)
void Rotate_Pair(double& a, double& b, double c, double s) {
    const double na = a * c - b * s;
    const double nb = b * c + a * s;
    a = na;
    b = nb;
}

// Turns a record computed in a system turned by angle back into the system
// it was turned from. With the initial-strain pairs also the Ft row and the
// t column turn.
void Turn_Back(SectionForces& f, double angle, bool initial_pairs) {
    const double c = std::cos(angle), s = std::sin(angle);
    double* v = f.v;
    Rotate_Pair(v[1], v[2], c, s);
    Rotate_Pair(v[5], v[6], c, s);
    Rotate_Pair(v[8], v[12], c, s);
    // R K R^T of the block (9, 10; 13, 14): the moment columns, then the
    // curvature rows.
    Rotate_Pair(v[9], v[10], c, s);
    Rotate_Pair(v[13], v[14], c, s);
    Rotate_Pair(v[9], v[13], c, s);
    Rotate_Pair(v[10], v[14], c, s);
    if (initial_pairs) {
        Rotate_Pair(v[11], v[15], c, s);
        Rotate_Pair(v[17], v[18], c, s);
    }
}

void Add_Into(SectionForces& out, const SectionForces& part) {
    for (int i = 0; i < 20; ++i) out.v[i] += part.v[i];
}

// The factors of the section-model numerics on the forces and the tangent.
void Apply_Factors(SectionForces& f, uint32_t flags) {
    double fac[4];
    if (Get_Section_Model_Factors(fac) == nullptr) return;
    for (int c = 0; c < 4; ++c) f.v[c] *= fac[c];
    if (!(flags & kForcesTangent)) return;
    // The force conjugate to each variable: N to eps0, Mz to kappa_y, My to
    // kappa_z, Ft to t.
    const double conj[4] = {fac[0], fac[2], fac[1], fac[3]};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) f.v[4 + 4 * r + c] *= fac[c] * conj[r];
    const int conjugate_slots[4] = {4, 10, 13, 19};
    const double square_of[4] = {fac[0], fac[2], fac[1], fac[3]};
    for (int i = 0; i < 4; ++i)
        if (square_of[i] == 0.0) f.v[conjugate_slots[i]] = 1e-6;
}

bool Initial_Strain_In_Use(const SectionModel* model, const SectionGroup* group) {
    return (model->options.flags & kOptionInitialStrains) &&
           Group_Initial_Strain_Active(&group->initial);
}

}  // namespace

bool Group_Selected(const SectionGroup* group, uint32_t flags) {
    if (group == nullptr || group->line == nullptr) return false;
    const uint32_t type = Law_Type(group->line->flags);
    if (type == 1) return (flags & 0x1) != 0;
    if (type == 2) return group->mode != 0 ? (flags & 0x2) != 0 : (flags & 0x4) != 0;
    return (flags & 0x10000) != 0;
}

int Integrate_Group_Forces(SectionModel* model, StressStrainLine* line, const StrainPlane* plane,
                           SectionGroup* group, double weight, SectionForces* out, uint32_t flags) {
    if (weight == 0.0) return 1;
    if (model == nullptr || line == nullptr || group == nullptr || out == nullptr) return 0;

    // 1. The plane of this group: the section's plane in the turned system,
    // the line's own pre-strain and the group's initial strain.
    const StrainPlane base{0.0, plane != nullptr ? plane->eps0 : 0.0,
                           plane != nullptr ? plane->kappa : 0.0, 0.0};
    StrainPlane sum = base;
    const StrainPlane& L = line->eval.prestrain;
    if (L.eps0 != 0.0 || L.kappa != 0.0) {
        const double f = Get_Law_Prestrain_Factor();
        const StrainPlane pre{L.angle, L.eps0 * f, L.kappa * f, 0.0};
        Add_Strain_Planes(&sum, &pre, &sum);
    }
    const bool use_g = Initial_Strain_In_Use(model, group);
    StrainPlaneComponents g{};
    if (use_g) {
        const StrainPlaneComponents raw{group->initial.a, group->initial.b, group->initial.c, 0.0};
        Place_Strain_Plane(&raw, model->placement[0], model->placement[1], model->placement[2], &g);
        const double t = plane != nullptr ? plane->prestrain_factor : 0.0;
        StrainPlane gp{};
        Strain_Plane_From_Scaled_Components(&g, t, &gp);
        Add_Strain_Planes(&sum, &gp, &sum);
    }
    line->eval.plane = sum;

    // 2. Turn further when the group's plane is not along y'.
    const double saved_angle = model->placement[2];
    double extra = 0.0;
    if (sum.kappa != 0.0 && std::fabs(sum.angle) > 1e-10) {
        extra = sum.angle;
        model->placement[2] = saved_angle + extra;
        Prepare_Section_Model(model, 0);
        if (use_g) {
            const double c = std::cos(extra), s = std::sin(extra);
            const double b = g.kappa_y * c + g.kappa_z * s;
            const double cz = g.kappa_z * c - g.kappa_y * s;
            g.kappa_y = b;
            g.kappa_z = cz;
        }
    }
    line->eval.plane.angle = 0.0;
    line->eval.plane.prestrain_factor = 0.0;

    // 3., 4. Integrate by kind.
    SectionForces temp{};
    const bool separate = use_g || extra != 0.0;
    SectionForces* target = separate ? &temp : out;
    const int ok = Integrate_Group_Kind(group, &line->eval, weight, target, flags);

    // 5. The work of the initial strain: Ft = a' N + c' My - b' Mz.
    if (use_g) {
        const double a = g.eps0, b = g.kappa_y, c = g.kappa_z;
        double* s = temp.v;
        s[3] = a * s[0] + c * s[1] - b * s[2];
        s[7] = a * s[4] + c * s[5] - b * s[6];
        s[11] = a * s[8] + c * s[9] - b * s[10];
        s[15] = a * s[12] + c * s[13] - b * s[14];
        s[16] = -s[7];
        s[17] = -s[15];
        s[18] = s[11];
        s[19] = a * s[16] + c * s[17] - b * s[18];
    }

    // 6. Back into the system of the plane.
    if (extra != 0.0) Turn_Back(temp, extra, use_g);
    if (separate) Add_Into(*out, temp);
    if (extra != 0.0) {
        model->placement[2] = saved_angle;
        Prepare_Section_Model(model, 0);
    }
    return ok;
}

int Sum_Section_Model_Forces(SectionModel* model, const StrainPlane* plane, SectionForces* out,
                             double parameter, uint32_t flags) {
    if (model == nullptr || plane == nullptr || out == nullptr) return 0;
    double saved[3];
    std::memcpy(saved, model->placement, sizeof saved);
    const double phi = plane->angle;
    if (phi != 0.0) model->placement[2] = saved[2] + phi;
    int ok = Prepare_Section_Model(model, 0);

    SectionForces sums{};
    const int n = Count_Section_Groups(model);
    for (int i = 0; i < n; ++i) {
        SectionGroup* group = Get_Section_Group(model, i);
        if (group == nullptr || group->line == nullptr) {
            ok = 0;
            continue;
        }
        StressStrainLine* line = group->line;
        double w = group->factor;
        if (Law_Type(line->flags) == 2 && group->mode != 0) w *= parameter;
        if (!Integrate_Group_Forces(model, line, plane, group, w, &sums, flags)) {
            ok = 0;
            continue;
        }
        if (line->ref != nullptr && line->ref_factor != 0.0 && line->ref != line) {
            SectionForces second{};
            if (!Integrate_Group_Forces(model, line->ref, plane, group, w * line->ref_factor,
                                        &second, flags))
                ok = 0;
            Add_Into(sums, second);
        }
    }

    if (phi != 0.0) Turn_Back(sums, phi, (model->options.flags & kOptionInitialStrains) != 0);
    std::memcpy(model->placement, saved, sizeof saved);
    if (phi != 0.0) Prepare_Section_Model(model, 0);
    Apply_Factors(sums, flags);
    Add_Into(*out, sums);
    return ok;
}

int Calc_Section_Model_Forces(SectionModel* model, const StrainPlane* plane, double parameter,
                              double out[4]) {
    if (out == nullptr) return 0;
    if (model == nullptr || plane == nullptr) {
        for (int i = 0; i < 4; ++i) out[i] = 0.0;
        return 0;
    }
    SectionForces f{};
    const int ok = Sum_Section_Model_Forces(model, plane, &f, parameter, 0);
    for (int i = 0; i < 4; ++i) out[i] = f.v[i];
    return ok;
}

int Calc_Section_Model_Forces_Tangent(SectionModel* model, const StrainPlane* plane,
                                      double parameter, SectionForces* out) {
    if (out == nullptr) return 0;
    *out = SectionForces{};
    if (model == nullptr || plane == nullptr) return 0;
    return Sum_Section_Model_Forces(model, plane, out, parameter, 0xffffffffu);
}

int Calc_Domain_Forces(SectionModel* model, const double domain[2], double parameter,
                       double out[4]) {
    if (out == nullptr || model == nullptr || domain == nullptr) return 0;
    StrainPlane plane{};
    if (!Strain_Plane_For_Domain(model, domain, &plane)) return 0;
    return Calc_Section_Model_Forces(model, &plane, parameter, out);
}

int Add_Section_Forces(const SectionForces* a, const SectionForces* b, SectionForces* out) {
    if (out == nullptr) return 0;
    SectionForces sum{};
    if (a != nullptr) Add_Into(sum, *a);
    if (b != nullptr) Add_Into(sum, *b);
    *out = sum;
    return 1;
}

int Calc_Section_Model_Resultant_Points(SectionModel* model, const StrainPlane* plane,
                                        double parameter, double out[6]) {
    if (model == nullptr || plane == nullptr || out == nullptr) return 0;
    int ok = 1;
    for (int part = 0; part < 2; ++part) {
        Restrict_Section_Model_Lines(model, part == 0 ? 1 : 2);
        double f[4] = {};
        if (!Calc_Section_Model_Forces(model, plane, parameter, f)) ok = 0;
        double* o = out + 3 * part;
        o[0] = f[0];
        o[1] = f[0] != 0.0 ? -f[2] / f[0] : 0.0;
        o[2] = f[0] != 0.0 ? f[1] / f[0] : 0.0;
    }
    Restrict_Section_Model_Lines(model, 0);
    return ok;
}

int Calc_Mean_Law_Strain_Plane(SectionModel* model, uint32_t flags, StrainPlane* out) {
    if (model == nullptr || out == nullptr) return 0;
    *out = StrainPlane{};
    int ok = Prepare_Section_Model(model, 0);
    LawBlock unit{};
    unit.plane = StrainPlane{0.0, 1.0, 0.0, 0.0};
    unit.count = 1;
    unit.segments[0] = LawSegment{0.0, kSectionFloatMax, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0};
    LawBlock linear{};
    linear.count = 1;
    linear.segments[0] = LawSegment{0.0, kSectionFloatMax, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1};

    double A = 0.0, N = 0.0, My = 0.0, Mz = 0.0;
    const int n = Count_Section_Groups(model);
    for (int i = 0; i < n; ++i) {
        const SectionGroup* group = Get_Section_Group(model, i);
        if (!Group_Selected(group, flags) || group->factor == 0.0) continue;
        SectionForces area{}, strain{};
        const StrainPlane& L = group->line->eval.prestrain;
        linear.plane = StrainPlane{0.0, L.eps0, L.kappa, 0.0};
        if (!Integrate_Group_Kind(group, &unit, group->factor, &area, 0) ||
            !Integrate_Group_Kind(group, &linear, group->factor, &strain, 0)) {
            ok = 0;
            continue;
        }
        A += area.v[0];
        N += strain.v[0];
        My += strain.v[1];
        Mz += strain.v[2];
    }
    // A zero or negative total area (holes outweighing areas) gives no mean.
    if (A > 0.0) {
        const double gy = -Mz / A, gz = My / A;
        out->eps0 = N / A;
        out->kappa = std::hypot(gy, gz);
        if (out->kappa > 0.0) {
            out->angle = std::atan2(gz, gy);
            if (out->angle < 0.0) out->angle += 2.0 * kPi;
        }
    }
    return ok;
}
