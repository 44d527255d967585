// Tab-column layouts and relation lines (see tab_layout.h).
//
// State of the layout: the paragraph mode, the column count, the column the
// next cell fills (-1 without a layout), whether a layout is active, whether
// an earlier paragraph still waits to be closed, and whether column 0 is the
// margin column. The tab stops of the active layout are kept, so that a
// layout that closes an earlier paragraph at its first cell sets its stops
// again (closing a paragraph drops the stops of the print stream).

#include "listout/tab_layout.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/numeric.h"
#include "listout/list_layout.h"
#include "listout/list_text_lines.h"
#include "listout/print_stream.h"

namespace {

// Feeds cells into the tab columns of one paragraph and writes comparisons of two values. A layout
// call stores the stops and starts at column 0; the cell writers then build their texts and pass
// them to Write_Cell, which sends them to the stream and moves the column on. The state is one
// object for the process, so a new layout replaces the one in use, and cells have to arrive in
// column order. The tab relations go through the same cells, while the relation text and the
// relation line need no layout.
constexpr int kCellSize = 256;      // 255 characters
constexpr int kPartSize = 100;      // one formatted value of a relation
constexpr int kRelationCell = 300;  // the whole relation cell, 299 characters

struct TabLayoutState {
    int mode = 7;
    int column_count = 0;
    int current_column = -1;
    int active = 0;
    int pending_close = 0;
    int first_at_margin = 0;
    std::vector<double> stops;  // the tab stops set for the layout
    double positions2[2] = {0.0, 0.0};
    double positions3[3] = {0.0, 0.0, 0.0};
};

TabLayoutState g;

void Clear_Layout() {
    const int mode = g.mode;
    g = TabLayoutState{};
    g.mode = mode;
}

void Set_Layout_Tabs() {
    // No stop is left when the only column is the margin column; stops set earlier must then be
    // cleared explicitly.
    if (g.stops.empty()) VuzWrt_ClearTabs();
    else VuzWrt_SetTabs(2, nullptr, g.stops.data(), static_cast<int>(g.stops.size()));
}

void Write_Cell(FILE* stream, const char* text) {
    if (!stream || !g.active) return;
    // The layout calls get no stream, so the earlier paragraph can only be closed here, at the
    // first cell that brings one.
    if (g.pending_close) {
        VuzWrt_EndText(stream);
        g.pending_close = 0;
        Set_Layout_Tabs();
    }
    VuzWrt_SetParaMode(g.mode);
    std::string cell = text ? text : "";
    if (cell.size() > kCellSize - 1) cell.resize(kCellSize - 1);
    const bool last = g.current_column == g.column_count - 1;
    // Added after the cut, so that an overlong last cell cannot lose its line end. In a one-column
    // layout every cell is the last.
    if (last) cell += "\n";
    if (g.current_column == 0 && g.first_at_margin) VuzWrt_Printf(stream, "%s", cell.c_str());
    else VuzWrt_Printf(stream, cp850(MARKUP_ESC "t%s"), cell.c_str());
    g.current_column = last ? 0 : g.current_column + 1;
}

// A caller's format for one double, cut to a relation part.
std::string Value_Text(const char* format, double value) {
    char buffer[kPartSize];
    buffer[0] = '\0';
    if (format) std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Cut(std::string text, size_t size) {
    if (text.size() > size - 1) text.resize(size - 1);
    return text;
}

// Holds the printf precision to 0..20. A negative precision would count as not given, and printf
// would then print 6 decimals.
int Clamp_Decimals(int decimals) { return decimals < 0 ? 0 : (decimals > 20 ? 20 : decimals); }

// "a <sign> b" at the decimals.
std::string Relation_String(double a, double b, int decimals) {
    // The sign follows the rounded difference: 1.004 and 1.001 at 2 decimals differ by 0.003,
    // which rounds to 0 and gives "1.00 = 1.00".
    const double d = a - b;
    char sign = '<';
    if (Round_Decimals(std::fabs(d), decimals) == 0.0) sign = '=';
    else if (Round_Decimals(d, decimals) > 0.0) sign = '>';
    const int n = Clamp_Decimals(decimals);
    char buffer[kPartSize];
    std::snprintf(buffer, sizeof buffer, "%.*f %c %.*f", n, a, sign, n, b);
    return buffer;
}

// 1 when the required relation holds, 0 when it fails, -1 for a relation
// outside the list.
int Relation_Holds(const char* relation, double a, double b, int decimals) {
    if (!relation) return -1;
    // Rounding lets 2.004 pass "<=" against 2.0 at 2 decimals, as 0.004 rounds to 0; for the same
    // reason ">" fails there.
    const double r = Round_Decimals(a - b, decimals);
    if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return r <= 0.0;
    if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return r >= 0.0;
    if (!std::strcmp(relation, "<")) return r < 0.0;
    if (!std::strcmp(relation, ">")) return r > 0.0;
    return -1;
}

}  // namespace

void VuzWrt_ResetTabLayout() {
    g = TabLayoutState{};
}

void VuzWrt_SetTabParaMode(int mode) { g.mode = mode; }
int VuzWrt_GetTabParaMode() { return g.mode; }

void VuzWrt_TabLayout(int n, const double positions[]) {
    if (n < 1 || !positions) return;
    VuzWrt_SetParaMode(g.mode);
    g.column_count = n;
    // A first position that rounds to 0 is left out of the stops: {0, 4, 9} keeps 4 and 9 for
    // columns 1 and 2, while {2, 5} keeps both for columns 0 and 1.
    if (Round_Decimals(positions[0], 2) == 0.0) {
        g.stops.assign(positions + 1, positions + n);
        g.first_at_margin = 1;
    } else {
        g.stops.assign(positions, positions + n);
        g.first_at_margin = 0;
    }
    Set_Layout_Tabs();
    // Tested before active is set, so only a layout that was not ended leaves a paragraph to
    // close.
    if (g.active) g.pending_close = 1;
    g.active = 1;
    g.current_column = 0;
}

int VuzWrt_TabLayout2(double x1, double x2) {
    // Read first, because VuzWrt_TabLayout sets active to 1.
    const int was_active = g.active;
    g.positions2[0] = x1;
    g.positions2[1] = x2;
    VuzWrt_TabLayout(2, g.positions2);
    return was_active;
}

int VuzWrt_TabLayout3(double x1, double x2, double x3) {
    const int was_active = g.active;
    g.positions3[0] = x1;
    g.positions3[1] = x2;
    g.positions3[2] = x3;
    VuzWrt_TabLayout(3, g.positions3);
    return was_active;
}

void VuzWrt_TabCell(FILE* stream, const char* format, ...) {
    if (!stream || !g.active) return;
    char buffer[kCellSize];
    buffer[0] = '\0';
    va_list args;
    va_start(args, format);
    if (format) std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Write_Cell(stream, buffer);
}

void VuzWrt_TabCells3(FILE* stream, const char* cell1, const char* cell2, const char* format, ...) {
    if (!stream || !g.active) return;
    char buffer[kCellSize];
    buffer[0] = '\0';
    va_list args;
    va_start(args, format);
    if (format) std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // In a three-column layout that stands at column 0 these calls make one full row, and the
    // third brings the line end.
    Write_Cell(stream, cell1);
    Write_Cell(stream, cell2);
    Write_Cell(stream, buffer);
}

void VuzWrt_TabRelation(FILE* stream, const char* cell1, const char* cell2, const char* left_format, double left,
                        char sign, const char* right_format, double right) {
    if (!stream) return;
    char middle[8];
    // The sign is printed as the caller gives it and is not checked against the values.
    std::snprintf(middle, sizeof middle, " %c ", sign);
    const std::string third = Value_Text(left_format, left) + middle + Value_Text(right_format, right);
    Write_Cell(stream, cell1);
    Write_Cell(stream, cell2);
    Write_Cell(stream, Cut(third, kRelationCell).c_str());
}

void VuzWrt_TabRelationMarked(FILE* stream, const char* cell1, const char* cell2, const char* left_format,
                              double left, char sign, const char* right_format, double right, int ok,
                              const char* tail) {
    if (ok) {
        VuzWrt_TabRelation(stream, cell1, cell2, left_format, left, sign, right_format, right);
        return;
    }
    if (!stream) return;
    const std::string bold = cp850(MARKUP_BOLD);
    char middle[8];
    std::snprintf(middle, sizeof middle, " %c ", sign);
    const std::string third = bold + Value_Text(left_format, left) + bold + middle + bold +
                              Value_Text(right_format, right) + bold + "  " + (tail ? tail : "");
    Write_Cell(stream, cell1);
    Write_Cell(stream, cell2);
    Write_Cell(stream, Cut(third, kRelationCell).c_str());
    const double indent = VuzWrt_GetIndent();
    // In a three-column layout the third cell has ended its row. The negative space pulls the mark
    // back up towards it, and an indent of the whole line width puts it at the right edge. The old
    // indent must return, or later text would start there too.
    VuzWrt_AddSpaceBefore(-0.38);
    VuzWrt_SetIndent(VuzWrt_GetLineWidth());
    VuzWrt_Printf(stream, "%s", cp850(MARKUP_BOLD "!!\n"));
    VuzWrt_SetIndent(indent);
}

void VuzWrt_TabLayoutEnd(FILE* stream) {
    VuzWrt_EndText(stream);
    Clear_Layout();
}

char* VuzWrt_RelationText(const char* name, double a, const char* relation, double b, int decimals,
                          char* destination) {
    if (!destination) return destination;
    std::string text = Relation_String(a, b, decimals);
    // Only 0, a known relation that fails, adds the tail; -1 does not. For 5.2 "<=" 4.0 at 1
    // decimal and the name "x" the text is "5.2 > 4.0", the arrow and "x = 4.0".
    if (Relation_Holds(relation, a, b, decimals) == 0) {
        char tail[kRelationCell];
        std::snprintf(tail, sizeof tail, "  %c  %s = %.*f", kSymbolArrow, name ? name : "", Clamp_Decimals(decimals), b);
        text += tail;
    }
    // Leaves at most 299 bytes, so the copy with its closing zero stays within the 300 bytes the
    // destination must have.
    text = Cut(text, kVuzRelationTextSize);
    std::memcpy(destination, text.c_str(), text.size() + 1);
    return destination;
}

int VuzWrt_RelationLine(FILE* stream, const char* name, double a, const char* relation, double b, int decimals,
                        const char* middle, const char* ok_text, const char* fail_text) {
    // Computed before the stream test, so a null stream still gives the result. Comparing with 1
    // makes an unknown relation, -1, count as not holding.
    const int holds = Relation_Holds(relation, a, b, decimals) == 1;
    if (!stream) return holds;
    const char* mark = holds ? "" : cp850(MARKUP_BOLD);
    const char* text = holds ? ok_text : fail_text;
    char line[kCellSize * 2];
    std::snprintf(line, sizeof line, cp850("%s %s%s" MARKUP_REGULAR " %s %s%s"), name ? name : "", mark,
                  Relation_String(a, b, decimals).c_str(), middle ? middle : "", mark, text ? text : "");
    const int no_mark = holds || !fail_text || !*fail_text;
    VuzWrt_TextBlockMarked(stream, line, no_mark);
    return holds;
}
