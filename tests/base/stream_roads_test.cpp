// The readers and writers on a stream: they read the values, leave the
// stream where fscanf would, and write the bytes whole, also across the end
// of the stream's buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/stream_print.h"

namespace {

FILE* Stream_Of(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

TEST(StreamRoads, ScanningLeavesTheStreamWhereFscanfWould) {
    FILE* f = Stream_Of("  12 3.5x rest\n");
    int i = 0;
    double d = 0;
    ASSERT_EQ(Scan_File(f, "%d %lf", &i, &d), 2);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(std::fgetc(f), 'x');
    // A number that does not scan leaves its first byte unread.
    ASSERT_EQ(Scan_File(f, "%d", &i), 0);
    EXPECT_EQ(std::fgetc(f), 'r');
    std::fclose(f);
}

TEST(StreamRoads, NumbersAndLinesAcrossTheBufferAreReadWhole) {
    std::string text;
    long want = 0;
    for (int k = 0; k < 40000; ++k) {
        text += std::to_string(k) + (k % 7 == 0 ? "\n" : " ");
        want += k;
    }
    FILE* f = Stream_Of(text);
    long sum = 0;
    int value = 0;
    while (Scan_File(f, "%d", &value) == 1) sum += value;
    EXPECT_EQ(sum, want);
    std::fclose(f);

    std::string line(9000, 'a');
    line[4500] = '\0';
    f = Stream_Of(line + "\r\nsecond\n");
    char buffer[10000];
    ASSERT_TRUE(nad_io::Read_Line(f, buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer, 9000), line);
    ASSERT_TRUE(nad_io::Read_Line(f, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "second");
    EXPECT_FALSE(nad_io::Read_Line(f, buffer, sizeof buffer));
    std::fclose(f);
}

TEST(StreamRoads, WritesTheSameBytes) {
    FILE* f = std::tmpfile();
    std::string want;
    for (int k = 0; k < 3000; ++k) {
        ASSERT_EQ(Stream_Printf(f, "%d;%s\n", k, "Zeile"), static_cast<int>(std::to_string(k).size()) + 7);
        want += std::to_string(k) + ";Zeile\n";
    }
    std::rewind(f);
    std::string got;
    for (int c; (c = std::fgetc(f)) != EOF;) got += static_cast<char>(c);
    EXPECT_EQ(got, want);
    std::fclose(f);
}

}  // namespace
