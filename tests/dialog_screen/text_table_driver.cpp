// A small program that opens one sheet whose view area holds a multi-line
// text box and a table editor of two number columns, and runs its edit loop
// until the sheet is closed (the window's close button, or Esc outside the
// box). It prints where the box and the table's append button lie on the
// screen, then a line with its state after every input step that changed
// something, and a last line when it ends; text_table_test.sh drives it.
//
// Usage: text_table_driver TITLE [SCREENSHOT.png [--script]]
// With a screenshot name, the screen is written there as a PNG when the loop
// ends. With --script (the headless road, where no user can act) the driver
// posts the user's actions itself: a click into the box, the keys of
// "Hallo Welt", Ctrl+A and Ctrl+C, then a click on the append button, and at
// last the window manager closing the window.

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/table_editor.h"
#include "dialog/text_block.h"
#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {
constexpr int kClosed = 9;
constexpr int kCapacity = 200;

// Content geometry of the page.
constexpr int kBoxX1 = 20, kBoxY1 = 20, kBoxX2 = 400, kBoxY2 = 120;
constexpr int kTableY = 170, kTableLeft = 20, kTableRight = 400, kRowHeight = 24;
constexpr int kAppendDx = 10, kAppendDy = 4;

struct Row {
    double force;
    double length;
};

int enabled = 1;
char* text = nullptr;
int area = -1;
int table = -1;

int Add_Row_Fields(int mode, int id, int left_x, int top_y, void* record) {
    if (mode != 1) return 0;
    Row* row = static_cast<Row*>(record);
    Add_Float_Field_to_View_Area(id, left_x + 60, top_y + 16, &row->force, "%8.2f", 4096, BLACK_CI, &enabled);
    Add_Float_Field_to_View_Area(id, left_x + 180, top_y + 16, &row->length, "%8.2f", 4096, BLACK_CI, &enabled);
    return 0;
}

void Build_Page() {
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, kBoxX1, kBoxY1 - 6, "Anmerkungen", 4096 | kFontBold, BLACK_CI, 0);
    Add_Text_Box_to_View_Area(area, kBoxX1, kBoxY1, kBoxX2, kBoxY2, text, kCapacity, BLACK_CI,
                              Nearest_RGB_Color(255, 255, 255), 1, &enabled);
    Build_Table_Items(table);
    Update_View_Area(area);
}

// The text on one line, its newlines shown as '|'.
std::string Shown_Text() {
    std::string shown;
    for (const char* p = text; *p; ++p) shown += *p == '\n' ? '|' : *p;
    return shown;
}

void Print_State(const char* what) {
    std::printf("%s rows=%d text=[%s]\n", what, Table_Row_Count(table), Shown_Text().c_str());
    std::fflush(stdout);
}

void Post_Close() {
    ScreenEvent close;
    close.kind = ScreenEvent::Close;
    Post_Screen_Event(close);
}

void Post_Keys(const char* keys) {
    for (const char* k = keys; *k; ++k) Post_Key(static_cast<unsigned char>(*k));
}

// One input step of the page: the table's first; a press the table does not
// take goes to the area (the text box, the fields). A box left by a press
// elsewhere hands that press, still held, to the next round.
int Page_Step() {
    int changed = 0;
    for (int round = 0; round < 2; ++round) {
        const int result = Handle_Table_Event(table);
        if (result == 2) {
            Build_Page();
            return 1;
        }
        if (result == 1) return changed;
        const std::string before = text;
        if (Handle_View_Area_Event(area) || before != text) changed = 1;
        if (!M_LEFT) return changed;
    }
    return changed;
}
}  // namespace

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "TextTable";
    const char* shot = argc > 2 ? argv[2] : nullptr;
    const bool script = argc > 3 && std::strcmp(argv[3], "--script") == 0;
    KSVSetFrameTitle(title);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_RFont();

    text = Alloc_Text_Copy(nullptr, kCapacity);
    if (text == nullptr) return 1;
    Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, title, 16, 0);
    Set_Windows_Break_Button(kClosed);
    area = Define_Scrollable_View_Area(20, 40, 540, 440, 0, 1);
    table = Define_Table_Editor(area, kTableY, kTableLeft, kTableRight, kRowHeight, sizeof(Row), Add_Row_Fields);
    Set_Table_Button_Offset(table, kTableAppendButton, kAppendDx, kAppendDy);
    Set_Table_Button_Offset(table, kTableDeleteButton, 4, 4);
    Set_Table_Button_Offset(table, kTableRowNumber, 30, 16);
    const Row first{10.0, 250.0};
    Set_Table_Default_Row(table, &first);
    Append_Table_Row(table, &first);
    Build_Page();
    Activate_Prop_Sheet();

    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    // Screen points (no scrolling): the box's rectangle, and the middle of
    // the append button (35 × 16) below the last row.
    std::printf("box %d %d %d %d\n", ox + kBoxX1, oy + kBoxY1, ox + kBoxX2, oy + kBoxY2);
    const int append_x = ox + kTableLeft + kAppendDx + 17;
    const int append_y0 = oy + kTableY + kAppendDy + 8;
    std::printf("append %d %d %d\n", append_x, append_y0, kRowHeight);
    Print_State("start");

    int steps = 0;
    if (script) {
        Post_Click(ox + kBoxX1 + 20, oy + kBoxY1 + 20);
        Post_Keys("Hallo Welt");
        Post_Key(1);  // Ctrl+A
        Post_Key(3);  // Ctrl+C
        Post_Click(append_x, append_y0 + Table_Row_Count(table) * kRowHeight);
    }
    while (true) {
        const int code = Edit_Prop_Sheet();
        if (code == kClosed) break;
        if (code != kViewAreaEventCode) continue;
        if (!Page_Step()) continue;
        char clip[256] = {};
        KSVGetClipboardText(clip, sizeof clip);
        std::printf("clipboard [%s]\n", clip);
        Print_State("changed");
        ++steps;
        if (script && Table_Row_Count(table) == 2) Post_Close();
    }
    if (shot) Screen_Write_PNG(shot);
    Print_State("close");
    Free_Table_Editor(table);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Free_Text(text);
    return steps > 0 ? 0 : 2;
}
