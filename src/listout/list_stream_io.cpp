// Formatted output into a shared list stream (see list_stream_io.h). The text
// is formatted here first and handed to the table's fwrite in one piece (as
// fprintf would write it: its length, or -1 when a byte was not taken).

#include "listout/list_stream_io.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "base/list_format.h"
#include "platform/window/stdio_table.h"

namespace {

// Writes n bytes of text: the formatter's count, for a "%c" of byte 0 is
// one of them although it ends the text for strlen.
int Write_Formatted(FILE* stream, const char* text, std::size_t n) {
    if (n == 0) return 0;
    const std::size_t written = KSV_STDIO_FCT && KSV_STDIO_FCT->fwrite ? KSV_STDIO_FCT->fwrite(text, 1, n, stream)
                                                                        : std::fwrite(text, 1, n, stream);
    return written == n ? static_cast<int>(n) : -1;
}

}  // namespace

int List_Fprintf(FILE* stream, const char* format, ...) {
    if (!stream || !format) return -1;
    char small[512];
    va_list args;
    va_start(args, format);
    const int n = List_Vformat(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) return -1;
    if (static_cast<size_t>(n) < sizeof small) return Write_Formatted(stream, small, static_cast<size_t>(n));
    std::string large(static_cast<size_t>(n) + 1, '\0');
    va_start(args, format);
    const int m = List_Vformat(large.data(), large.size(), format, args);
    va_end(args);
    if (m < 0 || m > n) return -1;
    return Write_Formatted(stream, large.data(), static_cast<size_t>(m));
}

int List_Puts(FILE* stream, const char* text) {
    if (!stream || !text) return -1;
    return Write_Formatted(stream, text, std::strlen(text));
}
