// The double angle cleats at the main member and the compression there, in
// the independent model of EN 1993-1-8 (see ec3_model.h): the bolt group of
// each cleat under its eccentric half of the shear, elastic about the
// group's centre or, where the heel presses against the main member, about
// that contact; the leg at the main member in bending and shear where the
// group cannot turn; the element pressed against the main member.
//
// Lengths in mm, strengths in N/mm², forces in N inside, kN in the answer.

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_MAIN_H
#define GK_TESTS_REFERENCE_EC3_MODEL_MAIN_H

#include <vector>

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// One bolt column at the rows z (below the leg's top) under V at the lever
// e from the column, turning about the point z0 on the column's line
// (EN 1993-1-8 3.12(1): the forces proportional to the distance from the
// centre of rotation): T_z = V/n, T_y = V e (z − z0) / Σ (z − z0)². Without
// a moment of inertia about z0 (one bolt on it) the moment stays unresisted
// and T_y = 0.
struct ColumnForces {
    std::vector<double> T_y, T_z;
    bool unresisted = false;
};
ColumnForces Column_Forces(const std::vector<double>& z, double V, double e, double z0);

// The contact of a cleat's heel with the main member: a strip b_D wide
// (b_D = t_2 + t_1 / tan α + r (1 − 1/sin α + 1/tan α) − s, α 45° for one
// row, else 60°) carrying the horizontal bolt forces' sum D at f_y / γ_M0,
// its height h_D the least (in steps of 0.1 mm, from the top of the leg,
// the group turning about h_D/2) that holds D; a height given beforehand
// (0.01 < h < l_p) taken as it stands. 0 where there is no contact.
struct ContactInput {
    std::vector<double> z;
    double V = 0, e = 0;                  // the cleat's half of the shear and its lever
    double t_1 = 0, t_2 = 0, r = 0, s = 0;  // legs at the secondary and main member, root, gap
    double l_p = 0, f_yd = 0, given = 0;
};
double Contact_Height(const ContactInput& in);

// EN 1993-1-1 6.2.4 on the strip of the main member that the element
// presses on, the lesser steel of the two in it: N_c,Rd = A f_y / γ_M0
// with A = 2 t_HT l_p.
double Contact_Compression(double t_HT, double l_p, double f_y_element, double f_y_member, double gamma_M0);

// EN 1993-1-8 6.2.6.2: a column's web pressed across through its flange,
// F_c,wc,Rd = ω k_wc b_eff,c,wc t_wc f_y,wc / γ_M0, at most with ρ for the
// web's buckling over γ_M1; b_eff,c,wc = l_p + 5 (t_fc + s) (the element's
// height spread through the flange and its root), ω = ω_1 of Table 6.3 for
// a one-sided joint (β = 1, 5.3(7)), k_wc = 1 (the column's own axial
// stress is no part of the joint's design); d_wc the web between the roots.
struct ColumnWeb {
    double h = 0, b = 0, t_w = 0, t_f = 0, r = 0;  // a rolled I
    double f_y = 0, E = 210000;
};
double Column_Web_Transverse_Compression(const ColumnWeb& c, double l_p, double gamma_M0, double gamma_M1);

}  // namespace ec3

// The cleats' group totals and leg bending at the main member, from the
// per-bolt values already in the answer, and the compression at the main
// member (cleats and end plate); called once from Ec3Model::Modes().
void Add_Main_Member(const ConnectionRecord& r, ModelAnswer* a);

}  // namespace reference

#endif
