// Value profile over explicit or evenly spaced positions.
//
// Values map across the rectangle from X0 = x1 + h - 0.04 to x2 (the room
// left of X0 holds the title). The area closes at its first and last
// position on the base line: the left edge when no value is negative, the
// zero line when the values change sign, the right edge when none is
// positive. The tick spacing is a round number near half the value range;
// its multiples are formed as integer multiples of the rounded digits, so
// that a tick at the end of the range is not lost to a rounding error.

#include "listout/value_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figure_commands.h"
#include "listout/graphic_text.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxValues = 100;
constexpr double kFlat = 0.00001;  // a value range below this counts as none

const char* Text_Or_Empty(const char* text) { return text != nullptr ? text : ""; }

// Which side of the base line the values lie on.
enum class Sides { kNotNegative, kBoth, kNotPositive };

// The tick spacing: value(j) is the j-th multiple, written with decimals.
struct TickStep {
    double digits = 0.0;  // the rounded leading digits, a whole number
    double power = 1.0;   // multiply by it (or divide, when divide is set)
    bool divide = false;
    int decimals = 0;
    double value(long j) const { return divide ? j * digits / power : j * digits * power; }
};

TickStep Tick_Step(double range) {
    const double r = range / 2.0;
    TickStep t;
    if (range > 0.0000002 && range < 2.0) {
        int k = 1;
        while (k < 999 && !(r * std::pow(10.0, k - 1) >= 0.1)) ++k;
        t.power = std::pow(10.0, k);
        t.digits = std::floor(r * t.power + 0.0001);
        t.divide = true;
        t.decimals = k;
    } else if (range > 20.0) {
        int m = 1;
        while (m < 9999 && !(r / std::pow(10.0, m - 1) <= 100.0)) ++m;
        t.power = std::pow(10.0, m);
        t.digits = std::floor(r / t.power + 0.0001);
    } else {
        t.digits = std::floor(r + 0.0001);
    }
    return t;
}

// One tick on the value axis at x with its number above it.
void Tick(double x, double top, double h, int decimals, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    VuzGraf_Line(x, top - 0.06, x, top + 0.06);
    VuzGraf_TextRotatedCentred(x, top + 0.06 + 0.02 + 0.4 * h, text);
}

// Everything both forms share once the rectangle is accepted and the
// positions are mapped to heights py[0..n). bottom is y1 after the caption's
// room; even selects the evenly spaced form's lines, title and caption.
void Draw_Profile(double x1, double bottom, double x2, double y2, const double* py,
                  double* values, int n, const char* title, const char* caption, double h,
                  bool even) {
    const double w = (x2 + 0.04) - (x1 + h);
    VuzGraf_SaveState();

    double v_min = *std::min_element(values, values + n);
    double v_max = *std::max_element(values, values + n);
    double range = v_max - v_min;
    bool all_zero = false;
    if (std::fabs(range) < kFlat) {
        values[0] = 0.0;
        values[n - 1] = 0.0;
        if (v_max > 0.0) {
            v_min = 0.0;
            range = v_max;
        } else if (v_min < 0.0) {
            v_max = 0.0;
            range = -v_min;
        } else {
            all_zero = true;
        }
    }
    const double f = all_zero ? 1.0 : w / range;
    const double x0 = x1 + h - 0.04;
    auto X = [&](double v) { return x0 + (v - v_min) * f; };
    const Sides sides = v_min >= 0.0 ? Sides::kNotNegative
                        : v_max > 0.0 ? Sides::kBoth
                                      : Sides::kNotPositive;

    // The outline: the closing point at the first position, one point per
    // value, the closing point at the last position.
    double close_x = x2;
    if (!all_zero && sides == Sides::kNotNegative) close_x = x0;
    if (sides == Sides::kBoth) close_x = X(0.0);
    double ox[kMaxValues + 2], oy[kMaxValues + 2];
    ox[0] = close_x, oy[0] = py[0];
    for (int i = 0; i < n; ++i) ox[i + 1] = X(values[i]), oy[i + 1] = py[i];
    ox[n + 1] = close_x, oy[n + 1] = py[n - 1];
    const double left = *std::min_element(ox, ox + n + 2);
    const double right = *std::max_element(ox, ox + n + 2);
    const double low = even ? bottom : *std::min_element(oy, oy + n + 2);
    const double high = even ? y2 : *std::max_element(oy, oy + n + 2);

    VuzGraf_SetColour(11);
    Fig_Line_Width(0.015);
    if (range > kFlat) {
        if (Fig_Colours_On()) VuzGraf_Area(n + 2, ox, oy);
        VuzGraf_Polyline(n + 2, ox, oy);
    }

    Fig_Line_Width(0.04);
    const double base_x = sides == Sides::kNotNegative ? left
                          : sides == Sides::kBoth      ? X(0.0)
                                                       : right;
    VuzGraf_Line(base_x, low, base_x, high);
    VuzGraf_Line(left, high, left + range * f, high);

    Fig_Line_Width(0.01);
    const TickStep step = Tick_Step(range);
    VuzGraf_SetTextAngle(0.0);
    Fig_Text_Setting_8(6);
    Fig_Text_Height(0.8 * h);
    const bool ticks = range > kFlat && step.digits >= 1.0 && std::isfinite(step.value(1));
    if (ticks && sides == Sides::kNotNegative) {
        for (long j = 1; step.value(j) <= v_max; ++j) {
            if (step.value(j) > v_min) Tick(X(step.value(j)), high, h, step.decimals, step.value(j));
        }
    } else if (ticks) {
        if (sides == Sides::kBoth) {
            VuzGraf_TextRotatedCentred(X(0.0), high + 0.06 + 0.02 + 0.4 * h, "0");
        }
        for (long j = 1; -step.value(j) >= v_min; ++j) {
            Tick(X(0.0) - step.value(j) * f, high, h, step.decimals, -step.value(j));
        }
        for (long j = 1; sides == Sides::kBoth && step.value(j) <= v_max; ++j) {
            Tick(X(0.0) + step.value(j) * f, high, h, step.decimals, step.value(j));
        }
    }

    // The title stands vertically beside the base line, outside the area.
    Stream_Printf(VuzGraf_Stream(), " 7 %d\n", 7);
    VuzGraf_SetColour(0);
    Stream_Printf(VuzGraf_Stream(), " 23 %d %d\n", 1, 0);
    const double title_x = sides == Sides::kNotNegative ? left - 0.04 - 0.8 * h
                           : sides == Sides::kBoth      ? X(0.0) - 0.04 - 0.8 * h
                                                        : right + 0.04 + 0.8 * h;
    const double middle = (low + high) / 2.0;
    if (even) {
        VuzGraf_TextCentredVertical(title_x, middle, Text_Or_Empty(title));
    } else {
        Fig_Text_Height(h);
        VuzGraf_SetTextAngle(kPi / 2.0);
        VuzGraf_TextRotatedCentred(title_x, middle, Text_Or_Empty(title));
    }
    VuzGraf_SetTextAngle(0.0);
    if (caption != nullptr && caption[0] != '\0') {
        if (even) {
            VuzGraf_TextCentred((x0 + x2) / 2.0, bottom - 0.95 * h, caption);
        } else {
            VuzGraf_TextRotatedCentred((left + right) / 2.0, low - 0.95 * h, caption);
        }
    }
    VuzGraf_RestoreState();
}

// The rectangle less the caption's room below; false when it leaves too
// little room for the values or the positions.
bool Accept_Rectangle(double x1, double* y1, double x2, double y2, const char* caption,
                      double h) {
    if (caption != nullptr && caption[0] != '\0') *y1 += 1.3 * h;
    const double w = (x2 + 0.04) - (x1 + h);
    return !(w < 0.1) && !(y2 - *y1 < 0.1);
}

}  // namespace

int VuzGraf_ValueProfile(double x1, double y1, double x2, double y2, const double* positions,
                         double* values, int n, const char* title, const char* caption,
                         double h) {
    if (n < 2 || n > kMaxValues || positions == nullptr || values == nullptr) return 0;
    const double p_min = *std::min_element(positions, positions + n);
    const double p_max = *std::max_element(positions, positions + n);
    if (!(p_max - p_min >= 0.1)) return 0;
    if (!Accept_Rectangle(x1, &y1, x2, y2, caption, h)) return 0;
    double py[kMaxValues];
    for (int i = 0; i < n; ++i) py[i] = y1 + (positions[i] - p_min) * (y2 - y1) / (p_max - p_min);
    Draw_Profile(x1, y1, x2, y2, py, values, n, title, caption, h, false);
    return 1;
}

int VuzGraf_ValueProfileEven(double x1, double y1, double x2, double y2, double p_from,
                             double p_to, double* values, int n, const char* title,
                             const char* caption, double h) {
    if (n < 2 || n > kMaxValues || values == nullptr) return 0;
    if (!(p_to - p_from >= 0.1)) return 0;
    if (!Accept_Rectangle(x1, &y1, x2, y2, caption, h)) return 0;
    double py[kMaxValues];
    for (int i = 0; i < n; ++i) py[i] = y1 + i * (y2 - y1) / (n - 1);
    Draw_Profile(x1, y1, x2, y2, py, values, n, title, caption, h, true);
    return 1;
}
