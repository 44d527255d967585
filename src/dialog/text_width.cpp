// Pixel widths of plain texts (see text_width.h).

#include "dialog/text_width.h"

#include "platform/window/fonts.h"

int Text_Pixel_Width(const char* text) { return text ? pxQTxX(text) : 0; }

int Text_Pixel_Width_In_Font(const char* text, int font) {
    if (text == nullptr) return 0;
    Pop_RFont(font);
    const int w = pxQTxX(text);
    Push_RFont();
    return w;
}
