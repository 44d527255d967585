// One steel cross-section drawn on screen in pixels: the filled outline and
// its border, the welds and plate joints of welded sections, optional web
// stiffeners and web plates of I-like sections, optional centroid axes with
// the centroid and shear-centre marks, and leg numbers on parametric
// angles. The outline is the printed sketch's (section_outline.h) built in
// whole pixels: every length is turned into pixels on its own and the
// vertices are sums of such pieces.
//
// Placement: a scale in pixels per mm with the reference point (x1, y1), or
// (scale below 0.001) a box (x1, y1)-(x2, y2) into which the section is
// fitted with a margin of 10 pixels; the box is then shrunk to the drawing
// and cleared in the environment's colour -21. The foreground colour is put
// back at the end. Not re-entrant (single window thread).

#ifndef GK_DRAWING_SECTION_SCREEN_H
#define GK_DRAWING_SECTION_SCREEN_H

struct PlateRecord;
struct SectionRecord;

struct SectionScreenParams {
    int x1, y1;        // reference point (given scale) or top left of the box (fit mode)
    int x2, y2;        // bottom right of the box (fit mode)
    double scale;      // pixels per mm; below 0.001 fits the section into the box
    int fill_colour;   // the section's area; -1 not filled
    int line_width;    // of the border
    int line_colour;   // of the border; -1 no border
    int back_colour;   // hollows; -1 the background of the screen colours
    int flip;          // angle, tee and half I upside down about the reference point
    int mirror;        // flat bar, angle and Z left to right about the reference point
    int show_axes;     // centroid axes with their labels
    SectionRecord* section;  // completed by the description check; null draws nothing
    int web_plate_count;     // 0 none, 1 on the left web face, 2 or more on both
    const PlateRecord* web_plate;
    double web_plate_weld;   // throat of the web plates' welds; 0.001 or less: none
    int stiffener_count;     // above 0: a stiffener on each side of the web
    const PlateRecord* stiffener;
    double stiffener_snipe;  // below 0.1: 1.5 times the corner fillet; below -0.001: none
    int stiffener_at_top;
    double rotation;         // degrees, counter-clockwise on screen
};

// Positions, flags and counts 0, colours -1, pointers null, reals 0.
void Init_Section_Screen_Params(SectionScreenParams* params);

// Flag bits of Screen_Section.
inline constexpr int kScreenLegNumbers = 1;    // a parametric angle's legs are numbered
inline constexpr int kScreenSolidHollow = 2;   // tubes solid, hollow sections' inner borders unstroked
inline constexpr int kScreenSolidRectangle = 8;  // a rectangular tube as a solid rectangle

// Draws the section. Nothing (and nothing cleared) for a null section, a
// description the check refuses, type 0 or above 17, a fit-mode extent below
// 1 mm, or a box with no room for a drawing.
void Screen_Section(const SectionScreenParams* params, int flags);

// n points of a quarter of the ellipse with semi-axes a and b about
// (cx, cy): θ = (start + k)·(π/2)/(n + 1), k = 1..n, point (cx + R(a·sin θ),
// cy - R(b·cos θ)); θ = 0 is the top, growing clockwise on screen. With
// order < 0 and n other than 1 the points are reversed. Nothing for n < 1.
void Screen_Quarter_Arc_Points(int cx, int cy, int a, int b, int x[], int y[], int start, int n, int order);

#endif
