// Replacing a file by a rename (contract in replaced_file.h).

#include "section/replaced_file.h"

#include <cstring>

#include "platform/os/os.h"

FILE* Begin_Replaced_File(ReplacedFile* file, const char* target) {
    if (file == nullptr || target == nullptr) return nullptr;
    *file = ReplacedFile{};
    std::size_t n = std::strlen(target);
    if (n == 0 || n > kWorkPathMax) return nullptr;
    std::memcpy(file->target, target, n + 1);
    char folder[kWorkPathMax + 1];
    const char* slash = std::strrchr(target, '/');
    if (slash) {
        std::size_t m = static_cast<std::size_t>(slash - target);
        std::memcpy(folder, target, m);
        folder[m] = '\0';
        if (m == 0) std::strcpy(folder, "/");
    } else {
        std::strcpy(folder, ".");
    }
    int fd = Create_Own_Temp_File(folder, "gks", file->temporary);
    if (fd < 0) return nullptr;
    file->stream = fdopen(fd, "w");
    if (file->stream == nullptr) {
        DeleteFileA(file->temporary);
        return nullptr;
    }
    return file->stream;
}

int Finish_Replaced_File(ReplacedFile* file, int ok) {
    if (file == nullptr || file->stream == nullptr) return 0;
    int written = std::ferror(file->stream) == 0;
    int closed = std::fclose(file->stream) == 0;
    file->stream = nullptr;
    if (ok && written && closed && std::rename(file->temporary, file->target) == 0) return 1;
    DeleteFileA(file->temporary);
    return 0;
}
