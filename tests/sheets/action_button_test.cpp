// Work buttons, flag click regions and the up/down button on the headless
// screen: where their pictures and click regions lie (painted into
// build/tests/pages/action_buttons.png), the flag a click sets at the next
// build, the value each half of the up/down button gives, and the tooltip,
// which only a non-empty text gets.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog/view_area_paint.h"
#include "dialog/widget_kit.h"
#include "drawing/screen_colours.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "sheets/action_button.h"

namespace {

struct Rect {
    int x1, y1, x2, y2;
    bool operator==(const Rect&) const = default;
};

class ActionButtons : public ::testing::Test {
protected:
    int area = -1;
    int ox = 0, oy = 0;

    void SetUp() override {
        Reset_View_Areas();
        Reset_View_Area_Paint();
        Reset_Widget_Kit();
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
        Init_Screen_Colours();
        Reset_Action_Buttons();
        Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, "Test", 64, 0);
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
        ASSERT_GE(area, 0);
        Get_View_Area_Screen_Origin(area, &ox, &oy);
    }
    void TearDown() override {
        Reset_View_Areas();
        Reset_Action_Buttons();
    }

    std::vector<const AreaItem*> Items_Of(int kind) const {
        std::vector<const AreaItem*> items;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kind) items.push_back(i);
        return items;
    }
    static Rect Rect_Of(const AreaItem* i) { return {i->x1, i->y1, i->x2, i->y2}; }
    // One click at the item point, as one input step.
    int Click(int x, int y) {
        Post_Click(x + ox, y + oy);
        return Handle_View_Area_Event(area);
    }
};

TEST_F(ActionButtons, PicturesAndRegionsLieWhereTheButtonsAre) {
    int work = 0, labelless = 0, flag = 0, quiet = 0, up_down = 0;
    Add_Work_Button(area, 100, 50, &work, "Arbeit");
    Add_Work_Button(area, 100, 80, &labelless, "");
    Add_Flag_Click_Region(area, 200, 20, 260, 40, &flag, "Tipp");
    Add_Flag_Click_Region(area, 200, 60, 260, 70, &quiet, "");
    Add_Up_Down_Button(area, 300, 50, &up_down);

    const std::vector<const AreaItem*> pictures = Items_Of(kItemBitmap);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_STREQ(pictures[0]->text, "work_but.bmp");
    EXPECT_EQ(Rect_Of(pictures[0]), (Rect{80, 41, 93, 54}));  // (x - 20, y - 9)-(x - 7, y + 4)
    EXPECT_STREQ(pictures[2]->text, "updown_but.bmp");
    EXPECT_EQ(Rect_Of(pictures[2]), (Rect{300, 38, 315, 55}));  // (x, y - 12)-(x + 15, y + 5)

    struct Want {
        const char* what;
        Rect rect;
        const char* tooltip;  // null: none
    };
    // "Arbeit": from the picture to the label's end as the screen draws it
    // (at least 6 characters of 6 pixels from x - 7 on).
    const int label_end = std::max(93 + 36, 100 + Text_Pixel_Width_In_Font("Arbeit", Screen_Colours.font_normal));
    EXPECT_GE(label_end, 100 + 6 * 7) << "the screen's letters are 7 pixels wide";
    const Want want[] = {
        {"the work button and its label", {80, 41, label_end, 54}, "Arbeit"},
        {"a work button without label", {80, 71, 93, 84}, nullptr},
        {"a region with a tooltip", {200, 20, 260, 40}, "Tipp"},
        {"a region with an empty tooltip", {200, 60, 260, 70}, nullptr},
        {"the upper half", {300, 38, 315, 47}, nullptr},
        {"the lower half", {300, 47, 315, 55}, nullptr},
    };
    const std::vector<const AreaItem*> regions = Items_Of(kItemClickRegion);
    ASSERT_EQ(regions.size(), std::size(want));
    for (size_t i = 0; i < regions.size(); ++i) {
        SCOPED_TRACE(want[i].what);
        EXPECT_EQ(Rect_Of(regions[i]), want[i].rect);
        if (want[i].tooltip) {
            EXPECT_STREQ(regions[i]->text, want[i].tooltip);
        } else {
            EXPECT_EQ(regions[i]->text, nullptr);
        }
    }
    const std::vector<const AreaItem*> labels = Items_Of(kItemText);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_STREQ(labels[0]->text, "Arbeit");
    EXPECT_EQ(labels[0]->x1, 100);

    // The buttons as the screen shows them (build/tests/pages/).
    const std::filesystem::path out = std::filesystem::path(GK_BINARY_DIR) / "tests" / "pages";
    std::filesystem::create_directories(out);
    const Scrollable_View_Area* a = View_Area(area);
    Paint_View_Area(0, 0, a->x1, a->y1, a->x2, a->y2, a);
    EXPECT_EQ(Screen_Write_PNG((out / "action_buttons.png").c_str()), 0);
}

// A click only marks the button; its flag becomes 1 when the page is built
// again, and only the clicked one of its kind.
TEST_F(ActionButtons, AClickSetsTheFlagAtTheNextBuild) {
    int first = 0, second = 0, region = 0;
    auto build = [&] {
        Free_View_Area_Items(area);
        Add_Work_Button(area, 100, 50, &first, "Eins");
        Add_Work_Button(area, 100, 80, &second, "Zwei");
        Add_Flag_Click_Region(area, 200, 20, 260, 40, &region, nullptr);
    };
    build();
    EXPECT_EQ(Click(85, 80), 1);
    EXPECT_EQ(second, 0) << "not yet";
    build();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(region, 0);
    second = 0;
    build();
    EXPECT_EQ(second, 0) << "a click counts once";

    EXPECT_EQ(Click(230, 30), 1);
    build();
    EXPECT_EQ(region, 1);
    EXPECT_EQ(first + second, 0);
    EXPECT_EQ(Click(230, 50), 0) << "beside the region";
}

TEST_F(ActionButtons, TheUpDownButtonAnswersWhichHalfWasClicked) {
    struct Case {
        const char* what;
        int y;
        int want;
    };
    const Case cases[] = {
        {"the top of the upper half", 38, 1},
        {"inside the upper half", 42, 1},
        {"inside the lower half", 51, 2},
        {"the bottom of the lower half", 55, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Free_View_Area_Items(area);
        int value = 0;
        Add_Up_Down_Button(area, 300, 50, &value);
        EXPECT_EQ(Click(307, c.y), 1);
        EXPECT_EQ(value, c.want);
    }
    Free_View_Area_Items(area);
    int value = 0;
    Add_Up_Down_Button(area, 300, 50, &value);
    EXPECT_EQ(Click(307, 60), 0);
    EXPECT_EQ(value, 0) << "below the button";
}

}  // namespace
