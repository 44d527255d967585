// The print stream: paragraph records, format changes, tab records and the
// record writers, compared byte for byte with what a list must hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listout/print_stream.h"
#include "platform/window/stdio_table.h"
#include "support/list_capture.h"

namespace {

// The format, the open paragraph and the open line live in the print stream between calls, not in
// this fixture. Resetting on both sides keeps a paragraph that a test leaves open out of its
// neighbours, and each test writes to a capture of its own.
class PrintStream : public ::testing::Test {
protected:
    void SetUp() override { VuzWrt_ResetPrintStream(); }
    void TearDown() override { VuzWrt_ResetPrintStream(); }
    ListCapture cap;
};

// A paragraph with the default format: flag word 0x0, mode 4, then -1 to end the record. Expected
// texts below spell the record out when a flag or field differs.
const std::string kOpen = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string kClose = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(PrintStream, FirstTextOpensParagraphAndEndTextClosesIt) {
    EXPECT_EQ(VuzWrt_Printf(cap.stream(), "Text\n"), 0);
    EXPECT_EQ(VuzWrt_EndText(cap.stream()), 0);
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
}

// The blank belongs to the start of a line, not to a call. "a" leaves the line open, so "b" joins
// it without a second blank, while the two lines of the third call get one each.
TEST_F(PrintStream, PiecesOfOneLineShareTheLeadingBlank) {
    VuzWrt_Printf(cap.stream(), "a");
    VuzWrt_Printf(cap.stream(), "b\n");
    VuzWrt_Printf(cap.stream(), "c\nd\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), kOpen + " ab\n c\n d\n" + kClose);
}

// The text is the formatter's count of bytes: a "%c" of byte 0 neither ends
// the line nor drops what follows it.
TEST_F(PrintStream, AByteZeroOfTheFormatIsOneByteOfTheLine) {
    VuzWrt_Printf(cap.stream(), "a%cb\nc%c", '\0', '\0');
    VuzWrt_Printf(cap.stream(), "d\n");
    VuzWrt_EndText(cap.stream());
    // The length 10 is needed because a std::string built from the bare literal would stop at its
    // first zero byte. It counts two lines of five bytes: blank, letter, zero, letter, newline.
    EXPECT_EQ(cap.bytes(), kOpen + std::string(" a\0b\n c\0d\n", 10) + kClose);
}

// The record writers fail on a null stream, as every writer of a record.
TEST_F(PrintStream, RecordWritersRefuseANullStream) {
    EXPECT_EQ(VuzWrt_WriteRecordEnd(nullptr), -1);
    EXPECT_EQ(VuzWrt_WriteEndOfText(nullptr), -1);
    EXPECT_EQ(VuzWrt_WriteZeroLine(nullptr), -1);
    EXPECT_EQ(VuzWrt_WriteParaFormat(nullptr, nullptr, 1), -1);
    // The tab writers report 1 for success and 0 for failure, like the writer callbacks a format
    // holds, so failure here is 0 and not -1.
    EXPECT_EQ(VuzWrt_WriteSingleTab(nullptr, 1, 2.0), 0);
}

// The blank is written before a line's newline too, so two empty lines come out as " \n \n". The
// unfinished "x" gets its newline from EndText.
TEST_F(PrintStream, EmptyLinesInsideTextKeepTheirBlank) {
    VuzWrt_Printf(cap.stream(), "\n\nx");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), kOpen + " \n \n x\n" + kClose);
}

// Space set before the paragraph opens sets flag 0x10 and adds the line "2 0.3", unit code before
// value. Opening the paragraph uses it up, so B's record is back to 0x0.
TEST_F(PrintStream, SpaceBeforeANewParagraphGoesIntoItsRecordOnce) {
    VuzWrt_AddSpaceBefore(0.3);
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_EndText(cap.stream());
    VuzWrt_Printf(cap.stream(), "B\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n A\n" + kClose + kOpen + " B\n" + kClose);
}

// Here the space belongs to the end record: 0x1004 is 0x1000 for the length plus 0x4 for a format
// that follows. That following format has no 0x10 and no #SHOWPARA tag of its own.
TEST_F(PrintStream, SpaceBeforeInsideAParagraphTravelsInTheEndRecordOfTheChange) {
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_AddSpaceBefore(0.3);
    VuzWrt_Printf(cap.stream(), "B\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), kOpen + " A\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n B\n" + kClose);
}

// No text follows to carry the space, so EndText writes it. The flag word is 0x1000 without 0x4,
// because the record ends with -1 instead of a further format.
TEST_F(PrintStream, SpaceBeforeLeftPendingGoesIntoTheFinalEndRecord) {
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_AddSpaceBefore(0.5);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), kOpen + " A\n#END_OF_TEXT\n0x1000\n2 0.5\n-1\n");
}

// The setter takes no stream. The next text finds the changed mode, ends the open line " A" with a
// newline and writes the change record before B.
TEST_F(PrintStream, FormatChangeInsideALineEndsTheLineFirst) {
    VuzWrt_Printf(cap.stream(), "A");
    VuzWrt_SetParaMode(5);
    VuzWrt_Printf(cap.stream(), "B");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), kOpen + " A\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n B\n" + kClose);
}

// Setting a value that is already in force is no change: formats are compared by content, so B
// continues the same paragraph.
TEST_F(PrintStream, UnchangedFormatWritesNoNewRecord) {
    VuzWrt_SetParaMode(3);
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_SetParaMode(3);
    VuzWrt_Printf(cap.stream(), "B\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x0\n3\n-1\n A\n B\n" + kClose);
}

// Unlike setting an equal mode, a reset counts as a change by itself. The end record carries 0x4
// and repeats the default format, although both formats read 0x0 and 4.
TEST_F(PrintStream, ResetInsideAParagraphForcesAChangeEvenWhenNothingDiffers) {
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_ResetParaFormat();
    VuzWrt_Printf(cap.stream(), "B\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), kOpen + " A\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n B\n" + kClose);
}

// The leading blank waits for the first byte of a line. Empty text therefore writes the opening
// record but no blank, and still returns 0.
TEST_F(PrintStream, EmptyTextOpensTheParagraphWithoutALine) {
    EXPECT_EQ(VuzWrt_Printf(cap.stream(), "%s", ""), 0);
    EXPECT_EQ(cap.bytes(), kOpen);
}

TEST_F(PrintStream, EndTextInsideALineBreaksItAndASecondEndTextFails) {
    VuzWrt_Printf(cap.stream(), "A");
    EXPECT_EQ(VuzWrt_EndText(cap.stream()), 0);
    const std::string after_first = cap.bytes();
    EXPECT_EQ(after_first, kOpen + " A\n" + kClose);
    // The first call closed the paragraph, so there is nothing left to end: the result is -1 and
    // no second end record is written.
    EXPECT_EQ(VuzWrt_EndText(cap.stream()), -1);
    EXPECT_EQ(cap.bytes(), after_first);
}

TEST_F(PrintStream, EndTextBeforeAnyTextFailsAndWritesNothing) {
    EXPECT_EQ(VuzWrt_EndText(cap.stream()), -1);
    EXPECT_EQ(VuzWrt_EndText(nullptr), -1);
    EXPECT_EQ(cap.bytes(), "");
}

// Mode and indent last for one paragraph only; a caller must set them again after EndText. The
// indent sets flag 0x20, whose line holds left and right as unit and value pairs, hence "2 0.3 2
// 0" with the right side at zero.
TEST_F(PrintStream, EndTextResetsTheFormatForTheNextParagraph) {
    VuzWrt_SetParaMode(7);
    VuzWrt_SetIndent(0.3);
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(VuzWrt_GetParaMode(), 4);
    EXPECT_EQ(VuzWrt_GetIndent(), 0.0);
    VuzWrt_Printf(cap.stream(), "B\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x20\n7\n2 0.3 2 0\n-1\n A\n" + kClose + kOpen + " B\n" + kClose);
}

// One call takes at most 999 characters of formatted text. At 1000 it returns -1 and writes
// nothing at all, rather than a shortened piece.
TEST_F(PrintStream, TextOfThousandCharactersIsRefusedWhole) {
    VuzWrt_Printf(cap.stream(), "A");
    const std::string before = cap.bytes();
    const std::string long_text(1000, 'x');
    EXPECT_EQ(VuzWrt_Printf(cap.stream(), "%s", long_text.c_str()), -1);
    EXPECT_EQ(cap.bytes(), before);
    // The open line is untouched: the next text continues it.
    VuzWrt_Printf(cap.stream(), "B\n");
    EXPECT_EQ(cap.bytes(), kOpen + " AB\n");
    const std::string longest(999, 'y');
    EXPECT_EQ(VuzWrt_Printf(cap.stream(), "%s", longest.c_str()), 0);
}

// A refused call must not mark a paragraph as open, or B would appear without its opening record.
TEST_F(PrintStream, NullStreamFailsWithoutChangingState) {
    EXPECT_EQ(VuzWrt_Printf(nullptr, "A\n"), -1);
    VuzWrt_Printf(cap.stream(), "B\n");
    EXPECT_EQ(cap.bytes(), kOpen + " B\n");
}

// The formatted result must reach the stream as data. If it served as a format again, the "%s"
// inside the user's text would ask for an argument that does not exist.
TEST_F(PrintStream, UserTextIsWrittenAsItStands) {
    const char* user = "50% of 100%s";
    VuzWrt_Printf(cap.stream(), "%s\n", user);
    EXPECT_EQ(cap.bytes(), kOpen + " 50% of 100%s\n");
}

// A paragraph left open in one list must not continue in the next stream, and
// the earlier stream (closed already here) must not be written again.
TEST_F(PrintStream, OpenParagraphDoesNotContinueInAnotherStream) {
    ListCapture first;
    VuzWrt_Printf(first.stream(), "A");
    const std::string first_bytes = first.close();
    EXPECT_EQ(first_bytes, kOpen + " A");

    VuzWrt_Printf(cap.stream(), "B\n");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), kOpen + " B\n" + kClose);
}

// Ending text on the wrong stream returns -1 and writes to neither stream, yet it discards the
// open paragraph. The other list thus never gets an end record for A, and B starts with a new
// opening record.
TEST_F(PrintStream, EndTextForAnotherStreamWritesNothingThere) {
    ListCapture other;
    VuzWrt_Printf(other.stream(), "A\n");
    EXPECT_EQ(VuzWrt_EndText(cap.stream()), -1);
    EXPECT_EQ(cap.bytes(), "");
    EXPECT_EQ(other.bytes(), kOpen + " A\n");
    // The paragraph is dropped: the next text opens a new one.
    VuzWrt_Printf(other.stream(), "B\n");
    EXPECT_EQ(other.bytes(), kOpen + " A\n" + kOpen + " B\n");
}

// Forgetting writes neither the newline owed to " A" nor an end record, so the next opening record
// follows directly on the open line.
TEST_F(PrintStream, ForgetParagraphStartsFreshWithoutWriting) {
    VuzWrt_Printf(cap.stream(), "A");
    VuzWrt_ForgetParagraph();
    VuzWrt_Printf(cap.stream(), "B\n");
    EXPECT_EQ(cap.bytes(), kOpen + " A" + kOpen + " B\n");
}

TEST_F(PrintStream, TabListThenEmptyingItWithSetTabZero) {
    const double positions[] = {1.0, 2.5};
    VuzWrt_EndText(cap.stream());  // tab setters do not initialise the state
    VuzWrt_SetTabs(2, nullptr, positions, 2);
    VuzWrt_Printf(cap.stream(), "A\n");
    // Position zero empties the list but does not take the tab record away: flag 0x40 stays and
    // the record becomes "0x0 0", a list of no stops.
    VuzWrt_SetTab(2, 0.0);
    VuzWrt_Printf(cap.stream(), "B\n");
    EXPECT_EQ(cap.bytes(),
              "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 1\n2 2.5\n-1\n A\n"
              "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n B\n");
}

TEST_F(PrintStream, SingleTabAndPerStopKinds) {
    VuzWrt_EndText(cap.stream());  // initialises the state, writes nothing
    // Unit code 17 comes out as 1. A single tab is written as 0x2 with one unit and position line,
    // where a list is written as 0x0 with its count.
    VuzWrt_SetTab(17, 1.14);
    VuzWrt_Printf(cap.stream(), "A\n");
    const unsigned kinds[] = {1, 2, 4};
    const double positions[] = {1.0, 2.0, 3.0};
    // With a kinds array, each stop takes its own code from it (1, 2, 4), and the common code 0 in
    // the first argument does not appear.
    VuzWrt_SetTabs(0, kinds, positions, 3);
    VuzWrt_Printf(cap.stream(), "B\n");
    EXPECT_EQ(cap.bytes(),
              "\n#SHOWPARA\n0x40\n4\n0x2\n1 1.14\n-1\n A\n"
              "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 3\n1 1\n2 2\n4 3\n-1\n B\n");
}

// With no stops set, clearing leaves the format equal to the one in force, so no change record is
// written between A and B.
TEST_F(PrintStream, ClearTabsWithoutStopsChangesNothing) {
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_ClearTabs();
    VuzWrt_Printf(cap.stream(), "B\n");
    EXPECT_EQ(cap.bytes(), kOpen + " A\n B\n");
}

// Stops beyond the hundredth are dropped without failing, and the count line must say 100, not
// 150, to match the lines that follow it.
TEST_F(PrintStream, SetTabsKeepsTheFirstHundredStops) {
    std::vector<double> positions(150);
    for (int i = 0; i < 150; ++i) positions[i] = i + 1;
    VuzWrt_EndText(cap.stream());
    VuzWrt_SetTabs(2, nullptr, positions.data(), 150);
    VuzWrt_Printf(cap.stream(), "A\n");
    std::string want = "\n#SHOWPARA\n0x40\n4\n0x0 100\n";
    for (int i = 1; i <= 100; ++i) want += "2 " + std::to_string(i) + "\n";
    want += "-1\n A\n";
    EXPECT_EQ(cap.bytes(), want);
}

// 0x188 is 0x8, 0x80 and 0x100 together. The change record's 0x104 is 0x100 plus 0x4 for the
// following format; the final 0x2100 keeps 0x100 and adds 0x2000 from the last setter, without
// 0x4.
TEST_F(PrintStream, FlagBitsAndTheEndRecordBits) {
    VuzWrt_SetParaFlags(0xFFFF);  // only 0x8, 0x80 and 0x100 are taken
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_SetParaMode(5);
    VuzWrt_Printf(cap.stream(), "B\n");  // both formats carry 0x80: end bit 0x100
    VuzWrt_SetParaFlag2000();
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(),
              "\n#SHOWPARA\n0x188\n4\n-1\n A\n"
              "#END_OF_TEXT\n0x104\n0x188\n5\n-1\n B\n"
              "#END_OF_TEXT\n0x2100\n-1\n");
}

// Mode and fields are unchanged here, so the change comes from the flag alone: 0x2004 is 0x2000
// plus the 0x4 of a following format.
TEST_F(PrintStream, Flag2000ForcesAChangeAtTheNextText) {
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_SetParaFlag2000();
    VuzWrt_Printf(cap.stream(), "B\n");
    EXPECT_EQ(cap.bytes(), kOpen + " A\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n B\n");
}

TEST_F(PrintStream, SettersAndGetters) {
    VuzWrt_SetRightIndent(1.5);
    VuzWrt_SetExtraLength(0.25);
    VuzWrt_SetScale(0.8);
    EXPECT_EQ(VuzWrt_GetRightIndent(), 1.5);
    EXPECT_EQ(VuzWrt_GetExtraLength(), 0.25);
    EXPECT_EQ(VuzWrt_GetScale(), 0.8);
    VuzWrt_Printf(cap.stream(), "A\n");
    // 0xc20 is 0x20 for the indents plus 0x400 and 0x800 for scale and extra length. One flag
    // covers both indents, so the unset left one is written as "2 0"; the scale has no unit code.
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0xc20\n4\n2 0 2 1.5\n0.8\n2 0.25\n-1\n A\n");
}

// Writer callbacks return nonzero for success and 0 for failure, the reverse of the record
// writers' 0 and -1. The comparison turns fprintf's byte count, negative on error, into that form.
int Write_Marker(FILE* stream, void* argument) {
    return std::fprintf(stream, "<%s>\n", static_cast<const char*>(argument)) > 0;
}
int Fail_Writer(FILE*, void*) { return 0; }

// Of the flags set by hand, 0x1 and 0x40 vanish because no writer backs them, while 0x10 stays
// because space_before is nonzero. The fields add 0x2, 0x20, 0x200, 0x400 and 0x800, which with
// 0x8000 makes 0x8e32. Right unit code 0 is written as 4, and the pair 0 7 is written although its
// first number is zero.
TEST(ParaRecords, FormatRecordDerivesItsFlagsFromTheFields) {
    ListCapture cap;
    VuzParaFormat f;
    VuzWrt_InitParaFormat(&f);
    f.flags = 0x1 | 0x10 | 0x40 | 0x8000;  // derived bits are recomputed, 0x8000 stays
    f.extra_writer_2 = Write_Marker;
    f.writer_argument = const_cast<char*>("w");
    f.mode = 3;
    f.space_before = 0.2;
    f.space_before_units = 1;
    f.left_indent = 0.5;
    f.right_indent_units = 0;
    f.scale = 2.0;
    f.extra_length = 1.0;
    f.extra_length_units = 4;
    f.int_pair_first = 0;
    f.int_pair_second = 7;
    EXPECT_EQ(VuzWrt_WriteParaFormatTagged(cap.stream(), &f), 0);
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x8e32\n<w>\n3\n1 0.2\n2 0.5 4 0\n2\n4 1\n0 7\n");
}

TEST(ParaRecords, FailingWriterFailsTheRecord) {
    ListCapture cap;
    VuzParaFormat f;
    VuzWrt_InitParaFormat(&f);
    f.tab_writer = Fail_Writer;
    EXPECT_EQ(VuzWrt_WriteParaFormat(cap.stream(), &f, 0), -1);
    // A failing writer does not undo what went before it: the flag word and mode are already in
    // the stream, so a caller that gets -1 has a partial record there.
    EXPECT_EQ(cap.bytes(), "0x40\n4\n");
    EXPECT_EQ(VuzWrt_WriteParaFormat(nullptr, &f, 0), -1);
}

TEST(ParaRecords, NullRecordsStandForTheDefaults) {
    ListCapture cap;
    EXPECT_EQ(VuzWrt_WriteParaFormat(cap.stream(), nullptr, 0), 0);
    EXPECT_EQ(VuzWrt_WriteParaChange(cap.stream(), nullptr, nullptr), 0);
    EXPECT_EQ(VuzWrt_WriteParaClose(cap.stream(), nullptr), 0);
    EXPECT_EQ(VuzWrt_WriteZeroLine(cap.stream()), 0);
    // In call order: the format "0x0 4", the change "0x4" with its following "0x0 4", the close
    // "0x0 -1", and the zero line, which is "0" and an empty line. These writers leave the tags
    // out.
    EXPECT_EQ(cap.bytes(), "0x0\n4\n0x4\n0x0\n4\n0x0\n-1\n0\n\n");
}

// The last argument decides 0x4: with 1 the bit is cleared and -1 ends the record, with 0 it is
// set and a format is expected next. 0x1000 follows the length, so 0.75 sets it and adds "1 0.75",
// while 0x100 is kept as given.
TEST(ParaRecords, EndRecordDerivesLengthAndContinuationBits) {
    ListCapture cap;
    VuzParaEnd e{0x4 | 0x1000 | 0x100, 0.0, 2};  // no length: 0x1000 cleared
    EXPECT_EQ(VuzWrt_WriteParaEnd(cap.stream(), &e, 1), 0);
    e = VuzParaEnd{0, 0.75, 1};
    EXPECT_EQ(VuzWrt_WriteParaEnd(cap.stream(), &e, 0), 0);
    EXPECT_EQ(cap.bytes(), "0x100\n-1\n0x1004\n1 0.75\n");
}

TEST(ParaRecords, TabRecordsAndUnitCodes) {
    ListCapture cap;
    const double positions[] = {0.5, 1.25};
    EXPECT_EQ(VuzWrt_WriteSingleTab(cap.stream(), 17, 1.14), 1);
    EXPECT_EQ(VuzWrt_WriteSingleTab(cap.stream(), 4, 2.0), 1);
    EXPECT_EQ(VuzWrt_WriteTabList(cap.stream(), 1, nullptr, positions, 2), 1);
    // A negative count is treated as zero, so the missing positions are not needed and "0x0 0" is
    // written as a success.
    EXPECT_EQ(VuzWrt_WriteTabList(cap.stream(), 2, nullptr, nullptr, -3), 1);
    EXPECT_EQ(VuzWrt_WriteTabList(nullptr, 2, nullptr, positions, 2), 0);
    EXPECT_EQ(cap.bytes(), "0x2\n1 1.14\n0x2\n4 2\n0x0 2\n1 0.5\n1 1.25\n0x0 0\n");
}

int Write_Caption(FILE* stream, void*) { return std::fputs("1 0 0\n", stream) >= 0; }

// Null gives the short default header. The filled one gets its second "0 0 0" line replaced by the
// caption writer's output and takes the longer form, with flags in decimal: 0x10000 reads 65536.
// Extents are written four at a time, so those left unset keep their defaults, as in "0 10 0 4".
TEST(ParaRecords, GraphicHeader) {
    ListCapture cap;
    EXPECT_EQ(VuzWrt_WriteGraphicHeader(cap.stream(), nullptr), 0);
    VuzGraphicHeader h;
    VuzWrt_InitGraphicHeader(&h);
    h.flags = 0x10000;
    h.caption_writer_2 = Write_Caption;
    h.mode = 3;
    h.extra_extents[1] = 2.5;
    h.extents[3] = 4.0;
    EXPECT_EQ(VuzWrt_WriteGraphicHeader(cap.stream(), &h), 0);
    EXPECT_EQ(cap.bytes(),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"
              "\n\n#SHOWGRAFIC\n0 0 0\n1 0 0\n-999 65536 3\n0 2.5 0 0\n0 10 0 4\n50\n");
}

// Writes through the stdio table once the program has handed it over.
std::string g_spied;
// Passing the bytes on and returning the real count lets the print stream go on as usual, so the
// capture can be compared with what was spied.
size_t Spy_Fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    g_spied.append(static_cast<const char*>(data), size * count);
    return std::fwrite(data, size, count, stream);
}

TEST_F(PrintStream, WritesGoThroughTheInstalledStdioTable) {
    KSVStdioTable table{};
    table.count = 18;
    table.fwrite = Spy_Fwrite;
    g_spied.clear();
    KSVSetStdioFctPtr(&table);
    VuzWrt_Printf(cap.stream(), "%d%%\n", 5);
    VuzWrt_EndText(cap.stream());
    // The table must be taken out before the test ends, since it is a local object and later tests
    // expect plain stdio.
    KSVSetStdioFctPtr(nullptr);
    // Equality with the whole output shows that the records and the text both go through the
    // table's fwrite, with no byte written another way.
    EXPECT_EQ(g_spied, kOpen + " 5%\n" + kClose);
    EXPECT_EQ(cap.bytes(), g_spied);
}

}  // namespace
