// The flags and pictures on the screen (see nad_flags.h).

#include "annex_pages/nad_flags.h"

#include <string>

#include "annex/active_nad.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"

// Draws annex pictures by cutting a part out of a bitmap file: the flag functions choose a path
// and a band of the strip, Draw_Flag_Band fills a NadBitmapDraw, and Draw_NAD_Bitmap hands it to
// the transparent drawing call. The result is a fixed 1 and does not tell whether that call
// succeeded.
int Draw_NAD_Bitmap(const NadBitmapDraw& draw) {
    pxDrawPartialTransparentDIB(draw.path, draw.source_x1, draw.source_y1, draw.source_x2, draw.source_y2,
                                draw.target_x1, draw.target_y1, draw.target_x2, draw.target_y2, draw.mode,
                                draw.transparent, draw.red, draw.green, draw.blue);
    return 1;
}

namespace {

void Draw_Flag_Band(const std::string& path, int code, int x1, int y1, int x2, int y2) {
    NadBitmapDraw draw{};
    draw.path = path.c_str();
    draw.source_x1 = 0;
    draw.source_y1 = 19 * code;
    draw.source_x2 = 25;
    draw.source_y2 = 19 * code + 18;
    draw.target_x1 = x1;
    draw.target_y1 = y1;
    draw.target_x2 = x2;
    draw.target_y2 = y2;
    draw.mode = 201;
    draw.transparent = -1;
    draw.red = 255;
    draw.green = 251;
    draw.blue = 240;
    Draw_NAD_Bitmap(draw);
}

void Draw_Flag_At(int code, int x, int y) {
    const char* data = KSVGetEnv("DATA");
    // With DATA unset no flag is drawn; this path does not fall back to the current folder.
    if (!data) return;
    Draw_Flag_Band(std::string(data) + "/NAD/EuroFlags.bmp", code, x, y, x + 24, y + 18);
}

}  // namespace

void Draw_Active_NAD_Flag(int x, int y) { Draw_Flag_At(Get_Active_NAD_Code(), x, y); }

void Draw_NAD_Flag(int x1, int y1, int /*x2*/, int /*y2*/, const int* country_code) {
    if (!country_code) return;
    Draw_Flag_At(*country_code, x1, y1);
}

void Draw_NAD_Flag_In_Rect(int x1, int y1, int x2, int y2, int country_code) {
    // Codes from 20 up are mapped to 17, so code 23 takes strip rows 323 to 341; Draw_Flag_At does
    // no such mapping.
    Draw_Flag_Band("NAD/EuroFlags.bmp", country_code >= 20 ? 17 : country_code, x1, y1, x2, y2);
}
