// Register sheets: their defaults, a page drawn into the kit's current area,
// and a sheet closed by the window manager keeping what was edited.

#include <gtest/gtest.h>

#include "dialog/register_sheet.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "platform/window/input.h"

namespace {

using RegisterSheets = DialogTest;

TEST_F(RegisterSheets, DescriptorsAndPagesStartFromTheirDefaults) {
    RegisterSheet sheet;
    sheet.content_height = 1;
    sheet.flags = 5;
    Init_Register_Sheet(&sheet);
    EXPECT_EQ(sheet.content_height, 150);
    EXPECT_EQ(sheet.content_width, 200);
    EXPECT_EQ(sheet.column_width, 8);
    EXPECT_EQ(sheet.flags, 0);
    EXPECT_EQ(sheet.return_preset, -1);
    RegisterPage pages[2];
    pages[1].scroll_y = 40;
    pages[1].use_draw_callback = 1;
    Init_Register_Pages(2, pages);
    EXPECT_EQ(pages[1].scroll_y, -1);
    EXPECT_EQ(pages[1].scroll_x, -1);
    EXPECT_EQ(pages[1].draw, nullptr);
    EXPECT_EQ(pages[1].use_draw_callback, 0);
}

struct PageLog {
    int calls = 0;
    int area = -2;
    int kit_area = -2;
    int level = -1;
};
PageLog page_log;
int ticked = 0;
int counted = 7;

// Draws a check box and an int edited through its float mirror; on its
// first call it also plays the user: a click on the check box, then the
// window manager closing the window.
void Draw_Page(int area) {
    ++page_log.calls;
    page_log.area = area;
    page_log.kit_area = Kit_Area();
    page_log.level = Kit_Level();
    static int state = 1;
    Add_Check_Item_Framed(10, 30, "Gewinde", &ticked, &state);
    double* mirror = Int_Float_Mirror(&counted);
    if (page_log.calls == 1) {
        *mirror = 2.5;  // as if typed into the mirror's field
        int ox = 0, oy = 0;
        Get_View_Area_Screen_Origin(area, &ox, &oy);
        Post_Click(ox + 15, oy + 25);
        ScreenEvent close;
        close.kind = ScreenEvent::Close;
        Post_Screen_Event(close);
    }
}

TEST_F(RegisterSheets, AWindowClosedByTheWindowManagerKeepsTheEdits) {
    RegisterSheet sheet;
    Init_Register_Sheet(&sheet);
    RegisterPage pages[2];
    Init_Register_Pages(2, pages);
    for (RegisterPage& p : pages) {
        p.use_draw_callback = 1;
        p.draw = Draw_Page;
    }
    page_log = PageLog{};
    ticked = 0;
    counted = 7;
    EXPECT_EQ(Run_Register_Sheet(&sheet, 2, pages), kRegisterSheetClosed);
    EXPECT_GE(page_log.area, 0);
    EXPECT_EQ(page_log.kit_area, page_log.area);  // the page draws into the kit's current area
    EXPECT_EQ(page_log.level, 1);
    EXPECT_EQ(ticked, 1);   // the click before the close counted
    EXPECT_EQ(counted, 3);  // the mirror was written back, rounded half away from zero
    EXPECT_EQ(Register_Sheet_Level(), 0);
    EXPECT_EQ(Kit_Level(), 0);
    EXPECT_EQ(View_Area(page_log.area), nullptr);  // its area is gone
}

TEST_F(RegisterSheets, NoPagesNoSheet) {
    RegisterSheet sheet;
    Init_Register_Sheet(&sheet);
    EXPECT_EQ(Run_Register_Sheet(&sheet, 0, nullptr), -1);
    EXPECT_EQ(Register_Sheet_Level(), 0);
}

}  // namespace
