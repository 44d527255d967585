// Readers and writers of the text-file tokens. Every reader counts what it
// stores against its buffer and consumes the rest of an over-long token, so
// the next token read starts after it.

#include "base/text_tokens.h"

#include <cctype>
#include <cstring>

#include "base/markup_bytes.h"
#include "base/stream_print.h"

namespace {

constexpr int kOpenByte = static_cast<unsigned char>(kNameOpen);
constexpr int kCloseByte = static_cast<unsigned char>(kNameClose);
constexpr size_t kKeywordMax = 100;

bool Is_Blank_Tab_Newline(int c) { return c == ' ' || c == '\t' || c == '\n'; }

bool Is_Space(int c) { return c != EOF && std::isspace(c); }

}  // namespace

int Read_Delimited_Name(FILE* stream, char* buffer) {
    if (buffer != nullptr) buffer[0] = '\0';
    if (stream == nullptr || buffer == nullptr) return 0;
    int c = std::getc(stream);
    while (Is_Blank_Tab_Newline(c)) c = std::getc(stream);
    if (c != kOpenByte) return 0;
    int length = 0;
    while ((c = std::getc(stream)) != EOF && c != kCloseByte) {
        if (length < kDelimitedNameMax) buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return length;
}

int Write_Delimited_Name(FILE* stream, const char* text) {
    if (stream == nullptr) return 1;
    if (std::fputc(kOpenByte, stream) == EOF) return 1;
    if (text != nullptr && text[0] != '\0' && std::fputs(text, stream) == EOF) return 1;
    if (std::fputc(kCloseByte, stream) == EOF) return 1;
    return 0;
}

int Read_Enclosed_String(FILE* stream, char* buffer, int size, int open, int close) {
    if (stream == nullptr || buffer == nullptr || size < 1) return -1;
    buffer[0] = '\0';
    int c = std::getc(stream);
    while (Is_Space(c)) c = std::getc(stream);
    if (c == EOF || c != (open & 0xFF)) return 0;
    int length = 0;
    while ((c = std::getc(stream)) != EOF && c != (close & 0xFF)) {
        if (length < size - 1) buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return length;
}

int Write_Enclosed_String(FILE* stream, const char* text, int open, int close) {
    if (stream == nullptr) return 1;
    return Stream_Printf(stream, "%c%s%c", open, text ? text : "", close) < 0 ? 1 : 0;
}

int Copy_Trim_Pad(const char* text, char* buffer, int size, int flags) {
    if (buffer == nullptr || size < 1) return 0;
    int length = 0;
    if (text != nullptr) {
        for (; length < size - 1 && text[length] != '\0'; ++length) buffer[length] = text[length];
    }
    buffer[length] = '\0';
    if (flags & 3) length = Trim_Text_Ends(buffer, flags & 3);
    if (flags & 4) {
        for (; length < size - 1; ++length) buffer[length] = ' ';
        buffer[length] = '\0';
    }
    return length;
}

int Trim_Text_Ends(char* text, int flags) {
    if (text == nullptr || text[0] == '\0') return 0;
    size_t length = std::strlen(text);
    if (flags & 2) {
        while (length > 0 && Is_Space(static_cast<unsigned char>(text[length - 1]))) --length;
        text[length] = '\0';
    }
    if (flags & 1) {
        size_t start = 0;
        while (start < length && Is_Space(static_cast<unsigned char>(text[start]))) ++start;
        std::memmove(text, text + start, length - start + 1);
        length -= start;
    }
    return static_cast<int>(length);
}

int Seek_Keyword_Line(FILE* stream, const char* keyword, int rewind_first) {
    if (stream == nullptr || keyword == nullptr || keyword[0] == '\0') return 0;
    const size_t key_length = strnlen(keyword, kKeywordMax);
    if (rewind_first) std::rewind(stream);
    for (;;) {
        int c = std::getc(stream);
        if (c == EOF) return 0;
        size_t matched = 0;
        bool matching = true;
        while (c != EOF && c != '\n') {
            if (matching && matched < key_length) {
                if (c == static_cast<unsigned char>(keyword[matched])) {
                    ++matched;
                } else {
                    matching = false;
                }
            }
            c = std::getc(stream);
        }
        if (matching && matched == key_length) return 1;
        if (c == EOF) return 0;
    }
}

void Skip_Rest_Of_Line(FILE* stream) {
    if (stream == nullptr) return;
    int c;
    while ((c = std::getc(stream)) != EOF && c != '\n') {
    }
}

int Skip_Blank_Chars(FILE* stream) {
    if (stream == nullptr) return EOF;
    int c = std::getc(stream);
    while (Is_Blank_Tab_Newline(c)) c = std::getc(stream);
    return c;
}

int Read_Line_Bounded(FILE* stream, char* buffer, int size) {
    if (buffer == nullptr || size < 1) return -1;
    buffer[0] = '\0';
    if (stream == nullptr) return 1;
    int length = 0;
    int c;
    while ((c = std::getc(stream)) != EOF && c != '\n') {
        if (length < size - 1) buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return length + 1;
}
