// The files of one run as one set: all go under their names or none, a
// member that fails keeps every old file, and a run killed between the
// renames is finished by the next run, one killed before its journal was
// complete rolled back.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "base/run_file_set.h"
#include "base/work_path.h"
#include "platform/os/os.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::File_Content;
using platform_test::Make_Socket;
using platform_test::EnvironmentOverride;
using platform_test::TempFolder;

// The names in a folder, sorted.
std::vector<std::string> Names_In(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The member a test's hook blocks.
std::string blocked_name;

const char* const kNames[] = {"POS1_01.VUZ", "POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF"};

class RunFileSet : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        for (const char* name : kNames) ASSERT_TRUE(folder.write(name, std::string("old ") + name + "\n"));
    }
    void TearDown() override {
        Run_Set_Abandon();
        Set_Run_Set_End_Before_Rename(-1);
        Set_Run_Set_Before_Rename(nullptr);
        Set_Run_Set_Lock_Wait_Ms(30000);
    }
    // Writes every member anew within an open set; the result of the last
    // finish. The failing member's file descriptor is closed under its
    // stream, so its write fails when the stream is finished.
    int Write_Members(const char* failing = nullptr) {
        int finished = 1;
        for (const char* name : kNames) {
            FileReplace replace;
            FILE* file = File_Replace_Open(&replace, folder.file(name).c_str());
            if (file == nullptr) return 0;
            std::fprintf(file, "new %s\n", name);
            if (failing != nullptr && std::string(name) == failing) close(fileno(file));
            finished = Run_Set_Finish_Member(&replace);
        }
        return finished;
    }
    // A run that writes every member anew (claiming `claimed` too, when
    // given) and is killed right before rename n + 1 of its commit; true
    // when it ended there as a kill ends it.
    bool Commit_Killed_Before_Rename(int n, const char* claimed = nullptr) {
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            Set_Run_Set_End_Before_Rename(n);
            Run_Set_Open();
            if (claimed != nullptr) Run_Set_Claim(claimed);
            Write_Members();
            Run_Set_Commit();
            _exit(1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // "old" or "new" when every member is of that run, else "mixed".
    std::string Set_State() const {
        int old_count = 0, new_count = 0;
        for (const char* name : kNames) {
            const std::string text = File_Content(folder.file(name));
            old_count += text == std::string("old ") + name + "\n";
            new_count += text == std::string("new ") + name + "\n";
        }
        if (old_count == 4) return "old";
        if (new_count == 4) return "new";
        return "mixed";
    }
    std::vector<std::string> Names() const { return folder.names(); }
    std::vector<std::string> Member_Names() const { return {"POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF", "POS1_01.VUZ"}; }
};

TEST_F(RunFileSet, ACommittedSetPutsEveryMemberUnderItsNameAndLeavesNothingElse) {
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    // Nothing is under its name before the commit.
    EXPECT_EQ(Set_State(), "old");
    EXPECT_EQ(Run_Set_Commit(), 1);
    EXPECT_EQ(Set_State(), "new");
    EXPECT_EQ(Names(), Member_Names());
    EXPECT_EQ(Run_Set_Is_Open(), 0);
}

// A drawing of an earlier run that this run does not draw goes with the
// commit: no file of another run stays beside the new ones.
TEST_F(RunFileSet, ANameOfTheSetThisRunDoesNotWriteGoesWithTheCommit) {
    ASSERT_TRUE(folder.write("POS1001c.SPF", "an earlier run's drawing\n"));
    ASSERT_TRUE(folder.write("other.SPF", "not of the set\n"));
    Run_Set_Open();
    Run_Set_Claim(folder.file("POS1001c.SPF").c_str());
    for (const char* name : kNames) Run_Set_Claim(folder.file(name).c_str());
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(File_Content(folder.file("POS1001c.SPF")), "an earlier run's drawing\n");
    EXPECT_EQ(Run_Set_Commit(), 1);
    EXPECT_EQ(Set_State(), "new");
    std::vector<std::string> names = Member_Names();
    names.push_back("other.SPF");
    EXPECT_EQ(Names(), names);
}

// Only a file an earlier run may have written goes as a stale drawing: a
// link, a FIFO or a folder under the drawing's name is none of the
// program's and stays.
TEST_F(RunFileSet, AStaleDrawingGoesOnlyWhenItIsAFileOfTheRuns) {
    for (const char* what : {"a link", "a FIFO", "a folder"}) {
        SCOPED_TRACE(what);
        const std::string stale = folder.file("POS1001c.SPF");
        ASSERT_TRUE(folder.write("target", "the user's\n"));
        const std::string kind = what;
        ASSERT_EQ(kind == "a link" ? symlink(folder.file("target").c_str(), stale.c_str())
                  : kind == "a FIFO" ? mkfifo(stale.c_str(), 0600)
                                     : mkdir(stale.c_str(), 0700),
                  0);
        Run_Set_Open();
        Run_Set_Claim(stale.c_str());
        for (const char* name : kNames) Run_Set_Claim(folder.file(name).c_str());
        ASSERT_EQ(Write_Members(), 1);
        EXPECT_EQ(Run_Set_Commit(), 1);
        EXPECT_EQ(Set_State(), "new");
        struct stat info;
        EXPECT_EQ(lstat(stale.c_str(), &info), 0);
        EXPECT_EQ(File_Content(folder.file("target")), "the user's\n");
        std::filesystem::remove_all(stale);
        std::filesystem::remove(folder.file("target"));
        EXPECT_EQ(Names(), Member_Names());
    }
}

TEST_F(RunFileSet, AMemberThatFailsKeepsEveryOldFile) {
    Run_Set_Open();
    Write_Members("POS1001a.SPF");
    EXPECT_EQ(Run_Set_Commit(), 0);
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(Set_State(), "old");
    EXPECT_EQ(Names(), Member_Names());
}

TEST_F(RunFileSet, AnAbandonedSetKeepsEveryOldFile) {
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    Run_Set_Abandon();
    EXPECT_EQ(Set_State(), "old");
    EXPECT_EQ(Names(), Member_Names());
}

TEST_F(RunFileSet, WithoutAnOpenSetAMemberGoesUnderItsNameAtOnce) {
    FileReplace replace;
    FILE* file = File_Replace_Open(&replace, folder.file("POS1_01.VUZ").c_str());
    ASSERT_NE(file, nullptr);
    std::fputs("alone\n", file);
    EXPECT_EQ(Run_Set_Finish_Member(&replace), 1);
    EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "alone\n");
}

// A run killed before each rename of its commit (the child process ends
// there, as a kill would end it): the folder may be mixed until the next
// run, which finishes the set from the journal; nothing of the killed run
// is left.
TEST_F(RunFileSet, ARunKilledBetweenTheRenamesIsFinishedByTheNextRun) {
    for (int kill_before = 0; kill_before < 4; ++kill_before) {
        SCOPED_TRACE("killed before rename " + std::to_string(kill_before + 1));
        SetUp();
        ASSERT_TRUE(folder.write("POS1001c.SPF", "an earlier run's drawing\n"));
        ASSERT_TRUE(Commit_Killed_Before_Rename(kill_before, folder.file("POS1001c.SPF").c_str()));
        EXPECT_EQ(Set_State(), kill_before == 0 ? "old" : "mixed");
        EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 1);
        EXPECT_EQ(Set_State(), "new");
        Remove_Stale_Own_Temps(folder.path().c_str(), "gk", 0);
        EXPECT_EQ(Names(), Member_Names());
    }
}

// A set whose rename fails in the next run too (here a folder stands under
// a member's name) keeps its journal and its new files through that run's
// start-up clean-up, so that the run after finishes it once the name is free.
TEST_F(RunFileSet, ASetThatCannotBeFinishedYetKeepsItsNewFilesForTheRunAfter) {
    ASSERT_TRUE(Commit_Killed_Before_Rename(0));
    const std::string blocked = folder.file("POS1001a.SPF");
    std::filesystem::remove(blocked);
    std::filesystem::create_directories(blocked + "/in the way");

    Set_Work_Path(folder.file("POS1").c_str());
    Remove_Stale_Run_Files();
    EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "new POS1_01.VUZ\n");
    EXPECT_GT(Names().size(), 5u) << "the journal and the blocked member's new file stay";

    std::filesystem::remove_all(blocked);
    Remove_Stale_Run_Files();
    Reset_Work_Path_State();
    EXPECT_EQ(Set_State(), "new");
    EXPECT_EQ(Names(), Member_Names());
}

// A run killed while its journal was written (no last line): the next run
// removes the journal and the new files, the old set stays.
TEST_F(RunFileSet, ARunKilledBeforeItsJournalWasCompleteIsRolledBack) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Run_Set_Open();
        Write_Members();
        // The journal as a kill in its writing leaves it: the members' new
        // files are made and synced, the journal's last line is missing.
        char journal[kWorkPathMax + 1];
        const int fd = Create_Own_Temp_File(folder.path().c_str(), "gkj", journal);
        const std::string text = "gelenkanschl run file set 1\n";
        if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GT(Names().size(), 4u);
    EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 0);
    Remove_Stale_Own_Temps(folder.path().c_str(), "gk", 0);
    EXPECT_EQ(Set_State(), "old");
    EXPECT_EQ(Names(), Member_Names());
}

// A journal left by a run that is gone is read back as it is found: torn,
// damaged, copied or edited by hand. It is acted on only when every name in
// it is one of one set of list and drawings in its folder and every new file
// is its own process's; any other journal is refused whole: it stays, one
// line on the standard error stream names it, and no file is touched. The
// journal's folder is "work" below the test's folder; there lie the input,
// the title file, a user's file, another component's input and list, and a
// new file of another process, and beside it a file "x" and a new file that
// no name of the journal may reach.
TEST(RunFileSetRecovery, AJournalIsActedOnOnlyWhenItNamesOneSetOfItsOwn) {
    // A process id no process has (beyond any pid_max): the journal's run is gone.
    const std::string journal = "gkj999999999_abcdef.TMP";
    const std::string fresh = "gk999999999_aaaaaa.TMP";
    const std::string foreign = "gk999999998_bbbbbb.TMP";  // another process's new file
    const std::string list = fresh + "\tPOS1_01.VUZ\n";     // the journal's sound first line
    enum Outcome { finished, refused, rolled_back };
    struct Case {
        const char* what;
        std::string lines;  // after the head; '@' stands for the test's folder
        Outcome outcome;
    };
    const Case cases[] = {
        {"a sound journal", list + "end\n", finished},
        {"a sound journal removing a drawing", list + "-\tPOS1001c.SPF\nend\n", finished},
        {"a rename up a folder", fresh + "\t../x\nend\n", refused},
        {"a removal up a folder", list + "-\t../x\nend\n", refused},
        {"a rename to an absolute name", fresh + "\t@/x\nend\n", refused},
        {"a removal of an absolute name", list + "-\t@/x\nend\n", refused},
        {"a new file from up a folder", "../" + fresh + "\tPOS1_01.VUZ\nend\n", refused},
        {"a rename onto the folder above", fresh + "\t..\nend\n", refused},
        {"a removal of the folder above", list + "-\t..\nend\n", refused},
        {"a removal of the folder itself", list + "-\t.\nend\n", refused},
        {"a name with a folder in it", fresh + "\tsub/POS1_01.VUZ\nend\n", refused},
        {"a name cut by a null byte", fresh + std::string("\0x", 2) + "\tPOS1_01.VUZ\nend\n", refused},
        {"a removal of a folder in it", list + "-\tsub\nend\n", refused},
        // The user's input is never removed or replaced, nor the title file,
        // nor any other file of the folder.
        {"a removal of the input", "-\tPOS1_01.INP\n" + list + "end\n", refused},
        {"a removal of the input alone", "-\tPOS1_01.INP\nend\n", refused},
        {"the input replaced by another process's new file", foreign + "\tPOS1_01.INP\nend\n", refused},
        {"the input replaced by the journal's own new file", list + fresh + "\tPOS1_01.INP\nend\n", refused},
        {"the input as the new file", "POS1_01.INP\tPOS1_01.VUZ\nend\n", refused},
        {"the journal as the new file", journal + "\tPOS1_01.VUZ\nend\n", refused},
        {"a removal of the title file", list + "-\tPOS1_01.TXT\nend\n", refused},
        {"a removal of a user's file", list + "-\tnotes.doc\nend\n", refused},
        {"a removal of another component's input", list + "-\tPOS1_02.INP\nend\n", refused},
        {"a removal of another component's list", list + "-\tPOS1_02.VUZ\nend\n", refused},
        {"a drawing of another prefix", list + "-\tPOS20001.SPF\nend\n", refused},
        {"drawings of two positions", list + "-\tPOS10005.SPF\n-\tPOS1002a.SPF\nend\n", refused},
        // The typified connections' page files 0000 to 0004 are of every
        // set of the prefix.
        {"a typified page beside a drawing", list + "-\tPOS10003.SPF\n-\tPOS1001c.SPF\nend\n", finished},
        {"a name twice", list + "-\tPOS1_01.VUZ\nend\n", refused},
        // The list renamed from a new file another process made.
        {"another process's new file as the list", foreign + "\tPOS1_01.VUZ\nend\n", refused},
        {"a line without its tab", list + "POS1001c.SPF\nend\n", refused},
        // No commit removes a list, nor writes a new file after a removal,
        // nor a name longer than a file name can be.
        {"a removal of a list alone", "-\tPOS1_02.VUZ\nend\n", refused},
        {"a removal of another prefix's list and drawing", "-\tPOS2_01.VUZ\n-\tPOS20001.SPF\nend\n", refused},
        {"a new file after a removal", "-\tPOS1001c.SPF\n" + list + "end\n", refused},
        {"a name longer than a file name", fresh + "\t" + std::string(252, 'P') + "_01.VUZ\nend\n", refused},
        {"lines after the end", list + "end\n-\tPOS1001c.SPF\n", refused},
        // What a kill while the journal was written leaves is rolled back:
        // the journal goes, no name of the set is touched.
        {"a journal cut after the head", "", rolled_back},
        {"a journal cut in a line", fresh + "\tPOS1_0", rolled_back},
        {"a journal without its end", list, rolled_back},
        // A torn journal naming what is not of the set is refused all the same.
        {"a torn journal removing the input", "-\tPOS1_01.INP\n" + list, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder top;
        ASSERT_TRUE(top.write("x", "outside\n"));
        ASSERT_TRUE(top.write(fresh, "outside new\n"));
        const std::vector<std::pair<std::string, std::string>> files = {
            {"POS1_01.INP", "input\n"},       {"POS1_01.TXT", "title\n"},
            {"POS1_01.VUZ", "old list\n"},    {"POS1001c.SPF", "old drawing\n"},
            {"POS1_02.INP", "input 2\n"},     {"POS1_02.VUZ", "list 2\n"},
            {"POS20001.SPF", "drawing 2\n"},  {"POS10001.SPF", "drawing 1\n"},
            {"notes.doc", "the user's\n"},    {fresh, "new list\n"},
            {foreign, "another run's\n"},
        };
        for (const auto& [name, text] : files) ASSERT_TRUE(top.write("work/" + name, text));
        ASSERT_EQ(mkdir(top.file("work/sub").c_str(), 0700), 0);
        std::string lines = c.lines;
        if (lines.find('@') != std::string::npos) lines.replace(lines.find('@'), 1, top.path());
        const std::string text = "gelenkanschl run file set 1\n" + lines;
        ASSERT_TRUE(top.write("work/" + journal, text));

        testing::internal::CaptureStderr();
        const int done = Run_Set_Recover(top.file("work").c_str());
        const std::string errors = testing::internal::GetCapturedStderr();

        EXPECT_EQ(done, c.outcome == finished ? 1 : 0);
        EXPECT_EQ(File_Content(top.file("x")), "outside\n");
        EXPECT_EQ(File_Content(top.file(fresh)), "outside new\n");
        EXPECT_EQ(top.names(), (std::vector<std::string>{fresh, "work", "x"}));
        struct stat info;
        EXPECT_TRUE(stat(top.file("work/sub").c_str(), &info) == 0 && S_ISDIR(info.st_mode));
        std::vector<std::string> work = {"POS1_01.INP", "POS1_01.TXT", "POS1_02.INP", "POS1_02.VUZ",
                                         "POS10001.SPF", "POS20001.SPF", "notes.doc", "POS1_01.VUZ", foreign,
                                         "sub"};
        if (c.outcome == finished) {
            EXPECT_EQ(File_Content(top.file("work/POS1_01.VUZ")), "new list\n");
            EXPECT_EQ(errors, "");
            if (c.lines.find("POS1001c") == std::string::npos) work.push_back("POS1001c.SPF");
        } else {
            // Nothing is touched: every file as it was, the new file too.
            for (const auto& [name, content] : files) EXPECT_EQ(File_Content(top.file("work/" + name)), content) << name;
            work.push_back("POS1001c.SPF");
            work.push_back(fresh);
            if (c.outcome == refused) {
                work.push_back(journal);
                EXPECT_EQ(File_Content(top.file("work/" + journal)), text);
                EXPECT_NE(errors.find("gelenkanschl: the journal " + top.file("work/" + journal) +
                                      " is not acted on and stays: "),
                          std::string::npos)
                    << errors;
                EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
            } else {
                EXPECT_EQ(errors, "");
            }
        }
        std::sort(work.begin(), work.end());
        EXPECT_EQ(Names_In(top.file("work")), work);
    }
}

// A journal's new file is renamed over the list only when it is what its
// run made: a regular file of this user. A folder, a FIFO or another
// user's file under a new file's name keeps the journal, untouched.
TEST(RunFileSetRecovery, AJournalsNewFileThatIsNoneOfTheRunsIsNeverRenamed) {
    const std::string fresh = "gk999999999_aaaaaa.TMP";
    const std::string text = "gelenkanschl run file set 1\n" + fresh + "\tPOS1_01.VUZ\nend\n";
    struct Case {
        const char* what;
        bool (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }},
        {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"a symbolic link", [](const std::string& p) { return symlink("POS1_01.INP", p.c_str()) == 0; }},
        {"another user's file",
         [](const std::string& p) {
             FILE* f = std::fopen(p.c_str(), "w");
             if (f == nullptr) return false;
             std::fputs("another user's\n", f);
             std::fclose(f);
             return geteuid() == 0 && chown(p.c_str(), 4242, 4242) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_TRUE(folder.write("POS1_01.VUZ", "old list\n"));
        ASSERT_TRUE(folder.write("POS1_01.INP", "input\n"));
        ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP", text));
        if (!c.make(folder.file(fresh))) {
            if (std::string(c.what) == "another user's file") continue;  // only root can give a file away
            FAIL() << "cannot make it";
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 0);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "old list\n");
        EXPECT_EQ(File_Content(folder.file("POS1_01.INP")), "input\n");
        EXPECT_EQ(File_Content(folder.file("gkj999999999_abcdef.TMP")), text);
        EXPECT_EQ(errors, "gelenkanschl: the journal " + folder.file("gkj999999999_abcdef.TMP") +
                              " is not acted on and stays: its new file " + folder.file(fresh) +
                              " is not a regular file of this user; no file was changed by it\n");
        struct stat info;
        EXPECT_EQ(lstat(folder.file(fresh).c_str(), &info), 0);
    }
}

// A line of a refused journal is quoted with its control bytes escaped: the
// terminal shows them, it does not act on them.
TEST(RunFileSetRecovery, ARefusedJournalIsNamedWithItsControlBytesEscaped) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP",
                             "gelenkanschl run file set 1\n-\tPOS1_01.\r\x1b[2JINP\nend\n"));
    testing::internal::CaptureStderr();
    Run_Set_Recover(folder.path().c_str());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("the line \"-\\tPOS1_01.\\r\\x1b[2JINP\""), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\r'), std::string::npos);
    EXPECT_EQ(errors.find('\x1b'), std::string::npos);
}

// The start-up clean-up removes the new files and backup copies of every run
// that is gone, beside a refused journal too; only the new files a journal
// kept for the next run still names stay with it, and those of a refused
// journal's process (nothing it may name is touched).
TEST(RunFileSetRecovery, TheCleanUpOfRunsThatAreGoneIsNeverSkipped) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("POS1_01.VUZ", "old list\n"));
    ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP", "gelenkanschl run file set 1\n-\tPOS1_01.INP\nend\n"));
    ASSERT_TRUE(folder.write("gk999999999_ffffff.TMP", "the refused journal's process's new file\n"));
    ASSERT_TRUE(folder.write("gk999999998_aaaaaa.TMP", "a killed run's new file\n"));
    ASSERT_TRUE(folder.write("gkk999999998_bbbbbb.TMP", "a killed run's backup\n"));
    // A kept journal: its new list cannot go under the name (a folder stands there).
    ASSERT_TRUE(folder.write("gkj999999997_cccccc.TMP",
                             "gelenkanschl run file set 1\ngk999999997_dddddd.TMP\tPOS2_01.VUZ\nend\n"));
    ASSERT_TRUE(folder.write("gk999999997_dddddd.TMP", "a new list still to be renamed\n"));
    ASSERT_TRUE(folder.write("POS2_01.VUZ/in the way", ""));
    // A running process's files stay.
    const std::string own = "gkk" + std::to_string(getpid()) + "_eeeeee.TMP";
    ASSERT_TRUE(folder.write(own, "this run's backup\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Set_Clean_Up(folder.path().c_str()), 2);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("gkj999999999_abcdef.TMP is not acted on and stays"), std::string::npos) << errors;
    EXPECT_NE(errors.find("gkj999999997_cccccc.TMP cannot be finished yet (" + folder.file("POS2_01.VUZ") +
                          " cannot be replaced: Is a directory) and stays for the next run"),
              std::string::npos)
        << errors;
    EXPECT_EQ(Names_In(folder.path()),
              (std::vector<std::string>{"POS1_01.VUZ", "POS2_01.VUZ", "gk999999997_dddddd.TMP",
                                        "gk999999999_ffffff.TMP", "gkj999999997_cccccc.TMP",
                                        "gkj999999999_abcdef.TMP", own}));
}

// A lock file that a run killed while it held the lock left goes with the
// next start-up's clean-up.
TEST(RunFileSetRecovery, ALockFileLeftByAKilledRunGoesWithTheCleanUp) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("gkl.LCK", ""));
    ASSERT_TRUE(folder.write("POS1_01.VUZ", "list\n"));
    Run_Set_Clean_Up(folder.path().c_str());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"POS1_01.VUZ"});
}

// A journal made void by a newer set never puts its older files over it:
// one that a later commit of the same process shares a name with goes with
// that commit, one whose names were written after it goes unread, and of
// two journals of one set the newer is finished.
TEST(RunFileSetRecovery, ANewerSetAlwaysWins) {
    const auto journal_text = [](const std::string& fresh) {
        return "gelenkanschl run file set 1\n" + fresh + "\tPOS1_01.VUZ\nend\n";
    };
    const auto age = [](const std::string& path, int seconds) {
        const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
    };
    {
        SCOPED_TRACE("a list written after the journal");
        TempFolder folder;
        ASSERT_TRUE(folder.write("gk999999999_aaaaaa.TMP", "older list\n"));
        ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP", journal_text("gk999999999_aaaaaa.TMP")));
        ASSERT_TRUE(age(folder.file("gkj999999999_abcdef.TMP"), 60));
        ASSERT_TRUE(folder.write("POS1_01.VUZ", "newer list\n"));
        EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 0);
        EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "newer list\n");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"POS1_01.VUZ"});
    }
    {
        SCOPED_TRACE("two journals of one set");
        TempFolder folder;
        ASSERT_TRUE(folder.write("POS1_01.VUZ", "old list\n"));
        ASSERT_TRUE(age(folder.file("POS1_01.VUZ"), 300));
        ASSERT_TRUE(folder.write("gk999999998_aaaaaa.TMP", "older list\n"));
        ASSERT_TRUE(folder.write("gkj999999998_abcdef.TMP", journal_text("gk999999998_aaaaaa.TMP")));
        ASSERT_TRUE(age(folder.file("gkj999999998_abcdef.TMP"), 120));
        ASSERT_TRUE(folder.write("gk999999999_bbbbbb.TMP", "newer list\n"));
        ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP", journal_text("gk999999999_bbbbbb.TMP")));
        ASSERT_TRUE(age(folder.file("gkj999999999_abcdef.TMP"), 60));
        EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 1);
        EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "newer list\n");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"POS1_01.VUZ"});
    }
}

// Commit and recovery hold the folder's lock: while another process holds it,
// a commit waits, and one that cannot take it within the bound keeps the old
// set, removes its new files and names the lock.
TEST_F(RunFileSet, ACommitThatCannotTakeTheFoldersLockKeepsTheOldSet) {
    const int held = open(folder.file("gkl.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Set_Run_Set_Lock_Wait_Ms(50);
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(Run_Set_Commit(), 0);
    EXPECT_EQ(errno, ETIMEDOUT);
    EXPECT_EQ(Run_Set_Failed_Name(), folder.file("gkl.LCK"));
    EXPECT_EQ(Set_State(), "old");
    std::vector<std::string> names = Member_Names();
    names.push_back("gkl.LCK");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(Names(), names);
    close(held);
    // Free again, the next commit takes it, and removes the lock file.
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(Run_Set_Commit(), 1);
    EXPECT_EQ(Set_State(), "new");
    EXPECT_EQ(Names(), Member_Names());
}

// A start-up that cannot take the lock within the bound says so and leaves
// what it found for a later run.
TEST(RunFileSetRecovery, ARecoveryThatCannotTakeTheFoldersLockLeavesTheJournal) {
    TempFolder folder;
    const std::string journal = "gelenkanschl run file set 1\ngk999999999_aaaaaa.TMP\tPOS1_01.VUZ\nend\n";
    ASSERT_TRUE(folder.write("POS1_01.VUZ", "old list\n"));
    ASSERT_TRUE(folder.write("gk999999999_aaaaaa.TMP", "new list\n"));
    ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP", journal));
    const int held = open(folder.file("gkl.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Set_Run_Set_Lock_Wait_Ms(50);
    int kept = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Set_Recover(folder.path().c_str(), &kept), 0);
    const std::string errors = testing::internal::GetCapturedStderr();
    Set_Run_Set_Lock_Wait_Ms(30000);
    close(held);
    EXPECT_EQ(kept, -1);
    EXPECT_EQ(errors, "gelenkanschl: the lock " + folder.file("gkl.LCK") +
                          " of the folder was not free within 0 s (another run holds it); what runs that are gone "
                          "left there (1 journal) is left for a later run\n");
    EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "old list\n");
    EXPECT_EQ(File_Content(folder.file("gkj999999999_abcdef.TMP")), journal);
    // Free again, the next start-up finishes the set.
    EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 1);
    EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "new list\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"POS1_01.VUZ"});
}

// A lock file that is none of this program's (a link, a folder, a FIFO, a
// socket, a file with something in it) is never taken or removed: the
// clean-up leaves the journal waiting for it and gives the caller the
// reason, whose line names the lock, what it is, what the user can do and
// the journal that waits; a commit fails with the same line and keeps the
// old set.
TEST_F(RunFileSet, ALockFileOfAnotherKindNamesItselfAndKeepsTheOldSet) {
    struct Case {
        const char* what;
        bool (*make)(const std::string& path);
        const char* kind;
    };
    const Case cases[] = {
        {"a link", [](const std::string& p) { return symlink("elsewhere", p.c_str()) == 0; }, "is a symbolic link"},
        {"a folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }, "is a folder"},
        {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "is a FIFO"},
        {"a socket", Make_Socket, "is a socket"},
        {"a file with text", [](const std::string& p) {
             FILE* f = std::fopen(p.c_str(), "w");
             return f != nullptr && std::fputs("mine\n", f) >= 0 && std::fclose(f) == 0;
         },
         "is not empty"},
    };
    const std::string journal = "gelenkanschl run file set 1\ngk999999999_aaaaaa.TMP\tPOS1_01.VUZ\nend\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string lock = folder.file("gkl.LCK");
        ASSERT_TRUE(c.make(lock));
        ASSERT_TRUE(folder.write("gk999999999_aaaaaa.TMP", "a dead run's list\n"));
        ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP", journal));
        int error = 0;
        Run_Set_Clean_Up(folder.path().c_str(), "gelenkanschl", &error);
        EXPECT_NE(error, 0);
        EXPECT_EQ(Run_Set_Lock_Failure(folder.path().c_str(), error),
                  "the lock " + lock + " of the folder " + c.kind +
                      ", not a lock file of this program; remove it; what runs that are gone left there (1 journal) "
                      "waits until then");
        EXPECT_EQ(File_Content(folder.file("gkj999999999_abcdef.TMP")), journal);
        Run_Set_Open();
        ASSERT_EQ(Write_Members(), 1);
        EXPECT_EQ(Run_Set_Commit(), 0);
        EXPECT_EQ(Run_Set_Failed_Name(), lock);
        EXPECT_EQ(Set_State(), "old");
        struct stat info;
        EXPECT_EQ(lstat(lock.c_str(), &info), 0) << "the lock's name is the user's to clear";
        std::filesystem::remove_all(lock);
        // Once it is gone, the next start-up finishes the dead run's set.
        EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 1);
        EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "a dead run's list\n");
        for (const char* name : kNames) ASSERT_TRUE(folder.write(name, std::string("old ") + name + "\n"));
    }
}

// The run waits for the lock once: a commit after a start-up clean-up that
// gave up fails as the clean-up did and keeps the old set; the commit after
// it has the whole wait again.
TEST_F(RunFileSet, AfterAStartUpThatGaveUpOnTheLockTheCommitGivesUpToo) {
    ASSERT_TRUE(folder.write("gk999999999_aaaaaa.TMP", "a dead run's new file\n"));
    const int held = open(folder.file("gkl.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Set_Run_Set_Lock_Wait_Ms(50);
    int error = 0;
    Run_Set_Clean_Up(folder.path().c_str(), "gelenkanschl", &error);
    EXPECT_EQ(error, ETIMEDOUT);
    Set_Run_Set_Before_Rename(nullptr);
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(Run_Set_Commit(), 0);
    EXPECT_EQ(errno, ETIMEDOUT);
    EXPECT_EQ(Set_State(), "old");
    close(held);
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(Run_Set_Commit(), 1);
    EXPECT_EQ(Set_State(), "new");
}

// A set of more than one name that a journal cannot hold (names of no one
// list and its drawings) is never renamed without a journal: the commit
// fails, the old files stay and no new file is left.
TEST(RunFileSetJournal, ASetNoJournalCanHoldIsNotRenamed) {
    TempFolder folder;
    const std::vector<std::string> names = {"notes_a.txt", "notes_b.txt"};
    for (const std::string& name : names) ASSERT_TRUE(folder.write(name, "old\n"));
    Run_Set_Open();
    for (const std::string& name : names) {
        FileReplace replace;
        FILE* file = File_Replace_Open(&replace, folder.file(name).c_str());
        ASSERT_NE(file, nullptr);
        std::fputs("new\n", file);
        ASSERT_EQ(Run_Set_Finish_Member(&replace), 1);
    }
    EXPECT_EQ(Run_Set_Commit(), 0);
    EXPECT_EQ(errno, EINVAL);
    for (const std::string& name : names) EXPECT_EQ(File_Content(folder.file(name)), "old\n");
    EXPECT_EQ(folder.names(), names);
}

// A file the run needs beside the set that could not be written fails the
// open set: the old files stay, and the commit names the file and why.
TEST_F(RunFileSet, AFailedFileBesideTheSetFailsIt) {
    Run_Set_Open();
    Run_Set_Note_File_Failure("/tmp/gkx1_abcdef/POS1XPRT_01.1.TMP", ENOSPC, 1);
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(Run_Set_Commit(), 0);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_STREQ(Run_Set_Failed_File_Text(),
                 "the file /tmp/gkx1_abcdef/POS1XPRT_01.1.TMP could not be written: No space left on device");
    EXPECT_EQ(Set_State(), "old");
    EXPECT_EQ(Names(), Member_Names());
    // The next set starts clean.
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(Run_Set_Commit(), 1);
    EXPECT_STREQ(Run_Set_Failed_File_Text(), "");
}

// A name of the set that is a folder fails the commit before anything is
// renamed: the old set stays whole, and no new file or journal is left.
TEST_F(RunFileSet, ANameOfTheSetThatIsAFolderKeepsTheOldSetAndLeavesNothing) {
    std::filesystem::remove(folder.file("POS1_01.VUZ"));
    std::filesystem::create_directories(folder.file("POS1_01.VUZ/in the way"));
    for (int run = 0; run < 5; ++run) {
        Run_Set_Open();
        ASSERT_EQ(Write_Members(), 1);
        EXPECT_EQ(Run_Set_Commit(), 0);
        EXPECT_EQ(errno, EISDIR);
        EXPECT_EQ(Run_Set_Failed_Name(), folder.file("POS1_01.VUZ"));
    }
    EXPECT_EQ(Names(), Member_Names());
    EXPECT_EQ(File_Content(folder.file("POS10001.SPF")), "old POS10001.SPF\n");
}

// A journal this process left (a rename failed after others went through)
// goes with its next commit of the set: the next start-up finds nothing to
// put over the newer set.
TEST_F(RunFileSet, AJournalOfAnEarlierCommitGoesWithTheNextOne) {
    // The first commit: three members go under their names, then the last
    // one's rename fails (a folder is put under its name between the check
    // and the renames, as another program may).
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    blocked_name = folder.file("POS1001b.SPF");
    Set_Run_Set_Before_Rename([](int renamed, const char*) {
        if (renamed != 3) return;
        std::filesystem::remove(blocked_name);
        std::filesystem::create_directories(blocked_name + "/in the way");
    });
    EXPECT_EQ(Run_Set_Commit(), 0);
    Set_Run_Set_Before_Rename(nullptr);
    EXPECT_EQ(Names().size(), 6u) << "the journal and the last member's new file stay";
    std::filesystem::remove_all(blocked_name);
    EXPECT_EQ(Set_State(), "mixed");
    // The second commit writes the set anew, and supersedes the journal.
    Run_Set_Open();
    ASSERT_EQ(Write_Members(), 1);
    EXPECT_EQ(Run_Set_Commit(), 1);
    EXPECT_EQ(Names(), Member_Names());
}

}  // namespace
