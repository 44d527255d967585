// The program's only entry.
#include <link.h>
#include <sys/mman.h>

#include <cstdint>

#include "app/program_entry.h"

namespace {

// Maps the program's read-only segments (its code and constants) whole, in
// one call each, instead of one page fault per 64 KB touched. They are in
// the page cache after the first run; a kernel without the call refuses it
// and the pages come as before.
int Map_Read_Only_Segments(struct dl_phdr_info* info, size_t, void*) {
    // The program itself is reported first.
    constexpr std::uintptr_t kPage = 4096;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || (p.p_flags & PF_W) || p.p_memsz == 0) continue;
        const std::uintptr_t from = (info->dlpi_addr + p.p_vaddr) & ~(kPage - 1);
        const std::uintptr_t to = (info->dlpi_addr + p.p_vaddr + p.p_memsz + kPage - 1) & ~(kPage - 1);
#ifdef MADV_POPULATE_READ
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_READ);
#else
        (void)from;
        (void)to;
#endif
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    dl_iterate_phdr(Map_Read_Only_Segments, nullptr);
    return Program_Main(argc, argv);
}
