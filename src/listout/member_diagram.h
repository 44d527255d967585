// A diagram of values along a straight member for the graphic blocks: the
// ordinates across the member, the filled and outlined area, value labels at
// the ends and at the turning points, a circled sign at each turning point
// and an optional dashed line beside the member. The record owns its two
// arrays (counted memory); MemberDiagram_Free releases them.

#ifndef GK_LISTOUT_MEMBER_DIAGRAM_H
#define GK_LISTOUT_MEMBER_DIAGRAM_H

struct MemberDiagram {
    char name[12];         // at most 11 characters; copied, not drawn
    int fill_colour;       // colour of the area and its outline; negative: the one in force
    double x1, y1, x2, y2; // the member's start and end (world units)
    int fibre_line;        // non-zero: the dashed line beside the member
    int further_kind;      // kept and copied; the drawing does not read it
    int count;             // number of stations
    double* positions;     // distance of each station from (x1, y1) along the member
    double* values;        // value at each station
    double value_scale;    // world units per unit of value
    double label_offset;   // page cm from a diagram point to its label
    int decimals;          // decimals of the value labels
    int flip;              // non-zero: values are drawn to the other side
};

// The defaults (colour 11, fibre line on, further kind 2, scale 1, label
// offset 0.3 cm, 2 decimals, flip on) and n stations of zeros; n below 1
// leaves both arrays null.
void MemberDiagram_Init(MemberDiagram* diagram, int n);

// Copies every field; the destination's arrays are resized and reused, so it
// must have been initialised. A source count below 1 frees them.
void MemberDiagram_Copy(MemberDiagram* destination, const MemberDiagram* source);

// Frees both arrays and sets them to null; safe to call twice.
void MemberDiagram_Free(MemberDiagram* diagram);

// Draws the diagram into the open block; a member shorter than 1 mm on
// paper (measured with the y scale) or no station writes nothing.
void VuzGraf_MemberDiagram(const MemberDiagram* diagram);

#endif
