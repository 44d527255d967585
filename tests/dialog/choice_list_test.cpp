// Drop-down choice lists: where they open, what the keys, the wheel and the
// mouse do, and that the screen under them comes back unchanged.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/choice_list.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog_fixture.h"
#include "platform/window/drawing.h"

namespace {

std::vector<std::uint8_t> Surface_Bytes() {
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const std::size_t n = static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s);
    return std::vector<std::uint8_t>(data, data + n);
}

// Posts its keys at the first clip query after it is made, which is the
// list's opening (the input step empties the keyboard before a field).
class KeyScreen : public CairoScreenDevice {
public:
    explicit KeyScreen(std::vector<int> keys) : keys_(std::move(keys)), previous_(Screen_Device()) {
        Set_Screen_Device(this);
    }
    ~KeyScreen() override { Set_Screen_Device(previous_ == this ? nullptr : previous_); }
    KeyScreen(const KeyScreen&) = delete;
    KeyScreen& operator=(const KeyScreen&) = delete;
    void QVwp(int* x1, int* y1, int* x2, int* y2) override {
        if (!typed_) {
            typed_ = true;
            for (int k : keys_) Post_Key(k);
        }
        CairoScreenDevice::QVwp(x1, y1, x2, y2);
    }

private:
    std::vector<int> keys_;
    ScreenDevice* previous_;
    bool typed_ = false;
};

class ChoiceList : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Choice_Lists();
        for (int i = 0; i < 100; ++i) names.push_back("Eintrag " + std::to_string(i));
        for (int i = 0; i < 100; ++i) entries.push_back(ChoiceEntry{0, names[i].c_str()});
        area = Define_Scrollable_View_Area(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0);
    }
    // A choice field of count entries, its index at start.
    AreaItem* Field(int count, int start) {
        index = start;
        Add_Choice_Field_to_View_Area(area, 100, 100, entries.data(), 4096, 10, count, &index, &on);
        return View_Area(area)->last_item;
    }
    static void Wheel(int delta) {
        ScreenEvent e;
        e.kind = ScreenEvent::Scroll;
        e.x = M_XPOS;
        e.y = M_YPOS;
        e.delta = delta;
        Post_Screen_Event(e);
    }

    std::vector<std::string> names;
    std::vector<ChoiceEntry> entries;
    int area = -1;
    int index = 0;
    int on = 1;
};

TEST_F(ChoiceList, OpensInsideTheScreen) {
    // Screen 1280 x 1024; rows 13 high, height 13 R + 6; B = 1024 - ys.
    struct Case { const char* what; int ys; int count; int rows; int top; };
    const Case cases[] = {
        // 71 < 1024 - 100 - 30: below, top = ys + 5
        {"5 entries with room below", 100, 5, 5, 105},
        // 71 >= 24 - 30, 71 < 1000 - 30: above, top = 1000 - 71 - 13
        {"5 entries near the bottom open above", 1000, 5, 5, 916},
        // 1306 fits neither way; B = 524 >= ys: below with (524 - 48) / 13 = 36 rows
        {"100 entries, more room below", 500, 100, 36, 505},
        // B = 124 < ys: above with (900 - 48) / 13 = 65 rows, H = 851, top = 900 - 851 - 13
        {"100 entries near the bottom", 900, 100, 65, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChoiceListView v = Place_Choice_List(120, c.ys, c.count, 70, 0);
        EXPECT_EQ(v.rows, c.rows);
        EXPECT_EQ(v.top, c.top);
        EXPECT_EQ(v.bottom, c.top + 13 * c.rows + 6);
        EXPECT_GE(v.top, 0);
        EXPECT_LE(v.bottom, NPIXEL_Y() - 1);
        // left = xs - 7, width = aux + 32
        EXPECT_EQ(v.left, 113);
        EXPECT_EQ(v.right, 113 + 102);
        EXPECT_EQ(v.thumb_height > 0, c.rows < c.count);
    }
}

TEST_F(ChoiceList, AnImageListOpensBelowAboveOrWithTheRowsThatFit) {
    // Images 30 × 20: rows RH = 24, the box Hb = 20 + 6 = 26 high and
    // Wb = 30 + 20 = 50 wide; the area's view runs from 0 to 1000.
    struct Case { const char* what; int ys; int count; int rows; int top; };
    const Case cases[] = {
        // 5 × 24 + 6 = 126 < D - 7 = (1000 - 100 - 26) - 7: below the box
        {"room below", 100, 5, 5, 126},
        // D = 74: 126 >= 67; U = 900: 126 < 885: above, top = 900 - 126
        {"near the area's bottom", 900, 5, 5, 774},
        // 2406 fits nowhere; D = 474 < U - 8 = 492: above with (500 - 33) / 24 = 19;
        // 3 × 19 < 100 and (1024 - 500 - 24 - 10) / 24 = 20 rows reach the
        // screen's bottom: below with 20
        {"100 images", 500, 100, 20, 526},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaItem item;
        item.kind = kItemImageChoice;
        item.x2 = 30;
        item.y2 = 20;
        item.extra = c.count;
        const ChoiceListView v = Place_Image_List(0, 1000, 200, c.ys, &item, 0);
        EXPECT_EQ(v.rows, c.rows);
        EXPECT_EQ(v.top, c.top);
        EXPECT_EQ(v.bottom, c.top + 24 * c.rows + 6);
        EXPECT_EQ(v.right - v.left, 50);
        EXPECT_LE(v.bottom, NPIXEL_Y() - 1);
    }
}

TEST_F(ChoiceList, AnImageListTakesTheEnteredImage) {
    index = 0;
    Add_Image_Choice_to_View_Area(area, 100, 100, "act_but.bmp", 30, 20, 6, 0, &index, &on);
    AreaItem* item = View_Area(area)->last_item;
    const std::vector<std::uint8_t> before = Surface_Bytes();
    for (int k : {KEY_DOWN, KEY_DOWN, KEY_ENTER}) Queue_Key(k);
    EXPECT_EQ(Run_Image_List(0, 1000, 100, 100, item), 1);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(Surface_Bytes() == before);
}

TEST_F(ChoiceList, TheScrollBarFollowsTheIndex) {
    // 36 of 100 rows, index 50: F = 50 - 18 = 32; H = 474, track 442,
    // thumb 36 * 442 / 100 = 159, offset 32 * (442 - 159) / 64 = 141.5 -> 142
    const ChoiceListView v = Place_Choice_List(120, 500, 100, 70, 50);
    EXPECT_EQ(v.first, 32);
    EXPECT_EQ(v.thumb_height, 159);
    EXPECT_EQ(v.thumb_offset, 142);
    // Near the end the window stops at N - R.
    EXPECT_EQ(Place_Choice_List(120, 500, 100, 70, 99).first, 64);
    // An odd width is one wider.
    EXPECT_EQ(Place_Choice_List(120, 500, 100, 71, 0).right - Place_Choice_List(120, 500, 100, 71, 0).left, 104);
}

TEST_F(ChoiceList, KeysAndTheWheelMoveTheSelection) {
    struct Case { const char* what; int count, start; std::vector<int> keys; int wheel; int result; int want; };
    const Case cases[] = {
        {"Down, Down, Enter", 5, 1, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, 0, 1, 3},
        {"Up at the first entry stays", 5, 0, {KEY_UP, KEY_ENTER}, 0, 1, 0},
        {"Down at the last of 100 stays", 100, 99, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, 0, 1, 99},
        {"Esc keeps the old value", 5, 2, {KEY_DOWN, KEY_ESC}, 0, 0, 2},
        {"any other key keeps it", 5, 2, {KEY_DOWN, 'x'}, 0, 0, 2},
        {"a wheel step down moves the highlight with the window", 100, 0, {KEY_ENTER}, 1, 1, 1},
        {"a wheel step up at the top stays", 100, 0, {KEY_ENTER}, -1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_View_Areas();
        area = Define_Scrollable_View_Area(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0);
        AreaItem* item = Field(c.count, c.start);
        if (c.wheel) Wheel(c.wheel);
        for (int k : c.keys) Queue_Key(k);
        EXPECT_EQ(Run_Choice_List(500, 500, item), c.result);
        EXPECT_EQ(index, c.want);
        Clear_Input();
    }
}

TEST_F(ChoiceList, AClickOnARowStoresItsEntry) {
    AreaItem* item = Field(5, 0);
    // Below the field at ys 100: top 105; row k spans from top + 2 + 13 k.
    const ChoiceListView v = Place_Choice_List(100, 100, 5, item->aux, 0);
    Queue_Move(120, v.top + 2 + 3 * 13 + 5);
    Queue_Click(120, v.top + 2 + 3 * 13 + 5);
    EXPECT_EQ(Run_Choice_List(100, 100, item), 0);
    EXPECT_EQ(index, 3);
}

TEST_F(ChoiceList, TheScreenUnderTheListComesBackByteForByte) {
    // Something to cover: a pattern over the whole screen.
    for (int y = 0; y < NPIXEL_Y(); y += 7) {
        pxFgc(Nearest_RGB_Color(y % 256, 100, 200));
        pxLine(0, y, NPIXEL_X() - 1, y + 3);
    }
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxView(10, 10, 600, 600);
    const std::vector<std::uint8_t> before = Surface_Bytes();
    AreaItem* item = Field(100, 40);
    const ChoiceListView v = Place_Choice_List(300, 1000, 100, item->aux, 40);
    // While it is open the list covers the screen: a key after the first
    // drawing shows it, Esc closes it.
    Queue_Key(KEY_DOWN);
    Queue_Key(KEY_ESC);
    EXPECT_EQ(Run_Choice_List(300, 1000, item), 0);
    EXPECT_EQ(index, 40);
    EXPECT_TRUE(Surface_Bytes() == before);
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    EXPECT_EQ(cx1, 10);
    EXPECT_EQ(cy2, 600);
    EXPECT_GT(v.rows, 0);
}

TEST_F(ChoiceList, TheOpenListIsDrawnOverTheScreen) {
    AreaItem* item = Field(5, 1);
    ChoiceListView v = Place_Choice_List(100, 100, 5, item->aux, 1);
    Draw_Choice_List(100, item, v);
    // The highlighted row's bar (0, 80, 150) from left + 2 to right - 2.
    const int base = v.top + 13 + 13;
    EXPECT_EQ(Screen_Pixel(v.left + 3, base - 10), 0x005096);
    // The background (235, 255, 255) inside the list, above the first row's text.
    EXPECT_EQ(Screen_Pixel(v.left + 3, v.top + 2), 0xebffff);
}

TEST_F(ChoiceList, TheInputStepOpensTheListAndMovesOnAfterEnter) {
    // Two choice fields; Enter in the first one's list moves on to the
    // second, whose list Esc closes.
    int second = 0;
    index = 0;
    Add_Choice_Field_to_View_Area(area, 100, 100, entries.data(), 4096, 10, 5, &index, &on);
    Add_Choice_Field_to_View_Area(area, 100, 200, entries.data(), 4096, 10, 5, &second, &on);
    Update_View_Area(area);
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Queue_Click(ox + 110, oy + 95);
    KeyScreen typist({KEY_DOWN, KEY_ENTER, KEY_DOWN, KEY_ESC});
    EXPECT_EQ(Handle_View_Area_Event(area), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(second, 0);
}

}  // namespace
