// Concrete and reinforcing-steel grades: class values, moduli, strains,
// strengths and factors worked out by hand, the records' file format, and
// the factors taken from the active Eurocode 2 annex block.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "material/concrete_grades.h"
#include "support/platform_fixtures.h"

namespace {

class TempStream {
public:
    explicit TempStream(const std::string& text = "") : file_(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::rewind(file_);
    }
    ~TempStream() { std::fclose(file_); }
    FILE* get() const { return file_; }

private:
    FILE* file_;
};

TEST(ConcreteGrades, ModuliOfTheFormulas) {
    // 9.5e6 · ∛38 · (0.8 + 38/440) = 9.5e6 · 3.361975 · 0.886364 ≈ 2.8309e7
    EXPECT_NEAR(Concrete_E_Modulus(30000), 2.8309e7, 2e3);
    // From 80000 on αi = 1: 9.5e6 · ∛88 = 4.2256e7
    EXPECT_NEAR(Concrete_E_Modulus(80000), 9.5e6 * std::cbrt(88.0), 1e-3);
    EXPECT_NEAR(Concrete_E0_Modulus(30000), 9.5e6 * std::cbrt(38.0), 1e-3);
    // 2.2e7 · (38/10)^0.3 = 2.2e7 · e^(0.3 · 1.33500) = 2.2e7 · 1.49257 ≈ 3.2837e7
    EXPECT_NEAR(Concrete_E_Modulus_EC2(30000), 3.2837e7, 1e3);
}

TEST(ConcreteGrades, TensileStrengthsAndStrengthGain) {
    // 0.3 · 30^(2/3) = 2.8965, one decimal 2.9 N/mm²
    EXPECT_DOUBLE_EQ(Concrete_Mean_Tensile_Strength(30000, 2200), 2900);
    EXPECT_DOUBLE_EQ(Concrete_Tensile_Strength_5(30000, 2200), 2030);
    // 2.12 · ln(1 + 68/10) = 2.12 · 2.05412 = 4.3547 → 4.4 N/mm²
    EXPECT_NEAR(Concrete_Mean_Tensile_Strength(60000, 2200), 4400, 1e-9);
    // Lightweight: 2.9 · (0.4 + 0.6 · 1800/2200) = 2.9 · 0.890909 = 2.58364 N/mm²
    EXPECT_NEAR(Concrete_Mean_Tensile_Strength(30000, 1800), 2583.64, 0.01);
    EXPECT_DOUBLE_EQ(Concrete_Strength_Gain(28, 2), 1.0);
    EXPECT_NEAR(Concrete_Strength_Gain(7, 1), 0.684, 0.0005);  // exp(0.38 · (1 - 2))
    EXPECT_DOUBLE_EQ(Concrete_Strength_Gain(1, 1), 1.0);
    EXPECT_NEAR(Concrete_Strength_Gain(7, 9), std::exp(-0.21), 1e-12);
}

TEST(ConcreteGrades, StrainsInterpolatedUpToTheTopOfTheTable) {
    struct Case { double fck, c1, cu1; };
    const Case cases[] = {
        {10000, -0.0018, -0.0035},
        {12000, -0.0018, -0.0035},
        {14000, -0.00185, -0.0035},   // halfway between C12 and C16
        {95000, -0.002975, -0.003},   // halfway between C90 and C100
        {100000, -0.003, -0.003},     // the top row itself
        {120000, -0.003, -0.003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fck);
        double c1 = 0, cu1 = 0;
        Concrete_Strains_For_Strength(&c1, &cu1, c.fck);
        EXPECT_NEAR(c1, c.c1, 1e-12);
        EXPECT_NEAR(cu1, c.cu1, 1e-12);
    }
}

TEST(ConcreteGrades, PartialFactorsStayFiniteBeyondTheClasses) {
    EXPECT_DOUBLE_EQ(Concrete_Partial_Factor(50000, 0), 1.5);       // 1/(1.1 - 0.1) = 1
    EXPECT_NEAR(Concrete_Partial_Factor(80000, 0), 1.5 / 0.94, 1e-12);
    EXPECT_NEAR(Concrete_Partial_Factor(100000, 1), 1.3 / 0.9, 1e-12);
    EXPECT_NEAR(Concrete_Partial_Factor(550000, 4), 1.0 / 0.9, 1e-12);  // would divide by zero
    EXPECT_TRUE(std::isfinite(Concrete_Partial_Factor(1e9, 0)));
    EXPECT_DOUBLE_EQ(Rebar_Partial_Factor(1), 1.0);
    EXPECT_DOUBLE_EQ(Rebar_Partial_Factor(0), 1.15);
    EXPECT_DOUBLE_EQ(Ratio_Guarded(2, 3, 4), -1.5);
    EXPECT_DOUBLE_EQ(Ratio_Guarded(2, 3, 1e-6), 0.0);
}

TEST(ConcreteGrades, ClassesNormalAndLightweight) {
    ConcreteGrade c30{};
    Init_Concrete_Grade(&c30, 4, 0, 1500);
    EXPECT_STREQ(c30.name, "C30/37");
    EXPECT_DOUBLE_EQ(c30.fck, 30000);
    EXPECT_DOUBLE_EQ(c30.alpha, 0.85);
    EXPECT_DOUBLE_EQ(c30.eps_c1, -0.0023);
    EXPECT_DOUBLE_EQ(c30.density, 2200);
    EXPECT_EQ(c30.derived, 1);
    EXPECT_DOUBLE_EQ(c30.E, Concrete_E_Modulus(30000));

    ConcreteGrade lc{};
    Init_Concrete_Grade(&lc, 4, 1, 1800);
    EXPECT_STREQ(lc.name, "LC30/33");
    EXPECT_DOUBLE_EQ(lc.alpha, 0.8);
    EXPECT_DOUBLE_EQ(lc.density, 1800);
    // εlc1 = -1.2 · (30 + 8) N/mm² / Elc0 = -1.2 · 38000 / (9.5e6 · ∛38) = -0.0014277
    EXPECT_NEAR(lc.eps_c1, -0.0014277, 1e-7);
    EXPECT_DOUBLE_EQ(lc.eps_cu1, lc.eps_c1);
    // E · (1800/2200)²
    EXPECT_NEAR(lc.E, Concrete_E_Modulus(30000) * 0.669421, 50);

    ConcreteGrade lc12{};
    Init_Concrete_Grade_EC2(&lc12, 12, 1, 1600);
    EXPECT_STREQ(lc12.name, "");
    EXPECT_NEAR(lc12.E, Concrete_E_Modulus_EC2(80000) * (1600.0 / 2200) * (1600.0 / 2200), 1);

    ConcreteGrade beyond{};
    Init_Concrete_Grade(&beyond, 15, 1, 1700);
    EXPECT_EQ(beyond.lightweight, 1);
    EXPECT_DOUBLE_EQ(beyond.density, 1700);
    EXPECT_DOUBLE_EQ(beyond.fck, 0);
}

TEST(ConcreteGrades, OlderDinClassesAndSteels) {
    ConcreteGrade b25{};
    Init_Concrete_Grade_DIN1045(&b25, 1);
    EXPECT_STREQ(b25.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(b25.fck, 19531.25);  // 0.78125 · 25000
    // Between C16 (-0.0019) and C20 (-0.0021): t = 3531.25/4000
    EXPECT_NEAR(b25.eps_c1, -0.0019 - 0.0002 * 3531.25 / 4000, 1e-12);
    EXPECT_DOUBLE_EQ(b25.E, 30e6);

    OldConcreteGrade old{};
    EXPECT_EQ(Init_Old_Concrete(&old, 7), 12);
    EXPECT_STREQ(old.name, "B55");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Default_Old_Concrete(&old), 1);
    OldRebarGrade steel{};
    EXPECT_EQ(Default_Old_Rebar(&steel), 1);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25."),
              std::string::npos);
    EXPECT_NE(console.find("Intialiesierung mit BSt 500 S."), std::string::npos);
    EXPECT_STREQ(old.name, "B25");
    EXPECT_DOUBLE_EQ(steel.beta_S, 500000);
    EXPECT_DOUBLE_EQ(steel.factor, 1.4);

    RebarGrade rebar{};
    Init_Rebar_Grade_EC2(&rebar, 1);
    EXPECT_STREQ(rebar.name, "B500B");
    EXPECT_DOUBLE_EQ(rebar.ftk, 525000);
    Init_Rebar_Grade(&rebar, 0);
    EXPECT_STREQ(rebar.name, "BSt 500 (A)");
    Init_Rebar_Grade(&rebar, 2);  // nothing
    EXPECT_STREQ(rebar.name, "BSt 500 (A)");
    Init_Old_Rebar_Grade(&rebar, 0);
    EXPECT_STREQ(rebar.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(rebar.ftk, 340000);
}

TEST(ConcreteGrades, RecordsRoundTripThroughTheDataFileFormat) {
    ConcreteGrade written{};
    Init_Concrete_Grade(&written, 5, 1, 1700);
    std::snprintf(written.name, sizeof written.name, "%s", "LC35 mit Namen");
    TempStream file;
    ASSERT_EQ(Write_Concrete_Grade(file.get(), &written), 0);
    std::rewind(file.get());
    ConcreteGrade read{};
    ASSERT_EQ(Read_Concrete_Grade(file.get(), &read), 0);
    EXPECT_STREQ(read.name, "LC35 mit Namen");
    EXPECT_DOUBLE_EQ(read.fck, written.fck);
    EXPECT_NEAR(read.E, written.E, written.E * 1e-6);
    EXPECT_EQ(read.lightweight, 1);
    EXPECT_DOUBLE_EQ(read.density, 1700);  // a lightweight concrete keeps its density
    EXPECT_EQ(Copy_Concrete_Grade(&written, &read), 1);

    RebarGrade steel{};
    Init_Rebar_Grade_EC2(&steel, 0);
    TempStream steel_file;
    ASSERT_EQ(Write_Rebar_Grade(steel_file.get(), &steel), 0);
    std::rewind(steel_file.get());
    RebarGrade steel_read{};
    ASSERT_EQ(Read_Rebar_Grade(steel_file.get(), &steel_read), 0);
    EXPECT_STREQ(steel_read.name, "B500A");
    EXPECT_DOUBLE_EQ(steel_read.ftk, 525000);
}

TEST(ConcreteGrades, OlderAndNewerRecords) {
    // Version 0: no version line, no derived flag and no modulus.
    TempStream v0(" C30/37  3.000000e+04  8.500000e-01 -2.0e-03 -3.5e-03 2.0 0 1.9e+03 0\n");
    ConcreteGrade read{};
    read.derived = 0;
    ASSERT_EQ(Read_Concrete_Grade(v0.get(), &read), 0);
    EXPECT_EQ(read.derived, 1);
    EXPECT_DOUBLE_EQ(read.density, 2200);
    EXPECT_DOUBLE_EQ(read.E, Concrete_E_Modulus(30000));

    TempStream v11(" 1.100000 # Strukturversionsnummer\n !\xA7$%&/()=? 2e4 0.85 -0.002 -0.0035 2 0 2200 0 3e7\n");
    ASSERT_EQ(Read_Concrete_Grade(v11.get(), &read), 0);
    EXPECT_STREQ(read.name, "");
    EXPECT_DOUBLE_EQ(read.E, 3e7);

    TempStream newer(" 1.300000 # Strukturversionsnummer\n C 1 1 1 1 1 0 2200 0 1 1\n");
    EXPECT_EQ(Read_Concrete_Grade(newer.get(), &read), 1);
    TempStream short_one(" 1.200000 # Strukturversionsnummer\n C 1 1\n");
    EXPECT_EQ(Read_Concrete_Grade(short_one.get(), &read), 1);
}

class ConcreteAnnexFactors : public ::testing::Test {
protected:
    platform_test::TempFolder user;
    platform_test::EnvironmentOverride dram{"DRAM", user.path().c_str()};
    platform_test::EnvironmentOverride data{"DATA", GK_SOURCE_DIR "/data"};
    void SetUp() override {
        Reset_Active_NAD();
        Reset_EC2_Factors();
    }
    void TearDown() override {
        Reset_Active_NAD();
        Reset_EC2_Factors();
    }
};

TEST_F(ConcreteAnnexFactors, FactorsComeFromTheActiveEc2Block) {
    Active_NAD_EC2()->gamma_c[1] = 1.4;  // fatigue
    EXPECT_DOUBLE_EQ(EC2_Gamma_C(0), 1.5);
    EXPECT_DOUBLE_EQ(EC2_Gamma_C(1), 1.2);  // accidental
    EXPECT_DOUBLE_EQ(EC2_Gamma_C(3), 1.4);  // fatigue
    EXPECT_DOUBLE_EQ(EC2_Gamma_S(4), 1.0);
    EXPECT_DOUBLE_EQ(EC2_Gamma_S(9), 1.15);
    EXPECT_EQ(EC2_Variant(), 1);  // the shipped "Deutschland"
    // fck · αcc / γc = 30000 · 0.85 / 1.5 after the block changed
    Active_NAD_EC2()->alpha_cc = 0.85;
    EXPECT_NEAR(Concrete_Design_Strength(30000, 0), 17000, 1e-9);
}

}  // namespace
