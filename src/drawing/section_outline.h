// The outline of a steel cross-section as the printed sketch draws it: a
// fixed list of points per section type (every corner that can be rounded
// takes five points, whatever its radius), the circle of round bars and
// tubes, the marks of welded sections (joint lines, fillet-weld triangles,
// plate-joint triangles), the leg labels of an angle, and the stiffeners and
// web plates a caller may add at the web of an I-like section, a tee or a
// half I.
//
// Frame: millimetres relative to the reference point (x0, y0), x to the
// right, y from the top flange towards the bottom flange. The reference
// point is the middle of the top edge (I-like, rectangle, tee, box,
// trapezoid; the web's top for the Z), the heel of an angle, the back of a
// channel's web at mid-height, the top-left corner of a flat bar and the top
// of a round bar or tube. The outline is built, then mirrored about the
// reference point (flip: y for angle, tee and half I; mirror: x for flat,
// angle, channels and Z), then turned about it (round bars and tubes are not
// turned). Section types and their dimension slots: section_kinds.h.

#ifndef GK_DRAWING_SECTION_OUTLINE_H
#define GK_DRAWING_SECTION_OUTLINE_H

struct SectionRecord;
struct SectionSketchParams;

// The ways the outline draws the section types.
enum SectionShape {
    kShapeNone,       // not drawn: type 0, types above 17, imported sections
    kShapeFlat,       // 1
    kShapeRound,      // 2
    kShapeAngle,      // 3
    kShapeI,          // 4, 5, 7, 10, 13
    kShapeChannel,    // 6, 12
    kShapeRectangle,  // 8
    kShapeTube,       // 9
    kShapeTee,        // 11, 15
    kShapeZ,          // 14
    kShapeBox,        // 16
    kShapeTrapezoid,  // 17
};

// The shape of a section, kShapeNone for one that is not drawn.
SectionShape Section_Shape(const SectionRecord* s);

// The outline's extent W × H (mm); 0 when the section is not drawn.
int Section_Outline_Extent(const SectionRecord* s, double* W, double* H);

constexpr int kOutlineMaxPoints = 50;

// A fillet-weld triangle for Sketch_Triangle: the right-angle corner, the
// leg, and the angles of the two legs (start, start + sweep).
struct OutlineWeld {
    double x, y, leg, start, sweep;
};

enum OutlineMarkKind { kMarkLine, kMarkWeld, kMarkJoint };

// One mark in drawing order: a joint line (points 0 and 1), a weld, or a
// plate-joint triangle (right-angle vertex first, except at the box).
struct OutlineMark {
    OutlineMarkKind kind;
    double x[3], y[3];
    OutlineWeld weld;
};

// A stiffener (12 points) or a web plate (4 points) with its welds.
struct OutlinePlate {
    int n;
    double x[12], y[12];
    int weld_count;
    OutlineWeld weld[4];
};

struct SectionOutline {
    SectionShape shape;
    double x0, y0;
    // The point list, filled as one area; stroked as its contours (the
    // rectangle and the box have an outer and an inner one, each closed).
    int n;
    double x[kOutlineMaxPoints], y[kOutlineMaxPoints];
    int contour_count;
    int contour_first[2], contour_size[2];
    // Round bar and tube: centre and diameters.
    double cx, cy, d, d_inner;
    int mark_count;
    OutlineMark mark[8];
    // The leg numbers of an angle ("2" first).
    int label_count;
    double label_x[2], label_y[2];
    const char* label[2];
    int stiffener_count;  // 0 or 2 (left, right)
    OutlinePlate stiffener[2];
    int web_plate_count;  // 0, 1 (left) or 2
    OutlinePlate web_plate[2];
};

// Option bits of the outline.
constexpr int kOutlineLegNumbers = 1;     // angle: the legs are numbered
constexpr int kOutlineNoInnerStroke = 2;  // hollow sections: the inner contour is not stroked
constexpr int kOutlineSolidRectangle = 8; // rectangle: outer contour only, no joint marks
constexpr int kOutlineJointsAlways = 16;  // plate joints whatever the weld throats, the box's also when rolled

// Builds the outline of params->section at (x0, y0) with the params' flips,
// stiffeners and web plates, turned by the rotation (radians). Returns 1, or
// 0 (outline emptied) when the section is not drawn.
int Build_Section_Outline(const SectionSketchParams* params, double x0, double y0, double rotation,
                          int options, SectionOutline* out);

// The same outline in whole pixels for the screen, unturned: every length
// of the section becomes Round_Int(scale · length) pixels on its own and the
// vertices are sums of such pieces from the reference point (x0, y0); the
// inner points of a rounded corner lie whole pixels from its centre.
// Stiffeners and web plates are placed point by point from their
// millimetres. Returns 1, or 0 (outline emptied) when the section is not
// drawn.
int Build_Section_Outline_Pixels(const SectionSketchParams* params, int x0, int y0, double scale, int options,
                                 SectionOutline* out);

#endif
