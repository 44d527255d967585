// The list of imported sections: positions, uses, merging of equal entries
// and the clean-up of unused ones.

#include <gtest/gtest.h>

#include <cstring>

#include "section/imported_section.h"

namespace {

class ImportedSectionList : public ::testing::Test {
protected:
    void SetUp() override { Reset_Imported_Sections(); }
    void TearDown() override { Reset_Imported_Sections(); }

    static ImportedSection* Entry(int kind, const char* name, const char* text) {
        ImportedSection* e = New_Imported_Section();
        e->kind = kind;
        Set_Imported_Section_Name(e, name);
        Set_Imported_Section_Text(e, text, static_cast<int>(std::strlen(text)) + 1);
        return e;
    }
};

}  // namespace

TEST_F(ImportedSectionList, PositionsCountFromOne) {
    ImportedSection* a = Entry(1, "A", "OBJECT\n1 0 1\n");
    ImportedSection* b = Entry(2, "B", "OBJECT\n2 0 1\n");
    EXPECT_EQ(Imported_Section_Count(), 2);
    EXPECT_EQ(Imported_Section_Number(a), 1);
    EXPECT_EQ(Imported_Section_Number(b), 2);
    EXPECT_EQ(Find_Imported_Section(2), b);
    EXPECT_EQ(Find_Imported_Section(0), nullptr);
    EXPECT_EQ(Find_Imported_Section(3), nullptr);
    EXPECT_EQ(Imported_Section_Number(nullptr), 0);
    Delete_Imported_Section(a);
    EXPECT_EQ(Imported_Section_Number(b), 1);
}

TEST_F(ImportedSectionList, MergeHandsTheUsesToTheEqualEntry) {
    ImportedSection* first = Entry(1, "QUERSCHNITT", "NODES 2\n");
    Use_Imported_Section(first, +1);
    ImportedSection* copy = Duplicate_Imported_Section(first);
    EXPECT_EQ(copy->use_count, 0);
    EXPECT_EQ(Imported_Sections_Differ(first, copy), 0);
    Use_Imported_Section(copy, +1);
    EXPECT_EQ(Merge_Imported_Section(copy), first);
    EXPECT_EQ(first->use_count, 2);
    EXPECT_EQ(Imported_Section_Count(), 1);

    ImportedSection* other = Entry(1, "QUERSCHNITT", "NODES 3\n");
    EXPECT_EQ(Imported_Sections_Differ(first, other), 1);
    EXPECT_EQ(Merge_Imported_Section(other), other);
    EXPECT_EQ(Imported_Section_Count(), 2);
}

TEST_F(ImportedSectionList, PurgeRemovesOnlyUnusedEntries) {
    ImportedSection* used = Entry(1, "A", "x");
    Entry(1, "B", "y");
    Use_Imported_Section(used, +1);
    Purge_Imported_Sections();
    ASSERT_EQ(Imported_Section_Count(), 1);
    EXPECT_EQ(Find_Imported_Section(1), used);
    Use_Imported_Section(used, -1);
    Purge_Imported_Sections();
    EXPECT_EQ(Imported_Section_Count(), 0);
}

TEST_F(ImportedSectionList, NamesKeepAtMostTwentyFourCharacters) {
    ImportedSection* e = Entry(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "t");
    EXPECT_STREQ(Imported_Section_Name(e), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(Imported_Section_Name(nullptr), nullptr);
    EXPECT_EQ(Imported_Section_Kind(e), 1);
}
