// The plot palette: its table and colour variables, and selecting an entry
// as the block's RGB colour.

#include <gtest/gtest.h>

#include "drawing/plot_palette.h"
#include "sketch_capture.h"

namespace {

using PlotPalette = SketchTest;

TEST_F(PlotPalette, BeforeTheFirstInitEverythingIsZero) {
    Reset_Plot_Palette();
    const PlotColourTable* t = Plot_Colour_Table();
    for (int i = 0; i < kPlotColourCount; ++i) {
        EXPECT_EQ(t->entry[i].r | t->entry[i].g | t->entry[i].b, 0) << i;
    }
    EXPECT_EQ(Plot_Aux_Colour, 0);
    EXPECT_EQ(Plot_Fill_Code_1, 0);
}

TEST_F(PlotPalette, InitSetsTheTableAndTheVariables) {
    const PlotColourTable* t = Plot_Colour_Table();
    struct Case { int n, r, g, b; };
    const Case defined[] = {{0, 0, 0, 0},      {1, 255, 255, 255}, {2, 110, 110, 110}, {6, 30, 30, 255},
                            {10, 30, 150, 30}, {13, 128, 64, 0},   {19, 165, 75, 165}, {20, 171, 12, 36}};
    for (const Case& c : defined) {
        EXPECT_EQ(t->entry[c.n].r, c.r) << c.n;
        EXPECT_EQ(t->entry[c.n].g, c.g) << c.n;
        EXPECT_EQ(t->entry[c.n].b, c.b) << c.n;
    }
    for (int i = 21; i < kPlotColourCount; ++i) {
        EXPECT_EQ(t->entry[i].r, -1) << i;
        EXPECT_EQ(t->entry[i].g, -1) << i;
        EXPECT_EQ(t->entry[i].b, -1) << i;
    }
    const int variables[] = {Plot_Line_Colour, Plot_Aux_Colour, Plot_Hole_Fill_Colour, Plot_Hole_Outline_Colour,
                             Plot_Red,         Plot_Light_Blue, Plot_Blue,             Plot_Green,
                             Plot_Brown,       Plot_Light_Grey, Plot_Slate,            Plot_Pale_Grey,
                             Plot_Fill_Code_1, Plot_Fill_Code_2, Plot_Fill_Code_3,     Plot_Fill_Code_4};
    const int want[] = {0, 2, 1, 0, 4, 5, 6, 10, 13, 15, 16, 17, 34, 43, 26, 59};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(variables[i], want[i]) << i;
}

TEST_F(PlotPalette, HoleColoursLastUntilTheNextInit) {
    Set_Hole_Sketch_Colours(3, 7);
    EXPECT_EQ(Plot_Hole_Fill_Colour, 3);
    EXPECT_EQ(Plot_Hole_Outline_Colour, 7);
    Init_Plot_Palette();
    EXPECT_EQ(Plot_Hole_Fill_Colour, 1);
    EXPECT_EQ(Plot_Hole_Outline_Colour, 0);
}

TEST_F(PlotPalette, SelectingAnEntryWritesItsRgbInColourModeOnly) {
    Open_Block(1);
    struct Case { int n; const char* want; };
    const Case cases[] = {{19, "50 165 75 165\n"}, {0, "50 0 0 0\n"}, {-1, ""}, {25, ""}, {30, ""}, {1000, ""}};
    for (const Case& c : cases) {
        Set_Sketch_Colour(c.n);
        EXPECT_EQ(Drawn(), c.want) << c.n;
    }
    VuzGraf_SetColourMode(0);
    Set_Sketch_Colour(19);
    EXPECT_EQ(Drawn(), "");
}

TEST_F(PlotPalette, GetPlotColourReportsUnusableEntries) {
    int r = 9, g = 9, b = 9;
    EXPECT_EQ(Get_Plot_Colour(16, &r, &g, &b), 0);
    EXPECT_EQ(r, 72);
    EXPECT_EQ(g, 69);
    EXPECT_EQ(b, 126);
    for (int n : {21, 29, 30, -1}) {
        r = g = b = 9;
        EXPECT_EQ(Get_Plot_Colour(n, &r, &g, &b), 1) << n;
        EXPECT_EQ(r | g | b, 0) << n;
    }
    EXPECT_EQ(Get_Plot_Colour(4, nullptr, nullptr, nullptr), 0);
}

}  // namespace
