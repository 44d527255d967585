// A batch run draws nothing, so the batch program of the shipped build is
// linked whole (GK_STATIC_BATCH_PROGRAM), without the screen libraries (GTK,
// cairo, pango, X11, glib) and without a loader: loading and binding them
// cost more than the whole calculation. (The sanitizer build links them.)
// Every other command line goes on to the window program beside it.

#include <gtest/gtest.h>

#include <elf.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/platform_fixtures.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

struct ProgramRun {
    int exit_code = -1;
    pid_t pid = 0;
    std::string error;  // the standard error stream
};

// Runs program with the arguments (argument 0 is "gelenkanschl") in the
// folder's environment and returns its exit code and standard error stream.
ProgramRun Run_Program(const TempFolder& work, const std::string& program, const std::vector<std::string>& arguments) {
    EnvironmentOverride exec{"EXEC", GK_BIN_DIR};
    EnvironmentOverride data{"DATA", GK_SOURCE_DIR "/data"};
    EnvironmentOverride temp{"TEMP", work.path().c_str()};
    EnvironmentOverride dram{"DRAM", work.path().c_str()};
    EnvironmentOverride display{"DISPLAY", nullptr};
    const std::string log = work.file("stderr.log");
    std::vector<char*> argv;
    std::string name = "gelenkanschl";
    argv.push_back(name.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        FILE* out = std::freopen(log.c_str(), "w", stderr);
        if (out == nullptr) _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ProgramRun run;
    run.pid = pid;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return run;
    run.exit_code = WEXITSTATUS(status);
    run.error = File_Content(log);
    return run;
}

// True when the ELF file names a program interpreter (the dynamic loader).
bool Has_Interpreter(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return true;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr p{};
        in.seekg(static_cast<std::streamoff>(header.e_phoff + static_cast<Elf64_Off>(i) * header.e_phentsize));
        if (!in.read(reinterpret_cast<char*>(&p), sizeof p)) return true;
        if (p.p_type == PT_INTERP) return true;
    }
    return false;
}

TEST(BatchProgram, RunsTheBatchAloneAndWritesEveryBundledList) {
    const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
#ifdef GK_STATIC_BATCH_PROGRAM
    EXPECT_FALSE(Has_Interpreter(program));
#endif
    EXPECT_TRUE(Has_Interpreter(std::string(GK_BIN_DIR) + "/gelenkanschl_window"));
    for (const char* example : {"fin_plate", "end_plate", "cleats_bolted", "cleats_bolted_welded"}) {
        TempFolder work;
        const std::string from = std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01";
        for (const char* ext : {".INP", ".TXT"}) {
            std::filesystem::copy_file(from + ext, work.file(std::string("POS1_01") + ext));
        }
        // A copy with no window program beside it.
        const std::string alone = work.file("gelenkanschl");
        std::filesystem::copy_file(program, alone);
        const ProgramRun run = Run_Program(work, alone, {work.file("POS1"), "0", "1", "1", "-refresh"});
        EXPECT_EQ(run.exit_code, 1) << example << ": " << run.error;
        EXPECT_EQ(run.error, "") << example;
        EXPECT_EQ(File_Content(work.file("POS1_01.VUZ")), File_Content(from + ".VUZ")) << example;
    }
}

// Every command line but a batch run's goes on, unchanged, to the window
// program beside the batch program (a stand-in here that notes what it was
// given); without one the batch program says so and saves nothing (0).
TEST(BatchProgram, HandsEveryOtherCommandLineToTheWindowProgramBesideIt) {
    TempFolder work;
    const std::string alone = work.file("gelenkanschl");
    std::filesystem::copy_file(std::string(GK_BIN_DIR) + "/gelenkanschl", alone);
    const std::string noted = work.file("noted.txt");
    ASSERT_TRUE(work.write("gelenkanschl_window", "#!/bin/sh\necho \"$$|$*\" > '" + noted + "'\nexit 7\n"));
    ASSERT_EQ(chmod(work.file("gelenkanschl_window").c_str(), 0755), 0);

    struct Case {
        std::vector<std::string> arguments;
        const char* expected;  // the arguments the stand-in notes
    };
    const Case cases[] = {
        {{"/w/POS1", "0", "1", "1"}, "/w/POS1 0 1 1"},
        {{"/w/POS1", "0", "1", "1", "-refreshed"}, "/w/POS1 0 1 1 -refreshed"},
        {{"/w/POS1", "0", "1"}, "/w/POS1 0 1"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(noted);
        const ProgramRun run = Run_Program(work, alone, c.arguments);
        EXPECT_EQ(run.exit_code, 7) << c.expected << ": " << run.error;
        // The same process, which the batch program became.
        EXPECT_EQ(File_Content(noted), std::to_string(run.pid) + "|" + c.expected + "\n");
    }

    std::filesystem::remove(work.file("gelenkanschl_window"));
    const ProgramRun run = Run_Program(work, alone, {"/w/POS1", "0", "1", "1"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.error.find("the window program " + work.file("gelenkanschl_window") + " cannot be started"),
              std::string::npos)
        << run.error;
}

}  // namespace
