// Bolts through the main-beam web that carry secondary beams on both sides:
// each hole of the web bears the bolt of the right and of the left
// connection at once, so the bearing utilisations of the two sides add up
// (EN 1993-1-8, Table 3.4, the web's F_b,Rd shared by both).

#ifndef GK_JOINT_BOTH_SIDED_BOLTS_H
#define GK_JOINT_BOTH_SIDED_BOLTS_H

#include <cstdio>

#include "joint/connection_record.h"

// Adds the sides' bearing on the web and stores the largest sum in
// result->U_both_sided (-1.0 when a bolt value is an error marker); prints it
// under "beidseitiger Anschluss am Hauptträger". End plates add the two
// sides' V_Ed / V_Rd,bearing. Cleats add bolt by bolt when both sides have
// the same bolts at the web; when their layouts differ the bolts cannot be
// paired, and the largest utilisation of each side is added per direction
// instead (an upper bound). Nothing happens (U_both_sided unchanged) for a
// column flange, a side missing, no result, or a type above the end plate.
// Always returns 0.
int Check_BothSidedMainBeam(const ConnectionRecord* record, CombinationResult* result, FILE* stream,
                            int results_level);

#endif
