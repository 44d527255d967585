// Screen sketches of sections on the recording screen: the placement and the
// sketch scale it leaves, the rulers in front of the picture, the joints of a
// line model, the bars, sections by name, and one picture to look at.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"
#include "platform/window/ruler.h"
#include "platform/window/screen.h"
#include "section/parametric_line_models.h"
#include "section/profil_data.h"
#include "section/section_line_model.h"
#include "section_screen/section_sketch_screen.h"
#include "section/section_text.h"
#include "section/sketch_scale.h"
#include "section/line_model_fixture.h"
#include "section/section_fixture.h"
#include "support/recording_screen.h"

namespace {

class ScreenSketch : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Reset_All();
    }
    void TearDown() override {
        Reset_All();
        SectionTest::TearDown();
    }
    static void Reset_All() {
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
        Reset_Sketch_Scale();
        Reset_Lineal();
        Reset_Sketch_Screen_Colours();
    }
    static void Rulers_Off() { Set_Sketch_Screen_Colours(kSketchDefaultColour, 0, 0, 0, 0); }
};

template <typename Draw>
std::vector<std::string> Lines_Of(Draw draw) {
    RecordingScreen screen;
    draw();
    return screen.Lines();
}

bool Is_Ruler_Call(const std::string& line) { return line.rfind("Set_Lineal_", 0) == 0 || line == "Draw_Lineal()"; }

int Fill_Default() { return Nearest_RGB_Color(129, 157, 186); }

}  // namespace

// A flat bar V0 = 100 down, V1 = 10 across in (0,0)-(200,200):
// s = min(200/10, 200/100) = 2; a point (X, Y) at ((10 - X) 2, Y 2): a strip
// 20 pixels wide and 200 high at the left edge.
TEST_F(ScreenSketch, AFlatBarIsAStripAtTheLeftEdge) {
    Rulers_Off();
    const ProfilDataRecord flat = Bar('F', 100, 10);
    const std::vector<std::string> want = {
        "pxFgc(" + std::to_string(Fill_Default()) + ")",
        "pxFill(4,20:0,20:200,0:200,0:0)",
        "pxFgc(0)",
        "pxLine(20,0,20,200)",
        "pxLine(20,200,0,200)",
        "pxLine(0,200,0,0)",
        "pxLine(0,0,20,0)",
    };
    EXPECT_EQ(Lines_Of([&] { Draw_Bar_Sketch(&flat, 0, 0, 200, 200); }), want);

    // The sketch scale: y_max = 10 lands on x1, z_min = 0 on y1; back from
    // the column 50: 10 - (50 - 30)/2 = 0, from the row 240: (240 - 40)/2 = 100.
    Draw_Bar_Sketch(&flat, 30, 40, 230, 240);
    EXPECT_EQ(Sketch_To_Pixel_Y(10.0), 30);
    EXPECT_EQ(Sketch_To_Pixel_X(0.0), 40);
    EXPECT_EQ(Sketch_To_Pixel_Y(0.0), 50);
    EXPECT_DOUBLE_EQ(Pixel_Y_To_Sketch(50), 0.0);
    EXPECT_DOUBLE_EQ(Pixel_X_To_Sketch(240), 100.0);
}

// A round bar of V0 = 20 in (0,0)-(100,100): s = 5, r = 10, reference y r and
// z -r; point i at ((10 - 10 cos 6°i) 5, (10 sin 6°i + 10) 5): point 0 at
// (0, 50), point 15 (90°) at (50, 100), point 45 (270°) at (50, 0).
TEST_F(ScreenSketch, ARoundBarHasSixtyPoints) {
    Rulers_Off();
    const ProfilDataRecord round = Bar('O', 20, 0);
    RecordingScreen screen;
    Draw_Bar_Sketch(&round, 0, 0, 100, 100);
    ASSERT_EQ(screen.Count("pxFill"), 1);
    const Points p = screen.Of("pxFill").at(0).points;
    ASSERT_EQ(p.size(), 60u);
    EXPECT_EQ(p[0], std::make_pair(0, 50));
    EXPECT_EQ(p[15], std::make_pair(50, 100));
    EXPECT_EQ(p[45], std::make_pair(50, 0));
    EXPECT_EQ(screen.Count("pxLine"), 60);  // every edge, the closing one too
    EXPECT_EQ(screen.Of("pxLine").back().args, (std::vector<int>{p[59].first, p[59].second, 0, 50}));
}

// Rulers on: the five ruler calls come first, with the viewport 20 pixels
// around the picture, then the ruler's own drawing, then the very same
// picture as with the rulers off.
TEST_F(ScreenSketch, RulersComeInFrontOfTheSamePicture) {
    const ProfilDataRecord flat = Bar('F', 100, 10), round = Bar('O', 20, 0);
    Model plate(Build_I_Line_Model(30, 20, 10, 2, 1, 1));
    struct Case {
        const char* what;
        std::function<void()> draw;
        const char* viewport;
    };
    const Case cases[] = {
        // R = 10·2 + 0 = 20, B = 100·2 + 0 = 200
        {"flat bar", [&] { Draw_Bar_Sketch(&flat, 0, 0, 200, 200); }, "Set_Lineal_Viewport(17,-20,-20,40,220)"},
        // R = 20·5 + 10 = 110, B = 20·5 + 20 = 120
        {"round bar", [&] { Draw_Bar_Sketch(&round, 10, 20, 110, 200); }, "Set_Lineal_Viewport(17,-10,0,130,140)"},
        // y -0 .. 20 (the flange), z 0 .. 30: s = min(100/20, 300/30) = 5,
        // R = 20·5 + 50 = 150, B = 30·5 + 50 = 200
        {"line model", [&] { Draw_Line_Model(plate.m, 50, 50, 150, 350); }, "Set_Lineal_Viewport(17,30,30,170,220)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rulers_Off();
        const std::vector<std::string> off = Lines_Of(c.draw);
        ASSERT_FALSE(off.empty());
        for (const std::string& line : off) EXPECT_FALSE(Is_Ruler_Call(line)) << line;

        Reset_Sketch_Screen_Colours();
        const std::vector<std::string> on = Lines_Of(c.draw);
        ASSERT_GT(on.size(), off.size() + 5);
        const std::vector<std::string> head(on.begin(), on.begin() + 5);
        const std::string colours = "Set_Lineal_Color(" + std::to_string(Nearest_RGB_Color(237, 228, 203)) + "," +
                                    std::to_string(Nearest_RGB_Color(168, 137, 57)) + ",4)";
        EXPECT_EQ(head, (std::vector<std::string>{"Set_Lineal_Type(15)", colours, c.viewport,
                                                  "Set_Lineal_Transform()", "Draw_Lineal()"}));
        EXPECT_EQ(std::vector<std::string>(on.end() - static_cast<long>(off.size()), on.end()), off);
        const LinealSettings& s = Lineal_Settings();
        EXPECT_EQ(s.to_column, &Sketch_To_Pixel_Y);
        EXPECT_EQ(s.to_row, &Sketch_To_Pixel_X);
        EXPECT_EQ(s.from_column, &Pixel_Y_To_Sketch);
        EXPECT_EQ(s.from_row, &Pixel_X_To_Sketch);
    }
}

// Set colours are used as given; 0x40000000 stands for each default, and
// rulers_on 0 switches the rulers off.
TEST_F(ScreenSketch, TheColoursAndTheirDefaults) {
    const ProfilDataRecord flat = Bar('F', 10, 10);
    Set_Sketch_Screen_Colours(5, 6, 1, 7, 8);
    RecordingScreen screen;
    Draw_Bar_Sketch(&flat, 0, 0, 100, 100);
    EXPECT_EQ(screen.Lines()[1], "Set_Lineal_Color(7,8,4)");
    EXPECT_EQ(screen.Of("pxFill")[0].colour, 5);
    EXPECT_EQ(screen.Of("pxLine").back().colour, 6);

    screen.Clear();
    Set_Sketch_Screen_Colours(kSketchDefaultColour, kSketchDefaultColour, 0, kSketchDefaultColour,
                              kSketchDefaultColour);
    Draw_Bar_Sketch(&flat, 0, 0, 100, 100);
    for (const std::string& line : screen.Lines()) EXPECT_FALSE(Is_Ruler_Call(line)) << line;
    EXPECT_EQ(screen.Of("pxFill")[0].colour, Fill_Default());
    EXPECT_EQ(screen.Of("pxLine").back().colour, BLACK_CI);
    int left = -1;
    pxQFgc(&left);
    EXPECT_EQ(left, BLACK_CI);  // the drawing colour stays at the line colour

    screen.Clear();
    Set_Sketch_Screen_Colours(kSketchDefaultColour, kSketchDefaultColour, 1, kSketchDefaultColour,
                              kSketchDefaultColour);
    Draw_Bar_Sketch(&flat, 0, 0, 100, 100);
    EXPECT_EQ(screen.Lines()[1], "Set_Lineal_Color(" + std::to_string(Nearest_RGB_Color(237, 228, 203)) + "," +
                                     std::to_string(Nearest_RGB_Color(168, 137, 57)) + ",4)");
}

// An L of two plates of t = 1 meeting at node 1 (0, 10), whose use count is
// 2: the ring edges to and from that node point are not traced, those at the
// free ends are. In (10,20)-(110,120): y -0.5 .. 10, z 0 .. 10.5 (the plate
// from (0, 10) to (10, 10) reaches 0.5 below), s = 100/10.5; the sketch scale
// takes y_max to x1 and z_min to y1.
TEST_F(ScreenSketch, ALineModelLeavesOutItsJointEdges) {
    Rulers_Off();
    SectionLineModel* m = Create_Section_Line_Model(3, 2);
    Model l(m);
    Set_Line_Model_Node(m, 0, 0, 0), Set_Line_Model_Node(m, 1, 0, 10), Set_Line_Model_Node(m, 2, 10, 10);
    Set_Line_Model_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_Line_Model_Line(m, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    RecordingScreen screen;
    Draw_Line_Model_Sketch(m, 10, 20, 110, 120);
    ASSERT_EQ(m->nodes[1]->use_count, 2);
    EXPECT_EQ(Sketch_To_Pixel_Y(m->y_max), 10);
    EXPECT_EQ(Sketch_To_Pixel_X(m->z_min), 20);
    EXPECT_DOUBLE_EQ(m->z_max, 10.5);

    ASSERT_EQ(screen.Count("pxFill"), 2);
    const int n0 = m->lines[0]->outline_count, n1 = m->lines[1]->outline_count;
    EXPECT_EQ(static_cast<int>(screen.Of("pxFill")[0].points.size()), n0);
    EXPECT_EQ(static_cast<int>(screen.Of("pxFill")[1].points.size()), n1);
    EXPECT_EQ(screen.Count("pxLine"), n0 + n1 - 4);  // two edges at the joint per line
    // Node 1 at ((10 - 0) s + 10, (10 - 0) s + 20) = (105.238, 115.238) -> (105, 115).
    for (const PxCall& line : screen.Of("pxLine")) {
        EXPECT_FALSE(line.args[0] == 105 && line.args[1] == 115) << line.line;
        EXPECT_FALSE(line.args[2] == 105 && line.args[3] == 115) << line.line;
    }
    EXPECT_EQ(screen.Of("pxFill")[0].points[0].first, Sketch_To_Pixel_Y(m->lines[0]->outline_y[0]));
    EXPECT_EQ(screen.Of("pxFill")[0].points[0].second, Sketch_To_Pixel_X(m->lines[0]->outline_z[0]));
}

// Missing input draws nothing at all, rulers on or off.
TEST_F(ScreenSketch, MissingInputDrawsNothing) {
    Model flat(Create_Section_Line_Model(2, 1));
    Set_Line_Model_Line(flat.m, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);  // both nodes at (0, 0), t 0
    Model plate(Build_I_Line_Model(30, 20, 10, 2, 1, 1));
    const ProfilDataRecord none[] = {Bar('F', 0, 10), Bar('F', 10, -1), Bar('O', 0, 0), Bar('U', 10, 10)};
    const std::vector<std::function<void()>> draws = {
        [] { Draw_Line_Model(nullptr, 0, 0, 100, 100); },
        [] { Draw_Line_Model_Sketch(nullptr, 0, 0, 100, 100); },
        [&] { Draw_Line_Model(flat.m, 0, 0, 100, 100); },
        [&] { Draw_Line_Model(plate.m, 100, 0, 0, 100); },  // a rectangle without room
        [&] { for (const ProfilDataRecord& r : none) Draw_Bar_Sketch(&r, 0, 0, 100, 100); },
        [] { Draw_Bar_Sketch(nullptr, 0, 0, 100, 100); },
        [] { Draw_Section_Sketch("NOSUCH", 0, 0, 100, 100); },
        [] { Draw_Section_Sketch(nullptr, 0, 0, 100, 100); },
    };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_TRUE(Lines_Of(draws[i]).empty()) << "case " << i;
    }
}

namespace {

// One record of the profile database as its producer writes it, with the
// name bytes not rotated (count 0): shape index (D 0, F 8, O 9), name and
// the fields from 9 on.
void Add_Record(std::ofstream& out, int shape_index, const std::string& name, std::vector<float> fields) {
    unsigned char raw[kProfilDataRecordSize] = {};
    raw[0] = static_cast<unsigned char>(shape_index << 4);
    raw[1] = static_cast<unsigned char>(name.size());
    std::memcpy(raw + 5, name.data(), name.size());
    fields.resize(kProfilDataValueCount, 0.0f);
    for (int i = 0; i < kProfilDataValueCount; ++i) Section_Put_F32(raw + 44 + 4 * i, fields[i]);
    out.write(reinterpret_cast<char*>(raw), sizeof raw);
}

class SectionByName : public ScreenSketch {
protected:
    void SetUp() override {
        ScreenSketch::SetUp();
        std::ofstream out((folder_ / "ProfilData.bin").string(), std::ios::binary);
        std::vector<float> ipe(27, 0.0f);  // h, b, t_w, t_f of an IPE 300 (cm), r at field 35
        ipe[0] = 30.0f, ipe[1] = 15.0f, ipe[2] = 0.71f, ipe[3] = 1.07f, ipe[35 - 9] = 1.5f;
        Add_Record(out, 8, "FL100X10", {1.0f, 10.0f});
        Add_Record(out, 0, "IPE300", ipe);
        Add_Record(out, 9, "RD20", {2.0f});
        out.close();
        setenv("DATA", folder_.c_str(), 1);
    }
};

}  // namespace

// A rolled section by name is drawn through its line model (a flat bar has
// one), a round bar as the bar; a name not in the database draws nothing.
TEST_F(SectionByName, DrawsTheLineModelOrTheRoundBar) {
    const ProfilDataRecord* ipe = Find_ProfilData_Section("IPE300");
    const ProfilDataRecord* flat = Find_ProfilData_Section("FL100X10");
    const ProfilDataRecord* round = Find_ProfilData_Section("rd20");
    ASSERT_TRUE(ipe && flat && round);
    for (const ProfilDataRecord* r : {ipe, flat}) {
        Model m(Build_Section_Line_Model(r));
        ASSERT_NE(m.m, nullptr);
        const std::vector<std::string> want = Lines_Of([&] { Draw_Line_Model_Sketch(m.m, 20, 20, 220, 420); });
        EXPECT_EQ(Lines_Of([&] { Draw_Section_Sketch(r->name, 20, 20, 220, 420); }), want) << r->name;
    }
    const std::vector<std::string> bar = Lines_Of([&] { Draw_Bar_Sketch(round, 20, 20, 220, 420); });
    EXPECT_EQ(Lines_Of([&] { Draw_Section_Sketch("RD20", 20, 20, 220, 420); }), bar);
    RecordingScreen screen;
    Draw_Section_Sketch("RD20", 20, 20, 220, 420);
    EXPECT_EQ(screen.Of("pxFill")[0].points.size(), 60u);
    EXPECT_EQ(Lines_Of([] { Draw_Section_Sketch("IPE330", 20, 20, 220, 420); }), std::vector<std::string>{});
}

// The picture to look at: an IPE 300 with rulers on a white screen (written
// as section_sketch_screen.png into the test's temporary folder). The web's
// middle shows the fill colour, the ruler band its first colour, a tick of
// the top ruler its second.
TEST_F(SectionByName, AnISectionWithRulers) {
    RecordingScreen screen;
    Draw_Section_Sketch("IPE300", 60, 60, 460, 560);
    // h = 30, b = 15: s = min(400/15, 500/30) = 16.667; the web's axis
    // y = 7.5 at column (15 - 7.5) s + 60 = 185, z = 15 at row 15 s + 60 = 310.
    long red = 0;
    int r = 0, g = 0, b = 0;
    Colour_Of_Index(Fill_Default(), &r, &g, &b);
    red = (static_cast<long>(r) << 16) | (g << 8) | b;
    EXPECT_EQ(Screen_Pixel(185, 310), red);
    EXPECT_EQ(Screen_Pixel(40, 300), 0xEDE4CBL);  // the left band (237, 228, 203)
    EXPECT_GT(screen.Count("pxText") + screen.Count("pxBTxt"), 6);
    const std::string png = ::testing::TempDir() + "section_sketch_screen.png";
    ASSERT_EQ(Screen_Write_PNG(png.c_str()), 0);
    std::printf("picture: %s\n", png.c_str());
}
