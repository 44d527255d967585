// Report markup: the exact bytes of colour codes, markers, verdicts and the
// standard lines of the printed list.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "support/list_capture.h"

namespace {

// Byte 0xCE introduces a control code inside the text. The colour codes carry red, green and blue
// as decimals, and kOff ends the coloured stretch. Expected bytes are written out here so that
// they do not depend on the functions under test.
const std::string kRed = "\xCE{C 1 230 0 0}";
const std::string kPurple = "\xCE{C 1 165 75 165}";
const std::string kBlue = "\xCE{C 1 40 140 255}";
const std::string kGrey = "\xCE{C 1 110 110 110}";
const std::string kOff = "\xCE{C 768}";
const std::string kOpen = "\n#SHOWPARA\n0x0\n4\n-1\n";

// Two sets of state outlive a test: the markup switches, such as the no-colour switch that some
// tests leave on, and the print stream's open paragraph. Both are reset before and after, so the
// order of tests does not matter.
class Markup : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Report_Markup();
        VuzWrt_ResetPrintStream();
    }
    void TearDown() override {
        Reset_Report_Markup();
        VuzWrt_ResetPrintStream();
    }
};

TEST_F(Markup, ColourCodes) {
    EXPECT_EQ(std::string(Colour_On_Red()), kRed);
    EXPECT_EQ(std::string(Colour_On_Purple()), kPurple);
    EXPECT_EQ(std::string(Colour_On_Blue()), kBlue);
    EXPECT_EQ(std::string(Colour_On_Grey()), kGrey);
    EXPECT_EQ(std::string(Colour_Off()), kOff);
}

TEST_F(Markup, MarkersAndTheNoColourSwitch) {
    struct Case { const char* (*mark)(); std::string want; };
    const Case cases[] = {
        {Mark_Ok, kBlue + "\xCEHok" + kOff},
        {Mark_Not_Ok, kRed + "\xCEHnicht ok !!" + kOff},
        {Mark_DI3_Condition, kPurple + "EC 3-Bedingung !!" + kOff},
        {Mark_Error, kRed + "\xCEH!!" + kOff},
        {Mark_Note, kPurple + "\xCEH!!" + kOff},
        {Mark_Ok_Purple, kPurple + "ok" + kOff},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(c.mark()), c.want);
    // With the switch on, these markers become empty strings rather than plain uncoloured text, so
    // a line built from them loses the word "ok" as well.
    Set_No_Colour(1);
    for (const Case& c : cases) EXPECT_EQ(std::string(c.mark()), "");
}

// A text may have up to 200 bytes. At 201 it is not cut but replaced by the red "nicht ok !!"
// marker, whichever colour was asked for. A null text counts as empty and leaves just the two
// colour codes.
TEST_F(Markup, CallerTextsInColourAndTheirLimit) {
    EXPECT_EQ(std::string(Mark_Red_Text("zu klein")), kRed + "\xCEHzu klein !!" + kOff);
    EXPECT_EQ(std::string(Mark_Purple_Text("Hinweis")), kPurple + "Hinweis" + kOff);
    EXPECT_EQ(std::string(Mark_Grey_Text("grau")), kGrey + "grau" + kOff);
    EXPECT_EQ(std::string(Mark_Grey_Text(nullptr)), kGrey + kOff);
    const std::string at_limit(200, 'x');
    EXPECT_EQ(std::string(Mark_Grey_Text(at_limit.c_str())), kGrey + at_limit + kOff);
    const std::string too_long(201, 'x');
    EXPECT_EQ(std::string(Mark_Grey_Text(too_long.c_str())), kRed + "\xCEHnicht ok !!" + kOff);
    EXPECT_EQ(std::string(Mark_Red_Text(too_long.c_str())), kRed + "\xCEHnicht ok !!" + kOff);
    Set_No_Colour(1);
    // The marker that replaces an overlong text obeys the no-colour switch and so comes out empty,
    // whereas a text within the limit keeps its colour.
    EXPECT_EQ(std::string(Mark_Purple_Text(too_long.c_str())), "");
    EXPECT_EQ(std::string(Mark_Purple_Text("a")), kPurple + "a" + kOff);  // within the limit: in colour
}

// The sign of a decided minimum follows the decision it is given: within
// the margin a check allows below its minimum it still says "=", and a
// minimum that failed is red whatever the values.
TEST_F(Markup, DecidedMinimumSignFollowsTheDecision) {
    struct Case { bool holds; double a, b; std::string want; };
    const std::string red_less = kRed + "\xCEH<\xCEr" + kOff;
    const Case cases[] = {
        {true, 1.0005, 1.0, "="},
        {true, 1.002, 1.0, ">"},
        {true, 1.001, 1.0, "="},
        {true, 0.9995, 1.0, "="},       // passes by the check's margin
        {false, 0.998, 1.0, red_less},
        {false, 1.0, 1.0, red_less},    // failed for want of a margin
        {true, NAN, 1.0, red_less},     // no number never holds
    };
    for (const Case& c : cases) {
        // The cases share one assertion, so the value is added to the failure message to show
        // which of them failed.
        SCOPED_TRACE(c.a);
        EXPECT_EQ(std::string(Mark_Decided_Sign_GE(c.holds, c.a, c.b)), c.want);
    }
}

// The list's bytes are in code page 850, where 0x84 is "ä" and 0x81 is "ü". The escapes keep the
// expected bytes independent of the encoding of the source.
TEST_F(Markup, Verdicts) {
    EXPECT_EQ(std::string(Verdict_Proven()), kBlue + "Nachweis erbracht" + kOff);
    EXPECT_EQ(std::string(Verdict_Capacity_Exceeded()), kRed + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + kOff);
    EXPECT_EQ(std::string(Verdict_Not_Determinable_Phrase()), kRed + "Tragf\x84higkeit nicht ermittelbar !!" + kOff);
}

// The ten lines share one paragraph, so the opening record stands once at the front, and the blank
// before each line comes from the print stream. A null or empty text is left out together with its
// separator: no double blank, no ", s. " and no colon remain.
TEST_F(Markup, PrintedLines) {
    ListCapture cap;
    FILE* f = cap.stream();
    const std::string error = kRed + "\xCEH!!" + kOff;
    const std::string note = kPurple + "\xCEH!!" + kOff;
    Print_Calc_Error_Line(f, nullptr, "Schraube");
    Print_Calc_Error_Line(f, nullptr, nullptr);
    Print_Data_Check_Error_Line(f, nullptr, "");
    Print_Red_Line(f, "Blech zu d\x81nn");
    Print_Purple_Note_Line(f, "Hinweis");
    Print_Ok_Line(f, "Abstand");
    Print_Not_Proven_Line(f, "Abschnitt 3");
    Print_Not_Proven_Line(f, nullptr);
    Print_Not_Calculated_Line(f, "Lochleibung");
    Print_Not_Calculated_Line(f, nullptr);
    EXPECT_EQ(cap.bytes(),
              kOpen +
              " \xCEH" + kRed + "Fehler bei der Berechnung Schraube" + kOff + " " + error + "\n" +
              " \xCEH" + kRed + "Fehler bei der Berechnung" + kOff + " " + error + "\n" +
              " \xCEH" + kRed + "Fehler beim Datencheck" + kOff + " " + error + "\n" +
              " " + kRed + "Blech zu d\x81nn" + kOff + " " + error + "\n" +
              " " + kPurple + "Hinweis !" + kOff + "\n" +
              " Abstand  " + kBlue + "\xCEHok" + kOff + "\n" +
              " \xCEHDer Nachweis konnte nicht erbracht werden, s. Abschnitt 3 " + error + "\n" +
              " \xCEHDer Nachweis konnte nicht erbracht werden " + error + "\n" +
              " Lochleibung: Berechnung nicht durchgef\x81hrt " + note + "\n" +
              " Berechnung nicht durchgef\x81hrt " + note + "\n");
}

// The switch empties the error marker at the end but not the colour around the text. The blank
// that separates the two is still written, hence the " " before the newline.
TEST_F(Markup, RedLineWithoutColourMarkersKeepsItsRed) {
    ListCapture cap;
    Set_No_Colour(1);
    Print_Red_Line(cap.stream(), "Fehler");
    EXPECT_EQ(cap.bytes(), kOpen + " " + kRed + "Fehler" + kOff + " \n");
}

// The caller's text has to be passed as an argument and not joined into the format, otherwise
// "%s%d" would read arguments that were never given.
TEST_F(Markup, UserTextInLinesIsNotAFormat) {
    ListCapture cap;
    Print_Ok_Line(cap.stream(), "100%s%d");
    EXPECT_EQ(cap.bytes(), kOpen + " 100%s%d  " + kBlue + "\xCEHok" + kOff + "\n");
}

TEST_F(Markup, ConditionHintIsPrintedOnceWhileRaised) {
    ListCapture cap;
    ListNotes notes{};
    Print_DI3_Condition_Hint(cap.stream(), &notes);
    Print_DI3_Condition_Hint(cap.stream(), nullptr);
    EXPECT_EQ(cap.bytes(), "");
    Raise_DI3_Hint(&notes);
    Raise_DI3_Hint(nullptr);  // no list's notes: nothing to raise
    Print_DI3_Condition_Hint(nullptr, &notes);
    // A call without a stream prints nothing and must leave the hint raised, or the reader of the
    // list would never see it.
    EXPECT_EQ(notes.di3_hint, 1);
    notes.remark = 1;
    Print_DI3_Condition_Hint(cap.stream(), &notes);
    // The first call printed the hint and cleared both notes, so this one finds nothing raised and
    // writes nothing.
    Print_DI3_Condition_Hint(cap.stream(), &notes);
    EXPECT_EQ(notes.di3_hint, 0);
    EXPECT_EQ(notes.remark, 0) << "the hint stands for the legend too";
    EXPECT_EQ(cap.bytes(), kOpen + " " + kPurple + "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kOff + "\n");
}

// Each list's notes are its own: a remark raised in one list's notes is
// explained in that list, once, and never in another's.
TEST_F(Markup, TheRemarkLegendFollowsTheNotesItIsGiven) {
    // The legend is typed in the source's encoding and converted by cp850, because the captured
    // bytes are in the list's code page. It starts with kOpen since it is the first text in its
    // stream.
    const std::string legend = std::string(kOpen + " " + kPurple) +
                               cp850("Hinweis: eine Anmerkung, keine Bedingung des Nachweises; sie lässt das Ergebnis "
                                     "unberührt") +
                               kOff + "\n";
    ListNotes first{}, second{};
    // Asking for the prefix has a side effect: it marks the remark in the given notes, so using
    // the prefix is enough to have the legend printed later.
    EXPECT_STREQ(Remark_Prefix(&first), "Hinweis: ");
    EXPECT_EQ(first.remark, 1);
    EXPECT_EQ(second.remark, 0);
    ListCapture a, b;
    Print_Remark_Legend(a.stream(), &first);
    Print_Remark_Legend(a.stream(), &first);
    // The second notes have no remark, so not even an opening record may reach this stream,
    // although the first list has just printed its legend.
    Print_Remark_Legend(b.stream(), &second);
    EXPECT_EQ(a.bytes(), legend);
    EXPECT_EQ(b.bytes(), "");
    Mark_Remark(&second);
    Mark_Remark(nullptr);
    EXPECT_EQ(second.remark, 1);
    Print_Remark_Legend(b.stream(), &second);
    // The paragraph left open in the first stream does not carry over; the legend opens a new one
    // here and has the same bytes as in the first list.
    EXPECT_EQ(b.bytes(), legend);
}

// Lines sent to a null stream must not open a paragraph either, so the EndText that follows has
// nothing to close and the real stream stays empty.
TEST_F(Markup, NullStreamWritesNothing) {
    Print_Red_Line(nullptr, "x");
    Print_Ok_Line(nullptr, "x");
    ListCapture cap;
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), "");
}

// The option is a plain global and the edition flag goes through a setter; one reset must bring
// both back to 0.
TEST_F(Markup, ResetDesignSwitchesAndPageSize) {
    Design_Option = 3;
    Set_Standards_Edition_Flag(1);
    Reset_Design_Switches();
    EXPECT_EQ(Design_Option, 0);
    EXPECT_EQ(Standards_Edition_Flag(), 0);

    // Starting from 0 shows that the call itself writes both results through the pointers.
    double w = 0, h = 0;
    Get_18_And_24(99, &w, &h);
    EXPECT_EQ(w, 18.0);
    EXPECT_EQ(h, 24.0);
}

}  // namespace
