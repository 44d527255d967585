// Annotations along a line of the open graphic block: a measured line with
// open heads at both ends and its texts, and the label of a layer of
// reinforcing bars between its two end points. Texts run along the line.
// Both bracket their work with the writer's save and restore.

#ifndef GK_LISTOUT_GRAPHIC_MEASURES_H
#define GK_LISTOUT_GRAPHIC_MEASURES_H

// The line from (x1, y1) to (x2, y2) with a head at each end; the text above
// stands above the line, the text on in the line's middle (the line is open
// there) when there is no text above, else below the line.
void VuzGraf_MeasureLine(double x1, double y1, double x2, double y2, const char* above,
                         const char* on);

// The label of a bar layer: the bar line extended by s cm at both ends,
// extent marks and slashes at the ends, the area (cm²), the diameter symbol
// with diameter and spacing, the values c (m, printed in cm) and v, and the
// steel grade with the position number (none below 1). Grade indices 0 to 2
// (BSt 220/340, BSt 420S, BSt 500S) and diameter indices 0 to 9 (6 to 28 mm)
// are drawn; any other index, or a line shorter than 5 world units, writes
// nothing.
void VuzGraf_RebarLabel(double x1, double y1, double x2, double y2, double s, int grade,
                        int diameter, double spacing, double area, double c, double v,
                        int number);

#endif
