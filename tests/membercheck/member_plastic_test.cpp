// The member check's plastic strain iteration: what it hands to the limit
// state, a full check of the rolled IPE 300 with its report, and the line
// list it asks for only to print.

#include <gtest/gtest.h>

#include <string>

#include "material/alloy_grade.h"
#include "material/steel_grade.h"
#include "member_fixture.h"
#include "membercheck/check_selection.h"
#include "membercheck/member_check_run.h"
#include "membercheck/plo.h"
#include "thinwall/dwqb_model.h"

namespace {

class MemberPlastic : public MemberCheckTest {
protected:
    void SetUp() override {
        MemberCheckTest::SetUp();
        Set_DWQB_Outline_Switch(1);
    }
    void TearDown() override {
        Set_DWQB_Outline_Switch(0);
        MemberCheckTest::TearDown();
    }
};

TEST(PlasticStrainParameters, TheMaterialsOwnModulus) {
    float floats[80] = {};
    floats[45] = 150.0f, floats[46] = 0.001f, floats[47] = 0.95f;
    MemberCheckRun r{};
    r.floats = floats;
    r.f_y_theta = 235.0, r.f_yd = 213.6;
    r.grade = 5;
    r.E = Alloy_Moduli(3, nullptr);  // what the check takes for an alloy
    r.aluminium = true;
    double p[7];
    Plastic_Strain_Parameters(r, p);
    // 70 000 N/mm² of the alloy, not the steel row's 210 000: E / 10 in kN/cm².
    EXPECT_DOUBLE_EQ(p[2], Alloy_Moduli(3, nullptr) / 10.0);
    EXPECT_NEAR(p[2], 7000.0, 1e-9);
    EXPECT_DOUBLE_EQ(p[0], 23.5);
    EXPECT_DOUBLE_EQ(p[1], 21.36);
    EXPECT_DOUBLE_EQ(p[3], 150.0);
    EXPECT_DOUBLE_EQ(p[4], static_cast<double>(0.001f));
    EXPECT_EQ(p[5], 0.0);
    EXPECT_DOUBLE_EQ(p[6], static_cast<double>(0.95f));
    // Steel: the grade row's modulus.
    r.aluminium = false;
    Plastic_Strain_Parameters(r, p);
    EXPECT_DOUBLE_EQ(p[2], Steel_Grade_Row(5)->E / 10.0);
    EXPECT_NEAR(p[2], 21000.0, 1e-9);
}

// The IPE 300 under M_y 100 kNm by the plastic strain iteration. The section
// records model the rolled I by its plates without root fillets: W_pl,y =
// b t_f (h − t_f) + t_w (h − 2 t_f)² / 4 = 15 · 1.07 · 28.93 + 0.71 · 27.86² / 4
// = 464.33 + 137.77 = 602.10 cm³, the limit moment 602.10 · 23.5 / 100 =
// 141.49 kNm, U_pl = 100 / 141.49 = 0.7068.
TEST_F(MemberPlastic, RolledIByTheStrainIteration) {
    Description ipe = Ipe300(4, 0, 4, 0x1000);
    ASSERT_EQ(Mark_PLO_Section(nullptr, ipe.ints, ipe.floats, ipe.name), 4);
    Capture_Report();
    CheckRun run = Check(ipe, 0, 0, 0, 0, 100.0, 0);
    ASSERT_EQ(run.result.final_flags & kCheckPlo, kCheckPlo) << Report();
    EXPECT_TRUE(run.result.plo.flags & kPloComplete);
    EXPECT_EQ(run.bits & 0x4800u, 0x4800u);
    const double W_pl = 15 * 1.07 * 28.93 + 0.71 * 27.86 * 27.86 / 4;
    EXPECT_NEAR(run.out[5], W_pl * 23.5 / 100, 0.005 * W_pl * 23.5 / 100);
    EXPECT_NEAR(run.out[8], 100 / (W_pl * 23.5 / 100), 0.005);
    const std::string report = Report();
    // The printout of the limit state with its triangulated extremes: the
    // line list was handed to the printout and freed after it.
    EXPECT_NE(report.find("Grenzspannungen der Linien des Querschnitts (plast.)"), std::string::npos) << report;
    EXPECT_NE(report.find("Ausnutzung:  U\xCE\\\xCC,pl\xCEr = 0.70"), std::string::npos) << report;
}

// With the keep flag the line list of the latest check stays with the
// settings; the list of the check before is freed when the next one keeps
// its own, and the reset frees the last (the sanitizer build sees any list
// that is lost instead).
TEST_F(MemberPlastic, KeptLinesAreTheLatestChecksAndNoneIsLost) {
    Description ipe = Ipe300(4, 0, 4, 0x1000);
    ASSERT_EQ(Mark_PLO_Section(nullptr, ipe.ints, ipe.floats, ipe.name), 4);
    Set_Keep_Plastic_Data(1);
    for (double M_y : {100.0, 50.0}) {
        SCOPED_TRACE(M_y);
        CheckRun run = Check(ipe, 0, 0, 0, 0, M_y, 0);
        ASSERT_EQ(run.result.final_flags & kCheckPlo, kCheckPlo);
        ASSERT_NE(Kept_Plastic_Data(), nullptr);
        const auto* lines = static_cast<const PloLineList*>(Kept_Plastic_Data()[0]);
        ASSERT_NE(lines, nullptr);
        EXPECT_GT(lines->count, 0);
    }
    Reset_Member_Check_Settings();
    EXPECT_EQ(Kept_Plastic_Data(), nullptr);
}

}  // namespace
