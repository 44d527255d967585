// The dimensions a connection can have: the part of the connection data
// check that looks at the lengths of the record as they were entered or
// read, before the check corrects a section or computes anything from them.
//
// What is refused, each finding as one error line that names the member (by
// the check's label) and the field:
//   - a section of the main beam, of a present secondary beam or of the
//     cleats that cannot be (section_dimensions.h), or that has no type
//     (type 0, "Default", which the section check passes unchecked; for the
//     cleats a library section of a name and no type);
//   - a negative length of a side's construction: the gap, the cleat length,
//     the notches and their radius, the weld throats, the edge distances and
//     the horizontal pitches of the bolts (the vertical pitches and the top
//     edge distance at the secondary beam have their own minimum in the
//     bolt-row tests, the element plates in the plate check);
//   - any of these lengths, the element plates and the positions h_o and ü_o
//     (which may be negative) beyond kConnectionLengthMax in magnitude.
// Only what the connection type uses is looked at: the cleat section for
// cleats, the end plate for end plates, the fin plate for fin plates, the
// notches that are switched on, the bolts that exist. A library section's
// dimensions are the ones computed with, whatever its name: they are tested
// as they stand. Its type is not: a library section whose type is not of
// the family its name belongs to (a tee or a flat bar named "IPE300") is
// refused, since it would be designed as another shape under that name.

#ifndef GK_JOINT_CONNECTION_DIMENSIONS_H
#define GK_JOINT_CONNECTION_DIMENSIONS_H

#include <cstdio>

#include "section/section_dimensions.h"

struct ConnectionRecord;
struct SectionRecord;

// The largest length of anything in the connection, mm (see kLengthMax).
inline constexpr double kConnectionLengthMax = kLengthMax;

// 1 when any length of the record cannot be, else 0. With a list stream,
// each finding is an error line there; with show (outside a batch run) a
// message window as well. main_label and side_labels[2] (right, left) stand
// before each line as the data check's labels do. The record is not changed.
int Check_Connection_Dimensions(const ConnectionRecord* record, FILE* list, int show, const char* main_label,
                                const char* const side_labels[2]);

// True when every length of the record can be (the same test, silent).
bool Connection_Dimensions_Possible(const ConnectionRecord* record);

// True when a library section's type is not of the family its name belongs
// to: the section the check above refuses for its type.
bool Catalogue_Type_Contradicted(const SectionRecord& section);

// True when the data check refuses a cleat section for its type: a type out
// of range (the coded values' check), a library section of a name without
// type, or a type its catalogue name contradicts (the check above). The
// bolt-layout check must not replace such a cleat by its default angle: the
// input reader's own check runs before the listed one, and would leave the
// default to be designed in place of the section entered.
bool Cleat_Type_Refused(const SectionRecord& cleat);

#endif
