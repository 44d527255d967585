#include "base/shown_text.h"

#include <cstdio>

namespace {

void Escape(std::string* shown, unsigned char byte) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    *shown += escaped;
}

// The length of the well-formed UTF-8 sequence at the start of the text
// and its code point; 0 when the bytes there are none.
std::size_t Utf8_Sequence(std::string_view text, char32_t* point) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead <= 0xdf ? 2 : 0;
    if (lead >= 0xf5 || length == 0 || text.size() < length) return 0;
    char32_t value = lead & (length == 2 ? 0x1f : length == 3 ? 0x0f : 0x07);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3f);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
    *point = value;
    return length;
}

// A code point a terminal shows nothing for, or that turns the text round:
// the C1 controls, the no-break and zero-width spaces, the byte-order mark,
// the marks and overrides of the writing direction, the line and paragraph
// separators.
bool Invisible(char32_t point) {
    return (point >= 0x80 && point <= 0xa0) || point == 0xad || (point >= 0x200b && point <= 0x200f) ||
           (point >= 0x2028 && point <= 0x202e) || (point >= 0x2060 && point <= 0x2069) || point == 0xfeff;
}

}  // namespace

std::string Shown_Text(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            char32_t point = 0;
            const std::size_t length = Utf8_Sequence(text.substr(at), &point);
            if (length > 0 && !Invisible(point)) {
                shown.append(text.substr(at, length));
            } else {
                for (std::size_t i = 0; i < (length > 0 ? length : 1); ++i) {
                    Escape(&shown, static_cast<unsigned char>(text[at + i]));
                }
            }
            at += length > 0 ? length : 1;
            continue;
        }
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            Escape(&shown, byte);
        }
        ++at;
    }
    return shown;
}
