// The sketch primitives of the printed drawings; see sketch_primitives.h.

#include "drawing/sketch_primitives.h"

#include <cmath>

#include "base/cp850.h"
#include "base/fixed_number.h"
#include "base/stream_print.h"
#include "component/bolt_group.h"
#include "drawing/plot_palette.h"
#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxPolygonCorners = 64;
constexpr int kArcPoints = 33;  // one full circle at 11.25 degrees

}  // namespace

void Write_Sketch_Width(int width) {
    // " 4 %d\n", put together here: every sketch line writes one.
    char text[3 + kIntNumberSize + 1] = {' ', '4', ' '};
    char* end = Int_Number(text + 3, width);
    *end++ = '\n';
    Stream_Write(VuzGraf_Stream(), text, static_cast<std::size_t>(end - text));
}

void Write_Solid_Line_Command() { Stream_Printf(VuzGraf_Stream(), " 38 %d %s %d\n", 0, " ", 0); }

void Write_Dashed_Line_Command() {
    Stream_Printf(VuzGraf_Stream(), " 38 %d %s %d\n", 2, "0.03 0.05", 0);
}

void Sketch_Line(double x1, double y1, double x2, double y2, int colour, int width) {
    LabelPartsSpan parts;  // what it draws is a part
    if ((colour | width) < 0) return;
    VuzGraf_SaveState();
    Set_Sketch_Colour(colour);
    Write_Sketch_Width(width);
    VuzGraf_Line(x1, y1, x2, y2);
    VuzGraf_RestoreState();
}

void Sketch_Circle(double x, double y, double r, int fill_colour, int list_colour, int width,
                   int line_colour) {
    LabelPartsSpan parts;  // what it draws is a part
    VuzGraf_SaveState();
    if (fill_colour >= 0) {
        Set_Sketch_Colour(fill_colour);
        VuzGraf_SetColour(list_colour);
        VuzGraf_Disc(x, y, 2.0 * r);
    }
    if (width >= 0) {
        Write_Sketch_Width(width);
        Set_Sketch_Colour(line_colour);
    }
    VuzGraf_Arc(x, y, 2.0 * r, 0.0, 360.0);
    VuzGraf_RestoreState();
}

void Sketch_Polygon_Ring(double x, double y, double outer_radius, double inner_radius, int n,
                         int fill_colour, int list_colour, int width, int line_colour) {
    LabelPartsSpan parts;  // what it draws is a part
    if (fill_colour < 0 || n < 1 || n > kMaxPolygonCorners) return;
    if (width < 0 && line_colour < 0) return;
    const double a = 2.0 * kPi / n;
    const double R = outer_radius, r = inner_radius;
    const bool ring = (0.0 < r && r < R) || (R < r && r < 0.0);

    // Outer vertices 0..n-1; in ring mode outer 0 again, inner 0, inner n-1
    // down to 1 and inner 0 again, so the hole runs the other way round.
    double px[2 * kMaxPolygonCorners + 2], py[2 * kMaxPolygonCorners + 2];
    for (int k = 0; k < n; ++k) {
        px[k] = x + R * std::cos(k * a);
        py[k] = y + R * std::sin(k * a);
    }
    int count = n;
    if (ring) {
        px[n] = px[0];
        py[n] = py[0];
        px[n + 1] = x + r;
        py[n + 1] = y;
        for (int k = n - 1, i = n + 2; k >= 1; --k, ++i) {
            px[i] = x + r * std::cos(k * a);
            py[i] = y + r * std::sin(k * a);
        }
        px[2 * n + 1] = px[n + 1];
        py[2 * n + 1] = py[n + 1];
        count = 2 * n + 2;
    }

    VuzGraf_SaveState();
    Set_Sketch_Colour(fill_colour);
    VuzGraf_SetColour(list_colour);
    VuzGraf_FilledArea(count, px, py);
    if (width >= 0 && line_colour >= 0) {
        Set_Sketch_Colour(line_colour);
        Write_Sketch_Width(2);  // the width argument only switches the outline on
        for (int k = 1; k <= n; ++k) VuzGraf_Line(px[k - 1], py[k - 1], px[k % n], py[k % n]);
        if (ring) {
            for (int i = n + 2; i <= 2 * n + 1; ++i) VuzGraf_Line(px[i - 1], py[i - 1], px[i], py[i]);
            VuzGraf_Line(px[2 * n + 1], py[2 * n + 1], px[n + 1], py[n + 1]);
        }
    }
    VuzGraf_RestoreState();
}

void Sketch_Band(double x1, double y1, double x2, double y2, double band_width, int centre_line) {
    LabelPartsSpan parts;  // what it draws is a part
    if (std::fabs(band_width) < 0.01) {
        VuzGraf_Line(x1, y1, x2, y2);
        return;
    }
    const double t = std::atan2(y2 - y1, x2 - x1);
    const double s = std::sin(t), c = std::cos(t), h = band_width / 2.0;
    if (centre_line != 0) VuzGraf_Line(x1, y1, x2, y2);
    const double bx[4] = {x1 - s * h, x2 - s * h, x2 + s * h, x1 + s * h};
    const double by[4] = {y1 + c * h, y2 + c * h, y2 - c * h, y1 - c * h};
    VuzGraf_FilledArea(4, bx, by);
}

void Sketch_Arc_Band(double x, double y, double r, double start, double sweep, int fill_colour,
                     int list_colour, int line_colour, double band_width, int centre_line) {
    LabelPartsSpan parts;  // what it draws is a part
    if (!(sweep >= 0.001)) return;
    VuzGraf_SaveState();
    const int i0 = Round_Int(start * 0.08888888888888889);
    const int i1 = Round_Int((start + sweep) * 0.08888888888888889);
    // A sweep beyond one circle would need more points than the arc holds:
    // it is cut to one full circle from its start.
    long long span = static_cast<long long>(i1) - i0 + 1;
    if (span > kArcPoints) span = kArcPoints;
    const int count = span < 1 ? 1 : static_cast<int>(span);
    double px[kArcPoints], py[kArcPoints];
    for (int j = 0; j < count; ++j) {
        const double t = (i0 + j) * kPi / 16.0;
        px[j] = x - r * std::cos(t);
        py[j] = y + r * std::sin(t);
    }
    if (fill_colour >= 0) {
        Set_Sketch_Colour(fill_colour);
        VuzGraf_SetColour(list_colour);
        VuzGraf_FilledArea(count, px, py);
    }
    if (line_colour >= 0) {
        Set_Sketch_Colour(line_colour);
        VuzGraf_SetColour(64);
        for (int j = 1; j < count; ++j) {
            Sketch_Band(px[j - 1], py[j - 1], px[j], py[j], band_width, centre_line);
        }
    }
    VuzGraf_RestoreState();
}

void Sketch_Bar_Label(double x, double y, int count, double diameter, double spacing) {
    const double D = 10.0 * diameter;
    if (diameter < 0.001) return;
    const bool with_count = count > 0, with_spacing = spacing > 0.01;
    if (!with_count && !with_spacing) return;
    const int Di = Round_Int(D);
    const bool whole = std::fabs(Di - D) < 0.01;

    char label[96];
    const char* mask = "";
    if (with_count && with_spacing) {
        if (whole) {
            std::snprintf(label, sizeof label, cp850("%d⌀%d/%.0lf"), count, Di, spacing);
            mask = "    ";
        } else {
            std::snprintf(label, sizeof label, cp850("%d⌀%.1lf/%.1lf"), count, D, spacing);
            mask = "     ";
        }
    } else if (with_count) {
        if (whole) {
            std::snprintf(label, sizeof label, cp850("%d⌀%d"), count, Di);
            mask = "   ";
        } else {
            std::snprintf(label, sizeof label, cp850("%d⌀%.1lf"), count, D);
            mask = "    ";
        }
    } else {
        if (whole) {
            std::snprintf(label, sizeof label, cp850("⌀%d/%.0lf"), Di, spacing);
            mask = "   ";
        } else {
            std::snprintf(label, sizeof label, cp850("⌀%.1lf/%.1lf"), D, spacing);
            mask = "    ";
        }
    }
    VuzGraf_SaveState();
    VuzGraf_BoxedText(x, y, 0.2, mask);
    Set_Sketch_Colour(Plot_Line_Colour);
    VuzGraf_TextCentred(x, y, label);
    VuzGraf_RestoreState();
}
