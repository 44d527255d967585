// Annex files: the framing of a set, reading a set by number or name, the
// forward search inside a set, storing user sets and the one-time migration
// of the old store.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/nad_file.h"
#include "annex/nad_file_cache.h"
#include "annex_fixture.h"

namespace {

using NadFile = AnnexTest;

NadSet Reset_Set() { return Defaults_Set(); }

// The field assignments come after the initialiser of their block, so that a value such as 1.1 for
// ec9.C is not reset to its start value.
NadSet Sample_Set() {
    NadSet set = Reset_Set();
    set.country_code = 5;
    set.variant = 1;
    std::snprintf(set.name, sizeof set.name, "%s", "Probe Satz");
    NadDi3Params_Defaults_DE(&set.di3);
    set.di3.part8.eta = 1.0;
    NadEc9Params_Init(&set.ec9);
    set.ec9.C = 1.1;
    set.ec0.bridge_factors[0][7][0] = 1.4;
    set.ec2.variant = 1;
    set.ec2.k_hsc = set.ec2.k_m_hsc = 1.0;
    set.ec2.gamma_M_fi = 1.1;
    set.ec5.variant = 1;
    set.ec5.k_mod[2][1] = 0.75;
    NadEc6Params_Init(&set.ec6);
    return set;
}

// The helpers answer in opposite senses: the Differs functions give 0 for equal blocks, the Equal
// functions give 1. Name, country code and the set's own variant are not compared, so a caller has
// to check those itself.
void Expect_Same_Blocks(const NadSet& a, const NadSet& b) {
    EXPECT_EQ(NadEc0Params_Differs(&a.ec0, &b.ec0), 0);
    EXPECT_EQ(NadEc2Params_Differs(&a.ec2, &b.ec2), 0);
    EXPECT_EQ(NadDi3Params_Differs(&a.di3, &b.di3), 0);
    EXPECT_EQ(NadEc5Params_Differs(&a.ec5, &b.ec5), 0);
    EXPECT_EQ(NadEc6Params_Equal(&a.ec6, &b.ec6), 1);
    EXPECT_EQ(NadEc9Params_Equal(&a.ec9, &b.ec9), 1);
}

TEST_F(NadFile, SetRoundTripsThroughItsFile) {
    const NadSet written = Sample_Set();
    const std::string text = Written_By([&](FILE* f) { Write_NAD_File(f, &written); });
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The bytes AE and AF enclose the name.
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 5 \xAEProbe Satz\xAF 1\n\n\n#EC0\n", 0), 0u) << text;
    NadSet read = Reset_Set();
    TextStream in(text);
    ASSERT_EQ(Read_NAD_File(in.get(), &read), 1);
    EXPECT_EQ(read.country_code, 5);
    EXPECT_EQ(read.variant, 1);
    EXPECT_STREQ(read.name, "Probe Satz");
    // The DI3 reader leaves the variant to the loader, as Read_NAD_By_Number does.
    NadDi3Params_Set_Variant(&read.di3, read.variant);
    Expect_Same_Blocks(read, written);
    EXPECT_DOUBLE_EQ(read.ec2.gamma_M_fi, 1.1);  // kept, not forced to 1.0
}

TEST_F(NadFile, SectionsInAnyOrderAndMissingSectionsKeepTheirDefaults) {
    const NadSet sample = Sample_Set();
    const std::string di3 = Written_By([&](FILE* f) { NadDi3Params_Write(f, &sample.di3); });
    const std::string ec9 = Written_By([&](FILE* f) { NadEc9Params_Write(f, &sample.ec9); });
    // EC9 stands ahead of DI3 and the header says version 3, where the writer puts 1. Both
    // sections must still be found.
    const std::string text = "NAD/Version 3\n\n 5 \xAEX\xAF 0\n\n\n#EC9\n" + ec9 + "\n\n#DI3\n" + di3;
    NadSet read = Reset_Set();
    TextStream in(text);
    ASSERT_EQ(Read_NAD_File(in.get(), &read), 1);
    EXPECT_DOUBLE_EQ(read.di3.part8.eta, 1.0);
    EXPECT_DOUBLE_EQ(read.ec9.C, 1.1);

    // This file has a header but no sections, so the blocks must come out as they went in, while
    // name and country code are replaced.
    Write_User_File(1, Minimal_Set(4, "Nur Kopf", 0));
    NadSet head = Reset_Set();
    ASSERT_EQ(Read_NAD_By_Number(1, nullptr, &head), 1);
    EXPECT_STREQ(head.name, "Nur Kopf");
    EXPECT_EQ(head.country_code, 4);
    // Number 1 names a file in the user folder, hence the flag; a built-in set read with number 0
    // gets 0.
    EXPECT_EQ(head.user_defined, 1);
    const NadSet defaults = Reset_Set();
    Expect_Same_Blocks(head, defaults);
}

TEST_F(NadFile, AFileWithoutHeaderIsNotRead) {
    NadSet set = Reset_Set();
    // A space replaces the slash after NAD. The reader must refuse the text before it touches the
    // set, so the default name stays.
    TextStream in("NAD Version 1\n 5 \xAEX\xAF 1\n");
    EXPECT_EQ(Read_NAD_File(in.get(), &set), 0);
    EXPECT_STREQ(set.name, "EC-Standard");
    // File 1 exists but is empty and file 2 does not exist; both give 0.
    Write_User_File(1, "");
    EXPECT_EQ(Read_NAD_By_Number(1, nullptr, &set), 0);
    EXPECT_EQ(Read_NAD_By_Number(2, nullptr, &set), 0);
}

TEST_F(NadFile, ANameLongerThanTheFieldIsCut) {
    NadSet set = Reset_Set();
    // Of 40 letters 27 are kept. The surplus has to be skipped up to the closing mark, or the
    // variant 1 behind it would not be read.
    TextStream in("NAD/Version 1\n\n 5 \xAE" + std::string(40, 'N') + "\xAF 1\n");
    ASSERT_EQ(Read_NAD_File(in.get(), &set), 1);
    EXPECT_EQ(std::string(set.name), std::string(27, 'N'));
    EXPECT_EQ(set.variant, 1);
}

TEST_F(NadFile, ReadByNumberCopiesTheVariantIntoTheBlocks) {
    NadSet set = Reset_Set();
    // Number 0 selects a built-in set by its name. Those sets are found through DATA, so the same
    // call fails once that variable is taken away.
    ASSERT_EQ(Read_NAD_By_Number(0, "Deutschland", &set), 1);
    EXPECT_EQ(set.user_defined, 0);
    EXPECT_EQ(set.di3.variant, 1);
    EXPECT_EQ(set.ec9.variant, 1);
    platform_test::EnvironmentOverride no_data("DATA", nullptr);
    EXPECT_EQ(Read_NAD_By_Number(0, "Deutschland", &set), 0);
}

TEST_F(NadFile, SpoolStopsAtTheNextSetAndGoesBack) {
    TextStream in("a\n DI3 Parameter 7\nrest\n#NAD 2\n EC5 Parameter\n");
    int value = 0;
    // The result is 1 for a found key, 2 when the stop key comes first and 0 at the end of the
    // file. The number after the key goes to the last argument, which may be null.
    EXPECT_EQ(Spool_To_Key(in.get(), " DI3 Parameter", "#NAD", &value), 1);
    EXPECT_EQ(value, 7);
    const long after = std::ftell(in.get());
    // From "rest" on, the line "#NAD 2" comes before the EC5 key, so the search ends with 2. The
    // position is put back, which lets a caller look for another key of the same set from the same
    // place.
    EXPECT_EQ(Spool_To_Key(in.get(), " EC5 Parameter", "#NAD", nullptr), 2);
    EXPECT_EQ(std::ftell(in.get()), after);
    EXPECT_EQ(Spool_To_Key(in.get(), " EC6 Parameter", nullptr, nullptr), 0);
    EXPECT_EQ(std::ftell(in.get()), after);
}

TEST_F(NadFile, StoringAndRemovingAUserSet) {
    Build_NAD_List();  // makes NADS
    const NadSet set = Sample_Set();
    EXPECT_EQ(Store_User_NAD(1, &set), 1);
    EXPECT_EQ(Store_User_NAD(2, &set), 1);
    Build_NAD_List();
    // Two built-in sets plus the two just stored.
    EXPECT_EQ(NAD_List_Count(), 4);
    // A null set removes the file; a second removal finds nothing and gives 0.
    EXPECT_EQ(Store_User_NAD(2, nullptr), 1);
    EXPECT_EQ(Store_User_NAD(2, nullptr), 0);
    // No call to Forget_Annex_Files is needed, since the program itself changed the folder.
    Build_NAD_List();
    EXPECT_EQ(NAD_List_Count(), 3);
    platform_test::EnvironmentOverride no_dram("DRAM", nullptr);
    EXPECT_EQ(Store_User_NAD(1, &set), 0);
}

// An old store of three sets in the layouts older versions wrote.
const char kOldStore[] =
    "Kopfzeile\n"
    "#NAD 18 \xAE" "Deutschland alt\xAF\n"
    " DI3 Parameter\n 1\n DI3-1 Parameter\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
    "#NAD 5 \xAE" "Zweiter\xAF\n"
    " DI3-8 Parameter\n 0\n 1 1.05 1.05 1.3 1 1 1.2\n 1.3 1 1 1 1.1 1.1\n"
    "#NAD\n 7 \xAE" "Dritter\xAF\n";

TEST_F(NadFile, MigrationTurnsTheOldStoreIntoNumberedUserFiles) {
    // The store must be in place before the first list build, because the migration runs only
    // while NADS does not exist.
    ASSERT_TRUE(user.write("NADs-EC2.DEF", kOldStore));
    Build_NAD_List();
    EXPECT_EQ(user.names(), (std::vector<std::string>{"NADS", "NADs-EC2.DEF"}));
    ASSERT_EQ(NAD_List_Count(), 5);
    const struct { int number; int country; const char* name; } want[] = {
        {1, 18, "Deutschland alt"}, {2, 5, "Zweiter"}, {3, 7, "Dritter"}};
    for (const auto& w : want) {
        SCOPED_TRACE(w.name);
        const std::string text = platform_test::File_Content(user.file("NADS/" + std::to_string(w.number) + ".NAD"));
        // The header variant is 0 for all three, even for the first set, whose old DI3 block
        // begins with 1. The third set has its country code on the line after "#NAD", and that
        // layout must be understood too.
        EXPECT_EQ(text.rfind("NAD/Version 1\n\n " + std::to_string(w.country) + " \xAE" + w.name + "\xAF 0\n", 0), 0u);
        // Entries 0 and 1 are the built-in sets, so file 1 is entry 2.
        EXPECT_STREQ(NAD_List_Name(w.number + 1), w.name);
    }
    NadSet second = Reset_Set();
    ASSERT_EQ(Read_NAD_By_Number(2, nullptr, &second), 1);
    // The second old set has a DI3-8 block but no DI3-1 block, and values are still expected in
    // both part1 and part8.
    EXPECT_DOUBLE_EQ(second.di3.part1.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(second.di3.part8.gamma_M3, 1.3);
    EXPECT_EQ(second.di3.variant, 0);

    // Once NADS exists the store is not read again.
    ASSERT_TRUE(user.write("NADs-EC2.DEF", std::string(kOldStore) + "#NAD 9 \xAEVierter\xAF\n"));
    std::remove(user.file("NADS/3.NAD").c_str());
    Forget_Annex_Files();  // as a new run, or the annex editor
    Build_NAD_List();
    // Two built-in sets plus files 1 and 2. A repeated migration would bring back the third set
    // and add "Vierter", giving 6.
    EXPECT_EQ(NAD_List_Count(), 4);
}

TEST_F(NadFile, MigrationWithoutOldStoreOnlyMakesTheFolder) {
    Safeguard_Proper_Version();
    EXPECT_EQ(user.names(), (std::vector<std::string>{"NADS"}));
    // A plain file named NADS keeps the folder from being made. DRAM must point there before the
    // call, and the whole output is compared, so further text on stdout would fail the test.
    ASSERT_TRUE(user.write("blocked/NADS", "a file where the folder should be"));
    platform_test::EnvironmentOverride blocked("DRAM", user.file("blocked").c_str());
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
}

}  // namespace
