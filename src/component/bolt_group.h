// Bolt-group and rounding helpers of the connection library: an integer
// rounding for pixels and counts, a cleaner for values that should be exactly
// 0, 1 or -1, the moments of a group of points, the elastic distribution of an
// eccentric shear force over a bolt group with its printed derivation, and the
// material factor ε of Eurocode 3.
//
// Bolt_Group_Elastic keeps the last group's centroid, weight and moments in
// module state (not re-entrant); Reset_Bolt_Group_State clears it.

#ifndef GK_COMPONENT_BOLT_GROUP_H
#define GK_COMPONENT_BOLT_GROUP_H

#include <cstdio>

// sign(x) · trunc(|x| + 5/9), the sign +1 for x ≥ 0: 2.4 gives 2, 2.45 gives
// 3. Values beyond the int range give its limits.
int Round_Int(double x);

// 0, 1 or -1 when x lies within 0.001 of it, else x.
double Snap_Unit_Value(double x);

// Prints, without line prefix, "M_x' = V_z'·e_y + V_y'·e_z + M = ... kNm"
// and the lever arms e_y, e_z (mm) and the moment M it is made of (only the
// terms whose force or moment is not 0), then the line end: forces in N, the
// moments in N·mm.
void Print_Group_Moment(FILE* list, double V_y, double V_z, double e_y, double e_z, double M, double M_prime);

// Reference points of Point_Group_Moments.
inline constexpr int kMomentsAboutCentroid = 0;
inline constexpr int kMomentsAboutOrigin = 1;
inline constexpr int kMomentsAboutPoint = 2;  // any other mode: (y_0, z_0)

// The weight W (Σ w_i, or n without weights), the centroid (y_c, z_c) (the
// first moments themselves when W is not above 0.001) and the moments of
// inertia I_y = Σ w_i (z_i - z_ref)², I_z = Σ w_i (y_i - y_ref)², I_p = I_y +
// I_z about the reference point of the mode. Every out pointer may be null;
// n < 1 gives 0 everywhere.
void Point_Group_Moments(int n, const double y[], const double z[], const double w[], double* y_c, double* z_c,
                         double* W, double* I_y, double* I_z, double* I_p, int mode, double y_0, double z_0);

// Modes of Bolt_Group_Elastic: the moment taken by forces in both directions
// (0), only by forces in z (1, J = I_z) or only by forces in y (2, J = I_y).
inline constexpr int kGroupMomentBoth = 0;
inline constexpr int kGroupMomentByZ = 1;
inline constexpr int kGroupMomentByY = 2;

// Elastic distribution of the shear forces V_y, V_z (N) acting at (y_F, z_F)
// and the moment M (Nmm) over n bolts at (y_i, z_i) (mm), optionally weighted:
// M' = (z_s - z_F)·V_y + (y_F - y_s)·V_z + M about the centroid, then per bolt
//   T_y,i = w_i·V_y/W - w_i·(z_i - z_s)·M'/J,  T_z,i = w_i·V_z/W + w_i·(y_i - y_s)·M'/J.
// Returns the largest resultant T_i (N), or that of the bolt with the
// (0-based) bolt_index, whose components go to T_y and T_z; without both
// outputs no single bolt is chosen. A moment the group cannot carry (J = 0)
// goes to the residual output and into a note. Prints with a list stream.
double Bolt_Group_Elastic(int n, const double y[], const double z[], const double w[], double V_y, double V_z,
                          double M, double y_F, double z_F, int bolt_index, int mode, double* T_y, double* T_z,
                          double* residual, FILE* list, int level);

// The group values of the last Bolt_Group_Elastic back to 0 (for tests).
void Reset_Bolt_Group_State();

// ε = √(235/f_y · E/210000), E below 0.001 counted as 210000; 0 for f_y <
// 0.001. With a list stream the formula continues the current line.
double Calc_Epsilon(double f_y, double E, FILE* list);

#endif
