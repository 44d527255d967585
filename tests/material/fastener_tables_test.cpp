// Fastener tables: labels, defaults for indices outside the tables, the
// large widths across flats and the elongation of the stainless classes.

#include <gtest/gtest.h>

#include "material/fastener_tables.h"

TEST(FastenerTables, Labels) {
    EXPECT_STREQ(Bolt_Size_Label(11), "M36");
    EXPECT_STREQ(Bolt_Size_Label(0), "M5");
    EXPECT_STREQ(Bolt_Size_Label(12), "");
    EXPECT_STREQ(Bolt_Size_Label(-1), "");
    EXPECT_STREQ(Bolt_Class_Label(6), "10.9");
    EXPECT_STREQ(Bolt_Class_Label(0), "4.6");
    EXPECT_STREQ(Bolt_Class_Label(7), "50");
    EXPECT_STREQ(Bolt_Class_Label(-1), "");
    EXPECT_STREQ(Bolt_Class_Label(10), "");
    EXPECT_STREQ(Rivet_Material_Label(1), "RSt 38");
    EXPECT_STREQ(Pin_Material_Label(1), "S235J2 + C450        ");  // shown as stored, 21 characters
    EXPECT_STREQ(Anchor_Rebar_Label(0), "B500A");
    EXPECT_STREQ(Anchor_Rebar_Label(2), "");
    EXPECT_EQ(Pin_Material(-1), nullptr);
}

TEST(FastenerTables, ValuesAndDefaults) {
    EXPECT_DOUBLE_EQ(Bolt_Stress_Area(5, -1), 157);
    EXPECT_DOUBLE_EQ(Bolt_Stress_Area(11, -1), 817);
    EXPECT_DOUBLE_EQ(Bolt_Stress_Area(12, -1), -1);
    EXPECT_DOUBLE_EQ(Bolt_Width_Across_Flats(4, -1, 1), 22);
    EXPECT_DOUBLE_EQ(Bolt_Width_Across_Flats(3, -1, 1), 16);  // the large set starts at M12
    EXPECT_DOUBLE_EQ(Nut_Height(6, -1, 1), 18.0);
    EXPECT_DOUBLE_EQ(Nut_Height(6, -1, 0), 19.0);
    EXPECT_DOUBLE_EQ(Washer_Diameter(-1, -7, 0), -7);
    EXPECT_DOUBLE_EQ(Bolt_Hole_Clearance(2, -1, 0, 0, 1), 0);  // M8 has no oversized clearance
    EXPECT_DOUBLE_EQ(Bolt_Hole_Clearance(6, -1, 1, 1, 1), 0);  // a fit bolt first
    EXPECT_DOUBLE_EQ(Bolt_Hole_Clearance(6, -1, 0, 1, 1), 4);
    EXPECT_DOUBLE_EQ(Bolt_Hole_Clearance(4, -1, 0, 1, 0), 2);
    EXPECT_DOUBLE_EQ(Bolt_Hole_Clearance(9, -1, 0, 0, 0), 3);
    EXPECT_DOUBLE_EQ(Bolt_Shank_Diameter(6, -1, 1), 21);
    // π/4 · 21² = 346.36 mm²
    EXPECT_NEAR(Bolt_Shank_Area(6, -1, 1), 346.3606, 1e-4);
    EXPECT_DOUBLE_EQ(Bolt_Class_Yield_Strength(5, -1), 640);
    EXPECT_DOUBLE_EQ(Bolt_Class_Tensile_Strength(-1, -3), -3);
}

TEST(FastenerTables, Elongation) {
    EXPECT_DOUBLE_EQ(Bolt_Class_Elongation(8, 20, 100, -1), 8.0);  // 0.4 · 20 / 100 · 100
    EXPECT_DOUBLE_EQ(Bolt_Class_Elongation(8, 20, 0, -1), -1);
    EXPECT_DOUBLE_EQ(Bolt_Class_Elongation(6, 20, 0, -1), 9);
    EXPECT_DOUBLE_EQ(Bolt_Class_Elongation(-1, 20, 100, -1), -1);
    EXPECT_DOUBLE_EQ(Bolt_Class_Elongation(10, 20, 100, -1), -1);
}
