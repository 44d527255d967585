// Table cells, extreme rows, relation signs and comparison texts of the
// printed list's tables, with their cell notes.

#include <gtest/gtest.h>

#include <string>

#include "listout/table_cells.h"
#include "listout/table_notes.h"

namespace {

std::string Cell(const char* key, const void* data, int row, int width, int row_size, int decimals, double factor,
                 int underline = 0, int bold = 0, const int* note = nullptr) {
    char out[kVuzCellBufferSize];
    VuzWrt_FormatCell(key, data, row, width, row_size, decimals, factor, underline, bold, out, note);
    return out;
}

class TableCells : public ::testing::Test {
protected:
    void SetUp() override { VuzTab_ClearNotes(); }
    void TearDown() override { VuzTab_ClearNotes(); }
};

TEST_F(TableCells, NumberCellsAndMarkers) {
    const double values[] = {12.5, 2e100, -2e100, 1e100, -1e100, 3e100, -3e100, 2.0, 1e-9, 1e-3};
    struct Case { const char* what; const char* key; int row; int decimals; double factor; int underline, bold; std::string want; };
    const Case cases[] = {
        {"plain value", "kN", 0, 2, 1.0, 0, 0, "    12.50"},
        {"value times factor", "kN", 7, 0, 1000.0, 0, 0, "     2000"},
        {"underlined value", "kN", 0, 2, 1.0, 1, 1, " \xCEu   12.50\xCEr"},
        {"bold value", "kN", 0, 2, 1.0, 0, 1, " \xCE" "b   12.50\xCEr"},
        {"n.e. at the right end", "kN", 1, 2, 1.0, 0, 0, "    n.e. "},
        {"not given", "kN", 2, 2, 1.0, 0, 0, "      ---"},
        {"infinity", "kN", 3, 2, 1.0, 0, 0, "      \xEC  "},
        {"minus infinity", "kN", 4, 2, 1.0, 0, 0, "     -\xEC  "},
        {"auto", "kN", 5, 2, 1.0, 0, 0, "     auto"},
        {"blank marker", "kN", 6, 2, 1.0, 0, 0, "         "},
        {"markers are bold but never underlined", "kN", 2, 2, 1.0, 1, 1, " \xCE" "b     ---\xCEr"},
        {"zero in an area column is a dash", "cm\xCE/2\xCEr", 8, 2, 1.0, 0, 0, "     -   "},
        {"small but not zero in an area column", "cm\xCE/2\xCEr", 9, 3, 1.0, 0, 0, "    0.001"},
        {"zero elsewhere is a number", "kN", 8, 2, 1.0, 0, 0, "     0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Cell(c.key, values, c.row, 8, 0, c.decimals, c.factor, c.underline, c.bold), c.want);
    }
}

TEST_F(TableCells, RunningNumbers) {
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 4, 0, 0, 1.0), "    3");
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 4, 0, 5, 1.0), "    7");
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 4, 0, 0, 1.0, 1, 0), " \xCEu   1\xCEr");
}

TEST_F(TableCells, TextAndCharacterCells) {
    const char texts[] = "ab\0\0\0\0" "\xCE" "bcd\0\0";
    EXPECT_EQ(Cell("TXT", texts, 0, 6, 6, 0, 1.0), "  ab   ");
    // Two markup bytes take no room: two blanks keep the visible width.
    EXPECT_EQ(Cell("TXT", texts, 1, 6, 6, 0, 1.0), "  \xCE" "bcd   ");
    const char long_slots[] = "abcdefgh";
    EXPECT_EQ(Cell("TXTm", long_slots, 0, 6, 6, 0, 1.0), "  abcde");
    // A larger slot than the row size: slot and width take it, the end is cut.
    const char wide[] = "abcdef" "uvwxyz";
    EXPECT_EQ(Cell("TXT", wide, 1, 4, 4, 6, 1.0), "  uvw");
    const char chars[] = "xyz";
    EXPECT_EQ(Cell("CHAR", chars, 1, 5, 1, 0, 1.0), "   y  ");
    EXPECT_EQ(Cell("CHAR", chars, 2, 4, 1, 0, 1.0), "   z ");
}

TEST_F(TableCells, ReinforcementCells) {
    const VuzBarRecord bars[] = {{3, 1, 6}, {2, 2, 7}, {0, 1, 1}, {-1, 1, 1}, {4, 1, 42}};
    // " 3 ⌀ 20" is 7 characters wide: 12 - 7 + 1 = 6 blanks before it.
    EXPECT_EQ(Cell("GEW", bars, 0, 12, 0, 0, 1.0), std::string(6, ' ') + " \xCE" "b\xCEu3 \x8C 20\xCEr");
    EXPECT_EQ(Cell("GEW", bars, 1, 12, 0, 0, 1.0), " \xCE" "b\xCEu2 \x8C 25 2er Bnd.\xCEr");
    EXPECT_EQ(Cell("GEW", bars, 2, 12, 0, 0, 1.0), "");
    EXPECT_EQ(Cell("GEW", bars, 3, 12, 0, 0, 1.0), std::string(8, ' ') + "---  ");
    EXPECT_EQ(Cell("GEW", bars, 4, 6, 0, 0, 1.0), "  \xCE" "b\xCEu4 \x8C ?\xCEr");  // unknown bar code
}

TEST_F(TableCells, NoteMarksCountTheirUseAndPadToTheWidestTag) {
    const double values[] = {12.5};
    const int known = 7;
    const int unknown = 99;
    // Without registered notes a key still gets an (empty) superscript.
    EXPECT_EQ(Cell("kN", values, 0, 8, 0, 2, 1.0, 0, 0, &unknown), "    12.50\xCE/\xCEr");

    EXPECT_EQ(VuzTab_AddNote(7, "a", "erste"), 1);
    EXPECT_EQ(VuzTab_AddNote(8, "bb", "zweite"), 2);
    EXPECT_EQ(Cell("kN", values, 0, 8, 0, 2, 1.0, 0, 0, &known), "  12.50\xCE/a\xCEr ");
    EXPECT_EQ(Cell("kN", values, 0, 8, 0, 2, 1.0, 0, 0, &known), "  12.50\xCE/a\xCEr ");
    EXPECT_EQ(Cell("kN", values, 0, 8, 0, 2, 1.0, 0, 0, &unknown), "  12.50\xCE/\xCEr  ");
    EXPECT_EQ(Cell("kN", values, 0, 8, 0, 2, 1.0), "    12.50");  // no key: no mark, no room taken
    const VuzTabNoteList* notes = VuzTab_Notes();
    ASSERT_EQ(notes->count, 2);
    EXPECT_EQ(notes->use_counts[0], 2);
    EXPECT_EQ(notes->use_counts[1], 0);
    // Digits are never dropped for the mark.
    const double wide[] = {123456.0};
    EXPECT_EQ(Cell("kN", wide, 0, 6, 0, 0, 1.0, 0, 0, &known), " 123456\xCE/a\xCEr ");
}

TEST_F(TableCells, NoteRegistry) {
    EXPECT_EQ(VuzTab_AddNote(1, "a", "x"), 1);
    EXPECT_EQ(VuzTab_AddNote(2, "a", "y"), 0);   // same tag
    EXPECT_EQ(VuzTab_AddNote(1, "b", "y"), -1);  // same key
    for (int key = 10; key < 22; ++key) VuzTab_AddNote(key, std::to_string(key).c_str(), "t");
    EXPECT_EQ(VuzTab_NoteCount(), 13);
    EXPECT_EQ(VuzTab_AddNote(50, "0123456789abc", std::string(300, 'z').c_str()), 14);
    const VuzTabNoteList* notes = VuzTab_Notes();
    EXPECT_EQ(std::string(notes->tags[13]), "012345678");
    EXPECT_EQ(std::string(notes->texts[13]), std::string(199, 'z'));
    EXPECT_EQ(VuzTab_WidestTag(), 9);
    VuzTab_ClearNotes();
    EXPECT_EQ(VuzTab_NoteCount(), 0);
    EXPECT_EQ(VuzTab_UseNote(1), nullptr);
}

TEST(TableExtremes, ExtremeIndexSkipsMarkersAndUnusedRows) {
    struct Case { const char* what; int mode; std::vector<double> values; std::vector<int> used; int want; };
    const Case cases[] = {
        {"largest, first of equal wins", 0, {3, 7, 7, 2e100}, {1, 1, 1, 1}, 1},
        {"infinity takes part", 0, {3, 7, 1e100}, {1, 1, 1}, 2},
        {"smallest", 1, {3, -2, 5, -3e100}, {1, 1, 1, 1}, 1},
        {"largest absolute", 2, {3, -8, 5}, {1, 1, 1}, 1},
        {"smallest absolute", 3, {3, -1, 0.5, -2e100}, {1, 1, 1, 1}, 2},
        {"unused rows left out", 0, {9, 2}, {0, 1}, 1},
        {"none used", 0, {9, 2}, {0, 0}, -1},
        {"only markers", 0, {2e100, 3e100}, {1, 1}, -1},
        {"unknown mode", 7, {1, 2}, {1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VuzWrt_ColumnExtremeIndex(c.mode, static_cast<int>(c.values.size()), c.values.data(), c.used.data()),
                  c.want);
    }
    EXPECT_EQ(VuzWrt_ColumnExtremeIndex(0, 0, nullptr, nullptr), -1);
}

TEST(TableCompare, SignsAndTexts) {
    struct SignCase { const char* what; double a, b; int decimals; double tolerance; bool with_tolerance; int want; };
    const SignCase signs[] = {
        {"equal at one decimal", 1.04, 1.0, 1, 0, false, '='},
        {"greater", 1.06, 1.0, 1, 0, false, '>'},
        {"smaller", 0.9, 1.0, 1, 0, false, '<'},
        {"smaller within the tolerance: the byte 0xF7", 0.9, 1.0, 1, 0.1, true, -9},
        {"smaller beyond the tolerance", 0.8, 1.0, 1, 0.1, true, '<'},
        {"greater, with a tolerance", 1.2, 1.0, 1, 0.5, true, '>'},
    };
    for (const SignCase& c : signs) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.with_tolerance ? Table_Relation_Code_Tol(c.a, c.b, c.decimals, c.tolerance)
                                   : Table_Relation_Code(c.a, c.b, c.decimals),
                  c.want);
    }

    struct TextCase { const char* what; double a, b; int decimals; double tolerance; int mode; const char* label;
                      const char* unit; const char* want; };
    const TextCase texts[] = {
        {"equal when rounded", 5.0, 4.99, 1, 0.05, 0, nullptr, nullptr, "5.0 = 5.0"},
        {"within the tolerance", 4.95, 5.0, 2, 0.06, 0, nullptr, nullptr, "4.95 \xF7 5.00"},
        {"mode 2, a below b: no label part", 4.0, 5.0, 1, 0.05, 2, "N", "kN", "4.0 kN < 5.0 kN"},
        {"mode 3, a below b: the label with b", 4.0, 5.0, 1, 0.05, 3, "N", "kN", "4.0 kN < 5.0 kN  \x88 N = 5.0 kN"},
        {"other mode, a below b: the label with a", 4.0, 5.0, 1, 0.05, 0, "N", "kN", "4.0 kN < 5.0 kN  \x88 N = 4.0 kN"},
        {"mode 4, a above b: the label with b", 6.0, 5.0, 1, 0.05, 4, "V", nullptr, "6.0 > 5.0  \x88 V = 5.0 "},
        // Units and labels are texts, never formats.
        {"a label and unit that look like formats", 1.0, 2.0, 1, 0.0, 0, "%n%s", "%s", "1.0 %s < 2.0 %s  \x88 %n%s = 1.0 %s"},
    };
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(std::string(VuzWrt_CompareText(c.a, c.b, c.decimals, c.tolerance, c.mode, c.label, c.unit)), c.want);
    }
}

}  // namespace
