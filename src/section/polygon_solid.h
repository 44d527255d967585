// The prismatic solid of a cross-section for the 3D viewer's solid files:
// the extrusion of the polygon set's regions from one point in space to
// another, written as a text list of plane faces (no header, one face after
// another): first the side faces of all regions, then one face per region
// at the start, then one per region at the end.
//
// A section point (y, z) lies in space at E + 0.01 (y a_y + z a_z), E the
// start or the end point, a_x = axes[0..2] along the member, a_y =
// axes[3..5], a_z = axes[6..8]; normals are written the same way, so every
// one carries the factor 0.01. Arc heights are not used: every edge is one
// flat side face.
//
// Side face: "4 <id> 1", the normal, then the four corners P at start, Q at
// start, Q at end, P at end as " 0 x y z 0 0 0". End face: "<N> <id> 0",
// the normal -/+0.01 a_x, then per corner " <code> x y z nx ny nz"; a region
// with holes runs once along its outer polygon, back to its first point
// (code 0), and for each hole jumps (code 999) to the hole's first point,
// runs along the hole, closes it and jumps back (999) to the outer polygon's
// first point.

#ifndef GK_SECTION_POLYGON_SOLID_H
#define GK_SECTION_POLYGON_SOLID_H

#include <cstdio>

struct SectionLineModel;

// Writes the solid of the model's regions (the current polygon set without
// a model) and leaves the polygon set empty in every case. Nothing is
// written for a model that yields no outline lists or an empty set.
void Write_Polygon_Solid(const SectionLineModel* model, FILE* out, int id, int arc_mode, const double start[3],
                         const double end[3], const double axes[9]);

#endif
