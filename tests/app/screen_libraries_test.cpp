// A batch run draws nothing, so the program opens no screen library (GTK,
// cairo, pango, X11, glib) for it: their loading and binding cost more than
// the whole calculation. The dynamic loader's own account of the libraries
// it opens (LD_DEBUG=libs) is read. Only the program built with the screen
// libraries on demand is checked (the sanitizer build links them).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/platform_fixtures.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

TEST(ScreenLibraries, ABatchRunOpensNoneAndWritesTheSameList) {
#ifndef GK_GUI_ON_DEMAND
    GTEST_SKIP() << "this build links the screen libraries into the program";
#endif
    TempFolder work;
    for (const char* ext : {".INP", ".TXT"}) {
        std::filesystem::copy_file(std::string(GK_SOURCE_DIR) + "/examples/fin_plate/POS1_01" + ext,
                                   work.file(std::string("POS1_01") + ext));
    }
    EnvironmentOverride exec{"EXEC", GK_BIN_DIR};
    EnvironmentOverride data{"DATA", GK_SOURCE_DIR "/data"};
    EnvironmentOverride temp{"TEMP", work.path().c_str()};
    EnvironmentOverride dram{"DRAM", work.path().c_str()};
    EnvironmentOverride debug{"LD_DEBUG", "libs"};
    const std::string log = work.file("loader.log");
    const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
    const std::string prefix = work.file("POS1");
    const pid_t pid = fork();
    if (pid == 0) {
        FILE* out = std::freopen(log.c_str(), "w", stderr);
        if (out == nullptr) _exit(126);
        execl(program.c_str(), "gelenkanschl", prefix.c_str(), "0", "1", "1", "-refresh", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);

    const std::string opened = File_Content(log);
    // The loader names every library it looks for; the program's own ones are there.
    ASSERT_NE(opened.find("libc.so"), std::string::npos) << opened;
    for (const char* screen : {"libgtk-3.so", "libgdk-3.so", "libcairo.so", "libpango-1.0.so", "libX11.so",
                               "libglib-2.0.so", "libgobject-2.0.so"}) {
        EXPECT_EQ(opened.find(screen), std::string::npos) << screen << " opened by a batch run";
    }
    EXPECT_EQ(File_Content(work.file("POS1_01.VUZ")),
              File_Content(std::string(GK_SOURCE_DIR) + "/examples/fin_plate/POS1_01.VUZ"));
}

}  // namespace
