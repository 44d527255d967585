// The shared tooltip box (see tooltip_box.h).

#include "dialog/tooltip_box.h"

#include <cstring>

#include "dialog/screen_helpers.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"

namespace {
// Calls line(start, length) for each line of the text.
template <typename F>
void For_Each_Line(const char* text, F line) {
    // A line end at the very end still yields one more, empty line: "a\n" gives calls with lengths
    // 1 and 0, and "" gives one call with length 0.
    for (const char* p = text; p;) {
        const char* end = std::strchr(p, '\n');
        line(p, end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p)));
        p = end ? end + 1 : nullptr;
    }
}
}  // namespace

void Tooltip_Box_Size(const char* text, int* width, int* height) {
    if (text == nullptr) text = "";
    Pop_RFont(kTooltipBoxFont);
    int widest = 0, lines = 0;
    For_Each_Line(text, [&](const char* line, int n) {
        const int w = pxQTxX(line, n);
        if (w > widest) widest = w;
        ++lines;
    });
    // The 10 extra pixels leave 5 on either side, since the text is drawn from x1 + 5; a widest
    // line of 80 gives 90.
    if (width) *width = widest + 10;
    if (height) *height = lines * RFONT_HEIGHT + 5;
    Push_RFont();
}

SavedScreen* Draw_Tooltip_Box(int x1, int y1, int x2, int y2, const char* text) {
    if (text == nullptr) text = "";
    // This must come before any drawing, or the box itself would be saved as its background.
    SavedScreen* under = Save_Screen_Rectangle(x1, y1, x2, y2);
    int saved = 0;
    pxQFgc(&saved);
    Draw_Framed_Box(x1, y1, x2, y2, Nearest_RGB_Color(255, 255, 255));
    Pop_RFont(kTooltipBoxFont);
    int k = 1;
    // k starts at 1, so three lines go to y1 + 1, 2 and 3 times RFONT_HEIGHT, the last 5 pixels
    // short of the height from Tooltip_Box_Size.
    For_Each_Line(text, [&](const char* line, int n) { pxText(x1 + 5, y1 + k++ * RFONT_HEIGHT, line, n); });
    Push_RFont();
    pxFgc(saved);
    return under;
}
