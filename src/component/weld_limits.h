// The constructive rules of a weld, verified before any resistance: minimum
// plate thicknesses, the throat of fillet welds against its minimum and
// maximum (with the rules of the German national annex when the active
// annex's Eurocode 3 block asks for them), the throat of partially
// penetrated butt welds against the plate, slot and plug lengths against
// their diameter, and the minimum effective length of fillet welds
// (EN 1993-1-8, 4.3 and 4.5.2).
//
// Each rule writes one line into the printed list with its mark and may show
// a message window (never in batch). The throat rules of fillet welds mark
// the list and raise the EC 3-1-8 hint in the list's notes, which the list's
// closing explains; of them only the German minimum throat of 5 mm at plates
// from 30 mm fails the check.

#ifndef GK_COMPONENT_WELD_LIMITS_H
#define GK_COMPONENT_WELD_LIMITS_H

#include <cstdio>

#include "component/weld_record.h"

struct ListNotes;

// Checks the weld between plates of the thicknesses t1 and t2 (0 = not
// given). form is the side of the weld as in the weld joint (0 both-sided,
// 1 one-sided left, 2 one-sided right); hollow selects the minimum plate of
// hollow sections and forces form 1. prefix (null: empty) follows the line
// prefix of every line; passing lines are printed only with print_passing.
// Normalises theta (slot and plug welds 90; fillet welds below 0.1 become
// 90 and, between given plates, are held to 60..120) and a plug weld's l.
// names (null, or a null entry: "Blechdicke t1"/"t2") name the two plates
// in the message of a plate too thin, as the input pages name them with
// their symbol, e.g. "Blechdicke des Fahnenblechs t".
// notes are the notes of the list (null: none) the hint and a remark go to.
// Returns 1 when a limit is violated, else 0 (also for a null weld).
int Check_Weld(WeldRecord* weld, double t1, double t2, int form, int hollow, FILE* list, int show,
               const char* prefix, int print_passing, const char* const* names = nullptr,
               ListNotes* notes = nullptr);

// The minimum effective length of a fillet or partially penetrated butt
// weld: 1 when l_eff is below 30 mm or below 6a; 0 otherwise, for every
// other weld and whenever l_eff < 0.001. A short weld is a remark where the
// caller leaves the weld out of the group; where the caller refuses the
// connection for it (refusal) its list line carries the error mark.
int Weld_Effective_Length(int kind, int through_welded, double a, double l_eff, FILE* list, const char* prefix,
                          int print_passing, bool refusal = false);

#endif
