// Screen colours and the sheets' enabled words; see screen_colours.h.

#include "drawing/screen_colours.h"

#include <deque>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"

ScreenColours Screen_Colours;

namespace {
// A deque keeps the address of every word while further words are added.
std::deque<int> field_words(kSheetFieldRoom, 0);
int field_index = -1;
}  // namespace

void Init_Screen_Colours() {
    ScreenColours& c = Screen_Colours;
    c.enabled = 1;
    c.disabled = 0;
    c.font_normal = 0x1000;
    c.font_small = 0x1002;
    c.font_bold = 0x11000;
    c.black = Nearest_RGB_Color(0, 0, 0);
    c.white = Nearest_RGB_Color(255, 255, 255);
    c.grey = Nearest_RGB_Color(130, 130, 130);
    c.background = GetKSVColor(-21);
    c.light_grey = Nearest_RGB_Color(192, 192, 192);
    c.brown_2 = Nearest_RGB_Color(128, 64, 0);
    c.blue = Nearest_RGB_Color(4, 2, 252);
    c.brown = Nearest_RGB_Color(128, 64, 0);
    c.red = Nearest_RGB_Color(255, 0, 0);
    c.green = Nearest_RGB_Color(0, 128, 0);
    c.pale_blue = Nearest_RGB_Color(213, 213, 255);
    c.light_blue = Nearest_RGB_Color(196, 196, 255);
    c.pale_green = Nearest_RGB_Color(196, 217, 196);
    c.mint = Nearest_RGB_Color(219, 232, 219);
    c.pale_red = Nearest_RGB_Color(255, 196, 196);
    c.pale_yellow = Nearest_RGB_Color(255, 255, 196);
    c.pale_grey = Nearest_RGB_Color(233, 233, 233);
    c.lavender = Nearest_RGB_Color(192, 192, 214);
    c.mid_grey = Nearest_RGB_Color(160, 160, 160);
}

void Set_Screen_Background_Colour(int handle) { Screen_Colours.background = handle; }

int Reset_Sheet_Field_Ids() {
    field_words.assign(kSheetFieldRoom, 0);
    field_index = -1;
    return 0;
}

int* Take_Sheet_Field_Id(int value) {
    ++field_index;
    if (field_index >= static_cast<int>(field_words.size())) field_words.push_back(0);
    int* word = &field_words[static_cast<std::size_t>(field_index)];
    *word = value;
    return word;
}

int Sheet_Field_Index() { return field_index; }
