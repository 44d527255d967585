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

#include <cstdint>
#include <cstdio>

#include "classify/section_checks.h"
#include "joint/connection_record.h"

// The two cross-section checks of the notch check. A null entry counts the
// section as not verifiable: its utilisation becomes -1 and the load case
// fails, without a text of the check.
struct NotchCheckServices {
    std::uint32_t (*elastic)(SectionRecord* section, double gamma_M0, int option1, int option2, int verify,
                             int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                             double T_w, double B, double* U_max, double* U_sigma, double* U_ct, double* sigma_max,
                             double* sigma_min, double* tau, double* sigma_v, double* M_pl, FILE* list, int level,
                             double tolerance);
    int (*plastic)(SectionRecord* section, double gamma_M0, int option1, int option2, int verify, double N,
                   double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B, double* U_max,
                   double* U_checks, double* U_ct, FILE* list, int level, double tolerance);
};

// Checks both sides of the load case in result on CalcConnectionRecord (left
// side first) and prints the derivation into stream (null: nothing) at
// results level `level`, with a sketch of each check section when sketch is
// set. Raises U_sigma and U_ct of each side (-1 in U_sigma: a check could
// not be made; such a marker stays for the load case). Returns 1 when a
// check ended in an error or could not be made, else 0.
// The checks are Check_Section_Elastic and Check_Section_Plastic, under the
// tolerance of the run's final result, so that no line of theirs marks a
// failure that the verdict does not find.
int Print_Notch_Section_Check(CombinationResult* result, FILE* stream, int level, int sketch);
// The same with other checks standing in (tests).
int Print_Notch_Section_Check(CombinationResult* result, FILE* stream, int level, int sketch,
                              const NotchCheckServices& checks);

#endif
