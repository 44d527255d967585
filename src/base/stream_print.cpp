// Formatted writes into the program's files (see stream_print.h). The text is
// formatted into a buffer on the stack (one of the heap when it is longer)
// and handed to the stream in one piece, as many bytes as the formatter
// counted.

#include "base/stream_print.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "base/list_format.h"
#include "platform/os/stdio_table.h"
#include "platform/os/stream_buffer.h"

namespace {

// Puts the n bytes (n > 0) into the stream: through the installed stdio
// table, else straight into the stream's buffer (platform/os/stream_buffer.h:
// the program's files belong to the one thread that writes them). n, or -1
// when a byte was not taken.
int Put_Bytes(FILE* stream, const char* text, std::size_t n) {
    const KSVStdioTable* table = KSV_STDIO_FCT;
    const std::size_t written = table && table->fwrite ? table->fwrite(text, 1, n, stream) : Stream_Put(stream, text, n);
    return written == n ? static_cast<int>(n) : -1;
}

}  // namespace

int Stream_Printf(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Stream_Vprintf(stream, format, args);
    va_end(args);
    return n;
}

int Stream_Vprintf(FILE* stream, const char* format, va_list args) {
    if (stream == nullptr || format == nullptr) return 0;
    const char* end = format;
    while (*end != '\0' && *end != '%') ++end;
    if (*end == '\0') return Stream_Write(stream, format, static_cast<std::size_t>(end - format));
    char small[512];
    va_list again;
    va_copy(again, args);
    const int n = List_Vformat(small, sizeof small, format, args);
    int result = -1;
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
        result = Stream_Write(stream, small, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        std::string large(static_cast<std::size_t>(n) + 1, '\0');
        if (List_Vformat(large.data(), large.size(), format, again) == n) {
            result = Stream_Write(stream, large.data(), static_cast<std::size_t>(n));
        }
    }
    va_end(again);
    return result;
}

int Stream_Puts(FILE* stream, const char* text) {
    if (stream == nullptr || text == nullptr) return 0;
    return Stream_Write(stream, text, std::strlen(text));
}

int Stream_Write(FILE* stream, const char* text, std::size_t n) {
    if (stream == nullptr || text == nullptr || n == 0) return 0;
    return Put_Bytes(stream, text, n);
}
