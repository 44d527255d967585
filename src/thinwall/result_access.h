// Result access of the thin-walled model: small readers that complete its
// result interface. Coordinate and angle conversions between the reference
// systems (0 global, 1 centroid, 2 shear centre; axis mode 0 angles from the
// y axis, 1 from the principal axes), line values at a parameter s in
// [-1, 1], extremes of shear flows, warping values and normal-stress
// coefficients over the whole section, walks over a line's outline with a
// caller's callback, and readers of a line's geometry and plate data.
//
// They read the model's last calculation; none of them changes it.

#ifndef GK_THINWALL_RESULT_ACCESS_H
#define GK_THINWALL_RESULT_ACCESS_H

struct DwqbLine;
struct DwqbOutlinePiece;

// A point of reference system 0 to 2 in global coordinates. 1 for systems 0
// to 2; 0 for others, the point then handed back unchanged. Outputs may be null.
int DWQB_Point_To_Global(int system, double y, double z, double* out_y, double* out_z);
// An angle of axis mode 0 or 1 from the y axis. 1 for modes 0 and 1; 0 for
// others, the angle then handed back unchanged. The output may be null.
int DWQB_Angle_To_Global(int axis_mode, double angle, double* out_angle);

// out: the two unit shear flows at s (turned by the angle, plus the principal
// angle with axis mode 1), the closed-cell torsion flow, the line's share of
// the torsion constant per length over I_T, and 1/t(s). The stress variant
// divides the first three by t(s) and gives t(s)/I_T in out[3]. Out is
// cleared first; 1, or 0 when out or the line is absent.
int Eval_DWQB_Line_Shear_Flows(const DwqbLine* line, double s, int axis_mode, double angle, double out[5]);
int Eval_DWQB_Line_Shear_Stresses(const DwqbLine* line, double s, int axis_mode, double angle, double out[5]);

// Smallest and largest of those five values over every line at n points
// (n < 2: 11). Outputs may be null; returns 1.
int Calc_DWQB_Shear_Flow_Extremes(int axis_mode, double angle, int points_per_line, double out_min[5],
                                  double out_max[5]);
int Calc_DWQB_Shear_Stress_Extremes(int axis_mode, double angle, int points_per_line, double out_min[5],
                                    double out_max[5]);

// out: the sectorial coordinate at s about the pole (pole system 0 to 2),
// the pole in global coordinates, the unit warping shear flow and 1/t(s).
// Out is cleared first; 1, or 0 when out or the line is absent.
int Eval_DWQB_Line_Warping(const DwqbLine* line, double s, int pole_system, double pole_y, double pole_z,
                           double out[5]);
// The normalised values about the shear centre (the pole given is not
// read): the sectorial coordinate over I_omega and the shear centre when the
// shear-centre record exists with I_omega > 0 (else 0), the warping shear
// stress per unit and 1/t(s).
int Eval_DWQB_Line_Warping_Stresses(const DwqbLine* line, double s, int pole_system, double pole_y,
                                    double pole_z, double out[5]);
int Calc_DWQB_Warping_Extremes(int pole_system, double pole_y, double pole_z, int points_per_line,
                               double out_min[5], double out_max[5]);
int Calc_DWQB_Warping_Stress_Extremes(int pole_system, double pole_y, double pole_z, int points_per_line,
                                      double out_min[5], double out_max[5]);

// Smallest and largest normal-stress coefficients c_N, c_M1, c_M2 over every
// point of the set outline pieces of the lines (type 1 lines skipped):
// straight pieces at both ends, arc pieces at n + 1 points (n the piece's
// subdivisions, at least 1). Outputs may be null; returns 1.
int Calc_DWQB_Outline_Stress_Extremes(int reference_system, double reference_y, double reference_z, int axis_mode,
                                      double angle, double out_min[3], double out_max[3]);

// A segment of an outline walk: its end points and their line parameters u.
// Returns non-zero to go on, 0 to stop.
using DwqbOutlineSegmentCallback = int (*)(double y1, double z1, double y2, double z2, double u1, double u2,
                                           void* context);

// Walks the line's outline ring and hands the callback, in ring order, the
// parts whose line parameter u is at most c, split where they cross u = c
// and closed through the centre-line point at c. 0 when the callback stops
// the walk or there is no line (or callback), else 1.
int Walk_DWQB_Line_Outline_Cut(const DwqbLine* line, double c, DwqbOutlineSegmentCallback callback,
                               void* context);
// Splits the piece into m equal steps of its parameter (m = segments, below
// 0 the piece's own subdivisions; at least 1) and calls the callback per
// step. 0 as soon as the callback returns 0 or for an absent piece or
// callback; else the last callback's result.
int Walk_DWQB_Outline_Piece(const DwqbOutlinePiece* piece, int segments, DwqbOutlineSegmentCallback callback,
                            void* context);

// The centre-line point of the line at s ((0, 0) for no line); returns the line.
const DwqbLine* Calc_DWQB_Line_Centre_Point(const DwqbLine* line, double s, double* out_y, double* out_z);
// The inverse: s of the point's projection on the centre line (not clamped)
// and its offset across it in half thicknesses at s (the faces at -1 and +1).
// Returns the line; outputs may be null.
const DwqbLine* Project_DWQB_Line_Point(const DwqbLine* line, double y, double z, double* out_s,
                                        double* out_offset);

// The plate-strip data of the line with the id: edge code, index of the
// strip's first line, start side flag, first fillet reduction, index of its
// last line, end side flag, second fillet reduction, plate length and plate
// thickness. 1 found, 0 when no line has the id (nothing written). Outputs
// may be null.
int Get_DWQB_Line_Plate_Data(int line_id, int* edge_code, int* first_line, int* start_side,
                             double* first_reduction, int* last_line, int* end_side, double* second_reduction,
                             double* plate_length, double* plate_thickness);

#endif
