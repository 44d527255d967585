// The enclosed text tokens of the drawings: the text between 0xAE and 0xAF
// with those two bytes inside it replaced, written whole also where it is
// longer than the writer's piece, and a failed write reported.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "listout/graphic_token.h"
#include "support/list_capture.h"

namespace {

TEST(GraphicToken, TextBetweenItsDelimitersWithTheirBytesReplaced) {
    struct Case {
        const char* what;
        std::string text;
        std::string want;
    };
    const std::string long_text = std::string(254, 'a') + "\xAE" + std::string(300, 'b') + "\xAF";
    const Case cases[] = {
        {"plain", "Folie 1", "\xAE" "Folie 1\xAF"},
        {"empty", "", "\xAE\xAF"},
        {"delimiters inside", "a\xAE" "b\xAF" "c", "\xAE" "a<b>c\xAF"},
        // The opening byte and 255 bytes fill the first piece; the replaced
        // byte falls at its end, the rest in the next pieces.
        {"longer than a piece", long_text,
         "\xAE" + std::string(254, 'a') + "<" + std::string(300, 'b') + ">\xAF"},
        {"a piece exactly", std::string(255, 'c'), "\xAE" + std::string(255, 'c') + "\xAF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCapture capture;
        EXPECT_EQ(Graphic_Token_Write(capture.stream(), c.text.c_str()), 0);
        EXPECT_EQ(capture.bytes(), c.want);
    }
    ListCapture capture;
    EXPECT_EQ(Graphic_Token_Write(capture.stream(), nullptr), 0);
    EXPECT_EQ(capture.bytes(), "\xAE\xAF");
}

TEST(GraphicToken, AFailedWriteAndNoStreamAreReported) {
    EXPECT_EQ(Graphic_Token_Write(nullptr, "x"), 1);
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(Graphic_Token_Write(read_only, "x"), 1);
    std::fclose(read_only);
}

}  // namespace
