// The screen primitives of the sketches on the input pages and of the
// section drawing on screen: regular polygons and rings, a filled rectangle,
// texts in three fonts, four kinds of arrows, a corner fillet, a dimension
// line and a circular arc, drawn with the window library's pixel calls.
//
// Integer pixels, x to the right, y down. Derived points are truncated
// towards zero unless a primitive says it rounds. A negative colour handle
// or line width leaves out the part it would draw. Every primitive that sets
// a colour puts the caller's foreground colour back, except the dimension
// line, which leaves black; the arrows draw in the current colour. Angles of
// the arrows are radians, those of the arc degrees; a sine or cosine within
// 0.001 of 0, 1 or -1 is taken as exactly that.

#ifndef GK_DRAWING_SCREEN_PRIMITIVES_H
#define GK_DRAWING_SCREEN_PRIMITIVES_H

#include "platform/window/drawing.h"

// Saves the foreground colour on construction and puts it back at the end:
// a figure that draws in colours of its own leaves the caller's colour set.
class KeepForeground {
public:
    KeepForeground() { pxQFgc(&colour_); }
    ~KeepForeground() { pxFgc(colour_); }
    KeepForeground(const KeepForeground&) = delete;
    KeepForeground& operator=(const KeepForeground&) = delete;

private:
    int colour_ = 0;
};

// Most vertices of a regular polygon or ring; more draw nothing.
inline constexpr int kScreenPolygonMaxVertices = 64;

// Vertex 0 at (x + r, y), vertex k at (x + r·cos(2πk/n), y + r·sin(2πk/n)).
// Filled when the fill colour is >= 0, outlined when width and line colour
// are both >= 0. Nothing for n above 64 or below 1.
void Screen_Regular_Polygon(int x, int y, int r, int n, int fill_colour, int line_width,
                            int line_colour);

// The n-gon of the outer radius with the n-gon of the inner radius cut out
// when 0 < inner < outer (or outer < inner < 0); otherwise the outer n-gon.
void Screen_Polygon_Ring(int x, int y, int outer_radius, int inner_radius, int n, int fill_colour,
                         int line_width, int line_colour);

// The rectangle filled in the colour; nothing for a negative colour.
void Screen_Filled_Rectangle(int x1, int y1, int x2, int y2, int colour);

// The text at (x, y) in the font of the mode (1 small, 2 wide, other normal),
// centred on x with centre flag 1; in the colour when it is >= 0.
void Screen_Text(int x, int y, const char* text, int centre, int colour, int font_mode);

// A curved arrow (a moment) of the size about (x, y), its head at the start
// (direction flag 0) or at the end, with an optional label.
void Screen_Arc_Arrow(int x, int y, int size, int direction, const char* text, double angle);

// A straight arrow of the length through (x, y) with its head at one end.
void Screen_Centred_Arrow(int x, int y, int length, int end_flag, const char* text, double angle);

// An axis arrow of the length that starts at (x, y): shaft, head of a third
// of the length and a label 8 pixels beyond the tip.
void Screen_Axis_Arrow(int x, int y, int length, const char* text, double angle);

// An arrow head with its tip at (x, y); the third argument is not used.
void Screen_Arrow_Head(int x, int y, int unused, double angle);

// The area between the right-angled corner (x, y) and the quarter circle of
// radius r touching both corner edges; quadrant 0 to 3 (others nothing).
void Screen_Corner_Fillet(int x, int y, int r, int quadrant, int fill_colour, int line_width);

// A measure line with open dots at both ends and a label placed by the mode
// (0 above, 1 beside, 2 below; others no label). Leaves black current.
void Screen_Dimension_Line(int x1, int y1, int x2, int y2, const char* text, int label_mode);

// Most points of an arc: one full circle every 11.25 degrees.
inline constexpr int kScreenArcPoints = 33;

// An arc of points every 11.25 degrees on the circle of radius r about
// (x, y), angle 0 at (x - r, y) and 90 degrees at (x, y + r), filled as a
// chord area and outlined without the chord. Nothing for a sweep below
// 0.001; a sweep beyond one full turn draws the full circle once.
void Screen_Arc(int x, int y, int r, double start, double sweep, int fill_colour, int line_colour,
                int line_width);

// The snapped sine and cosine of the screen figures.
double Screen_Snapped(double v);

#endif
