// Pin joints (EN 1993-1-8, 3.13): a pin (fastener kind 3) through eye bar 1
// (plate 1) and the two plates of eye bar 2 (plate 2, each t2 thick, each
// carrying half the force).
//
// The four checks of Table 3.10 read the joint and write their derivation
// into the printed list when a stream is given; the print level follows the
// library's rule (0 or less: nothing but what each call names, 1 the short
// form, 2 and above with ": " after the heading words and the input values).
// Design_Pin_Joint runs the whole design: the geometric requirements of
// Table 3.9 (options A and B), shear, bearing with the serviceability checks
// of a replaceable pin, bending, tension and the two interactions.
//
// Units: lengths in mm, forces in N, moments in N·m, stresses in N/mm².

#ifndef GK_MATERIAL_PIN_JOINT_H
#define GK_MATERIAL_PIN_JOINT_H

#include <cstdio>

#include "material/bolted_joint.h"

// Bits of BoltedJoint::result_flags set by the pin design.
inline constexpr unsigned kPinResultFailed = 0x1;
inline constexpr unsigned kPinResultShear = 0x2;
inline constexpr unsigned kPinResultBendingOrTension = 0x80;
inline constexpr unsigned kPinResultBearing = 0x100;
inline constexpr unsigned kPinResultGeometry = 0x200;

// σ_h,Ed = 0.591·√(E·F_Ed,ser·(d0 - d)/(d²·t)) of eye bar 2 (plate 2) or eye
// bar 1 (any other number), F_Ed,ser halved at eye bar 2 of a double-shear
// joint; stored in sigma_h_Ed_1/_2. Returns 1 for an impossible geometry
// (t·d² ≤ 0.001 or a hole smaller than the pin; σ stored as -1), else 0; 0
// without anything done for a fastener that is not a pin. With a stream at
// level 0 or less only a line end is written.
int Pin_Bearing_Stress(BoltedJoint* joint, FILE* list, int level, int plate);

// F_b,Rd,ser = 0.6·d·t·f_y,min / γM6,ser of eye bar 2 or 1, f_y,min the
// smaller yield strength of pin and plate; stored in F_b_Rd_ser_1/_2.
// Returns 1 when the result is not determinable, else 0.
int Pin_Bearing_Resistance_Ser(BoltedJoint* joint, FILE* list, int level, int plate);

// M_Ed = F·(t1 + 4·c + 2·t2)/8 (N·m) and F_v,Ed = F, F the ultimate force or
// (serviceability set) the serviceability one, into the outputs given. A
// fastener that is not a pin stores 0; a negative lever stores nothing.
void Pin_Bending_And_Shear(const BoltedJoint* joint, int serviceability, double* moment, double* shear,
                           FILE* list, int level);

// F_b,Ed = 0.5·F, the share of one plate of eye bar 2 (N).
double Pin_Bearing_Force(const BoltedJoint* joint, int serviceability, FILE* list, int level);

// The design of a pin joint; a fastener that is not a pin is left alone.
// Adds to the result block the caller reset: resistances, M_Rd, M_Rd,ser,
// the shear-bending interaction, u_max (only raised; -1 after an error) and
// the kPinResult bits. *situation is 0 when a check raised u_max, else -1.
void Design_Pin_Joint(BoltedJoint* joint, int* situation, FILE* list, int level);

#endif
