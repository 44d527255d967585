// Section values of a section record through the section library: grade
// codes and the user grade, corner fillets, the web angle, the torsion
// constant of a rectangle, the geometry helpers, and the values and stresses
// of a library IPE 300 and of a tube through the import engine.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "import_fixture.h"
#include "material/material_grades.h"
#include "material/material_record.h"
#include "material/steel_grade.h"
#include "section/cross_section_record.h"
#include "section/point_stresses.h"
#include "section/section_record.h"
#include "section/stiffener_geometry.h"
#include "thinwall/section_description.h"

namespace {

constexpr double kPi = 3.141592653589793;

class SectionValuesTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        Reset_Steel_Grades();
    }
    void TearDown() override {
        Reset_Steel_Grades();
        ImportTest::TearDown();
    }
    static SectionRecord Welded_I(double b_top, double t_top, double b_bottom, double t_bottom) {
        SectionRecord r;
        Init_Section_Record(&r);
        r.kind = 0, r.type = 4;
        r.h = 300, r.t_w = 8;
        r.b_fo = b_top, r.t_fo = t_top, r.b_fu = b_bottom, r.t_fu = t_bottom;
        Init_Material_Checked(&r.material);
        return r;
    }
};

TEST(RectTorsionConstant, TableValues) {
    double W = -1;
    EXPECT_NEAR(Rect_Torsion_Constant(10, 10, &W), 1400.0, 1e-9);  // 0.14 * 10^4
    EXPECT_NEAR(W, 208.0, 1e-9);                                    // 0.208 * 10^3
    EXPECT_NEAR(Rect_Torsion_Constant(100, 5, nullptr), 4162.5, 1e-9);   // n 20: 0.333 * 100 * 125
    EXPECT_NEAR(Rect_Torsion_Constant(10, 15, nullptr), 0.196 * 15 * 1000, 1e-9);  // n 1.5
    EXPECT_NEAR(Rect_Torsion_Constant(11.25, 10, nullptr), 0.1555 * 11.25 * 1000, 1e-9);
    EXPECT_NEAR(Rect_Torsion_Constant(100.005, 10, nullptr), 0.313 * 100.005 * 1000, 1e-6);  // 10 <= n <= 10.001
    W = -1;
    EXPECT_EQ(Rect_Torsion_Constant(0.0005, 10, &W), 0.0);
    EXPECT_EQ(W, -1.0);
}

TEST_F(SectionValuesTest, CornerFilletsByType) {
    SectionRecord r = Welded_I(200, 10, 200, 10);
    r.a_o = r.a_u = 4;
    double f1, f2, f3, f4;
    Section_Corner_Fillets(&r, &f1, &f2, &f3, &f4);
    EXPECT_NEAR(f1, 5.657, 5e-4);  // the leg of a fillet weld of throat 4
    EXPECT_NEAR(f2, 5.657, 5e-4);
    EXPECT_EQ(f3, 0.0);
    r.weld_o = 1;  // full penetration
    Section_Corner_Fillets(&r, &f1, nullptr, nullptr, nullptr);
    EXPECT_EQ(f1, 0.0);

    SectionRecord rolled = Welded_I(100, 10, 20, 10);
    rolled.rolled = 1;
    rolled.r_o = rolled.r_u = 10;
    rolled.r2_o = 3;
    Section_Corner_Fillets(&rolled, &f1, &f2, &f3, &f4);
    EXPECT_EQ(f1, 10.0);
    EXPECT_EQ(f2, 0.0);  // 8 + 2 * 10 > 20: no fillet at the bottom flange
    EXPECT_EQ(f3, 3.0);
    rolled.type = 6;
    Section_Corner_Fillets(&rolled, &f1, &f2, nullptr, nullptr);
    EXPECT_EQ(f2, 0.0);
    rolled.kind = 2;
    Section_Corner_Fillets(&rolled, &f1, nullptr, &f3, nullptr);
    EXPECT_EQ(f1, 0.0);
    EXPECT_EQ(f3, 0.0);
    Section_Corner_Fillets(nullptr, &f1, &f2, &f3, &f4);
    EXPECT_EQ(f1 + f2 + f3 + f4, 0.0);
}

TEST_F(SectionValuesTest, WebAngleAndTrapezoidWidths) {
    SectionRecord t;
    Init_Section_Record(&t);
    t.type = 17, t.h = 100, t.t_w = 5, t.b_fo = 100, t.b_fu = 200, t.t_fo = 6;
    double alpha = std::atan2(50.0, 100.0);
    EXPECT_DOUBLE_EQ(Section_Web_Angle(&t), alpha);
    double a, tp, e, f;
    Sloped_Section_Widths(&t, 0.0, &a, &tp, &e, &f);
    EXPECT_DOUBLE_EQ(a, alpha);
    EXPECT_DOUBLE_EQ(tp, 5.0 / std::cos(alpha));
    EXPECT_DOUBLE_EQ(e, std::tan(alpha) * (100.0 - 3.0));
    EXPECT_DOUBLE_EQ(f, (200.0 - tp) / 2.0);
    t.type = 16;
    t.t_fu = 4;
    EXPECT_DOUBLE_EQ(Section_Web_Angle(&t), std::atan2(50.0, 90.0));
    Sloped_Section_Widths(&t, 0.0, &a, &tp, &e, &f);
    EXPECT_EQ(a + tp + e + f, 0.0);
    t.type = 12;
    Sloped_Section_Widths(&t, 0.0, &a, &tp, &e, &f);
    EXPECT_DOUBLE_EQ(f, 47.0);  // (h - t_fo) / 2
    t.b_fu = t.b_fo + 0.0005;
    t.type = 17;
    EXPECT_EQ(Section_Web_Angle(&t), 0.0);
}

TEST_F(SectionValuesTest, GradeCodesAndTheUserGrade) {
    MaterialRecord m;
    Init_Material_Checked(&m);
    EXPECT_EQ(Section_Material_Code(&m), Steel_Grade_Code(0) + 0x10000);
    m.kind = kMaterialAluminium;
    EXPECT_EQ(Section_Material_Code(&m), -1);
    EXPECT_EQ(Section_Material_Code(nullptr), -1);

    SectionRecord r = Welded_I(200, 10, 200, 10);
    r.material.user_values = 1;
    r.material.fy = 300, r.material.fu = 450;
    ASSERT_NE(Calc_Section_Values(&r, 0, 0), nullptr);
    EXPECT_EQ(Section_Material_Code(&r.material), 0x18065);
    EXPECT_EQ(User_Steel_Grade_Count(), 1);
    EXPECT_EQ(Steel_Grade_Row(0x18065)->fy1, 300.0);
    EXPECT_STREQ(Steel_Grade_Row(0x18065)->name, "frei");
    EXPECT_EQ(Steel_Grade_Row(0x18065)->t1, 40.0);
    r.material.fy = 320;
    ASSERT_NE(Calc_Section_Values(&r, 0, 0), nullptr);
    EXPECT_EQ(User_Steel_Grade_Count(), 1);  // registered once, its row refreshed
    EXPECT_EQ(Steel_Grade_Row(0x18065)->fy1, 320.0);
    EXPECT_EQ(Steel_Grade_Row(0x18065)->fy2, 320.0);
    EXPECT_EQ(Section_Library_Record()->material, 0x18065);

    MaterialRecord din;
    Init_Material_Checked(&din);
    din.kind = kMaterialDin18800;
    din.user_values = 1;
    EXPECT_EQ(Section_Material_Code(&din), 0x8064);
}

TEST_F(SectionValuesTest, UnequalFlangesAreDescribedExactly) {
    SectionRecord equal = Welded_I(200, 10, 200, 10);
    ASSERT_NE(Calc_Section_Values(&equal, 0, 0), nullptr);
    EXPECT_EQ(Section_Library_Record()->kind, 0);
    SectionRecord unequal = Welded_I(200, 10, 200, 10.0001);
    ASSERT_NE(Calc_Section_Values(&unequal, 0, 0), nullptr);
    EXPECT_EQ(Section_Library_Record()->kind, 12);
    EXPECT_NEAR(Section_Library_Record()->start[4], 1.00001, 1e-9);  // t_u, cm
    // Welded I by hand: A = 2 * 200 * 10 + 280 * 8 = 6240 mm²;
    // I_y = 8 * 280³/12 + 2 (200 * 10³/12 + 2000 * 145²) = 14.635e6 + 84.133e6 = 98.768e6 mm⁴.
    EXPECT_NEAR(Dwqb_Current_Model()->values.A, 62.40, 0.01);
    EXPECT_NEAR(Dwqb_Current_Model()->values.I_1, 9876.8, 0.005 * 9876.8);
    // A flag sends it through the import engine.
    ASSERT_NE(Calc_Section_Values(&equal, 1, 0), nullptr);
    EXPECT_EQ(Section_Library_Record()->kind, kCrossSectionImported);
    EXPECT_NEAR(Dwqb_Current_Model()->values.A, 62.40, 0.01);
}

TEST_F(SectionValuesTest, ForcesBelowTheLimitNeedNoSection) {
    SectionRecord r = Welded_I(200, 10, 200, 10);
    double smax = 7, smin = 7, tmax = 7, angle = 7;
    EXPECT_EQ(Calc_Section_Stresses(&r, 0.0009, 0, 0, 0, 0, 0, 0, -0.0009, &smax, &smin, &tmax, &angle), 0);
    EXPECT_EQ(smax + smin + tmax + angle, 0.0);
    EXPECT_EQ(Section_Library_Record(), nullptr);  // nothing was described
    SectionRecord polygons;
    Init_Section_Record(&polygons);
    polygons.kind = 2;
    polygons.poly_kind = 1;
    EXPECT_EQ(Calc_Section_Values(&polygons, 0, 0), nullptr);
    EXPECT_EQ(Calc_Section_Stresses(&polygons, 1, 0, 0, 0, 0, 0, 0, 0, &smax, nullptr, nullptr, nullptr), 1);
}

// IPE 300 of the library under M_y = 100 kNm: sigma = M / W_y with the
// published W_y = 557.1 cm³ (EN 10365 tables): 100e6 / 557.1e3 = 179.5 N/mm².
TEST_F(SectionValuesTest, LibraryIpeStressesUnderBending) {
    Use_Built_Catalogue();
    SectionRecord ipe;
    Init_Section_Record(&ipe);
    ipe.kind = 1;
    ipe.type = 4;
    std::snprintf(ipe.name, sizeof ipe.name, "%-39s", "IPE300");
    Init_Material_Checked(&ipe.material);
    double smax, smin, tmax, angle;
    ASSERT_EQ(Calc_Section_Stresses(&ipe, 0, 100.0, 0, 0, 0, 0, 0, 0, &smax, &smin, &tmax, &angle), 0);
    EXPECT_NEAR(smax, 179.5, 0.01 * 179.5);
    EXPECT_NEAR(smin, -179.5, 0.01 * 179.5);
    EXPECT_NEAR(angle, 0.0, 1e-6);  // the catalogue's principal axes of a symmetric section
    EXPECT_EQ(Section_Value_Options(), 0x1E01E);
}

// The tube 88.9 x 5 through the import engine: A = pi (4.445² - 3.945²) =
// 13.18 cm², I = pi (8.89⁴ - 7.89⁴) / 64 = 116.4 cm⁴.
TEST_F(SectionValuesTest, TubeThroughTheImportEngine) {
    SectionRecord tube;
    Init_Section_Record(&tube);
    tube.kind = 0, tube.type = 9, tube.h = 88.9, tube.t_w = 5;
    Init_Material_Checked(&tube.material);
    CrossSectionRecord* cross = Calc_Section_Values(&tube, 0, 0);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->kind, kCrossSectionImported);
    EXPECT_NEAR(Dwqb_Current_Model()->values.A, 13.18, 0.01 * 13.18);
    EXPECT_NEAR(Dwqb_Current_Model()->values.I_y, 116.4, 0.01 * 116.4);
    EXPECT_EQ(Dwqb_Line_Count(), 32);
    EXPECT_TRUE(Exists(File("POS12345_01.XPR")));
    EXPECT_TRUE(Exists(File("POS12345_01.QIN")));
    // Twice: one entry in the list, the earlier one purged.
    ASSERT_NE(Calc_Section_Values(&tube, 0, 0), nullptr);
    EXPECT_EQ(Imported_Section_Count(), 1);
}

// The same description again finds its model built while nothing has
// touched it: no new build, and the stress state of a new build (no results
// until the stresses are asked for, then the same ones bit for bit). A new
// input file of the cross-section program, another model built in between or
// a reset of the model cache each make the next call build again.
TEST_F(SectionValuesTest, SameDescriptionKeepsItsBuiltModel) {
    SectionRecord tube;
    Init_Section_Record(&tube);
    tube.kind = 0, tube.type = 9, tube.h = 88.9, tube.t_w = 5;
    Init_Material_Checked(&tube.material);
    ASSERT_NE(Calc_Section_Values(&tube, 1, 0), nullptr);
    const ThinWalledStressState& state = *Thin_Walled_Stress_State();
    auto stresses = [&state]() {
        Calc_All_Point_Stresses(10.0, 0.0, 5.0, 0.0, 1000.0, 0.0, 0.0, 0.0);
        const int n = state.tables->n_points;
        return std::string(reinterpret_cast<const char*>(state.stresses), sizeof state.stresses[0] * n) +
               std::string(reinterpret_cast<const char*>(&state.sigma_min), 2 * sizeof(double));
    };
    ASSERT_GT(state.tables->n_points, 0);
    const std::string first = stresses();
    unsigned built = Dwqb_Model_Generation();

    ASSERT_NE(Calc_Section_Values(&tube, 1, 0), nullptr);
    EXPECT_EQ(Dwqb_Model_Generation(), built);
    EXPECT_EQ(state.force_mode, 2);
    EXPECT_EQ(state.stresses[0].sigma, 0.0);
    EXPECT_EQ(state.sigma_max, 0.0);
    EXPECT_EQ(stresses(), first);

    Write_Lixa_Input();
    ASSERT_NE(Calc_Section_Values(&tube, 1, 0), nullptr);
    EXPECT_NE(Dwqb_Model_Generation(), built);
    EXPECT_EQ(stresses(), first);
    built = Dwqb_Model_Generation();

    SectionRecord other = Welded_I(200, 10, 200, 10);
    ASSERT_NE(Calc_Section_Values(&other, 1, 0), nullptr);
    EXPECT_NE(Dwqb_Model_Generation(), built);
    ASSERT_NE(Calc_Section_Values(&tube, 1, 0), nullptr);
    EXPECT_EQ(stresses(), first);
    built = Dwqb_Model_Generation();

    Reset_Thin_Walled_Model_Cache();
    ASSERT_NE(Calc_Section_Values(&tube, 1, 0), nullptr);
    EXPECT_NE(Dwqb_Model_Generation(), built);
    EXPECT_EQ(stresses(), first);
}

TEST_F(SectionValuesTest, GeometryHelpers) {
    SectionRecord r = Welded_I(200, 10, 150, 12);
    EXPECT_NEAR(Section_Area(&r), 150 * 12 + 200 * 10 + 278 * 8, 1e-9);
    r.z_s = 150;
    double Iy = Section_Moment_Iy(&r);
    // Rectangles about z = 150: 200*10 at 5, 8*278 at 149, 150*12 at 294.
    double expect = 200 * 1000 / 12.0 + 2000 * 145.0 * 145.0 + 8 * std::pow(278.0, 3) / 12 + 8 * 278 * 1.0 +
                    150 * 1728 / 12.0 + 1800 * 144.0 * 144.0;
    EXPECT_NEAR(Iy, expect, 1e-6 * expect);
    EXPECT_NEAR(Section_Min_Thickness(&r), 8.0, 1e-12);
    EXPECT_NEAR(Section_Flange_Clear_Width(&r, 1), 96.0, 1e-12);
    EXPECT_NEAR(Section_Shear_Area_Vz(&r), 278.0 * 8, 1e-9);

    double A, I, s, Iz;
    Trapezoid_Values(10, 10, 20, &A, &I, &s, &Iz);
    EXPECT_DOUBLE_EQ(A, 150.0);
    EXPECT_NEAR(s, 10 - 40.0 * 10 / 90.0, 1e-12);  // centroid from the narrow side
    Trapezoid_Values(10, 10, 10, &A, &I, &s, nullptr);
    EXPECT_DOUBLE_EQ(I, 1000.0 * 10 / 12.0);
    Trapezoid_Values(10, 20, 10, &A, nullptr, nullptr, nullptr);
    EXPECT_EQ(A, 0.0);
    EXPECT_DOUBLE_EQ(Trapezoid_Area(10, 10, 20), 150.0);

    char name[40];
    std::snprintf(name, sizeof name, "%-39s", "hea300");
    Normalize_HE_Name(name);
    EXPECT_EQ(std::string(name).substr(0, 7), "HE300A ");
    EXPECT_EQ(std::strlen(name), 39u);
    std::snprintf(name, sizeof name, "%s", "HE300A");
    Normalize_HE_Name(name);
    EXPECT_STREQ(name, "HE300A");
    std::snprintf(name, sizeof name, "%s", "IPE300");
    Normalize_HE_Name(name);
    EXPECT_STREQ(name, "IPE300");

    Symmetrize_Section(&r);
    EXPECT_EQ(r.b_fu, 200.0);
    EXPECT_EQ(r.t_fu, 10.0);

    // An unequal angle connected by its shorter leg counts with the equal angle of that leg.
    SectionRecord angle;
    Init_Section_Record(&angle);
    angle.kind = 0, angle.type = 3, angle.h = 150, angle.t_w = 10, angle.b_fo = 100, angle.t_fo = 10;
    angle.A = Section_Area(&angle);
    EXPECT_NEAR(Section_Net_Area(&angle, 0, 1, 22, 10), angle.A - 220.0, 1e-9);
    EXPECT_NEAR(Section_Net_Area(&angle, 1, 1, 22, 10), 100 * 10 + 90 * 10 - 220.0, 1e-9);
}

}  // namespace
