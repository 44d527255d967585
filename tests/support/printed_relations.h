// The relations a printed list states between its own numbers, read back as
// an engineer checking the list by hand reads them.
//
// Every line that sets a relation sign (<, >, ≤, ≥) between two printed
// numbers, or chains two printed numbers with "=", must print the relation
// the numbers have (within their printed rounding), and a mark after it (ok,
// "nicht ok !!", "!!") must follow the decision the relation states. The
// sense of a decision is read from the line: a required or least value on
// the right ("erf", "_min", a multiple of d_0, the "max(...)" of the
// redistribution condition, a least plate thickness, the ECCS ductility
// conditions) must be reached, any other limit (a resistance, 1, "_max")
// must not be exceeded, by the tolerance the line names at most.
//
// The checks return what they find instead of failing a test, so that the
// printed-line tests and the mutation run hold every list to the same rule.
// Nothing here depends on the program's libraries: a list is bytes.

#ifndef GK_TESTS_SUPPORT_PRINTED_RELATIONS_H
#define GK_TESTS_SUPPORT_PRINTED_RELATIONS_H

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace relations {

// The marks as the list writes them: colour on, the bold escape, the text,
// colour off.
inline const std::string kMarkOk = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}";
inline const std::string kMarkNotOk = "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}";
inline const std::string kMarkError = "\xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}";
inline const std::string kMarkNote = "\xCE{C 1 165 75 165}\xCEH!!\xCE{C 768}";

// A printed line in plain bytes: colours and the two-byte markup escapes
// gone, the product sign as '*', a power of ten "·10^k" as "ek" so that the
// number reads whole, the tab as two blanks, a subscript as "_" ("a_min"),
// a superscript as "^".
std::string Plain(const std::string& line);

struct Printed {
    double value = 0.0;
    double half_unit = 0.0;  // half a unit of its last printed digit (0 for a whole number)
};

// The number that starts at `at` of a plain line (an optional '-', digits,
// '.', digits and an exponent "e-10" or "e+08"); `end` receives the position after it.
// A whole number stands for an exact limit ("1", "200 mm"), a number with
// decimals for a value rounded to its last digit.
bool Read_Number(const std::string& plain, size_t at, Printed* n, size_t* end);

// One line that breaks the rule: what is wrong, and the line as printed.
struct Fault {
    std::string kind;
    std::string detail;  // the numbers read
    std::string line;
};

// The fault kinds.
inline constexpr const char* kUnequalChain = "a chain of unequal printed values";
inline constexpr const char* kSignAgainstNumbers = "a relation sign against its printed numbers";
inline constexpr const char* kPassBeyondLimit = "a relation passed beyond its limit and the tolerance it names";
inline constexpr const char* kMarkAgainstRelation = "a mark against the relation its line states";

// Counts of the kinds of lines read ("equal chain", "relation", "marked
// relation"), to tell that a list was read at all.
using Seen = std::map<std::string, int>;

// Every line of the list (its bytes, lines split at '\n') that breaks the
// rule; seen (may be null) counts what was read.
std::vector<Fault> Relation_Faults(const std::string& list, Seen* seen = nullptr);

// The words of a proof, on every road: "Nachweis erbracht" (EC 3), the
// typified connections' "Nachweis erfüllt!" and "Alle Nachweise wurden
// erfolgreich geführt!" (code page 850 bytes).
bool Says_Proven(const std::string& list);

// A list that says proven may carry no mark of a failure: every line that
// holds "!!", "<====", "nicht ok" or "unzulässig" under the words of a proof
// must be a remark, its plain text beginning "Hinweis" (after the line's
// blank and the data check's side label "Träger rechts: ", "Träger links: ",
// "Hauptträger: "). The lines that break it, as printed; none for a list that
// does not say proven.
std::vector<std::string> Marks_Under_Proof(const std::string& list);

}  // namespace relations

#endif
