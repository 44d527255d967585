// The readers' scanner (see checked_scan.h). It walks the format itself and
// reads the input one character at a time, pushing back at most one, so a
// stream is left where fscanf would have left it for every input fscanf and
// this scanner both take. Numbers are collected as text by a strict grammar;
// on the way, the digits of a number are gathered into its value where that
// is exact (a decimal of at most 15 significant digits and a small exponent,
// a decimal integer of at most 18 digits), and only the others are converted
// by strtod or strtoll. The results are checked.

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

// The input of a scan: a stream or a text. Get answers EOF at the end;
// Unget takes back the character Get last answered (EOF and kFieldEnd are
// ignored); Consumed counts the characters taken and not given back.
constexpr int kFieldEnd = -2;  // the field's width is used up

// The stream is read one character at a time through getc_unlocked. A
// character taken back is held and answered by the next Get; Finish gives a
// held character back to the stream, so it is left as fscanf would leave it.
class StreamInput {
public:
    explicit StreamInput(FILE* stream) : stream_(stream) {}

    int Get() {
        ++consumed_;
        if (held_ >= 0) {
            const int c = held_;
            held_ = -1;
            return c;
        }
        const int c = getc_unlocked(stream_);  // Scan_File holds the stream's lock
        if (c == EOF) --consumed_;
        return c;
    }

    void Unget(int c) {
        if (c < 0) return;
        --consumed_;
        held_ = c;
    }

    void Finish() {
        if (held_ >= 0) std::ungetc(held_, stream_);
        held_ = -1;
    }

    long Consumed() const { return consumed_; }

private:
    FILE* stream_;
    int held_ = -1;  // a character taken back, -1 for none
    long consumed_ = 0;
};

class TextInput {
public:
    explicit TextInput(const char* text) : text_(reinterpret_cast<const unsigned char*>(text)) {}

    int Get() {
        const int c = text_[position_];
        if (c == 0) return EOF;
        ++position_;
        return c;
    }

    void Unget(int c) {
        if (c >= 0) --position_;
    }

    void Finish() {}

    long Consumed() const { return position_; }

private:
    const unsigned char* text_;
    long position_ = 0;
};

// The characters of one conversion: at most width of them.
template <typename In>
class Field {
public:
    Field(In& in, int width) : in_(in), left_(width) {}

    int Get() {
        if (left_ == 0) return kFieldEnd;
        --left_;
        return in_.Get();
    }

    void Unget(int c) {
        if (c < 0) return;
        in_.Unget(c);
        ++left_;
    }

private:
    In& in_;
    int left_;
};

// The characters of a conversion without a width.
template <typename In>
class OpenField {
public:
    explicit OpenField(In& in) : in_(in) {}
    int Get() { return in_.Get(); }
    void Unget(int c) { in_.Unget(c); }

private:
    In& in_;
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

// The blanks of every text file (1) and the visible ASCII characters (0, no
// space in any locale) without the library's classification; the library
// decides the other control characters and the bytes above 0x7e (2).
constexpr unsigned char kSpaceClass[128] = {
    2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,
};

bool Is_Space_By_Library(int c) { return c >= 0 && std::isspace(c) != 0; }

inline bool Is_Space(int c) {
    if (static_cast<unsigned>(c) < 128u) {
        const unsigned char k = kSpaceClass[c];
        if (k != 2) return k != 0;
    }
    return Is_Space_By_Library(c);
}
bool Is_Digit(int c) { return c >= '0' && c <= '9'; }

bool Is_Digit_Of(int c, int base) {
    if (base == 16) return c >= 0 && std::isxdigit(c) != 0;
    if (base == 8) return c >= '0' && c <= '7';
    return Is_Digit(c);
}

// Takes the white space and returns the first character after it (EOF at
// the end); the caller gives it back or uses it.
template <typename In>
int Skip_Space_Get(In& in) {
    int c = in.Get();
    while (Is_Space(c)) c = in.Get();
    return c;
}

template <typename In>
void Skip_Space(In& in) {
    in.Unget(Skip_Space_Get(in));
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

// The value of a decimal integer of at most 18 digits (below 10^18, so a
// long long holds it and every step exactly), gathered as its digits come;
// the text goes to strtoll otherwise.
struct IntegerValue {
    long long magnitude = 0;
    int digits = 0;
    bool negative = false;
};

constexpr int kExactIntegerDigits = 18;

// Collects an integer: sign, then digits of the base ("%i": 0x hexadecimal, a
// leading 0 octal, else decimal). False when no digit follows.
template <typename F>
bool Collect_Integer(F& field, bool any_base, Spelling* s, int* base, IntegerValue* v) {
    int c = field.Get();
    if (c == '+' || c == '-') {
        v->negative = c == '-';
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
    if (*base == 10) {
        while (Is_Digit(c)) {
            s->Add(c);
            if (v->digits++ < kExactIntegerDigits) v->magnitude = v->magnitude * 10 + (c - '0');
            digits = true;
            c = field.Get();
        }
    } else {
        while (Is_Digit_Of(c, *base)) {
            s->Add(c);
            digits = true;
            c = field.Get();
        }
    }
    field.Unget(c);
    return digits;
}

// The value of a plain decimal gathered as its characters come: the digits
// make an integer m, counted from its first nonzero digit, the decimals and
// the exponent are counted. Where m has at most 15 significant digits (below
// 2^53, so a double holds it exactly) and the decimal exponent p (the
// exponent less the decimals) lies within ±22 (10^|p| exact), m * 10^p or
// m / 10^-p is one correctly rounded operation on exact operands, the value
// strtod gives; otherwise the caller asks strtod.
struct DecimalValue {
    std::uint64_t m = 0;
    int significant = 0;
    int decimals = 0;
    int exponent = 0;
    bool exact = true;
    bool negative = false;
    bool exponent_negative = false;

    void Digit(int c, bool after_point) {
        if (after_point) ++decimals;
        if ((significant > 0 || c != '0') && ++significant > 15) exact = false;
        m = m * 10 + static_cast<std::uint64_t>(c - '0');
    }
    void Exponent_Digit(int c) {
        if (exponent > 1000) {
            exact = false;
        } else {
            exponent = exponent * 10 + (c - '0');
        }
    }
};

// The exact powers of ten of a double (5^22 < 2^53).
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool Exact_Value(const DecimalValue& d, double* value) {
    if (!d.exact) return false;
    const int power = (d.exponent_negative ? -d.exponent : d.exponent) - d.decimals;
    if (power < -22 || power > 22) return false;
    double v = static_cast<double>(d.m);
    v = power < 0 ? v / kExactPowersOfTen[-power] : v * kExactPowersOfTen[power];
    *value = d.negative ? -v : v;
    return true;
}

// Collects a plain decimal number: sign, digits with at most one point (at
// least one digit), an optional exponent with at least one digit. False for
// anything else, and for a 0x that would start a hexadecimal number.
template <typename F>
bool Collect_Decimal(F& field, Spelling* s, DecimalValue* v) {
    int c = field.Get();
    if (c == '+' || c == '-') {
        v->negative = c == '-';
        s->Add(c);
        c = field.Get();
    }
    int digits = 0;
    bool leading_zero = c == '0';
    while (Is_Digit(c)) {
        s->Add(c);
        v->Digit(c, false);
        ++digits;
        c = field.Get();
    }
    if ((c == 'x' || c == 'X') && digits == 1 && leading_zero) return false;
    if (c == '.') {
        s->Add(c);
        c = field.Get();
        while (Is_Digit(c)) {
            s->Add(c);
            v->Digit(c, true);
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
            v->exponent_negative = c == '-';
            s->Add(c);
            c = field.Get();
        }
        int exponent_digits = 0;
        while (Is_Digit(c)) {
            s->Add(c);
            v->Exponent_Digit(c);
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

template <typename T>
bool Store_Integer(long long value, va_list* args) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
    *va_arg(*args, T*) = static_cast<T>(value);
    return true;
}

template <typename In>
Result Scan_Integer(In& in, const Directive& d, va_list* args) {
    const int first = Skip_Space_Get(in);
    if (first == EOF) return Result::Input;
    in.Unget(first);
    Spelling s;
    IntegerValue v;
    int base = 10;
    bool collected;
    if (d.width > 0) {
        Field<In> field(in, d.width);
        collected = Collect_Integer(field, d.conversion == 'i', &s, &base, &v);
    } else {
        OpenField<In> field(in);
        collected = Collect_Integer(field, d.conversion == 'i', &s, &base, &v);
    }
    if (!collected || s.too_long) return Result::Matching;
    long long value = 0;
    if (base == 10 && v.digits <= kExactIntegerDigits) {
        value = v.negative ? -v.magnitude : v.magnitude;
    } else {
        errno = 0;
        char* end = nullptr;
        const char* text = s.Terminated();
        value = std::strtoll(text, &end, base);
        if (errno == ERANGE || end != text + s.length) return Result::Matching;
    }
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

template <typename In>
Result Scan_Decimal(In& in, const Directive& d, va_list* args) {
    if (d.length != Length::None && d.length != Length::Long) return Result::Matching;
    const int first = Skip_Space_Get(in);
    if (first == EOF) return Result::Input;
    in.Unget(first);
    Spelling s;
    DecimalValue v;
    bool collected;
    if (d.width > 0) {
        Field<In> field(in, d.width);
        collected = Collect_Decimal(field, &s, &v);
    } else {
        OpenField<In> field(in);
        collected = Collect_Decimal(field, &s, &v);
    }
    if (!collected || s.too_long) return Result::Matching;
    double value = 0.0;
    if (!Exact_Value(v, &value)) {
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
template <typename In>
Result Scan_Characters(In& in, const Directive& d, va_list* args) {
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
    int count = 0;
    int c = 0;
    auto collect = [&](auto& field) {
        c = field.Get();
        while (c >= 0 && (d.conversion == 's' ? !Is_Space(c) : d.set[c])) {
            if (out != nullptr) out[count] = static_cast<char>(c);
            ++count;
            c = field.Get();
        }
        field.Unget(c);
    };
    if (d.width > 0) {
        Field<In> field(in, d.width);
        collect(field);
    } else {
        OpenField<In> field(in);
        collect(field);
    }
    if (count == 0) return c == EOF ? Result::Input : Result::Matching;
    if (out != nullptr) out[count] = '\0';
    return Result::Stored;
}

template <typename In>
int Scan(In& in, const char* format, va_list* args) {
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
    va_list args;
    va_start(args, format);
    // One lock for the whole scan instead of one for each character.
    flockfile(stream);
    StreamInput in(stream);
    const int result = Scan(in, format, &args);
    in.Finish();
    funlockfile(stream);
    va_end(args);
    return result;
}

int Scan_Text(const char* text, const char* format, ...) {
    if (text == nullptr || format == nullptr) return EOF;
    TextInput in(text);
    va_list args;
    va_start(args, format);
    const int result = Scan(in, format, &args);
    va_end(args);
    return result;
}
