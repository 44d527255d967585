// The check of a section record that every user of the record runs before it
// uses the section's values: it validates the description against the rules
// of its type, corrects what the rules fix, fills the section values and
// checks the material.
//
// What stands here is the check's first form: it copies the bottom radii
// from the top, accepts type 0, refuses a type outside 1..17 and an imported
// section without usable plate lines or polygons, and leaves the section
// values as the lookup filled them. The full rules of each type, the weld
// throats, the section values and the material check replace it.

#ifndef GK_SECTION_SECTION_CHECK_H
#define GK_SECTION_SECTION_CHECK_H

#include <cstdio>

struct SectionRecord;

// 0 when the section is usable, 1 when it is not. list: the printed list for
// errors and corrections, or none; show: errors also in a message window;
// prefix: put before every message (none counts as empty). 0 for no record.
int Check_Section_Description(SectionRecord* rec, FILE* list, int show, const char* prefix);

#endif
