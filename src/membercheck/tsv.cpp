// The partial internal forces method (contracts in tsv.h). One evaluation
// walks through its stages (partial forces, shear, flange bending and the
// normal-force range, the moment range) and stops at the first stage whose
// utilisation exceeds 1; the flag word tells how far it got. The load-factor
// search scales the forces until the effective utilisation lies in the
// target band [0.995, 1] and reports 1/λ* as the plastic utilisation.

#include "membercheck/tsv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/brent_search.h"
#include "membercheck/plastic_section_code.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"

namespace {

// Rates a cross-section against its plastic resistance, first for the given forces and then by
// looking for the factor that brings them to the limit. Check_TSV_Forces builds the section
// description from the float block and the current model; Calc_TSV_Load_Factor evaluates it
// through Calc_TSV_Section, which picks one evaluator by kind. If a search is allowed, Search::At
// repeats that evaluation with scaled forces while SearchState carries the brackets from step to
// step. A last evaluation uses the unscaled forces, and the search result then adjusts only its
// final utilisation and completeness flag.
constexpr double kSqrt3 = 1.732050807568877;
constexpr double kInvSqrt3 = 0.5773502691896258;
constexpr double kPi = 3.141592653589793;

struct Plate {
    bool present;
    double dy, dz;  // centre relative to the reference point
    double b, t;    // length along the plate and thickness
    double A;
};

Plate Make_Plate(double y, double z, double b, double t, const TsvSection& s) {
    Plate p{};
    p.present = b > 0.0 && t > 0.0;
    p.dy = y - s.y_ref;
    p.dz = z - s.z_ref;
    p.b = b;
    p.t = t;
    p.A = p.present ? b * t : 0.0;
    return p;
}

// Forces after the turn into the section axes (step 3) with the moments at
// the reference point (step 4).
struct TurnedForces {
    double N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w;
    double M_y_ref, M_z_ref;
};

TurnedForces Turn_Forces(const double* F, const TsvSection& s) {
    TurnedForces f{F[0], F[1], F[2], F[3], F[4], F[5], F[6], F[7], 0.0, 0.0};
    if (s.alpha != 0.0) {
        const double c = std::cos(s.alpha), sn = std::sin(s.alpha);
        f.V_y = F[1] * c - F[2] * sn;
        f.V_z = F[1] * sn + F[2] * c;
        f.M_y = F[4] * c - F[5] * sn;
        f.M_z = F[4] * sn + F[5] * c;
    }
    // With z_F − z_ref = 2, N = 100 adds 200 to M_y. The round and flat evaluators use these
    // moments, whereas Evaluate_Plates shifts through the plate centroid instead.
    f.M_y_ref = f.M_y + (s.z_F - s.z_ref) * f.N;
    f.M_z_ref = f.M_z - (s.y_F - s.y_ref) * f.N;
    return f;
}

// The normal-force utilisation: the distance of x from the middle of the
// range [lo, hi] over its half-width; 1000 for an empty range.
double Range_Utilisation(double x, double lo, double hi) {
    const double mid = 0.5 * (lo + hi), half = hi - mid;
    return half > 0.0 ? std::fabs(x - mid) / half : 1000.0;
}

// Kinds 2 and 3: up to three plates.
void Evaluate_Plates(const TurnedForces& f, double f_y, const TsvSection& s, TsvResult* r) {
    double* v = r->v;
    Plate o = Make_Plate(s.y_o, s.z_o, s.b_o, s.t_o, s);
    Plate u = Make_Plate(s.y_u, s.z_u, s.b_u, s.t_u, s);
    Plate w = Make_Plate(s.y_s, s.z_s, s.h_s, s.t_s, s);
    std::uint32_t presence = (o.present ? std::uint32_t{kTsvTopFlange} : 0u) |
                             (u.present ? std::uint32_t{kTsvBottomFlange} : 0u) |
                             (w.present ? std::uint32_t{kTsvWeb} : 0u);
    r->flags = presence;
    const double sum_A = o.A + u.A + w.A;
    const double P = sum_A > 0.0 ? (o.dy * o.A * (s.z_ref - s.z_o) - u.dy * u.dz * u.A) / sum_A : 0.0;
    double y_c = 0.0, z_c = 0.0;
    if (sum_A > 0.0) {
        y_c = (o.dy * o.A + u.dy * u.A + w.dy * w.A) / sum_A;
        z_c = (o.dz * o.A + u.dz * u.A + w.dz * w.A) / sum_A;
    }
    const double IT_o = o.A * o.t * o.t / 3.0, IT_u = u.A * u.t * u.t / 3.0, IT_w = w.A * w.t * w.t / 3.0;
    // The split below needs a web and at least one flange; otherwise no stage bit is set and no
    // search follows, as the utilisations stay 0.
    if (!w.present || !(o.present || u.present)) return;

    r->flags |= kTsvForces;
    v[kTsvMyOffset] = f.M_y + z_c * f.N;
    v[kTsvMy] = f.M_y;
    const double M_zc = f.M_z - y_c * f.N;

    double V_o = 0.0, V_u = 0.0, M_o = 0.0, M_u = 0.0;
    if (!o.present) {
        V_u = f.V_y;
        M_u = M_zc;
    } else if (!u.present) {
        V_o = f.V_y;
        M_o = M_zc;
    } else {
        // The shares of two flanges keep V_o + V_u = V_y and M_o + M_u = M_zc, because d = u.dz −
        // o.dz. With o.dz = −10, u.dz = 10, V_y = 40 and M_xs = 100 the top flange gets 25 and the
        // bottom flange 15.
        const double d = s.z_u - s.z_o;
        if (d != 0.0) {
            // Torsion and warping moment are moved from (y_M, z_M) to the reference point, from
            // which the flange arms dz are measured.
            const double M_xs = f.V_z * (s.y_M - s.y_ref) + f.M_xs - (s.z_M - s.z_ref) * f.V_y;
            const double M_w = f.M_w + P * f.N + f.M_y * (s.y_M - s.y_ref) + f.M_z * (s.z_M - s.z_ref);
            V_o = (u.dz * f.V_y + M_xs) / d;
            V_u = -(o.dz * f.V_y + M_xs) / d;
            M_o = (u.dz * M_zc - M_w) / d;
            M_u = (M_w - M_zc * o.dz) / d;
        }
    }
    const double V_s = f.V_z;
    // Torsion is shared by b·t³/3: stiffnesses of 80, 80 and 40 split M_xp = 10 into 4, 4 and 2.
    const double sum_IT = IT_o + IT_u + IT_w;
    const double Mxp_o = sum_IT != 0.0 ? f.M_xp * IT_o / sum_IT : 0.0;
    const double Mxp_u = sum_IT != 0.0 ? f.M_xp * IT_u / sum_IT : 0.0;
    const double Mxp_s = sum_IT != 0.0 ? f.M_xp * IT_w / sum_IT : 0.0;
    v[kTsvVo] = V_o, v[kTsvVu] = V_u, v[kTsvVs] = V_s;
    v[kTsvMxpO] = Mxp_o, v[kTsvMxpU] = Mxp_u, v[kTsvMxpS] = Mxp_s;
    v[kTsvMSaO] = M_o, v[kTsvMSaU] = M_u;
    v[kTsvN] = f.N;

    // Shear and St. Venant torsion of each plate.
    auto Tau = [](const Plate& p, double V, double M_xp) {
        if (!p.present) return 0.0;
        const double tau_V = V / p.A;
        const double k = (2.0 * p.b - p.t) * p.t * p.t;
        const double tau_T = k / 2.0 != 0.0 ? 2.0 * std::fabs(M_xp) / k : 0.0;
        // tau_V = 4 with tau_T = 3 gives 3 + 5 = 8; without torsion the plain V / A is left.
        return tau_T + std::sqrt(tau_V * tau_V + tau_T * tau_T);
    };
    const double tau_o = Tau(o, V_o, Mxp_o), tau_u = Tau(u, V_u, Mxp_u), tau_s = Tau(w, V_s, Mxp_s);
    const double tau_R = kInvSqrt3 * f_y;
    double rho_o = 1.0, rho_u = 1.0, rho_s = 1.0;
    v[kTsvFy] = f_y;
    v[kTsvTauR] = tau_R;
    if (tau_R != 0.0) {
        const double U_o = kSqrt3 / f_y * tau_o, U_u = kSqrt3 / f_y * tau_u, U_s = kSqrt3 / f_y * tau_s;
        v[kTsvUtauO] = U_o, v[kTsvUtauU] = U_u, v[kTsvUtauS] = U_s;
        v[kTsvUtau] = std::max({U_o, U_u, U_s});
        // Above 1 a root below would be taken of a negative number; the missing shear bit marks
        // where the evaluation ended.
        if (v[kTsvUtau] > 1.0) return;
        // What shear leaves for normal stress: U = 0.6 keeps 0.8 of the yield strength.
        rho_o = std::sqrt(1.0 - U_o * U_o);
        rho_u = std::sqrt(1.0 - U_u * U_u);
        rho_s = std::sqrt(1.0 - U_s * U_s);
    }
    r->flags |= kTsvShear;
    v[kTsvRhoO] = rho_o, v[kTsvRhoU] = rho_u, v[kTsvRhoS] = rho_s;

    // Flange bending in the flange's own plane and the flange's range of N.
    auto Flange = [&](const Plate& p, double rho, double M_Sa, double* lo, double* hi) {
        *lo = *hi = 0.0;
        if (!p.present) return 0.0;
        const double N_pl = p.A * f_y * rho;
        const double a = p.b != 0.0 ? 2.0 * p.dy / p.b : 0.0;
        const double k = a * a + 1.0;
        const double M_pl = N_pl * p.b / 4.0;
        const double m = M_pl != 0.0 ? M_Sa / M_pl : 0.0;
        const double U = M_pl != 0.0 ? std::fabs(m) / k : 0.0;
        // Passing this test means |m| <= k, which keeps k + m and k − m from going negative under
        // the roots. A centred flange (a = 0, k = 1) with m = 0.36 then has the range −0.8 to 0.8
        // N_pl.
        if (U > 1.0) return U;
        *lo = m < 2.0 * a ? (a - std::sqrt(k + m)) * N_pl : -(std::sqrt(k - m) + a) * N_pl;
        *hi = -m < 2.0 * a ? (std::sqrt(k - m) - a) * N_pl : (std::sqrt(m + k) + a) * N_pl;
        return U;
    };
    double a_o, b_o, a_u, b_u;
    const double U_MS_o = Flange(o, rho_o, M_o, &a_o, &b_o);
    const double U_MS_u = Flange(u, rho_u, M_u, &a_u, &b_u);
    v[kTsvUmsO] = U_MS_o, v[kTsvUmsU] = U_MS_u;
    v[kTsvUms] = std::max(U_MS_o, U_MS_u);
    if (v[kTsvUms] > 1.0) return;

    const double Ns = w.A * f_y * rho_s;
    const double N_min = a_o + a_u - Ns, N_max = Ns + b_u + b_o;
    // Ns cancels in the sum, so this is the middle of N_min and N_max. Flange ranges of ±80 and Ns
    // = 100 give limits of ±260, and N = 130 then uses 0.5.
    const double mid = (a_o + a_u + b_o + b_u) / 2.0;
    r->flags = presence | kTsvForces | kTsvShear | kTsvNormal;
    v[kTsvNminO] = a_o, v[kTsvNmaxO] = b_o, v[kTsvNminU] = a_u, v[kTsvNmaxU] = b_u;
    v[kTsvNminS] = -Ns, v[kTsvNmaxS] = Ns;
    v[kTsvNmin] = N_min, v[kTsvNmax] = N_max;
    const double half = N_max - mid;
    v[kTsvUN] = half > 0.0 ? std::fabs(f.N - mid) / half : 1000.0;
    if (v[kTsvUN] > 1.0) return;

    // Moment range at the reference point for the given N.
    const double N = f.N, h = w.b, dz_o = o.dz, dz_u = u.dz;
    // Lowest moment of the web about its own middle while it carries x; the highest is the
    // negative of it. For h = 40 and Ns = 100 it is −1000 at x = 0, −750 at x = 50 and 0 at x =
    // ±100.
    auto Web = [&](double x) { return Ns > 0.0 ? (h / 4.0) * (x * x - Ns * Ns) / Ns : 0.0; };
    double M_min, M_max;
    // Starting point for the minimum: top flange at its upper end, bottom flange at its lower end,
    // web taking the rest. If the rest exceeds ±Ns, the web stays at its limit and one flange
    // gives way: b_o = 80, a_u = −80, Ns = 100 and N = 150 leave −30 for the bottom flange, and 80
    // − 30 + 100 = 150.
    const double P1 = b_o + a_u;
    if (P1 - Ns > N)
        M_min = (N + Ns - a_u) * dz_o + dz_u * a_u;
    else if (P1 + Ns <= N)
        M_min = (N - Ns - b_o) * dz_u + dz_o * b_o;
    else
        M_min = Web(N - P1) + dz_u * a_u + dz_o * b_o;
    // The maximum swaps the flange ends, top at its lower and bottom at its upper one, and negates
    // the web moment.
    const double P2 = a_o + b_u;
    if (P2 - Ns > N)
        M_max = (N + Ns - a_o) * dz_u + dz_o * a_o;
    else if (P2 + Ns <= N)
        M_max = (N - Ns - b_u) * dz_o + dz_u * b_u;
    else
        M_max = -Web(N - P2) + dz_o * a_o + dz_u * b_u;

    // A flange whose arm is shorter than half the web height may give way to the outer web fibres,
    // so shifting force between the two can pass the first estimate. The factor leaves out a
    // flange sitting at the web's end.
    const bool top_inside = 0.99999 * h > std::fabs(2.0 * dz_o);
    const bool bottom_inside = 0.99999 * h > std::fabs(2.0 * dz_u);
    if (top_inside) {
        // At the web force e the moment no longer changes when force moves between web and top
        // flange; for the maximum that force is −e. With dz_o = −10, h = 40 and Ns = 100, e is
        // −50. The bottom flange is held at each end of its range in turn.
        const double e = 2.0 * dz_o * Ns / h;
        for (double bv : {a_u, b_u}) {
            double x = (N - e) - bv;
            if (a_o <= x && x <= b_o) M_min = std::min(M_min, x * dz_o + dz_u * bv + Web(e));
            x = (N + e) - bv;
            if (a_o <= x && x <= b_o) M_max = std::max(M_max, x * dz_o + dz_u * bv - Web(e));
        }
    }
    if (bottom_inside) {
        const double e = 2.0 * dz_u * Ns / h;
        for (double tv : {a_o, b_o}) {
            double x = (N - e) - tv;
            if (a_u <= x && x <= b_u) M_min = std::min(M_min, x * dz_u + dz_o * tv + Web(e));
            x = (N + e) - tv;
            if (a_u <= x && x <= b_u) M_max = std::max(M_max, x * dz_u + dz_o * tv - Web(e));
        }
    }
    if (top_inside || bottom_inside) {
        const double corners[4][2] = {{a_u, a_o}, {b_u, a_o}, {a_u, b_o}, {b_u, b_o}};
        for (const auto& c : corners) {
            const double N_u = c[0], N_o = c[1];
            const double rest = N - N_u - N_o;
            // Here both flanges sit at range ends and the web must balance N; beyond Ns it cannot,
            // and Web would change sign.
            if (std::fabs(rest) <= Ns) {
                M_min = std::min(M_min, dz_o * N_o + dz_u * N_u + Web(rest));
                M_max = std::max(M_max, dz_o * N_o + dz_u * N_u - Web(rest));
            }
        }
    }
    v[kTsvMmin] = M_min, v[kTsvMmax] = M_max;
    // The range was built about the reference point; taking off z_c · N puts it where M_y is
    // measured.
    v[kTsvMminCentroid] = M_min - z_c * N, v[kTsvMmaxCentroid] = M_max - z_c * N;

    v[kTsvUMy] = Range_Utilisation(v[kTsvMy], v[kTsvMminCentroid], v[kTsvMmaxCentroid]);
    r->flags = presence | kTsvComplete | 0x1F;
    v[kTsvU] = std::max({v[kTsvUMy], v[kTsvUN], v[kTsvUms], v[kTsvUtau]});
}

// Kinds 1 and 14: tube and solid round bar.
void Evaluate_Round(const TurnedForces& f, double f_y, const TsvSection& s, TsvResult* r) {
    double* v = r->v;
    // The wall must be thinner than the diameter h_s; t_s = h_s / 2 makes r_i = 0, a full circle.
    if (!(s.t_s > 0.0 && s.h_s > 0.0 && (s.h_s - s.t_s) / 2.0 > 0.0)) return;
    r->flags = 0xC00010;
    v[kTsvVs] = std::sqrt(f.V_z * f.V_z + f.V_y * f.V_y);
    const double M = std::sqrt(f.M_z_ref * f.M_z_ref + f.M_y_ref * f.M_y_ref);
    v[kTsvMyOffset] = v[kTsvMy] = M;
    v[kTsvMxpS] = f.M_xp;
    v[kTsvN] = f.N;
    const double r_a = s.h_s / 2.0, r_i = r_a - s.t_s;
    const double A2 = r_a * r_a - r_i * r_i, A3 = r_a * r_a * r_a - r_i * r_i * r_i;
    double tau = 0.0;
    if (2.0 * A2 != 0.0) tau += v[kTsvVs] * 0.5 / A2;
    if (2.0943951023931953 * A3 != 0.0) tau += 0.477464829275686 * std::fabs(f.M_xp) / A3;
    const double tau_R = kInvSqrt3 * f_y;
    double rho = 1.0;
    v[kTsvFy] = f_y;
    v[kTsvTauR] = tau_R;
    if (tau_R != 0.0) {
        const double U = kSqrt3 * tau / f_y;
        v[kTsvUtauS] = v[kTsvUtau] = U;
        if (U > 1.0) return;
        rho = std::sqrt(1.0 - U * U);
    }
    r->flags = 0xC00011;
    const double N_pl = kPi * f_y * A2 * rho;
    v[kTsvRhoS] = rho;
    v[kTsvNminS] = v[kTsvNmin] = -N_pl;
    v[kTsvNmaxS] = v[kTsvNmax] = N_pl;
    v[kTsvUN] = N_pl > 0.0 ? std::fabs(f.N) / N_pl : 1000.0;
    if (v[kTsvUN] > 1.0) return;
    const double M_pl = 1.3333333333333333 * f_y * rho * A3;
    // The sine falls from 1 without normal force to 0 at full N_pl; a normal-force utilisation of
    // 2/3 leaves half of M_pl.
    const double M_pl_N = std::sin((1.0 - v[kTsvUN]) * kPi / 2.0) * M_pl;
    v[kTsvMmin] = v[kTsvMminCentroid] = -M_pl_N;
    v[kTsvMmax] = v[kTsvMmaxCentroid] = M_pl_N;
    const double m = M_pl > 0.0 ? M / M_pl : 1000.0;
    // The arctangent form is the arcsine of m, the inverse of the sine above: m = 0.5 gives 1/3,
    // which with a normal-force utilisation of 2/3 adds up to 1. Beyond m = 1 there is no arcsine,
    // so m itself is used.
    const double u = m <= 1.0 ? 0.6366197723675814 * std::atan2(m, std::sqrt(1.0 - m * m)) : m;
    r->flags = 0x1C0001F;
    v[kTsvUMy] = std::max(u + v[kTsvUN], m);
    v[kTsvU] = std::max({v[kTsvUMy], v[kTsvUtau], v[kTsvUN]});
}

// Kind 15: flat bar, biaxial bending with shear and torsion.
void Evaluate_Flat(const TurnedForces& f, double f_y, const TsvSection& s, TsvResult* r) {
    double* v = r->v;
    if (!(s.h_s > 0.0 && s.t_s > 0.0)) return;
    const double V = std::sqrt(f.V_z * f.V_z + f.V_y * f.V_y);
    v[kTsvVs] = V;
    v[kTsvMxpS] = f.M_xp;
    v[kTsvN] = f.N;
    v[kTsvMSaO] = v[kTsvMSaU] = f.M_z_ref;
    v[kTsvMyOffset] = v[kTsvMy] = f.M_y_ref;
    const bool upright = s.t_s <= s.h_s;
    const double L = std::max(s.h_s, s.t_s), d = std::min(s.h_s, s.t_s);
    const double M_strong = upright ? f.M_y_ref : f.M_z_ref, M_weak = upright ? f.M_z_ref : f.M_y_ref;
    const double A = d * L;
    const double tau_V2 = (V / A) * (V / A);
    const double k = d * d * (2.0 * L - d);
    const double tau_T = k / 2.0 != 0.0 ? 2.0 * std::fabs(f.M_xp) / k : 0.0;
    const double tau_R = kInvSqrt3 * f_y;
    const double U_tau = tau_R != 0.0 ? (kSqrt3 / f_y) * (std::sqrt(tau_V2 + tau_T * tau_T) + tau_T) : tau_R;
    // No stage stops this evaluation, so the flags are set at once whatever the utilisations
    // become.
    r->flags = 0x148001F;
    v[kTsvUtauS] = v[kTsvUtau] = U_tau;
    v[kTsvTauR] = tau_R;
    v[kTsvFy] = f_y;
    v[kTsvRhoS] = 1.0;
    const double N_pl = f_y * A;
    v[kTsvNminS] = v[kTsvNmin] = -N_pl;
    v[kTsvNmaxS] = v[kTsvNmax] = N_pl;
    const double U_N = N_pl > 0.0 ? std::fabs(f.N) / N_pl : 1000.0;
    v[kTsvUN] = U_N;
    const double m1 = N_pl > 0.0 ? 2.0 * std::fabs(M_strong) / (L * N_pl) : 1000.0;
    // Solves (U_N / U)² + 2·m1 / U = 1 for U, so the result is already the reciprocal load factor
    // for N with the strong moment: U_N = 0.4 and m1 = 0.3 give 0.8, and 0.25 + 0.75 = 1.
    const double U1 = std::sqrt(U_N * U_N + m1 * m1) + m1;
    const double m2 = N_pl > 0.0 ? 2.0 * std::fabs(M_weak) / (N_pl * d) : 1000.0;
    // U1 takes the place of the normal-force term, which folds in the weak moment the same way.
    const double U2 = std::sqrt(U1 * U1 + m2 * m2) + m2;
    v[kTsvU] = std::sqrt(U2 * U2 + U_tau * U_tau);
    v[kTsvUMy] = upright ? U1 : U2;
    v[kTsvUms] = upright ? U2 : U1;
}

// One point of the load-factor search.
struct Point {
    double lambda = 0.0;
    double U = 0.0;
};

struct Evaluation {
    bool ok;
    // False when an early stage ended the evaluation; U is then the largest stage utilisation
    // reached.
    bool complete;
    double U;
};

struct Search {
    const double* F;
    const double* strength;
    const TsvSection* section;
    TsvResult scratch{};

    // Scales all eight forces together and calls the plain evaluation, not the load-factor
    // routine, so the search cannot nest.
    Evaluation At(double lambda) {
        double f[8];
        for (int i = 0; i < 8; ++i) f[i] = lambda * F[i];
        int ok = Calc_TSV_Section(f, strength, section, &scratch, nullptr);
        return {ok != 0, (scratch.flags & kTsvComplete) != 0, TSV_Effective_Utilisation(&scratch)};
    }
};

constexpr double kTargetLow = 0.995;
constexpr double kTargetHigh = 1.0;
constexpr double kTargetMiddle = 0.9975;
constexpr int kSearchSteps = 100;

struct SearchState {
    Point lo, hi;
    bool has_lo = false, has_hi = false;
    bool done = false;        // target band hit or the search ended
    bool budget_out = false;  // a step budget ran out
};

// Upward: from the lower bracket until an upper one is found; true when a
// complete evaluation above 1 asks for refinement.
bool Search_Upwards(Search& s, SearchState& st) {
    double lambda_last = st.lo.lambda, U_last = st.lo.U;
    for (int step = 0; step < kSearchSteps; ++step) {
        double lambda;
        // An upper point from an unfinished evaluation leads to halving. Before that the step aims
        // 10 % past the limit: U = 0.5 at λ = 1 gives 2.2. If 1 / U does not lie ahead, as for U =
        // 0.8 at λ = 2, λ is doubled.
        if (st.has_hi)
            lambda = 0.5 * (st.lo.lambda + st.hi.lambda);
        else
            lambda = (U_last > 0.0 && 1.0 / U_last > lambda_last) ? 1.1 / U_last : 2.0 * lambda_last;
        Evaluation e = s.At(lambda);
        if (!e.ok) return false;
        lambda_last = lambda;
        U_last = e.U;
        if (e.U > 1.0) {
            st.hi = {lambda, e.U};
            st.has_hi = true;
            if (e.complete) return true;
            continue;
        }
        if (e.U > st.lo.U) {
            st.lo = {lambda, e.U};
            // False also reports success; the caller reads the found point from st.lo.
            if (e.U >= kTargetLow) return false;
        }
    }
    st.budget_out = true;
    return false;
}

// Downward from U(1) > 1; true when refinement is to follow, with the
// direction reported through *upwards when the upward search takes over.
bool Search_Downwards(Search& s, SearchState& st, double U0, bool complete0, bool* upwards) {
    *upwards = false;
    Point best{1.0, U0};
    bool has_best = complete0;
    double lambda = 1.0, U = U0;
    for (int step = 0; step < kSearchSteps; ++step) {
        // U = 2 at λ = 1 leads to 0.45. U = 2.5 at λ = 0.2 would point upwards to 0.4, so λ is
        // halved to 0.1 instead.
        lambda = 1.0 / U < lambda ? 0.9 / U : lambda / 2.0;
        Evaluation e = s.At(lambda);
        if (!e.ok) return false;
        U = e.U;
        if (U <= 1.0) {
            st.lo = {lambda, U};
            st.has_lo = true;
            if (U >= kTargetLow) return false;
            // No complete point above 1 was met, so there is no usable upper bracket; the upward
            // search continues from st.lo.
            if (!has_best) {
                *upwards = true;
                return false;
            }
            st.hi = best;
            st.has_hi = true;
            return true;
        }
        if (e.complete && (!has_best || U < best.U)) {
            best = {lambda, U};
            has_best = true;
        }
    }
    st.budget_out = true;
    return false;
}

// Brent's method on U(λ) − 0.9975 between the brackets; true when the
// target band was hit, false when the fallback is to take over.
bool Refine(Search& s, SearchState& st) {
    const double fa = st.lo.U - kTargetMiddle;
    const double fb = st.hi.U - kTargetMiddle;
    // Brent's method needs a sign change between the brackets; without one the fallback starts.
    if (fa * fb > 0.0) return false;
    BrentSearch brent(st.lo.lambda, fa, st.hi.lambda, fb);
    for (int iter = 0; iter < kSearchSteps; ++iter) {
        double lambda = 0.0;
        if (!brent.Next(5e-13, &lambda)) return false;
        Evaluation ev = s.At(lambda);
        if (!ev.ok || !ev.complete) return false;
        const double f = ev.U - kTargetMiddle;
        brent.Take(f);
        // The brackets move along so that the fallback can go on from the narrowed interval if
        // this loop gives up.
        if (ev.U <= 1.0)
            st.lo = {lambda, ev.U};
        else
            st.hi = {lambda, ev.U};
        if (std::fabs(f) <= 0.0025) {
            if (f >= kTargetLow - kTargetMiddle && f <= kTargetHigh - kTargetMiddle) {
                st.lo = {lambda, ev.U};
                return true;
            }
            return false;
        }
    }
    return false;
}

// Regula falsi with clamped weights between the brackets.
void Fallback(Search& s, SearchState& st) {
    for (int step = 0; step < kSearchSteps; ++step) {
        const double dU = st.hi.U - st.lo.U;
        // Aims at U = 1: U = 0.9 below and 1.3 above give t = 0.25. The clamp keeps the step at
        // least 2 % of the interval away from either end.
        double t = dU != 0.0 ? (1.0 - st.lo.U) / dU : 0.5;
        t = std::clamp(t, 0.02, 0.98);
        double lambda = st.lo.lambda + t * (st.hi.lambda - st.lo.lambda);
        const double lo = std::min(st.lo.lambda, st.hi.lambda), hi = std::max(st.lo.lambda, st.hi.lambda);
        if (!(lambda > lo && lambda < hi)) lambda = 0.5 * (st.lo.lambda + st.hi.lambda);
        Evaluation e = s.At(lambda);
        // A value not strictly between the bracket utilisations could not narrow them in order;
        // st.lo stays the answer.
        if (!e.ok || !e.complete || !(e.U > st.lo.U && e.U < st.hi.U)) return;
        if (e.U <= 1.0)
            st.lo = {lambda, e.U};
        else
            st.hi = {lambda, e.U};
        if (st.lo.U >= kTargetLow && st.lo.U <= kTargetHigh) return;
    }
    st.budget_out = true;
}

}  // namespace

// Returns 0 only without a result; missing inputs or an unknown kind give 1 with the result
// cleared. *search is 1 for the kinds whose evaluation can stop early, which are the ones the
// load-factor search accepts.
int Calc_TSV_Section(const double* forces, const double* strength, const TsvSection* section, TsvResult* result,
                     int* search) {
    if (search) *search = 0;
    if (result == nullptr) return 0;
    *result = TsvResult{};
    if (forces == nullptr || strength == nullptr || section == nullptr) return 1;
    const TurnedForces f = Turn_Forces(forces, *section);
    const double f_y = strength[1];
    switch (section->kind) {
        case kTsvOneFlange:
        case kTsvTwoFlanges:
            if (search) *search = 1;
            Evaluate_Plates(f, f_y, *section, result);
            break;
        case kTsvTube:
        case kTsvRoundBar:
            if (search) *search = 1;
            Evaluate_Round(f, f_y, *section, result);
            break;
        case kTsvFlatBar: Evaluate_Flat(f, f_y, *section, result); break;
        default: break;
    }
    return 1;
}

double TSV_Effective_Utilisation(const TsvResult* r) {
    if (r == nullptr) return 0.0;
    // A stopped evaluation has not written kTsvU, so the largest stage utilisation takes its
    // place, with 0 as the floor.
    if (r->v[kTsvU] >= 0.0 && (r->flags & kTsvStages) == kTsvStages) return r->v[kTsvU];
    return std::max({r->v[kTsvUtau], r->v[kTsvUms], r->v[kTsvUN], r->v[kTsvUMy], 0.0});
}

int Calc_TSV_Load_Factor(const double* forces, const double* strength, const TsvSection* section, TsvResult* result) {
    if (result == nullptr) return 0;
    int can_search = 0;
    int status = Calc_TSV_Section(forces, strength, section, result, &can_search);
    if (status == 0 || forces == nullptr || strength == nullptr || section == nullptr) return status;
    const double U0 = TSV_Effective_Utilisation(result);
    const bool complete0 = (result->flags & kTsvComplete) != 0;
    if (can_search == 1 && U0 > 0.005 && (U0 < kTargetLow || U0 > kTargetHigh)) {
        Search s{forces, strength, section};
        SearchState st;
        bool refine = false;
        bool from_below = true;
        if (U0 <= 1.0) {
            st.lo = {1.0, U0};
            st.has_lo = true;
            refine = Search_Upwards(s, st);
        } else {
            bool upwards = false;
            refine = Search_Downwards(s, st, U0, complete0, &upwards);
            from_below = false;
            if (upwards) {
                refine = Search_Upwards(s, st);
                from_below = true;
            }
        }
        if (refine && st.has_lo && st.has_hi) {
            const bool enclosed = from_below ? !(st.lo.U > kTargetMiddle) : !(st.hi.U < kTargetMiddle);
            if (!(enclosed && Refine(s, st))) Fallback(s, st);
        }
        status = Calc_TSV_Section(forces, strength, section, result, nullptr);
        // Without a lower bracket no factor was found, and the plain evaluation is reported
        // unchanged.
        const double lambda_star = st.has_lo ? st.lo.lambda : 0.0;
        if (lambda_star > 0.0) {
            const double U_pl = 1.0 / lambda_star;
            double& U = result->v[kTsvU];
            const bool complete = (result->flags & kTsvComplete) != 0;
            // After an exhausted budget λ* is only the best point so far, so 1 / λ* may raise U
            // but not lower it.
            if (st.budget_out) {
                if (complete && U_pl > U) U = U_pl;
            } else if (complete) {
                // λ* = 1.25 gives U_pl = 0.8, which replaces a smaller U. A U above 1 gives way
                // only to a U_pl above 1, so the search cannot turn a failed check into a passed
                // one.
                if (U <= 1.0)
                    U = std::max(U, U_pl);
                else if (U_pl > 1.0)
                    U = U_pl;
            } else if (U_pl > 1.0) {
                U = U_pl;
                result->flags |= kTsvComplete;
            }
        }
    }
    if (result->v[kTsvU] > 990000.0) std::printf("tsv: result->U > 0.99e6\n");
    return status;
}

TsvPlateModel Tsv_Plate_Model(const float* floats) {
    TsvPlateModel p{};
    // The byte copy needs no TsvPlateModel object in the float array, but floats must reach the
    // end of the block. Null gives a model without plates.
    if (floats) std::memcpy(&p, floats + kPlateBlockIndex, sizeof p);
    return p;
}

void Set_Tsv_Plate_Model(float* floats, const TsvPlateModel& plates) {
    if (floats) std::memcpy(floats + kPlateBlockIndex, &plates, sizeof plates);
}

int Check_TSV_Forces(const double* forces, const double* strength, const int* ints, const float* floats,
                     const char* name, TsvResult* result) {
    // Cleared before the checks, so a 0 return for a section this method does not cover leaves no
    // old values.
    if (result) *result = TsvResult{};
    if (forces == nullptr || strength == nullptr || ints == nullptr || floats == nullptr || name == nullptr ||
        result == nullptr)
        return 0;
    if (ints[5] == kDescriptionImported) return 0;
    const std::uint32_t code = Plastic_Section_Code(nullptr, floats);
    if (!(code & kPlasticCodeValid)) return 0;
    const int kind = static_cast<int>(code & kPlasticCodeKindMask);
    if (kind != kTsvTube && kind != kTsvOneFlange && kind != kTsvTwoFlanges && kind != kTsvRoundBar &&
        kind != kTsvFlatBar)
        return 0;
    const TsvPlateModel p = Tsv_Plate_Model(floats);
    // The angle and centres come from the shared current model, the plates from floats; both must
    // describe the same section when this runs.
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    TsvSection s{};
    s.number = static_cast<int>((code >> 4) & 0xFFFFF);
    s.kind = kind;
    s.alpha = b.alpha;
    s.y_F = b.y_s, s.z_F = b.z_s;
    s.y_M = b.y_M, s.z_M = b.z_M;
    s.y_ref = p.y_ref, s.z_ref = p.z_ref;
    s.y_o = p.y_o, s.z_o = p.z_o, s.b_o = p.b_o, s.t_o = p.t_o;
    s.y_u = p.y_u, s.z_u = p.z_u, s.b_u = p.b_u, s.t_u = p.t_u;
    s.y_s = p.y_s, s.z_s = p.z_s, s.h_s = p.h_s, s.t_s = p.t_s;
    return Calc_TSV_Load_Factor(forces, strength, &s, result);
}
