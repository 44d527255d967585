// The section library's description of a member's cross-section: a rolled
// section by name, a parametric section of one of thirteen kinds with start
// and end dimensions (a tapered member when they differ), or a section
// imported from the cross-section program. It is blended at a position of
// the member, turned into the three-part section description that the
// thin-walled model builder reads, and written as a text block.
//
// Dimensions in cm. Kinds and the dimensions they use (indexes of the start
// and end arrays):
//   rolled, 0 I, 1 rectangular hollow, 2 channel, 3 tee, 4 angle, 5 Z:
//       0 h, 1 b, 5 t_f, 6 t_w
//   6 circular hollow: 0 D, 5 t (never tapered)
//   7, 8, 9 built-up sections: 0 to 4, 0 to 7, 0 to 6
//   10 flat: 0, 1;  11 round bar: 0
//   12 I with unequal flanges: 0 h, 1 b_o, 2 b_u, 4 t_u, 5 t_o, 6 t_w
//   999 imported
//
// A record holds one use of its imported section; every set operation gives
// it back first, copies take their own.

#ifndef GK_SECTION_CROSS_SECTION_RECORD_H
#define GK_SECTION_CROSS_SECTION_RECORD_H

#include <cstdio>

#include "section/imported_section.h"

constexpr int kCrossSectionImported = 999;
constexpr int kCrossSectionNameSize = 36;  // 35 characters and the NUL
constexpr int kDescriptionInts = 10;
constexpr int kDescriptionFloats = 230;
constexpr int kDescriptionNameSize = 40;

struct CrossSectionRecord {
    int kind;
    int material;  // the grade code given by the caller
    int code2;     // a second code of the caller, carried along
    // Ten integers, written and read in this order.
    int parametric;       // 1 parametric, 0 rolled by name
    int table_group;
    int table_row;        // 65536: from the profile database; circular hollow: the diameter index
    int tapered;          // 1 when start and end dimensions differ
    int thickness_index;  // circular hollow sections
    int record_number;    // the catalogue's answer for the name
    int reserved_a;
    int turned;           // 1: a rolled section turned by 90 degrees
    int reserved_b;
    int marker;           // 7319 after every initialisation
    double carried[10];   // 180, 1 and eight zeros after initialisation; carried along
    double start[10];
    double end[10];
    char name[kCrossSectionNameSize];
    ImportedSection* imported;
};

// All fields 0, then kind 0, material 5, code2 110, table group 5, row 32,
// record number 311, the marker 7319, carried 180 and 1, name "IPE300", no
// imported section. 1 (0 for none); whatever the record held is not given back.
int Init_Cross_Section(CrossSectionRecord* rec);

// Gives back the use of the imported section (the record keeps no entry).
void Release_Cross_Section(CrossSectionRecord* rec);

// A rolled section by name (35 characters at most), completed from the
// catalogue; a none name keeps IPE300 uncompleted. 1 (0 for none).
int Set_Rolled_Cross_Section(CrossSectionRecord* rec, int material, int code2, const char* name);

// A parametric section of the kind (any tapered value counts as 1); the
// dimensions from the sketch parameters when both arrays are given.
int Set_Parametric_Cross_Section(CrossSectionRecord* rec, int material, int code2, int kind, int tapered,
                                 const double* start, const double* end);

// An imported section (kind 999) holding one use of the entry (none: no section).
int Set_Imported_Cross_Section(CrossSectionRecord* rec, int material, int code2, ImportedSection* imported);

// Copies every field and takes one more use of the imported section; 0 when
// either is none. Whatever the destination held is given back first.
int Copy_Cross_Section(CrossSectionRecord* destination, const CrossSectionRecord* source);

// A prismatic copy at the relative position x (0 start, 1 end).
int Cross_Section_Copy_At(CrossSectionRecord* destination, const CrossSectionRecord* source, double x);

// Keeps the part of a tapered record from x1 to x2.
int Cut_Tapered_Cross_Section(CrossSectionRecord* rec, double x1, double x2);

// The three description arrays of the section at x (ints: 10, floats: 230,
// name: 40 bytes; the name of a parametric section is left as it is). 1, or
// 0 for missing arguments, an imported record whose entry is not listed or a
// parametric kind above 12.
int Cross_Section_At(const CrossSectionRecord* rec, double x, int* ints, float* floats, char* name);

// Builds the thin-walled model of the record at x (placement: none or y, z
// in cm and the angle in radians), the cross-section program's input file
// opened for an imported section. 1 when the model was built.
int Build_Cross_Section_Model_At(const CrossSectionRecord* rec, double x, const double* placement, int mode);

// The builder call for a description made beforehand.
int Build_Model_From_Description(const double* placement, const int* ints, const float* floats, const char* name,
                                 int mode);

// The ten sketch parameters per end (0 h, 1 top width, 2 web thickness, 3
// flange thickness, 4 and 5 widths, 6 and 7 corner sizes, 8 and 9 flange
// thicknesses) and back into the dimensions. end may be none.
void Cross_Section_Sketch_Parameters(const CrossSectionRecord* rec, double* start, double* end);
void Set_Cross_Section_Parameters(CrossSectionRecord* rec, const double* start, const double* end);

// A rolled record's catalogue number and its h, b, t_f, t_w; 1.
int Complete_Rolled_Cross_Section(CrossSectionRecord* rec);

// Drops unused imported sections, writes the conversion file and the
// cross-section program's input file; 1, or 0 when either could not be
// written (no input file stands under its name then, see Write_Lixa_Input;
// the conversion file's failure is also shown in a message window).
int Store_Imported_Sections();

// Reads the conversion file and rewrites the input file; 1, or 0 when the
// input file could not be written.
int Reload_Imported_Sections();

// Edits an imported record in the cross-section program and rewrites the
// input file: 1; 0 for other kinds, or when the input file could not be
// written (the record keeps its edit then).
int Edit_Imported_Cross_Section(CrossSectionRecord* rec);

// Changes the record's kind, keeping its dimensions as far as they carry over.
int Change_Cross_Section_Kind(int kind, CrossSectionRecord* rec);

// The two dimensions of a flat bar at x: 1, else 0 with both 0.
int Flat_Bar_Dimensions_At(const CrossSectionRecord* rec, double x, double* first, double* second);

// The text block; 1 on success.
int Write_Cross_Section(FILE* stream, const CrossSectionRecord* rec);

// Reads a block; 1 on success, 0 for a field that cannot be read, an empty
// name, or an imported record whose non-zero number is not in the list
// (load the list first).
int Read_Cross_Section(FILE* stream, CrossSectionRecord* rec);

#endif
