// File search: the last part of the pattern matches names with * and ?
// without regard to letter case, in name order, files and folders as asked.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <sys/stat.h>
#include <vector>

#include "platform/window/environment.h"
#include "support/platform_fixtures.h"

using platform_test::TempFolder;

namespace {

TEST(DosNameMatch, StarsQuestionMarksAndCase) {
    struct Case { const char* pattern; const char* name; bool want; };
    const Case cases[] = {
        {"*.txt", "Alpha.TXT", true},     {"*.TXT", "beta.txt", true},      {"?ETA.TXT", "beta.txt", true},
        {"?ETA.TXT", "zbeta.txt", false}, {"APP*.DEF", "app12.def", true},  {"APP*.DEF", "xapp.def", false},
        {"a*b*c", "aXXbYYc", true},       {"a*b*c", "aXXbYY", false},       {"*", "anything", true},
        {"*.*", "README", true},          {"*.*", "a.b.c", true},           {"A.*", "a", true},
        {"A.*", "ab", false},             {"_01.*", "_01.INP", true},       {"_01.*", "_02.INP", false},
        {"*.?", "x.c", true},             {"*.?", "x.cc", false},           {"", "a", false},
        {"\x84*", "\x84hnlich", true},    {"\x84*", "\x8Ehnlich", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(DOS_Name_Matches(c.pattern, c.name), c.want);
    }
}

class FileSearch : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha.TXT", "beta.txt", "GAMMA.Txt", "delta.dat", "README"})
            ASSERT_TRUE(folder.write(name, name));
        ASSERT_EQ(mkdir(folder.file("SubDir.txt").c_str(), 0700), 0);
    }

    // Every name the search reports, in order; the search is closed.
    std::vector<std::string> All(int (*first)(const char*, DOSFindRecord*), const std::string& last_part) {
        std::vector<std::string> names;
        DOSFindRecord record;
        const std::string pattern = folder.path() + "/" + last_part;
        for (int r = first(pattern.c_str(), &record); r == 0; r = DOSFindNext(&record)) names.push_back(record.name);
        EXPECT_NE(DOSFindNext(&record), 0) << "stays at its end";
        DOSFindClose(&record);
        DOSFindClose(&record);
        return names;
    }

    TempFolder folder;
};

int First_With_Folders(const char* pattern, DOSFindRecord* record) { return DOSFindFirst(pattern, 0x10, record); }
int First_Files(const char* pattern, DOSFindRecord* record) { return DOSFindFirst(pattern, 0, record); }

TEST_F(FileSearch, MatchesWithoutRegardToCaseInNameOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(All(DOSFindFirstFile, "*.txt"), (V{"Alpha.TXT", "GAMMA.Txt", "beta.txt"}));
    EXPECT_EQ(All(DOSFindFirstFile, "?eta.TXT"), (V{"beta.txt"}));
    EXPECT_EQ(All(DOSFindFirstFile, "*.*"), (V{"Alpha.TXT", "GAMMA.Txt", "README", "beta.txt", "delta.dat"}));
    EXPECT_EQ(All(First_Files, "*.TXT"), (V{"Alpha.TXT", "GAMMA.Txt", "beta.txt"}));
    EXPECT_EQ(All(First_With_Folders, "*.TXT"), (V{"Alpha.TXT", "GAMMA.Txt", "SubDir.txt", "beta.txt"}));
    EXPECT_EQ(All(DOSFindFirstDirectory, "*.*"), (V{"SubDir.txt"})) << "never . or ..";
    EXPECT_EQ(All(DOSFindFirstFile, "readme"), (V{"README"}));
}

TEST_F(FileSearch, RecordsCarryKindAndSize) {
    DOSFindRecord record;
    ASSERT_EQ(DOSFindFirst((folder.path() + "/*dir*").c_str(), 0x10, &record), 0);
    EXPECT_STREQ(record.name, "SubDir.txt");
    EXPECT_EQ(record.attributes, 0x10u);
    DOSFindClose(&record);
    ASSERT_EQ(DOSFindFirstFile((folder.path() + "/DELTA.DAT").c_str(), &record), 0);
    EXPECT_STREQ(record.name, "delta.dat");
    EXPECT_EQ(record.attributes, 0u);
    EXPECT_EQ(record.size, 9);
    DOSFindClose(&record);
    EXPECT_EQ(record.search, nullptr);
}

// A folder's entries name their kind, but a link's is the link's own: a link
// counts as what it points to, with that file's size, and a dangling one as
// a file.
TEST_F(FileSearch, ALinkCountsAsWhatItPointsTo) {
    using V = std::vector<std::string>;
    ASSERT_EQ(symlink("SubDir.txt", folder.file("to_folder").c_str()), 0);
    ASSERT_EQ(symlink("delta.dat", folder.file("to_file").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", folder.file("to_nothing").c_str()), 0);
    EXPECT_EQ(All(DOSFindFirstDirectory, "to_*"), (V{"to_folder"}));
    EXPECT_EQ(All(DOSFindFirstFile, "to_*"), (V{"to_file", "to_nothing"}));
    EXPECT_EQ(All(First_With_Folders, "to_*"), (V{"to_file", "to_folder", "to_nothing"}));
    DOSFindRecord record;
    ASSERT_EQ(DOSFindFirstFile((folder.path() + "/TO_FILE").c_str(), &record), 0);
    EXPECT_EQ(record.size, 9);
    DOSFindClose(&record);
    ASSERT_EQ(DOSFindFirstDirectory((folder.path() + "/to_folder").c_str(), &record), 0);
    EXPECT_EQ(record.attributes, 0x10u);
    EXPECT_EQ(record.size, 0);
    DOSFindClose(&record);
}

TEST_F(FileSearch, NothingFoundAnswersNonZero) {
    DOSFindRecord record;
    EXPECT_NE(DOSFindFirstFile((folder.path() + "/*.INP").c_str(), &record), 0);
    EXPECT_EQ(record.search, nullptr);
    EXPECT_NE(DOSFindNext(&record), 0);
    DOSFindClose(&record);
    EXPECT_NE(DOSFindFirstFile((folder.path() + "/missing/*.*").c_str(), &record), 0);
    EXPECT_NE(DOSFindFirstFile("", &record), 0);
    EXPECT_NE(DOSFindFirstFile(nullptr, &record), 0);
    EXPECT_NE(DOSFindFirstFile("x", nullptr), 0);
}

TEST_F(FileSearch, RemovingFoundFilesDoesNotDisturbTheSearch) {
    DOSFindRecord record;
    int removed = 0;
    const std::string pattern = folder.path() + "/*.TXT";
    for (int r = DOSFindFirstFile(pattern.c_str(), &record); r == 0; r = DOSFindNext(&record))
        removed += std::remove(folder.file(record.name).c_str()) == 0;
    DOSFindClose(&record);
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"README", "SubDir.txt", "delta.dat"}));
}

TEST(FileSearchHere, APatternWithoutFolderSearchesTheCurrentFolder) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("Only.One", ""));
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    DOSFindRecord record;
    const int r = DOSFindFirstFile("only.*", &record);
    const std::string found = r == 0 ? record.name : "";
    DOSFindClose(&record);
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(found, "Only.One");
}

}  // namespace
