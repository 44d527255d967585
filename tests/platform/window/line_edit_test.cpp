// Line editors: typed keys replace the selected value, then edit at the
// cursor; Enter, Tab and Esc end as promised; the text never outgrows its
// capacity; headless an empty queue ends the edit with what was typed.

#include <gtest/gtest.h>

#include <string>

#include "platform/window/input.h"
#include "platform/window/line_edit.h"
#include "platform/window/screen.h"

namespace {

class LineEdit : public ::testing::Test {
protected:
    void SetUp() override { Screen_Reset(); }
    void TearDown() override { Screen_Reset(); }
    static void Type(const std::string& keys) {
        for (char c : keys) Post_Key(static_cast<unsigned char>(c));
    }
};

TEST_F(LineEdit, NumbersEndByEnterTabOrEsc) {
    struct Case { const char* what; std::string keys; int end_key; double want; int result; };
    const Case cases[] = {
        {"typing replaces the shown value", "42", KEY_ENTER, 42.0, 0},
        {"a decimal comma", "2,5", KEY_TAB, 2.5, 1},
        {"Esc restores", "99", KEY_ESC, 1.5, 0},
        {"rubbish keeps the old value", "4x", KEY_ENTER, 1.5, 0},
        {"cursor down takes it and leaves the move to the caller", "7", KEY_DOWN, 7.0, 0},
        {"cursor up likewise", "6", KEY_UP, 6.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double value = 1.5;
        Type(c.keys);
        Post_Key(c.end_key);
        EXPECT_EQ(Short_Edit_Float(100, 100, "%8.2f", &value), c.result);
        EXPECT_DOUBLE_EQ(value, c.want);
        EXPECT_EQ(Pending_Screen_Events(), 0u);
    }
    // Editing after the first key: Backspace, Home and an insert at the start.
    double value = 0;
    Type("123");
    Post_Key(KEY_BACKSPACE);
    Post_Key(KEY_HOME);
    Type("-");
    Post_Key(KEY_ENTER);
    Short_Edit_Float(100, 100, "%g", &value);
    EXPECT_DOUBLE_EQ(value, -12.0);
    // Headless with nothing more queued: what was typed is taken.
    Type("8");
    EXPECT_EQ(Short_Edit_Float(100, 100, "%g", &value), 0);
    EXPECT_DOUBLE_EQ(value, 8.0);
}

// A field passed through with Tab or Shift+Tab, or left with Return, without
// a key typed keeps its exact value, not the value rounded to its format.
TEST_F(LineEdit, AFieldPassedThroughKeepsItsExactValue) {
    for (const int key : {KEY_TAB, KEY_BACKTAB, KEY_ENTER}) {
        SCOPED_TRACE(key);
        double value = 10.123456;
        Post_Key(key);
        EXPECT_EQ(Short_Edit_Float(100, 100, "%8.2f", &value), key == KEY_ENTER ? 0 : 1);
        EXPECT_EQ(value, 10.123456);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, key);
        EXPECT_EQ(Short_Edit_Float_Refused(), nullptr);
    }
}

// The key that ended an edit stays readable for the caller; an edit that a
// press ended leaves the caller's cleared value alone.
TEST_F(LineEdit, TheKeyThatEndedTheEditIsTheLastEditKey) {
    struct Case { const char* what; int end_key; int result; };
    const Case cases[] = {
        {"Enter", KEY_ENTER, 0}, {"Tab", KEY_TAB, 1}, {"Esc", KEY_ESC, 0},
        {"cursor up", KEY_UP, 0}, {"cursor down", KEY_DOWN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LAST_SHEET_EDIT_KEY = 0;
        double value = 1;
        Type("2");
        Post_Key(c.end_key);
        EXPECT_EQ(Short_Edit_Float(100, 100, "%g", &value), c.result);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.end_key);
        char text[8] = "abc";
        LAST_SHEET_EDIT_KEY = 0;
        Type("x");
        Post_Key(c.end_key);
        EXPECT_EQ(Short_Edit_Text(10, 10, text, 5, 0), c.result);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.end_key);
    }
    LAST_SHEET_EDIT_KEY = 0;
    double value = 3;
    Type("5");
    Post_Click(900, 900);
    Short_Edit_Float(100, 100, "%g", &value);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
    Clear_Screen_Events();
    Screen_Reset();
    Type("5");
    Post_Key(KEY_UP);
    Short_Edit_Float(100, 100, "%g", &value);
    Screen_Reset();
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0) << "a reset clears it";
}

TEST_F(LineEdit, APressOutsideTheBoxEndsTheEditAndStaysQueued) {
    double value = 3;
    Type("5");
    Post_Click(900, 900);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%g", &value), 0);
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_EQ(Pending_Screen_Events(), 2u) << "the press and release for the clicked item";
}

TEST_F(LineEdit, TextsKeepToTheirCapacity) {
    char buffer[16] = "abc";
    Type("wxyz");  // replaces "abc", at most 3 characters
    Post_Key(KEY_ENTER);
    Short_Edit_Text(10, 10, buffer, 10, 0);
    EXPECT_STREQ(buffer, "wxy");
    Set_Short_Edit_Text_Scrollmode(12);
    Post_Key(KEY_END);
    Type("0123456789ABCDEF");
    Post_Key(KEY_TAB);
    EXPECT_EQ(Short_Edit_Text(10, 10, buffer, 5, 0), 1);
    EXPECT_STREQ(buffer, "wxy012345678");
    // The scroll mode held for one edit only; Esc gives the old text back.
    Type("q");
    Post_Key(KEY_ESC);
    Short_Edit_Text(10, 10, buffer, 5, 0);
    EXPECT_STREQ(buffer, "wxy012345678");
}

}  // namespace
