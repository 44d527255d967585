// The line layout of the program's own text files: how many values each
// line holds. A value is a run of bytes other than blank, tab, carriage
// return and line end, so a name written as one token ("IPE300~~~") is one
// value and a line saved with CR LF reads as the same line.
//
// The record writers put a fixed set of values on each line (a count and its
// rows on one line), so a file whose lines hold other numbers of values than
// the writer puts there for the record read from it is not a file the
// program wrote: a value lost or added, a count changed, a line deleted or
// doubled. Comparing the two layouts finds that where reading the values
// regardless of lines would take every following value one place on.

#ifndef GK_BASE_LINE_LAYOUT_H
#define GK_BASE_LINE_LAYOUT_H

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// One entry per line: the values it holds. A last line without a line end
// counts as a line when it holds anything (blanks included); an empty text
// has no lines.
std::vector<int> Line_Value_Counts(std::string_view text);

// The line (counted from 1) that holds the byte at offset; an offset at or
// beyond the end gives the line after the last line end.
int Line_Of_Offset(std::string_view text, long offset);

// The line's text (without its line end), cut to at most max characters.
std::string Line_Text(std::string_view text, int line, std::size_t max);

// The whole stream from its first byte into text, and the stream back where
// it stood. False (text empty) when the stream cannot tell or take its
// position, or a read fails.
bool Read_Whole_Stream(FILE* stream, std::string* text);

// Everything the writer's function puts into a stream, in text; false when
// no memory stream can be had or the writer returns non-zero.
template <class Writer>
bool Written_Text(Writer&& write, std::string* text);

// The memory stream behind Written_Text (null when none can be had) and its
// close, which hands over the bytes written.
FILE* Open_Text_Stream();
bool Close_Text_Stream(FILE* stream, std::string* text);

template <class Writer>
bool Written_Text(Writer&& write, std::string* text) {
    text->clear();
    FILE* stream = Open_Text_Stream();
    if (stream == nullptr) return false;
    const bool written = write(stream) == 0;
    return Close_Text_Stream(stream, text) && written;
}

#endif
