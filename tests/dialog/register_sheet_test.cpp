// Register sheets: the layout of the sheet kinds, the results of the edit
// loop with its checks, the taking down of the kit's per-level registries,
// nesting, and the services that steer the innermost sheet. The user is a
// script of edit results; the sheets it saw are compared whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp850.h"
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
        "sheet 522,374,757,649 framed 1 movable 0 capacity 155 \"\"",  // 5 · 3 + 40 + 100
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
        "sheet 532,399,747,624 framed 1 movable 0 capacity 145 \"\"",  // 40 + 105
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

}  // namespace
