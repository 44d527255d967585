// Writing a file through a new file beside it (see file_replace.h).
//
// The new file is written on the descriptor of its exclusive creation, so
// its name is never opened again, and it reaches the disk (fsync) before the
// rename: after a crash the name holds the old or the whole new file, never
// an empty one.

#include "base/file_replace.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/os.h"

namespace {

void Forget(FileReplace* r) {
    r->stream = nullptr;
    r->temporary[0] = '\0';
    r->target[0] = '\0';
}

// The new file's permissions: those of the regular file it replaces, else
// those the process gives a new file.
mode_t Mode_For(const char* path) {
    struct stat info;
    if (stat(path, &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FILE* File_Replace_Open(FileReplace* r, const char* path) {
    if (r == nullptr) return nullptr;
    Forget(r);
    if (path == nullptr || *path == '\0' || std::strlen(path) > static_cast<size_t>(kWorkPathMax)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    const std::string target = path;
    const size_t cut = target.find_last_of('/');
    const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : target.substr(0, cut);
    const int fd = Create_Own_Temp_File(folder.c_str(), "gk", r->temporary);
    if (fd < 0) return nullptr;
    fchmod(fd, Mode_For(path));
    r->stream = fdopen(fd, "w");
    if (r->stream == nullptr) {
        const int error = errno;
        close(fd);
        DeleteFileA(r->temporary);
        Forget(r);
        errno = error;
        return nullptr;
    }
    std::memcpy(r->target, path, std::strlen(path) + 1);
    return r->stream;
}

int File_Replace_Close_Synced(FileReplace* r) {
    errno = 0;
    bool failed = std::fflush(r->stream) != 0 || std::ferror(r->stream) != 0;
    int error = errno;
    if (!failed && fsync(fileno(r->stream)) != 0) {
        failed = true;
        error = errno;
    }
    if (std::fclose(r->stream) != 0 && !failed) {
        failed = true;
        error = errno;
    }
    r->stream = nullptr;
    return failed ? (error != 0 ? error : EIO) : 0;
}

int File_Replace_Commit(FileReplace* r) {
    if (r == nullptr || r->stream == nullptr) return 0;
    int error = File_Replace_Close_Synced(r);
    const bool failed = error != 0;
    if (!failed && std::rename(r->temporary, r->target) == 0) {
        Forget(r);
        return 1;
    }
    if (!failed) error = errno;
    DeleteFileA(r->temporary);
    Forget(r);
    errno = error != 0 ? error : EIO;
    return 0;
}

void File_Replace_Abandon(FileReplace* r) {
    if (r == nullptr) return;
    if (r->stream != nullptr) std::fclose(r->stream);
    if (r->temporary[0] != '\0') DeleteFileA(r->temporary);
    Forget(r);
}
