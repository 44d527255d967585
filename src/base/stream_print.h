// Formatted writes into the program's files: the one entry point for the
// bytes of every file the program writes, whatever its kind.
//
// Which call writes what:
//
// | stream                                                     | entry point                          |
// |------------------------------------------------------------|--------------------------------------|
// | printed list `_NN.VUZ`, text of a paragraph                | `VuzWrt_Printf` (listout/print_stream.h) |
// | printed list, every other record: paragraph formats and    | `Stream_Printf`, `Stream_Puts`       |
// |   ends, graphic blocks and figures, tables, pictures,      |                                      |
// |   the annex and typified printouts' own blocks             |                                      |
// | plot files `.SPF` (through listout/plot_file.h)            | `Stream_Printf`                      |
// | input file `_NN.INP`, the section import's files (`.QIN`,  | `Stream_Printf`                      |
// |   `.XPR`, `.GRQ`, `XPRT.TMP`), annex files `.NAD`, the     |                                      |
// |   load-case import's files, the state dump, tool files     |                                      |
// | standard error (a message for the user or the caller)      | `std::fprintf(stderr, ...)`          |
// | standard output (messages that can be switched off)        | `Console_Printf` (base/tool_file.h)  |
//
// The C library's fputs and fputc may still put a ready text or one byte
// into a file: they keep their order with these writes. The platform layer
// below (the stand-ins of the window and list libraries) and the programs of
// tools/ write with the C library directly.
//
// The bytes and the count are those of vfprintf in the C locale (the
// formatter of base/list_format.h, which hands what it does not write
// itself to vsnprintf), only faster; the count is the formatter's, so a
// "%c" of byte 0 is written and counted like any other byte. The bytes go
// into the stream in one piece and in order with every other write to it.
// Once the program has handed its stdio table to the window library
// (KSVSetStdioFctPtr), they go through that table's fwrite, so that files
// the program shares with the library are written by one runtime.
//
// A null stream or text writes nothing and returns 0 (a writer handed no
// list writes nothing); a failed write returns a negative number.

#ifndef GK_BASE_STREAM_PRINT_H
#define GK_BASE_STREAM_PRINT_H

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

// Writes the formatted text; returns its length, or a negative number when
// it cannot be formatted or written. A format without a conversion is its
// own text.
int Stream_Printf(FILE* stream, const char* format, ...) GK_PRINTF(2, 3);
// The same for a writer's own variadic wrapper.
int Stream_Vprintf(FILE* stream, const char* format, va_list args) GK_PRINTF(2, 0);

// Writes the text unchanged (never read as a format); returns its length.
int Stream_Puts(FILE* stream, const char* text);

// Writes n bytes of text unchanged; returns n.
int Stream_Write(FILE* stream, const char* text, std::size_t n);

#endif
