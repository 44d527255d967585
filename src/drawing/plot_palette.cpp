// The plot palette and its colour variables; see plot_palette.h.

#include "drawing/plot_palette.h"

#include "listout/graphic_block.h"

namespace {

PlotColourTable palette{};

constexpr PlotColourEntry kDefinedColours[] = {
    {0, 0, 0},        // 0 black
    {255, 255, 255},  // 1 white
    {110, 110, 110},  // 2 grey
    {255, 100, 100},  // 3 light red
    {255, 50, 50},    // 4 red
    {125, 125, 255},  // 5 light blue
    {30, 30, 255},    // 6 blue
    {30, 30, 150},    // 7 dark blue
    {100, 255, 100},  // 8 light green
    {0, 98, 0},       // 9 dark green
    {30, 150, 30},    // 10 green
    {255, 255, 100},  // 11 light yellow
    {255, 255, 50},   // 12 yellow
    {128, 64, 0},     // 13 brown
    {128, 128, 0},    // 14 olive
    {224, 224, 224},  // 15 light grey
    {72, 69, 126},    // 16 slate blue
    {233, 233, 233},  // 17 pale grey
    {250, 250, 250},  // 18 near white
    {165, 75, 165},   // 19 purple
    {171, 12, 36},    // 20 dark red
};
constexpr int kDefinedCount = sizeof kDefinedColours / sizeof kDefinedColours[0];

// The entry of n, or null when n (taken as unsigned) lies beyond the table
// or the entry is undefined.
const PlotColourEntry* Defined_Entry(int n) {
    if (static_cast<unsigned>(n) >= static_cast<unsigned>(kPlotColourCount)) return nullptr;
    const PlotColourEntry& e = palette.entry[n];
    if ((e.r | e.g | e.b) < 0) return nullptr;
    return &e;
}

}  // namespace

int Plot_Line_Colour = 0;
int Plot_Aux_Colour = 0;
int Plot_Hole_Fill_Colour = 0;
int Plot_Hole_Outline_Colour = 0;
int Plot_Red = 0;
int Plot_Light_Blue = 0;
int Plot_Blue = 0;
int Plot_Green = 0;
int Plot_Brown = 0;
int Plot_Light_Grey = 0;
int Plot_Slate = 0;
int Plot_Pale_Grey = 0;
int Plot_Fill_Code_1 = 0;
int Plot_Fill_Code_2 = 0;
int Plot_Fill_Code_3 = 0;
int Plot_Fill_Code_4 = 0;

const PlotColourTable* Plot_Colour_Table() { return &palette; }

void Init_Plot_Palette() {
    for (int i = 0; i < kPlotColourCount; ++i) {
        palette.entry[i] = i < kDefinedCount ? kDefinedColours[i] : PlotColourEntry{-1, -1, -1};
    }
    Plot_Line_Colour = 0;
    Plot_Aux_Colour = 2;
    Plot_Hole_Fill_Colour = 1;
    Plot_Hole_Outline_Colour = 0;
    Plot_Red = 4;
    Plot_Light_Blue = 5;
    Plot_Blue = 6;
    Plot_Green = 10;
    Plot_Brown = 13;
    Plot_Light_Grey = 15;
    Plot_Slate = 16;
    Plot_Pale_Grey = 17;
    Plot_Fill_Code_1 = 34;
    Plot_Fill_Code_2 = 43;
    Plot_Fill_Code_3 = 26;
    Plot_Fill_Code_4 = 59;
}

void Reset_Plot_Palette() {
    palette = PlotColourTable{};
    Plot_Line_Colour = Plot_Aux_Colour = Plot_Hole_Fill_Colour = Plot_Hole_Outline_Colour = 0;
    Plot_Red = Plot_Light_Blue = Plot_Blue = Plot_Green = Plot_Brown = 0;
    Plot_Light_Grey = Plot_Slate = Plot_Pale_Grey = 0;
    Plot_Fill_Code_1 = Plot_Fill_Code_2 = Plot_Fill_Code_3 = Plot_Fill_Code_4 = 0;
}

void Set_Sketch_Colour(int n) {
    const PlotColourEntry* e = Defined_Entry(n);
    if (e != nullptr) VuzGraf_SetRGB(e->r, e->g, e->b);
}

int Get_Plot_Colour(int n, int* r, int* g, int* b) {
    if (r) *r = 0;
    if (g) *g = 0;
    if (b) *b = 0;
    const PlotColourEntry* e = Defined_Entry(n);
    if (e == nullptr) return 1;
    if (r) *r = e->r;
    if (g) *g = e->g;
    if (b) *b = e->b;
    return 0;
}

void Set_Hole_Sketch_Colours(int fill, int outline) {
    Plot_Hole_Fill_Colour = fill;
    Plot_Hole_Outline_Colour = outline;
}
