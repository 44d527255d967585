// Member value diagram: record, copy, free and drawing.
//
// The drawing works in the member's frame: the member is turned onto the
// local x axis, each station's foot lies on it at its position and its
// diagram point value scale times the value across it (negated with flip),
// and everything is turned back. The area runs through the diagram points in
// station order and closes over the member's end and start. A station is a
// turning point where the difference to the next value changes sign against
// the difference before it (the first station counts as following a rise).

#include "listout/member_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figure_commands.h"
#include "listout/graphic_text.h"

namespace {

// A counted array of n zeros.
double* New_Zeros(int n) {
    return static_cast<double*>(Mem_Realloc(nullptr, static_cast<size_t>(n) * sizeof(double), 1));
}

// Resizes the counted array to n doubles and copies them from the source; a
// missing source gives zeros.
void Copy_Array(double** array, const double* source, int n) {
    const size_t bytes = static_cast<size_t>(n) * sizeof(double);
    *array = static_cast<double*>(Mem_Realloc(*array, bytes, 0));
    if (source != nullptr) {
        std::memmove(*array, source, bytes);
    } else {
        std::memset(*array, 0, bytes);
    }
}

// The circled sign of a turning point at (x, y), diameter d world units.
void Circled_Sign(double x, double y, double d, double value) {
    VuzGraf_SetColour(0);
    if (Fig_Colours_On()) VuzGraf_Disc(x, y, d);
    Fig_Pen(1);
    VuzGraf_Arc(x, y, d, 0.0, 360.0);
    VuzGraf_TextAlignedF(x, y, 4, 4, "%c", value >= 0.0 ? '+' : '-');
}

}  // namespace

void MemberDiagram_Init(MemberDiagram* diagram, int n) {
    if (diagram == nullptr) return;
    diagram->name[0] = '\0';
    diagram->fill_colour = 11;
    diagram->x1 = diagram->y1 = diagram->x2 = diagram->y2 = 0.0;
    diagram->fibre_line = 1;
    diagram->further_kind = 2;
    diagram->count = n;
    diagram->positions = n >= 1 ? New_Zeros(n) : nullptr;
    diagram->values = n >= 1 ? New_Zeros(n) : nullptr;
    diagram->value_scale = 1.0;
    diagram->label_offset = 0.3;
    diagram->decimals = 2;
    diagram->flip = 1;
}

void MemberDiagram_Copy(MemberDiagram* destination, const MemberDiagram* source) {
    if (destination == nullptr || source == nullptr || destination == source) return;
    std::snprintf(destination->name, sizeof destination->name, "%s", source->name);
    destination->fill_colour = source->fill_colour;
    destination->x1 = source->x1;
    destination->y1 = source->y1;
    destination->x2 = source->x2;
    destination->y2 = source->y2;
    destination->fibre_line = source->fibre_line;
    destination->further_kind = source->further_kind;
    destination->count = source->count;
    if (source->count < 1) {
        Mem_Free(&destination->positions);
        Mem_Free(&destination->values);
    } else {
        Copy_Array(&destination->positions, source->positions, source->count);
        Copy_Array(&destination->values, source->values, source->count);
    }
    destination->value_scale = source->value_scale;
    destination->label_offset = source->label_offset;
    destination->decimals = source->decimals;
    destination->flip = source->flip;
}

void MemberDiagram_Free(MemberDiagram* diagram) {
    if (diagram == nullptr) return;
    Mem_Free(&diagram->positions);
    Mem_Free(&diagram->values);
}

void VuzGraf_MemberDiagram(const MemberDiagram* d) {
    if (d == nullptr || d->positions == nullptr || d->values == nullptr) return;
    const VuzGraphicState* g = VuzGraf_State();
    const double length = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    const int n = d->count;
    if (length * g->y_scale < 0.1 || n < 1) return;

    // A, B: the outline (the diagram points, then the member's end and
    // start); C, D: the ordinates' feet; E, F: the label points.
    std::vector<double> a(n + 2), b(n + 2), c(n), dd(n), e(n), f(n);
    const double h = d->label_offset / g->y_scale;
    const double sigma = d->flip ? -1.0 : 1.0;
    a[n + 1] = d->x1, b[n + 1] = d->y1;
    a[n] = d->x2, b[n] = d->y2;
    const double alpha = Line_Angle(d->x1, d->y1, d->x2, d->y2);
    Points_To_Local(&a[n], &b[n], 2, 0.0, 0.0, alpha, 1.0);
    const double y0 = b[n + 1];
    for (int i = 0; i < n; ++i) {
        const double p = std::min(d->positions[i], length);
        c[i] = a[n + 1] + p;
        dd[i] = y0;
        a[i] = c[i];
        b[i] = y0 + d->value_scale * sigma * d->values[i];
        e[i] = c[i];
        f[i] = d->values[i] > 0.0 ? b[i] + sigma * h : b[i] - sigma * h;
    }
    Points_To_World(a.data(), b.data(), n + 2, 0.0, 0.0, alpha, 1.0);
    Points_To_World(c.data(), dd.data(), n, 0.0, 0.0, alpha, 1.0);
    Points_To_World(e.data(), f.data(), n, 0.0, 0.0, alpha, 1.0);

    VuzGraf_SaveState();
    VuzGraf_SetDash(0);
    Fig_Pen(1);
    if (d->fill_colour >= 0) VuzGraf_SetColour(d->fill_colour);
    if (Fig_Colours_On()) VuzGraf_Area(n + 2, a.data(), b.data());
    VuzGraf_Polyline(n + 2, a.data(), b.data());

    const double sign_diameter = 0.25 / g->y_scale;
    double prev = 0.0, diff = 0.0;
    for (int i = 0; i < n; ++i) {
        if (i + 1 < n) diff = d->values[i + 1] - d->values[i];
        VuzGraf_Line(c[i], dd[i], a[i], b[i]);
        const bool turning = (prev < 0.0 && diff >= 0.0) || (prev >= 0.0 && diff < 0.0);
        if (i == 0 || i == n - 1 || turning) {
            char text[400];
            std::snprintf(text, sizeof text, "%.*f", d->decimals, d->values[i]);
            VuzGraf_TextAlignedF(e[i], f[i], 4, 4, "%s", text);
        }
        if (turning) {
            Circled_Sign((c[i] + a[i]) / 2.0, (dd[i] + b[i]) / 2.0, sign_diameter, d->values[i]);
        }
        prev = diff;
    }

    VuzGraf_SetDash(0);
    Fig_Pen(3);
    VuzGraf_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->fibre_line) {
        // 0.1 cm beside the member on its local right side.
        double fx[2] = {d->x1, d->x2}, fy[2] = {d->y1, d->y2};
        Points_To_Local(fx, fy, 2, 0.0, 0.0, alpha, 1.0);
        fy[0] -= 0.1 / g->y_scale;
        fy[1] -= 0.1 / g->y_scale;
        Points_To_World(fx, fy, 2, 0.0, 0.0, alpha, 1.0);
        Fig_Pen(1);
        VuzGraf_SetDash(1);
        VuzGraf_Line(fx[0], fy[0], fx[1], fy[1]);
    }
    VuzGraf_RestoreState();
}
