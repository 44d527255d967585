// The figures of the screen sketches, twins of the printed figures
// (sketch_figures.h, bolt_sketch.h) in integer pixels: point rotations,
// lines, polygons and rectangles, circle polygons, hexagons and holes,
// weld and plate-joint triangles, bolts from the side and along their axis,
// and slotted holes.
//
// Pixels, x to the right, y down; a positive angle turns counter-clockwise
// on screen (radians, the slot's angle in degrees). A length times a cosine
// or sine and every turned coordinate is rounded with Round_Int; fractions
// of lengths are integer divisions. A negative colour or width leaves out
// the part it would draw. Every figure that sets a colour puts the caller's
// foreground colour back when it ends. A polygon of fewer than one point
// draws nothing.

#ifndef GK_DRAWING_SCREEN_FIGURES_H
#define GK_DRAWING_SCREEN_FIGURES_H

// The points turned about (cx, cy): x' = R(cx + dx·c + dy·s), y' = R(cy -
// dx·s + dy·c), with the cosine and sine of rule A (point_rotation.h).
// Nothing for n below 1.
void Screen_Rotate_Points(int cx, int cy, int x[], int y[], int n, double angle);
void Screen_Rotate_Four_Points(int cx, int cy, int x[], int y[], double angle);
void Screen_Rotate_Point(int cx, int cy, int* x, int* y, double angle);

// A line in the colour and width; nothing when either is negative.
void Screen_Line(int x1, int y1, int x2, int y2, int colour, int width);

// Filled when fill >= 0, its closed outline stroked when width and colour
// are both >= 0.
void Screen_Polygon(int n, const int x[], const int y[], int fill, int width, int colour);
void Screen_Four_Point_Figure(const int x[4], const int y[4], int fill, int width, int colour);
void Screen_Six_Point_Figure(const int x[6], const int y[6], int fill, int width, int colour);
void Screen_Eight_Point_Figure(const int x[8], const int y[8], int fill, int colour);

// The rectangle of the corners (x1, y1), (x2, y2): filled, then outlined.
void Screen_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int colour);
// w × h about (cx, cy), turned by the angle.
void Screen_Rectangle_Rotated(int cx, int cy, int w, int h, double angle, int fill, int width, int colour);
// The band from (x1, y1) to (x2, y2) of the offset (dx, dy) across.
void Screen_Strip(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int colour);

// The 16-gon and the hexagon of radius r, vertex i at (x + R(r·sin(2πi/n)),
// y + R(r·cos(2πi/n))), vertex 0 below the centre. Nothing for r below 1.
void Screen_Circle_Polygon(int x, int y, int r, int fill, int width, int colour);
void Screen_Hexagon(int x, int y, int r, int fill, int width, int colour);
// The circle polygon for r above 0.
void Screen_Hole(int x, int y, int r, int fill, int width, int colour);

// The triangle of the corner (x, y) and the legs s at the angles start and
// start + sweep; no minimum size.
void Screen_Triangle(int x, int y, int s, double start, double sweep, int fill, int width, int colour);
// The fillet-weld triangle in quadrant 0..3 (start 0, π/2, π, 3π/2, sweep
// π/2); other orientations draw nothing.
void Screen_Weld_Triangle_Oriented(int x, int y, int s, int orientation, int fill, int width, int colour);
// The plate-joint triangle (x, y), (x - a, y + b) and (x, y + b) (flag 0)
// or (x - a, y) (other flags), turned about (x, y); filled and outlined with
// width 1, the colours passed on untested.
void Screen_Joint_Triangle(int x, int y, int a, int b, double angle, int flag, int fill, int colour);

// Head or nut of length a + b + c and width D (chamfers b at the far end, c
// at the near end), horizontal from x towards +x or vertical from y towards
// -y (orientations 1 and 3); outlined in the colour when the colour flag is
// >= 0, else in the fill colour.
void Screen_Hex_Prism(int x, int y, int a, int b, int c, int D, int orientation, int fill, int colour_flag,
                      int colour);
// The shank end of diameter D and length L with its chamfer of 3D/20.
void Screen_Bolt_End(int x, int y, int D, int L, int orientation, int fill, int colour_flag, int colour);
// The bolt through the plates whose outer faces on its axis are (x1, y1) and
// (x2, y2): r shank radius, e half the head width, k head height, m nut
// height, w1 and w2 the washers under head and nut, R half the washer width;
// orientation 0 to 3 as the printed bolt (others draw nothing).
void Screen_Bolt_Side_View(int x1, int y1, int x2, int y2, int r, int e, int k, int m, int w1, int w2, int R,
                           int orientation, int fill, int colour_flag, int colour);
// The bolt of orientation 0 with its head side at (x, y) and its nut side at
// (x - L, y), turned about (x, y) by the angle; its head and nut are the
// vertical prism turned by angle + 3π/2.
void Screen_Bolt_Side_View_Rotated(int x, int y, int L, int r, int e, int k, int m, int w1, int w2, int R,
                                   double angle, int fill, int colour_flag, int colour);
void Screen_Hex_Prism_Rotated(int x, int y, int a, int b, int c, int D, double angle, int fill, int colour_flag,
                              int colour);
// The bolt seen along its axis: A shank radius (dashed), B hexagon corner
// radius, C washer radius.
void Screen_Bolt_Axial_View(int x, int y, int A, int B, int C, int fill, int colour);
void Screen_Bolt_Axial_Outline(int x, int y, int A, int B, int C, int width, int colour);

// The slot of radius r whose half circles lie l apart, turned by the angle
// (degrees) about (x, y). Nothing for r below 1 or l below r.
void Screen_Slotted_Hole(int x, int y, int r, int l, double angle, int fill, int width, int colour);

#endif
