// The exchange and conversion files of the imported sections, the text
// access of an entry and the run of the cross-section program.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "import_fixture.h"
#include "section/imported_section_geometry.h"
#include "section/imported_section_text.h"
#include "section/section_line_model.h"

namespace {

class LixaFilesTest : public ImportTest {
protected:
    ImportedSection* Entry(int kind, const char* name, const std::string& text) {
        ImportedSection* e = New_Imported_Section();
        e->kind = kind;
        Set_Imported_Section_Name(e, name);
        Set_Imported_Section_Text(e, text.c_str(), static_cast<int>(text.size()) + 1);
        return e;
    }
};

TEST_F(LixaFilesTest, FileNamesOfTheComponent) {
    char path[kWorkPathMax + 1];
    ASSERT_EQ(Xprt_File_Path(path), 1);
    EXPECT_EQ(std::string(path), File("POS1XPRT.TMP"));
    ASSERT_EQ(Conversion_File_Path(-1, path), 1);
    EXPECT_EQ(std::string(path), File("POS1_01.GRQ"));
    ASSERT_EQ(Conversion_File_Path(3, path), 1);
    EXPECT_EQ(std::string(path), File("POS13_01.GRQ"));
    char work[kWorkPathMax + 1];
    Work_Path_Name(work, "_01.QIN", sizeof work);
    EXPECT_EQ(std::string(work), File("POS12345_01.QIN"));
    EXPECT_EQ(std::string(Section_File_Number_Suffix()), "_01");
}

TEST_F(LixaFilesTest, ConversionFileKeepsTheList) {
    Entry(1, "Erster", "\nOBJECT\n1 0 1\nNODES 0\n");
    Entry(2, "Zweiter Querschnitt", "zwei\nZeilen");
    Find_Imported_Section(1)->use_count = 3;
    ASSERT_EQ(Save_Imported_Sections(-1), 1);
    std::string text = Read(File("POS1_01.GRQ"));
    std::string expected = "FENDA-LIXA-ConversionFile V.1\n"
                           "\n@SYNC1@\n1 23 \xAE" "Erster                  " "\xAF" "\nOBJECT\n1 0 1\nNODES 0\n\n"
                           "\n@SYNC2@\n2 12 \xAE" "Zweiter Querschnitt     " "\xAF" "zwei\nZeilen\n";
    EXPECT_EQ(text, expected);

    EXPECT_EQ(Load_Imported_Sections(-1), 2);
    ASSERT_EQ(Imported_Section_Count(), 2);
    const ImportedSection* a = Find_Imported_Section(1);
    const ImportedSection* b = Find_Imported_Section(2);
    EXPECT_EQ(a->kind, 1);
    EXPECT_EQ(std::string(a->name), "Erster                  ");
    EXPECT_EQ(std::string(a->text), "\nOBJECT\n1 0 1\nNODES 0\n");
    EXPECT_EQ(a->use_count, 0);
    EXPECT_EQ(b->kind, 2);
    EXPECT_EQ(std::string(b->text), "zwei\nZeilen");
    EXPECT_EQ(b->text_length, 12);

    // An empty list deletes the file.
    Reset_Imported_Sections();
    EXPECT_EQ(Save_Imported_Sections(-1), 1);
    EXPECT_FALSE(Exists(File("POS1_01.GRQ")));
}

TEST_F(LixaFilesTest, DamagedConversionFilesEndTheLoad) {
    Entry(1, "Erster", "eins");
    Entry(1, "Zweiter", "zwei");
    Save_Imported_Sections(-1);
    std::string good = Read(File("POS1_01.GRQ"));
    auto load = [&](const std::string& text) {
        std::ofstream(File("POS1_01.GRQ"), std::ios::binary) << text;
        return Load_Imported_Sections(-1);
    };
    // Every prefix of the file loads the entries that are complete, never more.
    for (std::size_t n = 0; n < good.size(); ++n) {
        int loaded = load(good.substr(0, n));
        EXPECT_LE(loaded, 2) << n;
        EXPECT_EQ(Imported_Section_Count(), loaded);
    }
    EXPECT_EQ(load(good), 2);
    // A text length beyond the bytes left, or below 1.
    std::string huge = good;
    huge.replace(huge.find("1 5 "), 4, "1 999999999 ");
    EXPECT_EQ(load(huge), 0);
    std::string zero = good;
    zero.replace(zero.find("1 5 "), 4, "1 0 ");
    EXPECT_EQ(load(zero), 0);
    std::string second_bad = good;
    second_bad.replace(second_bad.rfind("1 5 "), 4, "1 -7 ");
    EXPECT_EQ(load(second_bad), 1);  // the first entry stays
    EXPECT_EQ(std::string(Find_Imported_Section(1)->text), "eins");
    // No header: nothing is read.
    EXPECT_EQ(load(good.substr(good.find('\n') + 1)), 0);
    // Names of another length are refused.
    std::string short_name = good;
    short_name.replace(short_name.find("Erster"), 24, "Erster");
    EXPECT_EQ(load(short_name), 0);
}

TEST_F(LixaFilesTest, ExchangeFileWrittenAndReadBack) {
    const XprtNode nodes[2] = {{1, 0.0, 0.0}, {2, 0.0, 10.0}};
    XprtLine line{};
    line.id = 1, line.node_a = 1, line.node_b = 2, line.t_a = line.t_b = 1.0, line.cut_start = 90.0;
    XprtValues values{2, {1.5, 2.5}};
    XprtModel model{"Blech", 7, 2, 1, nodes, &line, &values};
    ImportedSection* e = Write_Xprt_Model(&model);
    ASSERT_NE(e, nullptr);
    std::string expected = "\nOBJECT\n1 6 7\n\xAE" "Blech                   " "\xAF" "\n"
                           "\nNODES 2\n1 0 0\n2 0 10\n"
                           "\nLINES 1\n1 1 2 1\n"
                           "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 90 0 0\n"
                           " -1\n"
                           "2 1.5 2.5\n";
    EXPECT_EQ(Read(File("POS1XPRT.TMP")), expected);
    EXPECT_EQ(e->kind, 1);
    EXPECT_EQ(std::string(e->name), "Blech                   ");
    EXPECT_EQ(std::string(e->text), expected);
    EXPECT_EQ(e->text_length, static_cast<int>(expected.size()) + 1);

    int count = -1;
    EXPECT_EQ(Find_Imported_Section_Keyword(e, "NODES", &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(Next_Imported_Line(), "1 0 0");
    EXPECT_STREQ(Next_Imported_Line(), "2 0 10");
    EXPECT_EQ(Find_Imported_Section_Keyword(e, "MISSING", nullptr), 0);
    EXPECT_EQ(Next_Imported_Line(), nullptr);

    // Refused descriptions.
    XprtModel empty{"x", 1, 0, 1, nodes, &line, nullptr};
    EXPECT_EQ(Write_Xprt_Model(&empty), nullptr);
    XprtDescription no_callbacks{"x", 1, 1, 1, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(Write_Xprt_Section(&no_callbacks), nullptr);

    // A missing exchange file empties the entry.
    std::remove(File("POS1XPRT.TMP").c_str());
    Read_Lixa_Export(e);
    EXPECT_EQ(e->kind, 0);
    EXPECT_EQ(e->text, nullptr);
}

TEST_F(LixaFilesTest, ValuesOnlyAfterTheValuesLine) {
    ImportedSection* e = Entry(1, "W", ".A__ 7\nVALUES\n.EY_ 1.5\n.A__ 12.5\n");
    double v = -1;
    EXPECT_EQ(Get_Imported_Section_Value(e, ".A__", &v), 1);
    EXPECT_EQ(v, 12.5);
    EXPECT_EQ(Get_Imported_Section_Value(e, ".EY_", &v), 1);
    EXPECT_EQ(v, 1.5);
    v = -1;
    EXPECT_EQ(Get_Imported_Section_Value(e, ".IT_", &v), 0);
    EXPECT_EQ(v, -1);
    ImportedSection* without = Entry(1, "W", ".A__ 7\n");
    EXPECT_EQ(Get_Imported_Section_Value(without, ".A__", &v), 0);
}

TEST_F(LixaFilesTest, LineModelOfAnEntry) {
    ImportedSection* e = Entry(1, "L", "\nNODES 3\n1 0 0\n2 0 10\n3 5 10\n"
                                       "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0.1 0.2 0.3 0.4 1 5 6 0\n"
                                       "2 2 3 0 0 0.8 0.8 0 1 0 0 0 0 1 0 0 0\n"
                                       "3 3 2 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n -1\n"
                                       "VALUES\n.EY_ 1\n.EZ_ 2\n");
    SectionLineModel* m = Parse_Imported_Newlines(e);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->node_count, 3);
    EXPECT_EQ(m->line_count, 2);  // the line of kind 1 is left out
    EXPECT_DOUBLE_EQ(m->nodes[1]->y, -1.0);
    EXPECT_DOUBLE_EQ(m->nodes[1]->z, 8.0);
    const LineModelLine& l = *m->lines[0];
    EXPECT_DOUBLE_EQ(l.r_start_left, 0.1);
    EXPECT_DOUBLE_EQ(l.r_start_right, 0.2);
    EXPECT_DOUBLE_EQ(l.r_end_left, 0.3);
    EXPECT_DOUBLE_EQ(l.r_end_right, 0.4);
    EXPECT_DOUBLE_EQ(l.angle_a, 5.0);
    EXPECT_DOUBLE_EQ(l.angle_b, 6.0);
    EXPECT_EQ(m->lines[1]->start_node, 2);
    Free_Section_Line_Model(m);
    EXPECT_EQ(Parse_Imported_Newlines(Entry(1, "x", "NODES 1\n1 0 0\n")), nullptr);
    EXPECT_EQ(Parse_Imported_Newlines(Entry(1, "x", "NODES 1\n1 0 0\nNEWLINES\n1 1 9 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n")),
              nullptr);
}

TEST_F(LixaFilesTest, ProgramAbsentOrCancelledOrAnswering) {
    ImportedSection* e = Entry(1, "Alt", "\nOBJECT\n1 0 1\n\xAE" "Alt                     " "\xAF" "\n");
    // No program: nothing changes.
    EXPECT_EQ(Run_Lixa_Program(1, e), nullptr);
    EXPECT_EQ(Lixa_Program_Available(), 0);
    // A program that writes no exchange file: the user cancelled.
    Plant_Programs("rm -f \"$2\"\nexit 0\n");
    EXPECT_EQ(Lixa_Program_Available(), 1);
    EXPECT_EQ(Lixa_Link_Available(), 0);  // the link is still off
    Enable_Lixa_Link();
    EXPECT_EQ(Lixa_Link_Available(), 1);
    EXPECT_EQ(Run_Lixa_Program(1, e), e);
    EXPECT_EQ(std::string(e->name), "Alt");
    // A program that answers with a new section, after reading its arguments.
    Plant_Programs("test \"$3\" = Q8-KOLV || exit 1\ntest \"$4\" = 1 || exit 1\n"
                   "if [ \"$1\" = 1 ]; then grep -q Alt \"$2\" || exit 1; fi\n"
                   "printf '\\nOBJECT\\n1 0 1\\n\\256Neu                     \\257\\n' > \"$2\"\n");
    EXPECT_EQ(Run_Lixa_Program(1, e), e);
    EXPECT_EQ(std::string(e->name), "Neu                     ");
    ImportedSection* fresh = Run_Lixa_Program(2, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, e);
}

}  // namespace
