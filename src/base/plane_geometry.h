// Plane geometry tools shared by the drawings, the section functions and the
// design checks: the value of a straight segment at an abscissa (the linear
// interpolation of coefficient tables, also beyond the segment), the square
// of a number, and the intersection of two unbounded lines.
//
// Pure functions; the tolerances (1e-6) are absolute, in the caller's unit.

#ifndef GK_BASE_PLANE_GEOMETRY_H
#define GK_BASE_PLANE_GEOMETRY_H

// y of the straight line through (x1, y1) and (x2, y2) at x, also outside
// the segment. Returns 1 when x lies within the segment's extent in x (with a
// tolerance of 1e-4 times |y|), else 0. A vertical segment (|x2 - x1| <
// 1e-6) gives the mean of y1 and y2 at its x; away from it y = 0 and 0,
// unless the segment is a point (then y = y1 + (x - x1)). y may be null.
int Segment_Y_At_X(double x1, double y1, double x2, double y2, double x, double* y);

// The same function under the name the T-stub code uses.
int Segment_Y_At_X_2(double x1, double y1, double x2, double y2, double x, double* y);

double Sqr(double v);

// The intersection of the line through (x1, y1), (x2, y2) with the line
// through (x3, y3), (x4, y4): 0 with the point, or 1 when they are parallel
// (|determinant| < 1e-6; the point is then (0, 0)). Outputs may be null.
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y);

#endif
