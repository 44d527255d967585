// The section reader of keyword number files (see keyword_file.h).
//
// The reader walks the file piece by piece (one line, or 255 characters of a
// longer one). It remembers where each piece began, so that the "#" line
// that ends the wanted section can be left for the next reader.

#include "base/keyword_file.h"
#include "base/stream_print.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The line ends belong here because fgets leaves them in the piece; the terminating null does not,
// so the scanning loops test for it themselves.
bool Is_Separator(char c) { return c == ' ' || c == '\t' || c == ';' || c == '\r' || c == '\n'; }

// The token as a finite number in single precision; false when it is not
// one as a whole. A comma is the decimal point.
bool Token_Value(const char* begin, const char* end, double* value) {
    // A copy, since strtof needs a terminated text and the commas must be changed without touching
    // the caller's line.
    char token[kKeywordLineMax + 1];
    const size_t length = static_cast<size_t>(end - begin);
    if (length == 0 || length > kKeywordLineMax) return false;
    for (size_t i = 0; i < length; ++i) token[i] = begin[i] == ',' ? '.' : begin[i];
    token[length] = '\0';
    char* stop = nullptr;
    // Rounding to single precision happens here; the double keeps the float's value, so 0.1 is
    // stored as about 0.100000001.
    const float f = std::strtof(token, &stop);
    // The stop must lie at the token's end, so "12a" fails as a whole. The finite test turns away
    // "inf" and "nan", and also 1e39, which strtof returns as infinity.
    if (stop != token + length || !std::isfinite(f)) return false;
    *value = f;
    return true;
}

// Copies the rest of the line, without its leading separators and its line
// end, into the name slot.
void Take_Name(const char* rest, char* slot, int size) {
    while (*rest == ' ' || *rest == '\t' || *rest == ';') ++rest;
    size_t length = std::strcspn(rest, "\r\n");
    // One byte of the slot stays free for the terminator; a slot of size 1 gives an empty name.
    if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
    std::memcpy(slot, rest, length);
    slot[length] = '\0';
}

}  // namespace

// Each piece is either a "#" line, which sets the current letter, or data, which counts only while
// that letter is the wanted one. The record's start and position live outside the line loop, so a
// record can go on in the next piece.
int Read_Keyword_Section(FILE* stream, double* values, int values_per_record, int stride, int capacity, char* names,
                         int name_size, char letter, int* count) {
    if (stream == nullptr || values == nullptr || count == nullptr) return 0;
    if (values_per_record < 1 || values_per_record > kKeywordMaxValues || stride < values_per_record) return 0;
    if (names != nullptr && name_size < 1) return 0;
    // This establishes the bound for the first record: start + values_per_record stays below the
    // capacity whenever a value is stored.
    if (values_per_record >= capacity) {
        *count = 0;
        return 0;
    }
    int records = 0;
    long start = 0;     // where the record being read begins
    int position = 0;   // the next value's place inside it
    char current = '\0';
    bool begun = false;
    bool done = false;
    char line[kKeywordLineMax + 1];
    while (!done) {
        // Taken before the piece is read, as the place to seek back to. It is -1 on a stream that
        // cannot tell its position, and then the seek is left out.
        const long line_start = std::ftell(stream);
        if (std::fgets(line, sizeof line, stream) == nullptr) break;
        if (line[0] == '#') {
            // Any "#" line ends a section that has begun, even one with the same letter. Before
            // that it merely replaces the current letter.
            if (begun) {
                if (line_start >= 0) std::fseek(stream, line_start, SEEK_SET);
                break;
            }
            // A bare "#" opens a section without a letter, which the test below never matches.
            current = line[1] == '\n' ? '\0' : line[1];
            continue;
        }
        if (current != letter || letter == '\0') continue;
        // An empty data line is enough to begin the section, so a section without numbers also
        // ends at the next "#" line.
        begun = true;
        const char* p = line;
        while (!done) {
            while (*p != '\0' && Is_Separator(*p)) ++p;
            if (*p == '\0') break;
            const char* end = p;
            while (*end != '\0' && !Is_Separator(*end)) ++end;
            double value = 0.0;
            // A bad token ends the whole reading, not just its line. Values already stored for the
            // unfinished record stay in the array but are not counted.
            if (!Token_Value(p, end, &value)) {
                done = true;
                break;
            }
            values[start + position] = value;
            p = end;
            if (++position < values_per_record) continue;
            // p stands just behind the record's last value, and records is still this record's
            // index, so the name must be taken before the increment.
            if (names != nullptr) Take_Name(p, names + static_cast<long>(records) * name_size, name_size);
            ++records;
            position = 0;
            start += stride;
            // With 3 values, stride 3 and capacity 9, the first record moves start to 3 and 6 < 9
            // goes on; the second moves it to 6 and 9 >= 9 stops, with two records read.
            if (start + values_per_record >= static_cast<long>(capacity)) done = true;
            // The rest of the piece was the name. This leaves only the inner loop; the next record
            // starts on the next piece.
            if (names != nullptr) break;
        }
    }
    *count = records;
    return records > 0 ? 1 : 0;
}

// All arguments are checked before the first write, so a refused call leaves the stream unchanged,
// while a failed write can leave part of a section behind.
int Write_Keyword_Section(FILE* stream, const double a[], const double b[], const double c[], int per_row, int count,
                          const char* name) {
    if (stream == nullptr || per_row < 1 || per_row > 3 || count < 0) return 0;
    // The columns the row needs must be there.
    const double* columns[3] = {a, b, c};
    const long total = static_cast<long>(count) * per_row;
    if (total > kKeywordColumnMax) return 0;
    // Only the columns in use are tested, and none for a count of 0, so null columns are accepted
    // there.
    for (int k = 0; k < per_row && total > 0; ++k) {
        if (columns[k] == nullptr) return 0;
    }
    if (Stream_Printf(stream, "#%s\n", name ? name : "") < 0) return 0;
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < per_row; ++k) {
            if (Stream_Printf(stream, " %f", columns[k][i]) < 0) return 0;
        }
        if (std::fputc('\n', stream) == EOF) return 0;
    }
    return std::fputc('\n', stream) == EOF ? 0 : 1;
}

int Read_Keyword_Columns(FILE* stream, double a[], double b[], double c[], int per_row, int* rows, int max_rows,
                         char letter) {
    // Static because of its size; the calls share it, so two of them must not run at the same
    // time.
    static double buffer[kKeywordColumnMax];
    *rows = 0;
    if (per_row < 1 || per_row > kKeywordMaxValues) return 0;
    // A negative max_rows gives a negative capacity, which is raised to 0 in the call below; the
    // reader then stores nothing.
    const long capacity = std::min(static_cast<long>(max_rows) * per_row, static_cast<long>(kKeywordColumnMax));
    int count = 0;
    const int result = Read_Keyword_Section(stream, buffer, per_row, per_row, static_cast<int>(std::max(capacity, 0L)),
                                            nullptr, 0, letter, &count);
    double* columns[3] = {a, b, c};
    for (int r = 0; r < count; ++r) {
        // Values of a record beyond the third are read to keep the place in the file, then
        // dropped.
        for (int k = 0; k < std::min(per_row, 3); ++k) {
            if (columns[k]) columns[k][r] = buffer[static_cast<long>(r) * per_row + k];
        }
    }
    *rows = count;
    return result;
}

namespace {

// The points start at angle 0 and the first is not repeated at the end: n = 4 gives (r, 0), (0,
// r), (-r, 0), (0, -r).
bool Write_Circle(FILE* stream, double radius, int n) {
    // The constant is 2 pi / 32, matching the 32 points taken below n = 1.
    const double step = n < 1 ? 0.19634954084936207 : 2.0 * 3.141592653589793 / n;
    const int points = n < 1 ? 32 : n;
    for (int k = 0; k < points; ++k) {
        if (Stream_Printf(stream, " %f %f\n", radius * std::cos(k * step), radius * std::sin(k * step)) < 0) {
            return false;
        }
    }
    return std::fputs("\n", stream) != EOF;
}

}  // namespace

// The head text is split after \xE4 because a hex escape would otherwise take the following c as
// another digit.
int Write_Ring_Section_Template_To(FILE* stream, double R, double ri, double c1, double c2, int line_flag, int n) {
    if (stream == nullptr) return 0;
    // Lines 4 and 5 carry ö and ä in code page 1252, as the import of such
    // files expects.
    static const char* const kHead =
        "#Kommentar\n"
        " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n"
        " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
        " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels eines Leerzeichens,\n"
        " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4" "chsten Steuerwort gelesen.\n"
        "\n";
    const char* const kCoordinates = " (je 2 Argumente: y-,z-Koordinate in cm)\n";
    const char* const group = line_flag ? "Linienbewehrungszug" : "Einzelbewehrungsgruppe";
    // Once a write fails, ok stays false and the short-circuit skips every later write.
    bool ok = std::fputs(kHead, stream) != EOF;
    ok = ok && Stream_Printf(stream, "#Berandung%s", kCoordinates) >= 0 && Write_Circle(stream, R, n);
    ok = ok && Stream_Printf(stream, "#%s 1%s", group, kCoordinates) >= 0 && Write_Circle(stream, R - c1, n);
    if (ok && ri > 0.01) {
        ok = Stream_Printf(stream, "#Aussparung%s", kCoordinates) >= 0 && Write_Circle(stream, ri, n);
        ok = ok && Stream_Printf(stream, "#%s 2%s", group, kCoordinates) >= 0 && Write_Circle(stream, ri + c2, n);
    }
    return ok ? 1 : 0;
}

const char* Read_Text_Line(FILE* stream, int max_len) {
    static char line[kKeywordLineMax + 1];
    // The blanks stand in for a terminator when the loop ends at the limit: whatever was not
    // filled is trimmed below. A null stream or a limit of 0 thus gives an empty text.
    std::memset(line, ' ', kKeywordLineMax);
    line[kKeywordLineMax] = '\0';
    const int limit = std::min(max_len, kKeywordLineMax);
    for (int i = 0; i < limit && stream != nullptr; ++i) {
        const int ch = std::fgetc(stream);
        // ch is compared as an int, before the cast, so that a byte 0xFF is not taken for the end
        // of the file. An empty line and the end of the file both give an empty text.
        if (ch == '\n' || ch == EOF) {
            line[i] = '\0';
            break;
        }
        line[i] = static_cast<char>(ch);
    }
    size_t n = std::strlen(line);
    while (n > 0 && line[n - 1] == ' ') line[--n] = '\0';
    return line;
}
