// Versioned data files: fields of every type written and read back, fields
// newer than the file filled with their defaults, files newer than the
// program refused, texts with blanks and the empty marker, long texts, the
// width of every word read, and the backup files around a data set.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/dat_file.h"
#include "base/memory.h"
#include "base/messages.h"
#include "exchange_streams.h"
#include <unistd.h>
#include "support/platform_fixtures.h"
#include "support/scripted_messages.h"

namespace {

// Checks the data file layer by writing fields to a stream, comparing the exact bytes, and reading
// them back in the same order. Begin_Write or Begin_Read fixes the stream and the data version;
// the field calls that follow take no stream, so that stream and the stack of versions are state
// shared between calls. The backup tests register a reader and a writer callback with
// DatFile_Set_Files and let the layer call them. Because this state outlives a single test, the
// fixture resets it and the messages before and after each one.
class DatFileTest : public testing::Test {
protected:
    void SetUp() override {
        Reset_Dat_File_State();
        Reset_Messages();
    }
    void TearDown() override {
        Reset_Dat_File_State();
        Reset_Messages();
    }
};

TEST_F(DatFileTest, FieldsOfEveryTypeReadBackAcrossComments) {
    // Fields carry neither name nor type in the file, so the reads below must use the same order
    // and the same type letters as these writes.
    const std::string bytes = Bytes_Written([](FILE* f) {
        ASSERT_EQ(DatFile_Begin_Write(f, 2.0), 0);
        ASSERT_EQ(DatFile_Write_Structure_Version(1.5), 0);
        const char c = 'x';
        const double d = -12.25;
        const int i = 42;
        EXPECT_EQ(DatFile_Write_Field(&c, 'c'), 0);
        EXPECT_EQ(DatFile_Write_Field(&d, 'd'), 0);
        EXPECT_EQ(DatFile_Write_Comment("zwischen zwei Feldern"), 0);
        EXPECT_EQ(DatFile_Write_Field(&i, 'i'), 0);
        EXPECT_EQ(DatFile_Write_Field("HEA200", 's'), 0);
        EXPECT_EQ(DatFile_Write_Newline(), 0);
        // The reader splits at white space, so a t text has its blanks written as the byte 0x8C
        // and stays one word. An empty text would leave no word at all and gets a marker instead.
        EXPECT_EQ(DatFile_Write_Field("a b", 't'), 0);
        EXPECT_EQ(DatFile_Write_Field("", 't'), 0);
        EXPECT_EQ(DatFile_Write_Field(&i, 'q'), 1);  // no such type letter
    });
    // Each field stands between two blanks, and a comment runs from # to the end of its line. The
    // refused type q has left no bytes after the empty marker. The literal is split after \x8C
    // because the b would otherwise be taken as a further hexadecimal digit of the escape.
    EXPECT_EQ(bytes, std::string(" 2.000000  # Datenversionsnummer\n"
                                 " 1.500000 # Strukturversionsnummer\n"
                                 " x  -1.225000e+01 # zwischen zwei Feldern\n"
                                 " 42  HEA200 \n"
                                 " a\x8C" "b  !\xA7$%&/()=? "));

    FILE* f = Stream_Of(bytes);
    ASSERT_EQ(DatFile_Begin_Read(f, 2.0), 0);
    // Puts the structure's version 1.5 on top of the data version 2.0. Fields are then judged by
    // 1.5 until DatFile_Pop_Version brings 2.0 back; the argument is the highest version the
    // caller can read.
    ASSERT_EQ(DatFile_Read_Version(2.0), 0);
    EXPECT_EQ(DatFile_Current_Version(), 1.5);
    char c = 0;
    double d = 0;
    int i = 0;
    // The last buffer starts with text in it, so the test shows that the empty marker really
    // clears the target.
    char s[kDatFileTextSize], t[kDatFileTextSize], empty[kDatFileTextSize] = "was here";
    EXPECT_EQ(DatFile_Read_Field(&c, 'c', 1.0, 0), 0);
    EXPECT_EQ(DatFile_Read_Field(&d, 'd', 1.0, 0), 0);
    EXPECT_EQ(DatFile_Read_Field(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(DatFile_Read_Field(s, 's', 1.0, 0), 0);
    EXPECT_EQ(DatFile_Read_Field(t, 't', 1.0, 0), 0);
    EXPECT_EQ(DatFile_Read_Field(empty, 't', 1.0, 0), 0);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(d, -12.25);
    EXPECT_EQ(i, 42);
    EXPECT_STREQ(s, "HEA200");
    EXPECT_STREQ(t, "a b");
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(DatFile_Read_Field(&i, 'i', 1.0, 0), 1);  // the file has ended
    DatFile_Pop_Version();
    EXPECT_EQ(DatFile_Current_Version(), 2.0);
    std::fclose(f);
}

TEST_F(DatFileTest, AFieldNewerThanItsStructureGetsTheDefaultWithoutReading) {
    struct Case {
        const char* what;
        double default_value;
        int want;
    };
    // The default is passed as a double whatever the field's type; for an int it is rounded,
    // halves away from zero, and held within the range of an int.
    const Case cases[] = {
        {"2.5 rounds up", 2.5, 3},
        {"-2.5 rounds away from zero", -2.5, -3},
        {"2.4 rounds down", 2.4, 2},
        {"-0.5 rounds to -1", -0.5, -1},
        {"beyond an int: the largest", 1e12, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The structure has version 1.0. A field present since 2.0 takes its default and leaves 77
        // in the stream, and a field present since 1.0 then reads that 77.
        FILE* f = Stream_Of(" 1.0 # Datenversionsnummer\n 1.0\n 77\n");
        ASSERT_EQ(DatFile_Begin_Read(f, 3.0), 0);
        ASSERT_EQ(DatFile_Read_Version(3.0), 0);
        int value = 0;
        EXPECT_EQ(DatFile_Read_Field(&value, 'i', 2.0, c.default_value), 0);
        EXPECT_EQ(value, c.want);
        // The stream was not touched: the next field present is read.
        EXPECT_EQ(DatFile_Read_Field(&value, 'i', 1.0, 0), 0);
        EXPECT_EQ(value, 77);
        std::fclose(f);
    }
    // No structure version is read here, so the fields are compared with the data version 1.0
    // itself.
    FILE* f = Stream_Of(" 1.0\n Wort\n");
    ASSERT_EQ(DatFile_Begin_Read(f, 3.0), 0);
    double d = 0;
    char c = 'q';
    char text[kDatFileTextSize] = "old";
    EXPECT_EQ(DatFile_Read_Field(&d, 'd', 1.5, 0.25), 0);
    // A default of 0 gives a char the terminator and a word the empty text.
    EXPECT_EQ(DatFile_Read_Field(&c, 'c', 1.5, 0), 0);
    EXPECT_EQ(DatFile_Read_Field(text, 's', 1.5, 0), 0);
    EXPECT_EQ(d, 0.25);
    EXPECT_EQ(c, '\0');
    EXPECT_STREQ(text, "");
    // Returns the value instead of a result code, with the same rounding of the default: 4.5
    // becomes 5.
    EXPECT_EQ(DatFile_Read_Int_Since(1.5, 4.5), 5);
    // Texts compare the versions at two decimals: a text since 1.004 is in a
    // file of 1.0, one since 1.01 is not.
    EXPECT_EQ(DatFile_Read_Text_Since(text, 1.004, "Vorgabe"), 0);
    EXPECT_STREQ(text, "Wort");
    EXPECT_EQ(DatFile_Read_Text_Since(text, 1.01, "Vorgabe"), 0);
    EXPECT_STREQ(text, "Vorgabe");
    // Without a default the target still becomes a valid empty text and does not keep its old
    // content.
    EXPECT_EQ(DatFile_Read_Text_Since(text, 1.02, nullptr), 0);
    EXPECT_STREQ(text, "");
    std::fclose(f);
}

TEST_F(DatFileTest, AFileNewerThanTheProgramIsRefusedWithAMessage) {
    ScriptedMessages messages;
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        bool message;
    };
    // The results tell the cases apart: 2 for a newer file, -1 for a negative version, 1 when no
    // number can be read. Only the newer file brings a message, and a version equal to the
    // program's is accepted.
    const Case cases[] = {
        {"data version 5.0 in a program of 4.0", " 5.0  # Datenversionsnummer\n", 2, true},
        {"data version 4.0 in a program of 4.0", " 4.0\n", 0, false},
        {"data version -1", " -1.0\n", -1, false},
        {"no version", "# nur ein Kommentar\n", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        FILE* f = Stream_Of(c.bytes);
        EXPECT_EQ(DatFile_Begin_Read(f, 4.0), c.result);
        ASSERT_EQ(messages.messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages.messages()[0].lines,
                      std::vector<std::string>{"Alte Programmversion -> kann Daten nicht lesen!"});
        }
        std::fclose(f);
    }
    messages.Clear();
    // The structure has a limit of its own: the data version 1.0 passes under 4.0, but the
    // structure's 3.5 is above 3.0 and is refused with the same result 2.
    FILE* f = Stream_Of(" 1.0\n 3.5 # Strukturversionsnummer\n");
    ASSERT_EQ(DatFile_Begin_Read(f, 4.0), 0);
    EXPECT_EQ(DatFile_Read_Version(3.0), 2);
    EXPECT_EQ(messages.messages().size(), 1u);
    std::fclose(f);
}

TEST_F(DatFileTest, TheVersionStackHoldsTwentyLevels) {
    std::string bytes = " 1.0\n";
    // Together with the data version this makes 21 versions, so the last read below has a number
    // waiting and can fail only for want of a free level.
    for (int i = 0; i < 20; ++i) bytes += " 1.0\n";
    FILE* f = Stream_Of(bytes);
    ASSERT_EQ(DatFile_Begin_Read(f, 1.0), 0);
    // Starts at 1 because DatFile_Begin_Read already holds the first level.
    for (int i = 1; i < kDatFileVersionDepth; ++i) ASSERT_EQ(DatFile_Read_Version(1.0), 0) << i;
    EXPECT_EQ(DatFile_Read_Version(1.0), 1);  // a 21st level is refused
    std::fclose(f);
}

TEST_F(DatFileTest, EveryWordIsReadWithTheWidthOfItsTarget) {
    const std::string longest(kDatFileTextMax, 'w');
    const std::string too_long(kDatFileTextMax + 1, 'w');
    const std::string much_too_long(5000, 'w');
    struct Case {
        const char* what;
        char type;
        std::string word;
        int result;
    };
    // 254 characters are the most a target takes. One more fails the field with 1, for s and t
    // alike, rather than storing a shortened word.
    const Case cases[] = {
        {"an s word of 254 characters", 's', longest, 0},
        {"an s word of 255 characters", 's', too_long, 1},
        {"a t text of 5000 characters", 't', much_too_long, 1},
        {"a t text of 254 characters", 't', longest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream_Of(" 1.0\n " + c.word + " 13\n");
        ASSERT_EQ(DatFile_Begin_Read(f, 1.0), 0);
        // The target with guard bytes behind its kDatFileTextSize bytes.
        char target[kDatFileTextSize + 16];
        // The words consist of w and end in a zero byte, so any byte written past the target's
        // size would change a G.
        std::memset(target, 'G', sizeof target);
        EXPECT_EQ(DatFile_Read_Field(target, c.type, 0.0, 0), c.result);
        // The check runs for refused words too, since those are the ones that could run over the
        // end.
        for (int i = kDatFileTextSize; i < static_cast<int>(sizeof target); ++i) ASSERT_EQ(target[i], 'G');
        if (c.result == 0) {
            EXPECT_EQ(std::string(target), c.word);
        }
        // The word is passed whole either way: the next field is read.
        int next = 0;
        EXPECT_EQ(DatFile_Read_Field(&next, 'i', 0.0, 0), 0);
        EXPECT_EQ(next, 13);
        std::fclose(f);
    }
    // Skipping takes a word of any length.
    FILE* f = Stream_Of(" 1.0\n " + much_too_long + " 13\n");
    ASSERT_EQ(DatFile_Begin_Read(f, 1.0), 0);
    // Nothing is stored when a field is skipped, so the limit of 254 does not apply, and the 13
    // behind the word is still found.
    EXPECT_EQ(DatFile_Skip_Field_Current('s'), 0);
    EXPECT_EQ(DatFile_Read_Int(), 13);
    std::fclose(f);
}

TEST_F(DatFileTest, WordsTheReaderCouldNotTakeBackAreNotWritten) {
    const std::string too_long(kDatFileTextMax + 1, 'w');
    const std::string text_300(300, 't');
    const std::string bytes = Bytes_Written([&](FILE* f) {
        ASSERT_EQ(DatFile_Begin_Write(f, 1.0), 0);
        // An empty s word would vanish between the blanks and the reader would take the next field
        // for it; "a b" would be read as two fields. Both are refused, unlike with t, which
        // encodes them.
        EXPECT_EQ(DatFile_Write_Field("", 's'), 1);
        EXPECT_EQ(DatFile_Write_Field("a b", 's'), 1);
        EXPECT_EQ(DatFile_Write_Field(too_long.c_str(), 's'), 1);
        EXPECT_EQ(DatFile_Write_Field(text_300.c_str(), 't'), 0);  // cut to 254
        // A placeholder is a value its own type can read back, which keeps the order of fields
        // intact: * for c, -1 for d, 0 for i and *** for s and t.
        for (char type : {'c', 'd', 'i', 's', 't'}) EXPECT_EQ(DatFile_Write_Placeholder(type), 0);
    });
    // The text follows the version line directly, which shows that the three refused words wrote
    // no bytes, not even a blank.
    EXPECT_EQ(bytes, " 1.000000  # Datenversionsnummer\n " + text_300.substr(0, 254) +
                         "  *  -1.000000e+00  0  ***  *** ");
}

TEST_F(DatFileTest, LongTextsAreBoundedByTheLimitAndByTheFile) {
    char* text = nullptr;
    char* written = Mem_Strdup("zwei Zeilen\nmit Leerzeichen");
    const std::string bytes = Bytes_Written([&](FILE* f) {
        ASSERT_EQ(DatFile_Begin_Write(f, 1.0), 0);
        // A long text is written as its length and then its bytes unchanged, so line breaks and
        // blanks need no encoding. Here 11 + 1 + 15 characters give the 27 in front.
        EXPECT_EQ(DatFile_Write_Long_Text(&written), 0);
        const int after = 5;
        DatFile_Write_Field(&after, 'i');
    });
    EXPECT_EQ(bytes, " 1.000000  # Datenversionsnummer\n 27 zwei Zeilen\nmit Leerzeichen\n 5 ");
    FILE* f = Stream_Of(bytes);
    ASSERT_EQ(DatFile_Begin_Read(f, 1.0), 0);
    ASSERT_EQ(DatFile_Read_Long_Text(&text, 1.0, nullptr), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "zwei Zeilen\nmit Leerzeichen");
    // The int behind the text is found only if the reader took exactly the 27 bytes announced.
    EXPECT_EQ(DatFile_Read_Int(), 5);
    std::fclose(f);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string limit_plus_one = std::to_string(kDatFileLongTextMax + 1);
    // The length is checked both against the limit and against what the file still holds. In the
    // first case all 1048577 bytes are present, so only the limit can refuse it.
    const Case refused[] = {
        {"1048577 bytes", " 1.0\n " + limit_plus_one + " " + std::string(kDatFileLongTextMax + 1, 'x')},
        {"a length beyond the file", " 1.0\n 1000 abc\n"},
        {"a negative length", " 1.0\n -3 abc\n"},
        {"no length", " 1.0\n abc\n"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        f = Stream_Of(c.bytes);
        ASSERT_EQ(DatFile_Begin_Read(f, 1.0), 0);
        // In the first round the pointer still holds the text read above; a refused read must
        // leave it null, so that no caller goes on with an old text.
        EXPECT_EQ(DatFile_Read_Long_Text(&text, 1.0, nullptr), 1);
        EXPECT_EQ(text, nullptr);
        std::fclose(f);
    }
    // A field the file's version lacks: the default, copied.
    f = Stream_Of(" 1.0\n");
    ASSERT_EQ(DatFile_Begin_Read(f, 2.0), 0);
    EXPECT_EQ(DatFile_Read_Long_Text(&text, 2.0, "Vorgabe"), 0);
    EXPECT_STREQ(text, "Vorgabe");
    // With no default a long text becomes a null pointer, where DatFile_Read_Text_Since gives an
    // empty text.
    EXPECT_EQ(DatFile_Read_Long_Text(&text, 2.0, nullptr), 0);
    EXPECT_EQ(text, nullptr);
    std::fclose(f);
    // The reset drops the read stream, and the next read reports 1 instead of using the stream
    // closed above.
    Reset_Dat_File_State();
    EXPECT_EQ(DatFile_Read_Long_Text(&text, 0.0, nullptr), 1);  // no read stream
    Mem_Free(&written);
}

TEST_F(DatFileTest, BlanksAreEncodedAndDecoded) {
    char text[8] = "a b c";
    EXPECT_EQ(DatFile_Encode_Blanks(text), 5);
    EXPECT_STREQ(text, "a\x8C" "b\x8C" "c");
    EXPECT_EQ(DatFile_Decode_Blanks(text), 5);
    EXPECT_STREQ(text, "a b c");
    // An empty text grows to one byte when encoded, so its buffer needs room for two. Decoding
    // returns 1, the length before the lone 0x8C was turned back into nothing.
    char empty[4] = "";
    EXPECT_EQ(DatFile_Encode_Blanks(empty), 1);
    EXPECT_STREQ(empty, "\x8C");
    EXPECT_EQ(DatFile_Decode_Blanks(empty), 1);
    EXPECT_STREQ(empty, "");
}

// The data set of the backup tests: one int written and read back.
int data_value = 0;
// Counts the calls of the reader, so a test can tell a backup loaded once from one loaded twice.
int reads = 0;
// The writer leaves the stream open for its caller, whereas the reader below closes the stream it
// is given, also when reading fails.
int Write_Data(FILE* stream) {
    DatFile_Begin_Write(stream, 1.0);
    return DatFile_Write_Field(&data_value, 'i');
}
int Read_Data(FILE* stream, const char*) {
    ++reads;
    int result = DatFile_Begin_Read(stream, 1.0);
    if (result == 0) result = DatFile_Read_Field(&data_value, 'i', 1.0, 0);
    std::fclose(stream);
    return result;
}

TEST_F(DatFileTest, AStaleBackupEqualToTheDataAsksNothingAndGoes) {
    platform_test::TempFolder folder;
    ScriptedMessages messages;
    // Folder and name are joined as they stand, hence the slash; the backup then lies in pos.bak.
    DatFile_Set_Files(Read_Data, Write_Data, (folder.path() + "/").c_str(), "pos", nullptr, nullptr);
    EXPECT_EQ(DatFile_Check_Stale_Backup(), 0);  // no backup
    data_value = 7;
    ASSERT_EQ(DatFile_Write_Backup(), 0);
    EXPECT_EQ(DatFile_Backup_Exists(), 1);
    EXPECT_EQ(DatFile_Differs_From_Backup(), 0);
    // The data is still 7, as in the backup, so there is nothing to ask, and the backup is
    // removed.
    EXPECT_EQ(DatFile_Check_Stale_Backup(), 0);
    EXPECT_TRUE(messages.events().empty());
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(DatFileTest, AStaleBackupThatDiffersIsOfferedAndLoadedOnYes) {
    platform_test::TempFolder folder;
    ScriptedMessages messages;
    DatFile_Set_Files(Read_Data, Write_Data, (folder.path() + "/").c_str(), "pos", nullptr, nullptr);
    data_value = 7;
    ASSERT_EQ(DatFile_Write_Backup(), 0);
    data_value = 8;
    // The answer must be queued first, because the question is asked inside the check.
    messages.Answer(1);
    reads = 0;
    EXPECT_EQ(DatFile_Check_Stale_Backup(), 0);
    EXPECT_EQ(reads, 1);
    // The backup's 7 has replaced the 8 set after it was written.
    EXPECT_EQ(data_value, 7);
    ASSERT_EQ(messages.events().size(), 1u);
    const MessageWindow& question = messages.events()[0].message;
    EXPECT_EQ(question.kind, MessageWindow::Question);
    EXPECT_EQ(question.symbol, 3);
    ASSERT_EQ(question.lines.size(), 6u);
    EXPECT_EQ(question.lines[0], "Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend");
    EXPECT_EQ(question.lines[3], "");
    EXPECT_EQ(question.lines[5], "\x84lteren regul\x84ren Sicherung geladen werden?");
    EXPECT_TRUE(folder.names().empty());

    // No: nothing read, the temporary files go all the same.
    data_value = 7;
    ASSERT_EQ(DatFile_Write_Backup(), 0);
    data_value = 8;
    messages.Answer(0);
    EXPECT_EQ(DatFile_Check_Stale_Backup(), 0);
    EXPECT_EQ(data_value, 8);
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(DatFileTest, AnUnreadableBackupIsReportedAndGives1) {
    platform_test::TempFolder folder;
    ScriptedMessages messages;
    DatFile_Set_Files(Read_Data, Write_Data, (folder.path() + "/").c_str(), "pos", nullptr, nullptr);
    // Read_Data accepts versions up to 1.0, so 9.0 brings the message about the old program first
    // and the one about the unreadable backup last.
    ASSERT_TRUE(folder.write("pos.bak", " 9.0\n"));  // newer than the reader
    messages.Answer_Unscripted(1);
    EXPECT_EQ(DatFile_Check_Stale_Backup(), 1);
    const auto shown = messages.messages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.back().lines,
              std::vector<std::string>{"FEHLER: Datensatz der tempor\x84ren Sicherung nicht lesbar!!"});
}

TEST_F(DatFileTest, BackupsOffDoNothingAndReportDifferent) {
    platform_test::TempFolder folder;
    DatFile_Set_Files(Read_Data, Write_Data, (folder.path() + "/").c_str(), "pos",
                      folder.file("pos.dat").c_str(), nullptr);
    DatFile_Disable_Backups();
    EXPECT_EQ(DatFile_Write_Backup(), 1);
    EXPECT_EQ(DatFile_Backup_Exists(), 0);
    // With backups off there is nothing to compare with, and the answer is "different", so a
    // caller does not take the data for unchanged.
    EXPECT_EQ(DatFile_Differs_From_Data(), 1);
    EXPECT_EQ(DatFile_Open_Backup(), nullptr);
    EXPECT_EQ(DatFile_Read_Backup(Read_Data), 1);
    EXPECT_EQ(DatFile_Check_Stale_Backup(), 0);
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(DatFileTest, ABackupReplacesALinkPlantedUnderItsName) {
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.write("victim", "keep"));
    // Opening pos.bak for writing would follow the link and overwrite the file behind it; the
    // content of that file shows whether the link itself was replaced.
    ASSERT_EQ(symlink(folder.file("victim").c_str(), folder.file("pos.bak").c_str()), 0);
    DatFile_Set_Files(Read_Data, Write_Data, (folder.path() + "/").c_str(), "pos", nullptr, nullptr);
    data_value = 3;
    ASSERT_EQ(DatFile_Write_Backup(), 0);
    FILE* f = std::fopen(folder.file("victim").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Rest_Of(f), "keep");
    std::fclose(f);
}

TEST_F(DatFileTest, FilesDifferAndCopy) {
    platform_test::TempFolder folder;
    folder.write("a", "same");
    folder.write("b", "same");
    // Same length as the others and different only in the last byte, so comparing sizes or
    // beginnings would not be enough.
    folder.write("c", "samE");
    EXPECT_EQ(Files_Differ(folder.file("a").c_str(), folder.file("b").c_str()), 0);
    EXPECT_EQ(Files_Differ(folder.file("a").c_str(), folder.file("c").c_str()), 1);
    // A file that cannot be opened counts as different, never as equal.
    EXPECT_EQ(Files_Differ(folder.file("a").c_str(), folder.file("none").c_str()), 1);
    // The target comes first and the source second.
    EXPECT_EQ(File_Copy_Text(folder.file("d").c_str(), folder.file("c").c_str()), 0);
    EXPECT_EQ(Files_Differ(folder.file("c").c_str(), folder.file("d").c_str()), 0);
    // A missing source gives 1 and must not leave an empty target behind, as the last check
    // confirms.
    EXPECT_EQ(File_Copy_Text(folder.file("e").c_str(), folder.file("none").c_str()), 1);
    EXPECT_EQ(File_Exists(folder.file("d").c_str()), 1);
    EXPECT_EQ(File_Exists(folder.file("e").c_str()), 0);
}

}  // namespace
