// The welds of the EN 1993-1-8 model: each weld group the lists check (the
// end plate's fillet welds to the secondary beam's web, the fin plate's
// welds to the main member, the cleats' welds to the secondary beam's web)
// as thin lines of throat a on the edges of a flat bar, the stresses at the
// lines' ends by the elastic section of the lines, each end checked by the
// directional method (4.5.3.2) or the simplified one (4.5.3.3).
//
// Lengths in mm, forces in N, moments in N mm, stresses in N/mm².

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_WELDS_H
#define GK_TESTS_REFERENCE_EC3_MODEL_WELDS_H

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// A flat bar h high (z, down from its top edge) and t thick (y, from 0 to
// -t), welded on its edges: throat[0] the top end (a line along y at z = 0),
// throat[1] the face y = 0 and throat[2] the face y = -t (lines along z),
// throat[3] the bottom end (z = h); 0: no weld on that edge.
struct FlatBarWelds {
    double h = 0, t = 0;
    double throat[4] = {0, 0, 0, 0};
};

// The forces at the centroid of the weld lines' bar: N normal to the welds'
// plane, V_y and V_z in it, M_y bending about the y axis (tension at the
// bottom when positive), M_z about z, M_x the in-plane (twisting) moment.
struct WeldForces {
    double N = 0, V_y = 0, V_z = 0, M_y = 0, M_z = 0, M_x = 0;
};

// How the in-plane moment M_x reaches the welds.
enum class Twist {
    none,    // left out
    closed,  // a welded ring as a closed thin section: tau = M_x / (2 h t a)
    polar,   // the elastic weld group: tau = M_x r / I_p
    worst,   // the elastic group's largest stress M_x r_max / I_p at every point, along its line, with its shear
};

struct WeldResult {
    bool ok = false;                  // the welds carry every force (a force without weld along it: not)
    double sigma_1 = 0, sigma_2 = 0;  // 4.5.3.2(6) at the governing end: the resultant and |sigma_perp|
    double F_w_Ed = 0, F_w_Rd = 0;    // 4.5.3.3: the force per unit length and its resistance, N/mm (kN/m)
    double U = 0;                     // the largest utilisation over the lines' ends
};

// The shear forces by the welds along them (V_y by the lines along y, V_z
// by those along z), N, M_y and M_z elastically over the lines; at each
// line's end sigma_perp and tau_perp at 45 degrees on the throat, the
// weaker fillet's (whose transverse shear adds to the normal stress), and
// tau_par. Directional: U = max(sigma_1 / f_1w,d, |sigma_perp| / f_2w,d);
// simplified: U = F_w,Ed / F_w,Rd, F_w,Rd = f_u a / (sqrt 3 beta_w gamma_M2).
WeldResult Weld_Group(const FlatBarWelds& w, const WeldForces& f, Twist twist, bool directional, double f_u,
                      double beta_w, double gamma_M2);

}  // namespace ec3

// 4.5.3.2(6)'s design strengths f_1w,d and f_2w,d (N/mm²).
void Weld_Strengths(const ConnectionRecord& r, ModelAnswer* a);

// Every weld group of the record's type under its first load case: the
// printed stresses, lengths and offset moments, and each group's
// utilisation under "|U".
void Add_Welds(const ConnectionRecord& r, ModelAnswer* a);

}  // namespace reference

#endif
