// Version texts of the family's programs, read from EXEC/<folder>/VERSION.

#include <gtest/gtest.h>

#include <string>

#include "base/program_version.h"
#include "support/list_capture.h"

namespace {

class ProgramVersion : public ::testing::Test {
protected:
    ScratchFolder exec;
    ScopedEnv env{"EXEC", exec.path().c_str()};
    const char* Read(const std::string& content) {
        EXPECT_TRUE(exec.write("Q8-EC301/VERSION", content));
        return Read_Program_Version("Q8-EC301");
    }
};

TEST_F(ProgramVersion, MarksOfLaterLinesReplaceTheLastTwoCharacters) {
    struct Case { const char* what; std::string content; const char* want; };
    const Case cases[] = {
        {"last mark wins", "3.2.00\n<07\nEintrag\n<12\n", "3.2.12"},
        {"two marks on one line", "3.2.00\nx <07 y <15\n", "3.2.15"},
        {"no line end at the end", "3.2.00", "3.2.00"},
        {"Windows line ends", "3.2.00\r\n<07\r\n", "3.2.07"},
        {"a mark without two characters is no mark", "3.2.00\n<1\n<\n", "3.2.00"},
        {"a text too short for a mark stays", "3\n<07\n", "3"},
        {"empty first line", "\n<07\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* text = Read(c.content);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.want);
    }
}

TEST_F(ProgramVersion, FirstLineKeepsAtMost255Characters) {
    const std::string line(300, 'v');
    const char* text = Read(line + "<zz\n");  // the rest of the long line is no later line
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), std::string(255, 'v'));
}

TEST_F(ProgramVersion, MissingFileOrFolder) {
    EXPECT_EQ(Read_Program_Version("Q8-EC399"), nullptr);
    ScopedEnv no_exec("EXEC", nullptr);
    EXPECT_TRUE(exec.write("Q8-EC301/VERSION", "1.0\n"));
    EXPECT_EQ(Read_Program_Version("Q8-EC301"), nullptr);
}

}  // namespace
