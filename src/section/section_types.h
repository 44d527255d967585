// Small operations on section types: the type of a library section from its
// name, the type groups, and the governing plate thickness of a section.
// They read the kind table of section_kinds.h.

#ifndef GK_SECTION_SECTION_TYPES_H
#define GK_SECTION_SECTION_TYPES_H

struct SectionRecord;

// The record type of a library name's family. With *type 0: sets *type from
// the name and returns 1, or returns 0 when the name belongs to no family
// with a type (flats, unknown names). With *type not 0: 1 when that type fits
// the name's family, else 0; *type is never changed then. The deciding first
// letters (H, D, S, W; C; T) count only as capitals. 0 for a missing pointer.
int Section_Type_From_Name(const char* name, int* type);

// 1 when the type belongs to the group named by its representative: 4 for
// the I-like types 4, 5, 7, 10, 13; 12 for the channels 6, 12; 9 for the
// hollow sections 8, 9; 11 for the tees 11, 15; every other type is a group
// of its own.
int Section_Type_In_Group(int group, int type);

// The governing (largest) plate thickness of the section, mm; 0 for a
// missing record, an unknown type, or an imported section without plate
// lines.
double Section_Max_Thickness(const SectionRecord* rec);

#endif
