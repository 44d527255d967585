// The bending of the connecting plates (fin plate, cleat leg, end plate) in
// the independent model of EN 1993-1-8: each section where the list states
// its hinge, from the record alone (see ec3_model.h).
//
// Lengths in mm, strengths in N/mm², forces in N inside, kN in the answer.

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_PLATES_H
#define GK_TESTS_REFERENCE_EC3_MODEL_PLATES_H

#include <string>
#include <vector>

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// EN 1993-1-1 6.2.1(5), the yield criterion of an elastic check:
// (σ/(f_y/γ_M0))² + 3 (τ/(f_y/γ_M0))² = 1 with σ = V s and τ = V t (s, t the
// stresses of a unit force): V = f_y / (γ_M0 √(s² + 3 t²)).
double Elastic_Resistance(double s, double t, double f_y, double gamma_M0);

// A rectangular plate section h high and t thick with bolt holes of d0 at
// the depths z below its top, those in its tension zone (below the gross
// section's mid-height: the lower edge is stretched when the hinge lies at
// the support and the load at the bolts) deducted with the full thickness,
// a hole across mid-height with its lower part (EN 1993-1-1 6.2.5(4) and
// (5)): its area and its elastic modulus for the holed (lower) edge.
struct PlateSection {
    double A = 0, W_el = 0;
};
PlateSection Net_Plate_Section(double h, double t, const std::vector<double>& z, double d0);

}  // namespace ec3

// A bolt's shank diameter and stress area: a standard size's by its size
// (M12 to M36, EN ISO 4014 and the stress areas of EN ISO 898-1), whatever
// the record stores beside it; a size of its own its entered values.
struct BoltSize {
    double d = 0, A_s = 0;
};
BoltSize Bolt_Size_Of(const FastenerRecord& f);

// What the data check must refuse a size of its own for: a shank area that
// is not the circle of its diameter, a stress area that is none or exceeds
// the shank (each by a word of its refusal).
void Own_Size_Refusals(const FastenerRecord& f, std::vector<std::string>* refused);

// The plate-bending modes of the record's right side under a unit load's
// model (the list's sections), added to the answer; least updated by the
// joint's resistances among them.
void Add_Plate_Bending(const ConnectionRecord& r, ModelAnswer* a);

// The length of an end plate that lies on the beam's depth: below a top
// notch (or the beam's top), above a bottom notch (or its bottom).
double End_Plate_On_Beam(const ConnectionRecord& r, const ConnectionSide& s);

}  // namespace reference

#endif
