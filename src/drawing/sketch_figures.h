// Figures of the printed drawings: circles drawn as 16-gons, hexagons, holes,
// regular polygons, polygons and rectangles, strips, weld and plate-joint
// triangles, size labels at welds and corners, and slotted holes. They draw
// into the open graphic block with the palette and the line primitive
// (sketch_primitives.h) and never open or close a block.
//
// Arguments follow the primitives: colours are palette entries (negative
// leaves the part out), "list colour" is the number of the list's colour
// command, a negative width switches an outline off where a figure says so.
// The weld, plate-joint and symbol triangles always take the list colour 64.
// A figure below its minimum size writes nothing at all; every figure that
// writes commands of its own brackets them with save and restore.
//
// Angles are radians, clockwise with y up (point_rotation.h), except the
// slot's angle in degrees.

#ifndef GK_DRAWING_SKETCH_FIGURES_H
#define GK_DRAWING_SKETCH_FIGURES_H

// Regular polygons with vertex i at (x + r·sin(2πi/n), y + r·cos(2πi/n)):
// vertex 0 on top, the rest running towards +x. Nothing for r below 0.1.
// Circle polygon and hexagon: filled when fill >= 0; outlined when colour >=
// 0, in the width and colour when width >= 0, else in what is current.
void Sketch_Circle_Polygon(double x, double y, double r, int fill, int list_colour, int width,
                           int colour);
void Sketch_Hexagon(double x, double y, double r, int fill, int list_colour, int width, int colour);
// The circle polygon when r exceeds 0.1.
void Sketch_Hole(double x, double y, double r, int fill, int list_colour, int width, int colour);
// n from 1 to 64 (any other n draws nothing); its edges are stroked when
// width and colour are both >= 0.
void Sketch_Regular_Polygon(double x, double y, double r, int n, int fill, int list_colour,
                            int width, int colour);

// Filled when fill >= 0, edges stroked when width and colour are both >= 0.
void Sketch_Polygon(int n, const double x[], const double y[], int fill, int list_colour,
                    int width, int colour);
// The polygon of the corners (x1, y1), (x1, y2), (x2, y2), (x2, y1).
void Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill, int list_colour,
                      int width, int colour);
// w × h about (cx, cy), turned by the angle; outlined as one closed polyline
// in the current width when width and colour are both >= 0.
void Sketch_Rectangle_Rotated(double cx, double cy, double w, double h, double angle, int fill,
                              int list_colour, int width, int colour);
// The band from (x1, y1) to (x2, y2) of the offset (dx, dy) across.
void Sketch_Strip(double x1, double y1, double x2, double y2, double dx, double dy, int fill,
                  int list_colour, int width, int colour);

// Triangle of the corner (x, y) and the legs s at the angles start and start
// + sweep; edges stroked when width >= 0. Nothing for s below 0.001.
void Sketch_Triangle(double x, double y, double s, double start, double sweep, int fill, int width,
                     int colour);
// The fillet-weld triangle in quadrant 0..3: legs (+x, -y), (-y, -x), (-x,
// +y), (+y, +x); any other orientation draws nothing.
void Sketch_Weld_Triangle_Oriented(double x, double y, double s, int orientation, int fill,
                                   int width, int colour);
// The plate-joint triangle of the legs a and b in orientation 0..3, turned
// about (x, y) by the angle; outlined with width 1.
void Sketch_Joint_Triangle(double x, double y, double a, double b, double angle, int orientation,
                           int fill, int colour);
// The same mark for three given points: filled, list colour 64, its three
// sides stroked with width 1.
void Sketch_Joint_Triangle_Points(const double x[3], const double y[3], int fill, int colour);

// The label of a weld (kind 1, 2 double) or a radius (kind 3) at (x, y): a
// leader, a reference line, "a%.0lf" or "r%.0lf" and the weld symbol, all
// offsets multiples of 0.1·height. Orientation 0..3 (others draw nothing);
// a negative width draws only the text. Nothing for a size below 0.001.
void Sketch_Size_Label(double x, double y, double size, double height, int orientation, int kind,
                       int fill, int width, int colour);
void Sketch_Weld_Size_Label(double x, double y, double a, int orientation, double height, int fill,
                            int width, int colour);
void Sketch_Double_Weld_Size_Label(double x, double y, double a, int orientation, double height,
                                   int fill, int width, int colour);
// Only the text "r%.0lf" at the knee; the two integers are not used.
void Sketch_Radius_Label(double x, double y, double r, int orientation, double height, int unused1,
                         int unused2, int colour);

// Slot of radius r whose half circles have their centres l apart, turned by
// the angle (degrees) about (x, y). Nothing for r below 0.1 or l below
// r - 0.01.
void Sketch_Slotted_Hole(double x, double y, double r, double l, double angle, int fill,
                         int list_colour, int width, int colour);

#endif
