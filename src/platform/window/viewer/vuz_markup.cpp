// Markup of the printed list's texts (see the header for the escapes). The
// parser walks the bytes once with a small style state; whenever the state
// changes a new span starts, so the spans cover the UTF-8 text in order.
// Brace commands end at their '}' or, when it is missing, at the end of the
// text; they never read past the given length.

#include "platform/window/viewer/vuz_markup.h"

#include <cmath>

#include "platform/listlib/list_bytes.h"
#include "platform/window/font_chars.h"
#include "platform/window/viewer/vuz_lines.h"

namespace {

constexpr unsigned char kEscape = static_cast<unsigned char>(kMarkupEscape);
constexpr int kDefaultColourCode = 768;

struct MarkupState {
    unsigned style = 0;
    int has_colour = 0;
    unsigned rgb = 0;
};

// Starts a new span when the state differs from the open one; an empty open
// span is reused.
void Open_Span(VuzStyledText* out, const MarkupState& st) {
    int at = static_cast<int>(out->utf8.size());
    if (!out->spans.empty()) {
        VuzSpan& last = out->spans.back();
        if (last.style == st.style && last.has_colour == st.has_colour && last.rgb == st.rgb) return;
        if (last.end == last.start) {
            last.style = st.style;
            last.has_colour = st.has_colour;
            last.rgb = st.rgb;
            return;
        }
        last.end = at;
    }
    VuzSpan span;
    span.start = span.end = at;
    span.style = st.style;
    span.has_colour = st.has_colour;
    span.rgb = st.rgb;
    out->spans.push_back(span);
}

void Append_Text(VuzStyledText* out, const std::string& utf8) {
    out->utf8 += utf8;
    out->spans.back().end = static_cast<int>(out->utf8.size());
}

void Note_Unknown(VuzStyledText* out, char letter) {
    if (out->unknown.find(letter) == std::string::npos) out->unknown.push_back(letter);
}

// Reads up to max numbers of the brace command's argument text; returns how
// many were read (the reading stops at the first word that is no finite number).
int Brace_Numbers(const std::string& args, double* v, int max) {
    int n = 0;
    const char* p = args.c_str();
    while (n < max) {
        char* end = nullptr;
        double d = Vuz_Strtod(p, &end);
        if (end == p || !std::isfinite(d)) break;
        v[n++] = d;
        p = end;
    }
    return n;
}

double Clamp_Fraction(double v) {
    if (!(v >= -1.0)) return -1.0;  // also NaN
    return v > 1.0 ? 1.0 : v;
}

// Applies one brace command (letter and its argument text).
void Apply_Brace(VuzStyledText* out, MarkupState* st, char letter, const std::string& args) {
    double v[5] = {};
    if (letter == 'C') {
        int n = Brace_Numbers(args, v, 4);
        if (n >= 4) {
            auto c = [](double x) -> unsigned { return x <= 0 ? 0u : x >= 255 ? 255u : static_cast<unsigned>(x + 0.5); };
            st->has_colour = 1;
            st->rgb = (c(v[1]) << 16) | (c(v[2]) << 8) | c(v[3]);
        } else if (n >= 1 && Vuz_To_Int(v[0]) == kDefaultColourCode) {
            st->has_colour = 0;
            st->rgb = 0;
        } else {
            Note_Unknown(out, 'C');
        }
        return;
    }
    if (letter == 'L' || letter == 'R') {
        int n = Brace_Numbers(args, v, 5);
        if (n < 5) {
            Note_Unknown(out, letter);
            return;
        }
        VuzMark m;
        m.kind = letter;
        m.at = static_cast<int>(out->utf8.size());
        m.colour = (v[0] > -1e9 && v[0] < 1e9) ? static_cast<int>(v[0]) : 0;
        m.x1 = v[1] < 0 ? -1 : Clamp_Fraction(v[1]);
        m.x2 = v[2] < 0 ? -1 : Clamp_Fraction(v[2]);
        m.y1 = Clamp_Fraction(v[3]) < 0 ? 0 : Clamp_Fraction(v[3]);
        m.y2 = Clamp_Fraction(v[4]) < 0 ? 0 : Clamp_Fraction(v[4]);
        out->marks.push_back(m);
        return;
    }
    Note_Unknown(out, letter);
}

// Parses the brace command that starts at bytes[i] (just after "0xCE {");
// returns the index after its closing brace, or n when it has none.
std::size_t Parse_Brace(const unsigned char* b, std::size_t i, std::size_t n, VuzStyledText* out, MarkupState* st) {
    while (i < n && b[i] == ' ') ++i;
    if (i < n && b[i] == kEscape) ++i;  // "{╬L ...}" carries the escape byte again
    char letter = i < n ? static_cast<char>(b[i]) : '\0';
    if (i < n) ++i;
    std::string args;
    while (i < n && b[i] != '}' && b[i] != '\n') args.push_back(static_cast<char>(b[i++]));
    if (i < n && b[i] == '}') {
        if (letter) Apply_Brace(out, st, letter, args);
        return i + 1;
    }
    return n;  // no closing brace: the command ends with the text
}

// Applies a one-letter escape to the style state.
void Apply_Letter(VuzStyledText* out, MarkupState* st, unsigned char letter) {
    switch (letter) {
        case 'r': st->style = 0; break;
        case 'H': case 'B': st->style |= kVuzStyleBold; break;
        case 'b': st->style ^= kVuzStyleBold; break;
        case 'u': case '_': st->style |= kVuzStyleUnderline; break;
        case '\\': st->style = (st->style & ~kVuzStyleSuperscript) | kVuzStyleSubscript; break;
        case '/': st->style = (st->style & ~kVuzStyleSubscript) | kVuzStyleSuperscript; break;
        case 'S': st->style |= kVuzStyleSmall; break;
        case 's': st->style |= kVuzStyleItalic; break;
        case 0x40: break;  // heading marker: nothing to show
        default: Note_Unknown(out, static_cast<char>(letter)); break;
    }
}

}  // namespace

// Parses a list text into UTF-8 with spans and marks; see the header.
void Vuz_Parse_Markup(const char* bytes, std::size_t n, VuzStyledText* out) {
    *out = VuzStyledText();
    MarkupState st;
    Open_Span(out, st);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
    std::string chunk;
    std::size_t i = 0;
    while (i < n) {
        if (b[i] != kEscape) {
            chunk.clear();
            while (i < n && b[i] != kEscape) Append_Utf8(&chunk, Font_Char(b[i++]));
            Append_Text(out, chunk);
            continue;
        }
        if (i + 1 >= n) break;  // a lone escape byte at the end
        unsigned char letter = b[i + 1];
        i += 2;
        if (letter == 't') {
            Append_Text(out, "\t");
        } else if (letter == '{') {
            i = Parse_Brace(b, i, n, out, &st);
            Open_Span(out, st);
        } else {
            Apply_Letter(out, &st, letter);
            Open_Span(out, st);
        }
    }
    out->spans.back().end = static_cast<int>(out->utf8.size());
    if (out->spans.size() > 1 && out->spans.back().start == out->spans.back().end) out->spans.pop_back();
}

// The visible text without markup; see the header.
std::string Vuz_Plain_Text(const char* bytes, std::size_t n) {
    VuzStyledText t;
    Vuz_Parse_Markup(bytes, n, &t);
    return t.utf8;
}
