// Section constants of the outline engine, computed on the result tree:
// section properties from the outline integrals, the extreme coordinates of
// the outline in the principal axes, the torsion constant of a line with its
// fillet corners, the first moments along the shear chains and the driver of
// the shear-flow step.

#ifndef GK_THINWALL_OUTLINE_CONSTANTS_H
#define GK_THINWALL_OUTLINE_CONSTANTS_H

#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"

struct DwqbLine;

// Context of the shear walk over the parts: the section's properties (its
// centroid and second moments about it), the current part's properties
// (centroid, angle and principal moments of its centre-line model, second
// moments of its outline about the section centroid), the running sums of the
// line integrals and the section's cell counter.
struct DwqbShearContext {
    double section[kPropsCount];
    double part[kPropsCount];
    DwqbResultRecord totals;
    int cells;
};

// Section properties (38 values) of an integrals record (its outline moments,
// extents and thickness range); with a group record also the principal
// extremes of its outline and the moduli that depend on them. Nothing when out
// is null.
void Calc_DWQB_Section_Properties(const DwqbResultRecord* group, const DwqbResultRecord* integrals, double* out);

// Extremes of the outline points of the group's line records in the
// principal axes, and of the bending coefficients k_y, k_z (recursive).
struct DwqbExtremesContext {
    double ys, zs;
    int turn;        // 1 when the points are turned by alpha
    double c, s;     // cos and sin of alpha
    double ky[2], kz[2];  // coefficients of k = ky[0] dz - ky[1] dy, likewise kz
    double* out;     // section properties record (values 26 to 33)
    int started;
};
void Calc_DWQB_Principal_Extremes(const DwqbResultRecord* group, DwqbExtremesContext* context);

// Torsion constant of the line with its fillet corners (0 for no line).
void Calc_DWQB_Line_Torsion(const DwqbLine* line, double* out);

// First moments of one shear-line slot in chain order. Returns 1.
int Calc_DWQB_Chain_Moments(DwqbShearSlot* slot, void* part_context);

// Section-begin callback: the record's properties into the context, node
// marks and counters reset. Returns 1.
int Begin_DWQB_Section_Shear(DwqbResultRecord* record, void* context);

// Part-begin callback of the shear walk. Returns 1.
int Begin_DWQB_Part_Shear(DwqbResultRecord* part, void* part_context);

// The shear-flow step of the whole tree, ending with the warping integrals.
int Calc_DWQB_Tree_Shear();

// Part callback of the two normalising walks of the warping integrals.
struct DwqbWarpingShift {
    int walk;            // 0 first walk, 1 second
    int parts;
    double c;            // the shift of the current part
    double pole_y, pole_z;  // centroid the ordinate is normalised with
    double common_y, common_z;  // common pole found between the walks
    double section_ys, section_zs;  // the section's centre-line centroid
    double sums[2][7];   // I_z, I_y, I_yz, I_y y_M, I_yz y_M, I_yz z_M, I_z z_M
};
int Normalize_DWQB_Group_Warping(DwqbResultRecord* part, void* context);

// Point between the centre curve (side 0) and a face (side +1 left, -1 right)
// at s; (0, 0) for no line.
void Calc_DWQB_Line_Face_Point(const DwqbLine* line, double s, double side, double* y, double* z);

// The point of a face (left > 0) at s, the line's parameter there and the
// thickness; shared by the face points of the stress tables.
void Dwqb_Face_Point(const DwqbLine* line, double s, int left, double* y, double* z);

#endif
