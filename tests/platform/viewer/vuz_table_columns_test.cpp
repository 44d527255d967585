// Table columns as wide as their widest cell: a vertical rule stands clear
// of the characters on both sides of it (measured in the PDF that is
// written, with poppler's word boxes), and where the list's columns leave no
// room for it, the columns to its right move over.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/viewer/vuz_document.h"
#include "viewer_test_support.h"

namespace {

using viewer_test::TempDir;

struct Box {
    double x_min = 0, x_max = 0;
};

// The box (points) of the first word of the PDF that reads text.
Box Word_Box(const std::string& pdf, const std::string& text) {
    std::string xml = viewer_test::Run("pdftotext -bbox " + viewer_test::Quote(pdf) + " - 2>/dev/null");
    std::size_t at = xml.find(">" + text + "</word>");
    Box b;
    if (at == std::string::npos) return b;
    std::size_t open = xml.rfind("<word", at);
    b.x_min = std::atof(xml.c_str() + xml.find("xMin=\"", open) + 6);
    b.x_max = std::atof(xml.c_str() + xml.find("xMax=\"", open) + 6);
    return b;
}

// The x (points) of the vertical rules on the first page.
std::vector<double> Vertical_Rules(const VuzDocument* doc) {
    std::vector<double> xs;
    const VuzPage& page = doc->pages.front();
    for (const VuzOp& op : page.ops) {
        if (op.kind != kVuzOpStroke || op.point_count != 2) continue;
        const double* xy = page.points.data() + 2 * op.first_point;
        if (xy[0] == xy[2]) xs.push_back(xy[0]);
    }
    return xs;
}

struct Laid {
    std::vector<double> rules;
    Box left, right;
};

// A table with one rule at character position rule_at; the body lines as
// given (each with its leading blank).
Laid Lay_Table(const std::string& rule_at, const std::vector<std::string>& body, const std::string& left_word,
               const std::string& right_word) {
    std::string list = "#CONTENTS\n POS. 1: Spalten\n#SHOWTABLE\n0 0 0\n0 0 -1 -1 1\n" + rule_at + "\n";
    for (const std::string& line : body) list += line + "\n";
    list += "#END_OF_TEXT\n";
    TempDir dir;
    VuzDocument* doc = viewer_test::Load(list);
    Laid laid;
    laid.rules = Vertical_Rules(doc);
    EXPECT_EQ(VuzDoc_Write_Pdf(doc, dir.File("t.pdf").c_str()), 0);
    VuzDoc_Free(doc);
    laid.left = Word_Box(dir.File("t.pdf"), left_word);
    laid.right = Word_Box(dir.File("t.pdf"), right_word);
    return laid;
}

// Mode 4: a character cell is 17 cm / 96 = 0.17708 cm = 5.0197 pt; the text
// starts 2.5 cm = 70.866 pt from the page's left edge.
constexpr double kCellPt = 17.0 / 96 * 72 / 2.54;
constexpr double kLeftPt = 2.5 * 72 / 2.54;

TEST(TableColumns, ARuleIsClearOfTheWidestCellOnBothSides) {
    struct Case {
        const char* what;
        std::string rule_at;
        std::vector<std::string> body;
        std::string left, right;
    };
    const std::vector<Case> cases = {
        // The rule at 9.4 (x = 8.4 cells) cuts "1234567.89" (cells 0 to
        // 10); the next column starts at cell 11: the rule goes into the
        // gap, nothing moves.
        {"a gap beside the cell", "9.4", {" 1234567.89 5.5"}, "1234567.89", "5.5"},
        // The widest cell of the left column ends at cell 10, the right
        // column begins at cell 9 on another line: no room, so the right
        // column moves by two characters (10 + 0.3 - (9 - 0.3) = 1.6).
        {"no room between the columns", "9.4", {" 1234567.89", "          x.y"}, "1234567.89", "x.y"},
        // A header with an index (U_a,1: four cells) beside a value.
        {"an index in the header", "6.4", {" U\xCE\\" "a,1\xCEr 0.604", " 0.227"}, "0.227", "0.604"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Laid laid = Lay_Table(c.rule_at, c.body, c.left, c.right);
        ASSERT_EQ(laid.rules.size(), 1u);
        ASSERT_GT(laid.left.x_max, 0);
        ASSERT_GT(laid.right.x_max, 0);
        const double rule = laid.rules[0];
        EXPECT_GT(rule - laid.left.x_max, 0.2 * kCellPt) << "rule " << rule << " left word ends " << laid.left.x_max;
        EXPECT_GT(laid.right.x_min - rule, 0.2 * kCellPt) << "rule " << rule << " right word " << laid.right.x_min;
    }
    // Where the right column had to move, it moved by whole characters.
    Laid moved = Lay_Table("9.4", {" 1234567.89", "          x.y"}, "1234567.89", "x.y");
    EXPECT_NEAR(moved.right.x_min - kLeftPt, (9 + 2) * kCellPt, 0.3 * kCellPt);
    Laid kept = Lay_Table("9.4", {" 1234567.89 5.5"}, "1234567.89", "5.5");
    EXPECT_NEAR(kept.right.x_min - kLeftPt, 11 * kCellPt, 0.3 * kCellPt);
}

// An index keeps its whole cells as one word with its base, also where it
// ends the line (the last column's heading, nothing after it to take the
// room the smaller index leaves): "V2y,Ed" reads whole, not "V2y,E d", and
// ends on the cells the list counted, as the index inside the line does.
TEST(TableColumns, AnIndexThatEndsTheLineStaysOneWord) {
    const std::string list = "#CONTENTS\n POS. 1: Spalten\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n"
                             " Lk   V\xCE\\1y,Ed\xCEr   V\xCE\\2y,Ed\xCEr\n"
                             "         kN         kN\n"
                             " 1     20.00      15.00\n"
                             "#END_OF_TEXT\n";
    TempDir dir;
    VuzDocument* doc = viewer_test::Load(list);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(VuzDoc_Write_Pdf(doc, dir.File("t.pdf").c_str()), 0);
    VuzDoc_Free(doc);
    const Box inside = Word_Box(dir.File("t.pdf"), "1y,Ed");
    const Box last = Word_Box(dir.File("t.pdf"), "2y,Ed");
    ASSERT_GT(inside.x_max, 0) << "the index inside the line is parted";
    ASSERT_GT(last.x_max, 0) << "the index at the line's end is parted";
    // "V" at cells 5 and 14, each index five cells after it: the two
    // indexes stand nine cells apart, as the list counts them.
    EXPECT_NEAR(last.x_min - inside.x_min, 9 * kCellPt, 0.3 * kCellPt);
    EXPECT_NEAR(last.x_max - inside.x_max, 9 * kCellPt, 0.3 * kCellPt);
}

}  // namespace
