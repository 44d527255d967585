// Bolt symbols of the scaled connection drawing. Each symbol is a fixed
// sequence of graphic commands: colour (20), style (4), polygon (18) with
// its points.

#include "typified/typcon_bolt_symbols.h"

#include <cstdio>

#include "base/stream_print.h"
#include "platform/window/colours.h"
#include "typified/typcon_record.h"

namespace {

// Writes bolt symbols as plain text commands to the module's plot stream and keeps a small set of
// looked-up window colours. TypCon_Drawing_Geometry picks one of three views, whose helpers scale
// their polygons by d around the point (u, v). The colour functions are separate from this: the
// symbols use fixed colour numbers, while TypCon_Init_Drawing_Colours fills the shared colours
// once until a reset.
bool colours_done = false;
TypConDrawingColours colours{};

struct Point {
    double u, v;
};

void Polygon(FILE* out, const Point* points, int n) {
    Stream_Printf(out, "18 %d\n", n);
    for (int i = 0; i < n; ++i) Stream_Printf(out, " %.2f %.2f\n", points[i].u, points[i].v);
}

// A rectangle from u1 to u2 and v1 to v2, written counter-clockwise from
// (u1, v1).
void Box(FILE* out, double u1, double v1, double u2, double v2) {
    const Point p[4] = {{u1, v1}, {u2, v1}, {u2, v2}, {u1, v2}};
    Polygon(out, p, 4);
}

// Two nested hexagons with corners on the v axis; 0.433 is half of cos 30°. For d = 20 the outer
// corners lie at v ± 10 and u ± 8.66.
void Head_From_Above(FILE* out, double d, double u, double v) {
    Stream_Printf(out, " 4 2\n20 43\n");
    const Point outer[6] = {{u + 0.433 * d, v - 0.25 * d}, {u, v - 0.5 * d},         {u - 0.433 * d, v - 0.25 * d},
                            {u - 0.433 * d, v + 0.25 * d}, {u, v + 0.5 * d},         {u + 0.433 * d, v + 0.25 * d}};
    Polygon(out, outer, 6);
    Stream_Printf(out, " 4 1\n");
    const Point inner[6] = {{u + 0.216 * d, v - 0.125 * d}, {u, v - 0.25 * d}, {u - 0.216 * d, v - 0.125 * d},
                            {u - 0.216 * d, v + 0.125 * d}, {u, v + 0.25 * d}, {u + 0.216 * d, v + 0.125 * d}};
    Polygon(out, inner, 6);
}

void Nut_Side_View(FILE* out, double d, double u, double v) {
    constexpr double kWasher = 4.0;
    constexpr double kBoltEnd = 5.0;
    // The parts stack from u towards larger u. For u = 0 and d = 20 the washer spans 0 to 4, the
    // nut 4 to 14 and the bolt end 14 to 19.
    const double n1 = u + kWasher;
    const double n2 = n1 + 0.5 * d;
    Stream_Printf(out, "20 1\n 4 2\n");
    Box(out, u, v - 0.5 * d - kWasher, n1, v + 0.5 * d + kWasher);
    Box(out, n1, v - 0.5 * d, n2, v - 0.25 * d);
    Stream_Printf(out, "20 11\n");
    Box(out, n1, v - 0.25 * d, n2, v + 0.25 * d);
    Stream_Printf(out, "20 19\n");
    Box(out, n1, v + 0.25 * d, n2, v + 0.5 * d);
    Stream_Printf(out, "20 12\n");
    Box(out, n2, v - 0.5 * d + 0.16 * d, n2 + kBoltEnd, v + 0.5 * d - 0.16 * d);
}

// Lies on the other side of u from the nut, from u - 0.5 * d to u, so u is the face that touches
// the part.
void Head_Side_View(FILE* out, double d, double u, double v) {
    Stream_Printf(out, "20 1\n 4 2\n");
    Box(out, u - 0.5 * d, v - 0.5 * d, u, v - 0.25 * d);
    Stream_Printf(out, "20 11\n");
    Box(out, u - 0.5 * d, v - 0.25 * d, u, v + 0.25 * d);
    Stream_Printf(out, "20 19\n");
    Box(out, u - 0.5 * d, v + 0.25 * d, u, v + 0.5 * d);
}

}  // namespace

void TypCon_Drawing_Geometry(int kind, double d, double u, double v) {
    FILE* out = TypCon_Module().TypConPlotStream;
    // Without a plot stream nothing is drawn. A kind other than 1 or 2 gives the head from the
    // side.
    if (out == nullptr) return;
    if (kind == 2)
        Head_From_Above(out, d, u, v);
    else if (kind == 1)
        Nut_Side_View(out, d, u, v);
    else
        Head_Side_View(out, d, u, v);
}

void TypCon_Init_Drawing_Colours() {
    if (colours_done) return;
    colours.black = Nearest_Color_Index(0, 0, 0);
    colours.grey = Nearest_Color_Index(128, 128, 128);
    colours.ivory = Nearest_Color_Index(255, 251, 240);
    colours.red = Nearest_Color_Index(255, 0, 0);
    colours_done = true;
}

// Does not look the colours up itself: before the first init, and after a reset, the fields are
// zero.
const TypConDrawingColours& TypCon_Drawing_Colours() { return colours; }

void TypCon_Reset_Drawing_Colours() {
    colours_done = false;
    colours = TypConDrawingColours{};
}
