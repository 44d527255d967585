// Fixed-point number texts for the writers of the printed list and the plot
// file, which print most of their numbers with "%lf" or "%.Nf". The text is
// byte for byte what printf writes for that format in the C locale (both
// round the exact binary value correctly, ties to even): sign of a negative
// zero kept, "inf", "-inf", "nan" and "-nan" as printf spells them. It is
// only faster, and independent of the process locale.

#ifndef GK_BASE_FIXED_NUMBER_H
#define GK_BASE_FIXED_NUMBER_H

#include <cstddef>
#include <string>

// Room that any call below needs: the 309 integer digits of the largest
// double, sign, point and kFixedMaxPrecision decimals.
inline constexpr int kFixedMaxPrecision = 20;
inline constexpr std::size_t kFixedNumberSize = 340;

// Writes value as "%.<precision>f" (precision 0 to kFixedMaxPrecision; a
// precision outside is taken as its nearest bound) into out, which holds
// kFixedNumberSize bytes. Returns the end of the text; no terminator is
// written.
char* Fixed_Number(char* out, double value, int precision);

// Appends the same text to the string.
void Append_Fixed(std::string* text, double value, int precision);

// Appends the decimal text of an integer ("%d").
void Append_Int(std::string* text, long value);

// Room that the text of any long needs: sign and 19 digits.
inline constexpr std::size_t kIntNumberSize = 20;

// Writes the decimal text of an integer ("%d") into out, which holds
// kIntNumberSize bytes. Returns the end of the text; no terminator is written.
char* Int_Number(char* out, long value);

#endif
