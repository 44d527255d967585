// The list viewer's page-by-page rendering on any bytes: the list is read
// twice (the counting pass, then the pass that writes each page into a PDF
// that is thrown away and lets it go). Whatever the bytes, neither pass may
// crash, read or write out of bounds, or leak, and the two passes agree on
// the page count (a disagreement is reported as a warning, which fails).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window/viewer/vuz_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // fmemopen refuses a buffer of size 0: an empty list is read from /dev/null.
    FILE* in = size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : std::fopen("/dev/null", "rb");
    if (in == nullptr) return 0;
    FILE* sink = std::fopen("/dev/null", "wb");
    char* said = nullptr;
    size_t said_size = 0;
    FILE* warnings = open_memstream(&said, &said_size);
    if (sink != nullptr && warnings != nullptr) {
        VuzRenderStats stats;
        VuzRender_Pdf_Stream(in, "fuzz.VUZ", sink, warnings, &stats);
        std::fflush(warnings);
        // The mismatch warning names line 0; a warning that quotes the list
        // quotes it after its own prefix, never at the start of a line.
        static const char kMismatch[] = "fuzz.VUZ:0: Warnung: Seitenzahl";
        for (const char* at = said; at != nullptr && *at != '\0';) {
            if (std::strncmp(at, kMismatch, sizeof kMismatch - 1) == 0) std::abort();
            at = std::strchr(at, '\n');
            if (at != nullptr) ++at;
        }
    }
    if (warnings != nullptr) std::fclose(warnings);
    std::free(said);
    if (sink != nullptr) std::fclose(sink);
    std::fclose(in);
    return 0;
}
