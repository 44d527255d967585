// Circular hollow grid and the default-name table against the generated
// catalogue.

#include <cstdio>
#include <cstring>
#include <string>

#include "section/circular_hollow.h"
#include "section_fixture.h"

using CircularHollow = SectionTest;

TEST_F(CircularHollow, NamesAndIndexes) {
    Use_Built_Catalogue();
    struct Case { const char* name; int found, d, t, rel; };
    const Case cases[] = {
        {"R101.6X5", 1, 26, 13, 8},    // row 101.6 starts at thickness index 5 (2.0)
        {"R101.6x5", 0, -1, -1, -1},   // a lower-case x is not split: one number only
        {"R100X5", 0, -1, -1, -1},     // no row of 100 mm
        {"RR101.6X5", 0, -1, -1, -1},  // only the leading R is a blank
        {"XR101.6X5", 0, -1, -1, -1},  // a name must begin with R
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int d = 0, rel = 0, t = 0;
        EXPECT_EQ(Circular_Hollow_Indexes(c.name, &d, &rel, &t), c.found);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(t, c.t);
        EXPECT_EQ(rel, c.rel);
    }

    char name[16];
    Circular_Hollow_Name(26, 13, name);
    EXPECT_STREQ(name, "R101.6X5       ");
    Circular_Hollow_Name(54, 32, name);
    EXPECT_STREQ(name, "R1016X40       ");
    Circular_Hollow_Name(0, 8, name);  // row 10.2 ends at index 7
    EXPECT_STREQ(name, " ??? ");
    Circular_Hollow_Name(55, 0, name);
    EXPECT_STREQ(name, " ??? ");
    unsetenv("DATA");
    Circular_Hollow_Name(26, 13, name);
    EXPECT_STREQ(name, " ??? ");
}

TEST_F(CircularHollow, EveryGridCellHasItsRecord) {
    Use_Built_Catalogue();
    int cells = 0;
    for (int i = 0; i < kCircularHollowRows; ++i) {
        const CircularHollowRow* row = Circular_Hollow_Row(i);
        for (int j = row->first; j <= row->last; ++j, ++cells) {
            char name[16];
            Circular_Hollow_Name(i, j, name);
            ASSERT_NE(std::string(name), " ??? ") << i << " " << j;
            int d, rel, t;
            ASSERT_EQ(Circular_Hollow_Indexes(name, &d, &rel, &t), 1) << name;
            EXPECT_EQ(d, i);
            EXPECT_EQ(t, j);
        }
    }
    EXPECT_EQ(cells, kCircularHollowRunLength);
}

TEST_F(CircularHollow, ClampAndLists) {
    int d = 60, t = 2, rel = -1;
    Clamp_Circular_Hollow_Indexes(&d, &t, &rel);
    EXPECT_EQ(d, 54);
    EXPECT_EQ(t, 12);
    EXPECT_EQ(rel, 0);
    d = -3, t = 40;
    Clamp_Circular_Hollow_Indexes(&d, &t, &rel);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(t, 7);
    EXPECT_EQ(rel, 7);

    static std::string listed;
    listed.clear();
    Fill_Circular_Hollow_Thicknesses(0, 1, 2);  // no filler: nothing happens
    Set_Circular_Hollow_List_Filler([](int, int, const char* text) { listed += std::string(text) + "|"; });
    Fill_Circular_Hollow_Thicknesses(0, 1, 2);
    EXPECT_EQ(listed, " 1.0| 1.2| 1.4| 1.6| 1.8| 2.0| 2.3| 2.6|");
    listed.clear();
    Fill_Circular_Hollow_Diameters(1, 2);
    // The 55 diameters of the table, each right-aligned to six characters.
    std::string diameters;
    for (const char* d : {"10.2", "13.5", "16.0", "17.2", "19.0", "20.0", "21.3", "25.0", "26.9", "30.0", "31.8",
                          "33.7", "38.0", "42.4", "44.5", "48.3", "51.0", "54.0", "57.0", "60.3", "63.5", "70.0",
                          "73.0", "76.1", "82.5", "88.9", "101.6", "108.0", "114.3", "127.0", "133.0", "139.7",
                          "152.4", "159.0", "168.3", "177.8", "193.7", "219.1", "244.5", "273.0", "298.5", "323.9",
                          "355.6", "406.4", "457.0", "508.0", "559.0", "610.0", "660.0", "711.0", "762.0", "813.0",
                          "864.0", "914.0", "1016.0"}) {
        char field[16];
        std::snprintf(field, sizeof field, "%6s|", d);
        diameters += field;
    }
    EXPECT_EQ(listed, diameters);
    Set_Circular_Hollow_List_Filler(nullptr);
}

TEST_F(CircularHollow, DefaultNamesAreCatalogueSections) {
    Use_Built_Catalogue();
    EXPECT_STREQ(Default_Section_Name(5, 32), "IPE300");
    EXPECT_STREQ(Default_Section_Name(1, 0), "1/2I300");
    EXPECT_STREQ(Default_Section_Name(13, 8), "Z160");
    EXPECT_EQ(Default_Section_Group_Count(0), 0);
    EXPECT_EQ(Default_Section_Name(0, 0), nullptr);
    EXPECT_EQ(Default_Section_Name(5, -1), nullptr);
    EXPECT_EQ(Default_Section_Group_Count(11), 24);
    EXPECT_EQ(Default_Section_Group_Count(10), 19);
    for (int g = 1; g < kDefaultNameGroups; ++g) {
        for (int row = 0; row < Default_Section_Group_Count(g); ++row) {
            float values[35];
            char code[5];
            ASSERT_GT(Lookup_Rolled_Section(Default_Section_Name(g, row), values, code), 0)
                << g << " " << row << " " << Default_Section_Name(g, row);
        }
    }
}
