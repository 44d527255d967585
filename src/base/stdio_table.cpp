// The program's stdio function table. Constant data; installing it only
// passes its address to the window library.
//
// The entries are small functions of this file that call the C runtime: the
// addresses of the standard library's own functions are not ours to take
// (C++ leaves them unspecified, and some may be macros or built-ins).

#include "base/stdio_table.h"

#include "platform/os/stream_buffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

FILE* Open(const char* name, const char* mode) { return std::fopen(name, mode); }
int Close(FILE* stream) { return std::fclose(stream); }
size_t Read(void* data, size_t size, size_t count, FILE* stream) { return std::fread(data, size, count, stream); }
size_t Write(const void* data, size_t size, size_t count, FILE* stream) {
    // The list writers hand over a line at a time; their streams belong to
    // the one thread that writes them (platform/os/stream_buffer.h).
    if (stream != nullptr && size != 0 && count != 0 && count <= static_cast<size_t>(-1) / size) {
        return Stream_Put(stream, data, size * count) / size;
    }
    return std::fwrite(data, size, count, stream);
}
int Error(FILE* stream) { return std::ferror(stream); }

__attribute__((format(scanf, 2, 3))) int Scan(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = std::vfscanf(stream, format, args);
    va_end(args);
    return result;
}

__attribute__((format(printf, 2, 3))) int Print(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = std::vfprintf(stream, format, args);
    va_end(args);
    return result;
}

int Seek(FILE* stream, long offset, int origin) { return std::fseek(stream, offset, origin); }
long Tell(FILE* stream) { return std::ftell(stream); }
int Set_Position(FILE* stream, const fpos_t* position) { return std::fsetpos(stream, position); }
int Get_Position(FILE* stream, fpos_t* position) { return std::fgetpos(stream, position); }
char* Get_Line(char* buffer, int size, FILE* stream) { return std::fgets(buffer, size, stream); }
int Get_Char(FILE* stream) { return std::fgetc(stream); }
int Put_Text(const char* text, FILE* stream) { return std::fputs(text, stream); }
int Put_Char(int c, FILE* stream) { return std::fputc(c, stream); }
int Unget_Char(int c, FILE* stream) { return std::ungetc(c, stream); }

__attribute__((format(scanf, 2, 3))) int Scan_Text(const char* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = std::vsscanf(text, format, args);
    va_end(args);
    return result;
}

// The table's sprintf has no buffer size; its callers size their buffers.
__attribute__((format(printf, 2, 3))) int Print_Text(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = std::vsprintf(buffer, format, args);
    va_end(args);
    return result;
}

}  // namespace

const StdioFunctionTable Program_Stdio_Table = {
    18,
    Open, Close, Read, Write, Error, Scan,
    Print, Seek, Tell, Set_Position, Get_Position, Get_Line,
    Get_Char, Put_Text, Put_Char, Unget_Char, Scan_Text, Print_Text,
};

void Install_Stdio_Fct_Table() { KSVSetStdioFctPtr(&Program_Stdio_Table); }
