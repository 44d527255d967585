// Reinforcing-bar arithmetic and the bar-area sheet (see rebar.h).

#include "material/rebar.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "base/bar_diameters.h"
#include "base/numeric.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kFourOverPi = 1.2732395447351628;
constexpr double kPi = 3.141592653589793;

}  // namespace

double Smaller_Bar_Diameter(double d) {
    if (d > kStandardBarDiameters[kStandardBarCount - 1]) return kStandardBarDiameters[kStandardBarCount - 1];
    for (int i = kStandardBarCount - 1; i >= 0; --i) {
        if (kStandardBarDiameters[i] < d) return kStandardBarDiameters[i];
    }
    return -1.0;
}

double Bar_Axis_Distance(double a, double b, int n, double d) {
    return static_cast<unsigned>(n) <= 1u ? a + b + d / 2.0 : a + b + d;
}

int Bar_Count_For_Area(double A, double d) { return static_cast<int>(std::ceil(A * kFourOverPi / (d * d))); }

int Bar_Sets_For_Area(double A, double d, int n, double A0) {
    if (n == 0) return 0;
    return static_cast<int>(std::ceil((A - A0) * kFourOverPi / (std::abs(n) * d * d)));
}

double Bar_Area_At_Spacing(double s, double d) {
    if (s > -1e-8 && s < 1e-8) return 0.0;
    return Round_Decimals(d * d * kQuarterPi / s, 6);
}

double Bar_Area_At_Spacing_Down(double s, double d) {
    if (s > -1e-8 && s < 1e-8) return 0.0;
    const double v = d * d * kQuarterPi / s * 100.0;
    const double f = std::floor(v);
    return v - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

double Bars_Area(int n, double d) { return Round_Decimals(n * kQuarterPi * d * d, 6); }

double Bundles_Area(int n, int k, double d) {
    const double e = std::sqrt(static_cast<double>(k)) * d;
    const double area = n * kQuarterPi * e * e;
    return area < 0.0 || std::isnan(area) ? 0.0 : area;
}

int Diameter_Index_For_Area(double A, int n, int m) {
    for (int i = 0; i < kStandardBarCount; ++i) {
        if (Round_Decimals(Bars_Area(n, kStandardBarDiameters[i]) * m - A, 6) >= 0.0) return i;
    }
    return -1;
}

int Find_Bar_Count_And_Diameter(double A, int n_start, int i_from, int i_to, int m, int* count, int* index) {
    auto Fail = [&]() {
        if (count) *count = -1;
        if (index) *index = -1;
        return 0;
    };
    if (m <= 0 || !std::isfinite(A) || i_from < 0 || i_from > i_to || i_to >= kStandardBarCount) return Fail();
    // The largest bar of the range decides how far the search may have to go.
    const double largest = kQuarterPi * kStandardBarDiameters[i_to] * kStandardBarDiameters[i_to] * m;
    if (A / largest > static_cast<double>(INT_MAX) - 2.0) return Fail();
    for (long n = n_start; n < INT_MAX; ++n) {
        for (int i = i_from; i <= i_to; ++i) {
            if (Bars_Area(static_cast<int>(n), kStandardBarDiameters[i]) * m >= A) {
                if (count) *count = static_cast<int>(n);
                if (index) *index = i;
                return static_cast<int>(n);
            }
        }
    }
    return Fail();
}

int Bar_Count_For_Length(double L, double s) {
    const int n = static_cast<int>(std::trunc(L / s + 1.0));
    return n > 2 ? n : 2;
}

int Bar_Spaces_In_Width(double w, double c, double a, double d) {
    const double room = w - d - 2.0 * c;
    if (d + a > room) return 0;
    return static_cast<int>(std::trunc(room / (d + a)));
}

double Bar_Spacing_On_Circle(int n, double r) { return n < 1 ? kNoBarSpacing : 2.0 * r * std::sin(kPi / n); }

double Bar_Spacing_On_Length(int n, double L) { return n < 2 ? kNoBarSpacing : L / (n - 1); }

int Bar_Count_On_Circle(double s, double r) {
    const double h = 0.5 * s / r;
    return static_cast<int>(std::trunc(kPi / std::atan(h / std::sqrt(1.0 - h * h))));
}
