// The conditions of the EN 1993-1-8 model that decide the verdict without a
// resistance of their own: each written as a utilisation ("|U", at most 1
// holds) that the model's verdict reads beside the joint resistances.
//
// Forces in kN.

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_CONDITIONS_H
#define GK_TESTS_REFERENCE_EC3_MODEL_CONDITIONS_H

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// The fin plate's resistances on the ECCS road that its ductility rests on
// (0 where a mode is not formed): V_Rd,1 the bolts in shear, V_Rd,2 the fin
// plate's bearing, V_Rd,6 its bending, V_Rd,7 its buckling (0 where it
// cannot buckle), V_Rd,8 the beam web's bearing, each bolt group's with
// its horizontal and (two columns) vertical parts; least the least
// resistance of the joint among its ductile modes (all but V_Rd,1 and
// V_Rd,7).
struct FinPlateResistances {
    double V1 = 0, V1h = 0, V1v = 0;
    double V2 = 0, V2h = 0, V2v = 0;
    double V6 = 0, V7 = 0;
    double V8 = 0, V8h = 0, V8v = 0;
    double least_ductile = 0;
};

// The ECCS recommendations' conditions for the redistribution of the
// forces in a fin plate joint, as utilisations:
// - order: a ductile mode governs, below the brittle ones (bolt shear,
//   buckling): least_ductile / min(V_Rd,1, V_Rd,7);
// - ductile: the plate's or the web's bearing yields before the bolts
//   shear (in the vector form of the group's parts with two columns), or
//   the plate's bending stays below 2/3 of the brittle modes: the least of
//   the three utilisations;
// - bolts: the bolts outlast the weaker bearing: min(V_Rd,2, V_Rd,8) /
//   V_Rd,1.
struct RedistributionUtilisations {
    double order = 0, ductile = 0, bolts = 0;
};
RedistributionUtilisations Fin_Plate_Redistribution(const FinPlateResistances& V);

// The straight depth of an I beam's web between its radii (rolled) or
// its flange welds (welded), mm.
double Straight_Web_Depth(const SectionRecord& beam);

// The throat of the two fillet welds of a plate t thick at its full
// strength in tension by the directional method (EN 1993-1-8 4.5.3.2(6)):
// each weld takes t f_y / (2 gamma_M0) with sigma_perp = tau_perp =
// F / (a sqrt 2), so sqrt(sigma² + 3 tau²) = F / (a sqrt 2) <= f_u /
// (beta_w gamma_M2): a >= beta_w / sqrt 2 f_y / f_u gamma_M2 / gamma_M0 t.
double Full_Strength_Throat(double beta_w, double f_y, double f_u, double gamma_M0, double gamma_M2, double t);

}  // namespace ec3

// Adds the conditions' utilisations the record's road applies to the
// model's values (after the resistances they read).
void Add_Conditions(const ConnectionRecord& r, ModelAnswer* a);

}  // namespace reference

#endif
