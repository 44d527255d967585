// Family line models: the choice of the family, the nodes and lines of the
// families and the plate data (kinds, c/t ratios, edge points) they leave.

#include <gtest/gtest.h>

#include <cmath>

#include "builder_fixture.h"
#include "section/family_line_model.h"
#include "thinwall/stress_points.h"

namespace {

class FamilyTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        Reset_DWQB_Model();
        Reset_Point_Stress_State();
    }
    static DwqbStressPointTables& Tables() { return *Get_DWQB_Stress_Point_Tables(); }
    static int Build(int rolled, const char* name, std::initializer_list<float> values) {
        float v[36] = {};
        int i = 0;
        for (float x : values) v[i++] = x;
        int found = 0;
        Build_Family_Line_Model(rolled, name, v, &found);
        EXPECT_EQ(found, 1);
        return Dwqb_Line_Count();
    }
};

TEST_F(FamilyTest, FamilyByNameAndByCode) {
    struct Case { const char* name; int family; };
    const Case cases[] = {
        {"HEA300", kFamilyI}, {"IPE300", kFamilyI}, {"S10X35", kFamilyI}, {"DIL100", kFamilyI}, {"W8X10", kFamilyI},
        {"UPE200", kFamilyU}, {"C100", kFamilyU}, {"L100X10", kFamilyAngle}, {"Z100", kFamilyZ},
        {"1/2IPE200", kFamilyT}, {"T100", kFamilyT}, {"\xAB" "IPE200", kFamilyT},
        {"MSH100X5", kFamilyRectangularHollow}, {"M100", kFamilyRectangularHollow},
        {"QR100X5", kFamilyRectangularHollow}, {"RR100X5", kFamilyRectangularHollow},
        {"R88.9X5", kFamilyCircularHollow}, {"Q23", kFamilyQ23}, {"Q24", kFamilyQ24}, {"Q22", kFamilyQ22},
        {"Q31", kFamilyQ31}, {"Q99", kFamilyNone}, {"ipe300", kFamilyNone}, {"", kFamilyNone}, {"X1", kFamilyNone},
    };
    for (const Case& c : cases) EXPECT_EQ(Line_Model_Family(0, c.name), c.family) << c.name;
    EXPECT_EQ(Line_Model_Family(0, nullptr), kFamilyNone);
    // A rolled name takes its catalogue family; flats and round bars have no line model.
    EXPECT_EQ(Line_Model_Family(5, "FL100X10"), kFamilyNone);
    EXPECT_EQ(Line_Model_Family(5, "IPE300"), kFamilyI);
    EXPECT_EQ(Line_Model_Family(5, "XYZ"), kFamilyNone);
}

TEST_F(FamilyTest, RolledIUsesItsRootRadius) {
    // h 30, b 15, t_w 0.71, t_f 1.07, r 1.5: c_f = 7.5 - 0.355 - 1.5 = 5.645, c_w = 30 - 2.14 - 3 = 24.86.
    float v[36] = {30.0f, 15.0f, 0.71f, 1.07f};
    v[25] = 1.5f;
    int found = 0;
    Build_Family_Line_Model(5, "IPE300", v, &found);
    EXPECT_EQ(Dwqb_Node_Count(), 6);
    EXPECT_EQ(Dwqb_Line_Count(), 5);
    EXPECT_NEAR(Tables().plate_slenderness[0], 5.645 / 1.07, 1e-5);
    EXPECT_NEAR(Tables().plate_slenderness[2], 24.86 / 0.71, 1e-4);
    EXPECT_EQ(Tables().plate_kind[2], 2);
    EXPECT_EQ(Tables().plate_kind[4], 0);
    EXPECT_EQ(Tables().plate_start_point[3], 99);
    EXPECT_EQ(Tables().plate_end_point[3], 129);
    EXPECT_EQ(Model().table.node_count, 6);
    EXPECT_EQ(Model().table.line_start[2], 1);  // line 3 from node 2
    EXPECT_EQ(Model().table.line_end[2], 4);    // to node 5
    EXPECT_FLOAT_EQ(Model().table.line_t[2], 0.71f);

    // A radius of 0.005 does not count: a = min(t_w, t_f) = 0.71, c_f = 7.5 - 0.355 - 0.71.
    Reset_DWQB_Model();
    v[25] = 0.005f;
    Build_Family_Line_Model(5, "IPE300", v, &found);
    EXPECT_NEAR(Tables().plate_slenderness[0], (7.5 - 0.355 - 0.71) / 1.07, 1e-5);
    // Nor does it for a parametric I (rolled number 0).
    Reset_DWQB_Model();
    v[25] = 1.5f;
    Build_Family_Line_Model(0, "I-Querschnitt  ", v, &found);
    EXPECT_NEAR(Tables().plate_slenderness[0], (7.5 - 0.355 - 0.71) / 1.07, 1e-5);
}

TEST_F(FamilyTest, AngleWithoutSecondThickness) {
    Build(0, "L", {10.0f, 8.0f, 1.0f, 0.005f});
    // Both legs 1.0 thick: line 1 (10 - 1 - 0.5) / 1, line 2 (8 - 0.5 - 1) / 1.
    EXPECT_FLOAT_EQ(Model().table.line_t[1], 1.0f);
    EXPECT_NEAR(Tables().plate_slenderness[0], 8.5, 1e-6);
    EXPECT_NEAR(Tables().plate_slenderness[1], 6.5, 1e-6);
    Reset_DWQB_Model();
    Build(0, "L", {10.0f, 8.0f, 1.0f, 0.8f});
    EXPECT_FLOAT_EQ(Model().table.line_t[1], 0.8f);
    EXPECT_NEAR(Tables().plate_slenderness[0], (10 - 0.8 - 0.4) / 1.0, 1e-6);
}

TEST_F(FamilyTest, CircularHollowHasSixteenWalls) {
    EXPECT_EQ(Build(0, "R-Querschnitt  ", {8.89f, 0.0f, 0.5f}), 16);
    EXPECT_EQ(Dwqb_Node_Count(), 16);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(Tables().plate_kind[k], -1);
        EXPECT_NEAR(Tables().plate_slenderness[k], 8.89 / 0.5, 1e-5);
    }
    // Node 1 at the bottom of the circle (z = -(D/2 + r_m)), node 9 at the top.
    EXPECT_NEAR(Model().table.node_z[0], -(4.445 + 4.195), 1e-5);
    EXPECT_NEAR(Model().table.node_z[8], -(4.445 - 4.195), 1e-5);
}

TEST_F(FamilyTest, BuiltUpOutstandsHaveTheirLowerLimits) {
    // Q31 with g2 below g6/4: the outstand becomes g6/4 = 1, so line 1 has c/t (1 - 1) / g1 = 0.
    Build(0, "Q31", {20.0f, 1.0f, 0.2f, 0.0f, 20.0f, 1.5f, 4.0f, 30.0f});
    EXPECT_NEAR(Model().table.node_y[1], 10.0 - 1.0, 1e-6);
    EXPECT_NEAR(Tables().plate_slenderness[0], 0.0, 1e-6);
    EXPECT_NEAR(Tables().plate_slenderness[2], (30 - 1 - 1.5) / 2.0, 1e-6);

    // Q23 with g0 - c2 below g6/4 (2 - 1.5 < 1): e = c2 + g6/4 = 2.5.
    Reset_DWQB_Model();
    Reset_Point_Stress_State();
    Build(0, "Q23", {2.0f, 1.0f, 3.0f, 1.5f, 30.0f, 2.0f, 4.0f, 40.0f});
    double p = 15.0 - 3.0;
    EXPECT_NEAR(Model().table.node_y[4], p + 1.5, 1e-5);        // node 5
    EXPECT_NEAR(Model().table.node_y[6], p + 1.5 - 2.5, 1e-5);  // node 7 at p + c2 - e
    // Each c/t by its own plate's thickness (g1 = 1, g5 = 2):
    //   line 1: (c2 - g6/4) / g1 = 0.5; line 2: e / g1 - 0.5 = 2.0; line 4: (c1 - g6/4) / g5 = 1.0.
    EXPECT_NEAR(Tables().plate_slenderness[0], 0.5, 1e-6);
    EXPECT_NEAR(Tables().plate_slenderness[1], 2.0, 1e-6);
    EXPECT_NEAR(Tables().plate_slenderness[3], 1.0, 1e-6);
    EXPECT_NEAR(Tables().plate_slenderness[8], 1.0, 1e-6);
    EXPECT_EQ(Dwqb_Line_Count(), 9);
}

TEST_F(FamilyTest, UnknownNameBuildsNothing) {
    float v[36] = {10, 10, 1, 1};
    int found = 0;
    EXPECT_EQ(Build_Family_Line_Model(0, "NOTHING", v, &found), 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(Dwqb_Node_Count(), 0);
    EXPECT_EQ(Dwqb_Line_Count(), 0);
}

TEST_F(FamilyTest, EveryFamilyAddsItsNodesBeforeItsLines) {
    struct Case { const char* name; int lines; };
    const Case cases[] = {{"IPE", 5}, {"T", 3}, {"U", 3}, {"M", 4}, {"L", 2}, {"Z", 3}, {"R", 16},
                          {"Q31", 8}, {"Q23", 9}, {"Q24", 8}, {"Q22", 5}};
    for (const Case& c : cases) {
        Reset_DWQB_Model();
        EXPECT_EQ(Build(0, c.name, {30.0f, 2.0f, 1.0f, 1.0f, 20.0f, 2.0f, 1.0f, 40.0f}), c.lines) << c.name;
        EXPECT_EQ(Model().error_code, 0) << c.name;  // every line found its nodes
    }
}

}  // namespace
