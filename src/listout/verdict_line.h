// The verdict line of a utilisation against 1, "max U = 1.010  >  1  (5%
// Toleranz)  ok": whether it proves, the band it names, its sign and its
// mark. Every closing of the list (the summary, the final result of a load
// case, the closings of the components and the typified printouts) and the
// results page state a largest utilisation by this one decision, so that no
// two of them can disagree about the same value.
//
// A utilisation proves when it is determinable (Verdict_Not_Determinable)
// and lies not beyond the wider of its own check's band and the final
// result's tolerance (Verdict_Beyond), and no other utilisation of the case
// lies beyond its own. The sign is decided in double, the type the decision
// is made in, never in the single precision of the other relation signs: a
// U above 1 is ">" (a holding one names the band it passes by, also where
// it prints as 1.000), below 1 "<", and 1 itself "≤" when it holds.

#ifndef GK_LISTOUT_VERDICT_LINE_H
#define GK_LISTOUT_VERDICT_LINE_H

#include <cstdio>

struct VerdictLine {
    bool holds = false;       // the utilisation proves its check
    double named_band = 0.0;  // the band the line names ("(5% Toleranz)"), 0 for none
    const char* sign = "";    // U against 1, as printed
};

// U is the utilisation as computed, band what its check lets pass above 1,
// tolerance the final result's (fractions: 0.05 for 5 %); beyond_elsewhere
// says that another utilisation of the case lies beyond its own band and the
// tolerance, which fails the largest one too.
VerdictLine Verdict_Line(double U, double band, double tolerance, bool beyond_elsewhere = false);

// The verdict line of one check's utilisation U as the check stored it (a U
// within the check's own band, check_band, counted as 1) under the run's
// tolerance, for the lines of a check that write "U  sign  1  mark"
// themselves. A line that also prints the relation a <= b its U stands for
// names a band where a holding U's printed a lies above its printed b
// (printed_beyond, Passes_By_Tolerance_LE): the tolerance a U above 1 passes
// by, or the check's band for a U it counted as 1.
VerdictLine Check_Verdict_Line(double U, double check_band, double tolerance, bool printed_beyond = false);

// The sign of a utilisation U against 1 whose check decided holds: "<" or
// ">" where U differs from 1 (a NaN is ">", the relation not holding), at 1
// "≤" when it holds and "≥" when it fails. The typified printouts' lines of
// a maximum utilisation take it too.
const char* Verdict_Sign_LE(bool holds, double U);

// The band the line names as the text to stand after "1": "  (5% Toleranz)",
// or the empty text when it names none. A static buffer.
const char* Verdict_Line_Band_Text(const VerdictLine& line);

// The mark of the line: ok when it holds, else "nicht ok !!".
const char* Verdict_Line_Mark(const VerdictLine& line);

// Writes "U  sign  1  " and, for a named band, "(x% Toleranz)  ", then the
// mark and the line's end. Nothing with a null stream.
void Print_Verdict_Line(FILE* stream, double U, const VerdictLine& line);

#endif
