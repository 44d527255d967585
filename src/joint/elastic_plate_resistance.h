// Elastic resistances of one rectangular plate section (a cleat leg, a T-web,
// a fin plate or an end plate cut at a critical line, the bolt holes already
// deducted by the caller) to one force acting on it through lever arms: the
// force at which the von Mises stress at the governing point reaches
// f_y/γ_M0.
//
// Lengths mm, areas mm², moduli mm³, f_y N/mm², forces N. A section value
// takes part only above 0.001 (an eccentricity when its magnitude is above
// 0.001). With a list stream each prints its derivation: print level 0 or
// less the result line, 1 with its formula, 2 or more also the section values
// (indented by 0.3 cm). The indent is the same after a call as before it.
// A degenerate section gives 0 and prints nothing.

#ifndef GK_JOINT_ELASTIC_PLATE_RESISTANCE_H
#define GK_JOINT_ELASTIC_PLATE_RESISTANCE_H

#include <cstdio>

// The shear force V carried when V also bends the section about its strong
// axis with the lever arm b' (σ_x = V·b'/W_el) and twists it with the lever
// arm h' (τ = V/A' + V·h'/W_t):
//     V_Rd = f_y / (γ_M0 · ((b'/W_el)² + 3·(1/A' + h'/W_t)²)^1/2)
// index is appended to the subscript of V_Rd (",╠" bending, ",Í" shear,
// ",╠+Í" both, as code-page-850 bytes); explain adds the two explanation
// lines.
double Elastic_Shear_Resistance(FILE* list, int level, int explain, double W_el, double b, double A, double W_t,
                                double h, double f_y, double gamma_M0, const char* index);

// M_el,Rd = W_el·f_y/γ_M0 and V_Rd = M_el,Rd/b'; 0 (nothing printed) when b'
// or γ_M0 is below 0.001.
double Elastic_Bending_Shear_Resistance(FILE* list, int level, double W_el, double b, double f_y, double gamma_M0);

// The normal force N at the eccentricities e_z (bending about y, W_y) and
// e_y (about z, W_z), signs kept:
//     N_Rd = f_y / (γ_M0 · (1/A + e_z/W_y + e_y/W_z))
// 0 when the sum is not positive.
double Elastic_Normal_Resistance(FILE* list, int level, int explain, double A, double W_y, double e_z, double W_z,
                                 double e_y, double f_y, double gamma_M0);

#endif
