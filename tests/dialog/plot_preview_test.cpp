// The plan preview from a plot file: a plan written by the plot-file writer
// drawn into a rectangle, checked pixel by pixel where its lines, its filled
// area and its circle must fall, and the preview of the whole screen taking
// the plot file when no bitmap of the plan exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "dialog/plot_preview.h"
#include "dialog/screen_helpers.h"
#include "dialog_fixture.h"
#include "listout/plot_file.h"
#include "platform/window/drawing.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::TempFolder;

// A plan of the rectangle (10, 20)-(60, 40) at 1:200: a red line at y 22
// from x 12 to 58, a green solid square (20, 25)-(30, 35), a blue circle
// about (45, 30) of radius 5, a text.
bool Write_Plan(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    Mirastel_ResetState();
    Mirastel_OpenColour(f, 10, 20, 60, 40, 0.5, 0.0, "%s", "Vorschau");
    Mirastel_SetPen(14);  // colour 2: (255, 0, 0)
    Mirastel_Line(12, 22, 58, 22);
    Mirastel_SetFilling(11);  // solid in pen 21, colour 3: (68, 255, 0)
    Mirastel_SetPen(21);
    Mirastel_AreaHead(0);
    const double x[4] = {20, 30, 30, 20}, y[4] = {25, 25, 35, 35};
    Mirastel_Contour(4, x, y, 1, 1);
    Mirastel_SetPen(7);  // colour 1: (0, 0, 194)
    Mirastel_CircleContour(45, 30, 5);
    Mirastel_SetFont(4);
    Mirastel_Text("Achse A", 1, 12, 24, kPlotAngleZero, 0);
    Mirastel_Close();
    Mirastel_ResetState();
    return true;
}

constexpr long kRed = 0xFF0000, kGreen = 0x44FF00, kBlue = 0x0000C2;

class PlotPreview : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(Write_Plan(folder.file("plan.rpc")));
    }
    void Fill(long rgb) {
        pxFgc(Nearest_RGB_Color((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
        pxRect(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    }
    TempFolder folder;
};

TEST_F(PlotPreview, ThePlanIsFittedIntoTheRectangleWithItsPensAndFillings) {
    // The frame 50 × 20 into (100, 100)-(350, 200), 250 × 100: scale
    // min(250 / 50, 100 / 20) = 5, the frame's centre (35, 30) on (225, 150);
    // x → 225 + 5 (x - 35), y → 150 - 5 (y - 30).
    Fill(0xFFFFFF);
    ASSERT_EQ(Draw_Plot_File(folder.file("plan.rpc").c_str(), 100, 100, 350, 200, 1.0), 0);
    Screen_Write_PNG((::testing::TempDir() + "plot_preview.png").c_str());
    struct Case { const char* what; int x, y; long rgb; };
    const Case cases[] = {
        // y 22 → 190; x 12 → 110, 58 → 340.
        {"the red line's middle", 225, 190, kRed},
        {"the red line's left end", 110, 190, kRed},
        {"left of the line's start", 108, 190, 0xFFFFFF},
        // The square: x 150 to 200, y 125 to 175.
        {"inside the green square", 175, 150, kGreen},
        {"the square's corner", 150, 175, kGreen},
        {"beside the square", 210, 150, 0xFFFFFF},
        // The circle about (275, 150) of radius 25: its top and left points.
        {"the circle's top", 275, 125, kBlue},
        {"the circle's left", 250, 150, kBlue},
        {"inside the circle", 275, 150, 0xFFFFFF},
        {"outside the rectangle", 90, 150, 0xFFFFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(Screen_Pixel(c.x, c.y), c.rgb) << c.what;
}

TEST_F(PlotPreview, ZoomEnlargesAboutTheCentreAndNothingFallsOutsideTheRectangle) {
    // Zoom 2: scale 10; the square (20..30, 25..35) → x 75..175, y 100..200;
    // the part left of x 100 lies outside the rectangle and is not drawn.
    Fill(0xFFFFFF);
    ASSERT_EQ(Draw_Plot_File(folder.file("plan.rpc").c_str(), 100, 100, 350, 200, 2.0), 0);
    EXPECT_EQ(Screen_Pixel(150, 150), kGreen);
    EXPECT_EQ(Screen_Pixel(99, 150), 0xFFFFFF);
    EXPECT_EQ(Screen_Pixel(101, 150), kGreen);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0) << "the caller's clip rectangle is back";
    EXPECT_EQ(x2, NPIXEL_X() - 1);
}

TEST_F(PlotPreview, AFileThatCannotBeReadDrawsNothing) {
    Fill(0xFFFFFF);
    EXPECT_EQ(Draw_Plot_File(folder.file("none.rpc").c_str(), 100, 100, 350, 200, 1.0), 1);
    ASSERT_TRUE(folder.write("bad.rpc", "tumo-Mirastel (1.0)A\nVorschau\n25 10\n*TABLES\n*EOT\n*ENTITIES\n-line @1\n"));
    EXPECT_EQ(Draw_Plot_File(folder.file("bad.rpc").c_str(), 100, 100, 350, 200, 1.0), 1);
    for (int x = 100; x <= 350; x += 10)
        for (int y = 100; y <= 200; y += 10) ASSERT_EQ(Screen_Pixel(x, y), 0xFFFFFF) << x << "," << y;
}

TEST_F(PlotPreview, ThePreviewTakesThePlotFileWhenThePlanHasNoBitmap) {
    // The preview (5, 40)-(X - 6, Y - 6): scale min((X - 11) / 50, (Y - 46) /
    // 20), centre ((X - 1) / 2, (Y + 34) / 2); the square's middle (25, 30)
    // lies 10 drawing units left of the frame's centre (35, 30).
    const int X = NPIXEL_X(), Y = NPIXEL_Y();
    const double scale = std::min((X - 11) / 50.0, (Y - 46) / 20.0);
    const int mx = static_cast<int>(std::lround((X - 1) / 2.0 - 10 * scale));
    const int my = static_cast<int>(std::lround((Y + 34) / 2.0));
    EnvironmentOverride data("KSV_PRIVATE_DATAPATH", folder.path().c_str());
    Show_Plan_Preview("PLAN", 1.0, 0.0);
    EXPECT_EQ(Screen_Pixel(mx, my), kGreen) << "found by its name in any letter case";
    EXPECT_EQ(Screen_Pixel(X - 20, Y - 30), 0xEBF5E1) << "the preview's background (235, 245, 225)";
    Screen_Write_PNG((::testing::TempDir() + "plan_preview_screen.png").c_str());
    Fill(0xFFFFFF);
    Show_Plan_Preview("OTHER", 1.0, 0.0);
    EXPECT_EQ(Screen_Pixel(mx, my), 0xEBF5E1) << "no file of that name: the background only";
}

}  // namespace
