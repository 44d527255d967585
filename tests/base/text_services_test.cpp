// The text services: trimmed and padded copies at their length limit, the
// exchange of blanks and question marks, the seven German letters between
// the two code pages and into HTML, and the names between 0xAE and 0xAF in
// text files, read with a delimiter missing.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/text_services.h"

namespace {

const std::string k511(511, 'x');
const std::string k512(512, 'x');

// A stream holding the bytes, read from the start.
class Stream {
public:
    explicit Stream(const std::string& bytes) : file_(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), file_);
        std::rewind(file_);
    }
    ~Stream() { std::fclose(file_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    FILE* get() const { return file_; }
    // What was written since the start.
    std::string written() const {
        std::fflush(file_);
        std::string out(static_cast<size_t>(std::ftell(file_)), '\0');
        std::rewind(file_);
        if (!out.empty()) {
            EXPECT_EQ(std::fread(out.data(), 1, out.size(), file_), out.size());
        }
        return out;
    }

private:
    FILE* file_;
};

TEST(TextServices, TrimmedCopiesAndLengths) {
    struct Case {
        const char* what;
        const char* text;
        std::string trimmed;
        int trimmed_length;
    };
    const std::string blanks_then_511 = "   " + k511;
    const std::string x512_then_blank = k512 + " ";
    const Case cases[] = {
        {"blanks only", "    ", "", 0},
        {"empty", "", "", 0},
        {"none", nullptr, "", 0},
        {"blanks at both ends, one inside", "  IPE 300  ", "IPE 300", 9},
        {"a tab is no blank", "\tIPE\t ", "\tIPE\t", 5},
        {"511 characters whole", k511.c_str(), k511, 511},
        {"512 characters cut to 511", k512.c_str(), k511, 512},
        {"leading blanks do not count against the 511", blanks_then_511.c_str(), k511, 514},
        {"a trailing blank behind 512 characters", x512_then_blank.c_str(), k511, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Trim_Blanks(c.text), c.trimmed);
        EXPECT_EQ(Trimmed_Length(c.text), c.trimmed_length);
    }
}

TEST(TextServices, PaddedCopies) {
    struct Case {
        const char* what;
        const char* text;
        int n;
        std::string want;
    };
    const Case cases[] = {
        {"padded", "abc", 6, "abc   "},
        {"cut", "abc", 2, "ab"},
        {"empty", "", 3, "   "},
        {"none", nullptr, 2, "  "},
        {"a negative length", "abc", -1, ""},
        {"at most 511", k512.c_str(), 600, k511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Pad_Blanks(c.text, c.n), c.want);
    }
}

TEST(TextServices, BlanksAndQuestionMarksChangePlaces) {
    struct Case {
        const char* what;
        std::string text, with_marks, back;
    };
    const Case cases[] = {
        {"blanks inside and at the end", "HE 200 A  ", "HE?200?A??", "HE 200 A  "},
        {"a question mark becomes a blank on the way back", "Wer?", "Wer?", "Wer "},
        {"blanks only", "   ", "???", "   "},
        {"empty", "", "", ""},
        {"512 characters", k512, k512, k512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        EXPECT_EQ(Blanks_To_Question_Marks(text.data()), static_cast<int>(c.text.size()));
        EXPECT_EQ(text, c.with_marks);
        EXPECT_EQ(Question_Marks_To_Blanks(text.data()), static_cast<int>(c.text.size()));
        EXPECT_EQ(text, c.back);
    }
    EXPECT_EQ(Blanks_To_Question_Marks(nullptr), 0);
    EXPECT_EQ(Question_Marks_To_Blanks(nullptr), 0);
}

TEST(TextServices, UmlautsBetweenTheCodePages) {
    struct Case {
        const char* what;
        std::string ansi, oem;
    };
    const Case cases[] = {
        // code page 1252: C4 D6 DC E4 F6 FC DF; code page 850: 8E 99 9A 84 94 81 E1
        {"every letter", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", cp850("ÄÖÜäöüß")},
        {"between plain letters", "Tr\xE4ger Gr\xF6\xDF" "e", cp850("Träger Größe")},
        {"blanks only", "  ", "  "},
        {"empty", "", ""},
        {"511 characters", k511, k511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ansi_To_Oem_Umlauts(c.ansi.c_str()), c.oem);
        EXPECT_EQ(Oem_To_Ansi_Umlauts(c.oem.c_str()), c.ansi);
    }
    // Only the seven letters change: é is 0xE9 in code page 1252 and 0x82 in
    // code page 850, and stays as it is either way.
    EXPECT_STREQ(Ansi_To_Oem_Umlauts("caf\xE9"), "caf\xE9");
    EXPECT_STREQ(Oem_To_Ansi_Umlauts("caf\x82"), "caf\x82");
    EXPECT_EQ(Ansi_To_Oem_Umlauts(k512.c_str()), k511);
    EXPECT_EQ(Oem_To_Ansi_Umlauts(k512.c_str()), k511);
    EXPECT_STREQ(Ansi_To_Oem_Umlauts(nullptr), "");
}

TEST(TextServices, UmlautsAsHtmlReferences) {
    struct Case {
        const char* what;
        std::string text, want;
    };
    const Case cases[] = {
        {"every letter", cp850("ÄÖÜäöüß"), "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;"},
        {"a word", cp850("Schnittgrößen"), "Schnittgr&ouml;&szlig;en"},
        {"empty", "", ""},
        // The copy stops as soon as it is longer than 503 characters.
        {"a reference after 503 characters is still written", std::string(503, 'x') + cp850("ää"),
         std::string(503, 'x') + "&auml;"},
        {"nothing after 504 characters", std::string(504, 'x') + cp850("ä"), std::string(504, 'x')},
        {"512 characters", k512, std::string(504, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Umlauts_To_Html(c.text.c_str()), c.want);
    }
}

TEST(TextServices, ApostrophesBecomeAcuteAccents) {
    EXPECT_STREQ(Quote_To_Acute("Tr'ger'"), "Tr\xB4ger\xB4");
    EXPECT_STREQ(Quote_To_Acute(""), "");
    EXPECT_EQ(Quote_To_Acute(std::string(512, '\'').c_str()), std::string(511, '\xB4'));
}

TEST(TextServices, SkipBlanksReturnsTheNextOtherCharacter) {
    Stream s(" \t\n x");
    EXPECT_EQ(Skip_Blanks(s.get()), 'x');
    EXPECT_EQ(Skip_Blanks(s.get()), EOF);
    EXPECT_EQ(Skip_Blanks(nullptr), EOF);
}

TEST(TextServices, DelimitedStrings) {
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        std::string text;
    };
    const Case cases[] = {
        {"after blanks, tabs and line ends", " \t\n\r\n\xAE" "Feld 1\xAF", 6, "Feld 1"},
        {"empty", "\xAE\xAF", 0, ""},
        {"the opening byte missing", "Feld\xAF", -1, ""},
        {"the closing byte missing: up to the end", "\xAE" "Feld", 4, "Feld"},
        {"longer than 255: cut", "\xAE" + std::string(300, 'y') + "\xAF", 255, std::string(255, 'y')},
        {"the end of the file", "  ", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stream s(c.bytes);
        char buffer[kDelimitedStringMax + 1] = "old";
        EXPECT_EQ(Read_Delimited_String(s.get(), buffer), c.result);
        EXPECT_EQ(buffer, c.text);
    }
    // The rest of a long string is skipped up to its closing byte.
    Stream s("\xAE" + std::string(300, 'y') + "\xAF \xAEzwei\xAF");
    char buffer[kDelimitedStringMax + 1];
    Read_Delimited_String(s.get(), buffer);
    EXPECT_EQ(Read_Delimited_String(s.get(), buffer), 4);
    EXPECT_STREQ(buffer, "zwei");
    EXPECT_EQ(Read_Delimited_String(nullptr, buffer), -1);
}

TEST(TextServices, ScannedNames) {
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        std::string name;  // when read
    };
    const Case cases[] = {
        {"after white space", "\n  \xAEHEB 200\xAF rest", 0, "HEB 200"},
        {"100 characters", "\xAE" + std::string(100, 'n') + "\xAF", 0, std::string(100, 'n')},
        {"101 characters: the closing byte is not where it must be", "\xAE" + std::string(101, 'n') + "\xAF", 1, ""},
        {"the opening byte missing", "HEB 200\xAF", 1, ""},
        {"the closing byte missing", "\xAEHEB 200", 1, ""},
        {"an empty name", "\xAE\xAF", 1, ""},
        {"the end of the file", "", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stream s(c.bytes);
        char buffer[kScannedNameMax + 1] = "";
        EXPECT_EQ(Scan_Delimited_Name(s.get(), buffer), c.result);
        if (c.result == 0) {
            EXPECT_EQ(buffer, c.name);
        }
    }
    char buffer[kScannedNameMax + 1];
    EXPECT_EQ(Scan_Delimited_Name(nullptr, buffer), 1);
    Stream s("\xAEx\xAF");
    EXPECT_EQ(Scan_Delimited_Name(s.get(), nullptr), 1);
}

TEST(TextServices, PrintedNamesReadBack) {
    Stream s("");
    EXPECT_EQ(Print_Delimited_Name(s.get(), "IPE 300"), 0);
    EXPECT_EQ(Print_Delimited_Name(s.get(), ""), 0);
    EXPECT_EQ(s.written(), "\xAEIPE 300\xAF\n\xAE\xAF\n");
    std::rewind(s.get());
    char buffer[kScannedNameMax + 1];
    EXPECT_EQ(Scan_Delimited_Name(s.get(), buffer), 0);
    EXPECT_STREQ(buffer, "IPE 300");

    EXPECT_EQ(Print_Delimited_Name(s.get(), nullptr), 1);
    EXPECT_EQ(Print_Delimited_Name(nullptr, "IPE 300"), 1);
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(Print_Delimited_Name(read_only, "IPE 300"), 1) << "a failed write";
    std::fclose(read_only);
}

}  // namespace
