// The verdict of a typified connection (DIN 18800): every check of the
// type's calculation goes into the load case's verdict record where the
// calculation made it, whether a list is written or not. The printouts
// read the same decision for their closing words; none of them decides.
//
// What a type records, each under the name its printout gives the check:
//   type 0, each calculated side: the input errors of the side (a check
//     that could not be made), the beam end where the angles do not take
//     the difference load, the angle pair, the bolts, the bearing of the
//     main web from both sides, fillet welds thicker than the thinner part
//     allows, and the entered throats a_w (welds 1 and 2) and a_w2 (the end
//     weld, where one is entered) against the throats the load requires;
//   type 1: the bolts at the secondary beam and at the main beam, the beam
//     section, the largest utilisation;
//   type 2: the section, the bolts, the web weld and the entered a_w
//     against the throat the load requires;
//   type 3: the web and plate stresses, the bolts, the weld, the bolt and
//     edge distances of the web and the plate, the entered a_w against the
//     required, the least and the largest throat.
// A calculation that stopped (a non-zero result) is a check that could not
// be made.

#ifndef GK_TYPIFIED_TYPCON_VERDICT_H
#define GK_TYPIFIED_TYPCON_VERDICT_H

#include "base/case_verdict.h"
#include "typified/typcon_record.h"

// Records the checks of the record's last calculation into v (null: into
// none). calculated is the calculation's result.
void TypCon_Record_Checks(const TypConRecord* record, int calculated, CaseVerdict* v);

// True when a printout may close with the words of a proof: the load
// case's verdict the record names does not fail under the record's
// tolerance, or, with none named (a list of the typified connection on its
// own), no check of the record fails.
bool TypCon_Proof_Holds(const TypConRecord* record);

// The beam end of a type-0 side (1 left, 2 right) is checked on its own,
// V / V_R,d: its angle legs are shorter than the notch and do not take the
// difference load.
bool TypCon_Cleat_Beam_Checked_Alone(const TypConRecord* record, int side);

#endif
