// File search of the window library: the names in one folder that match the
// last part of a pattern, without regard to letter case (rules in
// environment.h).
//
// Invariants: DOSFindFirst reads the whole folder at once and keeps the
// sorted matches in the record's search; DOSFindNext hands them out in that
// order, so removing found files while searching cannot disturb the search.
// A record's search is null or points at a Search owned by that record until
// DOSFindClose.

#include "platform/window/environment.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr unsigned kFolderAttribute = 0x10;

enum class Wanted { Files, FilesAndFolders, Folders };

struct Match {
    std::string name;
    unsigned attributes;
    long long size;
};

struct Search {
    std::vector<Match> matches;
    std::size_t next = 0;
};

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Glob match of '*' and '?' with ASCII letters folded; iterative, with the
// position of the last '*' to fall back to.
bool Glob(const char* pattern, const char* name) {
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && Fold(*pattern) == Fold(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

// Fills the record's visible fields from a match.
void Report(const Match& m, DOSFindRecord* record) {
    std::snprintf(record->name, sizeof record->name, "%s", m.name.c_str());
    record->attributes = m.attributes;
    record->size = m.size;
}

int Find_First(const char* pattern, Wanted wanted, DOSFindRecord* record) {
    if (record == nullptr) return 1;
    std::memset(record, 0, sizeof *record);
    if (pattern == nullptr || *pattern == '\0') return 1;
    const char* slash = std::strrchr(pattern, '/');
    const std::string folder = slash ? std::string(pattern, static_cast<std::size_t>(slash - pattern + 1)) : "";
    const char* last_part = slash ? slash + 1 : pattern;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return 1;
    auto* search = new Search;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (std::strlen(name) >= sizeof record->name || !DOS_Name_Matches(last_part, name)) continue;
        // The folder's own account of an entry's kind settles a folder, and
        // a regular file when only folders are wanted, without a stat; a
        // link or an unknown kind is looked at.
        if (entry->d_type == DT_DIR) {
            if (wanted != Wanted::Files) search->matches.push_back(Match{name, kFolderAttribute, 0LL});
            continue;
        }
        if (entry->d_type == DT_REG && wanted == Wanted::Folders) continue;
        struct stat st;
        const std::string path = folder + name;
        if (stat(path.c_str(), &st) != 0 && lstat(path.c_str(), &st) != 0) continue;
        const bool is_folder = S_ISDIR(st.st_mode);
        if ((is_folder && wanted == Wanted::Files) || (!is_folder && wanted == Wanted::Folders)) continue;
        search->matches.push_back(Match{name, is_folder ? kFolderAttribute : 0u,
                                        is_folder ? 0LL : static_cast<long long>(st.st_size)});
    }
    closedir(dir);
    if (search->matches.empty()) {
        delete search;
        return 1;
    }
    std::sort(search->matches.begin(), search->matches.end(),
              [](const Match& a, const Match& b) { return a.name < b.name; });
    Report(search->matches[0], record);
    search->next = 1;
    record->search = search;
    return 0;
}

}  // namespace

bool DOS_Name_Matches(const char* pattern, const char* name) {
    if (pattern == nullptr || name == nullptr) return false;
    if (Glob(pattern, name)) return true;
    // "X.*" also stands for X without any extension.
    const std::size_t n = std::strlen(pattern);
    if (n >= 2 && pattern[n - 2] == '.' && pattern[n - 1] == '*' && std::strchr(name, '.') == nullptr)
        return Glob(std::string(pattern, n - 2).c_str(), name);
    return false;
}

int DOSFindFirst(const char* pattern, int attributes, DOSFindRecord* record) {
    return Find_First(pattern, (attributes & kFolderAttribute) ? Wanted::FilesAndFolders : Wanted::Files, record);
}

int DOSFindFirstFile(const char* pattern, DOSFindRecord* record) { return Find_First(pattern, Wanted::Files, record); }

int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record) {
    return Find_First(pattern, Wanted::Folders, record);
}

int DOSFindNext(DOSFindRecord* record) {
    if (record == nullptr || record->search == nullptr) return 1;
    auto* search = static_cast<Search*>(record->search);
    if (search->next >= search->matches.size()) return 1;
    Report(search->matches[search->next++], record);
    return 0;
}

void DOSFindClose(DOSFindRecord* record) {
    if (record == nullptr) return;
    delete static_cast<Search*>(record->search);
    record->search = nullptr;
}
