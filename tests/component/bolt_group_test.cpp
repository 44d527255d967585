// Bolt-group and rounding helpers: the rounding with 5/9, the unit snap, the
// moments of a point group, the elastic distribution of an eccentric shear
// force and ε of Eurocode 3.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "base/cp850.h"
#include "component/bolt_group.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

TEST(Rounding, RoundIntAddsFiveNinths) {
    struct Case {
        double x;
        int want;
    };
    // sign(x) · trunc(|x| + 0.5556)
    const Case cases[] = {{2.4, 2}, {2.45, 3}, {-2.45, -3}, {0.44, 0}, {-0.44, 0}, {0.0, 0}, {1e12, INT_MAX},
                          {-1e12, INT_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Round_Int(c.x), c.want);
    }
    EXPECT_DOUBLE_EQ(Snap_Unit_Value(0.9995), 1.0);
    EXPECT_DOUBLE_EQ(Snap_Unit_Value(-0.9995), -1.0);
    EXPECT_DOUBLE_EQ(Snap_Unit_Value(0.0004), 0.0);
    EXPECT_DOUBLE_EQ(Snap_Unit_Value(0.998), 0.998);
}

TEST(PointGroup, MomentsAboutEachReference) {
    const double y[] = {0, 100, 100}, z[] = {0, 0, 60};
    double yc, zc, W, Iy, Iz, Ip;
    Point_Group_Moments(3, y, z, nullptr, &yc, &zc, &W, &Iy, &Iz, &Ip, kMomentsAboutCentroid, 0, 0);
    EXPECT_DOUBLE_EQ(W, 3);
    EXPECT_DOUBLE_EQ(yc, 200.0 / 3);
    EXPECT_DOUBLE_EQ(zc, 20);
    EXPECT_NEAR(Iy, 400 + 400 + 1600, 1e-9);                             // (z - 20)²
    EXPECT_NEAR(Iz, std::pow(200.0 / 3, 2) + 2 * std::pow(100.0 / 3, 2), 1e-9);
    EXPECT_NEAR(Ip, Iy + Iz, 1e-9);
    Point_Group_Moments(3, y, z, nullptr, nullptr, nullptr, nullptr, &Iy, nullptr, nullptr, kMomentsAboutOrigin, 0,
                        0);
    EXPECT_DOUBLE_EQ(Iy, 3600);
    Point_Group_Moments(3, y, z, nullptr, nullptr, nullptr, nullptr, nullptr, &Iz, nullptr, kMomentsAboutPoint, 100,
                        0);
    EXPECT_DOUBLE_EQ(Iz, 10000);
    const double w[] = {2, 1, 1};
    Point_Group_Moments(3, y, z, w, &yc, nullptr, &W, nullptr, nullptr, nullptr, kMomentsAboutCentroid, 0, 0);
    EXPECT_DOUBLE_EQ(W, 4);
    EXPECT_DOUBLE_EQ(yc, 50);
    Point_Group_Moments(0, y, z, nullptr, &yc, nullptr, &W, nullptr, nullptr, nullptr, 0, 0, 0);
    EXPECT_DOUBLE_EQ(W, 0);
    EXPECT_DOUBLE_EQ(yc, 0);
}

// Two bolts at z = ±50 mm, V_z = 100 kN at y_F = 100 mm from the centroid:
//   M' = 100 · 100 000 = 10⁷ Nmm, I_p = 2 · 50² = 5000 mm²,
//   T_z = 100 000 / 2 = 50 kN,  T_y = ∓50 · 10⁷ / 5000 = ∓100 kN,
//   T = √(50² + 100²) = 111.80 kN.
TEST(BoltGroup, EccentricShearOnTwoBolts) {
    AnnexScope scope;
    Reset_Bolt_Group_State();
    const double y[] = {0, 0}, z[] = {-50, 50};
    double T_y = 1, T_z = 1, residual = 1;
    for (int bolt = 0; bolt < 2; ++bolt) {
        const double T =
            Bolt_Group_Elastic(2, y, z, nullptr, 0, 100000, 0, 100, 0, bolt, 0, &T_y, &T_z, &residual, nullptr, 0);
        EXPECT_NEAR(T_z, 50000, 1e-6);
        EXPECT_NEAR(T_y, bolt == 0 ? 100000 : -100000, 1e-6);
        EXPECT_NEAR(T, std::sqrt(50000.0 * 50000 + 1e10), 1e-6);
        EXPECT_DOUBLE_EQ(residual, 0);
    }

    ListCapture cap;
    const double T_max =
        Bolt_Group_Elastic(2, y, z, nullptr, 0, 100000, 0, 100, 0, -1, 0, nullptr, nullptr, nullptr, cap.stream(), 1);
    EXPECT_NEAR(T_max, 111803.4, 0.1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Schwerpunktskoordinaten  y╬\\s╬r' = 0.0 mm,  z╬\\s╬r' = 0.0 mm\n"
                    "Querschnittsfläche  A' = n╬\\x╬r╬/.╬rn╬\\z╬r = 2,  polares Trägheitsmoment I╬\\p╬r' = "
                    "Σy╬\\i╬r'² + Σz╬\\i╬r'² = 50.00 cm²\n"
                    "Schnittgrößen im Schwerpunkt  V╬\\y╬r' = 0.0 kN,  V╬\\z╬r' = 100.0 kN,  M╬\\x╬r' = V╬\\z╬r'╬/.╬re╬\\y╬r = "
                    "10.00 kNm,  e╬\\y╬r = 100.0 mm\n"
                    "Beanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'╬/.╬rz╬\\i╬r',  "
                    "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'╬/.╬ry╬\\i╬r',  "
                    "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"
                    "Maximale Beanspruchung  max T╬\\i╬r = T╬\\1╬r = 111.80 kN  bei 2 Schrauben\n"));
}

TEST(BoltGroup, MomentTakenInOneDirectionAndSingleBolts) {
    AnnexScope scope;
    const double y[] = {-40, 40}, z[] = {0, 0};
    double T_y, T_z;
    // Mode 1: the moment only by forces in z, J = I_z = 2·40² = 3200;
    // M = 3.2·10⁶ Nmm gives T_z = ±40·3.2·10⁶/3200 = ±40 kN, T_y = 0.
    Bolt_Group_Elastic(2, y, z, nullptr, 0, 0, 3.2e6, 0, 0, 1, kGroupMomentByZ, &T_y, &T_z, nullptr, nullptr, 0);
    EXPECT_NEAR(T_z, 40000, 1e-6);
    EXPECT_NEAR(T_y, 0, 1e-9);
    // Mode 2 with the bolts on the y axis: J = I_y = 0, the moment stays as residual.
    double residual = 0;
    Bolt_Group_Elastic(2, y, z, nullptr, 0, 0, 3.2e6, 0, 0, -1, kGroupMomentByY, nullptr, nullptr, &residual,
                       nullptr, 0);
    EXPECT_DOUBLE_EQ(residual, 3.2e6);

    // A single bolt under an eccentric load carries the direct share; the
    // moment 50 000 · 80 = 4·10⁶ Nmm is reported.
    const double y1[] = {0}, z1[] = {0};
    ListCapture cap;
    const double T = Bolt_Group_Elastic(1, y1, z1, nullptr, 0, 50000, 0, 80, 0, 0, 0, &T_y, &T_z, &residual,
                                        cap.stream(), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NEAR(T, 50000, 1e-9);
    EXPECT_DOUBLE_EQ(residual, 4e6);
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Punkt 1: ╬ty╬\\1╬r' = 0.0 mm ╬tz╬\\1╬r' = 0.0 mm ╬tT╬\\y,1╬r = 0.00 kN ╬tT╬\\z,1╬r = 50.00 kN "
                    "╬tT╬\\1╬r = 50.00 kN\n") +
                  kPurple +
                  cp850("I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = 4.00 kNm kann nicht aufgenommen werden "
                        "(n╬\\x╬r╬/.╬rn╬\\z╬r < 2) !") +
                  kColourOff + "\n");

    // Without forces nothing is computed; without outputs no bolt is chosen.
    EXPECT_DOUBLE_EQ(Bolt_Group_Elastic(2, y, z, nullptr, 0, 0, 0, 0, 0, 0, 0, &T_y, &T_z, nullptr, nullptr, 0), 0);
    EXPECT_NEAR(Bolt_Group_Elastic(2, y, z, nullptr, 1000, 0, 0, 0, 0, 1, 0, &T_y, nullptr, nullptr, nullptr, 0),
                500, 1e-9);
}

// ε = √(235 / f_y · E / 210000).
TEST(Epsilon, MaterialFactor) {
    AnnexScope scope;
    EXPECT_NEAR(Calc_Epsilon(355, 0, nullptr), 0.8136, 1e-4);  // √(235/355) = 0.814
    EXPECT_NEAR(Calc_Epsilon(235, 200000, nullptr), std::sqrt(200000.0 / 210000), 1e-12);
    EXPECT_DOUBLE_EQ(Calc_Epsilon(0, 210000, nullptr), 0);
    ListCapture cap;
    VuzWrt_Printf(cap.stream(), "a ");
    Calc_Epsilon(355, 210000, cap.stream());
    VuzWrt_Printf(cap.stream(), "\nb ");
    Calc_Epsilon(235, 70000, cap.stream());
    VuzWrt_Printf(cap.stream(), "\nc ");
    Calc_Epsilon(5000, 210000, cap.stream());  // 235/5000 ≤ 0.1: no factor printed
    VuzWrt_Printf(cap.stream(), "\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), cp850("a ε = (235/355)╬/0.5╬r = 0.814\n"
                                             "b ε = (235/235╬/.╬r70000/210000)╬/0.5╬r = 0.577\n"
                                             "c ε = 0.217\n"));
}

}  // namespace
