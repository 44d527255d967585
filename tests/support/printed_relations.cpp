// Reading a printed list's relations back (see the header for the rule). A
// line is first made plain (printed_relations.h, Plain); the numbers on the
// two sides of a sign are then the number that ends the text before it and
// the value of the clause after it.

#include "support/printed_relations.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace relations {

namespace {

bool Has(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

std::string Show(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

}  // namespace

std::string Plain(const std::string& line) {
    std::string s = line;
    const std::string esc = "\xCE";
    for (size_t at = s.find(esc + "{"); at != std::string::npos; at = s.find(esc + "{", at)) {
        const size_t end = s.find('}', at);
        if (end == std::string::npos) break;
        s.erase(at, end - at + 1);
    }
    const std::string power = esc + "/." + esc + "r10" + esc + "/";
    for (size_t at = s.find(power); at != std::string::npos; at = s.find(power, at)) {
        s.replace(at, power.size(), "e");
        const size_t r = s.find(esc + "r", at);
        if (r != std::string::npos) s.erase(r, 2);
    }
    const std::string times = esc + "/." + esc + "r";
    for (size_t at = s.find(times); at != std::string::npos; at = s.find(times, at)) s.replace(at, times.size(), "*");
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\xCE' && i + 1 < s.size()) {
            const char k = s[i + 1];
            if (k == 't') out += "  ";
            else if (k == '\\') out += "_";
            else if (k == '/') out += "^";
            ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

bool Read_Number(const std::string& s, size_t at, Printed* n, size_t* end) {
    size_t i = at;
    if (i < s.size() && s[i] == '-') ++i;
    const size_t digits = i;
    while (i < s.size() && Is_Digit(s[i])) ++i;
    if (i == digits) return false;
    int decimals = 0;
    if (i + 1 < s.size() && s[i] == '.' && Is_Digit(s[i + 1])) {
        ++i;
        while (i < s.size() && Is_Digit(s[i])) ++i, ++decimals;
    }
    // The exponent of a power of ten made plain ("e-10") or of a value
    // printed with "%g" ("5e+08").
    int exponent = 0;
    if (i + 1 < s.size() && s[i] == 'e' && (Is_Digit(s[i + 1]) || s[i + 1] == '-' || s[i + 1] == '+')) {
        size_t j = i + 1;
        if (s[j] == '-' || s[j] == '+') ++j;
        if (j < s.size() && Is_Digit(s[j])) {
            exponent = std::atoi(s.c_str() + i + 1);
            i = j;
            while (i < s.size() && Is_Digit(s[i])) ++i;
        }
    }
    n->value = std::strtod(s.substr(at, i - at).c_str(), nullptr);
    n->half_unit = decimals == 0 && exponent == 0 ? 0.0 : 0.5 * std::pow(10.0, exponent - decimals);
    *end = i;
    return true;
}

namespace {

// Units that may stand after a number, each before any unit it begins or
// ends with ("kN/m" before "kN", "N/mm²" before "mm²").
const char* const kUnits[] = {"N/mm\xFD", "kN/m", "mm\xFD", "cm\xFD", "cm\xFC", "kNm", "kN", "mm", "cm", "%", "\xF8"};

size_t Skip_Unit(const std::string& s, size_t i) {
    while (i < s.size() && s[i] == ' ') ++i;
    for (const char* u : kUnits) {
        if (s.compare(i, std::strlen(u), u) == 0) return i + std::strlen(u);
    }
    return i;
}

bool Is_Operator(char c) { return c == '*' || c == '/' || c == '+' || c == '-' || c == '^' || c == '('; }

// The number that ends the text before `p` (a unit after it allowed), when
// it stands alone: not the last term of an expression nor an index ("t_2").
// `start` receives where it begins.
bool Number_Before(const std::string& s, size_t p, Printed* n, size_t* start = nullptr) {
    size_t e = p;
    while (e > 0 && s[e - 1] == ' ') --e;
    for (const char* u : kUnits) {
        const size_t len = std::strlen(u);
        if (e >= len && s.compare(e - len, len, u) == 0) {
            e -= len;
            break;
        }
    }
    while (e > 0 && s[e - 1] == ' ') --e;
    size_t b = e;
    while (b > 0 && (Is_Digit(s[b - 1]) || s[b - 1] == '.' || s[b - 1] == 'e' ||
                     ((s[b - 1] == '-' || s[b - 1] == '+') && b >= 2 && s[b - 2] == 'e'))) {
        --b;
    }
    if (b == e || !Is_Digit(s[b])) return false;
    if (b > 0 && s[b - 1] == '-' && (b < 2 || s[b - 2] == ' ')) --b;  // a negative value
    size_t before = b;
    while (before > 0 && s[before - 1] == ' ') --before;
    if (before > 0) {
        const char c = s[before - 1];
        if (Is_Operator(c) || std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ',' || c == '.') {
            return false;
        }
    }
    size_t end = 0;
    if (!Read_Number(s, b, n, &end) || end != e) return false;
    if (start) *start = b;
    return true;
}

// Where the clause after a relation sign ends.
size_t Clause_End(const std::string& s, size_t from) {
    size_t end = s.size();
    // The arrow of a conclusion ends it too: "⇒" (0x88) and the typified
    // lists' "==>" and "<====".
    for (const char* stop : {",  ", "\x88", "==>", "<==", "  ok", " ok", "nicht ok", "!!", " (", ";"}) {
        const size_t at = s.find(stop, from);
        if (at != std::string::npos) end = std::min(end, at);
    }
    return end;
}

// The value after a relation sign at p: the number right after it when it
// stands alone, else the result the clause gives after its last " = ".
bool Number_After_Sign(const std::string& s, size_t p, Printed* n, std::string* right_text) {
    size_t i = p;
    while (i < s.size() && s[i] == ' ') ++i;
    const size_t end = Clause_End(s, i);
    *right_text = s.substr(i, end - i);
    size_t after = 0;
    if (Read_Number(s, i, n, &after)) {
        size_t j = Skip_Unit(s, after);
        while (j < s.size() && s[j] == ' ') ++j;
        if (j >= s.size() || !Is_Operator(s[j])) return true;
    }
    const size_t eq = s.rfind(" = ", end);
    if (eq == std::string::npos || eq < i) return false;
    return Read_Number(s, eq + 3, n, &after);
}

enum class Sense { AtMost, AtLeast };

Sense Sense_Of(const std::string& left_text, const std::string& right_text) {
    // A limit named as a greatest value ("a_max = 0.7*t_min = 7.0 mm") is
    // one, whatever its formula holds.
    const size_t name_end = right_text.find(" = ");
    if (name_end != std::string::npos && right_text.substr(0, name_end).find("_max") != std::string::npos) {
        return Sense::AtMost;
    }
    // The largest thickness the ductility conditions require ("min t = 8.6 mm
    // > max erf t = 3.68 mm") is a greatest value, though it is required.
    if (right_text.find("max erf ") != std::string::npos) return Sense::AtMost;
    // The ECCS ductility conditions: d/t above 2.8·(f_y/f_ub)^½, the bolts'
    // shear resistance above the bearing resistances "min(V_Rd,2, V_Rd,8)",
    // the bearing's 1/V² above the bolts' "(1/V_Rd,1,h² + ...)" (or their
    // max with buckling's).
    for (const char* least : {"erf ", "_min", "*d_0", "max(", "max (", "2.8*(", "min(V_Rd,2,", "(1/V_Rd,1,h"}) {
        if (right_text.find(least) != std::string::npos) return Sense::AtLeast;
    }
    // A plate's thickness, length, width and diameter against the least
    // dimension.
    for (const char* dimension : {"Blechdicke", "Blechl\x84nge", "Blechbreite", "Blechdurchmesser"}) {
        if (left_text.find(dimension) != std::string::npos) return Sense::AtLeast;
    }
    // A material's strength and modulus against the least value its data
    // check takes ("E-Modul E = -210000.0 N/mm² < 1.0 N/mm²  nicht ok !!").
    for (const char* property : {"E-Modul", "Streckgrenze", "Dehngrenze", "Zugfestigkeit"}) {
        if (left_text.find(property) != std::string::npos) return Sense::AtLeast;
    }
    return Sense::AtMost;
}

struct Relation {
    Printed a, b;
    char sign;  // '<', '>', 'l' (≤), 'g' (≥)
    Sense sense;
    bool reports_error;  // stands in an error line ("Fehler ...: e_1 = 20.0 mm ≤ 26.4 mm")
    size_t at;
};

// The relations of a line between two printed numbers.
std::vector<Relation> Relations_Of(const std::string& plain) {
    std::vector<Relation> found;
    for (size_t p = 1; p + 1 < plain.size(); ++p) {
        const char c = plain[p];
        if (!(plain[p - 1] == ' ' && plain[p + 1] == ' ')) continue;
        char sign = 0;
        if (c == '<') sign = '<';
        else if (c == '>') sign = '>';
        else if (c == '\xF3') sign = 'l';
        else if (c == '\xF2') sign = 'g';
        if (sign == 0) continue;
        Relation r{};
        r.sign = sign;
        r.at = p;
        std::string right_text;
        if (!Number_Before(plain, p, &r.a) || !Number_After_Sign(plain, p + 1, &r.b, &right_text)) continue;
        const size_t clause = plain.rfind(",  ", p);
        const size_t from = clause == std::string::npos ? 0 : clause;
        const std::string left_text = plain.substr(from, p - from);
        r.sense = Sense_Of(left_text, right_text);
        // An error line states the requirement its values break: whatever
        // the sense of its relation, the relation is the fault found.
        r.reports_error = plain.rfind("Fehler", p) != std::string::npos;
        found.push_back(r);
    }
    return found;
}

// How far two printed numbers may lie apart and still stand for the same
// value: their rounding, and a share of their size for the binary fractions
// (a share, since the redistribution's sums are printed at 10^-10).
double Slack(const Printed& a, const Printed& b) {
    return a.half_unit + b.half_unit + 1e-9 * std::max(std::fabs(a.value), std::fabs(b.value));
}

// Whether the printed sign can be the relation of values within the
// rounding of the printed numbers.
bool Sign_True(const Relation& r) {
    const double slack = Slack(r.a, r.b);
    switch (r.sign) {
        case '<': return r.a.value < r.b.value + slack;
        case '>': return r.a.value > r.b.value - slack;
        case 'l': return r.a.value <= r.b.value + slack;
        default: return r.a.value >= r.b.value - slack;
    }
}

// The tolerance a line names for a pass on the wrong side of its limit: a
// share of the limit "(1% Toleranz)" or an amount in the line's units "(0.1
// mm Toleranz)", "(0.1 Toleranz)".
struct Tolerance {
    double share = 0.0;
    double amount = 0.0;
    bool Named() const { return share > 0.0 || amount > 0.0; }
};

Tolerance Tolerance_Of(const std::string& plain) {
    Tolerance t;
    const size_t at = plain.find(" Toleranz)");
    if (at == std::string::npos) return t;
    const size_t open = plain.rfind('(', at);
    if (open == std::string::npos) return t;
    const double value = std::atof(plain.c_str() + open + 1);
    if (at > 0 && plain[at - 1] == '%') t.share = value * 0.01;
    else t.amount = value;
    return t;
}

// The decision the sign states: does the relation meet its sense? The
// wrong strict sign states a pass only with a tolerance named.
bool Sign_States_Pass(const Relation& r, const Tolerance& tolerance) {
    if (r.reports_error) return false;
    if (r.sense == Sense::AtMost) {
        return r.sign == '<' || r.sign == 'l' || (r.sign == '>' && tolerance.Named());
    }
    return r.sign == '>' || r.sign == 'g' || (r.sign == '<' && tolerance.Named());
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<Fault> Relation_Faults(const std::string& list, Seen* seen) {
    Seen ignored;
    if (seen == nullptr) seen = &ignored;
    std::vector<Fault> faults;
    for (const std::string& line : Lines_Of(list)) {
        if (line.find_first_of("<>\xF3\xF2=") == std::string::npos) continue;
        const std::string plain = Plain(line);
        // "x = 26.4 mm = 26.4 mm": two printed numbers set equal, the first
        // standing alone after its own " = ".
        for (size_t eq = plain.find(" = "); eq != std::string::npos; eq = plain.find(" = ", eq + 3)) {
            Printed a, b;
            size_t a_start = 0, end = 0;
            if (!Number_Before(plain, eq, &a, &a_start)) continue;
            if (a_start < 2 || plain.compare(a_start - 2, 2, "= ") != 0) continue;
            if (!Read_Number(plain, eq + 3, &b, &end)) continue;
            size_t j = Skip_Unit(plain, end);
            while (j < plain.size() && plain[j] == ' ') ++j;
            if (j < plain.size() && Is_Operator(plain[j])) continue;
            if (std::fabs(a.value - b.value) > Slack(a, b)) {
                faults.push_back({kUnequalChain, Show(a.value) + " = " + Show(b.value), line});
            }
            (*seen)["equal chain"] += 1;
        }
        const std::vector<Relation> relations = Relations_Of(plain);
        if (relations.empty()) continue;
        const Tolerance tolerance = Tolerance_Of(plain);
        const bool marked_ok = Has(line, kMarkOk);
        const bool marked_failed = Has(line, kMarkNotOk) || Has(line, kMarkError) || Has(line, kMarkNote);
        bool all_pass = true;
        for (const Relation& r : relations) {
            const std::string numbers = Show(r.a.value) + " " + plain.substr(r.at, 1) + " " + Show(r.b.value);
            if (!Sign_True(r)) faults.push_back({kSignAgainstNumbers, numbers, line});
            const bool states_pass = Sign_States_Pass(r, tolerance);
            if (!states_pass) all_pass = false;
            // The values decide as the sign says, within their rounding (and
            // the tolerance the line names).
            const double slack = Slack(r.a, r.b);
            if (states_pass) {
                const bool within = r.sense == Sense::AtMost
                                        ? r.a.value <= r.b.value * (1.0 + tolerance.share) + tolerance.amount + slack
                                        : r.a.value >= r.b.value * (1.0 - tolerance.share) - tolerance.amount - slack;
                if (!within) faults.push_back({kPassBeyondLimit, numbers, line});
            }
            (*seen)["relation"] += 1;
        }
        if (marked_ok || marked_failed) {
            if (marked_ok != all_pass) {
                faults.push_back({kMarkAgainstRelation, marked_ok ? "marked ok" : "marked failed", line});
            }
            (*seen)["marked relation"] += 1;
        }
    }
    return faults;
}

bool Says_Proven(const std::string& list) {
    for (const char* words : {"Nachweis erbracht", "Nachweis erf\x81llt!", "Alle Nachweise wurden erfolgreich gef\x81hrt!"}) {
        if (list.find(words) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> Marks_Under_Proof(const std::string& list) {
    std::vector<std::string> found;
    if (!Says_Proven(list)) return found;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(start, end - start);
        start = end + 1;
        const std::string plain = Plain(line);
        bool marked = false;
        for (const char* mark : {"!!", "<====", "nicht ok", "unzul\x84ssig"}) {
            if (plain.find(mark) != std::string::npos) marked = true;
        }
        if (!marked) continue;
        size_t text = plain.find_first_not_of(' ');
        if (text == std::string::npos) text = plain.size();
        for (const char* label : {"Tr\x84ger rechts: ", "Tr\x84ger links: ", "Haupttr\x84ger: "}) {
            if (plain.compare(text, std::strlen(label), label) == 0) text += std::strlen(label);
        }
        if (plain.compare(text, 7, "Hinweis") == 0) continue;
        found.push_back(line);
    }
    return found;
}

}  // namespace relations
