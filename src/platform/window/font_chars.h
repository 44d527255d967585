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

#endif
