// The factor α of EN 1993-1-8 Figure 6.11 for a bolt row beside a stiffener
// or a beam flange.
//
// The curves of the figure have one closed form: for a curve α,
//   λ1,lim = 1.25 / (α - 2.75),  λ2,lim = α·λ1,lim / 2,
//   λ1(λ2) = λ1,lim + (1 - λ1,lim)·((λ2,lim - λ2)/λ2,lim)^(α/√2)  (λ2 < λ2,lim)
//   λ1(λ2) = λ1,lim                                                 (beyond).
// A point (λ1, λ2) above the curve 4.45 takes 4.45, below the curve 8 takes
// 8; between, α is found by bisection. Should that fail, the digitised curves
// of the figure are read, and where they do not apply a fine search over α
// takes the nearest curve.

#include <cmath>

#include "base/cp850.h"
#include "component/tstub_lengths.h"
#include "component/tstub_text.h"
#include "listout/report_markup.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// λ1 of curve alpha at λ2; the knee lies at λ2,lim less the tolerance.
double Curve_At(double alpha, double lambda2, double knee_tolerance) {
    const double l1_lim = 1.25 / (alpha - 2.75);
    const double l2_lim = alpha * l1_lim / 2.0;
    if (lambda2 >= l2_lim - knee_tolerance) return l1_lim;
    return l1_lim + (1.0 - l1_lim) * std::pow((l2_lim - lambda2) / l2_lim, alpha / kSqrt2);
}

// Figure 6.11 as a table: λ1 of the curves (columns) at λ2 = 0.0 .. 1.4.
constexpr int kCurves = 9;
constexpr double kCurveAlpha[kCurves] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};
constexpr double kAlphaTable[15][kCurves] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.50, 0.60, 0.68, 0.73, 0.80, 0.84, 0.90, -1},
    {0.29, 0.40, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.30, 0.40, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.40, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.70, 0.73},
};

enum class AlphaSource { None, Computed, Table, Search };

// α by bisection between the curves 4.45 and 8; 0 when it does not converge.
double Alpha_By_Bisection(double lambda1, double lambda2) {
    double low = 4.45, high = 8.0;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (low + high);
        const double l1 = Curve_At(mid, lambda2, 0.0);
        if (std::fabs(l1 - lambda1) / lambda1 < 0.001) return mid;
        if (l1 <= lambda1) {
            high = mid;
        } else {
            low = mid;
        }
    }
    return 0.0;
}

// The nearest curve from α = 2.76 upward in steps of 0.0001; -1 when no curve
// comes within 0.001.
double Alpha_By_Search(double lambda1, double lambda2) {
    double best_alpha = -1.0, best_diff = 1e30;
    for (int i = 0; i < 100000; ++i) {
        const double alpha = 2.76 + 0.0001 * i;
        const double diff = std::fabs(Curve_At(alpha, lambda2, 0.001) - lambda1);
        if (diff < best_diff) {
            best_diff = diff;
            best_alpha = alpha;
        }
        if (diff < 0.0001) break;
    }
    return best_diff < 0.001 ? best_alpha : -1.0;
}

}  // namespace

double TStub_Alpha_Curve(double alpha, double lambda2) { return Curve_At(alpha, lambda2, 0.0); }

double TStub_Alpha_From_Table(double lambda1, double lambda2) {
    if (lambda1 > 0.9 || lambda2 < 0.02 || lambda2 > 1.4) return -1.0;
    if (lambda1 < 0.23) lambda1 = 0.23;
    int r = 14;
    for (int k = 1; k <= 14; ++k) {
        if (lambda2 < 0.1 * k) {
            r = k;
            break;
        }
    }
    const double t = (lambda2 - 0.1 * (r - 1)) / 0.1;
    double alpha = 4.45;  // where no curve matches
    double previous = -1.0;  // λ1 of the neighbouring curve of higher α
    for (int c = 0; c < kCurves; ++c) {
        const double below = kAlphaTable[r - 1][c], above = kAlphaTable[r][c];
        if (below < 0.0 || above < 0.0) {
            previous = -1.0;
            continue;
        }
        const double value = below + t * (above - below);
        if (std::fabs(value - lambda1) <= 0.01) {
            alpha = kCurveAlpha[c];
            break;
        }
        if (lambda1 < value) {
            if (c == 0) {
                alpha = 8.0;
            } else if (previous > 0.01) {
                alpha = kCurveAlpha[c - 1] +
                        (lambda1 - previous) / (value - previous) * (kCurveAlpha[c] - kCurveAlpha[c - 1]);
            }
            break;
        }
        previous = value;
    }
    if (alpha < 4.45) alpha = 4.45;
    if (alpha > 8.0) alpha = 8.0;
    return alpha;
}

double TStub_Alpha_Factor(FILE* list, int level, double m, double e, double m2) {
    if (m < 0.001 || e < 0.001) return -1.0;
    const double lambda1 = m / (m + e);
    const double lambda2 = m2 / (m + e);
    const bool print = list && level >= 1;
    const bool detail = list && level >= 2;
    if (print) {
        VuzWrt_Printf(list, cp850("%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche"), Lib_Line_Prefix);
        if (detail) {
            VuzWrt_Printf(list, ":\n");
            TStub_Indent(0.3);
            VuzWrt_Printf(list, cp850("%sEingabewerte λ╬\\1╬r = m / (m+e) = %.3lf,  λ╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf"),
                          Lib_Line_Prefix, lambda1, lambda2);
        }
    }

    double alpha = -1.0;
    AlphaSource source = AlphaSource::None;
    if (lambda1 >= Curve_At(4.45, lambda2, 0.0)) {
        alpha = 4.45;
        source = AlphaSource::Computed;
    } else if (lambda1 <= Curve_At(8.0, lambda2, 0.0)) {
        alpha = 8.0;
        source = AlphaSource::Computed;
    } else if (const double bisected = Alpha_By_Bisection(lambda1, lambda2); bisected > 0.0) {
        alpha = bisected;
        source = AlphaSource::Computed;
    } else if (const double read = TStub_Alpha_From_Table(lambda1, lambda2); read > 0.0) {
        alpha = read;
        source = AlphaSource::Table;
    } else if (const double searched = Alpha_By_Search(lambda1, lambda2); searched > 0.0) {
        alpha = searched;
        source = AlphaSource::Search;
    }

    if (source != AlphaSource::None) {
        if (print) {
            if (detail) VuzWrt_Printf(list, cp850("  ⇒ "));
            VuzWrt_Printf(list, cp850(" α = %.2lf"), alpha);
            if (source == AlphaSource::Computed) {
                VuzWrt_Printf(list, " (berechnet)");
            } else if (source == AlphaSource::Table) {
                VuzWrt_Printf(list, " (s. Bild 6.11)");
            } else {
                VuzWrt_Printf(list, cp850(" (Näherung der Kurven von Bild 6.11 nach der Fachliteratur)"));
            }
            VuzWrt_Printf(list, "\n");
        }
    } else if (list) {
        if (level < 1) {
            VuzWrt_Printf(list, cp850("%sBeiwert α für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !\n"),
                          Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, cp850("\n%sBeiwert α nicht ermittelbar !\n"), Lib_Line_Prefix);
        }
    }
    if (detail) TStub_Indent(-0.3);
    return alpha;
}
