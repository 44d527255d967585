// How many bytes a stream still holds: the bound that every count read from a
// file is checked against before it sizes an allocation, so that a damaged
// count becomes a read error instead of a request the file could never fill.

#ifndef GK_BASE_STREAM_ROOM_H
#define GK_BASE_STREAM_ROOM_H

#include <cstdio>

// The bytes from the current position to the end of a seekable stream; -1
// when the stream cannot be measured (a pipe, or no stream). The position is
// left where it was.
long Stream_Bytes_Left(FILE* stream);

// 1 when count values of at least bytes_each bytes each fit the rest of the
// stream; for a stream that cannot be measured, when count is at most
// unknown_bound. A negative count never fits.
int Stream_Can_Hold(FILE* stream, long count, int bytes_each, long unknown_bound);

#endif
