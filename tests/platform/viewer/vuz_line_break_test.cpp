// Where a paragraph line too long for its line breaks: between words, but
// never inside a result — a symbol, its relation sign, the value and the
// value's unit read as one ("D = 7.49 kN" does not break after "D =").

#include <gtest/gtest.h>

#include <pango/pango.h>

#include <string>
#include <vector>

#include "platform/window/viewer/vuz_document.h"
#include "viewer_test_support.h"

namespace {

// The visual lines of the document's text, in order (UTF-8).
std::vector<std::string> Visual_Lines(const VuzDocument* doc) {
    std::vector<std::string> lines;
    for (const VuzPage& page : doc->pages) {
        for (const VuzOp& op : page.ops) {
            if (op.kind != kVuzOpLayoutLine) continue;
            const char* text = pango_layout_get_text(op.layout);
            PangoLayoutLine* line = pango_layout_get_line_readonly(op.layout, op.line_index);
            std::string s(text + line->start_index, static_cast<std::size_t>(line->length));
            while (!s.empty() && s.back() == ' ') s.pop_back();
            lines.push_back(s);
        }
    }
    return lines;
}

std::vector<std::string> Lay_Out_Line(const std::string& line) {
    VuzDocument* doc = viewer_test::Load("#CONTENTS\n POS. 1: Umbruch\n\n#SHOWPARA\n0x0\n4\n-1\n " + line +
                                         "\n#END_OF_TEXT\n0x0\n-1\n");
    std::vector<std::string> lines = Visual_Lines(doc);
    VuzDoc_Free(doc);
    return lines;
}

// Mode 4 holds 96 characters; each text puts its result across that end.
TEST(LineBreaks, AResultStaysTogetherOnTheNextLine) {
    const std::string words = "Abmessungen der Kontaktfl\x84" "che b = 10.8 mm, h = 3.0 mm,  Druckkraft auf die ";
    struct Case {
        const char* what;
        std::string line;
        std::string second;  // the second visual line
    };
    const Case cases[] = {
        // "D" at character 89, "=" at 91, the value from 93 to 96: the words
        // alone would break after "=".
        {"after the relation sign", words + "Kontaktfl\x84" "che D = 7.49 kN", "D = 7.49 kN"},
        // The unit alone would go to the next line (characters 95 and 96).
        {"between value and unit", std::string(85, 'a') + " D = 7.49 kN", "D = 7.49 kN"},
        {"before a comparison", std::string(84, 'a') + " Kontrolle U = 0.620 \xF3 1", "U = 0.620 ≤ 1"},
        {"a unit with its power", std::string(82, 'a') + " mit f = 35.5 kN/cm\xFD gilt", "f = 35.5 kN/cm² gilt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = Lay_Out_Line(c.line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.second);
    }
}

TEST(LineBreaks, TextWithoutAResultStillBreaksAtItsLastFittingBlank) {
    std::vector<std::string> lines = Lay_Out_Line(std::string(90, 'a') + " bbbb cccc");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(90, 'a') + " bbbb");
    EXPECT_EQ(lines[1], "cccc");
    // A result longer than a line is still broken (inside it, as a long word).
    lines = Lay_Out_Line("x = " + std::string(120, '1') + " kN");
    EXPECT_GE(lines.size(), 2u);
}

}  // namespace
