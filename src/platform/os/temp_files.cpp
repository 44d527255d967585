// Unique temporary files. A name is only ever handed out together with the
// file it names, made with O_EXCL by mkstemps: no other process can have
// taken the name, and a planted file or link under it is never opened.

#include "platform/os/os.h"

#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Windows paths hold at most 260 bytes with the terminator; callers size their
// buffers so.
constexpr std::size_t kMaxPath = 260;

// The folder used for a null or empty folder argument.
std::string Default_Temp_Folder() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? tmpdir : "/tmp";
}

}  // namespace

// Makes the file exclusively, writes its name into the buffer and returns its
// open descriptor. The prefix contributes at most three characters; a '/' in
// it would move the file into another folder and becomes '_'. A name that
// would not fit into 260 bytes is refused: its file is removed again and -1
// returned, the buffer left empty.
int Create_Temp_File(const char* folder, const char* prefix, char* buffer) {
    if (buffer == nullptr) return -1;
    buffer[0] = '\0';
    std::string pattern = folder && *folder ? folder : Default_Temp_Folder();
    if (pattern.back() != '/') pattern += '/';
    for (int i = 0; prefix && i < 3 && prefix[i]; ++i) pattern += prefix[i] == '/' ? '_' : prefix[i];
    pattern += "XXXXXX.TMP";
    int fd = -1;
    do {
        fd = mkostemps(pattern.data(), 4, O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    if (pattern.size() >= kMaxPath) {
        unlink(pattern.c_str());
        close(fd);
        return -1;
    }
    std::memcpy(buffer, pattern.c_str(), pattern.size() + 1);
    return fd;
}

int Create_Temp_Folder(const char* folder, const char* prefix, char* buffer) {
    if (buffer == nullptr) return 0;
    buffer[0] = '\0';
    std::string pattern = folder && *folder ? folder : Default_Temp_Folder();
    if (pattern.back() != '/') pattern += '/';
    for (int i = 0; prefix && i < 3 && prefix[i]; ++i) pattern += prefix[i] == '/' ? '_' : prefix[i];
    pattern += "XXXXXX";
    if (pattern.size() >= kMaxPath) return 0;
    if (mkdtemp(pattern.data()) == nullptr) return 0;
    std::memcpy(buffer, pattern.c_str(), pattern.size() + 1);
    return 1;
}

unsigned GetTempFileNameA(const char* folder, const char* prefix, unsigned /*unique*/, char* buffer) {
    const int fd = Create_Temp_File(folder, prefix, buffer);
    if (fd < 0) return 0;
    close(fd);
    return 1;
}

// Removes a file (or a link, not what it points at). Folders are refused, as
// the Windows call refuses them.
int DeleteFileA(const char* path) { return path && *path && unlink(path) == 0; }
