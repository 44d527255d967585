// The window layer's bitmap reader on any bytes: the file is read as a
// Windows bitmap or, failing that, as a PNG file, and its size asked for.
// Whatever the bytes, the reader may neither crash, read or write out of
// bounds, nor leak; a file it takes has a size of at least one pixel.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/window/drawing.h"

namespace {

// One scratch file for the whole run, removed at exit.
const std::string& Scratch() {
    static const std::string path = [] {
        char name[] = "/tmp/gk_bitmap_fuzz_XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        std::atexit([] { std::remove(Scratch().c_str()); });
        return std::string(fd >= 0 ? name : "");
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = Scratch();
    if (path.empty()) return 0;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    int width = -1, height = -1;
    const int read = Query_DIB_Size(path.c_str(), &width, &height);
    if (read != (width > 0 && height > 0 ? 1 : 0)) std::abort();
    Forget_DIBs();
    return 0;
}
