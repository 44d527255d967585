// The dimensions a connection can have: the part of the connection data
// check that looks at the lengths of the record as they were entered or
// read, before the check corrects a section or computes anything from them.
//
// What is refused, each finding as one error line that names the member
// (by the check's label), the section and the field:
//   - a dimension that a section's type needs and that is missing (below
//     0.001 mm, the smallest dimension the section check counts), and a
//     radius, weld throat or flange overhang below 0;
//   - parts of a section that do not fit each other: a web wider than its
//     flange, flanges thicker than the height, a wall thicker than half the
//     width, corner fillets that do not fit between the plates they join;
//   - a negative length of a side's construction: the gap, the cleat
//     length, the notches and their radius, the weld throats, the edge
//     distances and the horizontal pitches of the bolts (the vertical
//     pitches have their own minimum in the bolt-row tests);
//   - any of these lengths, the element plates and the positions h_o and
//     ü_o (which may be negative) beyond kConnectionLengthMax in magnitude.
// Only what the connection type uses is looked at: the cleat section for
// cleats, the end plate for end plates, the fin plate for fin plates, the
// notches that are switched on, the bolts that exist. A library section's
// dimensions are the ones computed with, whatever its name: they are tested
// as they stand.

#ifndef GK_JOINT_CONNECTION_DIMENSIONS_H
#define GK_JOINT_CONNECTION_DIMENSIONS_H

#include <cstdio>

struct ConnectionRecord;

// The largest length, in mm, of anything in a pinned beam connection. No
// part of one is 10 m across: the largest rolled sections are about 1.1 m
// high and welded girders stay within a few metres, while the plates, bolt
// distances and notches of the connection lie within them. A larger value
// is a damaged file; computing or drawing with it would give sizes no sheet
// can show.
inline constexpr double kConnectionLengthMax = 10000.0;

// 1 when any length of the record cannot be, else 0. With a list stream,
// each finding is an error line there; with show (outside a batch run) a
// message window as well. main_label and side_labels[2] (right, left) stand
// before each line as the data check's labels do. The record is not changed.
int Check_Connection_Dimensions(const ConnectionRecord* record, FILE* list, int show, const char* main_label,
                                const char* const side_labels[2]);

// True when every length of the record can be (the same test, silent).
bool Connection_Dimensions_Possible(const ConnectionRecord* record);

#endif
