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
    NadSet set{};
    set.country_code = kNadCountryStandard;
    set.variant = 0;
    std::snprintf(set.name, sizeof set.name, "%s", "EC-Standardparameter");
    NadDi3Params_Defaults(&set.di3);
    NadEc9Params_Defaults(&set.ec9);
    return set;
}

NadSet German_Set() {
    NadSet set{};
    set.country_code = kNadCountryGermany;
    set.variant = 1;
    std::snprintf(set.name, sizeof set.name, "%s", "Deutschland");
    NadDi3Params_Defaults_DE(&set.di3);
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

}  // namespace
