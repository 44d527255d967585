// The bytes with a meaning of their own in the program's texts.
//
// In the printed list the byte 0xCE opens a markup escape: the byte after it
// selects bold, regular, subscript, superscript, tab or a colour group. Names
// in the program's text files and graphic texts are enclosed between 0xAE and
// 0xAF. Code names these bytes here instead of writing raw "\xCE".
//
// Two spellings: the char constants and the encoded strings serve run-time
// code; the MARKUP_* and NAME_* macros are UTF-8 and belong inside cp850()
// literals, where adjacent literals join: cp850("A" MARKUP_SUB "net" MARKUP_REGULAR).

#ifndef GK_BASE_MARKUP_BYTES_H
#define GK_BASE_MARKUP_BYTES_H

// kMarkupEscape, kNameOpen and kNameClose: the bytes of the list format.
#include "platform/listlib/list_bytes.h"

inline constexpr const char* kMarkupEscapeText = "\xCE";
inline constexpr const char* kNameOpenText = "\xAE";
inline constexpr const char* kNameCloseText = "\xAF";

// The letter after the escape byte.
inline constexpr char kMarkupBold = 'b';
inline constexpr char kMarkupRegular = 'r';
inline constexpr char kMarkupSubscript = '\\';
inline constexpr char kMarkupSuperscript = '/';
inline constexpr char kMarkupUnderline = 'u';
inline constexpr char kMarkupHeading = 'H';     // a heading's bold
inline constexpr char kMarkupTab = 't';
inline constexpr char kMarkupNumberMark = '@';  // stands before a heading's number

// UTF-8 spellings for cp850() literals.
#define MARKUP_ESC "╬"
#define MARKUP_BOLD "╬b"
#define MARKUP_REGULAR "╬r"
#define MARKUP_SUB "╬\\"
#define MARKUP_SUP "╬/"
#define NAME_OPEN "«"
#define NAME_CLOSE "»"

// Symbol bytes of the list font.
inline constexpr char kSymbolLessEqual = '\xF3';
inline constexpr char kSymbolGreaterEqual = '\xF2';
inline constexpr char kSymbolArrow = '\x88';
inline constexpr char kSymbolDiameter = '\x8C';

#endif
