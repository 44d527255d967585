// See stream_buffer.h.

#include "platform/os/stream_buffer.h"

std::size_t Stream_Put(FILE* stream, const void* bytes, std::size_t n) { return fwrite_unlocked(bytes, 1, n, stream); }
