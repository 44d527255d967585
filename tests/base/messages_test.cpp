// The message core: routing by mode, leading codes, the mode-4 cursor, the
// collected hints with their repetition rule and growth, the error, warning
// and hint wrappers and the out-of-memory end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/memory.h"
#include "base/messages.h"
#include "platform/window/messages.h"
#include "support/scripted_messages.h"
#include "stderr_messages.h"

namespace {

// One call of the line drawer. The text is copied, so a record does not depend on the passed
// pointer after the call.
struct DrawnLine {
    int font_word, x, y, advance;
    std::string text;
};
// Global because the drawer is a plain function with no context argument; SetUp empties it for
// each test.
std::vector<DrawnLine> drawn;

void Record_Line(int font_word, int x, int y, int advance, const char* text) {
    drawn.push_back({font_word, x, y, advance, text});
}

// Mode, cursor and hint categories live outside the fixture, so they are reset before and after
// each test. The backend is a member and therefore new for each test, which lets Shown() be
// counted from zero.
class Messages : public ::testing::Test {
protected:
    ScriptedMessages backend;
    void SetUp() override {
        Reset_Messages();
        drawn.clear();
    }
    void TearDown() override { Reset_Messages(); }
    std::vector<MessageWindow> Shown() const { return backend.messages(); }
};

TEST_F(Messages, ModeZeroGoesToPrintMessageWithoutCodes) {
    // The two leading codes are dropped, %d becomes 5 and %% becomes a single percent sign.
    Program_Message("^b^pWert %d%%", 5);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, MessageWindow::Print);
    ASSERT_EQ(Shown()[0].lines.size(), 1u);
    EXPECT_EQ(Shown()[0].lines[0], "Wert 5%");

    // A finished text is never a format again.
    Program_Message("%s", "100%s sicher");
    EXPECT_EQ(Shown()[1].lines[0], "100%s sicher");

    Set_Message_Mode(9);  // unknown modes behave as 0
    Program_Message("x");
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(Messages, ConsoleModeWritesOneLine) {
    testing::internal::CaptureStdout();
    Set_Message_Mode(1);
    // The wrappers supply the prefix and the closing mark: an exclamation mark for errors and
    // warnings, a full stop for hints.
    Error_Message("abc");
    Warning_Message("%d Fehler", 2);
    Hint_Message("Achtung");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FEHLER: abc!\nWARNUNG: 2 Fehler!\nHINWEIS: Achtung.\n");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Messages, DisabledAndDiscardProduceNothing) {
    testing::internal::CaptureStdout();
    // Switching off must silence every route tried here: the window, the console through an
    // explicit mode 1, and collecting.
    Messages_Off();
    Program_Message("a");
    Error_Message_in_Mode(1, "b");
    Collect_Hint("c");
    Messages_On();
    // Mode 3 discards messages even though they are switched on again.
    Set_Message_Mode(3);
    Program_Message("d");
    const char* empty = "";
    Program_Message(empty);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Messages, InModeRestoresThePreviousMode) {
    testing::internal::CaptureStdout();
    Program_Message_in_Mode(1, "eins");
    Error_Message_in_Mode(1, "zwei");
    Error_Message_in_Mode(-1, "drei");  // negative: the current mode (0)
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eins\nFEHLER: zwei!\n");
    EXPECT_EQ(Get_Message_Mode(), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].lines[0], "FEHLER: drei!");
}

TEST_F(Messages, DrawnLinesFollowTheCursorAndCodes) {
    Set_Message_Line_Drawer(Record_Line);
    Set_Message_Mode(4);
    Error_Message("abc");
    Program_Message("^2klein\n");
    Program_Message("^pnormal");
    Program_Message("danach");
    ASSERT_EQ(drawn.size(), 4u);
    // An error adds 0x10000 to the font word; 4096 is set unless ^p toggles it off, as in the
    // third line.
    EXPECT_EQ(drawn[0].font_word, 4096 | 0x10000);
    EXPECT_EQ(drawn[0].x, 15);
    EXPECT_EQ(drawn[0].y, 20);
    EXPECT_EQ(drawn[0].text, "FEHLER: abc!");
    // A normal line advances the cursor by 16 and one with ^2 by 8, so the four lines stand at 20,
    // 36, 44 and 60 and the cursor ends at 76.
    EXPECT_EQ(drawn[1].y, 36);
    EXPECT_EQ(drawn[1].advance, 8);
    EXPECT_EQ(drawn[1].text, "klein");  // one trailing newline removed
    EXPECT_EQ(drawn[2].y, 44);          // advanced by 8 only
    EXPECT_EQ(drawn[2].font_word, 0);   // ^p toggles bit 4096
    EXPECT_EQ(drawn[3].y, 60);
    EXPECT_EQ(Message_Cursor_Y(), 76);

    Set_Message_Mode(4);  // entering mode 4 resets the cursor
    EXPECT_EQ(Message_Cursor_Y(), 20);
}

TEST_F(Messages, DrawnLinesWithoutDrawerAreDropped) {
    Set_Message_Mode(4);
    Program_Message("x");
    EXPECT_TRUE(Shown().empty());
    // The cursor still moves from 20 to 36, although no line was drawn.
    EXPECT_EQ(Message_Cursor_Y(), 36);
}

TEST_F(Messages, ConsoleSwitchTurnsDrawnLinesIntoConsoleLines) {
    Set_Message_Line_Drawer(Record_Line);
    // With the switch on, asking for mode 4 ends in mode 1, so the drawer set above is not called.
    Set_Console_Messages(1);
    Set_Message_Mode(4);
    testing::internal::CaptureStdout();
    Error_Message("abc");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FEHLER: abc!\n");
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(Get_Message_Mode(), 1);
}

TEST_F(Messages, CollectedHintsDropRepetitions) {
    // Opening also makes the category current, and Collect_Hint adds to the current one.
    const int cat = Open_Hint_Category();
    ASSERT_EQ(cat, 0);
    Collect_Hint("abc");
    Collect_Hint("abc");
    Collect_Hint("ab");
    Collect_Hint("ab");  // two characters or fewer: never a repetition
    Collect_Hint("abcdef");
    Collect_Hint("abcd");  // a stored line only begins with it: a hint of its own
    Collect_Hint("abcd");  // the whole line again: a repetition
    // Of seven calls five are kept: abc, ab, ab, abcdef, abcd. Only the second "abc" and the
    // second "abcd" are dropped. Each stored line carries a newline, and an index equal to the
    // count gives null.
    ASSERT_EQ(Hint_Count(cat), 5);
    EXPECT_STREQ(Hint_Line(cat, 0), "abc\n");
    EXPECT_STREQ(Hint_Line(cat, 1), "ab\n");
    EXPECT_STREQ(Hint_Line(cat, 3), "abcdef\n");
    EXPECT_STREQ(Hint_Line(cat, 4), "abcd\n");
    EXPECT_EQ(Hint_Line(cat, 5), nullptr);
    EXPECT_EQ(Get_Message_Mode(), 0);  // collecting restores the mode

    // A long text is stored cut to 498 characters, and its repetition is
    // recognised by what was stored.
    const std::string long_text(600, 'z');
    Collect_Hint("%s", long_text.c_str());
    Collect_Hint("%s", long_text.c_str());
    ASSERT_EQ(Hint_Count(cat), 6);
    // 498 characters plus the newline. The count rises by one only, since the second text is cut
    // before it is compared.
    EXPECT_EQ(std::string(Hint_Line(cat, 5)), std::string(498, 'z') + "\n");
    Close_Hint_Category(cat);
}

TEST_F(Messages, AHintThatOnlyBeginsLikeAStoredOneIsKept) {
    const int cat = Open_Hint_Category();
    Collect_Hint("abcdef");
    Collect_Hint("abc");
    // The repetition is found although another hint was stored in between: all stored lines count,
    // not just the last.
    Collect_Hint("abcdef");
    ASSERT_EQ(Hint_Count(cat), 2);
    EXPECT_STREQ(Hint_Line(cat, 1), "abc\n");
    Close_Hint_Category(cat);
}

TEST_F(Messages, HintLinesGrowByTen) {
    // Taken before the category opens, so the comparison at the end shows that closing gives back
    // all counted blocks.
    const int live = Mem_Live_Count();
    const int cat = Open_Hint_Category();
    // The numbers keep the texts distinct, otherwise the repetition rule would drop them. Ten
    // lines fill the first capacity, and the eleventh raises it to 20.
    for (int i = 0; i < 10; ++i) Collect_Hint("Hinweis Nummer %d", i);
    EXPECT_EQ(Hint_Capacity(cat), 10);
    Collect_Hint("Hinweis Nummer %d", 10);
    EXPECT_EQ(Hint_Capacity(cat), 20);
    EXPECT_EQ(Current_Hint_Count(), 11);
    Close_Hint_Category(cat);
    EXPECT_EQ(Hint_Count(cat), 0);
    EXPECT_EQ(Mem_Live_Count(), live);
}

TEST_F(Messages, HintsIntoAFreeCategoryAreDiscarded) {
    // No category has been opened, so the hint has nowhere to go and opening later is no
    // substitute.
    Collect_Hint("abc");
    EXPECT_EQ(Hint_Count(0), 0);
}

TEST_F(Messages, CategoriesOpenLowestFreeFirst) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Open_Hint_Category(), i);
    // Ten categories, 0 to 9, can be open at once; one more gives -1.
    EXPECT_EQ(Open_Hint_Category(), -1);
    Close_Hint_Category(3);
    EXPECT_EQ(Open_Hint_Category(), 3);
    EXPECT_EQ(Current_Hint_Category(), 3);
    // A newly opened category has no symbol yet, shown as -1.
    EXPECT_EQ(Hint_Symbol(3), -1);

    // Selecting returns 0 on success, 1 for a category that is not open and 2 for a number outside
    // 0 to 9. A failed selection leaves the current category alone, so it is still 5 below.
    EXPECT_EQ(Select_Hint_Category(5), 0);
    EXPECT_EQ(Current_Hint_Category(), 5);
    EXPECT_EQ(Select_Hint_Category(10), 2);
    EXPECT_EQ(Select_Hint_Category(-1), 2);
    Close_Hint_Category(7);
    EXPECT_EQ(Select_Hint_Category(7), 1);
    EXPECT_EQ(Current_Hint_Category(), 5);

    const std::string title(250, 't');
    // Titles use the same return codes as selecting, and a longer title is cut to 199 characters.
    EXPECT_EQ(Set_Hint_Category_Title(5, title.c_str()), 0);
    EXPECT_EQ(std::string(Hint_Category_Title(5)), std::string(199, 't'));
    EXPECT_EQ(Set_Hint_Category_Title(7, "x"), 1);
    EXPECT_EQ(Set_Hint_Category_Title(12, "x"), 2);
    // Unlike the title call, this one does not return 0 on success: here it gives 5.
    EXPECT_EQ(Set_Hint_Symbol(5, 3), 5);
    EXPECT_EQ(Hint_Symbol(5), 3);
    Close_Hint_Category(5);
    EXPECT_STREQ(Hint_Category_Title(5), "");
    // Categories 5 and 7 are already closed here, so closing one twice has to be harmless.
    for (int i = 0; i < 10; ++i) Close_Hint_Category(i);
}

TEST_F(Messages, LeadingCodesAreSkipped) {
    // Codes are skipped one after another until the first ordinary character; a code further
    // inside the text stays.
    EXPECT_STREQ(Skip_Leading_Codes("^b^2abc"), "abc");
    EXPECT_STREQ(Skip_Leading_Codes("^"), "^");  // a lone caret is text
    EXPECT_STREQ(Skip_Leading_Codes("a^b"), "a^b");
}

// The expected text is a regular expression, hence the escaped brackets, one pair for each of the
// three lines. It has to match the output in code page 850, where \x81 is the u umlaut and \xE1
// the sharp s.
TEST(MessagesDeathTest, FatalOutOfMemoryDrawsThreeLinesAndEndsWithZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string want = std::string("\\[") +
                             cp850("Die Aktion erfordert eine Speicherkapazität, die") +
                             "\\]\\[vom Rechner zur Zeit nicht zur Verf" + "\x81" +
                             "gung gestellt\\]\\[" +
                             "wird. Die Sitzung mu\xE1 leider abgebrochen werden.\\]";
    EXPECT_EXIT(
        {
            static StderrMessages backend;
            Set_Message_Backend(&backend);
            Fatal_Out_Of_Memory();
        },
        ::testing::ExitedWithCode(0), want);
}

}  // namespace
