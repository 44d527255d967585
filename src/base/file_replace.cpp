// Writing a file through a new file beside it (see file_replace.h).

#include "base/file_replace.h"

#include <cstring>
#include <string>
#include <sys/stat.h>

#include "platform/os/os.h"

namespace {

void Forget(FileReplace* r) {
    r->stream = nullptr;
    r->temporary[0] = '\0';
    r->target[0] = '\0';
}

}  // namespace

FILE* File_Replace_Open(FileReplace* r, const char* path) {
    if (r == nullptr) return nullptr;
    Forget(r);
    if (path == nullptr || *path == '\0' || std::strlen(path) > static_cast<size_t>(kWorkPathMax)) return nullptr;
    const std::string target = path;
    const size_t cut = target.find_last_of('/');
    const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : target.substr(0, cut);
    if (!GetTempFileNameA(folder.c_str(), "gk", 0, r->temporary)) return nullptr;
    // The new file is made for the owner only; it takes the old file's
    // permissions, or those the process gives a new file.
    struct stat info;
    mode_t mode;
    if (stat(path, &info) == 0 && S_ISREG(info.st_mode)) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    chmod(r->temporary, mode);
    r->stream = std::fopen(r->temporary, "w");
    if (r->stream == nullptr) {
        DeleteFileA(r->temporary);
        Forget(r);
        return nullptr;
    }
    std::memcpy(r->target, path, std::strlen(path) + 1);
    return r->stream;
}

int File_Replace_Commit(FileReplace* r) {
    if (r == nullptr || r->stream == nullptr) return 0;
    bool failed = std::fflush(r->stream) != 0 || std::ferror(r->stream) != 0;
    if (std::fclose(r->stream) != 0) failed = true;
    r->stream = nullptr;
    if (!failed && std::rename(r->temporary, r->target) == 0) {
        Forget(r);
        return 1;
    }
    DeleteFileA(r->temporary);
    Forget(r);
    return 0;
}

void File_Replace_Abandon(FileReplace* r) {
    if (r == nullptr) return;
    if (r->stream != nullptr) std::fclose(r->stream);
    if (r->temporary[0] != '\0') DeleteFileA(r->temporary);
    Forget(r);
}
