// What a batch run does to the files around it: a list or drawing that
// cannot be written whole leaves the old one, a killed run leaves the old
// list or the complete new one, runs side by side never read each other's
// files, a FIFO or device at the input name is refused at once, the run
// removes exactly the files it made, and a prefix too long for the run's
// file names is refused before anything is computed. And the section
// import's files of an interactive run, which lie apart as a batch run's do.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/run_file_set.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::Make_Socket;
using platform_test::Path_Exists;
using platform_test::TempFolder;

const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

// The long mode (GK_LONG_FILE_TESTS=1 in the environment) repeats the kills,
// the file-size limits and the runs side by side many times over; the
// normal run does a few of each.
bool Long_Mode() {
    const char* on = std::getenv("GK_LONG_FILE_TESTS");
    return on != nullptr && std::string(on) == "1";
}

int Rounds(int normal, int long_mode) { return Long_Mode() ? long_mode : normal; }

std::string Example_File(const char* example, const char* name) {
    return std::string(GK_SOURCE_DIR) + "/examples/" + example + "/" + name;
}

// Copies the example's input and title file into the folder, as the
// component with the File-Id.
void Copy_Example(const char* example, const TempFolder& folder, const std::string& prefix_name, int file_id) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", file_id);
    for (const char* ext : {".INP", ".TXT"}) {
        const std::string target = folder.file(prefix_name + suffix + ext);
        std::filesystem::remove(target);
        std::filesystem::copy_file(Example_File(example, (std::string("POS1_01") + ext).c_str()), target);
    }
}

// Starts the program in batch mode with both output streams into the file
// descriptor; with a file-size limit (bytes, -1 none) every write to a file
// beyond it fails, as on a full disk. The run starts with the system's
// default answer to the limit (a signal that ends the process): the program
// itself has to turn it into a failed write.
pid_t Start_Batch_To(const std::string& prefix, int file_id, int out_fd, long long size_limit) {
    const std::string id = std::to_string(file_id);
    const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
    const pid_t pid = fork();
    if (pid != 0) return pid;
    dup2(out_fd, 1);
    dup2(out_fd, 2);
    close(out_fd);
    if (size_limit >= 0) {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{static_cast<rlim_t>(size_limit), static_cast<rlim_t>(size_limit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    execl(program.c_str(), "gelenkanschl", prefix.c_str(), "0", id.c_str(), "1", "-refresh",
          static_cast<char*>(nullptr));
    _exit(127);
}

// The same with both output streams into the file.
pid_t Start_Batch(const std::string& prefix, int file_id, const std::string& out) {
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = Start_Batch_To(prefix, file_id, fd, -1);
    close(fd);
    return pid;
}

// Waits for the run; its exit code, -1 when a signal ended it, -2 when it
// was still running after the time (it is then killed).
int Wait_Batch(pid_t pid, int seconds = 120) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Run_Batch(const std::string& prefix, int file_id, const std::string& out) {
    return Wait_Batch(Start_Batch(prefix, file_id, out));
}

// A run under a file-size limit; its exit code, and its output in the text.
// The output goes through a pipe, which the limit does not reach.
int Run_Batch_Limited(const std::string& prefix, int file_id, long long size_limit, std::string* output) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -3;
    const pid_t pid = Start_Batch_To(prefix, file_id, ends[1], size_limit);
    close(ends[1]);
    char piece[4096];
    ssize_t n;
    while ((n = read(ends[0], piece, sizeof piece)) > 0) output->append(piece, static_cast<size_t>(n));
    close(ends[0]);
    return Wait_Batch(pid);
}

// The environment of a batch run, with a temporary and user folder of its
// own (apart from the work folder, whose names the tests look at).
struct BatchEnvironment {
    TempFolder user;
    EnvironmentOverride exec{"EXEC", GK_BIN_DIR};
    EnvironmentOverride data{"DATA", GK_SOURCE_DIR "/data"};
    EnvironmentOverride temp{"TEMP", user.path().c_str()};
    EnvironmentOverride dram{"DRAM", user.path().c_str()};
    BatchEnvironment() = default;
};

// The files a run wrote beside its inputs: the names in the folder
// without the inputs and the output capture.
std::vector<std::string> Names_Without(const TempFolder& folder, const std::vector<std::string>& left_out) {
    std::vector<std::string> names = folder.names();
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& n) {
                                   return std::find(left_out.begin(), left_out.end(), n) != left_out.end();
                               }),
                names.end());
    return names;
}

const char* const kDrawings[] = {"POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF"};

// The list and drawings one run alone writes for the example.
struct SoloRun {
    std::string list;
    std::vector<std::string> drawings;
};

SoloRun Solo_Run(const char* example, int file_id = 1) {
    TempFolder folder;
    BatchEnvironment env;
    Copy_Example(example, folder, "POS1", file_id);
    SoloRun run;
    EXPECT_EQ(Run_Batch(folder.file("POS1"), file_id, folder.file("out.txt")), 1);
    EXPECT_EQ(File_Content(folder.file("out.txt")), "");
    char list[32];
    std::snprintf(list, sizeof list, "POS1_%02d.VUZ", file_id);
    run.list = File_Content(folder.file(list));
    for (const char* d : kDrawings) run.drawings.push_back(File_Content(folder.file(d)));
    return run;
}

// A full disk: with an old list and old drawings present, a run whose writes
// fail from the first byte, or from the middle of the list, keeps the old
// list and the old drawings byte for byte, leaves no new file behind and
// says on the standard error stream what it could not write.
TEST(BatchRunFiles, AFailedWriteKeepsTheOldListByteForByte) {
    const SoloRun solo = Solo_Run("fin_plate");
    ASSERT_GT(solo.list.size(), 4000u);
    const std::string old_list = "#CONTENTS\n POS. 1: the old list\n" + std::string(3000, 'x') + "\n";
    const std::string old_drawing = "an old drawing\n";
    std::vector<long long> limits = {0LL, 1024LL, static_cast<long long>(solo.list.size() / 2), 65536LL};
    if (Long_Mode()) {
        // Every 1/40 of the list, and around the drawings' sizes.
        for (int i = 1; i < 40; ++i) limits.push_back(static_cast<long long>(solo.list.size()) * i / 40);
        for (const std::string& d : solo.drawings) limits.push_back(static_cast<long long>(d.size()) / 2);
    }
    for (const long long limit : limits) {
        SCOPED_TRACE("writes fail beyond " + std::to_string(limit) + " bytes");
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example("fin_plate", folder, "POS1", 1);
        ASSERT_TRUE(folder.write("POS1_01.VUZ", old_list));
        for (const char* d : kDrawings) ASSERT_TRUE(folder.write(d, old_drawing));
        std::string errors;
        EXPECT_EQ(Run_Batch_Limited(folder.file("POS1"), 1, limit, &errors), 1);
        EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), old_list);
        // The drawings go with the list: all stay old.
        for (size_t i = 0; i < std::size(kDrawings); ++i) {
            EXPECT_EQ(File_Content(folder.file(kDrawings[i])), old_drawing) << kDrawings[i];
        }
        EXPECT_NE(errors.find("gelenkanschl: cannot write the printed list " + folder.file("POS1_01.VUZ") +
                              ": File too large; a list already under that name is kept\n"),
                  std::string::npos)
            << errors;
        if (limit == 0) {
            EXPECT_NE(errors.find("cannot write the drawing file " + folder.file("POS10001.SPF")), std::string::npos)
                << errors;
        }
        const std::vector<std::string> left = {"POS1_01.INP", "POS1_01.TXT", "POS1_01.VUZ", "POS10001.SPF",
                                               "POS1001a.SPF", "POS1001b.SPF"};
        EXPECT_EQ(Names_Without(folder, left), std::vector<std::string>{});
    }
}

// Starts a batch run whose TEMP is a tmpfs of 256 kB of its own (in a mount
// namespace of the run's own, gone with it) with all but `free_pages` pages
// of 4 kB filled, both output streams into the file. -1 when the machine
// does not allow the mount (no root).
pid_t Start_Batch_With_Full_Temp(const std::string& prefix, const std::string& temp, int free_pages,
                                 const std::string& out) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
    const pid_t pid = fork();
    if (pid == 0) {
        char ready = 1;
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", temp.c_str(), "tmpfs", 0, "size=256k") != 0) {
            ready = 0;
        }
        const int fill = ready ? open((temp + "/fill").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600) : -1;
        const std::string page(4096, 'f');
        for (int i = 0; fill >= 0 && i < 64 - free_pages; ++i) {
            if (write(fill, page.data(), page.size()) != static_cast<ssize_t>(page.size())) break;
        }
        if (fill >= 0) close(fill);
        if (write(ends[1], &ready, 1) != 1 || !ready) _exit(126);
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        setenv("TEMP", temp.c_str(), 1);
        execl(program.c_str(), "gelenkanschl", prefix.c_str(), "0", "1", "1", "-refresh", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    char ready = 0;
    const bool mounted = read(ends[0], &ready, 1) == 1 && ready == 1;
    close(ends[0]);
    if (!mounted) {
        Wait_Batch(pid);
        return -1;
    }
    return pid;
}

// A full TEMP: the section import's files in the run's folder there cannot
// be written (its exchange file, its conversion file or its section input
// file, as the free room allows). The run is a failed run, not a list that
// calls the connection unproven: the old list and drawings stay byte for
// byte, one line names the file and the reason, nothing of the run is left
// in TEMP or beside the prefix.
TEST(BatchRunFiles, AFullTempFailsTheRunAndKeepsTheOldSet) {
    const std::string old_list = "#CONTENTS\n POS. 1: the proven list\n";
    const std::string old_drawing = "an old drawing\n";
    for (const char* example : {"fin_plate", "cleats_bolted", "end_plate", "work"}) {
        SCOPED_TRACE(example);
        std::vector<std::string> named;
        for (int free_pages = 0; free_pages < 3; ++free_pages) {
            SCOPED_TRACE(std::to_string(free_pages) + " pages free");
            TempFolder folder, temp, out_folder;
            BatchEnvironment env;
            Copy_Example(example, folder, "POS1", 1);
            ASSERT_TRUE(folder.write("POS1_01.VUZ", old_list));
            for (const char* d : kDrawings) ASSERT_TRUE(folder.write(d, old_drawing));
            const pid_t pid = Start_Batch_With_Full_Temp(folder.file("POS1"), temp.path(), free_pages,
                                                         out_folder.file("out.txt"));
            if (pid < 0) GTEST_SKIP() << "this machine does not let a test mount a tmpfs";
            EXPECT_EQ(Wait_Batch(pid), 1);
            EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), old_list);
            for (const char* d : kDrawings) EXPECT_EQ(File_Content(folder.file(d)), old_drawing) << d;
            EXPECT_EQ(folder.names(), (std::vector<std::string>{"POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF",
                                                                "POS1_01.INP", "POS1_01.TXT", "POS1_01.VUZ"}));
            EXPECT_EQ(temp.names(), std::vector<std::string>{}) << "the mount is the run's";
            const std::string errors = File_Content(out_folder.file("out.txt"));
            const std::string head = "gelenkanschl: cannot write the printed list " + folder.file("POS1_01.VUZ") +
                                     ": the file " + temp.path() + "/gkx" + std::to_string(pid) + "_";
            const std::string tail = " could not be written: No space left on device; a list already under that "
                                     "name is kept\n";
            ASSERT_EQ(errors.compare(0, head.size(), head), 0) << errors;
            ASSERT_GT(errors.size(), head.size() + tail.size());
            EXPECT_EQ(errors.compare(errors.size() - tail.size(), tail.size(), tail), 0) << errors;
            EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
            const std::string file = errors.substr(head.size() + 7, errors.size() - tail.size() - head.size() - 7);
            named.push_back(file);
        }
        // The exchange file, the conversion file and the section input file
        // each fail a run in turn.
        EXPECT_EQ(named[0].substr(0, 9), "POS1XPRT_") << named[0];
        EXPECT_NE(named[1].find(".GRQ"), std::string::npos) << named[1];
        EXPECT_NE(named[2].find(".QIN"), std::string::npos) << named[2];
    }
}

// A run killed at a random moment leaves the old list or the complete new
// one under the list's name, never a part of either.
TEST(BatchRunFiles, AKilledRunLeavesTheOldOrTheCompleteNewList) {
    const SoloRun solo = Solo_Run("cleats_bolted");
    ASSERT_FALSE(solo.list.empty());
    // How long a whole run takes here: the kills fall within it.
    TempFolder timing;
    long long run_us = 0;
    {
        BatchEnvironment env;
        Copy_Example("cleats_bolted", timing, "POS1", 1);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Run_Batch(timing.file("POS1"), 1, timing.file("out.txt")), 1);
        run_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delay_us(0, run_us);
    const std::string old_list = "#CONTENTS\n POS. 1: the old list\n";
    int old_kept = 0, new_written = 0;
    const int kills = Rounds(12, 500);
    for (int i = 0; i < kills; ++i) {
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example("cleats_bolted", folder, "POS1", 1);
        ASSERT_TRUE(folder.write("POS1_01.VUZ", old_list));
        const long long delay = delay_us(random);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " us");
        const pid_t pid = Start_Batch(folder.file("POS1"), 1, folder.file("out.txt"));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(pid, SIGKILL);
        Wait_Batch(pid);
        const std::string list = File_Content(folder.file("POS1_01.VUZ"));
        EXPECT_TRUE(list == old_list || list == solo.list) << list.size() << " bytes";
        old_kept += list == old_list;
        new_written += list == solo.list;
    }
    EXPECT_EQ(old_kept + new_written, kills);
    if (Long_Mode()) std::printf("%d kills: %d old lists kept, %d new lists\n", kills, old_kept, new_written);
}

// The list and the drawings are one set: a run killed at a random moment,
// with an old list and old drawings present, leaves them all old or all
// new once what it left is finished or rolled back, as the next run does
// first (a kill between the renames leaves the journal that finishes them).
TEST(BatchRunFiles, AKilledRunLeavesTheListAndTheDrawingsOfOneRun) {
    const SoloRun solo = Solo_Run("fin_plate");
    ASSERT_FALSE(solo.list.empty());
    TempFolder timing;
    long long run_us = 0;
    {
        BatchEnvironment env;
        Copy_Example("fin_plate", timing, "POS1", 1);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Run_Batch(timing.file("POS1"), 1, timing.file("out.txt")), 1);
        run_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The later half of the run, where the files are written, gets most kills.
    std::uniform_int_distribution<long long> delay_us(run_us / 3, run_us + run_us / 10);
    const std::string old_list = "#CONTENTS\n POS. 1: the old list\n";
    const std::string old_drawing = "an old drawing\n";
    int all_old = 0, all_new = 0;
    const int kRuns = Rounds(16, 1000);
    for (int i = 0; i < kRuns; ++i) {
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example("fin_plate", folder, "POS1", 1);
        ASSERT_TRUE(folder.write("POS1_01.VUZ", old_list));
        for (const char* d : kDrawings) ASSERT_TRUE(folder.write(d, old_drawing));
        const long long delay = delay_us(random);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " us");
        const pid_t pid = Start_Batch(folder.file("POS1"), 1, folder.file("out.txt"));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(pid, SIGKILL);
        Wait_Batch(pid);
        Run_Set_Recover(folder.path().c_str());
        const std::string list = File_Content(folder.file("POS1_01.VUZ"));
        bool drawings_old = true, drawings_new = true;
        for (size_t d = 0; d < std::size(kDrawings); ++d) {
            const std::string drawing = File_Content(folder.file(kDrawings[d]));
            drawings_old = drawings_old && drawing == old_drawing;
            drawings_new = drawings_new && drawing == solo.drawings[d];
        }
        const bool old_set = list == old_list && drawings_old;
        const bool new_set = list == solo.list && drawings_new;
        EXPECT_TRUE(old_set || new_set) << list.size() << " bytes of list, drawings old " << drawings_old
                                        << ", new " << drawings_new;
        all_old += old_set;
        all_new += new_set;
    }
    EXPECT_EQ(all_old + all_new, kRuns);
    if (Long_Mode()) std::printf("%d kills: %d sets old, %d sets new\n", kRuns, all_old, all_new);
}

// Two runs at once, of one component or of components 1 and 2 of one
// prefix, each leave the list a run alone writes. 50 pairs over the four
// examples, ten pairs at a time.
TEST(BatchRunFiles, RunsSideBySideEachWriteTheListOfARunAlone) {
    std::vector<SoloRun> first, second;
    for (const char* e : kExamples) {
        first.push_back(Solo_Run(e, 1));
        second.push_back(Solo_Run(e, 2));
    }
    constexpr int kPairs = 50;
    constexpr int kAtOnce = 10;
    for (int batch = 0; batch < kPairs; batch += kAtOnce) {
        struct Pair {
            std::unique_ptr<TempFolder> folder;
            int example;
            bool same_component;
            pid_t a, b;
        };
        std::vector<Pair> pairs;
        for (int i = batch; i < batch + kAtOnce; ++i) {
            Pair p{std::make_unique<TempFolder>(), i % 4, (i / 4) % 2 == 0, 0, 0};
            Copy_Example(kExamples[p.example], *p.folder, "POS1", 1);
            Copy_Example(kExamples[p.example], *p.folder, "POS1", 2);
            pairs.push_back(std::move(p));
        }
        // One user and temporary folder for the runs of the batch, as for
        // one user's runs.
        BatchEnvironment env;
        for (Pair& p : pairs) {
            p.a = Start_Batch(p.folder->file("POS1"), 1, p.folder->file("out_a.txt"));
            p.b = Start_Batch(p.folder->file("POS1"), p.same_component ? 1 : 2, p.folder->file("out_b.txt"));
        }
        for (Pair& p : pairs) {
            SCOPED_TRACE(std::string(kExamples[p.example]) + (p.same_component ? ", one component twice"
                                                                                : ", components 1 and 2"));
            EXPECT_EQ(Wait_Batch(p.a), 1);
            EXPECT_EQ(Wait_Batch(p.b), 1);
            EXPECT_EQ(File_Content(p.folder->file("out_a.txt")), "");
            EXPECT_EQ(File_Content(p.folder->file("out_b.txt")), "");
            EXPECT_TRUE(File_Content(p.folder->file("POS1_01.VUZ")) == first[p.example].list);
            if (!p.same_component) {
                EXPECT_TRUE(File_Content(p.folder->file("POS1_02.VUZ")) == second[p.example].list);
            }
            const std::vector<std::string> left = {"POS1_01.INP", "POS1_01.TXT", "POS1_01.VUZ", "POS1_02.INP",
                                                   "POS1_02.TXT", "POS1_02.VUZ", "POS10001.SPF", "POS1001a.SPF",
                                                   "POS1001b.SPF", "out_a.txt", "out_b.txt"};
            EXPECT_EQ(Names_Without(*p.folder, left), std::vector<std::string>{});
        }
    }
}

// Something other than a regular file at the input name is refused at once:
// no wait for a FIFO's writer, no list, one line naming the file.
TEST(BatchRunFiles, AnInputThatIsNoRegularFileIsRefusedAtOnce) {
    struct Case {
        const char* what;
        bool (*make)(const std::string& path);
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "it is not a regular file"},
        {"a device", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; },
         "it is not a regular file"},
        {"a folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }, "it is not a regular file"},
        // A link to nothing, or a loop of links, is a name that stands for
        // a file: not a new connection whose list would replace the old.
        {"a link to nothing", [](const std::string& p) { return symlink((p + ".gone").c_str(), p.c_str()) == 0; },
         "it is a symbolic link to nothing"},
        {"a loop of links", [](const std::string& p) { return symlink(p.c_str(), p.c_str()) == 0; },
         "Too many levels of symbolic links"},
        {"a socket", Make_Socket, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        BatchEnvironment env;
        ASSERT_TRUE(c.make(folder.file("POS1_01.INP")));
        ASSERT_TRUE(folder.write("POS1_01.VUZ", "the old list\n"));
        ASSERT_TRUE(folder.write("POS10001.SPF", "the old drawing\n"));
        TempFolder out_folder;
        const std::string out = out_folder.file("out.txt");
        EXPECT_EQ(Wait_Batch(Start_Batch(folder.file("POS1"), 1, out), 20), 1);
        EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "the old list\n");
        EXPECT_EQ(File_Content(folder.file("POS10001.SPF")), "the old drawing\n");
        EXPECT_EQ(File_Content(out), "gelenkanschl: cannot read the input file " + folder.file("POS1_01.INP") +
                                         ": " + c.reason + "; no list is written\n");
    }
}

// A carriage return or an escape sequence inside a line of the file never
// reaches the terminal: the message names the byte instead.
TEST(BatchRunFiles, AControlByteFromTheFileNeverReachesTheTerminal) {
    std::string input = File_Content(Example_File("fin_plate", "POS1_01.INP"));
    const std::string line = " 1 1 3 1 1.100000\n";
    const size_t at = input.find(line);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, line.size(), " 1 1 3 1 x\r\x1b[2J\x07\n");
    TempFolder folder;
    BatchEnvironment env;
    ASSERT_TRUE(folder.write("POS1_01.INP", input));
    TempFolder out_folder;
    EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, out_folder.file("out.txt")), 1);
    const std::string errors = File_Content(out_folder.file("out.txt"));
    EXPECT_NE(errors.find("cannot read the input file"), std::string::npos) << errors;
    // The first foreign byte is named by its value, the line is not echoed raw.
    EXPECT_NE(errors.find("line 4 holds the byte 0x1B"), std::string::npos) << errors;
    for (const char control : {'\r', '\x1b', '\x07'}) EXPECT_EQ(errors.find(control), std::string::npos);
}

// A list's or a drawing's name that is a folder: each run says so, keeps
// the old set and leaves no file of its own behind.
TEST(BatchRunFiles, AListNameThatIsAFolderKeepsTheOldSetAndLeavesNothing) {
    for (const std::string blocked : {"POS1_01.VUZ", "POS1001a.SPF"}) {
        SCOPED_TRACE(blocked);
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example("fin_plate", folder, "POS1", 1);
        ASSERT_TRUE(folder.write("POS1_01.VUZ", "the old list\n"));
        for (const char* d : kDrawings) ASSERT_TRUE(folder.write(d, "an old drawing\n"));
        std::filesystem::remove(folder.file(blocked));
        ASSERT_TRUE(folder.write(blocked + "/kept", "in the folder\n"));
        const std::string reason = blocked == "POS1_01.VUZ" ? "Is a directory" : folder.file(blocked) + " is a folder";
        for (int run = 0; run < 5; ++run) {
            TempFolder out_folder;
            EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, out_folder.file("out.txt")), 1);
            EXPECT_EQ(File_Content(out_folder.file("out.txt")),
                      "gelenkanschl: cannot write the printed list " + folder.file("POS1_01.VUZ") + ": " + reason +
                          "; a list already under that name is kept\n");
        }
        if (blocked != "POS1_01.VUZ") {
            EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "the old list\n");
        }
        for (const char* d : kDrawings) {
            if (d != blocked) {
                EXPECT_EQ(File_Content(folder.file(d)), "an old drawing\n") << d;
            }
        }
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF",
                                                            "POS1_01.INP", "POS1_01.TXT", "POS1_01.VUZ"}));
        EXPECT_EQ(File_Content(folder.file(blocked + "/kept")), "in the folder\n");
    }
}

// Many runs of one File-Id side by side while the input is replaced all the
// time by one of two examples: the list and drawings the folder holds at the
// end are one run's (those a run alone writes for one of the two inputs),
// and nothing else is left.
TEST(BatchRunFiles, ManyRunsSideBySideWhileTheInputChangesLeaveOneRunsSet) {
    const char* const inputs[2] = {"fin_plate", "end_plate"};
    const char* const names[] = {"POS1_01.VUZ", "POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF", "POS1001c.SPF"};
    std::vector<std::string> sets[2];
    // Each input with the one title file the runs read (the first example's).
    for (int e = 0; e < 2; ++e) {
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example(inputs[0], folder, "POS1", 1);
        ASSERT_TRUE(folder.write("POS1_01.INP", File_Content(Example_File(inputs[e], "POS1_01.INP"))));
        ASSERT_EQ(Run_Batch(folder.file("POS1"), 1, folder.file("out.txt")), 1);
        for (const char* n : names) sets[e].push_back(Path_Exists(folder.file(n)) ? File_Content(folder.file(n)) : "-");
    }
    ASSERT_NE(sets[0], sets[1]);
    const int rounds = Rounds(1, 10);
    const int runs = Rounds(40, 200);
    int mixed = 0, second = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example(inputs[0], folder, "POS1", 1);
        std::string texts[2];
        for (int e = 0; e < 2; ++e) texts[e] = File_Content(Example_File(inputs[e], "POS1_01.INP"));
        std::vector<pid_t> started;
        std::atomic<bool> done{false};
        // The input is replaced every 2 ms, by a rename, so a run reads one whole file.
        std::thread changer([&] {
            for (int i = 0; !done; ++i) {
                folder.write("next.tmp", texts[i % 2]);
                std::rename(folder.file("next.tmp").c_str(), folder.file("POS1_01.INP").c_str());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        TempFolder out_folder;
        for (int r = 0; r < runs; ++r) {
            started.push_back(Start_Batch(folder.file("POS1"), 1, out_folder.file("out" + std::to_string(r))));
        }
        for (const pid_t pid : started) EXPECT_EQ(Wait_Batch(pid), 1);
        done = true;
        changer.join();
        for (int r = 0; r < runs; ++r) EXPECT_EQ(File_Content(out_folder.file("out" + std::to_string(r))), "");
        std::vector<std::string> set;
        for (const char* n : names) set.push_back(Path_Exists(folder.file(n)) ? File_Content(folder.file(n)) : "-");
        const bool one_runs = set == sets[0] || set == sets[1];
        std::string whose;  // for each name: the input it was written from, '?' for neither
        for (size_t n = 0; n < set.size(); ++n) {
            whose += std::string(" ") + names[n] + (set[n] == sets[0][n]   ? (set[n] == sets[1][n] ? ":both" : ":0")
                                                   : set[n] == sets[1][n] ? ":1"
                                                                          : ":?");
        }
        EXPECT_TRUE(one_runs) << whose;
        mixed += !one_runs;
        second += set == sets[1];
        std::vector<std::string> left;
        for (const std::string& n : folder.names()) {
            if (n != "POS1_01.INP" && n != "POS1_01.TXT" &&
                std::find(std::begin(names), std::end(names), n) == std::end(names)) {
                left.push_back(n);
            }
        }
        EXPECT_EQ(left, std::vector<std::string>{});
    }
    if (Long_Mode()) {
        std::printf("%d rounds of %d runs side by side: %d mixed sets, %d of the first input, %d of the second\n",
                    rounds, runs, mixed, rounds - mixed - second, second);
    }
}

// What a killed run leaves (its new list file beside the prefix, its folder
// of section files in TEMP) is removed by the next run there; those of a
// process that still runs (this test's) and files of other names stay.
TEST(BatchRunFiles, TheNextRunRemovesWhatAKilledRunLeft) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string dead = std::to_string(child), self = std::to_string(getpid());
    TempFolder folder;
    BatchEnvironment env;
    Copy_Example("fin_plate", folder, "POS1", 1);
    const TempFolder& temp = env.user;
    for (const std::string& name :
         std::vector<std::string>{"gk" + dead + "_Ab3dEf.TMP", "gks" + dead + "_Ab3dEf.TMP",
                                  "gkk" + dead + "_Ab3dEf.TMP", "gk" + self + "_Ab3dEf.TMP",
                                  "gkk" + self + "_Ab3dEf.TMP", std::string("gkAb3dEf.TMP"),
                                  std::string("notes.TMP")}) {
        ASSERT_TRUE(folder.write(name, "left\n"));
    }
    for (const std::string& name : std::vector<std::string>{"gkx" + dead + "_Ab3dEf", "gkx" + self + "_Ab3dEf"}) {
        ASSERT_EQ(mkdir(temp.file(name).c_str(), 0700), 0);
        ASSERT_TRUE(temp.write(name + "/POS1_01." + dead + ".QIN", "left\n"));
    }
    ASSERT_TRUE(temp.write("gkx" + dead + "_Ab3dEf.TMP", "left\n"));
    EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, folder.file("out.txt")), 1);
    EXPECT_EQ(File_Content(folder.file("out.txt")), "");
    const std::vector<std::string> inputs = {"POS1_01.INP", "POS1_01.TXT", "POS1_01.VUZ", "POS10001.SPF",
                                             "POS1001a.SPF", "POS1001b.SPF", "out.txt"};
    std::vector<std::string> left = {"gk" + self + "_Ab3dEf.TMP", "gkk" + self + "_Ab3dEf.TMP", "gkAb3dEf.TMP",
                                     "notes.TMP"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Names_Without(folder, inputs), left);
    EXPECT_FALSE(Path_Exists(temp.file("gkx" + dead + "_Ab3dEf")));
    EXPECT_TRUE(Path_Exists(temp.file("gkx" + self + "_Ab3dEf/POS1_01." + dead + ".QIN")));
    EXPECT_TRUE(Path_Exists(temp.file("gkx" + dead + "_Ab3dEf.TMP"))) << "a file under a folder's name";
}

// A length far beyond any connection (the main beam's flange width of the
// fin-plate example at 1e10 and 1e29 mm) ends the run with a list or a
// message: the labels of the drawings are searched for within the page,
// not along the whole length.
TEST(BatchRunFiles, AHugeLengthEndsTheRun) {
    const std::string input = File_Content(Example_File("fin_plate", "POS1_01.INP"));
    const std::string width = " 1 5 400.000000 8.600000 180.000000";
    const size_t at = input.find(width);
    ASSERT_NE(at, std::string::npos);
    for (const char* huge : {"1e10", "1e29"}) {
        SCOPED_TRACE(huge);
        TempFolder folder;
        BatchEnvironment env;
        std::string changed = input;
        changed.replace(at, width.size(), std::string(" 1 5 400.000000 8.600000 ") + huge);
        ASSERT_TRUE(folder.write("POS1_01.INP", changed));
        TempFolder out_folder;
        EXPECT_EQ(Wait_Batch(Start_Batch(folder.file("POS1"), 1, out_folder.file("out.txt")), 60), 1);
        EXPECT_TRUE(Path_Exists(folder.file("POS1_01.VUZ")) || !File_Content(out_folder.file("out.txt")).empty());
    }
}

// A FIFO at the position title file's name is not waited for: the run
// writes its list without a title, as without a title file.
TEST(BatchRunFiles, ATitleFileThatIsAFifoIsNotWaitedFor) {
    TempFolder folder;
    BatchEnvironment env;
    Copy_Example("fin_plate", folder, "POS1", 1);
    std::filesystem::remove(folder.file("POS1_01.TXT"));
    EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, folder.file("out.txt")), 1);
    const std::string without_title = File_Content(folder.file("POS1_01.VUZ"));
    ASSERT_FALSE(without_title.empty());
    std::filesystem::remove(folder.file("POS1_01.VUZ"));
    ASSERT_EQ(mkfifo(folder.file("POS1_01.TXT").c_str(), 0600), 0);
    TempFolder out_folder;
    EXPECT_EQ(Wait_Batch(Start_Batch(folder.file("POS1"), 1, out_folder.file("out.txt")), 20), 1);
    EXPECT_EQ(File_Content(out_folder.file("out.txt")), "");
    EXPECT_TRUE(File_Content(folder.file("POS1_01.VUZ")) == without_title);
}

// The section import's files lie in the run's own folder: the names
// "_NN.QIN", "_NN.XPR" and "_NN.GRQ" beside the prefix, and the conversion
// file's name under the first four characters of a longer prefix's name
// (another, shorter prefix's), are the user's, and a run leaves them as
// they were.
TEST(BatchRunFiles, TheRunRemovesExactlyTheFilesItMade) {
    for (const char* name : {"POS1", "POSITION1"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example("end_plate", folder, name, 1);
        const std::string prefix = name;
        std::vector<std::string> users = {prefix + "_01.QIN", prefix + "_01.XPR", prefix + "_01.GRQ",
                                          "POS1_02.QIN"};
        if (prefix.size() > 4) {
            for (const char* other : {"POSI_01.QIN", "POSI_01.XPR", "POSI_01.GRQ", "POSIXPRT.TMP"}) {
                users.push_back(other);
            }
        }
        for (const std::string& user : users) ASSERT_TRUE(folder.write(user, "the user's " + user + "\n"));
        EXPECT_EQ(Run_Batch(folder.file(name), 1, folder.file("out.txt")), 1);
        EXPECT_EQ(File_Content(folder.file("out.txt")), "");
        std::vector<std::string> expected = {prefix + "001a.SPF", prefix + "001b.SPF", prefix + "0001.SPF",
                                             prefix + "_01.INP",  prefix + "_01.TXT",  prefix + "_01.VUZ",
                                             "out.txt"};
        expected.insert(expected.end(), users.begin(), users.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.names(), expected);
        for (const std::string& user : users) {
            EXPECT_EQ(File_Content(folder.file(user)), "the user's " + user + "\n") << user;
        }
    }
}

// The section import's files of a run (its section input, model, exchange
// and conversion files) lie in a folder the run makes for itself in TEMP and
// go with it: nothing is left in TEMP, in the current folder or beside the
// prefix. Files and links planted beside the prefix under the names those
// files had there, with the run's own process id, are neither read nor
// written through nor removed. Where no folder can be made in TEMP or the
// system's temporary folder, the files lie beside the prefix as before and
// are removed there.
TEST(BatchRunFiles, TheSectionImportsFilesLieInAFolderOfTheRunsOwn) {
    const SoloRun alone = Solo_Run("fin_plate");
    for (const bool folder_possible : {true, false}) {
        SCOPED_TRACE(folder_possible ? "a folder in TEMP" : "no temporary folder");
        TempFolder work, temp, user, current, elsewhere;
        EnvironmentOverride exec("EXEC", GK_BIN_DIR);
        EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
        const std::string missing = elsewhere.file("missing");
        EnvironmentOverride temp_env("TEMP", folder_possible ? temp.path().c_str() : missing.c_str());
        EnvironmentOverride tmpdir("TMPDIR", folder_possible ? nullptr : missing.c_str());
        EnvironmentOverride dram("DRAM", user.path().c_str());
        Copy_Example("fin_plate", work, "POS1", 1);
        const std::string target = elsewhere.file("target");
        ASSERT_TRUE(elsewhere.write("target", "not the run's\n"));
        const std::string out = elsewhere.file("out.txt");
        const std::string prefix = work.file("POS1");
        const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
        const pid_t pid = fork();
        if (pid == 0) {
            // The names the run's files had beside the prefix, with this
            // process id, which the program keeps.
            char name[512];
            const long self = static_cast<long>(getpid());
            for (const char* form : {"%s_01.%ld.XPR", "%s_01.%ld.GRQ", "%sXPRT_01.%ld.TMP"}) {
                std::snprintf(name, sizeof name, form, prefix.c_str(), self);
                if (folder_possible && symlink(target.c_str(), name) != 0) _exit(126);
            }
            std::snprintf(name, sizeof name, "%s_01.%ld.QIN", prefix.c_str(), self);
            const int planted = folder_possible ? open(name, O_WRONLY | O_CREAT | O_EXCL, 0600) : -1;
            if (folder_possible && (planted < 0 || write(planted, "#Q000001\n 9 9 /\n", 16) != 16)) _exit(126);
            if (planted >= 0) close(planted);
            const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || chdir(current.path().c_str()) != 0) _exit(126);
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
            execl(program.c_str(), "gelenkanschl", prefix.c_str(), "0", "1", "1", "-refresh",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        EXPECT_EQ(Wait_Batch(pid), 1);
        EXPECT_EQ(File_Content(out), "");
        EXPECT_TRUE(File_Content(work.file("POS1_01.VUZ")) == alone.list);
        EXPECT_EQ(File_Content(target), "not the run's\n");
        EXPECT_EQ(temp.names(), std::vector<std::string>{});
        EXPECT_EQ(current.names(), std::vector<std::string>{});
        const std::string run = "_01." + std::to_string(pid);
        std::vector<std::string> expected = {"POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF",
                                             "POS1_01.INP",  "POS1_01.TXT",  "POS1_01.VUZ"};
        if (folder_possible) {
            for (const std::string& n : {"POS1" + run + ".XPR", "POS1" + run + ".GRQ", "POS1XPRT" + run + ".TMP"}) {
                expected.push_back(n);
                EXPECT_TRUE(std::filesystem::is_symlink(work.file(n))) << n;
            }
            expected.push_back("POS1" + run + ".QIN");
            EXPECT_EQ(File_Content(work.file("POS1" + run + ".QIN")), "#Q000001\n 9 9 /\n");
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(work.names(), expected);
    }
}

// The longest name a run makes beside the prefix is its own section input
// file "<prefix>_NN.<process>.QIN", counted with a process id of 7 digits:
// 15 characters, so a prefix of 245 fits 260 and one of 246 does not. A
// prefix that does not fit is refused before anything is computed or
// written, with one line naming the file.
TEST(BatchRunFiles, APrefixTooLongForTheRunsFilesIsRefusedFirst) {
    for (const size_t length : {245u, 246u, 251u, 253u, 254u}) {
        SCOPED_TRACE(length);
        TempFolder folder;
        BatchEnvironment env;
        const std::string start = folder.file("P");
        ASSERT_LT(start.size(), 200u);
        const std::string name = "P" + std::string(length - start.size(), 'p');
        const std::string prefix = folder.file(name);
        ASSERT_EQ(prefix.size(), length);
        Copy_Example("fin_plate", folder, name, 1);
        TempFolder out_folder;
        const std::string out = out_folder.file("out.txt");
        EXPECT_EQ(Run_Batch(prefix, 1, out), 1);
        const std::string errors = File_Content(out);
        if (length <= 245) {
            EXPECT_EQ(errors, "");
            const std::string list = File_Content(prefix + "_01.VUZ");
            EXPECT_NE(list.find("Endergebnis"), std::string::npos);
            EXPECT_EQ(list.find("Fehler bei der Berechnung"), std::string::npos);
        } else {
            EXPECT_EQ(errors, "gelenkanschl: the work prefix " + prefix + " is too long: the run's file " + prefix +
                                  "_01.9999999.QIN would have " + std::to_string(length + 15) +
                                  " characters (at most 260, and 255 in a file name); nothing is computed or "
                                  "written\n");
            EXPECT_EQ(folder.names(), (std::vector<std::string>{name + "_01.INP", name + "_01.TXT"}));
        }
    }
}

// A run started with the arguments, both output streams into the file; its
// exit code.
int Run_Program(const std::vector<std::string>& arguments, const std::string& out) {
    const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        std::vector<char*> argv = {const_cast<char*>("gelenkanschl")};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return Wait_Batch(pid);
}

// Names of two components never meet: a Pos-Id whose drawing names would
// have more than their three places ("A" with 1001 gives "A1001a.SPF", the
// drawing of "A1" with Pos-Id 1), and a prefix whose file name holds a tab
// or line end (which the journal of the set cannot hold), are refused
// before anything is written, with one line; Pos-Ids 0 and 999 fill the
// three places and are designed.
TEST(BatchRunFiles, AComponentWhoseNamesCouldBeAnothersIsRefusedFirst) {
    TempFolder folder;
    BatchEnvironment env;
    Copy_Example("fin_plate", folder, "A1", 1);
    ASSERT_EQ(Run_Program({folder.file("A1"), "0", "1", "1", "-refresh"}, env.user.file("out.txt")), 1);
    ASSERT_EQ(File_Content(env.user.file("out.txt")), "");
    const std::vector<std::string> a1 = folder.names();
    std::vector<std::string> contents;
    for (const std::string& name : a1) contents.push_back(File_Content(folder.file(name)));
    Copy_Example("fin_plate", folder, "A", 1);
    struct Case {
        std::string prefix;
        const char* pos;
        std::string line;
    };
    const std::string a = folder.file("A");
    const Case cases[] = {
        {a, "1001", "Pos-Id 1001 does not fit the three places of the drawing names (" + a +
                        "1001a.SPF could be another prefix's drawing)"},
        {a, "-100", "Pos-Id -100 does not fit the three places of the drawing names (" + a +
                        "-100a.SPF could be another prefix's drawing)"},
        {folder.file("A\tB"), "1", "the work prefix " + folder.file("A\\tB") +
                                       " holds a tab in its file name, which the journal of the list and drawings "
                                       "cannot hold"},
        {folder.file("A\nB"), "1", "the work prefix " + folder.file("A\\nB") +
                                       " holds a line end in its file name, which the journal of the list and "
                                       "drawings cannot hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (const char* mode : {"-refresh", ""}) {
            std::vector<std::string> arguments = {c.prefix, "0", "1", c.pos};
            if (*mode != '\0') arguments.push_back(mode);
            EXPECT_EQ(Run_Program(arguments, env.user.file("out.txt")), *mode != '\0' ? 1 : 0);
            EXPECT_EQ(File_Content(env.user.file("out.txt")),
                      "gelenkanschl: " + c.line + "; nothing is computed or written\n");
        }
    }
    std::vector<std::string> names = a1;
    names.push_back("A_01.INP");
    names.push_back("A_01.TXT");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(folder.names(), names);
    for (size_t i = 0; i < a1.size(); ++i) EXPECT_EQ(File_Content(folder.file(a1[i])), contents[i]) << a1[i];
    for (const char* pos : {"0", "999"}) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(Run_Program({a, "0", "1", pos, "-refresh"}, env.user.file("out.txt")), 1);
        EXPECT_EQ(File_Content(env.user.file("out.txt")), "");
    }
    EXPECT_TRUE(Path_Exists(folder.file("A999a.SPF")));
    EXPECT_TRUE(Path_Exists(folder.file("A000a.SPF")));
}

// A lock file that is none of this program's ends a batch run at once: one
// line names it, what it is, what to do and the journal of a dead run that
// waits for it; nothing is computed or written. Once it is removed the next
// run finishes the dead run's set and writes its own.
TEST(BatchRunFiles, ALockFileOfAnotherKindEndsTheRunAtOnce) {
    for (const bool folder_lock : {true, false}) {
        SCOPED_TRACE(folder_lock ? "a folder" : "a FIFO");
        TempFolder folder;
        BatchEnvironment env;
        Copy_Example("fin_plate", folder, "POS1", 1);
        ASSERT_TRUE(folder.write("POS1_01.VUZ", "the old list\n"));
        const std::string lock = folder.file("gkl.LCK");
        ASSERT_EQ(folder_lock ? mkdir(lock.c_str(), 0700) : mkfifo(lock.c_str(), 0600), 0);
        const std::string journal = "gelenkanschl run file set 1\ngk999999999_aaaaaa.TMP\tPOS1_01.VUZ\nend\n";
        ASSERT_TRUE(folder.write("gk999999999_aaaaaa.TMP", "a dead run's list\n"));
        ASSERT_TRUE(folder.write("gkj999999999_abcdef.TMP", journal));
        const std::vector<std::string> before = folder.names();
        EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, env.user.file("out.txt")), 1);
        EXPECT_EQ(File_Content(env.user.file("out.txt")),
                  "gelenkanschl: the lock " + lock + " of the folder " + (folder_lock ? "is a folder" : "is a FIFO") +
                      ", not a lock file of this program; remove it; what runs that are gone left there (1 journal) "
                      "waits until then; nothing is computed or written, the old list and drawings stay\n");
        EXPECT_EQ(folder.names(), before);
        EXPECT_EQ(File_Content(folder.file("POS1_01.VUZ")), "the old list\n");
        std::filesystem::remove_all(lock);
        EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, env.user.file("out.txt")), 1);
        EXPECT_EQ(File_Content(env.user.file("out.txt")), "");
        EXPECT_NE(File_Content(folder.file("POS1_01.VUZ")).find("Endergebnis"), std::string::npos);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"POS10001.SPF", "POS1001a.SPF", "POS1001b.SPF",
                                                            "POS1_01.INP", "POS1_01.TXT", "POS1_01.VUZ"}));
    }
}

// Bytes of the input quoted in the message are shown escaped, a
// byte-order mark too, and a number too long for any value is named as
// such, not as the file's end.
TEST(BatchRunFiles, TheInputsBytesAreQuotedAsTheyAre) {
    struct Case {
        const char* what;
        std::string input;
        std::string reason;
    };
    const Case cases[] = {
        {"a byte-order mark", "\xef\xbb\xbf 5\n", "line 1: no format version (\"\\xef\\xbb\\xbf 5\")"},
        {"a line of ten million digits", std::string(10000000, '1') + "\n",
         "line 1: no format version: the line holds a word of 10000000 characters, longer than any number (at "
         "most 256)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        BatchEnvironment env;
        ASSERT_TRUE(folder.write("POS1_01.INP", c.input));
        EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, env.user.file("out.txt")), 1);
        EXPECT_EQ(File_Content(env.user.file("out.txt")), "gelenkanschl: cannot read the input file " +
                                                               folder.file("POS1_01.INP") + ": " + c.reason +
                                                               "; no list is written\n");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"POS1_01.INP"});
    }
}

// The names in the watched folder that the events name (events on the
// folder itself name none).
std::vector<std::string> Event_Names(int watch_fd) {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[16384];
    ssize_t n;
    while ((n = read(watch_fd, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0) names.emplace_back(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// An interactive run (headless here: it reads the input, computes once and
// ends without saving) keeps the section import's files (model, exchange,
// conversion and section input file) in a folder of its own in TEMP, which
// goes at the end. Beside the prefix it opens only its input and title
// file: links planted under the names those files had there are not
// followed (their target is never opened) and a planted exchange file name
// is neither replaced nor removed, nor are the user's files and links
// under the names "_NN.XPR", "_NN.GRQ" and "_NN.QIN" there. Where no folder
// can be made the files lie beside the prefix and are removed there.
TEST(InteractiveRunFiles, TheSectionImportsFilesLieInAFolderOfTheRunsOwn) {
    for (const bool folder_possible : {true, false}) {
        SCOPED_TRACE(folder_possible ? "a folder in TEMP" : "no temporary folder");
        TempFolder work, temp, user, current, elsewhere;
        EnvironmentOverride exec("EXEC", GK_BIN_DIR);
        EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
        EnvironmentOverride display("DISPLAY", nullptr);
        EnvironmentOverride wayland("WAYLAND_DISPLAY", nullptr);
        const std::string missing = elsewhere.file("missing");
        EnvironmentOverride temp_env("TEMP", folder_possible ? temp.path().c_str() : missing.c_str());
        EnvironmentOverride tmpdir("TMPDIR", folder_possible ? nullptr : missing.c_str());
        EnvironmentOverride dram("DRAM", user.path().c_str());
        Copy_Example("fin_plate", work, "POS1", 1);
        const std::string target = elsewhere.file("target");
        ASSERT_TRUE(elsewhere.write("target", "not the run's\n"));
        if (folder_possible) {
            for (const char* name : {"POS1_01.XPR", "POS1_01.GRQ", "POS1XPRT.TMP"}) {
                ASSERT_EQ(symlink(target.c_str(), work.file(name).c_str()), 0) << name;
            }
            ASSERT_TRUE(work.write("POS1_01.QIN", "#Q000001\n 9 9 /\n"));
        }
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        constexpr uint32_t kTouched = IN_OPEN | IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_MOVED_FROM;
        ASSERT_GE(inotify_add_watch(watch, work.path().c_str(), kTouched), 0);
        ASSERT_GE(inotify_add_watch(watch, elsewhere.path().c_str(), IN_OPEN | IN_MODIFY), 0);
        const std::string out = user.file("out.txt");
        const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
        const std::string prefix = work.file("POS1");
        const pid_t pid = fork();
        if (pid == 0) {
            const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || chdir(current.path().c_str()) != 0) _exit(126);
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
            execl(program.c_str(), "gelenkanschl", prefix.c_str(), "0", "1", "1", static_cast<char*>(nullptr));
            _exit(127);
        }
        EXPECT_EQ(Wait_Batch(pid), 0);
        const std::vector<std::string> touched = Event_Names(watch);
        close(watch);
        EXPECT_EQ(File_Content(out), "");
        EXPECT_EQ(File_Content(target), "not the run's\n");
        EXPECT_EQ(temp.names(), std::vector<std::string>{});
        EXPECT_EQ(current.names(), std::vector<std::string>{});
        std::vector<std::string> left = {"POS1_01.INP", "POS1_01.TXT"};
        if (folder_possible) {
            EXPECT_EQ(touched, left);
            for (const char* name : {"POS1_01.XPR", "POS1_01.GRQ", "POS1XPRT.TMP"}) {
                left.push_back(name);
                EXPECT_TRUE(std::filesystem::is_symlink(work.file(name))) << name;
            }
            left.push_back("POS1_01.QIN");
            EXPECT_EQ(File_Content(work.file("POS1_01.QIN")), "#Q000001\n 9 9 /\n");
        } else {
            EXPECT_NE(std::find(touched.begin(), touched.end(), "POS1_01.QIN"), touched.end())
                << "the files lie beside the prefix";
        }
        std::sort(left.begin(), left.end());
        EXPECT_EQ(work.names(), left);
    }
}

// The user's files under the section import's names beside a prefix
// longer than four characters, of the prefix and of the shorter prefix of
// its first four, stay as they were through an interactive run (headless:
// it reads, computes once and ends without saving).
TEST(InteractiveRunFiles, TheUsersFilesUnderTheSectionImportsNamesStay) {
    TempFolder work, user;
    EnvironmentOverride exec("EXEC", GK_BIN_DIR);
    EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    EnvironmentOverride display("DISPLAY", nullptr);
    EnvironmentOverride wayland("WAYLAND_DISPLAY", nullptr);
    EnvironmentOverride temp("TEMP", user.path().c_str());
    EnvironmentOverride dram("DRAM", user.path().c_str());
    Copy_Example("fin_plate", work, "POSITION1", 1);
    const std::vector<std::string> users = {"POSITION1_01.QIN", "POSITION1_01.XPR", "POSITION1_01.GRQ",
                                            "POSI_01.QIN",      "POSI_01.XPR",      "POSI_01.GRQ",
                                            "POSIXPRT.TMP"};
    for (const std::string& name : users) ASSERT_TRUE(work.write(name, "the user's " + name + "\n"));
    EXPECT_EQ(Run_Program({work.file("POSITION1"), "0", "1", "1"}, user.file("out.txt")), 0);
    EXPECT_EQ(File_Content(user.file("out.txt")), "");
    std::vector<std::string> left = users;
    left.push_back("POSITION1_01.INP");
    left.push_back("POSITION1_01.TXT");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(work.names(), left);
    for (const std::string& name : users) EXPECT_EQ(File_Content(work.file(name)), "the user's " + name + "\n");
}

// A negative format version: the file is read as a new connection (the
// defaults), the list of the defaults is written and one line says so.
TEST(BatchRunFiles, ANegativeFormatVersionIsReadAsANewConnectionAndSaysSo) {
    TempFolder folder;
    BatchEnvironment env;
    ASSERT_TRUE(folder.write("POS1_01.INP", "-1\n"));
    TempFolder out_folder;
    const std::string out = out_folder.file("out.txt");
    EXPECT_EQ(Run_Batch(folder.file("POS1"), 1, out), 1);
    EXPECT_EQ(File_Content(out), "gelenkanschl: the input file " + folder.file("POS1_01.INP") +
                                     " has a negative format version; it was read as a new connection with the "
                                     "default values\n");
    EXPECT_NE(File_Content(folder.file("POS1_01.VUZ")).find("Eingabeprotokoll"), std::string::npos);
    EXPECT_EQ(File_Content(folder.file("POS1_01.INP")), "-1\n");
}

}  // namespace
