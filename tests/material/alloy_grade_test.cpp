// Aluminium alloy table: built-in rows against EN 1999-1-1, the default row,
// derived alloy and temper texts, and the user list.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "material/alloy_grade.h"

namespace {

class AlloyGrades : public ::testing::Test {
protected:
    void SetUp() override { Reset_Alloy_Grades(); }
    void TearDown() override { Reset_Alloy_Grades(); }
};

// Three rows against EN 1999-1-1:2007, Table 3.2b (extruded products):
// EN AW-6060 T6 (EP, ET, ER/B, t ≤ 15): f0 140, fu 170, A 8, HAZ 60 / 100,
//   ρ0,haz 0.43, ρu,haz 0.59, class A, n_p 24;
// EN AW-6005A T6 (EP/O, ER/B, t ≤ 5): 225, 270, 8, 115 / 165, 0.51, 0.61, A, 25;
// EN AW-6106 T6 (EP, t ≤ 10): 200, 250, 8, 95 / 160, 0.48, 0.64, A, 20.
TEST_F(AlloyGrades, RowsAgreeWithTheAluminiumStandard) {
    struct Case { int id; double t_to, f0, fu, A, f0_haz, fu_haz, rho0, rhou, n_p; };
    const Case cases[] = {
        {59, 15, 140, 170, 8, 60, 100, 0.43, 0.59, 24},
        {75, 5, 225, 270, 8, 115, 165, 0.51, 0.61, 25},
        {80, 10, 200, 250, 8, 95, 160, 0.48, 0.64, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Alloy_Name(c.id));
        const AlloyGrade* r = Alloy_Row(c.id);
        EXPECT_EQ(r->id, c.id);
        EXPECT_DOUBLE_EQ(r->t_from, 0);
        EXPECT_DOUBLE_EQ(r->t_to, c.t_to);
        EXPECT_DOUBLE_EQ(r->f0, c.f0);
        EXPECT_DOUBLE_EQ(r->fu, c.fu);
        EXPECT_DOUBLE_EQ(r->A, c.A);
        EXPECT_DOUBLE_EQ(r->f0_haz, c.f0_haz);
        EXPECT_DOUBLE_EQ(r->fu_haz, c.fu_haz);
        EXPECT_DOUBLE_EQ(r->rho0_haz, c.rho0);
        EXPECT_DOUBLE_EQ(r->rhou_haz, c.rhou);
        EXPECT_DOUBLE_EQ(r->n_p, c.n_p);
        EXPECT_EQ(Alloy_Is_Class_B(c.id), 0);
        EXPECT_DOUBLE_EQ(r->E, 70000);
    }
}

TEST_F(AlloyGrades, EveryRowIsConsistent) {
    for (int id = 0; id < kAlloyRows; ++id) {
        SCOPED_TRACE(id);
        const AlloyGrade* r = Alloy_Row(id);
        EXPECT_EQ(r->id, id);
        EXPECT_LT(r->t_from, r->t_to);
        EXPECT_GT(r->fu, r->f0);
        EXPECT_LE(r->f0_haz, r->f0);
        // The HAZ factors are the ratios of the HAZ strengths, to the table's rounding.
        if (r->rho0_haz > 0) {
            EXPECT_NEAR(r->f0_haz / r->f0, r->rho0_haz, 0.0051);
            EXPECT_NEAR(r->fu_haz / r->fu, r->rhou_haz, 0.0051);
        }
        EXPECT_EQ(std::string(r->name).rfind(r->alloy == std::string("5005/5005A") ? "5005" : r->alloy, 0), 0u);
    }
}

TEST_F(AlloyGrades, DefaultRowAndTexts) {
    EXPECT_DOUBLE_EQ(Alloy_Proof_Strength(97), 180);
    EXPECT_DOUBLE_EQ(Alloy_Tensile_Strength(-5), 220);
    EXPECT_STREQ(Alloy_Name(97), "?????");
    EXPECT_STREQ(Alloy_Temper(97), "?????");
    EXPECT_DOUBLE_EQ(Alloy_Thickness_To(kAlloyUserBit | 12), 10);  // user id not in the list
    EXPECT_DOUBLE_EQ(Alloy_Thickness_From(200), 0);
    EXPECT_EQ(Alloy_Is_Class_B(0), 1);
    EXPECT_EQ(Alloy_Is_Class_B(37), 0);
    EXPECT_EQ(Alloy_Is_Class_B(97), 0);
    double G = 0;
    EXPECT_DOUBLE_EQ(Alloy_Moduli(12, &G), 70000);
    EXPECT_DOUBLE_EQ(G, 27000);

    EXPECT_STREQ(Alloy_Alloy_Name(14), "5005/5005A");
    EXPECT_STREQ(Alloy_Alloy_Name(12), "5005");
    EXPECT_STREQ(Alloy_Temper(30), cp850("O/H111, t ≤ 50 mm"));
    EXPECT_STREQ(Alloy_Temper(83), cp850("T6, t ≤ 5 mm (EP,ET)"));
    EXPECT_STREQ(Alloy_Temper(92), cp850("H112, längs"));
    EXPECT_STREQ(Alloy_Temper(94), "H112, transversal");
    EXPECT_STREQ(Alloy_Name(96), "6082 T6 (T)");
    EXPECT_DOUBLE_EQ(Alloy_Row(31)->t_from, 50.001);
}

TEST_F(AlloyGrades, UserAlloys) {
    AlloyGrade row = *Alloy_Row(37);
    row.id = 3;
    row.name = "eigene";
    row.buckling_class = "b";
    EXPECT_EQ(Add_User_Alloy(&row), 0x8003);
    EXPECT_EQ(Alloy_Is_Class_B(0x8003), 1);
    EXPECT_STREQ(Alloy_Name(0x8003), "eigene");

    row.buckling_class = "C";
    row.f0 = 111;
    row.alloy = nullptr;
    EXPECT_EQ(Add_User_Alloy(&row), 0x8003);  // same number: replaced
    EXPECT_EQ(User_Alloy_Count(), 1);
    EXPECT_EQ(Alloy_Is_Class_B(0x8003), 0);
    EXPECT_DOUBLE_EQ(Alloy_Proof_Strength(0x8003), 111);
    EXPECT_STREQ(Alloy_Alloy_Name(0x8003), "?????");

    row.id = 4;
    Add_User_Alloy(&row);
    EXPECT_DOUBLE_EQ(Alloy_Proof_Strength(0x8004), 111);  // remembered: position 1
    EXPECT_EQ(Remove_User_Alloy(0x8003), 1);
    EXPECT_EQ(Remove_User_Alloy(0x8003), 0);
    EXPECT_EQ(User_Alloy_At(0)->id, 0x8004);
    EXPECT_EQ(User_Alloy_At(1), Alloy_Default_Row());
    EXPECT_DOUBLE_EQ(Alloy_Proof_Strength(0x8004), 111);
    Clear_User_Alloys();
    EXPECT_EQ(User_Alloy_Count(), 0);
    EXPECT_DOUBLE_EQ(Alloy_Proof_Strength(0x8004), 180);
    EXPECT_EQ(Add_User_Alloy(nullptr), 0);
}

}  // namespace
