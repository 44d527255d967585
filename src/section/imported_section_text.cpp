// Keyword and value access of export texts (contracts in
// imported_section_text.h).

#include "section/imported_section_text.h"

#include <cstdio>
#include <cstring>

#include "base/checked_scan.h"
#include "section/imported_section.h"

namespace {

// Finds keyword lines, block lines and named values in an entry's export text and turns the node
// and line blocks into vectors. Find_Imported_Section_Keyword sets one shared cursor behind the
// keyword line and Next_Imported_Line advances it, so a search for another keyword abandons the
// block being read. The cursor points into the entry's own text, which must stay alive and
// unchanged meanwhile. Get_Imported_Section_Value searches on its own and leaves the cursor alone.
const ImportedSection* cursor_entry = nullptr;
const char* cursor = nullptr;  // into cursor_entry->text, or none
// Handed out by Next_Imported_Line and overwritten by its next call, so a caller must scan or copy
// a line first.
char line_copy[kImportedTextLineMax + 1];

// The end of the entry's text (its NUL, or its length when that comes first).
const char* Text_End(const ImportedSection* entry) {
    const char* text = entry->text;
    std::size_t n = entry->text_length > 0 ? strnlen(text, static_cast<std::size_t>(entry->text_length)) : 0;
    return text + n;
}

// The start of the line after p, or none at the end of the text.
const char* Next_Line_Start(const char* p, const char* end) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    // A newline that is the text's last byte starts no further line.
    return nl && nl + 1 < end ? nl + 1 : nullptr;
}

// The first line at or after from that begins with key; none when there is none.
const char* Find_Line(const char* from, const char* end, const char* key) {
    std::size_t n = std::strlen(key);
    for (const char* p = from; p != nullptr && p < end; p = Next_Line_Start(p, end)) {
        // The key matches as a prefix at a line start. The length test comes first because the
        // text may end without a NUL.
        if (static_cast<std::size_t>(end - p) >= n && std::strncmp(p, key, n) == 0) return p;
    }
    return nullptr;
}

}  // namespace

int Find_Imported_Section_Keyword(const ImportedSection* entry, const char* key, int* count) {
    // Cleared before any test, so after a failed search Next_Imported_Line returns none instead of
    // lines from an earlier block.
    cursor_entry = nullptr;
    cursor = nullptr;
    if (entry == nullptr || entry->text == nullptr || key == nullptr || key[0] == '\0') return 0;
    const char* end = Text_End(entry);
    const char* line = Find_Line(entry->text, end, key);
    if (line == nullptr) return 0;
    if (count) {
        char copy[64];
        std::size_t n = std::strlen(key);
        std::size_t m = 0;
        for (const char* p = line + n; p < end && *p != '\n' && m < sizeof copy - 1; ++p) copy[m++] = *p;
        copy[m] = '\0';
        int value;
        // A count that does not scan leaves the caller's value alone, and the keyword still counts
        // as found.
        if (Scan_Text(copy, "%d", &value) == 1) *count = value;
    }
    cursor_entry = entry;
    cursor = Next_Line_Start(line, end);
    return 1;
}

const char* Next_Imported_Line() {
    if (cursor_entry == nullptr || cursor == nullptr || cursor_entry->text == nullptr) return nullptr;
    const char* end = Text_End(cursor_entry);
    if (cursor >= end) return nullptr;
    std::size_t m = 0;
    const char* p = cursor;
    for (; p < end && *p != '\n'; ++p) {
        // Carriage returns are dropped and an overlong line is cut; its rest is skipped, not
        // returned as the next line.
        if (m < sizeof line_copy - 1 && *p != '\r') line_copy[m++] = *p;
    }
    line_copy[m] = '\0';
    cursor = p < end ? Next_Line_Start(p, end) : nullptr;
    return line_copy;
}

int Get_Imported_Section_Value(const ImportedSection* entry, const char* key, double* value) {
    if (entry == nullptr || entry->text == nullptr || key == nullptr) return 0;
    const char* end = Text_End(entry);
    const char* values = Find_Line(entry->text, end, "VALUES");
    if (values == nullptr) return 0;
    char key4[5] = {};
    std::strncpy(key4, key, 4);
    std::size_t n = std::strlen(key4);
    for (const char* p = Next_Line_Start(values, end); p != nullptr && p < end; p = Next_Line_Start(p, end)) {
        if (static_cast<std::size_t>(end - p) < n || std::strncmp(p, key4, n) != 0) continue;
        char copy[128];
        std::size_t m = 0;
        for (const char* q = p + n; q < end && *q != '\n' && m < sizeof copy - 1; ++q) copy[m++] = *q;
        copy[m] = '\0';
        double v;
        // A matching line without a number is passed over and the search goes on.
        if (Scan_Text(copy, "%lf", &v) == 1) {
            if (value) *value = v;
            return 1;
        }
    }
    return 0;
}

// Presetting -1 exposes a count that did not scan; a count of 0 is accepted.
bool Imported_Block_Count(const ImportedSection* entry, const char* key, int* count) {
    *count = -1;
    return Find_Imported_Section_Keyword(entry, key, count) && *count >= 0;
}

// Appends to the vectors, so pass them empty; after a failure they may hold part of the data.
// Nodes come first because plates are resolved to positions among them.
bool Read_Imported_Nodes_And_Lines(const ImportedSection* entry, std::vector<ImportedNode>* nodes,
                                   std::vector<ImportedLine>* lines) {
    int n;
    if (!Imported_Block_Count(entry, "NODES", &n)) return false;
    for (int i = 0; i < n; ++i) {
        const char* text = Next_Imported_Line();
        ImportedNode node{};
        if (text == nullptr || Scan_Text(text, "%d%lf%lf", &node.number, &node.y, &node.z) != 3) return false;
        nodes->push_back(node);
    }
    auto node_of = [nodes](int number) {
        int found = -1;
        // Runs to the end, so the last of several equal numbers wins: for 10, 20, 20 the number 20
        // gives 2.
        for (std::size_t k = 0; k < nodes->size(); ++k) {
            if ((*nodes)[k].number == number) found = static_cast<int>(k);
        }
        return found;
    };
    int m;
    if (!Imported_Block_Count(entry, "LINES", &m)) return false;
    for (int i = 0; i < m; ++i) {
        const char* text = Next_Imported_Line();
        int number, a, b;
        double t;
        if (text == nullptr || Scan_Text(text, "%d%d%d%lf", &number, &a, &b, &t) != 4) return false;
        const int ia = node_of(a), ib = node_of(b);
        if (ia < 0 || ib < 0) return false;
        lines->push_back({number, t, ia, ib});
    }
    return true;
}
