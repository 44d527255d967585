// Processes started from an argument vector: the three modes, checking,
// ending and waiting, exit codes, and that no shell ever reads our arguments
// and no child is left as a zombie.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <unistd.h>

#include "platform/os/os.h"
#include "support/platform_fixtures.h"

using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

namespace {

// Whether this process still has any child, ended or not (a zombie counts).
bool Has_Children() {
    int status;
    return waitpid(-1, &status, WNOHANG) != -1 || errno != ECHILD;
}

// Polls until the condition holds or about five seconds have passed.
template <class Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TEST(SpawnWait, ReturnsTheExitCode) {
    struct Case { const char* what; const char* script; int want; };
    const Case cases[] = {
        {"success", "exit 0", 0},
        {"failure status", "exit 3", 3},
        {"ended by SIGKILL: 128 + 9", "kill -9 $$", 137},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* argv[] = {"sh", "-c", c.script, nullptr};
        EXPECT_EQ(KSVSpawnv(0, "/bin/sh", argv), c.want);
    }
    const char* true_argv[] = {"true", nullptr};
    EXPECT_EQ(KSVSpawnv(0, "/bin/true", true_argv), 0);
    EXPECT_EQ(KSVSpawnv(0, "/bin/true", nullptr), 0) << "no vector: the program alone";
    EXPECT_FALSE(Has_Children());
}

TEST(SpawnWait, AProgramThatCannotStartGivesMinusOne) {
    const char* argv[] = {"none", nullptr};
    EXPECT_EQ(KSVSpawnv(0, "/nonexistent/program", argv), -1);
    EXPECT_EQ(KSVSpawnv(0, nullptr, argv), -1);
    EXPECT_EQ(KSVSpawnv(0, "", argv), -1);
    EXPECT_EQ(KSVSpawnv(2, "/nonexistent/program", argv), -1);
    EXPECT_EQ(KSVSpawnv(1, "/nonexistent/program", argv), -1);
    EXPECT_EQ(KSVSpawnv(7, "/bin/true", nullptr), -1) << "unknown mode starts nothing";
    EXPECT_EQ(KSVSpawnv(0, "true", nullptr), -1) << "no PATH search";
    EXPECT_FALSE(Has_Children());
}

TEST(SpawnWait, AnArgumentWithShellSyntaxArrivesAsOneArgument) {
    TempFolder folder;
    const std::string planted = folder.file("X");
    const std::string argument = "a; touch " + planted;
    const std::string out = folder.file("args.txt");
    // sh runs only the fixed script; it prints how many arguments it got and
    // the first one, which is our text.
    const std::string script = "printf '%s\\n' \"$#\" \"$1\" > '" + out + "'";
    const char* argv[] = {"sh", "-c", script.c_str(), "sh", argument.c_str(), nullptr};
    ASSERT_EQ(KSVSpawnv(0, "/bin/sh", argv), 0);
    EXPECT_EQ(File_Content(out), "1\n" + argument + "\n");
    EXPECT_FALSE(Path_Exists(planted)) << "no shell interpreted the argument";
}

TEST(SpawnDetached, StartsWithoutWaitingAndLeavesNoChild) {
    TempFolder folder;
    const std::string started = folder.file("started");
    const std::string release = folder.file("release");
    const std::string done = folder.file("done");
    // The program waits for a file that the test makes only after mode 1 has
    // returned, so mode 1 cannot have waited for it.
    const std::string script = "touch '" + started + "'; while [ ! -e '" + release + "' ]; do sleep 0.01; done; touch '" +
                               done + "'";
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    ASSERT_EQ(KSVSpawnv(1, "/bin/sh", argv), 0);
    EXPECT_FALSE(Has_Children()) << "the program is not our child";
    ASSERT_TRUE(Eventually([&] { return Path_Exists(started); }));
    EXPECT_FALSE(Path_Exists(done));
    ASSERT_TRUE(folder.write("release", ""));
    EXPECT_TRUE(Eventually([&] { return Path_Exists(done); }));
    EXPECT_FALSE(Has_Children());
}

// This program ignores the file-size limit's signal, so that a write beyond
// the limit fails instead of ending it; a program it starts gets the
// default back in every mode (the shell's "$?" is 128 + 25 when the signal
// ended the inner shell).
TEST(SpawnModes, AStartedProgramGetsTheDefaultFileSizeSignal) {
    Ignore_File_Size_Signal();
    const char* killed_argv[] = {"sh", "-c", "kill -XFSZ $$", nullptr};
    EXPECT_EQ(KSVSpawnv(0, "/bin/sh", killed_argv), 153) << "mode 0";
    const int handle = KSVSpawnv(2, "/bin/sh", killed_argv);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(Wait_KSV_Process(handle), 153) << "mode 2";
    TempFolder folder;
    EXPECT_EQ(Run_Process_To_File("/bin/sh", killed_argv, folder.file("out.txt").c_str()), 153) << "to a file";
    const std::string code = folder.file("code");
    const std::string script = "sh -c 'kill -XFSZ $$'; echo $? > '" + code + ".part'; mv '" + code + ".part' '" +
                               code + "'";
    const char* detached_argv[] = {"sh", "-c", script.c_str(), nullptr};
    ASSERT_EQ(KSVSpawnv(1, "/bin/sh", detached_argv), 0);
    EXPECT_TRUE(Eventually([&] { return Path_Exists(code); }));
    EXPECT_EQ(File_Content(code), "153\n") << "mode 1";
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST(SpawnHandle, RunsUntilTerminatedThenIsGone) {
    const char* argv[] = {"sleep", "30", nullptr};
    const int handle = KSVSpawnv(2, "/bin/sleep", argv);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(CheckKSVProcess(handle, 0), 5);
    EXPECT_NE(TerminateKSVProcess(handle, 0), 0);
    EXPECT_EQ(CheckKSVProcess(handle, 0), 1);
    EXPECT_EQ(TerminateKSVProcess(handle), 0) << "nothing left to stop";
    EXPECT_FALSE(Has_Children()) << "reaped, no zombie";
}

// Whether the process ignores SIGTERM, as the kernel reports it (the mask of
// ignored signals in /proc/<pid>/status; SIGTERM is bit 15 - 1).
bool Ignores_Term(pid_t pid) {
    const std::string status = File_Content("/proc/" + std::to_string(pid) + "/status");
    const size_t at = status.find("SigIgn:\t");
    if (at == std::string::npos) return false;
    const unsigned long long mask = std::stoull(status.substr(at + 8, 16), nullptr, 16);
    return (mask >> (SIGTERM - 1)) & 1;
}

// The program sets its trap and only then tells its pid; the request to end
// reaches a program that ignores it, so only the forced kill can end it.
TEST(SpawnHandle, AProgramThatIgnoresTheRequestToEndIsKilled) {
    TempFolder folder;
    const std::string ready = folder.file("ready");
    const std::string script = "trap '' TERM; echo $$ > '" + ready + ".tmp' && mv '" + ready + ".tmp' '" + ready +
                               "'; exec sleep 30";
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    const int handle = KSVSpawnv(2, "/bin/sh", argv);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(Eventually([&] { return Path_Exists(ready); }));
    const pid_t pid = static_cast<pid_t>(std::stol(File_Content(ready)));
    ASSERT_TRUE(Ignores_Term(pid)) << "the request to end alone cannot end it";

    EXPECT_NE(TerminateKSVProcess(handle), 0);
    EXPECT_EQ(kill(pid, 0), -1) << "killed and reaped";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(Has_Children());
}

TEST(SpawnHandle, AnEndedProgramIsReapedAndKeepsItsExitCode) {
    const char* argv[] = {"sh", "-c", "exit 4", nullptr};
    const int handle = KSVSpawnv(2, "/bin/sh", argv);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(Eventually([&] { return CheckKSVProcess(handle, 0) == 1; }));
    EXPECT_FALSE(Has_Children()) << "the check reaped it";
    EXPECT_EQ(Wait_KSV_Process(handle), 4);
    EXPECT_EQ(Wait_KSV_Process(handle), -1) << "the handle is forgotten after the wait";
}

TEST(SpawnHandle, WaitBlocksUntilTheEnd) {
    const char* argv[] = {"sh", "-c", "sleep 0.2; exit 6", nullptr};
    const int handle = KSVSpawnv(2, "/bin/sh", argv);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(Wait_KSV_Process(handle), 6);
    EXPECT_FALSE(Has_Children());
}

TEST(SpawnHandle, UnknownHandlesAreNotRunning) {
    for (int handle : {-1, 0, 1, getpid()}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(CheckKSVProcess(handle, 0), 1);
        EXPECT_EQ(TerminateKSVProcess(handle), 0);
        EXPECT_EQ(Wait_KSV_Process(handle), -1);
    }
}

TEST(RunToFile, StandardOutputGoesIntoTheFile) {
    TempFolder folder;
    const std::string out = folder.file("protocol.txt");
    ASSERT_TRUE(folder.write("protocol.txt", "old content that must go\n"));
    const char* argv[] = {"sh", "-c", "echo extracted; exit 2", nullptr};
    EXPECT_EQ(Run_Process_To_File("/bin/sh", argv, out.c_str()), 2);
    EXPECT_EQ(File_Content(out), "extracted\n");
    EXPECT_EQ(Run_Process_To_File("/bin/sh", argv, folder.file("missing/x").c_str()), -1);
    EXPECT_EQ(Run_Process_To_File("/nonexistent", argv, out.c_str()), -1);
    EXPECT_EQ(File_Content(out), "extracted\n") << "a program that cannot start leaves the file";
    EXPECT_FALSE(Has_Children());
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"protocol.txt"})) << "no temporary file left";
}

TEST(RunToFile, APlantedLinkUnderTheNameIsReplacedNotFollowed) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("victim.txt", "keep me\n"));
    const std::string out = folder.file("7zprot.txt");
    ASSERT_EQ(symlink(folder.file("victim.txt").c_str(), out.c_str()), 0);
    const char* argv[] = {"sh", "-c", "echo protocol", nullptr};
    EXPECT_EQ(Run_Process_To_File("/bin/sh", argv, out.c_str()), 0);
    EXPECT_EQ(File_Content(folder.file("victim.txt")), "keep me\n");
    EXPECT_EQ(File_Content(out), "protocol\n");
}

}  // namespace
