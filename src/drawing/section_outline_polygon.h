// The closed outline polygon of a steel section's cross-section, placed at a
// reference point, optionally flipped, turned by an angle: for drawing it or
// testing points against it.
//
// Frame: x across the width, y along the height, the b_o flange at the
// reference y, the b_u flange at y + h. Root corners are rounded for a rolled
// section, toe corners when their radius exceeds 0.01; every corner takes five
// vertices whether rounded or square (the tangent points, and the arc points
// at 22.5°, 45°, 67.5° or the corner three times), so the count of a type
// never changes: flat bar 4, angle 18, I-like 44, channel, tee, Z 24,
// rectangle 20, tube 32, box 12 (its inner cell 4), trapezoid 8. Round bars,
// type 0, unknown types and imported sections give none (count 0, the arrays
// untouched). The caller's arrays hold 44 points.

#ifndef GK_DRAWING_SECTION_OUTLINE_POLYGON_H
#define GK_DRAWING_SECTION_OUTLINE_POLYGON_H

struct SectionRecord;

inline constexpr int kSectionOutlineMaxPoints = 44;

// flip_a: a tee or half I with its flange at the far side, an angle
// mirrored about x = x0; flip_b: a flat bar or Z mirrored, an angle about
// y = y0. inner_cell: of a box the cell between its webs. ref_x, ref_y: the
// reference point (both or none: (0, 0)), turned with the outline and
// written back; point_x, point_y: a further point turned likewise (both or
// none). angle in degrees.
void Section_Outline_Polygon(const SectionRecord* section, int flip_a, int flip_b, int inner_cell, double* ref_x,
                             double* ref_y, double angle, int* count, double x[], double y[], double* point_x,
                             double* point_y);

#endif
