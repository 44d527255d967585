// The batch program's entry. It does the batch run ("-refresh") and has no
// window: it is linked with the headless screen only, and whole, so that its
// start maps and binds no shared library. Every other command line goes on,
// in this same process, to the window program beside it.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/program_entry.h"
#include "platform/os/os.h"

namespace {

// Replaces this process by the window program of the same folder, with the
// same command line. Returns 0, nothing saved, when it cannot be started.
int Start_Window_Program(char** argv) {
    std::string path;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        path.assign(self, static_cast<size_t>(n));
        path.erase(path.find_last_of('/') + 1);
        path += GK_WINDOW_PROGRAM;
        execv(path.c_str(), argv);
    } else {
        path = GK_WINDOW_PROGRAM;
    }
    const int error = n > 0 ? errno : ENOENT;
    std::fprintf(stderr, "%s: the window program %s cannot be started: %s\n",
                 argv[0] != nullptr && *argv[0] != '\0' ? argv[0] : "gelenkanschl", path.c_str(),
                 std::strerror(error));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails and is reported like a
    // full disk; the window program started below keeps the same answer.
    Ignore_File_Size_Signal();
    if (!Is_Batch_Command_Line(argc, argv)) return Start_Window_Program(argv);
    return Batch_Program_Main(argc, argv);
}
