// Line reading of the annex files: a line is kept up to its buffer's room,
// the rest of it skipped, a carriage return before the line end dropped;
// lines of any length (around the reader's piece of 256 bytes), zero bytes
// in a line and a last line without its end read as one byte at a time would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "annex/nad_text_io.h"
#include "base/exchange_streams.h"

namespace {

// The line as a byte-at-a-time reader keeps it: false at the end of the file.
bool Byte_Reader(FILE* file, std::string* kept, std::size_t size) {
    kept->clear();
    int c = std::getc(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (kept->size() + 1 < size) kept->push_back(static_cast<char>(c));
        c = std::getc(file);
    }
    if (!kept->empty() && kept->back() == '\r') kept->pop_back();
    return true;
}

TEST(NadTextIo, LinesAreKeptUpToTheirRoomAndSkippedBeyond) {
    struct Case {
        const char* what;
        std::string content;
        std::size_t size;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"plain lines", "#NADS 3\nabc\n\nlast", 64, {"#NADS 3", "abc", "", "last"}},
        {"carriage returns", "one\r\ntwo\r\n\r\n", 64, {"one", "two", ""}},
        {"cut: the rest of the line skipped", "abcdefgh\nxy\n", 4, {"abc", "xy"}},
        {"cut just before a carriage return", "ab\rcd\n", 4, {"ab"}},
        {"only a line end", "\n", 8, {""}},
        {"empty file", "", 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream_Of(c.content);
        std::vector<std::string> got;
        std::vector<char> buffer(c.size, 'x');
        while (nad_io::Read_Line(f, buffer.data(), buffer.size())) {
            got.emplace_back(buffer.data());
            std::fill(buffer.begin(), buffer.end(), 'x');
        }
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(buffer[0], '\0');  // emptied at the end
        std::fclose(f);
    }
    // A zero byte inside a line is kept with the bytes after it.
    FILE* f = Stream_Of(std::string("a\0b\r\nz\n", 7));
    char line[8];
    std::fill(std::begin(line), std::end(line), 'x');
    ASSERT_TRUE(nad_io::Read_Line(f, line, sizeof line));
    EXPECT_EQ(std::string(line, 4), std::string("a\0b\0", 4));
    ASSERT_TRUE(nad_io::Read_Line(f, line, sizeof line));
    EXPECT_STREQ(line, "z");
    std::fclose(f);
    EXPECT_FALSE(nad_io::Read_Line(nullptr, nullptr, 0));
}

TEST(NadTextIo, LinesOfEveryLengthReadAsByteAtATime) {
    // Lengths on both sides of the 255 bytes of one piece and of two, the
    // buffer smaller and larger than the line, lines ending in "\r\n" and a
    // last line without its end.
    std::mt19937 random(52);
    std::string content;
    for (int length : {0, 1, 253, 254, 255, 256, 257, 509, 510, 511, 512, 600, 1000}) {
        for (const char* end : {"\n", "\r\n"}) {
            for (int i = 0; i < length; ++i) content += static_cast<char>('a' + random() % 26);
            content += end;
        }
    }
    content += std::string(300, 'q');  // no line end
    for (std::size_t size : {1u, 2u, 100u, 255u, 256u, 257u, 511u, 2000u}) {
        SCOPED_TRACE(size);
        FILE* ours = Stream_Of(content);
        FILE* theirs = Stream_Of(content);
        std::vector<char> buffer(size);
        std::string want;
        int lines = 0;
        for (;;) {
            const bool got = nad_io::Read_Line(ours, buffer.data(), size);
            ASSERT_EQ(got, Byte_Reader(theirs, &want, size)) << "line " << lines;
            if (!got) break;
            EXPECT_EQ(std::string(buffer.data()), want) << "line " << lines;
            EXPECT_EQ(std::ftell(ours), std::ftell(theirs)) << "line " << lines;
            ++lines;
        }
        EXPECT_EQ(lines, 27);
        std::fclose(ours);
        std::fclose(theirs);
    }
    // Without a buffer the line is skipped all the same.
    FILE* f = Stream_Of(std::string(700, 'w') + "\nnext\n");
    EXPECT_TRUE(nad_io::Read_Line(f, nullptr, 0));
    char line[16];
    EXPECT_TRUE(nad_io::Read_Line(f, line, sizeof line));
    EXPECT_STREQ(line, "next");
    std::fclose(f);
}

// The reader looks through the stream's buffer in place: through stream
// buffers of every small size (lines and zero bytes across the buffer's ends)
// it reads what one byte at a time reads, and leaves the stream there.
TEST(NadTextIo, StreamBuffersOfEverySizeReadAsByteAtATime) {
    std::string content = "#NADS 3\r\nabc\n\n";
    content += std::string("a\0b", 3) + "\r\n";
    content += std::string(300, 'r') + "\n" + std::string(7, 'z') + "\r";
    char path[] = "/tmp/gk_nad_text_io_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE* out = fdopen(fd, "w");
    std::fwrite(content.data(), 1, content.size(), out);
    std::fclose(out);
    for (std::size_t stream_buffer : {1u, 2u, 3u, 5u, 8u, 13u, 256u}) {
        for (std::size_t size : {1u, 4u, 16u, 512u}) {
            SCOPED_TRACE(std::to_string(stream_buffer) + " " + std::to_string(size));
            FILE* ours = std::fopen(path, "r");
            std::vector<char> room(stream_buffer);
            setvbuf(ours, room.data(), _IOFBF, stream_buffer);
            FILE* theirs = Stream_Of(content);
            std::vector<char> buffer(size);
            std::string want;
            for (int line = 0;; ++line) {
                const bool got = nad_io::Read_Line(ours, buffer.data(), size);
                ASSERT_EQ(got, Byte_Reader(theirs, &want, size)) << "line " << line;
                if (!got) break;
                EXPECT_EQ(std::string(buffer.data(), std::min(want.size(), size - 1)), want) << "line " << line;
                EXPECT_EQ(std::ftell(ours), std::ftell(theirs)) << "line " << line;
            }
            std::fclose(ours);
            std::fclose(theirs);
        }
    }
    std::remove(path);
}

}  // namespace
