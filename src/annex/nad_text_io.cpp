// Bounded line and word reading for the annex files (see nad_text_io.h).

#include "annex/nad_text_io.h"

#include "base/checked_scan.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace nad_io {

bool Read_Line(FILE* file, char* buffer, std::size_t size) {
    std::size_t length = 0;
    if (buffer && size > 0) buffer[0] = '\0';
    if (!file) return false;
    // The line is read in pieces by fgets, which finds its end inside the
    // stream's buffer. A piece may hold zero bytes of its own, so its length
    // is where fgets put its terminator: the last zero byte of a chunk filled
    // with other bytes before.
    char chunk[256];
    bool any = false;
    for (;;) {
        std::memset(chunk, 1, sizeof chunk);
        if (std::fgets(chunk, sizeof chunk, file) == nullptr) break;
        any = true;
        const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(memrchr(chunk, 0, sizeof chunk)) - chunk);
        const bool line_end = n > 0 && chunk[n - 1] == '\n';
        const std::size_t taken = line_end ? n - 1 : n;
        if (buffer && length + 1 < size) {
            const std::size_t copied = taken < size - 1 - length ? taken : size - 1 - length;
            std::memcpy(buffer + length, chunk, copied);
            length += copied;
        }
        if (line_end || n + 1 < sizeof chunk) break;  // the line's end, or the file's
    }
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
            if (after[i] >= 0 || !keys[i][0] || std::strncmp(line, keys[i], std::strlen(keys[i])) != 0) continue;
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

}  // namespace nad_io
