// The application registry: definition files in the subfolders of the
// program folder, the current application and its item strings, and the
// display-options choice.

#include <gtest/gtest.h>

#include <string>

#include "annex/app_registry.h"
#include "annex_fixture.h"
#include "base/run_switches.h"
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

TEST_F(AppRegistry, DisplayOptionsChooseAllRulesOrOneApplication) {
    Write_Def("Q8-EC301/APP0150.DEF", kApp150);
    Write_Def("Q8-EC302/APP0151.DEF", "#NADS 1\n");
    Load_As("150");
    ScriptedMessages messages;
    messages.Answer(1);  // all rules
    EXPECT_EQ(App_Display_Options_Sheet(), 1);
    EXPECT_EQ(Current_App_Number(), 0);
    EXPECT_EQ(NAD_Show_All_Rules(), 1);
    EXPECT_EQ(App_NAD_Item_Enabled(3, 1), 1);

    messages.Answer(0);  // not all rules
    messages.Answer(0);  // not the first entry
    messages.Answer(1);  // the second
    EXPECT_EQ(App_Display_Options_Sheet(), 1);
    EXPECT_EQ(Current_App_Number(), 151);
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
    EXPECT_EQ(messages.messages().back().lines.back(), "Q8-EC302 (Bauteil)?");

    messages.Answer(0);
    messages.Answer(0);
    messages.Answer(0);
    EXPECT_EQ(App_Display_Options_Sheet(), 0);  // nothing chosen: nothing changes
    EXPECT_EQ(Current_App_Number(), 151);

    Set_Batch_Mode(1);
    messages.Clear();
    EXPECT_EQ(App_Display_Options_Sheet(), 0);
    EXPECT_TRUE(messages.events().empty());
}

}  // namespace
