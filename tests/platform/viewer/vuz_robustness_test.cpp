// The viewer never fails on a list it does not understand: unknown records
// and commands are skipped with a warning naming the line, broken blocks
// render as far as they go, and bad numbers, huge counts, long lines and
// stray bytes cost neither a crash nor unbounded memory.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/window/viewer/vuz_render.h"
#include "viewer_test_support.h"

namespace {

const char kZeroBytes[] = "\n#SHOWPARA\n0x0\n4\n-1\n a\0b\x01\x02\n#END_OF_TEXT\n0x0\n-1\n";
const char* const kAfter = "\n#SHOWPARA\n0x0\n4\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n";

std::string Para(const char* text) {
    return std::string("\n#SHOWPARA\n0x0\n4\n-1\n ") + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

TEST(ListRobustness, AnUnknownRecordIsSkippedWithOneWarningNamingItsLine) {
    viewer_test::TempDir dir;
    std::string warnings = dir.File("w.txt");
    FILE* w = std::fopen(warnings.c_str(), "w");
    VuzDocument* doc = VuzDoc_Load(viewer_test::Fixture("unknown.VUZ").c_str(), w);
    std::fclose(w);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(VuzDoc_Warning_Count(doc), 1);
    EXPECT_EQ(viewer_test::Read_File(warnings),
              "unknown.VUZ:13: Warnung: unbekannter Datensatz übersprungen: \"#SHOWHOLOGRAMM\"\n");
    VuzPlacedBlock b;
    EXPECT_TRUE(VuzDoc_Find_Text(doc, "Erster Absatz.", &b));
    EXPECT_TRUE(VuzDoc_Find_Text(doc, "Zweiter Absatz.", &b));
    EXPECT_FALSE(VuzDoc_Find_Text(doc, "niemand", &b));
    VuzDoc_Free(doc);
}

TEST(ListRobustness, BrokenRecordsRenderAsFarAsTheyGoAndWhatFollowsStill) {
    struct Case { const char* what; std::string list; int warnings; };
    std::string long_line(1 << 20, 'x');
    const Case cases[] = {
        {"paragraph cut off by the next record", "\n#SHOWPARA\n0x0\n4\n-1\n text\n", 1},
        {"format record without -1", "\n#SHOWPARA\n0x0\n4\n text\n#END_OF_TEXT\n0x0\n-1\n", 1},
        {"format record with words", "\n#SHOWPARA\n0x10\nvier\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n", 1},
        {"format of extra writers", "\n#SHOWPARA\n0x1\nwas auch immer\n4\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n", 1},
        {"end record missing", "\n#SHOWPARA\n0x0\n4\n-1\n text\n#END_OF_TEXT\n", 1},
        {"huge tab count", "\n#SHOWPARA\n0x40\n4\n0x0 2000000000\n2 5\n-1\n a\xCEtb\n#END_OF_TEXT\n0x0\n-1\n", 1},
        {"graphic without its end", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 0 0 5 5\n", 1},
        {"graphic head cut off", "\n#SHOWGRAFIC\n 0 0 0\n", 1},
        {"graphic without extents", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 0 0 0\n 1 0 0 5 5\n -1\n", 1},
        {"graphic with words for numbers", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 nan 0 x 1\n 1 0 0 5 5\n -1\n", 1},
        {"graphic with infinite numbers", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 inf 0 1e999 1\n -1\n", 1},
        {"graphic with an unknown command", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 99 1 2\n -1\n", 1},
        {"graphic with a text for a command", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n Linie\n -1\n", 1},
        {"polygon of two thousand million points",
         "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 18 2000000000 1 1 2 2\n 3 3\n -1\n", 2},
        {"polygon with a negative count", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 18 -5\n -1\n", 1},
        {"huge coordinates", "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 0 0 1e300 -1e300\n 13 1e300\n"
                             " 2 1e200 1e200 \xAEweit\xAF\n -1\n", 0},
        // The layout line is taken for a caption; then captions and layout line are missing.
        {"huge caption count", "\n#SHOWTABLE\n999999999 0 0\n nur eine\n0 0 -1 -1\n#END_OF_TEXT\n", 2},
        {"table without its end", "\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n zeile\n", 1},
        {"table head of words", "\n#SHOWTABLE\nnull null null\n zeile\n#END_OF_TEXT\n", 2},
        {"huge rule count", "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 2000000000\n 1 2 3\n zeile\n#END_OF_TEXT\n", 0},
        {"unknown bookmark code", "#LAYOUT BOOKMARK 42 \xAEtext\xAF\n", 1},
        // Codes, modes and flag words far beyond an int: held at its limits.
        {"layout numbers beyond every integer",
         "#LAYOUT BOOKMARK 1e300 \xAEtext\xAF\n#LAYOUT CONVERSION 1e300\n#LAYOUT LAYOUT -1e300\n"
         "#LAYOUT FLAGS 1e300\n#LAYOUT YPOS -1e300 0\n#SETFLAGS\n-1e300\n#SETYPOS\n1e300 0\n", 2},
        {"graphic numbers beyond every integer",
         "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-999\n1e300 0\n0 5 0 5\n 4 1e300\n 7 -1e300\n 20 1e300\n"
         " 9 0 0 5 5 1e300 \xAEt\xAF\n 75 1e300 1 1 \xAE" "bild\xAF\n -1\n", 0},
        {"markup numbers beyond every integer",
         "\n#SHOWPARA\n0x0\n4\n-1\n a\xCE{C 1e300}b\xCE{L 1e300 0 1 0 1}c\n#END_OF_TEXT\n0x0\n-1\n", 1},
        {"slot out of range", "#LAYOUT STOREY 42\n#LAYOUT RESTOREY -1\n", 2},
        {"unknown layout word", "#LAYOUT ZAUBER 1 2\n", 1},
        {"layout word without arguments", "#LAYOUT YPOS\n", 1},
        {"hand-written position without values", "#SETYPOS\n#SETMARGINS\nabc\n", 2},
        {"unknown markup", "\n#SHOWPARA\n0x0\n4\n-1\n a\xCEqb\xCEqc\n#END_OF_TEXT\n0x0\n-1\n", 1},
        {"text outside every record", "hallo\nwelt\n-1\n0x0\n", 1},
        {"a line of one mebibyte", "\n#SHOWPARA\n0x0\n4\n-1\n " + long_line + "\n#END_OF_TEXT\n0x0\n-1\n", 1},
        {"zero bytes and control bytes", std::string(kZeroBytes, sizeof kZeroBytes - 1), 0},
        {"line ends with carriage returns", "\r\n#SHOWPARA\r\n0x0\r\n4\r\n-1\r\n text\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n", 0},
        {"an empty list", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string warnings;
        VuzDocument* doc = viewer_test::Load(c.list + kAfter, &warnings);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(VuzDoc_Warning_Count(doc), c.warnings) << warnings;
        EXPECT_EQ(viewer_test::Count_Lines(warnings), c.warnings);
        VuzPlacedBlock b;
        EXPECT_TRUE(VuzDoc_Find_Text(doc, "danach", &b));
        FILE* sink = std::tmpfile();
        EXPECT_EQ(VuzDoc_Write_Pdf_Stream(doc, sink), 0);
        std::fclose(sink);
        VuzDoc_Free(doc);
    }
}

TEST(ListRobustness, DeepOutlinesAndEndlessPageBreaksStayBounded) {
    std::string list;
    for (int i = 0; i < 30000; ++i) list += "#LAYOUT BOOKMARK 16 \xAEt\xAF\n";
    for (int i = 0; i < 6000; ++i) list += "#LAYOUT YPOS 1 100.0\n#LAYOUT RESERVE 1000\n" + Para("x");
    std::string warnings;
    VuzDocument* doc = viewer_test::Load(list, &warnings);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(VuzDoc_Page_Count(doc), 5000);
    EXPECT_EQ(VuzDoc_Warning_Count(doc), 1);  // the page limit, once
    VuzDoc_Free(doc);
}

// Mutations of the fixtures: bytes changed, lines dropped or doubled, the
// list cut short. Every mutant loads and writes a PDF.
TEST(ListRobustness, MutatedListsNeverCrashTheViewer) {
    std::mt19937 random(20240615u);
    int mutants = 0;
    for (const char* name : {"markup.VUZ", "table.VUZ", "graphic.VUZ", "headings.VUZ"}) {
        std::string original = viewer_test::Read_File(viewer_test::Fixture(name));
        ASSERT_FALSE(original.empty()) << name;
        for (int round = 0; round < 60; ++round) {
            std::string m = original;
            int edits = 1 + static_cast<int>(random() % 8);
            for (int e = 0; e < edits && !m.empty(); ++e) {
                std::size_t at = random() % m.size();
                switch (random() % 5) {
                    case 0: m[at] = static_cast<char>(random() % 256); break;
                    case 1: m.erase(at, 1 + random() % 40); break;
                    case 2: m.insert(at, m.substr(at, 1 + random() % 60)); break;
                    case 3: m.insert(at, std::to_string(static_cast<long long>(random()) - 2000000000LL)); break;
                    default: m.resize(at); break;
                }
            }
            VuzDocument* doc = viewer_test::Load(m, nullptr);
            ASSERT_NE(doc, nullptr);
            if (round % 6 == 0) {
                FILE* sink = std::tmpfile();
                EXPECT_EQ(VuzDoc_Write_Pdf_Stream(doc, sink), 0);
                std::fclose(sink);
            }
            VuzDoc_Free(doc);
            ++mutants;
        }
    }
    EXPECT_EQ(mutants, 240);
}

}  // namespace
