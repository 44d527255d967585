// See stream_buffer.h. glibc's FILE keeps the bytes read ahead from
// _IO_read_ptr to _IO_read_end (getc_unlocked takes them from there).
// Reading them in place is about 1.7 times as fast for the input scanner and
// 3 times for the annex line reader as the portable road
// (bench/stream_roads.cpp).

#include "platform/os/stream_buffer.h"

namespace {

#if defined(__GLIBC__) && !defined(GK_PORTABLE_STDIO)
constexpr bool kBufferKnown = true;
#else
constexpr bool kBufferKnown = false;
#endif

bool portable = !kBufferKnown;

}  // namespace

void Set_Stream_Buffer_Portable(int on) { portable = on != 0 || !kBufferKnown; }

#if defined(__GLIBC__) && !defined(GK_PORTABLE_STDIO)

void Stream_Read_Ahead(FILE* stream, const char** next, const char** end) {
    *next = *end = nullptr;
    if (portable || stream->_IO_read_ptr == nullptr || stream->_IO_read_ptr >= stream->_IO_read_end) return;
    *next = stream->_IO_read_ptr;
    *end = stream->_IO_read_end;
}

void Stream_Take_Read_Ahead(FILE* stream, const char* next) {
    if (next != nullptr) stream->_IO_read_ptr = const_cast<char*>(next);
}

#else

void Stream_Read_Ahead(FILE*, const char** next, const char** end) { *next = *end = nullptr; }

void Stream_Take_Read_Ahead(FILE*, const char*) {}

#endif

// Copying into the buffer in place was no faster than fwrite_unlocked
// (bench/stream_roads.cpp, BM_WriteLines).
std::size_t Stream_Put(FILE* stream, const void* bytes, std::size_t n) { return fwrite_unlocked(bytes, 1, n, stream); }
