// Temporary names: each comes with its own new file, made exclusively and left
// for the caller, and never outside the folder asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/os/os.h"
#include "support/platform_fixtures.h"

using platform_test::Path_Exists;
using platform_test::TempFolder;

namespace {

TEST(TempFileName, MakesAnEmptyFileInTheFolderAndLeavesIt) {
    TempFolder folder;
    char name[260];
    ASSERT_NE(GetTempFileNameA(folder.path().c_str(), "KSV", 0, name), 0u);
    const std::string s = name;
    EXPECT_EQ(s.rfind(folder.path() + "/KSV", 0), 0u) << s;
    EXPECT_EQ(s.substr(s.size() - 4), ".TMP");
    struct stat st;
    ASSERT_EQ(stat(name, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "only the owner may use it";
}

TEST(TempFileName, ManyNamesAreAllDifferentAndAllExist) {
    TempFolder folder;
    std::set<std::string> names;
    for (int i = 0; i < 300; ++i) {
        char name[260];
        ASSERT_NE(GetTempFileNameA(folder.path().c_str(), "KSV", 0, name), 0u);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 300u);
    EXPECT_EQ(folder.names().size(), 300u) << "every name has its own file";
}

TEST(TempFileName, PrefixTakesThreeCharactersAndCannotLeaveTheFolder) {
    TempFolder folder;
    char name[260];
    ASSERT_NE(GetTempFileNameA(folder.path().c_str(), "../x", 0, name), 0u);
    EXPECT_EQ(std::string(name).rfind(folder.path() + "/.._", 0), 0u) << name;
    ASSERT_EQ(folder.names().size(), 1u);
    ASSERT_NE(GetTempFileNameA((folder.path() + "/").c_str(), nullptr, 0, name), 0u);
    EXPECT_EQ(std::string(name).rfind(folder.path() + "/", 0), 0u);
    EXPECT_EQ(std::string(name).find("//"), std::string::npos) << name;
}

TEST(TempFileName, FailuresLeaveNoFileAndAnEmptyBuffer) {
    TempFolder folder;
    char name[260] = "old";
    EXPECT_EQ(GetTempFileNameA((folder.path() + "/missing").c_str(), "KSV", 0, name), 0u);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(GetTempFileNameA(folder.path().c_str(), "KSV", 0, nullptr), 0u);

    // A folder so deep that the name would not fit into 260 bytes.
    std::string deep = folder.path();
    while (deep.size() < 250) {
        deep += "/dddddddddddddddddddd";
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    }
    EXPECT_EQ(GetTempFileNameA(deep.c_str(), "KSV", 0, name), 0u);
    EXPECT_STREQ(name, "");
    EXPECT_TRUE(std::filesystem::is_empty(deep)) << "the refused name's file is removed again";
}

TEST(TempFileName, DefaultFolderIsTheSystemTemporaryFolder) {
    TempFolder folder;
    platform_test::EnvironmentOverride tmpdir("TMPDIR", folder.path().c_str());
    char name[260];
    ASSERT_NE(GetTempFileNameA(nullptr, "KSV", 0, name), 0u);
    EXPECT_EQ(std::string(name).rfind(folder.path() + "/KSV", 0), 0u) << name;
    ASSERT_NE(GetTempFileNameA("", "KSV", 0, name), 0u);
    EXPECT_EQ(folder.names().size(), 2u);
}

TEST(TempFolder, EachIsNewInTheFolderAndOpenToTheOwnerAlone) {
    TempFolder folder;
    char first[260], second[260];
    ASSERT_NE(Create_Temp_Folder(folder.path().c_str(), "gkx/", first), 0);
    ASSERT_NE(Create_Temp_Folder(folder.path().c_str(), "gkx/", second), 0);
    EXPECT_STRNE(first, second);
    EXPECT_EQ(std::string(first).rfind(folder.path() + "/gkx", 0), 0u) << first;
    struct stat st;
    ASSERT_EQ(stat(first, &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(folder.names().size(), 2u);
    char failed[260] = "old";
    EXPECT_EQ(Create_Temp_Folder((folder.path() + "/missing").c_str(), "gkx", failed), 0);
    EXPECT_STREQ(failed, "");
}

// The id of a process that has ended (it is reaped, so the id is free).
long Ended_Process() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

TEST(OwnTempFiles, TheNameCarriesTheProcess) {
    TempFolder folder;
    char file[260], sub[260];
    const int fd = Create_Own_Temp_File(folder.path().c_str(), "gk/", file);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_NE(Create_Own_Temp_Folder(folder.path().c_str(), "gkx", sub), 0);
    const std::string pid = std::to_string(getpid());
    const std::string f = file, d = sub;
    EXPECT_EQ(f.rfind(folder.path() + "/gk_" + pid + "_", 0), 0u) << f;
    EXPECT_EQ(f.size(), folder.path().size() + 1 + 3 + pid.size() + 1 + 6 + 4) << f;
    EXPECT_EQ(f.substr(f.size() - 4), ".TMP");
    EXPECT_EQ(d.rfind(folder.path() + "/gkx" + pid + "_", 0), 0u) << d;
    EXPECT_EQ(d.size(), folder.path().size() + 1 + 3 + pid.size() + 1 + 6) << d;
    struct stat st;
    ASSERT_EQ(stat(file, &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    ASSERT_EQ(stat(sub, &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
}

// What killed runs left goes; the files of a living process (this one, its
// parent) and every name of another form or kind stay.
TEST(OwnTempFiles, OnlyThoseOfEndedProcessesAreRemoved) {
    TempFolder folder;
    const std::string dead = std::to_string(Ended_Process());
    const std::string self = std::to_string(getpid());
    const std::string parent = std::to_string(getppid());
    struct Case {
        std::string name;
        enum { kFile, kFolder, kLink } kind;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"gk" + dead + "_a1B2c3.TMP", Case::kFile, true},
        {"gks" + dead + "_a1B2c3.TMP", Case::kFile, false},  // another prefix
        {"gk" + self + "_a1B2c3.TMP", Case::kFile, false},
        {"gk" + parent + "_a1B2c3.TMP", Case::kFile, false},
        {"gk" + dead + "_a1B2c.TMP", Case::kFile, false},    // five characters
        {"gk" + dead + "_a1B2c3d.TMP", Case::kFile, false},  // seven
        {"gk" + dead + "_a1B2c3.tmp", Case::kFile, false},
        {"gk" + dead + "a1B2c3.TMP", Case::kFile, false},
        {"gk_" + dead + "_a1B2c3.TMP", Case::kFile, false},
        {"gk" + dead + "_a1B2c3", Case::kFile, false},       // a file under a folder's name
        {"gk" + dead + "_d4E5f6", Case::kFolder, true},
        {"gkx" + dead + "_d4E5f6", Case::kFolder, false},    // another prefix
        {"gk" + self + "_d4E5f6", Case::kFolder, false},
        {"gk" + dead + "_g7H8i9.TMP", Case::kFolder, false},  // a folder under a file's name
        {"gk" + dead + "_j0K1l2.TMP", Case::kLink, false},
        {"gk" + dead + "_m3N4o5", Case::kLink, false},
        {"POS1_01.VUZ", Case::kFile, false},
    };
    TempFolder elsewhere;
    ASSERT_TRUE(elsewhere.write("kept", "x"));
    for (const Case& c : cases) {
        const std::string path = folder.file(c.name);
        if (c.kind == Case::kFile) {
            ASSERT_TRUE(folder.write(c.name, "x"));
        }
        if (c.kind == Case::kFolder) {
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
            ASSERT_TRUE(folder.write(c.name + "/inside", "x"));
            ASSERT_EQ(symlink(elsewhere.path().c_str(), (path + "/link").c_str()), 0);
        }
        if (c.kind == Case::kLink) {
            ASSERT_EQ(symlink(elsewhere.path().c_str(), path.c_str()), 0);
        }
    }
    EXPECT_EQ(Remove_Stale_Own_Temps(folder.path().c_str(), "gk", 0), 1);
    EXPECT_EQ(Remove_Stale_Own_Temps(folder.path().c_str(), "gk", 1), 1);
    for (const Case& c : cases) {
        struct stat st;
        EXPECT_EQ(lstat(folder.file(c.name).c_str(), &st) != 0, c.removed) << c.name;
    }
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"kept"}) << "a link is never followed";
    EXPECT_EQ(Remove_Stale_Own_Temps((folder.path() + "/missing").c_str(), "gk", 0), 0);
}

TEST(DeleteFile, RemovesFilesButNeverFolders) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("a.tmp", "x"));
    ASSERT_EQ(mkdir(folder.file("sub").c_str(), 0700), 0);
    EXPECT_NE(DeleteFileA(folder.file("a.tmp").c_str()), 0);
    EXPECT_FALSE(Path_Exists(folder.file("a.tmp")));
    EXPECT_EQ(DeleteFileA(folder.file("a.tmp").c_str()), 0) << "already gone";
    EXPECT_EQ(DeleteFileA(folder.file("sub").c_str()), 0);
    EXPECT_TRUE(Path_Exists(folder.file("sub")));
    EXPECT_EQ(DeleteFileA(nullptr), 0);
}

}  // namespace
