// The active annex set: the list of sets, making a set active by name, the
// lazily filled set behind the accessors and the fallbacks when files are
// missing.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex_pages/nad_flags.h"
#include "annex/nad_file.h"
#include "annex/nad_file_cache.h"
#include "annex_fixture.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"
#include "base/run_switches.h"
#include "support/scripted_messages.h"

namespace {

using ActiveNad = AnnexTest;

std::vector<std::string> List_Names() {
    std::vector<std::string> names;
    for (int i = 0; i < NAD_List_Count(); ++i) names.push_back(NAD_List_Name(i));
    return names;
}

TEST_F(ActiveNad, ListHasTheBuiltInSetsThenTheUserSetsByNumber) {
    Write_User_File(2, Minimal_Set(7, "Zweiter", 0));
    Write_User_File(1, Minimal_Set(5, "Erster", 1));
    Build_NAD_List();
    EXPECT_EQ(List_Names(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Erster", "Zweiter"}));
    EXPECT_EQ(NAD_List_Country(0), 19);
    EXPECT_EQ(NAD_List_Country(1), 18);
    EXPECT_EQ(NAD_List_Country(2), 5);
    EXPECT_EQ(NAD_List_Number(3), 2);
}

TEST_F(ActiveNad, AGapInTheNumbersHidesNoLaterSet) {
    Write_User_File(1, Minimal_Set(5, "Erster", 0));
    Write_User_File(3, Minimal_Set(6, "Dritter", 0));
    ASSERT_TRUE(user.write("NADS/x.NAD", Minimal_Set(6, "kein Satz", 0)));
    ASSERT_TRUE(user.write("NADS/04.NAD", Minimal_Set(6, "auch kein Satz", 0)));
    Build_NAD_List();
    EXPECT_EQ(List_Names(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Erster", "Dritter"}));

    ScriptedMessages messages;
    Set_Active_NAD("Dritter");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Dritter");
    EXPECT_EQ(Get_Active_NAD_Code(), 6);
    EXPECT_TRUE(messages.events().empty());
}

TEST_F(ActiveNad, WithoutUserFolderOnlyTheBuiltInSetsAreListed) {
    platform_test::EnvironmentOverride no_dram("DRAM", nullptr);
    testing::internal::CaptureStdout();
    Build_NAD_List();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
    EXPECT_EQ(NAD_List_Count(), 2);
}

TEST_F(ActiveNad, FirstAccessGivesTheShippedGermanSet) {
    NadDi3Params* di3 = Active_NAD_DI3();
    ASSERT_NE(di3, nullptr);
    EXPECT_EQ(di3, Active_NAD_DI3());
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Code(), 18);
    EXPECT_EQ(Active_NAD_Variant(), 1);
    EXPECT_EQ(di3->variant, 1);
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M2_acc, 1.15);
    EXPECT_DOUBLE_EQ(di3->part1.e0_elastic[0], 600);
    EXPECT_DOUBLE_EQ(di3->part8.gamma_M3, 1.25);
    EXPECT_EQ(Active_NAD_EC9()->variant, 1);
}

TEST_F(ActiveNad, MissingShippedSetFallsBackToTheRecommendedValuesAndSaysSo) {
    platform_test::TempFolder empty_data;
    platform_test::EnvironmentOverride no_files("DATA", empty_data.path().c_str());
    ScriptedMessages messages;
    NadDi3Params* di3 = Active_NAD_DI3();
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(di3->variant, 0);
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M2, 1.25);
    EXPECT_EQ(Active_NAD_Variant(), 0);
    ASSERT_EQ(messages.messages().size(), 1u);
    ASSERT_EQ(messages.messages()[0].lines.size(), 1u);
    EXPECT_NE(messages.messages()[0].lines[0].find("Deutschland"), std::string::npos);
    EXPECT_EQ(messages.messages()[0].lines[0].rfind("HINWEIS: ", 0), 0u);
}

TEST_F(ActiveNad, MissingShippedSetInBatchIsReportedOnTheErrorStream) {
    platform_test::TempFolder empty_data;
    platform_test::EnvironmentOverride no_files("DATA", empty_data.path().c_str());
    Set_Batch_Mode(1);
    ScriptedMessages messages;
    testing::internal::CaptureStderr();
    Active_NAD_DI3();
    Set_Active_NAD("Deutschland");  // the same set again: said once
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Deutschland\""), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_TRUE(messages.events().empty());
}

TEST_F(ActiveNad, StandardSetReadsItsShippedFileOrKeepsTheDefaults) {
    Set_Active_NAD("EC-Standardparameter");
    EXPECT_STREQ(Get_Active_NAD_Title(), "EC-Standardparameter");
    EXPECT_EQ(Get_Active_NAD_Code(), 19);
    EXPECT_EQ(Active_NAD_Variant(), 0);
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M1, 1.0);

    platform_test::TempFolder empty_data;
    platform_test::EnvironmentOverride no_files("DATA", empty_data.path().c_str());
    ScriptedMessages messages;
    Set_Active_NAD("EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M2, 1.25);
    EXPECT_TRUE(messages.events().empty());  // the defaults are what the name says
}

TEST_F(ActiveNad, LocalDefinitionsBecomeDeutschlandWithoutWarning) {
    ScriptedMessages messages;
    Set_Active_NAD("lokale Definitionen");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_TRUE(messages.events().empty());
    Set_Active_NAD(nullptr);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_TRUE(messages.events().empty());
}

TEST_F(ActiveNad, AListBuiltBeforeAnySetWasNeededStillGivesTheSetsOwnValues) {
    // Building the list names "Deutschland" active without reading it; the
    // first access must then read its file, not show the recommended values
    // (γM1 1.00) under its name.
    Build_NAD_List();
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M1, 1.10);
    EXPECT_EQ(Get_Active_NAD_Code(), 18);
    EXPECT_EQ(Active_NAD_Variant(), 1);

    Reset_Annex_State();
    Build_NAD_List();
    EXPECT_EQ(Get_Active_NAD_Code(), 18);  // a name function first
    EXPECT_STREQ(Get_Active_NAD_Title(), "Deutschland");
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M1, 1.10);
}

TEST_F(ActiveNad, AMissingSetWarnsAndDeutschlandBecomesActive) {
    // The warning is a sheet of its own (its texts are checked with the
    // selection sheet); it asks no question of the message windows.
    ScriptedMessages messages;
    Set_Active_NAD("Verschwunden");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_TRUE(messages.events().empty());

    // In batch the same fallback is silent.
    Set_Batch_Mode(1);
    Set_Active_NAD("Verschwunden");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_TRUE(messages.events().empty());
}

TEST_F(ActiveNad, UserSetTitleAndValuesAndTheSamePointerAfterAChange) {
    Write_User_File(1, Minimal_Set(5, "Mein Satz", 0) +
                           "\n\n#DI3\n DI3-1 Parameter\n 5 1.05 1.1 1.3 1 1 1.25 0 1\n");
    NadDi3Params* di3 = Active_NAD_DI3();
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M1, 1.1);
    Set_Active_NAD("Mein Satz");
    EXPECT_EQ(Active_NAD_DI3(), di3);
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M2, 1.3);
    EXPECT_EQ(di3->variant, 0);
    EXPECT_STREQ(Get_Active_NAD_Title(), "Mein Satz (benutzerdefiniert)");

    // A long name is cut to the 63 characters of the title.
    const std::string long_name(60, 'L');
    Write_User_File(2, Minimal_Set(5, long_name, 0));
    Set_Active_NAD(long_name.c_str());
    EXPECT_EQ(std::string(Get_Active_NAD_Title()), long_name + " (b");
}

// Making the active set active again reads it again only when something
// may have changed it: its file's bytes forgotten (the editor, the program's
// own writes, the selection sheet) or another set chosen.
TEST_F(ActiveNad, TheSameSetIsReadAgainOnlyAfterAChange) {
    auto user_set = [](double gamma_M0) {
        char line[80];
        std::snprintf(line, sizeof line, " 5 %.2f 1.1 1.3 1 1 1.25 0 1\n", gamma_M0);
        return Minimal_Set(5, "Mein Satz", 0) + "\n\n#DI3\n DI3-1 Parameter\n" + line;
    };
    Write_User_File(1, user_set(1.05));
    Set_Active_NAD("Mein Satz");
    const NadDi3Params* di3 = Active_NAD_DI3();
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M0, 1.05);
    Set_Active_NAD("Mein Satz");
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M0, 1.05);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Mein Satz");

    // The file changed on disk and its bytes forgotten, as after the editor.
    Write_User_File(1, user_set(1.07));
    Forget_Annex_Files();
    Set_Active_NAD("Mein Satz");
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M0, 1.07);

    // Another set and back: each read from its own file.
    Set_Active_NAD("Deutschland");
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M0, 1.0);
    EXPECT_EQ(Get_Active_NAD_Code(), 18);
    Set_Active_NAD("Mein Satz");
    EXPECT_DOUBLE_EQ(di3->part1.gamma_M0, 1.07);
    EXPECT_EQ(Get_Active_NAD_Code(), 5);

    // After a reset the first access reads the shipped set again.
    Reset_Active_NAD();
    EXPECT_DOUBLE_EQ(Active_NAD_DI3()->part1.gamma_M0, 1.0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

TEST_F(ActiveNad, DumpWritesTheActiveSetAsAnAnnexFile) {
    Active_NAD_DI3();
    const std::string prefix = user.file("Pos1");
    EXPECT_EQ(Dump_Active_NAD(prefix.c_str()), 1);
    const std::string dumped = platform_test::File_Content(prefix + "_EC2.NAD");
    EXPECT_EQ(dumped, platform_test::File_Content(GK_SOURCE_DIR "/data/NAD/Deutschland.NAD"));
    EXPECT_EQ(Dump_Active_NAD(user.file("no/such/folder/x").c_str()), 0);
}

TEST_F(ActiveNad, FlagsAreDrawnFromTheirBandOfTheStrip) {
    Screen_Reset();
    RecordingScreen screen;
    Draw_Active_NAD_Flag(100, 50);  // "Deutschland", code 18: rows 342 to 360
    const int code = 7;
    Draw_NAD_Flag(5, 6, 220, 31, &code);  // rows 133 to 151
    Draw_NAD_Flag_In_Rect(1, 2, 30, 40, 25);  // codes of 20 and more show the band of 17
    const std::string strip = std::string(GK_SOURCE_DIR) + "/data/NAD/EuroFlags.bmp";
    const std::vector<std::string> want = {
        "pxDrawPartialTransparentDIB(" + strip + ",0,342,25,360,100,50,124,68,201,-1,255,251,240)",
        "pxDrawPartialTransparentDIB(" + strip + ",0,133,25,151,5,6,29,24,201,-1,255,251,240)",
        "pxDrawPartialTransparentDIB(NAD/EuroFlags.bmp,0,323,25,341,1,2,30,40,201,-1,255,251,240)",
    };
    EXPECT_EQ(screen.Lines(), want);

    // Without a data folder no flag is drawn.
    screen.Clear();
    platform_test::EnvironmentOverride no_data("DATA", nullptr);
    Draw_NAD_Flag(5, 6, 220, 31, &code);
    EXPECT_TRUE(screen.Lines().empty());
}

}  // namespace
