// The pictures of the load pages' import buttons.
//
// SniGrImportButton.png: the strip of the import icon buttons, 51 pixels a
// cell, four cells side by side (disabled, normal, hovered, pressed: the
// order the view area cuts them in), on white, the key the loads page
// gives (the kit's delete button keys on a pale blue, its cell shows white).
// Its rows: 0 (33 high) the import from a component (a member, an arrow
// into a table), 36 (36 high) the clearing of the table (a table, crossed
// out), 76 (36 high) the import from a text file (a text sheet, an arrow
// into a table).
//
// deskbuts.png: the desktop buttons' strip, 38 × 38 cells in the same four
// states on (255, 251, 240); of its rows only 250 is drawn, the explorer
// button (a folder under a magnifier).
//
// SniQ8.png (56 × 15, the place of its bitmap item): the label "Q8-" of the
// member-force programs, drawn inside the text of the component import, on
// its white key. Its ink keeps to the columns 9 to 46, so that it fits the
// label's gap of seven blanks in the screen's font.

#include "painting.h"

#include <cairo.h>

#include <cmath>
#include <string>

namespace bitmapgen {
namespace {

enum State { kDisabled, kNormal, kHovered, kPressed };
constexpr int kStates = 4;

// The colours of an icon in one state: the disabled icon is drawn in greys.
struct Inks {
    Rgb line, table_head, table_body, accent, paper, steel, cross, folder, folder_dark;
};

Inks Inks_Of(State state) {
    if (state == kDisabled) {
        const Rgb grey{0.62, 0.62, 0.62}, pale{0.86, 0.86, 0.86}, mid{0.75, 0.75, 0.75};
        return {grey, mid, {0.97, 0.97, 0.97}, grey, {0.98, 0.98, 0.98}, pale, grey, pale, mid};
    }
    return {{0.16, 0.2, 0.3},       {0.45, 0.62, 0.85}, {0.97, 0.98, 1.0},  {0.05, 0.5, 0.12},
            {0.99, 0.99, 0.97},     {0.55, 0.6, 0.68},  {0.82, 0.08, 0.08}, {0.98, 0.8, 0.35},
            {0.85, 0.62, 0.18}};
}

// The button under the icon: a thin rounded frame, filled when the mouse
// is over it or presses it.
void Button_Face(cairo_t* cr, double x, double y, double w, double h, State state) {
    const double r = 4, x1 = x + 1.5, y1 = y + 1.5, x2 = x + w - 1.5, y2 = y + h - 1.5;
    cairo_new_path(cr);
    cairo_arc(cr, x2 - r, y1 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x2 - r, y2 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x1 + r, y2 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x1 + r, y1 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    if (state == kHovered || state == kPressed) {
        Colour(cr, state == kHovered ? Rgb{0.88, 0.93, 0.99} : Rgb{0.76, 0.85, 0.95});
        cairo_fill_preserve(cr);
    }
    const Rgb frame = state == kDisabled ? Rgb{0.85, 0.85, 0.85}
                      : state == kNormal ? Rgb{0.72, 0.74, 0.78}
                                         : Rgb{0.3, 0.5, 0.8};
    Colour(cr, frame);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A table of w × h at (x, y): a coloured head row and three rows of cells.
void Table(cairo_t* cr, double x, double y, double w, double h, const Inks& ink) {
    const double head = std::round(h / 4);
    Box(cr, x, y, w, h, ink.table_body);
    Box(cr, x, y, w, head, ink.table_head);
    Colour(cr, ink.line);
    cairo_set_line_width(cr, 1);
    for (int row = 1; row < 4; ++row) {
        const double ry = std::round(y + head + (h - head) * row / 4) + 0.5;
        cairo_move_to(cr, x, ry);
        cairo_line_to(cr, x + w, ry);
    }
    cairo_move_to(cr, x, y + head + 0.5);
    cairo_line_to(cr, x + w, y + head + 0.5);
    for (int column = 1; column < 3; ++column) {
        const double cx = std::round(x + w * column / 3) + 0.5;
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, cx, y + h);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

// A bold arrow from (x1, y) to the right to x2.
void Arrow(cairo_t* cr, double x1, double x2, double y, Rgb c) {
    Colour(cr, c);
    const double shaft = 2, head = 5, head_length = 5;
    cairo_rectangle(cr, x1, y - shaft, x2 - head_length - x1, 2 * shaft);
    cairo_fill(cr);
    cairo_move_to(cr, x2 - head_length, y - head);
    cairo_line_to(cr, x2, y);
    cairo_line_to(cr, x2 - head_length, y + head);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A member in elevation: an I-beam on two supports, length w from (x, y).
void Member(cairo_t* cr, double x, double y, double w, const Inks& ink) {
    Box(cr, x, y, w, 8, ink.steel);
    Colour(cr, ink.line);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y + 2.5);  // the flanges
    cairo_line_to(cr, x + w, y + 2.5);
    cairo_move_to(cr, x, y + 5.5);
    cairo_line_to(cr, x + w, y + 5.5);
    cairo_stroke(cr);
    for (double sx : {x + 3, x + w - 3}) {  // the supports
        cairo_move_to(cr, sx, y + 8);
        cairo_line_to(cr, sx + 3, y + 13);
        cairo_line_to(cr, sx - 3, y + 13);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// A text sheet of w × h at (x, y) with a folded corner and lines of text.
void Text_Sheet(cairo_t* cr, double x, double y, double w, double h, const Inks& ink) {
    const double fold = 5;
    cairo_move_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + w - fold - 0.5, y + 0.5);
    cairo_line_to(cr, x + w - 0.5, y + fold + 0.5);
    cairo_line_to(cr, x + w - 0.5, y + h - 0.5);
    cairo_line_to(cr, x + 0.5, y + h - 0.5);
    cairo_close_path(cr);
    Colour(cr, ink.paper);
    cairo_fill_preserve(cr);
    Colour(cr, ink.line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w - fold - 0.5, y + 0.5);
    cairo_line_to(cr, x + w - fold - 0.5, y + fold + 0.5);
    cairo_line_to(cr, x + w - 0.5, y + fold + 0.5);
    cairo_stroke(cr);
    const double lengths[] = {0.55, 0.8, 0.7, 0.8, 0.5};
    int k = 0;
    for (double ly = y + 7.5; ly < y + h - 3 && k < 5; ly += 3, ++k) {
        cairo_move_to(cr, x + 3, ly);
        cairo_line_to(cr, x + 3 + (w - 6) * lengths[k], ly);
    }
    cairo_stroke(cr);
}

void Cross_Out(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    Colour(cr, c);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy + s);
    cairo_move_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx - s, cy + s);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The folder of the explorer button with a magnifier over its front.
void Folder(cairo_t* cr, double x, double y, const Inks& ink) {
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x + 3.5, y + 9.5);  // the back with its tab
    cairo_line_to(cr, x + 3.5, y + 5.5);
    cairo_line_to(cr, x + 11.5, y + 5.5);
    cairo_line_to(cr, x + 14.5, y + 8.5);
    cairo_line_to(cr, x + 28.5, y + 8.5);
    cairo_line_to(cr, x + 28.5, y + 12.5);
    Colour(cr, ink.folder_dark);
    cairo_fill_preserve(cr);
    Colour(cr, ink.line);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 3.5, y + 27.5);  // the front, slanted
    cairo_line_to(cr, x + 6.5, y + 12.5);
    cairo_line_to(cr, x + 31.5, y + 12.5);
    cairo_line_to(cr, x + 28.5, y + 27.5);
    cairo_close_path(cr);
    Colour(cr, ink.folder);
    cairo_fill_preserve(cr);
    Colour(cr, ink.line);
    cairo_stroke(cr);
    const double mx = x + 21, my = y + 19;  // the magnifier
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, mx + 4, my + 4);
    cairo_line_to(cr, mx + 9, my + 9);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(cr, mx, my, 5, 0, 2 * M_PI);
    Colour(cr, Rgb{0.93, 0.97, 1.0});
    cairo_fill_preserve(cr);
    Colour(cr, ink.line);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The four states of one cell: the face, then the icon painted by draw at
// the cell's corner, one pixel down and right while pressed.
template <typename Draw>
void Cells(cairo_t* cr, int y, int w, int h, Draw draw) {
    for (int state = 0; state < kStates; ++state) {
        const double x = state * w;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        Button_Face(cr, x, y, w, h, static_cast<State>(state));
        const double shift = state == kPressed ? 1 : 0;
        draw(x + shift, y + shift, Inks_Of(static_cast<State>(state)));
        cairo_restore(cr);
    }
}

bool Import_Strip(const std::string& folder) {
    constexpr int kW = 51, kH = 112;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kStates * kW, kH);
    cairo_t* cr = cairo_create(s);
    Box(cr, 0, 0, kStates * kW, kH, kWhite);
    Cells(cr, 0, kW, 33, [cr](double x, double y, const Inks& ink) {
        Member(cr, x + 4, y + 8, 17, ink);
        Arrow(cr, x + 20, x + 31, y + 16, ink.accent);
        Table(cr, x + 31, y + 6, 16, 21, ink);
    });
    Cells(cr, 36, kW, 36, [cr](double x, double y, const Inks& ink) {
        Table(cr, x + 13, y + 6, 25, 24, ink);
        Cross_Out(cr, x + 25.5, y + 18, 8, ink.cross);
    });
    Cells(cr, 76, kW, 36, [cr](double x, double y, const Inks& ink) {
        Text_Sheet(cr, x + 5, y + 6, 15, 24, ink);
        Arrow(cr, x + 19, x + 31, y + 18, ink.accent);
        Table(cr, x + 31, y + 7, 16, 22, ink);
    });
    cairo_destroy(cr);
    return Write(s, folder, "SniGrImportButton.png");
}

bool Desktop_Buttons(const std::string& folder) {
    constexpr int kW = 38, kRow = 250;
    const Rgb key{1, 251 / 255.0, 240 / 255.0};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kStates * kW, kRow + kW);
    cairo_t* cr = cairo_create(s);
    Box(cr, 0, 0, kStates * kW, kRow + kW, key);
    Cells(cr, kRow, kW, kW, [cr](double x, double y, const Inks& ink) { Folder(cr, x + 1, y + 3, ink); });
    cairo_destroy(cr);
    return Write(s, folder, "deskbuts.png");
}

bool Member_Force_Label(const std::string& folder) {
    constexpr int kW = 56, kH = 15;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cairo_t* cr = cairo_create(s);
    Box(cr, 0, 0, kW, kH, kWhite);
    const Rgb navy{0.05, 0.2, 0.5}, red{0.8, 0.1, 0.1};
    // A slanted band behind the letters, a red bar under them.
    cairo_move_to(cr, 14, 0);
    cairo_line_to(cr, 46, 0);
    cairo_line_to(cr, 42, 12);
    cairo_line_to(cr, 10, 12);
    cairo_close_path(cr);
    Colour(cr, navy);
    cairo_fill(cr);
    Box(cr, 10, 13, 32, 2, red);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, 15, 10.5);
    Colour(cr, Rgb{0.99, 0.99, 0.99});  // not the white key: the letters stay on a coloured page
    cairo_show_text(cr, "Q8-");
    cairo_destroy(cr);
    return Write(s, folder, "SniQ8.png");
}

}  // namespace

bool Import_Pictures(const std::string& folder) {
    bool ok = Import_Strip(folder);
    ok = Desktop_Buttons(folder) && ok;
    ok = Member_Force_Label(folder) && ok;
    return ok;
}

}  // namespace bitmapgen
