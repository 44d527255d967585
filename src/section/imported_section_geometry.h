// The geometry of an imported section's export text: its line model (from
// the NODES and NEWLINES blocks), its hand-over to the polygon-solid writer
// of the 3D scene, and the small drawing of its PICTURE block.
//
// The polygon-solid writer and the polygon set it takes belong to a higher
// layer of the section kit: it installs its entry points here (a
// PolygonSolidWriter); without them nothing is handed over. The drawing
// goes through the caller's canvas (the screen layer's primitives).

#ifndef GK_SECTION_IMPORTED_SECTION_GEOMETRY_H
#define GK_SECTION_IMPORTED_SECTION_GEOMETRY_H

struct ImportedSection;
struct SectionLineModel;

// The line model of a thin-walled entry: one node per NODES line, shifted by
// the centroid (".EY_", ".EZ_"; 0 when missing), one line per NEWLINES
// record of line kind 0 between the nodes of its two ids. None without
// NODES or NEWLINES, or when a record names a node that is not there.
SectionLineModel* Parse_Imported_Newlines(const ImportedSection* entry);

// The polygon-solid writer's entry points: the polygon-set builder and the
// writer itself, which receives the caller's target and further arguments
// unchanged.
struct PolygonSolidWriter {
    void (*polyset_begin)(int count, int mode);
    void (*polyset_next)();
    void (*polyset_add_point)(double y, double z, double arc);
    void (*polyset_close)(int sign);
    void (*polyset_finish)();
    int (*write_polygon_solid)(void* target, SectionLineModel* model, void* arguments);
};

// Installs the writer (copied; none removes it).
void Set_Polygon_Solid_Writer(const PolygonSolidWriter* writer);

// Hands the entry to the writer: a thin-walled entry as its line model, a
// polygon entry as the polygon set of its NEWPOLYS blocks shifted by the
// centroid, an entry without NEWPOLYS as an empty solid. 1, or 0 without an
// entry, without a writer or for a thin-walled entry without a line model.
int Write_Imported_Section_Solid(void* target, const ImportedSection* entry, void* arguments);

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
