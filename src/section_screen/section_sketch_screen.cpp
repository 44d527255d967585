// Screen sketches of sections (contracts in section_sketch_screen.h).
//
// A filled shape is always drawn as: the fill colour, the polygon filled, the
// line colour, then its edges as lines. With the rulers on, they are drawn
// first, in the margin of kLinealBand pixels around the picture.

#include "section_screen/section_sketch_screen.h"

#include <cmath>
#include <memory>
#include <new>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/ruler.h"
#include "section/profil_data.h"
#include "section/section_line_model.h"
#include "section/sketch_scale.h"

namespace {

// Colours are kept as given, a default as kSketchDefaultColour: the palette
// index of a default is asked for only when a sketch draws, so that merely
// loading this module hands out no palette entries.
struct Settings {
    int fill = kSketchDefaultColour;
    int line = BLACK_CI;
    int rulers_on = 1;
    int ruler_1 = kSketchDefaultColour;
    int ruler_2 = kSketchDefaultColour;
};

Settings settings;

int Colour(int value, int red, int green, int blue) {
    return value == kSketchDefaultColour ? Nearest_RGB_Color(red, green, blue) : value;
}

// Rounded half away from zero, kept within the int range (also for NaN).
int Pixel(double v) {
    if (!(std::fabs(v) < 2.0e9)) return v > 0.0 ? 2000000000 : -2000000000;
    return static_cast<int>(std::lround(v));
}

// Section (y, z) to pixels: the column runs against y from the reference y,
// the row with z from the reference z.
struct Placement {
    float s;
    double y_ref, z_ref;
    int x1, y1;
    int Column(double y) const { return Pixel((y_ref - y) * s + x1); }
    int Row(double z) const { return Pixel((z - z_ref) * s + y1); }
};

// The placement of a section of the extents across and down whose y_ref is
// drawn at x1 and z_ref at y1; false when it has no extent or the rectangle
// no room. Sets the sketch scale and draws the rulers when they are on.
bool Place(double across, double down, double y_ref, double z_ref, int x1, int y1, int x2, int y2,
           Placement* p) {
    if (!(across > 0.0) || !(down > 0.0)) return false;
    const float s = static_cast<float>(std::fmin((x2 - x1) / across, (y2 - y1) / down));
    if (!(s > 0.0f) || !std::isfinite(s)) return false;
    *p = {s, y_ref, z_ref, x1, y1};
    // The sketch scale's "top" runs against its value from y0, its "left"
    // with it from x0: the section y against the columns, z with the rows.
    Set_Sketch_Scale(s, static_cast<float>(z_ref), static_cast<float>(y_ref), y1, x1);
    if (settings.rulers_on) {
        const int right = Pixel(across * s + x1), bottom = Pixel(down * s + y1);
        Set_Lineal_Type(15);
        Set_Lineal_Color(Colour(settings.ruler_1, 237, 228, 203), Colour(settings.ruler_2, 168, 137, 57), 4);
        Set_Lineal_Viewport(17, x1 - kLinealBand, y1 - kLinealBand, right + kLinealBand, bottom + kLinealBand);
        Set_Lineal_Transform(Sketch_To_Pixel_Y, Sketch_To_Pixel_X, Pixel_Y_To_Sketch, Pixel_X_To_Sketch);
        Draw_Lineal();
    }
    return true;
}

// The ring of n pixel points filled, then its edges but those that skip(k)
// leaves out (the edge from point k to the next).
template <typename Skip>
void Ring(int n, const int* x, const int* y, Skip skip) {
    pxFgc(Colour(settings.fill, 129, 157, 186));
    pxFill(n, x, y);
    pxFgc(Colour(settings.line, 0, 0, 0));
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        if (!skip(k, next)) pxLine(x[k], y[k], x[next], y[next]);
    }
}

// Pixel arrays of n points; none when memory runs out.
struct Pixels {
    explicit Pixels(int n) : x(new (std::nothrow) int[n]), y(new (std::nothrow) int[n]) {}
    bool Ok() const { return x && y; }
    std::unique_ptr<int[]> x, y;
};

}  // namespace

void Set_Sketch_Screen_Colours(int fill, int line, int rulers_on, int ruler_1, int ruler_2) {
    settings = Settings{fill, line, rulers_on, ruler_1, ruler_2};
}

void Reset_Sketch_Screen_Colours() { settings = Settings{}; }

void Draw_Line_Model_Sketch(SectionLineModel* m, int x1, int y1, int x2, int y2) {
    if (m == nullptr) return;
    Eval_Section_Line_Model(m);
    Placement p;
    if (!Place(m->y_max - m->y_min, m->z_max - m->z_min, m->y_max, m->z_min, x1, y1, x2, y2, &p)) return;
    for (int i = 0; i < m->line_count; ++i) {
        const LineModelLine* l = m->lines[i];
        const int n = l->outline_count;
        if (n < 2) continue;
        Pixels px(n);
        if (!px.Ok()) continue;
        for (int k = 0; k < n; ++k) px.x[k] = p.Column(l->outline_y[k]), px.y[k] = p.Row(l->outline_z[k]);
        // Edges through a node point shared with other lines close the strip
        // inside the joint: they are not traced.
        auto at_shared_node = [&](int k) {
            for (int node : {l->start_node, l->end_node}) {
                const LineModelNode* N = m->nodes[node];
                if (N->use_count > 1 && l->outline_y[k] == N->y && l->outline_z[k] == N->z) return true;
            }
            return false;
        };
        Ring(n, px.x.get(), px.y.get(), [&](int k, int next) { return at_shared_node(k) || at_shared_node(next); });
    }
}

void Draw_Line_Model(SectionLineModel* model, int x1, int y1, int x2, int y2) {
    Draw_Line_Model_Sketch(model, x1, y1, x2, y2);
}

void Draw_Section_Sketch(const char* name, int x1, int y1, int x2, int y2) {
    if (name == nullptr) return;
    const ProfilDataRecord* record = Find_ProfilData_Section(name);
    if (record == nullptr) return;
    if (SectionLineModel* m = Build_Section_Line_Model(record)) {
        Draw_Line_Model_Sketch(m, x1, y1, x2, y2);
        Free_Section_Line_Model(m);
    } else if (record->shape == 'O') {
        Draw_Bar_Sketch(record, x1, y1, x2, y2);
    }
}

void Draw_Bar_Sketch(const ProfilDataRecord* record, int x1, int y1, int x2, int y2) {
    if (record == nullptr) return;
    const double V0 = record->values[0], V1 = record->values[1];
    Placement p;
    int x[60], y[60], n = 0;
    if (record->shape == 'F') {
        if (!Place(V1, V0, V1, 0.0, x1, y1, x2, y2, &p)) return;
        const double X[4] = {0, 0, V1, V1}, Y[4] = {0, V0, V0, 0};
        for (n = 0; n < 4; ++n) x[n] = p.Column(X[n]), y[n] = p.Row(Y[n]);
    } else if (record->shape == 'O') {
        const double r = V0 / 2.0;
        if (!Place(V0, V0, r, -r, x1, y1, x2, y2, &p)) return;
        for (n = 0; n < 60; ++n) {
            const double a = n * 0.10471975511965977;
            x[n] = p.Column(r * std::cos(a)), y[n] = p.Row(r * std::sin(a));
        }
    } else {
        return;
    }
    Ring(n, x, y, [](int, int) { return false; });
}
