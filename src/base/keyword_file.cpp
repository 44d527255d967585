// The section reader of keyword number files (see keyword_file.h).
//
// The reader walks the file piece by piece (one line, or 255 characters of a
// longer one). It remembers where each piece began, so that the "#" line
// that ends the wanted section can be left for the next reader.

#include "base/keyword_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

bool Is_Separator(char c) { return c == ' ' || c == '\t' || c == ';' || c == '\r' || c == '\n'; }

// The token as a finite number in single precision; false when it is not
// one as a whole. A comma is the decimal point.
bool Token_Value(const char* begin, const char* end, double* value) {
    char token[kKeywordLineMax + 1];
    const size_t length = static_cast<size_t>(end - begin);
    if (length == 0 || length > kKeywordLineMax) return false;
    for (size_t i = 0; i < length; ++i) token[i] = begin[i] == ',' ? '.' : begin[i];
    token[length] = '\0';
    char* stop = nullptr;
    const float f = std::strtof(token, &stop);
    if (stop != token + length || !std::isfinite(f)) return false;
    *value = f;
    return true;
}

// Copies the rest of the line, without its leading separators and its line
// end, into the name slot.
void Take_Name(const char* rest, char* slot, int size) {
    while (*rest == ' ' || *rest == '\t' || *rest == ';') ++rest;
    size_t length = std::strcspn(rest, "\r\n");
    if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
    std::memcpy(slot, rest, length);
    slot[length] = '\0';
}

}  // namespace

int Read_Keyword_Section(FILE* stream, double* values, int values_per_record, int stride, int capacity, char* names,
                         int name_size, char letter, int* count) {
    if (stream == nullptr || values == nullptr || count == nullptr) return 0;
    if (values_per_record < 1 || values_per_record > kKeywordMaxValues || stride < values_per_record) return 0;
    if (names != nullptr && name_size < 1) return 0;
    if (values_per_record >= capacity) {
        *count = 0;
        return 0;
    }
    int records = 0;
    long start = 0;     // where the record being read begins
    int position = 0;   // the next value's place inside it
    char current = '\0';
    bool begun = false;
    bool done = false;
    char line[kKeywordLineMax + 1];
    while (!done) {
        const long line_start = std::ftell(stream);
        if (std::fgets(line, sizeof line, stream) == nullptr) break;
        if (line[0] == '#') {
            if (begun) {
                if (line_start >= 0) std::fseek(stream, line_start, SEEK_SET);
                break;
            }
            current = line[1] == '\n' ? '\0' : line[1];
            continue;
        }
        if (current != letter || letter == '\0') continue;
        begun = true;
        const char* p = line;
        while (!done) {
            while (*p != '\0' && Is_Separator(*p)) ++p;
            if (*p == '\0') break;
            const char* end = p;
            while (*end != '\0' && !Is_Separator(*end)) ++end;
            double value = 0.0;
            if (!Token_Value(p, end, &value)) {
                done = true;
                break;
            }
            values[start + position] = value;
            p = end;
            if (++position < values_per_record) continue;
            if (names != nullptr) Take_Name(p, names + static_cast<long>(records) * name_size, name_size);
            ++records;
            position = 0;
            start += stride;
            if (start + values_per_record >= static_cast<long>(capacity)) done = true;
            if (names != nullptr) break;
        }
    }
    *count = records;
    return records > 0 ? 1 : 0;
}
