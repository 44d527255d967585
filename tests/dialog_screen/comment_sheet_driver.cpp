// A small program that opens the user-comment sheet twice: first with the
// comment "Alt", then with whatever the first sheet returned. It prints
// where the sheet's text box and its OK button lie on the screen before
// each sheet, and after each the comment it returned (line ends shown as
// '|'); comment_sheet_test.sh drives it on a display.
//
// Usage: comment_sheet_driver TITLE

#include <cstdio>
#include <string>

#include "base/memory.h"
#include "dialog/user_comment.h"
#include "platform/window/fonts.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {
// The sheet's layout as the comment sheet makes it: 600 × 400 about the
// screen's centre (the screen is wide and high enough that nothing moves
// it), the view area inset by 5 and 34 from the top, the text box at (5,
// 76) inside the area, the OK button 45 and 31 pixels inside the sheet's
// bottom right corner.
void Print_Layout() {
    const int cx = NPIXEL_X() / 2, cy = NPIXEL_Y() / 2;
    const int x1 = cx - 300, y1 = cy - 200, x2 = x1 + 599, y2 = y1 + 399;
    std::printf("box %d %d\n", x1 + 5 + 5, y1 + 34 + 76);
    std::printf("ok %d %d\n", x2 - 45 + 12, y2 - 31 + 10);
    std::fflush(stdout);
}

void Print_Comment(const char* what, const char* comment) {
    std::string shown = comment ? comment : "(null)";
    for (char& c : shown)
        if (c == '\n') c = '|';
    std::printf("%s [%s]\n", what, shown.c_str());
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "CommentSheet";
    KSVSetFrameTitle(title);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_RFont();

    char* comment = Mem_Strdup("Alt");
    Print_Layout();
    std::printf("start\n");
    std::fflush(stdout);
    comment = Edit_User_Comment(comment, "Anmerkungen");
    Print_Comment("first", comment);
    Print_Layout();
    comment = Edit_User_Comment(comment, "Anmerkungen");
    Print_Comment("second", comment);
    Mem_Free(&comment);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0;
}
