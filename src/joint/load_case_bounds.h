// The forces a load case of a connection can have: the part of the
// connection data check that looks at the load cases of the table in force,
// as they were typed, imported or read.
//
// What is refused, each finding as one error line that names the side (by
// the check's label), the load case by its number in the table in force, the
// force, its value and the bound:
//   - a force that is no number or not finite (an import of member forces
//     can deliver one; the design would carry it into every result);
//   - a force beyond kConnectionForceMax in magnitude;
//   - a force on a side without a beam (a side not present): nothing would
//     design it, and a list in which nothing was designed must not say
//     proven;
//   - on the EC 3 road, a lateral shear V_y that the design does not take
//     (any connection but the fin plate verified conventionally, or a V_y
//     without the shear force V_z of its cut, the reference of the shear
//     resistance): it would be left out under a proof.
// The forces are the normal force N, the shear force V_z and the lateral
// shear force V_y of each cut (1 the right side, 2 the left); a force counts
// when it exceeds 0.001 N in magnitude, as a load case counts it. The record
// is not changed.

#ifndef GK_JOINT_LOAD_CASE_BOUNDS_H
#define GK_JOINT_LOAD_CASE_BOUNDS_H

#include <cstdio>

struct ConnectionRecord;

// The largest force, in N, at the hinge of a pinned beam connection:
// 100 000 kN. The shear resistance of the web of the largest rolled
// sections is about 6 000 kN, and a pinned connection of welded girders
// within the largest lengths of a connection (kConnectionLengthMax, 10 m)
// carries at most some tens of thousands of kN; the bolts of a connection
// (at most 30 at the main beam) stay far below that. A larger force is a
// typing error or a damaged file: its utilisations would be numbers without
// meaning.
inline constexpr double kConnectionForceMax = 1e8;

// The most findings one message window lists; the list names every one.
inline constexpr int kLoadFindingsShown = 6;

// True when a lateral shear counts as a force the data check refuses where
// the design does not take it (above 0.001 N in magnitude, or no finite
// number).
bool Refused_Lateral_Shear(double V_y);

// 1 when a force of a load case cannot be or would not be designed, else 0. With a
// list stream each finding is an error line there; with show (outside a
// batch run) one message window lists them. side_labels[2] (right, left)
// stand before each line as the data check's labels do.
int Check_Load_Case_Forces(const ConnectionRecord* record, FILE* list, int show, const char* const side_labels[2]);

#endif
