// The calculation-section sketch of a weld group: the section drawn by the
// section sketch, the line widths of the welds, the segments per line, where
// the weld list stands, and the road without a drawing.

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "listout/label_placement.h"
#include "weld_group_test_support.h"

namespace {

// The widths of the lines drawn with a width of their own (" 4 w" right
// before a line " 1  ..."), in the order drawn.
std::vector<int> Line_Widths(const std::string& bytes) {
    std::vector<int> widths;
    for (size_t at = bytes.find(" 4 "); at != std::string::npos; at = bytes.find(" 4 ", at + 1)) {
        if (at > 0 && bytes[at - 1] != '\n') continue;
        const size_t end = bytes.find('\n', at);
        if (end == std::string::npos || bytes.compare(end + 1, 3, " 1 ") != 0) continue;
        widths.push_back(std::stoi(bytes.substr(at + 3, end - at - 3)));
    }
    return widths;
}

class WeldGroupSketch : public WeldGroupTest {
protected:
    void TearDown() override {
        Reset_Plot_Palette();
        WeldGroupTest::TearDown();
    }
    // The section sketch alone, drawn as the weld sketch draws it: its scale
    // (mm per cm of paper) and the widths of its own lines.
    static double Section_Alone(const SectionRecord& section, std::vector<int>* widths = nullptr) {
        ListCapture cap;
        Init_Plot_Palette();
        SectionSketchParams params;
        Init_Section_Sketch_Params(&params);
        params.section = &section;
        params.fill_colour = 0;
        params.line_width = 1;
        params.line_colour = 0;
        const double scale = Sketch_Section(&params, cap.stream(), 0, 1, 0);
        VuzWrt_EndText(cap.stream());
        if (widths) *widths = Line_Widths(cap.bytes());
        return scale;
    }
    // The end plate's welds (a_w 4 on the bar's long sides), sketched alone.
    std::string Sketched(WeldGroup* g, int detail, LineSection* out = nullptr,
                         void (*change)(LineSection*) = nullptr) {
        ListCapture cap;
        LineSection ls = Lines_Of(g);
        ls.list = cap.stream();
        ls.detail = detail;
        if (change) change(&ls);
        Sketch_Weld_Section(&ls);
        if (out) *out = ls;
        return cap.bytes();
    }
    // The widths of the weld lines: the lines after the section's own.
    std::vector<int> Weld_Widths(const WeldGroup& g, const std::string& bytes) {
        std::vector<int> own;
        Section_Alone(g.section, &own);
        std::vector<int> all = Line_Widths(bytes);
        EXPECT_GE(all.size(), own.size());
        return std::vector<int>(all.begin() + static_cast<long>(std::min(own.size(), all.size())), all.end());
    }
};

WeldGroup End_Plate(double t) {
    WeldGroup g = Flat_Bar_Group(200, t);
    g.a_w[1] = g.a_w[2] = 4;
    g.no_weld_limits = 1;
    return g;
}

TEST_F(WeldGroupSketch, LineWidthFollowsTheThroat) {
    // Width = int(scale · a), held between 2 and 5. The throats are chosen
    // for the scale S of this section's sketch: a = 1.5/S → 1 → 2,
    // a = 3.5/S → 3, a = 4.5/S → 4, a = 4 mm with S · 4 above 6 → 5.
    WeldGroup g = End_Plate(10);
    static double S = 0.0;
    S = Section_Alone(g.section);
    ASSERT_GT(S * 4.0, 6.0);
    std::string bytes = Sketched(&g, 1, nullptr, [](LineSection* ls) {
        ls->slot[1].a = 1.5 / S;
        ls->slot[2].a = 4.5 / S;
    });
    EXPECT_EQ(Weld_Widths(g, bytes), (std::vector<int>{2, 4}));
    bytes = Sketched(&g, 1, nullptr, [](LineSection* ls) { ls->slot[1].a = 3.5 / S; });
    EXPECT_EQ(Weld_Widths(g, bytes), (std::vector<int>{3, 5}));
}

TEST_F(WeldGroupSketch, SegmentsJoinPairsOfPoints) {
    // Four used points draw two segments (0-1, 2-3), three draw one.
    WeldGroup g = End_Plate(10);
    const std::string bytes = Sketched(&g, 1, nullptr, [](LineSection* ls) {
        ls->point_z[1][2] = 50;
        ls->point_z[1][3] = 150;
        ls->point_z[2][2] = 50;
    });
    EXPECT_EQ(Weld_Widths(g, bytes).size(), 3u);
}

TEST_F(WeldGroupSketch, WeldListBesideOrBelow) {
    const std::string list_line = cp850("╬tNaht 2: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm\n");
    // The list stands beside the drawing when r = width / scale + 1.2 cm
    // stays below 13 cm. The sketch fits the bar 200 mm high into its box:
    // a bar 10 mm thick is a narrow strip (r about 1.4 cm), one 2000 mm
    // thick fills the box's 15.2 cm width (r about 16.4 cm).
    struct Case {
        double t;
        bool beside;
    };
    for (const Case& c : {Case{10, true}, Case{2000, false}}) {
        SCOPED_TRACE(c.t);
        WeldGroup g = End_Plate(c.t);
        const double r = c.t / Section_Alone(g.section) + 1.2;
        ASSERT_EQ(r < 13.0, c.beside) << r;
        const std::string bytes = Sketched(&g, 1);
        EXPECT_NE(bytes.find(cp850("╬HBerechnungsquerschnitt:")), std::string::npos);
        EXPECT_NE(bytes.find("#LAYOUT RESERVE 6"), std::string::npos) << bytes;
        EXPECT_NE(Text_Lines(bytes).find(list_line), std::string::npos) << Text_Lines(bytes);
        EXPECT_EQ(bytes.find("#LAYOUT YPOS 1 -0.7") == std::string::npos, c.beside) << bytes;
        EXPECT_EQ(bytes.find("#LAYOUT YPOS 4 0") != std::string::npos, c.beside) << bytes;
    }
}

TEST_F(WeldGroupSketch, EachWeldNumberStandsOnceBesideItsLine) {
    // The bar's long sides carry welds 2 and 3, each a line of two points
    // (numbered 0 and 1 within the line): a weld number written again with
    // the second point would be pushed aside and read "22".
    WeldGroup g = End_Plate(10);
    g.weld_no[1] = 2;
    g.weld_no[2] = 3;
    const std::string bytes = Sketched(&g, 1);
    auto count = [&](const std::string& text) {
        int n = 0;
        for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(cp850("«2»\n")), 1) << bytes;
    EXPECT_EQ(count(cp850("«3»\n")), 1) << bytes;
    EXPECT_EQ(count(cp850("«0»\n")), 2) << bytes;  // the point numbers, one per line
}

// A weld number stands off its line by the point numbers' offset of 0.5 mm
// of paper: the long sides of the bar 10 thick (10 / S cm apart on the page
// at the sketch's scale S) carry "2" ending left of the one and "3"
// beginning right of the other, so their anchors stand 10 / S + 2 · 0.05 cm
// apart, at the height of the lines' middle (set on their lines, the
// numbers touched them).
TEST_F(WeldGroupSketch, AWeldNumberStandsOffItsLine) {
    WeldGroup g = End_Plate(10);
    g.weld_no[1] = 2;
    g.weld_no[2] = 3;
    const double S = Section_Alone(g.section);
    const std::string bytes = Sketched(&g, 1);
    auto anchor = [&](const std::string& number) {
        const size_t at = bytes.find(cp850("«") + number + cp850("»\n"));
        const size_t start = bytes.rfind(" 9 ", at);
        EXPECT_NE(at, std::string::npos);
        std::istringstream in(bytes.substr(start + 3, at - start - 3));
        double x = 0.0, y = 0.0;
        in >> x >> y;
        return std::make_pair(x, y);
    };
    const auto two = anchor("2"), three = anchor("3");
    EXPECT_NEAR(std::fabs(three.first - two.first), 10.0 / S + 0.1, 1e-5);
    EXPECT_NEAR(two.second, three.second, 1e-9);
}

// A point number keeps clear of its weld's line, which is drawn after it.
// The cleats' weld group: a bar 150 high and 90 thick welded along its top
// (weld 1), its right side (weld 2) and its bottom (weld 3). At the lower
// right corner weld 2 ends ("1" right of the corner, on its baseline at
// the corner's height) and weld 3 begins ("0" right of the corner, hanging
// from that height); the two areas overlap by their margins, so "0" moves.
// Right and down the block's edge 0.4 cm off the outline stops it, up it
// meets "1"; it went left, below the bottom weld's line that was not drawn
// yet, and stood on it. Hanging from the line's height its area reaches
// 0.15 · 0.25 + 0.04 = 0.0775 cm over it, so that along the line it never
// clears; the first clear step is the diagonal up and left (into the bar),
// 0.55 cm: 0.55 / sqrt(2) = 0.3889 cm each way.
TEST_F(WeldGroupSketch, APointNumberKeepsClearOfItsWeldsLineDrawnAfterIt) {
    WeldGroup g = Flat_Bar_Group(150, 90);
    g.no_weld_limits = 1;
    g.a_w[0] = g.a_w[2] = g.a_w[3] = 4;
    g.weld_no[0] = 1;
    g.weld_no[2] = 2;
    g.weld_no[3] = 3;
    const std::string bytes = Sketched(&g, 1);
    struct Text {
        double x, y;
        int code;
        std::string text;
    };
    std::vector<Text> texts;
    std::vector<std::vector<double>> weld_lines;
    std::istringstream in(bytes);
    bool width_before = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 9 ", 0) == 0) {
            const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
            std::istringstream l(line.substr(3, open - 3));
            Text t{};
            double x2 = 0, y2 = 0;
            l >> t.x >> t.y >> x2 >> y2 >> t.code;
            t.text = line.substr(open + 1, close - open - 1);
            if (t.text.find_first_not_of("0123456789") == std::string::npos) texts.push_back(t);
        } else if (width_before && line.rfind(" 1  ", 0) == 0) {
            std::istringstream l(line.substr(4));
            std::vector<double> p(4);
            l >> p[0] >> p[1] >> p[2] >> p[3];
            weld_lines.push_back(p);
        }
        width_before = line.rfind(" 4 ", 0) == 0;
    }
    // The numbers in their order: 1, 0, 1 (weld 1), 2, 0, 1 (weld 2), 3, 0,
    // 1; the welds' lines are the last three drawn with a width of their own.
    ASSERT_EQ(texts.size(), 9u) << bytes;
    ASSERT_GE(weld_lines.size(), 3u) << bytes;
    const Text& end_of_2 = texts[5];
    const Text& start_of_3 = texts[7];
    ASSERT_EQ(end_of_2.text, "1");
    ASSERT_EQ(start_of_3.text, "0");
    auto area = [](const Text& t) {
        return Label_Text_Area_Scaled(t.x, t.y, (t.code & 0x08) ? 0 : (t.code & 0x10) ? 4 : 2,
                                      (t.code & 0x04) ? 1 : (t.code & 0x02) ? 4 : 3, t.text.c_str(), 0.25, 0.0);
    };
    const std::vector<double>& bottom = weld_lines.back();
    EXPECT_FALSE(Labels_Line_Crosses(area(start_of_3), bottom[0], bottom[1], bottom[2], bottom[3]));
    const LabelArea a = area(start_of_3), b = area(end_of_2);
    EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2);
    EXPECT_NEAR(std::fabs(start_of_3.x - end_of_2.x), 0.3889, 1e-4);
    EXPECT_NEAR(std::fabs(start_of_3.y - end_of_2.y), 0.3889, 1e-4);
}

TEST_F(WeldGroupSketch, RoadsWithoutDrawing) {
    // A bar without height gives the section sketch nothing to draw: neither
    // the welds nor their list.
    {
        WeldGroup g = End_Plate(10);
        g.section.h = 0.0;
        ASSERT_LE(Section_Alone(g.section), 0.001);
        const std::string bytes = Sketched(&g, 1);
        EXPECT_TRUE(Weld_Widths(g, bytes).empty());
        EXPECT_EQ(bytes.find("Naht 2"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find(cp850("╬HBerechnungsquerschnitt:")), std::string::npos);
    }
    // Detail 0: the drawing and the list without heading and reserved space.
    {
        WeldGroup g = End_Plate(10);
        const std::string bytes = Sketched(&g, 0);
        EXPECT_EQ(bytes.find("Berechnungsquerschnitt"), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("#LAYOUT RESERVE"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("Naht 2"), std::string::npos) << bytes;
    }
}

// Through the whole check: the end plate's group with its sketch and weld
// list, and the weld numbers drawn as texts.
TEST_F(WeldGroupSketch, WholeCheckWithItsSketch) {
    WeldGroup g = End_Plate(10);
    g.V_z = 1e5;
    ListCapture cap;
    EXPECT_EQ(Check_Weld_Group(&g, cap.stream(), 1, 0, 1, 0), 0);
    const std::string bytes = cap.bytes();
    EXPECT_NE(bytes.find(cp850("╬HBerechnungsquerschnitt:")), std::string::npos);
    EXPECT_NE(Text_Lines(bytes).find(cp850("╬tNaht 3: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm\n")), std::string::npos)
        << Text_Lines(bytes);
    // The sketch replaces the plain weld list.
    EXPECT_EQ(bytes.find(cp850("╬HSchweißnähte:")), std::string::npos);
    EXPECT_NEAR(g.U, 0.3007, 1e-4);
}

}  // namespace
