// Reinforcing-bar arithmetic against hand-worked values, its guarded edges,
// and the bar-area sheet on the headless screen.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/cp850.h"
#include "dialog/pixel_drawing.h"
#include "material/rebar.h"
#include "material_forms/bar_area_sheet.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

TEST(Rebar, CountsAndAreas) {
    // ceil(0.00123·4/π/0.000144) = ceil(10.876) = 11
    EXPECT_EQ(Bar_Count_For_Area(0.00123, 0.012), 11);
    EXPECT_EQ(Bar_Count_For_Area(10, 2), 4);
    EXPECT_EQ(Bar_Count_For_Area(0.1, 0.02), 319);
    // 3·π/4·0.0004 = 0.00094248 → 0.000942
    EXPECT_DOUBLE_EQ(Bars_Area(3, 0.020), 0.000942);
    EXPECT_DOUBLE_EQ(Bars_Area(4, 0.016), 0.000804);
    EXPECT_DOUBLE_EQ(Bars_Area(2, 0.012), 0.000226);
    EXPECT_NEAR(Bar_Area_At_Spacing_Down(0.15, 1), 5.235, 1e-12);  // 5.2359… cut to 0.005
    EXPECT_DOUBLE_EQ(Bar_Area_At_Spacing(0.15, 0.01), 0.000524);   // 0.00052360
    EXPECT_EQ(Bar_Area_At_Spacing(0.0, 0.01), 0.0);
    EXPECT_NEAR(Bundles_Area(2, 3, 0.02), 2 * 3 * 0.7853981633974483 * 0.0004, 1e-15);
    EXPECT_EQ(Bundles_Area(-1, 2, 0.02), 0.0);
    // 2 bars, twice: the first diameter with 4·π/4·d² ≥ 0.001 is 20 mm (0.001257).
    EXPECT_EQ(Diameter_Index_For_Area(0.001, 2, 2), 6);
    EXPECT_EQ(Diameter_Index_For_Area(1.0, 2, 2), -1);
    // (A − A0)/(|n|·π/4·d²) = 0.001/(2·0.000314) = 3.18 → 4
    EXPECT_EQ(Bar_Sets_For_Area(0.0015, 0.02, -2, 0.0005), 2);
    EXPECT_EQ(Bar_Sets_For_Area(0.0015, 0.02, 0, 0.0005), 0);
}

TEST(Rebar, DiametersSpacingsAndFits) {
    struct Case {
        double d, smaller;
    } cases[] = {{0.030, 0.028}, {0.028, 0.025}, {0.05, 0.032}, {0.006, -1.0}, {0.007, 0.006}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Smaller_Bar_Diameter(c.d), c.smaller) << c.d;
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 2, 0.02), 0.06);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, -1, 0.02), 0.06);
    EXPECT_EQ(Bar_Count_For_Length(2.0, 0.3), 7);  // trunc(7.67)
    EXPECT_EQ(Bar_Count_For_Length(1.0, 0.15), 7);
    EXPECT_EQ(Bar_Count_For_Length(0.1, 0.15), 2);
    EXPECT_EQ(Bar_Spaces_In_Width(0.5, 0.04, 0.025, 0.016), 9);  // trunc(0.404/0.041)
    EXPECT_EQ(Bar_Spaces_In_Width(0.30, 0.03, 0.03, 0.02), 4);
    EXPECT_EQ(Bar_Spaces_In_Width(0.08, 0.03, 0.03, 0.02), 0);
    EXPECT_NEAR(Bar_Spacing_On_Circle(6, 0.1), 0.1, 1e-15);
    EXPECT_EQ(Bar_Spacing_On_Length(1, 5.0), kNoBarSpacing);
    EXPECT_DOUBLE_EQ(Bar_Spacing_On_Length(5, 2.0), 0.5);
    EXPECT_EQ(Bar_Count_On_Circle(0.15, 0.3), 12);  // π/asin 0.25 = 12.43
    EXPECT_EQ(Bar_Count_On_Circle(0.1, 0.2), 12);
}

TEST(Rebar, TheSearchForCountAndDiameterEndsOnEveryInput) {
    int n = 0, i = 0;
    // 0.001 m² from 2 bars of 10 to 16 mm: 2·16 mm = 0.000402, 3 → 0.000603,
    // 4·16 → 0.000804, 5·16 → 0.001005 (5·14 = 0.000770 short).
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 2, 5, 1, &n, &i), 5);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(i, 5);
    struct Case {
        const char* what;
        double A;
        int from, to, m;
    } refused[] = {
        {"m 0", 0.001, 2, 5, 0},
        {"negative m", 0.001, 2, 5, -1},
        {"infinite area", INFINITY, 2, 5, 1},
        {"not a number", NAN, 2, 5, 1},
        {"indices reversed", 0.001, 5, 2, 1},
        {"index past the table", 0.001, 2, 10, 1},
        {"negative index", 0.001, -1, 5, 1},
        {"an area no int count reaches", 1e300, 0, 9, 1},
    };
    for (const Case& c : refused) {
        n = i = 7;
        EXPECT_EQ(Find_Bar_Count_And_Diameter(c.A, 1, c.from, c.to, c.m, &n, &i), 0) << c.what;
        EXPECT_EQ(n, -1) << c.what;
        EXPECT_EQ(i, -1) << c.what;
    }
}

// Keeps a picture of the screen once the sheet has drawn its sum.
class SheetPicture : public RecordingScreen {
public:
    void Text(int x, int y, const char* text, int length) override {
        RecordingScreen::Text(x, y, text, length);
        if (std::string(text, length) == cp850(" 13.35 cm²") && !taken_) {
            taken_ = true;
            Screen_Write_PNG((::testing::TempDir() + "bar_area_sheet.png").c_str());
        }
    }

private:
    bool taken_ = false;
};

TEST(Rebar, TheSheetShowsEachAreaAndTheSum) {
    Reset_Bar_Area_Sheet();
    Input_Reset();
    SheetPicture screen;
    // 3 × 20 mm: 0.000942 → 9.42 cm²; 5 × 10 mm: 0.000393 → 3.93 cm²; 13.35 cm².
    Set_Bar_Area_Sheet_Count(6, 3);
    Set_Bar_Area_Sheet_Count(2, 5);
    // The sheet stands about the screen's centre; "übernehmen" at (left + 179, top + 302).
    const int left = NPIXEL_X() / 2 - 109, top = NPIXEL_Y() / 2 - 165;
    Post_Click(left + 179 + 10, top + 302 + 8);
    EXPECT_NEAR(Bar_Area_Sheet(), 0.001335, 1e-12);
    std::string texts;
    for (const PxCall& c : screen.Of("pxText")) texts += c.text + "|";
    EXPECT_NE(texts.find(cp850("  9.42 cm²|")), std::string::npos) << texts;
    EXPECT_NE(texts.find(cp850("  3.93 cm²|")), std::string::npos);
    EXPECT_NE(texts.find(cp850(" 13.35 cm²|")), std::string::npos);
    EXPECT_NE(texts.find(cp850("  0.00 cm²|")), std::string::npos);

    // Cancelled: -1; the counts stay as edited.
    Post_Key(KEY_ESC);
    EXPECT_EQ(Bar_Area_Sheet(), -1.0);
    Post_Click(left + 179 + 10, top + 302 + 8);
    EXPECT_NEAR(Bar_Area_Sheet(), 0.001335, 1e-12);
    Reset_Bar_Area_Sheet();
}

TEST(PixelDrawing, BarsAndTextsKeepTheColourTheyFound) {
    RecordingScreen screen;
    pxFgc(3);
    Draw_Bar_Px(100, 50, 2.5);  // (99, 53, 100 + trunc(20), 40)
    Draw_Bar_Px(20, 30, 4.9);   // 20 + trunc(39.2) = 59
    Draw_Text_Font_Px(5, 17, "abc", 0, 1);
    const auto rects = screen.Of("pxRect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{99, 53, 120, 40}));
    EXPECT_EQ(rects[1].args, (std::vector<int>{19, 33, 59, 20}));
    int colour = -1;
    pxQFgc(&colour);
    EXPECT_EQ(colour, 3);
    ASSERT_EQ(screen.Of("pxText").size(), 1u);
    EXPECT_EQ(screen.Of("pxText")[0].colour, BLACK_CI);
}

}  // namespace
