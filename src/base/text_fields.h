// In-place helpers for the texts of the record files: names are stored with
// '~' for blanks so that they read back as one token, and fixed fields are
// trimmed or filled with blanks.

#ifndef GK_BASE_TEXT_FIELDS_H
#define GK_BASE_TEXT_FIELDS_H

// Every '~' becomes a blank; 0 for no text, an empty one or one made only of
// '~', else 1.
int Tilde_To_Blank(char* text);

// Every blank, and every other byte that is neither a value's nor a line end
// in the program's text files (a tab, a control byte, 0xFF; see
// Line_Byte_Kind), becomes '~', so that a name is written as one token that
// reads back; a line end stays (a text of several lines is written with them
// and read by its length). 1 (0 for no text).
int Blank_To_Tilde(char* text);

// Removes leading and trailing blanks; 0 for no text or an empty one, else 1
// (also when only blanks were there).
int Trim_Blanks_In_Place(char* text);

// Trims, then removes every blank; 0 when nothing remains after trimming,
// else 1.
int Remove_Blanks(char* text);

// Pads the text with blanks to size - 1 characters and ends it there (a
// longer text is cut); nothing for no text or a size below 1.
void Pad_Blanks_In_Place(char* text, int size);

// Each character through the C runtime's upper-case mapping; nothing for no
// text.
void Upper_Case(char* text);

// Copies at most size - 1 characters of the source and ends the text; does
// nothing when the destination holds an empty text, when the source is
// empty or null, or when size is 1 or less.
void Copy_Bounded(char* destination, const char* source, int size);

#endif
