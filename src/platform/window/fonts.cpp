// Screen fonts with fixed metrics (the rule is in fonts.h).
//
// Invariants: RFONT_WIDTH, RFONT_SPACE and RFONT_HEIGHT always hold the
// metrics of the current font; the stack holds at most kStackDepth codes.

#include "platform/window/fonts.h"

#include <cstring>

int RFONT_HEIGHT = 16;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 1;

namespace {

constexpr int kStyleBits = 0x70000;
constexpr int kSheetFontBit = 0x1000;
constexpr int kStackDepth = 64;

int current_font = 0;
int stack[kStackDepth];
int depth = 0;
int overflow = 0;  // Pop_RFont calls beyond the stack, not remembered

void Select(int font) {
    current_font = font;
    const bool sheet_font = ((font & ~kStyleBits) & kSheetFontBit) != 0;
    RFONT_WIDTH = sheet_font ? 6 : 7;
    RFONT_SPACE = 1;
    RFONT_HEIGHT = sheet_font ? 15 : 16;
}

}  // namespace

void Init_RFont() {
    depth = 0;
    overflow = 0;
    Select(0);
}

int pxQTxX(const char* text) { return text ? pxQTxX(text, static_cast<int>(std::strlen(text))) : 0; }

int pxQTxX(const char* text, int length) {
    if (text == nullptr || length <= 0) return 0;
    const int n = static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
    return n * (RFONT_WIDTH + RFONT_SPACE);
}

void Pop_RFont(int font) {
    if (depth < kStackDepth) stack[depth++] = current_font;
    else ++overflow;
    Select(font);
}

// A Push_RFont that matches an unremembered Pop_RFont leaves the font alone,
// so the remembered ones still pair with their own calls.
void Push_RFont() {
    if (overflow > 0) {
        --overflow;
        return;
    }
    if (depth > 0) Select(stack[--depth]);
}

int Current_RFont() { return current_font; }

void Set_RFont(int font) { Select(font); }
