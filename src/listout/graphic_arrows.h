// Arrows of the graphic blocks: an arrow given by its tip and direction in
// three styles, the same with a label beyond its tail, an arrow between two
// points and a curved moment arrow. Lengths are world units, text heights
// page centimetres, angles radians. Each brackets its work with the writer's
// save and restore and uses the pen class and line width in force.
//
// Styles: 0 an open head (the shaft to the tip and two head lines), 1 an
// outlined head (the shaft to the head's base and the head's outline), 2 a
// filled head in colour 55 (written only while colours are on); any other
// style draws nothing.

#ifndef GK_LISTOUT_GRAPHIC_ARROWS_H
#define GK_LISTOUT_GRAPHIC_ARROWS_H

// The arrow with its tip at (x, y) pointing in the direction a, shaft length
// length, head length hl and head width hw.
void VuzGraf_ArrowAt(double x, double y, double a, double length, double hl, double hw,
                     int style);

// The same with the label (text height h) beyond the tail by the head width,
// anchored on the side away from the arrow.
void VuzGraf_ArrowAtLabelled(double x, double y, double a, double length, double hl, double hw,
                             int style, double h, const char* label);

// The arrow from the tail (x2, y2) to the tip (x1, y1).
void VuzGraf_ArrowBetween(double x1, double y1, double x2, double y2, double hl, double hw,
                          int style);

// The arc of radius r about (x, y) from a1 to a2; with a label also a head
// on its end pointing on counter-clockwise and the label beyond it.
void VuzGraf_MomentArc(double x, double y, double r, double a1, double a2, double hl, double hw,
                       int style, double h, const char* label);

#endif
