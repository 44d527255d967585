// Register sheets: the layout of the sheet kinds, the results of the edit
// loop with its checks, the taking down of the kit's per-level registries,
// nesting, and the services that steer the innermost sheet. The user is a
// script of edit results; the sheets it saw are compared whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/kit_fields.h"
#include "dialog/register_sheet.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "support/recording_screen.h"
#include "support/scripted_sheets.h"

namespace {

using Lines = std::vector<std::string>;

class RegisterSheets : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Register_Sheets();
        Init_Register_Sheet(&sheet);
        Init_Register_Pages(3, pages);
        const char* texts[] = {"Eins", "Zwei", "Drei"};
        for (int i = 0; i < 3; ++i) {
            std::snprintf(pages[i].tab_text, sizeof pages[i].tab_text, "%s", texts[i]);
            pages[i].draw_fn = Draw_Nothing;
        }
    }
    void TearDown() override {
        Reset_Register_Sheets();
        DialogTest::TearDown();
    }
    static void Draw_Nothing(int, int) {}

    RegisterSheet sheet{};
    RegisterPage pages[3]{};
};

// The page space of the three-page sheet below: x 522 + 10 + 8 = 540 to
// 757 - 10 - 8 = 739, y 374 + 33 + 8 + 30 + 10 = 455 to 649 - 10 - 8 - 27 = 604.
Lines Page_Lines(int shown) {
    Lines lines;
    for (int i = 0; i < 3; ++i) {
        const int a = i == shown ? 1 : 0;
        lines.push_back("escape 540,455,739,604 code " + std::to_string(2000 + i) + " activity " + std::to_string(a) +
                        " move 1");
        lines.push_back("area 540,455,739,604 code 1 activity " + std::to_string(a));
    }
    return lines;
}

TEST_F(RegisterSheets, ThreePagesOfKindZeroAroundTheScreenCentre) {
    // Sheet 8 + 200 + 20 + 8 = 236 wide, 150 + 40 + 10 + 33 + 16 + 27 = 276 high
    // around (640, 512): x 640 - 118 = 522 .. 757, y 512 - 138 = 374 .. 649.
    // Tabs (200 + 20 - 2) / 3 = 72 wide, one pixel apart, the last to the
    // register's right edge 757 - 8 = 749; buttons at y 649 - 29 = 620.
    RecordingScreen screen;
    ScriptedSheets user({100});
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    ASSERT_EQ(user.Edits(), 1);
    Lines want = {
        "sheet 522,374,757,649 framed 1 movable 1 capacity 155 \"\"",  // 5 · 3 + 40 + 100
        "register 530,415,749,614 tab 30 selected 1",
        "member 530,602 code 1000 activity 1",
        "member 603,675 code 1001 activity 1",
        "member 676,749 code 1002 activity 1",
    };
    for (const std::string& l : Page_Lines(0)) want.push_back(l);
    want.push_back("button 527,620 code 100 activity 1 picture break \"abbrechen\"");
    want.push_back(std::string("button 726,620 code 200 activity 1 picture ok \"") + cp850("bestätigen") + "\"");
    EXPECT_EQ(user.Seen(0), want);
    // The tab texts at 530 + 8 + k · 73 on the row's bottom 445 less 10.
    std::vector<std::pair<int, int>> at;
    std::vector<std::string> texts;
    for (const PxCall& c : screen.Of("pxText"))
        if (c.text == "Eins" || c.text == "Zwei" || c.text == "Drei") {
            at.emplace_back(c.args[0], c.args[1]);
            texts.push_back(c.text);
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"Eins", "Zwei", "Drei"}));
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{538, 435}, {611, 435}, {684, 435}}));
    EXPECT_EQ(Register_Sheet_Level(), 0);
    EXPECT_EQ(Kit_Level(), 0);
    EXPECT_EQ(user.Overruns(), 0);
}

int weiter_passes = 0;
void Count_Pass(int) { ++weiter_passes; }

TEST_F(RegisterSheets, OnePageOfKindOneHasOnlyItsWeiterButton) {
    // 8 + 200 + 8 = 216 wide, 150 + 33 + 16 + 27 = 226 high: x 640 - 108 = 532
    // .. 747, y 512 - 113 = 399 .. 624; the button at round(639.5) - 50 = 590.
    sheet.kind = 1;
    sheet.pass_fn = Count_Pass;
    weiter_passes = 0;
    ScriptedSheets user({100});
    EXPECT_EQ(Run_Single_Register_Sheet(&sheet, &pages[0]), 0);
    ASSERT_EQ(user.Edits(), 1);
    const Lines want = {
        "sheet 532,399,747,624 framed 1 movable 1 capacity 145 \"\"",  // 40 + 105
        // The page space without tab row and inner margin: x 532 + 8 .. 747 - 8,
        // y 399 + 33 + 8 = 440 .. 624 - 8 - 27 = 589.
        "escape 540,440,739,589 code 2000 activity 1 move 1",
        "area 540,440,739,589 code 1 activity 1",
        "button 590,595 code 100 activity 1 picture none \"\"",
        "text 626,610 \"Weiter      \" of button 100",
    };
    EXPECT_EQ(user.Seen(0), want);
    EXPECT_EQ(weiter_passes, 1);
    EXPECT_EQ(sheet.start_page, 0);
}

// Buttons of a one-page sheet by kind: 216 × 226 at x 532 .. 747, y 399 ..
// 624; buttons at 624 - 29 = 595, cancel at 532 + 8 - 3 = 537, confirm at
// 747 - 8 - 23 = 716, help at round(639.5) - 23 = 617, Weiter at 640 - 50.
TEST_F(RegisterSheets, TheButtonRowOfEveryKind) {
    const std::string cancel = "button 537,595 code 100 activity 1 picture break \"abbrechen\"";
    const std::string confirm =
        std::string("button 716,595 code 200 activity 1 picture ok \"") + cp850("bestätigen") + "\"";
    const std::string help = "help 617,595 \"HLP\" \"Hilfe\"";
    const std::string window = "sheet 532,399,747,624 framed 1 movable 1 capacity 145 \"\"";
    struct Case {
        int kind;
        Lines want;  // the sheet and its buttons, the page's two lines left out
    };
    const Case cases[] = {
        {0, {window, cancel, help, confirm}},
        {5, {window, cancel, help, confirm}},
        {6, {window, "button 716,595 code 200 activity 1 picture ok \"\""}},
        {7, {window, cancel, help}},
        {9, {window, help, confirm}},
        {12, {window, cancel, help, confirm}},  // an unknown kind is kind 0
        {3, {window, "button 590,595 code 200 activity 1 picture none \"\"", "text 626,610 \"Weiter      \" of button 200"}},
        // No button row: 150 + 33 + 16 = 199 high, y 512 - 99 = 413 .. 611.
        {2, {"sheet 532,413,747,611 framed 1 movable 1 capacity 145 \"\""}},
        // Full screen, no frame, no button row.
        {4, {"sheet 0,0,1279,1023 framed 0 movable 0 capacity 145 \"\""}},
        // Fixed full screen with Weiter 37 above the bottom edge: 1023 - 37 = 986.
        {8, {"sheet 0,0,1279,1023 framed 0 movable 0 capacity 145 \"\"",
             "button 590,986 code 200 activity 1 picture none \"\"", "text 626,1001 \"Weiter      \" of button 200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Init_Register_Sheet(&sheet);
        sheet.kind = c.kind;
        std::snprintf(sheet.help_topic, sizeof sheet.help_topic, "HLP");
        ScriptedSheets user({100, 200});
        Run_Single_Register_Sheet(&sheet, &pages[0]);
        ASSERT_GE(user.Edits(), 1);
        Lines seen = user.Seen(0);
        seen.erase(seen.begin() + 1, seen.begin() + 3);  // the page's escape and view area
        EXPECT_EQ(seen, c.want);
    }
}

// --- results ---

int check_answer = 0;
int check_calls = 0;
int confirm_calls = 0;
int Check_Page(int) {
    ++check_calls;
    return check_answer;
}
int Confirm_Sheet() {
    ++confirm_calls;
    return 0;
}

TEST_F(RegisterSheets, AForcedConfirmEndsAfterOnePassWhenTheChecksAccept) {
    struct Case {
        const char* what;
        int answer;
        std::vector<int> script;
        int result, edits, checks, confirms;
    };
    const Case cases[] = {
        {"accepted: no edit is asked for", 0, {}, 1, 0, 1, 1},
        // The check answers 7: the sheet stays open, the next 100 cancels.
        {"refused by a page check", 7, {100}, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        check_answer = c.answer;
        check_calls = confirm_calls = 0;
        Init_Register_Sheet(&sheet);
        sheet.forced_result = 200;
        sheet.confirm_fn = Confirm_Sheet;
        pages[1].check_fn = Check_Page;
        ScriptedSheets user(c.script);
        EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), c.result);
        EXPECT_EQ(user.Edits(), c.edits);
        EXPECT_EQ(check_calls, c.checks);
        EXPECT_EQ(confirm_calls, c.confirms);
        EXPECT_EQ(sheet.forced_result, -1);
        EXPECT_EQ(user.Overruns(), 0);
    }
}

TEST_F(RegisterSheets, KindThreeWeiterConfirmsThroughTheChecks) {
    sheet.kind = 3;
    pages[0].check_fn = Check_Page;
    check_answer = 1;
    check_calls = 0;
    ScriptedSheets user({200, 200});
    // The first Weiter is refused; before the second the check gives in.
    user.On_Edit([](int edit) { check_answer = edit == 1 ? 0 : 1; });
    EXPECT_EQ(Run_Single_Register_Sheet(&sheet, &pages[0]), 1);
    EXPECT_EQ(user.Edits(), 2);
    EXPECT_EQ(check_calls, 2);
    // 216 × 226 at y 399 .. 624 as in kind 1; its Weiter answers 200.
    EXPECT_EQ(user.Seen(0)[3], "button 590,595 code 200 activity 1 picture none \"\"");
}

TEST_F(RegisterSheets, ReopeningStartsOnThePageItWasLeftOn) {
    {
        ScriptedSheets user({1002, 100});  // the third tab, then cancel
        EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
        EXPECT_EQ(sheet.start_page, 2);
        EXPECT_EQ(user.Seen(1)[1], "register 530,415,749,614 tab 30 selected 3");
    }
    ScriptedSheets user({100});
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    const Lines& seen = user.Seen(0);
    EXPECT_EQ(seen[1], "register 530,415,749,614 tab 30 selected 3");
    const Lines page_lines = Page_Lines(2);
    EXPECT_EQ(Lines(seen.begin() + 5, seen.begin() + 11), page_lines);
}

TEST_F(RegisterSheets, AHiddenStartPageGivesWayToTheFirstVisible) {
    pages[0].kind = kRegisterPageHidden;
    pages[2].kind = kRegisterPageHidden;
    sheet.start_page = 2;
    ScriptedSheets user({100});
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    // One visible tab of (200 + 20 - 0) / 1 = 220 pixels, to the right edge;
    // the hidden records get hidden members at the right edge.
    const Lines& seen = user.Seen(0);
    EXPECT_EQ(Lines(seen.begin() + 1, seen.begin() + 5),
              (Lines{"register 530,415,749,614 tab 30 selected 2", "member 749,829 code 1000 activity -1",
                     "member 530,749 code 1001 activity 1", "member 749,829 code 1002 activity -1"}));
    EXPECT_EQ(sheet.start_page, 1);
}

TEST_F(RegisterSheets, ADisabledPageIsLeftForThePageShownBefore) {
    pages[1].kind = kRegisterPageDisabled;
    ScriptedSheets user({1001, 100});
    int shown_at_second_edit = -1;
    user.On_Edit([&](int edit) {
        if (edit == 1) shown_at_second_edit = Get_Register_Page();
    });
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    EXPECT_EQ(shown_at_second_edit, 0);
    EXPECT_EQ(user.Seen(1)[1], "register 530,415,749,614 tab 30 selected 1");
}

int Refuse_Change(int, int) { return 1; }

TEST_F(RegisterSheets, SelectingAPageOutsideTheSheetIsIgnored) {
    sheet.page_change_fn = Refuse_Change;
    std::vector<int> pages_seen;
    {
        ScriptedSheets user({100});
        user.On_Edit([&](int) {
            Select_Register_Page(1);  // a one-page sheet has no page 1
            Select_Register_Page(-1);
            pages_seen.push_back(Get_Register_Page());
            EXPECT_EQ(Get_Register_Page_Kind(1), kRegisterPageHidden);
            Set_Register_Page_Kind(5, 0);
            Set_Register_Page_Table_Active(3, 0);
        });
        EXPECT_EQ(Run_Single_Register_Sheet(&sheet, &pages[0]), 0);
        EXPECT_EQ(pages_seen, (std::vector<int>{0}));
    }
    // On a sheet of three pages the change is asked for, and refused.
    ScriptedSheets user({100});
    user.On_Edit([&](int) {
        Select_Register_Page(1);
        pages_seen.push_back(Get_Register_Page());
    });
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    EXPECT_EQ(pages_seen, (std::vector<int>{0, 0}));
    EXPECT_EQ(user.Seen(0)[1], "register 530,415,749,614 tab 30 selected 1");
}

// --- the remembered centre ---

TEST_F(RegisterSheets, TheCentreFollowsADraggedSheetOnlyWhenItEnds) {
    pages[0].check_fn = Check_Page;
    check_answer = 7;
    check_calls = 0;
    // Drag the title bar by (30, 20), confirm (refused), confirm (refused),
    // cancel: the centre moves once, to (670, 532).
    ScriptedSheets user({ScriptedSheets::kReadInput, 200, 200, 100});
    user.On_Edit([](int edit) {
        if (edit != 0) return;
        Queue_Press(600, 380);
        Queue_Move(630, 400);
        Queue_Release(630, 400);
        Queue_Click(640, 540);  // then into the moved page, which ends the edit
    });
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    EXPECT_EQ(user.Edits(), 4);
    EXPECT_EQ(check_calls, 2);
    int x = 0, y = 0;
    Get_Register_Sheet_Origin(&x, &y);
    EXPECT_EQ(x, 552);  // 522 + 30
    EXPECT_EQ(y, 394);  // 374 + 20
    ScriptedSheets next({100});
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    // 670 - 118 = 552, 532 - 138 = 394
    EXPECT_EQ(next.Seen(0)[0], "sheet 552,394,787,669 framed 1 movable 1 capacity 155 \"\"");
}

// --- the kit's registries when a sheet ends ---

double force = 25000.0;  // kN, shown in MN with the factor 0.001
int plus_half = 0, minus_half = 0;
double force_seen_by_check = 0;
int plus_seen_by_check = 0;
double force_shown = 0;

void Draw_Scaled_Page(int, int) {
    static int state = 1;
    Add_Scaled_Float_Field_to_Kit_Area(10, 10, &force, 0.001, 8, 2, &state);
    force_shown = force;
    *Int_Float_Mirror(&plus_half) = 2.5;  // as if typed into the int fields
    *Int_Float_Mirror(&minus_half) = -2.5;
}
int Look_At_Stored_Values(int) {
    force_seen_by_check = force;
    plus_seen_by_check = plus_half;
    return check_answer;
}

TEST_F(RegisterSheets, TakingDownDividesFactorsBackAndRoundsMirrorsAwayFromZero) {
    struct Case {
        const char* what;
        std::vector<int> script;
        int result;
    };
    const Case cases[] = {
        {"cancelled", {100}, 0},
        // The first confirm is refused by the check, which sees the stored
        // values; the page then shows the scaled value again.
        {"confirmed after a refusal", {200, 200}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        force = 25000.0;
        plus_half = minus_half = 0;
        force_seen_by_check = 0;
        pages[0].draw_fn = Draw_Scaled_Page;
        pages[0].check_fn = Look_At_Stored_Values;
        check_answer = 1;
        ScriptedSheets user(c.script);
        user.On_Edit([](int edit) { check_answer = edit == 0 ? 1 : 0; });
        EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), c.result);
        EXPECT_DOUBLE_EQ(force_shown, 25.0);
        EXPECT_DOUBLE_EQ(force, 25000.0);
        EXPECT_EQ(plus_half, 3);
        EXPECT_EQ(minus_half, -3);
        if (c.result == 1) {
            EXPECT_DOUBLE_EQ(force_seen_by_check, 25000.0);
            EXPECT_EQ(plus_seen_by_check, 3);
        }
        EXPECT_EQ(Display_Factor_Count(), 0);
        EXPECT_EQ(Int_Mirror_Value(&plus_half), -99999999);  // released
        EXPECT_EQ(user.Overruns(), 0);
    }
}

int simple_int = 7;
void Draw_Mirrored_Page(int, int) { *Int_Float_Mirror(&simple_int) = 2.5; }

TEST_F(RegisterSheets, TheSimpleRunnerReleasesItsMirrorsWithoutWritingThemBack) {
    simple_int = 7;
    pages[0].draw_fn = Draw_Mirrored_Page;
    ScriptedSheets user({1});  // cancel: no page check commits the mirror
    EXPECT_EQ(Run_Simple_Register_Sheet(150, 200, "Einfach", 1, pages, nullptr, nullptr), 0);
    EXPECT_EQ(simple_int, 7);
    // No mirror of it is left for a later sheet on this level to meet.
    EXPECT_EQ(Int_Mirror_Value(&simple_int), -99999999);
    Open_Kit_Level();
    EXPECT_DOUBLE_EQ(*Int_Float_Mirror(&simple_int), 7.0);
    Close_Kit_Level();
}

// Flushing from inside a nested sheet: the innermost level's mirror is
// written but kept, and every check of every open sheet runs, innermost
// first.
std::vector<std::string> flush_order;
int flushed_int = 0;
int flush_result = -1;
int Outer_Check(int) {
    flush_order.push_back("outer");
    return 0;
}
int Inner_Check(int) {
    flush_order.push_back("inner");
    return 0;
}
void Inner_Draw(int, int) { *Int_Float_Mirror(&flushed_int) = 4.5; }
int Inner_Event(int) {
    flush_result = Flush_Register_Sheets();
    return 1;
}
void Open_Flushing_Sheet(int, int) {
    if (flush_result != -1) return;
    flush_result = -2;
    RegisterSheet inner;
    Init_Register_Sheet(&inner);
    inner.event_fn = Inner_Event;
    RegisterPage page;
    Init_Register_Pages(1, &page);
    page.draw_fn = Inner_Draw;
    page.check_fn = Inner_Check;
    Run_Single_Register_Sheet(&inner, &page);
}

TEST_F(RegisterSheets, FlushingCommitsTheInnermostLevelAndRunsEveryCheck) {
    flush_order.clear();
    flushed_int = 0;
    flush_result = -1;
    pages[0].draw_fn = Open_Flushing_Sheet;
    pages[0].check_fn = Outer_Check;
    pages[1].check_fn = Outer_Check;
    int mirror_after_flush = 0;
    ScriptedSheets user({7, 100, 100});  // an event in the inner sheet, then both cancelled
    user.On_Edit([&](int edit) {
        if (edit == 1) mirror_after_flush = Int_Mirror_Value(&flushed_int);
    });
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    EXPECT_EQ(flush_result, 0);
    EXPECT_EQ(flush_order, (std::vector<std::string>{"inner", "outer", "outer"}));
    EXPECT_EQ(mirror_after_flush, 5);  // 4.5 rounded away from zero, the mirror still there
    EXPECT_EQ(flushed_int, 5);
    EXPECT_EQ(Flush_Register_Sheets(), 0);  // no sheet open
}

// --- the simple runner ---

TEST_F(RegisterSheets, TheSimpleRunnersFixedLayout) {
    // 200 + 4 · 10 = 240 wide, 150 + 40 + 10 + 40 + 35 = 275 high around
    // (640, 512): x 520 .. 759, y 375 .. 649. Tabs from (530, 415), (200 + 20
    // - 2) / 3 = 72 wide; the page area from (540, 455) to (739, 604); cancel
    // (1) at 520 + 10 - 3 = 527, confirm (2) at 759 - 10 - 20 = 729, y 620.
    {
        ScriptedSheets user({1001, 2});
        EXPECT_EQ(Run_Simple_Register_Sheet(150, 200, "Einfach", 3, pages, nullptr, nullptr), 1);
        ASSERT_EQ(user.Edits(), 2);
        Lines want = {
            "sheet 520,375,759,649 framed 1 movable 1 capacity 140 \"Einfach\"",
            "register 530,415,749,614 tab 30 selected 1",
            "member 530,602 code 1000 activity 1",
            "member 603,675 code 1001 activity 1",
            "member 676,749 code 1002 activity 1",
        };
        for (const std::string& l : Page_Lines(0)) want.push_back(l);
        want.push_back("button 527,620 code 1 activity 1 picture break \"abbrechen\"");
        want.push_back(std::string("button 729,620 code 2 activity 1 picture ok \"") + cp850("bestätigen") + "\"");
        EXPECT_EQ(user.Seen(0), want);
        // After the second tab only its page takes input.
        const Lines& second = user.Seen(1);
        EXPECT_EQ(Lines(second.begin() + 5, second.begin() + 11), Page_Lines(1));
    }
    // The next simple sheet on this level opens on the page left, and 1 cancels.
    ScriptedSheets user({1});
    EXPECT_EQ(Run_Simple_Register_Sheet(150, 200, "Einfach", 3, pages, nullptr, nullptr), 0);
    EXPECT_EQ(user.Seen(0)[1], "register 530,415,749,614 tab 30 selected 2");
}

// --- nesting ---

int nested_results[8];
int nesting_seen[8];
int nested_depth = 0;
RegisterSheet nested_sheets[8];
RegisterPage nested_pages[8];

// Each page opens the next sheet once, six deep in all.
void Open_Nested(int, int) {
    const int level = nested_depth;
    if (level >= 6 || nested_results[level] != -5) return;
    nested_results[level] = -4;
    ++nested_depth;
    nesting_seen[level] = Register_Sheet_Level();
    Init_Register_Sheet(&nested_sheets[level]);
    Init_Register_Pages(1, &nested_pages[level]);
    nested_pages[level].draw_fn = Open_Nested;
    nested_results[level] = Run_Single_Register_Sheet(&nested_sheets[level], &nested_pages[level]);
    --nested_depth;
}

TEST_F(RegisterSheets, ASixthNestedSheetIsNotOpened) {
    for (int& r : nested_results) r = -5;
    nested_depth = 0;
    // Five sheets open, each confirmed from the inside out; the sixth is
    // refused without asking anything.
    ScriptedSheets user({200, 200, 200, 200, 200});
    Init_Register_Pages(1, &nested_pages[7]);
    nested_pages[7].draw_fn = Open_Nested;
    Init_Register_Sheet(&nested_sheets[7]);
    nested_results[0] = -5;
    Open_Nested(0, 0);
    EXPECT_EQ(user.Edits(), 5);
    EXPECT_EQ(user.Overruns(), 0);
    EXPECT_EQ(std::vector<int>(nested_results, nested_results + 6), (std::vector<int>{1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(std::vector<int>(nesting_seen, nesting_seen + 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Register_Sheet_Level(), 0);
    EXPECT_EQ(Kit_Level(), 0);
}

// A page that opens a two-page sheet and steers it from inside.
int inner_page_seen = -1;
int inner_result = -1;
void Inner_Pass(int) {
    inner_page_seen = Get_Register_Page();
    if (inner_page_seen == 0) Select_Register_Page(1);
    else Request_Register_Sheet_Confirm();
}
void Open_Inner(int, int) {
    if (inner_result != -1) return;
    inner_result = -2;
    RegisterSheet inner;
    Init_Register_Sheet(&inner);
    inner.pass_fn = Inner_Pass;
    RegisterPage two[2];
    Init_Register_Pages(2, two);
    inner_result = Run_Register_Sheet(&inner, 2, two);
}

TEST_F(RegisterSheets, ANestedSheetIsTheOneTheServicesSteer) {
    inner_result = -1;
    pages[0].draw_fn = Open_Inner;
    // The inner sheet's two edits (an event each; after the second its
    // pending confirm request ends it), then the outer cancel.
    ScriptedSheets user({7, 7, 100});
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    EXPECT_EQ(inner_result, 1);      // confirmed by the request from its second pass
    EXPECT_EQ(inner_page_seen, 1);   // its own page 1, selected in its first pass
    EXPECT_EQ(sheet.start_page, 0);  // the outer sheet stayed on its page
}

// A code of the sheet's edit goes to the page it names: a page's own code,
// or the area's event code for the page shown. The page's area then reads the
// click waiting in the input queue; a code of no page leaves it unread.
int routed_value = 0;
void Draw_Click_Region(int area, int) { Add_Click_Region_to_View_Area(area, 10, 10, 60, 40, 4, &routed_value); }

TEST_F(RegisterSheets, ACodeOfThePageReachesItsArea) {
    struct Case { const char* what; bool simple; int code; int want; };
    const Case cases[] = {
        {"its own code", false, 2000, 4},
        {"the area's event code", false, kViewAreaEventCode, 4},
        {"a code past the last page", false, 2003, 0},
        {"its own code, simple runner", true, 2000, 4},
        {"a code past the last page, simple runner", true, 2003, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Register_Sheets();
        routed_value = 0;
        pages[0].draw_fn = Draw_Click_Region;
        // Both runners put the first page's area at (540, 455): the region's
        // middle (35, 25) stands at (575, 480) on the screen.
        ScriptedSheets user({c.code, c.simple ? 1 : 100});
        user.On_Edit([](int edit) {
            if (edit == 0) Queue_Click(575, 480);
        });
        if (c.simple) {
            EXPECT_EQ(Run_Simple_Register_Sheet(150, 200, "Einfach", 3, pages, nullptr, nullptr), 0);
        } else {
            EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
        }
        EXPECT_EQ(routed_value, c.want);
        EXPECT_EQ(user.Edits(), 2);
        EXPECT_EQ(Register_Sheet_Level(), 0);
    }
}

}  // namespace
