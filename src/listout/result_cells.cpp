// The cell writers of the result tables (see result_cells.h).
//
// The utilisation and value cells are table content: they go straight into
// the list file with formatted output, outside the paragraph writer. The
// legend cells are paragraph text and go through the print stream.

#include "listout/result_cells.h"

#include <cmath>

#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {

constexpr double kEpsilon = 0.0001;

void Write_Utilisation(FILE* stream, double maximum, double value, bool three_decimals) {
    if (!stream) return;
    const char* plain = three_decimals ? " %7.3lf" : " %7.2lf";
    const char* number = three_decimals ? "%7.3lf" : "%7.2lf";
    if (maximum < -1.1) {
        Stream_Printf(stream, plain, value);
    } else if (value > kEpsilon) {
        const bool red = three_decimals && value > 1.001;
        Stream_Printf(stream, " ");
        if (red) Stream_Printf(stream, "%s", Colour_On_Red());
        const bool decisive = std::fabs(maximum - value) < kEpsilon;
        if (decisive) Stream_Printf(stream, "%cu", kMarkupEscape);
        Stream_Printf(stream, number, value);
        if (decisive) Stream_Printf(stream, "%cr", kMarkupEscape);
        if (red) Stream_Printf(stream, "%s", Colour_Off());
    } else if (value > -kEpsilon) {
        Stream_Printf(stream, "%s", three_decimals ? "   ---  " : "    --- ");
    } else {
        // At or below -ε, and a value that is no number at all: an error the
        // reader must see in its column.
        Stream_Printf(stream, "%s  Fehler%s", Colour_On_Red(), Colour_Off());
    }
}

void Write_Extreme(FILE* stream, double a, double b, double value, const char* format, double tolerance) {
    if (!stream) return;
    const bool marked = std::fabs(value - a) < tolerance || std::fabs(value - b) < tolerance;
    Stream_Printf(stream, " ");
    if (marked) Stream_Printf(stream, "%cu", kMarkupEscape);
    Stream_Printf(stream, format, value);
    if (marked) Stream_Printf(stream, "%cr", kMarkupEscape);
}

}  // namespace

void Write_Table_Cell(FILE* stream, int cell_index, int cells_per_row, const char* text) {
    if (!stream || !text || !*text) return;
    if (cells_per_row <= 0) cells_per_row = 3;
    if (cell_index > 0) VuzWrt_Printf(stream, "%s", cell_index % cells_per_row != 0 ? ";  " : "\n");
    VuzWrt_Printf(stream, "%s", text);
}

void Write_Utilisation_Cell(FILE* stream, double column_maximum, double value) {
    Write_Utilisation(stream, column_maximum, value, true);
}

void Write_Utilisation_Cell_2Dec(FILE* stream, double column_maximum, double value) {
    Write_Utilisation(stream, column_maximum, value, false);
}

void Write_Extreme_Cell_2Dec(FILE* stream, double a, double b, double value) {
    Write_Extreme(stream, a, b, value, "%8.2lf", 0.001);
}

void Write_Extreme_Cell_3Dec(FILE* stream, double a, double b, double value) {
    Write_Extreme(stream, a, b, value, "%8.3lf", 0.0001);
}

void Write_Value_8_1(FILE* stream, double value) { Stream_Printf(stream, " %8.1lf", value); }
void Write_Value_7_1(FILE* stream, double value) { Stream_Printf(stream, " %7.1lf", value); }
void Write_Value_6_1(FILE* stream, double value) { Stream_Printf(stream, " %6.1lf", value); }
void Write_Value_4_1(FILE* stream, double value) { Stream_Printf(stream, " %4.1lf", value); }
void Write_Value_9_2(FILE* stream, double value) { Stream_Printf(stream, " %9.2lf", value); }
