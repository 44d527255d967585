// The characters the program's fonts draw for its bytes. The program's texts
// are code page 850, but its fonts (the screen's and the printed list's)
// draw formula symbols in place of some code-page-850 glyphs: 0xC0 is γ, not
// "└"; 0xBA and 0xE0 are α, 0xF3 is ≤, 0xFA the exponent three, and so on.
// One table serves the screen, its message boxes and titles, and the list
// viewer, so that a byte reads the same wherever it is shown.
//
// Invariant: the table is built on first use and never changes afterwards;
// every byte has exactly one character.

#ifndef GK_PLATFORM_WINDOW_FONT_CHARS_H
#define GK_PLATFORM_WINDOW_FONT_CHARS_H

#include <string>

// The character the fonts draw for the byte: the formula symbol where the
// fonts have one, else the code-page-850 character. Control bytes (below
// 0x20, and 0x7F) are a blank, except the tab, which stays a tab.
char32_t Font_Char(unsigned char byte);

// Appends the UTF-8 form of the code point (surrogates and values above
// U+10FFFF as U+FFFD).
void Append_Utf8(std::string* out, char32_t code_point);

// The UTF-8 of what the fonts draw for the first length bytes of the text
// (up to its terminator), for display: every control byte, the tab
// included, shows as a blank.
std::string Font_Text_Utf8(const char* text, int length);

// The bytes of a UTF-8 text (from the desktop: typed keys, the clipboard),
// so that each character comes back as the byte the fonts draw it with:
// "γ" is 0xC0, "ä" 0x84 (of two bytes that draw the same character, the
// lower). A character that no byte draws takes the C library's
// transliteration into code page 850, or '?'. Invalid UTF-8 gives a '?' per
// byte. Font_Text_Bytes(Font_Text_Utf8(b)) gives b back for every byte
// that draws a character of its own.
std::string Font_Text_Bytes(const char* utf8);

#endif
