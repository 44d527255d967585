// An independent model of EN 1993-1-8 for the pinned connections of a
// secondary beam, written from the clauses and the connection's input
// record alone (no function of the program is called). Each function names
// its clause; the unit test works one case of each by hand.
//
// Lengths in mm, strengths in N/mm², forces in N inside, kN in the answer.

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_H
#define GK_TESTS_REFERENCE_EC3_MODEL_H

#include <vector>

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// EN 1993-1-8 Table 3.4: the shear resistance per shear plane,
// F_v,Rd = α_v f_ub A / γ_M2, A the shank area (shear plane through the
// shank) or the tensile stress area A_s (through the thread), α_v 0.6, or
// 0.5 through the thread of classes 4.8, 5.8, 6.8 and 10.9.
double Bolt_Shear(double f_ub, double class_value, double d, double A_s, bool thread, double gamma_M2);

// The distances of one bolt group in one part along and across one load
// direction. A distance of 0 or less is no edge (the part goes on).
struct BearingLayout {
    double e1 = 0;  // end distance in the load direction
    double p1 = 0;  // pitch in the load direction (0: one bolt along it)
    double e2 = 0;  // edge distance across it (the nearer edge)
    double p2 = 0;  // pitch across it (0: one bolt across it)
};

// EN 1993-1-8 Table 3.4: F_b,Rd = k_1 α_b f_u d t / γ_M2 with
// α_b = min(e_1/(3 d_0), p_1/(3 d_0) − 1/4, f_ub/f_u, 1) and
// k_1 = min(2.8 e_2/d_0 − 1.7, 1.4 p_2/d_0 − 1.7, 2.5), each term only where
// its distance exists; 3.6.1(10): a single lap joint with one bolt row
// across the load direction bears at most 1.5 f_u d t / γ_M2.
double Bearing(const BearingLayout& l, double d, double d0, double t, double f_u, double f_ub, double gamma_M2,
               bool single_lap_one_row);

// The edges and pitches of a rectangular bolt grid in a part, in the part's
// own directions: z down, x across (0 or less: no edge on that side).
struct GridEdges {
    int rows = 1, columns = 1;
    double p_z = 0, p_x = 0;
    double top = 0, bottom = 0;  // first row to the top edge, last row to the bottom edge
    double near = 0, far = 0;    // first column to its edge, last column to its edge
};

// The bearing of bolt (row i, column j) in z and in x by Table 3.4, each
// end bolt taking the end distance to its own edge whichever way the force
// goes (an end bolt with a neighbour also the pitch), k_1 from the edges
// and pitch across; 3.6.1(10) caps a single lap joint with one row across
// the load.
struct BoltBearing {
    double F_z = 0, F_x = 0;
};
BoltBearing Bearing_In_Grid(const GridEdges& g, int i, int j, double d, double d0, double t, double f_u, double f_ub,
                            double gamma_M2, bool single_lap);

// EN 1993-1-8 3.10.2(2) and (3): V_eff,Rd = k A_nt f_u / γ_M2 + A_nv f_y /
// (√3 γ_M0), k = 1 for a concentric block (3.10.2(2)), 0.5 for a block
// loaded eccentrically (3.10.2(3)).
double Block_Tearing(double A_nt, double A_nv, double f_y, double f_u, bool eccentric, double gamma_M0,
                     double gamma_M2);

// EN 1993-1-1 6.2.6(2): the plastic shear resistance A_v f_y / (√3 γ_M0).
double Gross_Shear(double A_v, double f_y, double gamma_M0);

// The net section in shear (EN 1993-1-1 6.2.6 with 6.2.5(2)'s net area,
// as the design guides take it): A_v,net f_u / (√3 γ_M2).
double Net_Shear(double A_v_net, double f_u, double gamma_M2);

// EN 1993-1-1 6.2.6(3) a): the shear area of a rolled I section,
// A − 2 b t_f + (t_w + 2 r) t_f, and of the tee a notch leaves,
// A_T − b t_f + (t_w + 2 r) t_f / 2 (the tee of depth h_T with one flange).
double Shear_Area_I(double h, double b, double t_w, double t_f, double r);
double Shear_Area_Tee(double h_T, double b, double t_w, double t_f, double r);

// The elastic force of each bolt of a group under V at lever e from the
// group's centre (EN 1993-1-8 3.12's polar distribution): T_z,i = V/n +
// V e (x_i − x̄)/I_p, T_y,i = V e (z_i − z̄)/I_p.
struct BoltForce {
    double T_z = 0, T_y = 0;
};
std::vector<BoltForce> Group_Forces(const std::vector<double>& x, const std::vector<double>& z, double V, double e);

// Whether the record's joint is designed by the ECCS recommendations: they
// hold no cleats bolted to the main beam and welded to the secondary beam,
// which the program designs by the conventional method whatever the record's
// method (and its list states no ECCS factor).
bool Eccs(const ConnectionRecord& r);

}  // namespace ec3

class Ec3Model : public Model {
public:
    int code() const override { return kCodeEc3; }
    std::string name() const override { return "EN 1993-1-8"; }
    ModelAnswer Modes(const ConnectionRecord& record) const override;
    const std::vector<OpenFault>& Open_Faults() const override;
    const std::vector<DeliberateDifference>& Deliberate() const override;
    // Whether the model holds every mode the program checks on the record's
    // road (type, method, support): the least and the verdict are then held
    // to the model wherever the list prints no value the model does not know.
    static bool Fully_Modelled(const ConnectionRecord& record);
    // The least, the completeness and the verdict of an answer from its
    // values and the record's first load case.
    static void Hold_Verdict(const ConnectionRecord& record, ModelAnswer* answer);
};

}  // namespace reference

#endif
