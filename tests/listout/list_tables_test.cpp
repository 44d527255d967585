// Row tables, the symbol legend and literature list, note boxes and the
// load-combination table of the printed list.

#include <cstring>
#include <string>

#include "list_writer_fixture.h"
#include "base/memory.h"
#include "listout/row_table.h"

namespace {

using RowTable = ListWriterTest;
using Legend = ListWriterTest;
using NoteBoxes = ListWriterTest;
using LoadCombinations = ListWriterTest;

VuzRowTableEntry Entry(const char* label, const char* kind, int width, int decimals, const double* data) {
    VuzRowTableEntry e{};
    std::snprintf(e.label, sizeof e.label, "%s", label);
    std::snprintf(e.kind, sizeof e.kind, "%s", kind);
    e.width = width;
    e.decimals = decimals;
    e.data = data;
    e.factor = 1.0;
    return e;
}

TEST_F(RowTable, LabelsArePaddedByTheirPrintedLength) {
    const double n[] = {1.5, 22.25};
    const double m[] = {-3.0, 4.0};
    const VuzRowTableEntry entries[] = {Entry("N", "kN", 6, 2, n), Entry("M\xCE\\y\xCEr", "kNm", 6, 2, m)};
    VuzWrt_RowTable(cap.stream(), 2, 2, entries);
    // Printed label lengths 1 and 2, units 2 and 3: rules at 2 + 1 = 3 and 2 + 3 + 3 = 8; the widest cell
    // is 7 characters (" " and width 6), so the next rule stands 8 further on and every cell, formatted
    // at width 7, is 8 characters wide.
    EXPECT_EQ(bytes(), Move("0.1000") +
                           "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 3.000000 8.000000 16.000000\n"
                           " \xCE" "bN\xCEr   kN\xCEr     1.50   22.25 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                           " \xCE" "bM\xCE\\y\xCEr\xCEr  kNm\xCEr   -3.00    4.00\n"
                           "#END_OF_TEXT\n" +
                           Move("-0.4000"));
}

TEST_F(RowTable, OneValueAndOneEntry) {
    const double n[] = {1.0};
    const VuzRowTableEntry entries[] = {Entry("N", "kN", 4, 0, n)};
    VuzWrt_RowTable(cap.stream(), 1, 1, entries);
    const std::string out = bytes();
    EXPECT_NE(out.find(" 0 0 -1 -1 2\n 2.000000 6.000000\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("\xCE{"), std::string::npos) << out;
    cap.clear();
    VuzWrt_RowTable(cap.stream(), 0, 1, entries);
    VuzWrt_RowTable(cap.stream(), 1, 0, entries);
    VuzWrt_RowTable(nullptr, 1, 1, entries);
    EXPECT_EQ(bytes(), "");
}

TEST_F(Legend, EntriesAreSymbolExplanationAndNeverAFormat) {
    EXPECT_EQ(VuzWrt_LegendAdd("50%", "Anteil %d %s", 3, "%d"), 1);
    EXPECT_STREQ(VuzWrt_LegendEntry(0), "50%\xCEr - Anteil 3 %d\xCEr");
    EXPECT_STREQ(VuzWrt_LegendExplanation(0), "Anteil 3 %d");
    // The same symbol again keeps the first explanation and the count.
    EXPECT_EQ(VuzWrt_LegendAdd("50%", "anders"), 0);
    EXPECT_EQ(VuzWrt_LegendCount(), 1);
    EXPECT_EQ(VuzWrt_LegendAddIndexed("n%d", "Schrauben in Reihe %d von %d", 2, 5), 1);
    EXPECT_STREQ(VuzWrt_LegendEntry(1), "n2\xCEr - Schrauben in Reihe 2 von 5\xCEr");
}

TEST_F(Legend, StoresAreBounded) {
    for (int i = 0; i < kVuzLegendCapacity; ++i) ASSERT_EQ(VuzWrt_LegendAddIndexed("s%d", "e%d", i), 1);
    EXPECT_EQ(VuzWrt_LegendAdd("s75", "mehr"), 0);
    EXPECT_EQ(VuzWrt_LegendCount(), 75);
    for (int i = 0; i < kVuzLiteratureCapacity; ++i)
        ASSERT_EQ(VuzWrt_LiteratureAdd(("EN " + std::to_string(i)).c_str()), i + 1);
    EXPECT_EQ(VuzWrt_LiteratureAdd("EN 1993-1-8"), 0);
    EXPECT_EQ(VuzWrt_LiteratureAdd("EN 3"), 4);
    EXPECT_EQ(VuzWrt_LiteratureCount(), 20);
    // A long symbol and a long explanation are cut.
    VuzWrt_LegendClear();
    const std::string long_text(300, 'x');
    VuzWrt_LegendAdd(long_text.c_str(), "%s", long_text.c_str());
    EXPECT_EQ(std::strlen(VuzWrt_LegendExplanation(0)), 200u);
    EXPECT_EQ(std::strlen(VuzWrt_LegendEntry(0)), 235u);
}

TEST_F(Legend, SaveRestoreDropAndCitedEntries) {
    VuzWrt_LegendAdd("a", "A");
    VuzWrt_LegendSave();
    VuzWrt_LegendAdd("b", "B");
    VuzWrt_LegendAdd("c", "C");
    VuzWrt_LegendAdd("d", "D");
    EXPECT_EQ(VuzWrt_LegendRestore(), 1);
    VuzWrt_LegendDrop(5);
    EXPECT_EQ(VuzWrt_LegendCount(), 0);

    VuzWrt_LegendAddCited("f_ub", "Zugfestigkeit [%d]", "EN 1993-1-8");
    VuzWrt_LegendAddIndexedCited("k%d", "Beiwert [%d]", 1, "EN 1993-1-8");
    EXPECT_STREQ(VuzWrt_LegendExplanation(0), "Zugfestigkeit [1]");
    EXPECT_STREQ(VuzWrt_LegendEntry(1), "k1\xCEr - Beiwert [1]\xCEr");
    EXPECT_EQ(VuzWrt_LiteratureCount(), 1);
}

TEST_F(Legend, LiteratureList) {
    VuzWrt_LiteratureAdd("EN 1993-1-8");
    VuzWrt_LiteratureAdd("EN 1992-1-1");
    VuzWrt_LiteratureWrite(cap.stream());
    // (2 + 3) · 0.286 = 1.43 cm.
    EXPECT_EQ(bytes(), "#LAYOUT RESERVE 1.4300\n"
                       "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n" +
                           Move("-0.8000") +
                           "#LAYOUT CONVERSION 1\n"
                           "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1992-1-1\n0 0 -1 -1\n#END_OF_TEXT\n"
                           "#LAYOUT CONVERSION 0\n");
    cap.clear();
    VuzWrt_LiteratureClear();
    VuzWrt_LiteratureWrite(cap.stream());
    EXPECT_EQ(bytes(), "");
}

TEST_F(Legend, FlowingLegendWrapsAtTheLineWidth) {
    // Left margin 2: (17 - 2) · 160 / 17 = 141.2 -> 141 characters.
    VuzWrt_SetLeftMargin(nullptr, 2.0);
    const std::string a(60, 'a'), b(60, 'b'), c(200, 'c');
    VuzWrt_LegendAdd("A", "%s", a.c_str());  // entry of 60 + 7 = 67 characters
    VuzWrt_LegendAdd("B", "%s", b.c_str());  // 67 + 4 + 67 + 4 = 142 > 141: the next line
    VuzWrt_LegendAdd("C", "%s", c.c_str());  // longer than the line: alone on its line
    VuzWrt_LegendWriteFlow(cap.stream());
    const std::string out = bytes();
    const std::string ea = std::string("A\xCEr - ") + a + "\xCEr";
    const std::string eb = std::string("B\xCEr - ") + b + "\xCEr";
    EXPECT_NE(out.find(" " + ea + "  \n"), std::string::npos) << out;
    EXPECT_NE(out.find(" " + eb + "  \n"), std::string::npos) << out;
    // The long entry is cut to the line (159 characters less the last three).
    EXPECT_NE(out.find(" C\xCEr - " + std::string(150, 'c') + "\n"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 22), Move("0.4000"));
}

TEST_F(Legend, FlowingLegendStopsAtFiftyLines) {
    // Entries of about 130 characters stand alone on their lines: 75 of them would need 75 lines.
    const std::string text(120, 'x');
    for (int i = 0; i < kVuzLegendCapacity; ++i) VuzWrt_LegendAddIndexed("s%02d", "%d %s", i, text.c_str());
    VuzWrt_LegendWriteFlow(cap.stream());
    const std::string out = bytes();
    int lines = 0;
    for (size_t at = out.find("#SHOWPARA"); at != std::string::npos; at = out.find("#SHOWPARA", at + 1)) ++lines;
    EXPECT_EQ(lines, kVuzLegendLines);
    EXPECT_NE(out.find(" s49\xCEr - "), std::string::npos);
    EXPECT_EQ(out.find(" s50\xCEr - "), std::string::npos);
}

TEST_F(Legend, FirstLongEntryStaysOnTheFirstLine) {
    const std::string c(150, 'c');
    VuzWrt_LegendAdd("C", "%s", c.c_str());
    VuzWrt_LegendAdd("D", "d");
    VuzWrt_LegendWrite(cap.stream(), 0);
    const std::string out = bytes();
    EXPECT_EQ(out.find("#SHOWPARA"), 0u + 1) << out;
    EXPECT_NE(out.find(" D\xCEr - d\xCEr  \n"), std::string::npos) << out;
}

TEST_F(Legend, TableModePrintsTheFilledExplanation) {
    VuzWrt_LegendAdd("\xE0", "Winkel %d\xF8", 45);
    VuzWrt_LegendAdd("n_b", "Anzahl");
    VuzWrt_SetTabParaMode(6);
    VuzWrt_LegendWriteTable(cap.stream());
    const std::string out = bytes();
    EXPECT_NE(out.find(" \xE0\xCEtWinkel 45\xF8\n n_b\xCEt" "Anzahl\n"), std::string::npos) << out;
    // The symbol column at the margin, the explanation at the widest symbol + 1 = 4.
    EXPECT_NE(out.find("1\n2 4\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n3\n"), std::string::npos) << out;  // paragraph mode 3
    EXPECT_EQ(VuzWrt_GetTabParaMode(), 6);
    cap.clear();
    VuzWrt_LegendClear();
    VuzWrt_LegendWriteTable(cap.stream());
    EXPECT_EQ(bytes(), "");
}

TEST_F(NoteBoxes, LinesAndTheirLimits) {
    VuzWrt_NotesAdd(2, "nicht offen");
    EXPECT_STREQ(VuzWrt_NotesLine(2, 0), "?????");
    VuzWrt_NotesOpen(2);
    for (int i = 0; i < 101; ++i) VuzWrt_NotesAdd(2, "Zeile %d", i);
    EXPECT_EQ(VuzWrt_NotesLineCount(2), 100);
    EXPECT_STREQ(VuzWrt_NotesLine(2, 99), "Zeile 99");
    EXPECT_STREQ(VuzWrt_NotesLine(2, 100), "?????");
    VuzWrt_NotesDropLines(2, 30);
    EXPECT_EQ(VuzWrt_NotesLineCount(2), 70);
    VuzWrt_NotesDropLines(2, 500);
    EXPECT_EQ(VuzWrt_NotesLineCount(2), 0);
    // Negative categories are refused like those above 10.
    for (int c : {-1, -5, 11}) {
        SCOPED_TRACE(c);
        VuzWrt_NotesOpen(c);
        VuzWrt_NotesAdd(c, "x");
        EXPECT_EQ(VuzWrt_NotesIsOpen(c), 0);
        EXPECT_EQ(VuzWrt_NotesLineCount(c), 0);
        EXPECT_STREQ(VuzWrt_NotesLine(c, 0), "?????");
        VuzWrt_NotesPrint(cap.stream(), c, 5.0);
    }
    EXPECT_EQ(bytes(), "");
}

TEST_F(NoteBoxes, WidestLineCountsTheRightColumnOnly) {
    VuzWrt_NotesOpen2Col(1, 0.0, 20.0);
    VuzWrt_NotesAdd(1, "%s", "links sehr lang");   // t = 1: not counted
    VuzWrt_NotesAdd(1, "%s", "rechts");            // t = 2: 6 + 20
    VuzWrt_NotesAdd(1, "   ");                     // empty
    EXPECT_EQ(VuzWrt_NotesWidest(1), 26);
    VuzWrt_NotesOpen(3);
    VuzWrt_NotesAdd(3, "\xCE" "bfett\xCEr");
    EXPECT_EQ(VuzWrt_NotesWidest(3), 4);
}

TEST_F(NoteBoxes, BoxHeightAndFrame) {
    VuzWrt_NotesOpen(4);
    for (int i = 0; i < 5; ++i) VuzWrt_NotesAdd(4, "Hinweis %d", i);
    VuzWrt_NotesAdd(4, " ");
    VuzWrt_NotesAdd(4, "   ");
    // An empty text through a format is a text line: the empty test looks at the format.
    VuzWrt_NotesOpen(6);
    VuzWrt_NotesAdd(6, "%s", "");
    EXPECT_NEAR(VuzWrt_NotesBoxHeight(6, 0), 1.8 * 0.38, 1e-12);
    // 5.8 · 0.38 + 2 · 0.38 = 2.964 cm; compact 5.8 · 0.286 + 0.76 = 2.4188 cm.
    EXPECT_NEAR(VuzWrt_NotesBoxHeight(4, 0), 2.964, 1e-12);
    EXPECT_NEAR(VuzWrt_NotesBoxHeight(4, 1), 2.4188, 1e-12);
    VuzWrt_NotesPrint(cap.stream(), 4, 8.0);
    const std::string out = bytes();
    EXPECT_EQ(out.rfind("#LAYOUT RESERVE 3.4640\n#LAYOUT STOREY 0\n#SHOWGRAFIC\n", 0), 0u) << out;
    EXPECT_NE(out.find(" -1\n#LAYOUT RESTOREY 0\n" + Move("0.2000") + "#LAYOUT MARGINS 1 0.3000 0.0000\n"
                       "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Hinweis 0\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" Hinweis 4\n \n \n#END_OF_TEXT\n#LAYOUT MARGINS 1 0.0000 0.0000\n"), std::string::npos) << out;
    // Printing closed the category: a second print writes nothing.
    EXPECT_EQ(VuzWrt_NotesIsOpen(4), 0);
    cap.clear();
    VuzWrt_NotesPrint(cap.stream(), 4, 8.0);
    EXPECT_EQ(bytes(), "");
}

TEST_F(NoteBoxes, AutomaticWidthHoldsTheWidestLineAndTheInset) {
    VuzWrt_NotesOpen(4);
    VuzWrt_NotesAdd(4, "%s", std::string(40, 'x').c_str());
    VuzWrt_NotesAdd(4, "kurz");
    // 40 · 0.18 + 2 · 0.3 = 7.8 cm; (2 + 0.8) · 0.38 = 1.064 cm.
    VuzWrt_NotesPrint(cap.stream(), 4, -1.0);
    EXPECT_NE(bytes().find("\n0.000000 7.800000 0.000000 1.064000\n"), std::string::npos) << bytes();
}

TEST_F(NoteBoxes, WriteStyles) {
    struct Case { int style; std::string want; };
    const std::string head = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
    const Case cases[] = {
        {0, head + " eins\n \n weiter\n zwei\n#END_OF_TEXT\n"},
        {1, head + " \xCE/o\xCEr eins\n \n   weiter\n \xCE/o\xCEr zwei\n#END_OF_TEXT\n"},
        {2, head + "  0 eins\n \n    weiter\n  3 zwei\n#END_OF_TEXT\n"},
        {3, head + " >>> eins !\n \n     weiter !\n >>> zwei !\n#END_OF_TEXT\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        cap.clear();
        VuzWrt_NotesOpen(0);
        VuzWrt_NotesAdd(0, "eins");
        VuzWrt_NotesAdd(0, "%s", "");
        VuzWrt_NotesAdd(0, "+weiter");
        VuzWrt_NotesAdd(0, "zwei");
        VuzWrt_NotesWrite(0, c.style, cap.stream());
        EXPECT_EQ(bytes(), c.want);
        EXPECT_EQ(VuzWrt_NotesIsOpen(0), 0);
    }
    // Style 4: caption lines; a "+" line with text writes nothing.
    cap.clear();
    VuzWrt_NotesOpen(0);
    VuzWrt_NotesAdd(0, "eins");
    VuzWrt_NotesAdd(0, "+weiter");
    VuzWrt_NotesWrite(0, 4, cap.stream());
    EXPECT_EQ(bytes(), "\n#SHOWPARA\n0x0\n3\n-1\n eins\n#END_OF_TEXT\n0x0\n-1\n");
    // No lines: only the block lines.
    cap.clear();
    VuzWrt_NotesOpen(0);
    VuzWrt_NotesWrite(0, 0, cap.stream());
    EXPECT_EQ(bytes(), head + "#END_OF_TEXT\n");
}

TEST_F(NoteBoxes, TabColumnsFillLineByLine) {
    VuzWrt_NotesOpen3Col(5, 0.0, 3.0, 6.0);
    for (const char* t : {"a", "b", "c"}) VuzWrt_NotesAdd(5, "%s", t);
    VuzWrt_NotesAdd(5, " ");
    VuzWrt_NotesAdd(5, "d");
    // Layout 3: (4/3 + 0.8) · 0.38 + 0.19 = 1.0006667 cm.
    EXPECT_NEAR(VuzWrt_NotesBoxHeight(5, 0), (4.0 / 3.0 + 0.8) * 0.38 + 0.19, 1e-12);
    VuzWrt_NotesWrite(5, 0, cap.stream());
    const std::string out = bytes();
    EXPECT_NE(out.find(" a\xCEtb\xCEtc\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" d"), std::string::npos) << out;
    // The category is back to one column.
    VuzWrt_NotesOpen(5);
    VuzWrt_NotesAdd(5, "x");
    EXPECT_EQ(VuzWrt_NotesWidest(5), 1);
}

TEST_F(LoadCombinations, FactorisationGroupsEqualFactors) {
    LoadComboTable t;
    LoadComboTable_Init(4, 3, &t);
    // Combination 0: Lf1, Lf2 with A 1.35, B 1.0 and Lf3 with A 1.5; Lf4 has a factor 0.
    double* A = t.combinations[0].first_factors;
    A[0] = A[1] = 1.35;
    A[2] = 1.5;
    A[3] = 0.0;
    // Combination 1: Lf1 and Lf2 with 1.0, Lf3 left out by its number.
    t.load_case_numbers[2] = -1;
    t.combinations[1].first_factors[3] = 0.0;
    // Combination 2: no active load case.
    for (int i = 0; i < 4; ++i) t.combinations[2].second_factors[i] = 0.0;
    LoadComboTable_Write(nullptr, &t);
    EXPECT_STREQ(LoadComboTable_Text(0), "1.35\xCE/.\xCEr(Lf1+Lf2)");
    EXPECT_STREQ(LoadComboTable_Text(1), "Lf1+Lf2");
    EXPECT_STREQ(LoadComboTable_Text(2), "");
    EXPECT_STREQ(LoadComboTable_Text(3), "???");
    EXPECT_STREQ(LoadComboTable_Text(-1), "???");
    LoadComboTable_Free(&t);

    LoadComboTable_Init(3, 1, &t);
    A = t.combinations[0].first_factors;
    A[0] = A[1] = 1.35;
    A[2] = 1.5;
    LoadComboTable_Write(nullptr, &t);
    EXPECT_STREQ(LoadComboTable_Text(0), "1.35\xCE/.\xCEr(Lf1+Lf2)+1.5\xCE/.\xCErLf3");
    LoadComboTable_Free(&t);
    EXPECT_EQ(t.combinations, nullptr);
}

const char* Situation(int code) { return code == 1 ? "P/T" : nullptr; }
const char* Label(int i) { return i == 0 ? "G" : "Q"; }

TEST_F(LoadCombinations, TableThroughTheTableWriter) {
    LoadComboTable t;
    LoadComboTable_Init(2, 2, &t);
    t.hide_names = 0;
    t.situation_text = Situation;
    t.load_case_label = Label;
    t.combinations[0].name = Mem_Strdup("Grund");
    t.combinations[0].situation = 1;
    t.combinations[0].first_factors[0] = 1.35;
    t.combinations[0].first_factors[1] = 1.5;
    t.combinations[1].second_factors[1] = 0.6;
    LoadComboTable_Write(cap.stream(), &t);
    const std::string out = bytes();
    EXPECT_STREQ(LoadComboTable_Text(0), "1.35\xCE/.\xCErG+1.5\xCE/.\xCErQ");
    EXPECT_STREQ(LoadComboTable_Text(1), "G+0.6\xCE/.\xCErQ");
    EXPECT_NE(out.find("Bezeichnung"), std::string::npos) << out;
    EXPECT_NE(out.find("Bemessungssit."), std::string::npos) << out;
    EXPECT_NE(out.find("  Grund "), std::string::npos) << out;
    EXPECT_NE(out.find("  P/T "), std::string::npos) << out;
    EXPECT_NE(out.find("  ??? "), std::string::npos) << out;
    // Table flag 0x1: no unit line; the list flags close the table.
    EXPECT_NE(out.find(" 1 0 -1 -1 3\n"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 20), "#LAYOUT FLAGS 0x380\n");
    LoadComboTable_Free(&t);
}

TEST_F(LoadCombinations, LongFactorisationsAreCutTo74Characters) {
    LoadComboTable t;
    LoadComboTable_Init(30, 1, &t);
    for (int i = 0; i < 30; ++i) t.combinations[0].first_factors[i] = 1.0 + 0.01 * (i + 1);
    LoadComboTable_Write(nullptr, &t);
    EXPECT_EQ(std::strlen(LoadComboTable_Text(0)), 74u);
    LoadComboTable_Free(&t);
}

}  // namespace
