// Text-file tokens: delimited names, enclosed strings, keyword lines,
// bounded lines, trimming copies and the stdio table.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/stdio_table.h"
#include "base/text_tokens.h"
#include "support/platform_fixtures.h"

namespace {

FILE* Text(const std::string& content) {
    FILE* f = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), f);
    std::rewind(f);
    return f;
}

std::string Rest(FILE* f) {
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF) s += static_cast<char>(c);
    return s;
}

TEST(DelimitedName, SkipsBlanksAndReadsToClosingByte) {
    FILE* f = Text(" \n\t\xAE" "HEA 200\xAF" " rest");
    char name[100];
    EXPECT_EQ(Read_Delimited_Name(f, name), 7);
    EXPECT_STREQ(name, "HEA 200");
    EXPECT_EQ(Rest(f), " rest");
    std::fclose(f);

    f = Text("\xAE" "offen");  // no closing byte: as far as it goes
    EXPECT_EQ(Read_Delimited_Name(f, name), 5);
    EXPECT_STREQ(name, "offen");
    std::fclose(f);
}

TEST(DelimitedName, LongNameIsCutAndSkippedToItsEnd) {
    const std::string long_name(150, 'n');
    FILE* f = Text("\xAE" + long_name + "\xAF" "\xAE" "next\xAF");
    char name[100];
    EXPECT_EQ(Read_Delimited_Name(f, name), 99);
    EXPECT_EQ(std::string(name), std::string(99, 'n'));
    EXPECT_EQ(Read_Delimited_Name(f, name), 4);
    EXPECT_STREQ(name, "next");
    std::fclose(f);
}

TEST(DelimitedName, OtherByteIsConsumedAndGivesEmptyName) {
    FILE* f = Text("  xyz");
    char name[100] = "old";
    EXPECT_EQ(Read_Delimited_Name(f, name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Rest(f), "yz");
    std::fclose(f);
    EXPECT_EQ(Read_Delimited_Name(nullptr, name), 0);
}

TEST(DelimitedName, WriterEnclosesText) {
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    EXPECT_EQ(Write_Delimited_Name(f, "S 355"), 0);
    EXPECT_EQ(Write_Delimited_Name(f, nullptr), 0);
    EXPECT_EQ(Write_Enclosed_String(f, "a b", '"', '"'), 0);
    EXPECT_EQ(Write_Enclosed_String(f, nullptr, '[', ']'), 0);
    std::fclose(f);
    EXPECT_EQ(std::string(data, size), "\xAES 355\xAF\xAE\xAF\"a b\"[]");
    std::free(data);
    EXPECT_EQ(Write_Delimited_Name(nullptr, "x"), 1);
    EXPECT_EQ(Write_Enclosed_String(nullptr, "x", '"', '"'), 1);
}

TEST(EnclosedString, StoresWhatFitsAndSkipsTheRest) {
    FILE* f = Text("  \"abcdef\" next");
    char buffer[4];
    EXPECT_EQ(Read_Enclosed_String(f, buffer, 4, '"', '"'), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(Rest(f), " next");
    std::fclose(f);

    f = Text("x(a)");
    char big[16];
    EXPECT_EQ(Read_Enclosed_String(f, big, 16, '(', ')'), 0);
    EXPECT_STREQ(big, "");
    std::fclose(f);
    EXPECT_EQ(Read_Enclosed_String(nullptr, big, 16, '(', ')'), -1);
    EXPECT_EQ(Read_Enclosed_String(stdin, big, 0, '(', ')'), -1);
}

TEST(TrimPad, CopiesTrimsAndPads) {
    char buffer[8];
    EXPECT_EQ(Copy_Trim_Pad("  ab ", buffer, 8, 1 | 2 | 4), 7);
    EXPECT_EQ(std::string(buffer), "ab     ");
    EXPECT_EQ(Copy_Trim_Pad("  ab ", buffer, 8, 1), 3);
    EXPECT_EQ(std::string(buffer), "ab ");
    EXPECT_EQ(Copy_Trim_Pad("abcdefghijk", buffer, 8, 0), 7);
    EXPECT_EQ(std::string(buffer), "abcdefg");
    EXPECT_EQ(Copy_Trim_Pad(nullptr, buffer, 8, 4), 7);
    EXPECT_EQ(std::string(buffer), "       ");
    EXPECT_EQ(Copy_Trim_Pad("x", nullptr, 8, 0), 0);
    EXPECT_EQ(Copy_Trim_Pad("x", buffer, 0, 0), 0);

    char text[] = "\t a b \r\n";
    EXPECT_EQ(Trim_Text_Ends(text, 3), 3);
    EXPECT_STREQ(text, "a b");
    char plain[] = "  x";
    EXPECT_EQ(Trim_Text_Ends(plain, 0), 3);
    EXPECT_EQ(Trim_Text_Ends(nullptr, 3), 0);
}

TEST(KeywordLine, FindsLinesBeginningWithKeyword) {
    FILE* f = Text("#EO\n#EOC\nnach\n#EOC und mehr\nzuletzt\n");
    EXPECT_EQ(Seek_Keyword_Line(f, "#EOC", 1), 1);
    EXPECT_EQ(Rest(f).substr(0, 5), "nach\n");
    std::rewind(f);
    EXPECT_EQ(Seek_Keyword_Line(f, "#EOC", 0), 1);
    EXPECT_EQ(Seek_Keyword_Line(f, "#EOC", 0), 1);  // a line that continues after it
    EXPECT_EQ(Rest(f), "zuletzt\n");
    EXPECT_EQ(Seek_Keyword_Line(f, "#EOC", 0), 0);
    EXPECT_EQ(Seek_Keyword_Line(f, "#EOC", 1), 1);  // rewound first
    EXPECT_EQ(Seek_Keyword_Line(f, "", 1), 0);
    EXPECT_EQ(Seek_Keyword_Line(nullptr, "#EOC", 1), 0);
    std::fclose(f);

    // A keyword line of any length, and a last line without newline.
    f = Text(std::string(5000, 'x') + "\nOBJECT");
    EXPECT_EQ(Seek_Keyword_Line(f, "OBJECT", 1), 1);
    std::fclose(f);

    // Only the first 100 characters of a keyword count.
    const std::string key(100, 'k');
    f = Text(key + "\n");
    EXPECT_EQ(Seek_Keyword_Line(f, (key + "zzz").c_str(), 1), 1);
    std::fclose(f);
}

TEST(Lines, SkipAndBoundedRead) {
    FILE* f = Text("abc def\n \t\n xy\nlonger line\nlast");
    Skip_Rest_Of_Line(f);
    EXPECT_EQ(Skip_Blank_Chars(f), 'x');
    char buffer[5];
    EXPECT_EQ(Read_Line_Bounded(f, buffer, 5), 2);
    EXPECT_STREQ(buffer, "y");
    EXPECT_EQ(Read_Line_Bounded(f, buffer, 5), 5);
    EXPECT_STREQ(buffer, "long");
    EXPECT_EQ(Read_Line_Bounded(f, buffer, 5), 5);
    EXPECT_STREQ(buffer, "last");
    EXPECT_EQ(Read_Line_Bounded(f, buffer, 5), 1);  // end of the file
    EXPECT_EQ(Skip_Blank_Chars(f), EOF);
    std::fclose(f);
    EXPECT_EQ(Read_Line_Bounded(nullptr, buffer, 5), 1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Read_Line_Bounded(nullptr, nullptr, 5), -1);
}

// Every entry of the table does the work of the runtime function of its
// place: one file written, read back and positioned through the table only.
TEST(StdioTable, EveryEntryDoesTheWorkOfItsFunction) {
    EXPECT_EQ(Program_Stdio_Table.count, 18);
    Install_Stdio_Fct_Table();
    ASSERT_EQ(KSV_STDIO_FCT, &Program_Stdio_Table);
    const KSVStdioTable& t = *KSV_STDIO_FCT;
    platform_test::TempFolder folder;
    const std::string path = folder.file("table.txt");

    FILE* out = t.fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(t.fprintf(out, "%d-%s\n", 7, "x"), 4);
    EXPECT_GE(t.fputs("zeile\n", out), 0);
    EXPECT_EQ(t.fputc('!', out), '!');
    EXPECT_EQ(t.fwrite("ab", 1, 2, out), 2u);
    EXPECT_EQ(t.ferror(out), 0);
    EXPECT_EQ(t.fclose(out), 0);
    EXPECT_EQ(platform_test::File_Content(path), "7-x\nzeile\n!ab");

    FILE* in = t.fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    int number = 0;
    char word[8] = "";
    EXPECT_EQ(t.fscanf(in, "%d-%7s", &number, word), 2);
    EXPECT_EQ(number, 7);
    EXPECT_STREQ(word, "x");
    EXPECT_EQ(t.fgetc(in), '\n');
    EXPECT_EQ(t.ftell(in), 4);
    fpos_t mark;
    ASSERT_EQ(t.fgetpos(in, &mark), 0);
    char line[16];
    ASSERT_NE(t.fgets(line, sizeof line, in), nullptr);
    EXPECT_STREQ(line, "zeile\n");
    ASSERT_EQ(t.fsetpos(in, &mark), 0);
    EXPECT_EQ(t.fgetc(in), 'z');
    EXPECT_EQ(t.ungetc('Z', in), 'Z');
    EXPECT_EQ(t.fgetc(in), 'Z');
    ASSERT_EQ(t.fseek(in, -2, SEEK_END), 0);
    char tail[3] = "";
    EXPECT_EQ(t.fread(tail, 1, 2, in), 2u);
    EXPECT_STREQ(tail, "ab");
    EXPECT_EQ(t.fclose(in), 0);

    EXPECT_EQ(t.sscanf("12 34", "%d %d", &number, &number), 2);
    EXPECT_EQ(number, 34);
    EXPECT_EQ(t.sprintf(line, "%03d|%s", 5, "q"), 5);
    EXPECT_STREQ(line, "005|q");
}

}  // namespace
