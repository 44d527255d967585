// Generator of the explanatory sketches that the list places beside the
// design loads: the connection seen from the side, the hinge, and the cut
// forces with their positive directions at the right cut (1), the left cut
// (2) or both. A fin plate designed by the conventional method has its hinge
// in the bolt line; every other connection has it at the face of the
// supporting beam. With lateral shear the sketch adds V_y, normal to the
// drawing plane.
//
// Usage: sketchgen <pictures folder>
// Writes gelenkanschl_<kind><sides><x>.png for kind f and s, sides 1, 2 and
// both (no digit), with and without x: twelve pictures. Exit code 1 when a
// picture cannot be written. It writes also the five bolt-layout pictures
// of the cleats bolted on both legs, STHLW123.png to STHLW523.png.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The picture is drawn in a frame of 120 x 100 units (the block's 3.0 x 2.5
// cm), kPixelsPerUnit pixels each, on a transparent ground so that the
// picture hides nothing the list draws beside it.
constexpr double kPixelsPerUnit = 5.0;
constexpr double kWidth = 120.0, kHeight = 100.0;
constexpr double kAxisY = 44.0;      // the secondary beam's axis
constexpr double kWebHalf = 2.0;     // half the web of the supporting beam
constexpr double kGap = 2.0;         // gap between the beam's end and the web
constexpr double kBeamTop = 26.0, kBeamBottom = 62.0;

struct Sketch {
    char kind;     // 'f' or 's'
    int right;     // cut 1 shown
    int left;      // cut 2 shown
    int lateral;   // V_y shown
};

void Line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

// An arrow from (x1, y1) to its head at (x2, y2).
void Arrow(cairo_t* cr, double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    if (len <= 0) return;
    double ux = dx / len, uy = dy / len, head = 4.5, half = 2.0;
    Line(cr, x1, y1, x2 - ux * head * 0.6, y2 - uy * head * 0.6);
    cairo_move_to(cr, x2, y2);
    cairo_line_to(cr, x2 - ux * head - uy * half, y2 - uy * head + ux * half);
    cairo_line_to(cr, x2 - ux * head + uy * half, y2 - uy * head - ux * half);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A symbol with its index as a subscript, its left edge at x or, with
// right_aligned, its right edge at x; y is the baseline.
void Symbol(cairo_t* cr, double x, double y, const char* base, const std::string& index, int right_aligned) {
    cairo_text_extents_t b, i;
    cairo_set_font_size(cr, 9.0);
    cairo_text_extents(cr, base, &b);
    cairo_set_font_size(cr, 6.5);
    cairo_text_extents(cr, index.c_str(), &i);
    double width = b.x_advance + i.x_advance;
    double left = right_aligned ? x - width : x;
    cairo_set_font_size(cr, 9.0);
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, base);
    cairo_set_font_size(cr, 6.5);
    cairo_move_to(cr, left + b.x_advance, y + 2.2);
    cairo_show_text(cr, index.c_str());
}

// The supporting beam in section: an I with its web on the centre line.
void Supporting_Beam(cairo_t* cr) {
    const double c = kWidth / 2;
    cairo_set_source_rgb(cr, 0.47, 0.55, 0.85);
    cairo_rectangle(cr, c - 14, 14, 28, 4);
    cairo_rectangle(cr, c - 14, 84, 28, 4);
    cairo_rectangle(cr, c - kWebHalf, 18, 2 * kWebHalf, 66);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// The secondary beam on one side (s = +1 right, -1 left) in elevation, with
// its connecting part: a fin plate with two bolts for kind 'f', a cleat or
// end plate outline for kind 's'. Returns the x of the hinge.
double Secondary_Beam(cairo_t* cr, char kind, int s) {
    const double c = kWidth / 2;
    const double face = c + s * kWebHalf;
    const double start = face + s * kGap, end = s > 0 ? kWidth - 2 : 2;
    cairo_set_source_rgb(cr, 0.62, 0.68, 0.90);
    cairo_rectangle(cr, std::fmin(start, end), kBeamTop, std::fabs(end - start), kBeamBottom - kBeamTop);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    Line(cr, start, kBeamTop + 3, end, kBeamTop + 3);
    Line(cr, start, kBeamBottom - 3, end, kBeamBottom - 3);
    if (kind == 'f') {
        const double plate_end = face + s * 18.0, bolts = face + s * 12.0;
        cairo_set_source_rgb(cr, 0.80, 0.84, 0.95);
        cairo_rectangle(cr, std::fmin(face, plate_end), kAxisY - 13, 18.0, 26.0);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
        for (double y : {kAxisY - 7.0, kAxisY + 7.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, bolts, y, 2.2, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        return bolts;
    }
    const double plate_end = face + s * 4.0;
    cairo_set_source_rgb(cr, 0.80, 0.84, 0.95);
    cairo_rectangle(cr, std::fmin(face, plate_end), kAxisY - 13, 4.0, 26.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    return face;
}

// The hinge and the cut forces of one side at x (s = +1 right, -1 left):
// V downwards, N away from the support (tension), V_y towards the viewer.
void Cut_Forces(cairo_t* cr, double x, int s, int lateral) {
    const std::string side = s > 0 ? "1" : "2";
    cairo_set_source_rgb(cr, 0.75, 0.1, 0.1);
    cairo_set_line_width(cr, 1.1);
    Arrow(cr, x, kAxisY - 24, x, kAxisY - 3.5);
    // V stands inside the beam between its flange line and the N arrow, off
    // the fin plate's edge (18 units from the face, the arrow at 12).
    Symbol(cr, x + s * 8.0, kAxisY - 6, "V", side, s < 0);
    Arrow(cr, x + s * 3.5, kAxisY, x + s * 24, kAxisY);
    Symbol(cr, x + s * 16, kAxisY + 10, "N", side, s < 0);
    if (lateral) {
        const double cx = x + s * 14, cy = kAxisY + 26;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 3.2, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
        Symbol(cr, cx + s * 5, cy + 4, "V", side + "y", s < 0);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_new_path(cr);
    cairo_arc(cr, x, kAxisY, 2.4, 0, 2 * M_PI);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.85, 0.2, 0.2);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

std::string Name_Of(const Sketch& k) {
    std::string name = "gelenkanschl_";
    name += k.kind;
    if (k.right && !k.left) name += '1';
    if (k.left && !k.right) name += '2';
    if (k.lateral) name += 'x';
    return name;
}

int Write(const Sketch& k, const std::string& folder) {
    const int w = static_cast<int>(kWidth * kPixelsPerUnit), h = static_cast<int>(kHeight * kPixelsPerUnit);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPixelsPerUnit, kPixelsPerUnit);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    double hinge_right = 0, hinge_left = 0;
    if (k.right) hinge_right = Secondary_Beam(cr, k.kind, +1);
    if (k.left) hinge_left = Secondary_Beam(cr, k.kind, -1);
    Supporting_Beam(cr);
    if (k.right) Cut_Forces(cr, hinge_right, +1, k.lateral);
    if (k.left) Cut_Forces(cr, hinge_left, -1, k.lateral);
    cairo_destroy(cr);
    const std::string path = folder + "/" + Name_Of(k) + ".png";
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "sketchgen: %s cannot be written: %s\n", path.c_str(), cairo_status_to_string(status));
        return 1;
    }
    return 0;
}

// ------------------------------------------------ bolt layouts of the cleats
//
// The pictures beside the bolt tables of the DIN 18800 list of a cleat
// connection bolted on both legs (STHLW123 to STHLW523): the legs with
// their bolts and the dimensions the table beside them names. They are
// drawn in a frame of 120 x 90 units (the list's box of 4.0 x 3.0 cm).

constexpr double kLayoutHeight = 90.0;
constexpr double kLegTop = 22.0, kLegBottom = 76.0;
constexpr double kDimensionY = 14.0;  // the horizontal dimensions above the legs

// A dimension between two points of one line (horizontal or vertical) with
// its extension ticks and its symbol beside the middle.
void Dimension(cairo_t* cr, double x1, double y1, double x2, double y2, const char* base, const char* index,
               double label_shift = 0.0) {
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 0.45);
    Line(cr, x1, y1, x2, y2);
    const bool horizontal = std::fabs(y2 - y1) < 1e-9;
    for (double t : {0.0, 1.0}) {
        const double x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
        if (horizontal) {
            Line(cr, x, y - 2.2, x, y + 2.2);
        } else {
            Line(cr, x - 2.2, y, x + 2.2, y);
        }
        // the oblique stroke of a dimension's end
        Line(cr, x - 1.3, y + 1.3, x + 1.3, y - 1.3);
    }
    if (horizontal) {
        Symbol(cr, (x1 + x2) / 2 - 3.5 + label_shift, y1 - 2.0, base, index, 0);
    } else {
        Symbol(cr, x1 + 2.5, (y1 + y2) / 2 + 3.0, base, index, 0);
    }
}

void Bolt(cairo_t* cr, double x, double y) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.4);
    Line(cr, x - 4.0, y, x + 4.0, y);
    Line(cr, x, y - 4.0, x, y + 4.0);
}

void Filled_Rectangle(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// The rows of the bolts: one at the leg's middle, or two at e_1 and e_1 + e.
std::vector<double> Bolt_Rows(int rows) {
    if (rows < 2) return {(kLegTop + kLegBottom) / 2};
    return {kLegTop + 16.0, kLegBottom - 16.0};
}

// The row dimensions on the right: e_1 from the leg's top to the first row
// and e between the rows (one row: e_1 to the middle).
void Row_Dimensions(cairo_t* cr, double x, int rows) {
    const std::vector<double> y = Bolt_Rows(rows);
    Dimension(cr, x, kLegTop, x, y[0], "e", "1");
    if (rows >= 2) Dimension(cr, x, y[0], x, y[1], "e", "");
}

// The leg on the secondary beam seen from the side: the heel at the main
// beam's web (left), the bolts w_1 from the heel and, with two columns, e_x
// further; the leg's length h_wi.
void Beam_Leg(cairo_t* cr, int columns, int rows) {
    const double heel = 30.0, toe = 84.0;
    Filled_Rectangle(cr, heel - 6.0, kDimensionY + 3.0, 4.0, kLayoutHeight - kDimensionY - 5.0, 0.47, 0.55, 0.85);
    Filled_Rectangle(cr, heel, kLegTop - 3.0, 118.0 - heel, kLegBottom - kLegTop + 8.0, 0.86, 0.89, 0.97);
    Filled_Rectangle(cr, heel, kLegTop, toe - heel, kLegBottom - kLegTop, 0.72, 0.78, 0.94);  // the cleat's leg
    const double first = heel + 20.0, second = heel + 40.0;
    for (double y : Bolt_Rows(rows)) {
        Bolt(cr, first, y);
        if (columns >= 2) Bolt(cr, second, y);
    }
    Dimension(cr, heel, kDimensionY, first, kDimensionY, "w", "1");
    if (columns >= 2) Dimension(cr, first, kDimensionY, second, kDimensionY, "e", "x");
    Row_Dimensions(cr, toe + 5.0, rows);
    Dimension(cr, 5.0, kLegTop, 5.0, kLegBottom, "h", "wi");
}

// The legs on the main beam seen from the front: the secondary beam's web
// s_t between the two legs, a bolt column in each, w_t apart.
void Main_Legs(cairo_t* cr, int rows) {
    const double c = 56.0, web = 3.0, leg = 32.0, gauge = 22.0;
    Filled_Rectangle(cr, c - web - leg, kLegTop, leg, kLegBottom - kLegTop, 0.72, 0.78, 0.94);
    Filled_Rectangle(cr, c + web, kLegTop, leg, kLegBottom - kLegTop, 0.72, 0.78, 0.94);
    Filled_Rectangle(cr, c - web, kLegTop - 4.0, 2 * web, kLegBottom - kLegTop + 8.0, 0.62, 0.68, 0.90);
    for (double y : Bolt_Rows(rows)) {
        Bolt(cr, c - gauge, y);
        Bolt(cr, c + gauge, y);
    }
    Dimension(cr, c - gauge, kDimensionY, c + gauge, kDimensionY, "w", "t", 9.0);
    // s_t: the web's thickness, its arrows from outside at the bottom
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 0.45);
    const double y = kLegBottom + 7.0;
    Arrow(cr, c - web - 9.0, y, c - web, y);
    Arrow(cr, c + web + 9.0, y, c + web, y);
    Symbol(cr, c + web + 10.0, y + 2.5, "s", "t", 0);
    Row_Dimensions(cr, c + web + leg + 6.0, rows);
}

struct Layout {
    const char* name;
    bool main_legs;
    int columns, rows;
};

int Write_Layout(const Layout& k, const std::string& folder) {
    const int w = static_cast<int>(kWidth * kPixelsPerUnit), h = static_cast<int>(kLayoutHeight * kPixelsPerUnit);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPixelsPerUnit, kPixelsPerUnit);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (k.main_legs) {
        Main_Legs(cr, k.rows);
    } else {
        Beam_Leg(cr, k.columns, k.rows);
    }
    cairo_destroy(cr);
    const std::string path = folder + "/" + k.name + ".png";
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "sketchgen: %s cannot be written: %s\n", path.c_str(), cairo_status_to_string(status));
        return 1;
    }
    return 0;
}

// The list's choice: the beam leg by its columns and rows (one column
// whatever the rows, two columns in one row, two columns in rows), the main
// legs by the rows of the beam leg.
constexpr Layout kLayouts[] = {
    {"STHLW123", true, 2, 1},  {"STHLW223", true, 2, 2},  {"STHLW323", false, 2, 1},
    {"STHLW423", false, 2, 2}, {"STHLW523", false, 1, 2},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <pictures folder>\n", argv[0]);
        return 1;
    }
    int failed = 0;
    for (char kind : {'f', 's'}) {
        for (int sides = 0; sides < 3; ++sides) {
            for (int lateral = 0; lateral < 2; ++lateral) {
                const Sketch k{kind, sides != 1, sides != 0, lateral};
                failed |= Write(k, argv[1]);
            }
        }
    }
    for (const Layout& k : kLayouts) failed |= Write_Layout(k, argv[1]);
    return failed;
}
