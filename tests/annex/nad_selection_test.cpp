// The annex editor tool gets the active set's name as one argument, never
// through a shell, and the list is read again after it; the selection sheet,
// which cannot open here, keeps the active set.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "annex/active_nad.h"
#include "annex/nad_selection.h"
#include "annex_fixture.h"
#include "base/run_switches.h"

namespace {

using NadSelection = AnnexTest;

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

}  // namespace
