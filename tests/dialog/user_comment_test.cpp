// The user's comment: its lines as view-area items and its printing into the
// printed list, with and without the logo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory.h"
#include "dialog/user_comment.h"
#include "dialog/view_area.h"
#include "listout/wrapped_text.h"
#include "dialog_fixture.h"
#include "listout/print_stream.h"
#include "support/list_capture.h"

namespace {

class UserComment : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        VuzWrt_ResetPrintStream();
        Reset_Wrapped_Text();
        Reset_User_Comment();
    }
    void TearDown() override {
        VuzWrt_ResetPrintStream();
        Reset_Wrapped_Text();
        DialogTest::TearDown();
    }
};

TEST_F(UserComment, LinesBecomeTextItemsAndEmptyLinesOnlyMoveDown) {
    const int area = Define_Scrollable_View_Area(0, 0, 400, 300, 0, 1);
    int y = 20;
    // Font 4096: 7 pixels a character, so 80 pixels hold 11; "eins zwei drei" breaks after "zwei ".
    Add_Wrapped_Text_To_Area(area, 5, 80, &y, "\neins zwei drei\n\nvier", 4096, 3, 15);
    struct Item { std::string text; int x, y; };
    std::vector<Item> items;
    for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
        if (i->kind == kItemText) items.push_back({i->text, i->x1, i->y1});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "eins zwei ");
    EXPECT_EQ(items[0].y, 35) << "the leading empty line moved it down";
    EXPECT_EQ(items[1].text, "drei");
    EXPECT_EQ(items[1].y, 50);
    EXPECT_EQ(items[2].text, "vier");
    EXPECT_EQ(items[2].y, 80) << "the empty line between takes its height";
    EXPECT_EQ(items[2].x, 5);
    EXPECT_EQ(y, 95);
}

TEST_F(UserComment, AnEmptyCommentPrintsNothing) {
    for (const char* comment : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
        ListCapture cap;
        Print_User_Comment(cap.stream(), comment);
        Print_User_Comment_With_Logo(cap.stream(), comment);
        EXPECT_EQ(cap.bytes(), "") << (comment ? comment : "null");
    }
}

TEST_F(UserComment, ACommentIsOneParagraphWrappedAt675Pixels) {
    ListCapture cap;
    // Font 4096 has 7 pixels a character: 96 × 7 = 672 fit in 675, 97 do not.
    const std::string text = std::string(96, 'a') + " b";
    Print_User_Comment(cap.stream(), text.c_str());
    const std::string bytes = cap.bytes();
    EXPECT_NE(bytes.find("\n " + std::string(96, 'a') + " \n b\n#END_OF_TEXT\n"), std::string::npos) << bytes;
    EXPECT_EQ(Wrap_Width(), 675);
}

TEST_F(UserComment, TheLogoStandsInAGraphicBlockBeforeTheIndentedParagraph) {
    ListCapture cap;
    Print_User_Comment_With_Logo(cap.stream(), "Anmerkung");
    const std::string bytes = cap.bytes();
    const std::string block = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n";
    const size_t logo = bytes.find(block);
    const size_t text = bytes.find(" Anmerkung\n");
    ASSERT_NE(logo, std::string::npos) << bytes;
    ASSERT_NE(text, std::string::npos) << bytes;
    EXPECT_LT(logo, text);
    EXPECT_EQ(Wrap_Width(), 600);
}

}  // namespace

namespace {

// The comment sheet on the 1280 × 1024 screen: 600 × 400 around the centre,
// so from (340, 312) to (939, 711); OK at (x2 - 45, y2 - 31), cancel at
// (x2 - 125, y2 - 31), each 36 × 25 with its frame.
constexpr int kOkX = 939 - 45 + 12, kOkY = 711 - 31 + 10;
constexpr int kCancelX = 939 - 125 + 12, kCancelY = 711 - 31 + 10;

class CommentSheet : public UserComment {
protected:
    void SetUp() override {
        UserComment::SetUp();
        Undefine_Prop_Sheet();  // the sheet makes its own
    }
};

TEST_F(CommentSheet, ClosingOrCancellingKeepsTheOldComment) {
    char* old = Mem_Strdup("alt");
    EXPECT_EQ(Edit_User_Comment(old, "Anmerkungen"), old) << "headless: the window closes at once";
    Queue_Click(kCancelX, kCancelY);
    EXPECT_EQ(Edit_User_Comment(old, "Anmerkungen"), old);
    EXPECT_STREQ(old, "alt");
    Mem_Free(&old);
}

TEST_F(CommentSheet, ConfirmingGivesANewCopyOfTheText) {
    char* old = Mem_Strdup("alt\nzwei");
    Queue_Click(kOkX, kOkY);
    char* edited = Edit_User_Comment(old, "Anmerkungen");  // frees old
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited, "alt\nzwei") << "without the line end the text box keeps at the end";
    Mem_Free(&edited);

    Queue_Click(kOkX, kOkY);
    char* fresh = Edit_User_Comment(nullptr, "Anmerkungen");
    ASSERT_NE(fresh, nullptr);
    EXPECT_STREQ(fresh, "") << "nothing typed into an empty comment";
    Mem_Free(&fresh);
}

// A click on OK while the text box is being edited both ends the editing
// and confirms: the box hands the press on. The box lies at (350, 422) to
// (929, 668) (the area inset by 5 and 34, the box at (5, 76) in it). The
// comment ends with two line ends: confirming drops the one the box keeps
// at the end, closing (headless, when the queue runs dry) keeps both.
TEST_F(CommentSheet, OneClickOnOkWhileTypingConfirms) {
    char* old = Mem_Strdup("alt\n\n");
    Queue_Click(400, 450);
    Queue_Click(kOkX, kOkY);
    char* edited = Edit_User_Comment(old, "Anmerkungen");
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited, "alt\n") << "confirmed by the one click";
    Mem_Free(&edited);
}

}  // namespace
