// The calculation-section sketch of a weld group: the drawing reached
// through the section-sketch hooks (recorded here), the line widths, the
// segments per line, where the weld list stands, and the roads without a
// drawing.

#include <string>
#include <vector>

#include "drawing/drawing_hooks.h"
#include "drawing/plot_palette.h"
#include "section/section_sketch_hooks.h"
#include "weld_group_test_support.h"

namespace {

// What the recording hooks saw.
struct SketchRecord {
    double scale = 20.0;  // what the section sketch returns, mm per cm
    int sections = 0;
    std::vector<int> line_widths;
};
SketchRecord* g_record = nullptr;

double Record_Section(SectionSketchParams*, FILE*, int, int, int) {
    ++g_record->sections;
    return g_record->scale;
}
void Record_Line(double, double, double, double, int, int width) { g_record->line_widths.push_back(width); }
void Record_Params(SectionSketchParams* p) { *p = SectionSketchParams{}; }

class WeldGroupSketch : public WeldGroupTest {
protected:
    SketchRecord record;
    SectionSketchHooks saved{};
    void SetUp() override {
        WeldGroupTest::SetUp();
        saved = *Section_Sketch_Hooks();
        g_record = &record;
        SectionSketchHooks hooks{};
        hooks.init_section_sketch_params = Record_Params;
        hooks.sketch_section = Record_Section;
        hooks.sketch_line = Record_Line;
        Set_Section_Sketch_Hooks(&hooks);
    }
    void TearDown() override {
        Set_Section_Sketch_Hooks(&saved);
        g_record = nullptr;
        Reset_Plot_Palette();
        WeldGroupTest::TearDown();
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
};

WeldGroup End_Plate(double t) {
    WeldGroup g = Flat_Bar_Group(200, t);
    g.a_w[1] = g.a_w[2] = 4;
    g.no_weld_limits = 1;
    return g;
}

TEST_F(WeldGroupSketch, LineWidthFollowsTheThroat) {
    // Width = scale · a, from 2 to 5: 20 · 0.01 = 0.2 → 2, 20 · 0.25 = 5 → 5, 20 · 4 = 80 → 5.
    WeldGroup g = End_Plate(10);
    Sketched(&g, 1, nullptr, [](LineSection* ls) {
        ls->slot[1].a = 0.01;
        ls->slot[2].a = 0.25;
    });
    EXPECT_EQ(record.line_widths, (std::vector<int>{2, 5}));
    record.line_widths.clear();
    Sketched(&g, 1, nullptr, [](LineSection* ls) { ls->slot[1].a = 0.2; });  // 20 · 0.2 = 4
    EXPECT_EQ(record.line_widths, (std::vector<int>{4, 5}));
}

TEST_F(WeldGroupSketch, SegmentsJoinPairsOfPoints) {
    // Four used points draw two segments (0-1, 2-3), three draw one.
    WeldGroup g = End_Plate(10);
    Sketched(&g, 1, nullptr, [](LineSection* ls) {
        ls->point_z[1][2] = 50;
        ls->point_z[1][3] = 150;
        ls->point_z[2][2] = 50;
    });
    EXPECT_EQ(record.line_widths.size(), 3u);
}

TEST_F(WeldGroupSketch, WeldListBesideOrBelow) {
    const std::string list_line = cp850("╬tNaht 2: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm\n");
    // 10 mm at 20 mm/cm: r = 0.5 + 1.2 = 1.7 cm, beside the drawing.
    {
        WeldGroup g = End_Plate(10);
        const std::string bytes = Sketched(&g, 1);
        EXPECT_NE(bytes.find(cp850("╬HBerechnungsquerschnitt:")), std::string::npos);
        EXPECT_NE(bytes.find("#LAYOUT RESERVE 6"), std::string::npos) << bytes;
        EXPECT_NE(Text_Lines(bytes).find(list_line), std::string::npos) << Text_Lines(bytes);
        EXPECT_EQ(bytes.find("#LAYOUT YPOS 1 -0.7"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("#LAYOUT YPOS 4 0"), std::string::npos) << bytes;
    }
    // 240 mm at 20 mm/cm: 12 cm wide, r = 13.2 cm: below the drawing.
    {
        WeldGroup g = End_Plate(240);
        const std::string bytes = Sketched(&g, 1);
        EXPECT_NE(bytes.find("#LAYOUT YPOS 1 -0.7"), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("#LAYOUT YPOS 4 0"), std::string::npos) << bytes;
        EXPECT_NE(Text_Lines(bytes).find(list_line), std::string::npos) << Text_Lines(bytes);
    }
}

TEST_F(WeldGroupSketch, RoadsWithoutDrawing) {
    // The section sketch draws nothing: neither the welds nor their list.
    {
        record.scale = 0.001;
        WeldGroup g = End_Plate(10);
        const std::string bytes = Sketched(&g, 1);
        EXPECT_EQ(record.sections, 1);
        EXPECT_TRUE(record.line_widths.empty());
        EXPECT_EQ(bytes.find("Naht 2"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find(cp850("╬HBerechnungsquerschnitt:")), std::string::npos);
    }
    // No drawing layer at all: the same.
    {
        Set_Section_Sketch_Hooks(nullptr);
        WeldGroup g = End_Plate(10);
        const std::string bytes = Sketched(&g, 1);
        EXPECT_EQ(bytes.find("Naht 2"), std::string::npos) << bytes;
    }
    // Detail 0: the drawing and the list without heading and reserved space.
    {
        SectionSketchHooks hooks{};
        hooks.init_section_sketch_params = Record_Params;
        hooks.sketch_section = Record_Section;
        hooks.sketch_line = Record_Line;
        Set_Section_Sketch_Hooks(&hooks);
        record.scale = 20.0;
        WeldGroup g = End_Plate(10);
        const std::string bytes = Sketched(&g, 0);
        EXPECT_EQ(bytes.find("Berechnungsquerschnitt"), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("#LAYOUT RESERVE"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("Naht 2"), std::string::npos) << bytes;
    }
}

// The real drawing layer, through the whole check: the end plate's group
// with its sketch and weld list, and the weld numbers drawn as texts.
TEST_F(WeldGroupSketch, WholeCheckWithTheDrawingLayer) {
    Install_Section_Sketch_Hooks();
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
