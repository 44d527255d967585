// Text from a file (a damaged line, a name read back) as a message shows it:
// a control byte would move the terminal's cursor, clear its line or start
// an escape sequence, so each is written as a C escape ("\r", "\t", "\n",
// "\x1b", ...). Every other byte, the code page's letters too, stays.

#ifndef GK_BASE_SHOWN_TEXT_H
#define GK_BASE_SHOWN_TEXT_H

#include <string>
#include <string_view>

std::string Shown_Text(std::string_view text);

#endif
