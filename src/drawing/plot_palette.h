// The plot palette of the printed drawings: a fixed table of 30 RGB colours
// (entries 0 to 20 defined, the rest marked undefined with -1), the colour
// variables that name the entries the drawings use, and four colour numbers
// of the printed list's own colour command that the drawings pair with a
// palette colour when they fill an area.
//
// Every printed drawing calls Init_Plot_Palette before it draws, so each one
// starts from the same colours whatever an earlier drawing changed. Before
// the first call the table and every variable are 0 (every entry black).

#ifndef GK_DRAWING_PLOT_PALETTE_H
#define GK_DRAWING_PLOT_PALETTE_H

constexpr int kPlotColourCount = 30;

// One entry: r, g, b from 0 to 255; undefined when (r | g | b) is negative.
struct PlotColourEntry {
    int r, g, b;
};

struct PlotColourTable {
    PlotColourEntry entry[kPlotColourCount];
};

// The palette itself (read only; Init_Plot_Palette fills it).
const PlotColourTable* Plot_Colour_Table();

// Entry numbers of the palette that the drawings pass as colours.
extern int Plot_Line_Colour;          // black: lines, outlines, labels
extern int Plot_Aux_Colour;           // grey: thin lines, weld marks, bolts
extern int Plot_Hole_Fill_Colour;     // white: holes and rectangles of the report drawings
extern int Plot_Hole_Outline_Colour;  // black: their outline
extern int Plot_Red;
extern int Plot_Light_Blue;
extern int Plot_Blue;
extern int Plot_Green;
extern int Plot_Brown;
extern int Plot_Light_Grey;
extern int Plot_Slate;
extern int Plot_Pale_Grey;

// Colour numbers of the list's colour command (VuzGraf_SetColour), not
// palette entries.
extern int Plot_Fill_Code_1;
extern int Plot_Fill_Code_2;
extern int Plot_Fill_Code_3;
extern int Plot_Fill_Code_4;

// Sets the table and every variable above to their starting values.
void Init_Plot_Palette();

// Back to the state before the first Init_Plot_Palette: everything 0 (tests).
void Reset_Plot_Palette();

// Selects entry n as the RGB colour of the open graphic block; an entry
// outside 0..29 (a negative n included) or an undefined one selects nothing.
void Set_Sketch_Colour(int n);

// The entry's r, g, b; 0 when it is defined, 1 (outputs 0) when n lies
// outside 0..29 or the entry is undefined. Null outputs are skipped.
int Get_Plot_Colour(int n, int* r, int* g, int* b);

// The fill and outline colours of holes, until the next Init_Plot_Palette.
void Set_Hole_Sketch_Colours(int fill, int outline);

#endif
