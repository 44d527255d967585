// Characters of the program's fonts: code page 850 overlaid with the fonts'
// formula symbols. The code-page-850 half comes from the C library's
// converter, read once into a table of 256 code points; the symbol bytes are
// laid over it. The table is built on first use and never changes afterwards.

#include "platform/window/font_chars.h"

#include <iconv.h>

#include <cstring>

namespace {

// Bytes that the fonts draw as a formula symbol instead of their
// code-page-850 glyph, with the symbol the program's texts use them for.
struct FontSymbol {
    unsigned char byte;
    char32_t code_point;
};

constexpr FontSymbol kFontSymbols[] = {
    {0x88, 0x21D2},  // ⇒ arrow between cause and consequence
    {0x89, 0x2030},  // ‰ per-mille sign of strains
    {0x8C, 0x2300},  // ⌀ diameter sign
    {0xA3, 0x0394},  // Δ difference
    {0xA5, 0x03A6},  // Φ rotation of the rotation capacity
    {0xB0, 0x03B8},  // θ
    {0xB2, 0x03A3},  // Σ sum sign
    {0xB8, 0x03C8},  // ψ combination factor
    {0xBA, 0x03B1},  // α
    {0xBB, 0x03B2},  // β
    {0xBC, 0x03C7},  // χ reduction factor
    {0xBD, 0x03B6},  // ζ
    {0xBE, 0x03B5},  // ε strain
    {0xC0, 0x03B3},  // γ partial factor
    {0xC1, 0x03B7},  // η first principal axis
    {0xC5, 0x03BB},  // λ slenderness
    {0xC6, 0x03BC},  // μ friction coefficient
    {0xC7, 0x03BD},  // ν
    {0xC9, 0x03C0},  // π
    {0xCA, 0x03D1},  // ϑ twist
    {0xCB, 0x03C1},  // ρ
    {0xCC, 0x03C3},  // σ normal stress
    {0xD0, 0x03C9},  // ω
    {0xD3, 0x03B6},  // ζ second principal axis
    {0xD6, 0x03C4},  // τ shear stress
    {0xDA, 0x03A6},  // Φ
    {0xE0, 0x03B1},  // α (second byte of the same letter)
    {0xEC, 0x221E},  // ∞
    {0xF2, 0x2265},  // ≥
    {0xF3, 0x2264},  // ≤
    {0xF7, 0x2272},  // ≲ smaller, but within the tolerance
    {0xFA, 0x00B3},  // ³ exponent 3
    {0xFD, 0x00B2},  // ² exponent 2
};

struct ByteTable {
    char32_t chars[256];
};

// Decodes one upper-half byte through the C library's code-page-850
// converter; U+FFFD when the converter is missing or refuses the byte.
char32_t Cp850_Upper_Char(iconv_t cd, unsigned char byte) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0xFFFD;
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* in_p = in;
    char* out_p = out;
    std::size_t in_left = 1, out_left = 4;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in_p, &in_left, &out_p, &out_left) == static_cast<std::size_t>(-1) || out_left != 0) {
        return 0xFFFD;
    }
    const unsigned char* b = reinterpret_cast<const unsigned char*>(out);
    return (char32_t(b[0]) << 24) | (char32_t(b[1]) << 16) | (char32_t(b[2]) << 8) | char32_t(b[3]);
}

ByteTable Build_Byte_Table() {
    ByteTable t{};
    for (int b = 0; b < 0x80; ++b) t.chars[b] = (b < 0x20 || b == 0x7F) ? U' ' : char32_t(b);
    t.chars['\t'] = U'\t';
    iconv_t cd = iconv_open("UTF-32BE", "IBM850");
    for (int b = 0x80; b < 0x100; ++b) t.chars[b] = Cp850_Upper_Char(cd, static_cast<unsigned char>(b));
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    for (const FontSymbol& s : kFontSymbols) t.chars[s.byte] = s.code_point;
    return t;
}

const ByteTable& Byte_Table() {
    static const ByteTable table = Build_Byte_Table();
    return table;
}

}  // namespace

char32_t Font_Char(unsigned char byte) { return Byte_Table().chars[byte]; }

// Appends one code point as UTF-8; surrogates and values above U+10FFFF
// become U+FFFD so that the layout never sees invalid UTF-8.
void Append_Utf8(std::string* out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out->push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Font_Text_Utf8(const char* text, int length) {
    std::string utf8;
    if (text == nullptr) return utf8;
    for (int i = 0; i < length && text[i]; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        Append_Utf8(&utf8, byte == '\t' ? U' ' : Font_Char(byte));
    }
    return utf8;
}

namespace {

// The lowest byte above ASCII that the fonts draw as the character; 0 for
// none.
unsigned char Byte_Drawn_As(char32_t c) {
    for (int b = 0x80; b < 0x100; ++b)
        if (Font_Char(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
    return 0;
}

// One character (n bytes of UTF-8) through the C library's transliterating
// converter; "?" when it cannot.
std::string Transliterated(iconv_t cd, const char* utf8, std::size_t n) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return "?";
    std::string in(utf8, n);
    char out[16];
    char* in_p = in.data();
    char* out_p = out;
    std::size_t in_left = n, out_left = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in_p, &in_left, &out_p, &out_left) == static_cast<std::size_t>(-1) || out_p == out) return "?";
    return std::string(out, static_cast<std::size_t>(out_p - out));
}

}  // namespace

std::string Font_Text_Bytes(const char* utf8) {
    std::string out;
    if (utf8 == nullptr) return out;
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    const std::size_t n = std::strlen(utf8);
    for (std::size_t i = 0; i < n;) {
        const unsigned char b0 = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = len > 0 && i + len <= n;
        char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
        for (std::size_t k = 1; valid && k < len; ++k) {
            const unsigned char b = static_cast<unsigned char>(utf8[i + k]);
            valid = (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3Fu);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const unsigned char byte = Byte_Drawn_As(c)) {
            out += static_cast<char>(byte);
        } else {
            if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("IBM850//TRANSLIT", "UTF-8");
            out += Transliterated(cd, utf8 + i, len);
        }
        i += len;
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return out;
}
