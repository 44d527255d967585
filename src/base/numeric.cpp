// Numeric and 2D geometry helpers. Plain functions on doubles and point
// arrays; the only module state is the array an index sort compares and the
// buffers of Round_Decimals for more than 13 decimals (so neither may run
// nested). Temporary arrays come from the counted memory helpers.

#include "base/numeric.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/memory.h"
#include "base/segment_frame.h"

namespace {

constexpr double kTolerance = 1e-5;

// The cosine and sine of an angle. The drawings turn point after point by
// one angle, so the pair of the last angle is kept (its bits compared: the
// pair is a function of them alone).
void Cos_Sin(double angle, double* c, double* s) {
    struct Pair {
        std::uint64_t angle_bits = 0;
        bool valid = false;
        double c = 1.0, s = 0.0;
    };
    static thread_local Pair last;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(angle);
    if (!last.valid || bits != last.angle_bits) {
        last.c = std::cos(angle);
        last.s = std::sin(angle);
        last.angle_bits = bits;
        last.valid = true;
    }
    *c = last.c;
    *s = last.s;
}
constexpr double kInfinite = 1e100;
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kTwoPi = 6.283185307179586;

// The exact powers 10^0 to 10^18 in extended precision.
constexpr long double kPowersOfTen[19] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L,
};

// Buffers of Round_Decimals for more than 13 decimals.
char round_format[32];
char round_text[200];

// The array an index sort compares.
const double* sorted_doubles = nullptr;
const int* sorted_ints = nullptr;

int Compare_Tolerant(double a, double b) {
    const double d = a - b;
    if (std::fabs(d) < kTolerance) return 0;
    return d < 0 ? -1 : 1;
}

int Compare_Exact(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

using segment_frame::Frame;
using segment_frame::Frame_U;
using segment_frame::Frame_V;
using segment_frame::From_Frame;
using segment_frame::Near_Zero;
using segment_frame::Segment_Frame;

// Step 3 of the table interpolations: the value at x between (k0, v0) and
// (k1, v1); a vertical step gives the infinite value of x's sign.
double Interpolate_Pair(double k0, double v0, double k1, double v1, double x) {
    if (std::fabs(v1 - v0) < kTolerance) return v0;
    if (k1 != k0) return v0 + (v1 - v0) / (k1 - k0) * (x - k0);
    return x >= 0 ? kInfinite : -kInfinite;
}

// The neighbouring pair (lo, hi) of count monotone keys around x. Without
// extrapolation, x outside the keys by more than the tolerance gives the
// first or the last key twice.
template <typename KeyAt>
void Find_Key_Pair(KeyAt key, int count, double x, int extrapolate, int* lo, int* hi) {
    if (count < 2) {
        *lo = *hi = 0;
        return;
    }
    const bool increasing = key(count - 1) >= key(0);
    int i = 1;
    while (i < count - 1 && (increasing ? x > key(i) : x < key(i))) ++i;
    *lo = i - 1;
    *hi = i;
    if (extrapolate) return;
    const double first = key(0);
    const double last = key(count - 1);
    const bool before = increasing ? x < first - kTolerance : x > first + kTolerance;
    const bool after = increasing ? x > last + kTolerance : x < last - kTolerance;
    if (before) *lo = *hi = 0;
    if (after) *lo = *hi = count - 1;
}

double Shoelace_Term(int n, const double* x, const double* y, int i) {
    const int j = (i + 1 == n) ? 0 : i + 1;
    return x[i] * y[j] - x[j] * y[i];
}

// The sum over the polygon's edges (i, i + 1, closing edge included) of
// factor(i, i + 1) times the edge's shoelace term.
template <typename Factor>
double Edge_Sum(int n, const double* x, const double* y, Factor factor) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        sum += factor(i, j) * Shoelace_Term(n, x, y, i);
    }
    return sum;
}

double Signed_Area(int n, const double* x, const double* y) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += Shoelace_Term(n, x, y, i);
    return sum / 2;
}

// Adds the step to the value while the value, rounded to the decimals, is
// negative. Huge negative values are first reduced by whole steps, which the
// loop would reach the same way.
double Add_Until_Non_Negative(double value, double step, int decimals) {
    if (!std::isfinite(value)) return value;
    if (value < -1000 * step) value = std::fmod(value, step);
    while (Round_Decimals(value, decimals) < 0) value += step;
    return value;
}

}  // namespace

// x rounded to n decimals, halves towards +infinity (2.5 -> 3, -2.5 -> -2).
// Up to 13 decimals in extended precision with exact powers of ten; beyond,
// through the decimal text of x + 10^(-n-6). A number whose text would not
// fit the 199-character buffer has no decimals left to round and comes back
// unchanged. Negative n counts as 0.
double Round_Decimals(double x, int n) {
    if (n < 0) n = 0;
    if (n <= 13) {
        const long double p = kPowersOfTen[n];
        return static_cast<double>(std::floor(static_cast<long double>(x) * p + 0.5L) / p);
    }
    std::snprintf(round_format, sizeof round_format, "%%.%dlf", n);
    const double shifted = x + std::pow(10.0, -n - 6);
    const int length = std::snprintf(round_text, sizeof round_text, round_format, shifted);
    if (length < 0 || length >= static_cast<int>(sizeof round_text)) return x;
    return std::strtod(round_text, nullptr);
}

// Decimal digits of a non-negative integer; 1 for 0 and for negative numbers.
int Digit_Count(int value) {
    if (value < 10) return 1;
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// a / b when |b| does not round to 0 at the decimals; otherwise the infinite
// value of a's sign (a >= 0 gives +1e100).
double Safe_Divide(double a, double b, int decimals) {
    if (Round_Decimals(std::fabs(b), decimals) > 0) return a / b;
    return a >= 0 ? kInfinite : -kInfinite;
}

double Safe_Divide_10(double a, double b) { return Safe_Divide(a, b, 10); }

// x to the power p for positive x; 0 for x <= 0.
double Power_Positive(double x, double p) {
    if (x <= 0) return 0;
    if (p == 2) return x * x;
    return std::pow(x, p);
}

// Index of the smallest (largest set: largest) value, the first on ties; 0
// when n < 2.
int Arg_Min_Max(int n, const double* values, int largest) {
    if (n < 2 || values == nullptr) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
    }
    return best;
}

double Max_Value(int n, const double* values) {
    if (n < 1 || values == nullptr) return -kInfinite;
    return values[Arg_Min_Max(n, values, 1)];
}

double Min_Value(int n, const double* values) {
    if (n < 1 || values == nullptr) return kInfinite;
    return values[Arg_Min_Max(n, values, 0)];
}

int Max_Index(int n, const double* values) {
    if (n < 1 || values == nullptr) return -1;
    return Arg_Min_Max(n, values, 1);
}

int Min_Index(int n, const double* values) {
    if (n < 1 || values == nullptr) return -1;
    return Arg_Min_Max(n, values, 0);
}

void Swap_Doubles(double* a, double* b) {
    const double t = *a;
    *a = *b;
    *b = t;
}

void Swap_Floats(float* a, float* b) {
    const float t = *a;
    *a = *b;
    *b = t;
}

int Cmp_Index_Asc(const void* a, const void* b) {
    return Compare_Tolerant(sorted_doubles[*static_cast<const int*>(a)],
                            sorted_doubles[*static_cast<const int*>(b)]);
}

int Cmp_Index_Desc(const void* a, const void* b) { return Cmp_Index_Asc(b, a); }

int Cmp_Index_Int_Asc(const void* a, const void* b) {
    return Compare_Exact(sorted_ints[*static_cast<const int*>(a)],
                         sorted_ints[*static_cast<const int*>(b)]);
}

int Cmp_Index_Int_Desc(const void* a, const void* b) { return Cmp_Index_Int_Asc(b, a); }

int Cmp_Double_Asc(const void* a, const void* b) {
    return Compare_Tolerant(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Cmp_Double_Desc(const void* a, const void* b) { return Cmp_Double_Asc(b, a); }

// Fills index with 0 to n - 1 ordered by the values, ascending when the flag
// is set, else descending; values within 1e-5 keep qsort's order.
void Index_Sort(int n, const double* values, int* index, int ascending) {
    if (n < 1 || values == nullptr || index == nullptr) return;
    for (int i = 0; i < n; ++i) index[i] = i;
    const double* saved = sorted_doubles;
    sorted_doubles = values;
    std::qsort(index, static_cast<size_t>(n), sizeof(int),
               ascending ? Cmp_Index_Asc : Cmp_Index_Desc);
    sorted_doubles = saved;
}

void Index_Sort_Ascending(const double* values, int* index, int n) {
    Index_Sort(n, values, index, 1);
}

void Index_Sort_Int(int n, const int* values, int* index, int ascending) {
    if (n < 1 || values == nullptr || index == nullptr) return;
    for (int i = 0; i < n; ++i) index[i] = i;
    const int* saved = sorted_ints;
    sorted_ints = values;
    std::qsort(index, static_cast<size_t>(n), sizeof(int),
               ascending ? Cmp_Index_Int_Asc : Cmp_Index_Int_Desc);
    sorted_ints = saved;
}

void Sort_Doubles(int n, double* values, int ascending) {
    if (n < 2 || values == nullptr) return;
    std::qsort(values, static_cast<size_t>(n), sizeof(double),
               ascending ? Cmp_Double_Asc : Cmp_Double_Desc);
}

// Sorts the values and moves the distinct ones (each differing from its
// sorted predecessor by more than rounds to 0 at the decimals) to the front;
// returns their number.
int Sorted_Unique_Values(int n, double* values, int ascending, int decimals) {
    if (n < 1 || values == nullptr) return 0;
    Sort_Doubles(n, values, ascending);
    int kept = 1;
    double previous = values[0];
    for (int i = 1; i < n; ++i) {
        const double value = values[i];
        if (Round_Decimals(std::fabs(value - previous), decimals) != 0) values[kept++] = value;
        previous = value;
    }
    return kept;
}

// Sorts the points by x (ascending when the flag is set); with a positive tie
// flag every run of neighbours whose x agree to the decimals is then ordered
// by y ascending. x and y move together.
void Sort_Points(int n, double* x, int ascending, double* y, int tie_flag, int decimals) {
    if (n < 2 || x == nullptr || y == nullptr) return;
    std::vector<int> index(static_cast<size_t>(n));
    Index_Sort(n, x, index.data(), ascending);
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[i] = x[index[i]];
        ys[i] = y[index[i]];
    }
    if (tie_flag > 0) {
        int start = 0;
        while (start < n) {
            int end = start + 1;
            while (end < n && Round_Decimals(std::fabs(xs[end] - xs[end - 1]), decimals) == 0) ++end;
            const int length = end - start;
            if (length > 1) {
                std::vector<int> order(static_cast<size_t>(length));
                Index_Sort(length, ys.data() + start, order.data(), 1);
                std::vector<double> cx(xs.begin() + start, xs.begin() + end);
                std::vector<double> cy(ys.begin() + start, ys.begin() + end);
                for (int k = 0; k < length; ++k) {
                    xs[start + k] = cx[order[k]];
                    ys[start + k] = cy[order[k]];
                }
            }
            start = end;
        }
    }
    for (int i = 0; i < n; ++i) {
        x[i] = xs[i];
        y[i] = ys[i];
    }
}

// The value of the value column at x, linear between the two rows around x
// of the monotone key column. Without the extrapolate flag the end rows hold
// outside the keys. Fewer than one row gives 0.
double Table_Column_Interpolate(const double* table, int rows, int stride, double x,
                                int key_column, int value_column, int extrapolate) {
    if (table == nullptr || rows < 1) return 0;
    auto key = [&](int i) { return table[key_column + i * stride]; };
    auto value = [&](int i) { return table[value_column + i * stride]; };
    int lo = 0;
    int hi = 0;
    Find_Key_Pair(key, rows, x, extrapolate, &lo, &hi);
    return Interpolate_Pair(key(lo), value(lo), key(hi), value(hi), x);
}

// Bilinear value at (x, z) of a table whose header row holds the column keys
// in entries 1 to columns, followed by rows of a row key and one value per
// column.
double Table_2D_Interpolate(const double* table, int rows, int columns, double x, double z,
                            int extrapolate) {
    if (table == nullptr || rows < 1 || columns < 1) return 0;
    const int stride = columns + 1;
    auto column_key = [&](int j) { return table[1 + j]; };
    int lo = 0;
    int hi = 0;
    Find_Key_Pair(column_key, columns, z, extrapolate, &lo, &hi);
    const double* data = table + stride;
    const double v0 = Table_Column_Interpolate(data, rows, stride, x, 0, 1 + lo, extrapolate);
    const double v1 = Table_Column_Interpolate(data, rows, stride, x, 0, 1 + hi, extrapolate);
    return Interpolate_Pair(column_key(lo), v0, column_key(hi), v1, z);
}

// A root of f in [a, b] by at most 100 bisections; -1e100 when f has no sign
// change between a and b.
double Root_Bisect(double (*f)(double), double a, double b, double tolerance) {
    double fa = f(a);
    const double fb = f(b);
    if (fa * fb >= 0) return -kInfinite;
    if (b - a <= tolerance) return (a + b) / 2;
    for (int step = 0; step < 100; ++step) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if (fm == 0) return m;
        if (fa * fm < 0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
        if (b - a <= tolerance) break;
    }
    return (a + b) / 2;
}

// In place into the frame at (cx, cy) turned by angle and scaled.
void Points_To_Local(double* x, double* y, int n, double cx, double cy, double angle,
                     double scale) {
    double c = 1.0, s = 0.0;
    Cos_Sin(angle, &c, &s);
    for (int i = 0; i < n; ++i) {
        const double dx = x[i] - cx;
        const double dy = y[i] - cy;
        x[i] = (dx * c + dy * s) * scale;
        y[i] = (-dx * s + dy * c) * scale;
    }
}

// The inverse of Points_To_Local for the same frame.
void Points_To_World(double* x, double* y, int n, double cx, double cy, double angle,
                     double scale) {
    double c = 1.0, s = 0.0;
    Cos_Sin(angle, &c, &s);
    for (int i = 0; i < n; ++i) {
        const double u = x[i] / scale;
        const double v = y[i] / scale;
        x[i] = u * c - v * s + cx;
        y[i] = u * s + v * c + cy;
    }
}

// Points_To_Local, then each result rounded half away from zero into ix, iy.
void Points_To_Local_Rounded(double* x, double* y, int n, double cx, double cy, double angle,
                             double scale, int* ix, int* iy) {
    Points_To_Local(x, y, n, cx, cy, angle, scale);
    for (int i = 0; i < n; ++i) {
        ix[i] = static_cast<int>(std::lround(x[i]));
        iy[i] = static_cast<int>(std::lround(y[i]));
    }
}

// Direction of p1 -> p2 in (-pi/2, 3pi/2]: a vertical segment (|dx| < 1e-5,
// also one of zero length) is pi/2 upwards and 3pi/2 otherwise.
double Line_Angle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    if (std::fabs(dx) < kTolerance) return y2 > y1 ? kHalfPi : kThreeHalfPi;
    double a = std::atan((y2 - y1) / dx);
    if (x1 > x2) a += kPi;
    return a;
}

double Polygon_Area(int n, const double* x, const double* y) {
    if (n < 1) return 0;
    return std::fabs(Signed_Area(n, x, y));
}

double Polygon_Perimeter(int n, const double* x, const double* y) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        sum += std::hypot(x[j] - x[i], y[j] - y[i]);
    }
    return sum;
}

// The centroid into (*cx, *cy); NaN for both when n < 1. A zero area is not
// guarded. Returns 0.
int Polygon_Centroid(int n, const double* x, const double* y, double* cx, double* cy) {
    if (n < 1) {
        *cx = std::nan("");
        *cy = std::nan("");
        return 0;
    }
    double sx = 0;
    double sy = 0;
    double area2 = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        const double c = Shoelace_Term(n, x, y, i);
        sx += (x[i] + x[j]) * c;
        sy += (y[i] + y[j]) * c;
        area2 += c;
    }
    const double a = area2 / 2;
    *cx = sx / (6 * a);
    *cy = sy / (6 * a);
    return 0;
}

PolygonPoint Polygon_Centroid_Point(int n, const double* x, const double* y) {
    PolygonPoint p{};
    Polygon_Centroid(n, x, y, &p.x, &p.y);
    return p;
}

double Polygon_Moment_Sx(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [&](int i, int j) { return y[i] + y[j]; }) / 6;
}

double Polygon_Moment_Sy(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [&](int i, int j) { return x[i] + x[j]; }) / 6;
}

double Polygon_Inertia_Ix(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y,
                    [&](int i, int j) { return y[i] * y[i] + y[i] * y[j] + y[j] * y[j]; }) / 12;
}

double Polygon_Inertia_Iy(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y,
                    [&](int i, int j) { return x[i] * x[i] + x[i] * x[j] + x[j] * x[j]; }) / 12;
}

double Polygon_Inertia_Ixy(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [&](int i, int j) {
               return 2 * x[i] * y[i] + 2 * x[j] * y[j] + x[i] * y[j] + x[j] * y[i];
           }) / 24;
}

// Reverses the point order when the signed area has the unwanted sign
// (counter_clockwise set wants it positive); a zero area or n < 1 changes
// nothing.
void Polygon_Orient(int n, double* x, double* y, int counter_clockwise) {
    if (n < 1) return;
    const double area = Signed_Area(n, x, y);
    const bool reverse = counter_clockwise ? area < 0 : area > 0;
    if (!reverse) return;
    const size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double* rx = static_cast<double*>(Mem_Realloc(nullptr, bytes, 0));
    double* ry = static_cast<double*>(Mem_Realloc(nullptr, bytes, 0));
    for (int i = 0; i < n; ++i) {
        rx[i] = x[n - 1 - i];
        ry[i] = y[n - 1 - i];
    }
    for (int i = 0; i < n; ++i) {
        x[i] = rx[i];
        y[i] = ry[i];
    }
    Mem_Free(&rx);
    Mem_Free(&ry);
}

// The polygon mirrored as (x, h - y) into the output arrays, oriented
// counter-clockwise.
void Polygon_Mirror_Y(int n, const double* x, const double* y, double h, double* out_x,
                      double* out_y) {
    for (int i = 0; i < n; ++i) {
        out_x[i] = x[i];
        out_y[i] = h - y[i];
    }
    Polygon_Orient(n, out_x, out_y, 1);
}

// Width, height and angle of the rectangle with the polygon's area and the
// ratio of its principal moments; the points are moved to centroid
// coordinates. A square, a circle or n < 1 give NaN.
void Polygon_Equivalent_Rectangle(int n, double* x, double* y, double* width, double* height,
                                  double* angle) {
    double cx = 0;
    double cy = 0;
    Polygon_Centroid(n, x, y, &cx, &cy);
    if (n < 1) {
        *width = *height = *angle = std::nan("");
        return;
    }
    for (int i = 0; i < n; ++i) {
        x[i] -= cx;
        y[i] -= cy;
    }
    const double area = Polygon_Area(n, x, y);
    const double ix = Polygon_Inertia_Ix(n, x, y);
    const double iy = Polygon_Inertia_Iy(n, x, y);
    const double ixy = Polygon_Inertia_Ixy(n, x, y);
    const double a = 0.5 * std::atan(2 * ixy / (ix - iy));
    const double c2 = std::cos(2 * a);
    const double s2 = std::sin(2 * a);
    const double i1 = ((ix + iy) + (ix - iy) * c2) / 2 + ixy * s2;
    const double i2 = ((ix + iy) - (ix - iy) * c2) / 2 - ixy * s2;
    *angle = a;
    *height = std::sqrt(area * std::sqrt(i1 / i2));
    *width = area / *height;
}

// Direction of p1 -> p2 in [0, 2pi): vertical within 1e-5 gives pi/2 upwards
// and 3pi/2 otherwise (also for equal points), horizontal within 1e-5 gives 0
// to the right and pi otherwise.
double Line_Angle_2Pi(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (Near_Zero(dx)) return dy > 0 ? kHalfPi : kThreeHalfPi;
    if (Near_Zero(dy)) return dx > 0 ? 0.0 : kPi;
    double a = std::atan2(dy, dx);
    if (a < 0) a += kTwoPi;
    return a;
}

// The angle in [0, pi] between the directions p1 -> p2 and p3 -> p4; both
// segments must have a length.
double Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4) {
    const double dx1 = x2 - x1;
    const double dy1 = y2 - y1;
    const double dx2 = x4 - x3;
    const double dy2 = y4 - y3;
    double c = (dx1 * dx2 + dy1 * dy2) /
               std::sqrt((dx1 * dx1 + dy1 * dy1) * (dx2 * dx2 + dy2 * dy2));
    // Rounding can carry the cosine of parallel segments just past 1.
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    return std::atan2(std::sqrt(1 - c * c), c);
}

// The bisecting direction of the shorter arc between a and b (degrees), not
// negative.
double Mid_Angle_Deg(double a, double b) {
    a = Add_Until_Non_Negative(a, 360, 3);
    b = Add_Until_Non_Negative(b, 360, 3);
    const double hi = a > b ? a : b;
    const double lo = a > b ? b : a;
    double mid = lo - (lo - hi) * 0.5;
    if (Round_Decimals((hi - lo) - 180, 3) > 0) mid -= 180;
    return Add_Until_Non_Negative(mid, 360, 3);
}

double Mid_Angle_Rad(double a, double b) {
    return Mid_Angle_Deg(a * 57.29577951308232, b * 57.29577951308232) * 0.017453292519943295;
}

// a plus whole turns until it is not negative at 4 decimals; never reduced.
double Angle_Non_Negative(double a) { return Add_Until_Non_Negative(a, kTwoPi, 4); }

// The point at the distance along the direction p1 -> p2, measured from p1
// (from_end 0) or from p2; a negative distance goes back.
void Point_Along_Line(double x1, double y1, double x2, double y2, double distance, int from_end,
                      double* ox, double* oy) {
    const Frame f = Segment_Frame(x1, y1, x2, y2);
    const double v = Frame_V(f, x1, y1);
    const double u0 = from_end ? Frame_U(f, x2, y2) : Frame_U(f, x1, y1);
    From_Frame(f, u0 + distance, v, ox, oy);
}

// The point at d along p1 -> p2, from p1 for d > 0 and from p2 for d <= 0;
// 1 when |d| exceeds the segment's length, else 0.
int Point_At_Signed_Distance(double x1, double y1, double x2, double y2, double d, double* ox,
                             double* oy) {
    const Frame f = Segment_Frame(x1, y1, x2, y2);
    const double v = Frame_V(f, x1, y1);
    const double u0 = d > 0 ? Frame_U(f, x1, y1) : Frame_U(f, x2, y2);
    From_Frame(f, u0 + d, v, ox, oy);
    const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    return length < std::fabs(d) ? 1 : 0;
}

// 1 when (x, y) lies on the line through p1 and p2 at the decimals: its
// ordinate there matches (two equal points: the ordinate y2). A vertical line
// compares the abscissa instead.
int Point_On_Line_Test(double x1, double y1, double x2, double y2, double x, double y,
                       int decimals) {
    if (x2 == x1 && y2 != y1) return Round_Decimals(std::fabs(x - x1), decimals) == 0 ? 1 : 0;
    const double yl = (x2 != x1) ? y1 + (y2 - y1) / (x2 - x1) * (x - x1) : y2;
    return Round_Decimals(std::fabs(yl - y), decimals) == 0 ? 1 : 0;
}

// Moves both end points by d along the left normal of p1 -> p2.
void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d) {
    const Frame f = Segment_Frame(*x1, *y1, *x2, *y2);
    *x1 -= f.s * d;
    *y1 += f.c * d;
    *x2 -= f.s * d;
    *y2 += f.c * d;
}

// The spread of the points' projections on the direction; 2e100 for n < 1.
double Extent_In_Direction(int n, const double* x, const double* y, double angle) {
    if (n < 1) return 2e100;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double lo = x[0] * c + y[0] * s;
    double hi = lo;
    for (int i = 1; i < n; ++i) {
        const double p = x[i] * c + y[i] * s;
        if (p < lo) lo = p;
        if (p > hi) hi = p;
    }
    return std::fabs(hi - lo);
}

// Moves each point to the foot of its perpendicular on the line through p1
// and p2; n <= 0 changes nothing.
void Project_Points_On_Line(int n, double* x, double* y, double x1, double y1, double x2,
                            double y2) {
    if (n <= 0) return;
    const Frame f = Segment_Frame(x1, y1, x2, y2);
    const double v = Frame_V(f, x1, y1);
    for (int i = 0; i < n; ++i) From_Frame(f, Frame_U(f, x[i], y[i]), v, &x[i], &y[i]);
}

// The distance of p from the line through p1 and p2.
double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2) {
    const Frame f = Segment_Frame(x1, y1, x2, y2);
    return std::fabs(f.s * (x2 - px) + f.c * (py - y2));
}

double Mirror_Value(double a, double b) { return 2 * b - a; }
