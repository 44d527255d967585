// The verdict line of a utilisation (see verdict_line.h).

#include "listout/verdict_line.h"

#include <algorithm>
#include <cstdio>

#include "base/case_verdict.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"

namespace {
constexpr const char* kLessEqual = "\xF3";     // the list font's "≤"
constexpr const char* kGreaterEqual = "\xF2";  // and "≥"
}

const char* Verdict_Sign_LE(bool holds, double U) {
    if (U < 1.0) return "<";
    if (U == 1.0) return holds ? kLessEqual : kGreaterEqual;
    return ">";
}

VerdictLine Verdict_Line(double U, double band, double tolerance, bool beyond_elsewhere) {
    VerdictLine line;
    line.holds = !beyond_elsewhere && !Verdict_Not_Determinable(U) && !Verdict_Beyond(U, std::max(band, tolerance));
    line.sign = Verdict_Sign_LE(line.holds, U);
    if (line.holds && U > 1.0) line.named_band = U < 1.0 + band ? band : tolerance;
    return line;
}

VerdictLine Check_Verdict_Line(double U, double check_band, double tolerance, bool printed_beyond) {
    VerdictLine line = Verdict_Line(U, 0.0, tolerance);
    if (line.holds && printed_beyond && !(line.named_band > 0.0)) line.named_band = check_band;
    return line;
}

const char* Verdict_Line_Band_Text(const VerdictLine& line) {
    static char buffer[80];
    if (!(line.named_band > 0.0)) return "";
    std::snprintf(buffer, sizeof buffer, "  %s", Tolerance_Band_Text(line.named_band));
    return buffer;
}

const char* Verdict_Line_Mark(const VerdictLine& line) { return line.holds ? Mark_Ok() : Mark_Not_Ok(); }

void Print_Verdict_Line(FILE* stream, double U, const VerdictLine& line) {
    if (stream == nullptr) return;
    VuzWrt_Printf(stream, "%.3lf  %s  1  ", U, line.sign);
    if (line.named_band > 0.0) {
        Print_Tolerance_Band(stream, line.named_band);
        VuzWrt_Printf(stream, "  ");
    }
    VuzWrt_Printf(stream, "%s\n", Verdict_Line_Mark(line));
}
