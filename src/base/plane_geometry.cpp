// Plane geometry tools (contracts in plane_geometry.h).

#include "base/plane_geometry.h"

#include <cmath>

int Segment_Y_At_X(double x1, double y1, double x2, double y2, double x, double* y) {
    double dx = x2 - x1, t = x - x1, value;
    if (std::fabs(dx) >= 1e-6) {
        value = y1 + (t / dx) * (y2 - y1);
    } else if (std::fabs(t) < 1e-6) {
        value = (y1 + y2) / 2.0;
    } else if (std::fabs(y2 - y1) >= 1e-6) {
        if (y) *y = 0.0;
        return 0;
    } else {
        value = y1 + t;  // a point: nothing relies on this value
    }
    if (y) *y = value;
    return (x2 - x) * t >= -0.0001 * std::fabs(value) ? 1 : 0;
}

int Segment_Y_At_X_2(double x1, double y1, double x2, double y2, double x, double* y) {
    return Segment_Y_At_X(x1, y1, x2, y2, x, y);
}

double Sqr(double v) { return v * v; }

int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y) {
    double det = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (std::fabs(det) < 1e-6) {
        if (x) *x = 0.0;
        if (y) *y = 0.0;
        return 1;
    }
    if (x) *x = ((x4 - x3) * (x2 * y1 - x1 * y2) + (x3 * y4 - x4 * y3) * (x2 - x1)) / det;
    if (y) *y = ((y3 - y4) * (x1 * y2 - x2 * y1) + (y1 - y2) * (x4 * y3 - x3 * y4)) / det;
    return 0;
}
