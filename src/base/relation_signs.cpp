// Relation signs and the static formatter. The only state is the buffer of
// Format_Static, which always holds a terminated text of at most 100
// characters.

#include "base/relation_signs.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr const char* kLessEqual = "\xF3";
constexpr const char* kGreaterEqual = "\xF2";
constexpr int kStaticChars = 100;

char static_text[kStaticChars + 1];

}  // namespace

const char* Compare_Sign_LE(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return kLessEqual;
}

const char* Compare_Sign_GE(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return kGreaterEqual;
}

const char* Decided_Sign_LE(bool holds, float a, float b) {
    if (holds) return a < b ? "<" : kLessEqual;
    return a > b ? ">" : kGreaterEqual;
}

const char* Decided_Sign_GE(bool holds, float a, float b) {
    if (holds) return a > b ? ">" : kGreaterEqual;
    return a < b ? "<" : kLessEqual;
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
