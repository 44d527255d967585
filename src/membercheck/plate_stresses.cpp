// Plate surface stresses (contract in plate_stresses.h).
//
// Through the thickness, at the depth zeta in [-1, 1] (the faces at -1 and
// +1), the in-plane stresses vary linearly, sigma = membrane + zeta bending,
// and the transverse shear parabolically, (1 - zeta²) tau_z. The equivalent
// stress g(zeta) = sx² + sy² - sx sy + 3 (txy² + txz² + tyz²) is therefore a
// quartic in zeta; its interior maxima solve Q zeta³ - P zeta + R = 0 (g'/2)
// with 3 Q zeta² < P (g'' < 0), solved in closed form.

#include "membercheck/plate_stresses.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct FaceStresses {
    double sigma_x, sigma_y, tau;
    double sigma_1, sigma_2, R, direction;
};

FaceStresses Principal(double sigma_x, double sigma_y, double tau) {
    FaceStresses f{sigma_x, sigma_y, tau, 0.0, 0.0, 0.0, 0.0};
    const double d = sigma_x - sigma_y;
    if (d != 0.0 || tau != 0.0) {
        f.R = 0.5 * std::sqrt(d * d + 4.0 * tau * tau);
        f.direction = (90.0 / kPi) * std::atan2(2.0 * tau, d);
    }
    const double mean = 0.5 * (sigma_x + sigma_y);
    f.sigma_1 = mean + f.R;
    f.sigma_2 = mean - f.R;
    return f;
}

void Store_Face(const FaceStresses& f, double* v) {
    v[0] = f.sigma_x;
    v[1] = f.sigma_y;
    v[2] = f.tau;
    v[3] = f.sigma_1;
    v[4] = f.sigma_2;
    v[5] = f.R;
    v[6] = f.direction;
}

// The membrane (a, c, e) and bending (b, d, f) parts of sigma_x, sigma_y and
// tau_xy, and the squared transverse shear at the mid-plane.
struct ThroughThickness {
    double a, b, c, d, e, f;
    double transverse2;

    double G(double zeta) const {
        const double sx = a + b * zeta, sy = c + d * zeta, txy = e + f * zeta;
        const double w = 1.0 - zeta * zeta;
        return sx * sx + sy * sy - sx * sy + 3.0 * (txy * txy + w * w * transverse2);
    }
};

// Keeps in (g_max, zeta_max) the largest g over the interior maxima.
void Interior_Maxima(const ThroughThickness& s, double* g_max, double* zeta_max) {
    const double Q = 6.0 * s.transverse2;
    const double P = Q - 3.0 * s.f * s.f - (s.b * s.b + s.d * s.d) + s.b * s.d;
    const double R = s.a * s.b + s.c * s.d + 3.0 * s.e * s.f - 0.5 * (s.b * s.c + s.d * s.a);
    if (P <= 0.0) return;

    double roots[3];
    int count = 0;
    if (Q > 1e-6 * P || Q > 1e-6 * std::fabs(R)) {
        const double p = P / (3.0 * Q), sq = R / (2.0 * Q);
        const double r = std::sqrt(p);
        const double c = -sq / (p * r);
        if (std::fabs(c) > 1.0) {
            const double root = 2.0 * r * std::cosh(std::acosh(std::fabs(c)) / 3.0);
            roots[count++] = sq > 0.0 ? -root : root;
        } else {
            const double third = std::atan2(std::sqrt(1.0 - c * c), c) / 3.0;
            const double sin3 = std::sqrt(3.0) * std::sin(third), cos1 = std::cos(third);
            roots[count++] = 2.0 * r * cos1;
            roots[count++] = r * (sin3 - cos1);
            roots[count++] = -r * (sin3 + cos1);
        }
    } else {
        if (P <= 1e-6 * std::fabs(R)) return;
        roots[count++] = R / P;
    }
    for (int i = 0; i < count; ++i) {
        const double zeta = roots[i];
        if (!(std::fabs(zeta) < 1.0) || !(3.0 * Q * zeta * zeta < P)) continue;
        const double g = s.G(zeta);
        if (g > *g_max) {
            *g_max = g;
            *zeta_max = zeta;
        }
    }
}

}  // namespace

int Calc_Plate_Surface_Stresses(const PlateForces* forces, PlateSurfaceStresses* result, double t) {
    if (forces == nullptr || result == nullptr) return 0;
    double* v = result->v;
    for (double& x : result->v) x = 0.0;

    const double c_n = t != 0.0 ? 0.1 / t : 0.0;
    const double c_m = t != 0.0 ? 60.0 / (t * t) : 0.0;
    const double c_q = t != 0.0 ? 0.15 / t : 0.0;
    const double sx_n = c_n * forces->n_x, sy_n = c_n * forces->n_y, t_n = c_n * forces->n_xy;
    const double sx_m = c_m * forces->m_x, sy_m = c_m * forces->m_y, t_m = c_m * forces->m_xy;
    const double t_xz = c_q * forces->q_x, t_yz = c_q * forces->q_y;

    const FaceStresses face1 = Principal(sx_n - sx_m, sy_n - sy_m, t_n - t_m);
    const FaceStresses face2 = Principal(sx_n + sx_m, sy_n + sy_m, t_n + t_m);
    Store_Face(face1, v + kPlateFace1SigmaX);
    Store_Face(face2, v + kPlateFace2SigmaX);
    v[kPlateTauXZ] = t_xz;
    v[kPlateTauYZ] = t_yz;

    // The largest shear: transverse at the mid-plane, then each face's radius.
    double tau_max = std::sqrt(t_xz * t_xz + t_yz * t_yz), tau_at = 0.0;
    if (face2.R > tau_max) {
        tau_max = face2.R;
        tau_at = 1.0;
    }
    if (face1.R > tau_max) {
        tau_max = face1.R;
        tau_at = -1.0;
    }
    v[kPlateTauMax] = tau_max;
    v[kPlateTauMaxAt] = tau_at;

    // Extreme principal stresses; face 2 wins ties.
    const bool s1_face1 = face1.sigma_1 > face2.sigma_1;
    const bool s2_face1 = face1.sigma_2 < face2.sigma_2;
    v[kPlateSigma1Max] = s1_face1 ? face1.sigma_1 : face2.sigma_1;
    v[kPlateSigma1MaxFace] = s1_face1 ? -1.0 : 1.0;
    v[kPlateSigma2Min] = s2_face1 ? face1.sigma_2 : face2.sigma_2;
    v[kPlateSigma2MinFace] = s2_face1 ? -1.0 : 1.0;
    if (std::fabs(v[kPlateSigma1Max]) >= std::fabs(v[kPlateSigma2Min])) {
        v[kPlateSigmaAbsMax] = std::fabs(v[kPlateSigma1Max]);
        v[kPlateSigmaAbsMaxFace] = v[kPlateSigma1MaxFace];
    } else {
        v[kPlateSigmaAbsMax] = std::fabs(v[kPlateSigma2Min]);
        v[kPlateSigmaAbsMaxFace] = v[kPlateSigma2MinFace];
    }

    // The largest equivalent stress: the faces first (face 2 on a tie), then
    // the interior maxima.
    const ThroughThickness s{sx_n, sx_m, sy_n, sy_m, t_n, t_m, t_xz * t_xz + t_yz * t_yz};
    const double g_lower = s.G(-1.0), g_upper = s.G(1.0);
    double g_max = g_upper, zeta_max = 1.0;
    if (g_lower > g_upper) {
        g_max = g_lower;
        zeta_max = -1.0;
    }
    Interior_Maxima(s, &g_max, &zeta_max);
    v[kPlateEquivalentMax] = std::sqrt(g_max);
    v[kPlateEquivalentMaxAt] = zeta_max;
    return 1;
}
