// A small program that opens one sheet with a view area holding a table
// editor of two rows (delete, duplicate, row numbers, append button) and runs
// its edit loop until the sheet is closed (the window's close button, or
// Esc). It prints where the append button and the first row's delete button
// lie on the screen, a line with the row count after every change of the
// row list, and a last line when it ends; table_screen_test.sh drives it.
// Every row has a number field (its value); after an input step that edited
// fields the driver prints the values.
//
// Usage: table_screen_driver TITLE [SCREENSHOT.png [--script]]
// With --script (the headless road) the driver posts the user's clicks
// itself: the append button twice, the first row's delete button once, and
// at last the window manager closing the window.

#include <cstdio>
#include <cstring>

#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {
constexpr int kClosed = 9;
constexpr int kFirstRowY = 40, kLeftX = 10, kRightX = 360, kRowHeight = 22;
constexpr int kFieldDx = 200;

struct Row {
    double value;
    int number;
};

int Draw_Row(int mode, int area, int left_x, int top_y, void* record) {
    if (mode != 1) return 0;
    auto* row = static_cast<Row*>(record);
    char text[32];
    std::snprintf(text, sizeof text, "Lastfall %d", row->number);
    Add_Text_to_View_Area(area, left_x + 80, top_y + 14, text, 4096, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, left_x + kFieldDx, top_y + 14, &row->value, "%6.1f", 4096, BLACK_CI, nullptr);
    return 0;
}

void Build(int area, int table) {
    Clear_View_Area(area);
    Build_Table_Items(table);
    Update_View_Area(area);
}

void Print_Values(int table) {
    std::printf("values");
    for (void* r = First_Table_Row(table); r; r = Next_Table_Row(table))
        std::printf(" %g", static_cast<Row*>(r)->value);
    std::printf("\n");
    std::fflush(stdout);
}

void Post_Close() {
    ScreenEvent close;
    close.kind = ScreenEvent::Close;
    Post_Screen_Event(close);
}
}  // namespace

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "TableScreen";
    const char* shot = argc > 2 ? argv[2] : nullptr;
    const bool script = argc > 3 && std::strcmp(argv[3], "--script") == 0;
    KSVSetFrameTitle(title);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_RFont();

    Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, title, 16, 0);
    Set_Windows_Break_Button(kClosed);
    const int area = Define_Scrollable_View_Area(20, 40, 420, 400, 0, 1);
    Set_View_Area_Colour(area, WHITE_CI);
    const int table = Define_Table_Editor(area, kFirstRowY, kLeftX, kRightX, kRowHeight, sizeof(Row), Draw_Row);
    Set_Table_Button_Offset(table, kTableDeleteButton, 4, 3);
    Set_Table_Button_Offset(table, kTableDuplicateButton, 22, 3);
    Set_Table_Button_Offset(table, kTableRowNumber, 70, 14);
    Set_Table_Button_Offset(table, kTableAppendButton, 4, 3);
    const Row blank{0.0, 0};
    Set_Table_Default_Row(table, &blank);
    for (int n = 1; n <= 2; ++n) {
        const Row row{static_cast<double>(n), n};
        Append_Table_Row(table, &row);
    }
    Build(area, table);
    Activate_Prop_Sheet();

    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    // The append button's middle, below the last row; the first delete button's.
    auto append_x = [&] { return ox + kLeftX + 4 + 17; };
    auto append_y = [&] { return oy + kFirstRowY + Table_Row_Count(table) * kRowHeight + 3 + 8; };
    std::printf("append %d %d\n", append_x(), append_y());
    std::printf("delete %d %d\n", ox + kLeftX + 4 + 6, oy + kFirstRowY + 3 + 8);
    std::printf("field %d %d\n", ox + kLeftX + kFieldDx + 4, oy + kFirstRowY + 14 - 6);
    std::printf("start rows=%d\n", Table_Row_Count(table));
    std::fflush(stdout);

    if (script) Post_Click(append_x(), append_y());
    int changes = 0;
    while (true) {
        const int code = Edit_Prop_Sheet();
        if (code == kClosed) break;
        if (code != kViewAreaEventCode) continue;
        const int result = Handle_Table_Event(table);
        if (result == 0) {
            Handle_View_Area_Event(area);
            continue;
        }
        if (result == 1) Print_Values(table);
        if (result != 2) continue;
        Build(area, table);
        ++changes;
        std::printf("changed rows=%d\n", Table_Row_Count(table));
        std::printf("append %d %d\n", append_x(), append_y());
        std::fflush(stdout);
        if (script && changes == 1) Post_Click(append_x(), append_y());
        if (script && changes == 2) Post_Click(ox + kLeftX + 4 + 6, oy + kFirstRowY + 3 + 8);
        if (script && changes == 3) Post_Close();
    }
    if (shot) Screen_Write_PNG(shot);
    std::printf("close rows=%d\n", Table_Row_Count(table));
    std::fflush(stdout);
    Free_Table_Editor(table);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0;
}
