// Lists written by the program's own list writers (print stream, headings,
// text blocks, graphic blocks with their texts and figures) render without a
// warning: the viewer understands every record and command they write. (A
// text block writes ² as the superscript 2.)

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "listout/fill_patterns.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "listout/graphic_text.h"
#include "listout/headings.h"
#include "listout/note_boxes.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "listout/text_block.h"
#include "platform/listlib/listlib.h"
#include "platform/window/viewer/vuz_render.h"
#include "viewer_test_support.h"

namespace {

class WriterOutput : public ::testing::Test {
protected:
    void SetUp() override {
        Listlib_Reset();
        VuzWrt_ResetPrintStream();
        VuzWrt_ResetHeadings();
        VuzWrt_ResetTextBlocks();
        VuzGraf_ResetState();
        Reset_Report_Markup();
        list_ = std::tmpfile();
        ASSERT_NE(list_, nullptr);
    }
    void TearDown() override {
        VuzDoc_Free(doc_);
        std::fclose(list_);
        Listlib_Reset();
        VuzWrt_ResetPrintStream();
        VuzWrt_ResetHeadings();
        VuzGraf_ResetState();
    }
    // The list's head as the list file code writes it, then the report
    // driver's bookmark depth.
    void Head() {
        VuzWrt_InitHeadings(0, 0, 1);
        VuzWrt_SetBookmarkDepth(6);
        VuzWrt_SetNumberingDepth(1);
        VuzWrt_EndText(list_);
        VuzWrt_ResetParaFormat();
        VUZ_reserveSpaceCM(list_, 6.0f);
        std::fputs(cp850("#CONTENTS\n POS. 4: Trägeranschluss\n"), list_);
        VuzWrt_SetBookmarkDepth(4);
    }
    void Load() {
        VuzWrt_EndText(list_);
        VUZ_flushDirectives(list_);
        doc_ = viewer_test::Load_Stream(list_, &warnings_);
        pdf_ = dir_.File("writer.pdf");
        ASSERT_EQ(VuzDoc_Write_Pdf(doc_, pdf_.c_str()), 0);
    }
    FILE* list_ = nullptr;
    VuzDocument* doc_ = nullptr;
    std::string warnings_, pdf_;
    viewer_test::TempDir dir_;
};

TEST_F(WriterOutput, HeadingsParagraphsAndTextBlocksOfTheWriters) {
    Head();
    VuzWrt_Heading(list_, 1, "%s", cp850("Eingabe"));
    VuzWrt_Printf(list_, cp850("Stahl S 355, f" MARKUP_SUB "y" MARKUP_REGULAR " = 35.5 kN/cm²\n"));
    VuzWrt_AddSpaceBefore(0.3);
    VuzWrt_SetTab(2, 12.0);
    VuzWrt_Printf(list_, cp850("Schrauben" "╬t" "M20 10.9 %s\n"), Mark_Ok());
    VuzWrt_EndText(list_);
    VuzWrt_Heading(list_, 2, "%s", cp850("Maße"));
    VuzWrt_TextBlock(list_, "%s", cp850("Blech 200 × 12, A = 24.0 cm² ⇒ γ" MARKUP_SUB "M0" MARKUP_REGULAR " = 1.00"));
    VuzWrt_Heading(list_, 1, "%s", cp850("Nachweise"));
    VuzWrt_Printf(list_, "%s%s\n", Verdict_Capacity_Exceeded(), Mark_Not_Ok());
    VuzWrt_CloseBookmarks(list_);
    Load();
    EXPECT_EQ(warnings_, "");
    std::string text = viewer_test::Pdf_Text(pdf_);
    for (const char* t : {"POS. 4: Trägeranschluss", "1. Eingabe", "Stahl S 355", "M20 10.9", "ok", "1.1. Maße",
                          "Blech 200 × 12, A = 24.0 cm", "⇒ γM0 = 1.00", "2. Nachweise", "Tragfähigkeit nicht gewährleistet"}) {
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
    EXPECT_EQ(viewer_test::Pdf_Outline(pdf_), "1. Eingabe@1;{1.1. Maße@1;}2. Nachweise@1;");
}

// A note box of automatic width holds its widest line with the inset on
// both sides: nothing is drawn to the right of the frame. (Widest × 0.18 cm
// alone would let a line of 60 characters, set 0.3 cm in, end beyond it.)
TEST_F(WriterOutput, NoteBoxOfAutomaticWidthHoldsItsWidestLine) {
    Head();
    VuzWrt_Printf(list_, "Hinweise\n");
    VuzWrt_EndText(list_);
    VuzWrt_NotesOpen(4);
    VuzWrt_NotesAdd(4, "%s", "Hinweis: die Schrauben sind planmaessig vorgespannt, Klasse 10.9");
    VuzWrt_NotesAdd(4, "%s", "kurz");
    VuzWrt_NotesPrint(list_, 4, -1.0);
    Load();
    EXPECT_EQ(warnings_, "");
    VuzPlacedBlock frame;
    bool found = false;
    for (int i = 0; i < VuzDoc_Block_Count(doc_) && !found; ++i)
        found = VuzDoc_Block(doc_, i, &frame) && frame.kind == kVuzBlockGraphic;
    ASSERT_TRUE(found);
    VuzPlacedBlock line;
    ASSERT_EQ(VuzDoc_Find_Text(doc_, "Klasse 10.9", &line), 1);
    const std::string png = dir_.File("notes.png");
    ASSERT_EQ(VuzDoc_Write_Png(doc_, frame.page, 150, png.c_str()), 0);
    EXPECT_GT(viewer_test::Ink_In_Box(png, frame.x_cm + 0.3, line.y_cm, frame.w_cm - 0.6, line.h_cm), 0.01);
    EXPECT_EQ(viewer_test::Ink_In_Box(png, frame.x_cm + frame.w_cm + 0.05, frame.y_cm, 2.0, frame.h_cm), 0.0);
    if (const char* dir = std::getenv("GK_SHOT_DIR")) VuzDoc_Write_Png(doc_, frame.page, 100, (std::string(dir) + "/notes_box.png").c_str());
}

TEST_F(WriterOutput, GraphicBlocksOfTheWritersDrawWithoutWarnings) {
    Head();
    VuzWrt_Printf(list_, "Skizze\n");
    VuzWrt_EndText(list_);
    GraphicCaptions captions = {};
    std::snprintf(captions.text[0], sizeof captions.text[0], "%s", cp850("Ansicht (Maße in mm)"));
    VuzGraf_SetColourMode(1);
    VuzGraf_Begin(list_, 0, 300, 400, 0, 0.02, 0.02, 0, &captions);
    VuzGraf_SetColour(11);
    const double x[4] = {20, 180, 180, 20}, y[4] = {20, 20, 280, 280};
    VuzGraf_Area(4, x, y);
    VuzGraf_SetColour(64);
    VuzGraf_Rectangle(20, 20, 180, 280);
    VuzGraf_SetRGB(230, 0, 0);
    VuzGraf_Disc(300, 100, 40);
    VuzGraf_Arc(300, 100, 60, 0, 270);
    VuzGraf_SetDash(3);
    VuzGraf_Line(0, 150, 400, 150);
    VuzGraf_SetDash(0);
    VuzGraf_Box(220, 200, 380, 260);
    VuzGraf_TextCentred(100, 150, "IPE 300");
    VuzGraf_LabelBox("A", 300, 230, 0.3, 0.02);
    VuzGraf_CircledNumber(350, 40, 0.25, 0.02, 7);
    VuzGraf_SetDimensionFlags(8);
    VuzGraf_DimensionLength(20, 290, 180, 290, 0.1, 0);
    VuzGraf_WeldSymbol(180, 100, "a4", "", 0.5, 0.6);
    VuzGraf_SectionMarkLine(200, 10, 200, 290, 0.1, "A", "A");
    VuzGraf_Arrow(250, 50, 300, 20, 10, 6);
    std::fputs(" -1\n", list_);
    VuzGraf_FillPatternChart(list_);
    Load();
    EXPECT_EQ(warnings_, "");
    std::string text = viewer_test::Pdf_Text(pdf_);
    for (const char* t : {"Ansicht (Maße in mm)", "IPE 300", "160", "a4", "7"}) {
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
    int graphics = 0;
    for (int i = 0; i < VuzDoc_Block_Count(doc_); ++i) {
        VuzPlacedBlock b;
        if (!VuzDoc_Block(doc_, i, &b) || b.kind != kVuzBlockGraphic) continue;
        ++graphics;
        std::string png = dir_.File("g" + std::to_string(i) + ".png");
        ASSERT_EQ(VuzDoc_Write_Png(doc_, b.page, 72, png.c_str()), 0);
        EXPECT_GT(viewer_test::Ink_In_Box(png, b.x_cm, b.y_cm, b.w_cm, b.h_cm), 0.05);
    }
    EXPECT_EQ(graphics, 2);
}

}  // namespace
