// The bolt group turning about its contact point and the contact pressure at
// the heel of an angle leg or T-flange.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/cp850.h"
#include "joint/contact_point_group.h"
#include "joint/contact_pressure.h"
#include "joint/side_check_context.h"
#include "side_check_support.h"

namespace {

using ContactPointGroup = SideCheckTest;

std::string Printed(const std::function<void(FILE*)>& write) {
    ListCapture cap;
    write(cap.stream());
    VuzWrt_EndText(cap.stream());
    return cap.bytes();
}

TEST_F(ContactPointGroup, NoLoadGivesNothingEvenWithAStream) {
    const double y[] = {0.0}, z[] = {100.0};
    double T_y = 1, T_z = 1, M = 1;
    const std::string bytes = Printed([&](FILE* list) {
        EXPECT_EQ(Bolt_Group_About_Contact_Point(1, y, z, 0, &T_y, 0.0009, -0.0009, 50, 0, 0, 100, &T_z, &M, list, 1),
                  0.0);
    });
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(T_y, 0.0);
    EXPECT_EQ(T_z, 0.0);
    EXPECT_EQ(M, 0.0);
}

TEST_F(ContactPointGroup, ASingleBoltAtTheContactPointCannotTakeTheMoment) {
    // One bolt at the contact point: I_p' = 0, so T = V_z = 10 kN and the
    // moment M' = V_z·(y_V - y_0) = 10000·50 = 500 000 N mm is left: -M'.
    const double y[] = {0.0}, z[] = {100.0};
    double T_y = 0, T_z = 0, M = 0;
    const std::string bytes = Printed([&](FILE* list) {
        EXPECT_DOUBLE_EQ(Bolt_Group_About_Contact_Point(1, y, z, 0, &T_y, 0.0, 10000.0, 50.0, 100.0, 0.0, 100.0, &T_z,
                                                        &M, list, 0),
                         10000.0);
    });
    EXPECT_DOUBLE_EQ(T_y, 0.0);
    EXPECT_DOUBLE_EQ(T_z, 10000.0);
    EXPECT_DOUBLE_EQ(M, -500000.0);
    EXPECT_EQ(Text_Lines(bytes),
              // The bolt's coordinates from the contact point, which it stands on.
              cp850("Schraube 1: ╬ty╬\\1╬r' = 0.0 mm ╬tz╬\\1╬r' = 0.0 mm ╬tT╬\\y,1╬r = 0.00 kN  ╬tT╬\\z,1╬r = 10.00 kN  "
                    "╬tT╬\\1╬r = 10.00 kN\n") +
                  kPurple +
                  cp850("I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = -0.50 kNm kann nicht aufgenommen werden "
                        "(n╬\\x╬r╬/.╬rn╬\\z╬r < 2) !") +
                  kColourOff + "\n");
}

TEST_F(ContactPointGroup, TwoBoltsTurnAboutThePointBetweenThem) {
    // Bolts at z 40 and 160 in the column of the contact point (z_0 = 100):
    // I_p' = 2·60² = 7200 mm², M' = 10000·50 = 500 000 N mm,
    // T_y = ∓(500000/7200)·(z - 100) = ±4166.7 N (the upper bolt +), T_z = 5000 N,
    // T = (4166.7² + 5000²)^½ = 6508.5 N.
    const double y[] = {0.0, 0.0}, z[] = {40.0, 160.0};
    double T_y = 0, T_z = 0, M = 1;
    const double upper = Bolt_Group_About_Contact_Point(2, y, z, 0, &T_y, 0, 10000, 50, 100, 0, 100, &T_z, &M, nullptr, 0);
    EXPECT_NEAR(T_y, 4166.67, 0.01);
    EXPECT_NEAR(T_z, 5000.0, 1e-9);
    EXPECT_NEAR(upper, 6508.55, 0.01);
    EXPECT_EQ(M, 0.0);
    Bolt_Group_About_Contact_Point(2, y, z, 1, &T_y, 0, 10000, 50, 100, 0, 100, &T_z, &M, nullptr, 0);
    EXPECT_NEAR(T_y, -4166.67, 0.01);

    // A negative index gives the largest resultant and prints the maximum line.
    const std::string bytes = Printed([&](FILE* list) {
        EXPECT_NEAR(Bolt_Group_About_Contact_Point(2, y, z, -1, &T_y, 0, 10000, 50, 100, 0, 100, &T_z, nullptr, list,
                                                   kContactGroupHeader),
                    6508.55, 0.01);
    });
    EXPECT_EQ(T_y, 0.0);
    EXPECT_EQ(T_z, 0.0);
    EXPECT_EQ(Text_Lines(bytes),
              cp850("Querschnittsfläche bzgl. Kontaktpunkt  A' = n╬\\x╬r╬/.╬rn╬\\z╬r = 2,  polares Trägheitsmoment "
                    "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = 72.00 cm²\n"
                    "Kontaktpunkt  y╬\\0╬r = 0.0 mm,  z╬\\0╬r = 100.0 mm;  y╬\\i╬r' = y╬\\i╬r - y╬\\0╬r,  "
                    "z╬\\i╬r' = z╬\\i╬r - z╬\\0╬r\n"
                    "Schwerpunktskoordinaten bzgl. Kontaktpunkt  y╬\\s╬r' = 0.0 mm,  z╬\\s╬r' = 0.0 mm\n"
                    "Schnittgrößen im Schwerpunkt  V╬\\y╬r' = 0.0 kN,  V╬\\z╬r' = 10.0 kN,  M╬\\x╬r' = V╬\\z╬r'╬/.╬re╬\\y╬r = "
                    "0.50 kNm,  e╬\\y╬r = 50.0 mm\n"
                    "Beanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'╬/.╬rz╬\\i╬r',  T╬\\z,i╬r╬r = "
                    "V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'╬/.╬ry╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + "
                    "T╬\\z,i╬r²)╬/1/2╬r\n"
                    "Maximale Beanspruchung  T╬\\max╬r = 6.51 kN\n"));
}

TEST_F(ContactPointGroup, WithoutMomentEveryBoltTakesItsShare) {
    // Load at the contact point: M' = 0, each of two bolts takes V/2 both ways.
    const double y[] = {-30.0, 30.0}, z[] = {50.0, 50.0};
    double T_y = 0, T_z = 0;
    const std::string bytes = Printed([&](FILE* list) {
        Bolt_Group_About_Contact_Point(2, y, z, 1, &T_y, 0.0, 8000, 0, 50, 0, 50, &T_z, nullptr, list, 0);
    });
    EXPECT_DOUBLE_EQ(T_y, 0.0);
    EXPECT_DOUBLE_EQ(T_z, 4000.0);
    EXPECT_EQ(Text_Lines(bytes),
              cp850("Schraube 2: ╬ty╬\\2╬r' = 30.0 mm ╬tz╬\\2╬r' = 0.0 mm ╬tT╬\\2╬r = T╬\\z,2╬r = 4.00 kN\n"));
}

// The group's lines recompute from what they print. Two bolts in one column
// at y = 53.5 mm, z = 40 and 110 mm, the contact point at the lower edge of a
// 150 mm plate (y_0 = 53.5, z_0 = 150), V_z = 30 kN at y_V = 117.8 mm:
//   y_i' = 0, z_1' = 40 - 150 = -110, z_2' = 110 - 150 = -40 mm
//   I_p' = Σy_i'² + Σz_i'² = 110² + 40² = 13 700 mm² = 137.00 cm²
//   M_x' = 30 kN · (117.8 - 53.5) mm = 1.93 kNm
//   T_y,1 = 0 - 1 929 000/13 700 · (-110) = 15 488 N, T_z,1 = 30/2 + 0 = 15.00 kN,
//   T_1 = (15.488² + 15²)^½ = 21.56 kN; T_y,2 = 140.80 · 40 = 5.63 kN, T_2 = 16.02 kN.
TEST_F(ContactPointGroup, TheBoltLinesPrintTheCoordinatesTheirForcesFollowFrom) {
    const double y[] = {53.5, 53.5}, z[] = {40.0, 110.0};
    const std::string bytes = Printed([&](FILE* list) {
        for (int i = 0; i < 2; ++i) {
            double T_y = 0.0, T_z = 0.0;
            Bolt_Group_About_Contact_Point(2, y, z, i, &T_y, 0.0, 30000.0, 117.8, 0.0, 53.5, 150.0, &T_z, nullptr, list,
                                           i == 0 ? kContactGroupHeader : 0);
        }
    });
    const std::string text = Text_Lines(bytes);
    EXPECT_NE(text.find(cp850("I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = 137.00 cm²\n")), std::string::npos) << text;
    EXPECT_NE(text.find(cp850("Kontaktpunkt  y╬\\0╬r = 53.5 mm,  z╬\\0╬r = 150.0 mm;")), std::string::npos) << text;
    EXPECT_NE(text.find(cp850("Schraube 1: ╬ty╬\\1╬r' = 0.0 mm ╬tz╬\\1╬r' = -110.0 mm ╬tT╬\\y,1╬r = 15.49 kN  "
                              "╬tT╬\\z,1╬r = 15.00 kN  ╬tT╬\\1╬r = 21.56 kN\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("Schraube 2: ╬ty╬\\2╬r' = 0.0 mm ╬tz╬\\2╬r' = -40.0 mm ╬tT╬\\y,2╬r = 5.63 kN  "
                              "╬tT╬\\z,2╬r = 15.00 kN  ╬tT╬\\2╬r = 16.02 kN\n")),
              std::string::npos)
        << text;
}

// ---- contact pressure ---------------------------------------------------------

class ContactPressure : public SideCheckTest {
protected:
    SideCheck c;
    ListCapture cap;

    // The cleats of the fixture with the angle's thicknesses 10/10, the bolts
    // in the column y_0 and the shear force 50 from it towards the web.
    void Prepare(int rows, double radius, double gap) {
        Cleats();
        right->cleat.rolled = radius > 0.0 ? 1 : 0;
        right->cleat.r_o = radius;
        right->s = gap;
        if (rows == 1) right->n_z_ht = 1;
        c.rec = rec.get();
        c.side = right;
        c.comb = &comb;
        c.list = cap.stream();
        c.level = 2;
        c.inter = 1;
        ASSERT_TRUE(Choose_Side_Element(&c));
        Derive_Side_Geometry(&c);
        c.V = 50000.0;
        c.y_V = c.y_0 - 50.0;
    }
    std::vector<std::string> Printed_Lines() {
        VuzWrt_EndText(cap.stream());
        return Lines(cap.bytes());
    }
};

TEST_F(ContactPressure, AGapWiderThanTheHeelLeavesNoContactArea) {
    // One row, α = 45°: b_D = 10 + 10/tan 45° + 12·(2 - √2) - 30 = 10 + 10 + 7.03 - 30 = -2.97 mm.
    Prepare(1, 12.0, 30.0);
    c.level = 1, c.inter = 0;
    Check_Contact_Pressure(&c);
    EXPECT_EQ(c.contact, 0);
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("╬_Kontaktpressung\n"
                    "Breite der Kontaktfläche b╬\\D╬r = t╬\\2╬r+t╬\\1╬r/tan(║)+r╬/.╬r(1-1/sin(║)+1/tan(║))-s = "
                    "10.00+10.00+7.03-30.00 = -2.97 mm ¾ 0\n"
                    "  ê  ohne Kontaktpressung  (║ = 45°)\n"));
}

TEST_F(ContactPressure, AGivenHeightCarriesTheCompression) {
    // Two rows, α = 60°: b_D = 10 + 10/√3 - 5 = 10.77 mm. Bolts at z 50 and
    // 130, contact point at h/2 = 10: I_p' = 40² + 120² = 16000 mm²,
    // M' = 50000·(-50) = -2.5·10⁶ N mm, T_y = 156.25·(z - 10) = 6250 and 18750 N,
    // D = 25.00 kN, A_D = 10.7735·20 = 215.47 mm², U_D = 25000 / (235·215.47) = 0.494
    // (A_D to four digits: 25.00/(2.15·23.5) would give 0.495).
    Prepare(2, 0.0, 5.0);
    right->e_z_ht[1] = 80.0;
    Derive_Side_Geometry(&c);
    c.y_V = c.y_0 - 50.0;
    rec->contact_height = 20.0;
    Check_Contact_Pressure(&c);
    EXPECT_EQ(c.contact, 1);
    EXPECT_DOUBLE_EQ(c.h_D, 20.0);
    const std::vector<std::string> lines = Printed_Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], cp850("╬_Kontaktpressung\n"));
    EXPECT_EQ(lines[1], cp850("Abmessungen der Kontaktfläche b╬\\D╬r = 10.8 mm, h╬\\D╬r = 20.0 mm,  "
                              "A╬\\D╬r = b╬\\D╬r╬/.╬rh╬\\D╬r = 2.155 cm²\n"));
    EXPECT_EQ(lines[2], cp850("  mit b╬\\D╬r = t╬\\2╬r + t╬\\1╬r/tan(║) + r╬/.╬r(1-1/sin(║)+1/tan(║)) - s = 10.00 + "
                              "5.77 + 0.00 - 5.00 = 10.77 mm (║ = 60°)\n"));
    EXPECT_EQ(lines[3], cp850("Druckkraft in der Kontaktfläche D = ▓T╬\\y,i╬r = 6.25+18.75 = 25.00 kN\n"));
    EXPECT_EQ(lines[4], std::string(cp850("Kontrolle: D / (A╬\\D╬r╬/.╬rf╬\\yd╬r) = 25.00 / (2.155╬/.╬r23.5) = 0.494  <  1  ")) +
                            Mark_Ok() + cp850("╬r  ê  Kontaktpressung vorhanden\n"));
}

TEST_F(ContactPressure, WithoutCompressionTheSearchStopsAtOnce) {
    // A lateral force of 1000 kN against the heel outweighs the pull of the
    // turning bolts: Σ T_y = V_y + ... < 0 at h = 0.1, no compression. And
    // without a vertical force nothing turns the group against the heel.
    for (double V : {50000.0, 0.0}) {
        SCOPED_TRACE(V);
        Prepare(2, 0.0, 5.0);
        c.V = V;
        c.V_y = V > 0.0 ? -1.0e6 : 50000.0;
        Check_Contact_Pressure(&c);
        EXPECT_EQ(c.contact, 0);
        EXPECT_DOUBLE_EQ(c.h_D, 0.1);
        EXPECT_TRUE(Has_Line(Printed_Lines(), cp850("  ê  ohne Kontaktpressung\n")));
        cap.clear();
    }
}

// Where the moment turns (uplift, or a load beyond the bolt column) the heel
// presses at the bottom edge, and the bolts pull about a contact point there.
// The case above under uplift: V = -50 kN, contact height 20 at the bottom of
// the 200 mm leg, z_0 = 200 - 10 = 190; I_p' = 140² + 60² = 23200 mm²,
// M' = -50000·(-50) = 2.5·10⁶ N mm, T_y = -M'/I_p'·(z - z_0) = 107.759·(190 - z)
// = 15086.2 N (z 50) and 6465.5 N (z 130), D = 21551.7 N;
// A_D = 10.7735·20 = 215.47 mm², U_D = 21551.7 / (235·215.47) = 0.426.
TEST_F(ContactPressure, WhereTheMomentTurnsTheContactLiesAtTheOtherEdge) {
    Prepare(2, 0.0, 5.0);
    right->e_z_ht[1] = 80.0;
    Derive_Side_Geometry(&c);
    c.V = -50000.0;
    c.y_V = c.y_0 - 50.0;
    rec->contact_height = 20.0;
    EXPECT_TRUE(Contact_At_Bottom(&c));
    EXPECT_DOUBLE_EQ(Contact_Point_z(&c, 20.0), 190.0);
    Check_Contact_Pressure(&c);
    EXPECT_EQ(c.contact, 1);
    const ContactState st = Contact_Evaluate(&c, Contact_Width(&c), 235.0, 20.0);
    EXPECT_NEAR(st.D, 2.5e6 / 23200.0 * (140.0 + 60.0), 1e-6);
    const std::vector<std::string> lines = Printed_Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], cp850("Abmessungen der Kontaktfläche b╬\\D╬r = 10.8 mm, h╬\\D╬r = 20.0 mm am unteren Rand,  "
                              "A╬\\D╬r = b╬\\D╬r╬/.╬rh╬\\D╬r = 2.155 cm²\n"));
    EXPECT_EQ(lines[3], cp850("Druckkraft in der Kontaktfläche D = ▓T╬\\y,i╬r = 15.09+6.47 = 21.55 kN\n"));
    EXPECT_EQ(lines[4], std::string(cp850("Kontrolle: D / (A╬\\D╬r╬/.╬rf╬\\yd╬r) = 21.55 / (2.155╬/.╬r23.5) = 0.426  <  1  ")) +
                            Mark_Ok() + cp850("╬r  ê  Kontaktpressung vorhanden\n"));

    // The bolt checks take the forces about the same point: T_y,1 = 15.09 kN,
    // T_z = V/2 + M'/I_p'·(y - y_0) = -25 kN (one column at y_0).
    double T_y = 0.0, T_z = 0.0;
    Side_Bolt_Force_Vertical(&c, 0, &T_y, &T_z);
    EXPECT_NEAR(T_y, 15086.2, 0.1);
    EXPECT_NEAR(T_z, -25000.0, 0.1);

    // Downwards, a load beyond the bolt column turns the group the same way.
    c.V = 50000.0;
    c.y_V = c.y_0 + 50.0;
    EXPECT_TRUE(Contact_At_Bottom(&c));
    c.y_V = c.y_0 - 50.0;
    EXPECT_FALSE(Contact_At_Bottom(&c));
}

TEST_F(ContactPressure, AnAreaUpToTheElementHeightThatCannotCarryGivesNoContact) {
    // Both bolts low (z 150, 190) and 2000 kN: at h = 200 mm,
    // D ≈ 2·10⁶·50·140/10600 = 1.32 MN against 235·10.77·200 = 0.51 MN.
    Prepare(2, 0.0, 5.0);
    right->e_z_ht[0] = 150.0, right->e_z_ht[1] = 40.0;
    Derive_Side_Geometry(&c);
    c.V = 2.0e6;
    c.y_V = c.y_0 - 50.0;
    Check_Contact_Pressure(&c);
    EXPECT_EQ(c.contact, 0);
    EXPECT_GE(c.h_D, 200.0 - 1e-9);
    const std::vector<std::string> lines = Printed_Lines();
    // The fallback without contact pressure is a note, not a failure.
    const std::string tail = std::string("  >  1  ") + Mark_Note() + cp850("╬r  ê  ohne Kontaktpressung\n");
    ASSERT_FALSE(lines.empty());
    const std::string& last = lines.back();
    ASSERT_GE(last.size(), tail.size());
    EXPECT_EQ(last.substr(last.size() - tail.size()), tail);
}

TEST_F(ContactPressure, AHeightOutsideTheElementIsSearched) {
    // The search of the same case ends at the first height with U_D ≤ 1.001:
    // D = 24.0 kN there, so h = 24034 / (235·10.77) = 9.49 mm, to the step 9.5 mm.
    for (double given : {0.0, 0.01, 200.0, 250.0}) {
        SCOPED_TRACE(given);
        Prepare(2, 0.0, 5.0);
        right->e_z_ht[1] = 80.0;
        Derive_Side_Geometry(&c);
        c.y_V = c.y_0 - 50.0;
        c.list = nullptr;
        rec->contact_height = given;
        Check_Contact_Pressure(&c);
        EXPECT_EQ(c.contact, 1);
        const ContactWidth w = Contact_Width(&c);
        const ContactState at = Contact_Evaluate(&c, w, 235.0, c.h_D);
        // The height where the pressure D reaches f_y over b_D:
        // h = D / (235 · b_D) = 24034 / (235 · 10.77) = 9.49 mm, and the
        // search's next step of 0.1 mm is 9.5 mm.
        EXPECT_NEAR(w.b_D, 10.77, 0.005);
        EXPECT_NEAR(at.D, 24034.0, 1.0);
        EXPECT_NEAR(c.h_D, 9.5, 1e-9);
        const ContactState before = Contact_Evaluate(&c, w, 235.0, c.h_D - 0.1);
        EXPECT_LE(at.U_D, 1.001);
        EXPECT_GT(before.U_D, 1.001);
    }
}

}  // namespace
