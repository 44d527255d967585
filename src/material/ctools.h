// Small numeric tools of the steel library: plane polygons (a point test with
// a tolerance, area, centroid and perimeter, the crossing point of two
// segments, the common region of two polygons) and functions on numbers,
// points, segments and circles.
//
// Polygons are two parallel arrays x[], y[] with a vertex count; the last
// vertex joins the first, which is not repeated. Lengths are in the caller's
// unit; tolerances are absolute in that unit (or pure numbers where they
// apply to a segment parameter). The polygon operations work on copies in
// the orientation of a non-positive signed area (clockwise with y up); the
// caller's arrays are never changed.
//
// Point_In_Polygon and Segment_Intersection live in the namespace ctools:
// the screen geometry of the foundation has functions of those names that
// follow other rules.

#ifndef GK_MATERIAL_CTOOLS_H
#define GK_MATERIAL_CTOOLS_H

namespace ctools {

// 1 inside or on the boundary (within tol), 0 outside or for n < 1.
int Point_In_Polygon(int n, const double x[], const double y[], double px, double py, double tol);

// 0: the segments A-B and C-D meet at (*x, *y); 1: parallel or degenerate,
// no single point ((*x, *y) the lines' meeting point or (0, 0)); -1: the
// lines meet outside a segment ((*x, *y) = (0, 0)).
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* x, double* y);

}  // namespace ctools

// Centroid, area (never negative) and perimeter; each pointer may be null.
// All 0 for n < 1 (and when memory runs out).
void Polygon_Area_Centroid(int n, const double x[], const double y[], double* cx, double* cy, double* area,
                           double* perimeter);

// The common region of P and Q by a walk along both outlines, at most maxOut
// points, ending at the first point that closes the circuit. A polygon
// wholly inside the other is the result itself (rx, ry must then hold all
// its points: size them max(maxOut, nP, nQ)). Polygons that overlap with no
// vertex of either inside the other (a cross of two bars) give an empty
// result, as does maxOut < 1. When the walk leaves a polygon by an edge that
// crosses none of the other's, it ends with the points it has.
void Polygon_Intersection(const double px[], const double py[], int nP, const double qx[], const double qy[],
                          int nQ, double rx[], double ry[], int* count, int maxOut);

// -1, 0 or 1 with a dead band of 1e-6.
double Sign_With_Tolerance(double x);
// x to a multiple of g (g 0: whole numbers), a fraction of a step of about
// 0.444 or more going up: sign·trunc(|x|/g + 5/9)·g.
double Round_To_Grid(double x, double g);
double Cube(double x);
double Point_Distance(double x1, double y1, double x2, double y2);
double* Exchange_Doubles(double* a, double* b);
// Roots of x² + p·x + q = 0: 0 with both, 1 without (then both 0).
int Quadratic_Roots(double p, double q, double* x1, double* x2);
// The composite Simpson rule over n equidistant samples of [a, b] (an even n
// leaves the last sample out); n 1 gives f[0], n 2 the mean.
double Simpson_Integral(double a, double b, int n, const double f[]);
int Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
// 1 when the point lies on the segment, farther than tol from both ends.
int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);
// 1 when the segments cross; a meeting at the first point of either does
// not count, one at the second does.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// A meeting point of two circles, right (side 0) or left of the direction
// from centre 1 to centre 2: 0, or 1 when they do not meet (the outputs then
// hold half the centre offset, or are left for coinciding centres).
int Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2, int side, double* x,
                        double* y);
// Between segment A (at parameter tA) and segment B (at tB): mode 1 reads *x
// and writes *y at the parameter t, any other mode reads *y and writes *x.
// 1 when every value lies within its range, else 0.
int Interpolate_Between_Segments(double tA, double xA1, double xA2, double yA1, double yA2, double tB, double xB1,
                                 double xB2, double yB1, double yB2, double t, double* y, double* x, int mode);

#endif
