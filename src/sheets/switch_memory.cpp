// The switch memory (see switch_memory.h).
//
// Module state: the record and position the memory belongs to, the written
// form and the switch values of the record after the last page change, the
// written form at the start of the change under way (the user's edits taken
// in, nothing corrected yet), and the chain of stays since the first switch:
// per stay the switch values chosen for it, the written form when it was
// left and the places (line, word) the user changed while in it or in a
// stay given up on the way back to it.
//
// A change of the chosen values to those of an earlier stay of the chain is
// a way back: the record is read again from the text it had when that stay
// was left, apart from the places the user changed since, which keep their
// value of now. Words are blank-separated and counted per line; a line
// whose number of words differs is one place. Texts whose numbers of lines
// differ do not pair up: nothing is given back.
//
// The chosen values are the ones the items switched; what the check or the
// general page's build sets in answer (the DIN 18800 road's method) belongs
// to the switch and is given back with the rest.

#include "sheets/switch_memory.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/position_info.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"

namespace {

using Values = std::vector<int>;

// Places of a written form: (line, word), word -1 for the whole line; all
// for every place (texts that do not pair up).
struct Places {
    bool all = false;
    std::set<std::pair<int, int>> at;
    void Add(const Places& other) {
        all = all || other.all;
        at.insert(other.at.begin(), other.at.end());
    }
    bool Has(int line, int word) const { return all || at.count({line, word}) > 0 || at.count({line, -1}) > 0; }
};

struct Stay {
    Values chosen;
    std::string left;  // the written form when the stay was left
    Places touched;    // what the user changed in it, or since on a way back to it
};

struct Memory {
    const ConnectionRecord* owner = nullptr;
    std::string position;
    bool known = false;  // last_text and values stand for the owner
    std::string last_text;
    Values values, chosen;
    bool started = false;  // start_text holds the change under way
    std::string start_text;
    int pending = -1;  // the kind an item reported, -1 none
    std::string build_text;  // the record when the general page's build began
    Values build_values;
    Places built;            // what builds set since the last change
    std::vector<Stay> chain;
};
Memory memory;

Values Values_Of(const ConnectionRecord* r) { return {r->code, r->method, r->type, r->support}; }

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

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '\n')) parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The places where the two texts differ.
Places Differences(const std::string& from, const std::string& to) {
    Places p;
    if (from == to) return p;
    const std::vector<std::string> a = Lines(from), b = Lines(to);
    if (a.size() != b.size()) {
        p.all = true;
        return p;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const std::vector<std::string> wa = Words(a[i]), wb = Words(b[i]);
        if (wa.size() != wb.size()) {
            p.at.insert({static_cast<int>(i), -1});
            continue;
        }
        for (size_t k = 0; k < wa.size(); ++k) {
            if (wa[k] != wb[k]) p.at.insert({static_cast<int>(i), static_cast<int>(k)});
        }
    }
    return p;
}

// The text as before, with every place the user changed taken from now. A
// line that comes back whole keeps its layout.
std::string Given_Back(const std::string& now, const std::string& before, const Places& kept, bool* changed) {
    *changed = false;
    if (kept.all) return now;
    const std::vector<std::string> n = Lines(now), b = Lines(before);
    if (n.size() != b.size()) return now;
    std::string out;
    for (size_t i = 0; i < n.size(); ++i) {
        const int line = static_cast<int>(i);
        std::string text = b[i];
        if (n[i] != b[i]) {
            const std::vector<std::string> wn = Words(n[i]), wb = Words(b[i]);
            if (kept.Has(line, -1) && wn.size() != wb.size()) {
                text = n[i];
            } else if (wn.size() == wb.size()) {
                std::string joined;
                bool from_now = false;
                for (size_t k = 0; k < wn.size(); ++k) {
                    const bool keep = wn[k] != wb[k] && kept.Has(line, static_cast<int>(k));
                    from_now = from_now || keep;
                    joined += " " + (keep ? wn[k] : wb[k]);
                }
                if (from_now) text = Words(n[i]) == Words(joined) ? n[i] : joined;
            }
        }
        *changed = *changed || text != n[i];
        out += text + "\n";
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
    ConnectionRecord read;
    const bool ok = written && (ConnectionRecord_Read(file, &read) & ~2) == 0;
    std::fclose(file);
    if (ok) {
        const int lateral = r->loads.lateral_shear_off;
        ConnectionRecord_Copy(&read, r);
        r->loads.lateral_shear_off = lateral;
    }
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
void Note_Support_Chosen(int, double*) { Note(kSwitchSupport); }

void Switch_Memory_Before_Change(ConnectionRecord* r) {
    if (r == nullptr) return;
    if (memory.owner != r || memory.position != Position_Number()) Forget(r);
    memory.start_text = Written(r);
    memory.started = true;
}

bool Switch_Memory_After_Change(ConnectionRecord* r) {
    if (r == nullptr) return false;
    if (memory.owner != r || memory.position != Position_Number()) Forget(r);
    const int pending = memory.pending;
    memory.pending = -1;
    std::string now = Written(r);
    // What the user changed: the record between the last change and the
    // start of this one, before the check corrected anything.
    const std::string start = memory.started ? memory.start_text : memory.last_text;
    memory.started = false;
    bool given_back = false;
    const Values values = Values_Of(r);
    if (memory.known) {
        Places edited = Differences(memory.last_text, start);
        if (!edited.all) {
            for (const auto& place : memory.built.at) edited.at.erase(place);
        }
        if (values != memory.values && pending < 0) {
            // Changed by something other than an item (a file, an import):
            // nothing kept fits any more.
            memory.chain.clear();
            memory.chosen = values;
        } else if (pending >= 0 && values[pending] != memory.chosen[pending]) {
            if (memory.chain.empty()) memory.chain.push_back(Stay{memory.chosen, "", {}});
            memory.chain.back().left = memory.last_text;
            memory.chosen[pending] = values[pending];
            size_t back = memory.chain.size();
            for (size_t j = 0; j + 1 < memory.chain.size(); ++j) {
                if (memory.chain[j].chosen == memory.chosen) {
                    back = j;
                    break;
                }
            }
            if (back < memory.chain.size()) {
                Places kept = edited;
                for (size_t k = back + 1; k < memory.chain.size(); ++k) kept.Add(memory.chain[k].touched);
                bool changed = false;
                const std::string text = Given_Back(now, memory.chain[back].left, kept, &changed);
                if (changed && Read_Back(text, r)) given_back = true;
                memory.chain.resize(back + 1);
                memory.chain[back].touched.Add(kept);
                memory.chain[back].left.clear();
                if (back == 0) {
                    memory.chain.clear();
                    memory.chosen = Values_Of(r);
                }
            } else {
                memory.chain.push_back(Stay{memory.chosen, "", edited});
            }
        } else if (!memory.chain.empty()) {
            memory.chain.back().touched.Add(edited);
        }
    } else {
        memory.chosen = values;
    }
    if (given_back) now = Written(r);
    memory.built = Places{};
    memory.known = true;
    memory.last_text = now;
    memory.values = Values_Of(r);
    return given_back;
}

void Switch_Memory_Before_Build(ConnectionRecord* r) {
    memory.build_text.clear();
    if (r == nullptr || memory.owner != r || !memory.known) return;
    memory.build_text = Written(r);
    memory.build_values = Values_Of(r);
}

void Switch_Memory_After_Build(ConnectionRecord* r) {
    if (r == nullptr || memory.owner != r || !memory.known || memory.build_text.empty()) return;
    const std::string now = Written(r);
    if (now != memory.build_text) memory.built.Add(Differences(memory.build_text, now));
    memory.build_text.clear();
    // A switch value the build set (the DIN 18800 road's method) is its
    // answer to the road, not a change from outside.
    const Values values = Values_Of(r);
    for (size_t k = 0; k < values.size(); ++k) {
        if (values[k] != memory.build_values[k] && k < memory.values.size()) memory.values[k] = values[k];
    }
}

void Reset_Switch_Memory() { memory = Memory{}; }
