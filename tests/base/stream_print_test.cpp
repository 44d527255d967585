// Formatted writes into the program's files: the bytes and the count are
// those fprintf gives (a byte 0 of "%c" included, a text longer than the
// buffer on the stack too), a null stream writes nothing, the writes keep
// their order with the C library's own, and they go through the stdio
// table once one is installed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/stream_print.h"
#include "platform/os/stdio_table.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"

namespace {

std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file name in a scratch folder of this test program.
std::string Temp_Path(const char* name) {
    static const platform_test::TempFolder folder;
    return folder.file(std::string("gk_stream_") + name);
}

TEST(StreamPrint, WritesWhatFprintfWrites) {
    struct Case { const char* what; char c; const char* tail; std::string want; };
    const Case cases[] = {
        {"a letter", 'x', "yz", std::string("axyz")},
        {"byte 0 is one byte", '\0', "yz", std::string("a\0yz", 4)},
        {"byte 0 at the end", '\0', "", std::string("a\0", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCapture cap;
        EXPECT_EQ(Stream_Printf(cap.stream(), "a%c%s", c.c, c.tail), static_cast<int>(c.want.size()));
        EXPECT_EQ(cap.bytes(), c.want);
    }
}

// A text longer than the buffer on the stack takes the long road, byte 0
// and all.
TEST(StreamPrint, LongTextsKeepTheirLength) {
    const std::string long_part(600, 'q');
    ListCapture cap;
    EXPECT_EQ(Stream_Printf(cap.stream(), "%s%c!", long_part.c_str(), '\0'), 602);
    EXPECT_EQ(cap.bytes(), long_part + std::string("\0!", 2));
}

// A text is never read as a format; null texts and streams write nothing.
TEST(StreamPrint, TextsAreWrittenAsTheyStand) {
    ListCapture cap;
    EXPECT_EQ(Stream_Puts(cap.stream(), "100%d\n"), 6);
    EXPECT_EQ(Stream_Write(cap.stream(), "ab\0c", 4), 4);
    EXPECT_EQ(Stream_Puts(cap.stream(), nullptr), 0);
    EXPECT_EQ(Stream_Puts(nullptr, "x"), 0);
    EXPECT_EQ(Stream_Write(nullptr, "x", 1), 0);
    EXPECT_EQ(cap.bytes(), std::string("100%d\nab\0c", 10));
}

TEST(StreamPrint, StreamPrintfWritesToStreamAndIgnoresNull) {
    EXPECT_EQ(Stream_Printf(nullptr, "%d", 12), 0);
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Stream_Printf(f, "x=%lf;%s", 1.5, "ab"), 13);
    std::fclose(f);
    EXPECT_EQ(std::string(data, size), "x=1.500000;ab");
    std::free(data);
}

// The writes copy into the stream's buffer where it has room: mixed with the
// C library's own writes, across the buffer's end, with every kind of
// buffering and after a stream switched from reading to writing, the file
// holds every byte in the order written.
TEST(StreamPrint, StreamWritesKeepTheirOrderWithTheLibrarysOwnWrites) {
    const std::string long_text(300, 'L');
    struct Mode {
        const char* name;
        int kind;
        std::size_t size;  // 0: the library's own buffer
    } const modes[] = {
        {"full, 16 bytes", _IOFBF, 16}, {"full", _IOFBF, 0}, {"line", _IOLBF, 0}, {"none", _IONBF, 0}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        const std::string path = Temp_Path("order.txt");
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::setvbuf(f, nullptr, mode.kind, mode.size), 0);
        std::string want;
        EXPECT_EQ(Stream_Printf(f, " 30\n"), 4);  // no conversion
        want += " 30\n";
        std::fputs("ab", f);
        want += "ab";
        EXPECT_EQ(Stream_Write(f, "0123456789abcdef", 16), 16);  // a whole small buffer
        want += "0123456789abcdef";
        std::fputc('|', f);
        want += "|";
        EXPECT_EQ(Stream_Printf(f, "%d%%;%s", 42, long_text.c_str()), 304);
        want += "42%;" + long_text;
        EXPECT_EQ(Stream_Printf(f, "%s", ""), 0);
        std::fprintf(f, "<%d>", 7);
        want += "<7>";
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(Stream_Write(f, "xyz\n", 4), 4);
            want += "xyz\n";
        }
        ASSERT_EQ(std::fclose(f), 0);
        EXPECT_EQ(Read_All(path), want);
        std::remove(path.c_str());
    }
    // A stream read first, then written after a seek.
    const std::string path = Temp_Path("update.txt");
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("0123456789", f);
        std::fclose(f);
    }
    FILE* f = std::fopen(path.c_str(), "r+");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), '0');
    ASSERT_EQ(std::fseek(f, 4, SEEK_SET), 0);
    EXPECT_EQ(Stream_Write(f, "ab", 2), 2);
    EXPECT_EQ(Stream_Printf(f, "c"), 1);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(Read_All(path), "0123abc789");
    std::remove(path.c_str());
}

// Every write goes through the stdio table the program handed over, the
// short, the long and the plain text alike.
std::string g_spied;
size_t Spy_Fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    g_spied.append(static_cast<const char*>(data), size * count);
    return std::fwrite(data, size, count, stream);
}

TEST(StreamPrint, WritesGoThroughTheInstalledStdioTable) {
    KSVStdioTable table{};
    table.count = 18;
    table.fwrite = Spy_Fwrite;
    g_spied.clear();
    const std::string long_part(700, 'L');
    ListCapture cap;
    KSVSetStdioFctPtr(&table);
    Stream_Printf(cap.stream(), "%d;", 5);
    Stream_Printf(cap.stream(), "%s;", long_part.c_str());
    Stream_Printf(cap.stream(), "plain;");
    Stream_Puts(cap.stream(), "text");
    KSVSetStdioFctPtr(nullptr);
    EXPECT_EQ(g_spied, "5;" + long_part + ";plain;text");
    EXPECT_EQ(cap.bytes(), g_spied);
}

}  // namespace
