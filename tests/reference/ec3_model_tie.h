// The tie-force half of the independent model of EN 1993-1-8: the
// resistances of the connection to a normal force N_Ed in the secondary
// beam's axis (tension, and compression where the connection takes it),
// from the input record alone. Lengths in mm, strengths in N/mm², forces in
// N inside, kN in the answer; keys as the list's "Normalkrafttragfähigkeit"
// blocks give them ("<group>|N|<mode heading>|<quantity>").

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_TIE_H
#define GK_TESTS_REFERENCE_EC3_MODEL_TIE_H

#include <vector>

#include "reference/ec3_model.h"
#include "reference/harness.h"

namespace reference {

namespace ec3 {

// EN 1993-1-1 6.2.3(2): N_t,Rd = min(N_pl,Rd, N_u,Rd), N_pl,Rd = A f_y /
// γ_M0, N_u,Rd = 0.9 A_net f_u / γ_M2.
double Net_Tension(double A, double A_net, double f_y, double f_u, double gamma_M0, double gamma_M2);

// EN 1993-1-1 6.2.4(2): N_c,Rd = A f_y / γ_M0 (class 1 to 3).
double Gross_Compression(double A, double f_y, double gamma_M0);

// EN 1993-1-1 6.2.1(7) with 6.2.9.2: the elastic section under N and the
// moments N e_z, N e_y of its eccentricities: N_Rd = f_y / γ_M0 / (1/A +
// e_z/W_y + e_y/W_z).
double Eccentric_Normal(double A, double W_y, double e_z, double W_z, double e_y, double f_y, double gamma_M0);

// EN 1993-1-8 Table 3.4: the tension resistance F_t,Rd = k_2 f_ub A_s /
// γ_M2 (k_2 = 0.9), and the punching shear B_p,Rd = 0.6 π d_m t_p f_u /
// γ_M2 of a plate t_p under the head or the nut, d_m the mean of the widths
// across flats and across corners.
double Bolt_Tension(double f_ub, double A_s, double gamma_M2);
double Punching_Shear(double d_m, double t_p, double f_u, double gamma_M2);

// The punching's d_m of a bolt: the mean of its widths across flats and
// across corners, the record's, but for a standard M22 the program's bolt
// table's e = 35.72 mm (the design's own data; ISO 4032's e_min is 37.29
// mm), which the program keeps on the safe side (a deliberate difference).
double Punching_Diameter(const FastenerRecord& f);

// The blocks a tie force tears out of a part at a bolt grid (EN 1993-1-8
// 3.10.2, Figure 3.8), pulled along the bolt rows toward an end at
// distance `end` from the first column: the closed block between the outer
// rows (two shear planes), and a block reaching the edge above (below) the
// rows with one shear plane, where that edge exists (0: none). 3.10.2(3)
// counts half the tension area where the force misses the bolts' centre.
// The least governs.
struct TieBlock {
    double A_nt = 0, A_nv = 0, V = 0;
};
TieBlock Tie_Block(int rows, double p_z, int columns, double p_x, double end, double top, double bottom, double t,
                   double d0, double f_y, double f_u, bool eccentric, double gamma_M0, double gamma_M2);

}  // namespace ec3

// The bolt group at the secondary beam under the normal force (EN 1993-1-8
// 3.12's elastic distribution, the force in the beam's axis e_z below the
// bolts' centre, its moment N e_z): the bolts at x (from the support's
// face) and z (below the element's top), F_v the bolt's shear resistance
// per plane, the bearing resistances of each bolt in the element and the
// web, all with the record's γ_M2. Conventional method: V (at the face)
// and N together, the utilisations printed under both; ECCS: N alone
// (tension), the resistances N / max U_i.
void Tie_Group(const ConnectionRecord& record, const std::vector<double>& x, const std::vector<double>& z, double F_v,
               const std::vector<ec3::BoltBearing>& F_b_element, const std::vector<ec3::BoltBearing>& F_b_web,
               ModelAnswer* answer);

// Adds the tie-force resistances of the right side under its first load
// case's normal force (none when it has none) to `answer`, and sets its
// least_N.
void Tie_Modes(const ConnectionRecord& record, ModelAnswer* answer);

}  // namespace reference

#endif
