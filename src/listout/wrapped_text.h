// Writing a free text into the printed list broken into lines that fit the
// wrap width, measured in pixels of the current screen font: the preface of
// the list and the user's comments.

#ifndef GK_LISTOUT_WRAPPED_TEXT_H
#define GK_LISTOUT_WRAPPED_TEXT_H

#include <cstdio>

// The wrap width in pixels: 600 at start.
void Set_Wrap_Width(int pixels);
int Wrap_Width();

// Writes the text line by line through the print stream, each line followed
// by a line end. A line ends before a line end of the text, or where the
// next character would make it wider than the wrap width: then at the last
// blank of the line (which stays on it), or without a blank after the
// character that overflowed; a line holds at least one character. A line end
// right behind a line is its end; every further one gives an empty line
// (" "), as does every line end at the start of the text. Nothing for a null
// list or text.
void Write_Wrapped_Text(FILE* list, const char* text);

// The number of characters of the line that starts at the text (not empty,
// not starting with a line end) by the rule above, for a width in pixels of
// the current font.
int Wrapped_Line_Length(const char* text, int width);

// The wrap width back to 600 (for tests).
void Reset_Wrapped_Text();

#endif
