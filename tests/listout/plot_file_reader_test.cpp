// Reading plot files back: what the writer wrote comes back as the sheet,
// the tables and the entities; a damaged file is refused whole.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "listout/plot_file.h"
#include "listout/plot_file_reader.h"

namespace {

// Sends a small plan through the plot writer, reads the resulting text back and checks the drawing
// field by field; then it damages that text in one place per case and expects the reader to refuse
// it. Small_Plan makes the text and Read_Text hands a text to the reader through a temporary file.
// The writer keeps its open file and its pen, filling and font in module state, so the fixture
// resets it before and after a test.
class PlotFileReader : public ::testing::Test {
protected:
    void SetUp() override { Mirastel_ResetState(); }
    void TearDown() override { Mirastel_ResetState(); }

    // Reads the text as a plot file.
    static int Read_Text(const std::string& text, PlotDrawing* drawing) {
        FILE* f = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), f);
        // A stream open for both writing and reading needs a repositioning call between the two;
        // this one also puts the reader at the first byte.
        std::rewind(f);
        const int result = Read_Plot_File(f, drawing);
        std::fclose(f);
        return result;
    }

    // A small plan written by the writer: rectangle (10, 20)-(60, 40) at
    // scale 0.5 (1:200), a red line, a green square area, a circle, a text.
    static std::string Small_Plan(bool grey = false) {
        FILE* f = std::tmpfile();
        if (grey) {
            Mirastel_OpenGrey(f, 10, 20, 60, 40, 0.5, 0.0, "Plan %d", 7);
        } else {
            Mirastel_OpenColour(f, 10, 20, 60, 40, 0.5, 0.0, "Plan %d", 7);
        }
        Mirastel_SetPen(14);  // colour 2, red
        Mirastel_Line(12, 22, 58, 22);
        // In the colour tables the fillings come in threes per colour and the pens in sevens:
        // filling 11 = 3 * 3 + 2 is the third of colour 3, and pen 21 = 3 * 7 is the first pen of
        // that colour.
        Mirastel_SetFilling(11);  // solid, pen 21 (colour 3, green)
        Mirastel_SetPen(21);
        // The head announces the area and the contour that follows fills it. The circle further
        // down comes after that one contour and so stands alone.
        Mirastel_AreaHead(0);
        const double x[4] = {20, 30, 30, 20}, y[4] = {25, 25, 35, 35};
        Mirastel_Contour(4, x, y, 1, 1);
        Mirastel_SetPen(7);
        Mirastel_CircleContour(45, 30, 5);
        Mirastel_SetFont(4);
        Mirastel_Text("Achse A", 7, 40, 38, kPlotAngleVertical, 0);
        // The stream returned here is still open, so the text can be read from it; closing it is
        // then this function's task.
        FILE* out = Mirastel_End();
        std::string text;
        std::rewind(out);
        // c is an int so that EOF stays distinct from a byte of value 255.
        for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
        std::fclose(out);
        return text;
    }
};

TEST_F(PlotFileReader, WhatTheWriterWroteComesBack) {
    PlotDrawing d;
    ASSERT_EQ(Read_Text(Small_Plan(), &d), 0);
    EXPECT_EQ(d.title, "Plan 7");
    // Sheet (60 - 10) · 0.5 = 25 by (40 - 20) · 0.5 = 10; the frame is the
    // rectangle the plan was opened with.
    EXPECT_DOUBLE_EQ(d.sheet_width, 25);
    EXPECT_DOUBLE_EQ(d.sheet_height, 10);
    ASSERT_TRUE(d.has_frame);
    // The header holds sheet size, scale and offsets instead of the frame. The x offset is -10 *
    // 0.5 = -5, which gives 5 / 0.5 = 10 and (25 + 5) / 0.5 = 60; such computed values are
    // compared with a tolerance.
    EXPECT_NEAR(d.x_min, 10, 1e-9);
    EXPECT_NEAR(d.y_min, 20, 1e-9);
    EXPECT_NEAR(d.x_max, 60, 1e-9);
    EXPECT_NEAR(d.y_max, 40, 1e-9);

    // The ASSERT on the size stops the test before an element that is not there is indexed.
    ASSERT_EQ(d.lines.size(), 1u);
    EXPECT_EQ(d.lines[0].x1, 12);
    EXPECT_EQ(d.lines[0].y1, 22);
    EXPECT_EQ(d.lines[0].x2, 58);
    EXPECT_EQ(d.lines[0].y2, 22);
    EXPECT_EQ(d.lines[0].pen, 14);
    const PlotColour red = Plot_Pen_Colour(d, 14);
    EXPECT_EQ((std::vector<int>{red.r, red.g, red.b}), (std::vector<int>{255, 0, 0}));

    ASSERT_EQ(d.contours.size(), 2u);
    const PlotContour& square = d.contours[0];
    EXPECT_EQ(square.filling, 11);
    EXPECT_EQ(square.area_contours, 1);
    ASSERT_EQ(square.segments.size(), 4u);
    EXPECT_EQ(square.segments[2].x, 30);
    EXPECT_EQ(square.segments[2].y, 35);
    EXPECT_EQ(square.segments[0].radius, 0);
    ASSERT_GT(d.fillings.size(), 11u);
    EXPECT_LT(d.fillings[11].spacing, 0.1) << "the writer's solid filling";
    EXPECT_EQ(d.fillings[11].pen, 21);
    const PlotContour& circle = d.contours[1];
    EXPECT_EQ(circle.filling, -1) << "a contour after the area's one contour is not part of it";
    // A circle comes back as two half circles, from the top point 30 + 5 = 35 to the bottom point
    // 30 - 5 = 25 and back, both with radius 5. The sides of the square have radius 0.
    ASSERT_EQ(circle.segments.size(), 2u);
    EXPECT_EQ(circle.segments[0].y, 35);
    EXPECT_EQ(circle.segments[1].y, 25);
    EXPECT_EQ(circle.segments[0].radius, 5);

    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0].text, "Achse A");
    EXPECT_EQ(d.texts[0].font, 4);
    EXPECT_EQ(d.texts[0].anchor, 7);
    EXPECT_EQ(d.texts[0].angle, 90);
}

// The grey header is laid out differently from the colour one: it has a blank line after the pens
// and line type rows without a leading space. The entities behind it must come back in the same
// numbers.
TEST_F(PlotFileReader, TheGreyHeaderReadsAsWell) {
    PlotDrawing d;
    ASSERT_EQ(Read_Text(Small_Plan(true), &d), 0);
    const PlotColour c = Plot_Pen_Colour(d, 14);  // colour 2 of the grey table
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{133, 133, 133}));
    EXPECT_EQ(d.lines.size(), 1u);
    EXPECT_EQ(d.contours.size(), 2u);
}

TEST_F(PlotFileReader, ADamagedFileIsRefusedWhole) {
    const std::string good = Small_Plan();
    // Replaces the first occurrence. If the text to damage is not found the case fails by name, so
    // a change in the writer's output cannot quietly turn a damaged file into a good one.
    auto replaced = [&](const std::string& what, const std::string& by) {
        std::string t = good;
        const std::size_t at = t.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) t.replace(at, what.size(), by);
        return t;
    };
    struct Case { const char* what; std::string text; };
    // The damaged token often stays close to the good one: "-pointe" still begins with "-point",
    // and 1e999 is written like a number but is too large for a double.
    const Case cases[] = {
        {"empty", ""},
        {"another tag", replaced("tumo-Mirastel (1.0)A", "tumo-Mirastel (2.0)A")},
        {"cut short: no end mark", good.substr(0, good.find("*EOI"))},
        {"cut inside a contour", good.substr(0, good.find(" 0 ( @", good.find("-area")))},
        {"a line without its end point", replaced("-point", "-pointe")},
        {"a coordinate that is no number", replaced("12.000000 22.000000", "12.000000 nan")},
        {"an infinite coordinate", replaced("12.000000 22.000000", "12.000000 1e999")},
        {"a contour count beyond every bound", replaced(" 4 0 ( @", " 999999999 0 ( @")},
        {"a table row count beyond its bound", replaced("-colors 5", "-colors 99999")},
        {"a colour index out of the table", replaced(" 5  255 255 0", " 5000000  255 255 0")},
        {"a line longer than any record", good.substr(0, good.find("*ENTITIES")) + "*ENTITIES\n" +
                                              std::string(70000, 'x') + "\n*EOI\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlotDrawing d;
        // The drawing starts with a leftover title, so a reader that refuses the file but leaves
        // the drawing untouched fails here.
        d.title = "left over";
        EXPECT_EQ(Read_Text(c.text, &d), 1);
        EXPECT_TRUE(d.title.empty() && d.lines.empty() && d.contours.empty() && d.texts.empty())
            << "nothing of a refused file is kept";
    }
    PlotDrawing d;
    EXPECT_EQ(Read_Plot_File(nullptr, &d), 1);
}

}  // namespace
