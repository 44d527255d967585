// Text from a file (a damaged line, a name read back) as a message shows it:
// a control byte would move the terminal's cursor, clear its line or start
// an escape sequence, so each is written as a C escape ("\r", "\t", "\n",
// "\x1b", ...). A byte above 0x7F stays only within a well-formed UTF-8
// letter the terminal shows; any other (a code page's letter, a broken
// sequence) and every byte of an invisible code point (a byte-order mark
// "\xef\xbb\xbf", a zero-width space, a turn of the writing direction) is
// written as "\xNN", so that the message shows every byte the file holds.

#ifndef GK_BASE_SHOWN_TEXT_H
#define GK_BASE_SHOWN_TEXT_H

#include <string>
#include <string_view>

std::string Shown_Text(std::string_view text);

#endif
