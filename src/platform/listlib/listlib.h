// Layout calls of the list library: they put layout state (vertical position,
// reserved space, margins, bookmarks, stored positions, flags) into the open
// printed list, at the point where they are called, in order with the list
// writers' own records. What each call writes is described in
// docs/list-layout-directives.md; the list viewer applies it.
// Lengths are single-precision centimetres. A null stream writes nothing.
//
// Each call writes one directive line through the installed stdio table
// (KSV_STDIO_FCT), or directly when none is installed. Two cases need more
// than the line itself (both described in the document):
//   - A call made while nothing has been written to the stream yet is held
//     for that stream and written in front of its next directive, or by
//     VUZ_flushDirectives, so a list still begins with its own first record.
//   - A call made while the stream stands inside a line (its last byte is not
//     a line end) first ends that line and writes "#LAYOUT BREAK", so the
//     directive stands on a line of its own and the viewer can join the rest
//     of the interrupted line again.

#ifndef GK_PLATFORM_LISTLIB_H
#define GK_PLATFORM_LISTLIB_H

#include <cstdio>

void VUZ_setYPositionCM(FILE* stream, int mode, float cm);
void VUZ_reserveSpaceCM(FILE* stream, float cm);
void VUZ_setMarginsCM(FILE* stream, int mode, float left, float right);
void VUZ_pushMargins(FILE* stream);
void VUZ_popMargins(FILE* stream, unsigned flags);
void VUZ_resetMaxMargin(FILE* stream);
void VUZ_setBookmark(FILE* stream, int code, const char* text);
void VUZ_storeYPosition(FILE* stream, int slot);
void VUZ_restoreYPosition(FILE* stream, int slot);
void VUZ_setFlags(FILE* stream, unsigned flags);
void VUZ_setConvertionFlags(FILE* stream, int flag);
void VUZ_setLayout(FILE* stream, int layout);

// Writes what is still held for the stream (a layout call made before anything
// else was written to it); the list file code calls it before closing a list.
// What is held for a stream that is closed without this call is lost: it is
// never written into another stream, also not into one that the C runtime
// later gives the same FILE* address (see the document and
// Listlib_New_Stream).
void VUZ_flushDirectives(FILE* stream);

// Tells the library that the stream has just been opened for a new list:
// anything still held for an earlier stream at the same address (one closed
// without VUZ_flushDirectives) is dropped, also when it wrote the same file.
// The list file code calls it after opening a list; for other streams the
// library tells a stream of another file at a reused address by its file.
void Listlib_New_Stream(FILE* stream);

// Drops everything held for any stream (for tests).
void Listlib_Reset();

// Length in characters of a text with markup escapes, as the list lays it out:
// the escape byte and the byte after it (a whole colour group "{...}" after
// it) take no room.
int MT_String_Length(const char* text);

#endif
