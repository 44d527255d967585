// List streams: a printed list written through a stream of the list library,
// so that the library sees every byte the program writes into it and knows,
// without looking into the file, how many bytes have been written and which
// was the last. The layout calls need both for each directive (whether the
// list is still empty, whether it stands inside a line).
//
// A list stream is a stdio stream like any other: every writer of the
// program (formatted output, the stdio table, single characters) writes into
// it as before, and the bytes reach the file unchanged and in order. It
// writes into the file stream it was made from, which it owns: closing the
// list stream writes out and closes that stream, and fclose reports a failed
// write of either. Reading and seeking are not offered (a list is written
// from its start to its end).

#ifndef GK_PLATFORM_LISTLIB_LIST_STREAM_H
#define GK_PLATFORM_LISTLIB_LIST_STREAM_H

#include <cstdio>

// A list stream that writes into file and owns it, or null when file is null
// (nothing is then owned) or no stream can be made (file is then closed).
FILE* Listlib_List_Stream(FILE* file);

// What the library knows of a list stream: the bytes written so far and the
// last of them (-1 while none); what the stream still holds is written out
// into the file stream first. False for a stream that is not an open list
// stream; the outputs are then left alone.
bool Listlib_List_Written(FILE* stream, long* count, int* last_byte);

// Closes the list stream but not the file stream it writes into, and hands
// that file back (null when stream is no open list stream): its owner can
// then sync and close it itself, as a file that replaces another must be.
// *failed tells whether a write into the file failed.
FILE* Listlib_List_Release(FILE* stream, bool* failed);

#endif
