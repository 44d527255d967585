// The plot file: its two headers byte for byte, the attribute setters, the
// identifiers of line and area records, the text record and closing.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "graphic_capture.h"
#include "listout/graphic_block.h"
#include "listout/plot_file.h"

namespace {

// Compares the text of plot files with expected records, byte for byte. Shapes are written either
// directly by the Mirastel calls or by the VuzGraf calls, which write to the list and also to the
// plot file while one is open. A typical test opens a file on a capture, takes the header out with
// Take, draws, compares what came since, and closes the file before it releases the capture. The
// open stream, the attributes and the identifier counters are module state, so a test starts from
// a reset.
class PlotFile : public ::testing::Test {
protected:
    void SetUp() override {
        Mirastel_ResetState();
        VuzGraf_ResetState();
    }
    void TearDown() override {
        // A test that left a file open hands its stream back to the capture.
        if (Mirastel_Stream() != nullptr) {
            // HoldBack has to come while the module still knows the stream; the reset comes after
            // it.
            Mirastel_HoldBack();
            Mirastel_ResetState();
        }
    }
};

// Scale 0.1, angle 0, rectangle (10, 20)-(60, 40): sheet 50 x 20 units at
// 0.1 = 5 x 2, scale number 100 / 0.1 = 1000, offsets -10 * 0.1 = -1 and
// -20 * 0.1 = -2.
const char* const kColourHeader = cp850(
    "tumo-Mirastel (1.0)A\n"
    "Plan\n"
    "5.000000 2.000000\n"
    "0\n"
    "\n"
    "*TABLES\n"
    "-colors 5\n"
    " 1  0 0 194\n"
    " 2  255 0 0\n"
    " 3  68 255 0\n"
    " 4  255 101 255\n"
    " 5  255 255 0\n"
    "-pens 42\n"
    " 0  0.180000 0\n"
    " 1  0.200000 0\n"
    " 2  0.350000 0\n"
    " 3  0.500000 0\n"
    " 4  0.750000 0\n"
    " 5  1.000000 0\n"
    " 6  0.020000 0\n"
    " 7  0.180000 1\n"
    " 8  0.200000 1\n"
    " 9  0.350000 1\n"
    " 10  0.500000 1\n"
    " 11  0.750000 1\n"
    " 12  1.000000 1\n"
    " 13  0.020000 1\n"
    " 14  0.180000 2\n"
    " 15  0.200000 2\n"
    " 16  0.350000 2\n"
    " 17  0.500000 2\n"
    " 18  0.750000 2\n"
    " 19  1.000000 2\n"
    " 20  0.020000 2\n"
    " 21  0.180000 3\n"
    " 22  0.200000 3\n"
    " 23  0.350000 3\n"
    " 24  0.500000 3\n"
    " 25  0.750000 3\n"
    " 26  1.000000 3\n"
    " 27  0.020000 3\n"
    " 28  0.180000 4\n"
    " 29  0.200000 4\n"
    " 30  0.350000 4\n"
    " 31  0.500000 4\n"
    " 32  0.750000 4\n"
    " 33  1.000000 4\n"
    " 34  0.020000 4\n"
    " 35  0.180000 5\n"
    " 36  0.200000 5\n"
    " 37  0.350000 5\n"
    " 38  0.500000 5\n"
    " 39  0.750000 5\n"
    " 40  1.000000 5\n"
    " 41  0.020000 5\n"
    "-linetypes 4\n"
    " 0 0 1\n"
    " 1 1 0 2.0 1.0\n"
    " 2 2 0 3.0 1.0 1.0 1.0\n"
    " 3 1 0 1.0 2.0\n"
    "-fonts 12\n"
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
    "-fillings 18\n"
    " 0 -45.000000 1   0 1.000000 6 0\n"
    " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n"
    " 2 0.000000 1   0 0.010000 0 0\n"
    " 3 -45.000000 1   0 1.000000 13 0\n"
    " 4 45.000000 2   0 1.000000 13 0    1 1.000000 13 1 \n"
    " 5 0.000000 1   0 0.010000 7 0\n"
    " 6 -45.000000 1   0 1.000000 20 0\n"
    " 7 45.000000 2   0 1.000000 20 0    1 1.000000 20 1 \n"
    " 8 0.000000 1   0 0.010000 14 0\n"
    " 9 -45.000000 1   0 1.000000 27 0\n"
    " 10 45.000000 2   0 1.000000 27 0    1 1.000000 27 1 \n"
    " 11 0.000000 1   0 0.010000 21 0\n"
    " 12 -45.000000 1   0 1.000000 34 0\n"
    " 13 45.000000 2   0 1.000000 34 0    1 1.000000 34 1 \n"
    " 14 0.000000 1   0 0.010000 28 0\n"
    " 15 -45.000000 1   0 1.000000 41 0\n"
    " 16 45.000000 2   0 1.000000 41 0    1 1.000000 41 1 \n"
    " 17 0.000000 1   0 0.010000 35 0\n"
    "-coordinates 1\n"
    " 0 «1:1000» 1000 0 -1.000000 -2.000000 0 0.0 0.0 0 0.0 0.0\n"
    "-layers 5\n"
    " 0 «Folie 1» 1 1 «Schnitt»\n"
    " 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n"
    " 3 «Folie 4» 1 1 «Schraffur»\n"
    " 4 «Folie 5» 1 1 «Texte»\n"
    "*EOT\n"
    "\n"
    "*ENTITIES\n"
    "-setcoorsys 0\n"
    "-setlayer 0\n");

// The uneven spacing is part of the expected bytes and must not be tidied. Besides the grey
// values, this header differs from the colour one in its 43rd pen of width 0.0001, a blank line
// after the pens, a fifth line type and 8 fillings instead of 18. Fillings 0 to 5 use pens 2, 9,
// 16, 23, 30 and 37, which is 7 * colour + 2, the 0.35 pen of each colour. cp850 turns the
// quotation marks and the sharp s into the single bytes the file holds.
const char* const kGreyHeader = cp850(
    "tumo-Mirastel (1.0)A\n"
    "Plan\n"
    "5.000000 2.000000\n"
    "0\n"
    "\n"
    "*TABLES\n"
    "-colors 5\n"
    " 1 100 100 100\n"
    " 2 133 133 133\n"
    " 3 165 165 165\n"
    " 4  198 198 198\n"
    " 5  230 230 230\n"
    "-pens 43\n"
    " 0  0.180000 0\n"
    " 1  0.200000 0\n"
    " 2  0.350000 0\n"
    " 3  0.500000 0\n"
    " 4  0.750000 0\n"
    " 5  1.000000 0\n"
    " 6  0.020000 0\n"
    " 7  0.180000 1\n"
    " 8  0.200000 1\n"
    " 9  0.350000 1\n"
    " 10  0.500000 1\n"
    " 11  0.750000 1\n"
    " 12  1.000000 1\n"
    " 13  0.020000 1\n"
    " 14  0.180000 2\n"
    " 15  0.200000 2\n"
    " 16  0.350000 2\n"
    " 17  0.500000 2\n"
    " 18  0.750000 2\n"
    " 19  1.000000 2\n"
    " 20  0.020000 2\n"
    " 21  0.180000 3\n"
    " 22  0.200000 3\n"
    " 23  0.350000 3\n"
    " 24  0.500000 3\n"
    " 25  0.750000 3\n"
    " 26  1.000000 3\n"
    " 27  0.020000 3\n"
    " 28  0.180000 4\n"
    " 29  0.200000 4\n"
    " 30  0.350000 4\n"
    " 31  0.500000 4\n"
    " 32  0.750000 4\n"
    " 33  1.000000 4\n"
    " 34  0.020000 4\n"
    " 35  0.180000 5\n"
    " 36  0.200000 5\n"
    " 37  0.350000 5\n"
    " 38  0.500000 5\n"
    " 39  0.750000 5\n"
    " 40  1.000000 5\n"
    " 41  0.020000 5\n"
    " 42  0.0001 5\n"
    "\n"
    "-linetypes 5\n"
    "0 0 1\n"
    "1 1 0 2.0 1.0\n"
    "2 2 0 3.0 1.0 0.5 1.0\n"
    "3 1 0 1.0 2.0\n"
    "4 1 0 0.1 20.0\n"
    "-fonts 12\n"
    "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"
    "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1\n"
    "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1\n"
    "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1\n"
    "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1\n"
    "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1\n"
    "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1\n"
    "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1\n"
    "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1\n"
    "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
    "-fillings 8\n"
    " 0 00.0 1 0 0.20000 2 0\n"
    " 1 00.0 1 0 0.20000 9 0\n"
    " 2 00.0 1 0 0.20000 16 0\n"
    " 3 00.0 1 0 0.20000 23 0\n"
    " 4 00.0 1 0 0.20000 30 0\n"
    " 5 00.0 1 0 0.20000 37 0\n"
    " 6 0.000000 1   0 1.000000 1 0\n"
    " 7 0.000000 1   0 10000.000000 1 4\n"
    "-coordinates 1\n"
    " 0 «1:1000» 1000 0 -1.000000 -2.000000 0 0.0 0.0 0 0.0 0.0\n"
    "-layers 5\n"
    " 0 «Folie 1» 1 1 «Schnitt»\n"
    " 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n"
    " 3 «Folie 4» 1 1 «Schraffur»\n"
    " 4 «Folie 5» 1 1 «Texte»\n"
    "*EOT\n"
    "\n"
    "*ENTITIES\n"
    "-setcoorsys 0\n"
    "-setlayer 0\n");

TEST_F(PlotFile, ColourHeaderIsWrittenByteForByte) {
    ListCapture plot;
    // Passes the title through a format here; the grey test does the same with "Pl%s" and "an",
    // and both must give the line "Plan".
    Mirastel_OpenColour(plot.stream(), 10, 20, 60, 40, 0.1, 0.0, "%s", "Plan");
    EXPECT_EQ(Take(plot), std::string(kColourHeader));
    Mirastel_Close();
    plot.release();
    // The header was taken out before closing, so what remains is the end mark that Mirastel_Close
    // wrote. It can still be taken after the release.
    EXPECT_EQ(Take(plot), "*EOI\n\n");
    EXPECT_EQ(Mirastel_Stream(), nullptr);
}

// The colour header with another title, sheet size and coordinate system
// (everything else of a colour header stays as it is). An offset of a sheet
// that starts at 0 is -0 times the scale: "%lf" writes it "-0.000000".
std::string Colour_Header(const std::string& title, const std::string& sheet, const std::string& coordinates) {
    // Works on a copy of the header constant. The title and sheet come without a line end, which
    // is added here, while the coordinates replace a whole line and must bring their own.
    std::string header = kColourHeader;
    const std::string plan = "Plan\n5.000000 2.000000\n";
    // The header constant is already converted, so the text to search for must go through cp850
    // too; unconverted quotation marks would not match. The caller converts its replacement for
    // the same reason.
    const std::string system = cp850(" 0 «1:1000» 1000 0 -1.000000 -2.000000 0 0.0 0.0 0 0.0 0.0\n");
    header.replace(header.find(plan), plan.size(), title + "\n" + sheet + "\n");
    // If the line is not found, find returns npos and replace throws std::out_of_range, so a
    // header constant changed without this function does not pass unnoticed.
    header.replace(header.find(system), system.size(), coordinates);
    return header;
}

TEST_F(PlotFile, GreyHeaderIsWrittenByteForByte) {
    ListCapture plot;
    Mirastel_OpenGrey(plot.stream(), 10, 20, 60, 40, 0.1, 0.0, "Pl%s", "an");
    EXPECT_EQ(Take(plot), std::string(kGreyHeader));
    Mirastel_Close();
    plot.release();
}

// The fixed tables are made once and copied: plot files with the two
// headers in turn each get their header byte for byte.
TEST_F(PlotFile, HeadersInTurnAreEachWrittenByteForByte) {
    for (int round = 0; round < 2; ++round) {
        // The order puts a colour header after a grey one and a grey one after a colour one.
        // Across the two rounds grey also follows grey, with a reset in between. A table altered
        // while one header was written would show in a later one.
        for (bool grey : {true, false, true}) {
            SCOPED_TRACE(grey ? "grey" : "colour");
            ListCapture plot;
            if (grey) {
                Mirastel_OpenGrey(plot.stream(), 10, 20, 60, 40, 0.1, 0.0, "Plan");
            } else {
                Mirastel_OpenColour(plot.stream(), 10, 20, 60, 40, 0.1, 0.0, "Plan");
            }
            EXPECT_EQ(Take(plot), std::string(grey ? kGreyHeader : kColourHeader));
            Mirastel_Close();
            plot.release();
        }
        // The second round starts from reset module state and must still give the same headers.
        Mirastel_ResetState();
    }
}

TEST_F(PlotFile, TitleIsFormattedOnceAndCutAt255Characters) {
    ListCapture plot;
    const std::string long_title(300, 'x');
    Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "%s", long_title.c_str());
    // The 300 characters are cut to 255. At scale 1 the sheet is 10 by 10 and the scale number 100
    // / 1 = 100.
    EXPECT_EQ(Take(plot), Colour_Header(std::string(255, 'x'), "10.000000 10.000000",
                                        cp850(" 0 «1:100» 100 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0\n")));
    Mirastel_Close();
    plot.release();

    // Mirastel_Open passes its title on as it stands: a percent sign stays.
    ListCapture second;
    // The formatting is done by OpenColour and OpenGrey; Mirastel_Open takes a finished title.
    // Formatted here again, the "%s" would ask for an argument that was never passed.
    Mirastel_Open(second.stream(), 0, 0, 10, 10, 1.0, 0.0, "100% %s", Mirastel_HeaderColour);
    EXPECT_EQ(Take(second), Colour_Header("100% %s", "10.000000 10.000000",
                                          cp850(" 0 «1:100» 100 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0\n")));
    Mirastel_Close();
    second.release();
}

TEST_F(PlotFile, TurnedRectangleGivesTheExtremesOfItsCorners) {
    // Turned by -90 degrees the rectangle (0, 0)-(20, 10) covers x 0..10 and
    // y -20..0: sheet 10 x 20 at scale 1, offsets 0 and 20.
    ListCapture plot;
    // With the angle pi / 2 a point (x, y) goes to (y, -x): (20, 0) becomes (0, -20) and (0, 10)
    // becomes (10, 0). The lowest y is -20, so an offset of 20 brings it to the sheet's edge at 0.
    Mirastel_OpenColour(plot.stream(), 0, 0, 20, 10, 1.0, 3.141592653589793 / 2.0, "T");
    EXPECT_EQ(Take(plot), Colour_Header("T", "10.000000 20.000000",
                                        cp850(" 0 «1:100» 100 0 -0.000000 20.000000 0 0.0 0.0 0 0.0 0.0\n")));
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, SettersClampToTheTables) {
    // Pairs a setter with the getter of the same attribute, so one loop can run through all four
    // attributes.
    struct Case { const char* what; void (*set)(int); int (*get)(); int value; int want; };
    // The upper limits are the last rows of the colour tables: 42 pens give 41, 18 fillings 17, 4
    // line types 3 and 12 fonts 11. The lower limit is 0 except for the filling, where -1 is a
    // valid value meaning no filling. The limits are checked without an open file.
    const Case cases[] = {
        {"pen below", Mirastel_SetPen, Mirastel_Pen, -3, 0},
        {"pen above", Mirastel_SetPen, Mirastel_Pen, 99, 41},
        {"pen inside", Mirastel_SetPen, Mirastel_Pen, 17, 17},
        {"no filling", Mirastel_SetFilling, Mirastel_Filling, -1, -1},
        {"filling far below", Mirastel_SetFilling, Mirastel_Filling, -7, -1},
        {"filling above", Mirastel_SetFilling, Mirastel_Filling, 40, 17},
        {"line type above", Mirastel_SetLineType, Mirastel_LineType, 9, 3},
        {"line type below", Mirastel_SetLineType, Mirastel_LineType, -2, 0},
        {"font below", Mirastel_SetFont, Mirastel_Font, -1, 0},
        {"font above", Mirastel_SetFont, Mirastel_Font, 12, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(c.value);
        EXPECT_EQ(c.get(), c.want);
    }
}

TEST_F(PlotFile, LayerChangeIsClampedAndNeedsAnOpenFile) {
    Mirastel_SetLayer(2);  // no file: nothing, no crash
    ListCapture plot;
    Mirastel_OpenColour(plot.stream(), 0, 0, 1, 1, 1.0, 0.0, "T");
    // Takes the header out of the capture, so the next Take holds just the records written after
    // it.
    Take(plot);
    // The header lists 5 layers, 0 to 4, so 7 becomes 4 and -1 becomes 0. Both calls still write
    // their record.
    Mirastel_SetLayer(7);
    Mirastel_SetLayer(-1);
    EXPECT_EQ(Take(plot), "-setlayer 4\n-setlayer 0\n");
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, OpeningResetsTheAttributesAndIdentifiers) {
    ListCapture first;
    Mirastel_OpenColour(first.stream(), 0, 0, 1, 1, 1.0, 0.0, "T");
    // The four values differ from the ones a newly opened file starts with, and the line below
    // uses up entity 1 and points 1 and 2. Anything carried over into the second file would
    // therefore show.
    Mirastel_SetPen(5);
    Mirastel_SetFilling(-1);
    Mirastel_SetLineType(2);
    Mirastel_SetFont(3);
    Mirastel_Line(0, 0, 1, 1);
    Mirastel_Close();
    first.release();

    ListCapture second;
    // No reset comes between the two files; opening alone must put the state back.
    Mirastel_OpenColour(second.stream(), 0, 0, 1, 1, 1.0, 0.0, "T");
    EXPECT_EQ(Mirastel_Pen(), 0);
    // A new file starts with filling 0, the first row of the table, and not with -1. Areas are
    // therefore written unless a caller switches the filling off.
    EXPECT_EQ(Mirastel_Filling(), 0);
    EXPECT_EQ(Mirastel_LineType(), 0);
    EXPECT_EQ(Mirastel_Font(), 0);
    Take(second);
    Mirastel_Line(0, 0, 1, 1);
    // Identifiers start again at 1; pen, line type and font are 0 again.
    EXPECT_EQ(Take(second), "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 1.000000 1.000000\n");
    Mirastel_Close();
    second.release();
}

// The line records of the graphic writer: entity 1 from point 1 to #2 with
// its point record 2, then entity 2 with the points 3 and 4.
TEST_F(PlotFile, LineRecordsCountEntitiesAndPoints) {
    ListCapture list, plot;
    // Both the graphic block and the plot file cover (0, 0)-(10, 10) at scale 1, so the
    // coordinates given to VuzGraf_Line appear unchanged in the plot records.
    VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 1.0, 1.0, 0.0, nullptr);
    Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "T");
    Take(plot);
    // Pen 3 and line type 1 are the first two numbers after the end point #2 in the record, "3 1 1
    // 0.0"; a line with the starting attributes has "0 0 1 0.0" there.
    Mirastel_SetPen(3);
    Mirastel_SetLineType(1);
    VuzGraf_Line(1, 2, 3, 4);
    VuzGraf_Line(5, 6, 7, 8);
    EXPECT_EQ(Take(plot),
              "-line @1 ( @1 1.000000 2.000000 ) #2 3 1 1 0.0\n"
              "-point @2 3.000000 4.000000\n"
              "-line @2 ( @3 5.000000 6.000000 ) #4 3 1 1 0.0\n"
              "-point @4 7.000000 8.000000\n");
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, TriangleAreaClosesBackToItsFirstPoint) {
    ListCapture list, plot;
    VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 1.0, 1.0, 0.0, nullptr);
    Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "T");
    Take(plot);
    // The filling goes into the area head, "/ 0 4", and the pen into each side, "6 0 1 0.0".
    Mirastel_SetFilling(4);
    Mirastel_SetPen(6);
    const double x[3] = {0, 4, 0};
    const double y[3] = {0, 0, 3};
    VuzGraf_Triangle(x, y);
    // The head is followed by the number of sides, 3. A side names its own start point and refers
    // to the next one by number; the last side refers to #1, which closes the outline without
    // repeating the first point.
    EXPECT_EQ(Take(plot),
              "-area / 0 4\n"
              " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 6 0 1 0.0 )\n"
              " 0 ( @2 ( @2 4.000000 0.000000 ) #3 6 0 1 0.0 )\n"
              " 0 ( @3 ( @3 0.000000 3.000000 ) #1 6 0 1 0.0 )\n");
    // Without a filling the area is left out of the plot file, not the list.
    Mirastel_SetFilling(-1);
    // Empties the list capture of the first triangle, so the comparison below sees the second one
    // alone.
    Take(list);
    VuzGraf_Triangle(x, y);
    // With filling -1 the plot file gets no record, while the list still gets its polygon of 3
    // corners.
    EXPECT_EQ(Take(plot), "");
    EXPECT_EQ(Take(list), " 18 3 0.000000 0.000000 4.000000 0.000000 0.000000 3.000000 \n");
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, DiscIsAGroupWithTwoHalfCircles) {
    ListCapture list, plot;
    VuzGraf_Begin(list.stream(), -5, -5, 5, 5, 1.0, 1.0, 0.0, nullptr);
    Mirastel_OpenColour(plot.stream(), -5, -5, 5, 5, 1.0, 0.0, "T");
    Take(plot);
    // The third argument is the diameter: 2 gives the points y = 1 and y = -1 and the radius 1 in
    // both half circles. Mirastel_CircleContour, in contrast, takes the radius. The second half
    // refers back to #1 and so closes the circle, and the group keeps the area together.
    VuzGraf_Disc(0, 0, 2);
    EXPECT_EQ(Take(plot),
              "-opengroup\n"
              "-area / 0 0\n"
              " 2 0 ( @1 ( @1 0.000000 1.000000 ) #2 0 0 0 1.000000 )\n"
              " 0 ( @2 ( @2 0.000000 -1.000000 ) #1 0 0 0 1.000000 )\n"
              "-closegroup\n");
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, BoxWritesItsLastCornerWithFourDecimals) {
    ListCapture list, plot;
    VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 1.0, 1.0, 0.0, nullptr);
    Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "T");
    Take(plot);
    // The arguments are two opposite corners, (1, 2) and (3, 4). The outline runs (1, 2), (1, 4),
    // (3, 4), (3, 2) and back to #1. The four decimals of the last corner belong to the format and
    // must stay, although the other corners have six.
    VuzGraf_Box(1, 2, 3, 4);
    EXPECT_EQ(Take(plot),
              "-area / 0 0\n"
              " 4 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 0 0.0 )\n"
              " 0 ( @2 ( @2 1.000000 4.000000 ) #3 0 0 0 0.0 )\n"
              " 0 ( @3 ( @3 3.000000 4.000000 ) #4 0 0 0 0.0 )\n"
              " 0 ( @4 ( @4 3.0000 2.0000 ) #1 0 0 0 0.0 )\n");
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, DownwardBlockMirrorsY) {
    // A block from y = 10 down to y = 0: the plot y of 2 is 10 + 0 - 2 = 8.
    ListCapture list, plot;
    // The block runs down because its first y, 10, is larger than its second, 0. The plot file is
    // opened with the same rectangle, and both ends of the line at y = 2 must come out at 8.
    VuzGraf_Begin(list.stream(), 0, 10, 10, 0, 1.0, 1.0, 0.0, nullptr);
    Mirastel_OpenColour(plot.stream(), 0, 10, 10, 0, 1.0, 0.0, "T");
    Take(plot);
    VuzGraf_Line(1, 2, 3, 2);
    EXPECT_EQ(Take(plot),
              "-line @1 ( @1 1.000000 8.000000 ) #2 0 0 1 0.0\n"
              "-point @2 3.000000 8.000000\n");
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, TextRecordKeepsItsTokenWhole) {
    ListCapture plot;
    Mirastel_OpenColour(plot.stream(), 0, 0, 1, 1, 1.0, 0.0, "T");
    Take(plot);
    Mirastel_SetFont(4);
    // The text calls take the text, the anchor, the position, the kind of angle and an angle in
    // degrees. The degrees matter for kPlotAngleDegrees; the other two kinds write a fixed "0." or
    // "90.".
    Mirastel_Text("ab", 5, 1.5, 2.5, kPlotAngleZero, 0.0);
    // The text is not a format: "%s" must reach the file as these two characters.
    Mirastel_Text("%s", 7, 0, 0, kPlotAngleVertical, 0.0);
    Mirastel_Text("x", 1, 0, 0, kPlotAngleDegrees, 45.0);
    // A text holding the delimiter bytes would end its token early; they are
    // replaced, the length stays that of the text.
    Mirastel_Text("a\xAE" "b\xAF", 5, 0, 0, kPlotAngleZero, 0.0);
    // The second number of a record is the text length plus one: 3 for "ab", 2 for "x" and 5 for
    // the last text, whose two delimiter bytes became "<" and ">", one byte for one. The third is
    // the font, 4, and the sixth the anchor. "\xAE" stands apart from "ab" because a and b are hex
    // digits and would be read into the escape.
    EXPECT_EQ(Take(plot),
              "-text / 1 3 4 2 1 5 1.500000 2.500000 0. 1.2 0. 0.\n"
              "    \xAE" "ab\xAF\n"
              "-text / 1 3 4 2 1 7 0.000000 0.000000 90. 1.2 0. 0.\n"
              "    \xAE%s\xAF\n"
              "-text / 1 2 4 2 1 1 0.000000 0.000000 45.000000 1.2 0. 0.\n"
              "    \xAEx\xAF\n"
              "-text / 1 5 4 2 1 5 0.000000 0.000000 0. 1.2 0. 0.\n"
              "    \xAE" "a<b>\xAF\n");
    Mirastel_Close();
    plot.release();
}

TEST_F(PlotFile, NothingIsWrittenWithoutAnOpenFile) {
    Mirastel_Close();  // no file: nothing to do
    // Opening on a null stream leaves no file open, so the drawing calls below must return without
    // writing, and the later Mirastel_Close finds nothing to close.
    Mirastel_OpenColour(nullptr, 0, 0, 1, 1, 1.0, 0.0, "T");
    EXPECT_EQ(Mirastel_Stream(), nullptr);
    Mirastel_Line(0, 0, 1, 1);
    Mirastel_AreaHead(0);
    Mirastel_CircleContour(0, 0, 1);
    Mirastel_Text("x", 5, 0, 0, kPlotAngleZero, 0.0);
    Mirastel_OpenGroup();
    Mirastel_Close();
    EXPECT_EQ(Mirastel_Stream(), nullptr);
}

TEST_F(PlotFile, SaveAndRestoreOfTheGraphicStateKeepPlotAttributes) {
    ListCapture list, plot;
    VuzGraf_Begin(list.stream(), 0, 0, 10, 10, 1.0, 1.0, 0.0, nullptr);
    Mirastel_OpenColour(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "T");
    Mirastel_SetPen(2);
    Mirastel_SetFilling(5);
    Mirastel_SetLineType(1);
    Mirastel_SetFont(7);
    // One VuzGraf save covers the plot module's pen, filling, line type and font as well, so a
    // drawing routine needs no second save for the plot file. All four are changed before the
    // restore, to values inside the tables that differ from the saved ones; an attribute left out
    // of the save would keep its new value and fail its check.
    VuzGraf_SaveState();
    Mirastel_SetPen(9);
    Mirastel_SetFilling(-1);
    Mirastel_SetLineType(3);
    Mirastel_SetFont(1);
    VuzGraf_RestoreState();
    EXPECT_EQ(Mirastel_Pen(), 2);
    EXPECT_EQ(Mirastel_Filling(), 5);
    EXPECT_EQ(Mirastel_LineType(), 1);
    EXPECT_EQ(Mirastel_Font(), 7);
    Mirastel_Close();
    plot.release();
}

}  // namespace
