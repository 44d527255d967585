// Material record: the values derived by thickness, kind and annex, the
// refused user values, the text block of the input file and its old
// versions.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "material/material_grades.h"
#include "material/material_record.h"
#include "material_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

class Material : public ::testing::Test {
protected:
    AnnexScope annex;
};

MaterialRecord Grade(int kind, int index) {
    MaterialRecord m;
    Init_Material(&m);
    m.kind = kind;
    m.index = index;
    return m;
}

MaterialRecord User_Values(int kind, int index, double fy1, double fu1) {
    MaterialRecord m = Grade(kind, index);
    m.user_values = 1;
    m.fy1 = m.fy2 = m.fy3 = fy1;
    m.fu1 = m.fu2 = m.fu3 = fu1;
    return m;
}

std::string Round_Trip_Text(const MaterialRecord& m, MaterialRecord* back) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Material(f, &m), 0);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::rewind(f);
    back->kind = m.kind;
    EXPECT_EQ(Read_Material(f, back), 0);
    std::fclose(f);
    return text;
}

int Read_Text(const std::string& text, MaterialRecord* m) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int result = Read_Material(f, m);
    std::fclose(f);
    return result;
}

TEST_F(Material, InitialisedRecordIsS235) {
    MaterialRecord m;
    Init_Material_Checked(&m);
    EXPECT_EQ(m.index, 0);
    EXPECT_EQ(m.kind, kMaterialEn);
    EXPECT_DOUBLE_EQ(m.fy, 235);
    EXPECT_DOUBLE_EQ(m.fu, 360);
    EXPECT_DOUBLE_EQ(m.G, 210000 / 2.6);
    EXPECT_EQ(std::string(m.name), std::string(25, ' '));
}

TEST_F(Material, GradeValuesFollowTheThickness) {
    struct Case { double t; double fy, fu; };
    const Case cases[] = {{40, 235, 360}, {40.5, 215, 360}, {100, 215, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        MaterialRecord m = Grade(kMaterialEn, 0);
        EXPECT_EQ(Check_Material(&m, c.t, nullptr, 0, nullptr), 0);
        EXPECT_DOUBLE_EQ(m.fy, c.fy);
        EXPECT_DOUBLE_EQ(m.fu, c.fu);
        EXPECT_DOUBLE_EQ(m.fy3, 215);
        EXPECT_EQ(m.ref_index, 0);
    }
    MaterialRecord stainless = Grade(kMaterialEn, 29);
    Check_Material(&stainless, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(stainless.E, 220000);
    EXPECT_DOUBLE_EQ(stainless.G, 220000 / 2.6);
}

TEST_F(Material, GermanAnnexRaisesBetaWOfS420AndS460) {
    struct Case { int variant, row; double beta_w; };
    const Case cases[] = {{1, 7, 0.85}, {1, 6, 0.88}, {1, 2, 0.9}, {0, 7, 1.0}, {0, 6, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Active_NAD_DI3()->variant = c.variant;
        MaterialRecord m = Grade(kMaterialEn, c.row);
        Check_Material(&m, 10, nullptr, 0, nullptr);
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w);
    }
}

// A grade DIN 18800-1, Table 1 has no values of keeps its row (the DIN
// road's data check refuses it by name); it is never turned into another.
TEST_F(Material, Din18800GradesKeepTheirRow) {
    MaterialRecord m = Grade(kMaterialDin18800, 2);  // S355 (St52)
    Check_Material(&m, 40, nullptr, 0, nullptr);
    EXPECT_EQ(m.index, 2);
    EXPECT_DOUBLE_EQ(m.fy, 360);
    EXPECT_DOUBLE_EQ(m.fy1, 360);
    EXPECT_DOUBLE_EQ(m.fy2, 325);  // DIN 18800-1, Table 1: above 40 mm
    EXPECT_DOUBLE_EQ(m.fu3, 490);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
    m = Grade(kMaterialDin18800, 0);
    Check_Material(&m, 41, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.fy, 215);
    EXPECT_DOUBLE_EQ(m.fy1, 240);
    for (int row : {3, 7, 11, 12, 26, 30, 43}) {
        m = Grade(kMaterialDin18800, row);
        Check_Material(&m, 10, nullptr, 0, nullptr);
        EXPECT_EQ(m.index, row);
    }
}

TEST_F(Material, AluminiumTakesTheAlloyTable) {
    MaterialRecord m = Grade(kMaterialAluminium, 0);  // 3004 H14, class B
    Check_Material(&m, 5, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.fy, 180);
    EXPECT_DOUBLE_EQ(m.fu3, 220);
    EXPECT_EQ(m.class_flag, 1);
    EXPECT_DOUBLE_EQ(m.E, 70000);
    EXPECT_DOUBLE_EQ(m.alpha_T, 2.3);
}

TEST_F(Material, UserValuesAndTheirTolerances) {
    MaterialRecord m = User_Values(kMaterialEn, 0, 300, 299.9995);
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fu, 300);
    EXPECT_DOUBLE_EQ(m.fu1, 299.9995);  // the range value stays
    m = User_Values(kMaterialEn, 0, 300, 290);
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 1);
    m = User_Values(kMaterialAluminium, 0, 300, 299.5);  // aluminium allows 1 N/mm²
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fu, 300);
    EXPECT_EQ(m.ref_index, 0);
    m = User_Values(kMaterialEn, 0, 240, 360);
    m.E = 0;
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 1);
    EXPECT_DOUBLE_EQ(m.G, 0);
}

TEST_F(Material, UserValuesPickTheNearestReferenceRow) {
    MaterialRecord m = User_Values(kMaterialEn, 27, 215, 500);
    Check_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_EQ(m.ref_index, 26);  // 210 and 220 are equally near: the earlier wins
    m.fy1 = 440;
    Check_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_EQ(m.ref_index, 30);
    Check_Material(&m, 50, nullptr, 0, nullptr);
    EXPECT_EQ(m.ref_index, 26);
    m = User_Values(kMaterialEn, 5, 350, 500);
    Check_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_EQ(m.ref_index, 2);  // 355 first in row 2
    m.fy2 = 420;
    Check_Material(&m, 50, nullptr, 0, nullptr);
    EXPECT_EQ(m.ref_index, 3);  // t > 40 column: S450 with 410 is nearest
}

TEST_F(Material, RefusedValuesWriteListLinesAndMessages) {
    ScriptedMessages messages;
    ListCapture cap;
    MaterialRecord m = User_Values(kMaterialEn, 0, 0.5, 0.2);
    m.E = 0.5;
    EXPECT_EQ(Check_Material(&m, 10, cap.stream(), 1, "Steg: "), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              std::string(cp850("Steg: Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²  ")) + kNotOk + "\n" +
                  cp850("Steg: Zugfestigkeit f╬\\u╬r = 0.2 N/mm² < Streckgrenze f╬\\y╬r = 0.5 N/mm²  ") + kNotOk +
                  "\n" + cp850("Steg: E-Modul E = 0.5 N/mm² < 1.0 N/mm²  ") + kNotOk + "\n");
    ASSERT_EQ(messages.messages().size(), 3u);
    EXPECT_EQ(messages.messages()[0].lines[0], "Steg: Streckgrenze fy = 0.5 N/mm\xFD < 1 N/mm\xFD");

    messages.Clear();
    MaterialRecord al = User_Values(kMaterialAluminium, 0, 200, 150);
    Set_Batch_Mode(1);  // a batch run shows no window
    EXPECT_EQ(Check_Material(&al, 10, nullptr, 1, nullptr), 1);
    Set_Batch_Mode(0);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(Check_Material(&al, 10, nullptr, 1, nullptr), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0], "Zugfestigkeit fu = 150.0 N/mm\xFD < fo = 200 N/mm\xFD");
}

TEST_F(Material, TextBlockRoundTrips) {
    MaterialRecord cases[4];
    cases[0] = Grade(kMaterialEn, 7);
    std::snprintf(cases[0].name, sizeof cases[0].name, "Stahl mit Namen");
    cases[1] = User_Values(kMaterialEn, 26, 230, 540);
    cases[2] = Grade(kMaterialDin18800, 5);
    cases[3] = Grade(kMaterialAluminium, 37);
    for (MaterialRecord& m : cases) {
        Check_Material(&m, 12, nullptr, 0, nullptr);
        MaterialRecord back;
        Init_Material(&back);
        Round_Trip_Text(m, &back);
        Check_Material(&back, 12, nullptr, 0, nullptr);
        EXPECT_EQ(Compare_Material(&m, &back), 1) << m.index;
        EXPECT_STREQ(back.name, m.name);
    }
    MaterialRecord empty;
    Init_Material_Checked(&empty);
    MaterialRecord back;
    Init_Material(&back);
    const std::string text = Round_Trip_Text(empty, &back);
    EXPECT_NE(text.find(" " + std::string(25, '~') + "\n"), std::string::npos);
    EXPECT_EQ(std::string(back.name), std::string(25, ' '));
}

TEST_F(Material, WrittenBlockIsExact) {
    MaterialRecord m;
    Init_Material_Checked(&m);
    std::snprintf(m.name, sizeof m.name, "A B");
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Material(f, &m), 0);
    std::rewind(f);
    char buffer[512] = {};
    std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buffer),
              " 3\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
              " 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000\n"
              " A~B~~~~~~~~~~~~~~~~~~~~~~\n 0\n");
    EXPECT_STREQ(m.name, "A B");  // the record itself is not changed
}

TEST_F(Material, OldBlocks) {
    MaterialRecord m = Grade(kMaterialEn, 0);
    ASSERT_EQ(Read_Text(" 0\n 0 1 240 360 0.8 210000 0.3 80769 1.2\n", &m), 0);
    EXPECT_DOUBLE_EQ(m.fy1, 240);
    EXPECT_DOUBLE_EQ(m.fy3, 240);
    EXPECT_DOUBLE_EQ(m.fu2, 360);
    EXPECT_DOUBLE_EQ(m.fy, 240);
    m = Grade(kMaterialEn, 0);
    ASSERT_EQ(Read_Text(" 0\n 2 0 240 360 0.8 210000 0.3 80769 1.2\n", &m), 0);
    EXPECT_DOUBLE_EQ(m.fy1, 355);  // grade values replace what the block held
    EXPECT_DOUBLE_EQ(m.fu3, 470);

    m = Grade(kMaterialEn, 0);
    std::snprintf(m.name, sizeof m.name, "vorher");
    ASSERT_EQ(Read_Text(" 1\n 1 0 0 0 0.85 210000 0.3 80769 1.2 1 2 3 4 5 6\n", &m), 0);
    EXPECT_EQ(m.index, 1);
    EXPECT_EQ(std::string(m.name).substr(0, 6), "vorher");  // version 1 has no name

    EXPECT_EQ(Read_Text(" 4\n 1 0 0 0 0.85 210000 0.3 80769 1.2 1 2 3 4 5 6\n x\n 0\n", &m), 1);
    EXPECT_EQ(Read_Text(" 3\n 1 0 0 0 0.85 210000 0.3\n", &m), 1);
}

TEST_F(Material, OverlongNameIsCutNotOverrun) {
    MaterialRecord m = Grade(kMaterialEn, 0);
    const std::string name(60, 'N');
    ASSERT_EQ(Read_Text(" 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 235 360 215 360 215 360\n " + name +
                            "\n 1\n 77\n",
                        &m),
              0);
    EXPECT_EQ(std::string(m.name), std::string(25, 'N'));
    EXPECT_EQ(m.class_flag, 1);  // the item after the name is read in its place
}

TEST_F(Material, ThicknessCopyAndCompare) {
    MaterialRecord m = User_Values(kMaterialEn, 0, 300, 400);
    m.fy2 = 280, m.fu2 = 380, m.fy3 = 260, m.fu3 = 360;
    MaterialRecord d;
    Material_For_Thickness(&m, &d, 40.0);
    EXPECT_DOUBLE_EQ(d.fy, 300);
    Material_For_Thickness(&m, &d, 80.0);
    EXPECT_DOUBLE_EQ(d.fu, 380);
    Material_For_Thickness(&m, &d, 80.5);
    EXPECT_DOUBLE_EQ(d.fy, 260);
    Copy_Material(&m, &d);
    EXPECT_EQ(Compare_Material(&m, &d), 1);
    d.fy3 += 0.02;
    EXPECT_EQ(Compare_Material(&m, &d), 0);  // user ranges count
    d.user_values = 0, m.user_values = 0;
    EXPECT_EQ(Compare_Material(&m, &d), 1);  // grade values: only the current ones
    EXPECT_EQ(Compare_Material(&m, nullptr), 0);
    Copy_Material(nullptr, &d);
    EXPECT_DOUBLE_EQ(d.E, 210000);
}

TEST_F(Material, GradeFunctions) {
    EXPECT_EQ(Steel_Grade_Code(12), 5);
    EXPECT_EQ(Steel_Grade_Code(3), 32);
    EXPECT_EQ(Steel_Grade_Code(10), 34);
    EXPECT_EQ(Steel_Grade_Code(24), 33);
    EXPECT_EQ(Steel_Grade_Code(28), -1);
    EXPECT_EQ(Steel_Grade_Code(31), -1);
    EXPECT_EQ(Steel_Grade_Code(48), -1);
    for (int code : {5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 33, 34}) {
        EXPECT_EQ(Steel_Grade_Code(Grade_List_Index(code)), code);
    }
    EXPECT_EQ(Grade_List_Index(14), -1);
    EXPECT_STREQ(Steel_Grade_Label(0, 14), "S460 Q/QL/QL1");
    EXPECT_STREQ(Steel_Grade_Label(1, 14), "");
    EXPECT_STREQ(Steel_Grade_Label(0, 48), "");
    const char* labels[11];
    for (int i = 0; i < 11; ++i) labels[i] = Steel_Grade_Label(0, i);
    EXPECT_EQ(labels[0], labels[10]);  // ten buffers in the ring
    EXPECT_STREQ(labels[1], "S275");
    EXPECT_DOUBLE_EQ(Stainless_Grade_Value(0, 29), 200);
    EXPECT_DOUBLE_EQ(Stainless_Grade_Value(1, 29), 150);
    EXPECT_DOUBLE_EQ(Stainless_Grade_Value(0, 2), 150);
    // 235 / (√3 · 1.1) = 123.343
    EXPECT_NEAR(Shear_Design_Strength(235, 1.1), 123.3431, 1e-4);
    EXPECT_DOUBLE_EQ(Shear_Design_Strength(235, 0), 0);
    EXPECT_EQ(Library_Switch_Off(), 0);
    Init_Grade_Name_Table();
    EXPECT_STREQ(Grade_Name_Table(0, 0), "S235 (St37)");
    EXPECT_STREQ(Grade_Name_Table(1, 2), "S460 N/NL");
    EXPECT_STREQ(Grade_Name_Table(2, 3), "---");
    EXPECT_TRUE(Is_S690_Grade(43));
    EXPECT_TRUE(Is_Weathering_Grade(13));
    EXPECT_FALSE(Is_S355_Grade(36 + 1));
}

}  // namespace
