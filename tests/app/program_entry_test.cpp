// The program entry: the component's file names and what a run of the
// program does with its command line and environment.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

// Runs the built program with the arguments; returns its exit code. Without
// a display, so that a run that takes the interactive road ends by itself
// instead of waiting in a window for a user.
int Run_Program(const std::string& arguments, const std::string& output_file) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(GK_BIN_DIR) + "/gelenkanschl " + arguments + " > '" +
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

TEST(ProgramRun, BatchRefreshWritesTheListLeavesTheUsersFilesAndEndsWithOne) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    ASSERT_TRUE(folder.write("POS_07.XPR", "x"));
    ASSERT_TRUE(folder.write("POS_07.QIN", "x"));
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 7 5 -refresh", folder.file("out.txt")), 1);
    const std::string list = File_Content(folder.file("POS_07.VUZ"));
    EXPECT_EQ(list.rfind("#CONTENTS\n", 0), 0u) << list;
    // The section import's files lie in the run's own folder: files under
    // their names beside the prefix are the user's and stay.
    EXPECT_EQ(File_Content(folder.file("POS_07.XPR")), "x");
    EXPECT_FALSE(Path_Exists(folder.file("POS_07.GRQ")));
    EXPECT_EQ(File_Content(folder.file("POS_07.QIN")), "x");
}

// With the build's program folder as EXEC, the list header carries the
// program line of the VERSION file the project ships for this program.
TEST(ProgramRun, BatchListCarriesTheShippedProgramLine) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", GK_BIN_DIR);
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    EnvironmentOverride app("KSV_APPLICATION_NUMBER", nullptr);
    EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    std::string version = File_Content(std::string(GK_SOURCE_DIR) + "/data/exec/Q8-EC357/VERSION");
    ASSERT_FALSE(version.empty());
    version.erase(version.find('\n'));
    // The shipped text already carries the product code "GA" where the
    // header puts it (7th and 8th characters).
    ASSERT_EQ(version.substr(0, 8), "Q8-EC3GA");

    // Without an input file the record keeps its initial print control,
    // whose drawings switch reserves 16 cm at the head of the list, and has
    // no secondary beam, which the data check reports.
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 1 1 -refresh", folder.file("out.txt")), 1);
    const std::string list = File_Content(folder.file("POS_01.VUZ"));
    const std::string header = "#CONTENTS\n\n"
                               "#LAYOUT RESERVE 16.0000\n#LAYOUT STOREY 1\n#LAYOUT MARGINS 1 12.0000 0.0000\n"
                               "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCES" + version + "\n#END_OF_TEXT\n"
                               "#LAYOUT RESTOREY 1\n#LAYOUT MARGINS 1 0.0000 0.0000\n";
    EXPECT_EQ(list.substr(0, header.size()), header);
    EXPECT_NE(list.find("\n \xCEHDatencheck\n"
                        " keine Nebentr\x84ger vorhanden  \x88  Berechnung wird nicht durchgef\x81hrt "
                        "\xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}\n"),
              std::string::npos)
        << list;
    EXPECT_EQ(File_Content(folder.file("out.txt")), "");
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

// Command-line ids are read as "%d" reads them; one that does not fit an int
// is refused with one line naming it, and nothing is written.
TEST(ProgramRun, IdsAreReadAsDecimalNumbersAndRefusedOutOfRange) {
    struct Case { const char* ids; const char* list; const char* refused; };
    const Case cases[] = {
        {"0 7 5", "POS_07.VUZ", nullptr},
        {"0 +7 5", "POS_07.VUZ", nullptr},
        {"0 7kg 5", "POS_07.VUZ", nullptr},  // the rest of the word is ignored
        {"0 0x10 5", "POS_00.VUZ", nullptr}, // decimal only: 0, then "x10" ignored
        {"0 -3 5", "POS_-3.VUZ", nullptr},
        {"0 2147483647 5", "POS_2147483647.VUZ", nullptr},
        {"0 4294967297 5", nullptr, "File-Id 4294967297"},  // would wrap to 1
        {"0 -2147483649 5", nullptr, "File-Id -2147483649"},
        {"0 1 99999999999999999999", nullptr, "Pos-Id 99999999999999999999"},
        {"2147483648 1 1", nullptr, "Icon-Id 2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        TempFolder folder;
        EnvironmentOverride exec("EXEC", folder.path().c_str());
        EnvironmentOverride dram("DRAM", folder.path().c_str());
        EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
        const std::string out = folder.file("out.txt");
        const int code = Run_Program("'" + folder.file("POS") + "' " + c.ids + " -refresh", out);
        if (c.refused == nullptr) {
            EXPECT_EQ(code, 1);
            EXPECT_TRUE(Path_Exists(folder.file(c.list)));
            EXPECT_EQ(File_Content(out), "");
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(File_Content(out), std::string(GK_BIN_DIR) + "/gelenkanschl: " + c.refused +
                                             " is out of range (-2147483648 to 2147483647); nothing is written\n");
            EXPECT_EQ(folder.names(), std::vector<std::string>{"out.txt"});
        }
    }
}

// A folder in which no file can be made: one without write permission, or,
// for a user whom permissions do not stop (root), the system folder /sys,
// which takes no new files from anyone.
std::string Unwritable_Folder(const TempFolder& folder) {
    const std::string locked = folder.file("locked");
    mkdir(locked.c_str(), 0555);
    return access(locked.c_str(), W_OK) != 0 ? locked : "/sys";
}

// Why the list file cannot be made there, as the C runtime says it.
std::string Open_Failure(const std::string& path) {
    errno = 0;
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fclose(f);
        std::remove(path.c_str());
        return "(it could be opened)";
    }
    return std::strerror(errno);
}

// A batch run that cannot write its list still ends with exit code 1, as the
// desktop environment expects, but says on the standard error stream which
// file it could not write and why.
TEST(ProgramRun, ABatchRunThatCannotWriteItsListSaysSo) {
    struct Case {
        const char* what;
        std::function<std::string(const TempFolder&)> prefix;  // prepares the folder, gives the prefix
        std::function<std::string(const std::string&)> reason;  // from the list's path
    };
    const Case cases[] = {
        {"read-only folder", [](const TempFolder& f) { return Unwritable_Folder(f) + "/POS"; }, Open_Failure},
        {"missing folder", [](const TempFolder& f) { return f.file("missing/POS"); }, Open_Failure},
        {"a folder where the list should be",
         [](const TempFolder& f) {
             mkdir(f.file("POS_01.VUZ").c_str(), 0700);
             return f.file("POS");
         },
         Open_Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TempFolder out_folder;
        EnvironmentOverride exec("EXEC", folder.path().c_str());
        EnvironmentOverride dram("DRAM", folder.path().c_str());
        EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
        const std::string prefix = c.prefix(folder);
        const std::string list = prefix + "_01.VUZ";
        const std::string reason = c.reason(list);
        const std::string out = out_folder.file("out.txt");
        EXPECT_EQ(Run_Program("'" + prefix + "' 0 1 1 -refresh", out), 1);
        EXPECT_EQ(File_Content(out),
                  std::string(GK_BIN_DIR) + "/gelenkanschl: cannot write the printed list " + list + ": " + reason +
                      "; a list already under that name is kept\n");
    }
}

// A link under the list's name is replaced by the list, never written
// through: a device behind it gets no byte.
TEST(ProgramRun, AListReplacesALinkUnderItsName) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    ASSERT_TRUE(folder.write("target.txt", "unchanged\n"));
    ASSERT_EQ(symlink(folder.file("target.txt").c_str(), folder.file("POS_01.VUZ").c_str()), 0);
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 1 1 -refresh", folder.file("out.txt")), 1);
    EXPECT_EQ(File_Content(folder.file("out.txt")), "");
    EXPECT_EQ(File_Content(folder.file("target.txt")), "unchanged\n");
    struct stat info;
    ASSERT_EQ(lstat(folder.file("POS_01.VUZ").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(File_Content(folder.file("POS_01.VUZ")).rfind("#CONTENTS\n", 0), 0u);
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
    EXPECT_EQ(File_Content(folder.file("POS_07.GRQ")), "x");  // the user's
    EXPECT_EQ(File_Content(folder.file("out.txt")), "");
}

// The list of the example carries the data check's findings: its heading,
// the "ok" line and the bolt spacings of both sides, the left side first.
TEST(ProgramRun, TheBatchListCarriesTheDataCheck) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    ASSERT_TRUE(folder.write("POS_07.INP", Example_Input()));
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 7 5 -refresh", folder.file("out.txt")), 1);
    const std::string list = File_Content(folder.file("POS_07.VUZ"));
    const size_t heading = list.find("\n \xCEHDatencheck\n");
    ASSERT_NE(heading, std::string::npos) << list;
    EXPECT_NE(list.find("\n \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n", heading), std::string::npos);
    const size_t left = list.find("\xCE_Schraubenabst\x84nde am Haupttr\x84ger (links)\n");
    const size_t right = list.find("\xCE_Schraubenabst\x84nde am Haupttr\x84ger (rechts)\n");
    ASSERT_NE(left, std::string::npos);
    ASSERT_NE(right, std::string::npos);
    EXPECT_LT(left, right);
    // Nothing of the data check is in error: no red line before the load cases.
    const size_t error = list.find("\xCE{C 1 230 0 0}");
    EXPECT_TRUE(error == std::string::npos || error > right) << list;
    EXPECT_EQ(list.find("Fehler in den Eingabedaten"), std::string::npos);
    EXPECT_EQ(File_Content(folder.file("out.txt")), "");
}

// The same connection with the right side's top notch too shallow for the
// flange and its fillet (e_o 20 < 10.7 + 15): the list names it.
TEST(ProgramRun, TheBatchListNamesFaultyData) {
    TempFolder folder;
    EnvironmentOverride exec("EXEC", folder.path().c_str());
    EnvironmentOverride dram("DRAM", folder.path().c_str());
    EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    std::string input = Example_Input();
    const std::string right_side = " 1 150.000000 40.000000 0.000000 90.000000";
    const size_t at = input.find(right_side);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, right_side.size(), " 1 150.000000 20.000000 0.000000 90.000000");
    ASSERT_TRUE(folder.write("POS_07.INP", input));
    EXPECT_EQ(Run_Program("'" + folder.file("POS") + "' 0 7 5 -refresh", folder.file("out.txt")), 1);
    const std::string list = File_Content(folder.file("POS_07.VUZ"));
    EXPECT_NE(list.find("\n Tr\x84ger rechts: Fehler Ausklinkung: e\xCE\\o\xCEr = 20.0 mm < "
                        "t\xCE\\fo\xCEr+r\xCE\\o\xCEr = 25.7 mm \xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}\n"),
              std::string::npos)
        << list;
    EXPECT_EQ(list.find("\xCEHok"), std::string::npos);  // no "ok" line after an error
    EXPECT_EQ(File_Content(folder.file("POS_07.INP")), input);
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
    EXPECT_EQ(File_Content(folder.file("POS_07.XPR")), "x");  // the user's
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
    EXPECT_EQ(File_Content(folder.file("POS_07.QIN")), "x");  // the user's
}

}  // namespace
