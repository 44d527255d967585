// The scaled drawing of the typified connection: the list graphic block and
// the screen picture.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "platform/window/screen.h"
#include "support/list_capture.h"
#include "support/recording_screen.h"
#include "typcon_fixture.h"
#include "typified/typcon_messages.h"
#include "typified/typcon_scaled_drawing.h"

namespace {

class TypConScaledDrawing : public TypConTest {
protected:
    TypConScaledDrawing() {
        TypCon_Reset_Messages();
        TypCon_Reset_Scaled_Drawing();
        std::memset(&rec, 0, sizeof rec);
        std::memset(&bolt, 0, sizeof bolt);
        bolt.D = 20;
        bolt.HoleClearance = 2;
    }
    ~TypConScaledDrawing() override {
        TypCon_Module().TypConPlotStream = nullptr;
        TypCon_Reset_Messages();
        TypCon_Reset_Scaled_Drawing();
    }
    static void Section(TypConSection* s, double h, double b, double tf, double tw, double r) {
        s->Present = 1;
        s->Kind = 3;
        s->H = h, s->B = b, s->Tf = tf, s->Tw = tw, s->R = r;
    }
    // Angle cleats on both sides of an IPE-like main beam (h 400, b 180,
    // t_f 13.5, t_w 8.6, r 21), beams 300 high, 50 below its top, the
    // left one notched (kind 1, 30 deep, 60 long); angles 90 × 90 × 10,
    // 160 long, the left from y 80 + 10, the right from 50 + 30; two M20
    // rows from the right angle's top, 40 + 50 + 30 = 120.
    void Angle_Cleats() {
        rec.Type = 0;
        rec.SideMode = 3;
        Section(&rec.MainBeam, 400, 180, 13.5, 8.6, 21);
        for (TypConSection* s : {&rec.LeftBeam, &rec.RightBeam}) Section(s, 300, 150, 10.7, 7.1, 15);
        for (TypConElement* e : {&rec.LeftElement, &rec.RightElement}) {
            e->Present = 1;
            e->Kind = 2;
            e->LegA = 90, e->LegB = 90, e->AngleT = 10, e->PlateH = 160;
        }
        for (TypConNotch* n : {&rec.LeftNotch, &rec.RightNotch}) n->Gap = 10, n->TopDist = 50, n->Overhang = 30;
        rec.LeftNotch.Type = 1;
        rec.LeftNotch.Depth = 30;
        rec.LeftNotch.Length = 60;
        rec.LeftNotch.Overhang = 10;
        rec.LayoutFlag = 2;
        rec.RowsVert = 2;
        rec.EdgeVert = 40;
        rec.PitchVert = 80;
    }
    TypConRecord rec;
    TypConBolt bolt;
};

TEST_F(TypConScaledDrawing, ListBlockOfAFlatGeometry) {
    // Extents 500 × 150: main beam h 150, b 100 (left −50); the right beam
    // 0 … 150 high with its far end at 5 + 245 + 200 = 450. 150/500 = 0.3 ≤
    // 6/17: 17 cm wide, 150·17/500 = 5.1 cm high, 17·5.1·1710 = 148257;
    // margin 0.7·500/17 = 20.588235.
    rec.Type = 2;
    rec.SideMode = 2;
    Section(&rec.MainBeam, 150, 100, 10, 10, 0);
    Section(&rec.RightBeam, 150, 80, 10, 6, 0);
    rec.RightNotch.Gap = 245;
    ListCapture cap;
    TypCon_Module().TypConPlotStream = cap.stream();
    TypCon_Scaled_Drawing(&rec, &bolt, 0, 0, 0, 0);
    const std::string want = std::string("#SETFLAGS\n 4295\n\n\n#SHOWGRAFIC\n1 0 0\n") +
                             cp850(" Maßstäbliche Darstellung\n") +
                             "0 0 0\n"
                             "148257\n"
                             "-70.588235 470.588235 170.588235 -20.588235\n"
                             // main beam: label at (−b/2, −0.2·(10 + 0)), no name
                             "2 -50.000000 -2.000000 \xAE\xAF\n"
                             "20 41\n 21 1\n 4 3\n18 20\n"
                             " -50.00 0.00\n -50.00 10.00\n -5.00 10.00\n -5.00 10.00\n -5.00 10.00\n"
                             " -5.00 140.00\n -5.00 140.00\n -5.00 140.00\n -50.00 140.00\n -50.00 150.00\n"
                             " 50.00 150.00\n 50.00 140.00\n 5.00 140.00\n 5.00 140.00\n 5.00 140.00\n"
                             " 5.00 10.00\n 5.00 10.00\n 5.00 10.00\n 50.00 10.00\n 50.00 0.00\n"
                             // right beam: label at its end x_E = 250 (inside the picture)
                             "2 250.000000 -5.000000 \xAE\xAF\n"
                             "20 59\n18 4\n 450.00 0.00\n 250.00 0.00\n 250.00 150.00\n 450.00 150.00\n"
                             "20 11\n18 4\n 450.00 0.00\n 250.00 0.00\n 250.00 10.00\n 450.00 10.00\n"
                             "18 4\n 450.00 140.00\n 250.00 140.00\n 250.00 150.00\n 450.00 150.00\n"
                             "-1\n\n";
    EXPECT_EQ(cap.bytes(), want);
    // s 245 > 40: the drawing is still made, the geometry is not ok
    EXPECT_EQ(TypCon_Messages().codes[0], 601);
    EXPECT_EQ(rec.Reserved, 0);
}

TEST_F(TypConScaledDrawing, TallGeometryIsSixCentimetresHigh) {
    // Main beam alone with h 400, b 100: 400/100 > 6/17: 6 cm high, 1.5 cm
    // wide, 6·1.5·1710 = 15390; margin 0.7·100/1.5 = 46.666667.
    rec.Type = 0;
    rec.SideMode = 1;
    Section(&rec.MainBeam, 400, 100, 10, 10, 0);
    rec.LeftBeam.Kind = 2;  // unknown: the left side drops out
    ListCapture cap;
    TypCon_Module().TypConPlotStream = cap.stream();
    TypCon_Scaled_Drawing(&rec, &bolt, 0, 0, 0, 0);
    const std::string bytes = cap.bytes();
    EXPECT_NE(bytes.find("0 0 0\n15390\n-96.666667 96.666667 446.666667 -46.666667\n"), std::string::npos);
    EXPECT_EQ(TypCon_Messages().codes[0], 3);
}

TEST_F(TypConScaledDrawing, NothingAfterAMainBeamMessage) {
    rec.Type = 0;
    Section(&rec.MainBeam, 20, 100, 10, 10, 0);  // 2·t_f = h
    ListCapture cap;
    TypCon_Module().TypConPlotStream = cap.stream();
    TypCon_Scaled_Drawing(&rec, &bolt, 0, 0, 0, 0);
    EXPECT_EQ(cap.bytes(), "");
    EXPECT_EQ(TypCon_Messages().codes[0], 2);
}

TEST_F(TypConScaledDrawing, ListBoltsAndLabels) {
    Angle_Cleats();
    rec.LeftElement.Kind = 1;
    std::strcpy(rec.LeftElement.Name, "L90x10");
    ListCapture cap;
    TypCon_Module().TypConPlotStream = cap.stream();
    TypCon_Scaled_Drawing(&rec, &bolt, 0, 0, 0, 0);
    const std::string bytes = cap.bytes();
    // The left angle's label at (1.5·far edge, y_B + 1.5·(10.7 + 10.7)) =
    // (1.5·(−94.3), 350 + 32.1)
    EXPECT_NE(bytes.find("2 -141.450000 382.100000 \xAE" "L90x10\xAF\n"), std::string::npos);
    // The left beam, notched with a drilled corner: 12 points.
    EXPECT_NE(bytes.find("20 59\n18 12\n"), std::string::npos);
    EXPECT_EQ(rec.Reserved, 1);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "-1\n\n");
    if (const char* dir = std::getenv("GK_SHOT_DIR")) {
        FILE* f = std::fopen((std::string(dir) + "/SCALED.VUZ").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The ordinate of the first fin-plate bolt drawn from above: the centre of
// the first symbol of kind 2, whose second point lies half a symbol (0.5 ·
// 1.3 · d) above it.
double First_Head_From_Above(const std::string& bytes, double d) {
    const size_t at = bytes.find(" 4 2\n20 43\n18 6\n");
    if (at == std::string::npos) return -1.0;
    const size_t second = bytes.find('\n', at + 16) + 1;
    double u = 0, v = 0;
    if (std::sscanf(bytes.c_str() + second, " %lf %lf", &u, &v) != 2) return -1.0;
    return v + 0.5 * 1.3 * d;
}

// A fin plate's beam counts as unnotched: its rows stand below the reference
// beam's top and overhang, never below a stored notch, whichever side is the
// reference, as in the geometry checks.
TEST_F(TypConScaledDrawing, FinPlateRowsIgnoreAStoredNotch) {
    rec.Type = 3;
    rec.SideMode = 3;
    Section(&rec.MainBeam, 400, 180, 13.5, 8.6, 21);
    for (TypConSection* s : {&rec.LeftBeam, &rec.RightBeam}) Section(s, 300, 150, 10.7, 7.1, 15);
    TypConElement& e = rec.RightElement;
    e.Present = 1;
    e.PlateB = 120, e.PlateH = 200, e.PlateT = 10;
    e.BoltsHor = 1, e.EdgeHor = 60, e.PitchHor = 60;
    rec.RowsVert = 2;
    rec.EdgeVert = 40;
    rec.PitchVert = 70;
    for (TypConNotch* n : {&rec.LeftNotch, &rec.RightNotch}) {
        n->Type = 1, n->Depth = 25, n->Length = 60, n->Gap = 10, n->TopDist = 50, n->Overhang = 30;
    }
    rec.LeftNotch.TopDist = 60;
    struct Case { int layout; double want_y; };
    const Case cases[] = {
        {0, 40.0},             // e1
        {1, 40.0 + 60 + 30},   // e1 + h_o + ü of the left beam, not + 25
        {2, 40.0 + 50 + 30},   // e1 + h_o + ü of the right beam, not + 25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        rec.LayoutFlag = c.layout;
        ListCapture cap;
        TypCon_Module().TypConPlotStream = cap.stream();
        TypCon_Scaled_Drawing(&rec, &bolt, 0, 0, 0, 0);
        EXPECT_NEAR(First_Head_From_Above(cap.bytes(), bolt.D), c.want_y, 0.006);
        TypCon_Module().TypConPlotStream = nullptr;
    }
}

TEST_F(TypConScaledDrawing, BoltSpritesOnTheScreen) {
    EXPECT_EQ(TypCon_Bolt_Sprite_Row(10), 169);  // 24·10 − 71
    EXPECT_EQ(TypCon_Bolt_Sprite_Row(3), 1);
    EXPECT_EQ(TypCon_Bolt_Sprite_Row(21), 433);

    Angle_Cleats();
    RecordingScreen screen;
    TypCon_Set_Message_Button_Id(-1);
    // The screen exists before the first call draws (as after the program's
    // start), so the background is painted in its colour.
    Screen_Surface();
    TypCon_Scaled_Drawing(&rec, &bolt, 100, 100, 900, 700);
    // Extents: left −(4.3 + 10 + 60 + 200) … no: the far end is the notch end
    // − 200 = −274.3; right 4.3 + 10 + 200 = 214.3 vs the angle 94.3 + 200 =
    // 294.3; top 0, bottom 400. Scale min((600 − 120)/400, (800 − 160)/568.6)
    // = min(1.2, 1.1256) = 1.1256 px/mm; 1.5·20·1.1256 = 33.8 → 21 pixels.
    EXPECT_EQ(Screen_Pixel(150, 150), 0xEBF5E1);  // the background (235, 245, 225)
    const auto bitmaps = screen.Of("pxDrawPartialTransparentDIB");
    ASSERT_EQ(bitmaps.size(), 4u);  // two rows of a head and a nut
    EXPECT_EQ(bitmaps[0].text, "screws.bmp");
    EXPECT_EQ(bitmaps[0].args[0], 1);    // head
    EXPECT_EQ(bitmaps[0].args[1], 433);  // 24·21 − 71
    EXPECT_EQ(bitmaps[1].args[0], 16);   // nut
    EXPECT_EQ(bitmaps[0].args[6] - bitmaps[0].args[4], 13);
    EXPECT_EQ(bitmaps[1].args[6] - bitmaps[1].args[4], 21);
    if (const char* dir = std::getenv("GK_SHOT_DIR"))
        cairo_surface_write_to_png(Screen_Surface(), (std::string(dir) + "/typcon_scaled.png").c_str());

    // A small rectangle: margins 20 and 30; scale min((300 − 40)/400,
    // (400 − 60)/568.6) = min(0.65, 0.598) = 0.598; 1.5·20·0.598 = 17.9 → 17.
    screen.Clear();
    TypCon_Scaled_Drawing(&rec, &bolt, 0, 0, 400, 300);
    EXPECT_EQ(screen.Of("pxDrawPartialTransparentDIB")[0].args[1], 24 * 17 - 71);
}

}  // namespace
