// See stream_buffer.h. glibc's FILE keeps the bytes read ahead from
// _IO_read_ptr to _IO_read_end (getc_unlocked takes them from there) and the
// room left for writing from _IO_write_ptr to _IO_write_end (putc_unlocked
// stores there); a stream that is line-buffered or unbuffered, or not set up
// for writing yet, has no room.

#include "platform/os/stream_buffer.h"

#include <cstring>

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

std::size_t Stream_Put(FILE* stream, const void* bytes, std::size_t n) {
    if (!portable && stream->_IO_write_ptr != nullptr && stream->_IO_write_end > stream->_IO_write_ptr &&
        static_cast<std::size_t>(stream->_IO_write_end - stream->_IO_write_ptr) >= n) {
        std::memcpy(stream->_IO_write_ptr, bytes, n);
        stream->_IO_write_ptr += n;
        return n;
    }
    return fwrite_unlocked(bytes, 1, n, stream);
}

#else

void Stream_Read_Ahead(FILE*, const char** next, const char** end) { *next = *end = nullptr; }

void Stream_Take_Read_Ahead(FILE*, const char*) {}

std::size_t Stream_Put(FILE* stream, const void* bytes, std::size_t n) { return fwrite_unlocked(bytes, 1, n, stream); }

#endif
