// Fastener spacing against EN 1993-1-8, Table 3.3: minima from the hole
// diameter d_0, maxima from the plate thickness, and the printed lines.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "material/fastener_spacing.h"
#include "material_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

class Spacing : public ::testing::Test {
protected:
    void SetUp() override { Init_Fastener_Checked(&bolt); }  // M20, d_0 = 22
    AnnexScope annex;
    FastenerRecord bolt;
};

TEST_F(Spacing, Minima) {
    // e1 = 1.2·22 = 26.4, p1 = 2.2·22 = 48.4, p2 = 2.4·22 = 52.8
    EXPECT_NEAR(Fastener_Min_e1(&bolt), 26.4, 1e-9);
    EXPECT_NEAR(Fastener_Min_p1(&bolt), 48.4, 1e-9);
    EXPECT_NEAR(Fastener_Min_p2(&bolt), 52.8, 1e-9);
    bolt.hole_kind = kHoleShortSlotAcross;
    bolt.enlarged_clearance = 10;  // the slot length does not enter d_0
    EXPECT_NEAR(Fastener_Min_e1(&bolt), 33.0, 1e-9);  // 1.5·22
    EXPECT_NEAR(Fastener_Min_e_Unslotted(&bolt), 26.4, 1e-9);
    bolt.hole_kind = kHoleOversized;
    bolt.enlarged_clearance = 4;
    EXPECT_NEAR(Fastener_Min_e2(&bolt), 28.8, 1e-9);  // 1.2·24

    FastenerRecord rivet = bolt;
    rivet.kind = kFastenerRivet;
    rivet.d0 = 21;
    EXPECT_NEAR(Fastener_Min_p1(&rivet), 46.2, 1e-9);  // 2.2·21, whatever d is
}

TEST_F(Spacing, MinimumChecksWithTheirTolerance) {
    ScriptedMessages messages;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 26.399, 0, 1, 0, nullptr, nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 26.39, 0, 1, 0, nullptr, nullptr, nullptr, 1, 0, 0), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0], "Schraubenabstand e1 < 1.2*d0 = 26.4 mm");
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0, 0, 1, 0, nullptr, nullptr, nullptr, 1, 1, 1), 0);

    ListCapture cap;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 26.0, 50.0, 0, 0, nullptr, cap.stream(), nullptr, 0, 0, 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              std::string(cp850("Randabstand: ╬te╬\\2╬r = 26.0 mm ")) + kRed + "\xCEH<\xCEr" + kColourOff +
                  cp850(" 1.2╬/.╬rd╬\\0╬r = 26.4 mm  ") + kErrorMark + "\n" + cp850("Lochabstand: ╬tp╬\\2╬r = 50.0 mm ") +
                  kRed + "\xCEH<\xCEr" + kColourOff + cp850(" 2.4╬/.╬rd╬\\0╬r = 52.8 mm  ") + kErrorMark + "\n");
}

// A distance the caller says is there is tested even when it is 0: a bolt
// on the edge fails e_1 >= 1.2·22 = 26.4 mm, two bolts in one hole fail
// p_1 >= 2.2·22 = 48.4 mm, and the line shows the 0. Without the mask a 0
// still stands for "no such distance".
TEST_F(Spacing, AGivenDistanceOfZeroFailsItsMinimum) {
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, nullptr, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, nullptr, nullptr, 0, 0, 0, kSpacingEdgeGiven), 1);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, nullptr, nullptr, 0, 0, 0, kSpacingPitchGiven), 1);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 30.0, 0.0, 1, 0, nullptr, nullptr, nullptr, 0, 0, 0, kSpacingEdgeGiven), 0);

    ListCapture cap;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, cap.stream(), nullptr, 0, 0, 0, kSpacingEdgeGiven), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), std::string(cp850("Randabstand: ╬te╬\\1╬r = 0.0 mm ")) + kRed + "\xCEH<\xCEr" +
                                           kColourOff + cp850(" 1.2╬/.╬rd╬\\0╬r = 26.4 mm  ") + kErrorMark + "\n");
}

// A distance made huge by an entry elsewhere is printed with its significant
// digits, the distance and the greatest value it is held against alike, as
// the edge lines of the data check print it: never a number of 31 digits.
TEST_F(Spacing, AHugeDistanceIsPrintedByItsDigits) {
    ListCapture cap;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 1e30, 1e30, 1, 0, "", cap.stream(), nullptr, 0, 1, 1), 2);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 1e30, 1e30, 1, 0, "", cap.stream(), nullptr, 0, 1, 1, 0, 1), 2);  // DIN 18800
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 1e30, 1e30, 0, 1, 0, "", cap.stream(), nullptr, 0, 1, 1), 0);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_EQ(text.find("0000000"), std::string::npos) << text;
    EXPECT_NE(text.find(cp850("e╬\\╬r = 1e+30 mm > 1.2")), std::string::npos) << text;
    EXPECT_NE(text.find(cp850("p╬\\╬r = 1e+30 mm > 2.2")), std::string::npos) << text;
    EXPECT_NE(text.find(cp850("t + 40 mm = 4e+30 mm")), std::string::npos) << text;  // 4·1e30 + 40
}

// The extent of a hole in each direction: d_0, or a slot's length d + 10 =
// 30 mm in the direction it lies in.
TEST_F(Spacing, TheHoleExtentFollowsTheSlot) {
    EXPECT_NEAR(Fastener_Hole_Extent(&bolt, 1), 22.0, 1e-9);
    bolt.hole_kind = kHoleShortSlotAlong;
    bolt.enlarged_clearance = 10;
    EXPECT_NEAR(Fastener_Hole_Extent(&bolt, 1), 30.0, 1e-9);
    EXPECT_NEAR(Fastener_Hole_Extent(&bolt, 0), 22.0, 1e-9);
    bolt.hole_kind = kHoleLongSlotAcross;
    EXPECT_NEAR(Fastener_Hole_Extent(&bolt, 0), 30.0, 1e-9);
    EXPECT_NEAR(Fastener_Hole_Extent(&bolt, 1), 22.0, 1e-9);
    bolt.hole_kind = kHoleOversized;
    bolt.enlarged_clearance = 4;
    EXPECT_NEAR(Fastener_Hole_Extent(&bolt, 0), 24.0, 1e-9);
    EXPECT_NEAR(Fastener_Hole_Extent(&bolt, 1), 24.0, 1e-9);
}

// e_max = 4·t + 40 = 80 mm for t = 10; weathering: max(8·t, 125 mm).
// p_max = min(14·t, 200 mm); weathering min(14·t, 175 mm).
TEST_F(Spacing, Maxima) {
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, nullptr, nullptr, nullptr, 0, 0, 1), 2);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 80.0005, 0, 1, 0, nullptr, nullptr, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 120, 0, 1, 1, nullptr, nullptr, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 20, 165, 0, 1, 1, nullptr, nullptr, nullptr, 0, 0, 1), 2);  // 8·20 = 160
    struct Case { double t; int weathering; double p; int result; };
    const Case cases[] = {
        {20, 0, 200, 0}, {20, 0, 201, 2}, {20, 1, 175, 0}, {20, 1, 176, 2}, {10, 1, 140, 0}, {10, 1, 141, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(Check_Fastener_Spacing(&bolt, c.t, 0, c.p, 1, c.weathering, nullptr, nullptr, nullptr, 0, 0, 1), c.result);
    }

    ListCapture cap;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, "", cap.stream(), nullptr, 0, 1, 1), 2);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, "", cap.stream(), nullptr, 0, 0, 1), 2);  // not printed
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("e╬\\╬r = 85.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\╬r = 85.0 mm > 4╬/.╬rt + 40 mm = 80.0 mm  ") +
                  std::string(Mark_Remark(nullptr)) + "\n");  // a greatest distance: a remark, no failure

    // 80.0005 mm passes the greatest distance 4 t + 40 = 80 mm by its
    // tolerance of 0.001 mm: the line's sign is that decision's, "≤", never
    // ">" beside a distance that passes
    cap.clear();
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 80.0005, 0, 1, 0, "", cap.stream(), nullptr, 0, 1, 1), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("e╬\\╬r = 80.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\╬r = 80.0 mm ≤ 4╬/.╬rt + 40 mm = 80.0 mm\n"));

    bolt.hole_kind = kHoleShortSlotAcross;  // slotted holes have no maximum edge distance
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, nullptr, nullptr, nullptr, 0, 0, 1), 0);
}

// A connection to DIN 18800 takes DIN 18800-1's maxima (the smaller value
// governs; the pitch that of parts not at risk of local buckling, as the
// typified layout checks take it): e <= min(3 d_L, 6 t), p <= min(10 d_L,
// 20 t); the minima are the same. M20, d_L = 22 mm.
TEST_F(Spacing, MaximaOfDin18800) {
    struct Case {
        double t, e, p;
        int result;
    };
    const Case cases[] = {
        // t = 10: 3 · 22 = 66 > 6 · 10 = 60 -> e_max 60; 10 · 22 = 220 > 20 · 10 = 200 -> p_max 200
        {10, 60, 0, 0}, {10, 61, 0, 2}, {10, 0, 200, 0}, {10, 0, 201, 2},
        // t = 8: e_max = 48 (EN 1993-1-8: 4 · 8 + 40 = 72); p_max = 160 (min(14 · 8, 200) = 112)
        {8, 48, 0, 0}, {8, 49, 0, 2}, {8, 0, 160, 0}, {8, 0, 161, 2},
        // t = 20: e_max = 3 · 22 = 66 (EN 1993-1-8: 4 · 20 + 40 = 120); p_max = 10 · 22 = 220
        {20, 66, 0, 0}, {20, 67, 0, 2}, {20, 0, 220, 0}, {20, 0, 221, 2},
        // the minima stay: 26.39 < 1.2 · 22
        {20, 26.39, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e + c.p);
        EXPECT_EQ(Check_Fastener_Spacing(&bolt, c.t, c.e, c.p, 1, 0, nullptr, nullptr, nullptr, 0, 0, 1, 0, 1), c.result);
    }
    ListCapture cap;
    Check_Fastener_Spacing(&bolt, 20, 40, 70, 1, 0, "", cap.stream(), nullptr, 0, 1, 1, 0, 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              std::string(cp850("e╬\\╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  "
                                "╬te╬\\╬r = 40.0 mm < min(3╬/.╬rd╬\\L╬r, 6╬/.╬rt) = 66.0 mm\n"
                                "p╬\\╬r = 70.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm,  "
                                "╬tp╬\\╬r = 70.0 mm < min(10╬/.╬rd╬\\L╬r, 20╬/.╬rt) = 220.0 mm\n")));
}

TEST_F(Spacing, LabelledLines) {
    ListCapture cap;
    Check_Fastener_Spacing(&bolt, 20, 40, 70, 1, 0, "Stirnblech", cap.stream(), nullptr, 0, 1, 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              std::string(cp850("Stirnblech ╬te╬\\1╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  "
                                "╬te╬\\1╬r = 40.0 mm < 4╬/.╬rt + 40 mm = 120.0 mm\n"
                                "Stirnblech ╬tp╬\\1╬r = 70.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm,  "
                                "╬tp╬\\1╬r = 70.0 mm < min(14╬/.╬rt, 200 mm) = 200.0 mm\n")));
}

}  // namespace
