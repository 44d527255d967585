// The readers' scanner: fscanf and sscanf with the same format and the same
// return value, except that a number must be one this program can compute
// with. Every record reader scans its blocks with it, so a damaged or hostile
// input file is refused as a read error instead of reaching a calculation.
//
// What differs from the C library:
// - "%d", "%i" (with hh, h, l or ll): the number must fit the target type; a
//   larger one fails the conversion instead of wrapping. "%d" is decimal,
//   "%i" also takes the 0x (hexadecimal) and 0 (octal) forms, as in C.
// - "%f", "%e", "%g" (also E, G; with l for double): only a plain decimal
//   number (sign, digits, point, exponent). "nan", "inf", "infinity" and the
//   hexadecimal form fail, and so does a value that is not finite after
//   conversion or whose magnitude exceeds kScanMagnitudeMax.
// - A number spelled with more than kScanNumberCharsMax characters fails.
// A failed conversion stops the scan where it failed, as a matching failure
// does in C: the result counts the conversions stored before it, so every
// caller's check of the count refuses the block.
//
// Whitespace, literal text, "%%", "%s" (with a width, as every reader gives
// one), "%c", "%[...]", "%n" and assignment suppression "%*" keep their C
// meaning; the result is EOF when the input ends before the first
// conversion. Other conversions (u, o, x, a, p, wide characters) are not
// supported: a format holding one fails at that directive.

#ifndef GK_BASE_CHECKED_SCAN_H
#define GK_BASE_CHECKED_SCAN_H

#include <cstdio>

// The largest magnitude a scanned decimal may have. The program's values are
// lengths in mm, forces in N, stresses in N/mm² and section constants up to
// mm^6 (about 1e16 for the largest rolled sections); 1e30 lies far above all
// of them and above the 1e20 that stands for "not limited". A finite value
// near the largest double (8.9e307, 0x1p1023) would overflow to infinity in
// the first product, and one above 3.4e38 in a float field; bounding the read
// keeps both out.
inline constexpr double kScanMagnitudeMax = 1e30;

// The longest spelling of one number, sign and exponent included. The
// program writes at most about forty characters for a number.
inline constexpr int kScanNumberCharsMax = 256;

int Scan_File(FILE* stream, const char* format, ...) __attribute__((format(scanf, 2, 3)));
int Scan_Text(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

#endif
