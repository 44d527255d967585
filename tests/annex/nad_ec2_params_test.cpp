// The Eurocode 2 block: the section as written and read, the completion of
// older versions, the check and the comparison.

#include <gtest/gtest.h>

#include <string>

#include "annex/nad_ec2_params.h"
#include "annex_fixture.h"

namespace {

NadEc2Params Defaults() {
    NadEc2Params block;
    NadEc2Params_Defaults(&block);
    return block;
}

NadEc2Params Read(const std::string& text) {
    NadEc2Params block;
    NadEc2Params_Standard_Defaults(1, &block);  // the reader starts from the defaults
    TextStream in(text);
    NadEc2Params_Read(in.get(), &block);
    return block;
}

// The first seven lines with chosen v_min, ν_V and ν_T, the version, and the
// lines a section of that version holds (the defaults' values).
std::string Old_Section(int version, double v_min, double nu_v, double nu_t, const char* reserved_3 = "0.0") {
    std::string text = " 1 1 2 2 2 2 2 2 2 1.0 0 0 1.0 1.0\n";
    text += " 0.26 0.08 1.0 1.2 0.44 1.25 0.54 1.25\n";
    text += " 0.7 0.8 " + std::to_string(nu_t) + " 0.18 " + std::to_string(v_min) + " 0.15 " +
            std::to_string(nu_v) + " 0.15 0.042 0.15\n";
    text += std::string(" 0.5 1.0 2.5 ") + reserved_3 + " 0.6 1.0 0.4 0.85 3.4 0.425\n";
    text += " 0.5 0.9 0.4 0.7 0.2 0.6 0.05 0.5\n";
    text += " 0 1 1.5 2.5 2.5 3 3.5 4 4.5 3.5 4 4.5\n";
    text += " 0 0 0 0 0 0 0 0 0 0 0 0\n";
    text += " " + std::to_string(version) + "\n";
    return text;
}

TEST(NadEc2Params, WrittenBlockReadsBackEqualKeepingGammaMfi) {
    NadEc2Params written = Defaults();
    written.variant = 1;
    written.k_hsc = written.k_m_hsc = 1.0;  // fixed under the German rules
    written.gamma_M_fi = 1.1;
    written.rule_form[13] = 1;
    written.cot_theta_max = 1.75;
    written.reserved_3 = 0.25;
    written.bridge_k_stress[2] = 0.75;
    written.p_inf_post = 0.85;
    written.theta_0_divisor = 150;
    written.reserved_flag = 2;
    const std::string text = Written_By([&](FILE* f) { NadEc2Params_Write(f, &written); });
    const NadEc2Params read = Read(text);
    EXPECT_EQ(read.version, 20);
    EXPECT_EQ(read.variant, 1);
    EXPECT_EQ(NadEc2Params_Differs(&read, &written), 0);
    EXPECT_DOUBLE_EQ(read.gamma_M_fi, 1.1);
    EXPECT_DOUBLE_EQ(read.reserved_3, 0.25);
    EXPECT_STREQ(read.design_situation[0], "st\x84ndig/ver\x84nderlich");
}

TEST(NadEc2Params, VersionSixCompletesVminAndTheTorsionFactors) {
    // 0.035 · 1.5 = 0.0525
    const NadEc2Params read = Read(Old_Section(6, 0.035, 0.7, 0.55) + " 2 0.5 0\n 2 0.1 2 0.002\n 1 0.5 0\n"
                                   " 1 1.3 1.5 1.2 0.4\n 0.9 0.8 0.8\n 1.5\n");
    EXPECT_EQ(read.version, 6);
    EXPECT_NEAR(read.v_min, 0.0525, 1e-12);
    EXPECT_DOUBLE_EQ(read.nu_t, 0.7);
    EXPECT_DOUBLE_EQ(read.nu_l_torsion, read.nu_l);
    EXPECT_DOUBLE_EQ(read.alpha_cc, 0.9);
    EXPECT_DOUBLE_EQ(read.k_p, 1.5);
    // Recommended variant: the bridge values of older sections.
    EXPECT_DOUBLE_EQ(read.bridge_gamma_c[3], 1.2);
    EXPECT_DOUBLE_EQ(read.p_sup_pre, 1.0);
    EXPECT_DOUBLE_EQ(read.p_inf_pre, 1.0);
    EXPECT_DOUBLE_EQ(read.p_inf_post, 0.9);
}

TEST(NadEc2Params, VersionTwelveConsumesTheSkippedTokens) {
    std::string text = Old_Section(12, 0.0525, 0.6, 0.6, "xyz");
    text += " 2 0.5 skip\n 2 0.1 2 0.002\n 1 0.5 0\n 1 1.3 1.5 1.2 0.4\n 1 0.8 0.8\n 1.5\n";
    text += " 0.15 0.5 1.0 0.25 a b 0.002 0.0013\n";          // line 15: two tokens skipped
    text += " 1.5 1.15 1.5 1.15 1.5 1.15 1.2 1.0\n 0 0\n 0.6 0.6 0.6 0.6\n 0.85 0.85\n";  // 16 to 19
    text += " 1 1.1\n 1.2\n 0.95\n 2 10.78\n 0.66\n";         // 20 to 24
    const NadEc2Params read = Read(text);
    EXPECT_EQ(read.version, 12);
    EXPECT_DOUBLE_EQ(read.reserved_1, 0.66);
    EXPECT_DOUBLE_EQ(read.reserved_2, 0);
    EXPECT_DOUBLE_EQ(read.reserved_3, 0);
    EXPECT_DOUBLE_EQ(read.gamma_c_ser, 1.0);
    EXPECT_DOUBLE_EQ(read.as_min_column_lower, 0.002);
    EXPECT_DOUBLE_EQ(read.as_min_beam_lower, 0.0013);
}

TEST(NadEc2Params, VersionFourteenOfAGermanSetGetsTheGermanBridgeValues) {
    std::string text = Old_Section(14, 0.0525, 0.6, 0.6);
    text += " 2 0.5 0\n 2 0.1 2 0.002\n 1 0.5 0\n 1 1.3 1.5 1.2 0.4\n 1 0.8 0.8\n 1.5\n";
    text += " 0.15 0.5 1.0 0.25 1.05 1.1 0.002 0.0013\n";
    text += " 1.5 1.15 1.5 1.15 1.5 1.15 1.2 1.0\n 0 1\n 0.6 0.6 0.6 0.6\n 0.85 0.85\n";
    text += " 1 1.1\n 1.2\n 0.95\n 2 10.78\n 0.7\n";
    const NadEc2Params read = Read(text);
    EXPECT_EQ(read.variant, 1);
    EXPECT_DOUBLE_EQ(read.bridge_cot_theta_max, 1.75);
    EXPECT_DOUBLE_EQ(read.p_inf_pre, 0.95);
    EXPECT_DOUBLE_EQ(read.bridge_gamma_c[3], 1.3);
    EXPECT_EQ(read.rule_form[18], 1);
    EXPECT_DOUBLE_EQ(read.gamma_c_ser, 1.05);  // version 14 keeps what it holds
    EXPECT_DOUBLE_EQ(read.k_hsc, 1.0);         // fixed under the German rules
}

TEST(NadEc2Params, AGroupThatFailsEndsTheSection) {
    const NadEc2Params read = Read(" 1 1 2 2 2 2 x\n");
    EXPECT_EQ(read.version, 20);
    EXPECT_EQ(read.rule_form[3], 1);
    EXPECT_EQ(read.rule_form[8], 2);
    // A token in place of reserved_3 that is no number ends the reading.
    const NadEc2Params bad = Read(Old_Section(20, 0.0525, 0.6, 0.6, "xyz") + " 1 0.9 0\n");
    EXPECT_DOUBLE_EQ(bad.nu_1l, 0.5);
}

TEST(NadEc2Params, CheckCountsAndRepairsTheChoices) {
    NadEc2Params block = Defaults();
    EXPECT_EQ(NadEc2Params_Check(&block, 1), 0);
    block.rule_form[13] = 2;
    block.rule_form[14] = 4;
    block.reserved_flag = 3;
    EXPECT_EQ(NadEc2Params_Check(&block, 0), 3);
    EXPECT_EQ(block.rule_form[13], 2);
    EXPECT_EQ(NadEc2Params_Check(&block, 1), 3);
    EXPECT_EQ(block.rule_form[13], 0);
    EXPECT_EQ(block.rule_form[14], 1);
    EXPECT_EQ(block.reserved_flag, 1);
    block.rule_form[0] = 7;
    block.rule_form[12] = 9;  // any value
    EXPECT_EQ(NadEc2Params_Check(&block, 1), 1);
    EXPECT_EQ(block.rule_form[0], 2);
    EXPECT_EQ(block.rule_form[12], 9);
}

TEST(NadEc2Params, ComparisonAndStandardDefaults) {
    NadEc2Params a = Defaults();
    NadEc2Params b = Defaults();
    b.reserved_2 = 5;
    std::snprintf(b.exposure_class[1], sizeof b.exposure_class[1], "%s", "X9");
    EXPECT_EQ(NadEc2Params_Differs(&a, &b), 0);
    b.lambda_lim += 0.001;
    EXPECT_EQ(NadEc2Params_Differs(&a, &b), 1);
    a.version = b.version = 0;
    EXPECT_EQ(NadEc2Params_Differs(&a, &b), 0);
    EXPECT_EQ(NadEc2Params_Differs(&a, nullptr), 1);

    NadEc2Params din;
    NadEc2Params_Defaults(&din);
    din.bridge_k_stress[0] = 0.5;
    NadEc2Params_Standard_Defaults(1, &din);
    EXPECT_DOUBLE_EQ(din.bridge_k_stress[0], 0.5);  // kept
    EXPECT_DOUBLE_EQ(din.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(din.roughness_c[0], 2.4);       // the older DIN editions
    EXPECT_EQ(din.rule_form[3], 1);
    NadEc2Params_Standard_Defaults(21, &din);
    const NadEc2Params defaults = Defaults();
    EXPECT_EQ(NadEc2Params_Differs(&din, &defaults), 0);
}

}  // namespace
