// Printed sketches of sections: graphic command lines of the printed list
// that fill a section's material and trace its outline, scaled into a box of
// an open graphic block (the caller writes the block's header and closes it).
// Four kinds: a section line model (each plate's outline ring), a rolled
// section by name, a flat or round bar from its database record, and the
// regions of the polygon set with their holes.
//
// Placement: with the section's extents, the scale is the smaller of the
// box's ratios to them, and a point (y, z) is written at
// ((y_max - y) s + x1, (z_max - z) s + y1): the largest y lands on x1, the
// largest z on y1; nothing is centred. A section without extent writes
// nothing.

#ifndef GK_SECTION_SECTION_SKETCH_PLOT_H
#define GK_SECTION_SECTION_SKETCH_PLOT_H

#include <cstdio>

struct ProfilDataRecord;
struct SectionLineModel;

// The fill and line colours, line width and colour index of the line-model
// sketches (at start 79 133 162, 0 0 0, 2 and 0).
void Set_Sketch_Plot_Colours(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b, int line_width,
                             int colour_index);
// Back to the start settings (tests).
void Reset_Sketch_Plot_Colours();

// Evaluates the model (it stays the caller's) and draws every line with at
// least two outline points: its ring filled, then its edges, leaving out the
// edges to and from a node point shared with other lines.
void Plot_Line_Model_Sketch(FILE* stream, SectionLineModel* model, double x1, double y1, double x2, double y2);
// The rolled section of the name: through its line model, or as a round bar.
void Plot_Section_Sketch(FILE* stream, const char* name, double x1, double y1, double x2, double y2);
// A flat (F) or round (O) bar from its record, in fixed colours.
void Plot_Bar_Sketch(FILE* stream, const ProfilDataRecord* record, double x1, double y1, double x2, double y2);
// The current polygon set: outer polygons green, holes white.
void Plot_PolySet_Sketch(FILE* stream, double x1, double y1, double x2, double y2);

#endif
