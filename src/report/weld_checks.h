// The weld checks of one load case ("Schweißnahtnachweis"): the web of the
// secondary beam welded to the end plate, the fin plate welded to the main
// member, the cleat legs welded to the secondary-beam web, and the walls of a
// slotted hollow-section beam welded to its tee. Each weld is verified as a
// line cross-section (a weld group on a flat bar of the welded part) under
// the forces at the hinge moved to the weld; the weld of an end plate or fin
// plate must in addition not be weaker than the plate (EN 1993-1-8, 4.9(6)):
// U_w ≤ U_a, the governing utilisation of the connection before the weld.
//
// All three work on CalcConnectionRecord, left side first. They store U_w
// (U_w_hollow for a hollow-section side) of each side in result, raise the
// side's U_a (a negative value, once stored, stays) and set
// kResultWeldAbovePlate when the weld is weaker than the plate. Arguments:
// the load case's result, the list (null: compute only), the results level,
// the sketch switch (intermediate results and explanatory sketches) and the
// intermediate-results switch. Each returns 0 when every weld check of the
// load case passed (0 at once for a connection type that is not its own),
// else the sum of the kinds of failure found:
//   kWeldCheckExceeded  a weld carries more than it can (U_w above 1.001) or
//                       is weaker than the plate: the check was made and did
//                       not pass;
//   kWeldCheckNotMade   a check could not be made: the weld group refused
//                       the weld or its forces (U_w not determinable), or a
//                       loaded side has no weld ("keine Schweißnaht
//                       vorhanden").

#ifndef GK_REPORT_WELD_CHECKS_H
#define GK_REPORT_WELD_CHECKS_H

#include <cstdio>

#include "classify/weld_group.h"
#include "joint/connection_record.h"

inline constexpr int kWeldCheckExceeded = 1;
inline constexpr int kWeldCheckNotMade = 2;

// Connection type end plate: two fillet welds along the secondary-beam web.
int Print_EndPlate_Welds(CombinationResult* result, FILE* stream, int level, int sketch, int intermediate);

// Connection type fin plate: the plate welded all round to the main member;
// a hollow-section secondary beam has its slot checked first.
int Print_FinPlate_Welds(CombinationResult* result, FILE* stream, int level, int sketch, int intermediate);

// Cleats bolted/welded (the cleat legs on the secondary-beam web), and the
// slotted hollow-section sides of cleats bolted/bolted and of a fin plate
// (the tee in the slot). 0 at once when neither applies.
int Print_Hollow_Section_Welds(CombinationResult* result, FILE* stream, int level, int sketch, int intermediate);

// The weld-group check the printouts call: Check_Weld_Group unless a test
// installs its own stand-in (null puts the real check back).
using WeldGroupCheckFn = int (*)(WeldGroup* group, FILE* list, int detail, int limits_print, int sketch,
                                 int intermediate_print);
void Set_Weld_Group_Check(WeldGroupCheckFn check);

#endif
