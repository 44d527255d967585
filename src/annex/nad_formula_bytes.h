// The Greek letters and signs of the EC2 annex page and print: single bytes
// of the screen's and the list's formula font, for plain (not cp850()) literals.

#ifndef GK_ANNEX_NAD_FORMULA_BYTES_H
#define GK_ANNEX_NAD_FORMULA_BYTES_H

#define DELTA "\xA3"
#define THETA "\xB0"
#define BETA "\xBB"
#define EPSILON "\xBE"
#define GAMMA "\xC0"
#define ETA "\xC1"
#define LAMBDA "\xC5"
#define MU "\xC6"
#define NU "\xC7"
#define RHO "\xCB"
#define ALPHA "\xE0"
#define GREATER_EQUAL "\xF2"
#define SQUARED "\xFD"

#endif
