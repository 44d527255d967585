// Safety of the hinge model ("Sicherheit der Modellbildung"): a pinned joint
// is modelled correctly as a hinge only when its connecting parts can deform
// before anything breaks. Checked once per run for each side, at the main
// beam and at the secondary beam:
//
//   - the connecting plate is not longer (higher) than the straight web depth
//     of the secondary beam;
//   - ductility (ECCS): d/t ≥ 2.8·(f_y/f_ub)^½ for the plate or, on a
//     connection from one side only, for the supporting member;
//   - the geometric rotation capacity where the beam end can touch the
//     support (a note, never a failure);
//   - the weld of the end plate or fin plate is at least as strong as the
//     part it joins (EN 1993-1-8, 4.9(6)):
//       a_w ≥ β_w/√2 · f_y/f_u · γ_M2/γ_M0 · t.
//
// Lengths in mm, strengths in N/mm².

#ifndef GK_JOINT_MODEL_SAFETY_H
#define GK_JOINT_MODEL_SAFETY_H

#include <cstdio>

#include "joint/connection_record.h"

// The prerequisites at the main beam of side (0 right, 1 left): plate
// length, rotation note and ductility under ECCS, the end-plate weld of an
// end plate with model_safety set under both methods. Prints what fails
// into stream (null: nothing); with intermediate set also the heading and
// every passing line. In sizing mode (subcomponent_a) the end-plate weld is
// sized instead: the side's a_w becomes max(a_w,req, 3 mm); the plate
// length is then shown but never fails.
//
// Returns 1 when the safety of the model is not ensured, 0 when it is, the
// side is absent or out of scope, or ECCS with ignore_prerequisites set
// overrules the findings (they are printed all the same).
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
int Check_ModelSafetyHT(ConnectionRecord* record, int side, FILE* stream, int intermediate);

// The prerequisites at the secondary beam of side, for cleats bolted to both
// beams (ECCS) and a fin plate hinged at the main beam: plate height and
// rotation capacity under ECCS, the fin-plate weld with model_safety set
// under both methods. Printing and result as Check_ModelSafetyHT; the
// fin-plate weld is never sized. 0 for a null record.
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
int Check_ModelSafetyNT(ConnectionRecord* record, int side, FILE* stream, int intermediate);

// The throat the weld of a plate of thickness t must have so as not to be
// weaker than the plate: β_w/√2 · f_y/f_u · γ_M2/γ_M0 · t. 0 when f_u or
// γ_M0 is not above 0.001.
double Required_Weld_Throat(double beta_w, double f_y, double f_u, double gamma_M2, double gamma_M0, double t);

#endif
