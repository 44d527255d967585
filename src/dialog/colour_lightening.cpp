// Colour lightening (see colour_lightening.h): RGB to hue, saturation and
// lightness, the lightness scaled, and back through the six sextants of the
// hue. All arithmetic is in doubles; the hue's sextant tests compare the
// scaled channels exactly.

#include "dialog/colour_lightening.h"

#include <algorithm>

#include "platform/window/colours.h"

namespace {

constexpr double kByteScale = 0.00392156862745098;  // 1/255
constexpr double kSixth = 0.16666666666666666;

int Channel(double value) {
    const double scaled = value * 255;
    const int rounded = static_cast<int>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
    // A lightness above 1 would give channels above 255 otherwise.
    return std::clamp(rounded, 0, 255);
}

}  // namespace

void Lighten_RGB(int* r, int* g, int* b, double percent) {
    const double R = *r * kByteScale, G = *g * kByteScale, B = *b * kByteScale;
    const double mx = std::max({R, G, B}), mn = std::min({R, G, B});
    const double l = (mx + mn) / 2;
    double h = 0, s = 0;
    if (l > 0 && mx - mn > 0) {
        const double d = mx - mn;
        double t = mx + mn;
        if (t > 1) t = 2 - t;
        s = d / t;
        const double rr = (mx - R) / d, gg = (mx - G) / d, bb = (mx - B) / d;
        if (R == mx) h = (G == mn) ? 5 + bb : 1 - gg;
        else if (G == mx) h = (B == mn) ? 1 + rr : 3 - bb;
        else h = (R == mn) ? 3 + gg : 5 - rr;
        h *= kSixth;
    }
    const double L = l * (1 + percent * 0.01);
    const double v = L <= 0.5 ? L * (1 + s) : L + s - L * s;
    if (v <= 0) {
        *r = *g = *b = 0;
        return;
    }
    const double m = 2 * L - v;
    int sextant = static_cast<int>(h * 6);
    double f = h * 6 - sextant;
    if (sextant >= 6) {
        sextant = 5;
        f = 1;
    }
    const double w = f * (v - m), mid1 = m + w, mid2 = v - w;
    double nr = v, ng = m, nb = mid2;  // sextant 5
    switch (sextant) {
    case 0: nr = v, ng = mid1, nb = m; break;
    case 1: nr = mid2, ng = v, nb = m; break;
    case 2: nr = m, ng = v, nb = mid1; break;
    case 3: nr = m, ng = mid2, nb = v; break;
    case 4: nr = mid1, ng = m, nb = v; break;
    default: break;
    }
    *r = Channel(nr);
    *g = Channel(ng);
    *b = Channel(nb);
}

int Lighten_Colour_Index(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
