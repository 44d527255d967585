// The files of one run as one set: all go under their names or none, a
// member that fails keeps every old file, and a run killed between the
// renames is finished by the next run, one killed before its journal was
// complete rolled back.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
using platform_test::TempFolder;

// The names in a folder, sorted.
std::vector<std::string> Names_In(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
// damaged or edited by hand. Every name in it stays in the journal's folder,
// and only a new file of the program's own form is renamed; a journal naming
// anything else is refused whole (removed, nothing renamed or removed by
// it). The journal's folder is "work" below the test's folder; beside it lie
// a file "x" and a new file of the program's form that no name of the
// journal may reach.
TEST(RunFileSetRecovery, AJournalsNamesStayInItsFolder) {
    // A process id no process has (beyond any pid_max): the journal's run is gone.
    const std::string journal = "gkj999999999_abcdef.TMP";
    const std::string fresh = "gk999999999_aaaaaa.TMP";
    struct Case {
        const char* what;
        std::string line;  // '@' stands for the test's folder
        int finished;      // what the recovery returns
        const char* list;  // POS1_01.VUZ afterwards
    };
    const Case cases[] = {
        {"a sound journal is finished", fresh + "\tPOS1_01.VUZ", 1, "new list\n"},
        {"a rename up a folder", fresh + "\t../x", 0, "old list\n"},
        {"a removal up a folder", "-\t../x", 0, "old list\n"},
        {"a rename to an absolute name", fresh + "\t@/x", 0, "old list\n"},
        {"a removal of an absolute name", "-\t@/x", 0, "old list\n"},
        {"a new file from up a folder", "../" + fresh + "\tPOS1_01.VUZ", 0, "old list\n"},
        {"a rename onto the folder above", fresh + "\t..", 0, "old list\n"},
        {"a removal of the folder above", "-\t..", 0, "old list\n"},
        {"a removal of the folder itself", "-\t.", 0, "old list\n"},
        {"a name with a folder in it", fresh + "\tsub/POS1_01.VUZ", 0, "old list\n"},
        {"a name cut by a null byte", fresh + std::string("\0x", 2) + "\tPOS1_01.VUZ", 0, "old list\n"},
        // The user's input is no new file of this program: it is never
        // moved over the list.
        {"the user's input as the new file", "POS1_01.INP\tPOS1_01.VUZ", 0, "old list\n"},
        {"the journal as the new file", journal + "\tPOS1_01.VUZ", 0, "old list\n"},
        // A name of the set that is a folder is no file of the set: it stays.
        {"a removal of a folder in it", "-\tsub", 1, "old list\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder top;
        ASSERT_TRUE(top.write("x", "outside\n"));
        ASSERT_TRUE(top.write(fresh, "outside new\n"));
        ASSERT_TRUE(top.write("work/POS1_01.INP", "input\n"));
        ASSERT_TRUE(top.write("work/POS1_01.VUZ", "old list\n"));
        ASSERT_TRUE(top.write("work/" + fresh, "new list\n"));
        ASSERT_EQ(mkdir(top.file("work/sub").c_str(), 0700), 0);
        std::string line = c.line;
        if (line.find('@') != std::string::npos) line.replace(line.find('@'), 1, top.path());
        ASSERT_TRUE(top.write("work/" + journal, "gelenkanschl run file set 1\n" + line + "\nend\n"));

        EXPECT_EQ(Run_Set_Recover(top.file("work").c_str()), c.finished);
        EXPECT_EQ(File_Content(top.file("x")), "outside\n");
        EXPECT_EQ(File_Content(top.file(fresh)), "outside new\n");
        EXPECT_EQ(top.names(), (std::vector<std::string>{fresh, "work", "x"}));
        EXPECT_EQ(File_Content(top.file("work/POS1_01.INP")), "input\n");
        EXPECT_EQ(File_Content(top.file("work/POS1_01.VUZ")), c.list);
        struct stat info;
        EXPECT_TRUE(stat(top.file("work/sub").c_str(), &info) == 0 && S_ISDIR(info.st_mode));
        // The journal is gone either way; a new file it did not rename is
        // left to the clean-up of stale new files.
        std::vector<std::string> work = {"POS1_01.INP", "POS1_01.VUZ", "sub"};
        if (std::string(c.list) == "old list\n") work.push_back(fresh);
        std::sort(work.begin(), work.end());
        EXPECT_EQ(Names_In(top.file("work")), work);
    }
}

}  // namespace
