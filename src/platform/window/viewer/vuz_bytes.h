// Characters of the printed list. The list font draws the bytes as the
// screen's font does: code page 850 with formula symbols in place of some
// of its glyphs (font_chars.h). This module writes list bytes as UTF-8 for
// the text layout.

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_BYTES_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_BYTES_H

#include <cstddef>
#include <string>

// Appends the UTF-8 form of n list bytes, byte by byte (Font_Char), without
// looking at markup (callers strip it first).
void Vuz_Append_List_Bytes(std::string* out, const char* bytes, std::size_t n);

#endif
