// A stream's buffer, read and written in place by the readers and writers
// that take a stream's bytes a number or a line at a time: the one place
// that knows how the C library keeps a stream's buffer (glibc's FILE). With
// another C library, with GK_PORTABLE_STDIO (the sanitizer build) and while
// Set_Stream_Buffer_Portable(1) holds, there is no buffer to read in place:
// the callers then take their portable road (getc_unlocked). Writes go to
// fwrite_unlocked. The caller holds the stream's lock, or the stream belongs
// to its thread alone.

#ifndef GK_PLATFORM_OS_STREAM_BUFFER_H
#define GK_PLATFORM_OS_STREAM_BUFFER_H

#include <cstddef>
#include <cstdio>

// The bytes the stream has read ahead and not handed out yet: [*next, *end),
// both null when there are none to read in place.
void Stream_Read_Ahead(FILE* stream, const char** next, const char** end);
// Hands out the bytes before next (within the bytes Stream_Read_Ahead gave):
// the stream's next byte is then the one at next.
void Stream_Take_Read_Ahead(FILE* stream, const char* next);

// Writes the n bytes through fwrite_unlocked and returns how many were
// written (n unless the write failed).
std::size_t Stream_Put(FILE* stream, const void* bytes, std::size_t n);

// Non-zero: the portable road only, as with another C library (tests and the
// stream benchmark compare the two); 0: the buffer read in place where its
// layout is known.
void Set_Stream_Buffer_Portable(int on);

#endif
