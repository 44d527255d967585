// Temporary names: each comes with its own new file, made exclusively and left
// for the caller, and never outside the folder asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>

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
