// Bolts in the printed drawings: seen from the side (shank, washers, head,
// nut and the shank end beyond the nut) and along their axis (washer circle,
// hexagon, dashed shank circle), with the head or nut prism and the shank end
// they are built from.
//
// Colour flag: lines are drawn in Plot_Line_Colour when it is >= 0 and in
// the fill colour otherwise; the washers take Plot_Brown when it is >= 0.
// Orientation 1 and 3 lay the bolt vertical, every other value horizontal
// (the side view draws only orientations 0 to 3).

#ifndef GK_DRAWING_BOLT_SKETCH_H
#define GK_DRAWING_BOLT_SKETCH_H

// Head or nut of length a + b + c and width D, with the chamfers b (far end)
// and c (near end): horizontal from x towards +x, vertical from y towards -y.
void Sketch_Hex_Prism(double x, double y, double a, double b, double c, double D, int orientation,
                      int fill, int list_colour, int colour_flag);

// The shank end of diameter D and length L with a 45° chamfer of 0.15·D; a
// positive L runs vertical towards +y and horizontal towards -x.
void Sketch_Bolt_End(double x, double y, double D, double L, int orientation, int fill,
                     int list_colour, int colour_flag);

// The bolt through the plate package whose outer faces on the bolt axis are
// (x1, y1) and (x2, y2): r shank radius, e half the width of head and nut, k
// head height, m nut height, w1 and w2 the washer thicknesses under head and
// nut, R half the washer width. Orientation 0: head at (x1, y1) towards +x,
// nut at (x2, y2) towards -x (x1 > x2); 1: head towards -y at y1, nut towards
// +y (y1 < y2); 2 and 3 the same with head and nut exchanged.
void Sketch_Bolt_Side_View(double x1, double y1, double x2, double y2, double r, double e, double k,
                           double m, double w1, double w2, double R, int orientation, int fill,
                           int list_colour, int colour_flag);

// The bolt of orientation 0 with its head side at (x, y) and its nut side at
// (x - L, y), turned about (x, y) by the angle.
void Sketch_Bolt_Side_View_Rotated(double x, double y, double L, double r, double e, double k,
                                   double m, double w1, double w2, double R, double angle, int fill,
                                   int list_colour, int colour_flag);

// The bolt seen along its axis: A shank radius (dashed), B corner radius of
// the hexagon, C washer radius; each part only above 0.1.
void Sketch_Bolt_Axial_View(double x, double y, double A, double B, double C, int fill,
                            int list_colour, int colour, int width);
void Sketch_Bolt_Axial_Outline(double x, double y, double A, double B, double C, int width,
                               int colour);

#endif
