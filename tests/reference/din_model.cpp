// The model of DIN 18800-1 (see din_model.h), written from the standard.

#include "reference/din_model.h"

#include <algorithm>
#include <cmath>

namespace din {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The value a share of the way from El. 805's lower line (e_2 = 1.2·d_L,
// e_3 = 2.4·d_L) to its upper one (e_2 ≥ 1.5·d_L, e_3 ≥ 3.0·d_L).
double Between(double lower, double upper, double share) { return lower + share * (upper - lower); }

}  // namespace

SteelStrength Steel_Strength(Steel steel, double t) {
    const bool thick = t > 40.0;
    if (steel == Steel::S355) return {thick ? 325.0 : 360.0, 510.0};
    return {thick ? 215.0 : 240.0, 360.0};
}

double Sigma_Rd(double f_yk, double gamma_M) { return f_yk / gamma_M / 10.0; }

double Tau_Rd(double f_yk, double gamma_M) { return f_yk / (std::sqrt(3.0) * gamma_M) / 10.0; }

BoltStrength Bolt_Strength(int bolt_class) {
    switch (bolt_class) {
        case 0: return {240.0, 400.0};
        case 1: return {300.0, 500.0};
        case 2: return {640.0, 800.0};
        default: return {900.0, 1000.0};
    }
}

double Alpha_a(int bolt_class, bool thread_in_shear_plane) {
    if (thread_in_shear_plane) return bolt_class <= 1 ? 0.60 : 0.44;
    return bolt_class == 3 ? 0.55 : 0.60;
}

double Shear_Area(double d, bool fitted, bool thread_in_shear_plane, double stress_area) {
    if (thread_in_shear_plane) return stress_area;
    const double d_Sch = (fitted ? d + 1.0 : d) / 10.0;
    return kPi * d_Sch * d_Sch / 4.0;
}

double Bolt_Shear_Resistance(double area, double alpha_a, double f_ubk, double gamma_M) {
    return area * alpha_a * f_ubk / gamma_M / 10.0;
}

double Alpha_l(double e1, double e, double e2, double e3, double d_L) {
    // Where between the two lines the hole lies: 0 at the lower one, 1 at
    // the upper; the less favourable of the distances across the force
    // places it (e_2 toward the edge, e_3 toward the next hole).
    double share = std::clamp((e2 / d_L - 1.2) / 0.3, 0.0, 1.0);
    if (e3 > 0.0) share = std::min(share, std::clamp((e3 / d_L - 2.4) / 0.6, 0.0, 1.0));
    double alpha = 3.0;
    if (e1 > 0.0) alpha = std::min(alpha, Between(0.73 * e1 / d_L - 0.20, 1.1 * e1 / d_L - 0.30, share));
    if (e > 0.0) alpha = std::min(alpha, Between(0.72 * e / d_L - 0.51, 1.08 * e / d_L - 0.77, share));
    return alpha;
}

double Bearing_Resistance(double t, double d_Sch, double alpha_l, double f_yk, double gamma_M) {
    return (t / 10.0) * (d_Sch / 10.0) * alpha_l * f_yk / gamma_M / 10.0;
}

double Alpha_w(Steel steel) { return steel == Steel::S355 ? 0.80 : 0.95; }

double Sigma_w_Rd(double alpha_w, double f_yk, double gamma_M) { return alpha_w * f_yk / gamma_M / 10.0; }

ThroatLimits Throat_Limits(double t_min, double t_max) {
    ThroatLimits limits;
    limits.a_min = std::max(2.0, std::sqrt(t_max) - 0.5);
    limits.a_max = 0.7 * t_min;
    return limits;
}

Tee Notched_Tee(double h_1, double t_w, double b_f, double t_f) {
    Tee tee;
    tee.h = h_1 / 10.0, tee.t_w = t_w / 10.0, tee.b_f = b_f / 10.0, tee.t_f = t_f / 10.0;
    const double web_h = tee.h - tee.t_f;
    const double A_f = tee.b_f * tee.t_f;
    const double A_w = web_h * tee.t_w;
    tee.A = A_f + A_w;
    tee.z_u = (A_f * tee.t_f / 2.0 + A_w * (tee.t_f + web_h / 2.0)) / tee.A;
    tee.z_o = tee.h - tee.z_u;
    const double d_f = tee.z_u - tee.t_f / 2.0;
    const double d_w = tee.t_f + web_h / 2.0 - tee.z_u;
    tee.I = tee.b_f * std::pow(tee.t_f, 3) / 12.0 + A_f * d_f * d_f + tee.t_w * std::pow(web_h, 3) / 12.0 +
            A_w * d_w * d_w;
    if (tee.z_u >= tee.t_f) {
        tee.S_max = tee.t_w * tee.z_o * tee.z_o / 2.0;  // the web above the centroid
    } else {  // a flange wide enough to hold the centroid: all the web and a strip of it
        const double strip = tee.t_f - tee.z_u;
        tee.S_max = A_w * (web_h / 2.0 + strip) + tee.b_f * strip * strip / 2.0;
    }
    tee.S_1 = A_f * d_f;
    return tee;
}

TeeStresses Tee_Stresses(const Tee& tee, double V, double arm) {
    TeeStresses s;
    const double M = V * arm;
    s.sigma_o = M * tee.z_o / tee.I;
    s.tau_max = V * tee.S_max / (tee.I * tee.t_w);
    s.sigma_1 = M * (tee.z_u - tee.t_f) / tee.I;
    s.tau_1 = V * tee.S_1 / (tee.I * tee.t_w);
    s.sigma_v = std::sqrt(s.sigma_1 * s.sigma_1 + 3.0 * s.tau_1 * s.tau_1);
    return s;
}

FinPlateShear Fin_Plate_Shear(double V, double length, double t_F, double t_w_beam, int rows, double d_L) {
    FinPlateShear f;
    f.A_n = (length - rows * d_L) * t_F / 100.0;
    f.W_T = (length / 10.0) * std::pow(t_F / 10.0, 2) / 3.0;
    f.M_T = V * (t_F + t_w_beam) / 2.0 / 10.0;
    f.tau_V = 1.5 * V / f.A_n;
    f.tau_T = f.M_T / f.W_T;
    f.tau = f.tau_V + f.tau_T;
    return f;
}

double Net_Section_Modulus(double length, double t_F, double d_L, const double* z, int count) {
    const double l = length / 10.0, t = t_F / 10.0, d = d_L / 10.0;
    // About the plate's middle, then about the net section's own centroid.
    double A = t * l, S = 0.0, I = t * l * l * l / 12.0;
    for (int i = 0; i < count; ++i) {
        const double zi = z[i] / 10.0;
        A -= t * d;
        S -= t * d * zi;
        I -= t * d * d * d / 12.0 + t * d * zi * zi;
    }
    const double shift = S / A;
    I -= A * shift * shift;
    return I / (l / 2.0 + std::fabs(shift));
}

}  // namespace din
