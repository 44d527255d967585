// Strain planes, the numerics' module state and law evaluation.
//
// A law is evaluated by scaling the strain (when strain scaling is on),
// taking the first segment whose upper strain is not below the scaled strain,
// and forming s0 + s1 F(kind, c (e' - e_r), p) times the stress factor; the
// tangent is s1 c F' times the tangent factor.

#include "gensection/strain_plane.h"

#include <cmath>

#include "gensection/section_model.h"
#include "gensection/stress_strain_line.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t model_mode = 0;
double factors[4] = {1.0, 1.0, 1.0, 1.0};
bool factors_set = false;
double law_prestrain_factor = 1.0;
StrainScaling scaling = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0};

// (y, z, angle) of a coordinate change, inverted when flags bit 0x1 asks.
void Change_Values(double y, double z, double angle, int32_t flags, double* oy, double* oz,
                   double* oa) {
    double p[3] = {y, z, angle};
    if (flags & 0x1) Copy_Section_Placement(p, p, 1);
    *oy = p[0];
    *oz = p[1];
    *oa = p[2];
}

double Angle_In_Full_Turn(double angle) { return angle < 0.0 ? angle + 2.0 * kPi : angle; }

}  // namespace

uint32_t Get_Section_Model_Mode() { return model_mode; }
void Set_Section_Model_Mode(uint32_t mode) { model_mode = mode; }

int Set_Section_Model_Factors(const double f[4]) {
    if (f == nullptr) {
        for (double& v : factors) v = 1.0;
        factors_set = false;
        return 1;
    }
    for (int i = 0; i < 4; ++i) factors[i] = f[i];
    factors_set = true;
    return 1;
}

double* Get_Section_Model_Factors(double out[4]) {
    if (out == nullptr) return factors_set ? factors : nullptr;
    for (int i = 0; i < 4; ++i) out[i] = factors[i];
    return factors_set ? out : nullptr;
}

int Apply_Section_Model_Factors(double v[4]) {
    if (v == nullptr) return 0;
    if (factors_set)
        for (int i = 0; i < 4; ++i) v[i] *= factors[i];
    return 1;
}

int Multiply_Four(double a[4], const double b[4]) {
    if (a == nullptr || b == nullptr) return 0;
    for (int i = 0; i < 4; ++i) a[i] *= b[i];
    return 1;
}

double Get_Law_Prestrain_Factor() { return law_prestrain_factor; }
void Set_Law_Prestrain_Factor(double factor) { law_prestrain_factor = factor; }

void Get_Strain_Scaling(StrainScaling* out) {
    if (out != nullptr) *out = scaling;
}
void Set_Strain_Scaling(const StrainScaling* in) {
    if (in != nullptr) scaling = *in;
}

double Strain_Scaling_Factors(double eps, double* stress_factor, double* tangent_factor) {
    double fe = 1.0, fs = 1.0, ft = 1.0;
    if (scaling.flags != 0) {
        if (eps <= scaling.threshold) {
            if (scaling.flags & 1) {
                fe = scaling.a1;
                fs = scaling.a2;
                ft = scaling.a3;
            }
        } else if (scaling.flags & 2) {
            fe = scaling.b1;
            fs = scaling.b2;
            ft = scaling.b3;
        }
    }
    if (stress_factor) *stress_factor = fs;
    if (tangent_factor) *tangent_factor = ft;
    return fe;
}

int Strain_At_Point(const SectionModel*, const StrainPlane* plane, double y, double z,
                    double* eps) {
    *eps = plane->eps0 + plane->kappa * (y * std::cos(plane->angle) + z * std::sin(plane->angle));
    return 1;
}

int Strain_Plane_Neutral_Axis(const SectionModel* model, const StrainPlane* plane, double out[3]) {
    if (model == nullptr || plane == nullptr || out == nullptr) return 0;
    out[0] = plane->angle + kPi / 2.0;
    if (plane->angle < -kPi / 2.0) out[0] = plane->angle + 5.0 * kPi / 2.0;
    double d;
    if (std::fabs(plane->kappa) * 1e10 < std::fabs(plane->eps0))
        d = plane->kappa * plane->eps0 > 0.0 ? -1e10 : 1e10;
    else
        d = -plane->eps0 / plane->kappa;
    out[1] = d * std::cos(plane->angle);
    out[2] = d * std::sin(plane->angle);
    return 1;
}

int Strain_Plane_To_Components(const StrainPlane* plane, StrainPlaneComponents* out) {
    if (plane == nullptr || out == nullptr) return 0;
    const StrainPlane p = *plane;
    out->eps0 = p.eps0;
    out->kappa_y = p.kappa * std::cos(p.angle);
    out->kappa_z = p.kappa * std::sin(p.angle);
    out->t = p.prestrain_factor;
    return 1;
}

int Strain_Plane_From_Components(const StrainPlaneComponents* in, StrainPlane* out) {
    if (in == nullptr || out == nullptr) return 0;
    const StrainPlaneComponents c = *in;
    const double k2 = c.kappa_y * c.kappa_y + c.kappa_z * c.kappa_z;
    out->kappa = std::sqrt(k2);
    out->angle = k2 > 0.0 ? Angle_In_Full_Turn(std::atan2(c.kappa_z, c.kappa_y)) : 0.0;
    out->eps0 = c.eps0;
    out->prestrain_factor = c.t;
    return 1;
}

int Strain_Plane_From_Scaled_Components(const StrainPlaneComponents* in, double s,
                                        StrainPlane* out) {
    if (in == nullptr || out == nullptr) return 0;
    StrainPlaneComponents c = *in;
    c.eps0 *= -s;
    c.kappa_y *= -s;
    c.kappa_z *= -s;
    c.t = 0.0;
    return Strain_Plane_From_Components(&c, out);
}

int Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out) {
    StrainPlaneComponents sum{}, part{};
    if (a != nullptr) {
        Strain_Plane_To_Components(a, &part);
        Add_Strain_Plane_Components(&sum, &part, &sum);
    }
    if (b != nullptr) {
        Strain_Plane_To_Components(b, &part);
        Add_Strain_Plane_Components(&sum, &part, &sum);
    }
    if (out == nullptr) return 0;
    const double k2 = sum.kappa_y * sum.kappa_y + sum.kappa_z * sum.kappa_z;
    out->eps0 = sum.eps0;
    out->prestrain_factor = sum.t;
    if (k2 > 0.0) {
        out->kappa = std::sqrt(k2);
        out->angle = std::atan2(sum.kappa_z, sum.kappa_y);
    } else {
        out->kappa = 0.0;
        out->angle = 0.0;
    }
    return 1;
}

int Add_Strain_Planes_Into(const StrainPlane* a, const StrainPlane* b, StrainPlane* out) {
    if (out == nullptr) return 0;
    return Add_Strain_Planes(a, b, out);
}

int Add_Strain_Plane_Components(const StrainPlaneComponents* a, const StrainPlaneComponents* b,
                                StrainPlaneComponents* out) {
    if (out == nullptr) return 0;
    const StrainPlaneComponents zero{};
    const StrainPlaneComponents& x = a != nullptr ? *a : zero;
    const StrainPlaneComponents& y = b != nullptr ? *b : zero;
    *out = StrainPlaneComponents{x.eps0 + y.eps0, x.kappa_y + y.kappa_y, x.kappa_z + y.kappa_z,
                                 x.t + y.t};
    return 1;
}

int Move_Strain_Plane(const StrainPlane* plane, double y, double z, double angle,
                      StrainPlane* out, int32_t flags) {
    if (plane == nullptr || out == nullptr) return 0;
    double my, mz, ma;
    Change_Values(y, z, angle, flags, &my, &mz, &ma);
    StrainPlane p = *plane;
    p.eps0 += p.kappa * (my * std::cos(p.angle) + mz * std::sin(p.angle));
    p.angle -= ma;
    *out = p;
    return 1;
}

int Move_Strain_Plane_By(const StrainPlane* plane, const double placement[3], StrainPlane* out,
                         int32_t flags) {
    if (placement == nullptr) return 0;
    return Move_Strain_Plane(plane, placement[0], placement[1], placement[2], out, flags);
}

int Move_Forces(const double forces[4], double y, double z, double angle, double out[4],
                int32_t flags) {
    if (forces == nullptr || out == nullptr) return 0;
    double my, mz, ma;
    Change_Values(y, z, angle, flags, &my, &mz, &ma);
    const double N = forces[0], Ft = forces[3];
    double My = forces[1] - mz * N;
    double Mz = forces[2] + my * N;
    if (ma != 0.0) {
        const double c = std::cos(ma), s = std::sin(ma);
        const double a = My * c + Mz * s;
        const double b = Mz * c - My * s;
        My = a;
        Mz = b;
    }
    out[0] = N;
    out[1] = My;
    out[2] = Mz;
    out[3] = Ft;
    return 1;
}

int Move_Forces_By(const double forces[4], const double placement[3], double out[4],
                   int32_t flags) {
    if (placement == nullptr) return 0;
    return Move_Forces(forces, placement[0], placement[1], placement[2], out, flags);
}

int Move_Forces_Back(const double forces[4], double y, double z, double angle, double out[4],
                     int32_t flags) {
    if (forces == nullptr || out == nullptr) return 0;
    double my, mz, ma;
    Change_Values(y, z, angle, flags, &my, &mz, &ma);
    const double N = forces[0], Ft = forces[3];
    double My = forces[1], Mz = forces[2];
    if (ma != 0.0) {
        const double c = std::cos(ma), s = std::sin(ma);
        const double a = My * c - Mz * s;
        const double b = My * s + Mz * c;
        My = a;
        Mz = b;
    }
    out[0] = N;
    out[1] = My + mz * N;
    out[2] = Mz - my * N;
    out[3] = Ft;
    return 1;
}

int Move_Forces_Back_By(const double forces[4], const double placement[3], double out[4],
                        int32_t flags) {
    if (placement == nullptr) return 0;
    return Move_Forces_Back(forces, placement[0], placement[1], placement[2], out, flags);
}

double Law_Curve_Value(int32_t kind, double x, double p) {
    switch (kind) {
        case 0:
            return 0.0;
        case 1:
            return x;
        case 2:
            return (2.0 - x) * x;
        case 4:
            return x < 1.0 ? (p * x - x * x) / (1.0 + (p - 2.0) * x) : 1.0;
        case 5:
            return x < 1.0 ? 3.0 * x / (x * x * x + 2.0) : 1.0;
        case 6:
            return x < 1.0 ? 1.0 - std::sqrt(1.0 - x * x) : 1.0;
        default:
            if (kind < 0) return 0.0;
            return x < 1.0 ? 1.0 - std::pow(1.0 - x, p) : 1.0;  // 3 and above 6
    }
}

double Law_Curve_Slope(int32_t kind, double x, double p) {
    switch (kind) {
        case 0:
            return 0.0;
        case 1:
            return 1.0;
        case 2:
            return 2.0 * (1.0 - x);
        case 4: {
            if (x >= 1.0) return 0.0;
            const double d = 1.0 + (p - 2.0) * x;
            return (p - 2.0 * x - (p - 2.0) * x * x) / (d * d);
        }
        case 5: {
            if (x >= 1.0) return 0.0;
            const double d = x * x * x + 2.0;
            return 6.0 * (1.0 - x * x * x) / (d * d);
        }
        case 6:
            return x < 1.0 ? x / std::sqrt(1.0 - x * x) : 0.0;
        default:
            if (kind < 0) return 0.0;
            return x < 1.0 ? p * std::pow(1.0 - x, p - 1.0) : 0.0;
    }
}

void Law_Segment_Stress(const LawSegment* segment, double w, double eps, double* sigma,
                        double* tangent) {
    if (segment == nullptr || segment->kind < 0) {
        if (sigma) *sigma = 0.0;
        if (tangent) *tangent = 0.0;
        return;
    }
    double fs, ft;
    const double e = eps * Strain_Scaling_Factors(eps, &fs, &ft);
    const double x = (e - segment->e_r) * segment->c;
    if (sigma) *sigma = w * (segment->s0 + segment->s1 * Law_Curve_Value(segment->kind, x, segment->p)) * fs;
    if (tangent)
        *tangent = w * segment->s1 * segment->c * Law_Curve_Slope(segment->kind, x, segment->p) * ft;
}

const LawSegment* Law_Segment_For(const LawBlock* law, double eps) {
    if (law == nullptr) return nullptr;
    const double e = eps * Strain_Scaling_Factors(eps, nullptr, nullptr);
    for (int k = 0; k < law->count; ++k)
        if (law->segments[k].e_up >= e) return &law->segments[k];
    return nullptr;
}

int Law_Stress_At(const LawBlock* law, double w, double eps, double* sigma, double* tangent) {
    const LawSegment* segment = Law_Segment_For(law, eps);
    if (segment != nullptr) Law_Segment_Stress(segment, w, eps, sigma, tangent);
    return 1;
}

int Stress_Strain_Line_Stress(const StressStrainLine* line, double eps, double* sigma) {
    if (sigma) *sigma = 0.0;
    if (line == nullptr) return 0;
    StressStrainLine copy = *line;
    copy.name = nullptr;
    copy.ref = nullptr;
    if (!Compile_Stress_Strain_Line(&copy, nullptr)) return 0;
    double s = 0.0;
    Law_Stress_At(&copy.eval, 1.0, eps, &s, nullptr);
    if (sigma) *sigma = s;
    return 1;
}

int Group_Strain_And_Stress_At(const void*, const SectionGroup* group, const StrainPlane* plane,
                               double y, double z, double* eps, double* sigma) {
    if (eps == nullptr && sigma == nullptr) return 1;
    const StrainPlane p = plane != nullptr ? *plane : StrainPlane{};
    double e = p.eps0 + p.kappa * (y * std::cos(p.angle) + z * std::sin(p.angle));
    const StressStrainLine* line = group != nullptr ? group->line : nullptr;
    if (line != nullptr && (line->eval.prestrain.eps0 != 0.0 || line->eval.prestrain.kappa != 0.0)) {
        const StrainPlane& L = line->eval.prestrain;
        e += (L.eps0 + L.kappa * (y * std::cos(L.angle) + z * std::sin(L.angle))) *
             law_prestrain_factor;
    }
    if (group != nullptr) {
        const InitialStrainRecord& g = group->initial;
        e -= p.prestrain_factor * (g.a + g.b * y + g.c * z);
    }
    if (eps) *eps = e;
    if (sigma) {
        // A point without a law carries no stress.
        double s = 0.0;
        if (line != nullptr) Law_Stress_At(&line->eval, 1.0, e, &s, nullptr);
        *sigma = s;
    }
    return 1;
}

double Group_Initial_Strain_At(const InitialStrainRecord* record, double y, double z) {
    if (record == nullptr || !(model_mode & kModeInitialStrains) ||
        !(record->flags & kInitialStrainActive))
        return 0.0;
    if (record->a == 0.0 && record->b == 0.0 && record->c == 0.0) return 0.0;
    return record->a + record->b * y + record->c * z;
}

int Group_Initial_Strain_Active(const InitialStrainRecord* record) {
    if (record == nullptr || !(model_mode & kModeInitialStrains) ||
        !(record->flags & kInitialStrainActive))
        return 0;
    return (record->a != 0.0 || record->b != 0.0 || record->c != 0.0) ? 1 : 0;
}

int Section_Model_Has_Initial_Strains(const SectionModel* model) {
    if (model == nullptr) return 0;
    return (model_mode & kModeInitialStrains) && (model->state & kStateHasInitial) ? 1 : 0;
}
