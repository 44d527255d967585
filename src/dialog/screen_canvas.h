// The screen canvas: drawing in world coordinates of the caller's own on the
// current window. One module-wide transform maps a world point to pixels:
//   x' = ((x − x0)·cos a + (y − y0)·sin a)·sx
//   y' = ((y − y0)·cos a + (x0 − x)·sin a)·sy
// (a caller that wants y upwards gives a negative sy). The primitives
// transform, round half away from zero and hand the points to the window
// library's pixel primitives, with the canvas's own line width and style.
// On top of them: arrows, labelled axis arrows, dimension lines with their
// length label, and texts placed at world points.
//
// State (for the run, changed only by the setters): the transform (start: no
// offset, no turn, scale 1), the line width (1) and the line style (0).
// Canvas_Reset brings back the start values (for tests). Every text routine
// leaves the window library's current font as it found it.

#ifndef GK_DIALOG_SCREEN_CANVAS_H
#define GK_DIALOG_SCREEN_CANVAS_H

// --- transform and settings ---
void Set_Canvas_Transform(double x0, double y0, double angle, double sx, double sy);
double Canvas_Scale_X();
double Canvas_Scale_Y();
// World to pixel in place, not rounded.
void Canvas_To_Pixel(double* x, double* y);
// As Canvas_To_Pixel with both given; with only x, x·sx; with only y, y·sy.
// Returns the new x (0 without one).
double Canvas_To_Pixel_Safe(double* x, double* y);
void Pixel_To_Canvas(double* x, double* y);
// The unrounded pixel distance of the two world points.
double Canvas_Pixel_Distance(double x1, double y1, double x2, double y2);
void Set_Canvas_Line_Width(int width);
// Also selects the style in the window library (pxSLn).
void Set_Canvas_Line_Style(int style);
int Canvas_Line_Style();
void Canvas_Reset();

// User fill patterns (pxSUFA): dots, a motif, stripes.
void Fill_Pattern_Dots();
void Fill_Pattern_Motif();
void Fill_Pattern_Stripes();

// --- primitives (world coordinates) ---
// A dot as wide as the line width (one pixel for widths below 3).
void Canvas_Dot(double x, double y);
// A line in the line width and style. Widths 2 and 3 with a dashed style are
// drawn as that many one-pixel lines side by side, each with its dash
// pattern started afresh.
void Canvas_Line(double x1, double y1, double x2, double y2);
// A filled band of world width w along the segment; pattern (16 rows) null
// for a solid fill.
void Canvas_Band(double x1, double y1, double x2, double y2, double w, const int* pattern);
void Canvas_Rect_Outline(double x1, double y1, double x2, double y2);
void Canvas_Rect_Outline_Centred(double cx, double cy, double w, double h);
void Canvas_Rect(double x1, double y1, double x2, double y2);
void Canvas_Rect_Centred(double cx, double cy, double w, double h);
// Canvas_Rect in the scheme's background colour; the foreground colour is
// kept.
void Canvas_Rect_Default_Colour(double x1, double y1, double x2, double y2);
// A circle as 72 chords; a disc as a filled 72-gon.
void Canvas_Circle(double cx, double cy, double r);
void Canvas_Disc(double cx, double cy, double r);
void Canvas_Polygon_Outline(int n, const double x[], const double y[]);
void Canvas_Polygon_Fill(int n, const double x[], const double y[]);

// --- annotations ---
// Text width in the font plus 3; a font with the bold bit 0x10000 is
// measured without it and counts 2 more.
int Text_Width_With_Margin(const char* text, int font);
// An arrow from the tail (x1, y1) to the tip; the head is at most as long as
// the arrow and at most as wide as it is long. filled 1: a filled head, else
// two lines.
void Canvas_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
// Two filled axis arrows from (x0, y0), turned by angle, their lengths and
// heads divided by scale, labelled in font 4096 (a null label is skipped).
void Canvas_Axis_Cross(double x0, double y0, const char* label_x, const char* label_y, double length_x,
                       double length_y, double angle, double scale);
void Canvas_Axis_Cross_Ex(double x0, double y0, const char* label_x, const char* label_y, const char* word1,
                          const char* word2, double length_x, double length_y, double angle, double scale);
// A dimension line from p1 to p2 (5 pixels beyond both ends), extension lines
// reaching ext_px pixels to its left, the text centred 10 pixels beside it
// and the raised text after it. mode 0: y1, y2 are pixel ordinates; mode 1:
// x1, x2 are pixel abscissas; other modes: world points. A null or empty
// text is not drawn. Leaves the graphic text settings as it set them.
void Canvas_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char* text,
                           const char* raised, double ext_px);
// The same labelled with the length in metres: below 1 in centimetres
// ("23" and a raised "5" for 0.235), from 1 on in metres with two decimals;
// below 0.01 nothing is drawn.
void Canvas_Dimension_Length(int mode, double x1, double y1, double x2, double y2, double ext_px);
// The label texts of Canvas_Dimension_Length for a length (buffers of at
// least 32 bytes); false when nothing would be drawn.
bool Dimension_Length_Texts(double length, char* text, char* raised);
// Texts at a world point (the left end of the base line), in the font;
// bold in its bold face (the font with bit 0x10000), drawn once. A null
// text draws nothing.
void Canvas_Text(double x, double y, const char* text, int font, int bold);
void Canvas_Text_Font(double x, double y, const char* text, int font);
void Canvas_Text_Bold(double x, double y, const char* text, int font);
// Ends the text at the point.
void Canvas_Text_Right(double x, double y, const char* text, int font);
// The text aligned in the 10 × 10 pixel box around the point: horizontal 0
// left, 4 centred, other right; vertical 1 at the top, 4 centred, other at
// the bottom.
void Canvas_Text_Boxed(double x, double y, const char* text, int font, int horizontal, int vertical);
// The window library's alignment code of Canvas_Text_Boxed.
int Boxed_Text_Code(int horizontal, int vertical);

#endif
