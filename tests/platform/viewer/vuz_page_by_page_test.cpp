// Rendering page by page: the program writes each page as soon as nothing
// more can be drawn on it and lets it go, after a first pass that only
// counts the pages (for "Seite n von m"). What it writes must be what the
// whole document laid out in memory gives, page for page; the counting
// pass, which measures lines without shaping them where it can, must end
// exactly where the real layout ends; and a long list never holds more than
// a page or two at once.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/viewer/vuz_document.h"
#include "platform/window/viewer/vuz_render.h"
#include "viewer_test_support.h"

namespace {

using viewer_test::Fixture;
using viewer_test::TempDir;

std::string Paragraph(const std::vector<std::string>& lines, const std::string& format = "0x0\n4\n-1\n") {
    std::string s = "\n#SHOWPARA\n" + format;
    for (const std::string& l : lines) s += " " + l + "\n";
    return s + "#END_OF_TEXT\n0x0\n-1\n";
}

// A table of rows lines under a header, with two double rules.
std::string Table(int rows) {
    std::string s = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 12.4 12.6\n Lk    U\xCE\\\xCC,1\xCEr   U\n --     ---    ---\n";
    for (int i = 0; i < rows; ++i) s += " " + std::to_string(i % 9 + 1) + "      0.227  0.604\n";
    return s + "#END_OF_TEXT\n";
}

// A list of chapters, each a heading, text with tabs and symbols, a table
// and a graphic block with a position stored before it and restored after
// it (a text beside the block).
std::string Long_List(int chapters) {
    std::string s = "#CONTENTS\n POS. 1: Seitenweise\n";
    for (int c = 1; c <= chapters; ++c) {
        std::string n = std::to_string(c);
        s += "#LAYOUT BOOKMARK 16 \xAE" + n + ". Kapitel\xAF\n";
        s += Paragraph({"\xCE@" + n + ". Kapitel " + n}, "0x0\n5\n-1\n");
        std::vector<std::string> text;
        for (int i = 0; i < 30; ++i) {
            text.push_back("Zeile " + std::to_string(i) + "\xCEtf\xCE\\y,k\xCEr = 35.5 kN/cm\xFD\xCEt\xC0\xCE\\M0\xCEr = 1.00 \x88 ok");
        }
        s += Paragraph(text, "0x40\n4\n0x0 2\n2 12\n2 30\n-1\n");
        s += Table(12);
        s += "#LAYOUT STOREY 2\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8 4 0\n 1 0 0 8 4\n 9 1 1 1 1 201 \xAE" "A\xAF\n -1\n";
        s += "#LAYOUT RESTOREY 2\n#LAYOUT MARGINS 1 9.0000 0.0000\n";
        s += Paragraph({"Beiseite " + n});
        s += "#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT YPOS 4 0.0000\n#LAYOUT BOOKMARK 17 -\n";
    }
    return s;
}

FILE* Memory_Stream(const std::string& bytes) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

// The list rendered page by page into pdf; the stats and warnings.
int Render_Streamed(const std::string& bytes, const std::string& pdf, VuzRenderStats* stats,
                    std::string* warnings = nullptr) {
    FILE* in = Memory_Stream(bytes);
    FILE* out = std::fopen(pdf.c_str(), "wb");
    FILE* w = std::tmpfile();
    int result = VuzRender_Pdf_Stream(in, "test.VUZ", out, w, stats);
    std::fclose(out);
    std::fclose(in);
    if (warnings) {
        std::rewind(w);
        char buf[4096];
        std::size_t n;
        warnings->clear();
        while ((n = std::fread(buf, 1, sizeof buf, w)) > 0) warnings->append(buf, n);
    }
    std::fclose(w);
    return result;
}

// The list laid out whole in memory and written as one PDF.
int Render_In_Memory(const std::string& bytes, const std::string& pdf) {
    VuzDocument* doc = viewer_test::Load(bytes);
    int pages = VuzDoc_Page_Count(doc);
    EXPECT_EQ(VuzDoc_Write_Pdf(doc, pdf.c_str()), 0);
    VuzDoc_Free(doc);
    return pages;
}

// Streamed and in memory give the same pages with the same texts (page
// headers with their "Seite n von m" included) and the same outline.
void Expect_Same_As_In_Memory(const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    TempDir dir;
    VuzRenderStats stats;
    std::string warnings;
    ASSERT_EQ(Render_Streamed(bytes, dir.File("streamed.pdf"), &stats, &warnings), 0);
    EXPECT_EQ(warnings.find("Seitenzahl"), std::string::npos) << warnings;
    int pages = Render_In_Memory(bytes, dir.File("memory.pdf"));
    EXPECT_EQ(stats.pages, pages);
    EXPECT_EQ(viewer_test::Pdf_Pages(dir.File("streamed.pdf")), pages);
    EXPECT_EQ(viewer_test::Pdf_Text(dir.File("streamed.pdf")), viewer_test::Pdf_Text(dir.File("memory.pdf")));
    EXPECT_EQ(viewer_test::Pdf_Outline(dir.File("streamed.pdf")), viewer_test::Pdf_Outline(dir.File("memory.pdf")));
}

TEST(PageByPage, EveryBundledListAndFixtureIsWrittenAsTheWholeDocumentGivesIt) {
    const std::string root = GK_SOURCE_DIR;
    const std::vector<std::string> lists = {
        root + "/examples/cleats_bolted/POS1_01.VUZ", root + "/examples/cleats_bolted_welded/POS1_01.VUZ",
        root + "/examples/end_plate/POS1_01.VUZ",    root + "/examples/fin_plate/POS1_01.VUZ",
        root + "/examples/sample.VUZ",               Fixture("graphic.VUZ"),
        Fixture("headings.VUZ"),                     Fixture("markup.VUZ"),
        Fixture("table.VUZ"),                        Fixture("unknown.VUZ")};
    for (const std::string& path : lists) Expect_Same_As_In_Memory(viewer_test::Read_File(path), path);
    Expect_Same_As_In_Memory(Long_List(8), "generated list of 8 chapters");
}

TEST(PageByPage, ALongListIsWrittenHoldingAtMostTwoPagesAtOnce) {
    TempDir dir;
    VuzRenderStats stats;
    ASSERT_EQ(Render_Streamed(Long_List(30), dir.File("long.pdf"), &stats), 0);
    EXPECT_GE(stats.pages, 25);
    EXPECT_EQ(viewer_test::Pdf_Pages(dir.File("long.pdf")), stats.pages);
    EXPECT_LE(stats.held_peak, 2);
    EXPECT_GE(stats.held_peak, 1);
}

// Where the counting pass and the real layout end: page and write position.
struct End {
    int pages;
    int page;
    double y_cm;
};

End Counted_End(const std::string& bytes) {
    FILE* in = Memory_Stream(bytes);
    VuzDocument doc;
    doc.counting = 1;
    doc.keep_queries = 0;
    Vuz_Lay_Out_List(&doc, in);
    std::fclose(in);
    return {static_cast<int>(doc.pages.size()), doc.page, doc.y_cm};
}

End Laid_Out_End(const std::string& bytes) {
    VuzDocument* doc = viewer_test::Load(bytes);
    End e{static_cast<int>(doc->pages.size()), doc->page, doc->y_cm};
    VuzDoc_Free(doc);
    return e;
}

// Mode 4 holds 96 characters a line; lines around that length, with tabs
// before and beyond the last stop, indexes, symbols the list font lacks and
// long words decide the line count in the counting pass exactly as shaping
// does.
TEST(PageByPage, TheCountingPassEndsWhereTheLayoutEnds) {
    const std::string x95(95, 'x'), x96(96, 'x'), x97(97, 'x');
    struct Case {
        const char* what;
        std::string line;
        std::string format;
    };
    const Case cases[] = {
        {"95 characters", x95, "0x0\n4\n-1\n"},
        {"96 characters (a full line)", x96, "0x0\n4\n-1\n"},
        {"97 characters (two lines)", x97, "0x0\n4\n-1\n"},
        {"words around the line end", std::string(47, 'a') + " " + std::string(48, 'b') + " c", "0x0\n4\n-1\n"},
        {"tabs to the stops", "a\xCEtb\xCEtc" + std::string(60, 'd'), "0x40\n4\n0x0 2\n2 12\n2 30\n-1\n"},
        {"tabs beyond the last stop", "a\xCEtb" + std::string(20, 'c') + "\xCEtd" + std::string(40, 'e') + "\xCEtf",
         "0x40\n4\n0x0 2\n2 12\n2 30\n-1\n"},
        {"a tab without stops", "a\xCEtb" + std::string(88, 'c'), "0x0\n4\n-1\n"},
        {"indexes", "f\xCE\\y,k,x,y,z\xCEr = " + std::string(80, '1'), "0x0\n4\n-1\n"},
        {"symbols", std::string(30, '\x88') + std::string(30, '\xF3') + std::string(34, '\xC0'), "0x0\n4\n-1\n"},
        {"a word longer than the line", std::string(300, 'w'), "0x0\n4\n-1\n"},
        {"a narrow margin", x95, "0x20\n4\n1 12.0 1 0.0\n-1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enough copies that one line of difference moves a page break.
        std::string list = "#CONTENTS\n POS. 1: Zählen\n\n#SHOWPARA\n" + c.format;
        for (int i = 0; i < 150; ++i) list += " " + c.line + "\n";
        list += "#END_OF_TEXT\n0x0\n-1\n";
        End counted = Counted_End(list), laid = Laid_Out_End(list);
        EXPECT_EQ(counted.pages, laid.pages);
        EXPECT_EQ(counted.page, laid.page);
        EXPECT_DOUBLE_EQ(counted.y_cm, laid.y_cm);
    }
}

// A table over several pages has its vertical rules on each of them, drawn
// when the table leaves the page.
TEST(PageByPage, ATableOverSeveralPagesIsRuledOnEachPage) {
    VuzDocument* doc = viewer_test::Load("#CONTENTS\n POS. 1: Tabelle\n" + Table(250));
    ASSERT_GE(VuzDoc_Page_Count(doc), 3);
    for (int p = 0; p < VuzDoc_Page_Count(doc); ++p) {
        SCOPED_TRACE(p);
        const VuzPage& page = doc->pages[static_cast<std::size_t>(p)];
        int vertical = 0;
        for (const VuzOp& op : page.ops) {
            if (op.kind != kVuzOpStroke || op.point_count != 2) continue;
            const double* xy = page.points.data() + 2 * op.first_point;
            if (xy[0] == xy[2] && xy[3] - xy[1] > 100) ++vertical;
        }
        EXPECT_EQ(vertical, 4);
    }
    VuzDoc_Free(doc);
}

// A position stored more than the open pages back is not restored (the page
// is written already): the layout goes on where it is, with one warning, in
// memory as page by page.
TEST(PageByPage, APositionOnAPageAlreadyWrittenIsNotRestored) {
    std::string list = "#CONTENTS\n POS. 1: Zurück\n#LAYOUT STOREY 3\n";
    list += Paragraph({"Anfang"});
    for (int i = 0; i < 12; ++i) list += Paragraph({"Seite"}) + "#NEWPAGE\n";
    list += Paragraph({"vorletzte"}) + "#LAYOUT RESTOREY 3\n" + Paragraph({"danach"});
    std::string warnings;
    VuzDocument* doc = viewer_test::Load(list, &warnings);
    VuzPlacedBlock b;
    ASSERT_TRUE(VuzDoc_Find_Text(doc, "danach", &b));
    EXPECT_EQ(b.page, VuzDoc_Page_Count(doc) - 1);
    EXPECT_NE(warnings.find("nicht wiederhergestellt"), std::string::npos) << warnings;
    VuzDoc_Free(doc);
    Expect_Same_As_In_Memory(list, "restore to a written page");
}

// A heading carried to the next page with its block: the page it left is
// written before the block is laid out, so the heading must be off it by
// then; the counting pass carries it too.
TEST(PageByPage, AHeadingCarriedWithItsBlockIsWrittenOnTheBlocksPage) {
    std::vector<std::string> filler;
    for (int i = 0; i < 60; ++i) filler.push_back("z" + std::to_string(i));
    const std::string list = "#CONTENTS\n POS. 1: Mitgenommen\n" + Paragraph(filler) +
                             "#LAYOUT BOOKMARK 16 \xAE" "Kapitel\xAF\n" + Paragraph({"Kapitel 4.4"}, "0x0\n5\n-1\n") +
                             "#LAYOUT STOREY 2\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 10 5\n -1\n" +
                             "#LAYOUT RESTOREY 2\n" + Paragraph({"beiseite"});
    Expect_Same_As_In_Memory(list, "carried heading");
    TempDir dir;
    VuzRenderStats stats;
    ASSERT_EQ(Render_Streamed(list, dir.File("carried.pdf"), &stats), 0);
    EXPECT_EQ(stats.pages, 2);
    const std::string text = viewer_test::Pdf_Text(dir.File("carried.pdf"));
    const std::size_t second = text.find("Seite 2");
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_GT(text.find("Kapitel 4.4"), second) << text;
    End counted = Counted_End(list), laid = Laid_Out_End(list);
    EXPECT_EQ(counted.pages, laid.pages);
    EXPECT_EQ(counted.page, laid.page);
    EXPECT_DOUBLE_EQ(counted.y_cm, laid.y_cm);
}

TEST(PageByPage, AHeadingCarriedWithItsTableIsWrittenOnTheTablesPage) {
    std::vector<std::string> filler;
    for (int i = 0; i < 64; ++i) filler.push_back("z" + std::to_string(i));
    const std::string list = "#CONTENTS\n POS. 1: Mitgenommen\n" + Paragraph(filler) + Paragraph({"Kapitel 4.6"}) +
                             "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 12.4 12.6\n Kopf1 x\n Kopf2 y\n"
                             " Zeile1 z\n#END_OF_TEXT\n" + Paragraph({"danach"});
    Expect_Same_As_In_Memory(list, "carried heading before a table");
    TempDir dir;
    VuzRenderStats stats;
    ASSERT_EQ(Render_Streamed(list, dir.File("table.pdf"), &stats), 0);
    EXPECT_EQ(stats.pages, 2);
    const std::string text = viewer_test::Pdf_Text(dir.File("table.pdf"));
    const std::size_t second = text.find("Seite 2");
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_GT(text.find("Kapitel 4.6"), second) << text;
    End counted = Counted_End(list), laid = Laid_Out_End(list);
    EXPECT_EQ(counted.pages, laid.pages);
    EXPECT_EQ(counted.page, laid.page);
    EXPECT_DOUBLE_EQ(counted.y_cm, laid.y_cm);
}

}  // namespace
