// Pixel drawing routines (see pixel_drawing.h).

#include "dialog/pixel_drawing.h"

#include <cstring>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"

namespace {

// The cast drops the fraction of a pixel: value 2.56 gives 20.48, so the right edge is x + 20.
void Bar(int x, int y, double value) { pxRect(x - 1, y + 3, x + static_cast<int>(8.0 * value), y - 10); }

}  // namespace

// Hands colour to pxFgc unchanged, whereas Draw_Text_Colour_Px first translates its colour through
// GetKSVColor.
void Draw_Bar_Colour_Px(int x, int y, double value, int colour) {
    pxFgc(colour);
    Bar(x, y, value);
}

void Draw_Bar_Px(int x, int y, double value) {
    int saved = 0;
    pxQFgc(&saved);
    pxFgc(GetKSVColor(-1));
    Bar(x, y, value);
    pxFgc(saved);
}

void Draw_Text_Colour_Px(int x, int y, const char* text, int font, int colour) {
    if (text == nullptr) return;
    int saved = 0;
    pxQFgc(&saved);
    // Despite the names, Pop_RFont selects the font and Push_RFont brings back the previous one,
    // so this order must stay.
    Pop_RFont(font);
    pxFgc(GetKSVColor(colour));
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    pxFgc(saved);
}

void Draw_Text_Font_Px(int x, int y, const char* text, int font, int state) {
    Draw_Text_Colour_Px(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}
