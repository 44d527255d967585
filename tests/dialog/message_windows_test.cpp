// The window half of the messages on the headless screen: hint categories
// reach the console, a message window or the hint window with its check box;
// the wait box runs its busy animation as a timer and gives the screen back;
// the progress window draws its bars by their counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "base/stream_print.h"
#include "dialog/message_windows.h"
#include "listout/list_writer_fixture.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/input.h"
#include "platform/window/screen.h"
#include "support/scripted_messages.h"

namespace {

class MessageWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Messages();
        Reset_Palette();
        Screen_Reset();
        Message_Windows_Reset();
    }
    void TearDown() override {
        Message_Windows_Reset();
        Screen_Reset();
        Reset_Messages();
        Timers_Reset();
    }
};

TEST_F(MessageWindows, HintsGoToTheConsoleOrAMessageWindow) {
    const int cat = Open_Hint_Category();
    Collect_Hint("^bErster Hinweis");
    Collect_Hint("Zweiter Hinweis");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Show_Hint_Category(cat, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erster Hinweis\n\nZweiter Hinweis\n\n")
        << "each stored line keeps its newline";
    EXPECT_EQ(Get_Message_Mode(), 1) << "the mode stays";

    ScriptedMessages messages;
    Set_Hint_Symbol(cat, 2);
    Show_Hints(cat, 0);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, MessageWindow::Draw);
    EXPECT_EQ(messages.messages()[0].lines, (std::vector<std::string>{"Erster Hinweis", "Zweiter Hinweis"}));
    EXPECT_EQ(messages.messages()[0].symbol, 2);
    messages.Answer(1);
    EXPECT_EQ(Ask_Current_Hints_Flag_On(), 1);
    EXPECT_EQ(messages.messages()[1].kind, MessageWindow::Question);
    EXPECT_EQ(messages.messages()[1].flag, 1);
    EXPECT_EQ(Show_Hint_Category(7, 0), -1) << "a free category";
    Messages_Off();
    EXPECT_EQ(Ask_Current_Hints(1), 0);
    EXPECT_EQ(Show_Hints_With_Suppress_Box(), 1);
    EXPECT_EQ(Show_Hints_With_Check_Box("Merken"), 0);
    EXPECT_EQ(messages.messages().size(), 2u);
    Messages_On();
    Close_Hint_Category(cat);
}

// The current category into the list: note box 4 at the current position,
// each line bold. The box is as wide as the widest line of 15 characters,
// 15 · 0.18 + 2 · 0.3 = 3.3 cm, and (2 + 0.8) · 0.38 = 1.064 cm high; the
// space reserved is 0.5 cm more.
TEST_F(MessageWindows, HintsArePrintedIntoTheListAsABox) {
    Reset_List_Writers();
    ListCapture cap;
    Stream_Printf(cap.stream(), "\n");
    cap.clear();
    Open_Hint_Category();
    const int cat = Open_Hint_Category();
    Collect_Hint("Erster Hinweis");
    Collect_Hint("Zweiter Hinweis");
    Print_Hints_To_List(cap.stream());
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT RESERVE 1.5640\n#LAYOUT STOREY 0\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 3.300000 0.000000 1.064000\n"
              " 1  0.000000 0.000000 0.000000 1.064000\n 1  0.000000 1.064000 3.300000 1.064000\n"
              " 1  3.300000 1.064000 3.300000 0.000000\n 1  3.300000 0.000000 0.000000 0.000000\n -1\n"
              "#LAYOUT RESTOREY 0\n#LAYOUT YPOS 1 0.2000\n#LAYOUT MARGINS 1 0.3000 0.0000\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
              " \xCE" "bErster Hinweis\n \xCE" "bZweiter Hinweis\n"
              "#END_OF_TEXT\n#LAYOUT MARGINS 1 0.0000 0.0000\n");
    Print_Hints_To_List(nullptr);
    Close_Hint_Category(cat);
    cap.clear();
    Print_Hints_To_List(cap.stream());
    EXPECT_EQ(cap.bytes(), "") << "a free category";
    Reset_List_Writers();
}

TEST_F(MessageWindows, TheHintWindowsContentWidth) {
    int wide = -1;
    const int empty = Open_Hint_Category();
    EXPECT_EQ(Hint_Window_Content_Width(empty, &wide), 40);
    EXPECT_EQ(wide, 0);
    Collect_Hint("Hallo");  // 5 cells of 7 pixels in the sheets' font
    EXPECT_EQ(Hint_Window_Content_Width(empty, &wide), 5 * 7 + 40);
    Collect_Hint("%s", std::string(120, 'x').c_str());  // 840 + 40 pixels: capped
    EXPECT_EQ(Hint_Window_Content_Width(empty, &wide), 800);
    EXPECT_EQ(wide, 1);
    Close_Hint_Category(empty);
}

TEST_F(MessageWindows, TheSuppressBoxIsTickedByItsClick) {
    const int cat = Open_Hint_Category();
    Collect_Hint("%s", std::string(40, 'a').c_str());
    // Headless and untouched: the window closes at once, the box unticked.
    EXPECT_EQ(Show_Hints_With_Suppress_Box(), 1);
    EXPECT_EQ(Get_Message_Mode(), 4);
    // Content 40 × 7 + 40 = 320 wide and 16 + 70 high; the sheet 348 × 168
    // centred on (640, 512): (466, 428); the area from (480, 470). The box:
    // x = round((320 - 245) / 2) = 38, base line 20 + 16 + 25 = 61.
    Post_Click(480 + 38 + 5, 470 + 61 - 5);
    EXPECT_EQ(Show_Hints_With_Suppress_Box(), 0);
    Post_Click(480 + 38 + 5, 470 + 61 - 5);
    EXPECT_EQ(Show_Hints_With_Check_Box("Werte merken"), 1);
    EXPECT_EQ(Screen_Pixel(640, 512), 0xFFFFFF) << "the screen under the window comes back";
    Close_Hint_Category(cat);
}

unsigned long long fake_ms = 0;
unsigned long long Fake_Clock() { return fake_ms; }

TEST_F(MessageWindows, TheWaitBoxAnimatesByTimerAndGivesTheScreenBack) {
    ScriptedMessages messages;
    Timers_Set_Clock(Fake_Clock);
    fake_ms = 1000;
    const long before = Screen_Pixel(640 - 48 + 42, 512 - 62 + 42);
    Show_Wait_Text("Rechnung %d", 3);
    EXPECT_EQ(Wait_Box_Shown(), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, MessageWindow::Show);
    ASSERT_EQ(messages.messages()[0].lines.size(), 8u);
    EXPECT_EQ(messages.messages()[0].lines[6], "................... Bitte etwas Geduld ...................");
    EXPECT_EQ(Busy_Animation_Frame(), 0);
    fake_ms += 100;
    EXPECT_EQ(Pump_Timers(), 1);
    EXPECT_EQ(Busy_Animation_Frame(), 1);
    for (int i = 0; i < 11; ++i) {
        fake_ms += 100;
        Pump_Timers();
    }
    EXPECT_EQ(Busy_Animation_Frame(), 0) << "after frame 11 the first again";
    // The text strip: ink in black on the environment colour.
    int ink = 0;
    for (int y = 512 + 47; y <= 512 + 59; ++y)
        for (int x = 640 - 131; x <= 640 + 123; ++x) ink += Screen_Pixel(x, y) == 0;
    EXPECT_GT(ink, 20);
    Update_Wait_Text("Rechnung %d", 4);
    EXPECT_EQ(messages.messages().size(), 1u) << "no second message";
    Close_Wait_Box();
    EXPECT_EQ(Wait_Box_Shown(), 0);
    EXPECT_EQ(Busy_Animation_Frame(), -1);
    EXPECT_EQ(messages.events().back().type, ScriptedMessages::Event::Quit);
    EXPECT_EQ(Screen_Pixel(640 - 48 + 42, 512 - 62 + 42), before) << "the animation's rectangle comes back";
    fake_ms += 1000;
    EXPECT_EQ(Pump_Timers(), 0) << "the timer is gone";
    Update_Wait_Text("nichts");
    EXPECT_EQ(Wait_Box_Shown(), 0) << "Update only while shown";
}

TEST_F(MessageWindows, ProgressBarsFollowTheirCounts) {
    ProgressSet set;
    Init_Progress_Set(&set, 2);
    std::snprintf(set.title, sizeof set.title, "Fortschritt");
    std::snprintf(set.bars[0].label, sizeof set.bars[0].label, "Lastfall");
    set.bars[0].maximum = 10;
    set.bars[1].maximum = 0;  // inactive
    Open_Progress_Window(&set);
    ASSERT_EQ(Progress_Window_Open(), 1);
    int x1, y1, x2, y2;
    ASSERT_EQ(Progress_Window_Rect(&x1, &y1, &x2, &y2), 1);
    // 214 × 169 about the centre: width max(-1, 200) + 14, height
    // min(1024 - 87, 48 × 2 + 31) + 42.
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({533, 428, 747, 597}));
    Set_Progress_Value(0, 5);
    EXPECT_EQ(Progress_Value(0), 5);
    // The area starts at (547, 470) and is 187 wide; bar 0's row at y 500. The
    // filled length: round(5 / 10 × (187 - 64)) + 22 = 84.
    EXPECT_EQ(Screen_Pixel(547 + 23, 500 + 9), 0x0058B0);
    EXPECT_NE(Screen_Pixel(547 + 84, 500 + 14), 0xFFFFE1) << "the filled length's end";
    EXPECT_EQ(Screen_Pixel(547 + 85, 500 + 14), 0xFFFFE1);
    EXPECT_EQ(Screen_Pixel(547 + 100, 500 + 14), 0xFFFFE1) << "beyond the filled length";
    EXPECT_EQ(Screen_Pixel(547 + 30, 547 + 14), 0xE1E1E1) << "the inactive bar's empty box";
    Step_Progress(1);
    EXPECT_EQ(Progress_Value(1), 0) << "an inactive bar does not step";
    Set_Progress_Value(0, 50);
    EXPECT_EQ(Progress_Value(0), 10) << "never past the maximum";
    Step_Progress(0);
    EXPECT_EQ(Progress_Value(0), 10);
    EXPECT_EQ(Progress_Value(5), -1);
    Progress_Bar_Off(0);
    EXPECT_EQ(Progress_Value(0), 0);
    Close_Progress_Window();
    EXPECT_EQ(Progress_Window_Open(), 0);
    EXPECT_EQ(Screen_Pixel(640, 512), 0xFFFFFF);
    Disable_Progress_Window();
    Open_Progress_Window(&set);
    EXPECT_EQ(Progress_Window_Open(), 0);
}

}  // namespace
