// The secondary beam's cross-section check at its end (EN 1993-1-1 6.2.1(5)
// with the stresses of 6.2.6 and the normal force's of 6.2.8 taken
// elastically), at the sections the list names: the web left between two
// notches, the tee beside a single notch (or the longer of two), and the
// unnotched section where the check is not limited to the notches.
//
// Lengths in mm, forces in N, moments in N mm, stresses in N/mm².

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_NOTCH_H
#define GK_TESTS_REFERENCE_EC3_MODEL_NOTCH_H

#include <vector>

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// One strip of a section, from u0 to u1 (measured from one edge) of width
// b; web: the strip holds the web (its straight part or its roots).
struct Strip {
    double u0 = 0, u1 = 0, b = 0;
    bool web = false;
};

// A rolled tee of depth H (its flange b_f x t_f at u = 0, root radius r,
// web t_w), a flat bar (b_f = t_f = r = 0) or, with a second flange at the
// far edge, an I section: its strips, the root radii in thin strips.
std::vector<Strip> Section_Strips(double H, double t_w, double b_f, double t_f, double r, double b_f2 = 0,
                                  double t_f2 = 0, double r2 = 0);

struct StripSection {
    double A = 0, u_c = 0, I = 0;
};
StripSection Section_Of(const std::vector<Strip>& strips);

// The largest sqrt(sigma² + 3 tau²) over the depth, with sigma = N/A +
// M (u - u_c)/I and tau = V S(u) / (I b(u)) (EN 1993-1-1 6.2.1(5), (6.20)).
double Largest_Equivalent_Stress(const std::vector<Strip>& strips, double N, double M, double V);

// The program's check of the flat bar left between two notches: the
// largest normal stress and the largest shear stress combined, though they
// meet at no one point, sqrt((|N|/A + |M|/W)² + 3 (1.5 V/A)²) (a
// deliberate, conservative difference to 6.2.1(5) at a point).
double Flat_Bar_Equivalent_Stress(double H, double t, double N, double M, double V);

}  // namespace ec3

// Adds the utilisation of the secondary beam's section check (the largest
// equivalent stress over f_y / gamma_M0 of the sections checked) under
// the record's first load case, where the list checks the section.
void Add_Notch_Section(const ConnectionRecord& r, ModelAnswer* a);

}  // namespace reference

#endif
