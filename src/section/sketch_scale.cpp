// Sketch scale and outline helpers; see sketch_scale.h.

#include "section/sketch_scale.h"

#include <cmath>

namespace {

struct SketchScale {
    float scale = 1.0f;
    float left = 0.0f;
    float top = 0.0f;
    int x0 = 0;
    int y0 = 0;
};

SketchScale sketch_scale;

int Nearest(double v) {
    if (!(std::fabs(v) < 2.0e9)) return v > 0.0 ? 2000000000 : -2000000000;  // also NaN
    return static_cast<int>(std::lround(v));
}

// An outline longer than this is taken as a broken chain.
constexpr int kMaxOutlinePoints = 1000000;

}  // namespace

void Set_Sketch_Scale(float scale, float left, float top, int x0, int y0) {
    sketch_scale = SketchScale{scale, left, top, x0, y0};
}

void Reset_Sketch_Scale() { sketch_scale = SketchScale{}; }

int Sketch_To_Pixel_X(double v) {
    const SketchScale& s = sketch_scale;
    return Nearest((v - s.left) * s.scale + s.x0);
}

int Sketch_To_Pixel_Y(double v) {
    const SketchScale& s = sketch_scale;
    return Nearest((s.top - v) * s.scale + s.y0);
}

double Pixel_X_To_Sketch(int p) {
    const SketchScale& s = sketch_scale;
    if (s.scale == 0.0f) return s.left;
    return (p - s.x0) / static_cast<double>(s.scale) + s.left;
}

double Pixel_Y_To_Sketch(int p) {
    const SketchScale& s = sketch_scale;
    if (s.scale == 0.0f) return s.top;
    return s.top - (p - s.y0) / static_cast<double>(s.scale);
}

int Point_In_Outline(const OutlinePoint* first, double y, double z) {
    if (first == nullptr) return 0;
    const double Y = std::round(1000.0 * y), Z0 = std::round(1000.0 * z), Z = Z0 + 0.5;
    int crossings = 0, count = 0;
    for (const OutlinePoint* p = first; p != nullptr; p = p->next) {
        if (++count > kMaxOutlinePoints) return 0;
        const double Yi = std::round(1000.0 * p->y), Zi = std::round(1000.0 * p->z);
        if (std::fabs(Y - Yi) <= 1.0 && std::fabs(Z0 - Zi) <= 1.0) return 0;
        const OutlinePoint* q = (p->next != nullptr && p->next != first) ? p->next : first;
        const double Yn = std::round(1000.0 * q->y), Zn = std::round(1000.0 * q->z);
        if ((Zi < Z) != (Zn < Z)) {
            const double Yc = Yi + (Z - Zi) / (Zn - Zi) * (Yn - Yi);
            if (Yc < Y) ++crossings;
        }
        if (p->next == first) break;
    }
    return crossings % 2;
}
