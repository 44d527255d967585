// The cross-section check of the secondary beam near its end, where notches
// and bolt holes weaken it ("Querschnittsnachweis des Nebenträgers"). Per
// side up to three check sections: the flat web strip between both notches,
// the tee left by one notch, and the unnotched section; each at the end of
// its notch, with the forces of the hinge moved there:
//
//   x   = x_a + t_w,HT/2 + s          (from the axis of the main member)
//   M_y = M_1,Ed + x·V_z - e_z·N      e_z: centroid of the check section
//   M_z = M_z,Ed + x·V_y              below the centroid of the beam
//
// Bolts through the web (cleats bolted/bolted, fin plate) under tension or
// moment reduce the web thickness to t_w' = A_w,net/A_w·t_w with
// A_w,net = A_w - n_z·d_0·t_w.

#ifndef GK_REPORT_NOTCH_SECTION_CHECK_H
#define GK_REPORT_NOTCH_SECTION_CHECK_H

#include <cstdio>

#include "joint/connection_record.h"

// Checks both sides of the load case in result on CalcConnectionRecord (left
// side first) and prints the derivation into stream (null: nothing) at
// results level `level`, with a sketch of each check section when sketch is
// set. Raises U_sigma and U_ct of each side (-1 in U_sigma: a check could
// not be made; such a marker stays for the load case). Returns 1 when a
// check ended in an error or could not be made, else 0.
int Print_Notch_Section_Check(CombinationResult* result, FILE* stream, int level, int sketch);

#endif
