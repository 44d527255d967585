// The profile manager link: the argument vector of both generations, the
// bounds of the default and filter texts, and the answer file, which is
// trusted only when the manager that was started wrote it. The manager is a
// small script in a program folder of the test's own.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "section/profil_data.h"
#include "section_screen/profile_manager.h"
#include "section/section_lookup.h"
#include "support/platform_fixtures.h"
#include "support/scripted_messages.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

using Args = std::vector<std::string>;

class ProfileManagerLink : public ::testing::Test {
protected:
    TempFolder exec;
    TempFolder temp;
    EnvironmentOverride exec_env{"EXEC", exec.path().c_str()};
    EnvironmentOverride temp_env{"TEMP", temp.path().c_str()};
    EnvironmentOverride display{"DISPLAY", nullptr};
    ScriptedMessages messages;

    void SetUp() override {
        Reset_Profile_Database();
        Reset_Section_Lookup();
        Reset_Profile_Manager_Link();
    }
    void TearDown() override {
        Reset_Profile_Database();
        Reset_Section_Lookup();
        Reset_Profile_Manager_Link();
    }

    // The newer manager: Tubilox.exe marks it as installed, Tubilox is run.
    void Install_Newer(const std::string& body) {
        Write_Script("Tubilox.exe", "exit 0\n");
        Write_Script("Tubilox", body);
        Enable_Profile_Manager_Mode();
        ASSERT_EQ(Profile_Manager_Present(), 1);
    }
    void Install_Older(const std::string& body) { Write_Script("PROFILE", body); }

    // A manager that records its arguments, one per line, in args.txt.
    std::string Recording(const std::string& then = "") const {
        return "printf '%s\\n' \"$0\" \"$@\" > '" + exec.file("args.txt") + "'\n" + then;
    }
    std::string Answering(const std::string& line) const {
        return Recording("printf '" + line + "\\n' > \"$TEMP/PROFIL\"\n");
    }
    Args Recorded() const {
        Args out;
        std::string text = File_Content(exec.file("args.txt"));
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }
    std::string Answer_File() const { return temp.file("PROFIL"); }

private:
    void Write_Script(const std::string& name, const std::string& body) {
        ASSERT_TRUE(exec.write(name, "#!/bin/sh\n" + body));
        ASSERT_EQ(chmod(exec.file(name).c_str(), 0755), 0);
    }
};

TEST_F(ProfileManagerLink, NewerManagerGetsDefaultWithTildesAndFilter) {
    Install_Newer(Answering("IPE300"));
    struct Case {
        const char* what;
        const char* default_name;  // null: none set
        const char* filter;
        Args tail;  // the arguments after the program path
    };
    const Case cases[] = {
        {"default and filter", "HE 280 A", "D", {"TRANSFER", "DEFAULT=HE~280~A", "FILTER=D"}},
        {"no default: FILTER= is the third argument", nullptr, "DKR", {"TRANSFER", "FILTER=DKR"}},
        {"neither", nullptr, nullptr, {"TRANSFER"}},
        {"an empty filter is still passed", "IPE300", "", {"TRANSFER", "DEFAULT=IPE300", "FILTER="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Profile_Manager_Default(c.default_name);
        Set_Profile_Manager_Filter(c.filter);
        Args want = {exec.file("Tubilox")};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Profile_Manager_Arguments(), want);
        const char* chosen = Run_Profile_Manager(1);
        ASSERT_NE(chosen, nullptr);
        EXPECT_STREQ(chosen, "IPE300");
        EXPECT_EQ(Recorded(), want);
    }
}

TEST_F(ProfileManagerLink, OlderManagerGetsTransferOnly) {
    Install_Older(Answering("HE280A"));
    Set_Profile_Manager_Default("HE 280 A");
    Set_Profile_Manager_Filter("D");
    const char* chosen = Run_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "HE280A");
    EXPECT_EQ(Recorded(), (Args{exec.file("PROFILE"), "TRANSFER"}));
}

// The default argument must fit 98 characters with its keyword, the filter
// 271; a longer text is left out rather than cut into another name.
TEST_F(ProfileManagerLink, LongDefaultAndFilterAreLeftOut) {
    Install_Newer(Recording());
    const std::string fits(98 - 8, 'A');     // "DEFAULT=" is 8 characters
    const std::string too_long(98 - 7, 'A');
    const std::string filter_fits(271 - 7, 'D');  // "FILTER=" is 7
    const std::string filter_too_long(271 - 6, 'D');
    struct Case {
        const char* what;
        std::string default_name, filter;
        Args tail;
    };
    const Case cases[] = {
        {"both at their limit", fits, filter_fits, {"TRANSFER", "DEFAULT=" + fits, "FILTER=" + filter_fits}},
        {"default one too long", too_long, "D", {"TRANSFER", "FILTER=D"}},
        {"filter one too long", "IPE300", filter_too_long, {"TRANSFER", "DEFAULT=IPE300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Profile_Manager_Default(c.default_name.c_str());
        Set_Profile_Manager_Filter(c.filter.c_str());
        Args want = {exec.file("Tubilox")};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Profile_Manager_Arguments(), want);
        EXPECT_EQ(Run_Profile_Manager(1), nullptr);  // the recording manager answers nothing
        EXPECT_EQ(Recorded(), want);
    }
}

TEST_F(ProfileManagerLink, AnswerIsTrimmedAndTheFileRemoved) {
    struct Case {
        const char* what;
        const char* line;
        const char* want;  // null: no answer
    };
    const Case cases[] = {
        {"leading and trailing blanks", "   IPE300  ", "IPE300"},
        {"a name with inner blanks keeps them", " HE 280 A", "HE 280 A"},
        {"an empty line is no answer", "   ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Install_Older(Answering(c.line));
        const char* chosen = Run_Profile_Manager(1);
        if (c.want) {
            ASSERT_NE(chosen, nullptr);
            EXPECT_STREQ(chosen, c.want);
        } else {
            EXPECT_EQ(chosen, nullptr);
        }
        EXPECT_FALSE(Path_Exists(Answer_File()));
    }
}

// A long first line is cut at 100 characters, never past the buffer.
TEST_F(ProfileManagerLink, LongAnswerIsBounded) {
    Install_Older(Answering(std::string(300, 'X')));
    const char* chosen = Run_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen), std::string(kProfileManagerResultMax, 'X'));
}

// The answer file has a fixed name in a shared folder: what stands there
// before the manager starts is never taken for its answer.
TEST_F(ProfileManagerLink, PlantedAnswerIsNotRead) {
    Install_Older(Recording());  // a manager that is cancelled: it writes nothing
    ASSERT_TRUE(temp.write("PROFIL", "HE1000M\n"));
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_FALSE(Path_Exists(Answer_File()));
}

TEST_F(ProfileManagerLink, PlantedLinkIsRemovedNotFollowed) {
    Install_Older(Recording());
    ASSERT_TRUE(temp.write("elsewhere", "HE1000M\n"));
    ASSERT_EQ(symlink(temp.file("elsewhere").c_str(), Answer_File().c_str()), 0);
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_FALSE(Path_Exists(Answer_File()));
    EXPECT_EQ(File_Content(temp.file("elsewhere")), "HE1000M\n");
}

// A link that appears under the name while the manager runs is refused and
// left alone; so is a folder.
TEST_F(ProfileManagerLink, LinkOrFolderAsAnswerIsRefused) {
    ASSERT_TRUE(temp.write("elsewhere", "HE1000M\n"));
    Install_Older(Recording("ln -s '" + temp.file("elsewhere") + "' \"$TEMP/PROFIL\"\n"));
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_EQ(File_Content(temp.file("elsewhere")), "HE1000M\n");
    unlink(Answer_File().c_str());

    Install_Older(Recording("mkdir \"$TEMP/PROFIL\"\n"));
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
}

// The answer is read once the manager has ended, however long it took.
TEST_F(ProfileManagerLink, AnswerIsReadOnlyAfterTheManagerEnded) {
    Install_Older(Recording("sleep 0.4\nprintf 'IPE300\\n' > \"$TEMP/PROFIL\"\n"));
    const auto start = std::chrono::steady_clock::now();
    const char* chosen = Run_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "IPE300");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(350));
}

TEST_F(ProfileManagerLink, NothingWithoutManagerOrProgramFolder) {
    ASSERT_TRUE(temp.write("PROFIL", "HE1000M\n"));
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);  // no PROFILE in the program folder
    {
        EnvironmentOverride no_exec("EXEC", nullptr);
        EXPECT_EQ(Run_Profile_Manager(1), nullptr);
        EXPECT_TRUE(Profile_Manager_Arguments().empty());
    }
}

TEST_F(ProfileManagerLink, TransferZeroStartsTheOlderManagerBare) {
    Install_Older(Answering("IPE300"));
    Set_Profile_Manager_Default("IPE300");
    EXPECT_EQ(Run_Profile_Manager(0), nullptr);
    for (int k = 0; k < 100 && Recorded().empty(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Recorded(), (Args{exec.file("PROFILE")}));
}

}  // namespace
