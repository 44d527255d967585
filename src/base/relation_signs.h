// Relation signs of the printed verifications (acting value, sign, limit) and
// a one-off formatter into a static buffer.
//
// The signs compare in single precision: callers pass doubles, which are
// rounded to float first, so values that agree to single precision count as
// equal and get the sign with the equality bar (the list font's bytes 0xF3
// for less-or-equal and 0xF2 for greater-or-equal). The results are constant
// texts.

#ifndef GK_BASE_RELATION_SIGNS_H
#define GK_BASE_RELATION_SIGNS_H

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

// Which sign a line prints:
//   - a relation whose check decides (a verification, its ok / nicht ok,
//     a requirement of the standard): the check's own decision gives the
//     sign. Printed_Sign_LE where the line prints both values with known
//     decimals (the reader compares what is printed), Decided_Sign_LE/_GE
//     otherwise. Never Compare_Sign_* for such a line: its sign could say
//     "≤" beside "nicht ok".
//   - a relation that decides nothing (a utilisation against 1 where the
//     mark beside it follows the verdict's decision, a value stated beside
//     its bound): Compare_Sign_LE/_GE.
// None of them prints a sign that says the relation holds for a value
// that is no finite number.

// "<" when a < b, ">" when a > b, the byte 0xF3 when they are equal; for a
// NaN ">", the relation not holding.
const char* Compare_Sign_LE(float a, float b);

// ">" when a > b, "<" when a < b, the byte 0xF2 when they are equal; for a
// NaN "<", the relation not holding.
const char* Compare_Sign_GE(float a, float b);

// The sign of a relation a check has already decided, so that a line never
// prints a sign against its own verdict. holds says whether "a ≤ b" (LE) or
// "a ≥ b" (GE) was found to hold, with whatever tolerance the check allows.
// A holding relation prints the strict sign when a and b differ that way,
// else the sign with the equality bar (equal within the tolerance); a failed
// one prints the strict opposite sign when a and b differ that way, else
// the opposite sign with the equality bar (equal, but the check asked for a
// margin). A relation of a value that is no finite number never holds.
const char* Decided_Sign_LE(bool holds, float a, float b);
const char* Decided_Sign_GE(bool holds, float a, float b);

// The sign of a check "a ≤ b" decided by a utilisation (holds says whether
// it passed, with the band of the check), for a and b as the line prints
// them, a with a_decimals and b with b_decimals decimals. The reader sees
// only the printed values, so the sign is theirs: the strict sign where the
// printed numbers differ, else the sign of the verdict with the equality bar
// (≤ when it holds, ≥ when it fails); a failing a printed below b by its
// coarser rounding gets ≥ as well. A relation of a value that is no finite
// number never holds.
const char* Printed_Sign_LE(bool holds, double a, int a_decimals, double b, int b_decimals);

// A utilisation between 1 and 1.001 counts as 1: the check passes by this
// band. A line whose printed a lies above its printed b and passes by the
// band names it: the text "  (0.1% Toleranz)"
// to stand after the utilisation's relation, else the empty text.
const char* Utilisation_Band_Note(bool holds, double a, int a_decimals, double b, int b_decimals);

// The formatted text in a static buffer of 100 characters, overwritten by
// the next call; the empty text when the result would be longer.
const char* Format_Static(const char* format, ...) GK_PRINTF(1, 2);

#endif
