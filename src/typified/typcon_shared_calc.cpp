// Bolt shear and bearing to DIN 18800-1, the running maximum and the
// rounding of lengths shared by the typified connection types.
//
// Bearing factor alpha_l (DIN 18800-1, El. 805), with r = e_1/d_L or e/d_L
// and the distances across the force r_2 = e_2/d_L, r_3 = e_3/d_L:
//   end distance: alpha_l = 1.1 r - 0.3         (e_2 >= 1.5 d_L, e_3 >= 3.0 d_L)
//   spacing:      alpha_l = 1.08 r - 0.77
// and 0.73 r - 0.2, 0.72 r - 0.51 at e_2 = 1.2 d_L, e_3 = 2.4 d_L; between
// them interpolated linearly on whichever of e_2 and e_3 lies nearer its
// least value; at most 3.0. Preloaded bolts in a fully used plate gain 0.5
// (or reach 3.0) when their preload allows.
//
// Shear (El. 804): tau_a,R,d = alpha_a f_u,b,k / γ_M on the shank area, or
// with the thread in the shear plane on the stress area A_s, alpha_a 0.44
// for 8.8 and 10.9 there.

#include "typified/typcon_shared_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/cp850.h"

namespace {

struct Holes {
    double d_Sch;  // bearing diameter, cm
    double d_L;    // hole diameter, cm
};

Holes Hole_Diameters(const TypConBolt* bolt) {
    if (bolt->HoleClearance > 0.3) return {0.1 * bolt->D, 0.1 * (bolt->D + bolt->HoleClearance)};
    return {0.1 * bolt->DHole, 0.1 * bolt->DHole};
}

// Where between the least distances across the force (0) and the full
// ones (1) a bolt stands: the governing of e_2 (1.2 to 1.5 d_L) and e_3
// (2.4 to 3.0 d_L). Below the least distances the line is carried on
// downwards (a smaller factor; the distance code marks the bolt).
double Across_Share(double r_2, double r_3) {
    const double share = std::min((r_2 - 1.2) / 0.3, (r_3 - 2.4) / 0.6);
    return std::min(share, 1.0);
}

double Alpha_End_Distance(double r, double r_2, double r_3) {
    const double low = 0.73 * r - 0.2, full = 1.1 * r - 0.3;
    return low + Across_Share(r_2, r_3) * (full - low);
}

double Alpha_Spacing(double r, double r_2, double r_3) {
    const double low = 0.72 * r - 0.51, full = 1.08 * r - 0.77;
    return low + Across_Share(r_2, r_3) * (full - low);
}

// The preload test: 1.15 T / (0.5 F_v (1 - N / F_v)) · γ_M > 1 fails a bolt
// that is not slip-resistant preloaded.
bool Preload_Fails(const TypConBolt* bolt, double gamma_M, double N, double T) {
    if (bolt->Mode == 2) return false;
    const double F_v = bolt->Preload;
    return 1.15 * T / (0.5 * F_v * (1.0 - N / F_v)) * gamma_M > 1.0;
}

// The distance code and alpha_l of one bolt; shared by both forms.
int Bearing_Factor(double d_L, bool end_distance, double distance, double e_2, double e_3, double threshold,
                   double* alpha) {
    const double r_2 = e_2 / d_L;
    const double r_3 = e_3 / d_L;
    int code = kTypConSpacingAcrossShort;
    if (r_3 >= threshold) code = r_2 < 1.2 ? kTypConEdgeDistanceShort : kTypConDistancesOk;
    const double r = distance / d_L;
    if (end_distance) {
        if (r < 1.2) code = kTypConEndDistanceShort;
        *alpha = Alpha_End_Distance(r, r_2, r_3);
    } else {
        if (r < 2.2) code = kTypConSpacingShort;
        *alpha = Alpha_Spacing(r, r_2, r_3);
    }
    *alpha = std::min(*alpha, 3.0);
    return code;
}

}  // namespace

double TypCon_Part_Fyk(const TypConGrade& grade, double t) {
    constexpr double kFirstRange = 4.0;  // cm
    const bool thick = t > kFirstRange + 1e-9 && grade.FyThick > 0.0;
    return 0.1 * (thick ? grade.FyThick : grade.Fy);
}

double TypCon_Least_Fillet_Throat(double t_max) { return std::max(2.0, std::sqrt(t_max) - 0.5); }

double TypCon_Fitting_Throat(double need, double a_max) {
    constexpr double kRound = 1e-6;
    const double whole = std::max(3.0, std::ceil(need - kRound));
    if (whole <= a_max + kRound) return whole;
    const double tenth = std::ceil(10.0 * need - kRound) / 10.0;
    if (tenth <= a_max + kRound) return std::max(tenth, std::min(3.0, std::floor(10.0 * a_max + kRound) / 10.0));
    return whole;
}

void TypCon_No_Throat_Text(char* text, std::size_t size, const char* weld, double need, double a_min,
                           double a_max) {
    if (a_min > a_max)
        std::snprintf(text, size,
                      cp850("%s: keine Kehlnaht nach DIN 18800-1, El. 519 möglich: a_min = (max t)^1/2 - 0.5 = %.2f "
                            "mm > a_max = 0.7·min t = %.2f mm"),
                      weld, a_min, a_max);
    else
        std::snprintf(text, size, cp850("%s: erf a_w = %.2f mm > a_max = 0.7·min t = %.2f mm (DIN 18800-1, El. 519)"),
                      weld, need, a_max);
}

int TypCon_Bolt_Shear_Resistance(const TypConBolt* bolt, double gamma_M, int m, double* resistance) {
    return TypCon_Bolt_Shear_Resistance_At(bolt, gamma_M, m, 0, resistance);
}

int TypCon_Bolt_Shear_Resistance_At(const TypConBolt* bolt, double gamma_M, int m, int thread_in_shear_plane,
                                    double* resistance) {
    if (thread_in_shear_plane != 0) {
        // The stress area A_s = π d_s² / 4 (d_s in cm); 8.8 and 10.9 take
        // 0.44 there, 4.6 and 5.6 keep 0.60 (El. 804).
        const double alpha_a = bolt->Class == 2 || bolt->Class == 3 ? 0.44 : 0.6;
        const double A_s = bolt->DStress * bolt->DStress * 0.7853981633974483;
        *resistance = alpha_a * 0.1 * bolt->FuB * m * A_s / gamma_M;
        return 0;
    }
    const double alpha_a = bolt->Class == 3 ? 0.55 : 0.6;
    const double d = 0.1 * (bolt->HoleClearance <= 0.3 ? bolt->DHole : bolt->D);
    // 0.1 f_u,b · π d² / 4 with f_u,b in N/mm² and d in cm.
    *resistance = alpha_a * bolt->FuB * m * d * d * 0.07853981633974483 / gamma_M;
    return 0;
}

int TypCon_Bearing_Resistance(const TypConBolt* bolt, const TypConMaterialSet* set, double gamma_M,
                              int direction, double t, double e, double e_1, double e_2, double e_3,
                              double v, double N, double T, double* resistance) {
    const double f_yk = TypCon_Part_Fyk(set->Grade[1], t);
    const Holes holes = Hole_Diameters(bolt);
    const bool end_distance = direction == kTypConBearingEndDistance;
    double alpha = 0.0;
    const int code =
        Bearing_Factor(holes.d_L, end_distance, end_distance ? e_1 : e, e_2, e_3, 2.399999, &alpha);
    if (bolt->Mode > 0 && v >= 0.999 * f_yk / gamma_M) {
        if (alpha > 2.5) {
            if (Preload_Fails(bolt, gamma_M, N, T)) return kTypConEndDistanceShort;
            alpha = 3.0;
        } else {
            alpha += 0.5;
            if (Preload_Fails(bolt, gamma_M, N, T)) return kTypConEndDistanceShort;
        }
    }
    if (alpha < 0.0) alpha = 0.001;
    *resistance = holes.d_Sch * alpha * t * f_yk / gamma_M;
    TypCon_Module().TypConLastAlpha = alpha;
    return code;
}

int TypCon_Bearing_Resistance_Old(const TypConBolt* bolt, const TypConMaterialSet* set, double gamma_M,
                                  int direction, double t, double distance, double across_1,
                                  double across_2, double v, double N, double T, double* resistance) {
    const double f_yk = TypCon_Part_Fyk(set->Grade[1], t);
    const Holes holes = Hole_Diameters(bolt);
    const double e_2 = std::min(across_1, across_2);
    const double e_3 = std::max(across_1, across_2);
    double alpha = 0.0;
    const int code = Bearing_Factor(holes.d_L, direction == 0, distance, e_2, e_3, 2.4, &alpha);
    if (bolt->Mode > 0 && v >= 0.999 * f_yk / gamma_M) {
        alpha = alpha > 2.5 ? 3.0 : alpha + 0.5;
        if (Preload_Fails(bolt, gamma_M, N, T)) return kTypConEndDistanceShort;
    }
    *resistance = holes.d_Sch * alpha * t * f_yk / gamma_M;
    return code;
}

void TypCon_Raise_Max(double value, double* maximum) {
    if (value > *maximum) *maximum = value;
}

void TypCon_Round_Up_Half_Cm(double x, double* out) {
    int n = static_cast<int>(10.0 * x);
    if (n % 5 != 0) n = ((n + 4) / 5) * 5;
    n = std::max(n, 15);
    *out = n * 0.1;
}
