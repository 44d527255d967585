// Point turning and quarter-ellipse points; see point_rotation.h.

#include "drawing/point_rotation.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSnap = 0.001;

// The snapped values shared by both rules; false when the angle lies near
// none of π, π/2, 3π/2.
bool Snapped_Quarter(double angle, double* c, double* s) {
    if (std::fabs(angle - kPi) < kSnap) {
        *c = -1.0;
        *s = std::sin(kPi);
    } else if (std::fabs(angle - kPi / 2.0) < kSnap) {
        *c = std::cos(kPi / 2.0);
        *s = 1.0;
    } else if (std::fabs(angle - 3.0 * kPi / 2.0) < kSnap) {
        *c = std::cos(3.0 * kPi / 2.0);
        *s = -1.0;
    } else {
        return false;
    }
    return true;
}

void Turn(double* x, double* y, double cx, double cy, double c, double s) {
    const double dx = *x - cx, dy = *y - cy;
    *x = cx + dx * c + dy * s;
    *y = cy - dx * s + dy * c;
}

void Turn_Rule_A(double x[], double y[], int n, double cx, double cy, double angle) {
    double c = 1.0, s = 0.0;
    Rotation_Rule_A(angle, &c, &s);
    for (int i = 0; i < n; ++i) Turn(&x[i], &y[i], cx, cy, c, s);
}

}  // namespace

void Rotation_Rule_A(double angle, double* c, double* s) {
    if (std::fabs(angle) < kSnap) {
        *c = 1.0;
        *s = 0.0;
    } else if (!Snapped_Quarter(angle, c, s)) {
        *c = std::cos(angle);
        *s = std::sin(angle);
    }
}

bool Rotation_Rule_B(double angle, double* c, double* s) {
    if (std::fabs(angle) < kSnap) return false;
    if (Snapped_Quarter(angle, c, s)) return true;
    if (std::fabs(angle - 2.0 * kPi) < kSnap) {
        *c = 1.0;
        *s = 0.0;
    } else {
        *c = std::cos(angle);
        *s = std::sin(angle);
    }
    return true;
}

void Rotate_Point(double* x, double* y, double cx, double cy, double angle) {
    double c = 1.0, s = 0.0;
    if (x == nullptr || y == nullptr || !Rotation_Rule_B(angle, &c, &s)) return;
    Turn(x, y, cx, cy, c, s);
}

void Rotate_Points(double cx, double cy, double x[], double y[], int n, double angle) {
    double c = 1.0, s = 0.0;
    if (n <= 0 || x == nullptr || y == nullptr || !Rotation_Rule_B(angle, &c, &s)) return;
    for (int i = 0; i < n; ++i) Turn(&x[i], &y[i], cx, cy, c, s);
}

void Rotate_Four_Points(double x[], double y[], double cx, double cy, double angle) {
    Turn_Rule_A(x, y, 4, cx, cy, angle);
}

void Rotate_Six_Points(double x[], double y[], double cx, double cy, double angle) {
    Turn_Rule_A(x, y, 6, cx, cy, angle);
}

void Rotate_One_Point(double x[], double y[], double cx, double cy, double angle) {
    Turn_Rule_A(x, y, 1, cx, cy, angle);
}

void Fillet_Arc_Points(double cx, double cy, double rx, double ry, int k, int order, double x[3],
                       double y[3]) {
    constexpr double kStep = 0.39269908169872414;  // π/8
    for (int j = 1; j <= 3; ++j) {
        const double t = (k + j) * kStep;
        x[j - 1] = cx + rx * std::sin(t);
        y[j - 1] = cy - ry * std::cos(t);
    }
    if (order < 0) {
        std::swap(x[0], x[2]);
        std::swap(y[0], y[2]);
    }
}
