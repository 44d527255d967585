// The main sheet of the interactive run, headless: its register and bar, the
// edit loop's dispatch, the viewer's state, the question before printing
// many combinations, and what the bar's list buttons do when the list cannot
// be written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/connection_run.h"
#include "app/main_pages.h"
#include "app/main_sheet.h"
#include "app/print_control_sheet.h"
#include "app/program_entry.h"
#include "app/session_sheets.h"
#include "app/viewer_link.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "platform/window/input.h"
#include "platform/window/list_viewer.h"
#include "platform/window/screen.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/section_page.h"
#include "read_only_folder.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

class MainSheet : public JointTest {
protected:
    TempFolder work;
    std::string prefix = work.file("POS");
    EnvironmentOverride viewer{"KSV_PDF_VIEWER", nullptr};
    EnvironmentOverride path{"PATH", work.path().c_str()};  // no desktop opener

    void SetUp() override {
        JointTest::SetUp();
        Screen_Reset();
        Reset_View_Areas();
        Reset_Main_Sheet();
        Reset_Session_Sheets();
        Reset_PrintControl_Sheet();
        Reset_Viewer_Link();
        Reset_Program_Entry();
        Reset_Connection_Run();
        Set_Batch_Mode(0);
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 7, 1);
        Init_Screen_Colours();
        Read_Input_File();
        Define_Main_Sheet();
        Start_Main_Sheet();
    }
    void TearDown() override {
        Close_Main_Sheet();
        Reset_Main_Sheet();
        Reset_View_Areas();
        Screen_Reset();
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }
    ConnectionRecord* Record() { return Connection_Record(); }
    std::string List() const { return work.file("POS_07.VUZ"); }
};

TEST_F(MainSheet, TheTabsOpenTheirPagesInScreenOrder) {
    // Screen order: general, main beam, right side, left side, loads, results.
    struct Case {
        int tab;
        int id;
        int page;
    };
    const Case cases[] = {{1, 10001, kPageGeneral}, {2, 10002, kPageMainBeam}, {3, 10004, kPageRightSide},
                          {4, 10003, kPageLeftSide}, {5, 10005, kPageLoads},   {6, 10006, kPageResults}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(Register_Id_At_Tab(c.tab), c.id);
        int x1 = 0, x2 = 0;
        Register_Tab_Range(c.tab, &x1, &x2);
        EXPECT_EQ(x1, 4 + 71 * (c.tab - 1));
        EXPECT_EQ(x2 - x1, 70);
        // A click on the tab, then the pass: the page is the tab's.
        Post_Click((x1 + x2) / 2, 20);
        EXPECT_EQ(Main_Sheet_Pass(), -1);
        EXPECT_EQ(Current_Page(), c.page);
    }
}

// The tab row looks the same on every page, the first one included: the
// register's tabs are drawn under the header band at the start as after a
// click. Each unselected tab's face and frame on the first page are those
// of the same tab after the second page was opened and left again.
TEST_F(MainSheet, TheTabRowLooksTheSameOnEveryPage) {
    auto row = [] {
        std::vector<long> pixels;
        for (int tab = 2; tab <= 6; ++tab) {
            int x1 = 0, x2 = 0;
            Register_Tab_Range(tab, &x1, &x2);
            for (int y : {12, 20, 30}) {
                pixels.push_back(Screen_Pixel(x1, y));      // the light left edge
                pixels.push_back(Screen_Pixel(x1 + 3, y));  // the face
                pixels.push_back(Screen_Pixel(x2, y));      // the dark right edge
            }
        }
        return pixels;
    };
    const std::vector<long> first = row();
    // The tabs are there: an edge differs from the face.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[2], first[1]);
    int x1 = 0, x2 = 0;
    Register_Tab_Range(2, &x1, &x2);
    Post_Click((x1 + x2) / 2, 20);
    ASSERT_EQ(Main_Sheet_Pass(), -1);
    ASSERT_EQ(Current_Page(), kPageMainBeam);
    Register_Tab_Range(1, &x1, &x2);
    Post_Click((x1 + x2) / 2, 20);
    ASSERT_EQ(Main_Sheet_Pass(), -1);
    ASSERT_EQ(Current_Page(), kPageGeneral);
    EXPECT_EQ(row(), first);
}

// Each page starts its section blocks at its own slots, on every build, so
// a block finds the section it showed before in its slot.
TEST_F(MainSheet, EveryBuildOfAPageUsesTheSameSectionSlots) {
    ConnectionRecord_SetDefaults(Record());
    Record()->side[kSideLeft].present = 1;
    struct Case {
        int page;
        int after;  // the slot counter after the page: its blocks used the slots before
    };
    const Case cases[] = {{kPageGeneral, 0}, {kPageMainBeam, 1}, {kPageLeftSide, 3}, {kPageRightSide, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        for (int build = 0; build < 3; ++build) {
            Clear_View_Area(Main_Page_Area());
            Build_Main_Page(c.page, Main_Page_Area(), 0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
            EXPECT_EQ(Section_Page_Slot(), c.after);
        }
    }
}

TEST_F(MainSheet, OpeningTheResultsRunsTheDesignFirst) {
    ConnectionRecord_SetDefaults(Record());
    JointLoads_Alloc(&Record()->loads, 1, kLoadTableFirst);
    Record()->loads.cases_a[0].V1z = Record()->loads.cases_b[0].V1z = 50000.0;
    CombinationResults_Alloc(Record());
    ASSERT_EQ(Record()->U_max, 0.0);
    EXPECT_EQ(Main_Sheet_Dispatch(10006, kPageGeneral), -1);
    EXPECT_EQ(Current_Page(), kPageResults);
    EXPECT_GT(Record()->U_max, 0.01);
    EXPECT_GT(Record()->results[0].U_a[0], 0.01);
}

TEST_F(MainSheet, TheBarButtonsSitAtTheirOffsetsFromTheBarsLeftEdge) {
    const int left = NPIXEL_X() - 428;
    EXPECT_EQ(Main_Bar_Left(), left);
    struct Case {
        int x;
        int width;
        int column;
        int code;
        const char* tooltip;
    };
    const Case cases[] = {{45, 45, 391, 9, "3D-Viewer an/aus"}, {100, 42, 302, 8, "nationaler Anhang zum EC"},
                          {155, 42, 259, 1, "Druckeinstellung"}, {200, 42, 216, 2, "Vorschau"},
                          {245, 42, 1, 3, "drucken"},           {290, 42, 44, 4, "plotten"},
                          {335, 42, 130, 6, "Hilfe"},           {380, 42, 173, 7, "Ende"}};
    for (int i = 0; i < kMainBarButtons; ++i) {
        SCOPED_TRACE(i);
        int x1, y1, x2, y2;
        Main_Bar_Button_Rect(i, &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, left + cases[i].x);
        EXPECT_EQ(x2 - x1 + 1, cases[i].width);
        EXPECT_EQ(y2 - y1 + 1, 37);
        EXPECT_GE(y1, 3);
        EXPECT_LE(x2, NPIXEL_X() - 6);
        EXPECT_EQ(Main_Bar_Image_Column(i), cases[i].column);
        EXPECT_EQ(Main_Bar_Button(i).code, cases[i].code);
        EXPECT_STREQ(Main_Bar_Button(i).tooltip, cases[i].tooltip);
    }
}

TEST_F(MainSheet, AClickOnABarButtonRunsItsAction) {
    // The viewer switch: the click toggles the record's flag. The new
    // record is too small for a 3D model, so no scene is written, nothing
    // is sent and no viewer starts: the passes after it find the viewer not
    // running and switch the flag off again, and the button ends up off.
    int x1, y1, x2, y2;
    Main_Bar_Button_Rect(0, &x1, &y1, &x2, &y2);
    ASSERT_EQ(Record()->viewer_on, 0);
    // The mouse comes over the button (the bar takes over at the first
    // move), rests there and clicks.
    Post_Screen_Event(ScreenEvent{ScreenEvent::Motion, (x1 + x2) / 2 - 2, (y1 + y2) / 2});
    Post_Click((x1 + x2) / 2, (y1 + y2) / 2);
    while (Pending_Screen_Events() > 0) EXPECT_EQ(Main_Sheet_Pass(), -1);
    EXPECT_EQ(Record()->viewer_on, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Sync_3D_Viewer(Record()), 1);  // asked to start
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Build_Joint_3D_Model"), std::string::npos);
    EXPECT_EQ(Viewer_Scenes_Sent(), 0);
    EXPECT_EQ(Sync_3D_Viewer(Record()), 1);  // it did not: the flag goes off
    EXPECT_EQ(Record()->viewer_on, 0);
    Viewer_Poll_Timer(nullptr, 0, 54321, 0);
    EXPECT_EQ(Main_Bar_Image_Column(0), 391);
    // A click beside every button does nothing; headless with nothing queued
    // the window counts as closed and the pass ends the run without saving.
    Post_Click(x1 - 5, (y1 + y2) / 2);
    int code = -1;
    for (int pass = 0; pass < 5 && code < 0; ++pass) code = Main_Sheet_Pass();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Record()->viewer_on, 0);
}

TEST_F(MainSheet, ClosingTheViewersWindowSwitchesTheFlagOffAtTheNextTick) {
    Record()->viewer_on = 1;
    Viewer_Set_Process_Id(4242);
    EXPECT_EQ(Sync_3D_Viewer(Record()), 1);  // the first call: the snapshot
    EXPECT_EQ(Sync_3D_Viewer(Record()), 0);  // running and unchanged
    Viewer_Poll_Timer(nullptr, 0, 54321, 0);
    EXPECT_EQ(Main_Bar_Image_Column(0), 345);
    // The user closes the viewer's window; the next tick shows the switch off
    // and the next pass clears the record's flag.
    Viewer_Set_Process_Id(0);
    Viewer_Poll_Timer(nullptr, 0, 54321, 0);
    EXPECT_EQ(Main_Bar_Image_Column(0), 391);
    EXPECT_EQ(Sync_3D_Viewer(Record()), 1);
    EXPECT_EQ(Record()->viewer_on, 0);
    // Switched off and not running: nothing more to follow.
    EXPECT_EQ(Sync_3D_Viewer(Record()), 0);
}

TEST_F(MainSheet, TheTimerMakesEveryEditReturnForAPass) {
    EXPECT_EQ(Main_Timer_Running(), 1);
    // Outside the main sheet's own edit (a sheet opened over it, such as the
    // end sheet, is being edited) a tick leaves the flag alone, or that sheet
    // would return at every tick and never see the user's input.
    Viewer_Poll_Timer(nullptr, 0, 54321, 0);
    EXPECT_EQ(Main_Return_Flag(), 0);
    Close_Main_Sheet();
    EXPECT_EQ(Main_Timer_Running(), 0);
}

TEST_F(MainSheet, HelpFallsBackToTheGeneralTopic) {
    struct Case {
        int page;
        const char* topic;
    };
    const Case cases[] = {{1, "zu308_register1"}, {2, "zu308_register2"}, {3, "zu308_register3"},
                          {4, "zu308_register4"}, {5, "zu308_register5"}, {6, "zu308_register6"},
                          {0, "zu308_register1"}, {7, "zu308_register1"}};
    for (const Case& c : cases) EXPECT_STREQ(Page_Help_Topic(c.page), c.topic) << c.page;
}

// Eleven load cases and the extent of results at "standard".
void Many_Cases(ConnectionRecord* r, int level) {
    ConnectionRecord_SetDefaults(r);
    JointLoads_Alloc(&r->loads, 11, kLoadTableFirst);
    for (int i = 0; i < 11; ++i) r->loads.cases_a[i].V1z = r->loads.cases_b[i].V1z = 10000.0 * (i + 1);
    CombinationResults_Alloc(r);
    r->print_control.results_level = level;
    Record_To_Dialog(r);
}

TEST_F(MainSheet, ManyCombinationsAskOnceBeforeTheFirstPreview) {
    Many_Cases(Record(), kResultsStandard);
    ASSERT_EQ(Many_Combinations_Ask_Flag(), 1);
    // Headless the question is cancelled: no list is written or shown.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Main_Bar_Action(kActionPreview), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(Path_Exists(List()));
    EXPECT_EQ(Many_Combinations_Ask_Flag(), 0);
    // The second preview does not ask: the list is written and shown (its
    // PDF's path is told, as no viewer is set). The PDF lies in the run's
    // temporary folder, not beside the list.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Main_Bar_Action(kActionPreview), -1);
    ASSERT_NE(Shown_List_Folder(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(Shown_List_Folder()) + "/POS_07.pdf\n");
    EXPECT_TRUE(Path_Exists(List()));
    EXPECT_FALSE(Path_Exists(work.file("POS_07.pdf")));
    Remove_Shown_Lists();
}

TEST_F(MainSheet, TheQuestionIsOnlyForAnExtentThatPrintsEveryCombination) {
    struct Case {
        int level;
        int cases;
        int asks;
    };
    const Case cases[] = {{kResultsMinimal, 11, 1},   {kResultsStandard, 11, 1}, {kResultsDetailed, 11, 1},
                          {kResultsTabular, 11, 0},   {kResultsGoverning, 11, 0}, {kResultsStandard, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.cases);
        Reset_Session_Sheets();
        Many_Cases(Record(), c.level);
        JointLoads_Alloc(&Record()->loads, c.cases, kLoadTableFirst);
        CombinationResults_Alloc(Record());
        Record_To_Dialog(Record());
        // Headless a question is answered with cancel (0).
        EXPECT_EQ(Confirm_Many_Combinations(), c.asks ? 0 : 1);
        EXPECT_EQ(Many_Combinations_Ask_Flag(), c.asks ? 0 : 1);
    }
}

TEST_F(MainSheet, AListThatCannotBeWrittenIsNeitherShownNorPrinted) {
    // A list of older data lies under the name, and the folder takes no new
    // file: the list cannot be written, and the old one must not be shown
    // as if it were the current one.
    ASSERT_TRUE(work.write("POS_07.VUZ", "stale list\n"));
    EnvironmentOverride printer{"KSV_PRINT_COMMAND", nullptr};
    ReadOnlyFolder locked(work.path());
    if (locked.Writable()) GTEST_SKIP() << "the folder cannot be made read-only here";
    for (int action : {kActionPreview, kActionPrint}) {
        SCOPED_TRACE(action);
        messages.Clear();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Main_Bar_Action(action), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // nothing shown or printed
        testing::internal::GetCapturedStderr();
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_NE(messages.messages().back().lines.back().find("POS_07.VUZ"), std::string::npos)
            << messages.messages().back().lines.back();
        EXPECT_FALSE(Path_Exists(work.file("POS_07.pdf")));
    }
    EXPECT_EQ(File_Content(List()), "stale list\n");
}

TEST_F(MainSheet, TheCloseQuestionsDefaultKeepsTheWork) {
    // The question's default is the answer Return gives: "Nein", the run
    // goes on. Only "Ja" ends it, without saving.
    messages.Clear();
    messages.Answer(0);
    messages.Answer(1);
    EXPECT_EQ(Close_Window_Callback(), 0);
    EXPECT_EQ(Close_Window_Callback(), 32768);
    ASSERT_EQ(messages.events().size(), 2u);
    for (const ScriptedMessages::Event& e : messages.events()) {
        EXPECT_EQ(e.type, ScriptedMessages::Event::Asked);
        EXPECT_EQ(e.message.lines, (std::vector<std::string>{"Aktuelle Bearbeitung abbrechen?"}));
        EXPECT_EQ(e.message.flag, 0) << "the default answer would end the run without saving";
    }
}

TEST_F(MainSheet, TheEndSheetsCancelGoesBackToTheLoop) {
    // Headless the end sheet is cancelled at once.
    EXPECT_EQ(End_Session_Sheet(), kEndCancel);
    EXPECT_EQ(Main_Bar_Action(kActionEnd), -1);
}

}  // namespace
