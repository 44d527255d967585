// Headings, bookmarks, text blocks and the layout helpers of the list writer:
// the records and layout directives they write, byte for byte.

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "base/tool_file.h"
#include "listout/graphic_block.h"
#include "listout/headings.h"
#include "listout/list_layout.h"
#include "listout/print_stream.h"
#include "listout/text_block.h"
#include "platform/listlib/listlib.h"
#include "support/list_capture.h"

namespace {

void Reset_All() {
    VuzWrt_ResetPrintStream();
    VuzWrt_ResetHeadings();
    VuzWrt_ResetLayout();
    VuzWrt_ResetTextBlocks();
    VuzGraf_SetFormatVersion(338);
    Listlib_Reset();
}

// A list stream that has its first record already, so that layout calls are
// written where they are made (the list library holds those made at the very
// start of a list).
class ListWriter : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All();
        std::fputs("#CONTENTS\n\n", cap.stream());
        cap.clear();
        VuzWrt_EndText(cap.stream());  // the list-file code's first call: initialises the stream
    }
    void TearDown() override { Reset_All(); }
    FILE* f() { return cap.stream(); }
    ListCapture cap;
};

// The heading state as a list sets it up: numbering, bookmark and nesting depth.
void Setup_Headings(int levels, int style, unsigned flags, int bookmark_depth, int nesting_depth) {
    VuzWrt_InitHeadings(levels, style, flags);
    VuzWrt_SetBookmarkDepth(bookmark_depth);
    VuzWrt_SetNumberingDepth(nesting_depth);
}

std::vector<int> Bookmark_Codes(const std::string& bytes) {
    std::vector<int> codes;
    const std::regex line("#LAYOUT BOOKMARK (-?[0-9]+) ");
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), line); it != std::sregex_iterator(); ++it)
        codes.push_back(std::stoi((*it)[1]));
    return codes;
}

TEST_F(ListWriter, PlainHeadingsAsTheListFileSetsThemUp) {
    Setup_Headings(0, 0, 1, 6, 1);
    VuzWrt_Heading(f(), 1, "Eingabe %d", 1);
    VuzWrt_Heading(f(), 2, "%s", "Material");
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT YPOS 1 0.2540\n"
              "#LAYOUT RESERVE 3.0000\n"
              "#LAYOUT BOOKMARK 16 \xAE\xCE@1. Eingabe 1\xAF\n"
              "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabe 1\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
              "#LAYOUT YPOS 1 0.1000\n"
              "#LAYOUT YPOS 1 -0.1900\n"
              "#LAYOUT YPOS 1 0.2540\n"
              "#LAYOUT RESERVE 3.0000\n"
              "#LAYOUT BOOKMARK 0 \xAE\xCE@1.1. Material\xAF\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@1.1. Material\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
}

// The records of a heading "T" with its number: a level-1 heading is a
// paragraph of mode 5 with its bookmark opened (16), a level-2 heading a bold
// line of mode 4 with a plain bookmark entry (0).
std::string Heading_Record(int level, const std::string& number) {
    const std::string head = "#LAYOUT YPOS 1 0.2540\n#LAYOUT RESERVE 3.0000\n";
    if (level == 1) {
        return head + "#LAYOUT BOOKMARK 16 \xAE\xCE@" + number + " T\xAF\n" +
               "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@" + number + " T\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
               "#LAYOUT YPOS 1 0.1000\n#LAYOUT YPOS 1 -0.1900\n";
    }
    return head + "#LAYOUT BOOKMARK 0 \xAE\xCE@" + number + " T\xAF\n" +
           "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@" + number + " T\xCEr\n#END_OF_TEXT\n0x0\n-1\n";
}

TEST_F(ListWriter, HeadingNumbersCountPerLevel) {
    VuzWrt_InitHeadings(0, 0, 1);
    struct Case { int level; const char* number; const char* before; };
    const Case cases[] = {
        {1, "1.", ""}, {2, "1.1.", ""}, {2, "1.2.", ""},
        {1, "2.", "#LAYOUT BOOKMARK 17 -\n"},  // the next chapter closes the open one
        {2, "2.1.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        cap.clear();
        VuzWrt_Heading(f(), c.level, "T");
        EXPECT_EQ(std::string(VuzWrt_HeadingNumberText()), c.number);
        EXPECT_EQ(cap.bytes(), c.before + Heading_Record(c.level, c.number));
    }
    EXPECT_EQ(VuzWrt_GetChapterCounter(1), 2);
    EXPECT_EQ(VuzWrt_GetChapterCounter(2), 1);
    EXPECT_EQ(VuzWrt_GetChapterCounter(3), 0);
}

TEST_F(ListWriter, BookmarkCodesNestUpToTheLimit) {
    Setup_Headings(0, 0, 1, 6, 3);
    for (int level : {1, 2, 3, 1}) VuzWrt_Heading(f(), level, "T");
    EXPECT_EQ(Bookmark_Codes(cap.bytes()), (std::vector<int>{16, 16, 16, 17, 17, 17, 16}));

    cap.clear();
    Setup_Headings(0, 0, 1, 4, 1);
    for (int level : {1, 1, 2, 3, 4, 5}) VuzWrt_Heading(f(), level, "T");
    EXPECT_EQ(Bookmark_Codes(cap.bytes()), (std::vector<int>{16, 17, 16, 0, 0, 0}));
}

TEST_F(ListWriter, CloseBookmarksClosesEachOpenOneOnce) {
    Setup_Headings(0, 0, 1, 6, 3);
    VuzWrt_Heading(f(), 1, "A");
    VuzWrt_Heading(f(), 2, "B");
    VuzWrt_CloseBookmarks(f());
    VuzWrt_Heading(f(), 1, "C");  // nothing is open any more: nothing to close
    EXPECT_EQ(Bookmark_Codes(cap.bytes()), (std::vector<int>{16, 16, 17, 17, 16}));
}

TEST_F(ListWriter, CallerCodesAndHeadingsWithoutBookmark) {
    Setup_Headings(0, 0, 1, 6, 3);
    VuzWrt_Heading(f(), 1, "A");
    VuzWrt_HeadingEx(f(), 2, 16, "B");
    VuzWrt_HeadingNoBookmark(f(), 2, "C");
    VuzWrt_Heading(f(), 1, "D");  // HeadingEx did not track its bookmark: one close
    EXPECT_EQ(Bookmark_Codes(cap.bytes()), (std::vector<int>{16, 16, 17, 16}));
    EXPECT_EQ(std::string(VuzWrt_HeadingNumberText()), "2.");
}

TEST_F(ListWriter, BookmarkOnlyCountsAndBookmarksWithoutPrinting) {
    Setup_Headings(0, 0, 1, 6, 1);
    VuzWrt_HeadingBookmarkOnly(f(), 1, "A");
    EXPECT_EQ(cap.bytes(), "#LAYOUT BOOKMARK 16 \xAE\xCE@1. A\xAF\n");
    EXPECT_EQ(VuzWrt_GetChapterCounter(1), 1);
    cap.clear();
    VuzWrt_HeadingBookmarkOnly(f(), 0, "Null");  // level 0 still prints
    EXPECT_EQ(cap.bytes(), "#LAYOUT YPOS 1 0.1140\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHNull\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ListWriter, LevelZeroIsABoldParagraphWithoutCounting) {
    VuzWrt_InitHeadings(0, 0, 1);
    VuzWrt_Heading(f(), 0, "Hinweis %s", "x");
    EXPECT_EQ(cap.bytes(), "#LAYOUT YPOS 1 0.1140\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis x\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(VuzWrt_GetChapterCounter(1), 0);
}

TEST_F(ListWriter, NumberColumnWithTabStopAndMargin) {
    Setup_Headings(3, 1, 0, 6, 3);
    VuzWrt_Heading(f(), 1, "A");
    // 0.28 × 3 + 0.3 = 1.14 cm for the tab stop and the left margin.
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "#LAYOUT YPOS 1 0.2540\n"
              "#LAYOUT RESERVE 3.0000\n"
              "#LAYOUT BOOKMARK 16 \xAE\xCE@1. A\xAF\n"
              "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 1.14\n-1\n \xCE@1.\xCEtA\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
              "#LAYOUT YPOS 1 0.1000\n"
              "#LAYOUT MARGINS 1 1.1400 0.0000\n"
              "#LAYOUT YPOS 1 -0.1900\n");
    EXPECT_FLOAT_EQ(static_cast<float>(VuzWrt_GetLeftMargin()), 1.14f);
}

TEST_F(ListWriter, HeadingsWithoutNumbers) {
    VuzWrt_InitHeadings(0, 0, 3);
    VuzWrt_SetBookmarkDepth(6);
    VuzWrt_Heading(f(), 2, "Nur Text");
    EXPECT_EQ(VuzWrt_HeadingNumberText(), nullptr);
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT YPOS 1 0.2540\n#LAYOUT RESERVE 3.0000\n"
              "#LAYOUT BOOKMARK 16 \xAENur Text\xAF\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHNur Text\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    VuzWrt_NumbersOn();
    EXPECT_NE(VuzWrt_HeadingNumberText(), nullptr);
}

TEST_F(ListWriter, HeadingLineIsCutAt254Characters) {
    VuzWrt_InitHeadings(0, 0, 1);
    const std::string long_text(300, 'x');
    VuzWrt_Heading(f(), 2, "%s", long_text.c_str());
    // The text is formatted into 254 characters (the bookmark keeps them);
    // the heading line, marker (2), "0.1." (4) and blank, keeps 247 of them.
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT YPOS 1 0.2540\n#LAYOUT RESERVE 3.0000\n"
              "#LAYOUT BOOKMARK 0 \xAE\xCE@0.1. " + std::string(254, 'x') + "\xAF\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@0.1. " + std::string(247, 'x') + "\xCEr\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ListWriter, CounterAccessorsClampTheLevel) {
    EXPECT_EQ(VuzWrt_SetChapterCounter(9, 4), 6);
    EXPECT_EQ(VuzWrt_GetChapterCounter(6), 4);
    EXPECT_EQ(VuzWrt_NextChapterCounter(0), 1);
    EXPECT_EQ(VuzWrt_GetChapterCounter(-3), 1);
}

TEST_F(ListWriter, OlderLayoutWritesAGraphicBlock) {
    VuzGraf_SetFormatVersion(334);
    Setup_Headings(3, 1, 0, 6, 3);
    VuzWrt_Heading(f(), 1, "A");
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "#LAYOUT RESERVE 3.0000\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
              " 2 0.000000 0.200000 \xAE" "1.\xAF\n"
              " 2 1.140000 0.200000 \xAE" "A\xAF\n"
              " -1\n"
              "#LAYOUT BOOKMARK 16 \xAE\xCE@1. A\xAF\n"
              "#LAYOUT BOOKMARK 15 \xAE\xAF\n"
              "#LAYOUT YPOS 1 -0.6000\n"
              "#LAYOUT MARGINS 1 1.1400 0.0000\n"
              "#LAYOUT YPOS 1 -0.1900\n");
    cap.clear();
    VuzWrt_Heading(f(), 2, "B");  // bold: each text four times, shifted by 0.01 cm
    auto bold = [](const char* x0, const char* x1, const char* text) {
        return std::string(" 2 ") + x0 + " 0.100000 \xAE" + text + "\xAF\n 2 " + x1 + " 0.100000 \xAE" + text +
               "\xAF\n 2 " + x0 + " 0.110000 \xAE" + text + "\xAF\n 2 " + x1 + " 0.110000 \xAE" + text + "\xAF\n";
    };
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "#LAYOUT RESERVE 3.0000\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n" +
                  bold("0.000000", "0.010000", "1.") + bold("0.280000", "0.290000", "1.") +
                  bold("1.140000", "1.150000", "B") +
                  " -1\n"
                  "#LAYOUT BOOKMARK 16 \xAE\xCE@1.1. B\xAF\n"
                  "#LAYOUT BOOKMARK 15 \xAE\xAF\n"
                  "#LAYOUT YPOS 1 -0.6000\n"
                  "#LAYOUT MARGINS 1 1.1400 0.0000\n");
}

TEST_F(ListWriter, OlderLayoutKeepsDelimiterBytesOutOfItsTextTokens) {
    VuzGraf_SetFormatVersion(334);
    Setup_Headings(3, 1, 0, 6, 3);
    VuzWrt_Heading(f(), 1, "a\xAE" "b\xAF" "c");
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "#LAYOUT RESERVE 3.0000\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
              " 2 0.000000 0.200000 \xAE" "1.\xAF\n"
              " 2 1.140000 0.200000 \xAE" "a<b>c\xAF\n"
              " -1\n"
              "#LAYOUT BOOKMARK 16 \xAE\xCE@1. abc\xAF\n"  // the bookmark drops the delimiter bytes
              "#LAYOUT BOOKMARK 15 \xAE\xAF\n"
              "#LAYOUT YPOS 1 -0.6000\n"
              "#LAYOUT MARGINS 1 1.1400 0.0000\n"
              "#LAYOUT YPOS 1 -0.1900\n");
}

TEST_F(ListWriter, TextBlockWithZeroTrimming) {
    VuzWrt_SetTrimZeros(1);
    VuzWrt_TextBlock(f(), "%.3f und %.1f", 1.25, 2.0);
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x0\n7\n-1\n 1.25 und 2\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ListWriter, ZeroTrimmingCases) {
    VuzWrt_SetTrimZeros(1);
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"12.500", "12.5"}, {"3.000 kN", "3 kN"}, {"5. Absatz", "5 Absatz"}, {"Nr. 5", "Nr. 5"},
        {"Ende 12.", "Ende 12."}, {"0.05", "0.05"}, {"10.0010 m", "10.001 m"}, {"1.2.3", "1.2.3"},
    };
    for (const Case& c : cases) {
        cap.clear();
        VuzWrt_TextBlock(f(), "%s", c.in);
        EXPECT_EQ(cap.bytes(), std::string("\n#SHOWPARA\n0x0\n7\n-1\n ") + c.out + "\n#END_OF_TEXT\n0x0\n-1\n")
            << c.in;
    }
}

TEST_F(ListWriter, SquaredAndCubedSignsBecomeSuperscriptsAndReopenStyles) {
    VuzWrt_TextBlock(f(), "\xCE" "bA = 5 cm\xFD und W = 2 cm\xFA\xCEr\n");
    EXPECT_EQ(cap.bytes(),
              "\n#SHOWPARA\n0x0\n7\n-1\n \xCE" "bA = 5 cm\xCE/2\xCEr\xCE" "b und W = 2 cm\xCE/3\xCEr\xCE" "b\xCEr\n"
              "#END_OF_TEXT\n0x0\n-1\n");
    cap.clear();
    VuzWrt_SetTextBlockMode(3);
    VuzWrt_TextBlock(f(), "m\xFA");
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x0\n3\n-1\n m\xCE/3\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ListWriter, TextBlockOfTheOlderLayout) {
    VuzGraf_SetFormatVersion(300);
    VuzWrt_TextBlock(f(), "Text");
    VuzWrt_TextBlock(f(), "\xCE_u\xCEr\n");
    EXPECT_EQ(cap.bytes(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Text\n#END_OF_TEXT\n#LAYOUT YPOS 1 -0.6011\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_u\xCEr\n \n#END_OF_TEXT\n"
              "#LAYOUT YPOS 1 -0.3800\n#LAYOUT YPOS 1 -0.6011\n");
}

TEST(TextEscapes, OpenEscapes) {
    const char* text = "a\xCE" "bc\xCE/2\xCEr d\xCE_e";
    const int end = static_cast<int>(std::strlen(text));
    EXPECT_EQ(VuzWrt_IsOpen_B(text, 5), 1);
    EXPECT_EQ(VuzWrt_IsOpen_B(text, end), 0);   // the reset ends it
    EXPECT_EQ(VuzWrt_IsOpen_Sup(text, 7), 1);
    EXPECT_EQ(VuzWrt_IsOpen_Sup(text, end), 0);
    EXPECT_EQ(VuzWrt_IsOpen_Underline(text, end), 1);
    EXPECT_EQ(VuzWrt_IsOpen_Sub(text, end), 0);
    EXPECT_EQ(VuzWrt_IsOpen_S(text, end), 0);
    EXPECT_EQ(VuzWrt_EscapeOpen(text, "\xCE" "b", 2), 0);  // only half of it before the position
    EXPECT_EQ(VuzWrt_EscapeOpen(nullptr, "\xCE" "b", 2), 0);
}

TEST_F(ListWriter, PositionSlots) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(VuzWrt_StoreYPos(f()), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(VuzWrt_StoreYPos(f()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'woliwrt': Kein Positionierungsindex mehr frei!\n");
    VuzWrt_RestoreYPos(f(), 3);
    VuzWrt_RestoreYPos(f(), 3);   // free now: nothing restored
    VuzWrt_RestoreYPos(f(), 10);  // outside the slots: ignored
    VuzWrt_PeekYPos(f(), 4);
    EXPECT_EQ(VuzWrt_StoreYPos(f()), 3);
    EXPECT_EQ(VuzWrt_StoreYPos(nullptr), -1);
    VuzWrt_FreeYPos(7);
    EXPECT_EQ(VuzWrt_StoreYPos(f()), 7);
    VuzWrt_FreeAllYPos();
    EXPECT_EQ(VuzWrt_StoreYPos(f()), 0);
    std::string want;
    for (int i = 0; i < 10; ++i) want += "#LAYOUT STOREY " + std::to_string(i) + "\n";
    want += "#LAYOUT RESTOREY 3\n#LAYOUT RESTOREY 4\n#LAYOUT STOREY 3\n#LAYOUT STOREY 7\n#LAYOUT STOREY 0\n";
    EXPECT_EQ(cap.bytes(), want);
}

TEST_F(ListWriter, MarginsMovesAndCharactersPerLine) {
    VuzWrt_SetLeftMargin(f(), 8.5);
    VuzWrt_SetRightMargin(f(), 1.0);
    EXPECT_EQ(VuzWrt_CharsPerLine(2), 83);  // 165 × 8.5 / 17 = 82.5, away from zero
    EXPECT_EQ(VuzWrt_CharsPerLine(5), 37);  // 73 × 0.5 = 36.5
    EXPECT_EQ(VuzWrt_TextBlockCharsPerLine(), 53);  // font 7: 106 × 0.5
    VuzWrt_SetLeftMargin(f(), 0.0);
    EXPECT_EQ(VuzWrt_CharsPerLine(42), 96);
    VuzWrt_MoveLines(f(), 2.0);
    VuzWrt_ReserveLines(f(), 1.0);
    VuzWrt_ReserveSmallLines(f(), 1.0);
    VuzWrt_MoveCM(f(), -0.5);
    VuzWrt_YPositionMode4(f());
    EXPECT_EQ(cap.bytes(),
              "#LAYOUT MARGINS 1 8.5000 0.0000\n#LAYOUT MARGINS 1 8.5000 1.0000\n#LAYOUT MARGINS 1 0.0000 1.0000\n"
              "#LAYOUT YPOS 1 0.7600\n#LAYOUT RESERVE 0.3800\n#LAYOUT RESERVE 0.2860\n"
              "#LAYOUT YPOS 1 -0.5000\n#LAYOUT YPOS 4 0.0000\n");
    EXPECT_EQ(VuzWrt_GetLineWidth(), 17.0);
    EXPECT_EQ(VuzWrt_TrimmedLength("ab  "), 2);
    EXPECT_EQ(VuzWrt_TrimmedLength(""), 0);
    EXPECT_EQ(VuzWrt_TrimmedLength(nullptr), 0);
}

TEST_F(ListWriter, NullStreamWritesNothing) {
    VuzWrt_Heading(nullptr, 1, "A");
    VuzWrt_Heading(f(), -1, "A");
    VuzWrt_TextBlock(nullptr, "A");
    VuzWrt_CloseBookmarks(nullptr);
    EXPECT_EQ(cap.bytes(), "");
    EXPECT_EQ(VuzWrt_GetChapterCounter(1), 0);
}

}  // namespace
