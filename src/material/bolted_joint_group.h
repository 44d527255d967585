// Further resistances of the bolted-joint library beside the single fastener:
// the bearing of the resin of an injection bolt and the rule for M12 bolts in
// holes of up to 2 mm clearance (both steps of a joint's design after its
// shear category), the tension resistance of an angle connected by one leg
// with one row of bolts (EN 1993-1-8, 3.10.3), and the resistance of a group
// of fasteners from its single resistances (EN 1993-1-8, 3.7).
//
// Print levels: 2 and above a title underlined and indented with an indented
// body, 1 an underlined title, 0 the title and ": " on one line, below 0 the
// title on its own line. Without a list stream nothing is written.
// Units: lengths mm, areas mm², stresses N/mm², forces N (printed in kN).

#ifndef GK_MATERIAL_BOLTED_JOINT_GROUP_H
#define GK_MATERIAL_BOLTED_JOINT_GROUP_H

#include <cstdio>

#include "material/bolted_joint.h"

// F_b,Rd,resin = k_t·k_s·β·d·t_b,resin·f_b,resin / γM4 of an injection bolt
// (k_t 1.0 in category B, else 1.2; k_s 1 - 0.1·(Δd_oversized - Δd) for an
// oversized hole, at least 0); stored in F_b_Rd_resin and, with design forces,
// compared with F_v,Ed (u_max raised, -1 after an error). Returns 1 when the
// resistance is negative (result bits 0x101), else 0. Nothing for another kind
// or without the bearing check.
int Check_Resin_Bearing(BoltedJoint* joint, FILE* list, int level);

// An M12 bolt whose shear resistance is reduced for its up to 2 mm clearance
// must keep F_v,Rd below the smaller bearing resistance of the plates: 1 when
// it does not (result bits 0x3), else 0 (also when the rule does not apply).
// No utilisation.
int Check_M12_Clearance(BoltedJoint* joint, FILE* list, int level);

// N_u,Rd of an angle connected by one leg with n bolts in a row: one bolt
// 2·(e2 - 0.5·d0)·t·f_u / γM2, two bolts β2·A_net·f_u / γM2, three and more
// β3·A_net·f_u / γM2, β between 2.5·d0 and 5·d0 of spacing from 0.4 (0.5) to
// 0.7. Written from level 1 on.
double Angle_Tension_Resistance(int n, double p1, double e2, double d0, double t, double A_net, double f_u,
                                double gamma_M2, FILE* list, int level);

// ΣF_v,Rd of n ≥ 2 fasteners from their shear, bearing and tension
// resistances (arrays of n, each may be null): plastic redistribution (when
// allowed and bearing governs at every fastener) sums min(F_b,Rd,i, F_v,Rd,i),
// else n times the smallest; tension likewise.
void Print_Fastener_Group_Resistance(int n, const double* F_v, const double* F_b, const double* F_t, int plastic,
                                     FILE* list, int level);

// ΣF_s,Rd of a slip-resistant group of n ≥ 2 fasteners (written from level 2).
void Print_Slip_Group_Resistance(int n, const double* F_s, FILE* list, int level);

#endif
