// The annex files of a run (see nad_file_cache.h).
//
// Each stream handed out owns a copy of the bytes (a memory stream that the
// C library frees at fclose), so forgetting the files never pulls bytes away
// from a stream that is still being read.

#include "annex/nad_file_cache.h"

#include <map>
#include <optional>

namespace {

// The bytes of each path read so far; no value for a file that could not be
// opened or read.
std::map<std::string, std::optional<std::string>> g_files;
unsigned g_generation = 0;

std::optional<std::string> Read_Whole(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string bytes;
    char chunk[8192];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace

FILE* Open_Annex_File(const std::string& path) {
    auto found = g_files.find(path);
    if (found == g_files.end()) found = g_files.emplace(path, Read_Whole(path)).first;
    const std::optional<std::string>& bytes = found->second;
    if (!bytes) return nullptr;
    // A memory stream cannot be empty; an empty file is opened as it is.
    if (bytes->empty()) return std::fopen(path.c_str(), "r");
    // One byte more than the file: a memory stream keeps its last byte for
    // the terminator it writes.
    FILE* stream = fmemopen(nullptr, bytes->size() + 1, "w+");
    if (stream == nullptr) return std::fopen(path.c_str(), "r");
    if (std::fwrite(bytes->data(), 1, bytes->size(), stream) != bytes->size() || std::fseek(stream, 0, SEEK_SET) != 0) {
        std::fclose(stream);
        return std::fopen(path.c_str(), "r");
    }
    return stream;
}

void Forget_Annex_Files() {
    g_files.clear();
    ++g_generation;
}

unsigned Annex_Files_Generation() { return g_generation; }
