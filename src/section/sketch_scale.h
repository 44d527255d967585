// The scale of a section sketch on screen and two outline helpers: the
// conversion between sketch coordinates and screen pixels (the sketch's
// vertical axis points up, the screen's down), and a point-in-outline test
// on a linked outline.
//
// The scale is module state that a sketch sets before it draws; until then
// it is 1 pixel per unit with the sketch's origin at pixel (0, 0).

#ifndef GK_SECTION_SKETCH_SCALE_H
#define GK_SECTION_SKETCH_SCALE_H

// One point of a linked outline: the chain of next links from its first
// point, closed back to that point (or ended by a null link).
struct OutlinePoint {
    double y = 0.0;
    double z = 0.0;
    double arc = 0.0;  // arc value of the edge to the next point
    OutlinePoint* prev = nullptr;
    OutlinePoint* next = nullptr;
};

// Pixels per sketch unit, the sketch coordinates shown at the left and top
// edges, and the pixel position (x0, y0) of that corner.
void Set_Sketch_Scale(float scale, float left, float top, int x0, int y0);
// Back to scale 1 at (0, 0) (tests).
void Reset_Sketch_Scale();

// (v - left)·scale + x0 and (top - v)·scale + y0, rounded to the nearest
// integer.
int Sketch_To_Pixel_X(double v);
int Sketch_To_Pixel_Y(double v);
// Back: (p - x0)/scale + left and top - (p - y0)/scale; with a scale of 0
// the edge value itself.
double Pixel_X_To_Sketch(int p);
double Pixel_Y_To_Sketch(int p);

// 1 when (y, z) lies inside the closed outline from first, 0 when it lies
// outside, within a thousandth of a unit of a vertex, or there is no
// outline. The test counts crossings of the edges with a level half a grid
// step of 1/1000 above the point, so the level never passes a vertex.
int Point_In_Outline(const OutlinePoint* first, double y, double z);

#endif
