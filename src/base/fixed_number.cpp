// Fixed-point number texts (see fixed_number.h). std::to_chars with the fixed
// format and a precision rounds the exact value correctly, as glibc's printf
// does; only the spellings of infinity and NaN are set here, so that they
// cannot differ from printf's.

#include "base/fixed_number.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

char* Copy(char* out, const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return out + n;
}

}  // namespace

char* Fixed_Number(char* out, double value, int precision) {
    if (precision < 0) precision = 0;
    if (precision > kFixedMaxPrecision) precision = kFixedMaxPrecision;
    if (std::isnan(value)) return Copy(out, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Copy(out, value < 0 ? "-inf" : "inf");
    const auto result = std::to_chars(out, out + kFixedNumberSize, value, std::chars_format::fixed, precision);
    return result.ptr;
}

void Append_Fixed(std::string* text, double value, int precision) {
    char buffer[kFixedNumberSize];
    text->append(buffer, Fixed_Number(buffer, value, precision));
}

void Append_Int(std::string* text, long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text->append(buffer, result.ptr);
}
