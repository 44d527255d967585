// Ribs and brackets welded into an H section: geometry, forces per rib, the
// plate sections and the welds, against values worked out by hand
// (EN 1993-1-1, 6.2.3/6.2.4; EN 1993-1-8, 4.5.3.3), the verdict of a
// utilisation just above 1, the share passed by contact, and the geometry
// that leaves nothing to check.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "classify/rib_bracket_check.h"
#include "listout/report_markup.h"
#include "material/material_test_support.h"
#include "section/section_check.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RibBracket : public ::testing::Test {
protected:
    AnnexScope annex;
    SectionRecord member;
    PlateRecord plate;
    ListCapture cap;

    void SetUp() override {
        // A rolled H section 300 × 300, t_w 11, t_f 19, r 27, S235:
        // HWD = (300 − 11)/2 = 144.5, clear height 300 − 2·19 = 262,
        // d_w = 262 − 2·27 = 208.
        Init_Section_Record(&member);
        member.kind = 0;
        member.type = 5;
        member.h = 300;
        member.t_w = 11;
        member.b_fo = member.b_fu = 300;
        member.t_fo = member.t_fu = 19;
        member.rolled = 1;
        member.r_o = member.r_u = 27;
        member.material.index = 0;
        ASSERT_EQ(Check_Section_Description(&member, nullptr, 0, ""), 0);
        Init_Plate(&plate);
        plate.material.index = 0;
        plate.t = 15;
        ASSERT_EQ(Check_Plate(&plate, nullptr, 0, 65, ""), 0);
    }
    void TearDown() override { Release_Section_Record(&member); }

    std::string Lines() {
        VuzWrt_EndText(cap.stream());
        const std::string text = Text_Lines(cap.bytes());
        cap.clear();
        return text;
    }
    int Rib(int kind, int method, double F, int n, double contact, int level, double* U, double* share = nullptr) {
        return Check_Rib_Connection(&member, kind, 1, method, F, n, &plate, 0.0, 5.0, 5.0, contact, 0.0, 1.0, 1.25,
                                    U, share, cap.stream(), level);
    }
};

TEST_F(RibBracket, ThreeSidedRibsOfARolledSectionCarryTheirShareOfTheForce) {
    // F 400 kN on two ribs of full width and height, snipe 1.5·27 = 40.5:
    //   b_1 = 144.5 − 40.5 = 104.0, e_F = 144.5 − 52 = 92.5,
    //   l_1 = 262 − 81 = 181, e_H = 262 (three-sided),
    //   F_1 = 400/2 · (300 − 54 − 11)/300 = 156.67 kN, web share 400 − 313.33 = 86.67 kN,
    //   H = 156.67 · 92.5/262 = 55.31 kN.
    // Flange section (F_1² + 3H²)^½ = 183.64 kN against N_c,Rd = 104·15·235 = 366.60 kN.
    // Simplified welds, f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm², a 5:
    //   F_w,Rd = 1039.23 kN/m; web 156 666.7/(2·181) = 432.78 kN/m,
    //   flange (156.67² + 55.31²)^½/(2·104) = 798.77 kN/m.
    double U = -1, share = -1;
    EXPECT_EQ(Rib(kRibContactCompression, 0, 400000, 2, 0.0, 1, &U, &share), 0);
    const std::string text = Lines();
    EXPECT_NEAR(share, 86666.67, 0.01);
    EXPECT_TRUE(Has(text, cp850("F = 0.5╬/.╬rF╬\\c,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = 156.67 kN,  "
                                "H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 55.31 kN\n")))
        << text;
    EXPECT_TRUE(Has(text, cp850("Steglastanteil F╬\\c,Ed╬r-2╬/.╬rF = 86.67 kN\n")));
    EXPECT_TRUE(Has(text, cp850("Bemessungsgröße:  F╬\\Ed╬r = (F² + 3╬/.╬rH²)╬/1/2╬r = 183.64 kN\n")));
    EXPECT_TRUE(Has(text, cp850("F╬\\Ed╬r = 183.64 kN  <  F╬\\Rd╬r = 366.60 kN  ⇒  U = 0.501  <  1  ") +
                              std::string(Mark_Ok()) + "\n"))
        << text;
    EXPECT_TRUE(Has(text, cp850("Bemessungsgröße:  F╬\\Ed╬r = F / (2╬/.╬rl╬\\1╬r) = 432.78 kN/m,  l╬\\1╬r = 181.0 mm\n")));
    EXPECT_TRUE(Has(text, cp850("Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2╬/.╬rb╬\\1╬r) = 798.77 kN/m,  "
                                "b╬\\1╬r = 104.0 mm\n")));
    EXPECT_TRUE(Has(text, cp850("F╬\\Ed╬r = 798.77 kN/m  <  F╬\\Rd╬r = 1039.23 kN/m  ⇒  U = 0.769")));
    EXPECT_NEAR(U, 798.769 / 1039.230, 1e-4);

    // The detailed level adds the dimensions.
    EXPECT_EQ(Rib(kRibContactCompression, 0, 400000, 2, 0.0, 2, &U), 0);
    const std::string detailed = Lines();
    EXPECT_TRUE(Has(detailed, cp850("b╬\\R╬r = 144.5 mm (maximale Breite),  b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 104.0 mm,  "
                                    "e╬\\F╬r = b╬\\R╬r-0.5╬/.╬rb╬\\1╬r = 92.5 mm  mit  r╬\\R╬r = 40.5 mm\n")))
        << detailed;
    EXPECT_TRUE(Has(detailed, cp850("dreiseitiger Rippenanschluss:\nl╬\\R╬r = h-2╬/.╬rt╬\\f╬r = 262.0 mm,  "
                                    "l╬\\1╬r = l╬\\R╬r-2╬/.╬rr╬\\R╬r = 181.0 mm,  e╬\\H╬r = l╬\\R╬r = 262.0 mm,  "
                                    "t╬\\R╬r = 15.0 mm\n")));
    EXPECT_TRUE(Has(detailed, cp850("Die Schweißnähte werden mit dem vereinfachten Verfahren nachgewiesen.\n")));
}

TEST_F(RibBracket, ContactTakesItsShareOffTheWeldsOnly) {
    // Contact share 0.25: every weld force × 0.75; the web weld's design
    // line keeps 432.78, its verdict compares 0.75·432.78 = 324.59 kN/m.
    double U = -1;
    EXPECT_EQ(Rib(kRibContactCompression, 0, 400000, 2, 0.25, 1, &U), 0);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, cp850("25% Spannungsabtrag über Druckkontakt\n"))) << text;
    EXPECT_TRUE(Has(text, cp850("= 432.78 kN/m,  l╬\\1╬r = 181.0 mm\n")));
    EXPECT_TRUE(Has(text, cp850("F╬\\Ed╬r = 324.59 kN/m  <  F╬\\Rd╬r = 1039.23 kN/m")));
    // The section still carries the whole force: 183.64 kN.
    EXPECT_TRUE(Has(text, cp850("F╬\\Ed╬r = 183.64 kN  <")));
    // Another load kind ignores the share.
    EXPECT_EQ(Rib(2, 0, 400000, 2, 0.25, 1, &U), 0);
    EXPECT_FALSE(Has(Lines(), "Druckkontakt"));
}

TEST_F(RibBracket, DirectionalWeldsGetTheirForcesPerUnitLength) {
    // Flange: F_Ed(σ⊥) = 156 666.7/(2·104) = 753.21 kN/m, F_Ed(τ∥) = 55 311.7/208 = 265.92 kN/m.
    double U = -1;
    EXPECT_EQ(Rib(kRibContactCompression, 1, 400000, 2, 0.0, 1, &U), 0);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, cp850("Bemessungsgrößen:  F╬\\Ed╬r(σ╬\\s╬r) = F / (2╬/.╬rb╬\\1╬r) = 753.21 kN/m,  "
                                "F╬\\Ed╬r(τ╬\\p╬r) = H / (2╬/.╬rb╬\\1╬r) = 265.92 kN/m,  b╬\\1╬r = 104.0 mm\n")))
        << text;
    EXPECT_TRUE(Has(text, cp850("Bemessungsgröße:  F╬\\Ed╬r(τ╬\\p╬r) = F / (2╬/.╬rl╬\\1╬r) = 432.78 kN/m")));
    EXPECT_GT(U, 0.5);
    EXPECT_LT(U, 1.0);
}

TEST_F(RibBracket, ATwoSidedRibAndTheTensionRib) {
    // A rib 200 long (shorter than 262): two-sided, l_1 = 200 − 40.5 = 159.5,
    // e_H = 200 − 159.5/3 = 146.83; tension skips the stiffener class.
    plate.l = 200;
    double U = -1;
    EXPECT_EQ(Rib(kRibTension, 0, 400000, 2, 0.0, 2, &U), 0);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, cp850("zweiseitiger Rippenanschluss:\nl╬\\R╬r = l╬\\st╬r = 200.0 mm,  "
                                "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = 159.5 mm,  e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = 146.8 mm,  ")))
        << text;
    EXPECT_TRUE(Has(text, cp850("F = 0.5╬/.╬rF╬\\t,Ed╬r")));
    EXPECT_FALSE(Has(text, "Q-Klasse"));
    EXPECT_TRUE(Has(text, cp850("Bemessungsgröße:  F╬\\Ed╬r = (H² + 3╬/.╬rF²)╬/1/2╬r")));
}

TEST_F(RibBracket, GeometryThatLeavesNoLengthIsRefusedBeforeAnyCheck) {
    struct Case {
        const char* what;
        int n;
        double snipe_r;  // r of the member: the snipe 1.5 r
    } cases[] = {
        {"no rib", 0, 27},
        {"negative count", -2, 27},
        {"snipe over the whole width", 2, 100},  // 1.5·100 = 150 > b_R 144.5: b_1 < 0
    };
    for (const Case& c : cases) {
        member.r_u = c.snipe_r;
        double U = -1, share = -1;
        EXPECT_EQ(Rib(kRibContactCompression, 0, 400000, c.n, 0.0, 1, &U, &share), 1) << c.what;
        EXPECT_EQ(U, 0.0) << c.what;
        EXPECT_EQ(Lines(), "Fehler in den Geometriedaten\n") << c.what;
    }
}

TEST_F(RibBracket, BracketWeldsCarryTheFlangeShareOfARolledSection) {
    // F 300 kN, b_k 200, fillet flange welds: F_w = 300·235/300 = 235 kN;
    // flange 0.5·235 000/200 = 587.50 kN/m; web 235 000/(2·208) = 564.90 kN/m;
    // the plate in tension keeps 300 kN: N_t,Rd = 200·15·235 = 705.00 kN, U = 0.426.
    plate.b = 200;
    double U = -1;
    EXPECT_EQ(Check_Bracket(&member, 0, 0, 300000, &plate, 0, 5.0, 5.0, 0.0, 1.0, 1.25, &U, cap.stream(), 1), 0);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, cp850("F╬\\Ed╬r = 300.00 kN  <  F╬\\Rd╬r = 705.00 kN  ⇒  U = 0.426  <  1"))) << text;
    EXPECT_TRUE(Has(text, cp850("Bemessungsgröße:  F╬\\Ed╬r = 0.5╬/.╬rF / b╬\\z╬r = 587.50 kN/m,  F = 235.00 kN\n")));
    EXPECT_TRUE(Has(text, cp850("Bemessungsgröße:  F╬\\Ed╬r = F / (2╬/.╬rd╬\\w╬r) = 564.90 kN/m,  F = 235.00 kN\n")));
    EXPECT_NEAR(U, 587.5 / 1039.2305, 1e-4);

    // A butt weld at the flange carries the whole F over b_k: 1500.00 kN/m.
    EXPECT_EQ(Check_Bracket(&member, 0, 0, 300000, &plate, 1, 5.0, 0.0, 0.0, 1.0, 1.25, &U, cap.stream(), 1), 0);
    EXPECT_TRUE(Has(Lines(), cp850("F╬\\Ed╬r = F / b╬\\z╬r = 1500.00 kN/m,  F = 300.00 kN\n")));
}

TEST_F(RibBracket, AUtilisationJustAboveOneCountsAsOne) {
    // The bracket plate in tension, N_t,Rd = 705 kN, no welds: 1.0005 · 705 =
    // 705.35 kN prints above it and passes by the band, which the line names.
    plate.b = 200;
    struct Case {
        double factor;
        std::string verdict;
        double U;
    } cases[] = {
        {1.0005, cp850("U = 1.000  ≤  1  (0.1% Toleranz)  ") + std::string(Mark_Ok()), 1.0},
        {1.001, cp850("U = 1.001  >  1  ") + std::string(Mark_Not_Ok()), 1.001},
    };
    for (const Case& c : cases) {
        double U = -1;
        EXPECT_EQ(Check_Bracket(&member, 0, 0, c.factor * 705000, &plate, 0, 0.0, 0.0, 0.0, 1.0, 1.25, &U,
                                cap.stream(), 1),
                  0);
        EXPECT_TRUE(Has(Lines(), c.verdict)) << c.factor;
        EXPECT_NEAR(U, c.U, 1e-9);
    }
}

TEST_F(RibBracket, NoForceGivesNoUtilisationAndAClass4BracketNoVerdict) {
    plate.b = 200;
    double U = -1;
    EXPECT_EQ(Check_Bracket(&member, 0, 0, 0.0, &plate, 0, 0.0, 0.0, 0.0, 1.0, 1.25, &U, cap.stream(), 1), 0);
    EXPECT_EQ(U, 0.0);
    EXPECT_FALSE(Has(Lines(), "U ="));

    // 200 × 5 in compression: c/t = 40 > 14ε, class 4. The gross width
    // would overstate it: no utilisation, result 1; the welds still checked.
    plate.t = 5;
    EXPECT_EQ(Check_Bracket(&member, 1, 0, 100000, &plate, 0, 5.0, 5.0, 0.0, 1.0, 1.25, &U, cap.stream(), 1), 1);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, "Hinweis: Drucksteife in Querschnittsklasse 4 " + kErrorMark + "\n")) << text;
    EXPECT_FALSE(Has(text, cp850(" kN  ⇒  U")));
    EXPECT_TRUE(Has(text, cp850(" kN/m  ⇒  U")));
    EXPECT_GT(U, 0.0);

    // No section values: nothing to check.
    member.d_w = 0;
    EXPECT_EQ(Check_Bracket(&member, 0, 0, 100000, &plate, 0, 5.0, 5.0, 0.0, 1.0, 1.25, &U, cap.stream(), 1), 1);
    EXPECT_EQ(Lines(), "Fehler in den Geometriedaten\n");
}

}  // namespace
