// The side driver of a load case and the bolts through the main-beam web
// loaded from both sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "joint/angle_legs.h"
#include "joint/both_sided_bolts.h"
#include "side_check_support.h"

namespace {

// F_t,Rd = 0.9·800·157 / 1.25 = 90 432 N (M16 8.8)
constexpr double kTensionM16 = 0.9 * 800 * 157 / 1.25;

class AngleLegs : public SideCheckTest {
protected:
    ListCapture cap;
    int Run(int side = kSideRight, int level = 1) {
        return Check_AngleLegs(rec.get(), &comb, side, cap.stream(), level, 1, 0);
    }
    std::string Bytes() {
        VuzWrt_EndText(cap.stream());
        return cap.bytes();
    }
};

TEST_F(AngleLegs, ASideWithoutLoadPrintsNothing) {
    Cleats();
    ConnectionSide_Copy(right, &rec->side[kSideLeft]);
    comb.N_Ed[kSideRight] = 0.001, comb.M_y_Ed[kSideRight] = -0.001, comb.V_z_Ed[kSideRight] = 0.001;
    comb.M_z_Ed[kSideRight] = 0.001, comb.V_y_Ed[kSideRight] = -0.001;
    comb.min_V_Rd[kSideRight] = 7.0;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Bytes(), "");
    EXPECT_EQ(comb.min_V_Rd[kSideRight], 7.0);
}

TEST_F(AngleLegs, BoltedCleatsShowTheirMinimumWithoutAMissingShearResistance) {
    // Tension alone: no shear half (V_Rd_HT 0). The bolts take 4·90 432 = 361.7 kN
    // (the web's punching 0.6·π·25.085·8.6·360/1.25 = 117 115 N per bolt does not
    // govern); the angle legs in bending govern (EN 1993-1-8 Tables 6.2, 6.6):
    // m_x = 80 - 10 - 25 = 45, e_x 25, bolts e = 50 from the ends, w = 100,
    // b_p = 200: l_eff = min(l_cp 241.4, l_nc = min(211.25, 155.6, 100, 155.6)) = 100;
    // M_pl = 0.25·100·10²·235 = 587 500, n = 25, e_w = 30/4:
    // F_T,1 = (200 - 15)·587 500/(2·45·25 - 7.5·70) = 63 007 N (F_T,2 = 81 380 N),
    // N_Rd = 2·2·63 007/2 = 126.0 kN.
    Cleats();
    // The legs on the secondary beam need bolts of their own, a column of two
    // M20 8.8 (without them that half gives resistances of 0.0 kN, which
    // leave the side no minimum); the least of both halves is the side's.
    Bolt(&right->fastener_b, 6, kClass8_8);  // M20
    right->n_z = 2, right->d_z[0] = 50.0, right->d_z[1] = 100.0;
    right->n_y = 1, right->d_y[0] = 20.0;
    right->s = 10.0;
    Load(0.0, 50000.0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(comb.min_V_Rd[kSideRight], 0.0);
    const double M_pl = 0.25 * 100 * 100 * 235;
    EXPECT_NEAR(right->N_Rd_HT, 2 * (200 - 15) * M_pl / (2 * 45 * 25 - 7.5 * 70), 1e-6);
    EXPECT_LT(right->N_Rd_HT, 4 * kTensionM16);
    EXPECT_GT(right->N_Rd_NT, 0.0);
    EXPECT_EQ(comb.min_N_Rd[kSideRight], std::min(right->N_Rd_HT, right->N_Rd_NT));
    const std::vector<std::string> lines = Lines(Bytes());
    bool heading = false;
    for (const std::string& l : lines) heading = heading || Contains(l, cp850("Minimale Tragfähigkeit"));
    EXPECT_TRUE(heading);
    EXPECT_TRUE(Has_Line(lines, cp850("╬HZugtragfähigkeit: min N╬\\Rd,a2╬r = N╬\\Rd,2╬r = 126.0 kN╬r\n")));
    char minimum[64];
    std::snprintf(minimum, sizeof minimum, cp850("min N╬\\Rd╬r = %.1lf kN\n"), comb.min_N_Rd[kSideRight] * 0.001);
    EXPECT_TRUE(Has_Line(lines, minimum));
    EXPECT_EQ(comb.N_Ed[kSideRight], 50000.0);
}

TEST_F(AngleLegs, OnlyATwoSidedConnectionGetsSideHeadings) {
    Cleats();
    Load(50000.0);
    Report_Heading_Level = 2;
    EXPECT_EQ(Run(), 0);
    std::string bytes = Bytes();
    EXPECT_FALSE(Contains(bytes, "Anschluss rechts"));
    EXPECT_FALSE(Contains(bytes, "#LAYOUT BOOKMARK 17"));
    EXPECT_EQ(Report_Heading_Level, 2);

    ConnectionSide_Copy(right, &rec->side[kSideLeft]);
    cap.clear();
    EXPECT_EQ(Run(), 0);
    bytes = Bytes();
    EXPECT_TRUE(Contains(bytes, "Anschluss rechts"));
    EXPECT_TRUE(Contains(bytes, "#LAYOUT BOOKMARK 17 -"));
    EXPECT_EQ(Report_Heading_Level, 2);
    // The cleats' minimum over both members, here the main beam's alone.
    EXPECT_DOUBLE_EQ(comb.min_V_Rd[kSideRight], right->V_Rd_HT);
    EXPECT_GT(right->V_Rd_HT, 0.0);
}

TEST_F(AngleLegs, WeldedCleatsPointToTheWeldCheck) {
    Cleats();
    rec->type = kTypeCleatsBoltedWelded;
    Load(50000.0);
    EXPECT_EQ(Run(), 0);
    const std::vector<std::string> lines = Lines(Bytes());
    EXPECT_TRUE(Has_Line(lines, cp850("s. Schweißnahtnachweis für den Anschluss des Nebenträgers an die Winkelschenkel\n")));
    bool heading = false;
    for (const std::string& l : lines) heading = heading || Contains(l, cp850("Winkelschenkel am Nebenträger"));
    EXPECT_TRUE(heading);
    EXPECT_DOUBLE_EQ(comb.min_V_Rd[kSideRight], right->V_Rd_HT);
    EXPECT_DOUBLE_EQ(comb.min_N_Rd[kSideRight], right->N_Rd_HT);
}

TEST_F(AngleLegs, AFailedCheckKeepsTheMinimaAndFails) {
    Cleats();
    right->n_z_ht = 21;  // refused
    Load(50000.0, 10000.0);
    comb.min_V_Rd[kSideRight] = 5.0, comb.min_N_Rd[kSideRight] = 6.0;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(comb.min_V_Rd[kSideRight], 5.0);
    EXPECT_EQ(comb.min_N_Rd[kSideRight], 6.0);
    EXPECT_EQ(comb.N_Ed[kSideRight], 10000.0);
}

TEST_F(AngleLegs, TheSmallerResistanceLeavesOutAnUndeterminedOne) {
    EXPECT_EQ(Min_Resistance(0.0, 5.0), 5.0);
    EXPECT_EQ(Min_Resistance(5.0, 0.0005), 5.0);
    EXPECT_EQ(Min_Resistance(5.0, 3.0), 3.0);
    EXPECT_EQ(Min_Resistance(5.0, -1.0), -1.0);  // a marker of a failed check stays visible
    EXPECT_EQ(Min_Resistance(0.0, 0.0), 0.0);
}

// ---- both-sided bolts ---------------------------------------------------------

class BothSided : public SideCheckTest {
protected:
    ListCapture cap;
    ConnectionSide* left = nullptr;
    void SetUp() override {
        SideCheckTest::SetUp();
        left = &rec->side[kSideLeft];
        comb.U_both_sided = 0.42;
    }
    void Both_End_Plates() {
        End_Plate();
        ConnectionSide_Copy(right, left);
        right->V_Rd_bearing_HT = 100000.0, right->bearing_check_no_HT = 3;
        left->V_Rd_bearing_HT = 80000.0, left->bearing_check_no_HT = 3;
        comb.V_z_Ed[kSideRight] = 50000.0;
        comb.V_z_Ed[kSideLeft] = -30000.0;
    }
    void Both_Cleats(int rows) {
        Cleats();
        right->n_z_ht = rows;
        for (int k = 1; k < rows; ++k) right->e_z_ht[k] = 60.0;
        ConnectionSide_Copy(right, left);
    }
    std::vector<std::string> Run(int level) {
        EXPECT_EQ(Check_BothSidedMainBeam(rec.get(), &comb, cap.stream(), level), 0);
        VuzWrt_EndText(cap.stream());
        return Lines(cap.bytes());
    }
};

TEST_F(BothSided, EndPlatesAddTheirBearingShares) {
    // 30/80 = 0.375 (left) + 50/100 = 0.500 (right) = 0.875
    Both_End_Plates();
    const std::vector<std::string> lines = Run(1);
    EXPECT_DOUBLE_EQ(comb.U_both_sided, 0.875);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], cp850("╬_beidseitiger Anschluss am Hauptträger:\n"));
    EXPECT_EQ(lines[1], cp850("Trägersteg (HT) mit Lochleibung:\n"));
    EXPECT_EQ(lines[2], cp850("U╬\\b╬r = V╬\\Ed╬r/V╬\\Rd,3,links╬r + V╬\\Ed╬r/V╬\\Rd,3,rechts╬r = 0.375 + 0.500 = "
                              "0.875\n"));
    EXPECT_EQ(lines[3], cp850("Nachweis: ╬tmax U╬\\b╬r = 0.875  <  1  ") + std::string(Mark_Ok()) + "\n");
}

TEST_F(BothSided, AnEndPlateSumJustAboveOnePasses) {
    Both_End_Plates();
    comb.V_z_Ed[kSideLeft] = 0.5005 * 80000.0;  // 0.5005 + 0.5 = 1.0005
    const std::vector<std::string> lines = Run(1);
    EXPECT_DOUBLE_EQ(comb.U_both_sided, 1.0);
    EXPECT_EQ(lines.back(), cp850("Nachweis: ╬tmax U╬\\b╬r = 1.000  ¾  1  ") + std::string(Mark_Ok()) + "\n");

    // Without a left resistance only the right term counts.
    left->V_Rd_bearing_HT = 0.0;
    cap.clear();
    Run(1);
    EXPECT_DOUBLE_EQ(comb.U_both_sided, 0.5);
}

TEST_F(BothSided, CleatsAddBoltByBoltOverOneAngle) {
    Both_Cleats(3);  // two columns: one bolt per angle and row
    for (int i = 0; i < 3; ++i) {
        comb.U_z_bolt_HT[kSideRight][i] = 0.2, comb.U_z_bolt_HT[kSideLeft][i] = 0.3;
        comb.U_y_bolt_HT[kSideRight][i] = 0.1, comb.U_y_bolt_HT[kSideLeft][i] = 0.05 * i;
    }
    comb.U_z_bolt_HT[kSideRight][3] = 0.9;  // beyond the layout: not read
    const std::vector<std::string> lines = Run(2);
    EXPECT_TRUE(Has_Line(lines, cp850("Schraube 1: ╬tvertikal:  ╬tU╬\\b,z,1╬r = 0.200 + 0.300 = 0.500\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("╬thorizontal:  ╬tU╬\\b,y,3╬r = 0.100 + 0.100 = 0.200\n")));
    int bolts = 0;
    for (const std::string& l : lines) bolts += l.rfind("Schraube ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(bolts, 3);
    EXPECT_DOUBLE_EQ(comb.U_both_sided, 0.5);

    // A bolt without any load still gets its line at level 2.
    for (int i = 0; i < 3; ++i) comb.U_z_bolt_HT[kSideRight][i] = comb.U_z_bolt_HT[kSideLeft][i] = 0.0;
    for (int i = 0; i < 3; ++i) comb.U_y_bolt_HT[kSideRight][i] = comb.U_y_bolt_HT[kSideLeft][i] = 0.0;
    cap.clear();
    EXPECT_TRUE(Has_Line(Run(2), "Schraube 2: \n"));
}

TEST_F(BothSided, AnErrorMarkerOfABoltFailsTheWeb) {
    Both_Cleats(3);
    comb.U_y_bolt_HT[kSideRight][0] = -1.0;
    comb.U_z_bolt_HT[kSideRight][0] = 0.25, comb.U_z_bolt_HT[kSideLeft][0] = 0.25;
    comb.U_z_bolt_HT[kSideRight][2] = 0.9, comb.U_z_bolt_HT[kSideLeft][2] = 0.9;  // 1.8 later
    const std::vector<std::string> lines = Run(1);
    EXPECT_DOUBLE_EQ(comb.U_both_sided, -1.0);
    EXPECT_TRUE(Has_Line(lines, cp850("Schraube 1: ╬tU╬\\b,z,1╬r = 0.500╬t") + std::string(Mark_Not_Ok()) + "\n"));
    EXPECT_EQ(lines.back(), cp850("Nachweis: ╬tmax U╬\\b╬r = -1.000  <  1  ") + std::string(Mark_Not_Ok()) + "\n");
}

TEST_F(BothSided, DifferentLayoutsAddTheLargestOfEachSide) {
    // Right three rows, left two: the bolts cannot be paired by number; per
    // direction the largest of each side: vertical 0.6 + 0.3 = 0.9.
    Both_Cleats(3);
    left->n_z_ht = 2;
    comb.U_z_bolt_HT[kSideRight][2] = 0.6, comb.U_z_bolt_HT[kSideRight][0] = 0.1;
    comb.U_z_bolt_HT[kSideLeft][0] = 0.3;
    comb.U_z_bolt_HT[kSideLeft][2] = 0.8;  // beyond the left layout
    comb.U_y_bolt_HT[kSideLeft][1] = 0.2;
    const std::vector<std::string> lines = Run(1);
    EXPECT_DOUBLE_EQ(comb.U_both_sided, 0.9);
    EXPECT_TRUE(Has_Line(lines, cp850("größte Werte je Seite: ╬tU╬\\b,z╬r = 0.900╬tU╬\\b,y╬r = 0.200\n")));

    // Bolts placed differently on the same counts do not pair either.
    left->n_z_ht = 3;
    left->e_z_ht[0] += 5.0;
    comb.U_z_bolt_HT[kSideLeft][2] = 0.0;
    cap.clear();
    Run(1);
    EXPECT_DOUBLE_EQ(comb.U_both_sided, 0.6 + 0.3);
}

TEST_F(BothSided, NeverMoreThanThirtyBoltsAreRead) {
    Both_Cleats(20);
    right->n_x_ht = left->n_x_ht = 4;  // 20 rows of two bolts per angle: 40
    right->p_x_ht = left->p_x_ht = 30.0;
    for (int i = 0; i < kBoltsPerSideMax; ++i) comb.U_z_bolt_HT[kSideRight][i] = 0.01 * i;
    Run(2);
    EXPECT_NEAR(comb.U_both_sided, 0.29, 1e-12);
}

TEST_F(BothSided, LevelZeroShowsTheShortHeadingAndTheResult) {
    Both_End_Plates();
    const std::vector<std::string> lines = Run(0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], cp850("╬_beidseitiger Anschluss:\n"));
    EXPECT_EQ(lines[1], cp850("max U╬\\b╬r = 0.875  <  1  ") + std::string(Mark_Ok()) + "\n");
}

TEST_F(BothSided, OnlyAWebBetweenTwoConnectionsIsChecked) {
    Both_End_Plates();
    struct Case { const char* what; int support; int type; bool left_present; };
    for (const Case& k : {Case{"column flange", kSupportColumnFlange, kTypeEndPlate, true},
                          Case{"fin plate", kSupportBeamWeb, kTypeFinPlate, true},
                          Case{"one side", kSupportBeamWeb, kTypeEndPlate, false}}) {
        SCOPED_TRACE(k.what);
        rec->support = k.support;
        rec->type = k.type;
        left->present = k.left_present ? 1 : 0;
        cap.clear();
        EXPECT_TRUE(Run(2).empty());
        EXPECT_EQ(comb.U_both_sided, 0.42);
    }
    rec->support = kSupportBeamWeb, rec->type = kTypeEndPlate, left->present = 1;
    EXPECT_EQ(Check_BothSidedMainBeam(rec.get(), nullptr, cap.stream(), 1), 0);
}

}  // namespace
