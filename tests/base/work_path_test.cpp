// Work path, joined paths and their length limit, temporary files and the
// line readers of numbers.

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/work_path.h"
#include "support/platform_fixtures.h"

namespace {

class WorkPath : public ::testing::Test {
protected:
    platform_test::TempFolder folder;  // removed with everything in it
    std::string dir = folder.path();
    void TearDown() override { Reset_Work_Path_State(); }
};

TEST_F(WorkPath, WorkDirectoryFromPrefix) {
    struct Case { const char* path; const char* dir; };
    const Case cases[] = {
        {"C:\\Pos\\B001", "C:\\Pos"}, {"C:B001", "C:"}, {"/home/pos/B001", "/home/pos"},
        {"rel/dir\\B001", "rel/dir"}, {"/B001", "/"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Set_Work_Path(c.path), c.path);
        EXPECT_STREQ(Get_Work_Dir(), c.dir) << c.path;
    }
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    Set_Work_Path("B001");
    EXPECT_STREQ(Get_Work_Dir(), cwd);
    Set_Work_Path(nullptr);
    EXPECT_STREQ(Get_Work_Path(), "");
}

TEST_F(WorkPath, LongPathIsCutTo260) {
    const std::string longer(300, 'p');
    Set_Work_Path(longer.c_str());
    EXPECT_EQ(std::string(Get_Work_Path()), std::string(260, 'p'));
}

TEST_F(WorkPath, JoinedPathOf260WorksAnd261Fails) {
    const std::string prefix = dir + "/";
    Set_Work_Path(prefix.c_str());
    const std::string name260(260 - prefix.size(), 'n');
    const std::string name261(261 - prefix.size(), 'n');
    ASSERT_NE(Work_Path_Static(name260.c_str()), nullptr);
    EXPECT_EQ(std::strlen(Work_Path_Static(name260.c_str())), 260u);
    EXPECT_EQ(Work_Path_Static(name261.c_str()), nullptr);
    EXPECT_EQ(Work_Path_Fopen(name261.c_str(), "w"), nullptr);
    EXPECT_EQ(Work_Path_Exists(name261.c_str()), 0);
    EXPECT_EQ(Work_Path_Remove(name261.c_str()), 1);
    EXPECT_EQ(Work_Path_Rename(name261.c_str(), "x"), 0);
    EXPECT_EQ(Work_Path_Copy("x", name261.c_str(), 1), 0);
    EXPECT_EQ(Work_Path_Remove_Matching(name261.c_str()), -1);
}

TEST_F(WorkPath, NameIntoCallerBuffer) {
    Set_Work_Path("0123456789");
    char buffer[8];
    EXPECT_EQ(Work_Path_Name(buffer, "_01.INP", 8), nullptr);
    EXPECT_STREQ(buffer, "0123456");
    char big[32];
    EXPECT_EQ(Work_Path_Name(big, "_01.INP", 32), big);
    EXPECT_STREQ(big, "0123456789_01.INP");
    EXPECT_EQ(Work_Path_Name(big, nullptr, 32), big);
    EXPECT_STREQ(big, "0123456789");
    EXPECT_EQ(Work_Path_Name(nullptr, "x", 8), nullptr);
}

TEST_F(WorkPath, FileOperationsOnJoinedPaths) {
    const std::string prefix = dir + "/B001";
    Set_Work_Path(prefix.c_str());
    FILE* f = Work_Path_Fopen("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("5\n", f);
    std::fclose(f);
    EXPECT_EQ(access((prefix + "_01.INP").c_str(), F_OK), 0);
    EXPECT_EQ(Work_Path_Exists("_01.INP"), 1);
    EXPECT_EQ(Work_Path_Rename("_01.INP", "_02.INP"), 1);
    EXPECT_EQ(Work_Path_Exists("_01.INP"), 0);
    EXPECT_EQ(Work_Path_Remove("_02.INP"), 0);
    EXPECT_EQ(Work_Path_Remove("_02.INP"), 1);
    EXPECT_EQ(Work_Path_Remove_Matching("_*.INP"), 0);  // nothing left to match
}

TEST_F(WorkPath, RemoveMatchingTakesOnlyMatchingFiles) {
    const std::string prefix = dir + "/B001";
    Set_Work_Path(prefix.c_str());
    for (const char* name : {"_01.INP", "_02.INP"}) {
        FILE* f = Work_Path_Fopen(name, "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    ASSERT_EQ(mkdir((prefix + "_x").c_str(), 0700), 0);
    EXPECT_EQ(Work_Path_Remove_Matching("_*.INP"), 2);
    EXPECT_EQ(Work_Path_Exists("_01.INP"), 0);
    EXPECT_EQ(Work_Path_Exists("_02.INP"), 0);
    EXPECT_EQ(Work_Path_Remove_Matching("_*"), 0);  // the folder is no match
    EXPECT_EQ(Work_Path_Exists("_x"), 1);
    rmdir((prefix + "_x").c_str());
}

TEST_F(WorkPath, CopyJoinsBothNames) {
    const std::string prefix = dir + "/B001";
    Set_Work_Path(prefix.c_str());
    FILE* f = Work_Path_Fopen("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("inhalt", f);
    std::fclose(f);
    EXPECT_EQ(Work_Path_Copy("_01.INP", "_02.INP", 0), 1);
    std::ifstream copy(prefix + "_02.INP");
    std::string text;
    copy >> text;
    EXPECT_EQ(text, "inhalt");
    EXPECT_EQ(Work_Path_Copy("_01.INP", "_02.INP", 0), 0);  // no overwrite with flag 0
    EXPECT_EQ(Work_Path_Copy("_01.INP", "_02.INP", 1), 1);
}

TEST_F(WorkPath, RemoveNeverTakesAFolder) {
    const std::string prefix = dir + "/B001";
    Set_Work_Path(prefix.c_str());
    ASSERT_EQ(mkdir((prefix + "_x").c_str(), 0700), 0);
    EXPECT_EQ(Work_Path_Remove("_x"), 1);
    struct stat info;
    EXPECT_EQ(stat((prefix + "_x").c_str(), &info), 0);
    rmdir((prefix + "_x").c_str());
}

TEST_F(WorkPath, TempFileNameIsAnExistingEmptyFile) {
    setenv("TEMP", dir.c_str(), 1);
    char name[260];
    ASSERT_EQ(Temp_File_Name(name), name);
    EXPECT_EQ(std::string(name).rfind(dir + "/KSV", 0), 0u);
    struct stat info;
    ASSERT_EQ(stat(name, &info), 0);  // created exclusively and kept
    EXPECT_EQ(info.st_size, 0);
    char second[260];
    ASSERT_NE(Temp_File_Name(second), nullptr);
    EXPECT_STRNE(name, second);
    std::remove(name);
    std::remove(second);
    EXPECT_EQ(Temp_File_Name(nullptr), nullptr);

    // A temporary folder that cannot take files: the system folder instead.
    setenv("TEMP", (dir + "/none").c_str(), 1);
    ASSERT_NE(Temp_File_Name(name), nullptr);
    EXPECT_EQ(std::string(name).find(dir), std::string::npos);
    std::remove(name);
    unsetenv("TEMP");
}

// The temporary stream is the file its exclusive creation made: the name is
// never opened a second time (the kernel's record of opens in the folder
// shows exactly one), so nothing planted under the name in the shared folder
// can be written through, neither before the stream exists nor after.
TEST_F(WorkPath, TemporaryStreamNeverOpensItsNameAgain) {
    platform_test::TempFolder elsewhere;  // before TEMP names the shared folder
    ASSERT_TRUE(elsewhere.write("victim", "keep"));
    setenv("TEMP", dir.c_str(), 1);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.c_str(), IN_OPEN | IN_CLOSE), 0);

    FILE* stream = Temp_File_Open("w");
    ASSERT_NE(stream, nullptr);
    alignas(inotify_event) char events[4096];
    int opens = 0, closes = 0;
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
        for (char* p = events; p < events + got;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->mask & IN_OPEN) ++opens;
            if (e->mask & IN_CLOSE) ++closes;
            p += sizeof(inotify_event) + e->len;
        }
    }
    close(watch);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 0);

    // A link planted in place of the name afterwards is not written through.
    const std::vector<std::string> names = folder.names();
    ASSERT_EQ(names.size(), 1u);
    const std::string name = folder.file(names[0]);
    struct stat made, open_file;
    ASSERT_EQ(lstat(name.c_str(), &made), 0);
    ASSERT_EQ(fstat(fileno(stream), &open_file), 0);
    EXPECT_EQ(made.st_ino, open_file.st_ino);
    ASSERT_EQ(unlink(name.c_str()), 0);
    ASSERT_EQ(symlink(elsewhere.file("victim").c_str(), name.c_str()), 0);
    std::fputs("temporary data", stream);
    ASSERT_EQ(std::fflush(stream), 0);
    EXPECT_EQ(platform_test::File_Content(elsewhere.file("victim")), "keep");
    EXPECT_EQ(Temp_File_Close(stream), 1);
    EXPECT_TRUE(folder.names().empty()) << "the close removes the link itself";
    EXPECT_EQ(platform_test::File_Content(elsewhere.file("victim")), "keep");
    unsetenv("TEMP");
}

TEST_F(WorkPath, FiveTemporarySlots) {
    setenv("TEMP", dir.c_str(), 1);
    FILE* open[5];
    for (FILE*& f : open) {
        f = Temp_File_Open("w+");
        ASSERT_NE(f, nullptr);
    }
    EXPECT_EQ(Temp_File_Open("w"), nullptr);
    std::fputs("abc", open[2]);
    EXPECT_EQ(Temp_File_Close(open[2]), 1);
    FILE* again = Temp_File_Open("w");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Temp_File_Close(again), 1);
    EXPECT_EQ(Temp_File_Close(stdout), 0);  // belongs to no slot
    EXPECT_EQ(Temp_File_Close(nullptr), 0);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(Temp_File_Close(open[i]), 1);
    unsetenv("TEMP");
}

FILE* Text(const char* content) {
    FILE* f = std::tmpfile();
    std::fputs(content, f);
    std::rewind(f);
    return f;
}

TEST(NumberLines, IntLineStopsAtFirstWordThatIsNoNumber) {
    FILE* f = Text("3 0x10 abc 7\n010 12kg 5\n");
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 16);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1);
    EXPECT_EQ(v[0], 8);  // octal
    EXPECT_EQ(v[1], 12);
    EXPECT_EQ(v[2], 5);
    EXPECT_EQ(Read_Int_Line(f, v, 4), 0);  // end of file
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[3], 0);
    std::fclose(f);
    EXPECT_EQ(Read_Int_Line(nullptr, v, 2), 0);
}

TEST(NumberLines, DoubleLineAndZeroCount) {
    FILE* f = Text("1.5 -2e3\nx\n");
    double v[3];
    EXPECT_EQ(Read_Double_Line(f, v, 3), 1);
    EXPECT_EQ(v[0], 1.5);
    EXPECT_EQ(v[1], -2000);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(Read_Double_Line(f, v, 0), 1);
    std::fclose(f);
}

TEST(NumberLines, ReadAcrossLines) {
    FILE* f = Text("1 2\n 3\n\n4 x 5");
    int v[6];
    EXPECT_EQ(Read_Ints(f, v, 6), 4);
    EXPECT_EQ(v[3], 4);
    EXPECT_EQ(v[4], 0);
    std::fclose(f);
    f = Text("1.5\n2.5 3.5");
    double d[2] = {7, 7};
    EXPECT_EQ(Read_Doubles(f, d, 2), 2);
    EXPECT_EQ(d[1], 2.5);
    EXPECT_EQ(Read_Doubles(f, d, 0), 0);
    EXPECT_EQ(d[1], 2.5);
    std::fclose(f);
    EXPECT_EQ(Read_Ints(nullptr, v, 2), 0);
}

}  // namespace
