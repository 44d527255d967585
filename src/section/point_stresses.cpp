// Point stresses and force transformations (contracts in point_stresses.h),
// and the stress state shared with the model builder.

#include "section/point_stresses.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "thinwall/dwqb_model.h"

namespace {

// Zero from the start without a write (its tables are large: a copy made at
// start would touch every page of them); only the table pointer is set.
ThinWalledStressState state{};
[[maybe_unused]] const bool state_tables_set = (state.tables = Get_DWQB_Stress_Point_Tables(), true);

// How far the result tables (sigma, tau, sigma_v) were written since the
// last clear.
int results_used = 0;

void Turn_Pair(double c, double s, double* a, double* b) {
    double x = c * *a + s * *b, y = c * *b - s * *a;
    *a = x;
    *b = y;
}

// Mode 5: the resultant shear along z, the torsion moment by its magnitude.
void Circular_Shear(double* V_y, double* V_z, double* M_T) {
    *V_z = std::sqrt(*V_y * *V_y + *V_z * *V_z);
    *V_y = 0.0;
    *M_T = std::fabs(*M_T);
}

// The rules shared by the stress call and the transformation; returns 0
// when the mode makes every force 0.
int Prepare_Forces(int mode, double c, double s, double* N, double* V_y, double* V_z, double* M_T, double* M_y,
                   double* M_z, double* M_w, double* B, bool plane_bending) {
    switch (mode) {
        case 1:
        case 3:
            return 1;
        case 2:
            Turn_Pair(c, s, V_y, V_z);
            Turn_Pair(c, s, M_y, M_z);
            return 1;
        case 4:
            if (plane_bending) {
                const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
                double k = b.I_y != 0.0 ? -b.I_yz / b.I_y : 0.0;
                *M_z = k * *M_y;
                *V_y = -k * *V_z;
                Turn_Pair(c, s, V_y, V_z);
                Turn_Pair(c, s, M_y, M_z);
            }
            return 1;
        case 5:
            Circular_Shear(V_y, V_z, M_T);
            return 1;
        case 6:
            Turn_Pair(c, s, M_y, M_z);
            Circular_Shear(V_y, V_z, M_T);
            return 1;
        case 7:
            *M_y = std::sqrt(*M_y * *M_y + *M_z * *M_z);
            *M_z = 0.0;
            Circular_Shear(V_y, V_z, M_T);
            return 1;
        default:
            *N = *V_y = *V_z = *M_T = *M_y = *M_z = *M_w = *B = 0.0;
            return 0;
    }
}

// Minimum and maximum of one result over the points, first point on ties,
// and the larger magnitude with its point.
void Extremes(const PointStress* points, double PointStress::*result, int n, double* lo, double* hi, int* p_lo,
              int* p_hi, double* abs_v, int* p_abs) {
    *lo = *hi = points[0].*result;
    *p_lo = *p_hi = 0;
    for (int i = 1; i < n; ++i) {
        const double v = points[i].*result;
        if (v < *lo) {
            *lo = v;
            *p_lo = i;
        } else if (v > *hi) {
            *hi = v;
            *p_hi = i;
        }
    }
    *abs_v = std::fabs(*hi);
    *p_abs = *p_hi;
    if (std::fabs(*lo) > *abs_v) {
        *abs_v = std::fabs(*lo);
        *p_abs = *p_lo;
    }
}

}  // namespace

ThinWalledStressState* Thin_Walled_Stress_State() { return &state; }

int Reset_Point_Stress_State() {
    DwqbStressPointTables* t = state.tables;
    state.force_mode = 0;
    t->n_lines = t->n_positions = t->n_points = 0;
    t->alpha = 0.0;
    t->cos_alpha = 1.0;
    t->sin_alpha = 0.0;
    t->y_s = t->z_s = t->y_M = t->z_M = 0.0;
    // Only what was written since the last clear: the rest is still clear.
    // The results are written up to the point count, which no writer sets
    // past its written extent; both are taken to be sure.
    Note_DWQB_Stress_Points_Used(t, std::max(t->n_points, results_used), 0);
    const std::size_t points = static_cast<std::size_t>(t->used_points);
    const std::size_t lines = static_cast<std::size_t>(t->used_lines);
    std::memset(t->plate_slenderness, 0, sizeof t->plate_slenderness[0] * lines);
    std::memset(t->plate_reduction, 0, sizeof t->plate_reduction[0] * lines);
    std::memset(t->points, 0, sizeof t->points[0] * points);
    std::memset(state.stresses, 0, sizeof state.stresses[0] * points);
    t->used_points = t->used_lines = 0;
    results_used = 0;
    t->n_lines = t->n_positions = t->n_points = 0;
    state.sigma_min = state.sigma_max = state.tau_min = state.tau_max = 0.0;
    state.sigma_v_min = state.sigma_v_max = state.sigma_abs = state.tau_abs = state.sigma_v_abs = 0.0;
    state.point_sigma_min = state.point_sigma_max = state.point_tau_min = state.point_tau_max = 0;
    state.point_sigma_v_min = state.point_sigma_v_max = 0;
    state.point_sigma_abs = state.point_tau_abs = state.point_sigma_v_abs = 0;
    return 0;
}

void Clear_Point_Stress_Results() {
    const std::size_t points = static_cast<std::size_t>(results_used);
    std::memset(state.stresses, 0, sizeof state.stresses[0] * points);
    results_used = 0;
    state.sigma_min = state.sigma_max = state.tau_min = state.tau_max = 0.0;
    state.sigma_v_min = state.sigma_v_max = state.sigma_abs = state.tau_abs = state.sigma_v_abs = 0.0;
    state.point_sigma_min = state.point_sigma_max = state.point_tau_min = state.point_tau_max = 0;
    state.point_sigma_v_min = state.point_sigma_v_max = 0;
    state.point_sigma_abs = state.point_tau_abs = state.point_sigma_v_abs = 0;
}

int Calc_All_Point_Stresses(double N, double V_y, double V_z, double M_T, double M_y, double M_z, double M_w,
                            double B) {
    const DwqbStressPointTables* t = state.tables;
    Prepare_Forces(state.force_mode, t->cos_alpha, t->sin_alpha, &N, &V_y, &V_z, &M_T, &M_y, &M_z, &M_w, &B,
                   std::fabs(t->alpha) > 0.001);
    int n = t->n_points;
    if (n > kStressPoints) n = kStressPoints;
    if (n > results_used) results_used = n;
    for (int i = 0; i < n; ++i) {
        const DwqbTablePoint& c = t->points[i];
        double sigma = N * c.c_N + M_y * c.c_M1 + M_z * c.c_M2 + B * c.c_B;
        double tau = V_y * c.c_V1 + V_z * c.c_V2 + M_T * c.c_Tt + M_w * c.c_Tw;
        state.stresses[i].sigma = sigma;
        state.stresses[i].tau = tau;
        state.stresses[i].sigma_v = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    }
    if (n < 1) {
        state.sigma_min = state.sigma_max = state.tau_min = state.tau_max = 0.0;
        state.sigma_v_min = state.sigma_v_max = state.sigma_abs = state.tau_abs = state.sigma_v_abs = 0.0;
        state.point_sigma_min = state.point_sigma_max = state.point_tau_min = state.point_tau_max = 0;
        state.point_sigma_v_min = state.point_sigma_v_max = 0;
        state.point_sigma_abs = state.point_tau_abs = state.point_sigma_v_abs = 0;
        return 0;
    }
    Extremes(state.stresses, &PointStress::sigma, n, &state.sigma_min, &state.sigma_max, &state.point_sigma_min,
             &state.point_sigma_max, &state.sigma_abs, &state.point_sigma_abs);
    Extremes(state.stresses, &PointStress::tau, n, &state.tau_min, &state.tau_max, &state.point_tau_min,
             &state.point_tau_max, &state.tau_abs, &state.point_tau_abs);
    Extremes(state.stresses, &PointStress::sigma_v, n, &state.sigma_v_min, &state.sigma_v_max,
             &state.point_sigma_v_min, &state.point_sigma_v_max, &state.sigma_v_abs, &state.point_sigma_v_abs);
    return 0;
}

int Calc_All_Point_Stresses_Seven(double N, double V_y, double V_z, double M_T, double M_y, double M_z, double B) {
    return Calc_All_Point_Stresses(N, V_y, V_z, M_T, M_y, M_z, 0.0, B);
}

int Transform_Forces_To_Section_Axes(double* N, double* V_y, double* V_z, double* M_T, double* M_y, double* M_z,
                                     double* M_w, double* B, double phi, int mode) {
    Prepare_Forces(mode, std::cos(phi), std::sin(phi), N, V_y, V_z, M_T, M_y, M_z, M_w, B, false);
    return 1;
}

int Get_Line_Edge_Stresses(int i, double* ratio, double* sigma_start, double* sigma_end) {
    if (ratio) *ratio = 0.0;
    if (sigma_start) *sigma_start = 0.0;
    if (sigma_end) *sigma_end = 0.0;
    const DwqbStressPointTables* t = state.tables;
    if (i < 0 || i >= t->n_lines || i >= kStressLines) return -2;
    int kind = t->plate_kind[i];
    if (kind == -2) return -2;
    int p = t->plate_start_point[i], q = t->plate_end_point[i];
    double sp = p >= 0 && p < kStressPoints ? 10.0 * state.stresses[p].sigma : 0.0;
    double sq = q >= 0 && q < kStressPoints ? 10.0 * state.stresses[q].sigma : 0.0;
    double f1 = t->plate_reduction[i][0], f2 = t->plate_reduction[i][1];
    double start = sp, end = sq;
    if (f1 != 0.0 || f2 != 0.0) {
        start = (1.0 - f1) * sp + f1 * sq;
        end = (1.0 - f2) * sq + f2 * sp;
    }
    if (sigma_start) *sigma_start = start;
    if (sigma_end) *sigma_end = end;
    if (ratio) *ratio = std::fmax(t->plate_slenderness[i], 1.0);
    return kind;
}

int Transform_Forces_Into_Section(int, int, double y_R, double z_R, double omega_N, double phi, double y_N, double z_N,
                                  double y_V, double z_V, double* N, double* V_y, double* V_z, double* M_T, double* M_y,
                                  double* M_z, double* M_w, double* B) {
    (void)M_T;
    double dy = y_V - y_R, dz = z_V - z_R;
    if (dy != 0.0) *M_w -= *V_z * dy;
    if (dz != 0.0) *M_w += *V_y * dz;
    if (dy != 0.0) *B -= dy * *M_y;
    if (dz != 0.0) *B -= dz * *M_z;
    if (omega_N != 0.0) *B += omega_N * *N;
    if (y_N - y_R != 0.0) *M_z += (y_N - y_R) * *N;
    if (z_N - z_R != 0.0) *M_y -= (z_N - z_R) * *N;
    if (phi != 0.0) {
        double c = std::cos(phi), s = std::sin(phi);
        Turn_Pair(c, s, V_y, V_z);
        Turn_Pair(c, s, M_y, M_z);
    }
    return 0;
}

int Transform_Forces_Out_Of_Section(int, int, double y_R, double z_R, double omega_N, double phi, double y_N,
                                    double z_N, double y_V, double z_V, double* N, double* V_y, double* V_z,
                                    double* M_T, double* M_y, double* M_z, double* M_w, double* B) {
    (void)M_T;
    if (phi != 0.0) {
        double c = std::cos(phi), s = std::sin(phi);
        Turn_Pair(c, -s, V_y, V_z);
        Turn_Pair(c, -s, M_y, M_z);
    }
    if (z_N - z_R != 0.0) *M_y += (z_N - z_R) * *N;
    if (y_N - y_R != 0.0) *M_z -= (y_N - y_R) * *N;
    if (omega_N != 0.0) *B -= omega_N * *N;
    double dy = y_V - y_R, dz = z_V - z_R;
    if (dz != 0.0) {
        *M_w -= *V_y * dz;
        *B += dz * *M_z;
    }
    if (dy != 0.0) {
        *M_w += *V_z * dy;
        *B += dy * *M_y;
    }
    return 0;
}
