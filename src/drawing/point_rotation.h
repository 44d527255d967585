// Turning points of the printed figures, and the inner points of a quarter
// ellipse for rounded corners.
//
// A point (x, y) turned about (cx, cy) by the angle a becomes
//     x' = cx + (x - cx)·cos a + (y - cy)·sin a
//     y' = cy - (x - cx)·sin a + (y - cy)·cos a,
// so with y pointing up a positive angle turns clockwise. Angles within 0.001
// of a quarter turn take that multiple's cosine and sine by one of two rules:
//   rule A (Rotate_One/Four/Six_Points): near 0 c = 1, s = 0; near π, π/2 and
//     3π/2 the library's cos and sin of that multiple with the unit value
//     exact; angles near 2π are not snapped;
//   rule B (Rotate_Point, Rotate_Points): near 0 the points are left as they
//     are; near π, π/2, 3π/2 as rule A; near 2π c = 1, s = 0.

#ifndef GK_DRAWING_POINT_ROTATION_H
#define GK_DRAWING_POINT_ROTATION_H

// The cosine and sine of rule A and rule B; rule B answers false when the
// points are to be left unchanged.
void Rotation_Rule_A(double angle, double* c, double* s);
bool Rotation_Rule_B(double angle, double* c, double* s);

// Rule B.
void Rotate_Point(double* x, double* y, double cx, double cy, double angle);
void Rotate_Points(double cx, double cy, double x[], double y[], int n, double angle);

// Rule A, on 4, 6 or 1 points.
void Rotate_Four_Points(double x[], double y[], double cx, double cy, double angle);
void Rotate_Six_Points(double x[], double y[], double cx, double cy, double angle);
void Rotate_One_Point(double x[], double y[], double cx, double cy, double angle);

// The points at t = (k + j)·π/8, j = 1, 2, 3, of the ellipse with semi-axes
// rx and ry about (cx, cy): (cx + rx·sin t, cy - ry·cos t). k = 4q gives the
// inner points of quarter q (0 bottom to right, 1 right to top, 2 top to
// left, 3 left to bottom, with y up). With order < 0 the first and the third
// point change places.
void Fillet_Arc_Points(double cx, double cy, double rx, double ry, int k, int order, double x[3],
                       double y[3]);

#endif
