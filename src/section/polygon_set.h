// The polygon set: one program-wide description of a cross-section as plane
// regions, each an outer polygon with the holes inside it. Polygon edges may
// be circular arcs, carried as the arc height (sagitta) of the point that
// starts the edge: positive when the arc's midpoint lies to the left of the
// edge. A polygon's area is positive when its points run counter-clockwise
// (y to the right, z upwards).
//
// The set is filled by the builder (PolySet_Begin, then per polygon
// PolySet_Next, points, PolySet_Close, then PolySet_Finish), by PolySet_Disc
// or from a section line model (line_model_regions.h); every filler releases
// the former content first. Invariants of a finished set: a polygon of E
// edges has E + 1 points, its last repeating the first position; within a
// region index 0 is the outer polygon and 1 .. hole_count its holes in the
// order of its hole chain; every polygon is a hole of at most one region.

#ifndef GK_SECTION_POLYGON_SET_H
#define GK_SECTION_POLYGON_SET_H

#include <vector>

#include "section/sketch_scale.h"

// A corner of a polygon; the chain of next links runs from the first point
// to the closing point.
using PolySetPoint = OutlinePoint;

struct PolySetPolygon {
    int edge_count = 0;
    double area = 0.0;              // signed, arc segments included
    PolySetPoint* first = nullptr;  // owned chain; none while empty
    PolySetPolygon* next = nullptr; // next polygon of the hole chain
};

struct PolySetRegion {
    int hole_count = 0;
    double area = 0.0;  // outer area plus the (negative) hole areas
    PolySetPolygon* outer = nullptr;
};

// Builder. Begin frees the set and makes n empty lists and polygons (1; 0
// for a negative n). Next makes the following polygon current. Add_Point
// appends to the current polygon's list (ignored while none is current).
// Close closes the current polygon: orientation > 0 makes its area
// positive, < 0 negative, 0 keeps the order; arc modes 0 and 1 replace arcs
// by points (one per 15 or 6 degrees), 2 keeps them. Finish forms the
// regions and returns their count (0 without a polygon of positive area).
int PolySet_Begin(int n, int arc_mode);
void PolySet_Next();
void PolySet_Add_Point(double y, double z, double arc_height);
void PolySet_Close(int orientation);
int PolySet_Finish();

// Replaces the set by one disc about the origin: 60 edges for mode 1, two
// half-circle arcs for mode 2, 24 edges otherwise.
PolySetRegion* PolySet_Disc(double diameter, int mode);

// Readers of a finished set: 0 (outputs untouched) for an index out of range
// or a set without regions. j = 0 is the outer polygon, 1 .. hole_count the
// holes; k runs over the corners 0 .. edge_count - 1.
int PolySet_Region_Count();
int PolySet_Extents(double* y_min, double* y_max, double* z_min, double* z_max);
int PolySet_Hole_Count(int i);
int PolySet_Polygon_Size(int i, int j);
int PolySet_Get_Point(int i, int j, int k, double* y, double* z, double* arc_height);
void PolySet_First_Point(int i, int j, double* y, double* z, double* arc_height);
// Region i itself (its areas), none out of range.
const PolySetRegion* PolySet_Region(int i);

// The signed area between the chord (y1, z1)-(y2, z2) and the arc of height
// h over it: positive for an arc bulging to the right (h < 0), so that it
// adds to a counter-clockwise polygon.
double Arc_Segment_Area(double y1, double z1, double y2, double z2, double h);

// Writes the closed polygons of the set to standard output: a line of 57
// '-', then for each polygon with points "TMP POLY <index>:" and a line per
// point of its chain (the closing point included) with the point's index,
// y, z and arc height. A debugging aid.
void Dump_Temporary_Polygons();

// Releases every point, polygon, region and list; all counts 0.
void PolySet_Free();

// For the regions of a line model: the point lists being collected (the
// arc height of a point may hold a marker until the lists are joined), and
// the step that makes every list with points a polygon in list order (area
// with arc segments, no reversal, no subdivision) and forms the regions.
struct PolySetVertex {
    double y, z, arc_height;
};
std::vector<std::vector<PolySetVertex>>& PolySet_Lists();
// extents (y_min, y_max, z_min, z_max) are the set's; none computes them from the lists.
int PolySet_Polygons_From_Lists(const double* extents);

#endif
