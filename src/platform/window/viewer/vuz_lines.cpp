// Reading the printed list: bounded lines and C-locale numbers. A line is
// read byte by byte up to its line feed; bytes beyond kVuzMaxLineBytes are
// read and dropped, so one huge line costs time but never memory.

#include "platform/window/viewer/vuz_lines.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t C_Numeric_Locale() {
    static locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    return c_locale;
}

}  // namespace

void VuzLines_Init(VuzLineReader* r, FILE* in) {
    *r = VuzLineReader();
    r->in = in;
}

// Next line; see the header.
int VuzLines_Next(VuzLineReader* r) {
    if (!r->back.empty()) {
        r->line = std::move(r->back.back().first);
        r->number = r->back.back().second;
        r->back.pop_back();
        return 1;
    }
    if (!r->in) return 0;
    r->line.clear();
    int cut = 0;
    int c = std::getc(r->in);
    if (c == EOF) return 0;
    while (c != EOF && c != '\n') {
        if (r->line.size() < kVuzMaxLineBytes) {
            r->line.push_back(static_cast<char>(c));
        } else {
            cut = 1;
        }
        c = std::getc(r->in);
    }
    if (!r->line.empty() && r->line.back() == '\r') r->line.pop_back();
    r->number = ++r->lines_read;
    if (cut && r->cut_count++ == 0) r->first_cut_line = r->number;
    return 1;
}

void VuzLines_PushBack(VuzLineReader* r) { r->back.emplace_back(r->line, r->number); }

int Vuz_Is_Break(const std::string& line) { return line == "#LAYOUT BREAK"; }

double Vuz_Strtod(const char* text, char** end) { return strtod_l(text, end, C_Numeric_Locale()); }

int Vuz_Split(const std::string& line, std::vector<std::string>* words) {
    words->clear();
    std::size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words->push_back(line.substr(start, i - start));
    }
    return static_cast<int>(words->size());
}

int Vuz_Number(const std::string& word, double* out) {
    if (word.empty()) return 0;
    char* end = nullptr;
    double v = Vuz_Strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return 0;
    *out = v;
    return 1;
}

int Vuz_Integer(const std::string& word, long long* out) {
    if (word.empty()) return 0;
    const char* s = word.c_str();
    int hex = (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'));
    char* end = nullptr;
    errno = 0;
    long long v = hex ? static_cast<long long>(std::strtoull(s + 2, &end, 16)) : std::strtoll(s, &end, 10);
    if (errno != 0 || end == s + (hex ? 2 : 0) || *end != '\0') return 0;
    if (hex) {
        if (v < 0 || v > 0xFFFFFFFFLL) return 0;
        if (v > INT_MAX) v -= 0x100000000LL;  // a flag word with its top bit set
    } else if (v < INT_MIN || v > INT_MAX) {
        return 0;
    }
    *out = v;
    return 1;
}

int Vuz_To_Int(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

unsigned Vuz_To_Flags(double value) {
    if (!(value > -9.2e18 && value < 9.2e18)) return 0;
    return static_cast<unsigned>(static_cast<long long>(value));
}

int Vuz_Numbers(const std::string& line, std::vector<double>* values) {
    static thread_local std::vector<std::string> words;
    values->clear();
    Vuz_Split(line, &words);
    for (const std::string& w : words) {
        double v = 0;
        if (!Vuz_Number(w, &v)) {
            long long i = 0;
            if (!Vuz_Integer(w, &i)) return 0;
            v = static_cast<double>(i);
        }
        values->push_back(v);
    }
    return 1;
}

int Vuz_Is_Record(const std::string& line) {
    return line.size() >= 2 && line[0] == '#' && line[1] >= 'A' && line[1] <= 'Z';
}
