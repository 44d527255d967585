// Section values from closed formulas, for the thin-walled model builder:
// flat and round bars are described by their exact values instead of plate
// lines (with the series solution for the torsion of a solid rectangle), and
// the parametric thin-walled shapes can take their values from the usual
// rectangle formulas, with the torsion constant of rolled shapes including
// the junctions of their plates.
//
// Units: lengths cm, areas cm², second moments and torsion constants cm⁴,
// moduli cm³, angles radians.

#ifndef GK_SECTION_ANALYTIC_VALUES_H
#define GK_SECTION_ANALYTIC_VALUES_H

// Indexes of the output of Simple_Shape_Values.
enum {
    kShapeA = 0,
    kShapeWT = 1,       // torsion modulus: largest torsion shear stress = M_T / W_T
    kShapeWyPos = 2,    // I_y / e_z+
    kShapeWyNeg = 3,    // I_y / e_z- (negative)
    kShapeWzPos = 4,    // I_z / e_y+
    kShapeWzNeg = 5,    // I_z / e_y- (negative)
    kShapeAvz = 6,      // shear area for V_z: largest shear stress = V_z / A_vz
    kShapeAvy = 7,
    kShapeIy = 8,
    kShapeIz = 9,
    kShapeIT = 10,
    kShapeYs = 11,      // centroid (y is 0)
    kShapeZs = 12,
    kShapeYmin = 13, kShapeYmax = 14, kShapeZmin = 15, kShapeZmax = 16,
    kShapeValueCount = 17
};

// Flags of ThinWalledFormulaValues (the same bits as the model's option word).
enum { kFormulaSection = 0x2, kFormulaTorsion = 0x4 };

// What Thin_Walled_Formula_Values found; every field 0 unless computed.
struct ThinWalledFormulaValues {
    int flags;             // kFormulaSection and/or kFormulaTorsion
    double width, height;  // overall extents
    double A;
    double y_S, z_S;       // centroid from the middle of the outline box
    double I_T;
    double alpha;          // principal-axis angle in [-pi/4, pi/4]
    double I_1, I_2;       // about the first (near y) and the second principal axis
    double W_1pos, W_1neg, W_2pos, W_2neg;  // the negative-edge moduli negative
    double pair[2];        // not computed here
    double warping;        // not computed here
};

// Torsion constant (through I_T, which may be null) and torsion modulus of a
// solid a × b rectangle, sides in either order; both 0 unless a > 0 and b > 0.
double Rectangle_Torsion_Values(double* I_T, double a, double b);

// Values of a simple solid shape into out[0 .. count - 1] (indexes above):
// shape 1 rectangle (in[0] width along y, in[1] height along z), 4 circle or
// ring (in[0] outer, in[1] inner diameter), 2 tee and 3 I with unequal
// flanges (dimensions from the bottom), 99 given values in metre units; the
// outline lies in y from -w/2 to w/2 and z from 0 to H. Other shapes give the
// area and two moduli from in[0], in[3], in[2] (metre units). Entries from 17
// on are 0; a count below 1 writes nothing. Returns 0.
int Simple_Shape_Values(int shape, const float* in, double* out, int count);

// Closed-form values of a parametric description kind (values g0..g7 of the
// description): flags kFormulaSection asks for area, centroid, principal
// values and moduli, kFormulaTorsion for the torsion constant. out is
// cleared first. 1 for kinds 1 to 7 and 13, 0 for every other kind and for a
// missing values or out.
int Thin_Walled_Formula_Values(int kind, const float* values, int flags, ThinWalledFormulaValues* out);

#endif
