// The pictures of the input pages: on the main-beam page the arrangement at
// the main member (DI3_<support>_HT_<type>, 296 × 221: the main member cut
// across, the secondary beam coming from the right, the connecting element
// and its bolts or weld), and on the secondary-beam pages the vertical
// position of beam and element (DI3_<k>_NT<re|li>_<type>, 251 × 206, k 0 on
// a beam web and 1 otherwise: the names of the rows beside it, h_o, ü_o,
// ü_u, h_u and s, at their dimension lines). The pictures of a hollow
// secondary beam carry an "h" after the type. Schematic drawings on white,
// the left page's a mirror of the right page's.

#include <cmath>
#include <string>

#include "painting.h"

namespace bitmapgen {
namespace {

constexpr Rgb kMain{196 / 255.0, 196 / 255.0, 1.0};        // the main member, as in the sketches
constexpr Rgb kBeam{0.86, 0.86, 0.86};                     // the secondary beam
constexpr Rgb kElement{192 / 255.0, 192 / 255.0, 214 / 255.0};
constexpr Rgb kLine{0.3, 0.3, 0.3};
constexpr Rgb kDimension{0.75, 0.1, 0.1};

void Rect(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
    Colour(cr, fill);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill_preserve(cr);
    Colour(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Label(cairo_t* cr, double x, double y, const char* text, Rgb c = kDimension) {
    Text(cr, x, y, 11, text, c, false);
}

void Bolt_Across(cairo_t* cr, double x, double y, double length) {
    Rect(cr, x - length / 2, y - 3, length, 6, Rgb{219 / 255.0, 232 / 255.0, 219 / 255.0});
}

void Bolt_Head_On(cairo_t* cr, double x, double y) {
    Colour(cr, Rgb{219 / 255.0, 232 / 255.0, 219 / 255.0});
    cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    cairo_fill_preserve(cr);
    Colour(cr, kLine);
    cairo_stroke(cr);
}

void Weld(cairo_t* cr, double x, double y, double size, int direction) {
    Colour(cr, kBlack);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + direction * size, y);
    cairo_line_to(cr, x, y - size);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A vertical dimension line with arrows from y1 to y2 at x and its name.
void Dimension_V(cairo_t* cr, double x, double y1, double y2, const char* name, double label_dx) {
    Colour(cr, kDimension);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x, y1);
    cairo_line_to(cr, x, y2);
    cairo_stroke(cr);
    for (double y : {y1, y2}) {
        const double d = y == y1 ? 4 : -4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 3, y + d);
        cairo_line_to(cr, x + 3, y + d);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    Label(cr, x + label_dx, (y1 + y2) / 2, name);
}

// --- main-beam pictures ---

// The face of the main member the beam meets, and the member itself.
double Main_Member(cairo_t* cr, int support) {
    switch (support) {
    case 0:
        Rect(cr, 98, 18, 100, 10, kMain);
        Rect(cr, 144, 28, 8, 165, kMain);
        Rect(cr, 98, 193, 100, 10, kMain);
        return 152;
    case 1:
        Rect(cr, 60, 8, 16, 205, kMain);
        Rect(cr, 76, 104, 64, 8, kMain);
        Rect(cr, 140, 8, 16, 205, kMain);
        return 156;
    default:
        Rect(cr, 144, 8, 8, 205, kMain);
        return 152;
    }
}

void Main_Beam_Picture(cairo_t* cr, int support, int type, bool hollow) {
    Box(cr, 0, 0, 296, 221, kWhite);
    const double face = Main_Member(cr, support);
    const double gap = type == 2 ? 8 : 10;
    const double start = face + gap;
    if (hollow) {
        Rect(cr, start, 45, 296 - start, 112, kWhite);
        Rect(cr, start + 4, 49, 288 - start, 104, kBeam);
    } else {
        Rect(cr, start, 40, 296 - start, 9, kBeam);
        Rect(cr, start, 49, 296 - start, 100, Rgb{0.93, 0.93, 0.93});
        Rect(cr, start, 149, 296 - start, 9, kBeam);
    }
    switch (type) {
    case 0: case 1:
        if (hollow) {
            Rect(cr, face, 62, 8, 78, kElement);
            Rect(cr, face + 8, 97, 70, 8, kElement);
        } else {
            Rect(cr, face, 62, 8, 78, kElement);
            Rect(cr, face + 8, 62, 38, 78, kElement);
        }
        for (double y : {78.0, 101.0, 124.0}) Bolt_Across(cr, face - 4, y, 24);
        if (type == 1 && !hollow)
            for (double y : {78.0, 101.0, 124.0}) Bolt_Head_On(cr, face + 30, y);
        if (type == 0 || hollow) Weld(cr, face + 46, 140, 5, 1);
        break;
    case 2:
        Rect(cr, face, 55, 8, 92, kElement);
        for (double y : {70.0, 101.0, 132.0}) Bolt_Across(cr, face, y, 28);
        Weld(cr, face + 8, 147, 5, 1);
        break;
    case 3:
        Rect(cr, face, 62, 64, 78, kElement);
        Weld(cr, face, 62, 6, 1);
        Weld(cr, face, 146, 6, 1);
        if (!hollow)
            for (double y : {78.0, 101.0, 124.0}) Bolt_Head_On(cr, face + 44, y);
        break;
    default: break;
    }
    Label(cr, 40, 210, support == 0 ? "Trägersteg" : support == 1 ? "Stützenflansch" : "Blech", kLine);
    Label(cr, 260, 30, "NT", kLine);
}

// --- secondary-beam pictures ---

void Beam_Picture(cairo_t* cr, int k, int type, bool hollow, bool left) {
    Box(cr, 0, 0, 251, 206, kWhite);
    cairo_save(cr);
    if (left) {
        cairo_translate(cr, 251, 0);
        cairo_scale(cr, -1, 1);
    }
    const double face = 40;
    const double s = type == 2 ? 8 : 12;
    Colour(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, 251, 14);
    cairo_stroke(cr);
    if (k == 0) {
        Rect(cr, 0, 14, 10, 8, kMain);
        Rect(cr, face - 8, 22, 8, 164, kMain);
        Rect(cr, 0, 186, 10, 8, kMain);
        cairo_move_to(cr, 0, 194);
        cairo_line_to(cr, 251, 194);
        cairo_stroke(cr);
    } else {
        Rect(cr, face - 16, 4, 16, 198, kMain);
    }
    const double top = 34, bottom = 170, start = face + s;
    const double el_top = type == 2 ? 50 : 60, el_bottom = type == 2 ? 156 : 146;
    if (hollow) {
        Rect(cr, start, top, 251 - start, bottom - top, kWhite);
        Rect(cr, start + 4, top + 4, 243 - start, bottom - top - 8, kBeam);
    } else {
        Rect(cr, start, top, 251 - start, 8, kBeam);
        Rect(cr, start, top + 8, 251 - start, bottom - top - 16, Rgb{0.93, 0.93, 0.93});
        Rect(cr, start, bottom - 8, 251 - start, 8, kBeam);
    }
    switch (type) {
    case 0: case 1: Rect(cr, face, el_top, hollow ? 90 : 50, el_bottom - el_top, kElement); break;
    case 2: Rect(cr, face, el_top, 8, el_bottom - el_top, kElement); break;
    case 3: Rect(cr, face, el_top, hollow ? 100 : 80, el_bottom - el_top, kElement); break;
    default: break;
    }
    cairo_restore(cr);
    auto X = [left](double x) { return left ? 251 - x : x; };
    // A name reads letter then index on the side of its arrow that faces
    // away from the main member: to the right on the right page, to the left
    // on the left page (the index never across the arrow).
    const double letter_dx = left ? -22 : 12, index_dx = letter_dx + 10;
    Dimension_V(cr, X(200), 14, top, "h", letter_dx);
    if (type <= 3) {
        Dimension_V(cr, X(150), top, el_top, "ü", letter_dx);
        Dimension_V(cr, X(150), el_bottom, bottom, "ü", letter_dx);
    }
    Label(cr, X(200) + index_dx, 28, "o");
    Label(cr, X(150) + index_dx, (top + el_top) / 2 + 6, "o");
    Label(cr, X(150) + index_dx, (el_bottom + bottom) / 2 + 6, "u");
    if (k == 0) {
        Dimension_V(cr, X(200), bottom, 194, "h", letter_dx);
        Label(cr, X(200) + index_dx, 188, "u");
    }
    Label(cr, X(face + s / 2), 198, "s");
}

}  // namespace

bool Page_Pictures(const std::string& folder) {
    bool ok = true;
    auto write = [&](int w, int h, const std::string& name, auto draw) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(s);
        draw(cr);
        cairo_destroy(cr);
        ok = Write(s, folder, name.c_str()) && ok;
    };
    for (int support = 0; support < 3; ++support) {
        for (int type = 0; type < 4; ++type) {
            write(296, 221, "DI3_" + std::to_string(support) + "_HT_" + std::to_string(type) + ".png",
                  [&](cairo_t* cr) { Main_Beam_Picture(cr, support, type, false); });
        }
    }
    for (int type : {1, 3}) {
        write(296, 221, "DI3_2_HT_" + std::to_string(type) + "h.png",
              [&](cairo_t* cr) { Main_Beam_Picture(cr, 0, type, true); });
    }
    for (int k = 0; k < 2; ++k) {
        for (int type = 0; type < 5; ++type) {
            for (bool left : {false, true}) {
                write(251, 206,
                      "DI3_" + std::to_string(k) + "_NT" + (left ? "li" : "re") + "_" + std::to_string(type) + ".png",
                      [&](cairo_t* cr) { Beam_Picture(cr, k, type, false, left); });
            }
        }
    }
    for (int type : {1, 3}) {
        for (bool left : {false, true}) {
            write(251, 206, std::string("DI3_2_NT") + (left ? "li" : "re") + "_" + std::to_string(type) + "h.png",
                  [&](cairo_t* cr) { Beam_Picture(cr, 0, type, true, left); });
        }
    }
    return ok;
}

}  // namespace bitmapgen
