// A profile of values over a vertical coordinate inside a rectangle of the
// open graphic block: positions run upwards, values across; the area
// between the values and a base line is filled, a value axis with ticks and
// numbers runs along the top, the title stands vertically beside the profile
// and the caption below it. All lengths are world units and the text height
// h is in the same units: the profile is meant for blocks at scale 1.

#ifndef GK_LISTOUT_VALUE_PROFILE_H
#define GK_LISTOUT_VALUE_PROFILE_H

// The profile of n values at the given positions in the rectangle from
// (x1, y1) to (x2, y2). Returns 1 when it was drawn, 0 when it was refused
// and nothing was written: fewer than 2 or more than 100 values, positions
// spanning less than 0.1, or a rectangle (less the caption's room) narrower
// or lower than 0.1. When all values are equal the first and the last of
// the caller's values are set to 0, so that the area closes at the axis.
int VuzGraf_ValueProfile(double x1, double y1, double x2, double y2, const double* positions,
                         double* values, int n, const char* title, const char* caption,
                         double h);

// The same with the n positions spaced evenly from y1 to y2; the range from
// p_from to p_to is refused when it is shorter than 0.1.
int VuzGraf_ValueProfileEven(double x1, double y1, double x2, double y2, double p_from,
                             double p_to, double* values, int n, const char* title,
                             const char* caption, double h);

#endif
