// The line layout of the program's own text files: how a line splits into
// values and how many values each line holds. A value is a run of value
// bytes (the visible ASCII characters and the code page's letters and signs
// 0x80 to 0xFE) between separators (blank, tab and carriage return), so a
// name written as one token ("IPE300~~~") is one value and a line saved with
// CR LF reads as the same line. Every other byte (the other control bytes,
// among them the vertical tab and the form feed, DEL and the code page's
// no-break space 0xFF) is neither: the writers never put one into a file,
// and a reader that skipped it as white space while the line check counted
// it as a value would take every following value one place on.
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

// How the program's text files split a line: every byte is one of these.
enum class LineByte { kValue, kSeparator, kLineEnd, kForeign };
LineByte Line_Byte_Kind(unsigned char c);

// The first byte of a text that is neither a value's nor a separator nor a
// line end: its line and column (from 1); line 0 when the text holds none.
struct ForeignByte {
    int line = 0;
    int column = 0;
    unsigned char byte = 0;
};
ForeignByte First_Foreign_Byte(std::string_view text);

// The foreign byte for a reader's error: its code and, for the ones a user
// may know by name, that name ("0x0B (a vertical tab)").
std::string Foreign_Byte_Text(unsigned char byte);

// One entry per line: the values it holds (a foreign byte counts as a
// separator; First_Foreign_Byte finds it). A last line without a line end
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
