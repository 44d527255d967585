// Register sheets (see register_sheet.h).
//
// The sheet is centred on the screen: a row of tabs at the top, the page's
// view area below it with a vertical slider, an OK button at the bottom.
// Each pass shows the page on show anew: its area is cleared, made the
// widget kit's current area, filled by the page's draw callback, activated
// and updated. A page's scroll position is kept while the sheet is open, so
// that a page comes back where it was left.

#include "dialog/register_sheet.h"

#include <cstring>

#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog/widget_kit.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {
int level = 0;

constexpr int kTabHeight = 28;
constexpr int kTitleHeight = 30;
constexpr int kButtonRow = 40;
constexpr int kMargin = 10;
constexpr int kFirstTabCode = 1000;
constexpr int kSheetCapacity = 64;

struct Layout {
    int x1, y1, x2, y2;
    int area_x1, area_y1, area_x2, area_y2;
};

Layout Sheet_Layout(const RegisterSheet* sheet, bool wide) {
    const int width = sheet->content_width + 2 * kMargin + kSliderWidth + (wide ? sheet->content_width / 2 : 0);
    const int height = sheet->content_height + kTitleHeight + kTabHeight + kButtonRow + kMargin;
    Layout l{};
    l.x1 = (NPIXEL_X() - width) / 2;
    l.y1 = (NPIXEL_Y() - height) / 2;
    if (l.x1 < 0) l.x1 = 0;
    if (l.y1 < 0) l.y1 = 0;
    l.x2 = l.x1 + width;
    l.y2 = l.y1 + height;
    l.area_x1 = kMargin;
    l.area_y1 = kTitleHeight + kTabHeight;
    l.area_x2 = width - kMargin;
    l.area_y2 = l.area_y1 + sheet->content_height;
    return l;
}

void Show_Page(int area, RegisterPage* page) {
    Clear_View_Area(area);
    Select_Button_Sheet(area);
    if (page->use_draw_callback && page->draw) page->draw(area);
    Set_View_Area_Activity(area, 1);
    Scrollable_View_Area* record = View_Area(area);
    if (record && page->scroll_x >= 0) record->scroll_x = page->scroll_x;
    if (record && page->scroll_y >= 0) record->scroll_y = page->scroll_y;
    Update_View_Area(area);
}

void Keep_Scroll(int area, RegisterPage* page) {
    Refresh_View_Area_Scroll(area);
    if (const Scrollable_View_Area* record = View_Area(area)) {
        page->scroll_x = record->scroll_x;
        page->scroll_y = record->scroll_y;
    }
}
}  // namespace

void Init_Register_Sheet(RegisterSheet* sheet) {
    if (sheet == nullptr) return;
    *sheet = RegisterSheet{};
}

void Init_Register_Pages(int count, RegisterPage* pages) {
    if (pages == nullptr) return;
    for (int i = 0; i < count; ++i) pages[i] = RegisterPage{};
}

int Register_Sheet_Level() { return level; }

int Run_Register_Sheet(RegisterSheet* sheet, int count, RegisterPage* pages) {
    if (sheet == nullptr || pages == nullptr || count <= 0) return -1;
    if (count > kMaxRegisterPages) count = kMaxRegisterPages;
    sheet->title[kRegisterTitleSize - 1] = '\0';
    bool wide = false;
    for (int i = 0; i < count; ++i) wide = wide || pages[i].wide;
    const Layout l = Sheet_Layout(sheet, wide);

    Define_Prop_Sheet(l.x1, l.y1, l.x2, l.y2, 1, 1, sheet->title, kSheetCapacity, 0);
    // A window closed by the window manager closes the sheet like its own
    // close button: the edits made so far are kept.
    const int previous_break = Set_Windows_Break_Button(kRegisterSheetClosed);
    const int reg = Add_Register_to_PS(l.x1 + kMargin, l.y1 + kTitleHeight, l.x2 - kMargin,
                                       l.y1 + kTitleHeight + kTabHeight - 2, kTabHeight - 4);
    const int tab_width = (l.x2 - l.x1 - 2 * kMargin) / count;
    for (int i = 0; i < count; ++i) {
        const int x = l.x1 + kMargin + i * tab_width;
        const int member = Add_Member_to_Register(reg, x, x + tab_width - 2, 1, kFirstTabCode + i);
        Set_Member_Label_of_Register(member, pages[i].label);
        if (i == 0) Set_Selected_Register_Member(reg, member);
    }
    const int button_x = (l.x1 + l.x2) / 2 - 16;
    Add_Single_Button_to_PS(button_x, l.y2 - kButtonRow + 8, 1, kRegisterSheetOk, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Define_Scrollable_View_Area(l.x1 + l.area_x1, l.y1 + l.area_y1, l.x1 + l.area_x2,
                                                 l.y1 + l.area_y2, 0, 1);
    if (area < 0) {
        Set_Windows_Break_Button(previous_break);
        Undefine_Prop_Sheet();
        return -1;
    }
    ++level;
    Open_Kit_Level();
    Activate_Prop_Sheet();

    int page = 0;
    Show_Page(area, &pages[page]);
    int result = kRegisterSheetClosed;
    while (true) {
        const int code = Edit_Prop_Sheet();
        if (code == kRegisterSheetOk || code == kRegisterSheetClosed || code < 0) {
            result = code == kRegisterSheetOk ? kRegisterSheetOk : kRegisterSheetClosed;
            break;
        }
        if (code >= kFirstTabCode && code < kFirstTabCode + count) {
            Keep_Scroll(area, &pages[page]);
            page = code - kFirstTabCode;
            Show_Page(area, &pages[page]);
            continue;
        }
        if (code == kViewAreaEventCode && Handle_View_Area_Event(area)) {
            Keep_Scroll(area, &pages[page]);
            Show_Page(area, &pages[page]);
        }
    }
    Keep_Scroll(area, &pages[page]);
    Delete_View_Area(area);
    Close_Kit_Level();
    --level;
    Set_Windows_Break_Button(previous_break);
    Undefine_Prop_Sheet();
    return result;
}
