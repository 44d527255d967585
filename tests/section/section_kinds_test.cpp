// The one table of the section kinds: every conversion between the record
// types, the name families, the cross-section record kinds and the profile
// database's shape letters agrees with it, and the name-based conversions of
// the rolled-section file read it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "section/profil_file.h"
#include "section/section_kinds.h"
#include "section_fixture.h"

// Family code and cross-section record kind, both ways, as the section
// description writes them (kind -> family code) and as a name's family is
// classified (family -> kind).
TEST(SectionKinds, FamilyCodesAndCrossSectionKinds) {
    struct Case { int kind; int family; };
    const Case cases[] = {
        {0, 1}, {1, 4}, {2, 3}, {3, 2}, {4, 5}, {5, 6}, {6, 7},
        {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Cross_Section_Kind_Family(c.kind), c.family);
        EXPECT_EQ(Family_Cross_Section_Kind(c.family), c.kind);
    }
    EXPECT_EQ(Cross_Section_Kind_Family(kImportedCrossSectionKind), kImportedDescriptionKind);
    EXPECT_EQ(Cross_Section_Kind_Family(13), -1);
    EXPECT_EQ(Family_Cross_Section_Kind(0), -1);
    EXPECT_EQ(Family_Cross_Section_Kind(14), -1);
}

TEST(SectionKinds, ShapeLettersInTheirStoredOrder) {
    const char letters[] = "DUTLRKZEFO";
    const int families[] = {1, 3, 2, 5, 4, 7, 6, 0, 11, 12};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(letters[i]);
        EXPECT_EQ(Shape_Letter_Of_Index(i), letters[i]);
        EXPECT_EQ(Shape_Letter_Family(letters[i]), families[i]);
    }
    EXPECT_EQ(Shape_Letter_Of_Index(10), 0);
    EXPECT_EQ(Shape_Letter_Family('X'), 0);
}

class SectionKindNames : public SectionTest {};

// The record types: display names, groups and the family of their library
// names. Every type that a library name can set belongs to the family that
// the rolled-section file gives such a name.
TEST_F(SectionKindNames, RecordTypesAndTheirFamilies) {
    struct Case { int type; const char* name; int group; int family; const char* library_name; };
    const Case cases[] = {
        {0, "Default   ", 0, 0, nullptr},
        {1, "Flachstahl", 1, 11, "FL100X10"},
        {2, "Rundstahl ", 2, 12, nullptr},
        {3, "L-Profil  ", 3, 5, "L100X10"},
        {4, "I-Profil  ", 4, 1, "IPE200"},
        {5, "H-Profil  ", 4, 1, "HE280A"},
        {6, "C-Profil  ", 12, 3, "C100X8"},
        {7, "DIL-Profil", 4, 1, "DIL200"},
        {8, "Rechteck  ", 9, 4, "MSH100X100X5"},
        {9, "Rohr      ", 9, 7, "R88.9X5"},
        {10, "S-Profil  ", 4, 1, "S75X8.5"},
        {11, "T-Profil  ", 11, 2, "T100"},
        {12, "U-Profil  ", 12, 3, "U200"},
        {13, "W-Profil  ", 4, 1, "W310X143"},
        {14, "Z-Profil  ", 14, 6, "Z100"},
        {15, "\xAB" "I-Profil ", 11, 2, "\xAB" "IPE200"},
        {16, "Hohlkasten", 16, 0, nullptr},
        {17, "Trapez    ", 17, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const SectionKindRow* row = Section_Kind_Of_Type(c.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, c.type);
        EXPECT_STREQ(Section_Type_Name(c.type), c.name);
        EXPECT_EQ(std::strlen(Section_Type_Name(c.type)), 10u);
        EXPECT_EQ(row->group, c.group);
        EXPECT_EQ(row->family, c.family);
        if (c.library_name) {
            EXPECT_EQ(Section_Family(c.library_name), c.family);
            EXPECT_EQ(Section_Family_Class(c.library_name), row->cross_kind);
        }
    }
    EXPECT_EQ(Section_Kind_Of_Type(18), nullptr);
    EXPECT_STREQ(Section_Type_Name(-1), "");
}

// The rows without a record type close the table; no family and no
// cross-section kind appears twice with different partners.
TEST(SectionKinds, EveryFamilyHasOneKind) {
    int kind_of_family[kSectionFamilyCount];
    for (int& k : kind_of_family) k = -2;
    for (int i = 0; i < Section_Kind_Row_Count(); ++i) {
        const SectionKindRow& row = Section_Kind_Table()[i];
        if (i < kSectionTypeCount) EXPECT_EQ(row.type, i);
        else EXPECT_EQ(row.type, -1);
        if (row.family == 0) continue;
        if (kind_of_family[row.family] == -2) kind_of_family[row.family] = row.cross_kind;
        EXPECT_EQ(row.cross_kind, kind_of_family[row.family]) << "family " << row.family;
    }
    for (int f = 1; f < kSectionFamilyCount; ++f) EXPECT_NE(kind_of_family[f], -2) << "family " << f;
}

// The cross-section kind a parametric record is described with directly:
// angles, I-like (unequal flanges: the I with unequal flanges), channels,
// tees and Z; every other type goes through the import engine.
TEST(SectionKinds, DirectDescriptionOfParametricTypes) {
    const int direct[kSectionTypeCount] = {-1, -1, -1, 4, 0, 0, 2, 0, -1, -1, 0, 3, 2, 0, 5, 3, -1, -1};
    for (int type = 0; type < kSectionTypeCount; ++type) {
        SCOPED_TRACE(type);
        const SectionKindRow* row = Section_Kind_Of_Type(type);
        EXPECT_EQ(row->direct_kind, direct[type]);
        EXPECT_EQ(row->unequal_kind, direct[type] == 0 ? 12 : -1);
    }
}
