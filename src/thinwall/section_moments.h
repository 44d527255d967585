// Section-constant steps of the centre-line engine: second moments, principal
// axes, elastic moduli and the Wagner integrals; the sectorial coordinate of
// every line end with the warping constant; the plastic neutral axes with the
// plastic moduli. Small routines for principal values serve the outline engine.
//
// Sign conventions: the sectorial coordinate grows by y dz - z dy about its
// pole; alpha is the angle of the first principal axis eta from y, folded into
// [-pi/4, pi/4], with zeta = (z - z_s) cos alpha - (y - y_s) sin alpha.

#ifndef GK_THINWALL_SECTION_MOMENTS_H
#define GK_THINWALL_SECTION_MOMENTS_H

// Second moments about the origin and the centroid, principal values, moduli,
// r_1 and r_2, the nodes' principal coordinates, and error 5 for a principal
// moment below 1e-4 (the run goes on).
void Calc_DWQB_Second_Moments();

// Sectorial coordinates of the line ends (pole moved to the shear centre),
// warping constants and the further warping values of the block.
void Calc_DWQB_Warping();

// Plastic neutral axes through bisection from the start point, and the
// plastic moduli, into the block.
void Calc_DWQB_Plastic_Axes(double A, double y_start, double z_start);

// Twelve times the second moments about the origin of the rectangle of width
// t centred on the segment; zeros for a segment of zero length.
void Rect_Second_Moments(double y1, double y2, double z1, double z2, double t, double* iy12, double* iz12,
                         double* iyz12);

// Principal values of a block (A, integrals of y, z, y², yz, z²) into out:
// A, y_s, z_s, integrals of y and z, of z², y², yz about the origin, I_y, I_z,
// I_yz about the centroid, alpha, I_eta, I_zeta. With A <= 0 the centroid
// stays 0 and the values about the origin serve.
void Calc_DWQB_Group_Principal(const double* block, double* out);

// 1 with the moments unchanged and q = 1 / (I_a I_b) when both principal
// values are at least 1e-6 times the other in magnitude; otherwise the small
// one is raised to 1e-6 times the other's magnitude (sign kept), the moments
// are rebuilt, q is set likewise and the result is 0. A product that is not
// positive is returned in q as it is.
int Regularise_Principal_Moments(double* Iy, double* Iz, double* Iyz, double* q);

// 1/A, zeta/I_eta and -eta/I_zeta at the point with the section properties in
// use (each 0 when its divisor is 0, all 0 without properties).
void Calc_Unit_Stress_Coefficients(double y, double z, double out[3]);

// Principal angle and moments by the folding rule above.
void Dwqb_Principal_Axes(double Iy, double Iz, double Iyz, double* alpha, double* I1, double* I2);

#endif
