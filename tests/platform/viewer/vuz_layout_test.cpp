// Layout of a list on its pages: where the layout directives, paragraph
// formats, tables and graphic blocks put what follows them. Lists are built
// in the test; positions are read back from the laid-out document (cm from
// the page's top-left corner; the text area starts 2.5 cm from the left
// edge and 2.2 cm from the top, and is 17 cm wide and 25.5 cm high).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "platform/window/viewer/vuz_document.h"
#include "platform/window/viewer/vuz_render.h"
#include "viewer_test_support.h"

namespace {

constexpr double kLeft = 2.5;
constexpr double kTop = 2.2;
constexpr double kLine = 0.38;   // line of mode 4
constexpr double kEps = 1e-6;

// A paragraph of mode 4 with one text line per entry.
std::string Para(std::initializer_list<const char*> lines, const char* format = "0x0\n4\n") {
    std::string s = std::string("\n#SHOWPARA\n") + format + "-1\n";
    for (const char* l : lines) s += std::string(" ") + l + "\n";
    return s + "#END_OF_TEXT\n0x0\n-1\n";
}

std::string Lines(int n, const char* prefix) {
    std::string s = "\n#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 0; i < n; ++i) s += std::string(" ") + prefix + std::to_string(i) + "\n";
    return s + "#END_OF_TEXT\n0x0\n-1\n";
}

struct Doc {
    explicit Doc(const std::string& bytes) { doc = viewer_test::Load(bytes, &warnings); }
    ~Doc() { VuzDoc_Free(doc); }
    VuzPlacedBlock Find(const char* text) const {
        VuzPlacedBlock b;
        b.page = -1;
        EXPECT_TRUE(VuzDoc_Find_Text(doc, text, &b)) << text;
        return b;
    }
    VuzDocument* doc = nullptr;
    std::string warnings;
};

TEST(ListLayout, ParagraphLinesFollowEachOtherAtTheLinePitch) {
    Doc d(Para({"eins", "zwei"}) + Para({"drei"}));
    EXPECT_EQ(d.warnings, "");
    EXPECT_NEAR(d.Find("eins").y_cm, kTop, kEps);
    EXPECT_NEAR(d.Find("eins").x_cm, kLeft, kEps);
    EXPECT_NEAR(d.Find("zwei").y_cm, kTop + kLine, kEps);
    EXPECT_NEAR(d.Find("drei").y_cm, kTop + 2 * kLine, kEps);
}

TEST(ListLayout, VerticalMovesGoDownAndUpWithinThePage) {
    Doc d(Para({"a"}) + "#LAYOUT YPOS 1 1.0000\n" + Para({"b"}) + "#LAYOUT YPOS 1 -0.3800\n" + Para({"c"}) +
          "#LAYOUT YPOS 1 -50.0000\n" + Para({"d"}) + "#LAYOUT YPOS 7 0.5000\n" + Para({"e"}));
    EXPECT_EQ(d.warnings, "");
    EXPECT_NEAR(d.Find("b").y_cm, kTop + kLine + 1.0, kEps);
    EXPECT_NEAR(d.Find("c").y_cm, kTop + kLine + 1.0, kEps);  // back onto the line of b
    EXPECT_NEAR(d.Find("d").y_cm, kTop, kEps);                 // never above the page's top
    EXPECT_NEAR(d.Find("e").y_cm, kTop + kLine + 0.5, kEps);  // other modes move like mode 1
}

TEST(ListLayout, ReservedSpaceStartsANewPageOnlyWhenItIsMissing) {
    // 60 lines of 0.38 cm leave 25.5 - 22.8 = 2.7 cm: 2.0 fit, 3.0 do not.
    Doc d(Lines(60, "z") + "#LAYOUT RESERVE 2.0000\n" + Para({"passt"}) + "#LAYOUT RESERVE 3.0000\n" + Para({"neu"}));
    EXPECT_EQ(d.Find("passt").page, 0);
    EXPECT_EQ(d.Find("neu").page, 1);
    EXPECT_NEAR(d.Find("neu").y_cm, kTop, kEps);
    EXPECT_EQ(VuzDoc_Page_Count(d.doc), 2);
}

TEST(ListLayout, LongParagraphsRunOnToTheNextPage) {
    Doc d(Lines(70, "zeile "));  // 67 lines of 0.38 cm fit on 25.5 cm
    EXPECT_EQ(d.Find("zeile 66").page, 0);
    EXPECT_EQ(d.Find("zeile 67").page, 1);
    EXPECT_NEAR(d.Find("zeile 67").y_cm, kTop, kEps);
    EXPECT_EQ(VuzDoc_Page_Count(d.doc), 2);
}

TEST(ListLayout, MarginsPushAndPopMoveTheLeftEdge) {
    Doc d("#LAYOUT MARGINS 1 2.0000 0.0000\n" + Para({"zwei"}) + "#LAYOUT PUSHMARGINS\n" +
          "#LAYOUT MARGINS 1 5.0000 1.0000\n" + Para({"fuenf"}) + "#LAYOUT POPMARGINS 0x100000\n" + Para({"wieder"}) +
          "#LAYOUT POPMARGINS 0x100000\n" + Para({"null"}));
    EXPECT_EQ(d.warnings, "");
    EXPECT_NEAR(d.Find("zwei").x_cm, kLeft + 2.0, kEps);
    EXPECT_NEAR(d.Find("fuenf").x_cm, kLeft + 5.0, kEps);
    EXPECT_NEAR(d.Find("wieder").x_cm, kLeft + 2.0, kEps);
    EXPECT_NEAR(d.Find("null").x_cm, kLeft, kEps);  // an empty stack restores 0 and 0
}

TEST(ListLayout, TheProgramLineStandsBesideTheFirstHeading) {
    // The list header: the version text 12 cm from the left at the height
    // where the following content begins.
    std::string list = std::string("#CONTENTS\n POS. 12\n#LAYOUT RESERVE 6.0000\n#LAYOUT STOREY 1\n") +
                       "#LAYOUT MARGINS 1 12.0000 0.0000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESVersion 1.0\n" +
                       "#END_OF_TEXT\n#LAYOUT RESTOREY 1\n#LAYOUT MARGINS 1 0.0000 0.0000\n" +
                       Para({"\xCE@1. Eingabe"}, "0x0\n5\n");
    Doc d(list);
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock version = d.Find("Version 1.0"), heading = d.Find("1. Eingabe");
    EXPECT_NEAR(version.x_cm, kLeft + 12.0, kEps);
    EXPECT_NEAR(version.y_cm, kTop, kEps);
    EXPECT_NEAR(heading.x_cm, kLeft, kEps);
    EXPECT_NEAR(heading.y_cm, kTop, kEps);
}

TEST(ListLayout, PositionFourGoesBelowEverythingOfThePage) {
    // A block beside the text that reaches deeper than the text.
    Doc d("#LAYOUT STOREY 2\n" + Para({"links"}) + "#LAYOUT RESTOREY 2\n#LAYOUT MARGINS 1 9.0000 0.0000\n" +
          Para({"r1", "r2", "r3"}) + "#LAYOUT RESTOREY 2\n#LAYOUT MARGINS 1 0.0000 0.0000\n" +
          "#LAYOUT YPOS 4 0.0000\n" + Para({"darunter"}) + "#LAYOUT RESETMAXMARGIN\n#LAYOUT YPOS 1 -1.0000\n" +
          "#LAYOUT YPOS 4 0.0000\n" + Para({"zurueck"}) + "#LAYOUT RESTOREY 5\n" + Para({"weiter"}));
    EXPECT_EQ(d.warnings, "");
    EXPECT_NEAR(d.Find("r1").y_cm, kTop, kEps);
    EXPECT_NEAR(d.Find("r1").x_cm, kLeft + 9.0, kEps);
    EXPECT_NEAR(d.Find("darunter").y_cm, kTop + 3 * kLine, kEps);
    // After the reset the deepest point is the position of the reset: going
    // below it undoes the move up.
    EXPECT_NEAR(d.Find("zurueck").y_cm, kTop + 4 * kLine, kEps);
    EXPECT_NEAR(d.Find("weiter").y_cm, kTop + 5 * kLine, kEps);  // a slot never stored is ignored
}

TEST(ListLayout, AStoredPositionOnAnEarlierPageTakesTheLayoutBack) {
    Doc d("#LAYOUT STOREY 0\n" + Lines(70, "lang ") + "#LAYOUT RESTOREY 0\n#LAYOUT MARGINS 1 10.0000 0.0000\n" +
          Para({"daneben"}));
    EXPECT_EQ(d.Find("daneben").page, 0);
    EXPECT_NEAR(d.Find("daneben").y_cm, kTop, kEps);
    EXPECT_NEAR(d.Find("daneben").x_cm, kLeft + 10.0, kEps);
}

TEST(ListLayout, FormatsCarrySpaceIndentsTabsAndEndRecordLengths) {
    std::string list = "\n#SHOWPARA\n0x70\n4\n2 0.5\n2 1.0 2 0\n0x0 2\n2 10\n1 6.0\n-1\n a\xCEtb\xCEtc\n"
                       "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n ohne\n#END_OF_TEXT\n0x1000\n2 1.0\n-1\n" +
                       Para({"nach"});
    Doc d(list);
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock first = d.Find("a\tb\tc");
    EXPECT_NEAR(first.y_cm, kTop + 0.5, kEps);
    EXPECT_NEAR(first.x_cm, kLeft + 1.0, kEps);
    // Tab stops: 10 character widths of mode 4 (17 cm / 96 each) and 6 cm, from the indent.
    EXPECT_NEAR(first.w_cm, 6.0 + 17.0 / 96, 0.02);
    EXPECT_NEAR(d.Find("ohne").y_cm, kTop + 0.5 + kLine + 0.3, kEps);
    EXPECT_NEAR(d.Find("ohne").x_cm, kLeft, kEps);
    EXPECT_NEAR(d.Find("nach").y_cm, kTop + 0.5 + 2 * kLine + 0.3 + 1.0, kEps);
}

TEST(ListLayout, ModesChooseLineHeightsAndCharacterWidths) {
    Doc d(Para({"gross"}, "0x0\n5\n") + Para({"klein"}, "0x0\n3\n") + Para({"block"}, "0x0\n7\n") + Para({"ende"}));
    EXPECT_NEAR(d.Find("klein").y_cm - d.Find("gross").y_cm, 0.5, kEps);
    EXPECT_NEAR(d.Find("block").y_cm - d.Find("klein").y_cm, 0.286, kEps);
    EXPECT_NEAR(d.Find("ende").y_cm - d.Find("block").y_cm, 0.38, kEps);
    // Five characters of each mode's font: 17 cm over 73, 125 and 106 characters.
    EXPECT_NEAR(d.Find("gross").w_cm, 5 * 17.0 / 73, 0.01);
    EXPECT_NEAR(d.Find("klein").w_cm, 5 * 17.0 / 125, 0.01);
    EXPECT_NEAR(d.Find("block").w_cm, 5 * 17.0 / 106, 0.01);
}

TEST(ListLayout, LinesLongerThanTheLineBreakAtWords) {
    std::string words;
    for (int i = 0; i < 30; ++i) words += "Wort" + std::to_string(i) + " ";
    Doc d(Para({words.c_str()}) + Para({"danach"}));
    EXPECT_NEAR(d.Find("danach").y_cm, kTop + 3 * kLine, kEps);  // 210 characters on lines of 96
}

// A word longer than a line starts on a line of its own and is broken after
// every 96 characters (mode 4), without a hyphen; the rest of the text goes
// on after its last part. The text stays whole for the search.
TEST(ListLayout, AWordLongerThanALineBreaksAfterAFullLine) {
    const std::string word(250, 'w');  // 96 + 96 + 58 characters
    const std::string text = "vorher " + word + " danach";
    Doc d(Para({text.c_str()}) + Para({"folgt"}));
    EXPECT_EQ(d.warnings, "");
    EXPECT_NEAR(d.Find("folgt").y_cm, kTop + 4 * kLine, kEps);
    std::vector<VuzPlacedBlock> lines;
    for (int i = 0; i < VuzDoc_Block_Count(d.doc); ++i) {
        VuzPlacedBlock b;
        if (VuzDoc_Block(d.doc, i, &b) && b.kind == kVuzBlockParagraphLine) lines.push_back(b);
    }
    ASSERT_EQ(lines.size(), 5u);
    const double cw = 17.0 / 96;
    EXPECT_NEAR(lines[1].w_cm, 96 * cw, 0.01);
    EXPECT_NEAR(lines[2].w_cm, 96 * cw, 0.01);
    EXPECT_NEAR(lines[3].w_cm, (58 + 7) * cw, 0.01);  // the last part and " danach"
    EXPECT_NEAR(d.Find(text.c_str()).y_cm, kTop, kEps);
}

// A damaged list: one word of 65 000 characters is 678 lines of 96 (the last
// one 8 characters) over the pages that it needs.
TEST(ListLayout, AHugeWordIsLaidOutLineByLine) {
    const std::string word(65000, 'x');
    Doc d(Para({word.c_str()}));
    int lines = 0;
    for (int i = 0; i < VuzDoc_Block_Count(d.doc); ++i) {
        VuzPlacedBlock b;
        if (VuzDoc_Block(d.doc, i, &b) && b.kind == kVuzBlockParagraphLine) ++lines;
    }
    EXPECT_EQ(lines, 678);
    // 67 lines of 0.38 cm fit on a page of 25.5 cm: 678 lines take 11 pages.
    EXPECT_EQ(VuzDoc_Page_Count(d.doc), 11);
}

TEST(ListLayout, NewPagesNeverLeaveAnEmptyPage) {
    Doc d("#NEWPAGE\n" + Para({"eins"}) + "#NEWPAGE\n#NEWPAGE\n" + Para({"zwei", "#NEWPAGE", "drei"}) + "#NEWPAGE\n");
    EXPECT_EQ(d.warnings, "");
    EXPECT_EQ(d.Find("eins").page, 0);
    EXPECT_EQ(d.Find("zwei").page, 1);
    EXPECT_EQ(d.Find("drei").page, 2);
    EXPECT_NEAR(d.Find("drei").y_cm, kTop, kEps);
    EXPECT_EQ(VuzDoc_Page_Count(d.doc), 3);
}

TEST(ListLayout, HandWrittenPositionAndMarginRecordsTakeEffect) {
    // A sketch with a table beside it, as the section printers write them.
    std::string list = std::string("#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n") + Para({"skizze", "s2", "s3"}) +
                       "#SETMARGINS\n257 8.5 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 -0.25\n" + Para({"werte"}) +
                       "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n" + Para({"unten"});
    Doc d(list);
    EXPECT_EQ(d.warnings, "");
    EXPECT_NEAR(d.Find("werte").x_cm, kLeft + 8.5, kEps);
    EXPECT_NEAR(d.Find("werte").y_cm, kTop, kEps);  // the move up stops at the page's top
    EXPECT_NEAR(d.Find("unten").y_cm, kTop + 3 * kLine, kEps);
    EXPECT_NEAR(d.Find("unten").x_cm, kLeft, kEps);
}

TEST(ListLayout, FlagsConversionAndLayoutAreRecordedWithoutEffect) {
    Doc d(Para({"a"}) + "#LAYOUT FLAGS 0x380\n#LAYOUT CONVERSION 1\n#LAYOUT LAYOUT 4115\n" + Para({"b"}));
    EXPECT_EQ(d.warnings, "");
    EXPECT_NEAR(d.Find("b").y_cm, kTop + kLine, kEps);
}

TEST(ListLayout, ThePositionLineHeadsEveryPageFromWhereItStands) {
    Doc d(std::string("#CONTENTS\n POS. 1: Erste\n") + Lines(70, "x") + "#CONTENTS\n POS. 2: Zweite\n" + Lines(70, "y"));
    viewer_test::TempDir dir;
    std::string pdf = dir.File("h.pdf");
    ASSERT_EQ(VuzDoc_Write_Pdf(d.doc, pdf.c_str()), 0);
    std::string text = viewer_test::Pdf_Text(pdf);
    // 140 lines fill two pages of 67 and 6 lines of a third. The second
    // position line arrives while page 2 is being filled: pages 1 and 2 keep
    // the first, page 3 gets the second.
    auto count = [&](const std::string& needle) {
        int n = 0;
        for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(viewer_test::Pdf_Pages(pdf), 3);
    EXPECT_EQ(count("POS. 1: Erste"), 2);
    EXPECT_EQ(count("POS. 2: Zweite"), 1);
    EXPECT_LT(text.find("POS. 1: Erste"), text.find("POS. 2: Zweite"));
}

TEST(ListLayout, TablesStandAtTheMarginAndLeaveSpaceBelow) {
    std::string list = std::string("#LAYOUT MARGINS 1 3.0000 0.0000\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n 5\n") +
                       " Kopf\n eins\n zwei\n#END_OF_TEXT\n" + Para({"nach"});
    Doc d(list);
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock table;
    bool found = false;
    for (int i = 0; i < VuzDoc_Block_Count(d.doc); ++i) {
        if (VuzDoc_Block(d.doc, i, &table) && table.kind == kVuzBlockTable) {
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found);
    EXPECT_NEAR(table.x_cm, kLeft + 3.0, kEps);
    EXPECT_NEAR(table.h_cm, 3 * kLine, kEps);
    EXPECT_NEAR(d.Find("nach").y_cm, kTop + 3 * kLine + 0.6011333, kEps);
}

// A block of captions only leaves 0.9 cm below its caption: the writers move
// back by 0.8 cm (the literature list's heading, whose references follow as
// captions of their own), 0.85 cm (a caption line) or 0.9 cm (a title line)
// to set what follows right under it, never over it.
TEST(ListLayout, WhatFollowsABlockOfCaptionsOnlyStandsUnderItsCaption) {
    const std::string heading = cp850("#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    const std::string references = "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1992-1-1\n0 0 -1 -1\n#END_OF_TEXT\n";
    Doc d(heading + "#LAYOUT YPOS 1 -0.8000\n" + references);
    EXPECT_EQ(d.warnings, "");
    const VuzPlacedBlock caption = d.Find("Literatur und Normen:"), first = d.Find("[1] EN 1993-1-8");
    EXPECT_NEAR(caption.y_cm, kTop, kEps);
    // 0.9 − 0.8 = 0.1 cm between the heading's line and the first reference.
    EXPECT_NEAR(first.y_cm, caption.y_cm + caption.h_cm + 0.1, kEps);
    Doc title(Para({"eins", "zwei", "drei"}) + "#SHOWTABLE\n 1 0 0\n Titel\n 0 0 0 0\n#LAYOUT YPOS 1 -0.9000\n" + Para({"danach"}));
    const VuzPlacedBlock t = title.Find("Titel");
    EXPECT_NEAR(title.Find("danach").y_cm, t.y_cm + t.h_cm, kEps);
}

// The graphic block of a list, its box on the page.
VuzPlacedBlock Graphic_Of(const Doc& d) {
    VuzPlacedBlock b;
    for (int i = 0; i < VuzDoc_Block_Count(d.doc); ++i) {
        if (VuzDoc_Block(d.doc, i, &b) && b.kind == kVuzBlockGraphic) return b;
    }
    ADD_FAILURE() << "no graphic block";
    return b;
}

TEST(ListLayout, GraphicBlocksTakeTheSizeTheirHeadGives) {
    struct Case { const char* what; const char* head; double w, h; };
    const Case cases[] = {
        {"page centimetres", "-1\n0 6 0 3\n", 6, 3},
        // 26 cm high: made smaller to the page's 25.5 cm, all of it.
        {"y axis downwards", "-1\n0.0 15.0 26.0 0.0\n", 15 * 25.5 / 26, 25.5},
        {"wider than the line", "-1\n0 34 0 4\n", 17, 2},
        // 61560 / 1710 = 36 cm² in the proportion 300 : 800 of the extents:
        // W = sqrt(36 · 3 / 8) = 3.674 cm, H = W · 8 / 3 = 9.798 cm.
        {"picture size 1710 W H", "61560\n0 300 0 800\n", std::sqrt(13.5), std::sqrt(13.5) * 8 / 3},
        {"flags before the mode", "-999 0 1\n0 5 0 2\n", 5, 2},
        {"further extents first", "-999 65536 -1\n9 9 9 9\n0 4 0 1\n", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc d(std::string("\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n") + c.head + " 1 0 0 1 1\n -1\n" + Para({"nach"}));
        EXPECT_EQ(d.warnings, "");
        VuzPlacedBlock b = Graphic_Of(d);
        EXPECT_NEAR(b.w_cm, c.w, 1e-6);
        EXPECT_NEAR(b.h_cm, c.h, 1e-6);
        EXPECT_NEAR(b.x_cm, kLeft, kEps);
        VuzPlacedBlock after = d.Find("nach");
        if (b.y_cm + b.h_cm + 0.3 + kLine > kTop + 25.5) {  // no room left: the next page
            EXPECT_EQ(after.page, b.page + 1);
            EXPECT_NEAR(after.y_cm, kTop, 1e-6);
        } else {
            EXPECT_NEAR(after.y_cm, b.y_cm + b.h_cm + 0.3, 1e-6);
        }
    }
}

TEST(ListLayout, GraphicBlocksGoToANewPageWhenTheyDoNotFitAndCarryTheirCaptions) {
    Doc d(Lines(60, "z") + "\n#SHOWGRAFIC\n 1 0 0\n oben\n 0 0 1\n unten\n-1\n0 10 0 5\n 1 0 0 10 5\n -1\n" +
          Para({"nach"}));
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock b = Graphic_Of(d);
    EXPECT_EQ(b.page, 1);
    EXPECT_NEAR(d.Find("oben").y_cm, kTop, kEps);
    EXPECT_NEAR(b.y_cm, kTop + kLine, kEps);
    EXPECT_NEAR(d.Find("unten").y_cm, kTop + kLine + 5, kEps);
    EXPECT_NEAR(d.Find("nach").y_cm, kTop + 2 * kLine + 5 + 0.3, kEps);
}

// A weld-group sketch with its list of welds beside it: the writer stores
// the position, draws, restores it and writes the list to the right. When
// the sketch goes to a new page, the list goes with it, and a position
// stored elsewhere on the old page stays where it was.
TEST(ListLayout, APositionStoredAtABlockMovesWithItToTheNewPage) {
    Doc d("#LAYOUT STOREY 3\n" + Lines(60, "z") + "#LAYOUT STOREY 1\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 5\n"
          " 1 0 0 4 5\n -1\n#LAYOUT RESTOREY 1\n#LAYOUT MARGINS 1 5.0000 0.0000\n" + Para({"Naht"}) +
          "#LAYOUT MARGINS 1 0.0000 0.0000\n#LAYOUT RESTOREY 3\n" + Para({"oben"}));
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock b = Graphic_Of(d);
    EXPECT_EQ(b.page, 1);
    VuzPlacedBlock beside = d.Find("Naht");
    EXPECT_EQ(beside.page, 1);
    EXPECT_NEAR(beside.y_cm, b.y_cm, kEps);
    EXPECT_NEAR(beside.x_cm, kLeft + 5, kEps);
    VuzPlacedBlock top = d.Find("oben");
    EXPECT_EQ(top.page, 0);
    EXPECT_NEAR(top.y_cm, kTop, kEps);
}

TEST(ListLayout, DirectivesInsideABlockTakeEffectAfterIt) {
    Doc d(std::string("\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 2\n 1 0 0 4 2\n#LAYOUT YPOS 1 1.0000\n -1\n") +
          Para({"nach"}));
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock b = Graphic_Of(d);
    EXPECT_NEAR(d.Find("nach").y_cm, b.y_cm + 2 + 0.3 + 1.0, kEps);
}


// A heading or caption (up to three lines of short paragraphs, with only
// layout directives after them) goes to the next page with the graphic
// block it leads to, keeping its distance to the block; a bookmark set just
// before it and a position stored between it and the block go along.
const char* const kBigBlock = "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 10 5\n -1\n";

TEST(ListLayout, AHeadingGoesToTheNextPageWithTheBlockItLeadsTo) {
    // 60 lines fill 22.8 cm; the heading ends at 23.18 cm, and the 5 cm
    // block does not fit below it.
    Doc d(Lines(60, "z") + "#LAYOUT BOOKMARK 16 \xAE" "Kapitel\xAF\n" + Para({"Kapitel"}) + kBigBlock +
          Para({"nach"}));
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock b = Graphic_Of(d);
    EXPECT_EQ(b.page, 1);
    VuzPlacedBlock heading = d.Find("Kapitel");
    EXPECT_EQ(heading.page, 1);
    EXPECT_NEAR(heading.y_cm, kTop, kEps);
    EXPECT_NEAR(b.y_cm, kTop + kLine, kEps);
    EXPECT_NEAR(d.Find("nach").y_cm, kTop + kLine + 5 + 0.3, kEps);
    EXPECT_EQ(d.Find("z59").page, 0);
    ASSERT_EQ(d.doc->outline.size(), 1u);
    EXPECT_EQ(d.doc->outline[0].page, 1);
    EXPECT_NEAR(d.doc->outline[0].y_cm, 0, kEps);
    // Nothing of the heading is left on page 0: its 60 lines only.
    int texts = 0;
    for (const VuzOp& op : d.doc->pages[1].ops) texts += op.kind == kVuzOpLayoutLine;
    EXPECT_EQ(texts, 2);  // "Kapitel" and "nach"
    EXPECT_EQ(d.doc->pages[0].ops.size(), 60u);
}

TEST(ListLayout, AHeadingAndItsCaptionGoTogetherWithTheStoredPositionBesideTheBlock) {
    // Heading (mode 5, 0.5 cm), 0.1 cm down, the caption, a position stored
    // at the block: on the new page the heading stands at the top, the
    // caption 0.6 cm below, the block 0.38 cm below that, the text restored
    // beside the block at the block's top.
    Doc d(Lines(60, "z") + Para({"4.4 Schweissnaht"}, "0x0\n5\n") + "#LAYOUT YPOS 1 0.1000\n" + Para({"Schnitt"}) +
          "#LAYOUT STOREY 2\n" + kBigBlock + "#LAYOUT RESTOREY 2\n#LAYOUT MARGINS 1 11.0000 0.0000\n" +
          Para({"Beiseite"}) + "#LAYOUT MARGINS 1 0.0000 0.0000\n");
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock b = Graphic_Of(d);
    EXPECT_EQ(b.page, 1);
    EXPECT_EQ(d.Find("Schweissnaht").page, 1);
    EXPECT_NEAR(d.Find("Schweissnaht").y_cm, kTop, kEps);
    EXPECT_EQ(d.Find("Schnitt").page, 1);
    EXPECT_NEAR(d.Find("Schnitt").y_cm, kTop + 0.6, kEps);
    EXPECT_NEAR(b.y_cm, kTop + 0.6 + kLine, kEps);
    VuzPlacedBlock beside = d.Find("Beiseite");
    EXPECT_EQ(beside.page, 1);
    EXPECT_NEAR(beside.y_cm, b.y_cm, kEps);
    EXPECT_NEAR(beside.x_cm, kLeft + 11, kEps);
}

// Where the text before the block is no lead, or taking it along helps
// nothing, it stays where it is and only the block goes on.
TEST(ListLayout, TextThatLeadsToNothingStaysOnItsPage) {
    struct Case { const char* what; std::string list; const char* stays; };
    const Case cases[] = {
        // 57 + 4 lines end at 23.18 cm: four lines are text, not a heading.
        {"four lines", Lines(57, "z") + Lines(4, "k") + kBigBlock, "k3"},
        // 0.38 + 25.3 cm do not fit on one page together.
        {"lead and block taller than a page",
         Lines(60, "z") + Para({"Kapitel"}) + "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 25.3\n 1 0 0 10 25.3\n -1\n",
         "Kapitel"},
        // The heading is the first thing on its page: a new page for it helps nothing.
        {"first on its page", Para({"Kapitel"}, "0x10\n4\n2 21.0\n") + kBigBlock, "Kapitel"},
        // A block drawn after the heading: the heading led to that one.
        {"a block between",
         Lines(60, "z") + Para({"Kapitel"}) + "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 1\n 1 0 0 4 1\n -1\n" + kBigBlock,
         "Kapitel"},
        // A table between: only directives may stand between a lead and its block.
        {"a table between",
         Lines(55, "z") + Para({"Kapitel"}) + "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 12.4 12.6\n a    b\n#END_OF_TEXT\n" +
             kBigBlock,
         "Kapitel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc d(c.list);
        EXPECT_EQ(d.warnings, "");
        int last = 0;
        for (int i = 0; i < VuzDoc_Block_Count(d.doc); ++i) {
            VuzPlacedBlock b;
            if (VuzDoc_Block(d.doc, i, &b) && b.kind == kVuzBlockGraphic) last = b.page;
        }
        EXPECT_EQ(last, 1);
        EXPECT_EQ(d.Find(c.stays).page, 0);
    }
}

// A heading before a table goes to the next page with it when the table's
// header lines and its first line after them do not fit below the heading:
// 64 lines fill 24.32 cm, the heading ends at 24.70 cm, the table's three
// first lines (1.14 cm) would end at 25.84 cm, past the 25.5 cm of content.
// Where they fit (60 lines), everything stays on the first page.
const char* const kTable = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 12.4 12.6\n Kopf1 x\n Kopf2 y\n"
                           " Zeile1 z\n Zeile2 w\n#END_OF_TEXT\n";

TEST(ListLayout, AHeadingGoesToTheNextPageWithATableWhoseStartDoesNotFit) {
    Doc d(Lines(64, "z") + Para({"Kapitel"}) + kTable + Para({"nach"}));
    EXPECT_EQ(d.warnings, "");
    VuzPlacedBlock heading = d.Find("Kapitel");
    EXPECT_EQ(heading.page, 1);
    EXPECT_NEAR(heading.y_cm, kTop, kEps);
    VuzPlacedBlock head = d.Find("Kopf1");
    EXPECT_EQ(head.page, 1);
    EXPECT_NEAR(head.y_cm, kTop + kLine, kEps);
    EXPECT_EQ(d.Find("Zeile2").page, 1);
    EXPECT_EQ(d.Find("z63").page, 0);
    int texts = 0;
    for (const VuzOp& op : d.doc->pages[0].ops) texts += op.kind == kVuzOpLayoutLine;
    EXPECT_EQ(texts, 64);  // the filler only: nothing of the heading stays behind

    Doc fits(Lines(60, "z") + Para({"Kapitel"}) + kTable);
    EXPECT_EQ(fits.warnings, "");
    EXPECT_EQ(fits.Find("Kapitel").page, 0);
    EXPECT_EQ(fits.Find("Zeile2").page, 0);
    EXPECT_NEAR(fits.Find("Kopf1").y_cm, kTop + 61 * kLine, kEps);
}

}  // namespace
