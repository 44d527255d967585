// The row table (see row_table.h). Labels and units are padded by their
// printed length, so markup in a label does not shift the columns after it.

#include "listout/row_table.h"

#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "listout/list_text_lines.h"
#include "listout/table_cells.h"
#include "platform/listlib/listlib.h"

namespace {

bool Is_Bar_Row(const VuzRowTableEntry& e) { return std::strncmp(e.kind, "GEW", 3) == 0; }

std::string Padded(std::string text, int length) {
    const int printed = MT_String_Length(text.c_str());
    if (printed < length) text.append(static_cast<size_t>(length - printed), ' ');
    return text;
}

}  // namespace

void VuzWrt_RowTable(FILE* stream, int rows, int values, const VuzRowTableEntry* entries) {
    if (!stream || rows < 1 || values < 1 || !entries) return;
    char cell[kVuzCellBufferSize];
    int max_label = 0, max_unit = 0, max_cell = 0;
    for (int i = 0; i < rows; ++i) {
        const VuzRowTableEntry& e = entries[i];
        max_label = std::max(max_label, MT_String_Length(e.label));
        max_unit = std::max(max_unit, MT_String_Length(e.kind));
        for (int j = 0; j < values; ++j) {
            VuzWrt_FormatCell(e.kind, e.data, j, e.width, e.width, e.decimals, e.factor, 0, 0, cell, nullptr);
            max_cell = std::max(max_cell, MT_String_Length(cell));
        }
    }

    VUZ_setYPositionCM(stream, 1, 0.1f);
    Stream_Printf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", values + 1);
    double position = max_label + 1;
    Stream_Printf(stream, " %f", position);
    position = max_label + max_unit + 3;
    Stream_Printf(stream, " %f", position);
    for (int j = 1; j < values; ++j) {
        position += max_cell + 1;
        Stream_Printf(stream, " %f", position);
    }
    Stream_Printf(stream, "\n");

    for (int i = 0; i < rows; ++i) {
        const VuzRowTableEntry& e = entries[i];
        const std::string label =
            (Is_Bar_Row(e) ? cp850(MARKUP_ESC "u" MARKUP_BOLD) : cp850(MARKUP_BOLD)) + std::string(e.label) +
            (Is_Bar_Row(e) ? cp850(MARKUP_REGULAR MARKUP_ESC "u") : cp850(MARKUP_REGULAR));
        Stream_Printf(stream, " %s ", Padded(label, max_label).c_str());
        const std::string unit = Is_Bar_Row(e) ? std::string() : std::string(e.kind) + cp850(MARKUP_REGULAR);
        Stream_Printf(stream, " %s", Padded(unit, max_unit).c_str());
        for (int j = 0; j < values; ++j) {
            VuzWrt_FormatCell(e.kind, e.data, j, max_cell, max_cell, e.decimals, e.factor, 0, 0, cell, nullptr);
            Stream_Printf(stream, "%s", cell);
        }
        if (i < rows - 1) VuzWrt_RuleMark(stream, 1.0);
        Stream_Printf(stream, "\n");
    }
    Stream_Printf(stream, "#END_OF_TEXT\n");
    VUZ_setYPositionCM(stream, 1, -0.4f);
}
