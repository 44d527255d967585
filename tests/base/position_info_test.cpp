// The position title file: its two forms, the limits of number and title,
// and where it is looked for beside the work prefix.

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "base/position_info.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::TempFolder;

class PositionInfo : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override { Reset_Position_Info(); }
    void TearDown() override { Reset_Position_Info(); }
    int Read(const std::string& content) {
        EXPECT_TRUE(folder.write("title.TXT", content));
        return Read_Position_File(folder.file("title.TXT").c_str());
    }
};

TEST_F(PositionInfo, TheTwoFormsOfTheTitleFile) {
    struct Case { const char* what; std::string content; int result; std::string number, title; };
    const Case cases[] = {
        {"one line", "12A:Halle Nord\n", 0, "12A", "Halle Nord"},
        {"one line without its line end", "12A:Halle Nord", 0, "12A", "Halle Nord"},
        {"a number of 8 characters keeps 6", "12345678:Dach\n", 0, "123456", "Dach"},
        {"a title of 60 characters keeps 50", "1:" + std::string(60, 't') + "\n", 0, "1",
         std::string(50, 't')},
        {"a Windows line end", "7:Stütze\r\n", 0, "7", "Stütze"},
        {"only the first colon separates", "B:1:2\n", 0, "B", "1:2"},
        {"an empty first line", "\n", 0, "", ""},
        {"three lines", "Kopf\n  5b\nTräger über Achse 3\n", 0, "  5b", "Träger über Achse 3"},
        {"two lines: the number, no title", "Kopf\n42\n", 1, "42", ""},
        {"an over-long title line stays one line", "9:" + std::string(150, 'x') + "\n", 0, "9",
         std::string(50, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.content), c.result);
        EXPECT_EQ(Position_Number(), c.number);
        EXPECT_EQ(Position_Title(), c.title);
    }
    EXPECT_EQ(Read_Position_File(folder.file("missing.TXT").c_str()), 1);
    EXPECT_STREQ(Position_Number(), "");
}

// Only a regular file is read: a FIFO (which has no writer and would hold
// the run), a device or a folder under the name counts as no title file.
TEST_F(PositionInfo, ANameThatIsNoRegularFileIsNotRead) {
    struct Case {
        const char* what;
        bool (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"a device", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }},
        {"a folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file(std::string("POS1_0") + std::to_string(&c - cases) + ".TXT");
        ASSERT_TRUE(c.make(path));
        ASSERT_TRUE(folder.write("earlier.TXT", "5:Vorher\n"));
        ASSERT_EQ(Read_Position_File(folder.file("earlier.TXT").c_str()), 0);
        EXPECT_EQ(Read_Position_File(path.c_str()), 1);
        EXPECT_STREQ(Position_Number(), "");
        EXPECT_STREQ(Position_Title(), "");
    }
}

TEST_F(PositionInfo, TheFileStandsBesideTheFirstFourCharactersOfThePrefix) {
    ASSERT_TRUE(folder.write("POS1_07.TXT", "3:Unterzug\n"));
    Set_Title_File_Name("_07.TXT");
    EXPECT_EQ(Read_Position_Info((folder.path() + "/POS12345").c_str()), 0);
    EXPECT_STREQ(Position_Number(), "3");
    EXPECT_STREQ(Position_Title(), "Unterzug");
    // A prefix of fewer than four characters is taken whole.
    ASSERT_TRUE(folder.write("AB_07.TXT", "4:Kurz\n"));
    EXPECT_EQ(Read_Position_Info((folder.path() + "/AB").c_str()), 0);
    EXPECT_STREQ(Position_Title(), "Kurz");
}

}  // namespace
