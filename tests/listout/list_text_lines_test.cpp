// Caption, title and version lines, marked text blocks, inline marks and
// glyph blocks of the printed list.

#include <string>

#include "list_writer_fixture.h"

namespace {

using TextLines = ListWriterTest;

const std::string kCaptionOpen = "\n#SHOWPARA\n0x0\n3\n-1\n";
const std::string kClose = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(TextLines, InlineMarksAreWrittenAsTheyStandWithClampedFractions) {
    struct Case { const char* what; void (*write)(FILE*); std::string want; };
    const Case cases[] = {
        {"rule mark", [](FILE* f) { VuzWrt_RuleMark(f, 0.35); },
         "\x20\xCE{\xCEL 0 -1 -1 0.350000 0.350000 }"},
        {"rule mark above 1", [](FILE* f) { VuzWrt_RuleMark(f, 1.7); },
         " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"},
        {"rule mark below 0", [](FILE* f) { VuzWrt_RuleMark(f, -3); },
         " \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }"},
        {"double rule", [](FILE* f) { VuzWrt_DoubleRuleMark(f, 0.5); },
         " \xCE{\xCEL 0 -1 -1 0.400000 0.400000 }  \xCE{\xCEL 0 -1 -1 0.600000 0.600000 } "},
        {"line mark", [](FILE* f) { VuzWrt_LineMark(f, -1, 0.25, 0.5, 2); },
         " \xCE{\xCEL 0 0.000000 0.250000 0.500000 1.000000 } "},
        // 12 + 3840 = 3852; the y values in order.
        {"region mark", [](FILE* f) { VuzWrt_RegionMark(f, 1, 12, 0.1, 0.9, 0.7, 0.3); },
         " \xCE{\xCER 3852 0.100000 0.900000 0.300000 0.700000 } "},
        {"region colour 70 is no colour", [](FILE* f) { VuzWrt_RegionMark(f, 1, 70, 0, 1, 0.8, 0.2); },
         " \xCE{\xCER 3840 0.000000 1.000000 0.200000 0.800000 } "},
        {"negative colour passes", [](FILE* f) { VuzWrt_RegionMark(f, 0, -5, 0, 1, 0, 1); },
         " \xCE{\xCER -5 0.000000 1.000000 0.000000 1.000000 } "},
        {"full region", [](FILE* f) { VuzWrt_RegionMarkFull(f, 0, 7); }, " \xCE{\xCER 7 -1 -1 -1 -1} "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cap.clear();
        c.write(cap.stream());
        EXPECT_EQ(bytes(), c.want);
    }
}

TEST_F(TextLines, GlyphBlocks) {
    VuzWrt_GlyphBlock(cap.stream(), 2.5, 1.2, "A.OCM");
    EXPECT_EQ(bytes(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.5 0 1.2\n 27 0 1.2 %FONT%\\A.OCM\n-1\n" + Move("-0.3000"));

    cap.clear();
    VuzWrt_SetGlyphFolder("SYM\\");
    VuzWrt_GlyphBlock(cap.stream(), 1, 1, "B.OCM");
    EXPECT_NE(bytes().find(" 27 0 1.0 %FONT%\\SYM\\B.OCM\n"), std::string::npos);

    // The framed form uses no folder and draws the four sides.
    cap.clear();
    VuzWrt_GlyphBlockFramed(cap.stream(), 2, 1, "C.OCM");
    EXPECT_EQ(bytes(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.0\n 27 0 1.0 %FONT%\\C.OCM\n"
                       " 1  0.000000 0.000000 0.000000 1.000000\n"
                       " 1  0.000000 1.000000 2.000000 1.000000\n"
                       " 1  2.000000 1.000000 2.000000 0.000000\n"
                       " 1  2.000000 0.000000 0.000000 0.000000\n-1\n" +
                           Move("-0.3000"));
}

TEST_F(TextLines, CaptionAndTitleLinesEndWithOneLineEnd) {
    struct Case { const char* what; bool title; const char* text; std::string want; };
    const Case cases[] = {
        {"caption gets its line end", false, "Abc", kCaptionOpen + " Abc\n" + kClose},
        {"caption keeps its own line end", false, "Abc\n", kCaptionOpen + " Abc\n" + kClose},
        {"empty caption is a lone line end", false, "", kCaptionOpen + " \n" + kClose},
        {"title in mode 5", true, "T", "\n#SHOWPARA\n0x0\n5\n-1\n T\n" + kClose},
        {"percent in the argument stays", false, "50%", kCaptionOpen + " 50%\n" + kClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cap.clear();
        if (c.title) VuzWrt_TitleLine(cap.stream(), "%s", c.text);
        else VuzWrt_CaptionLine(cap.stream(), "%s", c.text);
        EXPECT_EQ(bytes(), c.want);
    }
}

TEST_F(TextLines, OlderListFormatsGetTheTableForm) {
    VuzGraf_SetFormatVersion(334);
    VuzWrt_CaptionLine(cap.stream(), "A%d", 1);
    VuzWrt_TitleLine(cap.stream(), "B\n");
    EXPECT_EQ(bytes(), "#SHOWTABLE\n 0 0 1\n A1\n 0 0 0 0\n" + Move("-0.8500") +
                           "#SHOWTABLE\n 1 0 0\n B\n 0 0 0 0\n" + Move("-0.9000"));
}

TEST_F(TextLines, NullStreamWritesNothingAndKeepsTheMargin) {
    VuzWrt_SetLeftMargin(nullptr, 1.5);
    VuzWrt_CaptionLine(nullptr, "x");
    VuzWrt_TitleLine(nullptr, "x");
    VuzWrt_TextBlockMarked(nullptr, "x", 0);
    VuzWrt_VersionLine(nullptr, "abc");
    VuzWrt_RuleMark(nullptr, 1);
    VuzWrt_GlyphBlock(nullptr, 1, 1, "A");
    VuzWrt_TabText(nullptr, 2, "x");
    EXPECT_EQ(bytes(), "");
    EXPECT_DOUBLE_EQ(VuzWrt_GetLeftMargin(), 1.5);
}

TEST_F(TextLines, VersionLineWithoutVersionFileEndsAtTheRightEdge) {
    ScratchFolder exec;
    ScopedEnv env("EXEC", exec.path().c_str());
    VuzWrt_VersionLine(cap.stream(), "abc");
    // "ABC Version: ???" has 16 characters: 0 - 0.13333 · 16 + (1 + 17) = 15.867 cm.
    EXPECT_EQ(bytes(), "#LAYOUT MARGINS 1 15.8667 0.0000\n" + kCaptionOpen + " ABC Version: ???\n" + kClose +
                           "#LAYOUT MARGINS 1 0.0000 0.0000\n");
    EXPECT_DOUBLE_EQ(VuzWrt_GetLeftMargin(), 0.0);
}

TEST_F(TextLines, VersionLineShowsTheVersionTextAndAnEmptyOneWritesNothing) {
    ScratchFolder exec;
    ScopedEnv env("EXEC", exec.path().c_str());
    ASSERT_TRUE(exec.write("prog/VERSION", "1.2%s\n"));
    VuzWrt_SetLeftMargin(nullptr, 2.0);
    VuzWrt_VersionLine(cap.stream(), "prog");
    // 2 - 0.13333 · 5 + 18 = 19.333 cm; the percent sign is printed as it stands.
    EXPECT_EQ(bytes(), "#LAYOUT MARGINS 1 19.3333 0.0000\n" + kCaptionOpen + " 1.2%s\n" + kClose +
                           "#LAYOUT MARGINS 1 2.0000 0.0000\n");
    EXPECT_DOUBLE_EQ(VuzWrt_GetLeftMargin(), 2.0);

    cap.clear();
    ASSERT_TRUE(exec.write("empty/VERSION", "\n"));
    VuzWrt_VersionLine(cap.stream(), "empty");
    EXPECT_EQ(bytes(), "");
}

TEST_F(TextLines, MarkedTextBlockPutsTheMarkAtThePageWidthAndGivesTheMarginBack) {
    VuzWrt_SetLeftMargin(nullptr, 1.0);
    VuzWrt_TextBlockMarked(cap.stream(), "Zeile 100%", 0);
    const std::string block = "\n#SHOWPARA\n0x0\n7\n-1\n Zeile 100%\n" + kClose;
    EXPECT_EQ(bytes(), "#LAYOUT RESERVE 0.7600\n" + block + Move("-0.3800") + "#LAYOUT MARGINS 1 17.0000 0.0000\n" +
                           "\n#SHOWPARA\n0x0\n7\n-1\n \xCE" "b!!\n" + kClose + "#LAYOUT MARGINS 1 1.0000 0.0000\n");
    EXPECT_DOUBLE_EQ(VuzWrt_GetLeftMargin(), 1.0);

    cap.clear();
    VuzWrt_TextBlockMarked(cap.stream(), "Zeile", 1);
    EXPECT_EQ(bytes(), "#LAYOUT RESERVE 0.7600\n\n#SHOWPARA\n0x0\n7\n-1\n Zeile\n" + kClose);
}

TEST_F(TextLines, TabTextIsOneParagraphWithOneStop) {
    VuzWrt_TabTextF(cap.stream(), 3.5, "a\xCEtb %d\n", 5);
    const std::string out = bytes();
    EXPECT_NE(out.find(" a\xCEtb 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("3.5"), std::string::npos) << out;
    EXPECT_EQ(out.find("#SHOWPARA"), out.rfind("#SHOWPARA")) << out;
}

TEST_F(TextLines, AddLinesBeforeAddsSpaceOfTextLines) {
    VuzWrt_AddLinesBefore(nullptr, 2);
    VuzWrt_Printf(cap.stream(), "A\n");
    VuzWrt_EndText(cap.stream());
    // 2 · 0.38 = 0.76 cm in the paragraph's record.
    EXPECT_EQ(bytes(), "\n#SHOWPARA\n0x10\n4\n2 0.76\n-1\n A\n" + kClose);
}

}  // namespace
