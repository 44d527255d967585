// The remaining resistances of a BoltedJoint (bolted_joint.h): the tension
// resistance of the fastener with its heading, the punching shear resistance
// of the plate under head or nut, the slip resistance of preloaded bolts
// (EN 1993-1-8, 3.9), the block tearing resistance of a fastener group
// (EN 1993-1-8, 3.10.2) and the admissible bearing stress of a pin at the
// serviceability limit state (EN 1993-1-8, Table 3.10). Each reads the joint
// and the SafetyFactorSet its safety_factors point to, stores its result in
// the joint (block tearing returns it) and prints its derivation when a list
// stream is given. A fastener kind without the resistance returns 0 and leaves
// the result field as it was.

#ifndef GK_MATERIAL_BOLTED_JOINT_TENSION_H
#define GK_MATERIAL_BOLTED_JOINT_TENSION_H

#include <cstdio>

#include "material/bolted_joint.h"

// Slip factor k_s of a hole kind (EN 1993-1-8, Table 3.6); 1.0 outside 0..5.
double Slip_Hole_Factor(int hole_kind);
// Friction coefficient μ and class letter of a slip class (0 A 0.5, 1 B 0.4,
// 2 C 0.3, 3 D 0.2, 4 C 0.35); 0 and "" outside 0..4.
double Slip_Friction_Coefficient(int slip_class);
const char* Slip_Class_Letter(int slip_class);

// F_t,Rd of the fastener (Fastener_Tension_Resistance) with its heading,
// stored in F_t_Rd; injection bolts and pins compute nothing. Returns 1 when
// F_t_Rd is not determinable, else 0.
int Print_Fastener_Tension(BoltedJoint* joint, FILE* list, int level);

// B_p,Rd = 0.6·π·d_m·t_p·f_u / γM2, stored in B_p_Rd; nothing for rivets
// without countersinking, bolts in a threaded hole and anchor bolts. Returns
// 1 when B_p_Rd is not determinable, else 0.
int Punching_Shear_Resistance(BoltedJoint* joint, FILE* list, int level);

// F_s,Rd = k_s·n·μ·F_p,C / γM3, with F_p,C - 0.8·F_t,Ed under tension;
// stores F_p_C and F_s_Rd. 0 for rivets; 1 (with a red line) for a fastener
// that is not slip-resistant, or when F_s_Rd is not determinable.
int Slip_Resistance(BoltedJoint* joint, FILE* list, int level);

// V_eff,Rd in N = k·A_nt·f_u/γM2 + A_nv·f_y/(√3·γM0) with A_nt = l_nt·t,
// A_nv = l_nv·t, k = 1 for a centric group (also whenever l_nv is 0) and 0.5
// otherwise. l_gv does not enter the result. 0 without factors or lengths.
double Block_Tearing_Resistance(int centric, double t, double l_nt, double l_nv, double l_gv, double f_y,
                                double f_u, double gamma_M0, double gamma_M2, FILE* list, int level);

// The serviceability slip resistance of a preloaded bolt (EN 1993-1-8, 3.9):
// F_s,Rd,ser = k_s·n·μ·F_p,C / γM3,ser, with F_p,C - 0.8·F_t,Ed,ser for a bolt
// in tension category D or E; stores F_p_C and F_s_Rd_ser. 0 for rivets
// (nothing done); 1 (with a red line) for a fastener that is not
// slip-resistant, or when F_s_Rd_ser is not determinable. At level 0 with a stream only
// the preload formula is written, without a line end.
int Slip_Resistance_Ser(BoltedJoint* joint, FILE* list, int level);

// A bolt screwed into a tapped hole of the plate: the engagement depth ℓe of
// the fastener against min ℓe = d·(600/f_u)·(0.3 + 0.4·f_ub/500), within
// 0.01 mm. 1 when ℓe is too small or the plate is stronger than the bolt;
// 0 when met, for a pin, and when no depth is given (0.01 or less: only the
// minimum is printed).
int Thread_Engagement_Check(const PlateRecord* plate, const BoltedJoint* joint, FILE* list, int level);

// f_h,Rd = 2.5·f_y / γM6,ser of a pin at plate 2 (plate 2, f_h_Rd_2) or
// plate 1 (f_h_Rd_1); 0 for other kinds. Returns 1 when f_h,Rd is not determinable.
int Pin_Bearing_Stress_Limit(BoltedJoint* joint, FILE* list, int level, int plate);

#endif
