// The Eurocode 0 block: the section as written and read with its inner
// versions and the old store's layout.

#include <gtest/gtest.h>

#include <string>

#include "annex/nad_ec0_params.h"
#include "annex_fixture.h"

namespace {

NadEc0Params Defaults() {
    NadEc0Params block;
    NadEc0Params_Defaults(&block);
    return block;
}

// The section of the defaults with a chosen inner version: version 3 leaves
// out the pedestrian row of each bridge situation, versions below 5 the ψ2,E
// values.
std::string Section(int inner, const NadEc0Params& b) {
    std::string text;
    char line[64];
    for (const auto& s : b.building_factors)
        for (const auto& r : s) text += (std::snprintf(line, sizeof line, " %.2f %.2f\n", r[0], r[1]), line);
    for (const auto& r : b.building_combination)
        text += (std::snprintf(line, sizeof line, " %.2f %.2f %.2f\n", r[0], r[1], r[2]), line);
    text += " " + std::to_string(inner) + "\n";
    for (const auto& s : b.bridge_factors)
        for (int r = 0; r < 15; ++r) {
            if (inner <= 3 && r == 7) continue;
            text += (std::snprintf(line, sizeof line, " %.2f %.2f\n", s[r][0], s[r][1]), line);
        }
    for (const auto& r : b.road_bridge_combination)
        text += (std::snprintf(line, sizeof line, " %.2f %.2f %.2f\n", r[0], r[1], r[2]), line);
    for (const auto& r : b.footbridge_combination)
        text += (std::snprintf(line, sizeof line, " %.2f %.2f %.2f\n", r[0], r[1], r[2]), line);
    for (const auto& r : b.rail_bridge_combination)
        text += (std::snprintf(line, sizeof line, " %.2f %.2f %.2f\n", r[0], r[1], r[2]), line);
    text += " 0.80 0.70 0.60\n";
    if (inner >= 5)
        for (const auto& r : b.building_combination) text += (std::snprintf(line, sizeof line, " %.2f", r[3]), line);
    return text;
}

TEST(NadEc0Params, DefaultsOfTheTables) {
    const NadEc0Params b = Defaults();
    EXPECT_DOUBLE_EQ(b.building_factors[0][0][0], 1.35);
    EXPECT_DOUBLE_EQ(b.building_factors[0][1][0], 1.50);
    EXPECT_DOUBLE_EQ(b.building_factors[1][5][1], 1.00);  // accidental actions, accidental situation
    EXPECT_DOUBLE_EQ(b.building_factors[2][6][0], 1.00);  // earthquake, seismic situation
    EXPECT_DOUBLE_EQ(b.building_combination[6][3], 0.50);  // snow up to 1000 m: ψ2,E
    EXPECT_DOUBLE_EQ(b.bridge_factors[0][8][0], 1.45);
    EXPECT_DOUBLE_EQ(b.bridge_factors[3][12][0], 1.00);
    EXPECT_DOUBLE_EQ(b.bridge_factors[3][12][1], 0.00);
    EXPECT_DOUBLE_EQ(b.bridge_factors[2][13][0], 0.00);
    EXPECT_DOUBLE_EQ(b.rail_bridge_combination[8][1], -0.20);
    EXPECT_DOUBLE_EQ(b.rail_bridge_combination[30][2], 1.00);
    EXPECT_EQ(b.version, 0);
}

TEST(NadEc0Params, WrittenSectionReadsBackEqual) {
    NadEc0Params written = Defaults();
    written.building_factors[3][2][0] = 1.1;
    written.bridge_factors[2][7][1] = 0.5;
    written.building_combination[11][3] = 0.45;
    const std::string text = Written_By([&](FILE* f) { NadEc0Params_Write(f, &written); });
    EXPECT_EQ(text, Section(5, written));
    NadEc0Params read = Defaults();
    TextStream in(text);
    NadEc0Params_Read(in.get(), &read, 1);
    EXPECT_EQ(read.version, 5);
    EXPECT_EQ(NadEc0Params_Differs(&read, &written), 0);
    read.rail_factor_a[2] += 0.001;
    EXPECT_EQ(NadEc0Params_Differs(&read, &written), 1);
}

TEST(NadEc0Params, InnerVersionThreeCopiesTheRoadRowIntoThePedestrianRow) {
    NadEc0Params file_values = Defaults();
    for (int s = 0; s < 4; ++s) {
        file_values.bridge_factors[s][6][0] = 1.1 + 0.1 * s;  // road traffic differs per situation
        file_values.bridge_factors[s][6][1] = 0.1 * s;
    }
    NadEc0Params read = Defaults();
    read.building_combination[0][3] = 0.33;  // ψ2,E the block held
    TextStream in(Section(3, file_values));
    NadEc0Params_Read(in.get(), &read, 1);
    EXPECT_EQ(read.version, 3);
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_DOUBLE_EQ(read.bridge_factors[s][7][0], read.bridge_factors[s][6][0]);
        EXPECT_DOUBLE_EQ(read.bridge_factors[s][7][1], read.bridge_factors[s][6][1]);
        EXPECT_DOUBLE_EQ(read.bridge_factors[s][7][0], 1.1 + 0.1 * s);
        EXPECT_DOUBLE_EQ(read.bridge_factors[s][14][0], file_values.bridge_factors[s][14][0]);
    }
    EXPECT_DOUBLE_EQ(read.building_combination[0][3], 0.33);

    // Version 4 reads all fifteen rows but no ψ2,E.
    NadEc0Params four = Defaults();
    four.building_combination[0][3] = 0.33;
    TextStream in4(Section(4, file_values));
    NadEc0Params_Read(in4.get(), &four, 1);
    EXPECT_DOUBLE_EQ(four.bridge_factors[0][7][0], 1.50);
    EXPECT_DOUBLE_EQ(four.building_combination[0][3], 0.33);
}

TEST(NadEc0Params, OldStoreLayoutByItsOuterVersion) {
    // Outer version 0: only the persistent building factors, then ψ.
    std::string text = "x\n Lastfaktoren 0\n";
    for (int r = 0; r < 7; ++r) text += " 2.00 2.00\n";
    NadEc0Params read = Defaults();
    TextStream in(text);
    NadEc0Params_Read(in.get(), &read, 0);
    EXPECT_DOUBLE_EQ(read.building_factors[0][3][0], 2.0);
    EXPECT_DOUBLE_EQ(read.building_factors[1][0][0], 1.0);  // kept

    // Without the line nothing is read, also not past the next set.
    NadEc0Params untouched = Defaults();
    TextStream other("#NAD 5\n Lastfaktoren 1\n 9 9\n");
    NadEc0Params_Read(other.get(), &untouched, 0);
    const NadEc0Params defaults = Defaults();
    EXPECT_EQ(NadEc0Params_Differs(&untouched, &defaults), 0);
}

}  // namespace
