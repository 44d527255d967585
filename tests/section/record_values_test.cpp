// Section values of a section record: closed forms for stocky flat and round
// bars, the engine's values with the per-type references, the refusals, and
// a rolled IPE 300 against its published values.

#include <gtest/gtest.h>

#include <cmath>

#include "builder_fixture.h"
#include "section/record_values.h"
#include "section/section_values.h"
#include "thinwall/section_calc.h"

namespace {

class RecordValuesTest : public BuilderTest {
protected:
    void TearDown() override {
        Set_Plastic_Values_Flag(0);
        BuilderTest::TearDown();
    }
    static SectionRecord Section(int type, double h, double t_w, double b = 0, double t_f = 0) {
        SectionRecord r;
        Init_Section_Record(&r);
        r.type = type, r.h = h, r.t_w = t_w, r.b_fo = r.b_fu = b, r.t_fo = r.t_fu = t_f;
        return r;
    }
};

TEST_F(RecordValuesTest, StockyFlatBarByItsClosedForm) {
    SectionRecord bar = Section(1, 40, 10);
    ASSERT_EQ(Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(bar.A, 400.0);
    EXPECT_DOUBLE_EQ(bar.z_s, 20.0);
    EXPECT_DOUBLE_EQ(bar.y_s, -5.0);
    EXPECT_NEAR(bar.I_y, 53333.333, 1e-3);
    EXPECT_NEAR(bar.I_z, 3333.333, 1e-3);
    EXPECT_NEAR(bar.I_T, 0.281 * 40 * 1000, 1e-9);  // n = 4: 0.281 L t³ = 11240
    EXPECT_EQ(bar.I_w, 0.0);
    EXPECT_EQ(bar.W_pl_y, 0.0);  // no plastic moduli without the switch
    Set_Plastic_Values_Flag(1);
    Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(bar.W_pl_y, 10 * 1600 / 4.0);
    EXPECT_DOUBLE_EQ(bar.W_pl_z, 40 * 100 / 4.0);
}

TEST_F(RecordValuesTest, SlenderFlatBarsTakeTheEngine) {
    for (auto dims : {std::pair<double, double>{60, 10}, {10, 60}}) {
        SectionRecord bar = Section(1, dims.first, dims.second);
        ASSERT_EQ(Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr), 0);
        EXPECT_NEAR(bar.A, 600.0, 1e-6);
        EXPECT_NEAR(bar.I_T, Dwqb_Current_Model()->values.I_T * 10000.0, 1e-6);
        EXPECT_GT(std::fabs(bar.I_T - Rect_Torsion_Constant(dims.first, dims.second, nullptr)), 1.0);
        EXPECT_NEAR(bar.y_s, Dwqb_Current_Model()->values.y_s * 10.0 - dims.second / 2.0, 1e-6);
    }
}

TEST_F(RecordValuesTest, RoundBarByItsClosedForm) {
    SectionRecord bar = Section(2, 20, 0);
    ASSERT_EQ(Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(bar.A, 314.159, 1e-3);
    EXPECT_NEAR(bar.I_y, 7853.98, 1e-2);
    EXPECT_NEAR(bar.I_z, 7853.98, 1e-2);
    EXPECT_NEAR(bar.I_T, 15707.96, 1e-2);
    EXPECT_DOUBLE_EQ(bar.y_s, -10.0);
    EXPECT_DOUBLE_EQ(bar.z_s, 10.0);
    EXPECT_EQ(bar.W_pl_y, 0.0);
    Set_Plastic_Values_Flag(1);
    Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(bar.W_pl_y, 1333.33, 1e-2);  // 4/3 R³
    EXPECT_NEAR(bar.W_pl_z, 1333.33, 1e-2);
}

TEST_F(RecordValuesTest, RefusedSectionsLeaveTheValuesZero) {
    SectionRecord none = Section(0, 100, 10);
    none.A = none.I_y = none.W_pl_z = none.alpha = 5.0;
    EXPECT_EQ(Update_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr), 1);
    for (double v : {none.A, none.y_s, none.z_s, none.y_M, none.z_M, none.I_y, none.I_z, none.I_yz, none.I_T,
                     none.I_w, none.alpha, none.W_pl_y, none.W_pl_z}) {
        EXPECT_EQ(v, 0.0);
    }
    // A corrupt stiffener count builds nothing.
    SectionRecord ipe = Section(4, 300, 8, 150, 10);
    StiffenerGroup groups[3];
    groups[1].count = -2;
    EXPECT_EQ(Update_Section_Values(&ipe, groups, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(ipe.A, 0.0);
    groups[1].count = 0;
    EXPECT_EQ(Update_Section_Values(&ipe, groups, nullptr, 0, 0, nullptr), 0);
    EXPECT_GT(ipe.A, 0.0);
    // A stress point on no line.
    SectionStressPoint lost;
    lost.id = 3, lost.flags = kPointWeb, lost.y = 0, lost.z = 500;
    EXPECT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 1, &lost), 1);
    EXPECT_GT(ipe.A, 0.0);  // the values are filled all the same
}

TEST_F(RecordValuesTest, SymmetricIAndItsRootRadius) {
    SectionRecord ipe = Section(4, 300, 8, 150, 10);
    ASSERT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(ipe.y_s, -75.0, 1e-9);
    EXPECT_EQ(ipe.y_M, 0.0);    // below 0.001: stored as 0
    EXPECT_EQ(ipe.I_yz, 0.0);
    EXPECT_EQ(ipe.alpha, 0.0);
    EXPECT_NEAR(ipe.z_s, 150.0, 1e-6);
    double plain_IT = ipe.I_T;

    ipe.rolled = 1;
    ipe.r_o = ipe.r_u = 12;  // above every plate thickness
    Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(ipe.I_T, 1.3 * Dwqb_Current_Model()->values.I_T * 10000.0, 1e-6);
    EXPECT_GT(ipe.I_T, plain_IT);
}

// IPE 300 with its root radius against the producer's published values
// (ArcelorMittal sales programme, EN 10365 dimensions): A = 53.81 cm²,
// I_y = 8356 cm⁴, I_z = 603.8 cm⁴, W_pl,y = 628.4 cm³, W_pl,z = 125.2 cm³.
TEST_F(RecordValuesTest, RolledIpe300AgainstPublishedValues) {
    SectionRecord ipe = Section(4, 300, 7.1, 150, 10.7);
    ipe.rolled = 1;
    ipe.r_o = ipe.r_u = 15;
    ASSERT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(ipe.A, 5381.0, 0.01 * 5381.0);
    EXPECT_NEAR(ipe.I_y, 8356e4, 0.01 * 8356e4);
    EXPECT_NEAR(ipe.I_z, 603.8e4, 0.01 * 603.8e4);
    EXPECT_NEAR(ipe.z_s, 150.0, 1e-6);
    Set_Plastic_Values_Flag(1);
    ASSERT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(ipe.W_pl_y, 628.4e3, 0.01 * 628.4e3);
    EXPECT_NEAR(ipe.W_pl_z, 125.2e3, 0.01 * 125.2e3);
}

TEST_F(RecordValuesTest, AngleReferencesAndImportedSections) {
    SectionRecord angle = Section(3, 100, 10, 100, 10);
    ASSERT_EQ(Update_Section_Values(&angle, nullptr, nullptr, 0, 0, nullptr), 0);
    double y_s = angle.y_s, alpha = angle.alpha;
    EXPECT_NEAR(std::fabs(alpha), 45.0, 1e-6);
    Update_Section_Values(&angle, nullptr, nullptr, 1, 0, nullptr);
    // Mirrored: the model's centroid changes its side, the record's reference with it.
    EXPECT_NEAR(angle.y_s, y_s, 1e-6);
    EXPECT_NEAR(angle.alpha, -alpha, 1e-6);

    SectionRecord imported;
    Init_Section_Record(&imported);
    imported.kind = 2;
    imported.poly_kind = 1;
    imported.A = 7.0;
    EXPECT_EQ(Update_Section_Values(&imported, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(imported.A, 7.0);  // handed to the library, the values left alone
    Reset_Section_Values();
}

}  // namespace
