// TXB text blocks written to and read from a real file, compared byte for
// byte, and the buffer helpers of the text boxes.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/text_block.h"

namespace {

// The bytes a writer puts into a file.
std::string Written(const char* text) {
    // The temporary file is a binary update stream, so bytes such as 0xAE and the newlines come
    // back exactly as they were written.
    FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Write_TXB_Block(f, text), 0);
    // An update stream needs a positioning call between writing and reading; rewind is that call
    // and also puts the reading at byte 0.
    std::rewind(f);
    std::string bytes;
    // The variable c is an int because EOF must stay distinct from a 0xFF byte.
    for (int c; (c = std::fgetc(f)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}

// What the reader gives for the bytes; "(null)" for null.
std::string Read_Back(const std::string& bytes, std::string* rest = nullptr) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    char* text = Read_TXB_Block(f);
    // The text is copied before Free_Text gives the reader's buffer back. A null result becomes
    // the marker and still goes to Free_Text, which ignores null.
    std::string got = text ? std::string(text) : "(null)";
    Free_Text(text);
    // Collects what the reader left unread, from its stopping position to the end of the file, so
    // this has to happen before the file is closed.
    if (rest) {
        rest->clear();
        for (int c; (c = std::fgetc(f)) != EOF;) *rest += static_cast<char>(c);
    }
    std::fclose(f);
    return got;
}

TEST(TxbBlock, WritesTheHeaderAndChunksByteForByte) {
    struct Case { const char* what; const char* text; std::string bytes; };
    // The table keeps only c_str() pointers to these strings, so they must live as long as the
    // table does.
    const std::string a100(100, 'a');
    const std::string a101(101, 'a');
    const std::string a250(250, 'x');
    // The literals are split after each \xAE because a hex escape swallows every hex digit that
    // follows: "\xAEab" would be one escape, not a byte and two letters.
    const Case cases[] = {
        {"a newline is 0x01", "ab\nc", std::string("TXB4\n\xAE" "ab\x01" "c\xAF\n")},
        {"empty text", "", "TXB0\n"},
        {"no text", nullptr, "TXB0\n"},
        {"100 characters: one chunk", a100.c_str(), "TXB100\n\xAE" + a100 + "\xAF\n"},
        {"101 characters: 100 and 1", a101.c_str(), "TXB101\n\xAE" + a100 + "\xAF\n\xAE" "a\xAF\n"},
        {"250 characters: 100, 100, 50", a250.c_str(),
         "TXB250\n\xAE" + a250.substr(0, 100) + "\xAF\n\xAE" + a250.substr(0, 100) + "\xAF\n\xAE" +
             a250.substr(0, 50) + "\xAF\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Written(c.text), c.bytes);
    }
}

TEST(TxbBlock, ReadsBackWhatWasWritten) {
    // 150 + 1 + 120 + 1 = 272 characters make chunks of 100, 100 and 72, with the first newline in
    // the middle of the second chunk. An empty text would not come back: it is written as TXB0,
    // which reads as null.
    const std::string long_text = std::string(150, 'q') + "\n" + std::string(120, 'r') + "\n";
    for (const std::string& text : {std::string("ab\nc"), std::string("x"), std::string(100, 'a'),
                                    std::string(101, 'a'), long_text, std::string("\n\n")}) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(Read_Back(Written(text.c_str())), text);
    }
}

TEST(TxbBlock, ReaderFailuresAndShortFiles) {
    struct Case { const char* what; std::string bytes; std::string want; };
    // The declared length is an upper limit, not a promise. With TXB4 and the chunks "ab" and
    // "cdef", two characters are taken from the first and only two more fit from the second,
    // giving "abcd"; a file that ends early gives what was read so far.
    const Case cases[] = {
        {"length 0 reads as null", "TXB0\n", "(null)"},
        {"negative length", "TXB-3\n\xAE" "abc\xAF\n", "(null)"},
        {"no T", "XXB4\n", "(null)"},
        {"no number", "TXBx\n", "(null)"},
        {"blanks and newlines before the header", "  \n\n TXB2\n\xAE" "hi\xAF\n", "hi"},
        {"file ends inside the chunks", "TXB150\n\xAE" "abc\xAF\n", "abc"},
        {"file ends inside a chunk", "TXB10\n\xAE" "abc", "abc"},
        {"a chunk beyond the declared length is cut", "TXB3\n\xAE" "abcdef\xAF\n", "abc"},
        {"a second chunk beyond the length is cut", "TXB4\n\xAE" "ab\xAF\n\xAE" "cdef\xAF\n", "abcd"},
        {"a missing opening byte ends the text", "TXB6\n\xAE" "ab\xAF\nzz", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Back(c.bytes), c.want);
    }
}

TEST(TxbBlock, TheReaderStopsBehindItsBlock) {
    std::string rest;
    EXPECT_EQ(Read_Back("TXB2\n\xAE" "ok\xAF\nnext line\n", &rest), "ok");
    // The newline behind the closing byte stays in the file. A following block can still be read,
    // since blanks and newlines before a header are skipped.
    EXPECT_EQ(rest, "\nnext line\n");
}

TEST(TextBuffers, AllocTextCopyIsZeroFilledBehindTheText) {
    struct Case { const char* what; const char* text; int n; std::string want; };
    const Case cases[] = {
        {"shorter text", "abc", 10, "abc"},
        {"cut at n", "abcdef", 4, "abcd"},
        {"no text: a newline", nullptr, 5, "\n"},
        {"no text, n 0: empty", nullptr, 0, ""},
        {"negative n counts as 0", "abc", -2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char* copy = Alloc_Text_Copy(c.text, c.n);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::string(copy), c.want);
        const int n = c.n > 0 ? c.n : 0;
        // The end is inclusive because the buffer has n + 1 bytes. For "abc" with n = 10 this
        // checks copy[3] to copy[10]; for the cut text with n = 4 only the terminator copy[4].
        for (int i = static_cast<int>(c.want.size()); i <= n; ++i) EXPECT_EQ(copy[i], '\0') << i;
        Free_Text(copy);
    }
}

TEST(TextBuffers, TextSizeCountsTheTerminator) {
    // Null counts 0 bytes, while an empty text still needs one for its terminator.
    EXPECT_EQ(Text_Size(nullptr), 0);
    EXPECT_EQ(Text_Size(""), 1);
    EXPECT_EQ(Text_Size("abc"), 4);
    Free_Text(nullptr);  // ignored
}

}  // namespace
