// The general table writer (see table_writer.h).
//
// VuzTabelle works on a copy of the columns and on values gathered per data
// row (through each column's stride), in these steps: which rows are shown
// (all, or those where a column reaches an extreme or changes its course),
// the units, per column the rows to emphasise, the number width and the sum,
// the table-wide extremes of the emphasis selector, the widths (headings,
// units, numbers, note tags, column groups), the three header lines, then the
// block itself, the footnotes and the footer lines.
//
// Every header field is exactly its column's width plus one character wide
// (measured as the list lays it out), so the headings stand between the
// vertical rules whatever their alignment.

#include "listout/table_writer.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/numeric.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "listout/list_layout.h"
#include "listout/list_text_lines.h"
#include "listout/table_cells.h"
#include "listout/table_notes.h"
#include "platform/listlib/listlib.h"
#include "platform/window/number_format.h"

namespace {

struct TableSettings {
    int column_capacity = 0;
    int many_rows_limit = 100;
    const int* half_rule_after = nullptr;
    int reference_column = -1;
};

TableSettings g;

constexpr int kHeaderLineMax = 399;
constexpr int kMaxPosition = 256;
constexpr double kMarkerBig = 1e100;

bool Equal_At(double a, double b, int decimals) { return Round_Decimals(std::fabs(a - b), decimals) == 0.0; }

bool Is_Marker(double v) {
    return Equal_At(v, 1e100, 2) || Equal_At(v, -1e100, 2) || Equal_At(v, 2e100, 2) || Equal_At(v, -2e100, 2) ||
           Equal_At(v, 3e100, 2) || Equal_At(v, -3e100, 2);
}

std::string Blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

int Half_Away(double x) { return static_cast<int>(std::lround(x)); }

const char* Heading_Text(const VuzTabColumn& c) {
    return (c.heading[0] == '-' || c.heading[0] == '+') ? c.heading + 1 : c.heading;
}

bool Is_Group_Start(const VuzTabColumn& c) { return c.group[0] != '\0' && std::strcmp(c.group, "=") != 0; }

int Number_Flags(int decimals) { return decimals == 0 ? kNumberInteger : 0; }

// One column's working data: the values per data row (value columns), a
// packed copy of strided text slots, its unit, emphasis rows and sum.
struct ColumnWork {
    bool numeric = false;
    std::vector<double> values;
    std::vector<char> slots;  // text slots gathered from a stride
    const void* cell_data = nullptr;
    std::string unit;
    int number_width = 0;
    int underline_rows[2] = {-1, -1};
    int bold_rows[2] = {-1, -1};
    double sum = -2e100;
    int width = 0;
};

void Gather(const VuzTabColumn& c, int rows, ColumnWork* w) {
    w->numeric = VuzTab_IsNumericColumn(&c) != 0;
    w->cell_data = c.data;
    const char* base = static_cast<const char*>(c.data);
    if (w->numeric) {
        w->values.assign(static_cast<size_t>(rows), 0.0);
        if (base && std::strcmp(c.kind, "ZZ") != 0) {
            for (int r = 0; r < rows; ++r) {
                double v = 0.0;
                if (c.stride > 0) std::memcpy(&v, base + static_cast<long>(r) * c.stride, sizeof v);
                else v = static_cast<const double*>(c.data)[r];
                w->values[static_cast<size_t>(r)] = v;
            }
        }
        if (c.stride > 0) w->cell_data = w->values.data();
        return;
    }
    if (std::strncmp(c.kind, "TXT", 3) == 0 && base && c.stride > 0) {
        const int slot = c.width > c.decimals ? c.width : c.decimals;
        if (slot <= 0) return;
        w->slots.assign(static_cast<size_t>(rows) * static_cast<size_t>(slot), '\0');
        for (int r = 0; r < rows; ++r) {
            const char* from = base + static_cast<long>(r) * c.stride;
            char* to = w->slots.data() + static_cast<long>(r) * slot;
            std::memcpy(to, from, strnlen(from, static_cast<size_t>(slot)));
        }
        w->cell_data = w->slots.data();
    }
}

std::string Unit_Of(const VuzTabColumn& c) {
    if (!VuzTab_IsNumericColumn(&c)) {
        if ((std::strncmp(c.kind, "TXT", 3) == 0 || std::strncmp(c.kind, "GEW", 3) == 0) && std::strlen(c.kind) > 3)
            return std::strlen(c.kind) > 4 ? std::string(c.kind + 4) : std::string();
        return std::string();
    }
    if (std::strcmp(c.kind, "ZZ") == 0) return std::string();
    return c.kind;
}

// Which data rows may be shown (step of the course and extreme flags).
std::vector<int> Row_Marks(const VuzTabColumn* cols, const std::vector<ColumnWork>& work, int columns, int rows,
                           int flags, const int* shown_rows) {
    std::vector<int> marks(static_cast<size_t>(rows), 1);
    if (flags & (kVuzTabCourseRows | kVuzTabExtremeRows)) {
        marks.assign(static_cast<size_t>(rows), 0);
        for (int c = 0; c < columns; ++c) {
            if (!work[c].numeric || std::strcmp(cols[c].kind, "ZZ") == 0) continue;
            const std::vector<double>& v = work[c].values;
            double high = -kMarkerBig, low = kMarkerBig;
            int at_high = -1, at_low = -1;
            for (int r = 0; r < rows; ++r) {
                if (v[r] > high) { high = v[r]; at_high = r; }
                if (v[r] < low) { low = v[r]; at_low = r; }
            }
            if (at_high >= 0) marks[at_high] = 1;
            if (at_low >= 0) marks[at_low] = 1;
        }
    }
    if (flags & kVuzTabCourseRows) {
        marks[0] = 1;
        marks[static_cast<size_t>(rows) - 1] = 1;
        const int ref = g.reference_column;
        const bool have_ref = ref >= 0 && ref < columns && work[ref].numeric && std::strcmp(cols[ref].kind, "ZZ") != 0;
        for (int c = 0; rows >= 3 && c < columns; ++c) {
            if (!work[c].numeric || std::strcmp(cols[c].kind, "ZZ") == 0) continue;
            const std::vector<double>& v = work[c].values;
            const int d = cols[c].decimals;
            for (int i = 0; i <= rows - 3; ++i) {
                const double d1 = v[i + 1] - v[i];
                const double d2 = v[i + 2] - v[i + 1];
                if (Round_Decimals(std::fabs(d1), d) != 0.0 && Round_Decimals(std::fabs(d2), d) != 0.0 &&
                    ((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)))
                    marks[i + 1] = 1;
                if (Round_Decimals(std::fabs(v[i + 1]), d) != 0.0 && Round_Decimals(std::fabs(v[i]), d) != 0.0 &&
                    ((v[i] > 0.0 && v[i + 1] < 0.0) || (v[i] < 0.0 && v[i + 1] > 0.0))) {
                    marks[i] = 1;
                    marks[i + 1] = 1;
                }
                if (have_ref) {
                    const std::vector<double>& rv = work[ref].values;
                    if (Equal_At(rv[i], rv[i + 1], cols[ref].decimals) && Round_Decimals(std::fabs(d1), d) != 0.0) {
                        marks[i] = 1;
                        marks[i + 1] = 1;
                    }
                }
            }
        }
    }
    if (shown_rows) {
        for (int r = 0; r < rows; ++r)
            if (!shown_rows[r]) marks[r] = 0;
    }
    return marks;
}

// The rows of a column's extremes for an emphasis mode (at most two).
void Emphasis_Rows(int mode, const std::vector<double>& values, const std::vector<int>& marks, int out[2]) {
    out[0] = out[1] = -1;
    if (mode == 0) return;
    const int n = static_cast<int>(values.size());
    switch (mode) {
        case -1: out[0] = VuzWrt_ColumnExtremeIndex(1, n, values.data(), marks.data()); break;
        case 2: out[0] = VuzWrt_ColumnExtremeIndex(2, n, values.data(), marks.data()); break;
        case -2: out[0] = VuzWrt_ColumnExtremeIndex(3, n, values.data(), marks.data()); break;
        case 3:
            out[0] = VuzWrt_ColumnExtremeIndex(3, n, values.data(), marks.data());
            out[1] = VuzWrt_ColumnExtremeIndex(2, n, values.data(), marks.data());
            break;
        default: out[0] = VuzWrt_ColumnExtremeIndex(0, n, values.data(), marks.data()); break;
    }
}

void Column_Statistics(const VuzTabColumn& c, const std::vector<int>& marks, int flags, ColumnWork* w) {
    if (!w->numeric || std::strcmp(c.kind, "ZZ") == 0) return;
    const int rows = static_cast<int>(w->values.size());
    if (flags & kVuzTabWidenToNumbers) {
        double largest = -1.0;
        for (int r = 0; r < rows; ++r) {
            if (!marks[r] || Is_Marker(w->values[r])) continue;
            const double a = std::fabs(w->values[r] * c.factor);
            if (a > largest) largest = a;
        }
        if (largest >= 0.0)
            w->number_width =
                static_cast<int>(formatNumber(largest, Number_Flags(c.decimals), c.width, c.decimals).size()) + 1;
    }
    Emphasis_Rows(c.underline_mode, w->values, marks, w->underline_rows);
    Emphasis_Rows(c.bold_mode, w->values, marks, w->bold_rows);
    if (c.sum) {
        double sum = 0.0;
        for (int r = 0; r < rows; ++r) {
            const double v = w->values[r];
            if (Equal_At(v, 2e100, 3)) {
                sum = 2e100;
                break;
            }
            if (Equal_At(v, -2e100, 3) || Equal_At(v, -3e100, 3)) continue;
            sum += v * c.factor;
        }
        w->sum = sum;
    }
}

struct Cell {
    int column = -1;
    int row = -1;
};

// The largest (mode 0) or smallest (mode 1) cell of the table's value columns.
Cell Table_Extreme(const VuzTabColumn* cols, const std::vector<ColumnWork>& work, int columns,
                   const std::vector<int>& marks, int mode) {
    Cell best;
    double best_value = 0.0;
    for (int c = 0; c < columns; ++c) {
        if (!work[c].numeric || std::strcmp(cols[c].kind, "ZZ") == 0) continue;
        const std::vector<double>& v = work[c].values;
        const int r = VuzWrt_ColumnExtremeIndex(mode, static_cast<int>(v.size()), v.data(), marks.data());
        if (r < 0) continue;
        if (best.column < 0 || (mode == 0 ? v[r] > best_value : v[r] < best_value)) {
            best = {c, r};
            best_value = v[r];
        }
    }
    return best;
}

void Column_Widths(const VuzTabColumn* cols, std::vector<ColumnWork>& work, int columns, int flags) {
    const bool notes = VuzTab_NoteCount() > 0;
    for (int c = 0; c < columns; ++c) {
        int w = cols[c].width;
        if (!(flags & kVuzTabKeepWidths)) {
            if (c > 0) w = std::max(w, VuzWrt_VisibleWidth(Heading_Text(cols[c])) + 1);
            w = std::max(w, VuzWrt_VisibleWidth(work[c].unit.c_str()) + 1);
        }
        w = std::max(w, work[c].number_width);
        if (cols[c].note_keys && notes) w += VuzTab_WidestTag();
        work[c].width = w;
    }
    for (int start = 0; start < columns; ++start) {
        if (!Is_Group_Start(cols[start])) continue;
        int end = start + 1;
        while (end < columns && !Is_Group_Start(cols[end])) ++end;
        const int need = VuzWrt_VisibleWidth(cols[start].group) + (end - start);
        for (;;) {
            int total = 0;
            for (int c = start; c < end; ++c) total += work[c].width;
            if (total >= need) break;
            for (int c = start; c < end; ++c) ++work[c].width;
        }
    }
}

// A text placed in a field of w + 1 characters at position p: centred, and
// moved right until it ends decimals characters before the field's end.
std::string Centred_Field(const char* text, int w, int decimals, int p) {
    const int h = VuzWrt_VisibleWidth(text);
    const int H = MT_String_Length(text);
    int lead = Half_Away((w - h) / 2.0);
    if (decimals > 0 && p + lead + h < p + w - decimals) lead = w - decimals - h;
    return Blanks(lead) + cp850(MARKUP_REGULAR) + text + Blanks(w + 1 - lead - H);
}

std::string Heading_Field(const VuzTabColumn& c, int w, int p) {
    const char* text = Heading_Text(c);
    const int h = VuzWrt_VisibleWidth(text);
    const int H = MT_String_Length(text);
    if (c.heading[0] == '-') return " " + std::string(cp850(MARKUP_REGULAR)) + text + Blanks(w - H);
    if (c.heading[0] == '+') return Blanks(w - h) + cp850(MARKUP_REGULAR) + text + Blanks(h - H + 1);
    return Centred_Field(text, w, c.decimals, p);
}

std::string Cut_Line(std::string line) {
    if (line.size() > static_cast<size_t>(kHeaderLineMax)) line.resize(kHeaderLineMax);
    return line;
}

struct HeaderLines {
    bool has_group = false;
    std::string group, heading, unit;
};

HeaderLines Header_Lines(const VuzTabColumn* cols, const std::vector<ColumnWork>& work, int columns) {
    HeaderLines out;
    for (int c = 0; c < columns; ++c)
        if (Is_Group_Start(cols[c])) out.has_group = true;
    int p = 0;
    bool group_seen = false;
    for (int c = 0; c < columns; ++c) {
        const int w = work[c].width;
        if (std::strcmp(cols[c].group, "=") != 0 && (Is_Group_Start(cols[c]) || group_seen)) {
            group_seen = true;
            int span = w;
            for (int k = c + 1; k < columns && std::strcmp(cols[k].group, "=") == 0; ++k) span += work[k].width + 1;
            const int L = MT_String_Length(cols[c].group);
            const int lead = Half_Away((span - L) / 2.0);
            out.group += Blanks(lead) + cp850(MARKUP_REGULAR) + cols[c].group + Blanks(span + 1 - lead - L);
        } else if (!group_seen && std::strcmp(cols[c].group, "=") != 0) {
            // Columns before the first group keep their room.
            out.group += Blanks(w + 1);
        }
        out.heading += Heading_Field(cols[c], w, p);
        const std::string& unit = work[c].unit;
        if (unit.empty() || VuzWrt_VisibleWidth(unit.c_str()) == 0) out.unit += Blanks(w + 1);
        else out.unit += Centred_Field(unit.c_str(), w, cols[c].decimals, p);
        p = std::min(p + w + 1, kMaxPosition);
    }
    out.group = Cut_Line(out.group);
    out.heading = Cut_Line(out.heading);
    out.unit = Cut_Line(out.unit);
    return out;
}

void Write_Head(FILE* stream, const VuzTabColumn* cols, const std::vector<ColumnWork>& work, int columns, int flags,
                const int* caption_counts, const char* const* caption_lines, const HeaderLines& header) {
    if (!(flags & kVuzTabNoMoves)) VUZ_setYPositionCM(stream, 1, 0.1f);
    if (caption_counts && caption_lines) {
        Stream_Printf(stream, "#SHOWTABLE\n %d %d %d\n", caption_counts[0], caption_counts[1], caption_counts[2]);
        int next = 0;
        for (int group = 0; group < 3; ++group)
            for (int k = 0; k < caption_counts[group]; ++k) {
                const char* line = caption_lines[next++];
                Stream_Printf(stream, " %s\n", line ? line : "");
            }
    } else {
        Stream_Printf(stream, "#SHOWTABLE\n 0 0 0\n");
    }
    int rules = 0;
    for (int c = 0; c < columns - 1; ++c)
        if (cols[c].rule_after) ++rules;
    Stream_Printf(stream, " %d %d -1 -1 %d", header.has_group ? 2 : 1, (flags & kVuzTabNoUnits) ? 0 : 1, rules);
    if (flags & kVuzTabExtendedLayout) Stream_Printf(stream, " 0 0 0 0 0 0 0 %d", 2);
    Stream_Printf(stream, "\n");
    if (columns > 1) {
        int position = 0;
        for (int c = 0; c < columns - 1; ++c) {
            position += work[c].width + 1;
            if (cols[c].rule_after) Stream_Printf(stream, " %f", static_cast<double>(position));
        }
        Stream_Printf(stream, "\n");
    }
    if (header.has_group) Stream_Printf(stream, " %s\n", header.group.c_str());
    Stream_Printf(stream, " %s\n", header.heading.c_str());
    if (!(flags & kVuzTabNoUnits)) Stream_Printf(stream, " %s\n", header.unit.c_str());
}

bool All_Values_Zero(const VuzTabColumn* cols, const std::vector<ColumnWork>& work, int columns, int r) {
    bool any = false;
    for (int c = 0; c < columns; ++c) {
        if (!work[c].numeric || std::strcmp(cols[c].kind, "ZZ") == 0) continue;
        any = true;
        if (Round_Decimals(work[c].values[r] * cols[c].factor, cols[c].decimals) != 0.0) return false;
    }
    return any;
}

void Write_Sum_Row(FILE* stream, const VuzTabColumn* cols, const std::vector<ColumnWork>& work, int columns) {
    bool labelled = false;
    std::string line;
    for (int c = 0; c < columns; ++c) {
        const int w = work[c].width;
        std::string field;
        if (!cols[c].sum || !work[c].numeric || std::strcmp(cols[c].kind, "ZZ") == 0) {
            field = Blanks(w);
            if (!labelled && !field.empty()) {
                const size_t at = std::strcmp(cols[c].kind, "ZZ") == 0 ? field.size() - 1 : (field.size() > 1 ? 1 : 0);
                field[at] = '\xB2';
            }
            labelled = true;
        } else if (Equal_At(work[c].sum, 2e100, 3)) {
            field = Blanks(w - 5) + "n.e. ";
        } else {
            field = formatNumber(work[c].sum, Number_Flags(cols[c].decimals), w, cols[c].decimals);
        }
        line += " " + field;
    }
    Stream_Printf(stream, "%s", line.c_str());
    VuzWrt_RuleMark(stream, 0.0);
    Stream_Printf(stream, "\n");
}

void Write_Footnotes(FILE* stream) {
    const VuzTabNoteList* notes = VuzTab_Notes();
    if (notes->count <= 0) return;
    const float left = static_cast<float>(VuzWrt_GetLeftMargin());
    VUZ_reserveSpaceCM(stream, static_cast<float>(notes->count * 0.286));
    VUZ_setYPositionCM(stream, 1, -0.114f);
    for (int i = 0; i < notes->count; ++i)
        if (notes->use_counts[i] > 0)
            VuzWrt_CaptionLine(stream, cp850(MARKUP_SUP "%s" MARKUP_REGULAR " %s"), notes->tags[i], notes->texts[i]);
    VUZ_setYPositionCM(stream, 1, 0.228f);
    VUZ_setMarginsCM(stream, 1, left, static_cast<float>(VuzWrt_GetRightMargin()));
}

void Write_Footer(FILE* stream, int footer_count, const char* const* footer_lines) {
    if (footer_count <= 0 || !footer_lines) return;
    VUZ_reserveSpaceCM(stream, static_cast<float>(footer_count * 0.286));
    VUZ_setYPositionCM(stream, 1, -0.19f);
    for (int i = 0; i < footer_count; ++i) VuzWrt_CaptionLine(stream, "%s", footer_lines[i] ? footer_lines[i] : "");
    VUZ_setYPositionCM(stream, 1, 0.19f);
}

bool Is_One_Of(int r, const int rows[2]) { return r >= 0 && (r == rows[0] || r == rows[1]); }

}  // namespace

void VuzTab_ResetSettings() { g = TableSettings{}; }

void VuzTab_InitColumns(int n, VuzTabColumn** columns) {
    if (!columns) return;
    if (n < 1) {
        VuzTab_FreeColumns(columns);
        g.column_capacity = 0;
        return;
    }
    *columns = static_cast<VuzTabColumn*>(Mem_Realloc(*columns, sizeof(VuzTabColumn) * static_cast<size_t>(n), 1));
    for (int i = 0; i < n; ++i) {
        VuzTabColumn& c = (*columns)[i];
        c = VuzTabColumn{};
        std::strcpy(c.heading, "Nr");
        std::strcpy(c.kind, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
        c.rule_after = 1;
    }
    g.column_capacity = n;
}

void VuzTab_FreeColumns(VuzTabColumn** columns) {
    if (!columns || !*columns) return;
    Mem_Free(columns);
}

int VuzTab_ColumnCapacity() { return g.column_capacity; }

int VuzTab_IsNumericColumn(const VuzTabColumn* column) {
    if (!column) return 0;
    const char* k = column->kind;
    if (std::strcmp(k, "ZZ") == 0 || std::strcmp(k, "CHAR") == 0 || std::strncmp(k, "TXT", 3) == 0 ||
        std::strncmp(k, "GEW", 3) == 0)
        return 0;
    return 1;
}

int VuzWrt_VisibleWidth(const char* text) {
    if (!text) return 0;
    int inside = 0;
    bool run = false;
    for (const char* p = text; *p; ++p) {
        if (*p == kMarkupEscape) {
            if (!p[1]) break;
            ++p;
            if (*p == kMarkupSuperscript || *p == kMarkupSubscript) run = true;
            else if (*p == kMarkupRegular) run = false;
            else if (*p == '{') {
                while (*p && *p != '}') ++p;
                if (!*p) break;
            }
            continue;
        }
        if (run) ++inside;
    }
    return MT_String_Length(text) - static_cast<int>(0.19999999999999996 * inside);
}

void VuzTab_SetManyRowsLimit(int rows) { g.many_rows_limit = rows; }

void VuzTab_InitOptions(VuzTabOptions* options, int rows) {
    if (!options) return;
    *options = VuzTabOptions{};
    options->reference_column = -1;
    if (rows > 0) {
        options->shown_rows = static_cast<int*>(Mem_Realloc(nullptr, sizeof(int) * static_cast<size_t>(rows), 1));
        for (int r = 0; r < rows; ++r) options->shown_rows[r] = 1;
    }
}

void VuzTab_FreeOptions(VuzTabOptions* options) {
    if (!options) return;
    Mem_Free(&options->shown_rows);
}

void VuzTab_Write(FILE* stream, int rows, int columns, const VuzTabColumn* column_array,
                  const VuzTabOptions* options) {
    VuzTabOptions defaults;
    const bool own = options == nullptr;
    if (own) {
        VuzTab_InitOptions(&defaults, rows);
        options = &defaults;
    }
    g.half_rule_after = options->half_rule_after;
    g.reference_column = options->reference_column;
    if (stream) {
        const int no_captions[3] = {0, 0, 0};
        VuzTabelle(stream, columns, rows, column_array, options->shown_rows, options->rule_after_row, 0,
                   options->flags, no_captions, nullptr, options->footer_count, options->footer_lines);
    }
    g.half_rule_after = nullptr;
    g.reference_column = -1;
    if (own) VuzTab_FreeOptions(&defaults);
}

void VuzTabelle(FILE* stream, int columns, int rows, const VuzTabColumn* column_array, const int* shown_rows,
                const int* rule_after_row, int selector, int flags, const int* caption_counts,
                const char* const* caption_lines, int footer_count, const char* const* footer_lines) {
    if (!stream || columns < 1 || rows < 1 || !column_array) {
        if (stream && (flags & kVuzTabListFlags)) VUZ_setFlags(stream, 0x380);
        return;
    }
    if (columns > g.column_capacity) {
        // A caller's mistake, not the user's: the table is left out and the
        // list goes on.
        if (!Batch_Mode) {
            const int mode = Get_Message_Mode();
            Set_Message_Mode(0);
            Program_Message("Fehler in Funktion 'VuzTabelle': zu wenig Spalten allociert!");
            Set_Message_Mode(mode);
        }
        return;
    }
    const std::vector<VuzTabColumn> cols(column_array, column_array + columns);

    if (flags & kVuzTabListFlagsBefore) {
        VUZ_setFlags(stream, 0x380);
    } else {
        if (flags & kVuzTabListFlags) VUZ_setFlags(stream, 0x280);
        if (rows >= g.many_rows_limit) VUZ_setFlags(stream, 0x280);
    }

    std::vector<ColumnWork> work(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) Gather(cols[c], rows, &work[c]);
    const std::vector<int> marks = Row_Marks(cols.data(), work, columns, rows, flags, shown_rows);
    for (int c = 0; c < columns; ++c) work[c].unit = Unit_Of(cols[c]);
    for (int c = 0; c < columns; ++c) Column_Statistics(cols[c], marks, flags, &work[c]);

    const bool select_large = selector == 999 || selector == 999999 || selector == 9999 ||
                              (selector > columns && selector != -999);
    const bool select_small = selector == -999 || selector == 999999 || selector == 9999 ||
                              (selector < -columns && selector != 999);
    const bool select_bold = selector == 999 || selector == -999 || selector == 999999;
    const Cell largest = select_large ? Table_Extreme(cols.data(), work, columns, marks, 0) : Cell{};
    const Cell smallest = select_small ? Table_Extreme(cols.data(), work, columns, marks, 1) : Cell{};

    Column_Widths(cols.data(), work, columns, flags);
    const HeaderLines header = Header_Lines(cols.data(), work, columns);
    Write_Head(stream, cols.data(), work, columns, flags, caption_counts, caption_lines, header);

    char cell[kVuzCellBufferSize];
    for (int i = 0; i < rows; ++i) {
        const int r = (flags & kVuzTabReverse) ? rows - 1 - i : i;
        if (!marks[r]) continue;
        if ((flags & kVuzTabSkipZeroRows) && All_Values_Zero(cols.data(), work, columns, r)) continue;
        std::string line;
        for (int c = 0; c < columns; ++c) {
            const VuzTabColumn& col = cols[c];
            const bool selected = (largest.column == c && largest.row == r) || (smallest.column == c && smallest.row == r);
            const bool underline = Is_One_Of(r, work[c].underline_rows) || (selected && !select_bold);
            const bool bold = !underline && (Is_One_Of(r, work[c].bold_rows) || (col.bold_rows && col.bold_rows[r]) ||
                                             (selected && select_bold));
            VuzWrt_FormatCell(col.kind, work[c].cell_data, r, work[c].width, col.width, col.decimals, col.factor,
                              underline, bold, cell, col.note_keys ? &col.note_keys[r] : nullptr);
            line += cell;
        }
        Stream_Printf(stream, "%s", line.c_str());
        if (g.half_rule_after && g.half_rule_after[i]) {
            Stream_Printf(stream, "\n");
            VuzWrt_RuleMark(stream, 0.5);
        }
        if (rule_after_row && rule_after_row[r] && i != rows - 1) VuzWrt_RuleMark(stream, 1.0);
        Stream_Printf(stream, "\n");
    }
    bool any_sum = false;
    for (int c = 0; c < columns; ++c)
        if (cols[c].sum) any_sum = true;
    if (any_sum) Write_Sum_Row(stream, cols.data(), work, columns);

    Stream_Printf(stream, "#END_OF_TEXT\n");
    if (!(flags & kVuzTabNoMoves)) VUZ_setYPositionCM(stream, 1, -0.4f);
    Write_Footnotes(stream);
    Write_Footer(stream, footer_count, footer_lines);
    if (flags & kVuzTabListFlags) VUZ_setFlags(stream, 0x380);
}
