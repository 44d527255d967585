// Steel grade tables: lookups by code in both sets, the default rows, and the
// user list with its growth, replacement and removal.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "material/steel_grade.h"
#include "material_forms/steel_grade_choice.h"

namespace {

class SteelGrades : public ::testing::Test {
protected:
    void SetUp() override { Reset_Steel_Grades(); }
    void TearDown() override { Reset_Steel_Grades(); }
};

SteelGrade User_Row(uint32_t number, const char* name, double fy1) {
    SteelGrade row = *Steel_Grade_Default_Row(1);
    row.code = number;
    row.name = name;
    row.fy1 = fy1;
    return row;
}

TEST_F(SteelGrades, YieldStrengthByThicknessAndSet) {
    struct Case { const char* what; uint32_t code; double t; double want; };
    const Case cases[] = {
        {"EN S235 at the limit", kSteelGradeEnSet | 5, 40.0, 235},
        {"EN S235 above it", kSteelGradeEnSet | 5, 40.5, 215},
        {"DIN S235", 5, 40.0, 240},
        {"DIN S355J0 has 360", 4, 10.0, 360},
        // DIN 18800-1, Table 1, above 40 mm: S235 215, S355 325 N/mm² (the EN set's 335 is not DIN's)
        {"DIN S235 above 40 mm", 5, 40.5, 215},
        {"DIN S355 above 40 mm", 7, 40.5, 325},
        {"DIN S355J0 above 40 mm", 4, 45.0, 325},
        {"EN S355 above 40 mm", kSteelGradeEnSet | 7, 40.5, 335},
        {"S275 is the same in both", 6, 10.0, 275},
        {"bolt class rows hold fy1 up to 80 mm", kSteelGradeEnSet | 28, 80.0, 900},
        {"an undefined thickness counts as thin", kSteelGradeEnSet | 5, NAN, 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(Steel_Grade_Yield_Strength(c.code, c.t), c.want);
    }
}

TEST_F(SteelGrades, CodesWithoutRowsFallBackToTheirSetsDefault) {
    EXPECT_STREQ(Steel_Grade_Name(44), "?????");
    EXPECT_STREQ(Steel_Grade_Name(kSteelGradeEnSet | 44), "?????");
    EXPECT_EQ(Steel_Grade_Row(44), Steel_Grade_Default_Row(0));
    EXPECT_EQ(Steel_Grade_Row(kSteelGradeEnSet | 44), Steel_Grade_Default_Row(1));
    EXPECT_DOUBLE_EQ(Steel_Grade_Row(44)->fy1, 240);
    EXPECT_DOUBLE_EQ(Steel_Grade_Row(kSteelGradeEnSet | 44)->fy1, 235);
    // -1 has every bit set: a user code without a user row, outside the EN set.
    EXPECT_EQ(Steel_Grade_Row(0xFFFFFFFFu), Steel_Grade_Default_Row(0));
    EXPECT_STREQ(Steel_Grade_Name(5), "S235 (St37)");
    EXPECT_STREQ(Steel_Grade_Name(kSteelGradeEnSet | 5), "S235");
    double G = 0;
    EXPECT_DOUBLE_EQ(Steel_Grade_Moduli(7, &G), 210000);
    EXPECT_DOUBLE_EQ(G, 81000);
}

TEST_F(SteelGrades, DesignStrengths) {
    double out[4] = {-1, -1, -1, -1};
    // 235 / 1.1 = 213.636..., 235 / (1.1 · √3) = 123.343...
    EXPECT_EQ(Steel_Grade_Strengths(kSteelGradeEnSet | 5, 10, 1.1, out), 1);
    EXPECT_NEAR(out[0], 213.6364, 1e-4);
    EXPECT_NEAR(out[1], 213.6364, 1e-4);
    EXPECT_NEAR(out[2], 123.3431, 1e-4);
    EXPECT_NEAR(out[3], 213.6364, 1e-4);
    EXPECT_EQ(Steel_Grade_Strengths(50, 10, 0.0, out), 0);  // default row values all the same
    EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 0.0);
    EXPECT_EQ(Steel_Grade_Strengths(kSteelGradeUserBit | 3, 10, 1.0, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 240);
    EXPECT_EQ(Steel_Grade_Strengths(5, 10, 1.0, nullptr), 0);
}

TEST_F(SteelGrades, UserGradesAreAddedReplacedAndGrowTheList) {
    SteelGrade first = User_Row(7, "frei", 300);
    EXPECT_EQ(Add_User_Steel_Grade(&first), 0x8007u);
    SteelGrade again = User_Row(0x10007, "frei 2", 320);  // same number, other set bit
    EXPECT_EQ(Add_User_Steel_Grade(&again), 0x8007u);
    EXPECT_EQ(User_Steel_Grade_Count(), 1);
    EXPECT_STREQ(Steel_Grade_Name(0x8007), "frei 2");
    EXPECT_DOUBLE_EQ(Steel_Grade_Yield_Strength(0x18007, 10), 320);
    EXPECT_EQ(Add_User_Steel_Grade(nullptr), 0u);

    for (uint32_t n = 100; n < 110; ++n) {
        SteelGrade row = User_Row(n, nullptr, 200 + n);
        Add_User_Steel_Grade(&row);
        EXPECT_EQ(User_Steel_Grade_Capacity(), n < 109 ? 10 : 20);
    }
    EXPECT_EQ(User_Steel_Grade_Count(), 11);
    EXPECT_STREQ(Steel_Grade_Name(0x8000 | 105), "?????");  // a null name is stored as "?????"

    // Re-adding a list row onto itself keeps its name intact.
    EXPECT_EQ(Add_User_Steel_Grade(User_Steel_Grade_At(0)), 0x8007u);
    EXPECT_STREQ(User_Steel_Grade_At(0)->name, "frei 2");
    EXPECT_EQ(User_Steel_Grade_At(-1), Steel_Grade_Default_Row(1));
    EXPECT_EQ(User_Steel_Grade_At(11), Steel_Grade_Default_Row(1));
}

TEST_F(SteelGrades, RemovalForgetsTheRememberedRow) {
    for (uint32_t n : {1u, 2u, 3u}) {
        SteelGrade row = User_Row(n, "u", 100.0 * n);
        Add_User_Steel_Grade(&row);
    }
    EXPECT_DOUBLE_EQ(Steel_Grade_Yield_Strength(0x8003, 1), 300);  // remembered: position 2
    EXPECT_EQ(Remove_User_Steel_Grade(0x8001), 1);
    EXPECT_EQ(Remove_User_Steel_Grade(0x8001), 0);
    EXPECT_DOUBLE_EQ(Steel_Grade_Yield_Strength(0x8003, 1), 300);
    EXPECT_DOUBLE_EQ(Steel_Grade_Yield_Strength(0x8002, 1), 200);
    Clear_User_Steel_Grades();
    EXPECT_EQ(User_Steel_Grade_Count(), 0);
    EXPECT_EQ(User_Steel_Grade_Capacity(), 10);
    EXPECT_EQ(Steel_Grade_Row(0x8002), Steel_Grade_Default_Row(0));
    EXPECT_EQ(Remove_User_Steel_Grade(0x8002), 0);
}

std::vector<std::string> appended;
void Record_Entry(void*, int colour, const char* text) {
    EXPECT_EQ(colour, 0);
    appended.emplace_back(text);
}

TEST_F(SteelGrades, ChoiceListsAndCodes) {
    appended.clear();
    Set_Steel_Grade_Choice_Appender(Record_Entry);
    const uint32_t codes[] = {5, 6, 99, 5 | kSteelGradeEnSet, 6};
    EXPECT_EQ(Fill_Steel_Grade_Choice(nullptr, codes, 5, 6), 4);  // the last match
    EXPECT_EQ(appended, (std::vector<std::string>{"S235 (St37)", "S275 (St44)", "?????", "S235",
                                                  "S275 (St44)"}));
    EXPECT_EQ(Fill_Steel_Grade_Choice(nullptr, codes, 5, 1234), 0);
    appended.clear();
    EXPECT_EQ(Fill_Steel_Grade_Choice(nullptr, codes, 0, 5), 0);
    EXPECT_EQ(Fill_Steel_Grade_Choice(nullptr, nullptr, 3, 5), 0);
    EXPECT_TRUE(appended.empty());
    EXPECT_EQ(Steel_Grade_Code_At(2, codes, 5), 99u);
    EXPECT_EQ(Steel_Grade_Code_At(5, codes, 5), 5u);
    EXPECT_EQ(Steel_Grade_Code_At(-1, codes, 5), 5u);
}

}  // namespace
