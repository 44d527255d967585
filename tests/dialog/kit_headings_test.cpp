// Column headings, their legend, and the import and tool buttons of load
// pages.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/kit_headings.h"
#include "dialog/kit_import_buttons.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "area_pictures.h"
#include "kit_items.h"

namespace {

// Checks column headings, their legend and the import buttons by letting the kit add items to a
// scrollable view area and comparing those items, turned into lines of text, with expected ones.
// Both fixtures define an area and select it as the button sheet before a test body runs, because
// the drawing calls used here take no area themselves. The heading tests share one list with room
// for two columns, which they fill, draw and read back. The button tests also depend on the EXEC
// variable, which their fixture clears first and puts back at the end.
class KitHeadings : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
        Select_Button_Sheet(area);
        Init_Column_Headings(&list, 2);
    }
    void TearDown() override {
        Free_Column_Headings(&list);
        DialogTest::TearDown();
    }
    int area = -1;
    ColumnHeadingList list;
};

TEST_F(KitHeadings, ColumnsAreLaidOutFromTheLeftOffset) {
    EXPECT_EQ(list.count, 0);
    // Columns carry defaults before a heading is added: column 1 starts at 68, the default width
    // 63 plus the default gap 5. The count is still 0, so these entries are placeholders and not
    // headings.
    EXPECT_STREQ(list.columns[1].description, "Welcher Faktor ?");
    EXPECT_EQ((std::vector<int>{list.columns[0].x, list.columns[1].x, list.columns[1].width, list.columns[1].gap}),
              (std::vector<int>{0, 68, 63, 5}));
    list.left = 20;
    // An empty list is already left + 8 wide, and that same sum is the x at which the first column
    // starts.
    EXPECT_EQ(Column_Headings_Width(&list), 28);
    // x 20 + 8 = 28, then 28 + 50 + 10 = 88; total 88 + 60 = 148
    ASSERT_NE(Add_Column_Heading(&list, "Normalkraft", "N", "", "kN", 1, 50, 10), nullptr);
    ASSERT_NE(Add_Column_Heading(&list, "Querkraft", "V", "Ed", "kN", 2, 50, 10), nullptr);
    EXPECT_EQ(list.columns[0].x, 28);
    EXPECT_EQ(list.columns[1].x, 88);
    EXPECT_EQ(Column_Headings_Width(&list), 148);
    // The list does not grow: a third column is refused.
    EXPECT_EQ(Add_Column_Heading(&list, "", "M", "", "kNm", 3, 50, 10), nullptr);
    EXPECT_EQ(list.count, 2);
    // Texts are cut to their fields.
    Init_Column_Headings(&list, 1);
    // The symbol field keeps 49 of the 80 characters, and the index field keeps 9 of the 13 given.
    // The front of each text survives.
    const std::string long_symbol(80, 's');
    Add_Column_Heading(&list, "", long_symbol.c_str(), "0123456789abc", "", 0, 10, 0);
    EXPECT_EQ(std::string(list.columns[0].symbol), std::string(49, 's'));
    EXPECT_EQ(std::string(list.columns[0].index), "012345678");
}

TEST_F(KitHeadings, HeadingsCentreSymbolsAndUnitsOverTheirColumns) {
    list.left = 20;
    Add_Column_Heading(&list, "Normalkraft", "N", "", "kN", 1, 50, 10);
    Add_Column_Heading(&list, "Querkraft", "V", "Ed", "kN", 2, 50, 10);
    const int font = Kit_Font(), colour = Kit_Text_Colour();
    // The y given is 100. Symbols land at y - 31, an index one pixel below its symbol, units at y
    // - 15 and the rule at y - 9.
    Draw_Column_Headings(10, 100, &list);
    const std::string black = C(BLACK_CI), grey = C(Nearest_RGB_Color(160, 160, 164));
    // Centres 10 - 4 + 28 + 25 = 59 and 10 - 4 + 88 + 25 = 119; bold font.
    // "N": 7 + 5 = 12 → 59 - 6; "V" "Ed": 12 + 20 = 32 → 119 - 16, index at + 13.
    // Units "kN" 14: at c - round(17 / 2). Rule to 10 + 148.
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{
                                  "text 53,69 f4096 s1 " + black + " 'N'",
                                  "text 103,69 f4096 s1 " + black + " 'V'",
                                  "text 116,70 f4098 s1 " + black + " 'Ed'",
                                  "text 50,85 f4096 s0 " + grey + " 'kN'",
                                  "text 110,85 f4096 s0 " + grey + " 'kN'",
                                  "line 10,91 158,91 " + black,
                              }));
    // The headings are drawn in bold, with another font for indices and grey for units. The
    // caller's font and colour must be back afterwards, or the next widget would inherit the last
    // ones used.
    EXPECT_EQ(Kit_Font(), font);
    EXPECT_EQ(Kit_Text_Colour(), colour);
}

TEST_F(KitHeadings, WithoutUnitsTheSymbolsMoveDownAndTheRuleMayReachFurther) {
    Add_Column_Heading(&list, "", "N", "", "", 1, 63, 5);
    // The column alone would end the rule at 10 + 8 + 63 + 5 = 86. The minimum is an area
    // coordinate and not an offset from x, so the rule runs to 500 and not to 510.
    list.min_rule_end = 500;
    Draw_Column_Headings(10, 100, &list);
    const std::vector<std::string> items = Items_Of(area);
    ASSERT_EQ(items.size(), 2u);
    // The prefix stops inside the font number, so this line checks the position and leaves the
    // exact font, weight and colour open.
    EXPECT_EQ(items[0].substr(0, 15), "text 40,84 f409");  // 10 - 4 + 8 + 32 - 6, at y - 16
    EXPECT_EQ(items[1], "line 10,91 500,91 " + C(BLACK_CI));
}

TEST_F(KitHeadings, AnArrayOfHeadingsEndsItsRuleAfterTheLastColumn) {
    Add_Column_Heading(&list, "", "N", "", "kN", 1, 50, 10);  // x 8
    // The array form centres on x + column x + half the width. It does not take off the 4 pixels
    // that the list form subtracts, so the same column sits 4 pixels further right here.
    Draw_Column_Heading_Array(10, 100, 0, 1, list.columns);
    // centre 10 + 8 + 25 = 43; "N" 12 wide → 37; rule to 10 + 8 + 50 + 10
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{
                                  "text 37,69 f4096 s1 " + C(BLACK_CI) + " 'N'",
                                  "text 34,85 f4096 s0 " + C(Nearest_RGB_Color(160, 160, 164)) + " 'kN'",
                                  "line 10,91 78,91 " + C(BLACK_CI),
                              }));
    // An empty array draws nothing.
    Clear_View_Area(area);
    Draw_Column_Heading_Array(10, 100, 0, 0, list.columns);
    EXPECT_TRUE(Items_Of(area).empty());
}

TEST_F(KitHeadings, TheLegendExplainsEveryDescribedSymbol) {
    Add_Column_Heading(&list, "Normalkraft", "N", "", "kN", 1, 50, 10);
    Add_Column_Heading(&list, "Querkraft", "V", "Ed", "kN", 2, 50, 10);
    // Descriptions start at 10 + 50 = 60, the width of the symbol column, and the rows are 18
    // pixels apart. The units do not appear in the legend.
    Draw_Column_Legend(10, 200, list.count, list.columns);
    const std::string g = C(Nearest_RGB_Color(128, 128, 128));
    // symbol column max(50, 8 + 12 + 5) = 50
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{
                                  "text 10,200 f4096 s0 " + g + " 'N'",
                                  "text 60,200 f4096 s0 " + g + " 'Normalkraft'",
                                  "text 10,218 f4096 s0 " + g + " 'V'",
                                  "text 21,219 f4098 s0 " + g + " 'Ed'",
                                  "text 60,218 f4096 s0 " + g + " 'Querkraft'",
                              }));
    Clear_View_Area(area);
    // A list whose column has an empty description leaves the legend without a row, so not even
    // the symbol is drawn.
    ColumnHeadingList plain;
    Init_Column_Headings(&plain, 1);
    Add_Column_Heading(&plain, "", "N", "", "kN", 1, 50, 10);
    Draw_Column_Legend(10, 200, plain.count, plain.columns);
    EXPECT_TRUE(Items_Of(area).empty());
    // TearDown frees the fixture's list but knows nothing of this local one, so it is freed here.
    // Freeing also resets the pointer to null.
    Free_Column_Headings(&plain);
    EXPECT_EQ(plain.columns, nullptr);
}

// The import buttons; the member-force selection tool is looked for in EXEC.
class ImportButtons : public DialogTest {
protected:
    // Each test starts without EXEC, so a tool installed on the machine running the tests cannot
    // change the result. A test that wants the tool calls Install_Tool.
    void SetUp() override {
        DialogTest::SetUp();
        area = Define_Scrollable_View_Area(0, 0, 800, 400, 0, 0);
        Select_Button_Sheet(area);
        const char* exec = std::getenv("EXEC");
        // The text is copied because the pointer from getenv may no longer be valid once the
        // environment is changed.
        if (exec) saved_exec = exec;
        had_exec = exec != nullptr;
        unsetenv("EXEC");
    }
    void TearDown() override {
        // The flag tells an EXEC that was set to an empty text from one that was not set at all;
        // the saved string is empty in both cases.
        if (had_exec) setenv("EXEC", saved_exec.c_str(), 1);
        else unsetenv("EXEC");
        // A non-empty name means that Install_Tool created the folder. The file goes first, since
        // rmdir removes only an empty folder.
        if (!tool_dir.empty()) {
            std::remove((tool_dir + "/KAVODREM.EXE").c_str());
            rmdir(tool_dir.c_str());
        }
        DialogTest::TearDown();
    }
    // A tool in a folder of its own, its name in other letter case.
    void Install_Tool() {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/kit_tool_XXXXXX";
        // A failed ASSERT leaves only this helper, not the calling test. The folder name is then
        // still empty and TearDown has nothing to remove.
        ASSERT_NE(mkdtemp(folder), nullptr);
        tool_dir = folder;
        const std::string path = tool_dir + "/KAVODREM.EXE";
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("#!/bin/sh\n", f);
        std::fclose(f);
        // fopen creates the file without execute permission, so it is added here.
        chmod(path.c_str(), 0755);
        setenv("EXEC", tool_dir.c_str(), 1);
    }
    int area = -1;
    int target = 0;
    std::string saved_exec, tool_dir;
    bool had_exec = false;
};

// The width returned runs from x to the right edge of the icon: 10 + 337 = 347. The null text
// argument makes the button use its own default tooltip.
TEST_F(ImportButtons, TheFileImportLabelsItsIconWithTheDefaultText) {
    int on = 1;
    // "Lastkollektive importieren aus Datei ..." 40 · 7 + 3 = 283; + 54
    EXPECT_EQ(Add_ASCII_Import_Button(10, 100, nullptr, 6, &target, &on), 337);
    const std::string white = std::to_string(Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(Items_Of(area),
              (std::vector<std::string>{
                  "text 10,100 f4096 s0 " + C(Kit_Text_Colour()) + " 'Lastkollektive importieren aus Datei ...'",
                  "icon SniGrImportButton.bmp row76 296,84 347,120 bg" + white +
                      " cur18 v6 on1 'Werte aus ASCII-Datei\nimportieren'",
              }));
}

// Covers three states in turn: disabled by the caller, enabled without the tool, and enabled with
// it. The label is drawn in pieces, 199, 21 and 101 wide, and the 54 for the icon brings the total
// to 375.
TEST_F(ImportButtons, TheComponentImportGreysOutWithoutTheSelectionTool) {
    const std::string grey = C(Nearest_RGB_Color(198, 195, 198));
    const std::string white = std::to_string(Nearest_RGB_Color(255, 255, 255));
    int off = 0;
    // "Lagergrößen importieren aus " 28 · 7 + 3 = 199; "Programmen ..." 14 · 7 + 3 = 101
    EXPECT_EQ(Add_KSV_Import_Button(10, 100, nullptr, 4, &target, &off), 375);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{
                                  "text 10,100 f4096 s0 " + grey + " '" + cp850("Lagergrößen importieren aus ") + "'",
                                  "text 209,100 f4096 s0 " + grey + " 'Q8-'",
                                  "text 230,100 f4096 s0 " + grey + " 'Programmen ...'",
                                  "icon SniGrImportButton.bmp row0 334,77 385,110 bg" + white +
                                      " cur18 v4 on0 'Werte aus KSV-Bauteil\nimportieren'",
                              }));
    // Enabled by the caller but without the tool: the logo, grey texts, no icon.
    Clear_View_Area(area);
    int on = 1;
    // The caller's flag is 1, yet the item must show 0. The same variable serves the later call
    // without being set again, so the button must not clear it.
    Add_KSV_Import_Button(10, 100, nullptr, 4, &target, &on);
    std::vector<std::string> items = Items_Of(area);
    // Stops the test before the indexed reads below if an item is missing.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1], "bitmap SniQ8.bmp 209,88 264,102 key" + std::to_string(WHITE_CI));
    EXPECT_EQ(items[2], "text 230,100 f4096 s0 " + grey + " 'Programmen ...'");
    EXPECT_NE(items[3].find(" on0 "), std::string::npos);
    // With the tool in EXEC (its name in capitals) the button is enabled.
    Install_Tool();
    // Items pile up in an area, so without this the next call would leave eight instead of four.
    Clear_View_Area(area);
    Add_KSV_Import_Button(10, 100, nullptr, 4, &target, &on);
    items = Items_Of(area);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[2], "text 230,100 f4096 s0 " + C(Kit_Text_Colour()) + " 'Programmen ...'");
    EXPECT_NE(items[3].find(" on1 "), std::string::npos);
}

TEST_F(ImportButtons, TheDeleteAndExplorerButtonsUseTheCallersFlag) {
    // Here the icon comes first, from 10 to 61, and the label follows it. The value returned, 227,
    // is the label's width alone and leaves out the icon's 51 pixels.
    int on = 1;
    // ".... alle Lastkollektive löschen" 32 · 7 + 3
    EXPECT_EQ(Add_Delete_All_Loads_Button(10, 100, "weg", 9, &target, &on), 227);
    Add_Explorer_Button(300, 100, 8, &target, &on);
    EXPECT_EQ(Items_Of(area), (std::vector<std::string>{
                                  "icon SniGrImportButton.bmp row36 10,100 61,136 bg" +
                                      std::to_string(Nearest_RGB_Color(198, 222, 228)) + " cur18 v9 on1 'weg'",
                                  "text 61,112 f4096 s0 " + C(Kit_Text_Colour()) + " '" +
                                      cp850(".... alle Lastkollektive löschen") + "'",
                                  "icon deskbuts.bmp row250 300,100 338,138 bg" +
                                      std::to_string(Nearest_RGB_Color(255, 251, 240)) +
                                      " cur18 v8 on1 'Aufruf Eplorer um Datei zu finden'",
                              }));
}

// Every button of the row shows a picture of the generated folder in each
// of its states, the component import's label logo at the size of its gap.
TEST_F(ImportButtons, TheButtonsPicturesAreGenerated) {
    Install_Tool();
    int on = 1;
    Add_Delete_All_Loads_Button(10, 60, "weg", 9, &target, &on);
    Add_KSV_Import_Button(10, 100, nullptr, 4, &target, &on);
    Add_ASCII_Import_Button(10, 140, nullptr, 6, &target, &on);
    Add_Explorer_Button(300, 140, 8, &target, &on);
    // Five pictures: one icon for each of the four buttons, and the logo inside the label of the
    // component import, which is drawn because the flag is 1.
    EXPECT_EQ(Expect_Area_Pictures_Generated(area), 5);
}

}  // namespace
