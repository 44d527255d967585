// Bytes of a file quoted in a message: each one the terminal would act on or
// show as nothing is written as an escape, so the message shows what the
// file holds.

#include <gtest/gtest.h>

#include <string>

#include "base/shown_text.h"

namespace {

TEST(ShownText, EveryByteTheTerminalWouldHideIsEscaped) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text", "POS1_01.INP 5", "POS1_01.INP 5"},
        {"control bytes", "a\tb\r\n\x1b[2J\x7f", "a\\tb\\r\\n\\x1b[2J\\x7f"},
        {"a byte-order mark", "\xef\xbb\xbf 5", "\\xef\\xbb\\xbf 5"},
        {"a zero-width space", "1\xe2\x80\x8b" "0", "1\\xe2\\x80\\x8b0"},
        {"a turn of the writing direction", "\xe2\x80\xae" "abc", "\\xe2\\x80\\xaeabc"},
        {"a C1 control", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
        {"a no-break space", "1\xc2\xa0" "0", "1\\xc2\\xa00"},
        {"a letter of the code page 850 (no UTF-8)", "Tr\x84ger", "Tr\\x84ger"},
        {"a broken sequence", "\xe2\x80", "\\xe2\\x80"},
        {"an overlong form of '/'", "\xc0\xaf", "\\xc0\\xaf"},
        {"a UTF-8 letter stays", "/home/m\xc3\xbcller/POS1", "/home/m\xc3\xbcller/POS1"},
        {"a UTF-8 sign stays", "\xe2\x89\xa4 1", "\xe2\x89\xa4 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown_Text(c.text), c.shown) << c.what;
}

}  // namespace
