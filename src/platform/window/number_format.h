// Number texts of the window library: the one formatting that dialogs and the
// list's tables share, so a value reads the same wherever it is shown.

#ifndef GK_PLATFORM_WINDOW_NUMBER_FORMAT_H
#define GK_PLATFORM_WINDOW_NUMBER_FORMAT_H

#include <string>

// Flags of formatNumber. kNumberCompact (all of its bits) asks for the
// shortest text: at most `decimals` decimals, trailing zeros and a trailing
// decimal point dropped, no padding. kNumberInteger marks a call without
// decimals; it formats like the plain form.
inline constexpr int kNumberInteger = 0x10;
inline constexpr int kNumberCompact = 0x372;

// The value with the decimals (clamped to 0..20), right-aligned in the width
// (at most 300) as "%*.*f" writes it; with kNumberCompact the shortest text
// instead: 1.35 "1.35", 1.5 "1.5", 2.0 "2", -0.001 with 2 decimals "0".
std::string formatNumber(double value, int flags, int width, int decimals);

#endif
