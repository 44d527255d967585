// Work path state and the file helpers relative to it.
//
// Invariants: the stored work path has at most 260 characters and its length
// is kept beside it; every joined path is built in a buffer of 261 bytes and
// refused before anything is touched when it would be longer; a temporary
// slot is free exactly when its stream is null, and a used slot's name is the
// file it created.

#include "base/work_path.h"
#include "base/run_file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/checked_scan.h"
#include "platform/os/os.h"
#include "platform/window/environment.h"
#include "platform/window/list_viewer.h"

namespace {

constexpr int kTempSlots = 5;
constexpr int kLineChars = 200;  // fgets size: at most 199 characters

struct TempSlot {
    FILE* stream = nullptr;
    char name[kWorkPathMax + 1] = {};
};

char work_path[kWorkPathMax + 1] = "";
unsigned work_path_length = 0;
char work_dir[PATH_MAX] = "";
char joined[kWorkPathMax + 1] = "";
TempSlot temp_slots[kTempSlots];

bool Is_Separator(char c) { return c == '/' || c == '\\'; }

// The joined path into out (kWorkPathMax + 1 bytes); false when too long.
bool Join(char* out, const char* name) {
    if (name == nullptr) name = "";
    const size_t name_length = std::strlen(name);
    if (work_path_length + name_length > static_cast<size_t>(kWorkPathMax)) return false;
    std::memcpy(out, work_path, work_path_length);
    std::memcpy(out + work_path_length, name, name_length + 1);
    return true;
}

void Derive_Work_Dir() {
    int last_separator = -1;
    int last_colon = -1;
    for (int i = 0; work_path[i] != '\0'; ++i) {
        if (Is_Separator(work_path[i])) last_separator = i;
        if (work_path[i] == ':') last_colon = i;
    }
    if (last_separator > 0) {
        std::memcpy(work_dir, work_path, static_cast<size_t>(last_separator));
        work_dir[last_separator] = '\0';
    } else if (last_separator == 0) {
        // A prefix directly below the root: the root itself.
        work_dir[0] = work_path[0];
        work_dir[1] = '\0';
    } else if (last_colon >= 0) {
        std::memcpy(work_dir, work_path, static_cast<size_t>(last_colon) + 1);
        work_dir[last_colon + 1] = '\0';
    } else if (getcwd(work_dir, sizeof work_dir) == nullptr) {
        work_dir[0] = '\0';
    }
}

// Where the file-name part of a pattern starts: after its last separator,
// else after its first colon, else at its start.
size_t Name_Part_Start(const char* pattern) {
    const char* last = nullptr;
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (Is_Separator(*p)) last = p;
    }
    if (last != nullptr) return static_cast<size_t>(last - pattern) + 1;
    const char* colon = std::strchr(pattern, ':');
    if (colon != nullptr) return static_cast<size_t>(colon - pattern) + 1;
    return 0;
}

// An absolute form of the path in out (size bytes), without resolving links
// (a link found by a search is removed itself, never its target); false when
// it does not fit.
bool Full_Path(const char* path, char* out, size_t size) {
    if (path[0] == '/') {
        if (std::strlen(path) >= size) return false;
        std::strcpy(out, path);
        return true;
    }
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return false;
    const int n = std::snprintf(out, size, "%s/%s", cwd, path);
    return n >= 0 && static_cast<size_t>(n) < size;
}

const char* System_Temp_Folder() {
    const char* dir = std::getenv("TMPDIR");
    return (dir != nullptr && dir[0] != '\0') ? dir : P_tmpdir;
}

// A new exclusively created empty file in the folder; its name into buffer
// (at most 259 characters) and its open descriptor as the result, -1 when
// none was made. A name that does not fit is not handed out.
int Make_Temp_File(const char* folder, const char* prefix, char* buffer) {
    char name[512];
    const int fd = Create_Temp_File(folder, prefix, name);
    if (fd < 0) return -1;
    if (std::strlen(name) >= static_cast<size_t>(kWorkPathMax)) {
        DeleteFileA(name);
        close(fd);
        return -1;
    }
    std::strcpy(buffer, name);
    return fd;
}

// The temporary file of Temp_File_Name and Temp_File_Open: TEMP first, the
// system's temporary folder when that fails.
int Make_Temp_File_Anywhere(char* buffer) {
    const char* folder = KSVGetEnv("TEMP");
    if (folder != nullptr) {
        const int fd = Make_Temp_File(folder, "KSV", buffer);
        if (fd >= 0) return fd;
    }
    return Make_Temp_File(System_Temp_Folder(), "KSV_", buffer);
}

// Parses up to n numbers of one line with the parser; see Read_Int_Line.
template <typename T, typename Parse>
int Read_Number_Line(FILE* stream, T* values, int n, Parse parse) {
    char line[kLineChars];
    if (stream == nullptr || std::fgets(line, sizeof line, stream) == nullptr) {
        for (int i = 0; values != nullptr && i < n; ++i) values[i] = 0;
        return 0;
    }
    if (n < 1 || values == nullptr) return 1;
    int count = 0;
    const char* p = line;
    while (count < n) {
        while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (*p == '\0') break;
        T value{};
        if (!parse(p, &value)) break;
        while (*p != '\0' && !std::isspace(static_cast<unsigned char>(*p))) ++p;
        values[count++] = value;
    }
    for (int i = count; i < n; ++i) values[i] = 0;
    return 1;
}

// Reads up to n numbers with the scanf format across line ends; see Read_Ints.
template <typename T>
int Read_Numbers(FILE* stream, T* values, int n, const char* format) {
    if (stream == nullptr || values == nullptr || n < 1) return 0;
    int count = 0;
    while (count < n && Scan_File(stream, format, &values[count]) == 1) ++count;
    for (int i = count; i < n; ++i) values[i] = 0;
    return count;
}

// Both parsers take what the readers' scanner takes ("%i", "%lf"): a number
// that does not fit an int, or is no finite decimal, is no number.
bool Parse_Int(const char* p, int* value) { return Scan_Text(p, "%i", value) == 1; }

bool Parse_Double(const char* p, double* value) { return Scan_Text(p, "%lf", value) == 1; }

}  // namespace

const char* Set_Work_Path(const char* path) {
    std::snprintf(work_path, sizeof work_path, "%.*s", kWorkPathMax, path ? path : "");
    work_path_length = static_cast<unsigned>(std::strlen(work_path));
    Derive_Work_Dir();
    return work_path;
}

const char* Get_Work_Path() { return work_path; }

const char* Get_Work_Dir() { return work_dir; }

char* Work_Path_Name(char* buffer, const char* name, int size) {
    if (buffer == nullptr || size < 1) return nullptr;
    if (name == nullptr) name = "";
    const int n = std::snprintf(buffer, static_cast<size_t>(size), "%s%s", work_path, name);
    return (n >= 0 && n < size) ? buffer : nullptr;
}

const char* Work_Path_Static(const char* name) { return Join(joined, name) ? joined : nullptr; }

FILE* Work_Path_Fopen(const char* name, const char* mode) {
    char path[kWorkPathMax + 1];
    if (mode == nullptr || !Join(path, name)) return nullptr;
    return std::fopen(path, mode);
}

FILE* Work_Path_Open_Regular(const char* name, int* not_regular) {
    if (not_regular != nullptr) *not_regular = 0;
    char path[kWorkPathMax + 1];
    if (!Join(path, name)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    return Open_Regular_File(path, not_regular);
}

FILE* Open_Regular_File(const char* path, int* not_regular) {
    if (not_regular != nullptr) *not_regular = 0;
    if (path == nullptr) {
        errno = ENOENT;
        return nullptr;
    }
    // O_NONBLOCK: opening a FIFO without a writer would wait for one. The
    // kind is taken from the open descriptor, so the name cannot be swapped
    // between the check and the read.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all (ENXIO): it is no regular file
        // either, and says so rather than "No such device or address".
        const int error = errno;
        struct stat info;
        if (stat(path, &info) == 0 && !S_ISREG(info.st_mode) && not_regular != nullptr) *not_regular = 1;
        errno = error;
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        close(fd);
        if (not_regular != nullptr) *not_regular = 1;
        errno = error;
        return nullptr;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* stream = fdopen(fd, "r");
    if (stream == nullptr) close(fd);
    return stream;
}

int Work_Path_Exists(const char* name) {
    if (!Join(joined, name)) return 0;
    return access(joined, F_OK) == 0 ? 1 : 0;
}

int Work_Path_Remove(const char* name) {
    if (!Join(joined, name)) return 1;
    return unlink(joined) == 0 ? 0 : 1;
}

int Work_Path_Copy(const char* source, const char* target, int flag) {
    char from[kWorkPathMax + 1];
    char to[kWorkPathMax + 1];
    if (!Join(from, source) || !Join(to, target)) return 0;
    return KSVCopyFile(from, to, flag) != 0 ? 1 : 0;
}

int Work_Path_Remove_Matching(const char* pattern) {
    char path[kWorkPathMax + 1];
    if (!Join(path, pattern)) return -1;
    const size_t name_start = Name_Part_Start(path);
    DOSFindRecord found{};
    if (DOSFindFirstFile(path, &found) != 0) {
        DOSFindClose(&found);
        return 0;
    }
    int count = 0;
    do {
        char match[kWorkPathMax + 1];
        char full[kWorkPathMax + 1];
        const size_t name_length = strnlen(found.name, sizeof found.name);
        if (name_start + name_length <= static_cast<size_t>(kWorkPathMax)) {
            std::memcpy(match, path, name_start);
            std::memcpy(match + name_start, found.name, name_length);
            match[name_start + name_length] = '\0';
            if (Full_Path(match, full, sizeof full)) {
                ++count;
                unlink(full);
            }
        }
    } while (DOSFindNext(&found) == 0);
    DOSFindClose(&found);
    return count;
}

int Work_Path_Rename(const char* old_name, const char* new_name) {
    char from[kWorkPathMax + 1];
    char to[kWorkPathMax + 1];
    if (!Join(from, old_name) || !Join(to, new_name)) return 0;
    return std::rename(from, to) == 0 ? 1 : 0;
}

char* Temp_File_Name(char* buffer) {
    if (buffer == nullptr) return nullptr;
    const int fd = Make_Temp_File_Anywhere(buffer);
    if (fd < 0) return nullptr;
    close(fd);
    return buffer;
}

// The stream is opened on the descriptor of the file just made: the file is
// never opened again by its name, so a link or file planted under the name
// in a shared folder can never be written through.
FILE* Temp_File_Open(const char* mode) {
    if (mode == nullptr) return nullptr;
    for (TempSlot& slot : temp_slots) {
        if (slot.stream != nullptr) continue;
        const int fd = Make_Temp_File_Anywhere(slot.name);
        if (fd < 0) return nullptr;
        slot.stream = fdopen(fd, mode);
        if (slot.stream == nullptr) {
            close(fd);
            unlink(slot.name);
            slot.name[0] = '\0';
        }
        return slot.stream;
    }
    return nullptr;
}

int Temp_File_Close(FILE* stream) {
    if (stream == nullptr) return 0;
    for (TempSlot& slot : temp_slots) {
        if (slot.stream != stream) continue;
        const int closed = std::fclose(stream) == 0;
        slot.stream = nullptr;
        unlink(slot.name);
        slot.name[0] = '\0';
        return closed ? 1 : 0;
    }
    return 0;
}

int Read_Int_Line(FILE* stream, int* values, int n) {
    return Read_Number_Line(stream, values, n, Parse_Int);
}

int Read_Double_Line(FILE* stream, double* values, int n) {
    return Read_Number_Line(stream, values, n, Parse_Double);
}

int Read_Ints(FILE* stream, int* values, int n) {
    return Read_Numbers(stream, values, n, " %i");
}

int Read_Doubles(FILE* stream, double* values, int n) {
    return Read_Numbers(stream, values, n, " %lf");
}

namespace {

// The run's own folder of the section import's files (see
// Use_Run_Exchange_Folder): asked for, made (or tried) once, its name.
bool exchange_folder_wanted = false;
bool exchange_folder_tried = false;
char exchange_folder[kWorkPathMax + 1] = "";
bool exchange_beside_work_path = false;  // a name was formed on the work path

// Room left behind the prefix for the longest name formed on it (the
// File-Id, a process id and an extension).
constexpr std::size_t kExchangeNameRoom = 24;

const char* Run_Exchange_Folder() {
    if (!exchange_folder_wanted) return nullptr;
    if (!exchange_folder_tried) {
        exchange_folder_tried = true;
        const char* temp = KSVGetEnv("TEMP");
        if (!(temp != nullptr && Create_Own_Temp_Folder(temp, "gkx", exchange_folder)) &&
            !Create_Own_Temp_Folder(System_Temp_Folder(), "gkx", exchange_folder)) {
            exchange_folder[0] = '\0';
        }
    }
    return exchange_folder[0] != '\0' ? exchange_folder : nullptr;
}

}  // namespace

// Names formed on the work path before (the start-up's check that they
// fit) wrote nothing there.
void Use_Run_Exchange_Folder(int on) {
    exchange_folder_wanted = on != 0;
    exchange_beside_work_path = false;
}

char* Exchange_Work_Path(char* buffer) {
    if (buffer == nullptr) return nullptr;
    const char* folder = Run_Exchange_Folder();
    if (folder != nullptr) {
        const char* name = work_path;
        for (const char* p = work_path; *p; ++p) {
            if (*p == '/' || *p == '\\') name = p + 1;
        }
        const int n = std::snprintf(buffer, kWorkPathMax + 1, "%s/%s", folder, name);
        if (n > 0 && static_cast<std::size_t>(n) + kExchangeNameRoom <= static_cast<std::size_t>(kWorkPathMax)) {
            return buffer;
        }
    }
    exchange_beside_work_path = true;
    std::snprintf(buffer, kWorkPathMax + 1, "%s", work_path);
    return buffer;
}

int Remove_Run_Exchange_Folder() {
    if (exchange_folder[0] != '\0') {
        std::error_code ignored;
        std::filesystem::remove_all(exchange_folder, ignored);
    }
    exchange_folder[0] = '\0';
    exchange_folder_tried = false;
    const int beside = exchange_beside_work_path ? 1 : 0;
    exchange_beside_work_path = false;
    return beside;
}

int Remove_Stale_Run_Files(const char* program) {
    int lock_error = 0;
    if (work_dir[0] != '\0') {
        // The sets of list and drawings first (finished or rolled back),
        // then the new files and backups of runs that are gone, except
        // those a journal kept for the next run still names.
        Run_Set_Clean_Up(work_dir, program, &lock_error);
        Remove_Stale_Own_Temps(work_dir, "gks", 0);
    }
    const char* temp = KSVGetEnv("TEMP");
    for (const char* prefix : {"gkx", kShownListPrefix}) {
        if (temp != nullptr && *temp != '\0') Remove_Stale_Own_Temps(temp, prefix, 1);
        Remove_Stale_Own_Temps(System_Temp_Folder(), prefix, 1);
    }
    return lock_error;
}

void Reset_Work_Path_State() {
    for (TempSlot& slot : temp_slots) {
        if (slot.stream != nullptr) Temp_File_Close(slot.stream);
    }
    Remove_Run_Exchange_Folder();
    exchange_folder_wanted = false;
    Set_Work_Path(nullptr);
}
