// The line layout of the program's text files (see line_layout.h).

#include "base/line_layout.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The buffers of the open memory streams, handed over on close.
struct TextBuffer {
    // The memory stream keeps the addresses of both members and updates them on flush and close,
    // so the object must not move while the stream is open.
    char* bytes = nullptr;
    std::size_t size = 0;
};
// Owns each buffer from open to close. There is no lock, so opening and closing must not overlap
// between threads.
std::map<FILE*, TextBuffer*> open_buffers;

}  // namespace

// Takes an unsigned char because a signed one would make the bytes from 0x80 on negative; the
// callers cast for that reason.
LineByte Line_Byte_Kind(unsigned char c) {
    if (c == '\n') return LineByte::kLineEnd;
    if (c == ' ' || c == '\t' || c == '\r') return LineByte::kSeparator;
    if ((c > 0x20 && c < 0x7F) || (c >= 0x80 && c < 0xFF)) return LineByte::kValue;
    return LineByte::kForeign;
}

ForeignByte First_Foreign_Byte(std::string_view text) {
    ForeignByte found;
    int line = 1;
    int column = 0;
    for (const char c : text) {
        ++column;
        const LineByte kind = Line_Byte_Kind(static_cast<unsigned char>(c));
        if (kind == LineByte::kForeign) {
            found.line = line;
            found.column = column;
            found.byte = static_cast<unsigned char>(c);
            return found;
        }
        if (kind == LineByte::kLineEnd) {
            ++line;
            column = 0;
        }
    }
    return found;
}

std::string Foreign_Byte_Text(unsigned char byte) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(byte));
    const char* name = nullptr;
    switch (byte) {
        case 0x00: name = "a null byte"; break;
        case 0x0B: name = "a vertical tab"; break;
        case 0x0C: name = "a form feed"; break;
        case 0x1A: name = "an end-of-file mark"; break;
        case 0x7F: name = "a delete character"; break;
        case 0xFF: name = "a no-break space"; break;
        default: break;
    }
    return name == nullptr ? std::string(code) : std::string(code) + " (" + name + ")";
}

// A value is counted at its first byte, when in_value turns true. "1 2", an empty line and " 3"
// give 2, 0, 1.
std::vector<int> Line_Value_Counts(std::string_view text) {
    std::vector<int> counts;
    int values = 0;
    bool in_value = false;
    bool line_open = false;
    for (const char c : text) {
        const LineByte kind = Line_Byte_Kind(static_cast<unsigned char>(c));
        if (kind == LineByte::kLineEnd) {
            counts.push_back(values);
            values = 0;
            in_value = false;
            line_open = false;
            continue;
        }
        line_open = true;
        // A foreign byte ends a value as a blank does, so "1", 0x0B, "2" counts as two values.
        if (kind != LineByte::kValue) {
            in_value = false;
        } else if (!in_value) {
            in_value = true;
            ++values;
        }
    }
    // line_open rather than the value count decides, so that a last line of blanks still gets its
    // entry of 0.
    if (line_open) counts.push_back(values);
    return counts;
}

int Line_Of_Offset(std::string_view text, long offset) {
    int line = 1;
    const std::size_t end = offset < 0 ? 0 : std::min(text.size(), static_cast<std::size_t>(offset));
    for (std::size_t i = 0; i < end; ++i) line += text[i] == '\n';
    return line;
}

std::string Line_Text(std::string_view text, int line, std::size_t max) {
    std::size_t start = 0;
    for (int at = 1; at < line; ++at) {
        const std::size_t next = text.find('\n', start);
        // The text has fewer lines than asked for. A line number below 1 skips this loop and gives
        // the first line.
        if (next == std::string_view::npos) return "";
        start = next + 1;
    }
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string result(text.substr(start, end - start));
    while (!result.empty() && result.back() == '\r') result.pop_back();
    // The dots come on top of max: "12345678" with max 5 becomes "12345...".
    if (result.size() > max) result = result.substr(0, max) + "...";
    return result;
}

bool Read_Whole_Stream(FILE* stream, std::string* text) {
    text->clear();
    if (stream == nullptr) return false;
    const long position = std::ftell(stream);
    if (position < 0 || std::fseek(stream, 0, SEEK_SET) != 0) return false;
    char piece[8192];
    std::size_t n = 0;
    while ((n = std::fread(piece, 1, sizeof piece, stream)) > 0) text->append(piece, n);
    // Must be asked before clearerr, which wipes the error mark.
    const bool read = std::ferror(stream) == 0;
    std::clearerr(stream);
    // The seek stands first in the condition so that the position is restored even after a failed
    // read.
    if (std::fseek(stream, position, SEEK_SET) != 0 || !read) {
        text->clear();
        return false;
    }
    return true;
}

FILE* Open_Text_Stream() {
    // On the heap, so that the addresses given to the stream stay valid after this function
    // returns.
    auto* buffer = new TextBuffer;
    FILE* stream = open_memstream(&buffer->bytes, &buffer->size);
    if (stream == nullptr) {
        delete buffer;
        return nullptr;
    }
    open_buffers[stream] = buffer;
    return stream;
}

bool Close_Text_Stream(FILE* stream, std::string* text) {
    const auto it = open_buffers.find(stream);
    // A stream that Open_Text_Stream did not open is left alone and not closed.
    if (it == open_buffers.end()) return false;
    TextBuffer* buffer = it->second;
    open_buffers.erase(it);
    // Closing flushes the last bytes and sets the final address and size, so the buffer is read
    // only afterwards. It outlives the stream and is freed here.
    const bool closed = std::fclose(stream) == 0;
    // The size is passed along, so null bytes in the text are kept.
    if (closed && buffer->bytes != nullptr) text->assign(buffer->bytes, buffer->size);
    std::free(buffer->bytes);
    delete buffer;
    return closed;
}
