// Load symbols of the graphic blocks: point loads, line loads (uniform and
// linearly varying) between two points, and loads along an inclined member
// in four directions. Arrow lengths and load ordinates are world units,
// text heights page centimetres.
//
// The point and line loads bracket their work with the writer's save and
// restore and draw in colour 55 with pen class 2; their filled heads are
// written only while colours are on. The member loads draw their lines and
// open arrows (VuzGraf_Arrow) in the pen and colour in force, with no save
// of their own and without the block's scales.

#ifndef GK_LISTOUT_LOAD_SYMBOLS_H
#define GK_LISTOUT_LOAD_SYMBOLS_H

// A vertical arrow of length L pointing at (x, y) from the side of positive
// L on paper, with the label beyond its tail.
void VuzGraf_PointLoadVertical(double x, double y, double length, const char* label);

// The same horizontally.
void VuzGraf_PointLoadHorizontal(double x, double y, double length, const char* label);

// Arrows of length q standing on the line from (x1, y1) to (x2, y2), five
// per cm of paper (at least three), the line, the load line q above it and
// the label on a white box in the middle. A line with x1 = x2 writes
// nothing.
void VuzGraf_LineLoad(double x1, double y1, double x2, double y2, double q, double h,
                      const char* label);

// The same with the arrow length running from q1 to q2, one arrow per 2 cm
// of paper (at least three); in a block whose y runs downwards the lengths
// are negated, so that the load keeps its side on paper.
void VuzGraf_TrapezoidLoad(double x1, double y1, double x2, double y2, double q1, double q2,
                           double h, const char* label);

// Loads q1 at (x1, y1) to q2 at (x2, y2) along the member: axial (arrows
// along the member, pointing the way the load acts), in x, in y and normal
// to the member (arrows from the load line onto the member).
void VuzGraf_MemberLoadAxial(double x1, double y1, double x2, double y2, double q1, double q2);
void VuzGraf_MemberLoadX(double x1, double y1, double x2, double y2, double q1, double q2);
void VuzGraf_MemberLoadY(double x1, double y1, double x2, double y2, double q1, double q2);
void VuzGraf_MemberLoadNormal(double x1, double y1, double x2, double y2, double q1, double q2);

#endif
