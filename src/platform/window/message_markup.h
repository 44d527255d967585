// The lines of a message window as markup for the desktop's message box:
// the program writes an index in its message texts with an underscore after
// the symbol ("e_z,n", "p_x,1-2", "d_0/2", "t_fo+r_o/2"), and the box shows
// the index lowered and small. The texts themselves stay as they are: the
// tests, the state dump and the console read them so.
//
// A mark is taken only where it is plainly an index: a symbol of one or two
// letters that starts a word (at the line's start or after a blank, "(",
// "[", "+", "-", "=", "<", ">" or "|"), the underscore, an index of letters
// and digits, groups of them joined by "," or "-" ("x,1-2", "Rd,k"), at most
// eight characters, and after it the line's end, a blank, one of
// "=+/)]<>:;|*" or a "," or "." that ends the sentence or clause (a blank or
// the line's end after it). Anything else, a path ("/tmp/work_dir") or a
// word ("POS1_01.INP", "max_t"), is shown with its underscore, and so is
// every name between the name marks 0xAE and 0xAF (a name the user gave).
// Every other character is escaped, so that no text, typed or read from a
// file, can bring markup of its own.

#ifndef GK_PLATFORM_WINDOW_MESSAGE_MARKUP_H
#define GK_PLATFORM_WINDOW_MESSAGE_MARKUP_H

#include <string>
#include <vector>

// The markup (UTF-8) of one line (code page 850, in the fonts' characters of
// font_chars.h): indices as <sub>...</sub>, "&", "<", ">", "\"" and "'"
// escaped.
std::string Message_Line_Markup(const std::string& line);

// The lines joined by line ends, each as above.
std::string Message_Markup(const std::vector<std::string>& lines);

#endif
