/*
 * Formats a length with one decimal below 1e7 in magnitude, otherwise with three significant
 * digits.
 */
#include "base/length_text.h"

#include <cmath>
#include <cstdio>

std::string Length_Text(double value) {
    char text[48];
    if (std::fabs(value) < 1e7) std::snprintf(text, sizeof text, "%.1lf", value);
    else std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}
