// The geometry of an imported section's export text: its line model (from
// the NODES and NEWLINES blocks), its prismatic solid for the 3D viewer, and
// the small drawing of its PICTURE block. The drawing goes through the
// caller's canvas (the screen layer's primitives).

#ifndef GK_SECTION_IMPORTED_SECTION_GEOMETRY_H
#define GK_SECTION_IMPORTED_SECTION_GEOMETRY_H

#include <cstdio>

struct ImportedSection;
struct SectionLineModel;

// The line model of a thin-walled entry: one node per NODES line, shifted by
// the centroid (".EY_", ".EZ_"; 0 when missing), one line per NEWLINES
// record of line kind 0 between the nodes of its two ids. None without
// NODES or NEWLINES, or when a record names a node that is not there.
SectionLineModel* Parse_Imported_Newlines(const ImportedSection* entry);

// Writes the entry's prismatic solid (polygon_solid.h, arguments as there):
// a thin-walled entry through its line model, a polygon entry as the
// polygon set of its NEWPOLYS blocks shifted by the centroid, an entry
// without NEWPOLYS as an empty solid (nothing written). 1, or 0 without an
// entry or for a thin-walled entry without a line model.
int Write_Imported_Section_Solid(FILE* out, const ImportedSection* entry, int id, int arc_mode, const double start[3],
                                 const double end[3], const double axes[9]);

// The primitives of a drawing surface (pixels; colours as red, green, blue).
struct PictureCanvas {
    void (*fill_rectangle)(int x1, int y1, int x2, int y2, int red, int green, int blue, void* data);
    // A closed polygon of n points, filled (fill colour) and outlined (line colour).
    void (*polygon)(int n, const int* x, const int* y, int fill_red, int fill_green, int fill_blue, int line_red,
                    int line_green, int line_blue, void* data);
    void* data;
};

// Draws the entry's PICTURE block into the pixel rectangle, margin pixels
// inside it, when kinds is 3 or the entry's kind; the rectangle is filled
// with the background in every case.
void Draw_Imported_Section_Picture(const PictureCanvas* canvas, const ImportedSection* entry, int x1, int y1, int x2,
                                   int y2, int margin, int kinds);

#endif
