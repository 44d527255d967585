// Section names formed and parsed, the E-table lookup and the table
// interpolation of the typified module.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "typified/typcon_name_tables.h"

namespace {

TEST(TypConNameTables, SectionNameByFamilyAndIndex) {
    struct Case {
        int index, family;
        const char* want;
    };
    const Case cases[] = {
        {2, 10, "L180x90x12"}, {10, 7, "HE300B"}, {1, 9, "L100x10"},  {0, 1, "HE100A"},
        {23, 8, "HE1000M"},    {4, 5, "IPEV600"}, {0, 3, "IPE80"},    {10, 6, "HE300AA"},
        {14, 2, "IPEA600"},    {12, 4, "IPEO600"},
    };
    for (const Case& c : cases) {
        char name[32] = "x";
        EXPECT_TRUE(TypCon_Section_Name(c.index, c.family, name, sizeof name));
        EXPECT_STREQ(name, c.want);
    }
}

TEST(TypConNameTables, SectionNameOutsideItsTableOrBuffer) {
    char name[32] = "old";
    // Another family writes nothing.
    EXPECT_FALSE(TypCon_Section_Name(0, 11, name, sizeof name));
    EXPECT_STREQ(name, "old");
    EXPECT_FALSE(TypCon_Section_Name(0, 0, name, sizeof name));
    EXPECT_STREQ(name, "old");
    // An index outside the family's table writes an empty name (IPEV has 5).
    EXPECT_FALSE(TypCon_Section_Name(5, 5, name, sizeof name));
    EXPECT_STREQ(name, "");
    std::strcpy(name, "old");
    EXPECT_FALSE(TypCon_Section_Name(-1, 1, name, sizeof name));
    EXPECT_STREQ(name, "");
    // A short buffer is cut, not overrun.
    char small[6];
    std::memset(small, '#', sizeof small);
    TypCon_Section_Name(2, 10, small, 5);
    EXPECT_STREQ(small, "L180");
    EXPECT_EQ(small[5], '#');
}

TEST(TypConNameTables, ParseSectionNames) {
    struct Case {
        const char* name;
        int family, index;
        const char* suffix;  // null: not recognised
    };
    const Case cases[] = {
        {"HE 240 B", 7, 7, "B"},     {"IPEV450", 5, 1, "EV"},    {"HE300AA", 6, 10, "AA"},
        {"HE 300 A", 1, 10, "A"},    {"HE300M  ", 8, 10, "M"},   {"IPE300", 3, 10, "E"},
        {"IPEA300", 2, 7, "EA"},     {"IPEO180", 4, 0, "EO"},    {"IPE310", 3, 18, "E"},
        {"HE310B", 7, 24, "B"},      {"L100x12", 9, 2, ""},      {"L200x100x12", 10, 3, ""},
        {"L90x8", 9, 4, ""},         {"HE300X", -1, -1, nullptr}, {"UPE200", -1, -1, nullptr},
        {"I", 3, 18, "E"},           {"", -1, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int index = 99, family = 99;
        const char* suffix = TypCon_Parse_Section_Name(&index, &family, c.name);
        EXPECT_EQ(index, c.index);
        if (c.suffix) {
            EXPECT_EQ(family, c.family);
            ASSERT_NE(suffix, nullptr);
            EXPECT_STREQ(suffix, c.suffix);
        } else {
            EXPECT_EQ(suffix, nullptr);
        }
    }
}

TEST(TypConNameTables, ETableLookup) {
    double v1 = 0, v2 = 0, v3 = 0;
    // "E100", first half, t 0.75: 159.0, 0.254, 35.3, 0.254, 28.6
    EXPECT_EQ(TypCon_E_Table_Lookup("E100", 1, 0.75, 6, &v1, &v2, &v3), 0);
    EXPECT_EQ(v1, 0.254);
    EXPECT_EQ(v2, 35.3);
    EXPECT_EQ(v3, 159.0);
    // another selector: the fourth and fifth values
    EXPECT_EQ(TypCon_E_Table_Lookup("E100", 1, 0.72, 0, &v1, &v2, &v3), 0);
    EXPECT_EQ(v1, 0.254);
    EXPECT_EQ(v2, 28.6);
    // second half (position 0), t 1.5: 302.0, 0.124, 6.84, 0.124, 0.186
    EXPECT_EQ(TypCon_E_Table_Lookup("E100", 0, 1.5, 6, &v1, &v2, &v3), 0);
    EXPECT_EQ(v3, 302.0);
    EXPECT_EQ(v2, 6.84);
    EXPECT_EQ(TypCon_E_Table_Lookup("E20", -1, 0.63, 1, &v1, &v2, &v3), 0);
    EXPECT_EQ(v2, 0.289);

    // t 0.81 is more than 0.05 from 0.75 and 0.88: result 1, outputs stay.
    v1 = v2 = v3 = 7;
    EXPECT_EQ(TypCon_E_Table_Lookup("E100", 1, 0.81, 6, &v1, &v2, &v3), 1);
    EXPECT_EQ(v1, 7.0);
    // A group that is not available: result 1 and −1.0.
    EXPECT_EQ(TypCon_E_Table_Lookup("E100", 1, 0.63, 6, &v1, &v2, &v3), 1);
    EXPECT_EQ(v1, -1.0);
    EXPECT_EQ(v2, -1.0);
    EXPECT_EQ(v3, -1.0);
    // The longest row name wins: "E100A" is not "E100" (its groups are not
    // given: −1.0), "E40S" not "E40"; no row at all: 2.
    EXPECT_EQ(TypCon_E_Table_Lookup("E100A", 1, 0.75, 6, &v1, &v2, &v3), 1);
    EXPECT_EQ(TypCon_E_Table_Lookup("E100 x", 1, 0.75, 6, &v1, &v2, &v3), 0);
    EXPECT_EQ(TypCon_E_Table_Lookup("E40S", 1, 0.75, 6, &v1, &v2, &v3), 1);
    EXPECT_EQ(TypCon_E_Table_Lookup("X100", 1, 0.75, 6, &v1, &v2, &v3), 2);
    EXPECT_EQ(TypCon_E_Table_Lookup("E", 1, 0.75, 6, &v1, &v2, &v3), 2);
}

TEST(TypConNameTables, TableInterpolation) {
    const double x[] = {1, 2, 4};
    const double y[] = {10, 20, 40};
    struct Case {
        const char* what;
        int n;
        double at, want;
    };
    const Case cases[] = {
        // 20 + 20·(1/3 − 1/2)/(1/4 − 1/2) = 20 + 20·(2/3) = 33.333
        {"in 1/x", -3, 3.0, 33.333333333333},
        {"linear", 3, 3.0, 30.0},  // 20 + 20·(1/2)
        {"below the table", 3, 0.5, 10.0},
        {"above the table", -3, 9.0, 40.0},
        {"on a point", 3, 2.0, 20.0},
        {"one point", 1, 3.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double out = -1;
        EXPECT_EQ(TypCon_Table_Interpolate(y, x, c.n, c.at, &out), &out);
        EXPECT_NEAR(out, c.want, 1e-9);
    }
    // Descending x: 4, 2, 1 with 40, 20, 10; at 3: 40 + (20 − 40)·(3 − 4)/(2 − 4) = 30
    const double xd[] = {4, 2, 1};
    const double yd[] = {40, 20, 10};
    double out = 0;
    EXPECT_NEAR(*TypCon_Table_Interpolate(yd, xd, 3, 3.0, &out), 30.0, 1e-12);
    EXPECT_EQ(*TypCon_Table_Interpolate(yd, xd, 3, 5.0, &out), 40.0);
    EXPECT_EQ(*TypCon_Table_Interpolate(yd, xd, 3, 0.5, &out), 10.0);
}

}  // namespace
