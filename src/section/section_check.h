// The check of a section record that every user of the record runs before it
// uses the section's values (after input, reading, defaults and lookups, and
// again before a printout, a drawing or a design use). In one pass it
//
//   1. validates the description against the minimum rules of its type,
//   2. corrects what those rules fix (a flange narrower than the web, a
//      missing flange thickness, radii larger than a plate, weld throats
//      below 3 mm or above a plate, the widths of a trapezoid) and clears
//      every dimension field the type does not use,
//   3. fills the derived section values d_w .. W_pl_z and symmetric from the
//      closed forms of the plate model and the section-value update, and
//   4. checks the material for the governing plate thickness.
//
// An imported section takes its values from the values the cross-section
// program gave it. A check that fails keeps the corrections of its type rule
// and computes no values: the values of the last successful check remain.
// The check keeps no state of its own.

#ifndef GK_SECTION_SECTION_CHECK_H
#define GK_SECTION_SECTION_CHECK_H

#include <cstdio>

struct SectionRecord;

// 0 when the section is usable, 1 when it is not. list: the printed list for
// errors and corrections, or none; show: errors also in a message window
// (never in a batch run); prefix: put before every message (none counts as
// empty). 0 for no record; 0 for a section of type 0 ("Default"), which is
// neither checked nor computed.
int Check_Section_Description(SectionRecord* rec, FILE* list, int show, const char* prefix);

#endif
