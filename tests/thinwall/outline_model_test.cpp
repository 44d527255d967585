// The outline as a general section model: its groups and laws, the fitted
// warping strains, the limit values and the plastic moduli of the outline
// extremes, against closed forms and published section tables.

#include <gtest/gtest.h>

#include <cmath>

#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/strain_iteration.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_calc.h"
#include "thinwall_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A solid plate of width b (along y) and height h (along z), centred at the
// origin: one line of thickness b along z.
void Build_Plate(double b, double h) {
    Add_DWQB_Node(1, 0, -h / 2);
    Add_DWQB_Node(2, 0, h / 2);
    Add_DWQB_Line_Constant(1, 1, 2, b);
}

double Modulus(const double* record, int block) { return record[block * kLimitValueCount + kLimitModulus]; }

// The law parameters of Get_DWQB_Outline_Model for S235 without hardening:
// f_y 23.5 kN/cm², E 21000 kN/cm², the ultimate strain left to its default.
const double kS235[5] = {23.5, 21000.0, 0.0, 0.0, 0.0};

class OutlineModel : public ThinWalled {
protected:
    void SetUp() override {
        ThinWalled::SetUp();
        Set_DWQB_Outline_Switch(1);
    }
};

}  // namespace

// A solid plate b x h: W_pl,y = b h²/4 and W_pl,z = h b²/4, in both variants
// of the limit state (blocks 0 and 4 about y, 1 and 5 about z).
TEST_F(OutlineModel, PlasticModuliOfASolidPlate) {
    struct Case {
        const char* what;
        double b, h, Wy, Wz;
    };
    const Case cases[] = {
        // 2 · 10² / 4 = 50 cm³; 10 · 2² / 4 = 10 cm³
        {"plate 2 x 10 cm", 2.0, 10.0, 50.0, 10.0},
        // 4 · 24² / 4 = 576 cm³; 24 · 4² / 4 = 96 cm³
        {"plate 4 x 24 cm", 4.0, 24.0, 576.0, 96.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_DWQB_Model();
        Build_Plate(c.b, c.h);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        double record[kOutlineExtremesCount];
        ASSERT_EQ(Calc_DWQB_Outline_Extremes(record), 1);
        for (int block : {0, 4}) EXPECT_NEAR(Modulus(record, block), c.Wy, 0.005 * c.Wy);
        for (int block : {1, 5}) EXPECT_NEAR(Modulus(record, block), c.Wz, 0.005 * c.Wz);
        // The limit plane reaches the ultimate strain of 150 per mille at the
        // extreme fibre h/2 (in m): curvature 150 / (h/2 / 100).
        EXPECT_NEAR(record[kLimitKappa], 150.0 / (c.h / 200.0), 1e-3 * 150.0 / (c.h / 200.0));
        // Its neutral axis passes through the centroid.
        EXPECT_NEAR(record[kLimitAxisZ], 0.0, 1e-6 * c.h);
    }
}

// Rolled sections with their root fillets against the producer's tables:
// ArcelorMittal, Sales programme "Sections and Merchant Bars", tables of IPE
// and HE sections: IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm)
// W_pl,y = 628.4 cm³, W_pl,z = 125.2 cm³; HE 300 B (h 300, b 300, t_w 11,
// t_f 19, r 27 mm) W_pl,y = 1869 cm³, W_pl,z = 870.1 cm³. The outline
// follows the fillets as polygons of 40 chords per half fillet; 0.2 % is
// well inside the 1 % the tables' use asks for.
TEST_F(OutlineModel, PlasticModuliOfRolledSections) {
    struct Case {
        const char* what;
        double h, b, tw, tf, r, Wy, Wz;
    };
    const Case cases[] = {
        {"IPE 300", 30.0, 15.0, 0.71, 1.07, 1.5, 628.4, 125.2},
        {"HE 300 B", 30.0, 30.0, 1.1, 1.9, 2.7, 1869.0, 870.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_DWQB_Model();
        Build_I_Section(c.h, c.b, c.tw, c.tf, c.r);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        double record[kOutlineExtremesCount];
        ASSERT_EQ(Calc_DWQB_Outline_Extremes(record), 1);
        EXPECT_NEAR(Modulus(record, 0), c.Wy, 0.002 * c.Wy);
        EXPECT_NEAR(Modulus(record, 1), c.Wz, 0.002 * c.Wz);
        // Doubly symmetric: the principal directions give the same moduli.
        EXPECT_NEAR(Modulus(record, 2), Modulus(record, 0), 1e-6 * c.Wy);
        EXPECT_NEAR(Modulus(record, 3), Modulus(record, 1), 1e-6 * c.Wz);
    }
}

// An equal-leg angle 100 x 10 mm on its centre lines. Blocks 0 to 3 hold the
// neutral axis parallel to the direction's axis and leave the cross moment
// free; blocks 4 to 7 let the axis turn until the cross moment is 0.
TEST_F(OutlineModel, AnAngleBendsAboutItsPrincipalAxes) {
    Add_DWQB_Node(1, 10, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 10);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    Add_DWQB_Line_Constant(2, 2, 3, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double record[kOutlineExtremesCount];
    ASSERT_EQ(Calc_DWQB_Outline_Extremes(record), 1);
    const double* held = record;                           // direction 0, axis held
    const double* free = record + 4 * kLimitValueCount;    // direction 0, M_z = 0
    EXPECT_NEAR(std::sin(held[kLimitAxisAngle]), 0.0, 1e-5);
    EXPECT_GT(std::fabs(held[kLimitCrossModulus]), 0.1 * held[kLimitModulus]);
    EXPECT_GT(std::fabs(std::sin(free[kLimitAxisAngle])), 0.1);
    EXPECT_NEAR(free[kLimitCrossModulus], 0.0, 1e-3 * free[kLimitModulus]);
    // The legs are alike: the same moduli about y and about z.
    EXPECT_NEAR(Modulus(record, 0), Modulus(record, 1), 1e-6 * Modulus(record, 0));
    EXPECT_NEAR(Modulus(record, 4), Modulus(record, 5), 1e-6 * Modulus(record, 4));
    // About the axis of symmetry (a principal axis at +-pi/4) each leg lies on
    // one side, its centroid 5/sqrt(2) cm from the axis:
    // W = 2 · 10 · 1 · 5/sqrt(2) = 70.71 cm³.
    EXPECT_NEAR(std::fabs(record[2 * kLimitValueCount + kLimitAngle]), kPi / 4, 1e-9);
    EXPECT_NEAR(std::fmax(Modulus(record, 2), Modulus(record, 3)), 70.71, 0.005 * 70.71);
}

TEST_F(OutlineModel, UnsetBlocksHoldMinusOne) {
    double record[kOutlineExtremesCount];
    EXPECT_EQ(Calc_DWQB_Outline_Extremes(nullptr), 0);
    // Outlines disabled: nothing is built, every block reads as not set.
    Set_DWQB_Outline_Switch(0);
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Calc_DWQB_Outline_Extremes(record), 0);
    for (int block = 0; block < kOutlineExtremesBlocks; ++block) EXPECT_EQ(Modulus(record, block), -1.0);
    EXPECT_EQ(Dwqb_Plain_Outline_Model(), nullptr);
    // Enabled but no result tree (the model was freed): the build fails.
    Set_DWQB_Outline_Switch(1);
    Free_DWQB_Model();
    EXPECT_EQ(Calc_DWQB_Outline_Extremes(record), 0);
    for (int block = 0; block < kOutlineExtremesBlocks; ++block) EXPECT_EQ(Modulus(record, block), -1.0);
}

// A search that finds no limit state never leaves a number that reads as a
// modulus: the record keeps -1.0 and the status tells why.
TEST_F(OutlineModel, AFailedSearchIsToldApartFromAModulus) {
    Build_Plate(2.0, 10.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    SectionModel* model = Get_DWQB_Outline_Model(kS235);
    ASSERT_NE(model, nullptr);
    double r1[kLimitValueCount], r2[kLimitValueCount];

    // A zero moment has no direction: the plane iteration answers with the
    // marker 1e10 of an unbounded direction, the load-level search with 0.
    EXPECT_EQ(Calc_DWQB_Outline_Limit_Values(model, r1, r2, 0.0, 0.0, 0.0, 0.0), kDwqbLimitUnbounded);
    EXPECT_EQ(r1[kLimitModulus], -1.0);
    EXPECT_EQ(r2[kLimitModulus], -1.0);

    // A law without tensile strength has no pure bending: the search fails
    // with the solver's status.
    const double no_tension[kLawValueCount] = {235000, 0, -1.119, 1.119, 150, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(Set_Stress_Strain_Line_Values(model, Find_Section_Law(model, 1), no_tension));
    const int status = Calc_DWQB_Outline_Limit_Values(model, r1, r2, 235000.0, 0.0, 0.0, 0.0);
    EXPECT_GT(status, 0);
    EXPECT_EQ(r1[kLimitModulus], -1.0);
    EXPECT_EQ(r2[kLimitModulus], -1.0);
    EXPECT_EQ(r1[kLimitRefY], 0.0);

    EXPECT_EQ(Calc_DWQB_Outline_Limit_Values(nullptr, r1, r2, 235000.0, 0.0, 0.0, 0.0), 1);
    EXPECT_EQ(r1[kLimitModulus], -1.0);
}

// The limit-state search on the outline of a solid rectangle b x h = 10 x 20 cm
// on S235 (f_y 235 N/mm² = 235000 kN/m²), against the plastic resistances.
TEST_F(OutlineModel, LoadRatiosOfASolidRectangle) {
    Build_Plate(10.0, 20.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    SectionModel* model = Get_DWQB_Outline_Model(kS235);
    ASSERT_NE(model, nullptr);
    // M_pl = f_y b h²/4 = 235000 · 0.1 · 0.2² / 4 = 235 kNm
    // N_pl = f_y b h = 235000 · 0.1 · 0.2 = 4700 kN
    struct Case {
        const char* what;
        double F[4];
        double ratio;
    };
    const Case cases[] = {
        {"pure bending, M_Ed = 100 kNm", {0, 100, 0, 0}, 235.0 / 100.0},
        {"pure compression, N_Ed = -1000 kN", {-1000, 0, 0, 0}, 4700.0 / 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LimitStateResult result{};
        ASSERT_EQ(Find_Section_Model_Limit_State(model, c.F, 1.0, nullptr, &result, 0), 1);
        EXPECT_EQ(result.status, 0);
        EXPECT_NEAR(result.load_ratio, c.ratio, 0.005 * c.ratio);
    }
}

TEST_F(OutlineModel, ModelWithAGivenLawIsKeptForTheSameParameters) {
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Get_DWQB_Outline_Model(nullptr), nullptr);
    SectionModel* model = Get_DWQB_Outline_Model(kS235);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Current_DWQB_Outline_Model(), model);
    EXPECT_EQ(Get_DWQB_Outline_Model(kS235), model);

    // One area group per line, numbered with the line's id, on a law of its
    // own; an ultimate strain of 0 means 150 per mille.
    EXPECT_EQ(Count_Section_Groups(model), 5);
    SectionGroup* web = Find_DWQB_Outline_Group(model, 3);
    ASSERT_NE(web, nullptr);
    EXPECT_GT(Count_Group_Edges(web), 4);
    double law[kLawValueCount];
    Get_Group_Line_Values(law, web);
    EXPECT_EQ(law[kEpsU], 150.0);
    // f_y · 10 · 1000 = 235000 kN/m² is reached at 150 per mille.
    EXPECT_NEAR(law[kBetaZ], 235000.0, 1e-6);
    EXPECT_EQ(Find_DWQB_Outline_Group(nullptr, 3), nullptr);

    // An option value above 0 switches the reduced stiffness on.
    const double reduced[5] = {23.5, 21000.0, 0.0, 0.0, 0.01};
    SectionModel* other = Get_DWQB_Outline_Model(reduced);
    ASSERT_NE(other, nullptr);
    SectionModelOptions options{};
    Get_Section_Model_Options(other, &options);
    EXPECT_TRUE(options.flags & kOptionReducedStiffness);
    EXPECT_EQ(options.value, 0.01);

    Set_DWQB_Outline_Switch(0);
    EXPECT_EQ(Get_DWQB_Outline_Model(reduced), nullptr);
    EXPECT_EQ(Current_DWQB_Outline_Model(), nullptr);
}

TEST_F(OutlineModel, AFailedBuildIsRememberedUntilTheModelsAreFreed) {
    Build_Plate(2.0, 10.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    // Without a result tree the build fails ...
    const double p[5] = {23.5, 21000.0, 150.0, 0.0, 0.0};
    DwqbResultRecord* saved = Dwqb_Run().section;
    Dwqb_Run().section = nullptr;
    EXPECT_EQ(Get_DWQB_Outline_Model(p), nullptr);
    // ... and is not tried again for the same parameters.
    Dwqb_Run().section = saved;
    EXPECT_EQ(Get_DWQB_Outline_Model(p), nullptr);
    EXPECT_EQ(Current_DWQB_Outline_Model(), nullptr);
    // New parameters try again.
    const double q[5] = {24.0, 21000.0, 150.0, 0.0, 0.0};
    EXPECT_NE(Get_DWQB_Outline_Model(q), nullptr);
}

// The models are built from a calculation's result tree: a new calculation
// of a changed model gives the changed section's moduli, not the old ones.
TEST_F(OutlineModel, ModelsFollowANewCalculation) {
    Build_Plate(2.0, 10.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double record[kOutlineExtremesCount];
    ASSERT_EQ(Calc_DWQB_Outline_Extremes(record), 1);
    EXPECT_NEAR(Modulus(record, 0), 50.0, 0.25);  // 2 · 10² / 4
    ASSERT_NE(Get_DWQB_Outline_Model(kS235), nullptr);
    // The plate grows to 2 x 20 cm by a second line.
    Add_DWQB_Node(3, 0, 15);
    Add_DWQB_Line_Constant(2, 2, 3, 2.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Dwqb_Plain_Outline_Model(), nullptr);
    EXPECT_EQ(Current_DWQB_Outline_Model(), nullptr);
    ASSERT_EQ(Calc_DWQB_Outline_Extremes(record), 1);
    EXPECT_NEAR(Modulus(record, 0), 200.0, 1.0);  // 2 · 20² / 4
    SectionModel* model = Get_DWQB_Outline_Model(kS235);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Count_Section_Groups(model), 2);
}

// The default law is S235 of the grade table at f_y / 1.1, f_y read for the
// section's largest thickness in mm: 240 N/mm² up to 40 mm, 215 above.
TEST_F(OutlineModel, DefaultLawReadsTheGradeForTheThicknessInMillimetres) {
    struct Case {
        const char* what;
        double t_cm, stress;
    };
    const Case cases[] = {
        // 240 / 1.1 = 218.1818 N/mm² = 218181.8 kN/m²
        {"20 mm", 2.0, 218181.818},
        // 50 mm > 40 mm: 215 / 1.1 = 195.4545 N/mm²; read in cm (5 <= 40) it would be 240
        {"50 mm", 5.0, 195454.545},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_DWQB_Module();
        Set_DWQB_Outline_Switch(1);
        Build_Plate(c.t_cm, 30.0);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        double record[kOutlineExtremesCount];
        ASSERT_EQ(Calc_DWQB_Outline_Extremes(record), 1);
        SectionModel* plain = Dwqb_Plain_Outline_Model();
        ASSERT_NE(plain, nullptr);
        double law[kLawValueCount];
        Get_Group_Line_Values(law, Get_Section_Group(plain, 0));
        const double at_ultimate = law[kBetaZ] + law[kSteigung] * (law[kEpsU] - law[kEpsZ]);
        EXPECT_NEAR(at_ultimate, c.stress, 0.01);
        // The modulus does not depend on it: t · h² / 4.
        EXPECT_NEAR(Modulus(record, 0), c.t_cm * 900.0 / 4.0, 0.005 * c.t_cm * 900.0 / 4.0);
    }
}

// The warping ordinate as initial strains: a strain plane of the initial
// strains alone (t = 1) gives no normal force and no moments, and its warping
// force over E is the warping constant (m⁶ = cm⁶ · 1e-12).

// The warping ordinate as initial strains (a pre-strain of the material:
// stress E (eps - t eps_0)): the strain plane of the initial strains alone
// (t = 1) gives no normal force and no moments, and its warping force is
// -E times the integral of eps_0², the warping constant (m⁶ = cm⁶ · 1e-12).
TEST_F(OutlineModel, InitialStrainsCarryTheWarpingOrdinate) {
    Build_Channel(20.0, 8.0, 0.6, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double I_omega = Dwqb_Current_Model()->values.I_omega;
    ASSERT_GT(I_omega, 0.0);
    // A law that stays elastic: f_y 2000 kN/cm² (yield strain 95 per mille),
    // E 21000 kN/cm² = 210000 N/mm².
    const double elastic[5] = {2000.0, 21000.0, 0.0, 0.0, 0.0};
    SectionModel* model = Get_DWQB_Outline_Model(elastic);
    ASSERT_NE(model, nullptr);
    const uint32_t mode = Get_Section_Model_Mode();
    Set_Section_Model_Mode(mode | kModeInitialStrains);
    SectionModelOptions options{};
    Get_Section_Model_Options(model, &options);
    options.flags |= kOptionInitialStrains;
    Set_Section_Model_Options(model, &options);
    const StrainPlane only_initial{0.0, 0.0, 0.0, 1.0};
    double f[4];
    ASSERT_EQ(Calc_Section_Model_Forces(model, &only_initial, 1.0, f), 1);
    Set_Section_Model_Mode(mode);
    const double E = 210000.0;
    EXPECT_NEAR(-f[3] / E, I_omega * 1e-12, 1e-6 * I_omega * 1e-12);
    // Scale of the resultants: E times omega max (48 cm² = 0.0048 m²) times
    // the area (36 cm²) and the height.
    const double scale = E * 0.0048 * 36e-4;
    EXPECT_NEAR(f[0], 0.0, 1e-9 * scale);
    EXPECT_NEAR(f[1], 0.0, 1e-9 * scale * 0.2);
    EXPECT_NEAR(f[2], 0.0, 1e-9 * scale * 0.2);
}

// Building without parameters twice takes the default law both times and
// replaces slot 0's model; Free_DWQB_Model frees both slots.
TEST_F(OutlineModel, RebuildingThePlainModelReplacesIt) {
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Build_DWQB_Outline_Section_Model(nullptr), 1);
    double first[kLawValueCount], second[kLawValueCount];
    Get_Group_Line_Values(first, Get_Section_Group(Dwqb_Plain_Outline_Model(), 0));
    ASSERT_EQ(Build_DWQB_Outline_Section_Model(nullptr), 1);
    ASSERT_NE(Dwqb_Plain_Outline_Model(), nullptr);
    EXPECT_EQ(Count_Section_Groups(Dwqb_Plain_Outline_Model()), 5);
    Get_Group_Line_Values(second, Get_Section_Group(Dwqb_Plain_Outline_Model(), 0));
    for (int k = 0; k < kLawValueCount; ++k) EXPECT_EQ(first[k], second[k]);
    ASSERT_NE(Get_DWQB_Outline_Model(kS235), nullptr);
    Free_DWQB_Model();
    EXPECT_EQ(Dwqb_Plain_Outline_Model(), nullptr);
    EXPECT_EQ(Current_DWQB_Outline_Model(), nullptr);
}
