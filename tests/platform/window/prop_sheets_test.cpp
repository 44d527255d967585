// Property sheets on the headless screen: the edit turns queued input into
// the code of the element used, a closed window or an empty queue is the
// close button, and the tables are bounded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

class Sheets : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Palette();
        Screen_Reset();
        Init_Prop_Sheets();
    }
    void TearDown() override { Screen_Reset(); }
};

TEST_F(Sheets, ButtonsAndEscapeAreasEndTheEditWithTheirCode) {
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 500, 400, 1, 1, "Test", 10, 1), 1);
    const int ok = Add_Single_Button_to_PS(400, 350, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
    const int cancel = Add_Single_Button_to_PS(120, 350, 1, 9, 0, SYMBOLIC_BREAK_RASTER, 0);
    const int area = Add_Escape_Area_to_PS(120, 150, 300, 250, 0, 100);
    ASSERT_GT(ok, 0);
    ASSERT_GT(cancel, ok);
    ASSERT_GT(area, cancel);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
    Post_Click(410, 360);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    Post_Click(200, 200);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    // Mouse moves end the edit only once the area reports them.
    ScreenEvent move;
    move.kind = ScreenEvent::Motion;
    move.x = 210;
    move.y = 210;
    Post_Screen_Event(move);
    Post_Click(410, 360);
    EXPECT_EQ(Edit_Prop_Sheet(), 8) << "the move was taken without ending the edit";
    ASSERT_EQ(Set_Escape_Area_to_MouseMoveEvent(area, 1), 1);
    Post_Screen_Event(move);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    // An inactive button is not usable.
    Change_Activity_PS(ok, 0);
    EXPECT_EQ(ActivState_of_Button_PS(ok), 0);
    Post_Click(410, 360);
    EXPECT_EQ(Edit_Prop_Sheet(), 9) << "the click is ignored; the empty queue then closes";
    EXPECT_EQ(Undefine_Prop_Sheet(), 0);
    EXPECT_EQ(Undefine_Prop_Sheet(), -1);
}

TEST_F(Sheets, TheCloseButtonEscAndAnEmptyQueueGiveTheBreakCode) {
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Test", 10, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 9) << "no break code, no break button: 9";
    Add_Single_Button_to_PS(120, 350, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 2) << "the break button's code";
    Set_Windows_Break_Button(77);
    ScreenEvent close;
    close.kind = ScreenEvent::Close;
    Post_Screen_Event(close);
    Post_Click(130, 360);  // after the close: not reached by this edit
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_EQ(Edit_Prop_Sheet(), 2) << "the click queued behind the close";
    Post_Key(KEY_ESC);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
}

// The keyboard's answers. Esc is the cancel and never the frame's close
// callback (a sheet without a cancel answers its own escape code, or
// nothing); Return, keypad Enter (the same code) and Space are the default
// button: the one the pointer was put on, else the OK button; also with the
// pointer over an area, which otherwise keeps its keys.
int never_calls = 0;
int Never_Close() {
    ++never_calls;
    return 32768;
}

TEST_F(Sheets, EscIsTheCancelAndReturnOrSpaceTheDefaultButton) {
    Set_Windows_Break_Button(0);
    Set_Windows_OK_Button(0);
    KSVSetCloseFct(Never_Close);
    never_calls = 0;
    // A key with no answer leaves the edit going: Esc is then dropped and the
    // empty queue ends the edit as the close button (9); Return and Space
    // stay with the area under the pointer (its code 20) for its handler.
    struct Case {
        const char* what;
        bool cancel, ok, pointer_on_cancel;
        int escape_code;
        int esc, ret, space;
    };
    const Case cases[] = {
        {"question with cancel and OK", true, true, false, 0, 1, 2, 2},
        {"the pointer on cancel makes it the default", true, true, true, 0, 1, 1, 1},
        {"an info with only the cancel", true, false, false, 0, 1, 20, 20},
        {"the main sheet: no buttons, no escape code", false, false, false, 0, 9, 20, 20},
        {"the main sheet with its escape code", false, false, false, 11, 11, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Tasten", 10, 1);
        const int cancel = c.cancel ? Add_Single_Button_to_PS(120, 350, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0) : 0;
        const int ok = c.ok ? Add_Single_Button_to_PS(400, 350, 1, 2, 0, SYMBOLIC_OK_RASTER, 0) : 0;
        Add_Escape_Area_to_PS(120, 150, 300, 250, 0, 20);
        Set_Escape_Key_Code_to_PS(c.escape_code);
        Activate_Prop_Sheet();
        if (c.pointer_on_cancel) Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
        else if (ok > 0) Move_Mouse_Cursor_to_Button_of_PS(ok, 16, 10);
        const int keys[3] = {KEY_ESC, KEY_ENTER, ' '};
        const int want[3] = {c.esc, c.ret, c.space};
        for (int k = 0; k < 3; ++k) {
            // The pointer over the text area.
            M_XPOS = 200;
            M_YPOS = 200;
            Post_Key(keys[k]);
            EXPECT_EQ(Edit_Prop_Sheet(), want[k]) << "key " << keys[k];
            Clear_Screen_Events();
        }
        Undefine_Prop_Sheet();
    }
    EXPECT_EQ(never_calls, 0) << "Esc asked the close callback";
    KSVSetCloseFct(nullptr);
}

int close_calls = 0;
int close_answer = 0;
int Count_Close() {
    ++close_calls;
    return close_answer;
}

TEST_F(Sheets, WithoutABreakButtonTheFramesCloseCallbackDecides) {
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Haupt", 10, 1);
    Add_Single_Button_to_PS(400, 350, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    KSVSetCloseFct(Count_Close);
    close_calls = 0;
    close_answer = 0;
    ScreenEvent close;
    close.kind = ScreenEvent::Close;
    Post_Screen_Event(close);
    Post_Click(410, 360);
    EXPECT_EQ(Edit_Prop_Sheet(), 8) << "the callback kept the program running; the edit went on";
    EXPECT_EQ(close_calls, 1);
    close_answer = 32768;
    Post_Screen_Event(close);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(close_calls, 2);
}

TEST_F(Sheets, ASwitchAndANumberFieldChangeTheirVariables) {
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Werte", 10, 1);
    int on = 0;
    double value = 1.5;
    const int toggle = Add_Logical_Button_to_PS(120, 150, 12, &on, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER);
    const int field = Add_Float_to_PS(120, 200, 8, "%8.2f", 1, 10, &value);
    ASSERT_GT(toggle, 0);
    ASSERT_GT(field, 0);
    Activate_Prop_Sheet();
    Post_Click(125, 155);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_EQ(on, 1);
    Post_Click(130, 205);
    for (char c : std::string("42,5")) Post_Key(c);
    Post_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), field);
    EXPECT_DOUBLE_EQ(value, 42.5);
    // Rubbish is not taken; the old value stays.
    Post_Click(130, 205);
    for (char c : std::string("4-")) Post_Key(c);
    Post_Key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), field);
    EXPECT_DOUBLE_EQ(value, 42.5);
    // A typed value is not lost when the window is closed.
    Set_Windows_Break_Button(5);
    Post_Click(130, 205);
    Post_Key('7');
    ScreenEvent close;
    close.kind = ScreenEvent::Close;
    Post_Screen_Event(close);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_DOUBLE_EQ(value, 7.0);
}

TEST_F(Sheets, AKeyOverAnAreaIsLeftForItsHandlerOnce) {
    Define_Prop_Sheet(0, 0, 400, 300, 0, 0, "", 10, 1);
    Add_Escape_Area_to_PS(10, 10, 200, 200, 0, 100);
    Activate_Prop_Sheet();
    msStCu(50, 50);
    Post_Key('a');
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(hitkey(), 'a') << "the area's handler reads it";
    EXPECT_EQ(Edit_Prop_Sheet(), 9) << "nobody took it: dropped, then the empty queue closes";
    EXPECT_EQ(hitkey(), -1);
}

TEST_F(Sheets, ScrollableAreasPaintThroughTheirCallbackClampedAndClipped) {
    struct Seen {
        int calls = 0, sx = -1, sy = -1, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    } seen;
    Define_Prop_Sheet(0, 0, 600, 500, 1, 0, "Bereich", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(
        50, 50, 249, 149, 1, 0, 10, 10,
        [](int, int sx, int sy, int vx1, int vy1, int vx2, int vy2, void* user) {
            auto* s = static_cast<Seen*>(user);
            ++s->calls;
            s->sx = sx;
            s->sy = sy;
            s->vx1 = vx1;
            s->vy1 = vy1;
            s->vx2 = vx2;
            s->vy2 = vy2;
            pxFgc(BLACK_CI);
            pxRect(0, 0, 2000, 2000);  // clipped to the view
        },
        &seen, 1);
    ASSERT_GT(Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0), 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 200, 500);
    Set_Scrollable_Area_PS(area, 30, 1000);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sx, 0) << "content as wide as the view";
    EXPECT_EQ(sy, 400) << "500 high content, 100 high view";
    Activate_Prop_Sheet();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.sy, 400);
    EXPECT_EQ(std::vector<int>({seen.vx1, seen.vy1, seen.vx2, seen.vy2}), std::vector<int>({50, 50, 249, 149}));
    EXPECT_EQ(Screen_Pixel(50, 50), 0);
    EXPECT_EQ(Screen_Pixel(249, 149), 0);
    EXPECT_NE(Screen_Pixel(251, 151), 0) << "nothing outside the view";
    EXPECT_EQ(Screen_Pixel(49, 100), Screen_Pixel(48, 100)) << "no frame of the layer's own";
    Set_Scrollable_Area_PS_Frameflag(area, 1);
    Redraw_Scrollable_Area_PS(area);
    EXPECT_EQ(Screen_Pixel(49, 100), 0x808080) << "the sunken frame's dark side";
    Post_Click(100, 100);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    // A click on the slider's top scrolls to the start.
    Post_Click(255, 50);
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 0);
}

// A slider with a speed steps its area by that fraction of the view: a click
// beside the thumb one step towards the pointer, a wheel notch over the
// slider one step in the notch's direction; a press on the thumb still
// moves it under the pointer.
TEST_F(Sheets, SlidersStepByTheirSpeed) {
    Define_Prop_Sheet(0, 0, 600, 500, 1, 0, "Bereich", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(50, 50, 249, 149, 1, 0, 10, 10,
                                               [](int, int, int, int, int, int, int, void*) {}, nullptr, 1);
    const int vslider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);  // x 250..266, y 50..149
    const int hslider = Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);  // x 50..249, y 150..166
    Set_VSlider_Speed(vslider, 0.1, 0.0);  // 10 of the view's 100 pixels
    Set_HSlider_Speed(hslider, 0.25, 0.0);  // 50 of the view's 200 pixels
    Resize_Origin_of_Scrollable_Area_PS(area, 1000, 500);
    Activate_Prop_Sheet();
    int sx = -1, sy = -1;
    auto scroll = [&] {
        Edit_Prop_Sheet();
        Inquire_Scrollable_Area_PS(area, &sx, &sy);
    };
    auto wheel = [](int x, int y, int delta) {
        ScreenEvent move;
        move.kind = ScreenEvent::Motion;
        move.x = x;
        move.y = y;
        Post_Screen_Event(move);
        ScreenEvent notch;
        notch.kind = ScreenEvent::Scroll;
        notch.x = x;
        notch.y = y;
        notch.delta = delta;
        Post_Screen_Event(notch);
    };
    // The thumb is 100 * 100 / 500 = 20 pixels of the 100 pixel track.
    Post_Click(255, 140);  // below the thumb (0..19)
    scroll();
    EXPECT_EQ(sy, 10);
    Post_Click(255, 140);
    scroll();
    EXPECT_EQ(sy, 20);
    Post_Click(255, 50);  // above the thumb, now at 80 * 20 / 400 = 4
    scroll();
    EXPECT_EQ(sy, 10);
    wheel(258, 100, 3);  // three notches down over the slider
    scroll();
    EXPECT_EQ(sy, 40);
    wheel(258, 100, -1);
    scroll();
    EXPECT_EQ(sy, 30);
    Post_Click(255, 57);  // on the thumb (at 80 * 30 / 400 = 6): moved under the pointer
    scroll();
    EXPECT_EQ(sy, 400 * 7 / 100);
    Post_Click(240, 160);  // right of the horizontal thumb (200 * 200 / 1000 = 40 wide, at 0)
    scroll();
    EXPECT_EQ(sx, 50);
    EXPECT_EQ(sy, 28);
    Set_HSlider_Speed(hslider, 0.0, 0.0);  // no speed: the thumb jumps under the pointer
    Post_Click(50, 160);
    scroll();
    EXPECT_EQ(sx, 0);
    Set_VSlider_Speed(hslider, 0.5, 0.0);  // the wrong kind of slider: nothing changes
    Post_Click(240, 160);
    scroll();
    EXPECT_EQ(sx, 800 * 190 / 200);
}

TEST_F(Sheets, RegistersSelectTheirMembers) {
    Define_Prop_Sheet(0, 0, 600, 500, 0, 0, "", 20, 1);
    const int reg = Add_Register_to_PS(4, 6, 590, 490, 30);
    const int first = Add_Member_to_Register(reg, 10, 100, 1, 10001);
    const int second = Add_Member_to_Register(reg, 101, 200, 1, 10002);
    Set_Member_Label_of_Register(second, "Lasten");
    EXPECT_EQ(Selected_Register_Member(reg), first);
    Activate_Prop_Sheet();
    Post_Click(150, 20);
    EXPECT_EQ(Edit_Prop_Sheet(), 10002);
    EXPECT_EQ(Selected_Register_Member(reg), second);
    Set_Selected_Register_Member(reg, first);
    EXPECT_EQ(Selected_Register_Member(reg), first);
}

TEST_F(Sheets, StringListsTakeAClickedEntryUpToTheirCapacity) {
    Define_Prop_Sheet(0, 0, 600, 500, 0, 0, "", 10, 1);
    int selection = 0;
    const int list = Add_Stringlist_to_PS(50, 80, 1, 1, 17, 5, 3, &selection);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, BLACK_CI, "S235"), 0);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, BLACK_CI, "S275"), 1);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, BLACK_CI, "S355"), 2);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, BLACK_CI, "S460"), -1) << "past its capacity";
    Activate_Prop_Sheet();
    Post_Click(60, 80 + 2 + 16 + 5);  // the second row
    EXPECT_EQ(Edit_Prop_Sheet(), list);
    EXPECT_EQ(selection, 1);
}

TEST_F(Sheets, TablesAreBounded) {
    Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "", 2, 1);
    EXPECT_GT(Add_Escape_Area_to_PS(0, 0, 10, 10, 0, 1), 0);
    EXPECT_GT(Add_Escape_Area_to_PS(0, 0, 10, 10, 0, 2), 0);
    EXPECT_EQ(Add_Escape_Area_to_PS(0, 0, 10, 10, 0, 3), -1) << "the sheet's capacity is 2";
    EXPECT_EQ(Add_Single_Button_to_PS(0, 0, 1, 8, 0, SYMBOLIC_OK_RASTER, 0), -1);
    for (int i = 1; i < 16; ++i) EXPECT_GT(Define_Prop_Sheet(0, 0, 10, 10, 0, 0, "", 1, 1), 0);
    EXPECT_EQ(Define_Prop_Sheet(0, 0, 10, 10, 0, 0, "", 1, 1), -1) << "17th sheet";
    Exit_Prop_Sheets();
    EXPECT_EQ(Undefine_Prop_Sheet(), -1);
    EXPECT_EQ(Add_Escape_Area_to_PS(0, 0, 10, 10, 0, 1), -1) << "no sheet";
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
}

TEST_F(Sheets, FramesArePulledOntoTheSheetBase) {
    struct Case { int x1, y1, x2, y2; int want[4]; };
    const Case cases[] = {
        {-50, 10, 150, 110, {0, 10, 200, 110}},
        {1200, 1000, 1400, 1100, {1079, 923, 1279, 1023}},
        {100, 100, 300, 200, {100, 100, 300, 200}},
    };
    for (const Case& c : cases) {
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>(c.want, c.want + 4));
    }
    Set_Prop_Sheet_Screen_Base(2, 2, 1270, 1014);
    int x1 = 0, y1 = 0, x2 = 100, y2 = 100;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({2, 2, 102, 102}));
}

TEST_F(Sheets, UndefineRestoresTheScreenUnderTheSheet) {
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 300, 300);
    Define_Prop_Sheet(50, 50, 250, 250, 1, 0, "Oben", 5, 1);
    Activate_Prop_Sheet();
    EXPECT_NE(Screen_Pixel(150, 150), 0xFF0000);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Screen_Pixel(150, 150), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(50, 50), 0xFF0000);
}

TEST_F(Sheets, TheReturnFlagEndsTheEdit) {
    int flag = 1;
    Set_Prop_Sheet_ReturnFlag(&flag);
    Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "", 5, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    Set_Prop_Sheet_ReturnFlag(nullptr);
}

TEST_F(Sheets, TheClipboardKeepsItsTextHeadless) {
    char buffer[8];
    EXPECT_EQ(KSVGetClipboardText(buffer, sizeof buffer), 0);
    EXPECT_EQ(KSVSetClipboardText("Hallo Welt"), 1);
    EXPECT_EQ(KSVGetClipboardText(buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Hallo W");
    char name[64] = "unchanged";
    EXPECT_EQ(KSVGetFileNameEx("Dateiname", "alle Dateien (*.*)", "*.*", nullptr, name, sizeof name, 0x1009), 0);
}

}  // namespace
