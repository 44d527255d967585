// Group integrators of the general section model.
//
// A member (a line, a boundary edge, a disc) covers a range [y_lo, y_hi] of
// the turned coordinate y'; since the strain eps0 + kappa y' grows with y'
// (kappa >= 0), the law's segments cut that range into consecutive pieces.
// Walk_Pieces finds them as fractions of the range and hands each piece with
// its segment to the member's own rule.
//
// Area groups are integrated edge by edge as strips between the edge and the
// line z' = 0: an edge from a to b adds minus the integral from a to b of
// sigma(y') (z', z'^2/2, y' z') dy' to (N, My, -Mz), so that a boundary
// running counter-clockwise gives the area integrals. Inside a strip the
// integrand is a polynomial of degree two at most in z', which Simpson's rule
// integrates exactly.

#include "gensection/group_integrators.h"

#include <cmath>

#include "gensection/strain_plane.h"

namespace {

constexpr double kGauss3At[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3W[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
constexpr double kGauss5At[5] = {0.04691007703066802, 0.2307653449471585, 0.5,
                                 0.7692346550528415, 0.9530899229693319};
constexpr double kGauss5W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                0.239314335249683, 0.1184634425280945};

// The unscaled strain whose scaled value is e (the identity while strain
// scaling is off).
double Unscaled_Strain(double e) {
    StrainScaling s;
    Get_Strain_Scaling(&s);
    if (s.flags == 0) return e;
    const double a = (s.flags & 1) && s.a1 != 0.0 ? s.a1 : 1.0;
    if (e / a <= s.threshold) return e / a;
    const double b = (s.flags & 2) && s.b1 != 0.0 ? s.b1 : 1.0;
    if (e / b > s.threshold) return e / b;
    return e;
}

// The stress of a constant segment: its offset with the stress factor that
// belongs to its upper strain.
double Constant_Stress(const LawSegment& s) {
    double fs = 1.0;
    Strain_Scaling_Factors(Unscaled_Strain(s.e_up), &fs, nullptr);
    return s.s0 * fs;
}

// Calls visit(f_a, f_b, segment) for the pieces of the range [y_lo, y_hi],
// f being the fraction of the range; pieces of negative kind are left out.
template <class Visit>
void Walk_Pieces(const LawBlock* law, double y_lo, double y_hi, Visit visit) {
    const double eps0 = law->plane.eps0, kappa = law->plane.kappa;
    if (law->count <= 0) return;
    if (kappa <= 0.0 || !(y_hi > y_lo)) {
        // Uniform strain over the member.
        const LawSegment* s = Law_Segment_For(law, eps0 + kappa * y_lo);
        if (s != nullptr && s->kind >= 0) visit(0.0, 1.0, *s);
        return;
    }
    const double span = y_hi - y_lo;
    const double e_lo = eps0 + kappa * y_lo;
    const double e_start = e_lo * Strain_Scaling_Factors(e_lo, nullptr, nullptr);
    double f = 0.0;
    bool started = false;
    for (int k = 0; k < law->count; ++k) {
        const LawSegment& s = law->segments[k];
        if (!started) {
            if (s.e_up < e_start) continue;
            started = true;
        }
        double f_end = 1.0;
        if (s.e_up < kSectionFloatMax) {
            const double y_end = (Unscaled_Strain(s.e_up) - eps0) / kappa;
            f_end = (y_end - y_lo) / span;
            if (f_end > 1.0) f_end = 1.0;
            if (f_end < f) f_end = f;
        }
        if (f_end > f && s.kind >= 0) visit(f, f_end, s);
        f = f_end;
        if (f >= 1.0) return;
    }
}

// Adds K u_r v_c to the tangent block.
void Add_Tangent(SectionForces* out, double K, const double u[4], const double v[4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out->v[4 + 4 * r + c] += K * u[r] * v[c];
}

// ---- Area strips.

// Simpson's rule over z' from 0 to z of g(y, z').
template <class G>
double Strip_Simpson(double y, double z, G g) {
    return z / 6.0 * (g(y, 0.0) + 4.0 * g(y, 0.5 * z) + g(y, z));
}

}  // namespace

int Integrate_Point_Group(const InitialStrainRecord* record, const LawBlock* law,
                          const PtrArr* members, double weight, SectionForces* out,
                          uint32_t flags) {
    if (law == nullptr || members == nullptr || out == nullptr) return 0;
    const bool with_g = Group_Initial_Strain_Active(record);
    const int n = PtrArr_Count(members);
    for (int i = 0; i < n; ++i) {
        const auto* entry = static_cast<const GroupPoint*>(PtrArr_Get(members, i));
        if (entry == nullptr || entry->node == nullptr) continue;
        const double y = entry->node->yp, z = entry->node->zp;
        const double eps = law->plane.eps0 + law->plane.kappa * y;
        const LawSegment* s = Law_Segment_For(law, eps);
        if (s == nullptr || s->kind < 0) continue;
        double sigma = 0.0, Et = 0.0;
        Law_Segment_Stress(s, 1.0, eps, &sigma, &Et);
        const double wa = weight * entry->area;
        const double dN = wa * sigma;
        const double eps_g = with_g ? Group_Initial_Strain_At(record, y, z) : 0.0;
        out->v[0] += dN;
        out->v[1] += dN * z;
        out->v[2] -= dN * y;
        out->v[3] += dN * eps_g;
        if ((flags & kForcesTangent) && s->kind != 0) {
            const double u[4] = {1.0, y, z, -eps_g};
            const double v[4] = {1.0, z, -y, eps_g};
            Add_Tangent(out, wa * Et, u, v);
        }
    }
    return 1;
}

int Integrate_Line_Group(const LawBlock* law, const PtrArr* members, double weight,
                         SectionForces* out, uint32_t flags) {
    if (law == nullptr || members == nullptr || out == nullptr) return 0;
    const int n = PtrArr_Count(members);
    for (int i = 0; i < n; ++i) {
        const auto* entry = static_cast<const GroupLine*>(PtrArr_Get(members, i));
        if (entry == nullptr || entry->edge == nullptr) continue;
        const SectionNode* a = entry->edge->start;
        const SectionNode* b = entry->edge->end;
        if (a == nullptr || b == nullptr) continue;
        if (b->yp < a->yp) {
            const SectionNode* t = a;
            a = b;
            b = t;
        }
        const double y0 = a->yp, z0 = a->zp, dy = b->yp - a->yp, dz = b->zp - a->zp;
        const double length = std::hypot(dy, dz);
        const double W = weight * entry->thickness * length;
        Walk_Pieces(law, a->yp, b->yp, [&](double fa, double fb, const LawSegment& s) {
            const double Wp = W * (fb - fa);
            if (s.kind == 0) {
                const double fm = 0.5 * (fa + fb);
                const double dN = Wp * Constant_Stress(s);
                out->v[0] += dN;
                out->v[1] += dN * (z0 + fm * dz);
                out->v[2] -= dN * (y0 + fm * dy);
                return;
            }
            for (int g = 0; g < 3; ++g) {
                const double f = fa + kGauss3At[g] * (fb - fa);
                const double y = y0 + f * dy, z = z0 + f * dz;
                const double eps = law->plane.eps0 + law->plane.kappa * y;
                double sigma = 0.0, Et = 0.0;
                Law_Segment_Stress(&s, 1.0, eps, &sigma, &Et);
                const double dN = Wp * kGauss3W[g] * sigma;
                out->v[0] += dN;
                out->v[1] += dN * z;
                out->v[2] -= dN * y;
                if (flags & kForcesTangent) {
                    const double u[4] = {1.0, y, z, 0.0};
                    const double v[4] = {1.0, z, -y, 0.0};
                    Add_Tangent(out, Wp * kGauss3W[g] * Et, u, v);
                }
            }
        });
    }
    return 1;
}

int Integrate_Line_Group_Stresses(const LawBlock* law, const PtrArr* members, double out[3],
                                  double weight) {
    if (out == nullptr) return 0;
    SectionForces sums{};
    const int ok = Integrate_Line_Group(law, members, weight, &sums, 0);
    for (int i = 0; i < 3; ++i) out[i] += sums.v[i];
    return ok;
}

int Integrate_Area_Edge(const InitialStrainRecord* record, const LawBlock* law,
                        const SectionNode* start, const SectionNode* end, double weight,
                        SectionForces* out, uint32_t flags) {
    if (law == nullptr || start == nullptr || end == nullptr || out == nullptr) return 0;
    if (start->yp == end->yp) return 1;
    // Integrate towards growing y'; an edge running the other way changes
    // the sign of its contribution (minus the integral from start to end).
    const SectionNode* a = start;
    const SectionNode* b = end;
    double sign = -1.0;
    if (b->yp < a->yp) {
        a = end;
        b = start;
        sign = 1.0;
    }
    const double ws = sign * weight;
    const bool with_g = Group_Initial_Strain_Active(record);
    const double y0 = a->yp, z0 = a->zp, dy = b->yp - a->yp, dz = b->zp - a->zp;

    Walk_Pieces(law, a->yp, b->yp, [&](double fa, double fb, const LawSegment& s) {
        const double ya = y0 + fa * dy, yb = y0 + fb * dy;
        const double za = z0 + fa * dz, zb = z0 + fb * dz;
        const double h = yb - ya;
        if (s.kind == 0) {
            const double sigma = Constant_Stress(s);
            const double area = (za + zb) / 2.0 * h;
            const double first = (za * za + za * zb + zb * zb) / 6.0 * h;
            const double product = ((ya + yb) * (za + zb) + ya * za + yb * zb) / 6.0 * h;
            out->v[0] += ws * sigma * area;
            out->v[1] += ws * sigma * first;
            out->v[2] -= ws * sigma * product;
        }
        if (s.kind == 0 && !with_g) return;
        for (int g = 0; g < 3; ++g) {
            const double f = kGauss3At[g];
            const double y = ya + f * h, z = za + f * (zb - za);
            const double eps = law->plane.eps0 + law->plane.kappa * y;
            double sigma = 0.0, Et = 0.0;
            Law_Segment_Stress(&s, 1.0, eps, &sigma, &Et);
            const double W = ws * h * kGauss3W[g];
            auto eps_g = [&](double yy, double zz) {
                return with_g ? Group_Initial_Strain_At(record, yy, zz) : 0.0;
            };
            if (s.kind != 0) {
                out->v[0] += W * sigma * z;
                out->v[1] += W * sigma * z * z / 2.0;
                out->v[2] -= W * sigma * y * z;
            }
            if (with_g) out->v[3] += W * sigma * Strip_Simpson(y, z, eps_g);
            if ((flags & kForcesTangent) && s.kind != 0) {
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c) {
                        if ((r == 3 || c == 3) && !with_g) continue;
                        auto term = [&](double yy, double zz) {
                            const double e = eps_g(yy, zz);
                            const double u[4] = {1.0, yy, zz, -e};
                            const double v[4] = {1.0, zz, -yy, e};
                            return u[r] * v[c];
                        };
                        out->v[4 + 4 * r + c] += W * Et * Strip_Simpson(y, z, term);
                    }
            }
        }
    });
    return 1;
}

int Integrate_Circle_Group(const LawBlock* law, const SectionNode* centre, double radius,
                           SectionForces* out, double weight, uint32_t flags) {
    if (law == nullptr || centre == nullptr || out == nullptr) return 0;
    double r = radius, w = weight;
    if (r < 0.0) {
        r = -r;
        w = -w;
    }
    if (r == 0.0) return 1;
    const double yc = centre->yp, zc = centre->zp;
    // The disc's fibre at fraction f of its height lies at the angle theta
    // with y' = yc - r cos(theta).
    auto theta_at = [](double f) {
        const double c = 1.0 - 2.0 * f;
        return std::atan2(2.0 * std::sqrt(f * (1.0 - f)), c);
    };
    Walk_Pieces(law, yc - r, yc + r, [&](double fa, double fb, const LawSegment& s) {
        const double ta = theta_at(fa), tb = theta_at(fb);
        const double dt = tb - ta;
        if (s.kind == 0) {
            const double sigma = Constant_Stress(s);
            const double area = r * r * (dt - std::cos(ta + tb) * std::sin(dt));
            const double sa = std::sin(ta), sb = std::sin(tb);
            const double y_moment = yc * area - 2.0 / 3.0 * r * r * r * (sb * sb * sb - sa * sa * sa);
            out->v[0] += w * sigma * area;
            out->v[1] += w * sigma * zc * area;
            out->v[2] -= w * sigma * y_moment;
            return;
        }
        // The weights sum to one: the slice sum times the slice angle.
        for (int g = 0; g < 5; ++g) {
            const double t = ta + kGauss5At[g] * dt;
            const double y = yc - r * std::cos(t);
            const double half = r * std::sin(t);  // half the chord, also dy/dtheta
            const double eps = law->plane.eps0 + law->plane.kappa * y;
            double sigma = 0.0, Et = 0.0;
            Law_Segment_Stress(&s, 1.0, eps, &sigma, &Et);
            const double W = w * dt * kGauss5W[g];
            const double dA = 2.0 * half * half;
            out->v[0] += W * sigma * dA;
            out->v[1] += W * sigma * zc * dA;
            out->v[2] -= W * sigma * y * dA;
            if (flags & kForcesTangent) {
                // Integrals over the chord of 1, z and z^2, times dy/dtheta.
                const double I0 = 2.0 * half * half;
                const double Iz = zc * I0;
                const double Izz = I0 * (zc * zc + half * half / 3.0);
                const double K = W * Et;
                double* t4 = out->v + 4;
                // u = (1, y, z), v = (1, z, -y)
                t4[0] += K * I0;
                t4[1] += K * Iz;
                t4[2] += K * -y * I0;
                t4[4] += K * y * I0;
                t4[5] += K * y * Iz;
                t4[6] += K * -y * y * I0;
                t4[8] += K * Iz;
                t4[9] += K * Izz;
                t4[10] += K * -y * Iz;
            }
        }
    });
    return 1;
}

int Integrate_Group_Kind(const SectionGroup* group, const LawBlock* law, double weight,
                         SectionForces* out, uint32_t flags) {
    if (group == nullptr || law == nullptr || out == nullptr) return 0;
    switch (group->kind) {
        case kPointGroup:
            return Integrate_Point_Group(nullptr, law, group->members, weight, out, flags);
        case kAreaGroup: {
            int ok = 1;
            const int n = PtrArr_Count(group->members);
            for (int i = 0; i < n; ++i) {
                const auto* edge = static_cast<const SectionEdge*>(PtrArr_Get(group->members, i));
                if (edge == nullptr ||
                    !Integrate_Area_Edge(nullptr, law, edge->start, edge->end, weight, out, flags))
                    ok = 0;
            }
            return ok;
        }
        case kCircleGroup:
            return Integrate_Circle_Group(law, group->centre, group->radius, out, weight, flags);
        case kLineGroup:
            return Integrate_Line_Group(law, group->members, weight, out, flags);
        default:
            return 0;
    }
}
