// The key of a value kept from the cross-section program's input file and
// its one comparison (the rule is in input_key.h).

#include "section/input_key.h"

#include <algorithm>

namespace {

bool Same_Time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A stamp that never looked holds only default zeros, so it has to match before any field is
// compared. Two names that both had no file also match without comparing the rest.
bool Same_Stamp(const FileStamp& a, const FileStamp& b) {
    if (!a.looked || !b.looked) return true;
    if (a.present != b.present) return false;
    if (!a.present) return true;
    return a.device == b.device && a.inode == b.inode && a.size == b.size && Same_Time(a.modified, b.modified) &&
           Same_Time(a.changed, b.changed);
}

// Parameters left out count as 0, just as Input_Key_With_Stamp stores them: a key made with one
// parameter 5 holds 5, 0, 0 and stands for a later call giving only 5. Those past
// kInputKeyParameters are ignored on both sides.
bool Same_Parameters(const InputKey& key, const long long* parameters, int count) {
    for (int i = 0; i < kInputKeyParameters; ++i) {
        const long long now = parameters != nullptr && i < count ? parameters[i] : 0;
        if (key.parameters[i] != now) return false;
    }
    return true;
}

}  // namespace

FileStamp File_Stamp_Of(const struct stat& status) {
    FileStamp stamp;
    stamp.looked = true;
    stamp.present = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modified = status.st_mtim;
    stamp.changed = status.st_ctim;
    return stamp;
}

FileStamp File_Stamp(const char* path) {
    struct stat status;
    // A failed stat for whatever reason counts as no file. The stamp still says looked, unlike a
    // default FileStamp, so it differs from the stamp of a present file.
    if (path == nullptr || stat(path, &status) != 0) {
        FileStamp none;
        none.looked = true;
        return none;
    }
    return File_Stamp_Of(status);
}

InputKey Input_Key_With_Stamp(const char* path, unsigned generation, const FileStamp& stamp,
                              const long long* parameters, int count) {
    InputKey key;
    key.valid = path != nullptr;
    // A std::string must not be built from null; valid stays false then, and Same_Input refuses
    // the key.
    key.path = path != nullptr ? path : "";
    key.generation = generation;
    key.stamp = stamp;
    const int n = parameters != nullptr ? std::min(count, kInputKeyParameters) : 0;
    for (int i = 0; i < n; ++i) key.parameters[i] = parameters[i];
    return key;
}

InputKey Input_Key_Now(const char* path, unsigned generation, const long long* parameters, int count, bool look) {
    return Input_Key_With_Stamp(path, generation, look ? File_Stamp(path) : FileStamp{}, parameters, count);
}

bool Same_Input(const InputKey& a, const InputKey& b) {
    if (!a.valid || !b.valid) return false;
    if (a.path != b.path || a.generation != b.generation) return false;
    for (int i = 0; i < kInputKeyParameters; ++i) {
        if (a.parameters[i] != b.parameters[i]) return false;
    }
    return Same_Stamp(a.stamp, b.stamp);
}

bool Input_Key_Stands(const InputKey& kept, const char* path, unsigned generation, const long long* parameters,
                      int count, bool look) {
    // The null test must come before the comparison of kept.path with path. These cheap tests come
    // first so that a mismatch costs no stat call.
    if (!kept.valid || path == nullptr || kept.path != path || kept.generation != generation ||
        !Same_Parameters(kept, parameters, count)) {
        return false;
    }
    return Same_Input(kept, Input_Key_Now(path, generation, parameters, count, look));
}
