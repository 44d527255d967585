// Text services the dialog kit and the program share: trimmed and padded
// copies, trimmed lengths, blanks skipped in a text file, names between the bytes 0xAE and
// 0xAF read and written, blanks exchanged with question marks, the seven
// German letters converted between code page 1252 and code page 850 or
// written as HTML character references, and apostrophes turned into acute
// accents.
//
// The copying services return a module buffer of their own (one per
// service), overwritten by the service's next call; a null text gives an
// empty copy. Copies hold at most 511 characters of the text.

#ifndef GK_BASE_TEXT_SERVICES_H
#define GK_BASE_TEXT_SERVICES_H

#include <cstdio>

inline constexpr int kTextCopyMax = 511;
// Characters Read_Delimited_String keeps (its buffer holds one more).
inline constexpr int kDelimitedStringMax = 255;
// Characters Scan_Delimited_Name keeps (its buffer holds one more).
inline constexpr int kScannedNameMax = 100;

// The text without leading and trailing blanks, at most 511 characters of
// it (the leading blanks do not count).
const char* Trim_Blanks(const char* text);

// The first n characters of the text (n at most 511), padded with blanks to
// exactly n.
const char* Pad_Blanks(const char* text, int n);

// The length of the text without its trailing blanks; 0 for none.
int Trimmed_Length(const char* text);

// Reads past blanks, tabs and newlines and returns the next character
// (consumed), or EOF at the end of the file or without one.
int Skip_Blanks(FILE* file);

// Skips blanks, tabs and line ends (a carriage return of a "\r\n" line end
// included); when the next byte is not 0xAE returns -1 with an empty buffer
// (the byte is consumed). Otherwise reads up to the byte 0xAF or the end of
// the file, keeps at most 255 characters (the rest up to 0xAF is skipped)
// and returns the length. -1 without file or buffer.
int Read_Delimited_String(FILE* file, char* buffer);

// In one formatted scan: white space, the byte 0xAE, a name of 1 to 100
// characters up to the byte 0xAF, and the 0xAF. 0 when all of it was read;
// 1 otherwise (a missing 0xAE or 0xAF, an empty or longer name, the end of
// the file) or for null arguments. The buffer holds at least 101 bytes.
int Scan_Delimited_Name(FILE* file, char* buffer);

// Writes 0xAE, the name, 0xAF and a newline. 1 on a write error or for null
// arguments, else 0.
int Print_Delimited_Name(FILE* file, const char* name);

// Every blank becomes '?' or every '?' a blank, in place; the length of the
// text (0 for none).
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);

// Copies with Ä, Ö, Ü, ä, ö, ü and ß turned from code page 1252 into code
// page 850, or back; every other byte is copied as it is.
const char* Ansi_To_Oem_Umlauts(const char* text);
const char* Oem_To_Ansi_Umlauts(const char* text);

// A copy with the seven letters of code page 850 written as "&Auml;",
// "&Ouml;", "&Uuml;", "&auml;", "&ouml;", "&uuml;" and "&szlig;"; copying
// stops as soon as the copy is longer than 503 characters.
const char* Umlauts_To_Html(const char* text);

// A copy with every apostrophe replaced by the byte 0xB4 (acute accent).
const char* Quote_To_Acute(const char* text);

#endif
