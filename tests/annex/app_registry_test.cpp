// The application registry: definition files in the subfolders of the
// program folder, the current application and its item strings, and the
// display-options choice.

#include <gtest/gtest.h>

#include <string>

#include "annex/app_registry.h"
#include "annex_pages/app_options_sheet.h"
#include "annex_fixture.h"
#include "base/run_switches.h"
#include "platform/window/input.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"
#include "support/scripted_messages.h"

namespace {

class AppRegistry : public AnnexTest {
protected:
    void Write_Def(const std::string& path, const std::string& content) { ASSERT_TRUE(exec.write(path, content)); }
    void Load_As(const char* number) {
        platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", number);
        Load_App_Registry();
    }
};

const char kApp150[] =
    "#NAME\n\xAEQ8-Anschluss\xAF\n"
    "#NADS -1\n"
    "1 1 0 1011 0 1 1 1 1 101\n"
    "#SERVICE\n\xAEStahlbau\xAF\n";

TEST_F(AppRegistry, ItemStringsOfTheCurrentApplication) {
    Write_Def("Q8-EC301/APP0150.DEF", kApp150);
    Load_As("150");
    EXPECT_EQ(Current_App_Number(), 150);
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
    EXPECT_EQ(App_Has_NAD_Lists(), 1);
    const int want[5] = {1, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(App_NAD_Item_Enabled(3, i), want[i]) << "item " << i;
    for (int i = 0; i < 40; ++i) EXPECT_EQ(App_NAD_Item_Enabled(12, i), 1);
    // A third word 0 gives Eurocode 2 no item string: every item offered.
    EXPECT_EQ(App_NAD_Item_Enabled(2, 0), 1);
    EXPECT_EQ(App_NAD_Item_Enabled(2, 30), 1);
    // The word "1" offers item 0 only.
    EXPECT_EQ(App_NAD_Item_Enabled(1, 0), 1);
    EXPECT_EQ(App_NAD_Item_Enabled(1, 1), 0);
    EXPECT_EQ(App_NAD_Item_Enabled(9, 1), 0);
    ASSERT_EQ(App_Registry_Count(), 1);
    EXPECT_STREQ(App_Registry_Name(0), "Q8-ANSCHLUSS");
    EXPECT_STREQ(App_Registry_Service(0), "Stahlbau");
}

TEST_F(AppRegistry, AnotherApplicationHasNoEntryAndSeesEveryItem) {
    Write_Def("Q8-EC301/APP0150.DEF", kApp150);
    Load_As("151");
    EXPECT_EQ(Current_App_Number(), 0);
    EXPECT_EQ(NAD_Show_All_Rules(), 1);
    EXPECT_EQ(App_Has_NAD_Lists(), 1);
    EXPECT_EQ(App_NAD_Item_Enabled(3, 1), 1);
}

TEST_F(AppRegistry, WithoutRegistryEveryItemIsOffered) {
    Load_As("150");
    EXPECT_EQ(App_Registry_Count(), 0);
    EXPECT_EQ(Current_App_Number(), 0);
    EXPECT_EQ(NAD_Show_All_Rules(), 1);
    EXPECT_EQ(App_NAD_Item_Enabled(3, 1), 1);
}

TEST_F(AppRegistry, EntriesWithoutItemStringsAndFilesThatRegisterNothing) {
    Write_Def("A/APP0151.DEF", "#NADS 1\n#GROUP\nGruppe 7\n\xAEVerbindungen\xAF\n");
    Write_Def("A/APP0152.DEF", "#NADS 0\n");
    Write_Def("A/APP.DEF", "#NADS -1\n1 1 1 1 1 1 1 1 1 1\n");
    Write_Def("A/APPX.DEF", "#NADS -1\n1 1 1 1 1 1 1 1 1 1\n");
    Write_Def("B/APP0153.DEF", "kein Schluessel\n");
    Write_Def("B/app0154.def", "#NADS -1\n");
    Load_As("151");
    ASSERT_EQ(App_Registry_Count(), 2);
    EXPECT_STREQ(App_Registry_Name(0), "A");
    EXPECT_STREQ(App_Registry_Service(0), "Verbindungen");
    EXPECT_EQ(App_Registry_Number(1), 154);
    EXPECT_STREQ(App_Registry_Service(1), "Bauteil");
    EXPECT_EQ(Current_App_Number(), 151);
    EXPECT_EQ(App_Has_NAD_Lists(), 0);
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
}

TEST_F(AppRegistry, AnOverlongItemWordIsCutNotWrittenPast) {
    const std::string word(5000, '1');
    Write_Def("A/APP0150.DEF", "#NADS -1\n1 1 1 " + word + "0 1 1 1 1 1 1\n");
    Load_As("150");
    EXPECT_EQ(App_NAD_Item_Enabled(3, kAppItemWordMax - 1), 1);
    EXPECT_EQ(App_NAD_Item_Enabled(3, kAppItemWordMax), 0);  // beyond the kept characters
    EXPECT_EQ(App_NAD_Item_Enabled(4, 0), 1);                // the next word is the next Eurocode's
}

TEST_F(AppRegistry, AMissingProgramFolderIsLookedForAgain) {
    {
        platform_test::EnvironmentOverride no_exec("EXEC", nullptr);
        Load_As("150");
        EXPECT_EQ(App_Registry_Count(), 0);
    }
    Write_Def("Q8-EC301/APP0150.DEF", kApp150);
    Load_As("150");
    EXPECT_EQ(App_Registry_Count(), 1);
    EXPECT_EQ(Current_App_Number(), 150);
}

// The options sheet with two entries stands around the screen centre: 320
// wide and 18 · 2 + 130 = 166 high; its choices area begins 10 and 35 pixels
// inside, its button row 43 pixels above the bottom edge.
class DisplayOptionsSheet : public AppRegistry {
protected:
    void SetUp() override {
        AppRegistry::SetUp();
        Screen_Reset();
        Clear_Screen_Events();
        Write_Def("Q8-EC301/APP0150.DEF", kApp150);
        Write_Def("Q8-EC302/APP0151.DEF", "#NADS 1\n");
        Load_As("151");
    }
    void TearDown() override {
        Clear_Screen_Events();
        Screen_Reset();
        AppRegistry::TearDown();
    }
    static int X1() { return NPIXEL_X() / 2 - 160; }
    static int Y1() { return NPIXEL_Y() / 2 - 83; }
    static int Y2() { return Y1() + 165; }
    // A radio button's text starts at (x, y) of the choices; its mark lies left of it.
    static void Click_Choice(int x, int y) { Post_Click(X1() + 10 + x - 10, Y1() + 35 + y - 4); }
    static void Click_All_Rules() { Click_Choice(30, 14); }
    static void Click_Optimise() { Click_Choice(30, 32); }
    static void Click_Entry(int i) { Click_Choice(50, 50 + 18 * i); }
    static void Click_Ok() { Post_Click(X1() + 10 + 180 + 20, Y2() - 43 + 6 + 10); }
    static void Click_Cancel() { Post_Click(X1() + 10 + 40 + 20, Y2() - 43 + 6 + 10); }
};

TEST_F(DisplayOptionsSheet, ChooseAllRulesOrOneApplication) {
    ASSERT_EQ(Current_App_Number(), 151);
    ASSERT_EQ(App_Registry_Number(0), 150);
    Click_All_Rules();
    Click_Ok();
    EXPECT_EQ(App_Display_Options_Sheet(), 1);
    EXPECT_EQ(Pending_Screen_Events(), 0u);
    EXPECT_EQ(Current_App_Number(), 0);
    EXPECT_EQ(NAD_Show_All_Rules(), 1);
    EXPECT_EQ(App_NAD_Item_Enabled(3, 1), 1);

    // The entries can be chosen only while "optimise for" is chosen.
    Click_Entry(0);
    Click_Optimise();
    Click_Entry(0);
    Click_Ok();
    EXPECT_EQ(App_Display_Options_Sheet(), 1);
    EXPECT_EQ(Current_App_Number(), 150);
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
    EXPECT_EQ(App_NAD_Item_Enabled(3, 1), 0);  // the item string 1011

    Click_Entry(1);
    Click_Ok();
    EXPECT_EQ(App_Display_Options_Sheet(), 1);
    EXPECT_EQ(Current_App_Number(), 151);
}

TEST_F(DisplayOptionsSheet, CancelLeavesTheChoiceExactlyAsItWas) {
    Click_Optimise();
    Click_Entry(0);
    Click_Ok();
    ASSERT_EQ(App_Display_Options_Sheet(), 1);
    ASSERT_EQ(Current_App_Number(), 150);
    // Clicked, then cancelled: neither the rules nor the entry change.
    Click_All_Rules();
    Click_Cancel();
    EXPECT_EQ(App_Display_Options_Sheet(), 0);
    EXPECT_EQ(Current_App_Number(), 150);
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
    EXPECT_EQ(App_NAD_Item_Enabled(3, 1), 0);
    Click_Entry(1);
    Post_Key(KEY_ESC);  // the break key cancels as well
    EXPECT_EQ(App_Display_Options_Sheet(), 0);
    EXPECT_EQ(Current_App_Number(), 150);

    Set_Batch_Mode(1);
    RecordingScreen screen;
    EXPECT_EQ(App_Display_Options_Sheet(), 0);
    EXPECT_TRUE(screen.Lines().empty());
}

}  // namespace
