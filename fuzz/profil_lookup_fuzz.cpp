// The rolled-section lookup on a damaged rolled-section file with any name.
//
// Input: one byte n, then n bytes of the name (any bytes, cut at a zero),
// one byte of flags, then the bytes of the file PROFIL. Flag bit 0 places the
// bytes at the start of the run of circular hollow sections instead of the
// file's start, so that their lookup reads them too; the other bits choose
// the indexes of a circular hollow section.
//
// The name is handed over in a heap block of exactly its size, so a write
// past it is caught; every lookup must give a result or "not found", never
// read past a record or crash.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "section/circular_hollow.h"
#include "section/profil_data.h"
#include "section/profil_file.h"

namespace {

constexpr long kCircularHollowRunOffset = 143040L;  // record 894

std::string g_profil;  // DATA/PROFIL of this process

// A data folder of this process below the temporary folder, named in DATA.
void Make_Data_Folder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gk_fuzz_profil_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    setenv("DATA", pattern.c_str(), 1);
    g_profil = pattern + "/PROFIL";
}

void Write_Profil(const uint8_t* bytes, size_t size, bool at_run) {
    const int fd = open(g_profil.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    const off_t offset = at_run ? kCircularHollowRunOffset : 0;
    if (size > 0 && pwrite(fd, bytes, size, offset) != static_cast<ssize_t>(size)) std::abort();
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Make_Data_Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t name_length = data[0];
    if (name_length > size - 2) name_length = size - 2;
    std::string name(reinterpret_cast<const char*>(data + 1), name_length);
    name = name.c_str();  // cut at a zero byte
    const uint8_t flags = data[1 + name_length];
    const uint8_t* file = data + 2 + name_length;
    const size_t file_size = size - 2 - name_length;

    Reset_Rolled_Section_Cache();
    Write_Profil(file, file_size, flags & 1);

    float values[kProfilValueCount];
    char code[5];
    Lookup_Rolled_Section(name.c_str(), values, code);
    Lookup_Rolled_Section(name.c_str(), values, code);  // from the cache
    Find_Profil_Values(name.c_str());
    Section_Family(name.c_str());
    Section_Family_Class(name.c_str());
    int d = 0, rel = 0, t = 0;
    Circular_Hollow_Indexes(name.c_str(), &d, &rel, &t);
    char hollow[16];
    Circular_Hollow_Name((flags >> 1) % 56, (flags >> 2) % 40, hollow);
    if (d >= 0 && t >= 0) Circular_Hollow_Name(d, t, hollow);

    // The bisection on the file's bytes, with the count of records they hold
    // and with the count of the full file.
    FILE* stream = file_size > 0 ? fmemopen(const_cast<uint8_t*>(file), file_size, "rb") : std::fopen("/dev/null", "rb");
    if (stream != nullptr) {
        const int records = static_cast<int>(file_size / kProfilRecordSize);
        for (int count : {records, kProfilRecordCount}) {
            std::vector<char> sought(name.begin(), name.end());
            sought.push_back('\0');
            Search_Profil_File(sought.data(), stream, count, values, code);
        }
        std::fclose(stream);
    }
    return 0;
}
