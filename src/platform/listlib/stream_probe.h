// What the list library can learn about a list stream that the program
// writes: how far it has been written, whether it stands inside a line, and
// whether a FILE* still is the stream it was earlier (a closed stream's
// address may come back for a new one). Internal to the list library.
//
// Only what the C library and the system promise is used: the stream's
// position, its descriptor, the file behind the descriptor and the bytes
// already in that file. The stream's own buffer and fields are never looked
// at, and nothing moves a file offset.

#ifndef GK_PLATFORM_LISTLIB_STREAM_PROBE_H
#define GK_PLATFORM_LISTLIB_STREAM_PROBE_H

#include <cstdio>

// The write position of the stream (bytes written so far for a list opened
// for writing), or -1 when the stream cannot tell (a pipe, for example).
long Stream_Position(FILE* stream);

// The last byte written before the position, or -1 when there is none or it
// cannot be read back. The stream is flushed and the byte read back from its
// file through the descriptor (also when the stream was opened for writing
// only). A stream without a file (a memory stream, for example) cannot tell.
int Stream_Last_Byte(FILE* stream, long position);

// A token for the open stream that stays valid after the stream is closed:
// for a stream backed by a file it is the file (device and inode) and keeps
// a duplicate of the descriptor, so that the file cannot vanish and its inode
// number cannot be given to another file while the token lives. Streams
// without a descriptor (or when no descriptor is left to duplicate) are known
// by their address only: Stream_Is then answers yes.
struct StreamIdentity {
    int descriptor = -1;
    bool by_address = true;
};
StreamIdentity Stream_Identity(FILE* stream);

// Whether the stream writes the same file as the stream the token was made
// for. A file that is opened again at the same address is the same file: the
// list library learns of a new list of the same file from Listlib_New_Stream.
bool Stream_Is(FILE* stream, const StreamIdentity& identity);
void Release_Stream_Identity(StreamIdentity* identity);

#endif
