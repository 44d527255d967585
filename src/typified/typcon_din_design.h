// Design helpers of the typified-connection module to DIN 18800 that none of
// the four connection calculations calls: the limiting width-to-thickness
// ratio of a plate part (Teil 1, Tables 12 to 15), the smallest fillet-weld
// throat of a pair of welds, the flexural-buckling reduction factor κ
// (Teil 2) and the moment coefficients β_m and β_M (Teil 2).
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

#endif
