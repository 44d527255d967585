// Symbol legend and literature list (see symbol_legend.h).
//
// An entry is kept three ways: the symbol (its key), the explanation with its
// arguments filled in, and the printed entry "symbol╬r - explanation╬r". Only
// the caller's explanation format is ever a format; symbols, filled
// explanations and references are written as they stand.

#include "listout/symbol_legend.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "listout/list_layout.h"
#include "listout/list_text_lines.h"
#include "listout/print_stream.h"
#include "listout/tab_layout.h"
#include "platform/listlib/listlib.h"

namespace {

// Collects formula symbols with their explanations, and the references these cite, in one
// process-wide state, and prints both on request. The adding functions turn their formats into
// finished texts and hand them to Add_Entry, which refuses a repeated symbol and a full store. A
// citing add first puts its reference into the literature list, because the number it gets goes
// into the explanation. Printing only reads the store, so the same legend can be printed again.
constexpr size_t kSymbolSize = 26;
constexpr size_t kExplanationSize = 201;
constexpr size_t kEntrySize = 236;
constexpr size_t kReferenceSize = 200;  // 199 characters
constexpr size_t kFlowLineSize = 160;

struct LegendEntry {
    char symbol[kSymbolSize];
    char explanation[kExplanationSize];
    char entry[kEntrySize];
};

struct LegendState {
    int count = 0;
    int saved_count = 0;
    LegendEntry entries[kVuzLegendCapacity] = {};
    int literature_count = 0;
    char references[kVuzLiteratureCapacity][kReferenceSize] = {};
};

LegendState g;

// Writes at most size - 1 bytes and a closing zero; a null source gives the empty text. strncpy
// also zeroes the unused rest, so a whole array can be copied later.
void Copy_Cut(char* to, size_t size, const char* from) {
    std::strncpy(to, from ? from : "", size - 1);
    to[size - 1] = '\0';
}

std::string VFormatted(const char* format, va_list args) {
    char buffer[512];
    buffer[0] = '\0';
    if (format) std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

// A printf format whose first directive takes an int, filled with the value
// and then with the further arguments.
std::string Formatted_With_Leading_Int(const char* format, int value, va_list args) {
    if (!format) return std::string();
    const char* p = format;
    const char* end = nullptr;
    // The value is a named parameter and no part of args, so the format is split behind the
    // directive that takes it. With "k%d of %s", 2 and "x", the head "k%d" gives "k2" and the rest
    // " of %s" takes "x" from args. A "%%" is passed over, as it takes no argument.
    while ((p = std::strchr(p, '%')) != nullptr) {
        if (p[1] == '%') {
            p += 2;
            continue;
        }
        const char* q = p + 1;
        while (*q && !std::strchr("diouxXc", *q) && std::strchr("-+ #0123456789.", *q)) ++q;
        // strchr also finds the closing zero of its list, so *q is tested first; otherwise a
        // format ending in "%" would count as an int directive.
        if (*q && std::strchr("diouxXc", *q)) end = q + 1;
        break;
    }
    if (!end) return VFormatted(format, args);
    const std::string head(format, end);
    char first[512];
    std::snprintf(first, sizeof first, head.c_str(), value);
    return first + VFormatted(end, args);
}

// Cuts the sought symbol just as Add_Entry cuts the stored one. Without that, a symbol over 25
// bytes would not match its own entry and would be listed twice.
int Find_Symbol(const char* symbol) {
    char key[kSymbolSize];
    Copy_Cut(key, sizeof key, symbol);
    for (int i = 0; i < g.count; ++i)
        if (std::strcmp(g.entries[i].symbol, key) == 0) return i;
    return -1;
}

int Add_Entry(const char* symbol, const std::string& explanation) {
    if (Find_Symbol(symbol) >= 0 || g.count >= kVuzLegendCapacity) return 0;
    LegendEntry& e = g.entries[g.count];
    Copy_Cut(e.symbol, sizeof e.symbol, symbol);
    Copy_Cut(e.explanation, sizeof e.explanation, explanation.c_str());
    const std::string entry = std::string(symbol ? symbol : "") + cp850(MARKUP_REGULAR " - ") + e.explanation +
                              cp850(MARKUP_REGULAR);
    Copy_Cut(e.entry, sizeof e.entry, entry.c_str());
    ++g.count;
    return 1;
}

std::string Symbol_From(const char* symbol_format, int value) {
    char symbol[kSymbolSize * 4];
    symbol[0] = '\0';
    if (symbol_format) std::snprintf(symbol, sizeof symbol, symbol_format, value);
    return symbol;
}

std::string Cited(const char* explanation_format, const char* reference) {
    // The reference goes in first, since its number fills the format: the third different
    // reference turns "see [%d]" into "see [3]". A full list gives 0, and the format then shows 0.
    const int n = VuzWrt_LiteratureAdd(reference);
    char explanation[512];
    explanation[0] = '\0';
    if (explanation_format) std::snprintf(explanation, sizeof explanation, explanation_format, n);
    return explanation;
}

// Mode 0: the entries flow in caption lines of W characters.
void Write_Flow(FILE* stream) {
    const double page = VuzWrt_GetLineWidth();
    // Scales the 160 characters of a full page width by the part right of the left margin: width
    // 16 and margin 2 give 14 * 160 / 16 = 140. A width of 0 cannot be divided by and takes 160.
    const int W = page > 0.0 ? static_cast<int>(std::lround((page - VuzWrt_GetLeftMargin()) * 160.0 / page)) : 160;
    std::vector<std::string> lines(1);
    int running = 0;
    bool holds_entry = false;
    for (int i = 0; i < g.count; ++i) {
        const std::string entry = g.entries[i].entry;
        const int length = static_cast<int>(entry.size());
        // With W = 100, entries of 60 and 50 bytes do not share a line: 64 are taken after the
        // first, and 64 + 50 + 4 = 118. holds_entry keeps an overlong first entry from leaving an
        // empty line before it.
        if (running + length + 4 > W && holds_entry) {
            if (static_cast<int>(lines.size()) >= kVuzLegendLines) break;
            std::string& done = lines.back();
            done.resize(done.size() > 3 ? done.size() - 3 : 0);
            lines.emplace_back();
            running = 0;
        }
        std::string& line = lines.back();
        line += entry + "     ";
        if (line.size() > kFlowLineSize - 1) line.resize(kFlowLineSize - 1);
        running += length + 4;
        holds_entry = true;
    }
    std::string& last = lines.back();
    last.resize(last.size() > 3 ? last.size() - 3 : 0);
    for (const std::string& line : lines) VuzWrt_CaptionLine(stream, "%s", line.c_str());
    VUZ_setYPositionCM(stream, 1, 0.4f);
}

// Mode 1: symbol at the margin, explanation at the tab after the widest symbol.
void Write_Table(FILE* stream) {
    int widest = 0;
    for (int i = 0; i < g.count; ++i) widest = std::max(widest, MT_String_Length(g.entries[i].symbol));
    const int mode = VuzWrt_GetTabParaMode();
    // The layout and its cells read this mode, so it is set before them. VuzWrt_TabLayoutEnd keeps
    // it, hence the explicit return to the caller's mode at the end.
    VuzWrt_SetTabParaMode(3);
    // Position 0.0 makes the symbols the margin column; explanations start one beyond the widest
    // symbol, at 7 for a widest of 6. A layout the caller has open is replaced here and gone
    // afterwards.
    VuzWrt_TabLayout2(0.0, widest + 1);
    for (int i = 0; i < g.count; ++i) {
        VuzWrt_TabCell(stream, "%s", g.entries[i].symbol);
        VuzWrt_TabCell(stream, "%s", g.entries[i].explanation);
    }
    VuzWrt_TabLayoutEnd(stream);
    VuzWrt_SetTabParaMode(mode);
}

}  // namespace

void VuzWrt_ResetLegend() { g = LegendState{}; }

void VuzWrt_LegendClear() { g.count = 0; }
int VuzWrt_LegendCount() { return g.count; }
// Saves the count and no texts. Entries added later lie above it, so a save at 4, three adds and a
// restore give 4 again; the entries below the saved count must not be overwritten in between.
void VuzWrt_LegendSave() { g.saved_count = g.count; }
int VuzWrt_LegendRestore() {
    g.count = g.saved_count;
    return g.count;
}
void VuzWrt_LegendDrop(int n) { g.count = g.count - n > 0 ? g.count - n : 0; }

int VuzWrt_LegendAdd(const char* symbol, const char* explanation_format, ...) {
    va_list args;
    va_start(args, explanation_format);
    const std::string explanation = VFormatted(explanation_format, args);
    va_end(args);
    return Add_Entry(symbol, explanation);
}

int VuzWrt_LegendAddIndexed(const char* symbol_format, const char* explanation_format, int value, ...) {
    va_list args;
    va_start(args, value);
    const std::string explanation = Formatted_With_Leading_Int(explanation_format, value, args);
    va_end(args);
    return Add_Entry(Symbol_From(symbol_format, value).c_str(), explanation);
}

int VuzWrt_LegendAddCited(const char* symbol, const char* explanation_format, const char* reference) {
    // Cited runs before Add_Entry can refuse the symbol, so the reference is listed even when the
    // result is 0.
    return Add_Entry(symbol, Cited(explanation_format, reference));
}

int VuzWrt_LegendAddIndexedCited(const char* symbol_format, const char* explanation_format, int value,
                                 const char* reference) {
    return Add_Entry(Symbol_From(symbol_format, value).c_str(), Cited(explanation_format, reference));
}

void VuzWrt_LegendWrite(FILE* stream, int mode) {
    if (!stream || g.count <= 0) return;
    if (mode == 1) Write_Table(stream);
    else Write_Flow(stream);
}

void VuzWrt_LegendWriteFlow(FILE* stream) {
    if (stream) VuzWrt_LegendWrite(stream, 0);
}

void VuzWrt_LegendWriteTable(FILE* stream) {
    if (stream) VuzWrt_LegendWrite(stream, 1);
}

const char* VuzWrt_LegendEntry(int i) { return i >= 0 && i < g.count ? g.entries[i].entry : ""; }
const char* VuzWrt_LegendExplanation(int i) { return i >= 0 && i < g.count ? g.entries[i].explanation : ""; }

// New references are numbered from 1 again, while explanations already stored keep the numbers
// they were filled with.
void VuzWrt_LiteratureClear() { g.literature_count = 0; }
int VuzWrt_LiteratureCount() { return g.literature_count; }

int VuzWrt_LiteratureAdd(const char* text) {
    char key[kReferenceSize];
    Copy_Cut(key, sizeof key, text);
    for (int i = 0; i < g.literature_count; ++i)
        if (std::strcmp(g.references[i], key) == 0) return i + 1;
    if (g.literature_count >= kVuzLiteratureCapacity) return 0;
    std::memcpy(g.references[g.literature_count], key, sizeof key);
    // The raised count is the number of the new reference, which matches the i + 1 returned above
    // and printed by VuzWrt_LiteratureWrite.
    return ++g.literature_count;
}

void VuzWrt_LiteratureWrite(FILE* stream) {
    if (!stream || g.literature_count <= 0) return;
    VUZ_reserveSpaceCM(stream, static_cast<float>((g.literature_count + 3) * 0.286));
    Stream_Printf(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Stream_Printf(stream, "0 0 -1 -1\n");
    Stream_Printf(stream, "#END_OF_TEXT\n");
    VUZ_setYPositionCM(stream, 1, -0.8f);
    VUZ_setConvertionFlags(stream, 1);
    // The last number equals the count of rows the loop writes.
    Stream_Printf(stream, "#SHOWTABLE\n 0 0 %d\n", g.literature_count);
    for (int i = 0; i < g.literature_count; ++i) Stream_Printf(stream, "  [%d] %s\n", i + 1, g.references[i]);
    Stream_Printf(stream, "0 0 -1 -1\n");
    Stream_Printf(stream, "#END_OF_TEXT\n");
    VUZ_setConvertionFlags(stream, 0);
}
