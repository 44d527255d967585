// Generator of the project's own screen bitmaps: the button pictures of the
// property sheets, the main sheet's header band and button strip, the busy
// animation and the sand clock, and the small item pictures of the pages.
// Each is drawn with cairo at the size and in the cell layout its callers
// cut it by, on its key colour where callers draw it keyed.
//
// Usage: bitmapgen <bitmap folder>
// Writes symbolic_buttons.png, Buttons.png, Anima2.png, animsandclock.png,
// act_but.png, work_but.png, updown_but.png and expl_but.png (the screen
// finds "NAME.bmp" as NAME.png). Exit code 1 when a file cannot be written.

#include "painting.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace bitmapgen;

void Tick(cairo_t* cr, double x, double y, double s, Rgb c) {
    Colour(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, y + s * 0.55);
    cairo_line_to(cr, x + s * 0.35, y + s);
    cairo_line_to(cr, x + s, y);
    cairo_stroke(cr);
}

void Cross(cairo_t* cr, double x, double y, double s, Rgb c) {
    Colour(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s, y + s);
    cairo_move_to(cr, x + s, y);
    cairo_line_to(cr, x, y + s);
    cairo_stroke(cr);
}

// Six cells of 32 × 21 side by side: OK, break, more, yes, no, help.
bool Symbolic_Buttons(const std::string& folder) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 6 * 32, 21);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, 6 * 32, 21, kFace);
    Tick(cr, 9, 4, 13, kGreen);
    Cross(cr, 32 + 10, 4, 12, kRed);
    Text(cr, 64 + 16, 10.5, 12, "...", kBlack);
    Text(cr, 96 + 16, 10.5, 12, "Ja", kGreen);
    Text(cr, 128 + 16, 10.5, 11, "Nein", kRed);
    Text(cr, 160 + 16, 10.5, 15, "?", kBlue);
    cairo_destroy(cr);
    return Write(s, folder, "symbolic_buttons.png");
}

// The main sheet's strip: the header band (552 × 48 from the corner, the six
// register labels at their tabs) and the eight bar buttons' images in the
// rows 51, 89, 127 and 165 (normal, highlighted, disabled, pressed), each
// 42 × 37 at its column (45 × 37 for the viewer switch at 345 and 391).
bool Buttons(const std::string& folder) {
    constexpr int kW = 552, kH = 202;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, kW, kH, kFace);
    // The band: drawn at screen (6, 7); the tabs lie at screen x 4 + 71 k.
    Box(cr, 0, 0, kW, 48, kBand);
    const char* labels[6] = {"Allgemein", "Haupttr\xC3\xA4ger", "rechts", "links", "Lasten", "Ergebnis"};
    for (int k = 0; k < 6; ++k) Text(cr, 4 + 71 * k - 6 + 35, 38, 10, labels[k], kBlack, false);
    Text(cr, 490, 16, 11, "Gelenkanschluss", kDark);
    struct Button {
        int column, width;
        const char* label;
    };
    const Button buttons[] = {{345, 45, "3D"}, {391, 45, "3D"}, {302, 42, "NA"}, {259, 42, "Ds"}, {216, 42, "Vs"},
                              {1, 42, "Dr"},   {44, 42, "Pl"},  {130, 42, "?"},  {173, 42, "X"}};
    const int rows[4] = {51, 89, 127, 165};
    for (const Button& b : buttons)
        for (int state = 0; state < 4; ++state) {
            const double x = b.column, y = rows[state];
            const Rgb face = state == 1 ? Rgb{0.85, 0.9, 1.0} : kFace;
            Box(cr, x + 2, y + 2, b.width - 4, 33, face);
            Colour(cr, state == 3 ? kDark : kWhite);
            cairo_rectangle(cr, x + 1.5, y + 1.5, b.width - 3, 34);
            cairo_stroke(cr);
            const Rgb ink = state == 2 ? Rgb{0.55, 0.55, 0.55} : (b.column == 391 ? kRed : kBlue);
            Text(cr, x + b.width / 2.0 + (state == 3 ? 1 : 0), y + 18.5 + (state == 3 ? 1 : 0), 13, b.label, ink);
        }
    cairo_destroy(cr);
    return Write(s, folder, "Buttons.png");
}

// Twelve frames of 84 × 84 with their corners at (1 + 85 k, 1) on the yellow
// key: a ring of dots, the k-th one dark.
bool Busy_Animation(const std::string& folder) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1 + 85 * 12, 86);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, 1 + 85 * 12, 86, kYellowKey);
    for (int k = 0; k < 12; ++k) {
        const double cx = 1 + 85 * k + 42, cy = 43;
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * M_PI * i / 12 - M_PI / 2;
            const int age = (k - i + 12) % 12;
            const double grey = age == 0 ? 0.1 : std::min(0.85, 0.25 + 0.06 * age);
            cairo_set_source_rgb(cr, grey * 0.4, grey * 0.6, grey);
            cairo_arc(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), age == 0 ? 7 : 5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    return Write(s, folder, "Anima2.png");
}

// Twelve frames of 32 × 62 with their corners at (31 k, 0) on the face colour:
// a sand clock whose upper sand runs down.
bool Sand_Clock(const std::string& folder) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 31 * 12 + 1, 62);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, 31 * 12 + 1, 62, kFace);
    for (int k = 0; k < 12; ++k) {
        const double x = 31 * k;
        const double f = k / 11.0;
        Colour(cr, kDark);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x + 4.5, 4.5);
        cairo_line_to(cr, x + 26.5, 4.5);
        cairo_line_to(cr, x + 16.5, 30.5);
        cairo_line_to(cr, x + 26.5, 56.5);
        cairo_line_to(cr, x + 4.5, 56.5);
        cairo_line_to(cr, x + 14.5, 30.5);
        cairo_close_path(cr);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.85, 0.65, 0.2);
        const double top = 6 + 22 * f;  // the upper sand's surface sinks
        cairo_move_to(cr, x + 6 + (top - 6) * 10 / 26, top);
        cairo_line_to(cr, x + 25 - (top - 6) * 10 / 26, top);
        cairo_line_to(cr, x + 15.5, 29);
        cairo_close_path(cr);
        if (k < 11) cairo_fill(cr);
        else cairo_new_path(cr);
        const double heap = 55 - 22 * f;  // the lower heap grows
        cairo_move_to(cr, x + 6, 55);
        cairo_line_to(cr, x + 25, 55);
        cairo_line_to(cr, x + 15.5, heap);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return Write(s, folder, "animsandclock.png");
}

// The small item pictures on white (their key): an action arrow and a work
// gear mark of 14 × 14, the up-down pair of 16 × 18 and the browse folder of
// 21 × 19.
bool Item_Pictures(const std::string& folder) {
    bool ok = true;
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 14, 14);
        cairo_t* cr = Crisp(s);
        Box(cr, 0, 0, 14, 14, kWhite);
        Colour(cr, kBlue);
        cairo_move_to(cr, 2, 2);
        cairo_line_to(cr, 12, 7);
        cairo_line_to(cr, 2, 12);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_destroy(cr);
        ok = Write(s, folder, "act_but.png") && ok;
    }
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 14, 14);
        cairo_t* cr = Crisp(s);
        Box(cr, 0, 0, 14, 14, kWhite);
        Colour(cr, kDark);
        cairo_arc(cr, 7, 7, 5, 0, 2 * M_PI);
        cairo_fill(cr);
        Box(cr, 5, 5, 4, 4, kFace);
        cairo_destroy(cr);
        ok = Write(s, folder, "work_but.png") && ok;
    }
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 18);
        cairo_t* cr = Crisp(s);
        Box(cr, 0, 0, 16, 18, kFace);
        Colour(cr, kBlack);
        cairo_move_to(cr, 8, 1);
        cairo_line_to(cr, 14, 8);
        cairo_line_to(cr, 2, 8);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, 8, 17);
        cairo_line_to(cr, 14, 10);
        cairo_line_to(cr, 2, 10);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_destroy(cr);
        ok = Write(s, folder, "updown_but.png") && ok;
    }
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 21, 19);
        cairo_t* cr = Crisp(s);
        Box(cr, 0, 0, 21, 19, kFace);
        cairo_set_source_rgb(cr, 0.9, 0.75, 0.3);
        cairo_rectangle(cr, 3, 6, 15, 10);
        cairo_fill(cr);
        cairo_rectangle(cr, 3, 4, 6, 2);
        cairo_fill(cr);
        cairo_destroy(cr);
        ok = Write(s, folder, "expl_but.png") && ok;
    }
    return ok;
}

}  // namespace

namespace bitmapgen {
bool Ec0_Pictures(const std::string& bitmap_folder);  // the EN 1990 annex page's tables, into NAD beside it
bool Ec2_Formula_Pictures(const std::string& bitmap_folder);  // the concrete annex page's formulas (ec2_pictures.cpp)
}  // namespace bitmapgen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bitmapgen <bitmap folder>\n");
        return 1;
    }
    const std::string folder = argv[1];
    bool ok = Symbolic_Buttons(folder);
    ok = Buttons(folder) && ok;
    ok = Busy_Animation(folder) && ok;
    ok = Sand_Clock(folder) && ok;
    ok = Item_Pictures(folder) && ok;
    ok = Page_Pictures(folder) && ok;
    ok = Section_Input_Pictures(folder) && ok;
    ok = Annex_Pictures(folder) && ok;
    ok = Load_Pictures(folder) && ok;
    ok = Import_Pictures(folder) && ok;
    ok = bitmapgen::Ec0_Pictures(folder) && ok;
    ok = bitmapgen::Ec2_Formula_Pictures(folder) && ok;
    return ok ? 0 : 1;
}
