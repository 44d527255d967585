// The page builders of the main sheet (see main_pages.h).

#include "app/main_pages.h"

#include <algorithm>
#include <cstdio>

#include "app/connection_run.h"
#include "app/loads_page.h"
#include "app/main_sheet.h"
#include "app/printed_list_file.h"
#include "app/results_page.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "sheets/input_pages.h"
#include "sheets/section_page.h"

namespace {

// The page title "Q8-DI3" with the program's product code, small and grey,
// near the right edge; moved left as far as the screen's small letters need
// to keep it, with the margin the area adds behind a text, inside the view,
// so that the page does not become wider than its view for it.
void Add_Page_Title(int area, int dx, int dy, int last_column) {
    char code[3] = {0, 0, 0};
    Program_Product_Code(code);
    char title[16];
    std::snprintf(title, sizeof title, "Q8-DI3%s", code);
    int x = last_column - 95;
    if (const Scrollable_View_Area* a = View_Area(area)) {
        const int room = a->x2 - a->x1 - Text_Pixel_Width_In_Font(title, Screen_Colours.font_small) - 10;
        x = std::min(x, room);
    }
    Add_Text_to_View_Area(area, x, dy + 10, title, Screen_Colours.font_small, Screen_Colours.grey, 0);
    (void)dx;
}

// The input pages share their placement: from (dx + 30, dy + 20), lines 22
// and 18 pixels apart, as wide as the screen allows.
void Show_Input_Page(int page, int area, int dx, int dy, int last_column) {
    ConnectionRecord* r = Connection_Record();
    int y = dy + 20;
    const int width = last_column - dx - 40;
    switch (page) {
    case kPageGeneral: Build_General_Page(r, area, dx + 30, &y, 22, 18, width, 1); break;
    case kPageMainBeam: Build_Main_Beam_Page(r, area, dx + 30, &y, 22, 18, width, 1); break;
    case kPageLeftSide: Build_Secondary_Beam_Page(r, 1, area, dx + 30, &y, 22, 18, width, 1); break;
    case kPageRightSide: Build_Secondary_Beam_Page(r, 0, area, dx + 30, &y, 22, 18, width, 1); break;
    default: break;
    }
}

}  // namespace

void Show_Page_General(int area, int dx, int dy, int last_column, int) {
    Reset_Sheet_Field_Ids();
    Set_Section_Page_Slot(0);
    Add_Page_Title(area, dx, dy, last_column);
    Show_Input_Page(kPageGeneral, area, dx, dy, last_column);
}

void Show_Page_Main_Beam(int area, int dx, int dy, int last_column, int) {
    Reset_Sheet_Field_Ids();
    Set_Section_Page_Slot(0);
    Show_Input_Page(kPageMainBeam, area, dx, dy, last_column);
}

void Show_Page_Left_Side(int area, int dx, int dy, int last_column, int) {
    Reset_Sheet_Field_Ids();
    Set_Section_Page_Slot(1);
    Show_Input_Page(kPageLeftSide, area, dx, dy, last_column);
}

void Show_Page_Right_Side(int area, int dx, int dy, int last_column, int) {
    Reset_Sheet_Field_Ids();
    Set_Section_Page_Slot(3);
    Show_Input_Page(kPageRightSide, area, dx, dy, last_column);
}

void Build_Main_Page(int page, int area, int dx, int dy, int last_column, int last_row) {
    switch (page) {
    case kPageGeneral: Show_Page_General(area, dx, dy, last_column, last_row); break;
    case kPageMainBeam: Show_Page_Main_Beam(area, dx, dy, last_column, last_row); break;
    case kPageLeftSide: Show_Page_Left_Side(area, dx, dy, last_column, last_row); break;
    case kPageRightSide: Show_Page_Right_Side(area, dx, dy, last_column, last_row); break;
    case kPageLoads: Show_Page_Loads(area, dx, dy, last_column, last_row); break;
    case kPageResults: Show_Page_Results(Connection_Record(), area, dx, dy, last_column, last_row); break;
    default: break;
    }
}
