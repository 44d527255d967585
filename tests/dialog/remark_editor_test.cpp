// The preliminary remark editor: what it opens with, what confirming and
// cancelling leave in the caller's text, and its edit buffer, which each
// call frees before making its own (a leak the sanitizer build would show).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/memory.h"
#include "dialog/register_sheet.h"
#include "dialog/remark_editor.h"
#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "dialog_fixture.h"
#include "support/scripted_sheets.h"

namespace {

class RemarkEditor : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Register_Sheets();
        Reset_Remark_Editor();
    }
    void TearDown() override {
        Reset_Remark_Editor();
        Reset_Register_Sheets();
        DialogTest::TearDown();
    }
};

// The text of the page's text box as the user saw it at the first edit.
std::string seen_text;
int seen_capacity = 0;
void Look_At_The_Box(int) {
    seen_text.clear();
    seen_capacity = 0;
    for (int id = 0; id < kMaxViewAreas; ++id) {
        const Scrollable_View_Area* a = View_Area(id);
        if (a == nullptr) continue;
        for (const AreaItem* item = a->first_item; item; item = item->next)
            if (item->kind == kItemTextBox) {
                seen_text = item->text;
                seen_capacity = item->aux;
            }
    }
}

TEST_F(RemarkEditor, ANullPointerOpensNothing) {
    ScriptedSheets user({200});
    EXPECT_EQ(Edit_Preliminary_Remark(nullptr), 0);
    EXPECT_EQ(user.Edits(), 0);
}

TEST_F(RemarkEditor, ALongTextIsCutTo5000AndConfirmedAsTheShorterCopy) {
    const std::string long_text(6000, 'x');
    char* text = Mem_Strdup(long_text.c_str());
    ScriptedSheets user({200});
    user.On_Edit(Look_At_The_Box);
    EXPECT_EQ(Edit_Preliminary_Remark(&text), 1);
    EXPECT_EQ(seen_text, std::string(5000, 'x'));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::strlen(text), 5000u);
    // The sheet: "Vorbemerkung", page 440 × 220 around the screen centre:
    // 456 × 296 at x 640 - 228 = 412, y 512 - 148 = 364.
    EXPECT_EQ(user.Seen(0).front(), "sheet 412,364,867,659 framed 1 movable 1 capacity 145 \"Vorbemerkung\"");
    Mem_Free(&text);
}

TEST_F(RemarkEditor, CancellingLeavesTheCallersText) {
    char* text = Mem_Strdup("Erste Zeile\nzweite");
    char* before = text;
    ScriptedSheets user({100});
    EXPECT_EQ(Edit_Preliminary_Remark(&text), 0);
    EXPECT_EQ(text, before);
    EXPECT_STREQ(text, "Erste Zeile\nzweite");
    Mem_Free(&text);
}

TEST_F(RemarkEditor, ANullTextOpensAsOneLineBreak) {
    char* text = nullptr;
    ScriptedSheets user({200});
    user.On_Edit(Look_At_The_Box);
    EXPECT_EQ(Edit_Preliminary_Remark(&text), 1);
    EXPECT_EQ(seen_text, "\n");
    EXPECT_STREQ(text, "\n");
    Mem_Free(&text);
}

TEST_F(RemarkEditor, EveryCallMakesAFreshBuffer) {
    char* text = Mem_Strdup("alt");
    ScriptedSheets user({100, 200});
    user.On_Edit(Look_At_The_Box);
    EXPECT_EQ(Edit_Preliminary_Remark(&text), 0);
    EXPECT_EQ(Edit_Preliminary_Remark(&text), 1);
    EXPECT_EQ(seen_text, "alt");
    EXPECT_STREQ(text, "alt");
    Mem_Free(&text);
}

}  // namespace
