// The program's only entry.
#include <link.h>
#include <sys/mman.h>

#include <cstdint>
#ifdef GK_WINDOW_PROGRAM
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#endif

#include "app/program_entry.h"
#include "platform/os/os.h"

namespace {

constexpr std::uintptr_t kPage = 4096;

std::uintptr_t Page_Down(std::uintptr_t address) { return address & ~(kPage - 1); }
std::uintptr_t Page_Up(std::uintptr_t address) { return (address + kPage - 1) & ~(kPage - 1); }

// Copies the program's initialised writable data (the part of the writable
// segment that the file holds, after the part made read-only at start) in at
// once: a run writes nearly every page of it, and a first read of one page
// maps its neighbours read-only from the page cache, so that each later
// write took a second fault, with a copy of the page and a flush of the
// address cache. The zero-filled rest of the segment is left to its first
// touch: most of it is never used, and filling it in cost more than it saved.
//
// The code and constants are left to the page faults: a run touches a small
// part of them, and mapping them whole (a few fewer faults) cost more at the
// start and again at the exit, when every mapped page is taken down, than
// the faults it saved.
//
// A kernel without the call refuses it and the pages come as before.
int Map_Segments(struct dl_phdr_info* info, size_t, void*) {
    // The program itself is reported first.
    std::uintptr_t read_only_end = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type == PT_GNU_RELRO) read_only_end = Page_Down(info->dlpi_addr + p.p_vaddr + p.p_memsz);
    }
#ifdef MADV_POPULATE_WRITE
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || p.p_memsz == 0 || !(p.p_flags & PF_W)) continue;
        const std::uintptr_t start = info->dlpi_addr + p.p_vaddr;
        std::uintptr_t from = Page_Down(start);
        if (read_only_end > from) from = read_only_end;
        const std::uintptr_t to = Page_Up(start + p.p_filesz);
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
#else
    (void)read_only_end;
#endif
    return 1;
}

#ifdef GK_WINDOW_PROGRAM
// This program is linked whole, without the dynamic loader, and does the
// batch run only: it then neither maps nor binds a shared library, which
// cost more than the whole calculation. The window program beside it holds
// the same code linked against the shared libraries it needs to open the
// screen; every other command line goes on there, in this same process.
// Returns 0, nothing saved, when it cannot be started.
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
#endif

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails and is reported like a
    // full disk; the window program started below keeps the same answer.
    Ignore_File_Size_Signal();
#ifdef GK_WINDOW_PROGRAM
    if (!Is_Batch_Command_Line(argc, argv)) return Start_Window_Program(argv);
#endif
    dl_iterate_phdr(Map_Segments, nullptr);
    return Program_Main(argc, argv);
}
