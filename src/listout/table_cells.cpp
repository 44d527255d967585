// Table cells and comparison texts (see table_cells.h).
//
// A cell is built in a std::string and copied into the caller's buffer cut to
// kVuzCellBufferSize - 1 bytes, so no column data can make it overrun. Caller
// texts (table texts, units, labels) are always formatting arguments, never
// part of a format.

#include "listout/table_cells.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/bar_diameters.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/numeric.h"
#include "listout/table_notes.h"
#include "platform/listlib/listlib.h"
#include "platform/window/number_format.h"

namespace {

// Turns one table value into the finished text of its cell and compares values for the tables.
// VuzWrt_FormatCell picks a builder by the column key, adds the note mark and copies the result
// into the caller's buffer; filled cells are padded to one more than the column width, counted
// without markup. Certain huge numbers stand for texts, and both the cell formatting and the
// search for a column's extreme test for them before using a number. The comparisons build on one
// another: the sign code, the code with a tolerance, then the text.
constexpr int kMaxTextLength = 999;

struct Marker {
    double value;
    const char* text;
};

const Marker kMarkers[] = {
    {-1e100, "-\xEC  "}, {1e100, " \xEC  "}, {2e100, "n.e. "},
    {3e100, "auto"},     {-2e100, "---"},    {-3e100, "    "},
};

// Bar diameters in metres by bar code: the standard ten, then 18 and 22 mm.
const double kBarDiameters[] = {kStandardBarDiameters[0], kStandardBarDiameters[1], kStandardBarDiameters[2],
                                kStandardBarDiameters[3], kStandardBarDiameters[4], kStandardBarDiameters[5],
                                kStandardBarDiameters[6], kStandardBarDiameters[7], kStandardBarDiameters[8],
                                kStandardBarDiameters[9], 0.018,                    0.022};

// At 1e100 neighbouring doubles lie about 1.9e84 apart, so a marker is matched only by its exact
// value.
bool Equal_To_Two_Decimals(double a, double b) { return Round_Decimals(std::fabs(a - b), 2) == 0.0; }

const char* Marker_Text(double value) {
    for (const Marker& m : kMarkers) {
        if (Equal_To_Two_Decimals(value, m.value)) return m.text;
    }
    return nullptr;
}

// The markers 1e100 and -1e100 are not skipped and take part in the extremes: 1e100 beats every
// ordinary value as a maximum.
bool Is_Skipped_Marker(double value) {
    return Equal_To_Two_Decimals(value, 2e100) || Equal_To_Two_Decimals(value, -2e100) ||
           Equal_To_Two_Decimals(value, 3e100) || Equal_To_Two_Decimals(value, -3e100);
}

std::string Blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string Right_Aligned(const std::string& text, int width) {
    return Blanks(width - static_cast<int>(text.size())) + text;
}

int Clamp_Decimals(int decimals) { return decimals < 0 ? 0 : (decimals > 20 ? 20 : decimals); }

// The number text of the window library's number formatting as the list uses
// it: right-aligned in the width with the decimals.
std::string Number_Text(double value, int width, int decimals) {
    return formatNumber(value, decimals == 0 ? kNumberInteger : 0, width > 300 ? 300 : width, Clamp_Decimals(decimals));
}

bool Key_Starts(const char* key, const char* prefix) { return std::strncmp(key, prefix, std::strlen(prefix)) == 0; }

std::string Text_Cell(const char* data, int row, int width, int row_size, int decimals) {
    // A decimals above row_size is the real distance between the texts, and the surplus is cut off
    // again at the end. For plain text, row_size 10 and decimals 14 read slots of 14 bytes, build
    // 2 + 13 = 15 bytes and cut 4. The 11 left are what a width and row_size of 10 give without a
    // surplus.
    int cut = 0;
    if (decimals > row_size) {
        cut = decimals - row_size;
        row_size = decimals;
        width = decimals;
    }
    std::string text = "?????";
    if (data && row_size > 0) {
        const char* slot = data + static_cast<long>(row) * row_size;
        // A text that fills its slot has no closing zero, so the length is sought within the slot
        // only.
        const size_t length = strnlen(slot, static_cast<size_t>(row_size));
        if (length <= static_cast<size_t>(kMaxTextLength)) text.assign(slot, length);
    }
    const int field = width - 1 > 0 ? width - 1 : 0;
    if (static_cast<int>(text.size()) > field) text.resize(static_cast<size_t>(field));
    std::string cell = "  " + text + Blanks(field - static_cast<int>(text.size()));
    // Markup bytes take no room in the list: blanks keep the visible width.
    cell += Blanks(static_cast<int>(cell.size()) - MT_String_Length(cell.c_str()));
    if (cut > 0) cell.resize(cell.size() > static_cast<size_t>(cut) ? cell.size() - cut : 0);
    return cell;
}

std::string Char_Cell(const char* data, int row, int width) {
    std::string field = Blanks(width);
    if (data && width > 0 && data[row] != '\0') field[static_cast<size_t>(width / 2)] = data[row];
    return " " + field;
}

std::string Bar_Cell(const VuzBarRecord* bars, int row, int width) {
    if (!bars) return std::string();
    const VuzBarRecord& bar = bars[row];
    if (bar.count == 0) return std::string();
    std::string text;
    if (bar.count < 0) {
        text = "---  ";
    } else {
        char diameter[32] = "?";
        // The code is the index into kBarDiameters, so code 10 gives 0.018 * 1000, printed "18"; a
        // code outside the table leaves "?".
        if (bar.code >= 0 && bar.code < static_cast<int>(std::size(kBarDiameters)))
            std::snprintf(diameter, sizeof diameter, "%.0f", kBarDiameters[bar.code] * 1000.0);
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, " %c%c%c%c%d %c %s", kMarkupEscape, kMarkupBold, kMarkupEscape, kMarkupUnderline,
                      bar.count, kSymbolDiameter, diameter);
        text = buffer;
        if (bar.bundle >= 2) {
            std::snprintf(buffer, sizeof buffer, " %der Bnd.", bar.bundle);
            text += buffer;
        }
        text += cp850(MARKUP_REGULAR);
    }
    // The escape sequences add bytes but no visible width, so the padding is counted with
    // MT_String_Length. A text that is too wide gets no blanks and is not cut.
    return Blanks(width - MT_String_Length(text.c_str()) + 1) + text;
}

// Replaces a value too small to show in an area column by a centred "-".
void Dash_For_Zero_Area(std::string* number) {
    const size_t length = number->size();
    *number = std::string(length, ' ');
    if (length > 0) (*number)[length / 2] = '-';
}

std::string Decorated(const std::string& text, bool underline, bool bold) {
    if (underline) return cp850(" " MARKUP_ESC "u") + text + cp850(MARKUP_REGULAR);
    if (bold) return cp850(" " MARKUP_BOLD) + text + cp850(MARKUP_REGULAR);
    return " " + text;
}

// Drops up to n leading blanks (room the column keeps for the note mark).
void Drop_Leading_Blanks(std::string* text, int n) {
    size_t drop = 0;
    while (static_cast<int>(drop) < n && drop < text->size() && (*text)[drop] == ' ') ++drop;
    text->erase(0, drop);
}

}  // namespace

void VuzWrt_FormatCell(const char* key, const void* data, int row, int width, int row_size, int decimals,
                       double factor, int underline, int bold, char* out, const int* footnote_key) {
    if (!out) return;
    out[0] = '\0';
    if (!key) key = "";
    if (row < 0) row = 0;
    const bool notes = footnote_key && VuzTab_NoteCount() > 0;
    const int widest_tag = notes ? VuzTab_WidestTag() : 0;

    std::string cell;
    bool numeric = false;
    // TXT and GEW are tested as prefixes, CHAR and ZZ as whole keys; any other key, the empty one
    // too, reads data as doubles.
    if (Key_Starts(key, "TXT")) {
        cell = Text_Cell(static_cast<const char*>(data), row, width, row_size, decimals);
    } else if (std::strcmp(key, "CHAR") == 0) {
        cell = Char_Cell(static_cast<const char*>(data), row, width);
    } else if (Key_Starts(key, "GEW")) {
        cell = Bar_Cell(static_cast<const VuzBarRecord*>(data), row, width);
    } else {
        numeric = true;
        std::string text;
        bool marker = false;
        if (std::strcmp(key, "ZZ") == 0) {
            // A running number that does not read data: it starts at decimals, but at least at 1,
            // so decimals 5 and row 2 give 7.
            text = Number_Text((decimals > 1 ? decimals : 1) + row, width, 0);
        } else {
            const double held = data ? static_cast<const double*>(data)[row] : 0.0;
            // Tested on the stored value, because the factor could turn a marker into an ordinary
            // huge number.
            if (const char* marker_text = Marker_Text(held)) {
                text = Right_Aligned(marker_text, width);
                marker = true;
            } else {
                const double value = held * factor;
                text = Number_Text(value, width, decimals);
                if (std::strstr(key, cp850("cm" MARKUP_SUP "2")) && value > -1e-8 && value < 1e-8) Dash_For_Zero_Area(&text);
            }
        }
        // Makes room for the mark. With a widest tag of 2, up to two blanks go here, and a tag of
        // width 1 gets one blank behind it below, so the digits of a column stay in line.
        if (notes) Drop_Leading_Blanks(&text, widest_tag);
        // A marker text is not underlined but can be bold; for a number, underline wins when both
        // are asked for.
        cell = Decorated(text, underline && !marker, bold);
    }

    if (footnote_key) {
        const char* tag = VuzTab_UseNote(*footnote_key);
        cell += cp850(MARKUP_SUP);
        cell += tag ? tag : "";
        cell += cp850(MARKUP_REGULAR);
        if (notes && numeric) cell += Blanks(widest_tag - (tag ? MT_String_Length(tag) : 0));
    }

    const size_t length = cell.size() < static_cast<size_t>(kVuzCellBufferSize) ? cell.size()
                                                                                 : static_cast<size_t>(kVuzCellBufferSize - 1);
    std::memcpy(out, cell.data(), length);
    out[length] = '\0';
}

// Modes 0 and 1 seek the largest and the smallest value, 2 and 3 the same by absolute value: {-5,
// 3} gives the indices 1, 0, 0 and 1. The strict comparison keeps the first of equal values, and
// -1 comes back when no row takes part.
int VuzWrt_ColumnExtremeIndex(int mode, int n, const double values[], const int used[]) {
    if (n <= 0 || !values || mode < 0 || mode > 3) return -1;
    int best = -1;
    double best_value = 0.0;
    for (int i = 0; i < n; ++i) {
        if (used && !used[i]) continue;
        if (Is_Skipped_Marker(values[i])) continue;
        const double v = mode >= 2 ? std::fabs(values[i]) : values[i];
        const bool better = best < 0 || ((mode == 0 || mode == 2) ? v > best_value : v < best_value);
        if (better) {
            best = i;
            best_value = v;
        }
    }
    return best;
}

int Table_Relation_Code(double a, double b, int decimals) {
    if (Round_Decimals(std::fabs(a - b), decimals) == 0.0) return '=';
    if (Round_Decimals(a - b, decimals) > 0.0) return '>';
    return '<';
}

int Table_Relation_Code_Tol(double a, double b, int decimals, double tolerance) {
    const int sign = Table_Relation_Code(a, b, decimals);
    // Only a smaller a is softened: 9.9 against 10.0 with tolerance 0.2 at 1 decimal gives 0.1 -
    // 0.2 = -0.1 and so the code \xF7. As a signed char that is the int -9, so a caller must not
    // compare the result with 247.
    if (sign != '<') return sign;
    if (Round_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0) return static_cast<signed char>('\xF7');
    return sign;
}

const char* VuzWrt_CompareText(double a, double b, int decimals, double tolerance, int mode, const char* label,
                               const char* unit) {
    // All calls share this buffer, so a text must be used or copied before the next call
    // overwrites it.
    static char buffer[1024];
    const int d = Clamp_Decimals(decimals);
    const char sign = static_cast<char>(Table_Relation_Code_Tol(a, b, decimals, tolerance));
    if (unit) std::snprintf(buffer, sizeof buffer, "%.*f %s %c %.*f %s", d, a, unit, sign, d, b, unit);
    else std::snprintf(buffer, sizeof buffer, "%.*f %c %.*f", d, a, sign, d, b);
    if (!label) return buffer;

    // The tolerance affects only the sign above; the added part depends on the plain rounded
    // difference.
    const double r = Round_Decimals(a - b, decimals);
    bool append = false;
    double shown = a;
    // Modes 2 and 4 add the label when a is larger, the others when a is smaller. By default 3.0
    // and 4.0 with label "x" and unit "cm" give "3.0 cm < 4.0 cm" and then "x = 3.0 cm"; mode 3
    // shows 4.0 there.
    switch (mode) {
        case 2: append = r > 0.0; shown = a; break;
        case 3: append = r < 0.0; shown = b; break;
        case 4: append = r > 0.0; shown = b; break;
        default: append = r < 0.0; shown = a; break;
    }
    if (append) {
        const size_t used = std::strlen(buffer);
        std::snprintf(buffer + used, sizeof buffer - used, "  \x88 %s = %.*f %s", label, d, shown, unit ? unit : "");
    }
    return buffer;
}
