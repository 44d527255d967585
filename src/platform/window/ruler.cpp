// Rulers along the top and left edges of a viewport (contracts in ruler.h).

#include "platform/window/ruler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/window/drawing.h"
#include "platform/window/fonts.h"

namespace {

// Keeps one set of ruler settings for the whole run and paints two tick bands from it. The setters
// only store values, so a change shows at the next Draw_Lineal. That call fills both bands and
// runs Band_Ticks once per band, which converts the band's end pixels to values, lets Step_Of
// choose a round spacing and turns each tick value back into a pixel. Conversions and a viewport
// must therefore be set before drawing.
LinealSettings settings;
LinealCallObserver* observer = nullptr;

constexpr int kSmallFont = 4096;
constexpr int kLeastSpacing = 40;  // pixels between two numbered ticks at the least
constexpr int kMajorTick = 7, kMinorTick = 3;
constexpr int kTextBase = 12;      // base line of the numbers, from the band's outer edge
constexpr long kMostTicks = 10000;

void Tell(const char* op, const std::vector<int>& args) {
    if (observer == nullptr) return;
    std::string line = std::string(op) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + std::to_string(args[i]);
    observer->Lineal_Call(op, args, line + ")");
}

// The smallest of 1, 2, 5 times a power of ten that is at least `least`, and
// how many short steps lie between two of its ticks; false for no such step.
bool Step_Of(double least, double* step, int* parts) {
    // The negated comparison also turns away NaN, and zero, which has no logarithm.
    if (!(least > 0.0) || !std::isfinite(least)) return false;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    // The 10.0 catches remainders above 5: least 70 gives power 10, and 10, 20 and 50 fall short,
    // so the step is 100.
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= least * (1.0 - 1e-9)) {
            *step = m * power;
            *parts = m == 2.0 ? 2 : 5;
            return *step > 0.0 && std::isfinite(*step);
        }
    }
    return false;
}

// The ticks and numbers of one band over the pixels from..to along it; edge
// is the band's inner edge, outer its outer one.
void Band_Ticks(bool across, int from, int to, int edge, int outer, LinealToPixel to_pixel,
                LinealFromPixel to_value) {
    if (to <= from) return;
    const double a = to_value(from), b = to_value(to);
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    double step = 0.0;
    int parts = 0;
    // With 400 pixels showing values 0 to 40, least is 40 * 40 / 400 = 4, so step is 5, parts 5
    // and minor 1: numbers stand 50 pixels apart.
    if (!Step_Of(kLeastSpacing * std::fabs(b - a) / (to - from), &step, &parts)) return;
    const double minor = step / parts;
    // Ticks are counted in whole multiples of minor. Values may fall as pixels rise, hence min and
    // max; the 1e-9 keeps an end tick that rounding pushed just outside.
    const double first = std::ceil(std::min(a, b) / minor - 1e-9), last = std::floor(std::max(a, b) / minor + 1e-9);
    // Must precede the casts to long; written negated so that NaN also returns.
    if (!(last - first < kMostTicks)) return;
    // Step 0.5 has logarithm -0.3, floored to -1, giving one decimal; steps of 1 or more give
    // none.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    for (long k = static_cast<long>(first); k <= static_cast<long>(last); ++k) {
        const int p = to_pixel(k * minor);
        if (p < from || p > to) continue;
        const bool major = k % parts == 0;
        const int length = major ? kMajorTick : kMinorTick;
        if (across) pxLine(p, edge, p, edge - length);
        else pxLine(edge, p, edge - length, p);
        if (!major) continue;
        char text[32];
        const int n = std::snprintf(text, sizeof text, "%.*f", decimals, k * minor);
        // snprintf returns the full length wanted, so a number too long for the buffer is left out
        // while its tick stays.
        if (n <= 0 || n >= static_cast<int>(sizeof text)) continue;
        const int w = pxQTxX(text, n);
        if (across) pxText(p - w / 2, outer + kTextBase, text, n);
        else pxBTxt(outer + kTextBase, p + w / 2, outer + kTextBase, p + w / 2, text, n, kTextUp);
    }
}

}  // namespace

void Set_Lineal_Type(int type) {
    settings.type = type;
    Tell("Set_Lineal_Type", {type});
}

void Set_Lineal_Color(int colour_1, int colour_2, int mode) {
    settings.colour_1 = colour_1, settings.colour_2 = colour_2, settings.colour_mode = mode;
    Tell("Set_Lineal_Color", {colour_1, colour_2, mode});
}

void Set_Lineal_Viewport(int mode, int x1, int y1, int x2, int y2) {
    settings.viewport_mode = mode;
    settings.left = std::min(x1, x2), settings.right = std::max(x1, x2);
    settings.top = std::min(y1, y2), settings.bottom = std::max(y1, y2);
    Tell("Set_Lineal_Viewport", {mode, x1, y1, x2, y2});
}

void Set_Lineal_Transform(LinealToPixel to_column, LinealToPixel to_row, LinealFromPixel from_column,
                          LinealFromPixel from_row) {
    settings.to_column = to_column, settings.to_row = to_row;
    settings.from_column = from_column, settings.from_row = from_row;
    Tell("Set_Lineal_Transform", {});
}

void Draw_Lineal() {
    // Reported before the checks, so an observer also sees calls that draw nothing.
    Tell("Draw_Lineal", {});
    const LinealSettings& s = settings;
    if (!s.to_column || !s.to_row || !s.from_column || !s.from_row) return;
    // The starting viewport (right and bottom -1) ends here too.
    if (s.right - s.left < kLinealBand || s.bottom - s.top < kLinealBand) return;
    int former = 0;
    pxQFgc(&former);
    Pop_RFont(kSmallFont);
    const int inner_top = s.top + kLinealBand - 1, inner_left = s.left + kLinealBand - 1;
    pxFgc(s.colour_1);
    pxRect(s.left, s.top, s.right, inner_top);
    pxRect(s.left, inner_top + 1, inner_left, s.bottom);
    pxFgc(s.colour_2);
    pxLine(inner_left, inner_top, s.right, inner_top);
    pxLine(inner_left, inner_top, inner_left, s.bottom);
    // Both ranges begin just past the inner edges, keeping ticks out of the shared corner.
    Band_Ticks(true, inner_left + 1, s.right, inner_top, s.top, s.to_column, s.from_column);
    Band_Ticks(false, inner_top + 1, s.bottom, inner_left, s.left, s.to_row, s.from_row);
    Push_RFont();
    pxFgc(former);
}

// The reference is to the live settings, so later setter calls show through it.
const LinealSettings& Lineal_Settings() { return settings; }

// The observer stays installed.
void Reset_Lineal() { settings = LinealSettings{}; }

void Set_Lineal_Call_Observer(LinealCallObserver* o) { observer = o; }
LinealCallObserver* Lineal_Call_Observer() { return observer; }
