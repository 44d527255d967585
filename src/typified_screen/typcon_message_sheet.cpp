// The sheet of the scaled drawing's messages (see typcon_message_sheet.h).

#include "typified_screen/typcon_message_sheet.h"

#include "base/cp850.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "typified/typcon_messages.h"

namespace {

constexpr int kFont = 0x1000;
constexpr int kBold = 0x10000;

}  // namespace

// Lists the codes in stored order; y carries the top of the next entry, so every branch must
// advance it or entries overlap.
int TypCon_Show_Messages() {
    const TypConMessageList& list = TypCon_Messages();
    // The uneven halves give inclusive corners: a screen 1024 wide yields 232 to 791, which is 560
    // pixels.
    int x1 = NPIXEL_X() / 2 - 280, x2 = NPIXEL_X() / 2 + 279;
    int y1 = NPIXEL_Y() / 2 - 120, y2 = NPIXEL_Y() / 2 + 119;
    const int warning = Nearest_Color_Index(120, 120, 220);
    // Gets the corners by address and may move them, so everything placed from x1 to y2 has to
    // come after it.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, cp850("Fehlermeldungen und Warnungen"), 11, 1);
    Set_Windows_OK_Button(1);
    const int area = Define_Scrollable_View_Area(x1 + 9, y1 + 41, x1 + 550, y2 - 9, 1, 1);
    // The cursor goes to the sheet's lower right, inside its 240 rows.
    msStCu(x1 + 533, y1 + 218);
    Activate_Prop_Sheet();
    int y = 25;
    for (int i = 0; i < list.count; ++i) {
        const int code = list.codes[i];
        const TypConMessage* m = TypCon_Find_Message(code);
        // A code without a message still takes a row, so the list shows that something was
        // reported.
        if (!m) {
            Add_Text_to_View_Area(area, 10, y, cp850("keine Meldung:"), kFont | kBold, warning, 0);
            y += 18;
            continue;
        }
        const int colour = code < 1000 ? BLACK_CI : warning;
        int line_y = y;
        if (m->heading) {
            const int heading_colour = code == 1600 ? BLACK_CI : colour;
            Add_Text_to_View_Area(area, 10, y, m->heading, kFont | kBold, heading_colour, 0);
        }
        const int text_x = m->heading ? 160 : 10;
        // Stops at the first null line. line_y keeps the last row written: from y = 25 with step
        // 15, three lines end at 55 and the next entry starts at 73.
        for (int k = 0; k < 3 && m->lines[k]; ++k) {
            line_y = y + k * m->step;
            Add_Text_to_View_Area(area, text_x, line_y, m->lines[k], kFont, colour, 0);
        }
        y = line_y + 18;
    }
    Update_View_Area(area);
    Edit_Prop_Sheet();
    Delete_View_Area(area);
    return Undefine_Prop_Sheet();
}
