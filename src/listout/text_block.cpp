// Free text blocks (see text_block.h).
//
// The block's text lives in one buffer kept between calls (grown through the
// counted memory helpers to the text length + 20 bytes). The conversions only
// ever shorten the text or insert markup; the result never grows beyond the
// text length + 19 characters, so it always fits that buffer.

#include "listout/text_block.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/memory.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr int kMaxText = 254;
constexpr int kOlderLayoutVersion = 334;

struct TextBlockState {
    int mode = 7;
    int trim_zeros = 0;
    char* buffer = nullptr;
};

TextBlockState g;

bool Is_Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Shortens the decimal numbers of the text: "12.500" becomes "12.5", "3.000"
// becomes "3", and a point after a digit followed by a non-digit is dropped.
std::string Trim_Decimal_Zeros(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '.' && i > 0 && Is_Digit(text[i - 1]) && i + 1 < text.size()) {
            size_t end = i + 1;
            while (end < text.size() && Is_Digit(text[end])) ++end;
            size_t keep = end;
            while (keep > i + 1 && text[keep - 1] == '0') --keep;
            if (keep > i + 1) out.append(text, i, keep - i);
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Replaces every byte by the superscript of the digit and opens again the
// styles that were open at its place.
std::string Replace_By_Superscript(const std::string& text, char byte, char digit) {
    static const char kReopened[] = {'\\', '/', '_', 'u', 'b', 's'};
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != byte) {
            out += text[i];
            continue;
        }
        out += kMarkupEscape;
        out += '/';
        out += digit;
        out += kMarkupEscape;
        out += 'r';
        for (char style : kReopened) {
            const char escape[3] = {kMarkupEscape, style, '\0'};
            if (VuzWrt_EscapeOpen(text.c_str(), escape, static_cast<int>(i))) {
                out += kMarkupEscape;
                out += style;
            }
        }
    }
    return out;
}

bool Holds_Underline(const char* text) { return std::strstr(text, cp850(MARKUP_ESC "_")) != nullptr; }

void Write_Older_Layout(FILE* stream, const char* text) {
    const size_t length = std::strlen(text);
    Stream_Puts(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Stream_Printf(stream, " %s", text);
    if (length == 0 || text[length - 1] != '\n') Stream_Puts(stream, "\n");
    const bool underline = Holds_Underline(text);
    if (underline) Stream_Puts(stream, " \n");
    Stream_Puts(stream, "#END_OF_TEXT\n");
    if (underline) VUZ_setYPositionCM(stream, 1, -0.38f);
    VUZ_setYPositionCM(stream, 1, -0.6011333f);
}

}  // namespace

void VuzWrt_TextBlock(FILE* stream, const char* format, ...) {
    if (!stream || !format) return;
    char formatted[kMaxText + 1];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(formatted, sizeof formatted, format, args);
    va_end(args);
    if (n < 0) return;
    const size_t length = std::strlen(formatted);

    std::string text = formatted;
    if (g.trim_zeros) text = Trim_Decimal_Zeros(text);
    text = Replace_By_Superscript(text, '\xFD', '2');
    text = Replace_By_Superscript(text, '\xFA', '3');
    if (text.size() > length + 19) text.resize(length + 19);

    g.buffer = static_cast<char*>(Mem_Realloc(g.buffer, length + 20, 0));
    std::memcpy(g.buffer, text.c_str(), text.size() + 1);

    if (VuzGraf_FormatVersion() > kOlderLayoutVersion) {
        VuzWrt_SetParaMode(g.mode);
        VuzWrt_Printf(stream, "%s", g.buffer);
        const size_t converted = text.size();
        if (converted == 0 || g.buffer[converted - 1] != '\n') VuzWrt_Printf(stream, "\n");
        VuzWrt_EndText(stream);
    } else {
        Write_Older_Layout(stream, g.buffer);
    }
}

void VuzWrt_SetTextBlockMode(int mode) { g.mode = mode; }
int VuzWrt_GetTextBlockMode() { return g.mode; }
void VuzWrt_SetTrimZeros(int on) { g.trim_zeros = on; }
int VuzWrt_GetTrimZeros() { return g.trim_zeros; }

int VuzWrt_EscapeOpen(const char* text, const char* escape, int position) {
    if (!text || !escape || !escape[0] || !escape[1] || position <= 0) return 0;
    const int length = static_cast<int>(strnlen(text, static_cast<size_t>(position)));
    int last = -1;
    for (int i = 0; i + 1 < length; ++i) {
        if (text[i] == escape[0] && text[i + 1] == escape[1]) last = i;
    }
    if (last < 0) return 0;
    for (int i = last + 2; i + 1 < length; ++i) {
        if (text[i] == kMarkupEscape && text[i + 1] == 'r') return 0;
    }
    return 1;
}

int VuzWrt_IsOpen_Sub(const char* text, int position) { return VuzWrt_EscapeOpen(text, cp850(MARKUP_SUB), position); }
int VuzWrt_IsOpen_Sup(const char* text, int position) { return VuzWrt_EscapeOpen(text, cp850(MARKUP_SUP), position); }
int VuzWrt_IsOpen_Underline(const char* text, int position) {
    return VuzWrt_EscapeOpen(text, cp850(MARKUP_ESC "_"), position);
}
int VuzWrt_IsOpen_B(const char* text, int position) { return VuzWrt_EscapeOpen(text, cp850(MARKUP_BOLD), position); }
int VuzWrt_IsOpen_S(const char* text, int position) { return VuzWrt_EscapeOpen(text, cp850(MARKUP_ESC "s"), position); }

void VuzWrt_ResetTextBlocks() {
    Mem_Free(&g.buffer);
    g = TextBlockState{};
}
