// Design helpers of the typified-connection module to DIN 18800 that none of
// the four connection calculations calls: the limiting width-to-thickness
// ratio of a plate part (Teil 1, Tables 12 to 15), the smallest fillet-weld
// throat of a pair of welds, the flexural-buckling reduction factor κ
// (Teil 2) and the moment coefficients β_m and β_M (Teil 2); beside them
// the buckling curves of a section type, κ_M, the width-to-thickness ratios
// of a whole section and the throat searches of a single weld and of the
// welds of a welded cleat (one search loop for every weld).
//
// Units are the module's: lengths in cm, forces in kN, stresses in kN/cm²
// (the slenderness limit turns its edge stresses into N/mm² itself).

#ifndef GK_TYPIFIED_TYPCON_DIN_DESIGN_H
#define GK_TYPIFIED_TYPCON_DIN_DESIGN_H

#include <cstdio>

// grenz (b/t) of a plate part. support: 0 one free edge, the edge of σ_b
// supported; 1 one free edge, the edge of σ_a supported; 2 both edges
// supported; any other value one free edge with the maximum compression at
// the free edge. method: 0 elastic-elastic, 1 elastic-plastic, 2
// plastic-plastic (above 2 as 1), negative a fourth rule set. f_y in N/mm²,
// σ_a and σ_b in kN/cm² with compression negative. The limit is lowered to
// the computed value when that is smaller; it stays when no rule gives a
// finite value (a part without compression under method 0, opposite edge
// signs of a part supported on both edges under methods 1 and 2).
void TypCon_Limit_Slenderness(int support, double* limit, int method, double f_y, double sigma_a,
                              double sigma_b, double gamma_M);

// The smallest throat a = 0.3, 0.4, ... 2.9 cm (running sums of 0.1) for
// which two welds of length l carry F_σ and F_τ with
// σ_w = √((F_σ/(2·l·a))² + (F_τ/(2·l·a))²) ≤ the admissible stress.
// Returns 0 when found within the throat limit, 1 when found above it, 2
// when none up to 2.9 cm does (a message is shown; the throat is then 3.0
// and the stress that of 2.9). The list stream is not written to.
int TypCon_Required_Weld(double* throat, double* stress, FILE* list, double l, double F_sigma, double F_tau,
                         double admissible, double throat_limit);

// κ of DIN 18800 Teil 2 for the buckling curves 0..3 (a, b, c, d) with
// the imperfection factors 0.21, 0.34, 0.49, 0.76:
// k = 0.5·(1 + α·(λ̄ − 0.2) + λ̄² + e), κ = 1/(k + √(k² − λ̄²)) for
// 0.2 < λ̄ ≤ 3, κ = 1/(λ̄·(λ̄ + α)) above, 1 up to 0.2. A curve outside 0..3
// counts as d. Always 0.
int TypCon_Buckling_Factor(int curve, double lambda, double e, double* kappa);

// β_m (flexural buckling: β_m,ψ = 0.66 + 0.44ψ, at least 1 − 1/η_Ki) and
// β_M (lateral-torsional buckling: β_M,ψ = 1.8 − 0.7ψ combined with β_M,Q
// through the share M_Q/ΔM of the transverse load) from the end moments
// M_A, M_B and the span moment M_m, all with their signs. load_shape 1
// takes β_M,Q = 1.3, any other 1.4. The share is taken as |M_Q/ΔM| and at
// most 1, so β_M always lies between β_M,ψ and β_M,Q. Returns 0, or 1
// (β_M −1, a message shown) for moments that are not numbers.
int TypCon_Moment_Coefficients(double M_A, double M_m, double M_B, double eta, int load_shape, double* beta_m,
                               double* beta_M);

// Buckling curves (0 a, 1 b, 2 c, 3 d) about the strong axis, the weak axis
// and a third one for a section type: 1 rolled I (h/b > 1.2 with t ≤ 4.001
// cm: a, b, b; t above 8 cm: d, d, d; else b, c, c), −1 welded I (t ≤ 4.001:
// b, c, c; else c, d, d), ±2, ±3, ±4 (T, channel, angle: c, c, c), ±6, ±7
// (hollow: a, a, a). Any other type leaves the outputs unchanged. Always 0.
int TypCon_Buckling_Curves(int type, double h, double b, double t, int* curve_y, int* curve_z, int* curve_3);

// κ_M = (1/(1 + λ̄_M^(2n)))^(1/n), 1 for λ̄_M ≤ 0.4. The two middle values
// are not used. Always 0.
int TypCon_Lateral_Buckling_Factor(double n, double lambda_M, double, double, double* kappa_M);

// The largest of the six absolute values.
double TypCon_Max_Abs_Value(double v1, double v2, double v3, double v4, double v5, double v6);

// TypCon_Limit_Slenderness for one plate part, except that a part with both
// edges in tension (σ_a > 0 and σ_b > 0) leaves the limit as it is. kind is
// the support of TypCon_Limit_Slenderness; the second value is not used.
void TypCon_Part_Limit(int kind, int, double f_y, double sigma_a, double sigma_b, double gamma_M, double* limit,
                       int method);

// A section for its width-to-thickness ratios. type: 1 I, 2 T, 3 channel,
// 4 angle, 6 circular hollow, 7 rectangular hollow (others: no plate parts).
// f_y in N/mm², N in kN, M_y and M_z in kNcm, A in cm², the moduli in cm³
// (W1 strong axis at the first flange, W2 at the second, W_z weak axis);
// the widths and thicknesses in any one unit (d the depth, s the web).
struct TypConSlendernessInput {
    int type;
    double f_y, gamma_M, r;
    double b1, t1, b2, t2, d, s;
    double N, M_y, M_z, A, W1, W_z, W2;
    int method;
};

// The actual c/t of the section's plate parts (flange 1, web, flange 2; 0
// where the type has no such part) and their limits under N, M_y and M_z:
// each limit L1..L3 is lowered to the section's value where that is
// smaller, so it leaves at 999 (no limit) or below.
void TypCon_Section_Slenderness(const TypConSlendernessInput& in, double* ct1, double* ct2, double* ct3, double* L1,
                                double* L2, double* L3);

// x raised to the next tenth: int(10·x + 0.99)·0.1 (0.31 → 0.4, 0.3 → 0.3).
double TypCon_Up_To_Tenth(double x);

// The throat of n welds of length l, from a0 up in running sums of 0.1 cm,
// with σ_w = √((F_σ/(n·l·a))² + (F_τ/(n·l·a))²) ≤ the admissible stress.
// Returns 0 when found within the throat limit, 1 above it, 2 when a trial
// above 2.9 cm still does not carry (a message is shown; the throat is one
// step beyond the last trial, the stress the last trial's). With the
// module's trace switch on and a stream given, the search writes its data
// and its result there.
int TypCon_Weld_Thickness(double l, double a0, double F_sigma, double F_tau, double admissible,
                          double throat_limit, int n, double* throat, double* stress, FILE* out);

// Throats, stresses and forces of the up to three welds of a welded cleat.
struct TypConCleatWeldResult {
    double throat[3];
    double stress[3];
    double force[3];
};

// The welds of a welded cleat for one force V (H = V/2, throat limit 0.7·t),
// each by TypCon_Required_Weld. mode ≠ 0: F = H·a/b, weld 1 (a − c; |H|, F),
// weld 2 (b − c; 2F, H), no weld 3. mode 0: F = 0.5·a·H/b, weld 1 (a − c;
// |H|, F), weld 2 (b − c; 0, H), weld 3 (a − c; 0, F). Returns 0 with the
// forces F, H, F; otherwise the code of the weld that failed or exceeded
// the limit, with every output 0.
int TypCon_Cleat_Welds(double a, double b, double t, double c, double V, double admissible, int mode,
                       TypConCleatWeldResult* out, FILE* list);

// The same welds for the larger of two forces: sized with the smaller force,
// then with the larger; a weld keeps the larger throat (mode 0 also takes an
// equal one), and the forces are those of the larger run when it replaced
// a weld. mode ≠ 0: F = H·a/b, welds (l1 − c; |H|, F), (l2 − c; F, H);
// mode 0: F = H·(a − e)/b, welds (l1 − c; |H|, F), (l2 − c; 0, H),
// (l1 − c; 0, F). The result codes of the searches are not used.
void TypCon_Cleat_Welds_Two_Loads(double a, double b, double e, double l1, double l2, double throat_limit,
                                  double c, double V1, double V2, double admissible, int mode,
                                  TypConCleatWeldResult* out, FILE* list);

#endif
