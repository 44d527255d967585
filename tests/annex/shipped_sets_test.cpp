// The annex sets shipped under data/NAD are the program's own writer's
// output for the built-in sets: "Standard" with the recommended values of
// every block, "Deutschland" with the German defaults. This test builds both
// again and compares them byte for byte; with GK_REGENERATE_NAD set in the
// environment it writes them into the source tree instead.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_set.h"
#include "annex_fixture.h"

namespace {

NadSet Standard_Set() {
    NadSet set = Defaults_Set();
    std::snprintf(set.name, sizeof set.name, "%s", "EC-Standardparameter");
    return set;
}

// The German variants the blocks give: the German DI3 defaults; in EC2 the
// values of the German rules for bridges and k, km of EN 1992-1-2 fixed at
// 1.0; in EC5 the rules NA.20, NA.21, NA.8.1.6 and NA.7 and kshape 0.05,
// at most 1.3; the second value sets of EC6 and EC9. EC0 has no variant.
NadSet German_Set() {
    NadSet set = Defaults_Set();
    set.country_code = kNadCountryGermany;
    set.variant = 1;
    std::snprintf(set.name, sizeof set.name, "%s", "Deutschland");

    NadEc2Params& ec2 = set.ec2;
    ec2.variant = 1;
    ec2.k_hsc = 1.0;
    ec2.k_m_hsc = 1.0;
    ec2.bridge_alpha_cc = 0.85;
    ec2.bridge_alpha_ct = 1.0;
    ec2.bridge_c_Rd_c = 0.15;
    ec2.bridge_v_min = 0.0525;
    ec2.bridge_k1 = 0.12;
    ec2.bridge_cot_theta_min = 1.0;
    ec2.bridge_cot_theta_max = 1.75;
    ec2.bridge_alpha_cw = 1.0;
    ec2.bridge_nu_1 = 0.75;
    ec2.bridge_k1_fatigue = 1.0;
    ec2.bridge_as_min_column = 0.15;
    ec2.bridge_as_min_column_lower = 0.003;
    ec2.rule_form[16] = 2;
    ec2.rule_form[17] = 2;
    ec2.rule_form[18] = 1;
    const double gamma_c[4] = {1.5, 1.5, 1.5, 1.3};
    const double gamma_s[4] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < 4; ++i) {
        ec2.bridge_gamma_c[i] = gamma_c[i];
        ec2.bridge_gamma_s[i] = gamma_s[i];
    }

    NadDi3Params_Defaults_DE(&set.di3);

    NadEc5Params& ec5 = set.ec5;
    ec5.variant = 1;
    ec5.reduce_short_panels = ec5.sill_pressure_increase = ec5.tension_reduction = ec5.hole_plus_1mm = 1;
    ec5.k_shape_factor = 0.05;
    ec5.k_shape_max = 1.3;

    NadEc6Params_Init(&set.ec6);
    NadEc9Params_Init(&set.ec9);
    return set;
}

void Check_Shipped(const char* file_name, const NadSet& set) {
    const std::string bytes = Written_By([&](FILE* f) { Write_NAD_File(f, &set); });
    const std::string path = std::string(GK_SOURCE_DIR) + "/data/NAD/" + file_name + ".NAD";
    if (std::getenv("GK_REGENERATE_NAD")) {
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr) << path;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        ASSERT_EQ(std::fclose(out), 0);
    }
    EXPECT_EQ(platform_test::File_Content(path), bytes) << path << " differs from what the writer makes";
}

TEST(ShippedSets, StandardIsTheWriterOutputOfTheRecommendedValues) { Check_Shipped("Standard", Standard_Set()); }

TEST(ShippedSets, DeutschlandIsTheWriterOutputOfTheGermanDefaults) {
    const NadSet set = German_Set();
    Check_Shipped("Deutschland", set);
    const std::string text = platform_test::File_Content(std::string(GK_SOURCE_DIR) + "/data/NAD/Deutschland.NAD");
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n", 0), 0u);
}

TEST(ShippedSets, BothReadBackAsTheSetsTheyWereWrittenFrom) {
    platform_test::EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    const struct { const char* file; NadSet want; } cases[] = {{"Standard", Standard_Set()}, {"Deutschland", German_Set()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NadSet read = Defaults_Set();
        ASSERT_EQ(Read_NAD_By_Number(0, c.file, &read), 1);
        EXPECT_STREQ(read.name, c.want.name);
        EXPECT_EQ(read.variant, c.want.variant);
        EXPECT_EQ(NadEc0Params_Differs(&read.ec0, &c.want.ec0), 0);
        EXPECT_EQ(NadEc2Params_Differs(&read.ec2, &c.want.ec2), 0);
        EXPECT_EQ(NadDi3Params_Differs(&read.di3, &c.want.di3), 0);
        EXPECT_EQ(NadEc5Params_Differs(&read.ec5, &c.want.ec5), 0);
        EXPECT_EQ(NadEc6Params_Equal(&read.ec6, &c.want.ec6), 1);
        EXPECT_EQ(NadEc9Params_Equal(&read.ec9, &c.want.ec9), 1);
    }
}

TEST(ShippedSets, GermanEc2DefaultsComeFromTheShippedSet) {
    platform_test::EnvironmentOverride data("DATA", GK_SOURCE_DIR "/data");
    NadEc2Params block;
    NadEc2Params_Defaults(&block);
    NadEc2Params_German_Defaults(&block);
    EXPECT_EQ(block.variant, 1);
    EXPECT_DOUBLE_EQ(block.bridge_cot_theta_max, 1.75);
    EXPECT_DOUBLE_EQ(block.k_m_hsc, 1.0);
}

}  // namespace
