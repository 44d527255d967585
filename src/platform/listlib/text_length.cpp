// Text length as the list lays a text out: markup escapes take no room.

#include "platform/listlib/listlib.h"

#include "platform/listlib/list_bytes.h"

// Counts the bytes of the text that stand for characters. The escape byte
// and the byte after it take no room, nor does a whole brace command
// (escape, '{' ... '}'). An escape at the very end, or a brace command that
// is never closed, ends the count there.
int MT_String_Length(const char* text) {
    int n = 0;
    if (!text) return 0;
    for (const char* p = text; *p; ++p) {
        if (*p == kMarkupEscape) {
            if (!p[1]) break;
            ++p;
            if (*p == '{') {
                while (*p && *p != '}') ++p;
                if (!*p) break;
            }
            continue;
        }
        ++n;
    }
    return n;
}
