// The annex block of the input file: the active set's name written and read
// back, and the old block of older input files matched against the old store.

#include <gtest/gtest.h>

#include <string>

#include "annex/active_nad.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_input_block.h"
#include "annex_fixture.h"
#include "base/run_switches.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"
#include "support/scripted_messages.h"

namespace {

using NadInputBlock = AnnexTest;

// An old set as older versions wrote it: EC2 block, DI3 block, EC5 block and
// the load factors.
std::string Old_Blocks(int di3_variant, double gamma_M0, double psi0_wind) {
    NadEc2Params ec2;
    NadEc2Params_Defaults(&ec2);
    std::string text = Written_By([&](FILE* f) { NadEc2Params_Write(f, &ec2); });
    text += " DI3 Parameter\n " + std::to_string(di3_variant) + "\n DI3-1 Parameter\n 5 " +
            std::to_string(gamma_M0) + " 1 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n 350 300 250 200 150 300 250 200 150 100\n"
            " DI3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
    text += " EC5 Parameter\n 17\n 0\n 0\n 0 0.67 0.67 1\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1\n 1.3 1.3\n"
            " 0\n 0\n 0\n 0 0\n 0 1.30 1.30 1.00\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n"
            " 0.50 0.55 0.65 0.70 0.90\n 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
            " 0\n 0\n 0\n 0\n 0.15 2.0 1.0\n 1.3\n";
    text += "Lastfaktoren 1\n";
    const double groups[4][7][2] = {
        {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
        {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
        {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
        {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    };
    for (const auto& g : groups)
        for (const auto& r : g) text += " " + std::to_string(r[0]) + " " + std::to_string(r[1]) + "\n";
    const double psi[12][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
                               {0.7, 0.5, 0.3}, {0, 0, 0},       {0.5, 0.2, 0},   {0.7, 0.5, 0.2},
                               {psi0_wind, 0.2, 0}, {0.6, 0.5, 0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
    for (const auto& r : psi)
        text += " " + std::to_string(r[0]) + " " + std::to_string(r[1]) + " " + std::to_string(r[2]) + "\n";
    return text;
}

std::string Old_Store() {
    return "#NAD 18 \xAE" "Deutschland alt\xAF\n" + Old_Blocks(1, 1.0, 0.6) + "#NAD 5 \xAEZweiter\xAF\n" +
           Old_Blocks(0, 1.05, 0.6) + "#NAD 6 \xAE" "Dritter\xAF\n" + Old_Blocks(0, 1.1, 0.5);
}

TEST_F(NadInputBlock, TheActiveUserSetIsWrittenAndReadBack) {
    Write_User_File(1, Minimal_Set(5, "X", 0));
    Set_Active_NAD("X");
    const std::string block = Written_By([](FILE* f) { Write_ACTIV_NADNAME(f); });
    EXPECT_EQ(block, "\n\nACTIV_NADNAME\n\xAEX\xAF\n");

    Set_Active_NAD("Deutschland");
    TextStream in(" 5\n record lines\n" + block);
    Read_Input_NAD_Block(in.get());
    EXPECT_STREQ(Get_Active_NAD_Name(), "X");
}

TEST_F(NadInputBlock, ADeletedSetFallsBackToDeutschlandAndWarns) {
    Screen_Reset();
    ScriptedMessages messages;
    auto warned_about = [](const RecordingScreen& screen, const std::string& name) {
        for (const std::string& call : screen.Lines())
            if (call.find("\"" + name + "\"") != std::string::npos) return true;
        return false;
    };
    {
        // The warning sheet names the set (it closes on its own headless).
        RecordingScreen screen;
        TextStream in("\n\nACTIV_NADNAME\n\xAEWeg\xAF\n");
        Read_ACTIV_NADNAME(in.get());
        EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
        EXPECT_TRUE(warned_about(screen, "Weg"));
    }

    // No block, or an empty name: "Deutschland" without a warning.
    RecordingScreen screen;
    TextStream none(" 5\n");
    Read_ACTIV_NADNAME(none.get());
    TextStream empty("ACTIV_NADNAME\n\xAE\xAF\n");
    Read_ACTIV_NADNAME(empty.get());
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_FALSE(warned_about(screen, "kann nicht gefunden werden."));
    EXPECT_TRUE(messages.events().empty());
}

TEST_F(NadInputBlock, OldStoreRecordsAndTheCurrentRecord) {
    ASSERT_TRUE(user.write("NADs-EC2.DEF", Old_Store()));
    ASSERT_EQ(Legacy_NAD_Count(), 4);
    EXPECT_STREQ(Legacy_NAD_Record(0)->name, "EC-Standardparameter");
    EXPECT_EQ(Legacy_NAD_Record(0)->origin, 0);
    EXPECT_EQ(Legacy_NAD_Record(2)->country_code, 5);
    EXPECT_DOUBLE_EQ(Legacy_NAD_Record(2)->di3.part1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(Legacy_NAD_Record(3)->combination_factors[8][0], 0.5);
    EXPECT_STREQ(Legacy_NAD_Name(), "Deutschland alt");  // the first record of country 18
}

TEST_F(NadInputBlock, AnOldBlockEqualToTheSecondSetActivatesItsName) {
    ASSERT_TRUE(user.write("NADs-EC2.DEF", Old_Store()));
    Build_NAD_List();  // the migration makes the old sets user sets of the same names
    ScriptedMessages messages;
    TextStream in(" 5\nACTIV_NAD_EC2\n" + Old_Blocks(0, 1.05, 0.6));
    Read_Input_NAD_Block(in.get());
    EXPECT_STREQ(Legacy_NAD_Name(), "Zweiter");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Zweiter");
    EXPECT_EQ(Legacy_NAD_Count(), 4);  // the file's own record was dropped
    EXPECT_TRUE(messages.events().empty());
}

TEST_F(NadInputBlock, NoMatchGivesLocalDefinitionsThenDeutschlandWithoutWarning) {
    ASSERT_TRUE(user.write("NADs-EC2.DEF", Old_Store()));
    ScriptedMessages messages;
    TextStream in("ACTIV_NAD_EC2\n" + Old_Blocks(0, 1.2, 0.6));
    EXPECT_EQ(Read_ACTIV_NAD_EC2(in.get()), 1);
    EXPECT_STREQ(Legacy_NAD_Name(), "lokale Definitionen");
    Set_Active_NAD(Legacy_NAD_Name());
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_TRUE(messages.events().empty());

    TextStream no_block(" 5\n");
    EXPECT_EQ(Read_ACTIV_NAD_EC2(no_block.get()), 0);
}

TEST_F(NadInputBlock, MatchingByTheGermanVariantAloneIsReported) {
    ASSERT_TRUE(user.write("NADs-EC2.DEF", Old_Store()));
    Build_NAD_List();
    ScriptedMessages messages;
    // Values of its own (γM0 1.2) but the German variant, as "Deutschland alt" has.
    TextStream in("ACTIV_NAD_EC2\n" + Old_Blocks(1, 1.2, 0.6));
    Read_Input_NAD_Block(in.get());
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland alt");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_NE(messages.messages()[0].lines[0].find("\xAE" "Deutschland alt\xAF"), std::string::npos);

    Reset_Legacy_NAD();
    Set_Batch_Mode(1);
    messages.Clear();
    testing::internal::CaptureStderr();
    TextStream again("ACTIV_NAD_EC2\n" + Old_Blocks(1, 1.2, 0.6));
    Read_Input_NAD_Block(again.get());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Deutschland alt\""), std::string::npos) << err;
    EXPECT_TRUE(messages.events().empty());
}

TEST_F(NadInputBlock, WithoutOldStoreOnlyTheBuiltInRecordExists) {
    EXPECT_EQ(Legacy_NAD_Count(), 1);
    EXPECT_STREQ(Legacy_NAD_Name(), "EC-Standardparameter");
    NAD_Startup_Hook(0);
    const std::string block = Written_By([](FILE* f) { Call_Write_ACTIV_NADNAME(f); });
    EXPECT_EQ(block, "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
}

// The input block is looked for in one pass, with the result of the two
// searches from the file's start one after the other (the old block first,
// wherever it stands, then the name block): the same sets made active, the
// same record of the old store current and the file left at the same place,
// for blocks in every order, twice, missing, or with the key not at a line's
// start.
TEST_F(NadInputBlock, OnePassFindsWhatTheTwoSearchesFind) {
    const std::string old_block = "ACTIV_NAD_EC2\n" + Old_Blocks(0, 1.05, 0.6);
    const std::string name_x = "\n\nACTIV_NADNAME\n\xAEX\xAF\n";
    const std::string name_y = "ACTIV_NADNAME\n\xAEY\xAF\n";
    struct Case {
        const char* what;
        std::string content;
        const char* active;  // the set made active
        const char* legacy;  // the current record of the old store
    };
    const Case cases[] = {
        {"the name block after the record", " 5\n record lines\n" + name_x, "X", "Deutschland alt"},
        {"two name blocks: the first", name_x + name_y, "X", "Deutschland alt"},
        {"the key with more on its line", "ACTIV_NADNAME and more\n\xAEY\xAF\n", "Y", "Deutschland alt"},
        {"line ends with carriage returns", "ACTIV_NADNAME\r\n\xAEY\xAF\r\n", "Y", "Deutschland alt"},
        {"the key inside a line", " 5 ACTIV_NADNAME\n\xAEX\xAF\n", "Deutschland", "Deutschland alt"},
        {"an empty name", "ACTIV_NADNAME\n\xAE\xAF\n", "Deutschland", "Deutschland alt"},
        {"no block", " 5\n record lines\n", "Deutschland", "Deutschland alt"},
        {"an empty file", "", "Deutschland", "Deutschland alt"},
        // Old blocks: the match "Zweiter" is no user set of this folder, so
        // "Deutschland" is made active (silently in batch).
        {"an old block", " 5\n" + old_block, "Deutschland", "Zweiter"},
        {"an old block before the name block", old_block + name_x, "Deutschland", "Zweiter"},
        {"an old block after the name block", name_x + old_block, "Deutschland", "Zweiter"},
    };
    struct Outcome {
        std::string active, legacy;
        long position;
    };
    auto run = [this](const std::string& content, bool one_pass) {
        Reset_Annex_State();
        Set_Batch_Mode(1);
        Write_User_File(1, Minimal_Set(5, "X", 0));
        Write_User_File(2, Minimal_Set(6, "Y", 0));
        TextStream in(content);
        if (one_pass) {
            Read_Input_NAD_Block(in.get());
        } else if (Read_ACTIV_NAD_EC2(in.get())) {
            const std::string name = Legacy_NAD_Name();
            Set_Active_NAD(name.c_str());
        } else {
            Read_ACTIV_NADNAME(in.get());
        }
        return Outcome{Get_Active_NAD_Name(), Legacy_NAD_Name(), std::ftell(in.get())};
    };
    ASSERT_TRUE(user.write("NADs-EC2.DEF", Old_Store()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome two = run(c.content, false);
        const Outcome one = run(c.content, true);
        EXPECT_EQ(one.active, c.active);
        EXPECT_EQ(one.legacy, c.legacy);
        EXPECT_EQ(one.active, two.active);
        EXPECT_EQ(one.legacy, two.legacy);
        EXPECT_EQ(one.position, two.position);
    }
}

}  // namespace
