// Polygon algorithms (see polygon_algorithms.h). Lines are intersected in the
// slope form of plane_intersections.h; temporary copies of a polygon live for
// one call.

#include "base/polygon_algorithms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/plane_intersections.h"
#include "base/segment_frame.h"

using segment_frame::Near_Zero;

namespace {

// Start value for the searches of smallest and largest coordinates: minima start at +kFar and
// maxima at -kFar, so the first real coordinate replaces both.
constexpr double kFar = 1e100;
// Number of directions Point_In_Polygon tries before it gives up on rays that pass through
// vertices.
constexpr int kMaxRays = 5;

bool Same_Point(double xa, double ya, double xb, double yb) { return Near_Zero(xa - xb) && Near_Zero(ya - yb); }

bool Equal_At(double xa, double ya, double xb, double yb, int decimals) {
    return Round_Decimals(std::fabs(xa - xb), decimals) == 0 && Round_Decimals(std::fabs(ya - yb), decimals) == 0;
}

// Takes the ends in either order and widens the range by the tolerance on both sides, so a
// crossing just off an end through rounding still counts.
bool Within(double a, double v, double b) {
    return v >= std::min(a, b) - segment_frame::kTolerance && v <= std::max(a, b) + segment_frame::kTolerance;
}

double Distance(double xa, double ya, double xb, double yb) { return std::hypot(xb - xa, yb - ya); }

int Next(int i, int n) { return i + 1 == n ? 0 : i + 1; }

// One ray from P towards F over every edge: 0 or 1 (the parity), 2 on the
// boundary, -1 when the ray passes through a vertex.
int Ray_Parity(int n, const double x[], const double y[], double px, double py, double fx, double fy) {
    const SlopeLine ray = Slope_Line(px, py, fx, fy);
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const int j = Next(i, n);
        // A point on a vertex must be caught before the vertex test below, which would otherwise
        // ask for another ray.
        if (Same_Point(px, py, x[i], y[i]) || Same_Point(px, py, x[j], y[j])) return 2;
        double X, Y;
        if (!Slope_Intersection(ray, Slope_Line(x[i], y[i], x[j], y[j]), &X, &Y)) continue;
        // A crossing at a vertex belongs to two edges and would spoil the parity. The whole line
        // is intersected here, so a vertex behind P also makes the caller try another direction.
        if (Same_Point(X, Y, x[i], y[i]) || Same_Point(X, Y, x[j], y[j])) {
            if (Same_Point(X, Y, px, py)) return 2;
            return -1;
        }
        if (!Within(x[i], X, x[j]) || !Within(y[i], Y, y[j])) continue;
        if (Point_Line_Distance(px, py, x[i], y[i], x[j], y[j]) < segment_frame::kTolerance) return 2;
        // Keeps only crossings ahead of P. This works because Point_In_Polygon puts F above and to
        // the right of the polygon's largest coordinates: for a P within those limits the ray
        // climbs to the right, and for a P beyond them no edge lies ahead.
        if (ray.vertical ? Y >= py : (X >= px && Y >= py)) ++crossings;
    }
    return crossings % 2;
}

// The points where the line of S-E meets the edges of b, on both, in the
// order of b's edges.
std::vector<std::pair<double, double>> Boundary_Crossings(double sx, double sy, double ex, double ey, int nb,
                                                          const double xb[], const double yb[]) {
    std::vector<std::pair<double, double>> points;
    const SlopeLine line = Slope_Line(sx, sy, ex, ey);
    for (int i = 0; i < nb; ++i) {
        const int j = Next(i, nb);
        double X, Y;
        if (!Slope_Intersection(line, Slope_Line(xb[i], yb[i], xb[j], yb[j]), &X, &Y)) continue;
        const bool on_edge = Between_At(xb[i], X, xb[j], 5) && Between_At(yb[i], Y, yb[j], 5);
        const bool on_segment = Between_At(sx, X, ex, 5) && Between_At(sy, Y, ey, 5);
        if (on_edge && on_segment) points.emplace_back(X, Y);
    }
    // A segment through b's first vertex is found by the first edge and again by the last; the
    // exact repeat is dropped so that it does not upset the pairing in Boundary_Length_Inside.
    if (points.size() > 1 && points.back() == points.front()) points.pop_back();
    return points;
}

// The grid of step 2: columns and rows, and the cell size.
void Overlap_Grid(double W, double H, int* cols, int* rows, double* dx, double* dy) {
    // The shorter side gets 100 cells and the longer one in proportion, at most 200: W = 3 and H =
    // 2 give 150 columns of 0.02 and 100 rows of 0.02. The column count is cut to a whole number
    // before dx is taken from it, so the cells still fill W exactly. A flat box divides by 0, and
    // the infinite quotient is capped at 200.
    if (W > H) {
        *rows = 100;
        *cols = static_cast<int>(std::min(200.0, W * 100 / H));
        *dx = W / *cols;
        *dy = H * 0.01;
    } else {
        *cols = 100;
        *rows = static_cast<int>(std::min(200.0, H * 100 / W));
        *dx = W * 0.01;
        *dy = H / *rows;
    }
}

// The intersection of two offset lines, or the midpoint of the vertex's two
// offset positions when they are parallel.
void Meet_Or_Midpoint(const double a[4], const double b[4], double mx1, double my1, double mx2, double my2,
                      double* x, double* y) {
    // Parallel neighbours have no crossing. For edges that continue straight on, both offset
    // positions of the vertex coincide and the midpoint is that same place.
    if (!Slope_Intersection(Slope_Line(a[0], a[1], a[2], a[3]), Slope_Line(b[0], b[1], b[2], b[3]), x, y)) {
        *x = (mx1 + mx2) / 2;
        *y = (my1 + my2) / 2;
    }
}

}  // namespace

// Counts crossings of a ray from P and uses the parity: 1 inside, 2 on the boundary, 0 outside or
// with fewer than 3 points, -1 for null arrays or no points. Callers that count the boundary as
// inside test for != 0.
int Point_In_Polygon(int n, const double x[], const double y[], double px, double py) {
    if (x == nullptr || y == nullptr || n < 1) return -1;
    if (n < 3) return 0;
    const double xmax = x[Arg_Min_Max(n, x, 1)], ymax = y[Arg_Min_Max(n, y, 1)];
    // Both factors exceed the largest coordinate, also when that is small or negative, because the
    // target is then 1. They are positive, so growing them by 1.5 keeps F beyond the polygon.
    double fx = xmax > 0.5 ? 2 * xmax : 1;
    double fy = ymax > 0.5 ? 2 * ymax : 1;
    for (int ray = 1; ray <= kMaxRays; ++ray) {
        const int parity = Ray_Parity(n, x, y, px, py, fx, fy);
        if (parity >= 0) return parity;
        // Stretching x and y in turn changes the ray's slope. In the square 0..10 with P = (5, 5),
        // F = (20, 20) runs through corners; F = (30, 20) has slope 0.6, leaves at (10, 8) only
        // and gives 1.
        if (ray % 2 == 1) fx *= 1.5;
        else fy *= 1.5;
    }
    return 0;
}

double Boundary_Length_Inside(int na, const double xa[], const double ya[], int nb, const double xb[],
                              const double yb[]) {
    if (na < 1 || nb < 3) return 0;
    double length = 0;
    for (int k = 0; k < na; ++k) {
        // The edge ending at vertex k, so k = 0 takes the closing edge and a is treated as closed.
        const int s = (k == 0) ? na - 1 : k - 1;
        const double sx = xa[s], sy = ya[s], ex = xa[k], ey = ya[k];
        const bool s_in = Point_In_Polygon(nb, xb, yb, sx, sy) != 0;
        const bool e_in = Point_In_Polygon(nb, xb, yb, ex, ey) != 0;
        const auto p = Boundary_Crossings(sx, sy, ex, ey, nb, xb, yb);
        // Without a crossing the edge lies entirely on one side, so the two ends decide for its
        // full length.
        if (p.empty()) {
            if (s_in && e_in) length += Distance(sx, sy, ex, ey);
            continue;
        }
        std::size_t first = 0;
        // A start inside b has its first stretch up to the first crossing, which is then used up.
        // The remaining crossings are taken in pairs of entry and exit. For b the square 0..10, an
        // edge from (-5, 5) to (15, 5) has both ends outside and one pair, adding 10.
        if (s_in) {
            length += Distance(sx, sy, p[0].first, p[0].second);
            first = 1;
        }
        for (std::size_t i = first; i + 1 < p.size(); i += 2)
            length += Distance(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second);
        if (e_in) length += Distance(p.back().first, p.back().second, ex, ey);
    }
    return length;
}

int Polygon_Overlap_Grid(int na, const double xa[], const double ya[], int nb, const double xb[],
                         const double yb[], double* area, double* width, double* height) {
    *area = 0;
    *width = *height = -2 * kFar;
    if (na < 3 || nb < 3) return 0;
    // The sampled box encloses both polygons, not just their common part, so its cell size depends
    // on how far apart they lie.
    double xmin = kFar, ymin = kFar, xmax = -kFar, ymax = -kFar;
    for (int i = 0; i < na; ++i) {
        xmin = std::min(xmin, xa[i]), xmax = std::max(xmax, xa[i]);
        ymin = std::min(ymin, ya[i]), ymax = std::max(ymax, ya[i]);
    }
    for (int i = 0; i < nb; ++i) {
        xmin = std::min(xmin, xb[i]), xmax = std::max(xmax, xb[i]);
        ymin = std::min(ymin, yb[i]), ymax = std::max(ymax, yb[i]);
    }
    const double W = xmax - xmin, H = ymax - ymin;
    if (!(W > 0) && !(H > 0)) return 0;  // a single point: no cells to sample
    int cols, rows;
    double dx, dy;
    Overlap_Grid(W, H, &cols, &rows, &dx, &dy);
    double cx_lo = kFar, cx_hi = -kFar, cy_lo = kFar, cy_hi = -kFar;
    bool counted = false;
    for (int r = 0; r < rows; ++r) {
        // Cells are judged by their centre alone and count in full or not at all, so the area is
        // an estimate in steps of dx * dy. A centre on a boundary counts as inside.
        const double cy = ymin + dy / 2 + r * dy;
        for (int c = 0; c < cols; ++c) {
            const double cx = xmin + dx / 2 + c * dx;
            if (Point_In_Polygon(na, xa, ya, cx, cy) == 0 || Point_In_Polygon(nb, xb, yb, cx, cy) == 0) continue;
            *area += dx * dy;
            counted = true;
            cx_lo = std::min(cx_lo, cx), cx_hi = std::max(cx_hi, cx);
            cy_lo = std::min(cy_lo, cy), cy_hi = std::max(cy_hi, cy);
        }
    }
    // The extents run between cell centres, so a single counted column gives width 0. With no cell
    // counted they keep -2e100, the value the untouched extremes would also give.
    if (counted) {
        *width = cx_hi - cx_lo;
        *height = cy_hi - cy_lo;
    }
    // A flat box has cells of zero area, so the result can be 0 although cells were counted and
    // the extents were set.
    return *area > 0 ? 1 : 0;
}

double Polygon_Overlap_Area(int na, const double xa[], const double ya[], int nb, const double xb[],
                            const double yb[]) {
    double area, width, height;
    return Polygon_Overlap_Grid(na, xa, ya, nb, xb, yb, &area, &width, &height) == 1 ? area : 0;
}

int Regular_Polygon_Equal_Area(double r, double cx, double cy, int n, double x[], double y[]) {
    if (n <= 0) return 0;
    const double theta = 2 * 3.141592653589793 / n;
    // An n-gon of circumradius R has the area n / 2 * R * R * sin(theta). Setting this equal to pi
    // * r * r gives the factor. For n = 4 it is 1.2533, and 2 * R * R = 3.1416 * r * r.
    const double R = r * std::sqrt(theta / std::sin(theta));
    for (int k = 0; k < n; ++k) {
        x[k] = cx + R * std::cos(k * theta);
        y[k] = cy + R * std::sin(k * theta);
    }
    return 0;
}

// Corners start at the lowest x and y and run counter-clockwise with y pointing up.
void Rect_Corners(double w, double h, double cx, double cy, double x[4], double y[4]) {
    x[0] = cx - w / 2, y[0] = cy - h / 2;
    x[1] = cx + w / 2, y[1] = cy - h / 2;
    x[2] = cx + w / 2, y[2] = cy + h / 2;
    x[3] = cx - w / 2, y[3] = cy + h / 2;
}

int Points_Bounding_Box(int n, const double x[], const double y[], double* xmin, double* ymin, double* xmax,
                        double* ymax) {
    *xmin = *ymin = kFar;
    *xmax = *ymax = -kFar;
    // Without points the box stays inverted, with minima at 1e100 and maxima at -1e100, and the
    // result is still 0.
    for (int i = 0; i < n; ++i) {
        *xmin = std::min(*xmin, x[i]), *xmax = std::max(*xmax, x[i]);
        *ymin = std::min(*ymin, y[i]), *ymax = std::max(*ymax, y[i]);
    }
    return 0;
}

int Clip_Polygon_By_Line(int n, const double x[], const double y[], const double xl[2], const double yl[2],
                         int* count, double** xo, double** yo) {
    *count = 0;
    if (n < 1) return 0;
    // Room for every vertex and one crossing per edge. The arrays are not trimmed afterwards, so
    // only the first *count entries hold points.
    const std::size_t bytes = static_cast<std::size_t>(2 * n) * sizeof(double);
    *xo = static_cast<double*>(Mem_Realloc(*xo, bytes, 0));
    *yo = static_cast<double*>(Mem_Realloc(*yo, bytes, 0));
    const double a = Line_Angle(xl[0], yl[0], xl[1], yl[1]);
    const double c = std::cos(a), s = std::sin(a);
    int crossed = 0;
    for (int i = 0; i < n; ++i) {
        // Signed distance from the line, positive on the left of the direction from l[0] to l[1].
        // A vertex on the line rounds to 0 and is not kept here; the crossing test of its edges
        // supplies it.
        if (Round_Decimals(c * (y[i] - yl[0]) - s * (x[i] - xl[0]), 4) > 0) {
            (*xo)[*count] = x[i];
            (*yo)[*count] = y[i];
            ++*count;
        }
        // The crossing on the edge leaving vertex i follows that vertex, which keeps the output in
        // polygon order. For the square (0, 0), (2, 0), (2, 2), (0, 2) and the line (1, 0) to (1,
        // 2) the result is (0, 0), (1, 0), (1, 2), (0, 2).
        const int j = Next(i, n);
        const double xb[2] = {x[i], x[j]}, yb[2] = {y[i], y[j]};
        double px, py;
        if (Line_Segment_Intersection(&px, &py, xl, yl, xb, yb) == 1) {
            (*xo)[*count] = px;
            (*yo)[*count] = py;
            ++*count;
            crossed = 1;
        }
    }
    return crossed;
}

int Scale_About_Centroid(int n, double x[], double y[], double f) {
    if (n < 1) return 0;
    double cx, cy;
    // The centroid has to be taken before a vertex moves. A vertex at x = 3 with cx = 1 and f = 2
    // goes to 5; f = 1 changes nothing.
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        x[i] = cx + f * (x[i] - cx);
        y[i] = cy + f * (y[i] - cy);
    }
    return 0;
}

int Grow_About_Centroid(int n, double x[], double y[], double dx, double dy) {
    if (n < 1) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        // Each vertex moves by a fixed step away from the centroid, so a rectangle 4 wide with dx
        // = 1 becomes 6 wide. Rounding makes a vertex level with the centroid stay put in that
        // coordinate instead of following rounding noise.
        const double rx = Round_Decimals(x[i] - cx, 4), ry = Round_Decimals(y[i] - cy, 4);
        if (rx < 0) x[i] -= dx;
        else if (rx > 0) x[i] += dx;
        if (ry < 0) y[i] -= dy;
        else if (ry > 0) y[i] += dy;
    }
    return 0;
}

int Offset_Vertices_Bisector(int n, double x[], double y[], double d) {
    if (n < 1) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    // A copy relative to the centroid: x and y are overwritten in the loop, while neighbours and
    // the inside test need the old shape.
    std::vector<double> ox(static_cast<std::size_t>(n)), oy(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ox[i] = x[i] - cx;
        oy[i] = y[i] - cy;
    }
    for (int i = 0; i < n; ++i) {
        const int p = (i == 0) ? n - 1 : i - 1, s = Next(i, n);
        // Both angles point from a neighbour towards vertex i, so their mean lies along the
        // bisector. It may point either way: 0 and 270 degrees average to 135, the opposite of
        // -45.
        const double alpha = Line_Angle(ox[p], oy[p], ox[i], oy[i]);
        const double beta = Line_Angle(ox[s], oy[s], ox[i], oy[i]);
        const double b = (alpha + beta) / 2;
        const double mx = d * std::cos(b), my = d * std::sin(b);
        // A trial step that lands inside or on the boundary is reversed. This test picks the side,
        // not the sign of d, and d is measured along the bisector, not at right angles to the
        // edges.
        const bool inward = Point_In_Polygon(n, ox.data(), oy.data(), ox[i] + mx, oy[i] + my) != 0;
        x[i] = (inward ? ox[i] - mx : ox[i] + mx) + cx;
        y[i] = (inward ? oy[i] - my : oy[i] + my) + cy;
    }
    return 0;
}

void Offset_Polyline(double x[], double y[], int n, double d) {
    // The sign of n carries the kind: positive for a closed polygon, negative for an open polyline
    // of |n| points. Counts outside 2..99 leave the points unchanged.
    const bool closed = n > 0;
    const int m = std::abs(n);
    if (m < 2 || m > 99) return;
    const int segments = closed ? m : m - 1;  // the last one of a closed polygon closes it
    std::vector<std::array<double, 4>> off(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        const int j = Next(k, m);
        const double L = Distance(x[k], y[k], x[j], y[j]);
        double ox = 0, oy = 0;
        if (!Near_Zero(d)) {
            if (L > 0) {
                // Left normal of the edge scaled to d, so a positive d shifts to the left of the
                // running direction: (0, 0) to (4, 0) with d = 1 moves up to y = 1. An edge of
                // zero length has no normal and is shifted along x.
                ox = d * -(y[j] - y[k]) / L;
                oy = d * (x[j] - x[k]) / L;
            } else {
                ox = d;
            }
        }
        off[k] = {x[k] + ox, y[k] + oy, x[j] + ox, y[j] + oy};
    }
    // Two points have a single offset edge to use, and the code below needs at least two edges.
    if (m == 2) {
        x[0] = off[0][0], y[0] = off[0][1];
        x[1] = off[0][2], y[1] = off[0][3];
        return;
    }
    const int last = m - 1;
    // The ends first, from the offset lines before the inner vertices move.
    double x0 = off[0][0], y0 = off[0][1], xl = off[last - 1][2], yl = off[last - 1][3];
    // In a closed polygon the first and last vertices are corners too: the first joins the closing
    // and first edges, the last joins the edge before the closing one and the closing edge. Open
    // ends keep their plain shifted positions.
    if (closed) {
        const auto& closing = off[last];
        Meet_Or_Midpoint(closing.data(), off[0].data(), closing[2], closing[3], off[0][0], off[0][1], &x0, &y0);
        Meet_Or_Midpoint(closing.data(), off[last - 1].data(), closing[0], closing[1], off[last - 1][2],
                         off[last - 1][3], &xl, &yl);
    }
    // Each inner vertex goes to the crossing of its two shifted edges. For (0, 0), (4, 0), (4, 3)
    // and d = 1 the lines y = 1 and x = 3 meet at (3, 1).
    for (int i = 1; i < last; ++i)
        Meet_Or_Midpoint(off[i - 1].data(), off[i].data(), off[i - 1][2], off[i - 1][3], off[i][0], off[i][1], &x[i],
                         &y[i]);
    x[0] = x0, y[0] = y0;
    x[last] = xl, y[last] = yl;
}

void Polygon_Make_CCW(int n, double x[], double y[]) { Polygon_Orient(n, x, y, 1); }
void Polygon_Make_CW(int n, double x[], double y[]) { Polygon_Orient(n, x, y, 0); }

int Drop_Right_Turns(int n, double x[], double y[]) {
    if (n < 1) return 0;
    // Kept points are packed into the same arrays, and the last vertex needs the first as its
    // neighbour, so the input is copied.
    const std::vector<double> ix(x, x + n), iy(y, y + n);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int p = (i == 0) ? n - 1 : i - 1, s = Next(i, n);
        // Cross product of the incoming and outgoing edges: positive for a left turn, 0 for
        // straight on, which is kept. From (0, 0) over (2, 0) to (2, 2) it is 4. Neighbours are
        // those of the input, even if already dropped, so this is one pass and not repeated on the
        // result.
        const double turn = (ix[i] - ix[p]) * (iy[s] - iy[i]) - (iy[i] - iy[p]) * (ix[s] - ix[i]);
        if (turn < 0) continue;
        x[kept] = ix[i];
        y[kept] = iy[i];
        ++kept;
    }
    return kept;
}

int Drop_Repeated_Vertices(int n, double x[], double y[]) {
    if (n < 2) return std::max(n, 0);
    const std::vector<double> ix(x, x + n), iy(y, y + n);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int s = Next(i, n);
        // A vertex equal to its successor goes, so the last of a run stays, and a final vertex
        // repeating the first goes too: A, A, B, A becomes A, B. If all points coincide, none is
        // left.
        if (Equal_At(ix[i], iy[i], ix[s], iy[s], 5)) continue;
        x[kept] = ix[i];
        y[kept] = iy[i];
        ++kept;
    }
    return kept;
}

int Count_Self_Intersections(int n, const double x[], const double y[], int closed) {
    if (closed ? n < 2 : n < 3) return 0;
    const int edges = closed ? n : n - 1;
    int crossings = 0;
    for (int i = 0; i < edges; ++i) {
        const int i2 = Next(i, n);
        const SlopeLine a = Slope_Line(x[i], y[i], x[i2], y[i2]);
        // Starting at i + 1 looks at each pair of edges once.
        for (int j = i + 1; j < edges; ++j) {
            const int j2 = Next(j, n);
            double X, Y;
            if (!Slope_Intersection(a, Slope_Line(x[j], y[j], x[j2], y[j2]), &X, &Y)) continue;
            const bool on_a = Between_At(x[i], X, x[i2], 5) && Between_At(y[i], Y, y[i2], 5);
            const bool on_b = Between_At(x[j], X, x[j2], 5) && Between_At(y[j], Y, y[j2], 5);
            if (!on_a || !on_b) continue;
            // Neighbouring edges meet at an end of edge i, as does the closing edge with the first
            // one, so these shared vertices are not counted. The closed bow tie (0, 0), (2, 2),
            // (2, 0), (0, 2) is left with its one crossing at (1, 1).
            if (Equal_At(X, Y, x[i], y[i], 5) || Equal_At(X, Y, x[i2], y[i2], 5)) continue;
            ++crossings;
        }
    }
    return crossings;
}
