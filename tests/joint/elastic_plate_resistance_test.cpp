// The elastic plate-section resistances: von Mises at the governing point of
// a rectangle under a force with lever arms, worked by hand (S235, γ_M0 1.0).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "joint/elastic_plate_resistance.h"
#include "listout/print_stream.h"
#include "side_check_support.h"

namespace {

class ElasticPlateTest : public ::testing::Test {
protected:
    ListCapture cap;
    void SetUp() override { VuzWrt_SetIndent(0.0); }
    void TearDown() override { VuzWrt_SetIndent(0.0); }
    std::string Printed() {
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(ElasticPlateTest, ShearResistanceCombinesBendingShearAndTorsion) {
    // Bending only: V = 235 / (60/20000) = 78 333.3 N; the same as M_el,Rd/b'
    // with M_el,Rd = 20000·235 = 4.70 kNm.
    EXPECT_NEAR(Elastic_Shear_Resistance(nullptr, 0, 0, 20000, 60, 0, 0, 0, 235, 1.0, ""), 78333.33, 0.01);
    EXPECT_NEAR(Elastic_Bending_Shear_Resistance(nullptr, 0, 20000, 60, 235, 1.0), 78333.33, 0.01);
    // All three: R = 0.003² + 3·(1/1000 + 80/5000)² = 9e-6 + 3·0.017² = 8.76e-4,
    // V = 235/√R = 7939.9 N.
    EXPECT_NEAR(Elastic_Shear_Resistance(nullptr, 0, 0, 20000, 60, 1000, 5000, 80, 235, 1.0, ""), 7939.9, 0.05);
    // Shear only: 235000/√3 = 135 677.3 N.
    EXPECT_NEAR(Elastic_Shear_Resistance(nullptr, 0, 0, 0, 0, 1000, 0, 0, 235, 1.0, ""), 135677.3, 0.05);
}

TEST_F(ElasticPlateTest, DegenerateSectionsGiveZeroAndPrintNothing) {
    EXPECT_EQ(Elastic_Shear_Resistance(cap.stream(), 2, 1, 0, 60, 0, 0, 80, 235, 1.0, ""), 0.0);
    EXPECT_EQ(Elastic_Shear_Resistance(cap.stream(), 2, 1, 20000, 60, 1000, 0, 0, 235, 0.0005, ""), 0.0);
    EXPECT_EQ(Elastic_Bending_Shear_Resistance(cap.stream(), 2, 20000, 0.0, 235, 1.0), 0.0);
    EXPECT_EQ(Elastic_Bending_Shear_Resistance(cap.stream(), 2, 20000, 60, 235, 0.0005), 0.0);
    EXPECT_EQ(Elastic_Normal_Resistance(cap.stream(), 2, 1, 1000, 20000, 20, 0, 0, 235, 0.0005), 0.0);
    EXPECT_EQ(Printed(), "");
}

// EN 1993-1-1 6.2.1(7): the fibre where N/A and the moments' N e/W add
// governs, so an eccentricity counts by its size whatever its side (an
// element whose centre lies below the beam's axis carried up to twice
// A f_y before).
TEST_F(ElasticPlateTest, NormalResistanceCountsEachEccentricityByItsSize) {
    // 235 / (1/1000 + 20/20000) = 117 500 N; e_z 30: 235/0.0025 = 94 000 N;
    // e_z -10: 235/(0.001 + 0.0005) = 156 666.7 N (no longer 470 000 N, twice
    // A f_y); e_z -30 as e_z 30: 94 000 N (no longer 0); e_z 0.0005 counts
    // as absent: 235 000 N.
    EXPECT_NEAR(Elastic_Normal_Resistance(nullptr, 0, 0, 1000, 20000, 20, 0, 0, 235, 1.0), 117500.0, 1e-6);
    EXPECT_NEAR(Elastic_Normal_Resistance(nullptr, 0, 0, 1000, 20000, 30, 0, 0, 235, 1.0), 94000.0, 1e-6);
    EXPECT_NEAR(Elastic_Normal_Resistance(nullptr, 0, 0, 1000, 20000, -10, 0, 0, 235, 1.0), 156666.6667, 1e-3);
    EXPECT_NEAR(Elastic_Normal_Resistance(nullptr, 0, 0, 1000, 20000, -30, 0, 0, 235, 1.0), 94000.0, 1e-6);
    // Both at once, e_y -5 about W_z 3000: 235/(0.001 + 0.001 + 5/3000) = 64 090.9 N.
    EXPECT_NEAR(Elastic_Normal_Resistance(nullptr, 0, 0, 1000, 20000, 20, 3000, -5, 235, 1.0), 64090.909, 1e-2);
    EXPECT_NEAR(Elastic_Normal_Resistance(nullptr, 0, 0, 1000, 20000, 0.0005, 0, 0, 235, 1.0), 235000.0, 1e-6);
    // A modulus of 0 switches its eccentricity off.
    EXPECT_NEAR(Elastic_Normal_Resistance(nullptr, 0, 0, 1000, 0, 30, 0, 0, 235, 1.0), 235000.0, 1e-6);
}

TEST_F(ElasticPlateTest, PrintLevelsOfTheShearResistance) {
    Elastic_Shear_Resistance(cap.stream(), 0, 0, 20000, 60, 1000, 5000, 80, 235, 1.0, cp850(",╠+Í"));
    Elastic_Shear_Resistance(cap.stream(), 1, 0, 20000, 60, 1000, 5000, 80, 235, 1.0, cp850(",╠+Í"));
    Elastic_Shear_Resistance(cap.stream(), 2, 1, 20000, 60, 1000, 5000, 80, 235, 1.0, cp850(",╠+Í"));
    Elastic_Shear_Resistance(cap.stream(), 1, 0, 0, 0, 1000, 0, 0, 235, 1.0, cp850(",Í"));
    EXPECT_EQ(VuzWrt_GetIndent(), 0.0);
    const std::string text = Printed();
    const std::string formula = cp850(
        "Querkrafttragfähigkeit V╬\\Rd,╠+Í╬r = f╬\\y╬r/└╬\\M0╬r / ((b'/W╬\\el╬r)² + 3╬/.╬r(1/A' + h'/W╬\\t╬r)²)╬/1/2╬r"
        " = 7.94 kN\n");
    EXPECT_EQ(text, std::string(cp850("Querkrafttragfähigkeit V╬\\Rd,╠+Í╬r = 7.94 kN\n")) + formula + formula +
                        cp850("mit  W╬\\el╬r = 20.00 cm·,  b' = 60.0 mm,  A' = 10.00 cm²,  W╬\\t╬r = 5.00 cm·,"
                              "  h' = 80.0 mm\n"
                              "Erläuterung:  ╠╬\\v╬r = (╠╬\\x╬r² + 3╬/.╬rÍ²)╬/1/2╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r,"
                              "  ╠╬\\x╬r = M╬\\y╬r/W╬\\el╬r,  Í = V╬\\z╬r/A' + M╬\\x╬r/W╬\\t╬r\n"
                              "M╬\\y╬r = V╬\\Rd╬r╬/.╬rb',  V╬\\z╬r = V╬\\Rd╬r,  M╬\\x╬r = V╬\\Rd╬r╬/.╬rh'"
                              "  ê  f╬\\y╬r/└╬\\M0╬r = V╬\\Rd╬r╬/.╬r((b'/W╬\\el╬r)² + 3╬/.╬r(1/A' + h'/W╬\\t╬r)²)╬/1/2╬r"
                              "  ê  V╬\\Rd╬r\n"
                              "Querkrafttragfähigkeit V╬\\Rd,Í╬r = f╬\\y╬r/└╬\\M0╬r / (3╬/.╬r(1/A')²)╬/1/2╬r"
                              " = 135.68 kN\n"));
}

TEST_F(ElasticPlateTest, PrintLevelsOfBendingAndNormalResistance) {
    Elastic_Bending_Shear_Resistance(cap.stream(), 0, 20000, 60, 235, 1.0);
    Elastic_Bending_Shear_Resistance(cap.stream(), 2, 20000, 60, 235, 1.0);
    Elastic_Normal_Resistance(cap.stream(), 0, 0, 1000, 20000, 20, 0, 0, 235, 1.0);
    Elastic_Normal_Resistance(cap.stream(), 2, 1, 1000, 20000, 20, 3000, -5, 235, 1.0);
    EXPECT_EQ(VuzWrt_GetIndent(), 0.0);
    // 1/1000 + 20/20000 + |-5|/3000 = 3.6667e-3: N = 64.09 kN (705.0 kN
    // before, with e_y's sign; changed on purpose).
    EXPECT_EQ(Printed(),
              cp850("Querkrafttragfähigkeit V╬\\Rd╬r = M╬\\el,Rd╬r / b' = 78.33 kN\n"
                    "Biegetragfähigkeit M╬\\el,Rd╬r = (W╬\\el╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 4.70 kNm,  W╬\\el╬r = 20.00 cm·\n"
                    "Querkrafttragfähigkeit V╬\\Rd╬r = M╬\\el,Rd╬r / b' = 78.33 kN,  b' = 60.0 mm\n"
                    "Normalkrafttragfähigkeit N╬\\Rd╬r = 117.50 kN\n"
                    "Normalkrafttragfähigkeit N╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r / (1/A+e╬\\z╬r/W╬\\y╬r+e╬\\y╬r/W╬\\z╬r)"
                    " = 64.09 kN\n"
                    "mit  A = 10.00 cm²,  W╬\\y╬r = 20.00 cm·,  e╬\\z╬r = 20.0 mm,  W╬\\z╬r = 3.00 cm·,  e╬\\y╬r = -5.0 mm\n"
                    "Erläuterung:  ╠╬\\v╬r = ╠╬\\x╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r,  ╠╬\\x╬r = "
                    "N/A+M╬\\y╬r/W╬\\y╬r+M╬\\z╬r/W╬\\z╬r\n"
                    "N = N╬\\Rd╬r,  M╬\\y╬r = N╬\\Rd╬r╬/.╬re╬\\z╬r,  M╬\\z╬r = N╬\\Rd╬r╬/.╬re╬\\y╬r"
                    "  ê  f╬\\y╬r/└╬\\M0╬r = N╬\\Rd╬r╬/.╬r(1/A+e╬\\z╬r/W╬\\y╬r+e╬\\y╬r/W╬\\z╬r)  ê  N╬\\Rd╬r\n"));
}

}  // namespace
