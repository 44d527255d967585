// Action buttons (see action_button.h).
//
// The click region of a button stores a number into one target shared by
// every button of its kind; the number stands for the button's flag. Flags
// are numbered by their address on first sight, so a button keeps its
// number across the rebuilds of its page and a click is matched to the
// button it was made on.

#include "sheets/action_button.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "platform/window/colours.h"

namespace {

constexpr int kHandCursor = 18;
constexpr int kCharWidth = 6;

struct ButtonKind {
    int clicked = 0;                // the number of the button clicked last, 0 none
    std::vector<int*> known_flags;  // number - 1 -> flag

    int Number_Of(int* flag) {
        for (size_t i = 0; i < known_flags.size(); ++i) {
            if (known_flags[i] == flag) return static_cast<int>(i) + 1;
        }
        known_flags.push_back(flag);
        return static_cast<int>(known_flags.size());
    }
};

ButtonKind action_buttons;
ButtonKind work_buttons;
ButtonKind flag_regions;

bool Has_Text(const char* text) { return text != nullptr && text[0] != '\0'; }

// The click region of a flag with the hand cursor and, when given, its
// tooltip; a click made since the last build becomes the flag's 1.
void Add_Flag_Region(ButtonKind* kind, int area, int x1, int y1, int x2, int y2, int* flag, const char* tooltip) {
    const int number = kind->Number_Of(flag);
    Add_Click_Region_to_View_Area(area, x1, y1, x2, y2, number, &kind->clicked);
    Set_Click_Region_Cursor(area, kHandCursor);
    if (Has_Text(tooltip))
        Set_Click_Region_Tooltip(area, tooltip, Screen_Colours.font_normal, Screen_Colours.black, 0);
    if (kind->clicked == number) {
        kind->clicked = 0;
        *flag = 1;
    }
}

void Add_Picture_Button(ButtonKind* kind, const char* picture, int area, int x, int y, int* flag, const char* label) {
    if (flag == nullptr) return;
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_Bitmap_to_View_Area(area, picture, x - 20, y - 9, x - 7, y + 4, white);
    int right = x - 7;
    if (Has_Text(label)) {
        Add_Text_to_View_Area(area, x, y, label, Screen_Colours.font_normal, Screen_Colours.black, 0);
        // The region covers the label as the screen draws it: a screen font
        // wider than six pixels a letter would leave the label's end
        // unclickable.
        right = std::max(x - 7 + kCharWidth * static_cast<int>(std::strlen(label)),
                         x + Text_Pixel_Width_In_Font(label, Screen_Colours.font_normal));
    }
    Add_Flag_Region(kind, area, x - 20, y - 9, right, y + 4, flag, label);
}

}  // namespace

void Reset_Action_Buttons() {
    action_buttons = ButtonKind{};
    work_buttons = ButtonKind{};
    flag_regions = ButtonKind{};
}

void Add_Action_Button(int area, int x, int y, int* flag, const char* label, int no_label) {
    Add_Picture_Button(&action_buttons, "act_but.bmp", area, x, y, flag, no_label == 0 ? label : nullptr);
}

void Add_Work_Button(int area, int x, int y, int* flag, const char* label) {
    Add_Picture_Button(&work_buttons, "work_but.bmp", area, x, y, flag, label);
}

void Add_Flag_Click_Region(int area, int x1, int y1, int x2, int y2, int* flag, const char* tooltip) {
    if (flag == nullptr) return;
    Add_Flag_Region(&flag_regions, area, x1, y1, x2, y2, flag, tooltip);
}

void Add_Up_Down_Button(int area, int x, int y, int* value) {
    if (value == nullptr) return;
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_Bitmap_to_View_Area(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, white);
    Add_Click_Region_to_View_Area(area, x, y - 12, x + 15, y - 3, 1, value);
    Add_Click_Region_to_View_Area(area, x, y - 3, x + 15, y + 5, 2, value);
}
