// Bounded line and word reading for the annex files (see nad_text_io.h).

#include "annex/nad_text_io.h"

#include "base/checked_scan.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace nad_io {

namespace {

// Keeps the next n bytes of the line where there is room.
void Keep(const char* bytes, std::size_t n, char* buffer, std::size_t size, std::size_t* length) {
    if (buffer == nullptr || *length + 1 >= size) return;
    const std::size_t room = size - 1 - *length;
    const std::size_t kept = n < room ? n : room;
    std::memcpy(buffer + *length, bytes, kept);
    *length += kept;
}

}  // namespace

bool Read_Line(FILE* file, char* buffer, std::size_t size) {
    std::size_t length = 0;
    if (buffer && size > 0) buffer[0] = '\0';
    if (!file) return false;
    bool any = false;
    flockfile(file);
    for (;;) {
        const int c = getc_unlocked(file);
        if (c == EOF) break;
        any = true;
        if (c == '\n') break;
        const char byte = static_cast<char>(c);
        Keep(&byte, 1, buffer, size, &length);
    }
    funlockfile(file);
    if (!any) return false;
    if (buffer && size > 0) {
        if (length > 0 && buffer[length - 1] == '\r') --length;
        buffer[length] = '\0';
    }
    return true;
}

int Find_Key_Line(const char* key, FILE* file, int* value) {
    if (!file || !key || !*key) return 0;
    std::rewind(file);
    const std::size_t key_length = std::strlen(key);
    char line[511];
    while (Read_Line(file, line, sizeof line)) {
        if (std::strncmp(line, key, key_length) != 0) continue;
        if (value) {
            int number = 0;
            if (std::strlen(line) >= key_length && Scan_Text(line + key_length, "%d", &number) == 1) *value = number;
        }
        return 1;
    }
    return 0;
}

void Find_Key_Lines(FILE* file, const char* const* keys, int count, long* after) {
    for (int i = 0; i < count; ++i) after[i] = -1;
    if (!file) return;
    std::rewind(file);
    int missing = count;
    char line[511];
    while (missing > 0 && Read_Line(file, line, sizeof line)) {
        for (int i = 0; i < count; ++i) {
            // The first byte decides most lines at once.
            if (after[i] >= 0 || !keys[i][0] || line[0] != keys[i][0] ||
                std::strncmp(line, keys[i], std::strlen(keys[i])) != 0) {
                continue;
            }
            after[i] = std::ftell(file);
            --missing;
        }
    }
}

int Read_Word(FILE* file, char* buffer, std::size_t size) {
    if (buffer && size > 0) buffer[0] = '\0';
    if (!file) return -1;
    int c;
    do {
        c = std::fgetc(file);
    } while (c != EOF && std::isspace(static_cast<unsigned char>(c)));
    if (c == EOF) return -1;
    std::size_t length = 0;
    while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
        if (buffer && length + 1 < size) buffer[length++] = static_cast<char>(c);
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    if (buffer && size > 0) buffer[length] = '\0';
    return static_cast<int>(length);
}

void ItemReader::I(int* value) {
    if (ok_ && Scan_File(file_, "%d", value) != 1) ok_ = false;
}

void ItemReader::D(double* value) {
    if (ok_ && Scan_File(file_, "%lf", value) != 1) ok_ = false;
}

void ItemReader::Ds(double* values, int n) {
    for (int i = 0; i < n; ++i) D(&values[i]);
}

void ItemReader::Token(char* buffer, std::size_t size) {
    if (ok_ && Read_Word(file_, buffer, size) < 0) ok_ = false;
}

void ItemReader::Skip_I() {
    int scratch;
    I(&scratch);
}

void ItemReader::Skip_D() {
    double scratch;
    D(&scratch);
}

void ItemReader::Skip_Token() {
    char scratch[64];
    Token(scratch, sizeof scratch);
}

}  // namespace nad_io
