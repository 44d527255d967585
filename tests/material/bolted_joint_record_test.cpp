// The bolted joint's copy and its text block in the input file: the exact
// bytes of a version-7 block, the round trip, and the older versions a reader
// still meets.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/run_switches.h"
#include "material/bolted_joint.h"
#include "material_test_support.h"
#include "support/scripted_messages.h"

namespace {

// A joint with a value of its own in every stored field that the block's
// tail shows.
BoltedJoint Sample_Joint() {
    BoltedJoint j;
    Init_Bolted_Joint(&j);
    j.shear_category = 2;    // B
    j.tension_category = 5;  // E
    j.f_v_ed = 45000;
    j.f_v_ed_ser = 30000;
    j.f_t_ed = 20000;
    j.joint_flags = 0x18;
    j.e1_1 = 40;
    j.e2 = 35;
    j.p1 = 70;
    j.shear_planes = 2;
    j.slip_class = 1;
    j.bolts_per_row = 2;
    j.e1_2 = 45;
    j.l_j = 70;
    return j;
}

std::string Block_Of(const BoltedJoint& j) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Bolted_Joint(f, &j), 0);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

int Read_Block(const std::string& text, BoltedJoint* j, int show = 0) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int rc = Read_Bolted_Joint(f, j, show);
    std::fclose(f);
    return rc;
}

const std::string kTail =
    " 2 5 45000.000000 30000.000000 0.000000 20000.000000 0.000000 0.000000 24 40.000000 35.000000 70.000000 "
    "0.000000\n"
    " 0 0.000000 2 1 0 0.000000 0.000000 0 2 0.000000 0.000000 0.000000 0 1\n"
    " 0 1 1 1 1 1 0 45.000000 70.000000 0.000000 0 0.000000 0.000000\n";

// The block of a given older version: the version-7 block with the version
// number replaced and the later items of its last line left off. That line
// holds no_distance_check (version 1), five switches (2), has_packing (3),
// e1_2 (4), L_j (5), three reserved values (6) and a fourth (7).
std::string Older_Block(const BoltedJoint& j, int version) {
    std::string block = Block_Of(j);
    block.replace(0, 3, " " + std::to_string(version) + "\n");
    const size_t last = block.rfind('\n', block.size() - 2);
    std::istringstream line(block.substr(last + 1));
    std::vector<std::string> tokens;
    for (std::string t; line >> t;) tokens.push_back(t);
    EXPECT_EQ(tokens.size(), 13u);
    const int since[13] = {1, 2, 2, 2, 2, 2, 3, 4, 5, 6, 6, 6, 7};
    std::string tail;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (version >= since[i]) tail += " " + tokens[i];
    }
    return block.substr(0, last + 1) + tail + "\n";
}

// The block's last three lines: every field of the joint itself.
std::string Joint_Lines(const std::string& block) {
    size_t at = block.size() - 1;
    for (int i = 0; i < 3; ++i) at = block.rfind('\n', at - 1);
    return block.substr(at + 1);
}

// The notes on a halved t2 among the messages shown (the active annex may
// show its own hint when its file is missing).
int Halving_Notes(const ScriptedMessages& messages) {
    int notes = 0;
    for (const auto& e : messages.events()) {
        if (!e.message.lines.empty() && e.message.lines[0].rfind("*** Bolzenverbindung ***\n", 0) == 0) ++notes;
    }
    return notes;
}

TEST(BoltedJointBlock, AVersion7BlockHasTheExactBytesOfItsTail) {
    const std::string block = Block_Of(Sample_Joint());
    ASSERT_EQ(block.substr(0, 3), " 7\n");
    ASSERT_GE(block.size(), kTail.size());
    EXPECT_EQ(block.substr(block.size() - kTail.size()), kTail);
    EXPECT_EQ(Write_Bolted_Joint(nullptr, nullptr), 1);
}

TEST(BoltedJointBlock, ReadingBackGivesEveryStoredInputAndDefaultsForTheRest) {
    BoltedJoint j = Sample_Joint();
    j.fastener.kind = kFastenerBolt;
    j.fastener.size_index = 6;
    j.plate1.t = 12;
    j.plate2.t = 15;
    j.has_packing = 1;
    j.t_packing = 4;
    j.a_net_slip = 1234.5;
    j.pin_gap = 1.5;
    j.pin_geometry = 2;
    j.check_punching = 0;
    j.check_bearing = 0;
    j.check_block_tearing = 1;
    j.a_nt = 300;
    j.a_nv = 600;
    j.check_angle = 1;
    j.a_net_angle = 900;
    j.n_ed = 12000;
    j.sum_f_v_ed = 90000;
    j.f_t_ed_ser = 15000;
    j.v_eff_ed = 7000;
    j.p2 = 60;
    j.no_distance_check = 1;
    // Not stored: these come back at their defaults.
    j.slot_bearing_percent = 40;
    j.m_ed = 5;
    j.further_force = 6;
    j.plate1.material.index = 2;

    BoltedJoint back;
    Init_Bolted_Joint(&back);
    ASSERT_EQ(Read_Block(Block_Of(j), &back), 0);
    BoltedJoint want;
    Copy_Bolted_Joint(&j, &want);
    want.slot_bearing_percent = 0;
    want.m_ed = 0;
    want.further_force = 0;
    EXPECT_EQ(Joint_Lines(Block_Of(back)), Joint_Lines(Block_Of(want)));
    EXPECT_EQ(back.fastener.size_index, 6);
    EXPECT_EQ(back.plate1.material.index, 2);
    EXPECT_DOUBLE_EQ(back.plate1.t, 12);
    EXPECT_DOUBLE_EQ(back.plate2.t, 15);
    EXPECT_DOUBLE_EQ(back.t_packing, 4);
    EXPECT_EQ(back.has_packing, 1);
    EXPECT_EQ(back.joint_flags, 0x18u);
    EXPECT_DOUBLE_EQ(back.e1_2, 45);
    EXPECT_DOUBLE_EQ(back.l_j, 70);
    EXPECT_DOUBLE_EQ(back.a_net_angle, 900);
    EXPECT_EQ(back.no_distance_check, 1);
    EXPECT_EQ(back.check_bearing, 0);
    EXPECT_DOUBLE_EQ(back.slot_bearing_percent, 0);
    EXPECT_DOUBLE_EQ(back.m_ed, 0);
    EXPECT_DOUBLE_EQ(back.further_force, 0);
}

TEST(BoltedJointBlock, OlderVersionsReadWithWhatTheyLacked) {
    ScriptedMessages messages;
    struct Case {
        const char* what;
        int version;
        int kind;
        int shear_planes;
        double t_packing;
        double want_t2;
        int want_has_packing;
        double want_e1_2;
        double want_l_j;
    };
    // The sample has t2 = 16, e1_1 40, e1_2 45, L_j 70; has_packing is stored
    // as 1 to show where older versions derive it.
    const Case cases[] = {
        {"v0, double-shear bolts: t2 held both outer plates", 0, kFastenerBolt, 2, 0, 8, 0, 40, 0},
        {"v0, single-shear bolts keep t2", 0, kFastenerBolt, 1, 0, 16, 0, 40, 0},
        {"v0, a pin always halves t2", 0, kFastenerPin, 1, 0, 8, 0, 40, 0},
        {"v2, packing of 0.1 mm is none", 2, kFastenerBolt, 1, 0.1, 16, 0, 40, 0},
        {"v2, packing of 0.2 mm is one", 2, kFastenerBolt, 1, 0.2, 16, 1, 40, 0},
        {"v3 takes e1 of plate 2 from plate 1", 3, kFastenerBolt, 1, 0, 16, 1, 40, 0},
        {"v4 has no joint length and no reserved values", 4, kFastenerBolt, 1, 0, 16, 1, 45, 0},
        {"v6 reads three reserved values", 6, kFastenerBolt, 1, 0, 16, 1, 45, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoltedJoint j = Sample_Joint();
        j.fastener.kind = c.kind;
        j.shear_planes = c.shear_planes;
        j.plate2.t = 16;
        j.t_packing = c.t_packing;
        j.has_packing = 1;
        BoltedJoint back;
        ASSERT_EQ(Read_Block(Older_Block(j, c.version), &back), 0);
        EXPECT_DOUBLE_EQ(back.plate2.t, c.want_t2);
        EXPECT_EQ(back.has_packing, c.want_has_packing);
        EXPECT_DOUBLE_EQ(back.e1_2, c.want_e1_2);
        EXPECT_DOUBLE_EQ(back.l_j, c.want_l_j);
        if (c.version == 0) {
            EXPECT_EQ(back.no_distance_check, 0);
        }
    }
    EXPECT_EQ(Halving_Notes(messages), 0);  // no note without the show switch
}

TEST(BoltedJointBlock, TheVersion0NoteIsShownOnlyWhenAskedAndNotInBatch) {
    BoltedJoint j = Sample_Joint();
    j.fastener.kind = kFastenerPin;
    j.plate2.t = 20;
    const std::string block = Older_Block(j, 0);
    const int batch = Batch_Mode;
    for (int quiet : {0, 1}) {
        SCOPED_TRACE(quiet);
        Batch_Mode = quiet;
        ScriptedMessages messages;
        BoltedJoint back;
        ASSERT_EQ(Read_Block(block, &back, 1), 0);
        EXPECT_DOUBLE_EQ(back.plate2.t, 10);  // halved in any case
        EXPECT_EQ(Halving_Notes(messages), quiet ? 0 : 1);
    }
    Batch_Mode = batch;
}

TEST(BoltedJointBlock, ANewerOrCutBlockIsRefused) {
    const BoltedJoint sample = Sample_Joint();
    const int batch = Batch_Mode;
    Batch_Mode = 1;  // the newer-version message stays silent

    // A newer block: refused before anything changes.
    BoltedJoint kept = sample;
    std::string newer = Block_Of(sample);
    newer.replace(0, 3, " 8\n");
    BoltedJoint target;
    Copy_Bolted_Joint(&sample, &target);
    target.e2 = 99;
    EXPECT_EQ(Read_Block(newer, &target), 1);
    EXPECT_DOUBLE_EQ(target.e2, 99);

    // Cut inside the 27 values of the two main lines.
    const std::string full = Block_Of(kept);
    const std::string cut = full.substr(0, full.find(" 0 0.000000 2 1 0"));
    EXPECT_EQ(Read_Block(cut, &target), 1);
    // Cut inside the later switches.
    EXPECT_EQ(Read_Block(full.substr(0, full.size() - 40), &target), 1);
    EXPECT_EQ(Read_Bolted_Joint(nullptr, &target, 0), 1);
    Batch_Mode = batch;
}

TEST(BoltedJointCopy, CopiesTheInputsAndResetsResults) {
    BoltedJoint source = Sample_Joint();
    source.slot_bearing_percent = 40;
    source.m_ed = 5;
    source.further_force = 6;
    source.F_v_Rd = 1000;
    source.u_max = 0.5;
    source.with_loads = 1;
    source.result_flags = 3;
    BoltedJoint dest;
    Copy_Bolted_Joint(&source, &dest);
    EXPECT_EQ(Block_Of(dest), Block_Of(source));
    EXPECT_DOUBLE_EQ(dest.slot_bearing_percent, 40);
    EXPECT_DOUBLE_EQ(dest.m_ed, 5);
    EXPECT_DOUBLE_EQ(dest.further_force, 6);
    EXPECT_DOUBLE_EQ(dest.F_v_Rd, 0);
    EXPECT_DOUBLE_EQ(dest.u_max, 0);
    EXPECT_EQ(dest.with_loads, 0);
    EXPECT_EQ(dest.result_flags, 0u);

    BoltedJoint defaults, from_null = source;
    Init_Bolted_Joint(&defaults);
    Copy_Bolted_Joint(nullptr, &from_null);
    EXPECT_EQ(Block_Of(from_null), Block_Of(defaults));
    Copy_Bolted_Joint(&source, nullptr);  // ignored
}

}  // namespace
