// The fonts' characters as the screen shows them and as the desktop hands
// them back: a page's bytes become the letters they stand for (γ, not "└"),
// and a typed or pasted letter becomes the byte that draws it again.

#include <gtest/gtest.h>

#include <string>

#include "platform/window/font_chars.h"

namespace {

TEST(FontChars, TextsShowTheirLettersAndFormulaSymbols) {
    struct Case { const char* what; std::string bytes; const char* shown; int length = -1; };
    const Case cases[] = {
        {"partial factor", "\xC0" "M0", "γM0"},
        {"German letters", "Tr\x84ger gr\x94\xE1" "er \x9A" "berh\x94he \x81", "Träger größer Überhöhe ü"},
        {"units", "cm\xFD, cm\xFA, 45\xF8", "cm², cm³, 45°"},
        {"relations", "a \xF3 b \xF2 c", "a ≤ b ≥ c"},
        {"two bytes of α", "\xBA\xE0", "αα"},
        {"arrow and diameter", "\x88 \x8C" "22", "⇒ ⌀22"},
        {"control bytes and the tab show as blanks", "a\tb\nc\x01", "a b c "},
        {"the length ends the text", "abc", "ab", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int length = c.length >= 0 ? c.length : static_cast<int>(c.bytes.size());
        EXPECT_EQ(Font_Text_Utf8(c.bytes.c_str(), length), c.shown);
    }
    EXPECT_EQ(Font_Text_Utf8(nullptr, 3), "");
    EXPECT_EQ(Font_Text_Utf8("a\0b", 3), "a") << "up to the terminator";
}

TEST(FontChars, ALetterFromTheDesktopIsTheByteThatDrawsIt) {
    // Every byte that draws a character no lower byte draws comes back.
    for (int b = 0x20; b < 0x100; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        if (b == 0x7F) continue;  // drawn as a blank
        bool first = true;
        for (int lower = 0x20; lower < b; ++lower)
            if (Font_Char(static_cast<unsigned char>(lower)) == Font_Char(byte)) first = false;
        if (!first) continue;
        SCOPED_TRACE(b);
        const char text[2] = {static_cast<char>(byte), '\0'};
        EXPECT_EQ(Font_Text_Bytes(Font_Text_Utf8(text, 1).c_str()), std::string(text));
    }
    struct Case { const char* utf8; std::string want; };
    const Case cases[] = {
        {"γ_M0 = 1.00", "\xC0_M0 = 1.00"},
        {"Größe", "Gr\x94\xE1" "e"},
        {"α", "\xBA"},            // the lower of its two bytes
        {"ζ", "\xBD"},
        {"≤ ≥ ⇒ ³", "\xF3 \xF2 \x88 \xFA"},
        {"\xFF", "?"},            // not UTF-8
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Font_Text_Bytes(c.utf8), c.want);
    }
    EXPECT_EQ(Font_Text_Bytes(nullptr), "");
}

}  // namespace
