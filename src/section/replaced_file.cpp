// Replacing a file by a rename (contract in replaced_file.h).

#include "section/replaced_file.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "base/run_file_set.h"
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
    if (fd < 0) {
        Run_Set_Note_File_Failure(target, errno, 1);
        return nullptr;
    }
    file->stream = fdopen(fd, "w");
    if (file->stream == nullptr) {
        Run_Set_Note_File_Failure(target, errno, 1);
        close(fd);
        DeleteFileA(file->temporary);
        return nullptr;
    }
    return file->stream;
}

int Finish_Replaced_File(ReplacedFile* file, int ok) {
    if (file == nullptr || file->stream == nullptr) return 0;
    // A write that failed is the run's failure (a full disk, a file-size
    // limit), never a section that is not there; a body the caller gave up
    // (ok 0 with every write done) is the caller's to tell.
    const int earlier = errno;
    const int written = std::ferror(file->stream) == 0;
    int error = written ? 0 : (earlier != 0 ? earlier : EIO);
    errno = 0;
    const int closed = std::fclose(file->stream) == 0;
    if (!closed && error == 0) error = errno != 0 ? errno : EIO;
    file->stream = nullptr;
    if (ok && written && closed) {
        if (std::rename(file->temporary, file->target) == 0) return 1;
        error = errno;
    }
    DeleteFileA(file->temporary);
    if (error != 0) Run_Set_Note_File_Failure(file->target, error, 1);
    return 0;
}
