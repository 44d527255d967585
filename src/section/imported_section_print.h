// The printed description of sections imported from the cross-section
// program: for a thin-walled section a picture of its plates with node and
// line numbers and the centroid axes, then the tables of its nodes and
// lines; or its dimensions, a sketch of its line model and its section
// values; for a thick-walled section its values only. Also the print mark
// of the list's entries and the print of every marked entry.
//
// Options word: 1 the detailed values instead of picture and tables, 2 add
// the shear-centre distances, the warping constant and the section
// distances, 4 leave out the two title lines, 8 dimensions in mm, not cm.
//
// The export text is read all or nothing: a missing block, a count that is
// negative or does not scan, fewer lines than the count or a line that does
// not hold its numbers writes nothing at all.

#ifndef GK_SECTION_IMPORTED_SECTION_PRINT_H
#define GK_SECTION_IMPORTED_SECTION_PRINT_H

#include <cstdio>

struct ImportedSection;

// Picture and tables of a thin-walled section; nothing on a reading failure
// or for a section without extent.
void Print_Imported_Section_Tables(FILE* list, const ImportedSection* entry, int options);
void Print_Imported_Section(FILE* list, const ImportedSection* entry);  // options 0

// The picture factor of the graphic header (1710 at start).
void Set_Imported_Picture_Factor(int factor);

// One labelled axis arrow from (x0, y0) towards (x1, y1) into the open
// graphic block: its shaft runs half the way to the nearest border of the
// box, its head and label are sized by size (drawing units per cm of paper).
void Plot_Section_Axis_Arrow(FILE* list, double x0, double y0, double x1, double y1, const char* label, double xmin,
                             double xmax, double ymin, double ymax, double scale, double size);

// Dimensions, sketch and values of a thin-walled section; picture and tables
// when it has no line model.
void Print_Imported_Section_Values(FILE* list, const ImportedSection* entry, int options);
// The values of a thick-walled section.
void Print_Imported_Thick_Section(FILE* list, const ImportedSection* entry);
// Options bit 1: the values, else picture and tables; a thick-walled entry
// always gets its values print.
void Print_Imported_Section_Ex(FILE* list, const ImportedSection* entry, int options);

// Every marked entry in list order: thin-walled ones as Print_Imported_Section_Ex
// (the Plain form with picture and tables, options 0), others with their
// values print.
void Print_Marked_Imported_Sections(FILE* list, int options);
void Print_Marked_Imported_Sections_Plain(FILE* list);
void Clear_Imported_Section_Marks();
// Marks the entry and returns it; none stays none.
ImportedSection* Mark_Imported_Section(ImportedSection* entry);

#endif
