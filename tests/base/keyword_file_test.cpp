// Keyword number files: the "#S" section reader with its records, names,
// section ends and bounds.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/keyword_file.h"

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

struct Section {
    int result = -1;
    int count = -7;
    std::vector<double> values;
    std::vector<char> names;
    std::string rest;
    std::string Name(int r) const { return std::string(&names[static_cast<size_t>(r) * 41]); }
};

// Reads the "#S" section of the text with room for `records` records of n
// values (stride n + 1) and names of 41 bytes.
Section Read(const std::string& text, int n, int records = 100, bool with_names = true) {
    Section s;
    s.values.assign(static_cast<size_t>(records) * (n + 1), -99.0);
    s.names.assign(static_cast<size_t>(records) * 41, 'X');
    FILE* f = Text(text);
    s.result = Read_Keyword_Section(f, s.values.data(), n, n + 1, records * (n + 1), with_names ? s.names.data() : nullptr,
                                    41, 'S', &s.count);
    s.rest = Rest(f);
    std::fclose(f);
    return s;
}

TEST(KeywordSection, RecordRunsOverLinesAndTakesTheRestAsName) {
    // Four values: "1,5;2 3" completes nothing, "4 Name" the record.
    const Section s = Read("#S\n1,5;2 3\n4 Name\n", 4);
    EXPECT_EQ(s.result, 1);
    ASSERT_EQ(s.count, 1);
    EXPECT_DOUBLE_EQ(s.values[0], 1.5);
    EXPECT_DOUBLE_EQ(s.values[1], 2.0);
    EXPECT_DOUBLE_EQ(s.values[2], 3.0);
    EXPECT_DOUBLE_EQ(s.values[3], 4.0);
    EXPECT_EQ(s.Name(0), "Name");
}

TEST(KeywordSection, WhereTheSectionEnds) {
    struct Case {
        const char* what;
        const char* text;
        int count;
        const char* rest;  // where the stream stands afterwards
    };
    const Case cases[] = {
        {"a following #T line stops at its start", "#S\n1 2 a\n3 4 b\n#T\n5 6\n", 2, "#T\n5 6\n"},
        {"a second #S line ends the reading", "#S\n1 2\n#S\n3 4\n", 1, "#S\n3 4\n"},
        {"values before the first # line are not read", "7 8 x\n#S\n1 2\n", 1, ""},
        {"another section first is skipped", "#T\n9 9\n#S\n1 2\n", 1, ""},
        {"an empty line begins the section", "#S\n\n#T\n", 0, "#T\n"},
        {"a token that is not a number ends at once", "#S\n1 2\n3 x 4\n5 6\n", 1, "5 6\n"},
        {"a value that is not finite is no number", "#S\n1 2\ninf 2\n", 1, ""},
        {"an incomplete last record is not counted", "#S\n1 2\n3\n", 1, ""},
        {"a number with trailing letters is no number", "#S\n1 2\n150kN 3\n", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Section s = Read(c.text, 2);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.result, c.count > 0 ? 1 : 0);
        EXPECT_EQ(s.rest, c.rest);
    }
}

TEST(KeywordSection, RefusedArgumentsLeaveTheCount) {
    struct Case {
        const char* what;
        int n;
        int capacity;
        int count;  // afterwards
    };
    const Case cases[] = {
        {"21 values", 21, 1000, 5},
        {"0 values", 0, 1000, 5},
        {"values not below the capacity: count 0", 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> values(1000);
        FILE* f = Text("#S\n1 2 3\n");
        int count = 5;
        EXPECT_EQ(Read_Keyword_Section(f, values.data(), c.n, c.n, c.capacity, nullptr, 0, 'S', &count), 0);
        EXPECT_EQ(count, c.count);
        std::fclose(f);
    }
    int count = 5;
    double v[4];
    EXPECT_EQ(Read_Keyword_Section(nullptr, v, 2, 2, 4, nullptr, 0, 'S', &count), 0);
    EXPECT_EQ(count, 5);
}

TEST(KeywordSection, WithoutNamesFurtherValuesStartTheNextRecord) {
    const Section s = Read("#S\n1 2 3 4 5\n", 2, 100, false);
    EXPECT_EQ(s.count, 2);
    EXPECT_DOUBLE_EQ(s.values[0], 1);
    EXPECT_DOUBLE_EQ(s.values[1], 2);
    EXPECT_DOUBLE_EQ(s.values[3], 3);  // stride 3
    EXPECT_DOUBLE_EQ(s.values[4], 4);
    // With names the rest of the line is the name: "3 4 5" names the first
    // record and is not read for values.
    const Section named = Read("#S\n1 2 ; 3 4 5\n", 2);
    EXPECT_EQ(named.count, 1);
    EXPECT_EQ(named.Name(0), "3 4 5");
}

TEST(KeywordSection, NameIsCutToItsSlot) {
    const std::string long_name(60, 'n');
    const Section s = Read("#S\n1 2 " + long_name + "\n3 4\n", 2);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.Name(0), std::string(40, 'n'));
    EXPECT_EQ(s.Name(1), "");
    EXPECT_EQ(s.names[40], '\0');
}

TEST(KeywordSection, StopsOneRecordShortOfTheCapacity) {
    // Room for 3 records of 2 values (stride 2, capacity 6): the reader
    // fills 2, never touches the third, and leaves the stream behind them.
    std::string text = "#S\n";
    for (int i = 0; i < 10; ++i) text += std::to_string(i) + " " + std::to_string(i) + "\n";
    std::vector<double> values(6, -99.0);
    FILE* f = Text(text);
    int count = -1;
    EXPECT_EQ(Read_Keyword_Section(f, values.data(), 2, 2, 6, nullptr, 0, 'S', &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(values[3], 1.0);
    EXPECT_DOUBLE_EQ(values[4], -99.0);
    EXPECT_EQ(Rest(f), "2 2\n3 3\n4 4\n5 5\n6 6\n7 7\n8 8\n9 9\n");
    std::fclose(f);
}

TEST(KeywordSection, LongLinesAreReadInPieces) {
    // A line of 300 characters: its first 255 are one piece, the rest the
    // next; a number split at the seam becomes two numbers.
    std::string line(250, ' ');
    line += "12345678";  // characters 251 to 258: "12345" ends the first piece
    const Section s = Read("#S\n" + line + "\n", 2, 100, false);
    EXPECT_EQ(s.count, 1);
    EXPECT_DOUBLE_EQ(s.values[0], 12345);
    EXPECT_DOUBLE_EQ(s.values[1], 678);
}

}  // namespace
