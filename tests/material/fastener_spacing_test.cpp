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
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 26.399, 0, 1, 0, nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 26.39, 0, 1, 0, nullptr, nullptr, 1, 0, 0), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0], "Schraubenabstand e1 < 1.2*d0 = 26.4 mm");
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0, 0, 1, 0, nullptr, nullptr, 1, 1, 1), 0);

    ListCapture cap;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 26.0, 50.0, 0, 0, nullptr, cap.stream(), 0, 0, 0), 1);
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
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, nullptr, 0, 0, 0, kSpacingEdgeGiven), 1);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, nullptr, 0, 0, 0, kSpacingPitchGiven), 1);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 30.0, 0.0, 1, 0, nullptr, nullptr, 0, 0, 0, kSpacingEdgeGiven), 0);

    ListCapture cap;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 0.0, 0.0, 1, 0, nullptr, cap.stream(), 0, 0, 0, kSpacingEdgeGiven), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), std::string(cp850("Randabstand: ╬te╬\\1╬r = 0.0 mm ")) + kRed + "\xCEH<\xCEr" +
                                           kColourOff + cp850(" 1.2╬/.╬rd╬\\0╬r = 26.4 mm  ") + kErrorMark + "\n");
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
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, nullptr, nullptr, 0, 0, 1), 2);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 80.0005, 0, 1, 0, nullptr, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 120, 0, 1, 1, nullptr, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 20, 165, 0, 1, 1, nullptr, nullptr, 0, 0, 1), 2);  // 8·20 = 160
    struct Case { double t; int weathering; double p; int result; };
    const Case cases[] = {
        {20, 0, 200, 0}, {20, 0, 201, 2}, {20, 1, 175, 0}, {20, 1, 176, 2}, {10, 1, 140, 0}, {10, 1, 141, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(Check_Fastener_Spacing(&bolt, c.t, 0, c.p, 1, c.weathering, nullptr, nullptr, 0, 0, 1), c.result);
    }

    ListCapture cap;
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, "", cap.stream(), 0, 1, 1), 2);
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, "", cap.stream(), 0, 0, 1), 2);  // not printed
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("e╬\\╬r = 85.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\╬r = 85.0 mm > 4╬/.╬rt + 40 mm = 80.0 mm  ") +
                  std::string(Mark_Remark()) + "\n");  // a greatest distance: a remark, no failure

    bolt.hole_kind = kHoleShortSlotAcross;  // slotted holes have no maximum edge distance
    EXPECT_EQ(Check_Fastener_Spacing(&bolt, 10, 85, 0, 1, 0, nullptr, nullptr, 0, 0, 1), 0);
}

TEST_F(Spacing, LabelledLines) {
    ListCapture cap;
    Check_Fastener_Spacing(&bolt, 20, 40, 70, 1, 0, "Stirnblech", cap.stream(), 0, 1, 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              std::string(cp850("Stirnblech ╬te╬\\1╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  "
                                "╬te╬\\1╬r = 40.0 mm < 4╬/.╬rt + 40 mm = 120.0 mm\n"
                                "Stirnblech ╬tp╬\\1╬r = 70.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm,  "
                                "╬tp╬\\1╬r = 70.0 mm < min(14╬/.╬rt, 200 mm) = 200.0 mm\n")));
}

}  // namespace
