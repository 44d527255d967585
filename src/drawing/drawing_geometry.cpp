// Plane geometry tools of the drawings; see drawing_geometry.h.

#include "drawing/drawing_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-6;

double Sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

// The next step of the reduction table at or above n (n >= 1).
double Reduction_Step(double n) {
    if (n <= 1.0) return 1.0;
    if (n <= 5.0) return n;
    return std::ceil(n / 5.0) * 5.0;  // 6..10 give 10, 11..15 give 15, ...
}

// The move of vertex C with previous vertex P and next vertex N; false when
// the corner has no usable bisector.
bool Vertex_Move(double s, double distance, double Px, double Py, double Cx, double Cy, double Nx,
                 double Ny, double* mx, double* my) {
    double cx = Nx - Px, cy = Ny - Py;
    if (std::fabs(cx) < kTolerance) {
        if (std::fabs(cy) < kTolerance) return false;
        *mx = -s * Sign(cy) * distance;
        *my = 0.0;
        return true;
    }
    if (std::fabs(cy) < kTolerance) {
        *mx = 0.0;
        *my = s * Sign(cx) * distance;
        return true;
    }
    // Both edges made equally long, so that the chord's normal is the
    // bisector of the angle at C.
    const double ux = Nx - Cx, uy = Ny - Cy, vx = Px - Cx, vy = Py - Cy;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu > lv) {
        cx = Cx + ux * lv / lu - Px;
        cy = Cy + uy * lv / lu - Py;
    } else if (lu < lv) {
        cx = Nx - (Cx + vx * lu / lv);
        cy = Ny - (Cy + vy * lu / lv);
    }
    if (std::fabs(cx) < kTolerance) return false;
    const double length = std::hypot(cx, cy);
    *mx = s * distance * -cy / length;
    *my = s * distance * cx / length;
    return true;
}

}  // namespace

double Round_Divisions(double width, double height, double space_width, double space_height,
                       int exact) {
    const double A = space_width > 0.999 ? 100.0 * width / space_width : 0.0;
    const double B = space_height > 0.999 ? 100.0 * height / space_height : 0.0;
    double n = std::trunc(std::max(A, B) + 0.999);
    if (!(n >= 1.0)) n = 1.0;
    if (exact == 0) n = Reduction_Step(n);
    return 100.0 / n;
}

int Offset_Polygon(int n, double x[], double y[], double distance) {
    // More vertices than the working copies hold is a failure, never "done".
    if (n < 1 || n > kOffsetPolygonMaxVertices || x == nullptr || y == nullptr) return 1;
    double wx[kOffsetPolygonMaxVertices], wy[kOffsetPolygonMaxVertices];
    std::copy(x, x + n, wx);
    std::copy(y, y + n, wy);

    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        area += x[p] * y[i] - x[i] * y[p];
    }
    area *= 0.5;
    if (!(std::fabs(area) > kTolerance)) return 1;
    const double s = -area / std::fabs(area);

    int first = -1;
    for (int i = 0; i < n; ++i) {
        if (std::fabs(x[i] - x[n - 1]) > kTolerance || std::fabs(y[i] - y[n - 1]) > kTolerance) {
            first = i;
            break;
        }
    }
    if (first < 0) return 1;

    int prev = n - 1;
    int duplicates[kOffsetPolygonMaxVertices];
    int duplicate_count = 0;
    for (int i = first; i < n; ++i) {
        const int next = i == n - 1 ? 0 : i + 1;
        if (i < n - 1 && std::fabs(x[next] - x[i]) <= kTolerance &&
            std::fabs(y[next] - y[i]) <= kTolerance) {
            duplicates[duplicate_count++] = i;
            continue;
        }
        double mx = 0.0, my = 0.0;
        if (!Vertex_Move(s, distance, x[prev], y[prev], x[i], y[i], x[next], y[next], &mx, &my)) {
            return 1;
        }
        wx[i] += mx;
        wy[i] += my;
        for (int k = 0; k < duplicate_count; ++k) {
            wx[duplicates[k]] = wx[i];
            wy[duplicates[k]] = wy[i];
        }
        duplicate_count = 0;
        prev = i;
    }
    std::copy(wx, wx + n, x);
    std::copy(wy, wy + n, y);
    return 0;
}
