// Keyword number files: plain text files of numbers that a user prepares by
// hand or exports from a spreadsheet. A line "#" plus a letter opens a
// section (the rest of that line is ignored); lines before the first such
// line belong to no section. A data line holds tokens separated by blanks,
// tabs and semicolons; every token is a number, a comma counting as the
// decimal point, read in single precision. A record is a fixed number of
// values (1 to 20) that may run over several lines; when names are wanted,
// the rest of the line after a record's last value (without the blanks and
// semicolons that lead it) is the record's name and is not read for values.
//
// Lines are read in pieces of at most 255 characters, each piece taken as a
// line of its own. The reader never stores beyond the caller's capacity or a
// name slot.

#ifndef GK_BASE_KEYWORD_FILE_H
#define GK_BASE_KEYWORD_FILE_H

#include <cstdio>

inline constexpr int kKeywordMaxValues = 20;
inline constexpr int kKeywordLineMax = 255;

// Reads the first section with the letter from the stream's position on.
// Record r goes to values[r * stride] (stride at least values_per_record),
// its name, when names is given, into the slot names + r * name_size (cut to
// name_size - 1 characters; an absent name is empty).
//
// Reading ends at the end of the file, at a token that is not a finite
// number, at a "#" line after the section has begun (the stream is then set
// back to the start of that line), or after a record when the next one's
// last value would reach or pass the capacity: with room for n records it
// stops after n - 1. The count of complete records is stored; an incomplete
// last record is not counted. 1 when at least one record was read, else 0.
//
// Without a stream or values, for a values_per_record of 0 or above 20, a
// stride below it or a name size below 1 with names, the result is 0 and
// the count is left as it was; when values_per_record is not below the
// capacity the count becomes 0 and the result 0.
int Read_Keyword_Section(FILE* stream, double* values, int values_per_record, int stride, int capacity, char* names,
                         int name_size, char letter, int* count);

// The writing side and the column reader. Values are written " %f" each, a
// row per line, the section closed by an empty line. At most
// kKeywordColumnMax values are written or read in one call.
inline constexpr int kKeywordColumnMax = 30000;

// "#name", then count rows of per_row (1 to 3) values from the columns a, b,
// c, then an empty line; a count of 0 writes the keyword line and the empty
// line. 1 written; 0 for no stream, per_row outside 1 to 3, more than
// kKeywordColumnMax values (nothing written) or a failed write.
int Write_Keyword_Section(FILE* stream, const double a[], const double b[], const double c[], int per_row, int count,
                          const char* name);

// Reads the section of the letter with per_row values a record into the
// columns a, b, c (the first three values of each record; b and c may be
// null when per_row is smaller), at most max_rows rows (the capacity clipped
// to kKeywordColumnMax values). The reader's result; *rows the count read.
int Read_Keyword_Columns(FILE* stream, double a[], double b[], double c[], int per_row, int* rows, int max_rows,
                         char letter);

// The template of a reinforced ring section: the boundary circle of radius
// R, the first bar group (line_flag: a bar line) on R − c1, and, for an
// opening ri above 0.01, the opening and the second group on ri + c2; n
// points a circle (32 below 1). Coordinates y, z in cm. 1 written, 0 for no
// stream or a failed write.
int Write_Ring_Section_Template_To(FILE* stream, double R, double ri, double c1, double c2, int line_flag, int n);

// One line of at most min(max_len, 255) characters without its line end and
// trailing blanks, in a buffer that the next call overwrites; a longer line's
// rest stays in the stream.
const char* Read_Text_Line(FILE* stream, int max_len);

#endif
