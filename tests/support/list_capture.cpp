// Test fixtures for the printed list (see list_capture.h).

#include "support/list_capture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// The whole file behind the descriptor from the offset on.
std::string Read_From(int descriptor, long offset) {
    std::string out;
    char chunk[4096];
    for (off_t at = offset;;) {
        const ssize_t got = pread(descriptor, chunk, sizeof chunk, at);
        if (got <= 0) break;
        out.append(chunk, static_cast<size_t>(got));
        at += got;
    }
    return out;
}

long File_Size(int descriptor) {
    struct stat info;
    return fstat(descriptor, &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

}  // namespace

ListCapture::ListCapture() {
    stream_ = std::tmpfile();
    if (!stream_) throw std::runtime_error("tmpfile failed");
    reader_ = fcntl(fileno(stream_), F_DUPFD_CLOEXEC, 0);
    if (reader_ < 0) throw std::runtime_error("dup failed");
}

ListCapture::~ListCapture() {
    if (stream_) std::fclose(stream_);
    if (reader_ >= 0) ::close(reader_);
}

std::string ListCapture::bytes() {
    if (stream_) std::fflush(stream_);
    return Read_From(reader_, dropped_);
}

std::string ListCapture::close() {
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    return bytes();
}

FILE* ListCapture::release() {
    FILE* f = stream_;
    stream_ = nullptr;
    return f;
}

void ListCapture::clear() {
    if (stream_) std::fflush(stream_);
    dropped_ = File_Size(reader_);
}

