// Writing a stream's bytes for the writers that hand over a formatted text in
// one piece. Reading takes the C library's own calls (getc_unlocked under the
// stream's lock): no reader here knows how the library keeps its buffer. The
// caller holds the stream's lock, or the stream belongs to its thread alone.

#ifndef GK_PLATFORM_OS_STREAM_BUFFER_H
#define GK_PLATFORM_OS_STREAM_BUFFER_H

#include <cstddef>
#include <cstdio>

// Writes the n bytes through fwrite_unlocked and returns how many were
// written (n unless the write failed).
std::size_t Stream_Put(FILE* stream, const void* bytes, std::size_t n);

#endif
