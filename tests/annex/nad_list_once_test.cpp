// The user folder of annex sets is listed once: a second build of the list
// keeps the sets as listed until the folder may have changed (an annex file
// forgotten: written by the program, the selection sheet opened, the annex
// editor run) or another user folder is named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/active_nad.h"
#include "annex/nad_file_cache.h"
#include "annex_fixture.h"
#include "support/platform_fixtures.h"

namespace {

using NadListOnce = AnnexTest;

std::vector<std::string> List_Names() {
    std::vector<std::string> names;
    for (int i = 0; i < NAD_List_Count(); ++i) names.push_back(NAD_List_Name(i));
    return names;
}

const std::vector<std::string> kFirstOnly{"EC-Standardparameter", "Deutschland", "Erster"};
const std::vector<std::string> kBoth{"EC-Standardparameter", "Deutschland", "Erster", "Zweiter"};

TEST_F(NadListOnce, ASecondBuildKeepsTheListingUntilTheFilesAreForgotten) {
    Write_User_File(1, Minimal_Set(5, "Erster", 0));
    Build_NAD_List();
    EXPECT_EQ(List_Names(), kFirstOnly);

    // A set that appears in the folder from outside the program.
    ASSERT_TRUE(user.write("NADS/2.NAD", Minimal_Set(7, "Zweiter", 0)));
    Build_NAD_List();
    Set_Active_NAD("Erster");  // lists as well
    EXPECT_EQ(List_Names(), kFirstOnly);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Erster");

    Forget_Annex_Files();  // what the selection sheet and the annex editor do
    Build_NAD_List();
    EXPECT_EQ(List_Names(), kBoth);
}

TEST_F(NadListOnce, AnotherUserFolderIsListedAnew) {
    Write_User_File(1, Minimal_Set(5, "Erster", 0));
    Build_NAD_List();
    EXPECT_EQ(List_Names(), kFirstOnly);

    platform_test::TempFolder other;
    ASSERT_TRUE(other.write("NADS/2.NAD", Minimal_Set(7, "Zweiter", 0)));
    {
        platform_test::EnvironmentOverride elsewhere("DRAM", other.path().c_str());
        Build_NAD_List();
        EXPECT_EQ(List_Names(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Zweiter"}));
    }
    Build_NAD_List();
    EXPECT_EQ(List_Names(), kFirstOnly);
}

TEST_F(NadListOnce, AProgramWrittenSetIsListed) {
    Write_User_File(1, Minimal_Set(5, "Erster", 0));
    Build_NAD_List();
    Set_Active_NAD("Erster");
    // The dump is one of the annex files the program writes itself.
    ASSERT_TRUE(user.write("NADS/2.NAD", Minimal_Set(7, "Zweiter", 0)));
    ASSERT_EQ(Dump_Active_NAD((user.path() + "/dump").c_str()), 1);
    Build_NAD_List();
    EXPECT_EQ(List_Names(), kBoth);
}

}  // namespace
