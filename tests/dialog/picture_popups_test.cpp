// Picture-button pop-ups and the eye button, headless: the sheet's layout is
// read from where the clicks land and from the recorded drawing calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory.h"
#include "dialog/picture_popups.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

const char* kComments[4] = {"eins", "zwei", "drei", "vier"};

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
        Picture_Popups_Reset();
    }
    // A row of 4 buttons 40 × 30 at (100, 100) under the title.
    static int Row(const char* title) {
        return Picture_Button_Row_Popup(0, 0, 100, 100, title, 40, 30, 4, kComments, "strip.png");
    }
    static int Click_Row(const char* title, int x, int y) {
        Post_Click(x, y);
        return Row(title);
    }
};

// Font 0 is 16 high: rw = 4·40 + 3·5 = 175, W = 191, H = 16 + 30 + 20 = 66;
// the buttons (44 × 34 with their frames) start 7 pixels in and 28 below the
// top, 45 apart.
TEST_F(PopupTest, RowUnderAShortTitle) {
    struct Case {
        const char* what;
        int x, y, want;
    };
    const Case cases[] = {
        {"first button's corner", 107, 128, 1},
        {"second button", 152 + 2, 140, 2},
        {"last button's far corner", 107 + 135 + 43, 128 + 33, 4},
        {"between two buttons", 151, 140, 99},
        {"on the sheet above the buttons", 150, 110, 99},
        {"outside the sheet", 50, 50, 99},
    };
    for (const Case& c : cases) EXPECT_EQ(Click_Row("Wahl", c.x, c.y), c.want) << c.what;

    RecordingScreen screen;
    EXPECT_EQ(Row("Wahl"), 99);  // nothing done: as Esc
    // The title (32 wide) centred: (191 − 32)·0.5 → 79, and again one to the left.
    std::vector<std::string> texts;
    for (const PxCall& c : screen.Of("pxText")) texts.push_back(c.line);
    EXPECT_EQ(texts, (std::vector<std::string>{"pxText(179,122,\"Wahl\",4)", "pxText(178,122,\"Wahl\",4)"}));
    // The strip over the whole row, 180 wide from 8 pixels in.
    std::vector<std::vector<int>> strips;
    for (const PxCall& c : screen.Of("pxDrawPartialTransparentDIB"))
        if (c.text == "strip.png") strips.emplace_back(c.args.begin() + 4, c.args.end());
    EXPECT_EQ(strips, (std::vector<std::vector<int>>{{108, 129, 288, 159, 201, -1, 192, 192, 192}}));
    EXPECT_EQ(Current_RFont(), 0);
}

// A title of 31 characters (248 pixels) is wider than the row: W = 264, the
// title 8 pixels in, the buttons ((264 − 175)·0.5 → 44) − 1 = 43 pixels in.
TEST_F(PopupTest, RowUnderAWideTitle) {
    const std::string title(31, 'x');
    EXPECT_EQ(Click_Row(title.c_str(), 143, 128), 1);
    EXPECT_EQ(Click_Row(title.c_str(), 142, 128), 99);
    RecordingScreen screen;
    Row(title.c_str());
    ASSERT_FALSE(screen.Of("pxText").empty());
    EXPECT_EQ(screen.Of("pxText")[0].args[0], 108);
}

// The sheet's edit ending with the code one above the last button (here the
// Enter code of the caller's own setting) reports nothing chosen as -1.
TEST_F(PopupTest, TheCodeAfterTheLastButtonIsMinusOne) {
    Set_Windows_OK_Button(5);
    Post_Key(KEY_ENTER);
    EXPECT_EQ(Row("Wahl"), -1);
    Set_Windows_OK_Button(0);
}

TEST_F(PopupTest, EscapeGivesNothingChosenAndTheMouseComesBack) {
    Post_Key(KEY_ESC);
    EXPECT_EQ(Row("Wahl"), 99);
    // First use: the mouse on the first button's centre (7 + 20, 28 + 15).
    EXPECT_EQ(M_XPOS, 127);
    EXPECT_EQ(M_YPOS, 143);
    // A click on the second button leaves the mouse there; the next pop-up,
    // elsewhere, puts it at the same place on its own sheet.
    EXPECT_EQ(Click_Row("Wahl", 157, 133), 2);
    EXPECT_EQ(Picture_Button_Row_Popup(0, 0, 300, 200, "Wahl", 40, 30, 4, kComments, "strip.png"), 99);
    EXPECT_EQ(M_XPOS, 357);
    EXPECT_EQ(M_YPOS, 233);
    // The sheet and its settings are gone: a sheet of the caller's own ends
    // with its usual close code.
    Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "", 1, 0);
    Post_Key(KEY_ESC);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    Undefine_Prop_Sheet();
}

// Two buttons 40 × 30 with comments of 32 pixels: W = 40 + 21 + 32 = 93,
// the buttons at W − 8 − 40 = 45 in, 28 and 63 below the top; the comments
// 8 pixels in, their base lines 28 + 1 + (16 + 30)/2 = 52 and 87 below it.
TEST_F(PopupTest, ColumnWithComments) {
    const char* comments[2] = {"eins", "zwei"};
    RecordingScreen screen;
    Post_Click(100 + 45 + 2, 100 + 63 + 2);
    EXPECT_EQ(Picture_Button_Column_Popup(0, 0, 100, 100, "T", 40, 30, 2, comments, "strip.png"), 2);
    std::vector<std::string> texts;
    for (const PxCall& c : screen.Of("pxText")) texts.push_back(c.line);
    EXPECT_EQ(texts, (std::vector<std::string>{"pxText(108,122,\"T\",1)", "pxText(109,122,\"T\",1)",
                                               "pxText(108,152,\"eins\",4)", "pxText(108,187,\"zwei\",4)"}));
    std::vector<std::vector<int>> strips;
    for (const PxCall& c : screen.Of("pxDrawPartialTransparentDIB"))
        if (c.text == "strip.png") strips.emplace_back(c.args.begin() + 4, c.args.begin() + 8);
    // From (100 + 45 + 1, 100 + 29) to (100 + 85 + 1, 100 + 28 + 70 + 1).
    EXPECT_EQ(strips, (std::vector<std::vector<int>>{{146, 129, 186, 199}}));
}

TEST_F(PopupTest, ZoomLeavesTheScreenAsItWas) {
    const long before = Screen_Pixel(20, 10);
    RecordingScreen screen;
    Zoom_Rect_Animation(0, 0, 10, 10, 20, 10, 80, 70);
    EXPECT_EQ(screen.Count("pxLine"), 7 * 8);
    EXPECT_EQ(screen.Count("pxFlsh"), 7);
    EXPECT_EQ(screen.Lines().front(), "pxFgc(1)");
    EXPECT_EQ(screen.Lines().back(), "pxSBop(0)");
    EXPECT_EQ(Screen_Pixel(20, 10), before);
}

TEST_F(PopupTest, BlankPicturesAndTheEyeButton) {
    ButtonPicture picture{};
    EXPECT_EQ(Button_Picture_Init(&picture, 20, 5), 0);
    EXPECT_EQ(picture.width, 20);
    EXPECT_EQ(picture.row_bytes, 0);
    ASSERT_NE(picture.bits, nullptr);
    EXPECT_EQ(picture.bits[2], 0);  // (20 + 7)/8 = 3 zeroed bytes
    Mem_Free(&picture.bits);

    Define_Prop_Sheet(0, 0, 200, 100, 0, 0, "", 4, 0);
    const int button = Add_Visual_Check_Button(10, 10, 7);
    EXPECT_GT(button, 0);
    Activate_Prop_Sheet();
    // The picture stands 2 pixels inside the frame. Row 3 is 01 ff f0 00 00:
    // pixel 7 and 8..19 are black, pixel 6 is not.
    EXPECT_EQ(Screen_Pixel(12 + 7, 12 + 3), 0x000000);
    EXPECT_EQ(Screen_Pixel(12 + 19, 12 + 3), 0x000000);
    EXPECT_NE(Screen_Pixel(12 + 6, 12 + 3), 0x000000);
    EXPECT_NE(Screen_Pixel(12 + 20, 12 + 3), 0x000000);
    Post_Click(20, 20);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
}

}  // namespace
