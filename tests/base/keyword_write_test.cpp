// The writing side of keyword number files: a section from columns, the
// column reader, the ring-section template read back, and the bounded line
// reader.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/keyword_file.h"

namespace {

// A temporary stream and what was written into it.
class Stream {
public:
    Stream() : f_(std::tmpfile()) {}
    ~Stream() {
        if (f_) std::fclose(f_);
    }
    FILE* get() const { return f_; }
    std::string Text() {
        std::fflush(f_);
        std::rewind(f_);
        std::string s;
        for (int ch; (ch = std::fgetc(f_)) != EOF;) s += static_cast<char>(ch);
        return s;
    }
    void Put(const std::string& s) {
        std::fputs(s.c_str(), f_);
        std::rewind(f_);
    }

private:
    FILE* f_;
};

TEST(KeywordWrite, ASectionFromColumns) {
    const double a[3] = {1.5, 2.25, -3}, b[2] = {3, 4};
    {
        Stream s;
        EXPECT_EQ(Write_Keyword_Section(s.get(), a, nullptr, nullptr, 1, 3, "Werte"), 1);
        EXPECT_EQ(s.Text(), "#Werte\n 1.500000\n 2.250000\n -3.000000\n\n");
    }
    {
        Stream s;
        EXPECT_EQ(Write_Keyword_Section(s.get(), a, b, nullptr, 2, 2, "P"), 1);
        EXPECT_EQ(s.Text(), "#P\n 1.500000 3.000000\n 2.250000 4.000000\n\n");
    }
    {
        Stream s;
        EXPECT_EQ(Write_Keyword_Section(s.get(), nullptr, nullptr, nullptr, 3, 0, "Leer"), 1);
        EXPECT_EQ(s.Text(), "#Leer\n\n");
    }
    // Refused, nothing written: no stream, no columns for the rows, per_row
    // outside 1 to 3, more values than one call may write.
    EXPECT_EQ(Write_Keyword_Section(nullptr, a, b, nullptr, 2, 2, "P"), 0);
    for (int per_row : {0, 4, -1}) {
        Stream s;
        EXPECT_EQ(Write_Keyword_Section(s.get(), a, a, a, per_row, 1, "P"), 0) << per_row;
        EXPECT_EQ(s.Text(), "");
    }
    std::vector<double> many(kKeywordColumnMax + 1, 1.0);
    Stream big;
    EXPECT_EQ(Write_Keyword_Section(big.get(), many.data(), nullptr, nullptr, 1, kKeywordColumnMax + 1, "X"), 0);
    EXPECT_EQ(big.Text(), "");
    Stream just;
    EXPECT_EQ(Write_Keyword_Section(just.get(), many.data(), nullptr, nullptr, 1, kKeywordColumnMax, "X"), 1);
}

TEST(KeywordWrite, ColumnsReadBackTheFirstThreeValuesOfEachRecord) {
    Stream s;
    s.Put("#A\n1 2 3 4 5\n6 7 8 9 10\n\n");
    double a[4] = {}, b[4] = {}, c[4] = {};
    int rows = -1;
    EXPECT_EQ(Read_Keyword_Columns(s.get(), a, b, c, 5, &rows, 4, 'A'), 1);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(a[1], 6.0);
    EXPECT_EQ(b[1], 7.0);
    EXPECT_EQ(c[1], 8.0);
    // A capacity beyond what one call reads is clipped, not overrun.
    std::rewind(s.get());
    std::vector<double> big(kKeywordColumnMax);
    EXPECT_EQ(Read_Keyword_Columns(s.get(), big.data(), nullptr, nullptr, 1, &rows, 1000000, 'A'), 1);
    EXPECT_EQ(rows, 10);
}

TEST(KeywordWrite, TheRingTemplateReadsBackSectionBySection) {
    // R 25, no opening, cover 4, two points a circle: the head, the boundary
    // (±25, 0), the first group (±21, 0).
    Stream s;
    EXPECT_EQ(Write_Ring_Section_Template_To(s.get(), 25, 0, 4, 3, 0, 2), 1);
    const std::string text = s.Text();
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        lines.push_back(text.substr(from, at - from));
    }
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "#Kommentar");
    EXPECT_NE(lines[3].find("k\xF6nnen"), std::string::npos);
    EXPECT_NE(lines[4].find("n\xE4" "chsten"), std::string::npos);
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)");
    EXPECT_EQ(lines[7], " 25.000000 0.000000");
    EXPECT_EQ(lines[8], " -25.000000 0.000000");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)");
    EXPECT_EQ(lines[11], " 21.000000 0.000000");
    EXPECT_EQ(lines[12], " -21.000000 0.000000");
    EXPECT_EQ(lines[13], "");

    // With an opening and bar lines, four points a circle: the two bar
    // sections share their letter and come back one after the other.
    Stream r;
    EXPECT_EQ(Write_Ring_Section_Template_To(r.get(), 30, 10, 5, 2, 1, 4), 1);
    std::rewind(r.get());
    double y[8], z[8];
    int n = 0;
    EXPECT_EQ(Read_Keyword_Columns(r.get(), y, z, nullptr, 2, &n, 8, 'B'), 1);
    EXPECT_EQ(n, 4);
    EXPECT_NEAR(y[1], 0.0, 1e-6);
    EXPECT_NEAR(z[1], 30.0, 1e-6);  // the points go towards +z
    EXPECT_EQ(Read_Keyword_Columns(r.get(), y, z, nullptr, 2, &n, 8, 'L'), 1);
    EXPECT_NEAR(y[0], 25.0, 1e-6);
    EXPECT_EQ(Read_Keyword_Columns(r.get(), y, z, nullptr, 2, &n, 8, 'A'), 1);
    EXPECT_NEAR(y[0], 10.0, 1e-6);
    EXPECT_EQ(Read_Keyword_Columns(r.get(), y, z, nullptr, 2, &n, 8, 'L'), 1);
    EXPECT_NEAR(y[0], 12.0, 1e-6);
    EXPECT_EQ(Write_Ring_Section_Template_To(nullptr, 30, 10, 5, 2, 1, 4), 0);
}

TEST(KeywordWrite, TheBoundedLineReader) {
    Stream s;
    s.Put("abc   \nlong line\nlast");
    EXPECT_STREQ(Read_Text_Line(s.get(), 100), "abc");
    EXPECT_STREQ(Read_Text_Line(s.get(), 2), "lo");
    EXPECT_STREQ(Read_Text_Line(s.get(), 100), "ng line");
    EXPECT_STREQ(Read_Text_Line(s.get(), 100), "last");
    EXPECT_STREQ(Read_Text_Line(s.get(), 0), "");
    EXPECT_STREQ(Read_Text_Line(nullptr, 10), "");
}

}  // namespace
