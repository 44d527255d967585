// The room left in a stream (see stream_room.h).

#include "base/stream_room.h"

long Stream_Bytes_Left(FILE* stream) {
    if (stream == nullptr) return -1;
    const long here = std::ftell(stream);
    if (here < 0) return -1;
    if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(stream);
    if (std::fseek(stream, here, SEEK_SET) != 0) return -1;
    if (end < here) return 0;
    return end - here;
}

int Stream_Can_Hold(FILE* stream, long count, int bytes_each, long unknown_bound) {
    if (count < 0) return 0;
    if (count == 0) return 1;
    const long left = Stream_Bytes_Left(stream);
    if (left < 0) return count <= unknown_bound ? 1 : 0;
    if (bytes_each < 1) bytes_each = 1;
    return count <= left / bytes_each ? 1 : 0;
}
