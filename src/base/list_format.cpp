// Formatted text for the list writers (see list_format.h). The format is
// walked once; a conversion or an argument off the short road makes the whole
// text go to vsnprintf, from a copy of the arguments taken before any was
// read, so what is written is always what vsnprintf writes.

#include "base/list_format.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/fixed_number.h"

namespace {

// Widths beyond this never occur in a list line; they take the long road.
constexpr int kWidthLimit = 4096;

// The largest precision of "%g" written here (the list writes "%.6g"), and
// room for its text: sign, digits, point and an exponent of three digits.
constexpr int kGeneralMaxPrecision = 40;
constexpr int kGeneralNumberSize = kGeneralMaxPrecision + 16;

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
    int precision = -1;  // none given
    bool precision_argument = false;  // ".*": the precision is the next argument
    int length = 0;      // 1: l, 2: ll
    char conversion = 0;
};

// Reads a decimal number of at most kWidthLimit; false past it.
bool Read_Count(const char** f, int* value) {
    int n = 0;
    while (**f >= '0' && **f <= '9') {
        n = n * 10 + (**f - '0');
        if (n > kWidthLimit) return false;
        ++*f;
    }
    *value = n;
    return true;
}

// The conversion after a '%'; null when it is not one of the short road.
const char* Parse(const char* f, Spec* s) {
    for (;; ++f) {
        if (*f == '-') {
            s->left = true;
        } else if (*f == '+') {
            s->plus = true;
        } else if (*f == ' ') {
            s->space = true;
        } else if (*f == '0') {
            s->zero = true;
        } else {
            break;
        }
    }
    if (!Read_Count(&f, &s->width)) return nullptr;
    if (*f == '.' && f[1] == '*') {
        f += 2;
        s->precision_argument = true;
    } else if (*f == '.') {
        ++f;
        if (!Read_Count(&f, &s->precision)) return nullptr;
    }
    if (*f == 'l') {
        ++f;
        s->length = 1;
        if (*f == 'l') {
            ++f;
            s->length = 2;
        }
    }
    s->conversion = *f;
    const bool flags = s->left || s->plus || s->space || s->zero;
    if (s->precision_argument && *f != 's') return nullptr;
    switch (*f) {
        case '%':
            if (flags || s->width != 0 || s->precision >= 0 || s->length != 0) return nullptr;
            break;
        case 'd':
        case 'i':
            if (s->precision >= 0) return nullptr;
            break;
        case 'x':
            if (s->precision >= 0 || s->plus || s->space) return nullptr;
            break;
        case 'f':
            if (s->length == 2 || s->precision > kFixedMaxPrecision) return nullptr;
            break;
        case 'g':
            if (s->length == 2 || s->precision > kGeneralMaxPrecision) return nullptr;
            break;
        case 's':
            if (s->length != 0 || s->plus || s->space || s->zero) return nullptr;
            break;
        case 'c':
            if (s->length != 0 || s->plus || s->space || s->zero || s->precision >= 0) return nullptr;
            break;
        default:
            return nullptr;  // '$', '*', '#', h, L, every other conversion
    }
    return f + 1;
}

// The text being built; full once a byte does not fit before the terminator.
struct Writer {
    char* at;
    char* end;  // the terminator's place
    bool full = false;

    void Put(const char* bytes, std::size_t n) {
        if (full || n > static_cast<std::size_t>(end - at)) {
            full = true;
            return;
        }
        if (n <= 16) {
            // The fields of a list line are short: no call for them.
            for (std::size_t i = 0; i < n; ++i) at[i] = bytes[i];
        } else {
            std::memcpy(at, bytes, n);
        }
        at += n;
    }
    void Fill(char c, int n) {
        if (n <= 0) return;
        if (full || static_cast<std::size_t>(n) > static_cast<std::size_t>(end - at)) {
            full = true;
            return;
        }
        std::memset(at, c, static_cast<std::size_t>(n));
        at += n;
    }
};

// The sign (0: none) and the body in the field's width: left-aligned,
// zero-padded behind the sign, or right-aligned.
void Put_Field(Writer* w, const Spec& s, char sign, const char* body, std::size_t n) {
    const std::size_t used = n + (sign != 0 ? 1 : 0);
    const int pad = static_cast<std::size_t>(s.width) > used ? s.width - static_cast<int>(used) : 0;
    if (s.left) {
        if (sign != 0) w->Put(&sign, 1);
        w->Put(body, n);
        w->Fill(' ', pad);
    } else if (s.zero) {
        if (sign != 0) w->Put(&sign, 1);
        w->Fill('0', pad);
        w->Put(body, n);
    } else {
        w->Fill(' ', pad);
        if (sign != 0) w->Put(&sign, 1);
        w->Put(body, n);
    }
}

char Sign_Of(bool negative, const Spec& s) {
    if (negative) return '-';
    if (s.plus) return '+';
    return s.space ? ' ' : 0;
}

// printf writes the locale's decimal point; only '.' is ours. Looked up once
// a text (checked keeps the answer).
bool Point_Is_Ours(bool* checked) {
    if (*checked) return true;
    const char* point = std::localeconv()->decimal_point;
    if (point == nullptr || std::strcmp(point, ".") != 0) return false;
    *checked = true;
    return true;
}

// The whole text on the short road; -1 where vsnprintf must write it.
int Short_Road(char* out, std::size_t size, const char* f, va_list args) {
    Writer w{out, out + size - 1};
    bool point_checked = false;
    while (*f != '\0') {
        // The text up to the next conversion, a character at a time (the
        // pieces between conversions are a few characters).
        while (*f != '%' && *f != '\0') {
            if (w.at == w.end) return -1;
            *w.at++ = *f++;
        }
        if (*f == '\0') break;
        // The plain "%d" and "%s" of most list lines, without flags, width
        // or precision, where the buffer has room for any integer or the
        // text: written in place.
        if (f[1] == 'd' && w.end - w.at >= 24) {
            w.at = std::to_chars(w.at, w.end, va_arg(args, int)).ptr;
            f += 2;
            continue;
        }
        if (f[1] == 's') {
            const char* text = va_arg(args, const char*);
            if (text == nullptr) return -1;  // printf's own spelling of it
            const std::size_t n = std::strlen(text);
            w.Put(text, n);
            if (w.full) return -1;
            f += 2;
            continue;
        }
        if (f[1] == 'l' && f[2] == 'f' && static_cast<std::size_t>(w.end - w.at) >= kFixedNumberSize) {
            if (!Point_Is_Ours(&point_checked)) return -1;
            const double v = va_arg(args, double);
            if (!std::isfinite(v)) return -1;  // printf pads those with blanks only
            w.at = Fixed_Number(w.at, v, 6);
            f += 3;
            continue;
        }
        Spec s;
        const char* next = Parse(f + 1, &s);
        if (next == nullptr) return -1;
        switch (s.conversion) {
            case '%':
                w.Put("%", 1);
                break;
            case 'd':
            case 'i': {
                long long v = s.length == 2 ? va_arg(args, long long)
                              : s.length == 1 ? va_arg(args, long)
                                              : va_arg(args, int);
                const bool negative = v < 0;
                const unsigned long long magnitude =
                    negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
                char digits[24];
                const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
                Put_Field(&w, s, Sign_Of(negative, s), digits, static_cast<std::size_t>(end - digits));
                break;
            }
            case 'x': {
                const unsigned long long v = s.length == 2 ? va_arg(args, unsigned long long)
                                             : s.length == 1 ? va_arg(args, unsigned long)
                                                             : va_arg(args, unsigned int);
                char digits[24];
                const char* end = std::to_chars(digits, digits + sizeof digits, v, 16).ptr;
                Put_Field(&w, s, 0, digits, static_cast<std::size_t>(end - digits));
                break;
            }
            case 'f': {
                if (!Point_Is_Ours(&point_checked)) return -1;
                const double v = va_arg(args, double);
                if (!std::isfinite(v)) return -1;  // printf pads those with blanks only
                char text[kFixedNumberSize];
                const char* end = Fixed_Number(text, v, s.precision < 0 ? 6 : s.precision);
                const bool negative = text[0] == '-';
                const char* body = negative ? text + 1 : text;
                Put_Field(&w, s, Sign_Of(negative, s), body, static_cast<std::size_t>(end - body));
                break;
            }
            case 'g': {
                // std::to_chars in the general format with a precision writes
                // what printf writes for "%.<precision>g" in the C locale.
                if (!Point_Is_Ours(&point_checked)) return -1;
                const double v = va_arg(args, double);
                if (!std::isfinite(v)) return -1;  // printf pads those with blanks only
                char text[kGeneralNumberSize];
                const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general,
                                                   s.precision < 0 ? 6 : s.precision);
                if (written.ec != std::errc()) return -1;
                const bool negative = text[0] == '-';
                const char* body = negative ? text + 1 : text;
                Put_Field(&w, s, Sign_Of(negative, s), body, static_cast<std::size_t>(written.ptr - body));
                break;
            }
            case 's': {
                if (s.precision_argument) {
                    // A negative precision counts as none given.
                    const int precision = va_arg(args, int);
                    s.precision = precision < 0 ? -1 : precision;
                }
                const char* text = va_arg(args, const char*);
                if (text == nullptr) return -1;  // printf's own spelling of it
                const std::size_t n =
                    s.precision < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(s.precision));
                Put_Field(&w, s, 0, text, n);
                break;
            }
            case 'c': {
                const char c = static_cast<char>(static_cast<unsigned char>(va_arg(args, int)));
                Put_Field(&w, s, 0, &c, 1);
                break;
            }
            default:
                return -1;
        }
        if (w.full) return -1;
        f = next;
    }
    if (w.full) return -1;
    *w.at = '\0';
    return static_cast<int>(w.at - out);
}

}  // namespace

int List_Vformat(char* out, std::size_t size, const char* format, va_list args) {
    if (format == nullptr) return -1;
    if (out != nullptr && size > 0) {
        va_list copy;
        va_copy(copy, args);
        const int n = Short_Road(out, size, format, copy);
        va_end(copy);
        if (n >= 0) return n;
    }
    return std::vsnprintf(out, size, format, args);
}

int List_Format(char* out, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = List_Vformat(out, size, format, args);
    va_end(args);
    return n;
}
