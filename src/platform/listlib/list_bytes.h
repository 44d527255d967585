// The bytes of the printed list's format that have a meaning of their own,
// shared by the list library, the list viewer and the program's writers
// (which reach them through base/markup_bytes.h).
//
// In a list text the byte 0xCE opens a markup escape: the byte after it
// selects a style, a tab or a brace command. Names in graphic texts, bookmark
// texts and the program's text files are enclosed between 0xAE and 0xAF.

#ifndef GK_PLATFORM_LISTLIB_LIST_BYTES_H
#define GK_PLATFORM_LISTLIB_LIST_BYTES_H

inline constexpr char kMarkupEscape = '\xCE';
inline constexpr char kNameOpen = '\xAE';
inline constexpr char kNameClose = '\xAF';

#endif
