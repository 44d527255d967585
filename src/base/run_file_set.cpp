// The files of one run as one set (see run_file_set.h).

#include "base/run_file_set.h"

#include <cerrno>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/os/os.h"

namespace {

constexpr char kJournalPrefix[] = "gkj";
constexpr char kJournalHead[] = "gelenkanschl run file set 1";
constexpr char kJournalEnd[] = "end";
constexpr char kJournalRemoved[] = "-";  // in place of a new file: the name goes

struct Member {
    std::string temporary;
    std::string target;
};

bool set_open = false;
int set_error = 0;  // the first failure of a member, 0 while none
std::vector<Member> members;
std::vector<std::string> claimed;  // the set's names, written this run or not
int end_before_rename = -1;  // the tests' fault-injection point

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

// A name of the form a member's new file has ("gk<pid>_<six characters>.TMP",
// see File_Replace_Open). A journal read back renames nothing else, so a
// damaged one cannot move a file of the user's over a member.
bool New_File_Name(const std::string& name) {
    const std::string start = "gk";
    const std::string end = ".TMP";
    if (name.size() < start.size() + 8 + end.size() || name.compare(0, start.size(), start) != 0 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0) {
        return false;
    }
    const size_t unique = name.size() - end.size() - 6;
    const size_t digits = unique - 1 - start.size();
    if (name[unique - 1] != '_' || digits == 0 || digits > 9 || name[start.size()] == '0') return false;
    for (size_t i = start.size(); i < unique - 1; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    for (size_t i = unique; i < unique + 6; ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

void Sync_Folder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void Remove_Members() {
    for (const Member& m : members) DeleteFileA(m.temporary.c_str());
    members.clear();
}

void Close_Set() {
    set_open = false;
    set_error = 0;
    members.clear();
    claimed.clear();
}

// The names of the set that no member was written for: they go with the
// commit, so that no file of an earlier run stays beside the new ones. A
// name outside the folder is left alone.
std::vector<std::string> Names_Not_Written(const std::string& folder) {
    std::vector<std::string> gone;
    for (const std::string& name : claimed) {
        bool written = false;
        for (const Member& m : members) written = written || m.target == name;
        if (!written && Folder_Of(name) == folder && Journal_Name(Name_Of(name)) &&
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

// Renames the members in order; false when a rename
// failed (errno of the first).
bool Rename_Members() {
    bool all = true;
    int error = 0;
    int renamed = 0;
    for (const Member& m : members) {
        if (renamed == end_before_rename) _exit(0);
        if (std::rename(m.temporary.c_str(), m.target.c_str()) != 0) {
            if (all) error = errno;
            all = false;
            continue;
        }
        ++renamed;
    }
    if (!all) errno = error;
    return all;
}

// The pairs of a complete journal; false for an incomplete or foreign one.
bool Read_Journal(const std::string& path, std::vector<Member>* pairs) {
    FILE* in = std::fopen(path.c_str(), "r");
    if (in == nullptr) return false;
    std::string text;
    char piece[4096];
    size_t n = 0;
    while ((n = std::fread(piece, 1, sizeof piece, in)) > 0) text.append(piece, n);
    std::fclose(in);
    const std::string folder = Folder_Of(path);
    size_t at = 0;
    bool head = true;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;  // cut off while written
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (head) {
            if (line != kJournalHead) return false;
            head = false;
            continue;
        }
        if (line == kJournalEnd) return at == text.size();
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) return false;
        const std::string temporary = line.substr(0, tab);
        const std::string target = line.substr(tab + 1);
        // Every name stays in the journal's folder; a line naming anything
        // else is not of this program's writing, and the journal is refused.
        const bool removed = temporary == kJournalRemoved;
        if (!Journal_Name(target) || !(removed || New_File_Name(temporary))) return false;
        pairs->push_back({removed ? temporary : folder + "/" + temporary, folder + "/" + target});
    }
    return false;
}

}  // namespace

void Run_Set_Open() {
    if (set_open) Run_Set_Abandon();
    set_open = true;
    set_error = 0;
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

int Run_Set_Commit() {
    if (!set_open) return 1;
    if (set_error != 0) {
        const int error = set_error;
        Remove_Members();
        Close_Set();
        errno = error;
        return 0;
    }
    if (members.empty()) {  // nothing was written: the old set stays whole
        Close_Set();
        return 1;
    }
    // One journal holds one folder's members; names it cannot carry are
    // renamed without one, as a single file always was.
    const std::string folder = Folder_Of(members.front().target);
    bool journaled = true;
    for (const Member& m : members) {
        if (Folder_Of(m.target) != folder || Folder_Of(m.temporary) != folder || !Journal_Name(Name_Of(m.target)) ||
            !New_File_Name(Name_Of(m.temporary))) {
            journaled = false;
        }
    }
    const std::vector<std::string> gone = journaled ? Names_Not_Written(folder) : std::vector<std::string>{};
    std::string journal;
    if (journaled && !Write_Journal(folder, gone, &journal)) {
        const int error = errno;
        Remove_Members();
        Close_Set();
        errno = error;
        return 0;
    }
    if (journaled) Sync_Folder(folder);
    const bool renamed = Rename_Members();
    const int error = errno;
    for (const std::string& name : gone) DeleteFileA(name.c_str());  // a file, never a folder
    if (journaled) {
        Sync_Folder(folder);
        // A rename that failed is tried again by the next run.
        if (renamed) DeleteFileA(journal.c_str());
    }
    Close_Set();
    if (!renamed) errno = error;
    return renamed ? 1 : 0;
}

void Run_Set_Abandon() {
    Remove_Members();
    Close_Set();
}

int Run_Set_Recover(const char* folder, int* kept) {
    if (kept != nullptr) *kept = 0;
    char names[16384];
    const int count = Find_Stale_Own_Temps(folder, kJournalPrefix, names, sizeof names);
    int finished = 0;
    const char* name = names;
    for (int i = 0; i < count; ++i, name += std::strlen(name) + 1) {
        std::vector<Member> pairs;
        if (Read_Journal(name, &pairs)) {
            bool all = true;
            for (const Member& m : pairs) {
                if (m.temporary == kJournalRemoved) {
                    DeleteFileA(m.target.c_str());  // a file, never a folder
                    continue;
                }
                if (access(m.temporary.c_str(), F_OK) != 0) continue;  // renamed before the kill
                if (std::rename(m.temporary.c_str(), m.target.c_str()) != 0) all = false;
            }
            Sync_Folder(Folder_Of(name));
            if (!all) {  // kept for the next run
                if (kept != nullptr) ++*kept;
                continue;
            }
            ++finished;
        }
        DeleteFileA(name);
    }
    return finished;
}

void Set_Run_Set_End_Before_Rename(int n) { end_before_rename = n; }
