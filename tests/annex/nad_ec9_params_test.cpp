// The Eurocode 9 block: the section by version and the comparison.

#include <gtest/gtest.h>

#include <string>

#include "annex/nad_ec9_params.h"
#include "annex_fixture.h"

namespace {

NadEc9Params Read(const std::string& text) {
    NadEc9Params block;
    NadEc9Params_Init(&block);
    block.C = 9.9;  // the reader starts from the defaults
    TextStream in(text);
    NadEc9Params_Read(in.get(), &block);
    return block;
}

TEST(NadEc9Params, WrittenSectionReadsBackEqual) {
    NadEc9Params block;
    NadEc9Params_Init(&block);
    block.gamma_M1 = 1.15;
    block.gamma_Ma = 2.5;
    const std::string text = Written_By([&](FILE* f) { NadEc9Params_Write(f, &block); });
    EXPECT_EQ(text,
              " 5\n 1\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 2.500000 1.000000 1.200000 1.150000\n");
    const NadEc9Params read = Read(text);
    EXPECT_EQ(NadEc9Params_Equal(&read, &block), 1);
}

TEST(NadEc9Params, OlderVersionsReadWhatTheyHold) {
    // Version 4: γM1 follows γM0.
    const NadEc9Params v4 = Read(" 4 0 1.1 1.2 1.25 1.3 1.3 1.1 1.25 3 1 1.15");
    EXPECT_DOUBLE_EQ(v4.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(v4.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(v4.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(v4.C, 1.15);
    // Version 3: γM1 = γM0.
    const NadEc9Params v3 = Read(" 3 0 1.05 1.2 1.25 1.3 1.1 1.25 3 1 1.15");
    EXPECT_DOUBLE_EQ(v3.gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(v3.gamma_M2, 1.2);
    EXPECT_DOUBLE_EQ(v3.C, 1.15);
    // Version 1: γM0, γM1 = γM0, γM2 and γMp; C keeps 1.20.
    const NadEc9Params v1 = Read(" 1 1 1.05 1.2 1.3 1.4 1.5");
    EXPECT_DOUBLE_EQ(v1.gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(v1.gamma_Mp, 1.3);
    EXPECT_DOUBLE_EQ(v1.gamma_Mw, 1.25);
    EXPECT_DOUBLE_EQ(v1.C, 1.20);
    EXPECT_EQ(v1.variant, 1);
    // Version 0: version and variant only.
    const NadEc9Params v0 = Read(" 0 1 2 2 2");
    EXPECT_EQ(v0.version, 0);
    EXPECT_EQ(v0.variant, 1);
    EXPECT_DOUBLE_EQ(v0.gamma_M0, 1.10);
    // A short section keeps the defaults of what it lacks.
    const NadEc9Params short_one = Read(" 5 0 1.2 x");
    EXPECT_DOUBLE_EQ(short_one.gamma_M0, 1.2);
    EXPECT_DOUBLE_EQ(short_one.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(short_one.gamma_M2, 1.25);
}

TEST(NadEc9Params, EqualWithinTheTolerance) {
    NadEc9Params a;
    NadEc9Params b;
    NadEc9Params_Defaults(&a);
    NadEc9Params_Defaults(&b);
    b.version = 3;
    EXPECT_EQ(NadEc9Params_Equal(&a, &b), 1);
    b.gamma_Mw += 0.00005;
    EXPECT_EQ(NadEc9Params_Equal(&a, &b), 1);
    b.gamma_Mw += 0.00015;
    EXPECT_EQ(NadEc9Params_Equal(&a, &b), 0);
    EXPECT_EQ(NadEc9Params_Equal(&a, nullptr), 0);
    NadEc9Params_Copy(&a, &b);
    EXPECT_EQ(NadEc9Params_Equal(&a, &b), 1);
    EXPECT_EQ(a.version, 5);
}

}  // namespace
