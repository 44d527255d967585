// Action buttons (see action_button.h).
//
// The click region of a button stores a number into one target shared by
// every action button; the number stands for the button's flag. Flags are
// numbered by their address on first sight, so a button keeps its number
// across the rebuilds of its page and a click is matched to the button it
// was made on.

#include "sheets/action_button.h"

#include <cstring>
#include <vector>

#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "platform/window/colours.h"

namespace {

constexpr int kHandCursor = 18;
constexpr int kCharWidth = 6;

int clicked = 0;                  // the number of the button clicked last, 0 none
std::vector<int*> known_flags;    // number - 1 -> flag

int Number_Of(int* flag) {
    for (size_t i = 0; i < known_flags.size(); ++i) {
        if (known_flags[i] == flag) return static_cast<int>(i) + 1;
    }
    known_flags.push_back(flag);
    return static_cast<int>(known_flags.size());
}

}  // namespace

void Reset_Action_Buttons() {
    clicked = 0;
    known_flags.clear();
}

void Add_Action_Button(int area, int x, int y, int* flag, const char* label, int no_label) {
    if (flag == nullptr) return;
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_Bitmap_to_View_Area(area, "act_but.bmp", x - 20, y - 9, x - 7, y + 4, white);
    const bool with_label = label != nullptr && label[0] != '\0' && no_label == 0;
    int right = x - 7;
    if (with_label) {
        Add_Text_to_View_Area(area, x, y, label, Screen_Colours.font_normal, Screen_Colours.black, 0);
        right = x - 7 + kCharWidth * static_cast<int>(std::strlen(label));
    }
    const int number = Number_Of(flag);
    Add_Click_Region_to_View_Area(area, x - 20, y - 9, right, y + 4, number, &clicked);
    Set_Click_Region_Cursor(area, kHandCursor);
    if (with_label) Set_Click_Region_Tooltip(area, label, Screen_Colours.font_normal, Screen_Colours.black, 0);
    if (clicked == number) {
        clicked = 0;
        *flag = 1;
    }
}
