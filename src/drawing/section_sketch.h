// The section sketch of the printed list: one steel cross-section drawn into
// a graphic block, its outline filled and stroked with welds and plate joints,
// optional stiffeners and web plates, dimension lines, and centroid and
// shear-centre marks with axes.
//
// Two modes. With a scale in the params (drawing units per page cm, at least
// 1e-8) it draws into the caller's open block at the params' reference point,
// turned by the params' rotation. Without one it opens a block of its own,
// fits the section into a box of 15.2 cm by the sketch size less 0.8 cm
// (less the room of the dimensions), draws it unturned in a block that
// carries the rotation, closes the block and moves the list's vertical
// position; the caller closes its paragraph before.
//
// Not re-entrant: the sketch size is module state, and the graphic writer's
// state is shared.

#ifndef GK_DRAWING_SECTION_SKETCH_H
#define GK_DRAWING_SECTION_SKETCH_H

#include <cstdio>

struct PlateRecord;
struct SectionRecord;

// One section sketch. Init_Section_Sketch_Params sets every field to 0; the
// caller fills what it needs. Lengths in mm (drawing units).
struct SectionSketchParams {
    double x, y;              // reference point (given-scale mode)
    double spare_x, spare_y;  // not read by the sketch
    double scale;             // drawing units per page cm; below 1e-8: the sketch places itself
    int fill_colour;          // palette entry of the area; negative: no fill
    int line_width;
    int line_colour;          // palette entry of outline and labels
    int flip;                 // angle, tee and half I upside down
    int mirror;               // flat, angle, channels and Z left to right
    const SectionRecord* section;
    int web_plate_count;      // 0 none, 1 on the left web face, 2 or more on both
    const PlateRecord* web_plate;
    int web_plate_weld_kind;  // 2 welded through, otherwise fillet welds
    double web_plate_weld;    // throat a of the web plates' welds
    int stiffener_count;      // above 0: a stiffener on each side of the web
    const PlateRecord* stiffener;
    double stiffener_snipe;   // below 0.1: 1.5 times the corner value; below -0.001: none
    int stiffener_at_top;     // a short stiffener hangs from the top flange
    double rotation;          // degrees
};

// Option bits of Sketch_Section (section_outline.h): 1 numbers an angle's
// legs, 2 leaves the inner contour of hollow sections unstroked, 8 draws a
// rectangular hollow section solid.

// Axes modes: 0 none; 1 an axis cross labelled "z" and "y" ("y", "z" for an
// angle) of size 0.5; 2 the cross without labels, size 1.0; 3 a dot. Modes
// 1 to 3 also mark the centroid "S" and, where it lies apart, the shear
// centre "M".

// Every field 0.
void Init_Section_Sketch_Params(SectionSketchParams* params);

// The page height (cm) reserved for a self-placed sketch, truncated to a
// whole number; 5 until set.
void Set_Sketch_Section_Size(double size);
int Sketch_Section_Size();
// Back to 5 (tests).
void Reset_Section_Sketch_State();

// Draws params->section. Returns the scale used in drawing units per page
// cm; nothing is drawn for an imported section or a type outside 1..17 (the
// params' scale is returned), and in self-placing mode without a stream or
// for an extent below 1 mm (0 is returned).
double Sketch_Section(SectionSketchParams* params, FILE* stream, int options, int axes, int dimensions);

// The n points at t = (start + j)·(π/2)/(n + 1), j = 1..n, of the ellipse
// with semi-axes rx and ry about (cx, cy): (cx + rx·sin t, cy - ry·cos t);
// with order < 0 and n > 1 they are reversed. Returns start when n < 1,
// order when order >= 0 or n = 1, n/2 after a reversal.
int Quarter_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int start, int n,
                       int order);

#endif
