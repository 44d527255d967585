// The test driver of the window on a real display: opens one sheet with a
// text, a yes/no switch, a number field, a scrollable area and an OK button,
// runs the sheet's edit until OK (or the window's close button), and reports
// what the user changed. The display test (display_test.sh) clicks and types
// through xdotool; with --headless the driver queues the same input itself.
//
//   sheet_driver [--headless] OUTDIR
//       prints "switch=<0|1> value=<number> code=<last code>"; writes the
//       screen as OUTDIR/surface.png; then shows a message until a key comes
//       (headless: at once). Exit code 0 when the switch is on and the value
//       is 42, 1 otherwise, 2 when no window could be opened.
//   sheet_driver --check SHOT.png X Y
//       the pixel test of a screenshot whose window corner is at (X, Y):
//       the switch shows its "Ja" picture, the text and the field's value
//       have ink. Exit code 0 when all three hold.

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

constexpr const char* kTitle = "GK Sheet Test";
// The layout, in screen pixels (the window's client area).
constexpr int kSheetX1 = 100, kSheetY1 = 100, kSheetX2 = 600, kSheetY2 = 420;
constexpr int kTextX = 150, kTextY = 160;           // base line of the label
constexpr int kSwitchX = 150, kSwitchY = 190;       // 36 × 25
constexpr int kFieldX = 300, kFieldY = 190;         // 8 characters
constexpr int kOkX = 540, kOkY = 380;
constexpr int kAreaX1 = 150, kAreaY1 = 240, kAreaX2 = 450, kAreaY2 = 340;
constexpr int kOkCode = 8, kSwitchCode = 12, kCloseCode = 99;

int switch_on = 0;
double value = 1.5;

void Draw_Area(int, int sx, int sy, int vx1, int vy1, int, int, void*) {
    pxFgc(Nearest_RGB_Color(255, 255, 225));
    pxRect(vx1, vy1, vx1 + 1000, vy1 + 1000);
    pxFgc(Nearest_RGB_Color(0, 88, 176));
    pxRect(vx1 + 10 - sx, vy1 + 30 - sy, vx1 + 110 - sx, vy1 + 45 - sy);
    pxFgc(BLACK_CI);
    pxText(vx1 + 10 - sx, vy1 + 20 - sy, "Bereich mit Inhalt", 18);
}

struct Counts {
    int green = 0, ink_text = 0, ink_field = 0;
};

// Counts the pixels the pixel test looks at in an RGB24/ARGB32 image whose
// window corner is at (ox, oy).
Counts Count(cairo_surface_t* s, int ox, int oy) {
    Counts c;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s) / 4;
    const auto* p = reinterpret_cast<const unsigned*>(cairo_image_surface_get_data(s));
    auto at = [&](int x, int y) -> unsigned {
        x += ox;
        y += oy;
        return x >= 0 && y >= 0 && x < w && y < h ? p[y * stride + x] & 0xFFFFFF : 0xFFFFFF;
    };
    for (int y = kSwitchY; y < kSwitchY + 25; ++y)
        for (int x = kSwitchX; x < kSwitchX + 36; ++x) {
            const unsigned v = at(x, y);
            const int r = v >> 16, g = (v >> 8) & 255, b = v & 255;
            c.green += g > 100 && r < 60 && b < 60;
        }
    for (int y = kTextY - 12; y <= kTextY + 3; ++y)
        for (int x = kTextX; x < kTextX + 9 * 8; ++x) c.ink_text += at(x, y) == 0;
    for (int y = kFieldY + 2; y < kFieldY + 19; ++y)
        for (int x = kFieldX + 2; x < kFieldX + 80; ++x) c.ink_field += at(x, y) == 0;
    return c;
}

bool Passes(const Counts& c) { return c.green >= 8 && c.ink_text >= 30 && c.ink_field >= 10; }

int Check(const char* shot, int ox, int oy) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(shot);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "sheet_driver: %s cannot be read\n", shot);
        cairo_surface_destroy(s);
        return 1;
    }
    const Counts c = Count(s, ox, oy);
    cairo_surface_destroy(s);
    std::printf("green=%d text=%d field=%d\n", c.green, c.ink_text, c.ink_field);
    return Passes(c) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--check") == 0) return Check(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    const bool headless = argc == 3 && std::strcmp(argv[1], "--headless") == 0;
    if (argc != 2 && !headless) {
        std::fprintf(stderr, "usage: sheet_driver [--headless] OUTDIR | --check SHOT.png X Y\n");
        return 2;
    }
    const std::string out = argv[argc - 1];
    Set_Screen_Headless(headless ? 1 : 0);
    KSVSetFrameTitle(kTitle);
    const int window = Init_Grafik_Mode();
    if (!headless && !window) {
        std::fprintf(stderr, "sheet_driver: no window could be opened\n");
        return 2;
    }
    Init_Prop_Sheets();
    pxFgc(GetKSVColor(-1));
    pxRect(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    Define_Prop_Sheet(kSheetX1, kSheetY1, kSheetX2, kSheetY2, 1, 1, "Testblatt", 20, 1);
    Set_Windows_Break_Button(kCloseCode);
    const int field = Add_Float_to_PS(kFieldX, kFieldY, 8, "%8.2f", 1, 10, &value);
    Add_Logical_Button_to_PS(kSwitchX, kSwitchY, kSwitchCode, &switch_on, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER);
    Add_Single_Button_to_PS(kOkX, kOkY, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Add_Scrollable_Area_to_PS(kAreaX1, kAreaY1, kAreaX2, kAreaY2, 1, 0, 10, 10, Draw_Area, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 300, 300);
    Activate_Prop_Sheet();
    Draw_Funny_Text_to_PS(kTextX, kTextY, "Anschluss", 0, 0);
    pxFlsh();
    if (headless) {
        Post_Click(kSwitchX + 10, kSwitchY + 10);
        Post_Click(kFieldX + 20, kFieldY + 10);
        Post_Key('4');
        Post_Key('2');
        Post_Key(KEY_ENTER);
    }
    int code = 0;
    bool field_done = false, switch_done = false;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == kSwitchCode) switch_done = true;
        if (code == field) field_done = true;
        std::printf("edit=%d switch=%d value=%g\n", code, switch_on, value);
        std::fflush(stdout);
        if (code == kOkCode || code == kCloseCode) break;
        // Headless: once both are done, take the screen and press OK.
        if (headless && switch_done && field_done) Post_Click(kOkX + 5, kOkY + 5);
    }
    const std::string png = out + "/surface.png";
    if (Screen_Write_PNG(png.c_str()) != 0) std::fprintf(stderr, "sheet_driver: %s cannot be written\n", png.c_str());
    const Counts c = Count(Screen_Surface(), 0, 0);
    std::printf("switch=%d value=%g code=%d surface green=%d text=%d field=%d\n", switch_on, value, code, c.green,
                c.ink_text, c.ink_field);
    Undefine_Prop_Sheet();
    // A message shown until taken down: drawn on the screen; a key ends it.
    Init_Message();
    Fill_Message("Die Eingaben sind gespeichert.");
    Fill_Message("Weiter mit einer Taste.");
    Show_Message();
    std::printf("message shown\n");
    std::fflush(stdout);
    const int key = getkey();
    Quit_Message();
    std::printf("message key=%d\n", key);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return switch_on == 1 && value == 42.0 && Passes(c) ? 0 : 1;
}
