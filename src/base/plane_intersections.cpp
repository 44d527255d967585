// Intersections of lines, segments, circles and polylines (see
// plane_intersections.h). Every routine is a plain function; the allocating
// polyline routines own their temporary arrays only for the call.

#include "base/plane_intersections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/segment_frame.h"

using segment_frame::Frame;
using segment_frame::Frame_U;
using segment_frame::Frame_V;
using segment_frame::From_Frame;
using segment_frame::Near_Zero;
using segment_frame::Segment_Frame;

namespace {

// Slope given to a vertical line. It is finite, so the difference of two vertical slopes is
// exactly 0 and they compare as parallel; two infinities would subtract to NaN.
constexpr double kInfinite = 1e100;
constexpr double kPi = 3.141592653589793;

bool Round_Zero(double d, int decimals) { return Round_Decimals(d, decimals) == 0; }

// The difference is rounded, not each coordinate, so two nearly equal values cannot be parted by
// falling on either side of a rounding step.
bool Equal_At(double xa, double ya, double xb, double yb, int decimals) {
    return Round_Zero(std::fabs(xa - xb), decimals) && Round_Zero(std::fabs(ya - yb), decimals);
}

// Checks only the box spanned by the two ends. It therefore decides "on the segment" just for a
// point already known to lie on the segment's line, which is how the callers below use it.
bool On_Segment_At(double x, double y, double x1, double y1, double x2, double y2, int decimals) {
    return Between_At(x1, x, x2, decimals) && Between_At(y1, y, y2, decimals);
}

// The caller's result arrays sized for count points (freed when count is 0).
void Size_Result(double** xo, double** yo, int count) {
    if (count <= 0) {
        Mem_Free(xo);
        Mem_Free(yo);
        return;
    }
    // Callers size the arrays for the worst case, fill them and then call again with the smaller
    // final count, so the points at the front must survive the Mem_Realloc.
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(double);
    *xo = static_cast<double*>(Mem_Realloc(*xo, bytes, 0));
    *yo = static_cast<double*>(Mem_Realloc(*yo, bytes, 0));
}

// Four points give 3 edges open and 4 closed. Fewer than 2 points have no edge, and a closed pair
// has two: there and back.
int Edge_Count(int n, int closed) {
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

// Edge k (from 0) of the polyline: from point k to point k + 1, the closing
// edge from the last point to the first.
void Edge(int n, const double x[], const double y[], int k, double* x1, double* y1, double* x2, double* y2) {
    // The wrap is reached only for the closing edge. An open polyline stops at k = n - 2, because
    // its callers bound k by Edge_Count.
    const int j = (k + 1 == n) ? 0 : k + 1;
    *x1 = x[k];
    *y1 = y[k];
    *x2 = x[j];
    *y2 = y[j];
}

// Steps 4 to 6 of the lens, for circles that cross.
void Lens(double r1, double r2, double d, double* area, double* depth, double* chord) {
    // Heron's formula for the triangle of the two centres and a crossing point: its area is also d
    // times half the chord over 2, hence chord = 4 * area / d. Since d divides, it must be
    // positive, which holds here because Circle_Overlap has already taken out concentric circles
    // as contained ones. With r1 = r2 = d = 1, s = 1.5 and the chord is 1.732.
    const double s = (r1 + r2 + d) / 2;
    const double c = (4 / d) * std::sqrt(std::max(0.0, s * (s - d) * (s - r1) * (s - r2)));
    // Half the chord over the radius is the sine of half the central angle. The clamp to 1 keeps
    // rounding from making 1 - q * q negative under the root.
    const double q1 = std::min(1.0, c / 2 / r1), q2 = std::min(1.0, c / 2 / r2);
    const double t1 = 2 * std::atan2(q1, std::sqrt(1 - q1 * q1));
    const double t2 = 2 * std::atan2(q2, std::sqrt(1 - q2 * q2));
    // Circular segment between chord and arc: sector minus triangle. For r1 = r2 = d = 1 both
    // angles are 2.094, each segment is 0.614 and the lens area is 1.228.
    double g1 = r1 * r1 / 2 * (t1 - std::sin(t1));
    double g2 = r2 * r2 / 2 * (t2 - std::sin(t2));
    const double reach = std::sqrt(d * d + c * c / 4);
    // True when the smaller circle's centre lies beyond the chord as seen from the larger one's
    // centre. Its part of the lens is then the larger piece of the disc, so the segment found
    // above is subtracted from the full disc. With equal radii the chord runs midway between the
    // centres and neither branch applies.
    if (r2 < r1 && reach < r1) {
        g2 = kPi * r2 * r2 - g2;
        *depth = std::pow(std::sin(t1 / 4), 2) * 2 * r1 + r2;
    } else if (r1 < r2 && reach < r2) {
        g1 = kPi * r1 * r1 - g1;
        *depth = std::pow(std::sin(t2 / 4), 2) * 2 * r2 + r1;
    }
    *area = g1 + g2;
    *chord = c;
}

}  // namespace

// Points (1, 2) and (3, 6) give m = 2 and c = 0. For a vertical line c is a huge number without
// use; Slope_Intersection reads x0 instead. Two coinciding points also come out as vertical.
SlopeLine Slope_Line(double xa, double ya, double xb, double yb) {
    SlopeLine l;
    l.x0 = xa;
    l.vertical = Near_Zero(xa - xb);
    l.m = l.vertical ? kInfinite : (yb - ya) / (xb - xa);
    l.c = ya - xa * l.m;
    return l;
}

bool Slope_Intersection(const SlopeLine& a, const SlopeLine& b, double* x, double* y) {
    // This test has to come first: once it has passed, at most one of the lines is vertical and
    // a.m - b.m is a usable divisor. On false, x and y are left as they were, so callers set their
    // own values.
    if (Near_Zero(a.m - b.m)) return false;
    if (a.vertical) {
        *x = a.x0;
        *y = b.m * *x + b.c;
    } else if (b.vertical) {
        *x = b.x0;
        *y = a.m * *x + a.c;
    } else {
        *x = (b.c - a.c) / (a.m - b.m);
        *y = a.m * *x + a.c;
    }
    return true;
}

// The ends may come in either order, and both count as between: a = 5, v = 3, b = 1 passes through
// the falling case.
bool Between_At(double a, double v, double b, int decimals) {
    const bool rising = Round_Decimals(a - v, decimals) <= 0 && Round_Decimals(v - b, decimals) <= 0;
    const bool falling = Round_Decimals(b - v, decimals) <= 0 && Round_Decimals(v - a, decimals) <= 0;
    return rising || falling;
}

// A circle wholly inside the other (the larger radius at least the smaller
// plus the centre distance) counts as contained, so the lens never asks for
// the triangle of a pair that has none.
int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord) {
    double a = 0, p = 0, c = 0;
    int result = 0;
    // Circles that just touch from outside (r1 + r2 = d) count as meeting: the result is 1 while
    // depth, chord and area come out as 0.
    if (r1 + r2 - d >= 0) {
        result = 1;
        p = r1 + r2 - d;
        // The smaller circle lies inside. Equal circles with the same centre also end here, since
        // r2 >= r1 + 0.
        if (r2 >= r1 + d) {
            a = kPi * r1 * r1;
            p = c = 2 * r1;
        } else if (r1 >= r2 + d) {
            a = kPi * r2 * r2;
            p = c = 2 * r2;
        } else {
            Lens(r1, r2, d, &a, &p, &c);
        }
    }
    if (area) *area = a;
    if (depth) *depth = p;
    if (chord) *chord = c;
    return result;
}

double Circle_Overlap_Area(double r1, double r2, double d) {
    double area = 0;
    Circle_Overlap(r1, r2, d, &area, nullptr, nullptr);
    return area;
}

int Parallel_Segments_Overlap(double xa1, double ya1, double xa2, double ya2, double xb1, double yb1, double xb2,
                              double yb2, double* x_lo, double* y_lo, double* x_hi, double* y_hi) {
    // x and y are sorted separately, so afterwards each first point holds the lower value of both
    // coordinates and the range tests below can use plain low and high ends.
    if (xa1 > xa2) std::swap(xa1, xa2);
    if (ya1 > ya2) std::swap(ya1, ya2);
    if (xb1 > xb2) std::swap(xb1, xb2);
    if (yb1 > yb2) std::swap(yb1, yb2);
    const SlopeLine a = Slope_Line(xa1, ya1, xa2, ya2), b = Slope_Line(xb1, yb1, xb2, yb2);
    if (!Near_Zero(a.m - b.m)) return 0;
    // The common range runs from the larger low end to the smaller high end: 0..4 and 2..6 share
    // 2..4. Ranges touching in a single value still count, as only xl > xh is refused. The outputs
    // are written only on the way to returning 1.
    const double xl = xa1 < xb1 ? xb1 : xa1, xh = std::min(xa2, xb2);
    if (xl > xh) return 0;
    double yl, yh;
    // Horizontal segments have no y range to overlap, so their heights must be exactly equal.
    if (Near_Zero(a.m)) {
        if (ya1 != yb1) return 0;
        yl = yh = ya1;
    } else {
        yl = ya1 < yb1 ? yb1 : ya1;
        yh = std::min(ya2, yb2);
        if (yl > yh) return 0;
    }
    *x_lo = xl;
    *y_lo = yl;
    *x_hi = xh;
    *y_hi = yh;
    return 1;
}

int Line_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double* x, double* y) {
    // The result is inverted against Slope_Intersection and the segment routines: here 0 means a
    // point was found.
    if (!Slope_Intersection(Slope_Line(x1, y1, x2, y2), Slope_Line(x3, y3, x4, y4), x, y)) {
        *x = *y = 0;
        return 1;
    }
    return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* x, double* y) {
    if (!Slope_Intersection(Slope_Line(x1, y1, x2, y2), Slope_Line(x3, y3, x4, y4), x, y)) {
        *x = *y = 0;
        return 0;
    }
    // The lines' crossing stays in x and y even when it misses a segment, so callers must go by
    // the result. Collinear segments return 0 even when they overlap, because parallel lines leave
    // earlier.
    return On_Segment_At(*x, *y, x1, y1, x2, y2, 5) && On_Segment_At(*x, *y, x3, y3, x4, y4, 5) ? 1 : 0;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double* x, double* y) {
    // The ray is treated as a long segment. The factor is at least 1000 * 1000 = 1e6 and grows
    // with the largest coordinate, so the far end lies well past the input.
    const double far = 1000 * std::max({1000.0, x1, y1, x2, y2, x3, y3, x4, y4});
    double fx, fy;
    Point_Along_Line(x1, y1, x2, y2, far, 0, &fx, &fy);
    return Segment_Intersection(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Line_Segment_Intersection(double* x, double* y, const double xa[2], const double ya[2], const double xb[2],
                              const double yb[2]) {
    if (!Slope_Intersection(Slope_Line(xa[0], ya[0], xa[1], ya[1]), Slope_Line(xb[0], yb[0], xb[1], yb[1]), x,
                            y)) {
        *x = *y = 0;
        // The slopes already agree, so one end of the segment lying on the line is enough to call
        // the two collinear.
        const double distance = Point_Line_Distance(xb[0], yb[0], xa[0], ya[0], xa[1], ya[1]);
        return Round_Zero(distance, 8) ? 2 : 0;
    }
    return On_Segment_At(*x, *y, xb[0], yb[0], xb[1], yb[1], 8) ? 1 : 0;
}

int Line_Circle_Intersection(double cx, double cy, double r, const double xs[2], const double ys[2], double xo[2],
                             double yo[2]) {
    const Frame f = Segment_Frame(xs[0], ys[0], xs[1], ys[1]);
    // In the frame u runs along the line and v across it. All points of the line share v_line, and
    // the centre's u is the foot of the perpendicular from the centre.
    const double u = Frame_U(f, cx, cy), v_line = Frame_V(f, xs[0], ys[0]);
    const double dist = Frame_V(f, cx, cy) - v_line;
    const double gap = std::fabs(dist) - r;
    // The miss and the tangent are settled first, both at 5 decimals. What is left has |dist| < r,
    // so the root below has a positive argument.
    if (Round_Decimals(gap, 5) > 0) return 0;
    if (Round_Zero(std::fabs(gap), 5)) {
        From_Frame(f, u, v_line, &xo[0], &yo[0]);
        xo[1] = xo[0];
        yo[1] = yo[0];
        return 1;
    }
    // Half the chord by Pythagoras: r = 5 and dist = 3 give h = 4, so the points lie 4 before and
    // 4 after the foot.
    const double h = std::sqrt(r * r - dist * dist);
    From_Frame(f, u - h, v_line, &xo[0], &yo[0]);
    From_Frame(f, u + h, v_line, &xo[1], &yo[1]);
    return 2;
}

int Segment_Circle_Intersection(double cx, double cy, double r, const double xs[2], const double ys[2],
                                int keep_ends, double xo[2], double yo[2]) {
    xo[0] = xo[1] = yo[0] = yo[1] = 0;
    double px[2], py[2];
    // Candidates go to local arrays, so a point rejected below does not reach the caller. The kept
    // ones are packed from index 0 in the direction of the segment, and unused places stay 0.
    if (Line_Circle_Intersection(cx, cy, r, xs, ys, px, py) < 2) return 0;
    int kept = 0;
    for (int k = 0; k < 2; ++k) {
        if (!On_Segment_At(px[k], py[k], xs[0], ys[0], xs[1], ys[1], 5)) continue;
        if (!keep_ends && (Equal_At(px[k], py[k], xs[0], ys[0], 5) || Equal_At(px[k], py[k], xs[1], ys[1], 5)))
            continue;
        xo[kept] = px[k];
        yo[kept] = py[k];
        ++kept;
    }
    return kept;
}

int Segment_Circle_Intersection_Ends(double cx, double cy, double r, const double xs[2], const double ys[2],
                                     double xo[2], double yo[2]) {
    return Segment_Circle_Intersection(cx, cy, r, xs, ys, 1, xo, yo);
}

int Ray_Circle_Intersection(double cx, double cy, double r, const double xs[2], const double ys[2], double xo[2],
                            double yo[2]) {
    const double far = 1000 * std::max({1000.0, xs[0], xs[1], ys[0], ys[1]});
    // The start is kept exactly and only the second point is moved far out, so a circle crossing
    // at the start itself is still reported.
    double rx[2] = {xs[0], 0}, ry[2] = {ys[0], 0};
    Point_Along_Line(xs[0], ys[0], xs[1], ys[1], far, 0, &rx[1], &ry[1]);
    return Segment_Circle_Intersection_Ends(cx, cy, r, rx, ry, xo, yo);
}

int Polyline_Circle_Intersections(int n, const double x[], const double y[], double cx, double cy, double r,
                                  double** xo, double** yo) {
    const int edges = Edge_Count(n, 0);
    if (edges == 0) {
        Size_Result(xo, yo, 0);
        return 0;
    }
    // A circle cuts an edge at most twice, so no edge can write past this size. The final call
    // trims the arrays or frees them.
    Size_Result(xo, yo, 2 * edges);
    int count = 0;
    for (int k = 0; k < edges; ++k) {
        const double xs[2] = {x[k], x[k + 1]}, ys[2] = {y[k], y[k + 1]};
        double px[2], py[2];
        const int found = Segment_Circle_Intersection_Ends(cx, cy, r, xs, ys, px, py);
        for (int i = 0; i < found; ++i) {
            (*xo)[count] = px[i];
            (*yo)[count] = py[i];
            ++count;
        }
    }
    Size_Result(xo, yo, count);
    return count;
}

int Polyline_Circle_Intersections_Fixed(int n, const double x[], const double y[], double cx, double cy, double r,
                                        double xo[], double yo[]) {
    int count = 0;
    for (int k = 0; k < Edge_Count(n, 0); ++k) {
        const double xs[2] = {x[k], x[k + 1]}, ys[2] = {y[k], y[k + 1]};
        double px[2], py[2];
        const int found = Segment_Circle_Intersection_Ends(cx, cy, r, xs, ys, px, py);
        for (int i = 0; i < found; ++i) {
            xo[count] = px[i];
            yo[count] = py[i];
            ++count;
        }
        // Tested after a whole edge: at most 9 points can be present before it and it adds up to
        // 2, hence the 11 places needed.
        if (count > 9) break;
    }
    return count;
}

int Polyline_Line_Intersections(int n, const double x[], const double y[], int closed, const double xl[2],
                                const double yl[2], double** xo, double** yo) {
    const int edges = Edge_Count(n, closed);
    if (edges == 0) {
        Size_Result(xo, yo, 0);
        return 0;
    }
    Size_Result(xo, yo, n + 1);
    int count = 0;
    for (int k = 0; k < edges; ++k) {
        double xb[2], yb[2], px, py;
        Edge(n, x, y, k, &xb[0], &yb[0], &xb[1], &yb[1]);
        // Only a result of 1 carries a point to store. An edge lying on the line returns 2 and
        // adds nothing itself; its ends come from the neighbouring edges.
        if (Line_Segment_Intersection(&px, &py, xl, yl, xb, yb) != 1) continue;
        // A line through a vertex hits both edges that meet there, so a point equal to the one
        // stored just before is dropped.
        if (count > 0 && Equal_At(px, py, (*xo)[count - 1], (*yo)[count - 1], 6)) continue;
        (*xo)[count] = px;
        (*yo)[count] = py;
        ++count;
    }
    Size_Result(xo, yo, count);
    return count;
}

int Polyline_Line_Intersections_Fixed(int n, const double x[], const double y[], int closed, const double xl[2],
                                      const double yl[2], double xo[], double yo[]) {
    int count = 0;
    for (int k = 0; k < Edge_Count(n, closed); ++k) {
        double xb[2], yb[2], px, py;
        Edge(n, x, y, k, &xb[0], &yb[0], &xb[1], &yb[1]);
        if (Line_Segment_Intersection(&px, &py, xl, yl, xb, yb) != 1) continue;
        if (count > 0 && Equal_At(px, py, xo[count - 1], yo[count - 1], 5)) continue;
        xo[count] = px;
        yo[count] = py;
        ++count;
        if (count > 9) break;
    }
    return count;
}

int Polyline_Segment_Intersections(int n, const double x[], const double y[], int closed, double x3, double y3,
                                   double x4, double y4, double** xo, double** yo) {
    const int edges = Edge_Count(n, closed);
    if (edges == 0) {
        Size_Result(xo, yo, 0);
        return 0;
    }
    // Each edge gives at most one point, so one place per edge suffices.
    Size_Result(xo, yo, edges);
    int count = 0;
    for (int k = 0; k < edges; ++k) {
        double x1, y1, x2, y2, px, py;
        Edge(n, x, y, k, &x1, &y1, &x2, &y2);
        if (Segment_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py) != 1) continue;
        (*xo)[count] = px;
        (*yo)[count] = py;
        ++count;
    }
    // A segment through the first vertex of a closed polyline is found by the first edge and again
    // by the closing one. The comparison is exact, and the repeat at the end is dropped.
    if (closed && count >= 2 && (*xo)[count - 1] == (*xo)[0] && (*yo)[count - 1] == (*yo)[0]) --count;
    Size_Result(xo, yo, count);
    return count;
}

int Polyline_Segment_Intersections_Fixed(int n, const double x[], const double y[], int closed, double x3,
                                         double y3, double x4, double y4, double xo[], double yo[]) {
    int count = 0;
    // The limit is tested before each edge, so the arrays need 10 places.
    for (int k = 0; k < Edge_Count(n, closed) && count < 10; ++k) {
        double x1, y1, x2, y2, px, py;
        Edge(n, x, y, k, &x1, &y1, &x2, &y2);
        if (Segment_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py) != 1) continue;
        xo[count] = px;
        yo[count] = py;
        ++count;
    }
    return count;
}

int Polyline_Polyline_Intersections(int na, const double xa[], const double ya[], int closed_a, int nb,
                                    const double xb[], const double yb[], int closed_b, double** xo, double** yo) {
    int count = 0;
    // Scratch arrays reused for every edge of a. Each call below resizes or frees them, so they
    // must start as null and be released after the loop.
    double* px = nullptr;
    double* py = nullptr;
    for (int k = 0; k < Edge_Count(na, closed_a); ++k) {
        double x1, y1, x2, y2;
        Edge(na, xa, ya, k, &x1, &y1, &x2, &y2);
        const int found = Polyline_Segment_Intersections(nb, xb, yb, closed_b, x1, y1, x2, y2, &px, &py);
        if (found == 0) continue;
        // Room for the points so far plus all the new ones, an upper bound since one may be
        // skipped. The earlier points must survive the growth.
        Size_Result(xo, yo, count + found);
        for (int i = 0; i < found; ++i) {
            // When b passes through a vertex of a, the edge ending there and the edge starting
            // there both find it. Only the first new point is compared with the last stored one.
            if (i == 0 && count > 0 && (*xo)[count - 1] == px[0] && (*yo)[count - 1] == py[0]) continue;
            (*xo)[count] = px[i];
            (*yo)[count] = py[i];
            ++count;
        }
    }
    Mem_Free(&px);
    Mem_Free(&py);
    // Also runs when nothing was found, so a block the caller passed in is then freed.
    Size_Result(xo, yo, count);
    return count;
}

int Point_Circle_Relation(double cx, double cy, double r, double x, double y) {
    const double e = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
    // The circle itself is tested first, as a band around r. With r = 5 about the origin, (3, 4)
    // gives e = 0 and 2, while (3, 3) gives e = -0.757 and 1.
    if (Round_Zero(std::fabs(e), 5)) return 2;
    return Round_Decimals(e, 5) < 0 ? 1 : 0;
}
