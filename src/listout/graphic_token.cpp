// Enclosed text tokens of the drawings (see graphic_token.h). The text is
// copied byte by byte into a piece of the token, so it is never taken as a
// format and a delimiter byte inside it is replaced on the way; the pieces
// go to the stream whole.

#include "listout/graphic_token.h"

#include <cstddef>

#include "base/markup_bytes.h"
#include "base/stream_print.h"

// Writes the token: opening byte, the text with 0xAE and 0xAF replaced by
// '<' and '>', closing byte. 0 on success, 1 on a failed write or no stream.
int Graphic_Token_Write(FILE* stream, const char* text) {
    if (stream == nullptr) return 1;
    char piece[256];
    std::size_t n = 0;
    bool failed = false;
    auto flush = [&]() {
        if (n > 0 && Stream_Write(stream, piece, n) != static_cast<int>(n)) failed = true;
        n = 0;
    };
    piece[n++] = static_cast<char>(kNameOpen);
    for (const char* p = text ? text : ""; *p != '\0'; ++p) {
        char c = *p;
        if (c == kNameOpen) c = '<';
        if (c == kNameClose) c = '>';
        if (n == sizeof piece) flush();
        piece[n++] = c;
    }
    if (n == sizeof piece) flush();
    piece[n++] = static_cast<char>(kNameClose);
    flush();
    return failed ? 1 : 0;
}
