// The files of one run as one set: all go under their names or none, a
// member that fails keeps every old file, and a run killed between the
// renames is finished by the next run, one killed before its journal was
// complete rolled back.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "base/run_file_set.h"
#include "platform/os/os.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::File_Content;
using platform_test::TempFolder;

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
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Set_Run_Set_End_Before_Rename(kill_before);
            Run_Set_Open();
            Run_Set_Claim(folder.file("POS1001c.SPF").c_str());
            Write_Members();
            Run_Set_Commit();
            _exit(1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(Set_State(), kill_before == 0 ? "old" : "mixed");
        EXPECT_EQ(Run_Set_Recover(folder.path().c_str()), 1);
        EXPECT_EQ(Set_State(), "new");
        Remove_Stale_Own_Temps(folder.path().c_str(), "gk", 0);
        EXPECT_EQ(Names(), Member_Names());
    }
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

}  // namespace
