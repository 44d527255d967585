// One printed list that holds every list-graphic figure, kept as a fixture
// (tests/fixtures/lists/list_figures.VUZ) to be laid out with vuzview and
// looked at. The test writes the list again, compares it byte for byte with
// the fixture and checks that the list viewer reads it without a warning.
// GK_WRITE_LIST_FIGURES_SAMPLE=1 writes the fixture anew.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "list_writer_fixture.h"
#include "listout/chart_frame.h"
#include "listout/graphic_arrows.h"
#include "listout/graphic_measures.h"
#include "listout/graphic_symbols.h"
#include "listout/load_symbols.h"
#include "listout/member_diagram.h"
#include "listout/value_profile.h"
#include "platform/window/viewer/vuz_render.h"

namespace {

using FiguresSample = ListWriterTest;

constexpr double kPi = 3.141592653589793;

// Closes a block opened by VuzGraf_Begin. The figure calls in between take no stream, so they
// depend on the block that Begin set up on f. Charts does without this helper, since ChartBegin
// and ChartEnd bracket the frame themselves.
void End_Block(FILE* f) { Stream_Printf(f, " -1\n"); }

void Symbols(FILE* f) {
    VuzWrt_CaptionLine(f, "Achsen, Koten und Lager");
    VuzGraf_Begin(f, 0, 0, 16, 3, 1.0, 1.0, 0.0, nullptr);
    VuzGraf_AxisArrow(0.5, 0.5, 1.0, 0.0, "x");
    VuzGraf_AxisArrow(0.5, 0.5, 1.0, kPi / 2.0, "z");
    VuzGraf_LevelMark(3.0, 1.0, 2.0, "+3.50", "OK Decke", 1, 1.0);
    VuzGraf_LevelTriangle(7.0, 1.0, "+0.00", 1, 1.0);
    VuzGraf_LevelTriangle(8.5, 1.0, "-1.20", 0, 1.0);
    VuzGraf_LevelMarkUnderlined(10.0, 1.0, "+2.00", 1.0);
    VuzGraf_Line(11.5, 1.5, 15.5, 1.5);
    VuzGraf_PinSupport(12.0, 1.5, 0.0, 5, 1, 1, 2.0);
    VuzGraf_PinSupport(13.5, 1.5, 0.0, 5, 0, 0, 2.0);
    // The supports take degrees (180.0 here), while VuzGraf_AxisArrow and the arrows further down
    // take radians (kPi / 2.0 for upright). Swapping the units still compiles and just draws a
    // wrong angle.
    VuzGraf_HatchedSupport(15.0, 1.5, 180.0, 2.0);
    End_Block(f);
    // The same symbols in a block whose y runs downwards.
    VuzWrt_CaptionLine(f, "Dieselben mit y nach unten");
    // The y limits are handed over as 3 and 0 instead of 0 and 3, which turns the axis round. A
    // mark at y = 2 therefore stands 3 - 2 = 1 above the lower edge, as high as the one at y = 1
    // in the first block; y = 1.5 is the middle in both.
    VuzGraf_Begin(f, 0, 3, 16, 0, 1.0, 1.0, 0.0, nullptr);
    VuzGraf_LevelMark(3.0, 2.0, 2.0, "+3.50", "OK Decke", 1, 1.0);
    VuzGraf_LevelMarkUnderlined(10.0, 2.0, "+2.00", 1.0);
    VuzGraf_Line(11.5, 1.5, 15.5, 1.5);
    VuzGraf_PinSupport(12.0, 1.5, 0.0, 5, 1, 1, 2.0);
    End_Block(f);
}

void Arrows(FILE* f) {
    // Only texts with characters beyond ASCII go through cp850(); plain ASCII has the same bytes
    // in that code page.
    VuzWrt_CaptionLine(f, cp850("Pfeile und Momentenbögen"));
    VuzGraf_Begin(f, 0, 0, 16, 4, 1.0, 1.0, 0.0, nullptr);
    // One arrow for each style, side by side at x = 2.0, 3.5 and 5.0.
    for (int style = 0; style <= 2; ++style) {
        VuzGraf_ArrowAt(2.0 + 1.5 * style, 3.5, 0.0, 1.5, 0.3, 0.2, style);
    }
    const double angles[] = {0.0, kPi / 2.0, kPi, -kPi / 2.0};
    const char* names[] = {"rechts", "oben", "links", "unten"};
    // angles and names are paired by index, so each label spells out the direction its arrow must
    // show on the page. All four start from the same reference point (9, 2).
    for (int i = 0; i < 4; ++i) {
        VuzGraf_ArrowAtLabelled(9.0, 2.0, angles[i], 1.2, 0.3, 0.2, 2, 0.25, names[i]);
    }
    VuzGraf_ArrowBetween(0.5, 0.5, 2.5, 1.5, 0.3, 0.2, 1);
    VuzGraf_MomentArc(13.5, 2.0, 1.0, 0.0, 1.5 * kPi, 0.3, 0.2, 2, 0.3, "M");
    End_Block(f);
}

void Diagram(FILE* f) {
    VuzWrt_CaptionLine(f, "Verlauf am Stab");
    VuzGraf_Begin(f, -1, -3, 15, 3, 1.0, 1.0, 0.0, nullptr);
    MemberDiagram d;
    MemberDiagram_Init(&d, 5);
    d.x2 = 12.0;
    d.y2 = 1.0;
    // The values change sign twice, between positions 0 and 3 and between 6 and 9, so the figure
    // has to show areas on both sides of the member. Both lists need exactly the five entries
    // given to MemberDiagram_Init.
    const double p[] = {0, 3, 6, 9, 12}, v[] = {2, -1.5, -0.5, 2.5, 1};
    for (int i = 0; i < 5; ++i) d.positions[i] = p[i], d.values[i] = v[i];
    d.value_scale = 0.8;
    VuzGraf_MemberDiagram(&d);
    MemberDiagram_Free(&d);
    End_Block(f);
}

void Charts(FILE* f) {
    VuzWrt_CaptionLine(f, "Diagramm und Schnellplot");
    ChartFrame c;
    ChartFrame_Init(&c);
    c.width = 8.0;
    c.height = 5.0;
    c.x_min = -1.0;
    c.x_max = 4.0;
    c.y_min = -40.0;
    c.y_max = 40.0;
    c.x_step = 1.0;
    c.y_step = 10.0;
    c.grid = 1;
    // The names are copied into arrays inside the frame; sizeof gives the limit, and a longer name
    // would be cut, not overrun.
    std::snprintf(c.x_name, sizeof c.x_name, "x [m]");
    std::snprintf(c.y_name, sizeof c.y_name, "M [kNm]");
    VuzGraf_ChartBegin(f, &c);
    double x[41], y[41];
    for (int i = 0; i <= 40; ++i) {
        // Runs from -1.0 to -1.0 + 40 * 0.125 = 4.0, exactly x_min to x_max of the frame. The
        // curve stays between about -32 and 33, inside the y limits of -40 and 40.
        x[i] = -1.0 + i * 0.125;
        y[i] = 40.0 * std::sin(x[i] * 0.8) * std::exp(-0.1 * x[i]);
    }
    // The frame leaves the grid's dash and pen in force.
    VuzGraf_SetDash(0);
    Stream_Printf(f, " 4 %d\n", 3);
    // The arrays hold 41 points, so the minus sign is a signal to the callee and not part of the
    // size. QuickPlot below gets the same count without it.
    VuzGraf_Polyline(-41, x, y);
    VuzGraf_BoldText(2.2, -25.0, "fett");
    VuzGraf_ChartEnd();
    VuzGraf_QuickPlot(f, 41, x, y, 1, 0, 6.0, 3.0);
}

void Profiles(FILE* f) {
    VuzWrt_CaptionLine(f, "Wertprofile");
    VuzGraf_Begin(f, 0, 0, 16, 7, 1.0, 1.0, 0.0, nullptr);
    double p[] = {0, 1, 2.5, 4, 6}, v[] = {0, 150, 250, 120, 40};
    VuzGraf_ValueProfile(0.5, 0.5, 6.5, 6.0, p, v, 5, "Tiefe", "Spannung", 0.4);
    // Signs are mixed here, unlike the first profile, whose values are all zero or above. The even
    // variant takes no position array, only the two numbers 0.0 and 4.0.
    double w[] = {-4, -1, 2, 3, 1};
    VuzGraf_ValueProfileEven(9.0, 0.5, 15.5, 6.0, 0.0, 4.0, w, 5, "Tiefe", "gemischt", 0.4);
    End_Block(f);
}

void Measures(FILE* f) {
    VuzWrt_CaptionLine(f, cp850("Maßlinie und Bewehrung"));
    VuzGraf_Begin(f, 0, 0, 16, 5, 1.0, 1.0, 0.0, nullptr);
    VuzGraf_MeasureLine(0.5, 4.0, 6.5, 4.0, "l = 6.00 m", "");
    VuzGraf_MeasureLine(0.5, 2.5, 6.5, 2.5, "", "2.40");
    // The slanted case: 3 across and 4 up give a length of 5, which the text repeats. The texts
    // come from the caller and are not measured: the line above is 6 long and says 2.40.
    VuzGraf_MeasureLine(8.0, 0.5, 11.0, 4.5, cp850("schräg"), "5.00");
    VuzGraf_RebarLabel(1.0, 1.0, 7.0, 1.0, 0.1, 2, 4, 12.5, 16.08, 0.035, 2, 3);
    VuzGraf_RebarLabel(14.0, 0.0, 14.0, 5.0, 0.1, 1, 2, 15.0, 7.54, 0.03, 1, 0);
    End_Block(f);
}

void Loads(FILE* f) {
    VuzWrt_CaptionLine(f, "Lasten");
    VuzGraf_Begin(f, 0, 0, 16, 4, 1.0, 1.0, 0.0, nullptr);
    VuzGraf_Line(0.5, 1.0, 15.5, 1.0);
    VuzGraf_PointLoadVertical(1.5, 1.0, 1.5, "F = 10 kN");
    VuzGraf_PointLoadHorizontal(0.5, 1.0, -1.0, "H");
    VuzGraf_LineLoad(3.5, 1.0, 8.0, 1.0, 1.2, 0.3, "q = 5 kN/m");
    VuzGraf_TrapezoidLoad(9.5, 1.0, 15.0, 1.0, 0.6, 2.0, 0.3, "q");
    End_Block(f);
    VuzWrt_CaptionLine(f, "Stablasten");
    // Member loads in millimetres at 0.002 cm per mm: 3 m is 6 cm.
    VuzGraf_Begin(f, -200, -1700, 7800, 900, 0.002, 0.002, 0.0, nullptr);
    VuzGraf_MemberLoadY(0, 0, 3000, 0, 600, 300);
    VuzGraf_MemberLoadNormal(3800, -1000, 6400, 500, 400, 400);
    VuzGraf_MemberLoadAxial(0, -1200, 3000, -1200, 5, 0);
    // An upright member with negative load values, where the first two member loads have positive
    // ones.
    VuzGraf_MemberLoadX(7400, -1500, 7400, 500, -300, -300);
    End_Block(f);
}

// The order of the sections is part of the fixture: moving, adding or changing any figure alters
// the bytes and calls for a newly written fixture.
void Write_Sample(FILE* f) {
    Stream_Printf(f, "#CONTENTS\n POS. 1:  Listengrafik\n");
    VuzWrt_TitleLine(f, "Listengrafik");
    Symbols(f);
    Arrows(f);
    Diagram(f);
    Charts(f);
    Profiles(f);
    Measures(f);
    Loads(f);
    VuzWrt_CaptionLine(f, "Ende");
    // Has to stay the last call on f, before the caller closes the stream.
    VUZ_flushDirectives(f);
}

TEST_F(FiguresSample, TheViewerReadsTheWholeList) {
    ScratchFolder folder;
    // Declared after folder and so destroyed before it: EXEC stops pointing at the folder before
    // the folder object goes.
    ScopedEnv exec("EXEC", folder.path().c_str());
    VuzGraf_ResetChart();
    const std::string list = folder.file("FIGURES.VUZ");
    // Binary mode keeps line ends untranslated, which the byte comparison relies on.
    FILE* f = std::fopen(list.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    Listlib_New_Stream(f);
    Write_Sample(f);
    // Closing flushes the buffered output; reading the bytes or loading the list earlier could see
    // a shortened file.
    std::fclose(f);
    const std::string bytes = Read_File_Bytes(list);
    VuzDocument* doc = VuzDoc_Load(list.c_str(), stderr);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(VuzDoc_Warning_Count(doc), 0);
    EXPECT_GE(VuzDoc_Page_Count(doc), 1);
    VuzDoc_Free(doc);
    const std::string fixture = std::string(GK_SOURCE_DIR) + "/tests/fixtures/lists/list_figures.VUZ";
    // Only the exact value "1" counts. The EXPECT checks above do not stop the test, so a list
    // with viewer warnings is still written here, though the test then fails; a list that cannot
    // be loaded never gets this far.
    if (const char* write = std::getenv("GK_WRITE_LIST_FIGURES_SAMPLE"); write && std::strcmp(write, "1") == 0) {
        FILE* out = std::fopen(fixture.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    // Runs in writing mode too, where it reads back what was just written.
    EXPECT_EQ(bytes, Read_File_Bytes(fixture));
}

}  // namespace
