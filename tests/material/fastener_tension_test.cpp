// Tension resistance (EN 1993-1-8, Table 3.4), design preload and
// elongation length of a single fastener.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "material/fastener_tension.h"
#include "material_test_support.h"
#include "support/list_capture.h"

namespace {

class Tension : public ::testing::Test {
protected:
    void SetUp() override { Init_Fastener_Checked(&bolt); }  // M20 10.9, A_s 245, preloaded
    AnnexScope annex;
    FastenerRecord bolt;
};

TEST_F(Tension, BoltsAndTheirDesignPreload) {
    struct Case { const char* what; int slip; double preload_given; double gamma_M7; int rupture; double want; };
    const Case cases[] = {
        // 0.9 · 1000 · 245 / 1.25 = 176 400 N
        {"plain", 0, 0, 1.1, 0, 176400.0},
        // Against rupture the bolt keeps k_2 (EN 1993-1-8 Table 3.4 has no
        // other value): 0.9 · 1000 · 245 / 1.25 = 176 400 N
        {"rupture", 0, 0, 1.1, 1, 176400.0},
        // F_p,Cd = 0.7 · 1000 · 245 / 1.1 = 155 909.1 N < 176 400 N
        {"slip resistant, full preload", 1, 0, 1.1, 0, 155909.1},
        // 100 000 / 1.1 = 90 909.1 N
        {"slip resistant, given preload", 1, 100000, 1.1, 0, 90909.1},
        {"no gamma_M7: no preload limit", 1, 0, 0.0, 0, 176400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bolt.slip_resistant = c.slip;
        bolt.preload_given = c.preload_given;
        EXPECT_NEAR(Fastener_Tension_Resistance(&bolt, c.rupture, 1.25, c.gamma_M7, nullptr, 0), c.want, 0.05);
    }
    EXPECT_EQ(Fastener_Tension_Resistance(&bolt, 0, 0.0005, 1.1, nullptr, 0), 0.0);
    bolt.countersunk = 1;
    bolt.slip_resistant = 0;
    // 0.63 · 1000 · 245 / 1.25 = 123 480 N
    EXPECT_NEAR(Fastener_Tension_Resistance(&bolt, 0, 1.25, 1.1, nullptr, 0), 123480.0, 1e-6);
}

// A_0 = π/4 · 21² = 346.36 mm²; 0.6 · 370 · 346.36 / 1.25 = 61 513.6 N;
// countersunk 0.42 · 370 · 346.36 / 1.25 = 43 059.5 N.
TEST_F(Tension, Rivets) {
    FastenerRecord rivet;
    Init_Fastener(&rivet);
    rivet.kind = kFastenerRivet;
    rivet.d0 = 21;
    rivet.material.fu = 370;
    EXPECT_NEAR(Fastener_Tension_Resistance(&rivet, 0, 1.25, 1.1, nullptr, 0), 61513.6, 0.05);
    rivet.countersunk = 1;
    EXPECT_NEAR(Fastener_Tension_Resistance(&rivet, 0, 1.25, 1.1, nullptr, 0), 43059.5, 0.05);
    ListCapture cap;
    Fastener_Tension_Resistance(&rivet, 0, 1.0, 1.1, cap.stream(), 2);
    VuzWrt_Printf(cap.stream(), "\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("F╬\\t,Rk╬r = 0.7╬/.╬r0.6╬/.╬rf╬\\ur╬r╬/.╬rA╬\\0╬r = 53.82 kN (Senkniet),  f╬\\ur╬r = 370.0 N/mm²,"
                    "  A╬\\0╬r = 346.4 mm²\n"));
}

TEST_F(Tension, PrintedFormulas) {
    ListCapture cap;
    Fastener_Tension_Resistance(&bolt, 0, 1.25, 1.1, cap.stream(), 0);
    VuzWrt_Printf(cap.stream(), "\n");
    Fastener_Tension_Resistance(&bolt, 0, 1.25, 1.1, cap.stream(), 2);
    VuzWrt_Printf(cap.stream(), "\n");
    Fastener_Tension_Resistance(&bolt, 0, 1.0, 1.1, cap.stream(), 1);  // characteristic value
    VuzWrt_Printf(cap.stream(), "\n");
    bolt.slip_resistant = 1;
    Fastener_Tension_Resistance(&bolt, 0, 1.25, 1.1, cap.stream(), 2);
    VuzWrt_Printf(cap.stream(), "\n");
    bolt.preload_given = 100000;
    Fastener_Tension_Resistance(&bolt, 0, 1.25, 1.1, cap.stream(), 1);
    VuzWrt_Printf(cap.stream(), "\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("F╬\\t,Rd╬r = 176.40 kN\n"
                    "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90,"
                    "  f╬\\ub╬r = 1000.0 N/mm²\n"
                    "F╬\\t,Rk╬r = k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 220.50 kN,  k╬\\2╬r = 0.90\n"
                    "F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / γ╬\\M7╬r = 155.9 kN,"
                    "  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²\n"
                    "F╬\\t,Rd╬r = F╬\\p,Cd╬r = F╬\\p,C╬r / γ╬\\M7╬r = 90.9 kN\n"));
}

// The ECCS tension checks take the bolt against rupture with γ_Mu = 1.1; the
// bolt keeps k_2 there: 0.9 · 1000 · 245 / 1.1 = 200 454.5 N (M20 10.9).
TEST_F(Tension, AgainstRuptureTheBoltKeepsK2) {
    EXPECT_NEAR(Fastener_Tension_Resistance(&bolt, 1, 1.1, 0.0, nullptr, 0), 200454.5, 0.05);
    ListCapture cap;
    Fastener_Tension_Resistance(&bolt, 1, 1.1, 0.0, cap.stream(), 2);
    VuzWrt_Printf(cap.stream(), "\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 200.45 kN,  k╬\\2╬r = 0.90"
                    " (Bruchversagen),  f╬\\ub╬r = 1000.0 N/mm²\n"));
    bolt.countersunk = 1;  // 0.63 · 1000 · 245 / 1.1 = 140 318.2 N
    EXPECT_NEAR(Fastener_Tension_Resistance(&bolt, 1, 1.1, 0.0, nullptr, 0), 140318.2, 0.05);
}

TEST_F(Tension, PreloadForces) {
    // 0.7 · 900 · 245 = 154 350 N; half of it against loosening: 77 175 N
    EXPECT_NEAR(Regular_Preload_Force(900, 245, nullptr, 0), 154350, 1e-6);
    EXPECT_NEAR(Preload_Against_Loosening(900, 245, nullptr, 0), 77175, 1e-6);
    EXPECT_NEAR(Preload_Force(1000, 245, 0.0, nullptr, 0), 171500, 1e-6);
    ListCapture cap;
    Preload_Against_Loosening(640, 157, cap.stream(), 1);  // M16 8.8: 0.5 · 0.7 · 640 · 157 = 35 168 N
    VuzWrt_Printf(cap.stream(), "\n");
    Preload_Force(1000, 245, 0.0, cap.stream(), 0);
    VuzWrt_Printf(cap.stream(), "\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("0.5╬/.╬rF╬\\p,C╬r* = 35.2 kN\n  F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 70.3 kN\n"
                    "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN\n"));
}

TEST_F(Tension, ElongationLength) {
    bolt.preloaded = 0;
    Check_Fastener(&bolt, nullptr, 0);
    bolt.washer_sides = 1;
    // 30 + 3.0 + (12.5 + 19.0)/2 = 48.75 mm; two washers 51.75 mm
    EXPECT_DOUBLE_EQ(Bolt_Elongation_Length(&bolt, 30, nullptr, 0), 48.75);
    bolt.washer_sides = 2;
    EXPECT_DOUBLE_EQ(Bolt_Elongation_Length(&bolt, 30, nullptr, 0), 51.75);
    ListCapture cap;
    Bolt_Elongation_Length(&bolt, 30, cap.stream(), 2);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 51.8 mm,"
                    "  t╬\\ges╬r = 30.0 mm\n"));

    FastenerRecord anchor = bolt;
    anchor.kind = kFastenerAnchor;
    anchor.material_choice = 1;
    Check_Fastener(&anchor, nullptr, 0);
    // 8·20 + 30 + 3.0 + 19.0/2 = 202.5 mm
    EXPECT_DOUBLE_EQ(Bolt_Elongation_Length(&anchor, 30, nullptr, 0), 202.5);

    FastenerRecord sunk = bolt;
    sunk.countersunk = 1;
    sunk.head_countersink = 8;
    sunk.washer_sides = 1;
    // head sunk: only the nut side adds t_p + t_m/2 = 3.0 + 9.5
    EXPECT_DOUBLE_EQ(Bolt_Elongation_Length(&sunk, 30, nullptr, 0), 42.5);

    FastenerRecord own = bolt;  // a non-standard bolt keeps its own washer
    own.nonstandard_size = 1;
    own.t_p = 5;
    own.washer_sides = 1;
    EXPECT_DOUBLE_EQ(Bolt_Elongation_Length(&own, 30, nullptr, 0), 50.75);
}

}  // namespace
