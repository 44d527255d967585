// One printed list that uses every list writer, kept as a fixture
// (tests/fixtures/lists/list_writers.VUZ) to be laid out with vuzview and
// looked at. The test writes the list again and compares it byte for byte
// with the fixture, and checks that the list viewer reads it without a
// warning. GK_WRITE_LIST_WRITERS_SAMPLE=1 writes the fixture anew.

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/stream_print.h"
#include "list_writer_fixture.h"
#include "listout/row_table.h"
#include "platform/window/viewer/vuz_render.h"

namespace {

using WritersSample = ListWriterTest;

// Builds one list in a fixed order, so the test below can turn it into a file, load that in the
// viewer and compare its bytes with the stored fixture. The writers keep module state between
// calls (tab layout, table notes, legend, literature, note boxes), so a block here first fills its
// state and then prints it. A changed text, number or call order changes the bytes, and the
// fixture must then be written anew.
void Write_Sample(FILE* f) {
    Stream_Printf(f, "#CONTENTS\n POS. 1:  Listenwerkzeuge\n");
    VuzWrt_TitleLine(f, "Listenwerkzeuge");
    VuzWrt_CaptionLine(f, "Eine Beschriftung mit %d%%", 50);
    VuzWrt_VersionLine(f, "abc");
    VuzWrt_TextBlockMarked(f, "Ein markierter Textblock", 0);
    // The literal is split after \x81 because a hex escape swallows the hex digits that follow it;
    // joined, the b and e of the word would become part of the escape. 2.5 <= 2.0 fails and the
    // next relation, 1.5 <= 2.0, holds, so the list shows both outcomes.
    VuzWrt_RelationLine(f, "U", 2.5, "<=", 2.0, 2, nullptr, "ok", "\x81" "berschritten");
    VuzWrt_RelationLine(f, "V", 1.5, "<=", 2.0, 2, "(Schub)", "ok", "nicht ok");

    VuzWrt_TabLayout3(0.0, 3.0, 7.0);
    VuzWrt_TabRelation(f, "N", "=", "%.2f", 12.5, '<', "%.2f", 20.0);
    VuzWrt_TabRelationMarked(f, "M", "=", "%.2f", 33.0, '>', "%.2f", 20.0, 0, "zu gro\xE1");
    VuzWrt_TabLayoutEnd(f);

    // InitColumns provides the array and FreeColumns below gives it back. Column 0 stays as it was
    // initialised and the data sits in columns 1 to 3, yet the table call passes 4, counting
    // column 0.
    VuzTabColumn* cols = nullptr;
    VuzTab_InitColumns(4, &cols);
    // 2e100 has 101 digits before the point, far more than the column width of 7 can hold, so
    // these rows exercise values that do not fit.
    static const double m[] = {1.5, -2.25, 12.125, 2e100, -2e100};
    static const double v[] = {10.0, 20.5, -3.75, 4.0, 0.5};
    static const char names[][8] = {"links", "rechts", "mitte", "oben", "unten"};
    std::snprintf(cols[1].heading, sizeof cols[1].heading, "-Seite");
    std::snprintf(cols[1].kind, sizeof cols[1].kind, "TXT");
    cols[1].width = 8;
    cols[1].data = names;
    // The texts lie in fixed cells of 8 bytes; the stride of one cell leads from one row's text to
    // the next.
    cols[1].stride = sizeof names[0];
    std::snprintf(cols[2].group, sizeof cols[2].group, "Schnittgr\x94\xE1" "en");
    std::snprintf(cols[2].heading, sizeof cols[2].heading, "M");
    std::snprintf(cols[2].kind, sizeof cols[2].kind, "kNm");
    cols[2].width = 7;
    cols[2].decimals = 2;
    cols[2].data = m;
    cols[2].sum = 1;
    cols[2].underline_mode = 1;
    std::snprintf(cols[3].group, sizeof cols[3].group, "=");
    std::snprintf(cols[3].heading, sizeof cols[3].heading, "+V");
    std::snprintf(cols[3].kind, sizeof cols[3].kind, "kN");
    cols[3].width = 7;
    cols[3].decimals = 2;
    cols[3].data = v;
    cols[3].sum = 1;
    // One entry per row. The 1 in the second row is the key of the note added below, so it belongs
    // to the value 20.5.
    static const int keys[] = {0, 1, 0, 0, 0};
    cols[3].note_keys = keys;
    VuzTab_AddNote(1, "1)", "aus Lastfall 2");
    static const int rules[] = {0, 1, 0, 0, 0};
    const char* footer[] = {"Werte je Anschlussseite"};
    VuzTabelle(f, 4, 5, cols, nullptr, rules, 0, 0, nullptr, nullptr, 1, footer);
    // The notes are module state and would otherwise still be there for a later table. The columns
    // may go now that the table is written.
    VuzTab_ClearNotes();
    VuzTab_FreeColumns(&cols);

    static const double n[] = {1.5, 22.25, -3.0};
    static const double mm[] = {-3.0, 4.0, 125.5};
    VuzRowTableEntry rows[2] = {};
    std::snprintf(rows[0].label, sizeof rows[0].label, "N");
    std::snprintf(rows[0].kind, sizeof rows[0].kind, "kN");
    rows[0].width = 6, rows[0].decimals = 2, rows[0].data = n, rows[0].factor = 1.0;
    std::snprintf(rows[1].label, sizeof rows[1].label, "M\xCE\\y\xCEr");
    std::snprintf(rows[1].kind, sizeof rows[1].kind, "kNm");
    rows[1].width = 6, rows[1].decimals = 2, rows[1].data = mm, rows[1].factor = 1.0;
    VuzWrt_RowTable(f, 2, 3, rows);

    // The inner call runs first, as an argument: it adds the literature entry, and its return
    // value fills the %d of the legend text.
    VuzWrt_LegendAdd("f\xCE\\ub\xCEr", "Zugfestigkeit der Schraube [%d]", VuzWrt_LiteratureAdd("EN 1993-1-8"));
    VuzWrt_LegendAdd("50%", "Anteil");
    VuzWrt_LegendAddIndexed("n\xCE\\%d\xCEr", "Schrauben in Reihe %d", 1);
    VuzWrt_LegendWriteFlow(f);
    VuzWrt_LegendWriteTable(f);
    VuzWrt_LiteratureAdd("EN 1992-1-1");
    VuzWrt_LiteratureWrite(f);

    VuzWrt_NotesOpen(4);
    VuzWrt_NotesAdd(4, "Hinweis: die Schrauben sind vorgespannt.");
    VuzWrt_NotesAdd(4, "%s", "");
    VuzWrt_NotesAdd(4, "Zweiter Hinweis mit 100%%");
    VuzWrt_NotesPrint(f, 4, -1.0);
    VuzWrt_NotesOpen(5);
    VuzWrt_NotesAdd(5, "Kompakte Box");
    VuzWrt_NotesPrintCompact(f, 5, 6.0);

    LoadComboTable t;
    // Matches the indices used below: factors 0 to 2 and combinations 0 and 1.
    LoadComboTable_Init(3, 2, &t);
    t.combinations[0].first_factors[0] = t.combinations[0].first_factors[1] = 1.35;
    t.combinations[0].first_factors[2] = 1.5;
    t.combinations[1].second_factors[2] = 0.0;
    t.hide_situations = 1;
    LoadComboTable_Write(f, &t);
    LoadComboTable_Free(&t);
    VuzWrt_GlyphBlockFramed(f, 2.0, 1.0, "A.OCM");
    VuzWrt_CaptionLine(f, "Ende");
    VUZ_flushDirectives(f);
}

TEST_F(WritersSample, TheViewerReadsTheWholeList) {
    ScratchFolder folder;
    ScopedEnv exec("EXEC", folder.path().c_str());
    const std::string list = folder.file("SAMPLE.VUZ");
    FILE* f = std::fopen(list.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    Listlib_New_Stream(f);
    Write_Sample(f);
    // Closing flushes the buffered output; the bytes are read back from the path afterwards.
    std::fclose(f);
    const std::string bytes = Read_File_Bytes(list);
    EXPECT_NE(bytes.find("Literatur und Normen:"), std::string::npos);
    VuzDocument* doc = VuzDoc_Load(list.c_str(), stderr);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(VuzDoc_Warning_Count(doc), 0);
    EXPECT_GE(VuzDoc_Page_Count(doc), 1);
    VuzDoc_Free(doc);
    const std::string fixture = std::string(GK_SOURCE_DIR) + "/tests/fixtures/lists/list_writers.VUZ";
    // Exactly "1" writes the fixture; unset, empty or another value leaves it alone. In a writing
    // run the comparison below reads back the file just written.
    if (const char* write = std::getenv("GK_WRITE_LIST_WRITERS_SAMPLE"); write && std::strcmp(write, "1") == 0) {
        FILE* out = std::fopen(fixture.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    EXPECT_EQ(bytes, Read_File_Bytes(fixture));
}

}  // namespace
