// The switch memory (see switch_memory.h).
//
// Module state: the record and position the memory belongs to, the written
// form and the switch values of the record after the last page change, and
// per kind of switch the value switched from and to with the record's
// written form before and right after the switch. A switch back merges
// value by value (blank-separated words of the same line): a word that reads
// as right after the switch takes its word from before it. Lines or words
// that do not pair up (another number of lines or of words on a line) are
// left as they are.

#include "sheets/switch_memory.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/position_info.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"

namespace {

struct Kept {
    bool armed = false;
    int from = 0, to = 0;
    std::string before, after;
};

struct Memory {
    const ConnectionRecord* owner = nullptr;
    std::string position;
    bool known = false;  // last_text and values stand for the owner
    std::string last_text;
    int values[kSwitchKinds] = {};
    int pending = -1;  // the kind an item reported, -1 none
    int fresh = -1;    // the kind switched at the last page change, -1 none
    Kept kept[kSwitchKinds];
};
Memory memory;

int Value_Of(const ConnectionRecord* r, int kind) {
    switch (kind) {
    case kSwitchCode: return r->code;
    case kSwitchMethod: return r->method;
    default: return r->type;
    }
}

std::string Written(ConnectionRecord* r) {
    std::string text;
    FILE* file = std::tmpfile();
    if (file == nullptr) return text;
    if (ConnectionRecord_Write(file, r) == 0) {
        std::rewind(file);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    }
    std::fclose(file);
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The current text with every word that reads as right after the switch
// taken from before it. A line keeps its own layout unless a word changes.
std::string Merged(const std::string& now, const std::string& after, const std::string& before, bool* changed) {
    const std::vector<std::string> n = Split(now, '\n'), a = Split(after, '\n'), b = Split(before, '\n');
    *changed = false;
    if (n.size() != a.size() || a.size() != b.size()) return now;
    std::string out;
    for (size_t i = 0; i < n.size(); ++i) {
        std::string line = n[i];
        if (n[i] != b[i] && n[i] == a[i]) {
            line = b[i];  // the whole line as before: its spacing too
            *changed = true;
        } else if (n[i] != b[i]) {
            const std::vector<std::string> wn = Words(n[i]), wa = Words(a[i]), wb = Words(b[i]);
            if (wn.size() == wa.size() && wa.size() == wb.size() && !wn.empty()) {
                std::string joined;
                bool any = false;
                for (size_t k = 0; k < wn.size(); ++k) {
                    const bool back = wn[k] == wa[k] && wn[k] != wb[k];
                    any = any || back;
                    joined += " " + (back ? wb[k] : wn[k]);
                }
                if (any) {
                    line = joined;
                    *changed = true;
                }
            }
        }
        out += line + "\n";
    }
    return out;
}

// Reads the text into the record; false (record untouched) when it cannot
// be read. The read's own setting of the lateral-shear columns is not a
// page change's.
bool Read_Back(const std::string& text, ConnectionRecord* r) {
    FILE* file = std::tmpfile();
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    std::rewind(file);
    const int lateral = lateral_shear_off;
    ConnectionRecord read;
    const bool ok = written && (ConnectionRecord_Read(file, &read) & ~2) == 0;
    lateral_shear_off = lateral;
    std::fclose(file);
    if (ok) ConnectionRecord_Copy(&read, r);
    ConnectionRecord_Release(&read);
    return ok;
}

void Forget(const ConnectionRecord* r) {
    const int pending = memory.pending;
    memory = Memory{};
    memory.owner = r;
    memory.position = Position_Number();
    memory.pending = pending;
}

void Note(int kind) { memory.pending = kind; }

}  // namespace

void Note_Code_Chosen(int, double*) { Note(kSwitchCode); }
void Note_Method_Chosen(int, double*) { Note(kSwitchMethod); }
void Note_Type_Chosen(int, double*) { Note(kSwitchType); }

bool Switch_Memory_After_Change(ConnectionRecord* r) {
    if (r == nullptr) return false;
    if (memory.owner != r || memory.position != Position_Number()) Forget(r);
    const int pending = memory.pending;
    memory.pending = -1;
    memory.fresh = -1;
    std::string now = Written(r);
    bool given_back = false;
    if (memory.known) {
        for (int kind = 0; kind < kSwitchKinds; ++kind) {
            const int was = memory.values[kind], is = Value_Of(r, kind);
            if (was == is) continue;
            if (kind != pending && pending >= 0) continue;  // the check's answer to the switch: kept with it
            if (kind != pending) {
                // Changed by something other than an item (a file, an
                // import): nothing kept fits any more.
                for (Kept& k : memory.kept) k = Kept{};
                break;
            }
            Kept& k = memory.kept[kind];
            if (k.armed && k.to == was && k.from == is) {
                bool changed = false;
                const std::string merged = Merged(now, k.after, k.before, &changed);
                if (changed && Read_Back(merged, r)) given_back = true;
                k = Kept{};
            } else {
                k = Kept{true, was, is, memory.last_text, now};
                memory.fresh = kind;
            }
        }
    }
    if (given_back) now = Written(r);
    memory.known = true;
    memory.last_text = now;
    for (int kind = 0; kind < kSwitchKinds; ++kind) memory.values[kind] = Value_Of(r, kind);
    return given_back;
}

void Switch_Memory_After_Build(ConnectionRecord* r) {
    if (r == nullptr || memory.owner != r || !memory.known) return;
    const std::string now = Written(r);
    if (memory.fresh >= 0) memory.kept[memory.fresh].after = now;
    memory.fresh = -1;
    memory.last_text = now;
}

void Reset_Switch_Memory() { memory = Memory{}; }
