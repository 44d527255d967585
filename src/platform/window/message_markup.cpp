// Message lines as markup with their indices lowered (see message_markup.h).

#include "platform/window/message_markup.h"

#include <cstring>

#include "platform/window/font_chars.h"

namespace {

constexpr unsigned char kNameOpenByte = 0xAE, kNameCloseByte = 0xAF;
constexpr std::size_t kSymbolMax = 2, kIndexMax = 8;

unsigned char Byte(const std::string& s, std::size_t at) { return static_cast<unsigned char>(s[at]); }

// A letter as the fonts draw the byte: Latin letters with their accents and
// the Greek letters of the formula symbols.
bool Is_Letter(unsigned char b) {
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
    if (b < 0x80 || b == kNameOpenByte || b == kNameCloseByte) return false;
    const char32_t c = Font_Char(b);
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x391 && c <= 0x3C9);
}

bool Is_Index_Char(unsigned char b) {
    return Is_Letter(b) || (b >= '0' && b <= '9') || (b >= 0x80 && Font_Char(b) == U'\u221E');
}

// What may stand before a symbol that starts a word.
bool Opens_Word(unsigned char b) { return b != '\0' && std::strchr(" ([+-=<>|", b) != nullptr; }

// What may follow an index: the line's end, a blank, an operator or a
// bracket, or a comma or full stop with a blank or the line's end after it.
bool Ends_Index(const std::string& s, std::size_t at) {
    if (at >= s.size()) return true;
    const unsigned char c = Byte(s, at);
    if (c == ' ' || (c != '\0' && std::strchr("=+/)]<>:;|*", c) != nullptr)) return true;
    if (c == ',' || c == '.') return at + 1 >= s.size() || s[at + 1] == ' ';
    return false;
}

// Whether the underscore at `at` follows a symbol of one or two letters that
// starts a word.
bool After_Symbol(const std::string& s, std::size_t at) {
    std::size_t letters = 0;
    while (letters < at && Is_Letter(Byte(s, at - letters - 1))) {
        if (++letters > kSymbolMax) return false;
    }
    if (letters == 0) return false;
    const std::size_t start = at - letters;
    return start == 0 || Opens_Word(Byte(s, start - 1));
}

// The length of the index that starts at `at` (after the underscore): groups
// of letters and digits joined by "," or "-"; 0 when there is none that is
// plainly an index.
std::size_t Index_Length(const std::string& s, std::size_t at) {
    std::size_t i = at;
    for (;;) {
        const std::size_t group = i;
        while (i < s.size() && Is_Index_Char(Byte(s, i))) ++i;
        if (i == group) return 0;
        if (i + 1 < s.size() && (s[i] == ',' || s[i] == '-') && Is_Index_Char(Byte(s, i + 1))) {
            ++i;
            continue;
        }
        break;
    }
    const std::size_t length = i - at;
    return length <= kIndexMax && Ends_Index(s, i) ? length : 0;
}

void Append_Escaped(std::string* out, const std::string& s, std::size_t from, std::size_t length) {
    const std::string utf8 = Font_Text_Utf8(s.c_str() + from, static_cast<int>(length));
    for (const char c : utf8) {
        switch (c) {
        case '&': *out += "&amp;"; break;
        case '<': *out += "&lt;"; break;
        case '>': *out += "&gt;"; break;
        case '"': *out += "&quot;"; break;
        case '\'': *out += "&apos;"; break;
        default: *out += c; break;
        }
    }
}

}  // namespace

std::string Message_Line_Markup(const std::string& line) {
    // The line up to its terminator, as the message window shows it.
    const std::string s(line.c_str());
    std::string out;
    bool in_name = false;
    std::size_t plain = 0;  // the start of the text not yet written
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char b = Byte(s, i);
        if (b == kNameOpenByte) in_name = true;
        if (b == kNameCloseByte) in_name = false;
        if (b != '_' || in_name || !After_Symbol(s, i)) continue;
        const std::size_t length = Index_Length(s, i + 1);
        if (length == 0) continue;
        Append_Escaped(&out, s, plain, i - plain);
        out += "<sub>";
        Append_Escaped(&out, s, i + 1, length);
        out += "</sub>";
        i += length;
        plain = i + 1;
    }
    Append_Escaped(&out, s, plain, s.size() - plain);
    return out;
}

std::string Message_Markup(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) out += "\n";
        out += Message_Line_Markup(lines[k]);
    }
    return out;
}
