// The list viewer on any bytes: the reader lays the list out (every record
// kind, directives, markup) and the renderer draws every page into a PDF that
// is thrown away. Whatever the bytes, neither may crash, read or write out of
// bounds, or leak.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/window/viewer/vuz_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // fmemopen refuses a buffer of size 0: an empty list is read from /dev/null.
    FILE* in = size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : std::fopen("/dev/null", "rb");
    if (in == nullptr) return 0;
    VuzDocument* doc = VuzDoc_Load_Stream(in, "fuzz.VUZ", nullptr);
    std::fclose(in);
    if (doc == nullptr) return 0;
    if (FILE* sink = std::fopen("/dev/null", "wb")) {
        VuzDoc_Write_Pdf_Stream(doc, sink);
        std::fclose(sink);
    }
    VuzDoc_Free(doc);
    return 0;
}
