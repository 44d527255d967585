// The files of one run as one set (see run_file_set.h).

#include "base/run_file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/shown_text.h"
#include "platform/os/os.h"

namespace {

constexpr char kJournalPrefix[] = "gkj";
constexpr char kNewFilePrefix[] = "gk";
constexpr char kBackupPrefix[] = "gkk";
constexpr char kJournalHead[] = "gelenkanschl run file set 1";
constexpr char kJournalEnd[] = "end";
constexpr char kJournalRemoved[] = "-";  // in place of a new file: the name goes

struct Member {
    std::string temporary;
    std::string target;
};

bool set_open = false;
int set_error = 0;  // the first failure of a member, 0 while none
bool set_failed_by_note = false;  // set_error is a noted file's (Run_Set_Note_File_Failure)
std::vector<Member> members;
std::vector<std::string> claimed;  // the set's names, written this run or not
std::string failed_name;           // the name that failed the last commit
std::string failed_file_text;      // why, when a file the run needs failed it
// The first file the run needs beside the set that could not be read or
// written since the set was opened: its name and what failed.
std::string noted_file;
std::string noted_text;
#ifdef GK_RUN_SET_FAULTS
int end_before_rename = -1;                // the tests' fault-injection points
void (*before_rename)(int, const char*) = nullptr;
int lock_wait_ms = 30000;
#else
constexpr int lock_wait_ms = 30000;
#endif
// What is left of the run's one wait for a folder's lock: the start-up's
// clean-up and the commit after it share it, so that a run waits at most
// the bound in all; one that gave up waits no more.
int lock_wait_left_ms = -1;  // -1: the whole bound

std::string Folder_Of(const std::string& path) {
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
}

std::string Name_Of(const std::string& path) {
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A name the journal's lines can carry, and one that names a file in the
// journal's folder itself: not empty, not "." or "..", no '/' (nor a null
// byte, which would cut the name short).
bool Journal_Name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("\t\n/\0", 4)) == std::string::npos;
}

bool All_Digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The process of a name of the program's own temporary form
// "<prefix><pid>_<six characters>.TMP" (see Create_Own_Temp_File); 0 for
// any other name.
long Own_Name_Process(const std::string& name, const std::string& prefix) {
    const std::string end = ".TMP";
    if (name.size() < prefix.size() + 8 + end.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0) {
        return 0;
    }
    const size_t unique = name.size() - end.size() - 6;
    if (name[unique - 1] != '_') return 0;
    const std::string digits = name.substr(prefix.size(), unique - 1 - prefix.size());
    if (!All_Digits(digits) || digits.size() > 9 || digits[0] == '0') return 0;
    for (size_t i = unique; i < unique + 6; ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return 0;
    }
    return std::stol(digits);
}

// Whether the text is the number as the program writes it with the width
// (as "%0*d" writes an int, a negative one too).
bool Written_Number(const std::string& digits, int width, long* value) {
    const std::string magnitude = !digits.empty() && digits[0] == '-' ? digits.substr(1) : digits;
    if (!All_Digits(magnitude) || magnitude.size() > 10) return false;
    const long long number = std::stoll(digits);
    if (number < INT_MIN || number > INT_MAX) return false;
    *value = static_cast<long>(number);
    char again[24];
    std::snprintf(again, sizeof again, "%0*ld", width, *value);
    return digits == again;
}

// The list's name "<prefix>_<File-Id, two digits at least>.VUZ"; its prefix.
bool List_Name(const std::string& name, std::string* prefix) {
    const std::string end = ".VUZ";
    if (name.size() <= end.size() || name.compare(name.size() - end.size(), end.size(), end) != 0) return false;
    const size_t cut = name.rfind('_', name.size() - end.size());
    long id = 0;
    if (cut == std::string::npos ||
        !Written_Number(name.substr(cut + 1, name.size() - end.size() - cut - 1), 2, &id)) {
        return false;
    }
    *prefix = name.substr(0, cut);
    return true;
}

// The page files of the typified connections' drawings, "<prefix>0000.SPF"
// to "<prefix>0004.SPF", are of every set of the prefix.
constexpr long kTypifiedPages = 4;

// A drawing's name with the prefix: "<prefix><Pos-Id, four digits>.SPF" or
// "<prefix><Pos-Id, three digits>{a,b,c}.SPF"; its Pos-Id, and whether it
// is one of four digits (page, which may be a typified page's).
bool Drawing_Name(const std::string& name, const std::string& prefix, long* pos, bool* page = nullptr) {
    if (page != nullptr) *page = false;
    const std::string end = ".SPF";
    if (name.size() <= prefix.size() + end.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0) {
        return false;
    }
    std::string middle = name.substr(prefix.size(), name.size() - end.size() - prefix.size());
    const char last = middle.back();
    if (last == 'a' || last == 'b' || last == 'c') {
        middle.pop_back();
        return Written_Number(middle, 3, pos);
    }
    if (page != nullptr) *page = true;
    return Written_Number(middle, 4, pos);
}

// Whether the names (without their folder) are names of one set of this
// program: the list of one prefix and File-Id, once, and drawings of that
// prefix and one Pos-Id, and the typified connections' page files of the
// prefix, each once. An input, a title file, any other file and another
// component's list are none.
bool One_Set(const std::vector<std::string>& names, std::string* stranger) {
    std::string prefix;
    int lists = 0;
    for (const std::string& name : names) {
        std::string p;
        if (List_Name(name, &p)) {
            if (++lists > 1) {
                *stranger = name;
                return false;
            }
            prefix = p;
        }
    }
    if (lists == 0) {
        *stranger = names.empty() ? std::string() : names.front();
        return false;
    }
    constexpr long kNoPos = LONG_MIN;  // Pos-Ids may be negative
    long set_pos = kNoPos;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (std::find(names.begin(), names.begin() + static_cast<long>(i), name) != names.begin() + static_cast<long>(i)) {
            *stranger = name;
            return false;
        }
        std::string p;
        if (List_Name(name, &p)) continue;
        long pos = -1;
        bool page = false;
        if (!Drawing_Name(name, prefix, &pos, &page)) {
            *stranger = name;
            return false;
        }
        if (page && pos >= 0 && pos <= kTypifiedPages) continue;  // a typified page
        if (set_pos != kNoPos && pos != set_pos) {
            *stranger = name;
            return false;
        }
        set_pos = pos;
    }
    return true;
}

void Sync_Folder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Whether the name holds what an earlier run may have written there: a
// regular file of this user. A link, a FIFO, a folder or another user's
// file under a drawing's name is none of the program's and stays.
bool Own_Regular_File(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

// ------------------------------------------------------------ the lock

// One commit or recovery at a time in a folder: an advisory lock on the
// folder's lock file. The holder removes the file before it lets go, so a
// waiter that then gets the lock of the removed file tries again with the
// file now under the name; nothing stays behind.
constexpr char kLockName[] = "gkl.LCK";

class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : path_(folder + "/" + kLockName) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    // True once held; false when it could not be taken within what is
    // left of the run's wait (errno ETIMEDOUT; every later call then fails
    // at once) or the lock file cannot be made or is none of this
    // program's (errno tells why; Lock_File_Problem names it).
    bool Take() {
        const int left = lock_wait_left_ms < 0 ? lock_wait_ms : lock_wait_left_ms;
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + std::chrono::milliseconds(left);
        const auto spend = [&] {
            const auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            lock_wait_left_ms = std::max(0, left - static_cast<int>(waited.count()));
        };
        for (;;) {
            const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
            if (fd < 0) {
                if (errno == EINTR) continue;
                spend();
                return false;
            }
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat held, named;
                if (fstat(fd, &held) == 0 && lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                    held.st_ino == named.st_ino) {
                    if (!S_ISREG(held.st_mode) || held.st_size != 0 || held.st_uid != geteuid()) {
                        // Under the name lies a file that is no lock file
                        // of this program: it is left as it is.
                        close(fd);
                        spend();
                        errno = EEXIST;
                        return false;
                    }
                    fd_ = fd;
                    spend();
                    return true;
                }
                close(fd);  // the holder removed it meanwhile
                continue;
            }
            const int error = errno;
            close(fd);
            if (error != EWOULDBLOCK && error != EINTR) {
                spend();
                errno = error;
                return false;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                lock_wait_left_ms = 0;
                errno = ETIMEDOUT;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void Release() {
        if (fd_ < 0) return;
        unlink(path_.c_str());
        close(fd_);
        fd_ = -1;
    }

private:
    std::string path_;
    int fd_ = -1;
};

// What is wrong with the folder's lock file when it cannot be taken for
// another reason than a holder: "is a folder, not a lock file of this
// program" and the like; empty when nothing is found wrong with it.
std::string Lock_File_Problem(const std::string& folder, int error) {
    const std::string path = folder + "/" + kLockName;
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) {
        return error != 0 && error != ETIMEDOUT ? std::string("cannot be made: ") + std::strerror(error) : "";
    }
    const char* kind = S_ISLNK(info.st_mode)    ? "is a symbolic link"
                       : S_ISDIR(info.st_mode)  ? "is a folder"
                       : S_ISFIFO(info.st_mode) ? "is a FIFO"
                       : S_ISSOCK(info.st_mode) ? "is a socket"
                       : !S_ISREG(info.st_mode) ? "is a device"
                       : info.st_uid != geteuid() ? "belongs to another user"
                       : info.st_size != 0        ? "is not empty"
                                                  : nullptr;
    if (kind == nullptr) {
        return error != 0 && error != ETIMEDOUT && error != EWOULDBLOCK ? std::string("cannot be taken: ") +
                                                                               std::strerror(error)
                                                                         : "";
    }
    return std::string(kind) + ", not a lock file of this program; remove it";
}

// ------------------------------------------------------------ journals

// The program's files of the prefix in the folder, "<prefix><pid>_XXXXXX.TMP",
// regular and the user's own, with the process of each; only those of
// processes that are gone when dead_only.
struct OwnFile {
    std::string path;
    long pid;
};

bool Process_Gone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

std::vector<OwnFile> Own_Files(const std::string& folder, const char* prefix, bool dead_only) {
    std::vector<OwnFile> found;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return found;
    const uid_t user = geteuid();
    while (const dirent* entry = readdir(dir)) {
        const long pid = Own_Name_Process(entry->d_name, prefix);
        if (pid == 0 || (dead_only && (pid == static_cast<long>(getpid()) || !Process_Gone(pid)))) continue;
        struct stat info;
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != user ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        found.push_back({folder + "/" + entry->d_name, pid});
    }
    closedir(dir);
    return found;
}

enum class Journal { complete, incomplete, refused };

// Reads a journal of the process pid. Complete: every line is whole and
// every name of the set's (see One_Set), every new file the journal's own
// process's; the pairs then hold the full names. Incomplete: what a kill
// while it was written leaves (its lines so far sound, the last cut off or
// missing). Refused: anything else; why names the first line or name that
// is not of this program's writing.
Journal Read_Journal(const std::string& path, long pid, std::vector<Member>* pairs, std::string* why) {
    pairs->clear();
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        *why = std::strerror(errno);
        return Journal::refused;
    }
    std::string text;
    char piece[4096];
    size_t n = 0;
    while ((n = std::fread(piece, 1, sizeof piece, in)) > 0 && text.size() < 65536) text.append(piece, n);
    std::fclose(in);
    const std::string folder = Folder_Of(path);
    const std::string own = std::string(kNewFilePrefix);
    std::vector<std::string> targets;
    size_t at = 0;
    bool head = true;
    bool removals = false;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            // Cut off while written: only the head may be cut short, or a
            // line after sound ones.
            if (head && std::string(kJournalHead).compare(0, text.size() - at, text, at) != 0) {
                *why = "no journal of this program";
                return Journal::refused;
            }
            return Journal::incomplete;
        }
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (head) {
            if (line != kJournalHead) {
                *why = "no journal of this program";
                return Journal::refused;
            }
            head = false;
            continue;
        }
        if (line == kJournalEnd) {
            if (at != text.size()) {
                *why = "lines after its end";
                return Journal::refused;
            }
            std::string stranger;
            if (!One_Set(targets, &stranger)) {
                *why = "\"" + stranger + "\" is no name of one set of list and drawings";
                return Journal::refused;
            }
            // Its new files still there are what its run made: regular
            // files of this user (a name of its form alone proves nothing).
            for (const Member& m : *pairs) {
                struct stat info;
                if (m.temporary == kJournalRemoved || lstat(m.temporary.c_str(), &info) != 0) continue;
                if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
                    *why = "its new file " + m.temporary + " is not a regular file of this user";
                    return Journal::refused;
                }
            }
            return Journal::complete;
        }
        const size_t tab = line.find('\t');
        const std::string temporary = tab == std::string::npos ? std::string() : line.substr(0, tab);
        const std::string target = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        const bool removed = temporary == kJournalRemoved;
        const bool set_name = target.size() > 4 && (target.compare(target.size() - 4, 4, ".VUZ") == 0 ||
                                                     target.compare(target.size() - 4, 4, ".SPF") == 0);
        // Every name stays in the journal's folder, every new file is one
        // its own run made, and every target is a list's or a drawing's
        // name (One_Set then holds them to one set).
        if (tab == std::string::npos || !Journal_Name(target) || !set_name ||
            !(removed || Own_Name_Process(temporary, own) == pid)) {
            *why = "the line \"" + line + "\"";
            return Journal::refused;
        }
        // What a commit of this program writes: no name longer than a file
        // name can be, the new files first, and a removal only of a drawing
        // (the list is always written anew).
        if (target.size() > 255) {
            *why = "a name of " + std::to_string(target.size()) + " bytes (at most 255 in a file name)";
            return Journal::refused;
        }
        if (removed && target.compare(target.size() - 4, 4, ".VUZ") == 0) {
            *why = "the line \"" + line + "\" removes a list, which no commit of this program does";
            return Journal::refused;
        }
        if (!removed && removals) {
            *why = "the line \"" + line + "\" after a removal";
            return Journal::refused;
        }
        removals = removals || removed;
        targets.push_back(target);
        pairs->push_back({removed ? temporary : folder + "/" + temporary, folder + "/" + target});
    }
    if (head && !text.empty()) {
        *why = "no journal of this program";
        return Journal::refused;
    }
    return Journal::incomplete;
}

bool Newer(const struct stat& a, const struct stat& b) {
    return a.st_mtim.tv_sec > b.st_mtim.tv_sec ||
           (a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec > b.st_mtim.tv_nsec);
}

// Whether two sets of one folder share a name.
bool Shares_A_Target(const std::vector<Member>& a, const std::vector<Member>& b) {
    for (const Member& m : a) {
        for (const Member& o : b) {
            if (Name_Of(m.target) == Name_Of(o.target)) return true;
        }
    }
    return false;
}

// Removes a journal that a newer set made void, with the new files it names
// that are still there; no name of the set is touched.
void Remove_Superseded(const std::string& journal, const std::vector<Member>& pairs) {
    for (const Member& m : pairs) {
        if (m.temporary != kJournalRemoved) DeleteFileA(m.temporary.c_str());
    }
    DeleteFileA(journal.c_str());
}

struct Recovery {
    int finished = 0;
    int kept = 0;
    std::vector<std::string> needed;  // new files a kept journal still renames
    std::vector<long> refused;        // the processes of journals not acted on
};

void Report(const char* program, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", program != nullptr ? program : "gelenkanschl", Shown_Text(text).c_str());
}

// Finishes, rolls back or refuses the journals of runs that are gone; the
// folder's lock is held.
Recovery Recover_Locked(const std::string& folder, const char* program) {
    Recovery done;
    struct Found {
        std::string path;
        struct stat info;
        std::vector<Member> pairs;
    };
    std::vector<Found> complete;
    for (const OwnFile& f : Own_Files(folder, kJournalPrefix, true)) {
        std::vector<Member> pairs;
        std::string why;
        switch (Read_Journal(f.path, f.pid, &pairs, &why)) {
            case Journal::incomplete:  // the set is rolled back: its new files go with the clean-up
                DeleteFileA(f.path.c_str());
                break;
            case Journal::refused:
                // Its process's new files stay with it: nothing it may name is touched.
                done.refused.push_back(f.pid);
                Report(program, "the journal " + f.path + " is not acted on and stays: " + why +
                                    "; no file was changed by it");
                break;
            case Journal::complete: {
                Found found{f.path, {}, pairs};
                if (lstat(f.path.c_str(), &found.info) == 0) complete.push_back(found);
                break;
            }
        }
    }
    // The newest first: a set of the same names from an older journal never
    // goes over it.
    std::sort(complete.begin(), complete.end(), [](const Found& a, const Found& b) { return Newer(a.info, b.info); });
    std::vector<const Found*> acted;
    for (const Found& j : complete) {
        bool superseded = false;
        for (const Found* newer : acted) superseded = superseded || Shares_A_Target(j.pairs, newer->pairs);
        // A file written under one of its names after the journal is of a
        // newer set (a folder there is no file of a set: the rename waits).
        for (const Member& m : j.pairs) {
            struct stat info;
            if (lstat(m.target.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && Newer(info, j.info)) {
                superseded = true;
            }
        }
        acted.push_back(&j);
        if (superseded) {
            Remove_Superseded(j.path, j.pairs);
            continue;
        }
        bool all = true;
        std::string failure;  // the first name that could not be replaced, and why
        for (const Member& m : j.pairs) {
            if (m.temporary == kJournalRemoved) {
                if (Own_Regular_File(m.target)) DeleteFileA(m.target.c_str());
                continue;
            }
            if (access(m.temporary.c_str(), F_OK) != 0) continue;  // renamed before the kill
            if (std::rename(m.temporary.c_str(), m.target.c_str()) != 0) {
                if (all) failure = m.target + " cannot be replaced: " + std::strerror(errno);
                all = false;
            }
        }
        Sync_Folder(folder);
        if (!all) {  // kept for the next run, with the new files still to be renamed
            ++done.kept;
            for (const Member& m : j.pairs) {
                if (m.temporary != kJournalRemoved) done.needed.push_back(m.temporary);
            }
            Report(program, "the journal " + j.path + " cannot be finished yet (" + failure +
                                ") and stays for the next run");
            continue;
        }
        ++done.finished;
        DeleteFileA(j.path.c_str());
    }
    return done;
}

// Removes the journals the set's commit makes void: every complete one in
// the folder, of any run, that names one of the set's names. The lock is held.
void Supersede_Journals(const std::string& folder, const std::vector<Member>& set, const std::string& own) {
    for (const OwnFile& f : Own_Files(folder, kJournalPrefix, false)) {
        if (f.path == own) continue;
        std::vector<Member> pairs;
        std::string why;
        if (Read_Journal(f.path, f.pid, &pairs, &why) == Journal::complete && Shares_A_Target(pairs, set)) {
            Remove_Superseded(f.path, pairs);
        }
    }
}

void Remove_Members() {
    for (const Member& m : members) DeleteFileA(m.temporary.c_str());
    members.clear();
}

void Close_Set() {
    set_open = false;
    set_error = 0;
    set_failed_by_note = false;
    members.clear();
    claimed.clear();
}

// The names of the set that no member was written for: they go with the
// commit, so that no file of an earlier run stays beside the new ones. A
// name outside the folder, or one that holds no file an earlier run wrote,
// is left alone.
std::vector<std::string> Names_Not_Written(const std::string& folder) {
    std::vector<std::string> gone;
    for (const std::string& name : claimed) {
        bool written = false;
        for (const Member& m : members) written = written || m.target == name;
        if (!written && Folder_Of(name) == folder && Journal_Name(Name_Of(name)) && Own_Regular_File(name) &&
            std::find(gone.begin(), gone.end(), name) == gone.end()) {
            gone.push_back(name);
        }
    }
    return gone;
}

// Writes the journal of the members (all in one folder) into a new file of
// its own there; its name in journal. False on any failed write.
bool Write_Journal(const std::string& folder, const std::vector<std::string>& gone, std::string* journal) {
    char name[kWorkPathMax + 1];
    const int fd = Create_Own_Temp_File(folder.c_str(), kJournalPrefix, name);
    if (fd < 0) return false;
    *journal = name;
    std::string text = std::string(kJournalHead) + "\n";
    for (const Member& m : members) text += Name_Of(m.temporary) + "\t" + Name_Of(m.target) + "\n";
    for (const std::string& name : gone) text += std::string(kJournalRemoved) + "\t" + Name_Of(name) + "\n";
    text += std::string(kJournalEnd) + "\n";
    size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    const int error = errno;
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (!ok) {
        DeleteFileA(name);
        errno = error != 0 ? error : EIO;
    }
    return ok;
}

// Renames the members in order; false when a rename failed (errno of the
// first); renamed counts those that went under their names.
bool Rename_Members(int* renamed) {
    bool all = true;
    int error = 0;
    *renamed = 0;
    for (const Member& m : members) {
#ifdef GK_RUN_SET_FAULTS
        if (*renamed == end_before_rename) _exit(0);
        if (before_rename != nullptr) before_rename(*renamed, m.target.c_str());
#endif
        if (std::rename(m.temporary.c_str(), m.target.c_str()) != 0) {
            if (all) error = errno;
            all = false;
            continue;
        }
        ++*renamed;
    }
    if (!all) errno = error;
    return all;
}

// The first name of the set that a member's rename cannot go over (a
// folder stands there): empty when there is none.
std::string Name_In_The_Way() {
    for (const Member& m : members) {
        struct stat info;
        if (lstat(m.target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return m.target;
    }
    return "";
}

// Ends a commit that put nothing in place: every new file goes, every old
// one stays.
int Fail_Commit(int error, const std::string& name = "") {
    failed_name = name;
    Remove_Members();
    Close_Set();
    errno = error;
    return 0;
}

}  // namespace

void Run_Set_Open() {
    if (set_open) Run_Set_Abandon();
    failed_name.clear();
    failed_file_text.clear();
    noted_file.clear();
    noted_text.clear();
    set_open = true;
    set_error = 0;
    set_failed_by_note = false;
    members.clear();
}

int Run_Set_Is_Open() { return set_open ? 1 : 0; }

void Run_Set_Claim(const char* path) {
    if (set_open && path != nullptr && *path != '\0') claimed.emplace_back(path);
}

int Run_Set_Finish_Member(FileReplace* r) {
    if (!set_open) return File_Replace_Commit(r);
    if (r == nullptr || r->stream == nullptr) return 0;
    const int error = File_Replace_Close_Synced(r);
    const bool failed = error != 0;
    const Member member{r->temporary, r->target};
    *r = FileReplace{};
    if (failed || set_error != 0) {
        DeleteFileA(member.temporary.c_str());
        if (failed && set_error == 0) set_error = error;
        errno = failed ? error : set_error;
        return failed ? 0 : 1;
    }
    // A member written a second time replaces its first new file.
    for (Member& m : members) {
        if (m.target == member.target) {
            DeleteFileA(m.temporary.c_str());
            m.temporary = member.temporary;
            return 1;
        }
    }
    members.push_back(member);
    return 1;
}

void Run_Set_Fail(int error) {
    if (set_open && set_error == 0) set_error = error != 0 ? error : EIO;
}

void Run_Set_Note_File_Failure(const char* path, int error, int writing) {
    if (error == 0) error = EIO;
    if (noted_file.empty()) {
        noted_file = path != nullptr && *path != '\0' ? path : "(no name)";
        noted_text = "the file " + noted_file + (writing ? " could not be written: " : " could not be read: ") +
                     std::strerror(error);
    }
    // A set failed by a member's own write keeps that as its reason.
    if (set_open && set_error == 0) {
        set_error = error;
        set_failed_by_note = true;
    }
}

int Run_Set_Commit() {
    failed_name.clear();
    failed_file_text.clear();
    if (!set_open) return 1;
    // The run's one wait for the lock ends with its commit: a later
    // commit (another list of an interactive run) has the whole bound.
    struct Renew {
        ~Renew() { lock_wait_left_ms = -1; }
    } renew;
    if (set_error != 0) {
        if (set_failed_by_note) failed_file_text = noted_text;
        return Fail_Commit(set_error, set_failed_by_note ? noted_file : std::string());
    }
    if (members.empty()) {  // nothing was written: the old set stays whole
        Close_Set();
        return 1;
    }
    const std::string folder = Folder_Of(members.front().target);
    FolderLock lock(folder);
    if (!lock.Take()) return Fail_Commit(errno, folder + "/" + kLockName);
    const std::string in_the_way = Name_In_The_Way();
    if (!in_the_way.empty()) return Fail_Commit(EISDIR, in_the_way);
    // One journal holds one folder's members of one set; a single file
    // with no name to remove needs none (its rename is the whole change),
    // and a set that a journal cannot hold is never put in place without
    // one: a kill between its renames would leave it mixed for good.
    bool journaled = true;
    for (const Member& m : members) {
        if (Folder_Of(m.target) != folder || Folder_Of(m.temporary) != folder || !Journal_Name(Name_Of(m.target)) ||
            Own_Name_Process(Name_Of(m.temporary), kNewFilePrefix) != static_cast<long>(getpid())) {
            journaled = false;
        }
    }
    const std::vector<std::string> gone = journaled ? Names_Not_Written(folder) : std::vector<std::string>{};
    if (journaled) {
        std::vector<std::string> names;
        for (const Member& m : members) names.push_back(Name_Of(m.target));
        for (const std::string& name : gone) names.push_back(Name_Of(name));
        std::string stranger;
        journaled = One_Set(names, &stranger);
    }
    if (!journaled && members.size() > 1) return Fail_Commit(EINVAL, members.front().target);
    std::string journal;
    if (journaled && !Write_Journal(folder, gone, &journal)) return Fail_Commit(errno);
    if (journaled) {
        // The newer set wins: a journal left earlier for one of its names
        // (its rename failed) must never put its older files over these.
        std::vector<Member> set = members;
        for (const std::string& name : gone) set.push_back({kJournalRemoved, name});
        Supersede_Journals(folder, set, journal);
        Sync_Folder(folder);
    }
    int renamed = 0;
    const bool all = Rename_Members(&renamed);
    const int error = errno;
    if (!all && renamed == 0) {
        // Nothing went under its name: the old set is whole and stays.
        if (journaled) DeleteFileA(journal.c_str());
        return Fail_Commit(error, members.front().target);
    }
    for (const std::string& name : gone) {
        if (Own_Regular_File(name)) DeleteFileA(name.c_str());
    }
    if (journaled) {
        Sync_Folder(folder);
        // A rename that failed is tried again by the next run: the journal
        // and the new files it still names stay, the others are gone.
        if (all) DeleteFileA(journal.c_str());
    }
    Close_Set();
    if (!all) errno = error;
    return all ? 1 : 0;
}

const char* Run_Set_Failed_Name() { return failed_name.c_str(); }

const char* Run_Set_Failed_File_Text() { return failed_file_text.c_str(); }

void Run_Set_Renew_Lock_Wait() { lock_wait_left_ms = -1; }

void Run_Set_Abandon() {
    failed_name.clear();
    Remove_Members();
    Close_Set();
}

std::string Run_Set_Lock_Failure(const char* folder, int error) {
    const std::string lock = std::string(folder != nullptr ? folder : "") + "/" + kLockName;
    std::string text;
    if (error == ETIMEDOUT) {
        text = "the lock " + lock + " of the folder was not free within " + std::to_string(lock_wait_ms / 1000) +
               " s (another run holds it)";
    } else {
        const std::string problem = Lock_File_Problem(folder != nullptr ? folder : "", error);
        text = "the lock " + lock + " of the folder " +
               (problem.empty() ? std::string("cannot be taken: ") + std::strerror(error) : problem);
    }
    const size_t waiting = folder != nullptr ? Own_Files(folder, kJournalPrefix, true).size() : 0;
    if (waiting > 0) {
        text += "; what runs that are gone left there (" + std::to_string(waiting) +
                (waiting == 1 ? " journal" : " journals") + ") " +
                (error == ETIMEDOUT ? "is left for a later run" : "waits until then");
    }
    return text;
}

int Run_Set_Recover(const char* folder, int* kept, const char* program) {
    if (kept != nullptr) *kept = 0;
    if (folder == nullptr || *folder == '\0') return 0;
    // Nothing left by a run that is gone: the folder is not touched at all.
    if (Own_Files(folder, kJournalPrefix, true).empty()) return 0;
    FolderLock lock(folder);
    if (!lock.Take()) {
        Report(program, Run_Set_Lock_Failure(folder, errno));
        if (kept != nullptr) *kept = -1;
        return 0;
    }
    const Recovery done = Recover_Locked(folder, program);
    if (kept != nullptr) *kept = done.kept;
    return done.finished;
}

int Run_Set_Clean_Up(const char* folder, const char* program, int* lock_error) {
    if (lock_error != nullptr) *lock_error = 0;
    if (folder == nullptr || *folder == '\0') return 0;
    // Nothing left by a run that is gone (a lock file too is left by a run
    // killed before it removed it): the folder is not touched at all.
    struct stat lock_file;
    if (Own_Files(folder, kJournalPrefix, true).empty() && Own_Files(folder, kNewFilePrefix, true).empty() &&
        Own_Files(folder, kBackupPrefix, true).empty() &&
        lstat((std::string(folder) + "/" + kLockName).c_str(), &lock_file) != 0) {
        return 0;
    }
    FolderLock lock(folder);
    if (!lock.Take()) {
        const int error = errno;
        if (lock_error != nullptr) {
            *lock_error = error;  // the caller says what becomes of the run
        } else {
            Report(program, Run_Set_Lock_Failure(folder, error));
        }
        return 0;
    }
    // A killed run's set of list and drawings is finished or rolled back
    // first: a finished set's new files are still to be renamed. A set
    // whose rename failed again keeps its journal, and the new files it
    // names, for the run after, and a journal not acted on keeps its
    // process's; every other new file and backup of a run that is gone goes.
    const Recovery done = Recover_Locked(folder, program);
    int removed = 0;
    for (const char* prefix : {kNewFilePrefix, kBackupPrefix}) {
        for (const OwnFile& f : Own_Files(folder, prefix, true)) {
            if (std::find(done.needed.begin(), done.needed.end(), f.path) != done.needed.end() ||
                std::find(done.refused.begin(), done.refused.end(), f.pid) != done.refused.end()) {
                continue;
            }
            removed += DeleteFileA(f.path.c_str()) != 0;
        }
    }
    return removed;
}

#ifdef GK_RUN_SET_FAULTS
void Set_Run_Set_End_Before_Rename(int n) { end_before_rename = n; }
void Set_Run_Set_Before_Rename(void (*hook)(int renamed, const char* target)) { before_rename = hook; }
void Set_Run_Set_Lock_Wait_Ms(int ms) {
    lock_wait_ms = ms;
    lock_wait_left_ms = -1;
}
#endif
