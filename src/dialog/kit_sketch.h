// Sketches in the widget kit's current area: a transform from the caller's
// sketch coordinates (any unit, y downwards as on the screen) to area pixels,
// the line, outline and box items that go through it, labelled widgets on a
// sketch background, and the figures built of those items (circles, arcs,
// outlines, filled discs and polygons, dimension lines).
//
// The transform, with scale s, angle a and origin (ox, oy):
//     u = s·x - ox,  v = s·y - oy
//     X = u·cos a + v·sin a,  Y = -u·sin a + v·cos a
// The default (origin 0, angle 0, scale 1) maps sketch points one to one onto
// area pixels. Pixels are rounded half away from zero. Lines are drawn in the
// kit text colour, boxes and filled figures in the kit fill colour. Without a
// current area nothing is added.
//
// The filled polygon is drawn from one polygon buffer of the module: a page
// shows one filled polygon at a time, a second call replaces the points of
// the first.

#ifndef GK_DIALOG_KIT_SKETCH_H
#define GK_DIALOG_KIT_SKETCH_H

void Set_Sketch_Transform(double origin_x, double origin_y, double angle, double scale);
double Sketch_Scale();
void Sketch_To_Area(double* x, double* y);
void Area_To_Sketch(double* x, double* y);
// The distance in area pixels between two sketch points.
double Sketch_Distance(double x1, double y1, double x2, double y2);
// Lines of Sketch_Line_Item, Sketch_Rect_Outline and Sketch_Closed_Polyline
// are added only while the flag is 1 (the start).
void Set_Sketch_Lines_Visible(int flag);
int Sketch_Lines_Visible();

void Sketch_Line_Item(double x1, double y1, double x2, double y2);
// Four lines around an axis-parallel sketch rectangle: top, right, bottom, left.
void Sketch_Rect_Outline(double x1, double y1, double x2, double y2);
// A filled rectangle between the two transformed corners.
void Sketch_Box(double x1, double y1, double x2, double y2);

// The text with a line 3 pixels under it from x - 2 to x + width + 2; returns
// the text's kit width + 4.
int Add_Underlined_Label_to_Kit_Area(int x, int y, const char* text, int* enabled);
// The text on a box from (x - 3, y + 5) to (x + width + 3, y - 12) in the fill
// colour; returns the text's kit width + 6.
int Add_Boxed_Text_to_Kit_Area(int x, int y, const char* text, int* enabled);
// A check box bound to *value with its text at x + 20. State 1 enabled, -1
// read-only (the text is added once more as a text item so that it does not
// show grey), any other value disabled in grey. Bold while the value is set
// (and the state not 0). On the cream page background (255, 251, 240) a white
// 10 × 10 box lies behind the mark. Returns 13 for an empty text, else the
// text's kit width + 20, and makes (x, y - 13, x + width, y + 5) the last
// widget.
int Add_Check_Item_Framed(int x, int y, const char* text, int* value, int* state);

// The draw callback of the filled polygon's owner-drawn box: fills the
// polygon buffer moved by (x1, y1) in the kit fill colour, then a line from
// (x1, y1) to (x2, y2) in the same colour.
void Draw_Sketch_Polygon(int x1, int y1, int x2, int y2, void* user_data);

// Figures. Circles and arcs are chords of 5°.
void Sketch_Circle_Item(double cx, double cy, double r);                   // 72 chords
// From a1 towards a2 (radians): chords between the 5° points below a2 and a
// last chord to the point at a2; at most one full turn; nothing unless a2 > a1.
void Sketch_Arc(double cx, double cy, double r, double a1, double a2);
void Sketch_Closed_Polyline(int n, const double* x, const double* y);
// Rectangles whose union approximates the disc: 16, 32 or 65 of them for
// r < 10, r < 100 and larger radii.
void Sketch_Filled_Circle(double cx, double cy, double r);
void Sketch_Filled_Polygon(int n, const double* x, const double* y);
// A dimension line from (x1, y1) to (x2, y2), overrunning both ends by 5
// pixels, and an extension line at each end from 5 pixels before the line to
// length pixels beyond it. Mode 3: both points are area points; 1: x1 and x2
// are area coordinates; 0: y1 and y2 are; any other mode: sketch points.
void Sketch_Dimension_Lines(int mode, double x1, double y1, double x2, double y2, double length);

// The sketch state back to its start (for tests).
void Reset_Kit_Sketch();

#endif
