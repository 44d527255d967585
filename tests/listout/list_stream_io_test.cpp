// Formatted writes into a shared list stream: the bytes and the count are
// those fprintf gives, a byte 0 of "%c" included.

#include <gtest/gtest.h>

#include <string>

#include "listout/list_stream_io.h"
#include "support/list_capture.h"

namespace {

TEST(ListStreamIo, WritesWhatFprintfWrites) {
    struct Case { const char* what; char c; const char* tail; std::string want; };
    const Case cases[] = {
        {"a letter", 'x', "yz", std::string("axyz")},
        {"byte 0 is one byte", '\0', "yz", std::string("a\0yz", 4)},
        {"byte 0 at the end", '\0', "", std::string("a\0", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCapture cap;
        EXPECT_EQ(List_Fprintf(cap.stream(), "a%c%s", c.c, c.tail), static_cast<int>(c.want.size()));
        EXPECT_EQ(cap.bytes(), c.want);
    }
}

// A text longer than the small buffer takes the long road, byte 0 and all.
TEST(ListStreamIo, LongTextsKeepTheirLength) {
    const std::string long_part(600, 'q');
    ListCapture cap;
    EXPECT_EQ(List_Fprintf(cap.stream(), "%s%c!", long_part.c_str(), '\0'), 602);
    EXPECT_EQ(cap.bytes(), long_part + std::string("\0!", 2));
    EXPECT_EQ(List_Fprintf(nullptr, "%c", 'x'), -1);
}

}  // namespace
