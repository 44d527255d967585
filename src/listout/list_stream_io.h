// Formatted output into a printed list that the window library shares.
//
// The list file is a stream that the program and the window library both
// write. Once the program has handed its stdio table to the library
// (KSVSetStdioFctPtr), every write of the list writers goes through that
// table's fwrite, so both sides use one runtime's streams; before that (in
// tests, for example) the runtime's own fwrite is used.

#ifndef GK_LISTOUT_LIST_STREAM_IO_H
#define GK_LISTOUT_LIST_STREAM_IO_H

#include <cstdio>

// Writes the formatted text into the stream. Returns the number of bytes
// written, or a negative number when the stream is null, the text cannot be
// formatted or the write fails.
int List_Fprintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes the text unchanged (never read as a format); same result as above.
int List_Puts(FILE* stream, const char* text);

#endif
