// Screen sketches of sections: a cross-section drawn into a pixel rectangle
// with the window library's primitives, its material filled and its outline
// traced, and optionally rulers of section coordinates along its top and left
// edges. Three kinds: a section line model (each plate's outline ring), a
// rolled section by name, and a flat or round bar from its database record.
//
// Placement: with the section's extents, the scale s (pixels per unit) is the
// smaller of the rectangle's ratios to them, and a point (y, z) is drawn at
// the column (y_max - y) s + x1 and the row (z - z_min) s + y1: y grows to the
// left, z downwards, the largest y lands on x1 and the smallest z on y1;
// nothing is centred. A sketch writes this placement into the sketch scale
// (sketch_scale.h) before it draws, so that Sketch_To_Pixel_Y takes a section
// y to its column, Sketch_To_Pixel_X a section z to its row, and
// Pixel_Y_To_Sketch and Pixel_X_To_Sketch lead back; the rulers read them.
// A section without extent, or a rectangle without room, draws nothing.

#ifndef GK_SECTION_SCREEN_SECTION_SKETCH_SCREEN_H
#define GK_SECTION_SCREEN_SECTION_SKETCH_SCREEN_H

struct ProfilDataRecord;
struct SectionLineModel;

// A colour argument of Set_Sketch_Screen_Colours that stands for its default.
constexpr int kSketchDefaultColour = 0x40000000;

// The fill and line colours (palette indices), the rulers switch and the two
// ruler colours (band, ticks). Defaults, also at start: fill (129, 157, 186),
// line black, rulers on, rulers (237, 228, 203) and (168, 137, 57).
void Set_Sketch_Screen_Colours(int fill, int line, int rulers_on, int ruler_1, int ruler_2);
// Back to the start settings (tests).
void Reset_Sketch_Screen_Colours();

// Evaluates the model (it stays the caller's) and draws every line with at
// least two outline points: its ring filled, then its edges, leaving out the
// edges to and from a node point shared with other lines. The drawing colour
// is left at the line colour.
void Draw_Line_Model_Sketch(SectionLineModel* model, int x1, int y1, int x2, int y2);
// The same; a missing model draws nothing.
void Draw_Line_Model(SectionLineModel* model, int x1, int y1, int x2, int y2);
// The rolled section of the name: through its line model, or as a round bar;
// a name not found draws nothing.
void Draw_Section_Sketch(const char* name, int x1, int y1, int x2, int y2);
// A flat (F) or round (O) bar from its record (V0, V1 its first two values):
// the flat bar V1 across and V0 down, the round bar of diameter V0 as 60
// points.
void Draw_Bar_Sketch(const ProfilDataRecord* record, int x1, int y1, int x2, int y2);

#endif
