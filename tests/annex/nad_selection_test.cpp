// The selection sheet of the annex sets, driven with queued mouse events on
// the headless screen: rows, colours and marks of the list, clicking and
// confirming, cancelling, the annex editor tool (one argument, never through
// a shell, the list read again while the sheet stays open), the sheet's
// remembered place; and the warning sheet of a missing set.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "annex/active_nad.h"
#include "annex_pages/nad_selection.h"
#include "annex_fixture.h"
#include "base/run_switches.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "material/safety_factor_set.h"
#include "platform/window/colours.h"
#include "platform/window/input.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"
#include "support/scripted_messages.h"

namespace {

using NadSelection = AnnexTest;

// A user set whose DI3 block holds its own γM0.
std::string Set_With_Gamma_M0(int country, const std::string& name, const char* gamma_M0) {
    return "NAD/Version 1\n\n " + std::to_string(country) + " \xAE" + name + "\xAF 0\n\n\n#DI3\n DI3-1 Parameter\n 5 " +
           gamma_M0 + " 1 1.25\n";
}

// Everything the active set holds, as the program sees it: name, title,
// code, variant, every block (through the annex file the set would be
// written as) and the safety factors that follow it.
struct ActiveState {
    std::string name, title, dump;
    int code = 0, variant = 0;
    SafetyFactorSet factors{};
    bool operator==(const ActiveState& o) const {
        return name == o.name && title == o.title && dump == o.dump && code == o.code && variant == o.variant &&
               Compare_Safety_Factors(&factors, &o.factors) == 1 && factors.gamma_M0 == o.factors.gamma_M0;
    }
};

class NadSelectionSheet : public AnnexTest {
protected:
    void SetUp() override {
        AnnexTest::SetUp();
        Screen_Reset();
        Clear_Screen_Events();
    }
    void TearDown() override {
        Clear_Screen_Events();
        Screen_Reset();
        AnnexTest::TearDown();
    }
    ActiveState State() const {
        ActiveState s;
        s.name = Get_Active_NAD_Name();
        s.title = Get_Active_NAD_Title();
        s.code = Get_Active_NAD_Code();
        s.variant = Active_NAD_Variant();
        const std::string prefix = user.file("state");
        EXPECT_EQ(Dump_Active_NAD(prefix.c_str()), 1);
        s.dump = platform_test::File_Content(prefix + "_EC2.NAD");
        Init_Safety_Factors(&s.factors);
        s.factors.normed = 1;
        Update_Safety_Factors(&s.factors);
        return s;
    }
    // The sheet stands around the screen centre until it is dragged: its top
    // left corner, and the screen point of a place in the list's content.
    static int X1() { return NPIXEL_X() / 2 - 145; }
    static int Y1() { return NPIXEL_Y() / 2 - 145; }
    static void Click_Row(int row) { Post_Click(X1() + 12 + 100, Y1() + 60 + 5 + 25 * row + 10); }
    static void Click_Ok() { Post_Click(X1() + 250 + 10, Y1() + 261 + 10); }
    static void Click_Cancel() { Post_Click(X1() + 16 + 10, Y1() + 261 + 10); }
    static void Click_Editor_Button() { Post_Click(X1() + 12 + 251 + 4, Y1() + 35 + 7 + 3); }
};

TEST_F(NadSelection, EditorToolGetsTheNameAsOneArgument) {
    const std::string tricky = "A; touch pwned $(touch pwned2) \"x\"";
    Write_User_File(1, Minimal_Set(5, tricky, 0));
    Set_Active_NAD(tricky.c_str());
    ASSERT_STREQ(Get_Active_NAD_Name(), tricky.c_str());
    // The tool records its arguments and adds a user set, as the real tool may.
    const std::string script = "#!/bin/sh\n"
                               "printf '%s|' \"$#\" \"$@\" > \"" + exec.file("args") + "\"\n"
                               "printf 'NAD/Version 1\\n\\n 3 \\256Neu\\257 0\\n' > \"" + user.file("NADS/2.NAD") + "\"\n";
    ASSERT_TRUE(exec.write("Vendrimo", script));
    ASSERT_EQ(chmod(exec.file("Vendrimo").c_str(), 0755), 0);
    EXPECT_EQ(Start_NAD_Editor_Tool(), 0);
    EXPECT_EQ(platform_test::File_Content(exec.file("args")), "1|" + tricky + "|");
    ASSERT_EQ(NAD_List_Count(), 4);
    EXPECT_STREQ(NAD_List_Name(3), "Neu");
}

TEST_F(NadSelection, WithoutProgramFolderOrToolNothingStarts) {
    EXPECT_EQ(Start_NAD_Editor_Tool(), -1);  // EXEC holds no tool
    platform_test::EnvironmentOverride no_exec("EXEC", nullptr);
    EXPECT_EQ(Start_NAD_Editor_Tool(), -1);
}

TEST_F(NadSelection, SheetKeepsTheActiveSetAndReadsItAgain) {
    Write_User_File(1, Minimal_Set(5, "Eigen", 0));
    Set_Active_NAD("Eigen");
    Write_User_File(1, Minimal_Set(5, "Eigen", 0) + "\n\n#DI3\n DI3-1 Parameter\n 5 1.05 1 1.25\n");
    NAD_Selection_Sheet();
    EXPECT_STREQ(Get_Active_NAD_Name(), "Eigen");
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M0, 1.05);

    Set_Batch_Mode(1);
    Write_User_File(1, Minimal_Set(5, "Eigen", 0));
    NAD_Selection_Sheet();  // nothing at all in batch
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M0, 1.05);
}

TEST_F(NadSelectionSheet, AClickedRowConfirmedWithOkBecomesTheActiveSet) {
    Write_User_File(1, Set_With_Gamma_M0(5, "Eigen", "1.05"));
    ASSERT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    RecordingScreen screen;
    Click_Row(2);
    Click_Ok();
    NAD_Selection_Sheet();
    EXPECT_STREQ(Get_Active_NAD_Name(), "Eigen");
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M0, 1.05);
    // Each row's flag is the band of its country code: 19 (rows 361 to 379),
    // 18 (342 to 360) and 5 (95 to 113).
    for (const char* band : {",0,361,25,379,", ",0,342,25,360,", ",0,95,25,113,"}) {
        bool drawn = false;
        for (const std::string& call : screen.Lines())
            drawn = drawn || (call.find("EuroFlags.bmp" + std::string(band)) != std::string::npos);
        EXPECT_TRUE(drawn) << band;
    }
}

TEST_F(NadSelectionSheet, CancelAfterClickingAnotherRowRestoresTheWholeActiveState) {
    Write_User_File(1, Set_With_Gamma_M0(5, "Eigen", "1.05"));
    Set_Active_NAD("Eigen");
    const ActiveState before = State();
    ASSERT_DOUBLE_EQ(before.factors.gamma_M0, 1.05);
    Click_Row(1);  // "Deutschland"
    Click_Cancel();
    NAD_Selection_Sheet();
    EXPECT_TRUE(State() == before);
    EXPECT_STREQ(Get_Active_NAD_Title(), "Eigen (benutzerdefiniert)");

    // The window's close button (Esc) cancels as well.
    Click_Row(0);
    Post_Key(KEY_ESC);
    NAD_Selection_Sheet();
    EXPECT_TRUE(State() == before);
}

TEST_F(NadSelectionSheet, BuiltInRowsAreBlueUserRowsBlackAndTheActiveRowFramedWhite) {
    Write_User_File(1, Minimal_Set(5, "Eigen", 0));
    Write_User_File(2, Minimal_Set(7, "Zweites", 0));
    Set_Active_NAD("Eigen");
    ReservedPageAreas areas;
    Draw_NAD_List(0);
    const int blue = Nearest_RGB_Color(0, 100, 150);
    struct Row { const char* name; int colour; };
    const Row rows[] = {{"EC-Standardparameter", blue}, {"Deutschland", blue}, {"Eigen", BLACK_CI},
                        {"Zweites", BLACK_CI}};
    std::vector<PageItem> names, rects;
    for (const PageItem& item : Page_Items(0)) {
        if (item.kind == "text" && item.x1 == 37) names.push_back(item);
        if (item.kind == "rect") rects.push_back(item);
    }
    ASSERT_EQ(names.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(names[i].text, rows[i].name);
        EXPECT_EQ(names[i].colour, rows[i].colour);
        EXPECT_EQ(names[i].y1, 5 + 25 * i + 14);
    }
    // Only the active row (the third, y 55) is framed white.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].colour, Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(rects[0].x1, 2);
    EXPECT_EQ(rects[0].y1, 54);
    EXPECT_EQ(rects[0].x2, 240);
    EXPECT_EQ(rects[0].y2, 78);
}

TEST_F(NadSelectionSheet, ALongNameIsCutWithDotsToAtMost180Pixels) {
    const std::string stored = "Stahlbau-Anhang-Musterstadt";  // 27 characters, as many as a set name holds
    Write_User_File(1, Minimal_Set(5, stored, 0));
    ASSERT_GT(Text_Pixel_Width_In_Font(stored.c_str(), 4096), 180);
    ReservedPageAreas areas;
    Draw_NAD_List(0);
    std::string shown;
    for (const PageItem& item : Page_Items(0))
        if (item.kind == "text" && item.y1 == 5 + 25 * 2 + 14) shown = item.text;
    ASSERT_GE(shown.size(), 4u);
    ASSERT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(stored.compare(0, kept.size(), kept), 0);
    EXPECT_LE(Text_Pixel_Width_In_Font(shown.c_str(), 4096), 180);
    // The longest beginning that fits: one character more does not.
    const std::string longer = stored.substr(0, kept.size() + 1) + "...";
    EXPECT_GT(Text_Pixel_Width_In_Font(longer.c_str(), 4096), 180);
    // A short name is shown whole.
    for (const PageItem& item : Page_Items(0))
        if (item.kind == "text" && item.y1 == 5 + 25 * 1 + 14) {
            EXPECT_EQ(item.text, "Deutschland");
        }
}

TEST_F(NadSelectionSheet, AnUnreadableUserSetIsMarkedAndCannotBeChosen) {
    Write_User_File(1, "kaputt\n");                       // no annex header, no name
    Write_User_File(2, "Version 1\n\n 5 \xAEHalb\xAF 0\n");  // a name, but no header
    Write_User_File(3, Minimal_Set(7, "Gut", 0));
    Build_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_STREQ(NAD_List_Name(2), "1.NAD");
    EXPECT_EQ(NAD_List_Readable(2), 0);
    EXPECT_STREQ(NAD_List_Name(3), "Halb");
    EXPECT_EQ(NAD_List_Readable(3), 0);
    EXPECT_EQ(NAD_List_Readable(4), 1);
    EXPECT_EQ(NAD_List_Readable(1), 1);

    {
        ReservedPageAreas areas;
        Draw_NAD_List(0);
        const int dark_red = Nearest_RGB_Color(150, 0, 0);
        int marks = 0, red_names = 0;
        for (const PageItem& item : Page_Items(0)) {
            if (item.kind == "text" && item.text == "!" && item.colour == dark_red) ++marks;
            if (item.kind == "text" && item.x1 == 37 && item.colour == dark_red) ++red_names;
        }
        EXPECT_EQ(marks, 2);
        EXPECT_EQ(red_names, 2);
    }

    // Clicking the marked row and confirming leaves the active set as it was,
    // and says why.
    const ActiveState before = State();
    ScriptedMessages messages;
    Click_Row(3);
    Click_Ok();
    NAD_Selection_Sheet();
    EXPECT_TRUE(State() == before);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_NE(messages.messages()[0].lines.at(0).find("\xAEHalb\xAF kann nicht gelesen werden"), std::string::npos);

    // A readable row is still taken.
    Click_Row(4);
    Click_Ok();
    NAD_Selection_Sheet();
    EXPECT_STREQ(Get_Active_NAD_Name(), "Gut");
}

TEST_F(NadSelectionSheet, TheEditorToolsNewSetIsListedWithoutClosingTheSheet) {
    const std::string script = "#!/bin/sh\n"
                               "printf '%s|' \"$#\" \"$@\" > \"" + exec.file("args") + "\"\n"
                               "printf 'NAD/Version 1\\n\\n 3 \\256Neu\\257 0\\n' > \"" + user.file("NADS/1.NAD") + "\"\n";
    ASSERT_TRUE(exec.write("Vendrimo", script));
    ASSERT_EQ(chmod(exec.file("Vendrimo").c_str(), 0755), 0);
    Click_Editor_Button();
    Click_Row(2);  // the set the tool made
    Click_Ok();
    NAD_Selection_Sheet();
    EXPECT_EQ(platform_test::File_Content(exec.file("args")), "1|Deutschland|");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Neu");
}

TEST_F(NadSelectionSheet, AMissingEditorToolIsReportedAndTheSheetGoesOn) {
    ScriptedMessages messages;
    Click_Editor_Button();
    Click_Row(0);
    Click_Ok();
    NAD_Selection_Sheet();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_NE(messages.messages()[0].lines.at(0).find("nicht installiert"), std::string::npos);
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
}

TEST_F(NadSelectionSheet, TheSheetReopensWhereTheUserDraggedIt) {
    int x = 0, y = 0;
    NAD_Selection_Sheet();
    NAD_Selection_Sheet_Centre(&x, &y);
    EXPECT_EQ(x, NPIXEL_X() / 2);
    EXPECT_EQ(y, NPIXEL_Y() / 2);
    // Drag by the title bar 50 to the right and 30 down, then cancel.
    const int tx = X1() + 100, ty = Y1() + 5;
    Post_Screen_Event({ScreenEvent::Motion, tx, ty, 0, 0, 0});
    Post_Screen_Event({ScreenEvent::ButtonPress, tx, ty, 0, 1, 0});
    Post_Screen_Event({ScreenEvent::Motion, tx + 50, ty + 30, 0, 1, 0});
    Post_Screen_Event({ScreenEvent::ButtonRelease, tx + 50, ty + 30, 0, 1, 0});
    NAD_Selection_Sheet();
    NAD_Selection_Sheet_Centre(&x, &y);
    EXPECT_EQ(x, NPIXEL_X() / 2 + 50);
    EXPECT_EQ(y, NPIXEL_Y() / 2 + 30);
    // Opened again it stands there: a click on its moved OK button confirms
    // the row clicked in its moved list.
    Post_Click(X1() + 50 + 12 + 100, Y1() + 30 + 60 + 5 + 10);
    Post_Click(X1() + 50 + 260, Y1() + 30 + 271);
    NAD_Selection_Sheet();
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
}

TEST_F(NadSelectionSheet, AMissingSetShowsTheWarningSheetWhoseButtonOpensTheSelection) {
    Write_User_File(1, Minimal_Set(5, "Eigen", 0));
    int icon_x = -1, icon_y = -1;  // where the warning's icon button is drawn
    {
        RecordingScreen screen;
        Set_Active_NAD("Verschwunden");
        EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
        auto drawn = [&](const std::string& text) {
            for (const std::string& call : screen.Lines())
                if (call.find("\"" + text + "\"") != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(drawn("Verschwunden"));
        EXPECT_TRUE(drawn("Deutschland"));
        EXPECT_TRUE(drawn("kann nicht gefunden werden."));
        EXPECT_FALSE(drawn("Auswahl:"));  // closed without opening the selection
        const std::string cell = "Buttons.bmp,40,0,79,29,";  // its normal cell, 40 × 30
        for (const std::string& call : screen.Lines()) {
            const std::size_t at = call.find(cell);
            if (at != std::string::npos) std::sscanf(call.c_str() + at + cell.size(), "%d,%d", &icon_x, &icon_y);
        }
    }
    // Its icon button opens the selection sheet once it has closed; there
    // the user chooses a set of his own.
    ASSERT_GT(icon_x, 0);
    Post_Click(icon_x + 10, icon_y + 10);
    Click_Row(2);
    Click_Ok();
    Set_Active_NAD("Verschwunden");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Eigen");

    // In batch nothing shows and the fallback stays.
    Set_Batch_Mode(1);
    RecordingScreen screen;
    Set_Active_NAD("Verschwunden");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_TRUE(screen.Lines().empty());
}

}  // namespace
