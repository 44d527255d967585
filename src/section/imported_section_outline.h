// Outline queries of imported sections: for each outline part its corners
// in order, each with position and corner normal, and the outward normal of
// each side, in cm about the section's centroid. Positions and normals are
// 3-vectors whose first component (the extrusion direction) is 0.
//
// A thin-walled section (NODES and LINES) has one part per plate line, the
// rectangle of its thickness about the line, with corners k = 0 .. 3 and
// k = 4 repeating corner 0. A thick-walled section (POLYS) has one part per
// polygon, corners j = 0 .. point count (the count repeating point 0); an
// edge with an arc value is replaced by points on the arc when it is read.
//
// Each flavour caches the geometry of one section, read again only when
// another section is loaded; the queries answer for the loaded section only
// (0 and nothing written otherwise). The reserved argument is ignored. The
// export text is read all or nothing: a missing block, a count that does not
// scan or is negative, fewer lines than a count, a line without its numbers
// or a plate naming an unknown node clears the cache and gives 0.

#ifndef GK_SECTION_IMPORTED_SECTION_OUTLINE_H
#define GK_SECTION_IMPORTED_SECTION_OUTLINE_H

struct ImportedSection;

// Thin-walled: the line count (0 on failure).
int Load_Imported_Line_Geometry(const ImportedSection* section);
int Imported_Line_Corner_Count(const ImportedSection* section, int i);  // 4, or 0
// Side k's outward unit normal; 0 also for a plate of zero length.
int Imported_Line_Face_Normal(const ImportedSection* section, int i, int k, int reserved, double normal[3]);
// Corner k and its normal (bisecting the two sides); kind is always 1.
int Imported_Line_Corner(const ImportedSection* section, int i, int k, int reserved, int* kind, double position[3],
                         double normal[3]);

// Thick-walled: the polygon count (at most 100; 0 on failure).
int Load_Imported_Polygons(const ImportedSection* section);
int Imported_Polygon_Point_Count(const ImportedSection* section, int i);
// The outward unit normal of the edge from point j to its successor.
int Imported_Polygon_Edge_Normal(const ImportedSection* section, int i, int j, int reserved, double normal[3]);
// Point j, its corner normal and kind: 1 convex, -1 concave (both normals
// pointing out of a counter-clockwise polygon), 0 smooth (the normal then
// the unnormalised sum of the two edge directions) or at a repeated point.
int Imported_Polygon_Corner(const ImportedSection* section, int i, int j, int reserved, int* kind, double position[3],
                            double normal[3]);

// Releases both caches (with the list's reset, and when the cached entry
// itself is deleted).
void Release_Imported_Outline_Caches();
void Forget_Imported_Outline_Entry(const ImportedSection* section);

#endif
