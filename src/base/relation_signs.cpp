// Relation signs and the static formatter. The only state is the buffer of
// Format_Static, which always holds a terminated text of at most 100
// characters.

#include "base/relation_signs.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kLessEqual = "\xF3";
constexpr const char* kGreaterEqual = "\xF2";
constexpr int kStaticChars = 100;

char static_text[kStaticChars + 1];

}  // namespace

const char* Informing_Sign_LE(float a, float b) {
    if (a < b) return "<";
    if (a == b) return kLessEqual;
    return ">";  // a > b, or a NaN
}

const char* Informing_Sign_GE(float a, float b) {
    if (a > b) return ">";
    if (a == b) return kGreaterEqual;
    return "<";  // a < b, or a NaN
}

namespace {

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

const char* Decided_Sign_LE(bool holds, double a, double b) {
    if (holds && Finite(a, b)) return a < b ? "<" : kLessEqual;
    return a > b ? ">" : kGreaterEqual;
}

const char* Decided_Sign_GE(bool holds, double a, double b) {
    if (holds && Finite(a, b)) return a > b ? ">" : kGreaterEqual;
    return a < b ? "<" : kLessEqual;
}

namespace {

// A value as a line prints it with the given decimals.
double As_Printed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::strtod(text, nullptr);
}

// -1, 0 or 1: the printed a below, equal to or above the printed b, as the
// numbers read.
int Printed_Order(double a, int a_decimals, double b, int b_decimals) {
    const double pa = As_Printed(a, a_decimals), pb = As_Printed(b, b_decimals);
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

}  // namespace

const char* Decided_Sign_As_Printed_LE(bool holds, double a, int a_decimals, double b, int b_decimals) {
    holds = holds && Finite(a, b);
    const int order = Printed_Order(a, a_decimals, b, b_decimals);
    if (order > 0) return ">";
    // A failing a can print below b only by its coarser rounding ("10.0"
    // for 10.04 against "10.03"): the values are alike to the reader.
    if (order < 0 && holds) return "<";
    return holds ? kLessEqual : kGreaterEqual;
}

const char* Decided_Sign_As_Printed_GE(bool holds, double a, int a_decimals, double b, int b_decimals) {
    holds = holds && Finite(a, b);
    const int order = Printed_Order(a, a_decimals, b, b_decimals);
    if (order < 0) return "<";
    if (order > 0 && holds) return ">";
    return holds ? kGreaterEqual : kLessEqual;
}

bool Passes_By_Tolerance_LE(bool holds, double a, int a_decimals, double b, int b_decimals) {
    return holds && Finite(a, b) && Printed_Order(a, a_decimals, b, b_decimals) > 0;
}

bool Passes_By_Tolerance_GE(bool holds, double a, int a_decimals, double b, int b_decimals) {
    return holds && Finite(a, b) && Printed_Order(a, a_decimals, b, b_decimals) < 0;
}

const char* Utilisation_Band_Note(bool holds, double a, int a_decimals, double b, int b_decimals) {
    return Passes_By_Tolerance_LE(holds, a, a_decimals, b, b_decimals) ? "  (0.1% Toleranz)" : "";
}

const char* Format_Static(const char* format, ...) {
    static_text[0] = '\0';
    if (format == nullptr) return static_text;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(static_text, sizeof static_text, format, args);
    va_end(args);
    if (n < 0 || n > kStaticChars) static_text[0] = '\0';
    return static_text;
}
