// The printout of a section record in the printed list: a head line that
// names the section, its dimensions in a long form (every quantity with its
// German name, the groups on lines of their own, and a line on how the
// section is made) or a short form (symbols only, on one line), how it is
// made (rolled with its radii, welded with its throats, hot-finished or
// cold-formed), on request its section values, and on request its material.
//
// Every line starts with the program's line prefix; lengths print in mm with
// one decimal, section values in cm units with two. The parameter and value
// lines stand 0.3 cm further in than the head line; the indent is as before
// when the printout returns.

#ifndef GK_SECTION_SECTION_PRINT_H
#define GK_SECTION_SECTION_PRINT_H

#include <cstdio>

struct SectionRecord;

// Writes the section into the list; nothing for no record or no list.
// long_form: 1 the long form, 0 the short one. with_values not 0: the
// section values follow (a library section then also shows its
// dimensions); they are computed afresh by the section check with the
// plastic moduli, so the record is changed (not a section whose dimensions
// cannot be, section_dimensions.h: it prints the values it holds). flags: bit 0 adds the material
// text, bits 1 and 2 are passed on to the material printout. A library
// section whose dimensions are not the catalogue's for its name says so on
// its head line and shows its dimensions, which are the ones computed with.
// A section of an unknown type prints an error line instead of its
// dimensions; a section whose check fails prints the values it holds.
void Print_Section_Record(SectionRecord* rec, FILE* list, int long_form, int with_values, int flags);

#endif
