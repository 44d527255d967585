// The design check of one bolted, riveted or pinned joint (EN 1993-1-8): the
// checks its shear category (A, B, C) and tension category (D, E) ask for,
// the interaction of shear and tension, block tearing, an angle connected by
// one leg and the thread engagement in a tapped hole; every resistance is
// stored in the joint, the largest utilisation in u_max (-1 after an error),
// and with a stream the whole derivation is written. Print_Bolted_Joint writes
// the joint's input in front of it.

#ifndef GK_MATERIAL_BOLTED_JOINT_DESIGN_H
#define GK_MATERIAL_BOLTED_JOINT_DESIGN_H

#include <cstdio>

#include "material/bolted_joint.h"

// Bits of BoltedJoint::result_flags.
inline constexpr unsigned kJointFailed = 0x1;
inline constexpr unsigned kJointShearFailed = 0x2;      // shear, slip, net section, interaction, M12 rule
inline constexpr unsigned kJointTensionFailed = 0x4;    // tension, net section, interaction
inline constexpr unsigned kJointBearingFailed = 0x100;  // plates or resin
inline constexpr unsigned kJointPunchingFailed = 0x400;
inline constexpr unsigned kJointThreadFailed = 0x20000;

// Resets the results, runs the input check and the checks; with design forces
// (with_loads), the summary flag (print_summary) and a stream ends with the
// largest utilisation and the verdict. Returns 1 when bit kJointFailed is set,
// else 0. The caller's fastener keeps its preload flag.
int Design_Bolted_Joint(BoltedJoint* joint, FILE* list, int level);

// The input of the joint: fastener, plates (steel plate, grout and concrete of
// an anchor bolt; the eye bars of a pin) and, under "Nachweise", the data of
// the checks with the design forces. Nothing without a joint or a stream.
void Print_Bolted_Joint(const BoltedJoint* joint, FILE* list, int level);

#endif
