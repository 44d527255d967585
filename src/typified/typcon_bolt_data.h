// Steel and bolt data of the typified connections: the derivation of a
// TypConBolt's values from its four inputs (size, class, kind, clearance),
// the text blocks of the material set, the bolt and the module's five local
// grades, a section name chosen in the profile manager, and two helpers for
// section names of the section file.
//
// Text readers and writers return 0, or 101, 102, 103 after the read, write
// or data error message.

#ifndef GK_TYPIFIED_TYPCON_BOLT_DATA_H
#define GK_TYPIFIED_TYPCON_BOLT_DATA_H

#include <cstdio>

#include "typified/typcon_record.h"

// One of the module's own grades (index 0..4 of its table).
struct TypConLocalGrade {
    int Reserved1, Reserved2;
    int Index;
    double Fy, Fu, FyThick, E, G;
    char Name[20];
};

// 1 when an input is out of range (size above 7 or class above 3, both
// unsigned; mode outside -1..2; a negative clearance), else 0. The first
// argument is not read.
int TypCon_Check_Bolt(const void* unused, const TypConBolt* bolt);

// Derives strengths, diameters, stress-area diameter, preload and the two
// names. 1 when an input is out of range (nothing derived), else 0.
int TypCon_Derive_Bolt(TypConBolt* bolt);
int TypCon_Set_Bolt(TypConBolt* bolt, int size, int bolt_class, int mode, double clearance);

int TypCon_Read_Bolt(FILE* stream, TypConBolt* bolt);
int TypCon_Write_Bolt(FILE* stream, const TypConBolt* bolt);

int TypCon_Read_Material_Set(FILE* stream, TypConMaterialSet* set);
int TypCon_Write_Material_Set(FILE* stream, const TypConMaterialSet* set);

int TypCon_Fill_Local_Grade(TypConLocalGrade* grade);  // 1 when Index > 4
int TypCon_Set_Local_Grade(TypConLocalGrade* grade, int index);
int TypCon_Local_Grade_Invalid(const TypConLocalGrade* grade);
int TypCon_Read_Local_Grade(FILE* stream, TypConLocalGrade* grade);
int TypCon_Write_Local_Grade(FILE* stream, const TypConLocalGrade* grade);

inline constexpr int kTypConProfileNameChars = 16;

// Reads the 16 name bytes of record n (from 1) of the open section file into
// the buffer (17 bytes) and ends the name at its first blank. Returns the
// position of that blank, or null when the name has none (the 17th byte ends
// it) or the record cannot be read (the buffer is then empty).
char* TypCon_Profile_Name_At(FILE* file, int n, char* buffer);

// 1 when a, upper-cased, does not sort after b: an empty a, a smaller
// character at the first difference, or a ending with every character equal;
// 0 when b ends first or a's character is the greater.
int TypCon_Name_Not_After(const char* a, const char* b);

#endif
