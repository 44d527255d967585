// Handing a thin-walled section to the cross-section program, and renaming
// imported sections.
//
// Export_Line_Model_To_Lixa writes the section the caller describes by node
// and line callbacks as the exchange file (in cm, six significant digits):
//
//   (empty line)
//   OBJECT
//   1 <number - 1> <number>
//   0xAE <name, exactly 24 characters> 0xAF
//   (empty line)
//   NODES <n>             then per node "<number> <y> <z>"
//   (empty line)
//   LINES <m>             then per line "<number> <start> <end> <thickness>"
//
// and takes the file into the list of imported sections as a new entry, as
// if the cross-section program had written it. The file stays on disk.

#ifndef GK_SECTION_IMPORTED_SECTION_EXPORT_H
#define GK_SECTION_IMPORTED_SECTION_EXPORT_H

struct ImportedSection;

struct LineSectionSource {
    const char* name;   // none: the current object's base name, else "QImport"
    int object_number;  // below 1: the pair 1000, 1001
    int node_count;
    int line_count;
    int (*node)(int index, int* number, double* y, double* z, void* user);  // 0 stops the export
    int (*line)(int index, int* number, int* start_node, int* end_node, double* thickness, void* user);
    void* user;
};

// The new list entry, or none (the list unchanged) for a missing source or
// callback, a count below 1, a callback that stops, a failed write or an
// exchange file that cannot be read back. The exchange file is replaced
// only by a complete one.
ImportedSection* Export_Line_Model_To_Lixa(const LineSectionSource* source);

// Writes the new name over the old one inside the export text (keeping the
// old width: cut or padded with blanks) and into the name field (its first
// 24 characters, padded with blanks): 1; 0 and nothing changed for no entry
// or name, or a text without a delimited name after its OBJECT line.
int Rename_Imported_Section(ImportedSection* entry, const char* name);

#endif
