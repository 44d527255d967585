// The compile-time code-page-850 helper: German letters, the list font's
// symbols and the markup bytes come out as the bytes the printed list needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "platform/window/font_chars.h"

namespace {

std::string Bytes(const char* s, std::size_t n) { return std::string(s, n); }

TEST(Cp850, GermanLetters) {
    struct Case { const char* encoded; std::size_t size; const char* want; };
    const Case cases[] = {
        {cp850("ä"), cp850_size("ä"), "\x84"}, {cp850("ö"), cp850_size("ö"), "\x94"},
        {cp850("ü"), cp850_size("ü"), "\x81"}, {cp850("Ä"), cp850_size("Ä"), "\x8E"},
        {cp850("Ö"), cp850_size("Ö"), "\x99"}, {cp850("Ü"), cp850_size("Ü"), "\x9A"},
        {cp850("ß"), cp850_size("ß"), "\xE1"}, {cp850("é"), cp850_size("é"), "\x82"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bytes(c.encoded, c.size), std::string(c.want));
    }
}

TEST(Cp850, WholeTextsKeepAsciiAndConvertLetters) {
    EXPECT_EQ(std::string(cp850("Größe")), "Gr\x94\xE1" "e");
    EXPECT_EQ(std::string(cp850("Träger")), "Tr\x84ger");
    EXPECT_EQ(cp850_size("Größe"), 5u);
    EXPECT_EQ(std::string(cp850("%8.1lf mm\n")), "%8.1lf mm\n");
    EXPECT_EQ(cp850_size(""), 0u);
}

TEST(Cp850, SymbolGlyphsAsThePrintedListUsesThem) {
    struct Case { const char* what; const char* encoded; unsigned char want; };
    const Case cases[] = {
        // Written as the code-page-850 glyph of the byte...
        {"² (0xFD)", cp850("²"), 0xFD},
        {"· shown for ³ (0xFA)", cp850("·"), 0xFA},
        {"¾ shown for ≤ (0xF3)", cp850("¾"), 0xF3},
        {"‗ shown for ≥ (0xF2)", cp850("‗"), 0xF2},
        {"ê shown for ⇒ (0x88)", cp850("ê"), 0x88},
        {"└ shown for γ (0xC0)", cp850("└"), 0xC0},
        {"╗ shown for β (0xBB)", cp850("╗"), 0xBB},
        {"║ shown for α (0xBA)", cp850("║"), 0xBA},
        {"╠ shown for σ (0xCC)", cp850("╠"), 0xCC},
        {"Í shown for τ (0xD6)", cp850("Í"), 0xD6},
        {"┼ shown for λ (0xC5)", cp850("┼"), 0xC5},
        {"╝ shown for χ (0xBC)", cp850("╝"), 0xBC},
        {"╔ shown for π (0xC9)", cp850("╔"), 0xC9},
        {"▓ shown for Σ (0xB2)", cp850("▓"), 0xB2},
        {"î shown for the diameter (0x8C)", cp850("î"), 0x8C},
        {"ú (0xA3)", cp850("ú"), 0xA3},
        {"ã shown for the friction coefficient (0xC6)", cp850("ã"), 0xC6},
        {"µ (0xE6)", cp850("µ"), 0xE6},
        {"° (0xF8)", cp850("°"), 0xF8},
        // ...or as the symbol itself.
        {"≤", cp850("≤"), 0xF3}, {"≥", cp850("≥"), 0xF2}, {"⇒", cp850("⇒"), 0x88},
        {"α", cp850("α"), 0xBA}, {"β", cp850("β"), 0xBB}, {"γ", cp850("γ"), 0xC0},
        {"λ", cp850("λ"), 0xC5}, {"π", cp850("π"), 0xC9}, {"σ", cp850("σ"), 0xCC},
        {"τ", cp850("τ"), 0xD6}, {"χ", cp850("χ"), 0xBC}, {"Σ", cp850("Σ"), 0xB2},
        {"⌀", cp850("⌀"), 0x8C}, {"³", cp850("³"), 0xFA}, {"∞", cp850("∞"), 0xEC},
        {"‰", cp850("‰"), 0x89}, {"Δ", cp850("Δ"), 0xA3}, {"ε", cp850("ε"), 0xBE},
        {"η", cp850("η"), 0xC1}, {"θ", cp850("θ"), 0xB0}, {"μ", cp850("μ"), 0xC6},
        {"ν", cp850("ν"), 0xC7}, {"ρ", cp850("ρ"), 0xCB}, {"Φ", cp850("Φ"), 0xDA},
        {"ω", cp850("ω"), 0xD0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(std::string(c.encoded).size(), 1u);
        EXPECT_EQ(static_cast<unsigned char>(c.encoded[0]), c.want);
    }
}

// A symbol written into a literal is drawn as that symbol again, on the
// screen and in the list (which share their fonts' characters), and every
// other character of the code page as itself: "γ" in a page's text is never
// shown as the byte's code-page glyph "└".
TEST(Cp850, EveryCharacterALiteralEncodesIsDrawnAsItself) {
    using cp850_detail::kListFontSymbols;
    using cp850_detail::kUpperHalf;
    for (const auto& s : kListFontSymbols) {
        SCOPED_TRACE(static_cast<int>(s.byte));
        EXPECT_EQ(static_cast<std::uint32_t>(Font_Char(s.byte)), static_cast<std::uint32_t>(s.code_point));
    }
    for (int i = 0; i < 128; ++i) {
        const unsigned char byte = static_cast<unsigned char>(0x80 + i);
        const bool symbol = std::any_of(std::begin(kListFontSymbols), std::end(kListFontSymbols),
                                        [&](const auto& s) { return s.byte == byte; });
        if (symbol) continue;
        SCOPED_TRACE(static_cast<int>(byte));
        // The fonts draw a few more bytes as symbols than literals write
        // (second bytes of α, ζ and Φ, ψ, ϑ, ≲): those the program reads
        // from files and old texts, and the rotation capacity's Φ, which
        // its lines write as the byte 0xA5.
        const char32_t drawn = Font_Char(byte);
        if (drawn != kUpperHalf[i]) {
            EXPECT_TRUE(byte == 0xA5 || byte == 0xB8 || byte == 0xBD || byte == 0xCA || byte == 0xD3 || byte == 0xE0 ||
                        byte == 0xF7)
                << std::hex << static_cast<std::uint32_t>(drawn);
        }
    }
    for (int byte = 0x20; byte < 0x7F; ++byte) EXPECT_EQ(static_cast<int>(Font_Char(static_cast<unsigned char>(byte))), byte);
}

TEST(Cp850, MarkupAndDelimiterBytes) {
    EXPECT_EQ(std::string(cp850(MARKUP_BOLD "nicht ok" MARKUP_REGULAR)), "\xCE" "bnicht ok\xCE" "r");
    EXPECT_EQ(std::string(cp850("A" MARKUP_SUB "net" MARKUP_REGULAR)), "A\xCE\\net\xCEr");
    EXPECT_EQ(std::string(cp850(NAME_OPEN "IPE300" NAME_CLOSE)), "\xAEIPE300\xAF");
    EXPECT_EQ(cp850(MARKUP_ESC)[0], kMarkupEscape);
    EXPECT_EQ(cp850(NAME_OPEN)[0], kNameOpen);
    EXPECT_EQ(cp850(NAME_CLOSE)[0], kNameClose);
}

// The helper is usable in constant initialisers of text tables.
constexpr const char* kTable[] = {cp850("Stütze"), cp850("Träger")};

TEST(Cp850, UsableInConstantTables) {
    EXPECT_EQ(std::string(kTable[0]), "St\x81tze");
    EXPECT_EQ(std::string(kTable[1]), "Tr\x84ger");
}

}  // namespace
