// Numeric tools of the steel library (see ctools.h).

#include "material/ctools.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/memory.h"

namespace {

constexpr double kTiny = 1e-6;
constexpr double kSquaredTiny = 9.999999999999998e-13;
constexpr double kWalkTolerance = 0.01;

// Working arrays of the polygon operations, released on every path.
class Work {
public:
    explicit Work(int count) : count_(count) {}
    ~Work() {
        for (void* block : blocks_) Track_Free("material/ctools", __LINE__, "null", block);
    }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

    template <typename T>
    T* Array() {
        if (used_ == kMaxBlocks) return nullptr;
        void* block = Track_Calloc("material/ctools", __LINE__, "null", static_cast<size_t>(count_), sizeof(T));
        if (block) blocks_[used_++] = block;
        return static_cast<T*>(block);
    }

private:
    static constexpr int kMaxBlocks = 8;
    int count_;
    void* blocks_[kMaxBlocks] = {};
    int used_ = 0;
};

double Signed_Area(int n, const double x[], const double y[]) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        s += x[i] * y[j] - x[j] * y[i];
    }
    return s / 2.0;
}

// A copy in the working orientation: reversed when the signed area is
// positive beyond 1e-6.
void Oriented_Copy(int n, const double x[], const double y[], double ox[], double oy[]) {
    const bool reverse = Signed_Area(n, x, y) > kTiny;
    for (int i = 0; i < n; ++i) {
        const int k = reverse ? n - 1 - i : i;
        ox[i] = x[k];
        oy[i] = y[k];
    }
}

bool Parameter_In_Range(double t) { return t >= -kTiny && t <= 1.000001; }

// The value b at the abscissa a of the segment (a1, b1)-(a2, b2); false
// when the segment has none.
bool Segment_Value(double a1, double b1, double a2, double b2, double a, double* b) {
    if (std::fabs(a2 - a1) >= kTiny) {
        *b = b1 + (b2 - b1) * (a - a1) / (a2 - a1);
    } else if (std::fabs(a - a1) < kTiny) {
        *b = (b1 + b2) / 2.0;
    } else if (std::fabs(b2 - b1) < kTiny) {
        *b = b1 + (a - a1);
    } else {
        return false;
    }
    return true;
}

bool Within(double a1, double a2, double a, double b) { return (a2 - a) * (a - a1) >= -1e-4 * std::fabs(b); }

}  // namespace

namespace ctools {

int Point_In_Polygon(int n, const double x[], const double y[], double px, double py, double tol) {
    if (n < 1) return 0;
    double s = -1.0;
    for (int i = 0; i < n; ++i) {
        const int a = i == 0 ? n - 1 : i - 1;
        const double xa = x[a], ya = y[a], xb = x[i], yb = y[i];
        if (std::fabs(py - ya) < tol) {
            if (std::fabs(py - yb) < tol && std::fabs(ya - yb) < tol) {
                // A level edge at the point's height.
                if (px >= std::min(xa, xb) - tol && px <= std::max(xa, xb) + tol) return 1;
                continue;
            }
            if (std::fabs(px - xa) < tol) return 1;
        }
        const bool a_higher = ya > yb;
        const double xl = a_higher ? xb : xa, yl = a_higher ? yb : ya;
        const double xh = a_higher ? xa : xb, yh = a_higher ? ya : yb;
        if (!(yl + tol <= py && py <= yh + tol)) continue;
        const double c = (xl - px) * (yh - py) - (yl - py) * (xh - px);
        if (c >= -kTiny && c <= kTiny) return 1;
        if (c < -kTiny) s = -s;
    }
    return s > 0.0 ? 1 : 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* x, double* y) {
    *x = 0.0;
    *y = 0.0;
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const double D = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(D) < kTiny) return 1;
    const double X = ((x3 * y4 - x4 * y3) * dx1 + dx2 * (x2 * y1 - x1 * y2)) / D;
    const double Y = ((x1 * y2 - x2 * y1) * (y3 - y4) + (x4 * y3 - x3 * y4) * (y1 - y2)) / D;
    int result = 0;
    if (std::fabs(dx1) < kTiny) {
        if (std::fabs(dx2) < kTiny) {
            result = 1;
        } else {
            const double t2 = (x1 - x3) / dx2;
            if (std::fabs(dy1) > kTiny) {
                const double t1 = (dy2 * t2 + (y3 - y1)) / dy1;
                if (!Parameter_In_Range(t1) || !Parameter_In_Range(t2)) return -1;
            } else {
                // Segment 1 is a single point.
                if (!Parameter_In_Range(t2)) return -1;
                result = std::fabs((y1 - y3) / dy2 - t2) > kTiny ? 1 : 0;
            }
        }
    } else if (std::fabs(dx2) >= kTiny) {
        const double t2 = (dy1 * (x3 - x1) - (y3 - y1) * dx1) / D;
        const double t1 = (dx2 * t2 + (x3 - x1)) / dx1;
        if (!Parameter_In_Range(t1) || !Parameter_In_Range(t2)) return -1;
    } else {
        const double t1 = (x3 - x1) / dx1;
        if (std::fabs(dy2) <= kTiny) {
            // Segment 2 is a single point.
            if (!Parameter_In_Range(t1)) return -1;
            result = std::fabs((y3 - y1) / dy1 - t1) > kTiny ? 1 : 0;
        } else {
            const double t2 = ((y1 - y3) + dy1 * t1) / dy2;
            if (!Parameter_In_Range(t1) || !Parameter_In_Range(t2)) return -1;
        }
    }
    *x = X;
    *y = Y;
    return result;
}

}  // namespace ctools

void Polygon_Area_Centroid(int n, const double x[], const double y[], double* cx, double* cy, double* area,
                           double* perimeter) {
    double c_x = 0.0, c_y = 0.0, A = 0.0, L = 0.0;
    if (n >= 1) {
        Work work(n + 1);
        double* wx = work.Array<double>();
        double* wy = work.Array<double>();
        if (wx && wy) {
            Oriented_Copy(n, x, y, wx, wy);
            wx[n] = wx[0];
            wy[n] = wy[0];
            double s = 0.0, sx = 0.0, sy = 0.0;
            for (int i = 0; i < n; ++i) {
                const double cross = wx[i] * wy[i + 1] - wx[i + 1] * wy[i];
                s += cross;
                sx += (wx[i] + wx[i + 1]) * cross;
                sy += (wy[i] + wy[i + 1]) * cross;
                L += std::hypot(wx[i + 1] - wx[i], wy[i + 1] - wy[i]);
            }
            const double signed_A = s / 2.0;
            A = std::fabs(signed_A);
            if (A > kTiny) {
                c_x = sx / (6.0 * signed_A);
                c_y = sy / (6.0 * signed_A);
            }
        }
    }
    if (cx) *cx = c_x;
    if (cy) *cy = c_y;
    if (area) *area = A;
    if (perimeter) *perimeter = L;
}

void Polygon_Intersection(const double px[], const double py[], int nP, const double qx[], const double qy[],
                          int nQ, double rx[], double ry[], int* count, int maxOut) {
    nP = std::max(nP, 0);
    nQ = std::max(nQ, 0);
    Work work(std::max({nP + nQ, maxOut, 1}));
    double* Px = work.Array<double>();
    double* Py = work.Array<double>();
    double* Qx = work.Array<double>();
    double* Qy = work.Array<double>();
    double* Wx = work.Array<double>();
    double* Wy = work.Array<double>();
    int* inP = work.Array<int>();  // vertex of P inside Q
    int* inQ = work.Array<int>();  // vertex of Q inside P
    if (!(Px && Py && Qx && Qy && Wx && Wy && inP && inQ)) return;
    for (int i = 0; i < maxOut; ++i) rx[i] = ry[i] = 0.0;
    *count = 0;
    if (nP < 1 || nQ < 1) return;
    Oriented_Copy(nP, px, py, Px, Py);
    Oriented_Copy(nQ, qx, qy, Qx, Qy);
    bool anyP = false, allP = true, anyQ = false, allQ = true;
    for (int i = 0; i < nP; ++i) {
        inP[i] = ctools::Point_In_Polygon(nQ, Qx, Qy, Px[i], Py[i], kWalkTolerance);
        anyP = anyP || inP[i];
        allP = allP && inP[i];
    }
    for (int j = 0; j < nQ; ++j) {
        inQ[j] = ctools::Point_In_Polygon(nP, Px, Py, Qx[j], Qy[j], kWalkTolerance);
        anyQ = anyQ || inQ[j];
        allQ = allQ && inQ[j];
    }
    auto Whole = [&](const double* wx, const double* wy, int n) {
        for (int i = 0; i < n; ++i) {
            rx[i] = wx[i];
            ry[i] = wy[i];
        }
        *count = n;
    };
    if (!anyP && allQ) return Whole(Qx, Qy, nQ);
    if (!anyQ && allP) return Whole(Px, Py, nP);
    if (maxOut < 1) return;

    // The polygon walked on (a) and the other (b), each with its vertices,
    // inside flags, current vertex and search start.
    struct Outline {
        const double* x;
        const double* y;
        const int* in;
        int n;
        int current = 0;
        int search = 0;
    };
    Outline P{Px, Py, inP, nP}, Q{Qx, Qy, inQ, nQ};
    Outline* on = nullptr;
    Outline* other = nullptr;
    for (int i = 0; i < nP && on == nullptr; ++i) {
        if (inP[i]) {
            P.current = P.search = i;
            on = &P;
            other = &Q;
        }
    }
    for (int j = 0; j < nQ && on == nullptr; ++j) {
        if (inQ[j]) {
            Q.current = Q.search = j;
            on = &Q;
            other = &P;
        }
    }
    if (on == nullptr) return;
    int k = 0;
    Wx[k] = on->x[on->current];
    Wy[k] = on->y[on->current];
    ++k;
    // Each append counts; the walk ends when maxOut points are collected or
    // when it cannot go on.
    bool done = false;
    while (!done && k < maxOut) {
        for (int step = 0; step < on->n && !done; ++step) {
            const int next = (on->current + 1) % on->n;
            if (on->in[next]) {
                if (k == maxOut) {
                    done = true;
                    break;
                }
                Wx[k] = on->x[next];
                Wy[k] = on->y[next];
                ++k;
                on->current = next;
                continue;
            }
            // The edge leaves the other polygon: where does it cross it?
            int crossing = -1;
            double X = 0.0, Y = 0.0;
            for (int m = 0; m < other->n && crossing < 0; ++m) {
                const int e = (other->search + m) % other->n;
                const int e1 = (e + 1) % other->n;
                if (ctools::Segment_Intersection(other->x[e], other->y[e], other->x[e1], other->y[e1],
                                                 on->x[on->current], on->y[on->current], on->x[next], on->y[next],
                                                 &X, &Y) == 0) {
                    crossing = e;
                }
            }
            // None (a vertex inside only by the tolerance), or no room left.
            if (crossing < 0 || k == maxOut) {
                done = true;
                break;
            }
            Wx[k] = X;
            Wy[k] = Y;
            ++k;
            other->current = other->search = crossing;
            on->search = next;
            std::swap(on, other);
            break;
        }
    }

    // The first closed circuit: up to the first point that repeats one before it.
    int n_out = k;
    for (int i = 1; i < k && n_out == k; ++i) {
        for (int j = 0; j < i; ++j) {
            if (std::fabs(Wx[i] - Wx[j]) < kWalkTolerance && std::fabs(Wy[i] - Wy[j]) < kWalkTolerance) {
                n_out = i;
                break;
            }
        }
    }
    for (int i = 0; i < n_out; ++i) {
        rx[i] = Wx[i];
        ry[i] = Wy[i];
    }
    *count = n_out;
}

double Sign_With_Tolerance(double x) {
    if (x < -kTiny) return -1.0;
    if (x > kTiny) return 1.0;
    return 0.0;
}

double Round_To_Grid(double x, double g) {
    const double s = g == 0.0 ? 1.0 : 1.0 / g;
    const double sign = x < 0.0 ? -1.0 : 1.0;
    return sign * std::trunc(std::fabs(x) * s + 0.5555555555555556) / s;
}

double Cube(double x) { return x * (x * x); }

double Point_Distance(double x1, double y1, double x2, double y2) {
    const double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return d2 > 0.0 ? std::sqrt(d2) : 0.0;
}

double* Exchange_Doubles(double* a, double* b) {
    std::swap(*a, *b);
    return a;
}

int Quadratic_Roots(double p, double q, double* x1, double* x2) {
    *x2 = 0.0;
    const double D = p * p / 4.0 - q;
    if (D < 0.0) {
        *x1 = 0.0;
        return 1;
    }
    *x1 = -p / 2.0 + std::sqrt(D);
    *x2 = -p / 2.0 - std::sqrt(D);
    return 0;
}

double Simpson_Integral(double a, double b, int n, const double f[]) {
    if (a == b || n < 1) return 0.0;
    if (n == 1) return f[0];
    if (n == 2) return (f[0] + f[1]) / 2.0;
    const int m = (n - 1) / 2 * 2;
    const double h = (b - a) / m;
    double sum = f[0] + 4.0 * f[1];
    for (int k = 2; k <= m - 2; k += 2) sum += 2.0 * f[k] + 4.0 * f[k + 1];
    sum += f[m];
    return h / 3.0 * sum;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol) {
    const double dx2 = x2 - x1, dy2 = y2 - y1, dx3 = x3 - x1, dy3 = y3 - y1;
    const bool x_long = std::fabs(dx2) >= tol, y_long = std::fabs(dy2) >= tol;
    if (x_long && y_long) return std::fabs(dx3 / dx2 - dy3 / dy2) < 0.01 * tol ? 1 : 0;
    if (x_long) return std::fabs(dy3) < tol ? 1 : 0;
    if (y_long) return std::fabs(dx3) < tol ? 1 : 0;
    return 0;
}

int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tol) {
    const double dx2 = x2 - x1, dy2 = y2 - y1, dx3 = x3 - x1, dy3 = y3 - y1;
    const double d3 = std::hypot(dx3, dy3);
    if (!(d3 > tol)) return 0;
    if (!(d3 < std::hypot(dx2, dy2) - tol)) return 0;
    double tx = 0.0, ty = 0.0;
    if (std::fabs(dx2) < tol) {
        if (!(std::fabs(dx3) < tol) || !(std::fabs(dy2) >= tol)) return 0;
        tx = ty = dy3 / dy2;
    } else {
        tx = dx3 / dx2;
        if (std::fabs(dy2) < tol) {
            if (!(std::fabs(dy3) < tol)) return 0;
            ty = tx;
        } else {
            ty = dy3 / dy2;
        }
    }
    return std::fabs(tx - ty) < 0.01 * tol && std::min(tx, ty) > -kTiny && std::max(tx, ty) < 1.000001 ? 1 : 0;
}

double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py) {
    const double dx = x2 - x1, dy = y2 - y1, L2 = dx * dx + dy * dy;
    if (L2 != 0.0) {
        const double L = std::sqrt(L2);
        const double t = ((px - x1) * dx + (py - y1) * dy) / L2;
        const double fx = t * dx, fy = t * dy;
        const double f2 = fx * fx + fy * fy;
        bool foot = f2 > 1.0000000000000002e-06 && std::sqrt(f2) < L - 0.001;
        if (foot) {
            double lo = 0.0, hi = 0.0;
            if (std::fabs(dx) >= 0.001 && std::fabs(dy) >= 0.001) {
                const double rx = fx / dx, ry = fy / dy;
                foot = std::fabs(rx - ry) < 1e-5;
                lo = std::min(rx, ry);
                hi = std::max(rx, ry);
            } else if (std::fabs(dy) < 0.001) {
                foot = std::fabs(fy) < 0.001;
                lo = hi = fx / dx;
            } else {
                foot = std::fabs(fx) < 0.001 && std::fabs(dy) >= 0.001;
                lo = hi = fy / dy;
            }
            foot = foot && lo > -kTiny && hi < 1.000001;
        }
        if (foot) return std::fabs(dy * (px - x1) - dx * (py - y1)) / L;
    }
    return std::min(Point_Distance(px, py, x1, y1), Point_Distance(px, py, x2, y2));
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    auto Overlap = [](double a1, double a2, double b1, double b2) {
        return std::min(b1, b2) + kTiny <= std::max(a1, a2) && std::min(a1, a2) <= std::max(b1, b2) - kTiny;
    };
    if (!Overlap(x1, x2, x3, x4) || !Overlap(y1, y2, y3, y4)) return 0;
    const double D = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(D) < kTiny) return 0;
    const double a = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    const double b = (y1 - y3) * (x2 - x1) - (y2 - y1) * (x1 - x3);
    if (D > 0.0) return a >= kTiny && a <= D && b >= kTiny && b <= D ? 1 : 0;
    return a >= D && a <= -kTiny && b >= D && b <= -kTiny ? 1 : 0;
}

int Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2, int side, double* x,
                        double* y) {
    const double dx = x2 - x1, dy = y2 - y1, d2 = dx * dx + dy * dy;
    if (x) *x = dx / 2.0;
    if (y) *y = dy / 2.0;
    if (d2 < kSquaredTiny) return 1;
    const double d = std::sqrt(d2);
    const double a = (r1 * r1 - r2 * r2 + d2) / (2.0 * d);
    const double h2 = r1 * r1 - a * a;
    if (h2 < 0.0) return 1;
    const double fx = x1 + a * dx / d, fy = y1 + a * dy / d;
    double px = fx, py = fy;
    if (h2 >= kSquaredTiny) {
        const double h = std::sqrt(h2);
        if (side == 0) {
            px = fx + h * dy / d;
            py = fy - h * dx / d;
        } else {
            px = fx - h * dy / d;
            py = fy + h * dx / d;
        }
    }
    if (x) *x = px;
    if (y) *y = py;
    return 0;
}

int Interpolate_Between_Segments(double tA, double xA1, double xA2, double yA1, double yA2, double tB, double xB1,
                                 double xB2, double yB1, double yB2, double t, double* y, double* x, int mode) {
    // Mode 1: the abscissa is x and the values y; otherwise the other way round.
    const bool by_x = mode == 1;
    const double a = by_x ? *x : *y;
    const double a1A = by_x ? xA1 : yA1, a2A = by_x ? xA2 : yA2, b1A = by_x ? yA1 : xA1, b2A = by_x ? yA2 : xA2;
    const double a1B = by_x ? xB1 : yB1, a2B = by_x ? xB2 : yB2, b1B = by_x ? yB1 : xB1, b2B = by_x ? yB2 : xB2;
    double vA = 0.0, vB = 0.0;
    bool within_A = Segment_Value(a1A, b1A, a2A, b2A, a, &vA);
    if (!within_A) vA = 0.0;
    within_A = within_A && Within(a1A, a2A, a, vA);
    if (!Segment_Value(a1B, b1B, a2B, b2B, a, &vB)) return 0;
    if (!Within(a1B, a2B, a, vB) || !within_A) return 0;
    double* out = by_x ? y : x;
    double v = 0.0;
    if (!Segment_Value(tA, vA, tB, vB, t, &v)) {
        *out = 0.0;
        return 0;
    }
    *out = v;
    return Within(tA, tB, t, v) ? 1 : 0;
}
