// The button bar driven through the window library's event queue: which
// pixels are a click, what a disabled bar does, tooltips at the screen's
// edges, sub-bars and the background switch.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dialog/button_bar.h"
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

BarButton Button(int x_offset, int code, int enabled = 1) {
    BarButton b;
    b.width = 40;
    b.height = 30;
    b.normal_x = 0;
    b.normal_y = 51;
    b.highlighted_x = 0;
    b.highlighted_y = 89;
    b.disabled_x = 0;
    b.disabled_y = 127;
    b.pressed_x = 0;
    b.pressed_y = 165;
    b.x_offset = x_offset;
    b.y_offset = 5;
    b.enabled = enabled;
    b.return_code = code;
    b.tooltip = "Knopf";
    return b;
}

class ButtonBarTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Button_Bar();
        KSVSetTimer(0);
    }
    void TearDown() override {
        Reset_Button_Bar();
        DialogTest::TearDown();
    }
    // The bar (100, 10)-(300, 50): its buttons' first pixel at (100 + offset, 15).
    static ButtonBar Bar(const std::vector<BarButton>& buttons) {
        ButtonBar bar;
        bar.count = static_cast<int>(buttons.size());
        bar.left = 100;
        bar.top = 10;
        bar.right = 300;
        bar.bottom = 50;
        bar.strip = "Buttons.bmp";
        bar.buttons = buttons.data();
        return bar;
    }
};

TEST_F(ButtonBarTest, OnlyPixelsStrictlyInsideAButtonClickIt) {
    // Button 1 covers x 105..144 and y 15..44; its outer pixels do not count.
    struct Case { const char* what; int x, y; int want; };
    const Case cases[] = {
        {"left border", 105, 30, 0},   {"right border", 144, 30, 0}, {"top border", 120, 15, 0},
        {"bottom border", 120, 44, 0}, {"inner corner", 106, 16, 11}, {"far inner corner", 143, 43, 11},
        {"the middle", 125, 30, 11},   {"the second button", 170, 30, 12}, {"between the buttons", 147, 30, 0},
    };
    const std::vector<BarButton> buttons = {Button(5, 11), Button(50, 12)};
    const ButtonBar bar = Bar(buttons);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Queue_Click(c.x, c.y);
        EXPECT_EQ(Run_Button_Bar(&bar), c.want);
        Clear_Input();
    }
}

TEST_F(ButtonBarTest, APressReadFirstClicksTheButton) {
    // The caller took the motion; the run's first message is the press.
    const std::vector<BarButton> buttons = {Button(5, 11), Button(50, 12)};
    const ButtonBar bar = Bar(buttons);
    Queue_Press(170, 30);
    Queue_Release(170, 30);
    EXPECT_EQ(Run_Button_Bar(&bar), 12);
    EXPECT_EQ(Pending_Screen_Events(), 0u);
}

TEST_F(ButtonBarTest, ABarOfDisabledButtonsReturnsZeroAndNeverHighlights) {
    const std::vector<BarButton> buttons = {Button(5, 11, 0), Button(50, 12, 0), Button(95, 13, -1)};
    const ButtonBar bar = Bar(buttons);
    Draw_Button_Bar(&bar);
    const std::vector<std::uint8_t> before = Surface_Bytes();
    for (int x : {125, 170, 215}) {
        Queue_Move(x, 30);
        Queue_Click(x, 30);
        EXPECT_EQ(Run_Button_Bar(&bar), 0) << x;
        Clear_Input();
    }
    EXPECT_TRUE(Surface_Bytes() == before);
}

TEST_F(ButtonBarTest, TheMouseLeavingTheBarEndsTheRunWithZero) {
    const std::vector<BarButton> buttons = {Button(5, 11)};
    const ButtonBar bar = Bar(buttons);
    Queue_Move(125, 30);
    Queue_Move(125, 80);
    Queue_Click(125, 30);  // comes after the run has ended
    EXPECT_EQ(Run_Button_Bar(&bar), 0);
    EXPECT_EQ(Pending_Screen_Events(), 3u);
}

TEST_F(ButtonBarTest, TheRunGivesBackTheTimerSwitch) {
    const std::vector<BarButton> buttons = {Button(5, 11)};
    const ButtonBar bar = Bar(buttons);
    Queue_Click(125, 30);
    EXPECT_EQ(Run_Button_Bar(&bar), 11);
    EXPECT_EQ(KSVSetTimer(1), 0);
    Queue_Click(125, 30);
    EXPECT_EQ(Run_Button_Bar(&bar), 11);
    EXPECT_EQ(KSVSetTimer(0), 1);
}

TEST_F(ButtonBarTest, TooltipsStayInsideTheScreen) {
    // Font 4096: 7 pixels a character, lines RFONT_HEIGHT = 15 high.
    struct Case { const char* what; const char* text; int mx, my; int x1, y1, x2, y2; };
    const int W = NPIXEL_X(), H = NPIXEL_Y();
    const Case cases[] = {
        // widest line "ccc" 21 + 10 = 31 wide; 3 × 15 + 5 = 50 high; 20 below the mouse
        {"three lines in the open", "a\nbb\nccc", 400, 300, 400, 320, 431, 370},
        // 1270 + 31 >= W - 4: moved to end at W - 5
        {"at the right edge", "a\nbb\nccc", W - 10, 300, W - 5 - 31, 320, W - 5, 370},
        // exactly reaching W - 4 moves it, one short does not
        {"reaching W - 4", "abc", W - 4 - 31, 300, W - 5 - 31, 320, W - 5, 340},
        {"one short of W - 4", "abc", W - 5 - 31, 300, W - 5 - 31, 320, W - 5, 340},
        {"at the bottom", "x", 400, H - 30, 400, H - 5 - 20, 417, H - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Bar_Tooltip_Box(c.text, c.mx, c.my, &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y2, c.y2);
    }
}

TEST_F(ButtonBarTest, ARestingMouseShowsTheTooltipAndLeavingRemovesIt) {
    std::vector<BarButton> buttons = {Button(5, 11)};
    buttons[0].tooltip = "Vorschau";
    const ButtonBar bar = Bar(buttons);
    pxFgc(Nearest_RGB_Color(60, 60, 60));
    pxRect(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    Draw_Button_Bar(&bar);
    const std::vector<std::uint8_t> before = Surface_Bytes();
    // Two passes at the same point: the second shows the tooltip, white,
    // its top left corner 20 pixels below the mouse.
    Queue_Move(125, 30);
    Queue_Move(125, 30);
    Queue_Move(125, 30);
    struct Probe : public CairoScreenDevice {
        Probe() : previous(Screen_Device()) { Set_Screen_Device(this); }
        ~Probe() override { Set_Screen_Device(previous); }
        void Flsh() override {
            if (Screen_Pixel(127, 52) == 0xffffff) seen = true;
            CairoScreenDevice::Flsh();
        }
        ScreenDevice* previous;
        bool seen = false;
    } probe;
    Queue_Move(125, 80);  // leaves the bar
    EXPECT_EQ(Run_Button_Bar(&bar), 0);
    EXPECT_TRUE(probe.seen);
    EXPECT_TRUE(Surface_Bytes() == before);
}

class SubBar : public ButtonBarTest {
protected:
    void SetUp() override {
        ButtonBarTest::SetUp();
        sub_buttons = {Button(5, 77)};
        sub.count = 1;
        sub.left = 100;
        sub.top = 60;
        sub.right = 300;
        sub.bottom = 100;
        sub.strip = "Buttons.bmp";
        sub.buttons = sub_buttons.data();
        buttons = {Button(5, 11), Button(50, 12)};
        buttons[0].sub_bar = &sub;
        bar = Bar(buttons);
        Draw_Button_Bar(&bar);
        before = Surface_Bytes();
    }
    std::vector<BarButton> sub_buttons, buttons;
    ButtonBar sub, bar;
    std::vector<std::uint8_t> before;
};

TEST_F(SubBar, ASubBarClickReturnsItsCodeAndRestoresThePanel) {
    Queue_Move(125, 30);  // over the button with the sub-bar: it unrolls
    Queue_Move(125, 70);  // down into the sub-bar
    Queue_Move(125, 72);  // over its button
    Queue_Click(125, 72);
    EXPECT_EQ(Run_Button_Bar(&bar), 77);
    // The panel's area and the outer button are as they were.
    EXPECT_TRUE(Surface_Bytes() == before);
}

TEST_F(SubBar, TheButtonWithASubBarNeverReturnsItsOwnCode) {
    Queue_Move(125, 30);
    Queue_Click(125, 30);  // pins the panel
    Queue_Click(250, 120);  // outside both: closes and ends
    EXPECT_EQ(Run_Button_Bar(&bar), 0);
    EXPECT_TRUE(Surface_Bytes() == before);
}

TEST_F(SubBar, MovingUpClosesThePanelAtOnceMovingDownKeepsIt) {
    struct Case { const char* what; int via_y; int want; };
    const Case cases[] = {
        // 12 is above the button's rows (15..44) and above the last pass
        {"up: the panel closes, the later click misses", 12, 0},
        // 55 lies between the bars, below the last pass and beside the panel's x range
        {"down: the panel stays until the mouse reaches it", 55, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Queue_Move(125, 30);
        Queue_Move(125, c.via_y);
        Queue_Move(125, 70);
        Queue_Move(125, 72);
        Queue_Click(125, 72);
        EXPECT_EQ(Run_Button_Bar(&bar), c.want);
        Clear_Input();
        EXPECT_TRUE(Surface_Bytes() == before);
    }
}

TEST_F(ButtonBarTest, TheBackgroundSwitchDecidesWhetherTheButtonRectIsFilled) {
    BarButton b = Button(5, 11);
    ButtonBar bar = Bar({});
    bar.strip = nullptr;  // no image: only the background shows
    Draw_Bar_Button(bar.left, bar.top, &b, &bar, kBarNormal);
    EXPECT_EQ(Screen_Pixel(105, 15), 0xd4d0c8);  // GetKSVColor(-1): 212, 208, 200
    EXPECT_EQ(Screen_Pixel(144, 44), 0xd4d0c8);
    EXPECT_EQ(Screen_Pixel(145, 45), 0xffffff);
    Screen_Reset();
    Set_Button_Bar_Background(0);
    Draw_Bar_Button(bar.left, bar.top, &b, &bar, kBarNormal);
    EXPECT_EQ(Screen_Pixel(105, 15), 0xffffff);
}

}  // namespace
