// The input check of a bolted joint, run before every design of it: the
// inputs the joint's fastener kind does not allow are normalised, the
// fastener and both plates are checked, the strength class is checked against
// the shear and tension categories, and the end, edge and hole distances
// against the minima and maxima of EN 1993-1-8, Table 3.3. Findings go into
// the printed list (a stream given) and, with show set, into message windows
// (never in batch mode). The joint stays normalised also when the check fails.

#ifndef GK_MATERIAL_BOLTED_JOINT_CHECK_H
#define GK_MATERIAL_BOLTED_JOINT_CHECK_H

#include <cstdio>

#include "material/bolted_joint.h"

struct ListNotes;

// 1 when the joint cannot be designed (an error, closed by the line "Fehler in
// den Eingabedaten …"), else 0; 0 for null. A fastener kind outside 0 to 4 is
// an input error. Exceeded maxima are notes, not errors: remarks of the
// list, raised in notes (null: none).
int Check_Bolted_Joint(BoltedJoint* joint, FILE* list, int show, ListNotes* notes);

#endif
