// Reading the printed list: lines and numbers. The list is a text of lines;
// the reader hands them out one at a time with their line numbers, keeps
// at most kVuzMaxLineBytes bytes of a line (the rest is dropped and counted),
// and takes lines back (the last given back comes out first). Numbers are read in the C locale whatever the
// process's locale is, and only finite values count as numbers.

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_LINES_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_LINES_H

#include <cstdio>
#include <string>
#include <vector>

inline constexpr std::size_t kVuzMaxLineBytes = 65536;

struct VuzLineReader {
    FILE* in = nullptr;
    std::string line;        // the current line, without its line end (and a CR before it)
    int number = 0;          // 1-based number of the current line
    int lines_read = 0;      // lines taken from the input so far
    std::vector<std::pair<std::string, int>> back;  // lines given back, with their numbers
    int cut_count = 0;       // lines longer than kVuzMaxLineBytes so far
    int first_cut_line = 0;  // the first of them
};

void VuzLines_Init(VuzLineReader* r, FILE* in);

// Moves to the next line; returns 1 with it in r->line, 0 at the end of the
// input.
int VuzLines_Next(VuzLineReader* r);

// Makes the next VuzLines_Next return the current line again.
void VuzLines_PushBack(VuzLineReader* r);

// The line the list library writes where a layout call interrupted a line:
// the line before it is the first part of the interrupted line, the first
// line after the directives that follow it is the rest.
int Vuz_Is_Break(const std::string& line);

// strtod in the C locale; the end pointer as strtod's.
double Vuz_Strtod(const char* text, char** end);

// Splits a line at blanks and tabs. Returns the number of words.
int Vuz_Split(const std::string& line, std::vector<std::string>* words);

// One word as a finite number; 1 on success, else 0 and *out untouched.
int Vuz_Number(const std::string& word, double* out);

// One word as an int in decimal or with 0x as hexadecimal (also an unsigned
// flag word up to 0xFFFFFFFF, which wraps); 1 on success, else 0.
int Vuz_Integer(const std::string& word, long long* out);

// A number of the list as an int: its integer part (truncated toward zero),
// held at the limits of an int; 0 for a value that is no number. A list may
// hold any number where a code or count belongs; this never overflows.
int Vuz_To_Int(double value);

// A number of the list as a flag word of 32 bits: its integer part modulo
// 2^32 (so -1 sets every bit); 0 beyond ±2^63 or for no number.
unsigned Vuz_To_Flags(double value);

// The numbers of a line: 1 when every word is a number (an empty line has
// none), filling values; 0 as soon as one word is not.
int Vuz_Numbers(const std::string& line, std::vector<double>* values);

// The line starts with "#" and an upper-case letter: a record or directive.
int Vuz_Is_Record(const std::string& line);

#endif
