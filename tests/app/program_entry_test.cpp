// The program entry: the component's file names and what a run of the
// program does with its command line and environment.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/program_entry.h"
#include "base/work_path.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

TEST(ComponentFileNames, FollowFileIdAndPosId) {
    Reset_Program_Entry();
    Form_Component_File_Names("C:\\W\\A", 7, 5);
    EXPECT_STREQ(Input_File_Name(), "_07.INP");
    EXPECT_STREQ(List_File_Name(), "_07.VUZ");
    EXPECT_STREQ(Title_File_Name(), "_07.TXT");
    EXPECT_STREQ(Typified_Drawing_File_Name(), "C:\\W\\A0005.SPF");
    EXPECT_STREQ(Report_Drawing_File_Name(0), "C:\\W\\A005a.SPF");
    EXPECT_STREQ(Report_Drawing_File_Name(1), "C:\\W\\A005b.SPF");
    EXPECT_STREQ(Report_Drawing_File_Name(2), "C:\\W\\A005c.SPF");
    EXPECT_STREQ(File_Number_Suffix(), "_07");

    Form_Component_File_Names("/w/B001", 123, 0);
    EXPECT_STREQ(Input_File_Name(), "_123.INP");
    EXPECT_STREQ(File_Number_Suffix(), "_123");
}

TEST(ComponentFileNames, SceneArchiveAndPhotoFollowTheWorkPath) {
    Reset_Program_Entry();
    Set_Work_Path("/w/B001");
    Form_Component_File_Names("/w/B001", 3, 1);
    char buffer[300];
    EXPECT_STREQ(Make_3D_Archive_Name(buffer), "/w/B001_03.json");
    EXPECT_STREQ(Make_3D_Photo_Name(buffer), "/w/B001_03.json.png");
    EXPECT_STREQ(Photo_Template_Name(buffer), "%PROJ%.json.png");
}

// Runs the built program with the arguments; returns its exit code.
int Run_Program(const std::string& arguments, const std::string& output_file) {
    const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl " + arguments + " > '" +
                                output_file + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramRun, TooFewArgumentsPrintUsageAndEndWithZero) {
    TempFolder folder;
    const std::string out = folder.file("out.txt");
    EXPECT_EQ(Run_Program("a 1 2", out), 0);
    EXPECT_EQ(File_Content(out), std::string("usage: ") + GK_BIN_DIR +
                                     "/gelenkanschl Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST(ProgramRun, MissingExecEndsWithZeroAndWritesNothing) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", nullptr);
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 1 1 -refresh", folder.file("out.txt")), 0);
    EXPECT_FALSE(Path_Exists(folder.file("POS_01.VUZ")));
}

TEST(ProgramRun, WithoutDramThePrivateDataPathIsTheWorkFolder) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", nullptr);
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 1 1 -refresh", folder.file("out.txt")), 1);
}

TEST(ProgramRun, BatchRefreshWritesTheListRemovesTempFilesAndEndsWithOne) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    ASSERT_TRUE(folder.write("POS_07.XPR", "x"));
    ASSERT_TRUE(folder.write("POS_07.QIN", "x"));
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 7 5 -refresh", folder.file("out.txt")), 1);
    const std::string list = File_Content(folder.file("POS_07.VUZ"));
    EXPECT_EQ(list.rfind("#CONTENTS\n", 0), 0u) << list;
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.XPR")));
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.GRQ")));
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.QIN")));
}

TEST(ProgramRun, OnlyAnExactRefreshWordStartsTheBatchRun) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    for (const char* word : {"-Refresh", "refresh", "-refreshx"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 1 1 " + word, folder.file("out.txt")), 0);
        EXPECT_FALSE(Path_Exists(folder.file("POS_01.VUZ")));
    }
    // Further arguments after the refresh word change nothing.
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 1 1 -refresh extra", folder.file("out.txt")), 1);
    EXPECT_TRUE(Path_Exists(folder.file("POS_01.VUZ")));
}

TEST(ProgramRun, NonNumericIdsCountAsZero) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' x y z -refresh", folder.file("out.txt")), 1);
    EXPECT_TRUE(Path_Exists(folder.file("POS_00.VUZ")));
}

std::string Example_Input() { return File_Content(std::string(GK_SOURCE_DIR) + "/tests/fixtures/connection/example.INP"); }

TEST(ProgramRun, BatchRefreshWritesTheListOfTheInputFile) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    const std::string input = Example_Input();
    ASSERT_FALSE(input.empty());
    ASSERT_TRUE(folder.write("POS_07.INP", input));
    ASSERT_TRUE(folder.write("POS_07.TXT", "12A:Halle Nord\n"));
    ASSERT_TRUE(folder.write("POS_07.GRQ", "x"));
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 7 5 -refresh", folder.file("out.txt")), 1);
    const std::string list = File_Content(folder.file("POS_07.VUZ"));
    EXPECT_EQ(list.rfind("#CONTENTS\n POS. 12A: Halle Nord\n", 0), 0u) << list;
    EXPECT_NE(list.find("Vorbemerkungen"), std::string::npos);
    EXPECT_NE(list.find("Montage"), std::string::npos);
    EXPECT_EQ(File_Content(folder.file("POS_07.INP")), input);  // a batch run never writes the input file
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.GRQ")));
    EXPECT_EQ(File_Content(folder.file("out.txt")), "");
}

TEST(ProgramRun, BatchRefreshWithAnUnreadableInputWritesNoList) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    const std::string input = Example_Input();
    ASSERT_TRUE(folder.write("POS_07.INP", input.substr(0, input.size() / 3)));
    ASSERT_TRUE(folder.write("POS_07.XPR", "x"));
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 7 5 -refresh", folder.file("out.txt")), 1);
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.VUZ")));
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.XPR")));
    const std::string err = File_Content(folder.file("out.txt"));
    EXPECT_NE(err.find("cannot read the input file " + folder.file("POS_07.INP")), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(File_Content(folder.file("POS_07.INP")), input.substr(0, input.size() / 3));
}

TEST(ProgramRun, TheInteractiveRunEndsWithoutSaving) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    ASSERT_TRUE(folder.write("POS_07.INP", " 5\n damaged"));
    ASSERT_TRUE(folder.write("POS_07.QIN", "x"));
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 7 5", folder.file("out.txt")), 0);
    EXPECT_EQ(File_Content(folder.file("POS_07.INP")), " 5\n damaged");
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.VUZ")));
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.QIN")));
}

}  // namespace
