// Contact pressure at the main beam: an angle leg or T-flange bolted to the
// main beam presses with its heel against it when the bolt group turns under
// the eccentric shear force. The contact area b_D × h_D must carry the
// compression D of the turning group at the design yield strength:
//
//   b_D = t_2 + t_1/tan α + r·(1 - 1/sin α + 1/tan α) - s    (α 45° one row, else 60°)
//   D   = Σ T_y,i (bolts with force)
//   U_D = D / (b_D · h_D · f_y/γ_M0)
//
// h_D is the given contact height, or the smallest height (in steps of
// 0.1 mm) up to the element height at which U_D ≤ 1.001. With contact the
// bolt forces of the side are taken about the contact point (y_0, z_0).
//
// The heel presses at the edge the shear force turns the group against:
// the top edge (z_0 = h_D/2 below it) while V·(y_V - y_0) ≤ 0, as under a
// downward shear force; the bottom edge (z_0 = h_el - h_D/2) where the moment
// turns, as under uplift. About that point the bolts pull with T_y,i > 0 in
// both cases, and their sum is the compression.

#ifndef GK_JOINT_CONTACT_PRESSURE_H
#define GK_JOINT_CONTACT_PRESSURE_H

struct SideCheck;

// The width of the contact area and its angle of load spread.
struct ContactWidth {
    double alpha_deg = 0.0;  // 45 or 60
    double tan_alpha = 0.0;
    double c_r = 0.0;        // 1 - 1/sin α + 1/tan α
    double t_1 = 0.0, t_2 = 0.0, r = 0.0, s = 0.0;
    double b_D = 0.0;
};
ContactWidth Contact_Width(const SideCheck* c);

// Whether the contact lies at the bottom edge of the element, and the depth
// z_0 of the contact point below the top edge for a contact height h.
bool Contact_At_Bottom(const SideCheck* c);
double Contact_Point_z(const SideCheck* c, double h);

// The compression and utilisation of the contact area of height h, and the
// largest unresisted moment of the bolts with force.
struct ContactState {
    double h = 0.0;
    double D = 0.0;
    double U_D = 0.0;
    double M_rest = 0.0;
};
ContactState Contact_Evaluate(const SideCheck* c, const ContactWidth& w, double f_yd, double h);

// Decides whether contact pressure is present for the load case (sets
// c->contact and c->h_D, raises c->M_rest) and prints the derivation in the
// normal mode.
void Check_Contact_Pressure(SideCheck* c);

#endif
