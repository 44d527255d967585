// The type of a library section from its name, the type groups and the
// governing plate thickness.

#include <gtest/gtest.h>

#include "base/cp850.h"
#include "section/section_record.h"
#include "section/section_types.h"
#include "section_fixture.h"

class SectionTypes : public SectionTest {};

TEST_F(SectionTypes, TypeFromTheNamesFamily) {
    struct Case { const char* name; int type_in; int result; int type_out; };
    const Case cases[] = {
        {"IPE200", 0, 1, 4},
        {"HE280A", 0, 1, 5},
        {"DIL200", 0, 1, 7},
        {"S75X8.5", 0, 1, 10},
        {"W310X143", 0, 1, 13},
        {"hE280A", 0, 1, 4},  // the deciding letter counts only as a capital
        {"UPE200", 0, 1, 12},
        {"C100X8", 0, 1, 6},
        {cp850("½ IPE200"), 0, 1, 15},
        {"1/2IPE200", 0, 1, 15},
        {"T100", 0, 1, 11},
        {"L100X10", 0, 1, 3},
        {"MSH100X100X5", 0, 1, 8},
        {"Z100", 0, 1, 14},
        {"R 88.9 x 5.0(w)", 0, 1, 9},
        {"FL100X10", 0, 0, 0},  // flats take no type by name
        {"X100", 0, 0, 0},
        {"", 0, 0, 0},
        // A given type is only tested against the family and never changed.
        {"IPE200", 9, 0, 9},
        {"IPE200", 13, 1, 13},
        {"U200", 6, 1, 6},
        {"U200", 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int type = c.type_in;
        EXPECT_EQ(Section_Type_From_Name(c.name, &type), c.result);
        EXPECT_EQ(type, c.type_out);
    }
    EXPECT_EQ(Section_Type_From_Name("IPE200", nullptr), 0);
    int type = 0;
    EXPECT_EQ(Section_Type_From_Name(nullptr, &type), 0);
}

TEST(SectionTypeGroups, RepresentativesOfTheFamilies) {
    struct Case { int group, type, result; };
    const Case cases[] = {
        {4, 13, 1}, {4, 4, 1}, {4, 7, 1}, {9, 8, 1}, {9, 9, 1}, {12, 6, 1}, {11, 15, 1},
        {4, 6, 0}, {9, 16, 0}, {14, 14, 1}, {3, 3, 1}, {4, 3, 0}, {25, 25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.type);
        EXPECT_EQ(Section_Type_In_Group(c.group, c.type), c.result);
    }
}

TEST(SectionMaxThickness, GoverningPlateByType) {
    struct Case { int type; double h, t_w, t_fo, t_fu; double want; };
    const Case cases[] = {
        {1, 100, 10, 0, 0, 10},        // flat 100 x 10
        {1, 8, 10, 0, 0, 8},           // a flat thinner than it is wide
        {2, 30, 0, 0, 0, 30},          // round bar: its diameter
        {4, 200, 7.1, 10.7, 12, 12},   // I section, thicker bottom flange
        {16, 500, 15, 10, 12, 15},     // box girder, webs govern
        {3, 100, 10, 12, 0, 12},       // angle, second leg
        {9, 88.9, 5, 0, 0, 5},         // tube wall
        {0, 100, 10, 10, 10, 0},
        {18, 100, 10, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SectionRecord rec;
        rec.type = c.type;
        rec.h = c.h;
        rec.t_w = c.t_w;
        rec.t_fo = c.t_fo;
        rec.t_fu = c.t_fu;
        EXPECT_DOUBLE_EQ(Section_Max_Thickness(&rec), c.want);
    }
    EXPECT_EQ(Section_Max_Thickness(nullptr), 0.0);
}

TEST(SectionMaxThickness, ImportedSectionByItsPlateLines) {
    PolygonLine lines[2];
    lines[0].t_a = 8;
    lines[0].t_b = 12;  // mean 10
    lines[1].t_a = 6;
    lines[1].t_b = 6;
    SectionRecord rec;
    rec.kind = 2;
    rec.type = 4;
    rec.t_w = 50;  // not read for an imported section
    rec.lines = lines;
    rec.line_count = 2;
    EXPECT_DOUBLE_EQ(Section_Max_Thickness(&rec), 10.0);
    rec.poly_kind = 1;  // polygons have no plates
    EXPECT_DOUBLE_EQ(Section_Max_Thickness(&rec), 0.0);
    rec.lines = nullptr;  // the record does not own the test's array
    rec.line_count = 0;
}
