// The general table writer of the printed list.

#include <string>
#include <vector>

#include "list_writer_fixture.h"
#include "support/scripted_messages.h"

namespace {

class TableWriter : public ListWriterTest {
protected:
    void TearDown() override {
        VuzTab_FreeColumns(&cols);
        ListWriterTest::TearDown();
    }

    // n columns with the defaults; column 0 is the row number.
    void Columns(int n) { VuzTab_InitColumns(n, &cols); }
    VuzTabColumn& Value(int c, const char* heading, const char* unit, int width, int decimals, const void* data) {
        VuzTabColumn& col = cols[c];
        std::snprintf(col.heading, sizeof col.heading, "%s", heading);
        std::snprintf(col.kind, sizeof col.kind, "%s", unit);
        col.width = width;
        col.decimals = decimals;
        col.data = data;
        return col;
    }
    std::string Table(int columns, int rows, int flags = 0, int selector = 0, const int* shown = nullptr,
                      const int* rule_after = nullptr) {
        cap.clear();
        VuzTabelle(cap.stream(), columns, rows, cols, shown, rule_after, selector, flags, nullptr, nullptr, 0, nullptr);
        return bytes();
    }
    // The body lines between the header lines and "#END_OF_TEXT".
    static std::vector<std::string> Lines(const std::string& out) {
        std::vector<std::string> lines;
        size_t at = 0;
        while (at < out.size()) {
            const size_t end = out.find('\n', at);
            lines.push_back(out.substr(at, end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return lines;
    }

    VuzTabColumn* cols = nullptr;
};

TEST_F(TableWriter, NumberColumnUnderItsHeadingAndUnit) {
    const double m[] = {1.5, -2.25};
    Columns(2);
    Value(1, "M", "kNm", 6, 2, m);
    // "M": lead (6 - 1) / 2 = 2.5 -> 3, ending at 5 + 3 + 1 = 9 = 5 + 6 - 2, so it is not shifted.
    EXPECT_EQ(Table(2, 2), Move("0.1000") +
                               "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n"
                               "  \xCErNr     \xCErM   \n"
                               "        \xCErkNm  \n"
                               "    1   1.50\n"
                               "    2  -2.25\n"
                               "#END_OF_TEXT\n" +
                               Move("-0.4000"));
}

TEST_F(TableWriter, LayoutLineAndRulePositions) {
    const double v[] = {1.0};
    Columns(3);
    // One column: no rule-position line, no rules.
    EXPECT_EQ(Table(1, 1, kVuzTabNoMoves | kVuzTabNoUnits), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n  \xCErNr  \n    1\n#END_OF_TEXT\n");
    // No rule after any column: the empty position line stays.
    Value(1, "A", "kN", 4, 0, v).rule_after = 0;
    cols[0].rule_after = 0;
    EXPECT_NE(Table(2, 1, kVuzTabNoMoves).find(" 1 1 -1 -1 0\n\n"), std::string::npos);
    // The rule after the last column does not count; the extended layout adds its numbers.
    cols[0].rule_after = 1;
    Value(2, "B", "kN", 4, 0, v);
    EXPECT_NE(Table(3, 1, kVuzTabNoMoves | kVuzTabExtendedLayout).find(" 1 1 -1 -1 1 0 0 0 0 0 0 0 2\n 5.000000\n"),
              std::string::npos);
}

TEST_F(TableWriter, HeadingAlignment) {
    const double v[] = {1.0};
    Columns(3);
    cols[0].width = 3;
    Value(1, "+Nr", "", 6, 0, v);
    Value(2, "-Nr", "", 6, 0, v);
    const std::vector<std::string> lines = Lines(Table(3, 1, kVuzTabNoMoves | kVuzTabNoUnits));
    // Every field is width + 1 wide: right-aligned ends at the column's edge, left-aligned starts after one blank.
    EXPECT_EQ(lines[4], " " " \xCErNr " "    \xCErNr " " \xCErNr    ");

    // A centred heading over two decimals ends two characters before the right edge.
    Columns(2);
    Value(1, "M", "", 10, 2, v);
    const std::vector<std::string> shifted = Lines(Table(2, 1, kVuzTabNoMoves | kVuzTabNoUnits));
    // Centred the lead would be (10 - 1) / 2 -> 5; it grows to 10 - 2 - 1 = 7.
    EXPECT_EQ(shifted[4], " " " \xCErNr  " "       \xCErM   ");
}

TEST_F(TableWriter, RowSelectionByCourseAndExtremes) {
    const double two[] = {1.0, 2.0};
    const double course[] = {1.0, 5.0, 3.0, 4.0, 4.0, 9.0, 2.0};  // max at 5, min at 0, turns at 1, 2, 3, 5
    Columns(2);
    Value(1, "A", "kN", 6, 1, two);
    std::string out = Table(2, 2, kVuzTabNoMoves | kVuzTabCourseRows);
    EXPECT_NE(out.find("    1    1.0\n    2    2.0\n"), std::string::npos) << out;

    Value(1, "A", "kN", 6, 1, course);
    out = Table(2, 7, kVuzTabNoMoves | kVuzTabExtremeRows);
    EXPECT_NE(out.find("    1    1.0\n    6    9.0\n#END"), std::string::npos) << out;

    // 0x10: first, last, extremes and turning points (rows 2, 3 and 6 turn; 4 and 5 lie on a flat step).
    out = Table(2, 7, kVuzTabNoMoves | kVuzTabCourseRows);
    EXPECT_NE(out.find("    1    1.0\n    2    5.0\n    3    3.0\n    6    9.0\n    7    2.0\n#END"),
              std::string::npos)
        << out;

    // A shown-rows entry 0 hides its row whatever marks it.
    const int shown[] = {1, 1, 1, 1, 1, 0, 1};
    out = Table(2, 7, kVuzTabNoMoves | kVuzTabCourseRows, 0, shown);
    EXPECT_EQ(out.find("9.0"), std::string::npos) << out;
}

TEST_F(TableWriter, SignChangesAndJumpsAgainstAReferenceColumn) {
    const double x[] = {0.0, 1.0, 1.0, 2.0, 3.0};
    const double v[] = {3.0, 2.0, 1.0, -1.0, -2.0};  // sign change between rows 2 and 3
    const double w[] = {1.0, 1.0, 4.0, 4.0, 4.0};    // jump where x stays 1
    Columns(3);
    Value(1, "x", "m", 5, 1, x);
    Value(2, "V", "kN", 5, 1, v);
    std::string out = Table(3, 5, kVuzTabNoMoves | kVuzTabCourseRows);
    EXPECT_NE(out.find("    3   1.0   1.0\n    4   2.0  -1.0\n"), std::string::npos) << out;

    Value(2, "W", "kN", 5, 1, w);
    VuzTabOptions options;
    VuzTab_InitOptions(&options, 5);
    options.flags = kVuzTabNoMoves | kVuzTabCourseRows;
    options.reference_column = 1;
    cap.clear();
    VuzTab_Write(cap.stream(), 5, 3, cols, &options);
    VuzTab_FreeOptions(&options);
    out = bytes();
    EXPECT_NE(out.find("    2   1.0   1.0\n    3   1.0   4.0\n"), std::string::npos) << out;
}

TEST_F(TableWriter, SumRowWithNotGivenValues) {
    const double a[] = {1.0, -2e100, 2.5};
    const double b[] = {1.0, 2e100, 2.0};
    Columns(3);
    Value(1, "A", "kN", 6, 2, a).sum = 1;
    Value(2, "B", "kN", 6, 2, b).sum = 1;
    const std::vector<std::string> lines = Lines(Table(3, 3, kVuzTabNoMoves));
    // "---" is left out of the sum (1 + 2.5); "n.e." makes the sum "n.e."; the row-number column carries 0xB2.
    EXPECT_EQ(lines[7], "    2    ---  n.e. ");
    EXPECT_EQ(lines[9], "    \xB2   3.50  n.e.  \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(TableWriter, EmphasisModesAndSelector) {
    const double a[] = {1.0, -5.0, 3.0};
    const double b[] = {4.0, 2.0, 7.0};
    Columns(3);
    Value(1, "A", "kN", 6, 1, a);
    Value(2, "B", "kN", 6, 1, b);
    // Selector 5 on 3 columns underlines the largest value of the table (7.0).
    std::string out = Table(3, 3, kVuzTabNoMoves, 5);
    EXPECT_NE(out.find(" \xCEu   7.0\xCEr"), std::string::npos) << out;
    EXPECT_EQ(std::string::npos, out.find("\xCEu   4.0")) << out;
    // Selector 2 lies within the column count: nothing.
    out = Table(3, 3, kVuzTabNoMoves, 2);
    EXPECT_EQ(out.find("\xCEu"), std::string::npos) << out;
    // 999999: both extremes bold.
    out = Table(3, 3, kVuzTabNoMoves, 999999);
    EXPECT_NE(out.find(" \xCE" "b   7.0\xCEr"), std::string::npos) << out;
    EXPECT_NE(out.find(" \xCE" "b  -5.0\xCEr"), std::string::npos) << out;
    // Mode 3 underlines the smallest and the largest absolute value; an underlined cell is never bold.
    cols[1].underline_mode = 3;
    cols[1].bold_mode = 2;
    out = Table(3, 3, kVuzTabNoMoves);
    EXPECT_NE(out.find("    1 \xCEu   1.0\xCEr"), std::string::npos) << out;
    EXPECT_NE(out.find("    2 \xCEu  -5.0\xCEr"), std::string::npos) << out;
}

TEST_F(TableWriter, ReverseOrderKeepsRowDataAndOutputPositions) {
    const double a[] = {1.0, 2.0, 3.0};
    const int bold[] = {1, 0, 0};
    const int rules[] = {0, 1, 0};
    const int half[] = {1, 0, 0};
    const int keys[] = {7, 0, 0};
    ASSERT_EQ(VuzTab_AddNote(7, "1", "Hinweis"), 1);
    Columns(2);
    Value(1, "A", "kN", 6, 1, a).bold_rows = bold;
    cols[1].note_keys = keys;
    VuzTabOptions options;
    VuzTab_InitOptions(&options, 3);
    options.flags = kVuzTabNoMoves;
    options.rule_after_row = rules;
    options.half_rule_after = half;
    options.flags |= kVuzTabReverse;
    cap.clear();
    VuzTab_Write(cap.stream(), 3, 2, cols, &options);
    VuzTab_FreeOptions(&options);
    const std::string out = bytes();
    // Output position 0 is data row 2 and carries the half rule; data row 1 carries the full rule; data
    // row 0 (last) is bold with its note tag.
    // The note column is one wider for the tag (empty tags keep the room).
    EXPECT_NE(out.find("    3    3.0\xCE/\xCEr \n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }\n"
                       "    2    2.0\xCE/\xCEr  \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                       "    1 \xCE" "b   1.0\xCEr\xCE/1\xCEr\n"),
              std::string::npos)
        << out;
    // The note is printed below the table.
    EXPECT_NE(out.find(" \xCE/1\xCEr Hinweis\n"), std::string::npos) << out;
}

TEST_F(TableWriter, NotesUsedByAnEarlierTableAreListedAgain) {
    const double a[] = {1.0};
    const int keys[] = {3};
    VuzTab_AddNote(3, "a", "erste");
    VuzTab_AddNote(4, "b", "zweite");
    Columns(2);
    Value(1, "A", "kN", 6, 1, a).note_keys = keys;
    Table(2, 1);
    cols[1].note_keys = nullptr;
    const std::string out = Table(2, 1);
    EXPECT_NE(out.find("erste"), std::string::npos) << out;
    EXPECT_EQ(out.find("zweite"), std::string::npos) << out;
}

TEST_F(TableWriter, TooFewAllocatedColumnsWritesNothingAndTheCallerGoesOn) {
    ScriptedMessages messages;
    const double a[] = {1.0};
    Columns(2);
    Value(1, "A", "kN", 6, 1, a);
    EXPECT_EQ(Table(3, 1), "");
    ASSERT_EQ(messages.events().size(), 1u);
    EXPECT_EQ(messages.events()[0].message.lines,
              (std::vector<std::string>{"Fehler in Funktion 'VuzTabelle': zu wenig Spalten allociert!"}));
    // The caller goes on: the next table is written.
    EXPECT_NE(Table(2, 1).find("#SHOWTABLE"), std::string::npos);
    // Silent in batch.
    Set_Batch_Mode(1);
    EXPECT_EQ(Table(3, 1), "");
    Set_Batch_Mode(0);
    EXPECT_EQ(messages.events().size(), 1u);
}

TEST_F(TableWriter, TextColumnsStridesAndUnits) {
    struct Row { double value; char name[8]; };
    const Row rows[] = {{1.25, "ab"}, {2.5, "cd"}};
    Columns(3);
    Value(1, "Name", "TXT m", 5, 0, rows[0].name).stride = sizeof(Row);
    Value(2, "V", "kN", 6, 2, &rows[0].value).stride = sizeof(Row);
    const std::vector<std::string> lines = Lines(Table(3, 2, kVuzTabNoMoves));
    // The text column's unit is the kind from its fifth character.
    EXPECT_EQ(lines[5], "        \xCErm     \xCErkN   ");
    EXPECT_EQ(lines[6], "    1  ab     1.25");
    EXPECT_EQ(lines[7], "    2  cd     2.50");
}

TEST_F(TableWriter, VisibleWidthCountsAFifthLessInsideScripts) {
    EXPECT_EQ(VuzWrt_VisibleWidth(nullptr), 0);
    EXPECT_EQ(VuzWrt_VisibleWidth("abc"), 3);
    EXPECT_EQ(VuzWrt_VisibleWidth("A\xCE\\abcde\xCEr"), 6);     // 5 inside: 6 - 1
    EXPECT_EQ(VuzWrt_VisibleWidth("\xCE/abcdefghij\xCEr"), 9);  // 10 inside: 10 - 1
    EXPECT_EQ(VuzWrt_VisibleWidth("\xCE/ab\xCEr" "cd"), 4);
    EXPECT_EQ(VuzTab_IsNumericColumn(nullptr), 0);
}

TEST_F(TableWriter, ColumnGroupsWidenTheirColumns) {
    const double a[] = {1.0};
    Columns(3);
    Value(1, "A", "kN", 4, 0, a);
    Value(2, "B", "kN", 4, 0, a);
    std::snprintf(cols[1].group, sizeof cols[1].group, "Schnittgr\x94\xE1" "en");  // 13 characters
    std::snprintf(cols[2].group, sizeof cols[2].group, "=");
    const std::vector<std::string> lines = Lines(Table(3, 1, kVuzTabNoMoves));
    // 4 + 4 < 13 + 2: both columns grow to 8; the group spans 8 + 9 = 17, lead (17 - 13) / 2 = 2. The
    // row-number column before the first group keeps its 5 characters.
    EXPECT_EQ(lines[2], " 2 1 -1 -1 2");
    EXPECT_EQ(lines[3], " 5.000000 14.000000");
    EXPECT_EQ(lines[4], " " "     " "  \xCEr" "Schnittgr\x94\xE1" "en   ");
}

TEST_F(TableWriter, SkipZeroRowsAndWidenToNumbers) {
    const double a[] = {0.001, 12345.678, 0.0};
    Columns(2);
    Value(1, "A", "kN", 4, 2, a);
    const std::string out = Table(2, 3, kVuzTabNoMoves | kVuzTabSkipZeroRows | kVuzTabWidenToNumbers);
    // "12345.68" and one more: width 9.
    EXPECT_NE(out.find(" 1 1 -1 -1 1\n 5.000000\n"), std::string::npos) << out;
    EXPECT_NE(out.find("    2  12345.68\n#END"), std::string::npos) << out;
}

TEST_F(TableWriter, ListFlagsAndFooter) {
    const double a[] = {1.0};
    const char* footer[] = {"Fu\xE1zeile 100%"};
    Columns(2);
    Value(1, "A", "kN", 4, 0, a);
    cap.clear();
    VuzTabelle(cap.stream(), 2, 1, cols, nullptr, nullptr, 0, kVuzTabListFlags | kVuzTabNoMoves, nullptr, nullptr, 1,
               footer);
    const std::string out = bytes();
    EXPECT_EQ(out.rfind("#LAYOUT FLAGS 0x280\n#SHOWTABLE", 0), 0u) << out;
    EXPECT_NE(out.find("#LAYOUT RESERVE 0.2860\n#LAYOUT YPOS 1 -0.1900\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" Fu\xE1zeile 100%\n"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 20), "#LAYOUT FLAGS 0x380\n");

    // Nothing to write: only the closing flags.
    cap.clear();
    VuzTabelle(cap.stream(), 2, 0, cols, nullptr, nullptr, 0, kVuzTabListFlags, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(bytes(), "#LAYOUT FLAGS 0x380\n");
}

TEST_F(TableWriter, CaptionLinesTakenInTurn) {
    const double a[] = {1.0};
    const int counts[] = {1, 0, 2};
    const char* lines[] = {"Titel", "unten 1", "unten 2"};
    Columns(2);
    Value(1, "A", "kN", 4, 0, a);
    cap.clear();
    VuzTabelle(cap.stream(), 2, 1, cols, nullptr, nullptr, 0, kVuzTabNoMoves, counts, lines, 0, nullptr);
    EXPECT_EQ(bytes().rfind("#SHOWTABLE\n 1 0 2\n Titel\n unten 1\n unten 2\n 1 1 -1 -1 1\n", 0), 0u) << bytes();
}

}  // namespace
