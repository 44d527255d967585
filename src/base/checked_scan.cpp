// The readers' scanner (see checked_scan.h). It walks the format itself and
// reads the input one character at a time, pushing back at most one, so a
// stream is left where fscanf would have left it for every input fscanf and
// this scanner both take. Numbers are first collected as text by a strict
// grammar and then converted by strtoll or strtod, whose results are checked.

#include "base/checked_scan.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// A position in a stream or a text. Get answers EOF at the end; Unget takes
// back the character Get last answered (EOF and kFieldEnd are ignored).
// A character taken back from a stream is held here and answered by the next
// Get; Finish hands it back to the stream (ungetc), so the stream is left
// where the scan stopped, with one call to the library instead of one for
// each character the scan looks at twice.
constexpr int kFieldEnd = -2;  // the field's width is used up

class Input {
public:
    explicit Input(FILE* stream) : stream_(stream) {}
    explicit Input(const char* text) : text_(text) {}

    int Get() {
        int c = EOF;
        if (held_ >= 0) {
            c = held_;
            held_ = -1;
        } else if (stream_ != nullptr) {
            c = getc_unlocked(stream_);  // Scan_File holds the stream's lock
        } else if (text_[position_] != '\0') {
            c = static_cast<unsigned char>(text_[position_++]);
        }
        if (c != EOF) ++consumed_;
        return c;
    }

    void Unget(int c) {
        if (c < 0) return;
        if (stream_ != nullptr) {
            held_ = c;
        } else {
            --position_;
        }
        --consumed_;
    }

    // Gives the held character back to the stream.
    void Finish() {
        if (held_ >= 0 && stream_ != nullptr) std::ungetc(held_, stream_);
        held_ = -1;
    }

    long Consumed() const { return consumed_; }

private:
    FILE* stream_ = nullptr;
    const char* text_ = nullptr;
    long position_ = 0;
    long consumed_ = 0;
    int held_ = -1;  // a character taken back from the stream, -1 for none
};

// The characters of one conversion: at most width of them (0: no limit).
class Field {
public:
    Field(Input& in, int width) : in_(in), left_(width > 0 ? width : -1) {}

    int Get() {
        if (left_ == 0) return kFieldEnd;
        if (left_ > 0) --left_;
        return in_.Get();
    }

    void Unget(int c) {
        if (c < 0) return;
        in_.Unget(c);
        if (left_ >= 0) ++left_;
    }

private:
    Input& in_;
    int left_;
};

// A number's spelling as it is collected; too_long once it outgrows the buffer
// (the characters are still consumed, as fscanf would).
struct Spelling {
    char text[kScanNumberCharsMax + 1];
    int length = 0;
    bool too_long = false;

    void Add(int c) {
        if (length < kScanNumberCharsMax) {
            text[length++] = static_cast<char>(c);
        } else {
            too_long = true;
        }
    }
    const char* Terminated() {
        text[length] = '\0';
        return text;
    }
};

enum class Length { None, Char, Short, Long, LongLong, LongDouble };

struct Directive {
    bool suppress = false;
    int width = 0;
    Length length = Length::None;
    char conversion = '\0';
    bool set[256];  // the scanset of "%[...]", cleared when one is parsed
};

enum class Result { Stored, Matching, Input };

// The blanks of every text file first, then the visible ASCII characters
// (no space in any locale) without the library's classification.
bool Is_Space(int c) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') return true;
    if (c > ' ' && c < 0x7f) return false;
    return c >= 0 && std::isspace(c) != 0;
}
bool Is_Digit(int c) { return c >= '0' && c <= '9'; }

bool Is_Digit_Of(int c, int base) {
    if (base == 16) return c >= 0 && std::isxdigit(c) != 0;
    if (base == 8) return c >= '0' && c <= '7';
    return Is_Digit(c);
}

void Skip_Space(Input& in) {
    int c = in.Get();
    while (Is_Space(c)) c = in.Get();
    in.Unget(c);
}

// Parses "[*][width][length]conversion" (and the scanset) after a '%'. Returns
// the format position after the directive, null when it cannot be parsed.
const unsigned char* Parse_Directive(const unsigned char* f, Directive* d) {
    if (*f == '*') {
        d->suppress = true;
        ++f;
    }
    while (Is_Digit(*f)) {
        if (d->width > 100000) return nullptr;
        d->width = d->width * 10 + (*f++ - '0');
    }
    if (f[0] == 'h' && f[1] == 'h') {
        d->length = Length::Char;
        f += 2;
    } else if (f[0] == 'h') {
        d->length = Length::Short;
        ++f;
    } else if (f[0] == 'l' && f[1] == 'l') {
        d->length = Length::LongLong;
        f += 2;
    } else if (f[0] == 'l') {
        d->length = Length::Long;
        ++f;
    } else if (f[0] == 'L') {
        d->length = Length::LongDouble;
        ++f;
    }
    d->conversion = static_cast<char>(*f);
    if (*f == '\0') return nullptr;
    ++f;
    if (d->conversion != '[') return f;
    std::memset(d->set, 0, sizeof d->set);
    bool negate = false;
    if (*f == '^') {
        negate = true;
        ++f;
    }
    const unsigned char* first = f;
    while (*f != '\0' && (*f != ']' || f == first)) {
        if (f[1] == '-' && f[2] != ']' && f[2] != '\0' && f[2] >= f[0]) {
            for (int c = f[0]; c <= f[2]; ++c) d->set[c] = true;
            f += 3;
        } else {
            d->set[*f++] = true;
        }
    }
    if (*f != ']') return nullptr;
    if (negate) {
        for (bool& in : d->set) in = !in;
    }
    return f + 1;
}

// Collects an integer: sign, then digits of the base ("%i": 0x hexadecimal, a
// leading 0 octal, else decimal). False when no digit follows.
bool Collect_Integer(Field& field, bool any_base, Spelling* s, int* base) {
    int c = field.Get();
    if (c == '+' || c == '-') {
        s->Add(c);
        c = field.Get();
    }
    *base = 10;
    bool digits = false;
    if (any_base && c == '0') {
        s->Add(c);
        c = field.Get();
        if (c == 'x' || c == 'X') {
            s->Add(c);
            c = field.Get();
            *base = 16;
        } else {
            *base = 8;
            digits = true;
        }
    }
    while (Is_Digit_Of(c, *base)) {
        s->Add(c);
        digits = true;
        c = field.Get();
    }
    field.Unget(c);
    return digits;
}

// Collects a plain decimal number: sign, digits with at most one point (at
// least one digit), an optional exponent with at least one digit. False for
// anything else, and for a 0x that would start a hexadecimal number.
bool Collect_Decimal(Field& field, Spelling* s) {
    int c = field.Get();
    if (c == '+' || c == '-') {
        s->Add(c);
        c = field.Get();
    }
    int digits = 0;
    bool leading_zero = c == '0';
    while (Is_Digit(c)) {
        s->Add(c);
        ++digits;
        c = field.Get();
    }
    if ((c == 'x' || c == 'X') && digits == 1 && leading_zero) return false;
    if (c == '.') {
        s->Add(c);
        c = field.Get();
        while (Is_Digit(c)) {
            s->Add(c);
            ++digits;
            c = field.Get();
        }
    }
    if (digits == 0) {
        field.Unget(c);
        return false;
    }
    if (c == 'e' || c == 'E') {
        s->Add(c);
        c = field.Get();
        if (c == '+' || c == '-') {
            s->Add(c);
            c = field.Get();
        }
        int exponent_digits = 0;
        while (Is_Digit(c)) {
            s->Add(c);
            ++exponent_digits;
            c = field.Get();
        }
        if (exponent_digits == 0) {
            field.Unget(c);
            return false;
        }
    }
    field.Unget(c);
    return true;
}

// The exact powers of ten of a double (5^22 < 2^53).
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a spelling Collect_Decimal took, without strtod where that is
// exact: the digits make an integer m of at most 15 digits (below 2^53, so a
// double holds it exactly) and the decimal exponent p (the exponent less the
// decimals) lies within ±22 (10^|p| exact), so m * 10^p or m / 10^-p is one
// correctly rounded operation on exact operands, the value strtod gives.
// False where that does not hold; the caller then asks strtod.
bool Exact_Decimal(const char* text, int length, double* value) {
    const char* p = text;
    const char* const end = text + length;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint64_t m = 0;
    int significant = 0;  // digits of m from its first nonzero one
    int decimals = 0;
    bool point = false;
    for (; p < end; ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        if (!Is_Digit(*p)) break;
        if (point) ++decimals;
        if (significant > 0 || *p != '0') {
            if (++significant > 15) return false;
        }
        m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    int exponent = 0;
    if (p < end) {  // the exponent: 'e' or 'E', sign, at least one digit
        ++p;
        bool exponent_negative = false;
        if (*p == '+' || *p == '-') exponent_negative = *p++ == '-';
        for (; p < end; ++p) {
            if (exponent > 1000) return false;
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponent_negative) exponent = -exponent;
    }
    const int power = exponent - decimals;
    if (power < -22 || power > 22) return false;
    double v = static_cast<double>(m);
    v = power < 0 ? v / kExactPowersOfTen[-power] : v * kExactPowersOfTen[power];
    *value = negative ? -v : v;
    return true;
}

template <typename T>
bool Store_Integer(long long value, va_list* args) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
    *va_arg(*args, T*) = static_cast<T>(value);
    return true;
}

Result Scan_Integer(Input& in, const Directive& d, va_list* args) {
    Skip_Space(in);
    const int first = in.Get();
    if (first == EOF) return Result::Input;
    in.Unget(first);
    Field field(in, d.width);
    Spelling s;
    int base = 10;
    if (!Collect_Integer(field, d.conversion == 'i', &s, &base) || s.too_long) return Result::Matching;
    errno = 0;
    char* end = nullptr;
    const char* text = s.Terminated();
    const long long value = std::strtoll(text, &end, base);
    if (errno == ERANGE || end != text + s.length) return Result::Matching;
    if (d.suppress) {
        // Still refused when it does not fit the type it would have been.
        const bool fits = d.length == Length::LongLong || d.length == Length::Long ||
                          (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max());
        return fits ? Result::Stored : Result::Matching;
    }
    bool stored = false;
    switch (d.length) {
        case Length::Char: stored = Store_Integer<signed char>(value, args); break;
        case Length::Short: stored = Store_Integer<short>(value, args); break;
        case Length::None: stored = Store_Integer<int>(value, args); break;
        case Length::Long: stored = Store_Integer<long>(value, args); break;
        case Length::LongLong: stored = Store_Integer<long long>(value, args); break;
        case Length::LongDouble: break;
    }
    return stored ? Result::Stored : Result::Matching;
}

Result Scan_Decimal(Input& in, const Directive& d, va_list* args) {
    if (d.length != Length::None && d.length != Length::Long) return Result::Matching;
    Skip_Space(in);
    const int first = in.Get();
    if (first == EOF) return Result::Input;
    in.Unget(first);
    Field field(in, d.width);
    Spelling s;
    if (!Collect_Decimal(field, &s) || s.too_long) return Result::Matching;
    double value = 0.0;
    if (!Exact_Decimal(s.text, s.length, &value)) {
        errno = 0;
        char* end = nullptr;
        const char* text = s.Terminated();
        value = std::strtod(text, &end);
        // An underflow (ERANGE with a tiny result) is a number near 0 and kept.
        if (end != text + s.length) return Result::Matching;
    }
    if (!std::isfinite(value) || std::fabs(value) > kScanMagnitudeMax) return Result::Matching;
    if (d.suppress) return Result::Stored;
    if (d.length == Length::Long) {
        *va_arg(*args, double*) = value;
    } else {
        *va_arg(*args, float*) = static_cast<float>(value);
    }
    return Result::Stored;
}

// "%s": a word of non-space characters; "%[": characters of the set; "%c":
// exactly width characters (1 without a width), spaces included.
Result Scan_Characters(Input& in, const Directive& d, va_list* args) {
    if (d.length != Length::None) return Result::Matching;
    if (d.conversion == 's') Skip_Space(in);
    char* out = d.suppress ? nullptr : va_arg(*args, char*);
    if (d.conversion == 'c') {
        const int count = d.width > 0 ? d.width : 1;
        for (int i = 0; i < count; ++i) {
            const int c = in.Get();
            if (c == EOF) return Result::Input;
            if (out != nullptr) out[i] = static_cast<char>(c);
        }
        return Result::Stored;
    }
    Field field(in, d.width);
    int count = 0;
    int c = field.Get();
    while (c >= 0 && (d.conversion == 's' ? !Is_Space(c) : d.set[c])) {
        if (out != nullptr) out[count] = static_cast<char>(c);
        ++count;
        c = field.Get();
    }
    field.Unget(c);
    if (count == 0) return c == EOF ? Result::Input : Result::Matching;
    if (out != nullptr) out[count] = '\0';
    return Result::Stored;
}

int Scan(Input& in, const char* format, va_list* args) {
    const int saved_errno = errno;
    int stored = 0;
    bool converted = false;  // a conversion has completed
    bool input_failure = false;
    const unsigned char* f = reinterpret_cast<const unsigned char*>(format);
    while (*f != '\0') {
        if (Is_Space(*f)) {
            while (Is_Space(*f)) ++f;
            Skip_Space(in);
            continue;
        }
        if (*f != '%' || f[1] == '%') {
            if (*f == '%') {
                Skip_Space(in);
                ++f;
            }
            const int c = in.Get();
            if (c == EOF) {
                input_failure = true;
                break;
            }
            if (c != *f) {
                in.Unget(c);
                break;
            }
            ++f;
            continue;
        }
        Directive d;
        f = Parse_Directive(f + 1, &d);
        if (f == nullptr) break;
        Result result = Result::Matching;
        switch (d.conversion) {
            case 'd':
            case 'i': result = Scan_Integer(in, d, args); break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G': result = Scan_Decimal(in, d, args); break;
            case 's':
            case 'c':
            case '[': result = Scan_Characters(in, d, args); break;
            case 'n':
                if (d.length != Length::None) break;
                if (!d.suppress) *va_arg(*args, int*) = static_cast<int>(in.Consumed());
                continue;
            default: break;  // not supported
        }
        if (result == Result::Input) input_failure = true;
        if (result != Result::Stored) break;
        converted = true;
        if (!d.suppress) ++stored;
    }
    errno = saved_errno;
    return (input_failure && !converted) ? EOF : stored;
}

}  // namespace

int Scan_File(FILE* stream, const char* format, ...) {
    if (stream == nullptr || format == nullptr) return EOF;
    Input in(stream);
    va_list args;
    va_start(args, format);
    // One lock for the whole scan instead of one for each character.
    flockfile(stream);
    const int result = Scan(in, format, &args);
    in.Finish();
    funlockfile(stream);
    va_end(args);
    return result;
}

int Scan_Text(const char* text, const char* format, ...) {
    if (text == nullptr || format == nullptr) return EOF;
    Input in(text);
    va_list args;
    va_start(args, format);
    const int result = Scan(in, format, &args);
    va_end(args);
    return result;
}
