// Intersections of the 2D geometry functions: two circles, lines and
// segments, a line, segment or ray with a circle, and polylines with circles,
// lines, segments and other polylines. Conventions of numeric.h: doubles,
// point sets as parallel arrays, a difference within 1e-5 counting as zero,
// comparisons at k decimals through Round_Decimals.
//
// Lines here are in slope form: through (xa, ya) and (xb, yb) the slope is
// m = (yb − ya)/(xb − xa) and the intercept c = ya − xa·m; a line whose
// abscissas agree within 1e-5 is vertical with m = 1e100. Two lines are
// parallel when their slopes agree within 1e-5 (two vertical lines always).
//
// A polyline of n points has the edges i − 1 -> i; a closed one also the edge
// from its last point back to the first. Routines that return points through
// double** (re)allocate the caller's arrays with Mem_Realloc (a null pointer
// starts a block), trim them to the points found and free them (pointers
// null) when none was found; the _Fixed kin write into the caller's arrays.

#ifndef GK_BASE_PLANE_INTERSECTIONS_H
#define GK_BASE_PLANE_INTERSECTIONS_H

// The lens of two circles of radii r1, r2 whose centres are d apart: 0 when
// they do not meet (every output 0), else 1 with the lens area, the depth
// (how far the circles reach into each other along the centre line) and the
// chord. A circle inside the other gives its own area, and 2r as depth and
// chord. Any output may be null.
int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord);
double Circle_Overlap_Area(double r1, double r2, double d);

// The common x and y ranges of two segments of equal slope (each pair of
// coordinates put in ascending order first): 1 with the ranges, 0 when the
// slopes differ or the ranges do not overlap.
int Parallel_Segments_Overlap(double xa1, double ya1, double xa2, double ya2, double xb1, double yb1, double xb2,
                              double yb2, double* x_lo, double* y_lo, double* x_hi, double* y_hi);

// The intersection of the two infinite lines: 0 with the point, 1 for
// parallel lines (the point (0, 0)).
int Line_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double* x, double* y);
// The lines' intersection (written unless parallel: (0, 0)); 1 when it lies
// on both segments at 5 decimals.
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* x, double* y);
// The ray from p1 through p2 against the segment p3-p4.
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double* x, double* y);
// The line through a[0], a[1] against the segment b[0]-b[1]: 1 with the point
// on the segment (8 decimals), 2 when they are collinear, 0 otherwise (both
// outputs 0 when parallel).
int Line_Segment_Intersection(double* x, double* y, const double xa[2], const double ya[2], const double xb[2],
                              const double yb[2]);

// The line through s[0], s[1] and the circle: 0 (outputs untouched), 1 for a
// tangent (the foot point twice) or 2 points in the direction s[0] -> s[1].
int Line_Circle_Intersection(double cx, double cy, double r, const double xs[2], const double ys[2], double xo[2],
                             double yo[2]);
// The points of a secant on the segment (5 decimals); with keep_ends 0 a point
// at an end of the segment is dropped. A tangent point is not reported.
int Segment_Circle_Intersection(double cx, double cy, double r, const double xs[2], const double ys[2],
                                int keep_ends, double xo[2], double yo[2]);
int Segment_Circle_Intersection_Ends(double cx, double cy, double r, const double xs[2], const double ys[2],
                                     double xo[2], double yo[2]);
// The points on the ray from s[0] through s[1].
int Ray_Circle_Intersection(double cx, double cy, double r, const double xs[2], const double ys[2], double xo[2],
                            double yo[2]);

// Polylines. The _Fixed kin stop early: with a circle after the edge that
// makes the count exceed 9 (arrays of 11 points), with a line after 10 points,
// with a segment at 10 points.
int Polyline_Circle_Intersections(int n, const double x[], const double y[], double cx, double cy, double r,
                                  double** xo, double** yo);
int Polyline_Circle_Intersections_Fixed(int n, const double x[], const double y[], double cx, double cy, double r,
                                        double xo[], double yo[]);
int Polyline_Line_Intersections(int n, const double x[], const double y[], int closed, const double xl[2],
                                const double yl[2], double** xo, double** yo);
int Polyline_Line_Intersections_Fixed(int n, const double x[], const double y[], int closed, const double xl[2],
                                      const double yl[2], double xo[], double yo[]);
int Polyline_Segment_Intersections(int n, const double x[], const double y[], int closed, double x3, double y3,
                                   double x4, double y4, double** xo, double** yo);
int Polyline_Segment_Intersections_Fixed(int n, const double x[], const double y[], int closed, double x3,
                                         double y3, double x4, double y4, double xo[], double yo[]);
int Polyline_Polyline_Intersections(int na, const double xa[], const double ya[], int closed_a, int nb,
                                    const double xb[], const double yb[], int closed_b, double** xo, double** yo);

// 0 outside, 1 inside, 2 on the circle (5 decimals).
int Point_Circle_Relation(double cx, double cy, double r, double x, double y);

// Shared with the polygon algorithms: the slope form of the line through two
// points, the intersection of two lines in it (false when parallel), and v
// between a and b at k decimals.
struct SlopeLine {
    double m;
    double c;
    bool vertical;
    double x0;  // the first abscissa, where a vertical line stands
};
SlopeLine Slope_Line(double xa, double ya, double xb, double yb);
bool Slope_Intersection(const SlopeLine& a, const SlopeLine& b, double* x, double* y);
bool Between_At(double a, double v, double b, int decimals);

#endif
