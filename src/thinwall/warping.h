// Values along the lines after the shear step (unit shear flows, torsion
// flow, warping ordinate and warping shear flow at any point), the warping
// integrals and shear centre of a group, the common pole of several parts and
// the warping shear flow of the open parts.

#ifndef GK_THINWALL_WARPING_H
#define GK_THINWALL_WARPING_H

#include "thinwall/result_tree.h"

struct DwqbLine;

// Axis modes: 0 the angle from the y axis, 1 from the principal axes.
// At s: [0] q_y, [1] q_z (turned by the angle), [2] q_T, [3] the open-wall
// torsion term, [4] 1 / t(s); with `stresses` the first three are divided by
// t(s) and [3] is t(s) / I_T.
void Calc_DWQB_Line_Shear_Values(const DwqbLine* line, double s, double angle, int mode, int stresses,
                                 double out[5]);

// Warping ordinate at s about the origin, as the line record holds it.
double Calc_DWQB_Line_Warping_At(const DwqbLine* line, double s);

// Reference systems: 0 the point as given, 1 relative to the centroid, 2 to
// the shear centre. [0] omega at s about the reference point, [1], [2] the
// reference point, [3] q_w at s, [4] 1 / t(s); with `normalised` the
// reference is the shear centre, omega is divided by I_omega (when it is
// above 0) and q_w by t(s).
void Calc_DWQB_Line_Warping_Values(const DwqbLine* line, double s, int mode, double ref_y, double ref_z,
                                   int normalised, double out[5]);

// Envelopes of Calc_DWQB_Line_Shear_Values over n points per line (n < 2: 11).
int Calc_DWQB_Shear_Extremes(int n, double minima[5], double maxima[5], double angle, int stresses);

// Shear-centre record (9 values) of a group from its centre-line moments and
// warping sums.
void Calc_DWQB_Shear_Centre(const DwqbResultRecord* group, double* out);

// Warping sums of every line record, up the tree, the common pole of several
// parts and the section's shear-centre record.
void Calc_DWQB_Warping_Integrals();

// Warping shear flow of all lines with its cell step.
void Calc_DWQB_Warping_Flow();

// Lowers the line record's ordinate by the shift's constant, sets its pole
// and corrects its warping sums. Returns 1.
struct DwqbWarpingShift;
int Shift_DWQB_Line_Warping(DwqbResultRecord* line_record, const DwqbWarpingShift* shift);

#endif
