// List streams (see list_stream.h), built on the C library's streams with
// their own write and close functions (fopencookie).
//
// The list stream has a buffer of its own, so that the many small writes of
// the program (a number, a word) cost no call through to the file each. What
// leaves the buffer reaches List_Write, which counts the bytes, keeps the last
// one and hands them to the owned file stream. Whoever asks for the count and
// the last byte gets the buffer written out first, so both are always those
// of the list as the program has written it, and no file is read back or
// opened again. The C library writes out every open stream when the program
// ends by exit, the list stream before the older file stream it writes into,
// so a run that ends early still leaves every byte it wrote.
//
// The open list streams are kept in a small table, entered when a stream is
// made and left when it is closed, so that an address the C library gives
// again to another stream is never taken for a closed list stream.

#include "platform/listlib/list_stream.h"

#include "platform/listlib/listlib.h"

#include <cerrno>
#include <cstddef>
#include <sys/types.h>
#include <vector>

namespace {

constexpr std::size_t kListBuffer = 8192;

struct ListSink {
    FILE* file;           // the owned file stream
    FILE* stream;         // the list stream writing into it
    long count = 0;       // bytes written
    int last_byte = -1;   // the last of them, -1 while none
    bool owns_file = true;  // false once the file was handed back
};

std::vector<ListSink*> open_lists;

ListSink* Sink_Of(FILE* stream) {
    for (ListSink* sink : open_lists) {
        if (sink->stream == stream) return sink;
    }
    return nullptr;
}

ssize_t List_Write(void* cookie, const char* bytes, size_t size) {
    ListSink* sink = static_cast<ListSink*>(cookie);
    if (size == 0) return 0;
    const size_t written = std::fwrite(bytes, 1, size, sink->file);
    if (written > 0) {
        sink->count += static_cast<long>(written);
        sink->last_byte = static_cast<unsigned char>(bytes[written - 1]);
    }
    if (written < size) {
        if (errno == 0) errno = EIO;
        return written > 0 ? static_cast<ssize_t>(written) : -1;
    }
    return static_cast<ssize_t>(written);
}

int List_Close(void* cookie) {
    ListSink* sink = static_cast<ListSink*>(cookie);
    for (std::size_t i = 0; i < open_lists.size(); ++i) {
        if (open_lists[i] == sink) {
            open_lists.erase(open_lists.begin() + static_cast<long>(i));
            break;
        }
    }
    // Layout lines still held for this address belong to this list only.
    Listlib_New_Stream(sink->stream);
    const bool failed = std::ferror(sink->file) != 0;
    const int closed = sink->owns_file ? std::fclose(sink->file) : 0;
    if (failed && closed == 0) errno = EIO;
    delete sink;
    return failed || closed != 0 ? -1 : 0;
}

}  // namespace

FILE* Listlib_List_Stream(FILE* file) {
    if (file == nullptr) return nullptr;
    ListSink* sink = new ListSink{file, nullptr};
    cookie_io_functions_t functions{};
    functions.write = List_Write;
    functions.close = List_Close;
    FILE* stream = fopencookie(sink, "w", functions);
    if (stream == nullptr) {
        std::fclose(file);
        delete sink;
        return nullptr;
    }
    if (std::setvbuf(stream, nullptr, _IOFBF, kListBuffer) != 0) {
        std::fclose(stream);  // closes the file too
        return nullptr;
    }
    sink->stream = stream;
    open_lists.push_back(sink);
    return stream;
}

FILE* Listlib_List_Release(FILE* stream, bool* failed) {
    ListSink* sink = stream != nullptr ? Sink_Of(stream) : nullptr;
    if (sink == nullptr) return nullptr;
    FILE* file = sink->file;
    sink->owns_file = false;
    const bool bad = std::fclose(stream) != 0;  // leaves the file open
    if (failed) *failed = bad;
    return file;
}

bool Listlib_List_Written(FILE* stream, long* count, int* last_byte) {
    const ListSink* sink = stream != nullptr ? Sink_Of(stream) : nullptr;
    if (sink == nullptr) return false;
    // A failed write leaves the stream's error flag for its close to report.
    std::fflush(stream);
    if (count) *count = sink->count;
    if (last_byte) *last_byte = sink->last_byte;
    return true;
}
