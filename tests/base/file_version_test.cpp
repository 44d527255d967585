// The version check of record readers and the text-field helpers of the
// record files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_version.h"
#include "base/run_switches.h"
#include "base/text_fields.h"
#include "platform/window/messages.h"
#include "support/scripted_messages.h"

namespace {

class FileVersion : public ::testing::Test {
protected:
    ScriptedMessages backend;
    void SetUp() override { Reset_Run_Switches(); }
    void TearDown() override { Reset_Run_Switches(); }
    std::vector<MessageWindow> Shown() const { return backend.messages(); }
};

TEST_F(FileVersion, OlderEqualAndUnversionedBlocksAreAccepted) {
    EXPECT_EQ(Check_File_Version(5, 5, 0), 1);
    EXPECT_EQ(Check_File_Version(4, 5, 0), 1);
    EXPECT_EQ(Check_File_Version(9999, 5, 0), 1);
    EXPECT_EQ(Check_File_Version(-1, 5, 1), 1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(FileVersion, NewerInputBlockIsRefusedWithMessage) {
    EXPECT_EQ(Check_File_Version(6, 5, 0), 0);
    EXPECT_EQ(Check_File_Version(9998, 5, 0), 0);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].kind, MessageWindow::Print);
    EXPECT_EQ(Shown()[0].lines.at(0),
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
              "Bitte aktualisieren Sie das Programm.");
}

TEST_F(FileVersion, NewerImportNamesTheImportFile) {
    Set_Import_Flag(1);
    EXPECT_EQ(Check_File_Version(11, 10, Get_Import_Flag()), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].lines.at(0),
              "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
              "Bitte fordern Sie eine neue Programmversion an.");
}

// A counted version (the input file's format and sub-version) has no
// unversioned range at the top: a huge number is a newer file, not "any".
TEST_F(FileVersion, CountedVersionRefusesEveryNewerOne) {
    EXPECT_EQ(Check_Counted_File_Version(5, 5, 0), 1);
    EXPECT_EQ(Check_Counted_File_Version(0, 5, 0), 1);
    EXPECT_EQ(Check_Counted_File_Version(6, 5, 0), 0);
    EXPECT_EQ(Check_Counted_File_Version(9999, 5, 0), 0);
    EXPECT_EQ(Check_Counted_File_Version(1000000000, 5, 0), 0);
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Shown()[2].lines.at(0),
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
              "Bitte aktualisieren Sie das Programm.");
}

TEST_F(FileVersion, BatchModeRefusesSilently) {
    Set_Batch_Mode(1);
    EXPECT_EQ(Batch_Mode, 1);
    EXPECT_EQ(Check_File_Version(6, 5, 0), 0);
    EXPECT_TRUE(Shown().empty());
}

std::string Apply(int (*f)(char*), const char* in, int* result) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", in);
    *result = f(buffer);
    return buffer;
}

TEST(TextFields, TildesAndBlanks) {
    int r = -1;
    EXPECT_EQ(Apply(Tilde_To_Blank, "HEA~200~A", &r), "HEA 200 A");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Apply(Tilde_To_Blank, "~~", &r), "  ");
    EXPECT_EQ(r, 0);
    Apply(Tilde_To_Blank, "", &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Apply(Blank_To_Tilde, "S 355 J2", &r), "S~355~J2");
    EXPECT_EQ(r, 1);
    // A name is written as one token the reader takes back: a tab, a
    // vertical tab, a form feed, another control byte, DEL and the code
    // page's no-break space would each split it or make the file refused;
    // the code page's letters stay.
    EXPECT_EQ(Apply(Blank_To_Tilde, "a\tb\vc\fd\x01" "e\x7f" "f\xff" "g\x84" "h\r", &r), "a~b~c~d~e~f~g\x84h~");
}

TEST(TextFields, TrimAndRemove) {
    int r = -1;
    EXPECT_EQ(Apply(Trim_Blanks_In_Place, "  a b  ", &r), "a b");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Apply(Trim_Blanks_In_Place, "   ", &r), "");
    EXPECT_EQ(r, 1);
    Apply(Trim_Blanks_In_Place, "", &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Apply(Remove_Blanks, " a b c ", &r), "abc");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Apply(Remove_Blanks, "   ", &r), "");
    EXPECT_EQ(r, 0);
}

TEST(TextFields, PadUpperAndBoundedCopy) {
    char pad[8] = "ab";
    Pad_Blanks_In_Place(pad, 5);
    EXPECT_STREQ(pad, "ab  ");
    char cut[8] = "abcdefg";
    Pad_Blanks_In_Place(cut, 4);
    EXPECT_STREQ(cut, "abc");

    char upper[] = "s355j2 \x84";
    Upper_Case(upper);
    EXPECT_STREQ(upper, "S355J2 \x84");  // C locale: ASCII letters only

    char dest[8] = "old";
    Copy_Bounded(dest, "abcdefghij", 6);
    EXPECT_STREQ(dest, "abcde");
    char empty[8] = "";
    Copy_Bounded(empty, "abc", 8);
    EXPECT_STREQ(empty, "");
    Copy_Bounded(dest, "", 8);
    EXPECT_STREQ(dest, "abcde");
    Copy_Bounded(dest, "xyz", 1);
    EXPECT_STREQ(dest, "abcde");
}

}  // namespace
