// Where a paragraph line too long for its line breaks: between words, but
// never inside a result — a symbol, its relation sign, the value and the
// value's unit read as one ("D = 7.49 kN" does not break after "D =").

#include <gtest/gtest.h>

#include <pango/pango.h>

#include <algorithm>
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

std::vector<std::string> Lay_Out_Tabbed_Line(const std::string& line) {
    // Stops at 10, 23, 36, 51 and 66 character widths, as the bolt forces of
    // a point cross-section are printed.
    VuzDocument* doc = viewer_test::Load(
        "#CONTENTS\n POS. 1: Umbruch\n\n#SHOWPARA\n0x40\n4\n0x0 5\n2 10\n2 23\n2 36\n2 51\n2 66\n-1\n " + line +
        "\n#END_OF_TEXT\n0x0\n-1\n");
    std::vector<std::string> lines = Visual_Lines(doc);
    VuzDoc_Free(doc);
    return lines;
}

// Fields that overrun their stops send the next ones on to stops beyond the
// last (at the distance of the last two, 15 characters): the line would run
// past its end and put the bolt's resultant alone on a line of its own. Its
// last tabs, as few as make it fit, stand as blanks instead.
TEST(LineBreaks, ATabbedLineKeepsItsLastFieldWhenItsFieldsOverrunTheirStops) {
    const std::string tab = "\xCEt";
    auto tabs = [](const std::string& s) { return std::count(s.begin(), s.end(), '\t'); };
    struct Case {
        const char* what;
        std::string line;
        const char* closed;  // where the blanks stand for tabs
        long tabs_left;
    };
    const Case cases[] = {
        // "Punkt 1: " ends at 9: stop 10; "y' = 0.0 mm " ends at 22: stop 23;
        // "z' = -35.0 mm " ends at 37, past 36: stop 51; "Ty = 27.56 kN "
        // ends at 65: stop 66; "Tz,1 = 15.00 kN " ends at 82, past 81: stop
        // 96, and "T = 31.38 kN" (12) would end at 108. The last tab as a
        // blank: 83 + 12 = 95.
        {"the last tab", "Punkt 1: " + tab + "y' = 0.0 mm " + tab + "z' = -35.0 mm " + tab + "Ty = 27.56 kN " + tab +
                             "Tz,1 = 15.00 kN " + tab + "T = 31.38 kN",
         "15.00 kN  T = 31.38 kN", 4},
        // "Ty = -127.56 kN " from 51 ends at 67, past the last stop: Tz at 81
        // ends at 97. Two blanks: Tz at 68 ends at 84, T at 85 ends at 97;
        // three: Ty at 38 ends at 54, Tz at 55 ends at 71, T at 72 ends at 84.
        // (A field that ends on a stop takes that stop: the tab adds nothing.)
        {"three tabs", "Punkt 2: " + tab + "y' = 0.0 mm " + tab + "z' = -35.0 mm " + tab + "Ty = -127.56 kN " + tab +
                           "Tz,2 = 15.00 kN " + tab + "T = 31.38 kN",
         "mm  Ty = -127.56 kN  Tz,2 = 15.00 kN  T", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = Lay_Out_Tabbed_Line(c.line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.closed), std::string::npos) << lines[0];
        EXPECT_EQ(tabs(lines[0]), c.tabs_left);
    }
    // A tabbed line that fits keeps every tab.
    std::vector<std::string> lines =
        Lay_Out_Tabbed_Line("Punkt 2: " + tab + "y' = 0.0 mm " + tab + "z' = 3.0 mm " + tab + "T = 1.00 kN");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(tabs(lines[0]), 3);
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
