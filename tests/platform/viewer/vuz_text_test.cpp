// The list's characters and markup: which character each list byte shows,
// and how a text with 0xCE escapes becomes UTF-8 with style spans and marks.

#include <gtest/gtest.h>

#include <string>

#include "platform/window/font_chars.h"
#include "platform/window/viewer/vuz_markup.h"

namespace {

std::string Show(unsigned char byte) {
    std::string out;
    Append_Utf8(&out, Font_Char(byte));
    return out;
}

TEST(ListCharacters, SymbolBytesShowTheFormulaSymbolsTheTextsUseThemFor) {
    struct Case { unsigned char byte; const char* want; };
    const Case cases[] = {
        {0x88, "⇒"}, {0x89, "‰"}, {0x8C, "⌀"}, {0xA3, "Δ"}, {0xA5, "Φ"}, {0xB0, "θ"}, {0xB2, "Σ"}, {0xB8, "ψ"},
        {0xBA, "α"}, {0xBB, "β"}, {0xBC, "χ"}, {0xBD, "ζ"}, {0xBE, "ε"}, {0xC0, "γ"}, {0xC1, "η"},
        {0xC5, "λ"}, {0xC6, "μ"}, {0xC7, "ν"}, {0xC9, "π"}, {0xCA, "ϑ"}, {0xCB, "ρ"}, {0xCC, "σ"},
        {0xD0, "ω"}, {0xD3, "ζ"}, {0xD6, "τ"}, {0xDA, "Φ"}, {0xE0, "α"}, {0xEC, "∞"}, {0xF2, "≥"},
        {0xF3, "≤"}, {0xF7, "≲"}, {0xFA, "³"}, {0xFD, "²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(Show(c.byte), c.want);
    }
}

TEST(ListCharacters, EveryOtherByteIsItsCodePage850Character) {
    struct Case { unsigned char byte; const char* want; };
    const Case cases[] = {
        {0x84, "ä"}, {0x94, "ö"}, {0x81, "ü"}, {0x8E, "Ä"}, {0x99, "Ö"}, {0x9A, "Ü"}, {0xE1, "ß"},
        {0x82, "é"}, {0xF8, "°"}, {0xFC, "³"}, {0xFB, "¹"}, {0xF1, "±"}, {0x9E, "×"}, {0xD5, "ı"},
        {0xAE, "«"}, {0xAF, "»"}, {0xCE, "╬"}, {0xFF, "\u00A0"}, {'A', "A"}, {'~', "~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(Show(c.byte), c.want);
    }
}

TEST(ListCharacters, ControlBytesShowAsBlanksAndTheTabStays) {
    EXPECT_EQ(Show(0x01), " ");
    EXPECT_EQ(Show(0x00), " ");
    EXPECT_EQ(Show(0x7F), " ");
    EXPECT_EQ(Show('\t'), "\t");
}

TEST(ListCharacters, InvalidCodePointsBecomeTheReplacementCharacter) {
    std::string out;
    Append_Utf8(&out, 0xD800);
    Append_Utf8(&out, 0x110000);
    EXPECT_EQ(out, "\uFFFD\uFFFD");
}

struct SpanWant {
    const char* text;
    unsigned style;
};

// Checks the text and the spans (each span's text and style) of a parse.
void Expect_Spans(const std::string& bytes, const std::vector<SpanWant>& want) {
    VuzStyledText t;
    Vuz_Parse_Markup(bytes.data(), bytes.size(), &t);
    std::string all;
    for (const SpanWant& w : want) all += w.text;
    EXPECT_EQ(t.utf8, all);
    ASSERT_EQ(t.spans.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.utf8.substr(t.spans[i].start, t.spans[i].end - t.spans[i].start), want[i].text);
        EXPECT_EQ(t.spans[i].style, want[i].style);
    }
    EXPECT_EQ(t.unknown, "");
}

TEST(ListMarkup, StylesStartAtTheirEscapeAndEndAtTheReset) {
    Expect_Spans("a\xCEHb\xCErc", {{"a", 0}, {"b", kVuzStyleBold}, {"c", 0}});
    Expect_Spans("\xCE" "BNachweis\xCEr", {{"Nachweis", kVuzStyleBold}});
    Expect_Spans("x\xCEuy\xCE_z\xCEr", {{"x", 0}, {"yz", kVuzStyleUnderline}});
    Expect_Spans("f\xCE\\y,k\xCEr", {{"f", 0}, {"y,k", kVuzStyleSubscript}});
    Expect_Spans("cm\xCE/2\xCEr", {{"cm", 0}, {"2", kVuzStyleSuperscript}});
    Expect_Spans("\xCESklein\xCEr \xCEsschr\x84g\xCEr", {{"klein", kVuzStyleSmall}, {" ", 0}, {"schräg", kVuzStyleItalic}});
    // Superscript replaces an open subscript and the other way round.
    Expect_Spans("\xCE\\a\xCE/b\xCEr", {{"a", kVuzStyleSubscript}, {"b", kVuzStyleSuperscript}});
    // Bold and underline together, ended by one reset.
    Expect_Spans("\xCE" "b\xCEu12\xCEr", {{"12", kVuzStyleBold | kVuzStyleUnderline}});
}

TEST(ListMarkup, TheLowerCaseBoldEscapeSwitchesBoldOverAndOff) {
    // A failed relation marks both values bold and leaves the sign between them plain.
    Expect_Spans("\xCE" "b1.20\xCE" "b > \xCE" "b1.00\xCE" "b", {{"1.20", kVuzStyleBold}, {" > ", 0}, {"1.00", kVuzStyleBold}});
}

TEST(ListMarkup, TabsHeadingMarkersAndALoneEscapeAtTheEnd) {
    Expect_Spans("\xCE@2.1.\xCEtText\xCE", {{"2.1.\tText", 0}});
}

TEST(ListMarkup, ColourGroupsColourTheTextUntilTheDefaultColour) {
    std::string bytes = "a\xCE{C 1 230 0 0}rot\xCE{C 768}b";
    VuzStyledText t;
    Vuz_Parse_Markup(bytes.data(), bytes.size(), &t);
    EXPECT_EQ(t.utf8, "arotb");
    ASSERT_EQ(t.spans.size(), 3u);
    EXPECT_EQ(t.spans[0].has_colour, 0);
    EXPECT_EQ(t.spans[1].has_colour, 1);
    EXPECT_EQ(t.spans[1].rgb, 0xE60000u);
    EXPECT_EQ(t.utf8.substr(t.spans[1].start, t.spans[1].end - t.spans[1].start), "rot");
    EXPECT_EQ(t.spans[2].has_colour, 0);
}

TEST(ListMarkup, TheResetKeepsTheColour) {
    std::string bytes = "\xCE{C 1 40 140 255}\xCEHok\xCEr!\xCE{C 768}";
    VuzStyledText t;
    Vuz_Parse_Markup(bytes.data(), bytes.size(), &t);
    ASSERT_EQ(t.spans.size(), 2u);
    EXPECT_EQ(t.spans[0].style, kVuzStyleBold);
    EXPECT_EQ(t.spans[1].style, 0u);
    EXPECT_EQ(t.spans[1].has_colour, 1);
    EXPECT_EQ(t.spans[1].rgb, 0x288CFFu);
}

TEST(ListMarkup, LineAndRegionMarksAreTakenOutOfTheText) {
    std::string bytes = " 1.0\xCE{\xCEL 0 -1 -1 1.000000 1.000000 } x\xCE{\xCER 3 0.2 0.8 0.9 0.1 }";
    VuzStyledText t;
    Vuz_Parse_Markup(bytes.data(), bytes.size(), &t);
    EXPECT_EQ(t.utf8, " 1.0 x");
    ASSERT_EQ(t.marks.size(), 2u);
    EXPECT_EQ(t.marks[0].kind, 'L');
    EXPECT_EQ(t.marks[0].at, 4);
    EXPECT_EQ(t.marks[0].x1, -1);
    EXPECT_EQ(t.marks[0].y1, 1.0);
    EXPECT_EQ(t.marks[1].kind, 'R');
    EXPECT_EQ(t.marks[1].colour, 3);
    EXPECT_DOUBLE_EQ(t.marks[1].x2, 0.8);
}

TEST(ListMarkup, BrokenAndUnknownEscapesAreDroppedAndReported) {
    struct Case { std::string bytes; const char* text; const char* unknown; };
    const Case cases[] = {
        {"a\xCEqb\xCEqc", "abc", "q"},              // unknown letter, reported once
        {"a\xCE{C 1 2}b", "ab", "C"},               // colour without its values
        {"a\xCE{Q 1}b", "ab", "Q"},                 // unknown brace command
        {"a\xCE{C 1 230 0 0 b", "a", ""},            // no closing brace: the command ends the text
        {"a\xCE{L 0 1}b", "ab", "L"},                // line mark without its values
        {"a\xCE{C 1 nan inf 0}b", "ab", "C"},        // values that are no finite numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        VuzStyledText t;
        Vuz_Parse_Markup(c.bytes.data(), c.bytes.size(), &t);
        EXPECT_EQ(t.utf8, c.text);
        EXPECT_EQ(t.unknown, c.unknown);
    }
}

TEST(ListMarkup, PlainTextDropsEveryEscape) {
    std::string bytes = "\xCE@1.1. Gr\x94\xE1" "e \xCE{C 1 230 0 0}\xCEH\xC0\xCE\\M0\xCEr\xCE{C 768}";
    EXPECT_EQ(Vuz_Plain_Text(bytes.data(), bytes.size()), "1.1. Größe γM0");
}

}  // namespace
