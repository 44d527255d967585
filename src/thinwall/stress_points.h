// Stress points: unit-stress coefficients of a point of the section, so that
// its normal, shear and equivalent stress under the eight internal forces
// N, M_1, M_2, V_1, V_2, T_t, B, T_w are linear combinations of the forces;
// and the stress-point tables, 33 points per table line (11 positions along
// the line, each on the centre line and both faces), with the plate data of
// the classification.
//
// Reference systems: 0 global, 1 relative to the centroid, 2 relative to the
// shear centre. Axis mode 1: the axis angle is measured from the principal
// axes; otherwise from y and z.

#ifndef GK_THINWALL_STRESS_POINTS_H
#define GK_THINWALL_STRESS_POINTS_H

#include <cstdint>

#include "thinwall/dwqb_model.h"

enum : std::uint32_t {
    kStressNoNormal = 0x1,
    kStressNoShear = 0x2,
    kStressNoWarping = 0x4,
};

struct DwqbStressPoint {
    std::uint32_t flags;
    int line_id;
    double y, z;            // the point as given
    double s;               // parameter along the line from the projection (not clamped)
    double offset;          // across the wall, clamped to [-1, 1]
    int reference_system;
    int axis_mode;
    int pole_system;
    double reference_y, reference_z;
    double axis_angle;
    double pole_y, pole_z;
    double reference[2];    // global
    double pole[2];         // global
    double t;
    double inv_t;
    double omega;
    double c_N, c_M1, c_M2;
    double c_V1, c_V2;
    double c_Tt;
    double c_B;
    double c_Tw;
};

constexpr int kStressLines = kDwqbMaxLines;
constexpr int kStressPositions = 11 * kStressLines;
constexpr int kStressPoints = 33 * kStressLines;

// One point of the stress-point tables: where it lies, the wall thickness
// there, its warping ordinate and its eight unit-stress coefficients.
struct DwqbTablePoint {
    double y, z;
    double omega, t;
    double c_N, c_M1, c_M2;
    double c_V1, c_V2, c_Tt;
    double c_B, c_Tw;
};

// The unit shear flows at one position of a table line.
struct DwqbTablePosition {
    double q_1;      // unit shear flow of V along y
    double q_2;      // along z
    double q_omega;  // unit warping shear flow
};

// The stress-point tables of the section records; point p = 33 k + 3 j + c of
// table line k, position j = 0..10 and c = 0 centre, 1 left face, 2 right face
// (position 11 k + j). The values of one point lie together, and the line
// tables before the positions and points: a section of a few lines uses the
// first few pages of the tables, not the start of a page in each of twelve
// tables far apart.
struct DwqbStressPointTables {
    int n_lines, n_positions, n_points;
    double alpha, y_s, z_s, y_M, z_M, cos_alpha, sin_alpha;
    double torsion_flow[kStressLines];   // closed-cell torsion flow per unit T_t
    double omega_start[kStressLines];
    double omega_end[kStressLines];
    int plate_kind[kStressLines];        // -2 none, 0 free at the start, 1 free at the end, 2 internal
    int plate_start_point[kStressLines];
    int plate_end_point[kStressLines];
    double plate_slenderness[kStressLines];
    double plate_reduction[kStressLines][2];
    // How far the point and line tables were written since they were last
    // cleared: every writer raises these before it writes, so a clear that
    // reaches this far leaves the tables as a clear of all of them would.
    int used_points, used_lines;
    DwqbTablePosition positions[kStressPositions];
    DwqbTablePoint points[kStressPoints];
};

// Raises the tables' written extents to at least points and lines.
void Note_DWQB_Stress_Points_Used(DwqbStressPointTables* t, int points, int lines);

// The tables the calculation fills (one instance).
DwqbStressPointTables* Get_DWQB_Stress_Point_Tables();

// Fills the stress point of a point on a line: 1, or 0 when out is absent or
// the line is not in the model.
int Calc_DWQB_Stress_Point(int line_id, double y, double z, std::uint32_t flags, int reference_system,
                           double reference_y, double reference_z, int axis_mode, double axis_angle,
                           int pole_system, double pole_y, double pole_z, DwqbStressPoint* out);

// out = sigma, tau, sigma_v for the forces F (N, M_1, M_2, V_1, V_2, T_t, B,
// T_w). 1; 0 when out is absent (nothing written) or the point or F is absent
// (out zeroed).
int Calc_DWQB_Point_Stresses(const DwqbStressPoint* point, const double F[8], double out[3]);

// Normal-stress coefficients c_N, c_M1, c_M2 of a point. 1 (0 when out is absent).
int Calc_Normal_Stress_Coefficients(double y, double z, int reference_system, double reference_y,
                                    double reference_z, int axis_mode, double axis_angle, double out[3]);

// Fills the stress-point tables for every table line: 0, or 10 when a table
// line's id is not in the model.
int Calc_DWQB_Stress_Coefficients();

// Fills the plate table for every table line: 0 (also without table lines),
// or 11 when the model has no lines or a table line's id is not in the model.
int Collect_DWQB_Plate_Lines();

#endif
