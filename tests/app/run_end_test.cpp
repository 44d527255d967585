// The end of the interactive run and what protects the user's input file:
// the end sheet's answers, an input file that could not be read at start,
// and an input file that cannot be written when the run is to be saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/connection_run.h"
#include "app/program_entry.h"
#include "app/session_sheets.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "platform/window/input.h"
#include "platform/window/screen.h"
#include "read_only_folder.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

class RunEnd : public JointTest {
protected:
    TempFolder work;
    std::string prefix = work.file("POS");

    void SetUp() override {
        JointTest::SetUp();
        Screen_Reset();
        Reset_View_Areas();
        Reset_Session_Sheets();
        Reset_Program_Entry();
        Reset_Connection_Run();
        Set_Batch_Mode(0);
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 7, 1);
        Init_Screen_Colours();
    }
    void TearDown() override {
        Reset_View_Areas();
        Screen_Reset();
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }
    std::string Input() const { return work.file("POS_07.INP"); }
    std::string Saved_Input() {
        OwnedRecord r;
        ConnectionRecord_SetDefaults(r.get());
        r->side[0].s = 17.5;
        return Written_Record(r.get());
    }
    std::string All_Lines() const {
        std::string all;
        for (const auto& m : messages.messages())
            for (const auto& l : m.lines) all += l + "\n";
        return all;
    }
};

// The end sheet at the screen's centre: a click on the radio button of the
// line at content y, then on OK. The three-choice form is taller, and wider
// where its longest line, the small note "(Druckliste wird nicht neu
// erstellt)" at x 40, needs it: the line, its margin of 10 and the left
// margin again in the area, the area 40 narrower than the sheet.
void Answer_End_Sheet(int three, int content_y) {
    const int note = Text_Pixel_Width_In_Font("(Druckliste wird nicht neu erstellt)", Screen_Colours.font_small);
    const int w = three ? std::max(280, 40 + note + 10 + 10 + 40) : 280;
    const int x1 = 640 - (w - 20) / 2, y1 = 512 - (three ? 97 : 77), y2 = y1 + (three ? 195 : 155),
              x2 = x1 + (w - 20);
    Post_Click(x1 + 10 + 50, y1 + 40 + content_y - 4);
    Post_Click(x2 - 50 + 16, y2 - 28 + 10);
}

TEST_F(RunEnd, TheEndSheetAnswersTheChosenLine) {
    ASSERT_EQ(NPIXEL_X(), 1280);
    struct Case {
        int three;
        int y;
        int answer;
    };
    const Case cases[] = {{0, 38, 1}, {0, 56, 0}, {1, 38, 1}, {1, 68, 2}, {1, 98, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.three << " " << c.y);
        Answer_End_Sheet(c.three, c.y);
        EXPECT_EQ(End_Session_Sheet(c.three), c.answer);
        Clear_Screen_Events();
    }
    // Closed without OK: cancel.
    EXPECT_EQ(End_Session_Sheet(), kEndCancel);
}

// The end sheet by the keyboard alone, the pointer where the sheet puts it
// (on OK): Down and Tab move the choice to the next line, Up and Shift+Tab
// to the one before, round past either end; Return takes the choice, Esc
// cancels whatever was chosen. Other keys change nothing.
TEST_F(RunEnd, TheEndSheetIsWorkedByTheKeyboard) {
    struct Case {
        int three;
        std::vector<int> keys;  // before the last key
        int last;
        int answer;
    };
    const int x = 'x';
    const Case cases[] = {
        {0, {}, KEY_ENTER, kEndSaveAndQuit},
        {0, {KEY_DOWN}, KEY_ENTER, kEndQuit},
        {0, {KEY_TAB}, KEY_ENTER, kEndQuit},
        {0, {KEY_DOWN, KEY_DOWN}, KEY_ENTER, kEndSaveAndQuit},
        {0, {KEY_TAB, KEY_TAB}, KEY_ENTER, kEndSaveAndQuit},
        {0, {KEY_UP}, KEY_ENTER, kEndQuit},
        {0, {KEY_BACKTAB}, KEY_ENTER, kEndQuit},
        {0, {KEY_DOWN, KEY_UP}, KEY_ENTER, kEndSaveAndQuit},
        {0, {KEY_TAB, KEY_BACKTAB}, ' ', kEndSaveAndQuit},
        {0, {x, KEY_LEFT, KEY_RIGHT}, KEY_ENTER, kEndSaveAndQuit},
        {0, {KEY_DOWN}, KEY_ESC, kEndCancel},
        {0, {KEY_DOWN, x}, ' ', kEndQuit},
        {1, {KEY_DOWN}, KEY_ENTER, kEndSaveNoList},
        {1, {KEY_TAB, KEY_TAB}, KEY_ENTER, kEndQuit},
        {1, {KEY_DOWN, KEY_DOWN, KEY_DOWN}, KEY_ENTER, kEndSaveAndQuit},
        {1, {KEY_UP}, KEY_ENTER, kEndQuit},
        {1, {KEY_BACKTAB, KEY_BACKTAB}, KEY_ENTER, kEndSaveNoList},
        {1, {KEY_DOWN, KEY_DOWN}, KEY_ESC, kEndCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.three << " " << c.keys.size() << " keys, then " << c.last);
        for (const int key : c.keys) Post_Key(key);
        Post_Key(c.last);
        EXPECT_EQ(End_Session_Sheet(c.three), c.answer);
        EXPECT_EQ(Pending_Screen_Events(), 0u);
        Clear_Screen_Events();
    }
}

// With the pointer moved over the sheet's text the keys walk the choice
// all the same, and Return stays the sheet's OK.
TEST_F(RunEnd, TheEndSheetsKeysWalkWithThePointerOverItsText) {
    ScreenEvent move;
    move.kind = ScreenEvent::Motion;
    move.x = 640;
    move.y = 512 - 77 + 40 + 30;
    Post_Screen_Event(move);
    Post_Key(KEY_DOWN);
    Post_Key(KEY_ENTER);
    EXPECT_EQ(End_Session_Sheet(), kEndQuit);
    Clear_Screen_Events();
    Post_Screen_Event(move);
    Post_Key(KEY_TAB);
    Post_Key(KEY_TAB);
    Post_Key(KEY_ENTER);
    EXPECT_EQ(End_Session_Sheet(), kEndSaveAndQuit);
}

TEST_F(RunEnd, SavingWithoutComputingSavesTheInputAndWritesNoList) {
    ASSERT_EQ(Read_Input_File(), kInputRead);
    Connection_Record()->side[0].s = 17.5;
    EXPECT_EQ(End_Run(kEndAnswerSaveNoList), 1);
    EXPECT_FALSE(Path_Exists(work.file("POS_07.VUZ")));
    OwnedRecord saved;
    ASSERT_EQ(Read_Record(File_Content(Input()), saved.get()), 0);
    EXPECT_EQ(saved->side[0].s, 17.5);
}

TEST_F(RunEnd, SavingAndQuittingWritesTheListAndTheInput) {
    ASSERT_EQ(Read_Input_File(), kInputRead);
    EXPECT_EQ(End_Run(kEndAnswerSave), 1);
    EXPECT_TRUE(Path_Exists(work.file("POS_07.VUZ")));
    EXPECT_TRUE(Path_Exists(Input()));
}

TEST_F(RunEnd, AnUnreadableInputFileIsNamedAtStartAndSavedBeside) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // a word of the reason shown
    };
    const std::string whole = Saved_Input();
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 3), ""},
        {"from a newer version", " 99\n" + whole.substr(whole.find('\n') + 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        Reset_Connection_Run();
        std::remove((Input() + ".neu").c_str());
        ASSERT_TRUE(work.write("POS_07.INP", c.bytes));
        EXPECT_EQ(Read_Input_File(), kInputUnreadable);
        // (A newer file is refused in a message of its own first.)
        const auto shown = messages.messages();
        int read_errors = 0;
        for (const auto& m : shown) read_errors += m.title == "Lesefehler";
        EXPECT_EQ(read_errors, 1);
        const std::string lines = All_Lines();
        EXPECT_NE(lines.find("Datei: " + Input()), std::string::npos) << lines;
        EXPECT_NE(lines.find("Grund: "), std::string::npos) << lines;
        EXPECT_GT(lines.find("\n", lines.find("Grund: ")), lines.find("Grund: ") + 8) << "a reason is given";
        // Saving leaves the file and writes the data beside it.
        EXPECT_EQ(End_Run(kEndAnswerSave), 0);
        EXPECT_EQ(File_Content(Input()), c.bytes);
        EXPECT_TRUE(Path_Exists(Input() + ".neu"));
    }
}

TEST_F(RunEnd, AnInputFileThatCannotBeWrittenKeepsTheRunOpen) {
    ASSERT_TRUE(work.write("POS_07.INP", Saved_Input()));
    ASSERT_EQ(Read_Input_File(), kInputRead);
    const std::string before = File_Content(Input());
    Connection_Record()->side[0].s = 30.0;
    {
        ReadOnlyFolder locked(work.path());
        if (locked.Writable()) GTEST_SKIP() << "the folder cannot be made read-only here";
        for (int answer : {kEndAnswerSave, kEndAnswerSaveNoList}) {
            SCOPED_TRACE(answer);
            messages.Clear();
            testing::internal::CaptureStderr();
            EXPECT_EQ(End_Run(answer), -1);  // back to the loop, not "saved"
            testing::internal::GetCapturedStderr();
            EXPECT_NE(All_Lines().find("kann nicht geschrieben werden"), std::string::npos) << All_Lines();
            EXPECT_EQ(File_Content(Input()), before);
        }
    }
    // Once the folder takes files again, the same run saves.
    EXPECT_EQ(End_Run(kEndAnswerSave), 1);
    OwnedRecord saved;
    ASSERT_EQ(Read_Record(File_Content(Input()), saved.get()), 0);
    EXPECT_EQ(saved->side[0].s, 30.0);
}

}  // namespace
