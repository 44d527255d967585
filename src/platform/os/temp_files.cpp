// Unique temporary files. A name is only ever handed out together with the
// file it names, made with O_EXCL by mkstemps: no other process can have
// taken the name, and a planted file or link under it is never opened.
//
// The program's own files and folders carry the process that made them:
// "<prefix><pid>_<six characters>[.TMP]". A run that is killed cannot remove
// them; the next run in the folder can, because the name says whose they
// were. Only a name of exactly that form, owned by this user, of the right
// kind (a regular file with ".TMP", a folder without) and of a process that
// no longer exists is ever removed.

#include "platform/os/os.h"

#include <cerrno>
#include <csignal>
#include <cctype>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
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

// The folder, '/' and at most three characters of the prefix (a '/' in it
// would move the name into another folder and becomes '_').
std::string Name_Start(const char* folder, const char* prefix) {
    std::string pattern = folder && *folder ? folder : Default_Temp_Folder();
    if (pattern.back() != '/') pattern += '/';
    for (int i = 0; prefix && i < 3 && prefix[i]; ++i) pattern += prefix[i] == '/' ? '_' : prefix[i];
    return pattern;
}

// The characters mkstemp puts in place of the X's.
bool Is_Unique_Char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The process of a name "<prefix><pid>_<six characters><end>", 0 when the
// name is of another form.
long Process_Of_Own_Name(const std::string& name, const std::string& prefix, const char* end) {
    const std::string tail = end;
    if (name.size() < prefix.size() + 8 + tail.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    if (name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return 0;
    const size_t unique = name.size() - tail.size() - 6;
    if (name[unique - 1] != '_') return 0;
    for (size_t i = unique; i < unique + 6; ++i) {
        if (!Is_Unique_Char(name[i])) return 0;
    }
    const size_t digits = unique - 1 - prefix.size();
    if (digits == 0 || digits > 9 || name[prefix.size()] == '0') return 0;
    long pid = 0;
    for (size_t i = prefix.size(); i < unique - 1; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// False only when no process of the id exists (a process of another user
// exists too).
bool Process_Exists(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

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

int Create_Own_Temp_File(const char* folder, const char* prefix, char* buffer) {
    if (buffer == nullptr) return -1;
    buffer[0] = '\0';
    std::string pattern = Name_Start(folder, prefix) + std::to_string(static_cast<long>(getpid())) + "_XXXXXX.TMP";
    if (pattern.size() >= kMaxPath) return -1;
    int fd = -1;
    do {
        fd = mkostemps(pattern.data(), 4, O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    std::memcpy(buffer, pattern.c_str(), pattern.size() + 1);
    return fd;
}

int Create_Own_Temp_Folder(const char* folder, const char* prefix, char* buffer) {
    if (buffer == nullptr) return 0;
    buffer[0] = '\0';
    std::string pattern = Name_Start(folder, prefix) + std::to_string(static_cast<long>(getpid())) + "_XXXXXX";
    if (pattern.size() >= kMaxPath) return 0;
    if (mkdtemp(pattern.data()) == nullptr) return 0;
    std::memcpy(buffer, pattern.c_str(), pattern.size() + 1);
    return 1;
}

int Remove_Stale_Own_Temps(const char* folder, const char* prefix, int folders) {
    const std::string start = Name_Start(folder, prefix);
    const size_t slash = start.find_last_of('/');
    const std::string where = start.substr(0, slash == 0 ? 1 : slash);
    const std::string own = start.substr(slash + 1);
    DIR* dir = opendir(where.c_str());
    if (dir == nullptr) return 0;
    const uid_t user = geteuid();
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        const long file_pid = folders ? 0 : Process_Of_Own_Name(name, own, ".TMP");
        const long folder_pid = folders ? Process_Of_Own_Name(name, own, "") : 0;
        const long pid = file_pid != 0 ? file_pid : folder_pid;
        if (pid == 0 || pid == static_cast<long>(getpid()) || Process_Exists(pid)) continue;
        struct stat info;
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != user) continue;
        if (file_pid != 0 && S_ISREG(info.st_mode)) {
            if (unlinkat(dirfd(dir), entry->d_name, 0) == 0) stale.push_back(name);
        } else if (folder_pid != 0 && S_ISDIR(info.st_mode)) {
            stale.push_back(name + "/");
        }
    }
    closedir(dir);
    int removed = 0;
    for (const std::string& name : stale) {
        if (name.back() != '/') {
            ++removed;
            continue;
        }
        // A folder goes with what it holds; links in it are removed, never
        // followed.
        std::error_code ignored;
        if (std::filesystem::remove_all(where + "/" + name.substr(0, name.size() - 1), ignored) !=
            static_cast<std::uintmax_t>(-1)) {
            ++removed;
        }
    }
    return removed;
}

int Find_Stale_Own_Temps(const char* folder, const char* prefix, char* buffer, int size) {
    if (buffer == nullptr || size < 1) return -1;
    const std::string start = Name_Start(folder, prefix);
    const size_t slash = start.find_last_of('/');
    const std::string where = start.substr(0, slash == 0 ? 1 : slash);
    const std::string own = start.substr(slash + 1);
    DIR* dir = opendir(where.c_str());
    if (dir == nullptr) return 0;
    const uid_t user = geteuid();
    int found = 0;
    int used = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        const long pid = Process_Of_Own_Name(name, own, ".TMP");
        if (pid == 0 || pid == static_cast<long>(getpid()) || Process_Exists(pid)) continue;
        struct stat info;
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != user ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        const std::string path = where + "/" + name;
        if (used + static_cast<int>(path.size()) + 1 > size) {
            found = -1;
            break;
        }
        std::memcpy(buffer + used, path.c_str(), path.size() + 1);
        used += static_cast<int>(path.size()) + 1;
        ++found;
    }
    closedir(dir);
    return found;
}
