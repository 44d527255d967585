// Text services (contracts in text_services.h).
//
// Module state: one result buffer per copying service. Trimming in place and
// the name tokens are the foundation's (base/text_fields.h,
// base/text_tokens.h); the services here build on them.

#include "base/text_services.h"

#include <cstring>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/text_fields.h"
#include "base/text_tokens.h"

namespace {

// Html references can carry a copy past 503 characters by at most a 7-byte
// "&szlig;", so every buffer of 512 bytes holds its service's longest copy.
constexpr int kHtmlStop = 503;

char trim_buffer[kTextCopyMax + 1];
char pad_buffer[kTextCopyMax + 1];
char ansi_to_oem_buffer[kTextCopyMax + 1];
char oem_to_ansi_buffer[kTextCopyMax + 1];
char html_buffer[kTextCopyMax + 1];
char acute_buffer[kTextCopyMax + 1];

constexpr unsigned char kAcuteAccent = 0xB4;

// The seven German letters: code page 1252, code page 850, the name of the
// HTML character reference.
struct Umlaut {
    unsigned char ansi;
    unsigned char oem;
    const char* html;
};
const Umlaut kUmlauts[] = {
    {0xC4, static_cast<unsigned char>(cp850("Ä")[0]), "&Auml;"},
    {0xD6, static_cast<unsigned char>(cp850("Ö")[0]), "&Ouml;"},
    {0xDC, static_cast<unsigned char>(cp850("Ü")[0]), "&Uuml;"},
    {0xE4, static_cast<unsigned char>(cp850("ä")[0]), "&auml;"},
    {0xF6, static_cast<unsigned char>(cp850("ö")[0]), "&ouml;"},
    {0xFC, static_cast<unsigned char>(cp850("ü")[0]), "&uuml;"},
    {0xDF, static_cast<unsigned char>(cp850("ß")[0]), "&szlig;"},
};

// Copies at most kTextCopyMax bytes of the text into the buffer, each byte
// through the mapping, and ends the copy.
template <typename Map>
const char* Mapped_Copy(char* buffer, const char* text, Map map) {
    int n = 0;
    if (text != nullptr) {
        for (; n < kTextCopyMax && text[n] != '\0'; ++n)
            buffer[n] = static_cast<char>(map(static_cast<unsigned char>(text[n])));
    }
    buffer[n] = '\0';
    return buffer;
}

int Replace_All(char* text, char from, char to) {
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == from) text[n] = to;
    return n;
}

}  // namespace

const char* Trim_Blanks(const char* text) {
    if (text == nullptr) text = "";
    while (*text == ' ') ++text;
    const size_t n = strnlen(text, kTextCopyMax);
    std::memcpy(trim_buffer, text, n);
    trim_buffer[n] = '\0';
    Trim_Blanks_In_Place(trim_buffer);
    return trim_buffer;
}

const char* Pad_Blanks(const char* text, int n) {
    if (n < 0) n = 0;
    if (n > kTextCopyMax) n = kTextCopyMax;
    const int length = text ? static_cast<int>(strnlen(text, static_cast<size_t>(n))) : 0;
    if (length > 0) std::memcpy(pad_buffer, text, static_cast<size_t>(length));
    std::memset(pad_buffer + length, ' ', static_cast<size_t>(n - length));
    pad_buffer[n] = '\0';
    return pad_buffer;
}

int Trimmed_Length(const char* text) {
    if (text == nullptr) return 0;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    return static_cast<int>(n);
}

int Skip_Blanks(FILE* file) { return Skip_Blank_Chars(file); }

int Read_Delimited_String(FILE* file, char* buffer) {
    if (buffer != nullptr) buffer[0] = '\0';
    if (file == nullptr || buffer == nullptr) return -1;
    int c = Skip_Blanks(file);
    while (c == '\r') c = Skip_Blanks(file);
    if (c != static_cast<unsigned char>(kNameOpen)) return -1;
    int n = 0;
    for (c = std::fgetc(file); c != EOF && c != static_cast<unsigned char>(kNameClose); c = std::fgetc(file))
        if (n < kDelimitedStringMax) buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return n;
}

int Scan_Delimited_Name(FILE* file, char* buffer) {
    if (file == nullptr || buffer == nullptr) return 1;
    static_assert(kScannedNameMax == 100, "the scan's width below");
    const char format[] = {' ', kNameOpen, '%', '1', '0', '0', '[', '^', kNameClose, ']', kNameClose, '%', 'n', '\0'};
    int end = 0;
    // %n counts only when the closing byte was matched as well.
    return Scan_File(file, format, buffer, &end) == 1 && end > 0 ? 0 : 1;
}

int Print_Delimited_Name(FILE* file, const char* name) {
    if (file == nullptr || name == nullptr) return 1;
    if (Write_Delimited_Name(file, name) != 0) return 1;
    return std::fputc('\n', file) == EOF ? 1 : 0;
}

int Blanks_To_Question_Marks(char* text) { return Replace_All(text, ' ', '?'); }
int Question_Marks_To_Blanks(char* text) { return Replace_All(text, '?', ' '); }

const char* Ansi_To_Oem_Umlauts(const char* text) {
    return Mapped_Copy(ansi_to_oem_buffer, text, [](unsigned char c) {
        for (const Umlaut& u : kUmlauts)
            if (c == u.ansi) return u.oem;
        return c;
    });
}

const char* Oem_To_Ansi_Umlauts(const char* text) {
    return Mapped_Copy(oem_to_ansi_buffer, text, [](unsigned char c) {
        for (const Umlaut& u : kUmlauts)
            if (c == u.oem) return u.ansi;
        return c;
    });
}

const char* Umlauts_To_Html(const char* text) {
    size_t n = 0;
    for (const char* p = text ? text : ""; *p != '\0' && n <= static_cast<size_t>(kHtmlStop); ++p) {
        const char* reference = nullptr;
        for (const Umlaut& u : kUmlauts)
            if (static_cast<unsigned char>(*p) == u.oem) reference = u.html;
        if (reference == nullptr) {
            html_buffer[n++] = *p;
        } else {
            const size_t length = std::strlen(reference);
            std::memcpy(html_buffer + n, reference, length);
            n += length;
        }
    }
    html_buffer[n] = '\0';
    return html_buffer;
}

const char* Quote_To_Acute(const char* text) {
    return Mapped_Copy(acute_buffer, text, [](unsigned char c) { return c == '\'' ? kAcuteAccent : c; });
}
