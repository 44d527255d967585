// The dimensions a section can have, tested as they were entered or read,
// before the section check corrects any of them: the connection data check
// reports with it what it refuses, and nothing corrects or computes a
// section it refuses (a missing flange width would otherwise become the
// web's and a file's damage be lost).
//
// What is refused, each finding as one error line that names the member (by
// the caller's label), the section (its library name, or its kind for a
// parametric one) and the field as the section printout names it:
//   - a dimension the section's type needs that is missing (below 0.001 mm,
//     the smallest dimension the section check counts);
//   - a radius, weld throat or flange overhang below 0 (0 is none: a sharp
//     corner, no weld);
//   - parts that do not fit each other: a web wider than its flange, flanges
//     thicker than the height, a wall thicker than half the width, corner
//     fillets that do not fit between the plates they join;
//   - any dimension beyond kLengthMax.
// Only the fields the type reads are looked at (the radii of a rolled
// section, the throats of a welded one). An imported section has no such
// dimensions and always passes here.

#ifndef GK_SECTION_SECTION_DIMENSIONS_H
#define GK_SECTION_SECTION_DIMENSIONS_H

#include <cstdio>
#include <string>

struct SectionRecord;

// The largest length, in mm, of anything in a pinned beam connection. No
// part of one is 10 m across: the largest rolled sections are about 1.1 m
// high and welded girders stay within a few metres, while the plates, bolt
// distances and notches of a connection lie within them. A larger value is a
// damaged file; computing or drawing with it would give sizes no sheet can
// show.
inline constexpr double kLengthMax = 10000.0;

// 1 when a dimension of the section cannot be, else 0. With a list stream
// each finding is an error line there, with show (outside a batch run) a
// message window as well. label stands before each line; role before the
// section's name ("" or, say, "Anschlussprofil "). The record is not changed.
int Check_Section_Dimensions(const SectionRecord* section, FILE* list, int show, const char* label, const char* role);

// True when every dimension of the section can be (the same test, silent).
bool Section_Dimensions_Possible(const SectionRecord* section);

// A length as the finding lines show it: one decimal for the usual sizes,
// its significant digits for a tiny or a huge one ("0.0001", "1e+29").
std::string Dimension_Text(double value);

// What a value would have to be: "≥ 0.001 mm", "≤ 10000.0 mm", or with the
// symbol of what it is measured against "≥ t╬\w╬r = 7.1 mm" (code page 850).
std::string Dimension_Requirement(bool at_least, const char* symbol, double bound);

// A text of the list lines as a message window writes it: an index follows
// its letter after '_' ("b╬\fu╬r" becomes "b_fu"), the other styles are
// dropped.
std::string Dimension_Screen_Text(const std::string& list_text);

#endif
