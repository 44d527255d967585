// Drawing helpers shared by the picture files of the bitmap generator.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <string>

namespace bitmapgen {

struct Rgb {
    double r, g, b;
};
constexpr Rgb kFace{192 / 255.0, 192 / 255.0, 192 / 255.0};   // the button face, the key of the strips
constexpr Rgb kBand{219 / 255.0, 213 / 255.0, 203 / 255.0};   // the header band's key
constexpr Rgb kYellowKey{1, 1, 0};                             // the busy animation's key
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDark{0.25, 0.25, 0.25};
constexpr Rgb kGreen{0, 0.55, 0};
constexpr Rgb kRed{0.8, 0, 0};
constexpr Rgb kBlue{0, 0.25, 0.6};

inline void Colour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

inline void Box(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    Colour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

inline void Text(cairo_t* cr, double x, double y, double size, const char* text, Rgb c, bool bold = true) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    Colour(cr, c);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, text);
}

inline bool Write(cairo_surface_t* s, const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "bitmapgen: %s cannot be written\n", path.c_str());
    cairo_surface_destroy(s);
    return ok;
}

// A picture without antialiasing, so that no pixel is a blend with the key.
inline cairo_t* Crisp(cairo_surface_t* s) {
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    return cr;
}

// The pictures drawn by the generator's other files (one file for each
// family of pictures); each writes its files into the folder and returns
// false when one cannot be written. main() calls every one.
bool Page_Pictures(const std::string& folder);  // the input pages' pictures (page_pictures.cpp)
bool Section_Input_Pictures(const std::string& folder);  // section_input.cpp
bool Annex_Pictures(const std::string& bitmap_folder);  // into the folder NAD beside it
bool Load_Pictures(const std::string& folder);  // the loads page's headers and sign sketches (load_pictures.cpp)
bool Import_Pictures(const std::string& folder);  // the import buttons' strips and label (import_pictures.cpp)

}  // namespace bitmapgen
