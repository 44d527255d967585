// The cross-section record: its text block, the taper blend, the section
// description it forms and the model built from it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "import_fixture.h"
#include "section/cross_section_record.h"

namespace {

std::string Written(const CrossSectionRecord& rec) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Cross_Section(f, &rec), 1);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

int Read_Back(const std::string& text, CrossSectionRecord* rec) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    int result = Read_Cross_Section(f, rec);
    std::fclose(f);
    return result;
}

class CrossSectionTest : public ImportTest {};

TEST_F(CrossSectionTest, InitialisedRecordIsWrittenExactly) {
    CrossSectionRecord rec;
    ASSERT_EQ(Init_Cross_Section(&rec), 1);
    std::string zeros10;
    for (int i = 0; i < 10; ++i) zeros10 += " 0.000000";
    std::string expected = "0 5 110\n"
                           " 0 5 32 0 0 311 0 0 0 7319\n"
                           " 180.000000 1.000000";
    for (int i = 0; i < 8; ++i) expected += " 0.000000";
    expected += "\n" + zeros10 + "\n" + zeros10 + "\n";
    expected += "\xAE" "IPE300" "\xAF" "\n";
    expected += "0\n";
    EXPECT_EQ(Written(rec), expected);

    CrossSectionRecord back;
    Init_Cross_Section(&back);
    back.kind = 7;
    ASSERT_EQ(Read_Back(expected, &back), 1);
    EXPECT_EQ(Written(back), expected);
    EXPECT_EQ(Init_Cross_Section(nullptr), 0);
}

TEST_F(CrossSectionTest, ImportedRecordsReadByTheirNumber) {
    ImportedSection* a = New_Imported_Section();
    ImportedSection* b = New_Imported_Section();
    CrossSectionRecord rec;
    Init_Cross_Section(&rec);
    Set_Imported_Cross_Section(&rec, 5, 100, b);
    EXPECT_EQ(b->use_count, 1);
    std::string text = Written(rec);
    EXPECT_NE(text.find("\n2\n"), std::string::npos);
    CrossSectionRecord back;
    Init_Cross_Section(&back);
    ASSERT_EQ(Read_Back(text, &back), 1);
    EXPECT_EQ(back.imported, b);
    EXPECT_EQ(b->use_count, 2);
    Release_Cross_Section(&back);
    Release_Cross_Section(&rec);
    EXPECT_EQ(b->use_count, 0);

    // A number beyond the list fails for an imported record; a parametric
    // record with number 0 reads.
    std::string beyond = text.substr(0, text.rfind("2\n")) + "3\n";
    CrossSectionRecord other;
    Init_Cross_Section(&other);
    EXPECT_EQ(Read_Back(beyond, &other), 0);
    EXPECT_EQ(other.kind, 0);  // left as it was
    CrossSectionRecord param;
    Init_Cross_Section(&param);
    Set_Parametric_Cross_Section(&param, 5, 100, 10, 0, nullptr, nullptr);
    CrossSectionRecord param_back;
    Init_Cross_Section(&param_back);
    ASSERT_EQ(Read_Back(Written(param), &param_back), 1);
    EXPECT_EQ(param_back.kind, 10);
    EXPECT_EQ(param_back.imported, nullptr);
    // Fields that cannot be read, and an empty name.
    EXPECT_EQ(Read_Back("0 5\n", &param_back), 0);
    std::string no_name = Written(param);
    no_name.replace(no_name.find('\xAE'), 8, "\xAE\xAF");
    EXPECT_EQ(Read_Back(no_name, &param_back), 0);
    (void)a;
}

TEST_F(CrossSectionTest, TaperedDescriptionAndCut) {
    // A tapered I section: h 40 at the start, 20 at the end (cm).
    const double start[10] = {40, 20, 1, 2}, end[10] = {20, 20, 1, 2};
    CrossSectionRecord rec;
    Init_Cross_Section(&rec);
    Set_Parametric_Cross_Section(&rec, 5, 100, 0, 7, start, end);
    EXPECT_EQ(rec.tapered, 1);
    int ints[10] = {};
    float floats[230] = {};
    char name[40] = {};
    ASSERT_EQ(Cross_Section_At(&rec, 0.5, ints, floats, name), 1);
    EXPECT_FLOAT_EQ(floats[20], 30.0f);
    EXPECT_FLOAT_EQ(floats[21], 20.0f);
    EXPECT_FLOAT_EQ(floats[22], 1.0f);  // t_w
    EXPECT_FLOAT_EQ(floats[23], 2.0f);  // t_f
    EXPECT_EQ(ints[5], 1);              // the I family
    EXPECT_EQ(ints[1], 5);
    EXPECT_EQ(ints[3], 0);

    ASSERT_EQ(Cut_Tapered_Cross_Section(&rec, 0.25, 0.75), 1);
    EXPECT_DOUBLE_EQ(rec.start[0], 35.0);
    EXPECT_DOUBLE_EQ(rec.end[0], 25.0);
    Cut_Tapered_Cross_Section(&rec, 0.0, 1.0);  // nothing changes
    EXPECT_DOUBLE_EQ(rec.start[0], 35.0);

    // Not tapered: the description does not depend on x.
    CrossSectionRecord prismatic;
    Init_Cross_Section(&prismatic);
    Set_Parametric_Cross_Section(&prismatic, 5, 100, 0, 0, start, end);
    EXPECT_DOUBLE_EQ(prismatic.end[0], 40.0);
    Cross_Section_At(&prismatic, 0.9, ints, floats, name);
    EXPECT_FLOAT_EQ(floats[20], 40.0f);

    CrossSectionRecord copy;
    Init_Cross_Section(&copy);
    Cross_Section_Copy_At(&copy, &rec, 0.5);
    EXPECT_DOUBLE_EQ(copy.start[0], 30.0);
    EXPECT_DOUBLE_EQ(copy.end[0], 30.0);
}

TEST_F(CrossSectionTest, RolledDescriptionCarriesItsNameAndNumber) {
    Use_Built_Catalogue();
    CrossSectionRecord rec;
    Init_Cross_Section(&rec);
    Set_Rolled_Cross_Section(&rec, 65541, 100, "IPE300");
    EXPECT_GT(rec.record_number, 0);
    EXPECT_NEAR(rec.start[0], 30.0, 1e-5);  // h, b, t_f, t_w from the catalogue
    EXPECT_NEAR(rec.start[1], 15.0, 1e-5);
    EXPECT_NEAR(rec.start[5], 1.07, 1e-5);
    EXPECT_NEAR(rec.start[6], 0.71, 1e-5);
    rec.turned = 1;
    int ints[10] = {};
    float floats[230] = {};
    char name[40];
    ASSERT_EQ(Cross_Section_At(&rec, 0.5, ints, floats, name), 1);
    EXPECT_EQ(std::string(name), std::string("-   IPE300") + std::string(29, ' '));
    EXPECT_EQ(ints[3], rec.record_number);
    EXPECT_EQ(ints[5], 0);
    rec.turned = 0;
    EXPECT_EQ(Build_Cross_Section_Model_At(&rec, 0.5, nullptr, 2), 1);
    EXPECT_STREQ(Dwqb_Current_Model()->label, "IPE300");

    // An unknown name: the fallback parameters and record number 0.
    Set_Rolled_Cross_Section(&rec, 5, 100, "NOPE1");
    EXPECT_EQ(rec.record_number, 0);
    EXPECT_DOUBLE_EQ(rec.start[0], 20.0);
    EXPECT_EQ(Build_Cross_Section_Model_At(&rec, 0.5, nullptr, 2), 0);
}

TEST_F(CrossSectionTest, ParametricKindsOfTheDescription) {
    struct Case { int kind; double d[10]; int family; float g[8]; };
    const Case cases[] = {
        {6, {8.89, 0, 0, 0, 0, 0.5}, 7, {8.89f, 0, 0.5f}},
        {10, {10, 1}, 11, {10, 1}},
        {11, {2}, 12, {2, 0}},
        {12, {30, 20, 15, 0, 1.5, 2.0, 1.0}, 13, {30, 2.0f, 1.5f, 1.0f, 20, 15}},
    };
    for (const Case& c : cases) {
        CrossSectionRecord rec;
        Init_Cross_Section(&rec);
        Set_Parametric_Cross_Section(&rec, 5, 100, c.kind, 0, nullptr, nullptr);
        std::copy(c.d, c.d + 10, rec.start);
        int ints[10] = {};
        float floats[230] = {};
        char name[40] = "keep";
        ASSERT_EQ(Cross_Section_At(&rec, 0.5, ints, floats, name), 1) << c.kind;
        EXPECT_EQ(ints[5], c.family) << c.kind;
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(floats[20 + i], c.g[i]) << c.kind << " " << i;
        EXPECT_STREQ(name, "keep");
    }
    CrossSectionRecord rec;
    Init_Cross_Section(&rec);
    Set_Parametric_Cross_Section(&rec, 5, 100, 13, 0, nullptr, nullptr);
    int ints[10];
    float floats[230];
    char name[40];
    EXPECT_EQ(Cross_Section_At(&rec, 0.5, ints, floats, name), 0);
    Set_Imported_Cross_Section(&rec, 5, 100, nullptr);
    EXPECT_EQ(Cross_Section_At(&rec, 0.5, ints, floats, name), 0);  // no entry in the list
}

TEST_F(CrossSectionTest, SketchParametersAndBack) {
    const double p[10] = {30, 15, 0.71, 1.07, 15, 15, 2, 2, 1.07, 1.07};
    CrossSectionRecord rec;
    Init_Cross_Section(&rec);
    Set_Parametric_Cross_Section(&rec, 5, 100, 0, 0, p, p);
    double back[10];
    Cross_Section_Sketch_Parameters(&rec, back, nullptr);
    EXPECT_DOUBLE_EQ(back[0], 30);
    EXPECT_DOUBLE_EQ(back[1], 15);
    EXPECT_DOUBLE_EQ(back[2], 0.71);
    EXPECT_DOUBLE_EQ(back[3], 1.07);
    EXPECT_DOUBLE_EQ(back[5], 6.0);  // 0.4 b
    // Built-up section 8 round trip: parameters -> dimensions -> parameters.
    const double q[10] = {40, 30, 5, 1.2, 1.5, 2.0, 8, 9, 1.5, 2.0};
    Set_Parametric_Cross_Section(&rec, 5, 100, 8, 0, q, q);
    Cross_Section_Sketch_Parameters(&rec, back, nullptr);
    for (int i : {0, 2, 4, 5, 6, 7, 8, 9}) EXPECT_DOUBLE_EQ(back[i], q[i]) << i;
}

}  // namespace
