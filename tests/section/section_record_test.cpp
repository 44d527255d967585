// The section record: its block in the input file byte for byte, the older
// versions, the profile-manager messages, comparison and copy (with the
// shared imported entry), the imported section's round trip, and the
// default sections.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "material/material_record.h"
#include "material/plate_record.h"
#include "section/imported_section.h"
#include "section/section_lookup.h"
#include "section/section_record.h"
#include "section_fixture.h"
#include "support/scripted_messages.h"

namespace {

std::string Write_Block(const SectionRecord& rec, int* result = nullptr) {
    char* data = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    int r = Write_Section_Record(out, &rec);
    if (result) *result = r;
    std::fclose(out);
    std::string text(data, size);
    std::free(data);
    return text;
}

int Read_Block(const std::string& text, SectionRecord* rec) {
    std::string buffer = text.empty() ? std::string(" ") : text;
    FILE* in = fmemopen(buffer.data(), text.empty() ? 0 : buffer.size(), "r");
    if (in == nullptr) in = fmemopen(buffer.data(), 1, "r");  // an empty stream
    int r = Read_Section_Record(in, rec);
    std::fclose(in);
    return r;
}

std::string Material_Block(const MaterialRecord& m) {
    char* data = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    Write_Material(out, &m);
    std::fclose(out);
    std::string text(data, size);
    std::free(data);
    return text;
}

// The default material (S235, checked), as every section default has it;
// a material block reads back checked.
std::string Default_Material_Block() {
    MaterialRecord m;
    Init_Material_Checked(&m);
    return Material_Block(m);
}

std::string Padded(const std::string& name) {
    std::string s = name;
    s.resize(39, ' ');
    return s;
}

// An imported entry's text as the exchange file holds it, with the bytes a
// reader of the block must take as they are: line breaks, blanks, '~', the
// name delimiters.
const char kEntryText[] =
    "\nOBJECT\n1 13 14\n\xAE" "Winkel~mit Steg         \xAF\n"
    "\nNODES 2\n1 0 0\n2 0 10\n\nLINES 1\n1 1 2 1.2\n";

}  // namespace

class SectionRecordTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Reset_Section_Lookup();
        Reset_Section_Record_Messages();
        Reset_Imported_Sections();
        Reset_Run_Switches();
    }
    void TearDown() override {
        Reset_Imported_Sections();
        Reset_Section_Lookup();
        Reset_Section_Record_Messages();
        Reset_Run_Switches();
        SectionTest::TearDown();
    }
    void Install_Profile_Manager() {
        setenv("EXEC", folder_.c_str(), 1);
        std::ofstream((folder_ / "Tubilox.exe").string()) << "stand-in";
        chmod((folder_ / "Tubilox.exe").c_str(), 0755);
    }
    // A kind-2 section with two nodes, one plate line and its entry, as the
    // import leaves it.
    static void Make_Imported(SectionRecord* rec) {
        Init_Section_Record(rec);
        Init_Material_Checked(&rec->material);
        rec->kind = 2;
        rec->type = 4;
        ImportedSection* entry = New_Imported_Section();
        entry->kind = 1;
        Set_Imported_Section_Name(entry, "Winkel~mit Steg         ");
        Set_Imported_Section_Text(entry, kEntryText, sizeof kEntryText);
        Use_Imported_Section(entry, +1);
        rec->imported = entry;
        rec->poly_kind = 0;
        rec->object_a = 13;
        rec->object_b = 14;
        PolygonNode nodes[2];
        nodes[0].id = 1;
        nodes[1].id = 2;
        nodes[1].z = 100.0;
        nodes[1].w = 0.5;
        nodes[1].polygon = 1;
        PolygonLine line;
        line.id = 1;
        line.node_a = 1;
        line.node_b = 2;
        line.t_a = line.t_b = 12.0;
        line.fillet[3] = 4.5;
        SectionRecord source;
        source.nodes = nodes;
        source.node_count = 2;
        source.lines = &line;
        source.line_count = 1;
        // Through a copy, so that the record owns its arrays.
        SectionRecord owned;
        Copy_Section_Record(&source, &owned);
        rec->nodes = owned.nodes;
        rec->node_count = owned.node_count;
        rec->lines = owned.lines;
        rec->line_count = owned.line_count;
        owned.nodes = nullptr;
        owned.lines = nullptr;
        for (int k = 0; k < kSectionImpValueCount; ++k) rec->imp_values[k] = 10.0 * k + 0.25;
    }
};

// The block of a parametric flat bar, written whole.
TEST_F(SectionRecordTest, BlockOfAFlatBarByteForByte) {
    SectionRecord rec;
    Init_Section_Record(&rec);
    Init_Material_Checked(&rec.material);
    rec.kind = 0;
    rec.type = 1;
    rec.h = 100.0;
    rec.t_w = 10.0;
    rec.rolled = 1;
    int result = -1;
    std::string block = Write_Block(rec, &result);
    EXPECT_EQ(result, 0);
    std::string want = " 11\n"
                       " 0 1 100.000000 10.000000 0.000000 0.000000 0.000000 0.000000 1 0.000000 0.000000 0.000000\n"
                       " " + std::string(39, '~') + "\n" +
                       Default_Material_Block() +
                       " 0.000000 0\n"
                       " 0.000000 0.000000 0 0\n"
                       " 0 0.000000 0.000000\n";
    EXPECT_EQ(block, want);
    EXPECT_EQ(std::string(rec.name), std::string(39, ' '));  // the record keeps its blanks

    SectionRecord back;
    ASSERT_EQ(Read_Block(block, &back), 0);
    EXPECT_EQ(std::string(back.name), std::string(39, ' '));
    EXPECT_EQ(Compare_Section_Records(&rec, &back), 1);
}

TEST_F(SectionRecordTest, NameBlanksTravelAsTildes) {
    for (const char* name : {"HE 280 A", "HE280A"}) {
        SCOPED_TRACE(name);
        SectionRecord rec;
        Init_Section_Record(&rec);
        rec.kind = 1;
        rec.type = 5;
        std::strcpy(rec.name, name);  // unpadded, as the defaults keep it
        std::string block = Write_Block(rec);
        std::string tilded = name;
        for (char& c : tilded)
            if (c == ' ') c = '~';
        EXPECT_NE(block.find("\n " + tilded + "\n"), std::string::npos);
        SectionRecord back;
        ASSERT_EQ(Read_Block(block, &back), 0);
        EXPECT_EQ(std::string(back.name), Padded(name));
    }
}

// An empty name is written as the 39 blanks it reads back as: an empty
// token would take the next line for the name.
TEST_F(SectionRecordTest, EmptyNameWrittenAsBlanks) {
    SectionRecord rec;
    Init_Section_Record(&rec);
    Init_Material_Checked(&rec.material);
    rec.name[0] = '\0';
    std::string block = Write_Block(rec);
    EXPECT_NE(block.find("\n " + std::string(39, '~') + "\n"), std::string::npos);
    SectionRecord back;
    ASSERT_EQ(Read_Block(block, &back), 0);
    EXPECT_EQ(std::string(back.name), std::string(39, ' '));
}

TEST_F(SectionRecordTest, OlderVersionsFillWhatTheyLack) {
    const std::string material = Default_Material_Block();
    // Version 10: the bottom radii are copies of the top ones.
    SectionRecord rec;
    ASSERT_EQ(Read_Block(" 10\n 0 4 200 5.6 100 8.5 100 8.5 1 12 0 0\n IPE~200\n" + material +
                             " 6 0\n 0 0 0 0\n 1\n",
                         &rec),
              0);
    EXPECT_EQ(rec.r_u, 12.0);
    EXPECT_EQ(rec.r2_o, 6.0);
    EXPECT_EQ(rec.r2_u, 6.0);
    EXPECT_EQ(rec.hot_finished, 1);
    EXPECT_EQ(std::string(rec.name), Padded("IPE 200"));

    // Version 1: the old type numbering of parametric sections.
    struct Case { int stored; int read; };
    for (Case c : {Case{4, 5}, Case{1, 1}, Case{0, 0}, Case{16, 17}}) {
        SCOPED_TRACE(c.stored);
        std::string block = " 1\n 0 " + std::to_string(c.stored) + " 200 5.6 100 8.5 100 8.5 0 0 4 4\n ~\n" + material;
        ASSERT_EQ(Read_Block(block, &rec), 0);
        EXPECT_EQ(rec.type, c.read);
        EXPECT_EQ(rec.a_o, 4.0);
        EXPECT_EQ(rec.r2_o, 0.0);
    }

    // Version 0 has no name line.
    ASSERT_EQ(Read_Block(" 0\n 0 3 100 10 100 10 0 0 1 12 0 0\n" + material, &rec), 0);
    EXPECT_EQ(rec.type, 4);
    EXPECT_EQ(std::string(rec.name), std::string(39, ' '));
}

// A version-1 library block is rebuilt from its name; the material of the
// block stays.
TEST_F(SectionRecordTest, OldLibraryBlockRebuiltFromItsName) {
    Use_Built_Catalogue();
    MaterialRecord m;
    Init_Material(&m);
    m.index = 2;
    std::string block = " 1\n 1 4 0 0 0 0 0 0 0 0 0 0\n IPE300\n" + Material_Block(m);
    SectionRecord rec;
    ASSERT_EQ(Read_Block(block, &rec), 0);
    EXPECT_EQ(rec.kind, 1);
    EXPECT_EQ(rec.type, 4);
    EXPECT_NEAR(rec.h, 300.0, 1e-4);
    EXPECT_EQ(rec.material.index, 2);
}

TEST_F(SectionRecordTest, LibrarySectionWithoutTheProfileManagerBecomesParametric) {
    const std::string block = " 4\n 1 4 200 5.6 100 8.5 100 8.5 1 12 0 0\n IPE200\n" + Default_Material_Block() + " 0 1\n";
    const std::string text = cp850("!! ACHTUNG !!\nDer neue Redavevodirur ist nicht verfügbar.\n"
                                   "Die betroffenen Profile werden parametrisiert angezeigt.");
    ScriptedMessages messages;
    SectionRecord rec;
    ASSERT_EQ(Read_Block(block, &rec), 0);
    EXPECT_EQ(rec.kind, 0);
    EXPECT_NEAR(rec.h, 200.0, 1e-9);  // the dimensions stay
    EXPECT_EQ(rec.profile_manager, 0);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines, std::vector<std::string>{text});
    ASSERT_EQ(Read_Block(block, &rec), 0);  // once per run
    EXPECT_EQ(messages.messages().size(), 1u);

    // In batch mode the same block converts without a word.
    Reset_Section_Record_Messages();
    messages.Clear();
    Set_Batch_Mode(1);
    ASSERT_EQ(Read_Block(block, &rec), 0);
    EXPECT_EQ(rec.kind, 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SectionRecordTest, OldLibraryBlockWithTheProfileManagerAsksForAReview) {
    Install_Profile_Manager();
    const std::string text =
        cp850("!! Der neue Redavevodirur ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.");
    ScriptedMessages messages;
    SectionRecord rec;
    ASSERT_EQ(Read_Block(" 3\n 1 4 200 5.6 100 8.5 100 8.5 1 12 0 0\n IPE200\n" + Default_Material_Block() + " 0\n",
                         &rec),
              0);
    EXPECT_EQ(rec.kind, 1);
    EXPECT_EQ(rec.profile_manager, 1);
    // (The annex layer may have its own word on the program folder here.)
    int shown = 0;
    for (const MessageWindow& m : messages.messages()) shown += m.lines == std::vector<std::string>{text};
    EXPECT_EQ(shown, 1);
}

TEST_F(SectionRecordTest, BlocksThatCannotBeRead) {
    const std::string material = Default_Material_Block();
    const std::string head = " 0 1 100 10 0 0 0 0 1 0 0 0\n";
    const std::string tail = " 0 0\n 0 0 0 0\n 0 0 0\n";
    ScriptedMessages messages;
    SectionRecord rec;
    // A block newer than the program, with the input file's message.
    EXPECT_EQ(Read_Block(" 13\n" + head + " ~\n" + material + tail, &rec), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0].rfind("!! ACHTUNG !!\nDie Eingabedatei ist aktueller", 0), 0u);
    // A version-12 block of a section that is not imported reads as 11.
    EXPECT_EQ(Read_Block(" 12\n" + head + " ~\n" + material + tail, &rec), 0);

    struct Case { const char* what; std::string block; };
    const Case cases[] = {
        {"empty", ""},
        {"short second line", " 11\n 0 1 100 10\n"},
        // A name token longer than the record's 39 characters never reaches
        // past the field: the block is refused.
        {"name of 45 characters", " 11\n" + head + " " + std::string(45, 'N') + "\n" + material + tail},
        {"material missing", " 11\n" + head + " ~\n"},
        {"bottom radii missing", " 11\n" + head + " ~\n" + material + " 0 0\n 0 0 0 0\n 0\n"},
        {"welds missing in a version-6 block", " 6\n" + head + " ~\n" + material + " 0 0\n 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Block(c.block, &rec), 1);
    }
    EXPECT_EQ(Read_Section_Record(nullptr, &rec), 1);
    EXPECT_EQ(Write_Section_Record(nullptr, &rec), 1);
}

TEST_F(SectionRecordTest, CompareWithinAHundredthOfAMillimetre) {
    SectionRecord base;
    Init_Section_Record(&base);
    base.kind = 1;
    base.type = 4;
    base.h = 200.0;
    base.rolled = 1;
    base.r_o = 12.0;
    std::strcpy(base.name, "IPE200");

    struct Case { const char* what; void (*change)(SectionRecord*); int equal; };
    const Case cases[] = {
        {"height + 0.005", [](SectionRecord* r) { r->h += 0.005; }, 1},
        {"height + 0.02", [](SectionRecord* r) { r->h += 0.02; }, 0},
        {"name", [](SectionRecord* r) { std::strcpy(r->name, "IPE220"); }, 0},
        {"root radius of a rolled section", [](SectionRecord* r) { r->r_o += 0.02; }, 0},
        {"root radius of a welded section",
         [](SectionRecord* r) { r->rolled = 0; r->r_o += 1.0; }, -1},
        {"weld throat", [](SectionRecord* r) { r->a_o = 4.0; }, 1},  // rolled: throats do not count
        {"hot-finished", [](SectionRecord* r) { r->hot_finished = 1; }, 0},
        {"material", [](SectionRecord* r) { r->material.index = 2; }, 0},
        {"section values", [](SectionRecord* r) { r->A = 1.0; r->I_y = 2.0; r->symmetric = 1; }, 1},
        {"profile manager", [](SectionRecord* r) { r->profile_manager = 1; }, 1},
        {"kind", [](SectionRecord* r) { r->kind = 0; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord other = base;
        c.change(&other);
        if (c.equal >= 0) {
            EXPECT_EQ(Compare_Section_Records(&base, &other), c.equal);
        } else {
            // Welded on both sides: the radii are not compared.
            SectionRecord welded = base;
            welded.rolled = 0;
            EXPECT_EQ(Compare_Section_Records(&welded, &other), 1);
        }
    }
    EXPECT_EQ(Compare_Section_Records(&base, nullptr), 0);
}

TEST_F(SectionRecordTest, ImportedSectionsCompareByTheirPolygon) {
    SectionRecord a, b;
    Make_Imported(&a);
    Copy_Section_Record(&a, &b);
    b.h = 500.0;  // neither the geometry fields nor the name count
    std::strcpy(b.name, "anders");
    EXPECT_EQ(Compare_Section_Records(&a, &b), 1);
    b.nodes[1].z += 0.02;
    EXPECT_EQ(Compare_Section_Records(&a, &b), 0);
    b.nodes[1].z -= 0.02;
    b.imp_values[8] += 0.02;
    EXPECT_EQ(Compare_Section_Records(&a, &b), 0);
    b.imp_values[8] -= 0.02;
    b.lines[0].fillet[3] += 0.005;
    EXPECT_EQ(Compare_Section_Records(&a, &b), 1);
    Release_Section_Record(&a);
    Release_Section_Record(&b);
}

TEST_F(SectionRecordTest, CopySharesTheImportedEntryAndOwnsItsArrays) {
    SectionRecord src;
    Make_Imported(&src);
    ImportedSection* entry = src.imported;
    ASSERT_EQ(entry->use_count, 1);

    SectionRecord dst;
    Copy_Section_Record(&src, &dst);
    EXPECT_EQ(dst.imported, entry);
    EXPECT_EQ(entry->use_count, 2);
    ASSERT_NE(dst.nodes, src.nodes);
    EXPECT_EQ(dst.node_count, 2);
    EXPECT_EQ(dst.nodes[1].z, 100.0);
    EXPECT_EQ(dst.lines[0].fillet[3], 4.5);
    EXPECT_EQ(Compare_Section_Records(&src, &dst), 1);

    // Copying over a record in use gives back what it held (its arrays are
    // freed, which the sanitizer build checks).
    SectionRecord flat;
    Default_Section_Flat_100x10(&flat);
    Copy_Section_Record(&flat, &dst);
    EXPECT_EQ(entry->use_count, 1);
    EXPECT_EQ(dst.nodes, nullptr);
    EXPECT_EQ(dst.kind, 0);
    EXPECT_EQ(dst.h, 100.0);

    Copy_Section_Record(nullptr, &src);  // without a source: released and empty
    EXPECT_EQ(entry->use_count, 0);
    EXPECT_EQ(src.kind, 0);
    EXPECT_EQ(src.imported, nullptr);
    Copy_Section_Record(&dst, &dst);  // onto itself: nothing lost
    EXPECT_EQ(dst.h, 100.0);
}

TEST_F(SectionRecordTest, CopyTakesTheProfileManagerOfItsTime) {
    SectionRecord src;
    Init_Section_Record(&src);
    src.profile_manager = 1;
    SectionRecord dst;
    Copy_Section_Record(&src, &dst);
    EXPECT_EQ(dst.profile_manager, 0);
}

// An imported section keeps its entry over writing and reading: the block
// carries it, so the section is usable after the input file is read again.
TEST_F(SectionRecordTest, ImportedSectionRoundTrip) {
    SectionRecord rec;
    Make_Imported(&rec);
    std::string block = Write_Block(rec);
    ASSERT_EQ(block.rfind(" 12\n", 0), 0u);
    std::string tail = std::string("\n 1 ") + std::to_string(sizeof kEntryText) + " \xAE" +
                       "Winkel~mit Steg         \xAF" + kEntryText + "\n";
    ASSERT_GE(block.size(), tail.size());
    EXPECT_EQ(block.substr(block.size() - tail.size()), tail);

    // In the same run the entry read back is the one already listed.
    SectionRecord back;
    ASSERT_EQ(Read_Block(block, &back), 0);
    EXPECT_EQ(Compare_Section_Records(&rec, &back), 1);
    EXPECT_EQ(back.imported, rec.imported);
    EXPECT_EQ(rec.imported->use_count, 2);
    EXPECT_EQ(Imported_Section_Count(), 1);

    // In a new run it is listed afresh with the same text.
    Release_Section_Record(&rec);
    Release_Section_Record(&back);
    Purge_Imported_Sections();
    ASSERT_EQ(Imported_Section_Count(), 0);
    ASSERT_EQ(Read_Block(block, &back), 0);
    ASSERT_NE(back.imported, nullptr);
    EXPECT_EQ(back.imported->use_count, 1);
    EXPECT_EQ(back.imported->kind, 1);
    EXPECT_STREQ(back.imported->name, "Winkel~mit Steg         ");
    EXPECT_EQ(back.imported->text_length, static_cast<int>(sizeof kEntryText));
    EXPECT_EQ(std::string(back.imported->text), kEntryText);
    EXPECT_EQ(back.node_count, 2);
    EXPECT_EQ(back.line_count, 1);
    EXPECT_EQ(back.object_a, 13);
    EXPECT_EQ(Write_Block(back), block);
    Release_Section_Record(&back);
}

// Every cut of an imported block before its last byte is refused, and what
// was read so far is released with the record.
TEST_F(SectionRecordTest, TruncatedImportedBlocksAreRefused) {
    SectionRecord rec;
    Make_Imported(&rec);
    std::string block = Write_Block(rec);
    Release_Section_Record(&rec);
    for (size_t n = 0; n + 1 < block.size(); ++n) {
        SCOPED_TRACE(n);
        SectionRecord back;
        EXPECT_EQ(Read_Block(block.substr(0, n), &back), 1);
        Release_Section_Record(&back);
    }
    Purge_Imported_Sections();
    EXPECT_EQ(Imported_Section_Count(), 0);
}

TEST_F(SectionRecordTest, ImportedBlocksWithCountsThatDoNotFit) {
    SectionRecord rec;
    Make_Imported(&rec);
    const std::string block = Write_Block(rec);
    Release_Section_Record(&rec);
    const std::string counts = " 0 13 14 2 1\n";
    const size_t at = block.find(counts);
    ASSERT_NE(at, std::string::npos);
    const std::string length = " 1 " + std::to_string(sizeof kEntryText) + " ";
    const size_t length_at = block.rfind(length);
    ASSERT_NE(length_at, std::string::npos);

    struct Case { const char* what; size_t at; size_t size; std::string with; };
    const Case cases[] = {
        {"too many nodes", at, counts.size(), " 0 13 14 10001 1\n"},
        {"negative line count", at, counts.size(), " 0 13 14 2 -1\n"},
        {"negative text length", length_at, length.size(), " 1 -5 "},
        {"text longer than the cap", length_at, length.size(), " 1 1073741824 "},
        {"text longer than the block", length_at, length.size(), " 1 5000 "},
        {"no name", length_at, length.size() + 1, " 1 5 x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bad = block;
        bad.replace(c.at, c.size, c.with);
        SectionRecord back;
        EXPECT_EQ(Read_Block(bad, &back), 1);
        Release_Section_Record(&back);
    }
}

// A block of an imported section without its entry (as a reader of the
// plain version-11 block leaves it) reads back without one.
TEST_F(SectionRecordTest, ImportedBlockWithoutItsEntry) {
    SectionRecord rec;
    Init_Section_Record(&rec);
    rec.kind = 2;
    std::string block = Write_Block(rec);
    ASSERT_EQ(block.rfind(" 11\n", 0), 0u);
    SectionRecord back;
    ASSERT_EQ(Read_Block(block, &back), 0);
    EXPECT_EQ(back.kind, 2);
    EXPECT_EQ(back.imported, nullptr);
    EXPECT_EQ(back.nodes, nullptr);
}

TEST_F(SectionRecordTest, InitialState) {
    SectionRecord rec;
    rec.h = 5.0;
    Init_Section_Record(&rec);
    EXPECT_EQ(rec.kind, 0);
    EXPECT_EQ(rec.h, 0.0);
    EXPECT_EQ(std::string(rec.name), std::string(39, ' '));
    EXPECT_EQ(rec.profile_manager, 0);
    MaterialRecord m;
    Init_Material(&m);
    EXPECT_EQ(Compare_Material(&rec.material, &m), 1);

    Reset_Section_Lookup();
    Reset_Profile_Database();
    Install_Profile_Manager();
    Init_Section_Record(&rec);
    EXPECT_EQ(rec.profile_manager, 1);
}

TEST_F(SectionRecordTest, SectionFromNameKeepsTheMaterial) {
    Use_Built_Catalogue();
    SectionRecord rec;
    Init_Section_Record(&rec);
    rec.material.index = 2;
    rec.h = 1.0;
    EXPECT_EQ(Set_Section_From_Name(&rec, "HE280A"), 0);
    EXPECT_EQ(rec.kind, 1);
    EXPECT_EQ(rec.type, 5);
    EXPECT_NEAR(rec.h, 270.0, 1e-4);
    EXPECT_EQ(rec.material.index, 2);
    EXPECT_EQ(std::string(rec.name), Padded("HE280A"));

    // A flat takes no type from its name: a library section of type 0.
    EXPECT_EQ(Set_Section_From_Name(&rec, "FL100X10"), 1);
    EXPECT_EQ(rec.kind, 1);
    EXPECT_EQ(rec.type, 0);
    EXPECT_EQ(rec.material.index, 2);
}

// Without the profile manager a channel whose toe radius exceeds its root
// radius gets the two exchanged.
TEST_F(SectionRecordTest, ChannelRadiiExchangedWithoutTheProfileManager) {
    std::ofstream out((folder_ / "PROFIL").string(), std::ios::binary);
    unsigned char raw[160] = {};
    std::memcpy(raw, "C100            ", 16);
    const float values[] = {10, 5, 0.6f, 0.8f};
    for (int i = 0; i < 4; ++i) std::memcpy(raw + 16 + 4 * i, &values[i], 4);
    const float r1 = 0.5f, r2 = 0.8f;
    std::memcpy(raw + 16 + 4 * 25, &r1, 4);
    std::memcpy(raw + 16 + 4 * 26, &r2, 4);
    std::memcpy(raw + 156, "C  U", 4);
    out.write(reinterpret_cast<char*>(raw), sizeof raw);
    out.close();
    setenv("DATA", folder_.c_str(), 1);
    SectionRecord rec;
    Init_Section_Record(&rec);
    ASSERT_EQ(Set_Section_From_Name(&rec, "C100"), 0);
    EXPECT_EQ(rec.type, 6);
    EXPECT_NEAR(rec.r_o, 8.0, 1e-4);
    EXPECT_NEAR(rec.r2_o, 5.0, 1e-4);
}

// The default sections, from the shipped catalogue, each with the default
// material (S235).
TEST_F(SectionRecordTest, DefaultSections) {
    Use_Built_Catalogue();
    struct Case { const char* what; int (*make)(SectionRecord*); int kind, type; const char* name; double h, t_w; };
    const Case cases[] = {
        {"HE280A", Default_Section_HE280A, 1, 5, "HE280A", 270, 8},
        {"IPE200", Default_Section_IPE200, 1, 4, "IPE200", 200, 5.6},
        {"L150X100X10", Default_Section_L150X100X10, 1, 3, "L150X100X10", 150, 10},
        {"L120X10", Default_Section_L120X10, 1, 3, "L120X10", 120, 10},
        {"L100X10", Default_Section_L100X10, 1, 3, "L100X10", 100, 10},
        {"halved IPE200", Default_Section_Half_IPE200, 1, 11, "1/2IPE200", 100, 5.6},
        {"tube 88.9 x 5", Default_Section_Tube_88_9x5, 1, 9, "R88.9X5", 88.9, 5},
        {"flat 100 x 10", Default_Section_Flat_100x10, 0, 1, "", 100, 10},
    };
    MaterialRecord s235;
    Init_Material_Checked(&s235);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord rec;
        EXPECT_EQ(c.make(&rec), 0);
        EXPECT_EQ(rec.kind, c.kind);
        EXPECT_EQ(rec.type, c.type);
        if (c.kind == 1) {
            EXPECT_STREQ(rec.name, c.name);  // the defaults keep the unpadded name
        }
        EXPECT_NEAR(rec.h, c.h, 1e-4);
        EXPECT_NEAR(rec.t_w, c.t_w, 1e-4);
        EXPECT_EQ(Compare_Material(&rec.material, &s235), 1);
    }
}

TEST_F(SectionRecordTest, FlatBarFromAPlate) {
    PlateRecord plate;
    Init_Plate(&plate);
    plate.material.index = 2;
    Check_Material(&plate.material, 12.0, nullptr, 0, "");
    plate.t = 12.0;
    plate.b = 150.0;
    plate.l = 300.0;
    SectionRecord rec;
    EXPECT_EQ(Section_From_Plate(&plate, &rec), 0);
    EXPECT_EQ(rec.kind, 0);
    EXPECT_EQ(rec.type, 1);
    EXPECT_EQ(rec.h, 150.0);
    EXPECT_EQ(rec.t_w, 12.0);
    EXPECT_EQ(Compare_Material(&rec.material, &plate.material), 1);
    EXPECT_EQ(Section_From_Plate(nullptr, &rec), 1);
}
