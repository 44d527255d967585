// Number texts (see number_format.h). Always in the C locale: the program
// never changes LC_NUMERIC, so "%f" writes a decimal point.

#include "platform/window/number_format.h"

#include <cstdio>

std::string formatNumber(double value, int flags, int width, int decimals) {
    const int d = decimals < 0 ? 0 : (decimals > 20 ? 20 : decimals);
    char buffer[512];
    if ((flags & kNumberCompact) == kNumberCompact) {
        std::snprintf(buffer, sizeof buffer, "%.*f", d, value);
        std::string text = buffer;
        if (text.find('.') != std::string::npos) {
            while (!text.empty() && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
        }
        if (text == "-0") text = "0";
        return text;
    }
    const int w = width < 0 ? 0 : (width > 300 ? 300 : width);
    std::snprintf(buffer, sizeof buffer, "%*.*f", w, d, value);
    return buffer;
}
