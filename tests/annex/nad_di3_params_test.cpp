// The Eurocode 3 block of an annex set: defaults, the section as written and
// read with its versions and old layouts, and the comparison.

#include <gtest/gtest.h>

#include <string>

#include "annex/nad_di3_params.h"
#include "annex_fixture.h"

namespace {

const std::string kDefaultSection =
    " DI3-1 Parameter\n"
    " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " 350.000000 300.000000 250.000000 200.000000 150.000000"
    " 300.000000 250.000000 200.000000 150.000000 100.000000\n"
    " DI3-8 Parameter\n"
    " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000 1.100000\n";

NadDi3Params Defaults() {
    NadDi3Params block;
    NadDi3Params_Defaults(&block);
    return block;
}

NadDi3Params Read_Section(const std::string& text, int from_annex_file) {
    NadDi3Params block;
    NadDi3Params_Defaults_DE(&block);  // the reader must not keep anything of this
    TextStream in(text);
    NadDi3Params_Read(in.get(), &block, from_annex_file);
    return block;
}

TEST(NadDi3Params, DefaultsAreWrittenAsTheRecommendedLines) {
    const NadDi3Params block = Defaults();
    EXPECT_EQ(Written_By([&](FILE* f) { NadDi3Params_Write(f, &block); }), kDefaultSection);
    EXPECT_EQ(Written_By([&](FILE* f) { NadDi3Params_Write(f, nullptr); }), "");
}

TEST(NadDi3Params, GermanDefaultsDifferInVariantM1AccidentalM2FAndDivisors) {
    NadDi3Params german;
    NadDi3Params_Defaults_DE(&german);
    EXPECT_EQ(german.variant, 1);
    EXPECT_DOUBLE_EQ(german.part1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(german.part1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(german.part1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(german.part1.gamma_M2_acc, 1.15);
    EXPECT_EQ(german.part1.f_in_general_case, 1);
    const double divisors[5] = {600, 550, 350, 250, 150};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(german.part1.e0_elastic[i], divisors[i]);
        EXPECT_DOUBLE_EQ(german.part1.e0_plastic[i], divisors[i]);
    }
    const NadDi3Params recommended = Defaults();
    EXPECT_EQ(NadDi3Part8_Differs(&german.part8, &recommended.part8), 0);
}

TEST(NadDi3Params, SectionRoundTripsAndTheVariantIsNotPartOfIt) {
    NadDi3Params written;
    NadDi3Params_Defaults_DE(&written);
    written.part1.gamma_M0 = 1.05;
    written.part1.kc_from_table = 0;
    written.part1.kc_value = 0.94;
    written.part8.shear_lag_note = 2;
    written.part8.eta = 1.0;
    written.part8.gamma_Mu = 1.2;
    const std::string text = Written_By([&](FILE* f) { NadDi3Params_Write(f, &written); });
    NadDi3Params read = Read_Section(text, 1);
    EXPECT_EQ(read.variant, 0);
    EXPECT_EQ(read.part1.version, 5);
    EXPECT_EQ(read.part8.version, 5);
    NadDi3Params_Set_Variant(&read, 1);
    EXPECT_EQ(NadDi3Params_Differs(&read, &written), 0);
    EXPECT_DOUBLE_EQ(read.part1.kc_value, 0.94);
    EXPECT_DOUBLE_EQ(read.part8.gamma_Mu, 1.2);
}

TEST(NadDi3Params, OlderPartsReadWhatTheirVersionHolds) {
    // Version 3: "3", six reals, the f flag and γM,fi; the buckling values and
    // the divisors keep their defaults.
    NadDi3Params v3 = Read_Section(" DI3-1 Parameter\n 3 1.1 1.2 1.3 1.4 1.5 1.6 1 1.7\n", 1);
    EXPECT_EQ(v3.part1.version, 3);
    EXPECT_DOUBLE_EQ(v3.part1.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(v3.part1.gamma_M2_acc, 1.6);
    EXPECT_EQ(v3.part1.f_in_general_case, 1);
    EXPECT_DOUBLE_EQ(v3.part1.gamma_M_fi, 1.7);
    EXPECT_DOUBLE_EQ(v3.part1.lambda_LT0, 0.40);
    EXPECT_DOUBLE_EQ(v3.part1.e0_elastic[0], 350);
    EXPECT_DOUBLE_EQ(v3.part1.e0_plastic[4], 100);
    // Part 8 is missing: defaults with version 0.
    EXPECT_EQ(v3.part8.version, 0);
    EXPECT_DOUBLE_EQ(v3.part8.gamma_M3, 1.25);

    // A part 8 of version 1 holds only the six joint factors.
    NadDi3Params p8 = Read_Section(
        " DI3-1 Parameter\n 0 1 1 1.25\n DI3-8 Parameter\n 1 1.3 1.1 1.1 1.1 1.2 1.2\n 2 1.0\n", 1);
    EXPECT_EQ(p8.part8.version, 1);
    EXPECT_DOUBLE_EQ(p8.part8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(p8.part8.gamma_M3_ser, 1.2);
    EXPECT_DOUBLE_EQ(p8.part8.eta, 1.20);
    EXPECT_EQ(p8.part8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(p8.part8.gamma_Mu, 1.10);
}

TEST(NadDi3Params, APartThatEndsEarlyKeepsWhatWasReadAndStopsTheSection) {
    NadDi3Part1 part;
    TextStream in(" 4 1.1 1.2 1.3 1.4 1.5 1.6 1 1.7 0.3 0.8 x");
    EXPECT_EQ(NadDi3Part1_Read(in.get(), &part), 1);
    EXPECT_EQ(part.version, 4);
    EXPECT_DOUBLE_EQ(part.gamma_M_fi, 1.7);
    EXPECT_DOUBLE_EQ(part.lambda_LT0, 0.3);  // read before the group failed
    EXPECT_EQ(part.kc_from_table, 1);

    // A failed part 1 leaves part 8 unread, though it stands in the file.
    NadDi3Params block = Read_Section(" DI3-1 Parameter\n 5 1.1 x\n DI3-8 Parameter\n 5 2 2 2 2 2 2\n", 1);
    EXPECT_DOUBLE_EQ(block.part1.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(block.part1.gamma_M1, 1.0);
    EXPECT_EQ(block.part8.version, 0);
    EXPECT_DOUBLE_EQ(block.part8.gamma_M3, 1.25);

    NadDi3Part8 empty;
    TextStream nothing("");
    EXPECT_EQ(NadDi3Part8_Read(nothing.get(), &empty), 1);
    EXPECT_EQ(empty.version, 0);
}

TEST(NadDi3Params, OldLayoutsOfTheOldStore) {
    // Layout 1: the variant under " DI3 Parameter", then the parts as in an
    // annex file; the search stops at the next set of the store.
    NadDi3Params first = Read_Section(" DI3 Parameter\n 1\n" + kDefaultSection, 0);
    EXPECT_EQ(first.variant, 1);
    EXPECT_EQ(first.part1.version, 5);
    EXPECT_EQ(first.part8.version, 5);

    // Layout 2: variant, part 1 and six joint factors under " DI3-8 Parameter".
    NadDi3Params second = Read_Section(
        " EC2 Parameter\n DI3-8 Parameter\n 2\n 2 1.1 1.15 1.3 1.0 1.0 1.25 0\n 1.35 1.05 1.05 1.05 1.2 1.2\n", 0);
    EXPECT_EQ(second.variant, 2);
    EXPECT_EQ(second.part1.version, 2);
    EXPECT_DOUBLE_EQ(second.part1.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(second.part8.gamma_M3, 1.35);
    EXPECT_DOUBLE_EQ(second.part8.gamma_M3_ser, 1.2);
    EXPECT_EQ(second.part8.version, 0);

    // The DI3 data of the next set are never taken.
    NadDi3Params none = Read_Section(" EC2 Parameter\n#NAD 18 \xAE" "B\xAF\n DI3 Parameter\n 1\n", 0);
    EXPECT_EQ(none.variant, 0);
    EXPECT_EQ(none.part1.version, 0);
    EXPECT_DOUBLE_EQ(none.part1.gamma_M1, 1.0);
}

TEST(NadDi3Params, ComparisonSkipsOldPartsAndUsesTheTolerance) {
    NadDi3Params a = Defaults();
    NadDi3Params b = Defaults();
    b.part1.gamma_M2 = 1.25 + 0.00009;
    EXPECT_EQ(NadDi3Params_Differs(&a, &b), 0);
    b.part1.gamma_M2 = 1.25 + 0.0002;
    EXPECT_EQ(NadDi3Params_Differs(&a, &b), 1);

    // Parts of version 1 compare as equal in part 1, whatever their values.
    a.part1.version = b.part1.version = 1;
    EXPECT_EQ(NadDi3Part1_Differs(&a.part1, &b.part1), 0);

    b = Defaults();
    b.part8.shear_lag_note = 2;
    EXPECT_EQ(NadDi3Params_Differs(&a, &b), 1);
    b.part8.version = 0;
    EXPECT_EQ(NadDi3Params_Differs(&a, &b), 0);
    b.variant = 1;
    EXPECT_EQ(NadDi3Params_Differs(&a, &b), 1);
    EXPECT_EQ(NadDi3Part8_Differs(nullptr, &a.part8), 1);
}

TEST(NadDi3Params, CopyTakesTheValuesButNotVersionsOrVariant) {
    NadDi3Params source;
    NadDi3Params_Defaults_DE(&source);
    source.part1.version = 2;
    NadDi3Params destination = Defaults();
    NadDi3Params_Copy(&destination, &source);
    EXPECT_EQ(destination.variant, 0);
    EXPECT_EQ(destination.part1.version, 5);
    EXPECT_DOUBLE_EQ(destination.part1.gamma_M1, 1.1);
    NadDi3Params_Copy(&destination, nullptr);  // no effect, no crash
    EXPECT_EQ(NadDi3Params_Check(&destination), 0);
}

}  // namespace
