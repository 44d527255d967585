// Weld joint record: copy and the text block with the conversion of old blocks.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "component/weld_joint_record.h"
#include "component_test_support.h"
#include "support/scripted_messages.h"

namespace {

class WeldJointBlock : public ::testing::Test {
protected:
    ComponentScope scope;
    ScriptedMessages messages;
};

// The sub-blocks every version holds: weld, plate 1, plate 2, packing plate.
std::string Sub_Blocks(double l_w, double t_p) {
    WeldRecord w;
    Init_Weld(&w);
    w.a = 5;
    w.l_w = l_w;
    PlateRecord p1 = Grade_Plate(0, 10), p2 = Grade_Plate(2, 12), packing;
    Init_Plate(&packing);
    packing.t = t_p;
    return Written([&](FILE* f) {
        Write_Weld(f, &w);
        Write_Plate(f, &p1);
        Write_Plate(f, &p2);
        Write_Plate(f, &packing);
    });
}

// An old block: the version, the sub-blocks and the value line up to what
// the version holds (flags 0, the forces per length 100, 200, 300 and
// F_w_Ed 400 N/m).
std::string Old_Block(int version, int method, int side, double t_p) {
    char tail[300];
    std::snprintf(tail, sizeof tail, " 0 %d 1000.0 2000.0 3000.0 4000.0 100.0 200.0 300.0 1.0 2.0 3.0 400.0 5.0",
                  method);
    std::string text = " " + std::to_string(version) + "\n" + Sub_Blocks(130, t_p) + tail;
    if (version >= 2) text += " " + std::to_string(side);
    if (version >= 3) text += " 0";
    if (version >= 4) text += " 6000.0";
    if (version >= 7) text += " 0 0.0";
    return text + "\n";
}

int Read_Text(const std::string& text, WeldJointRecord* j) {
    FILE* f = Text_File(text);
    const int result = Read_Weld_Joint(f, j);
    std::fclose(f);
    return result;
}

TEST_F(WeldJointBlock, RoundTripKeepsEveryStoredField) {
    WeldJointRecord j;
    Init_Weld_Joint(&j);
    j.weld.a = 4.5;
    j.weld.l_w = 120;
    j.side = 2;
    j.plate1 = Grade_Plate(0, 10);
    j.plate2 = Grade_Plate(2, 15);
    j.has_packing = 1;
    j.t_p = 3;
    j.flags = 0x8;
    j.method = 1;
    j.N_Ed = 1, j.M_p_Ed = 2, j.M_s_Ed = 3, j.V_p_Ed = 4, j.V_s_Ed = 5;
    j.F_sig = 6, j.F_tau_s = 7, j.F_tau_p = 8, j.sig_s = 9, j.tau_s = 10, j.tau_p = 11;
    j.F_w_Ed = 12, j.sig_w_Ed = 13, j.reserved_int = 14, j.reserved_real = 15;
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(Write_Weld_Joint(f, &j), 0); });

    WeldJointRecord back;
    Init_Weld_Joint(&back);
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_EQ(Compare_Weld(&j.weld, &back.weld), 1);
    EXPECT_EQ(Compare_Plate(&j.plate1, &back.plate1), 1);
    EXPECT_EQ(Compare_Plate(&j.plate2, &back.plate2), 1);
    EXPECT_EQ(back.side, 2);
    EXPECT_EQ(back.has_packing, 1);
    EXPECT_EQ(back.t_p, 3.0);
    EXPECT_EQ(back.flags, 0x8 | kWeldJointEccentric);  // set by every read
    EXPECT_EQ(back.method, 1);
    const double want[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const double got[] = {back.N_Ed,   back.M_p_Ed, back.M_s_Ed, back.V_p_Ed, back.V_s_Ed,
                          back.F_sig,  back.F_tau_s, back.F_tau_p, back.sig_s, back.tau_s,
                          back.tau_p,  back.F_w_Ed, back.sig_w_Ed};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], want[i]) << i;
    EXPECT_EQ(back.reserved_int, 14);
    EXPECT_EQ(back.reserved_real, 15.0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(WeldJointBlock, CopyLeavesSwitchesAndResults) {
    SafetyFactorSet factors{};
    WeldJointRecord j;
    Init_Weld_Joint(&j);
    j.side = 1, j.N_Ed = 5, j.verify = 1, j.safety = &factors, j.l_eff = 90, j.U_max = 0.7;
    WeldJointRecord copy;
    Copy_Weld_Joint(&j, &copy);
    EXPECT_EQ(copy.side, 1);
    EXPECT_EQ(copy.N_Ed, 5.0);
    EXPECT_EQ(copy.verify, 0);
    EXPECT_EQ(copy.safety, nullptr);
    EXPECT_EQ(copy.l_eff, 0.0);
    EXPECT_EQ(copy.U_max, 0.0);
}

TEST_F(WeldJointBlock, OlderVersionsAreConverted) {
    WeldJointRecord j;
    Init_Weld_Joint(&j);

    // Before version 6 the side was stored inverted.
    ASSERT_EQ(Read_Text(Old_Block(5, 0, 1, 0), &j), 0);
    EXPECT_EQ(j.side, 0);
    ASSERT_EQ(Read_Text(Old_Block(5, 0, 0, 0), &j), 0);
    EXPECT_EQ(j.side, 1);
    EXPECT_EQ(j.M_p_Ed, 6000.0);

    // Version 2 takes the packing flag from the packing plate's thickness.
    ASSERT_EQ(Read_Text(Old_Block(2, 0, 0, 0.2), &j), 0);
    EXPECT_EQ(j.has_packing, 1);
    ASSERT_EQ(Read_Text(Old_Block(2, 0, 0, 0.1), &j), 0);
    EXPECT_EQ(j.has_packing, 0);

    // Version 0 kept the weld length where V_s_Ed stands now.
    ASSERT_EQ(Read_Text(Old_Block(0, 0, 0, 0), &j), 0);
    EXPECT_EQ(j.weld.l_w, 4000.0);
    EXPECT_EQ(j.V_s_Ed, 0.0);
    EXPECT_EQ(j.side, 0);
    EXPECT_TRUE(messages.messages().empty());

    // A newer block is refused.
    EXPECT_EQ(Read_Text(Old_Block(8, 0, 0, 0), &j), 1);
}

TEST_F(WeldJointBlock, HalfWeldForcesOfOldBlocksAreDoubled) {
    // Version 4, side stored as 1 (both-sided after the inversion), forces per length.
    WeldJointRecord j;
    Init_Weld_Joint(&j);
    ASSERT_EQ(Read_Text(Old_Block(4, 1, 1, 0), &j), 0);
    EXPECT_EQ(j.side, 0);
    EXPECT_EQ(j.F_sig, 200.0);
    EXPECT_EQ(j.F_tau_s, 400.0);
    EXPECT_EQ(j.F_tau_p, 600.0);
    EXPECT_EQ(j.F_w_Ed, 800.0);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0],
              cp850("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"));

    // The same in batch: converted, but no window.
    messages.Clear();
    Set_Batch_Mode(1);
    ASSERT_EQ(Read_Text(Old_Block(4, 1, 1, 0), &j), 0);
    EXPECT_EQ(j.F_sig, 200.0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(WeldJointBlock, OneSidedWeldsNowTakeTheEccentricity) {
    WeldJointRecord j;
    Init_Weld_Joint(&j);
    j.verify = 1;
    ASSERT_EQ(Read_Text(Old_Block(7, 0, 1, 0), &j), 0);
    EXPECT_EQ(j.side, 1);
    EXPECT_TRUE(j.flags & kWeldJointEccentric);
    ASSERT_EQ(messages.messages().size(), 1u);

    messages.Clear();
    Set_Batch_Mode(1);
    ASSERT_EQ(Read_Text(Old_Block(7, 0, 1, 0), &j), 0);
    EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
