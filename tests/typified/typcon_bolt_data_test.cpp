// Bolt values derived from size, class, kind and clearance; the text blocks
// of material sets, bolts and local grades; the section-file name helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <sys/stat.h>

#include "section/profil_data.h"
#include "section_screen/profile_manager.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"
#include "typcon_fixture.h"
#include "typified/typcon_bolt_data.h"
#include "typified_screen/typcon_profile_choice.h"

namespace {

// Derives bolts from a size index, class index, kind and clearance, and checks the names,
// strengths and diameters that come out; bolts, material sets and local grades are then read from
// text, and the first two also written to it. The readers answer 0 for a good block, 101 when
// numbers are missing and 103 when a number is out of range. Name ordering and the lookup in the
// section file need no fixture. In the last tests a shell script plays the profile manager, and
// its answer file is followed into the caller's name buffer.
class TypConBoltData : public TypConTest {};

// A read stream over the bytes.
struct Input {
    FILE* f;
    // The temporary file is open for update, and C wants a positioning call between writing and
    // reading; the rewind is that call and puts the reader on the first byte.
    explicit Input(const std::string& bytes) : f(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    ~Input() { std::fclose(f); }
};

TEST_F(TypConBoltData, NamesAndValuesOfTheBolt) {
    struct Case {
        int size, cls, mode;
        double clearance;
        const char* size_name;
        const char* class_name;
        double preload;
    };
    // The class text is the class, then the kind, then a P for a fitted bolt, which is decided on
    // the clearance rounded to one decimal. Kind 2 gives GV with class 3 but SL with classes 0 and
    // 1. Preload follows the size, and only the 8.8 row is reduced: 160 · 0.7 = 112.
    const Case cases[] = {
        {2, 3, 2, 2.0, "M20", "10.9GV", 160.0},
        {2, 2, 1, 0.3, "M20", "8.8SLVP", 160.0 * 0.7},  // 8.8: 0.7 F_v
        {2, 0, 2, 2.0, "M20", "4.6SL", 160.0},
        {2, 0, 0, 0.34, "M20", "4.6SLP", 160.0},       // 0.34 prints as 0.3: fitted
        {2, 0, 0, 0.36, "M20", "4.6SL", 160.0},        // 0.36 prints as 0.4
        {2, 1, -1, 0.0, "M20", "5.6", 160.0},          // no kind: the bare class
        {2, 3, 1, 0.3, "M20", "10.9SLVP", 160.0},      // the longest class text, whole
        {1, 1, 2, 1.0, "M16", "5.6SL", 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.class_name);
        TypConBolt bolt{};
        ASSERT_EQ(TypCon_Set_Bolt(&bolt, c.size, c.cls, c.mode, c.clearance), 0);
        EXPECT_STREQ(bolt.SizeName, c.size_name);
        EXPECT_STREQ(bolt.ClassName, c.class_name);
        EXPECT_NEAR(bolt.Preload, c.preload, 1e-9);
    }
}

TEST_F(TypConBoltData, StrengthsAndDiameters) {
    TypConBolt bolt{};
    ASSERT_EQ(TypCon_Set_Bolt(&bolt, 7, 3, 2, 2.0), 0);
    EXPECT_DOUBLE_EQ(bolt.FyB, 900.0);
    EXPECT_DOUBLE_EQ(bolt.FuB, 1000.0);
    EXPECT_DOUBLE_EQ(bolt.D, 36.0);
    // The hole is 1 mm over D although the clearance passed is 2.0, so the two are not simply
    // added here.
    EXPECT_DOUBLE_EQ(bolt.DHole, 37.0);
    // M36: A_s 8.17 cm², √(4 · 8.17 / π) = 3.2253 cm
    EXPECT_NEAR(bolt.DStress, 3.2253, 1e-4);
    EXPECT_DOUBLE_EQ(bolt.Preload, 510.0);
}

TEST_F(TypConBoltData, OutOfRangeDerivesNothing) {
    TypConBolt bolt{};
    ASSERT_EQ(TypCon_Set_Bolt(&bolt, 2, 0, 0, 2.0), 0);
    // Each lambda has a type of its own; the unary plus turns them into plain function pointers,
    // so the braced list has one element type. Every change is made to a fresh copy, so exactly
    // one field is wrong at a time. Size 8, class 4 and kind 3 lie one past the last index
    // accepted elsewhere in these tests.
    for (auto change : {+[](TypConBolt* b) { b->Size = 8; }, +[](TypConBolt* b) { b->Class = 4; },
                        +[](TypConBolt* b) { b->Mode = 3; }, +[](TypConBolt* b) { b->HoleClearance = -0.1; },
                        +[](TypConBolt* b) { b->Size = -1; }}) {
        TypConBolt changed = bolt;
        change(&changed);
        EXPECT_EQ(TypCon_Check_Bolt(nullptr, &changed), 1);
        EXPECT_EQ(TypCon_Derive_Bolt(&changed), 1);
        // A refused derivation must leave the earlier results standing: name and diameter are
        // still those of the valid M20.
        EXPECT_STREQ(changed.SizeName, "M20");
        EXPECT_DOUBLE_EQ(changed.D, 20.0);
    }
}

TEST_F(TypConBoltData, BoltTextBlock) {
    TypConBolt bolt{};
    TypCon_Set_Bolt(&bolt, 3, 2, 1, 2.0);
    ListCapture out;
    EXPECT_EQ(TypCon_Write_Bolt(out.stream(), &bolt), 0);
    // Only the four inputs are written, the clearance with two decimals. Reading has to derive the
    // rest again, which is why the class text and D are checked afterwards.
    EXPECT_EQ(out.bytes(), "3 2 1 2.00\n");

    Input in(out.bytes());
    TypConBolt read{};
    EXPECT_EQ(TypCon_Read_Bolt(in.f, &read), 0);
    EXPECT_STREQ(read.ClassName, "8.8SLV");
    EXPECT_DOUBLE_EQ(read.D, 22.0);

    // Two of four numbers count as a read error, while a complete line with size 9 is a data
    // error. Exactly two messages in this order also show that the good read before raised none.
    Input short_line("3 2\n");
    EXPECT_EQ(TypCon_Read_Bolt(short_line.f, &read), 101);
    Input bad("9 2 1 2.0\n");
    EXPECT_EQ(TypCon_Read_Bolt(bad.f, &read), 103);
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].lines[0], "Lesefehler !!!");
    EXPECT_EQ(messages.messages()[1].lines[0], "Datenfehler !!!");
}

TEST_F(TypConBoltData, MaterialSetOfACodeOnly) {
    Input in("3\n");  // an old code: 3 reads as 5
    TypConMaterialSet set{};
    EXPECT_EQ(TypCon_Read_Material_Set(in.f, &set), 0);
    // With no user block in the text the count is -1, not 0, and the one code is spread over every
    // grade of the set.
    EXPECT_EQ(set.UserBlocks, -1);
    EXPECT_EQ(set.Extra[0], 1);
    for (const TypConGrade& g : set.Grade) {
        EXPECT_EQ(g.Code, 5);
        EXPECT_DOUBLE_EQ(g.Fy, 240.0);
    }
    Input old4("4\n");
    EXPECT_EQ(TypCon_Read_Material_Set(old4.f, &set), 0);
    EXPECT_EQ(set.Grade[0].Code, 7);
    Input bad("15\n");
    EXPECT_EQ(TypCon_Read_Material_Set(bad.f, &set), 103);
    Input empty("");
    EXPECT_EQ(TypCon_Read_Material_Set(empty.f, &set), 101);
}

TEST_F(TypConBoltData, MaterialSetWithUserBlocksReadsBackWhole) {
    // The reader must consume exactly as many user blocks as the set announces. One too few or too
    // many and the bolt read that follows would start inside the wrong block.
    for (int blocks : {0, 1, 2, 3}) {
        SCOPED_TRACE(blocks);
        TypConMaterialSet set{};
        set.Grade[0].Code = 6;
        set.UserBlocks = blocks;
        // Each grade gets its own Fy, 251 to 253, so a skipped or swapped block shows. All three
        // are filled whatever the count, but only the announced ones are compared.
        for (int i = 1; i < 4; ++i) set.Grade[i] = TypConGrade{6, 250.0 + i, 0, 230.0 + i, 205000, 80000, 0, ""};
        ListCapture out;
        ASSERT_EQ(TypCon_Write_Material_Set(out.stream(), &set), 0);
        const std::string bytes = out.bytes() + "7 1 2 0 2.00\n";  // a bolt block follows
        Input in(bytes);
        TypConMaterialSet read{};
        ASSERT_EQ(TypCon_Read_Material_Set(in.f, &read), 0);
        EXPECT_EQ(read.UserBlocks, blocks);
        for (int i = 1; i <= blocks; ++i) EXPECT_DOUBLE_EQ(read.Grade[i].Fy, 250.0 + i);
        TypConBolt bolt{};
        EXPECT_EQ(TypCon_Read_Bolt(in.f, &bolt), 0);  // the next block is where it belongs
        EXPECT_STREQ(bolt.SizeName, "M36");
    }
}

TEST_F(TypConBoltData, LocalGrades) {
    TypConLocalGrade grade{};
    EXPECT_EQ(TypCon_Set_Local_Grade(&grade, 4), 0);
    // Both grade names tested are 19 characters long with their blanks, so the comparison also
    // holds the padding.
    EXPECT_STREQ(grade.Name, " S355J0  (St52-3)  ");
    EXPECT_DOUBLE_EQ(grade.Fy, 360.0);
    EXPECT_DOUBLE_EQ(grade.Fu, 510.0);
    EXPECT_DOUBLE_EQ(grade.FyThick, 325.0);
    EXPECT_EQ(TypCon_Set_Local_Grade(&grade, 5), 1);
    EXPECT_EQ(TypCon_Set_Local_Grade(&grade, -1), 1);
    Input in(" 2\n");
    EXPECT_EQ(TypCon_Read_Local_Grade(in.f, &grade), 0);
    EXPECT_STREQ(grade.Name, " S235JRG2 (RSt37-2)");
    // The missing line end is no read error: the 7 is read and then refused as out of range.
    Input bad("7");
    EXPECT_EQ(TypCon_Read_Local_Grade(bad.f, &grade), 103);
}

// The answer is 1 when the first name sorts before the second or equals it, ignoring case. A
// longer name comes after its own prefix, but an earlier differing letter decides first: F against
// E puts ipf after IPE300.
TEST(TypConNames, NotAfter) {
    EXPECT_EQ(TypCon_Name_Not_After("ipe", "IPE"), 1);
    EXPECT_EQ(TypCon_Name_Not_After("IPE300", "IPE"), 0);
    EXPECT_EQ(TypCon_Name_Not_After("", "IPE"), 1);
    EXPECT_EQ(TypCon_Name_Not_After("HEA", "IPE"), 1);
    EXPECT_EQ(TypCon_Name_Not_After("ipf", "IPE300"), 0);
}

TEST(TypConNames, ProfileNameAtARecord) {
    const std::string path = std::string(GK_BINARY_DIR) + "/data/PROFIL";
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char name[17];
    char* blank = TypCon_Profile_Name_At(f, 1, name);
    EXPECT_STREQ(name, "1/2I300");
    // The pointer returned marks the place just behind the name, here after its 7 characters.
    EXPECT_EQ(blank, name + 7);
    // Past the end of the file the result is null and the buffer is emptied, so the previous name
    // cannot be taken for a hit.
    EXPECT_EQ(TypCon_Profile_Name_At(f, 100000, name), nullptr);
    EXPECT_STREQ(name, "");
    std::fclose(f);
}

// The profile manager is a script in a program folder of the test's own: the
// older manager, PROFILE, which answers in $TEMP/PROFIL.
class TypConChooseProfile : public TypConTest {
protected:
    // Members are initialised in the order declared, so both folders must stand before the
    // overrides that take their paths.
    platform_test::TempFolder exec;
    platform_test::TempFolder temp;
    platform_test::EnvironmentOverride exec_env{"EXEC", exec.path().c_str()};
    platform_test::EnvironmentOverride temp_env{"TEMP", temp.path().c_str()};
    platform_test::EnvironmentOverride display{"DISPLAY", nullptr};

    void SetUp() override {
        TypConTest::SetUp();
        Reset_Profile_Database();
        Reset_Profile_Manager_Link();
    }
    void TearDown() override {
        Reset_Profile_Manager_Link();
        Reset_Profile_Database();
        TypConTest::TearDown();
    }
    // ASSERT macros return without a value on failure, so this helper has to be void. The mode
    // bits make the script executable.
    void Install_Manager(const std::string& body) {
        ASSERT_TRUE(exec.write("PROFILE", "#!/bin/sh\n" + body));
        ASSERT_EQ(chmod(exec.file("PROFILE").c_str(), 0755), 0);
    }
};

TEST_F(TypConChooseProfile, TheChosenNameIsPaddedTo16Characters) {
    struct Case {
        const char* what;
        const char* answer;
        const char* want;
    };
    // Outer blanks go first, then the name is filled up or cut: HE 200 A has 8 characters and gets
    // 8 blanks, while the 18 of the last name lose two.
    const Case cases[] = {
        {"a short name", "  HE 200 A ", "HE 200 A        "},
        {"16 characters", "IPE 300 S355 xyz", "IPE 300 S355 xyz"},
        {"a longer name is cut", "HEM 1000 S460 lang", "HEM 1000 S460 la"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer sits in single quotes to keep its blanks; TEMP is expanded only when the
        // script runs.
        Install_Manager(std::string("printf '%s\\n' '") + c.answer + "' > \"$TEMP/PROFIL\"\n");
        char name[kTypConProfileNameChars + 1] = "old";
        EXPECT_EQ(TypCon_Choose_Profile(name), 0);
        EXPECT_STREQ(name, c.want);
    }
}

TEST_F(TypConChooseProfile, NoSectionComesBack) {
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"the manager was cancelled", "exit 0\n"},
        {"an empty answer", "printf '   \\n' > \"$TEMP/PROFIL\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Install_Manager(c.body);
        char name[kTypConProfileNameChars + 1] = "alt";
        EXPECT_EQ(TypCon_Choose_Profile(name), 1);
        EXPECT_STREQ(name, "alt") << "the buffer is left as it was";
    }
    // The second script did write the answer file, so its absence shows that it is removed even
    // when the answer is rejected.
    EXPECT_FALSE(platform_test::Path_Exists(temp.file("PROFIL")));
}

}  // namespace
