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
// picture cannot be written.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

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
    return failed;
}
