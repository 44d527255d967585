// Tilde, blank, trim and pad helpers. Each works inside the text it is given
// and never writes past its terminator, except Pad_Blanks_In_Place and
// Copy_Bounded, which write exactly within the size the caller names.

#include "base/text_fields.h"

#include <cctype>
#include <cstring>

#include "base/line_layout.h"

int Tilde_To_Blank(char* text) {
    if (text == nullptr || text[0] == '\0') return 0;
    int other = 0;
    for (char* p = text; *p != '\0'; ++p) {
        if (*p == '~') {
            *p = ' ';
        } else {
            other = 1;
        }
    }
    return other;
}

int Blank_To_Tilde(char* text) {
    if (text == nullptr) return 0;
    for (char* p = text; *p != '\0'; ++p) {
        const LineByte kind = Line_Byte_Kind(static_cast<unsigned char>(*p));
        if (kind == LineByte::kSeparator || kind == LineByte::kForeign) *p = '~';
    }
    return 1;
}

int Trim_Blanks_In_Place(char* text) {
    if (text == nullptr || text[0] == '\0') return 0;
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') --length;
    size_t start = 0;
    while (start < length && text[start] == ' ') ++start;
    std::memmove(text, text + start, length - start);
    text[length - start] = '\0';
    return 1;
}

int Remove_Blanks(char* text) {
    Trim_Blanks_In_Place(text);
    if (text == nullptr || text[0] == '\0') return 0;
    char* out = text;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != ' ') *out++ = *p;
    }
    *out = '\0';
    return 1;
}

void Pad_Blanks_In_Place(char* text, int size) {
    if (text == nullptr || size < 1) return;
    const size_t limit = static_cast<size_t>(size) - 1;
    size_t length = strnlen(text, limit);
    while (length < limit) text[length++] = ' ';
    text[limit] = '\0';
}

void Upper_Case(char* text) {
    if (text == nullptr) return;
    for (char* p = text; *p != '\0'; ++p) {
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
}

void Copy_Bounded(char* destination, const char* source, int size) {
    if (destination == nullptr || source == nullptr) return;
    if (destination[0] == '\0' || source[0] == '\0' || size <= 1) return;
    const size_t limit = static_cast<size_t>(size) - 1;
    const size_t length = strnlen(source, limit);
    std::memcpy(destination, source, length);
    destination[length] = '\0';
}
