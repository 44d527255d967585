// Relation signs of the printed verifications (acting value, sign, limit) and
// a one-off formatter into a static buffer.
//
// The equality bars are the list font's bytes 0xF3 (less-or-equal) and 0xF2
// (greater-or-equal). The results are constant texts.

#ifndef GK_BASE_RELATION_SIGNS_H
#define GK_BASE_RELATION_SIGNS_H

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

// One sign per kind of relation:
//   - A relation that decides (a verification with its ok / nicht ok, a
//     requirement of the standard, a rule that refuses or remarks): its sign
//     is the sign of its decision, never a comparison of its own. The caller
//     decides once, in the type the check compares in (with whatever margin
//     or tolerance it allows), and passes that decision with the values:
//     Decided_Sign_LE / _GE where the line names no tolerance;
//     Decided_Sign_As_Printed_LE / _GE where the line prints both values and
//     names the tolerance a pass rests on (Passes_By_Tolerance_LE / _GE,
//     Utilisation_Band_Note); the verdict line of a utilisation against 1
//     whose tolerance is the run's (listout/verdict_line.h); a minimum whose
//     failure is marked in its sign (Mark_Decided_Sign_GE,
//     listout/report_markup.h). A holding relation never prints
//     ">" (LE) without naming its tolerance, nor a failed one "<", so that
//     no line says "≤" beside "nicht ok".
//   - A relation that decides nothing (a value stated beside a bound that
//     the next words apply, "⇒ k = 1.0", which of two values governs):
//     Informing_Sign_LE / _GE, a plain comparison. (A table cell's comparison
//     text has codes of its own, Table_Relation_Code in listout/table_cells.h.)
// No decided sign says that a relation holds for a value that is no finite
// number.

// The plain comparison of a relation that decides nothing, in single
// precision (values that agree to single precision are equal and get the
// equality bar): "<" when a < b, ">" when a > b, 0xF3 when equal; for a NaN
// ">".
const char* Informing_Sign_LE(float a, float b);

// ">" when a > b, "<" when a < b, 0xF2 when equal; for a NaN "<".
const char* Informing_Sign_GE(float a, float b);

// The sign of a relation "a ≤ b" (LE) or "a ≥ b" (GE) that a check has
// decided: holds says whether it was found to hold, with whatever margin or
// tolerance the check allows, a and b are the values as the check compared
// them (a check that compares in single precision passes its floats). A
// holding relation prints the strict sign when a and b differ that way, else
// the sign with the equality bar (equal, or on the other side within the
// tolerance); a failed one prints the strict opposite sign when a and b
// differ that way, else the opposite sign with the equality bar (equal, or
// on the right side by less than the margin the check asks). A relation of a
// value that is no finite number never holds.
const char* Decided_Sign_LE(bool holds, double a, double b);
const char* Decided_Sign_GE(bool holds, double a, double b);

// The sign of a check "a ≤ b" decided by a utilisation (holds says whether
// it passed, with the band of the check) on a line that prints a with
// a_decimals and b with b_decimals decimals and names the band it passes by
// (Utilisation_Band_Note). The reader sees only the printed values, so the
// sign is theirs: the strict sign where the printed numbers differ and the
// decision allows it (a holding a printed above b prints ">" beside the
// band's note), else the sign of the decision with the equality bar (≤ when
// it holds, ≥ when it fails); a failing a printed below b by its coarser
// rounding gets ≥ as well. A relation of a value that is no finite number
// never holds.
const char* Decided_Sign_As_Printed_LE(bool holds, double a, int a_decimals, double b, int b_decimals);

// The same for a check "a ≥ b": "<" where the printed a lies below the
// printed b (a holding one names its tolerance), ">" where it lies above and
// the check holds, else ≥ when it holds and ≤ when it fails.
const char* Decided_Sign_As_Printed_GE(bool holds, double a, int a_decimals, double b, int b_decimals);

// Whether a holding check "a ≤ b" (LE) or "a ≥ b" (GE) passes only by its
// tolerance as the line prints it: its printed a lies beyond its printed b.
// Such a line names the tolerance beside the sign of Decided_Sign_As_Printed.
bool Passes_By_Tolerance_LE(bool holds, double a, int a_decimals, double b, int b_decimals);
bool Passes_By_Tolerance_GE(bool holds, double a, int a_decimals, double b, int b_decimals);

// A utilisation between 1 and 1.001 counts as 1: the check passes by this
// band. A line whose printed a lies above its printed b and passes by the
// band names it: the text "  (0.1% Toleranz)"
// to stand after the utilisation's relation, else the empty text.
const char* Utilisation_Band_Note(bool holds, double a, int a_decimals, double b, int b_decimals);

// The formatted text in a static buffer of 100 characters, overwritten by
// the next call; the empty text when the result would be longer.
const char* Format_Static(const char* format, ...) GK_PRINTF(1, 2);

#endif
