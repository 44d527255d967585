// Pictures of the section input: the profile manager's small picture beside
// the source options, the image strip of the button that calls the manager,
// and the animation of the box that waits for the manager's answer.

#include <cmath>

#include "painting.h"

namespace bitmapgen {

namespace {

// A rolled I section seen end on, centred at (cx, cy).
void I_Section(cairo_t* cr, double cx, double cy, double h, double b, double t, Rgb c) {
    Box(cr, cx - b / 2, cy - h / 2, b, t, c);
    Box(cr, cx - b / 2, cy + h / 2 - t, b, t, c);
    Box(cr, cx - t / 2, cy - h / 2, t, h, c);
}

// 55 × 48: a stack of section shapes, the picture of the profile manager.
bool Manager_Picture(const std::string& folder) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 55, 48);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, 55, 48, Rgb{0.93, 0.93, 0.90});
    Colour(cr, kDark);
    cairo_rectangle(cr, 0.5, 0.5, 54, 47);
    cairo_stroke(cr);
    I_Section(cr, 16, 18, 24, 18, 4, kBlue);
    Box(cr, 32, 8, 4, 20, kGreen);   // an angle
    Box(cr, 32, 24, 16, 4, kGreen);
    Colour(cr, kRed);                // a tube
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 42, 38, 6, 0, 2 * M_PI);
    cairo_stroke(cr);
    Box(cr, 6, 36, 24, 6, kDark);    // a flat
    cairo_destroy(cr);
    return Write(s, folder, "Prof_ManagerS.png");
}

// 100 × 24: the button, disabled (left, 50 wide) and enabled (right), on a
// white key: a face with three dots ("options").
bool Manager_Button(const std::string& folder) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 24);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, 100, 24, kWhite);
    for (int column = 0; column < 2; ++column) {
        const double x = 50.0 * column;
        Box(cr, x + 1, 1, 48, 22, kFace);
        Colour(cr, column ? kDark : Rgb{0.6, 0.6, 0.6});
        cairo_rectangle(cr, x + 1.5, 1.5, 47, 21);
        cairo_stroke(cr);
        const Rgb dot = column ? kBlue : Rgb{0.55, 0.55, 0.55};
        for (int k = 0; k < 3; ++k) Box(cr, x + 15 + 8 * k, 10, 4, 4, dot);
    }
    cairo_destroy(cr);
    return Write(s, folder, "but_options.png");
}

// 18 frames of 63 × 63 side by side (frame i at x = 63 i) on the yellow key:
// a wheel of spokes, turning by 20 degrees from frame to frame.
bool Waiting_Animation(const std::string& folder) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 63 * 18, 63);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, 63 * 18, 63, kYellowKey);
    for (int k = 0; k < 18; ++k) {
        const double cx = 63 * k + 31.5, cy = 31.5;
        cairo_set_line_width(cr, 4);
        for (int i = 0; i < 6; ++i) {
            const double a = 2 * M_PI * (k / 18.0 + i / 6.0);
            const double shade = 0.15 + 0.12 * i;
            cairo_set_source_rgb(cr, shade * 0.4, shade * 0.6, shade + 0.2);
            cairo_move_to(cr, cx + 8 * std::cos(a), cy + 8 * std::sin(a));
            cairo_line_to(cr, cx + 26 * std::cos(a), cy + 26 * std::sin(a));
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    return Write(s, folder, "Anima1.png");
}

}  // namespace

bool Section_Input_Pictures(const std::string& folder) {
    bool ok = Manager_Picture(folder);
    ok = Manager_Button(folder) && ok;
    ok = Waiting_Animation(folder) && ok;
    return ok;
}

}  // namespace bitmapgen
