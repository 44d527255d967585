// MaterialRecord: the material of a part of a connection (plates, fasteners,
// the plates of welds, the beams' sections). A grade (a row of the grade
// list, a DIN 18800 grade or an aluminium alloy, by kind) with the yield and
// tensile strengths for three thickness ranges, the strengths at the part's
// current thickness and the elastic constants.
//
// Check_Material derives the values for the current thickness and refuses
// what cannot be used; the owner sets the kind (it is not stored in the
// input file) and calls the check whenever thickness or input change. The
// text block of the input file is version 3; the reader accepts 0 to 3.

#ifndef GK_MATERIAL_MATERIAL_RECORD_H
#define GK_MATERIAL_MATERIAL_RECORD_H

#include <cstdio>

inline constexpr int kMaterialNameSize = 26;  // 25 characters, blank-padded

// Kinds of material.
inline constexpr int kMaterialEn = 0;         // grade list of the library
inline constexpr int kMaterialDin18800 = 1;   // DIN 18800 grade table
inline constexpr int kMaterialAluminium = 2;  // aluminium alloy table

struct MaterialRecord {
    int index;                     // grade-list row (kinds 0, 1) or alloy id (kind 2)
    char name[kMaterialNameSize];  // free designation
    int user_values;               // 1: the strengths are the user's ("Vorgabe")
    double fy1, fu1;               // t <= 40 mm, N/mm²
    double fy2, fu2;               // 40 < t <= 80 mm
    double fy3, fu3;               // t > 80 mm
    double E;                      // N/mm²
    double beta_w;                 // correlation factor of fillet welds
    int class_flag;                // aluminium: 1 buckling class B, 0 class A
    int ref_index;                 // grade-list row for grade-dependent rules (derived)
    int kind;                      // kMaterialEn, kMaterialDin18800, kMaterialAluminium
    double fy, fu;                 // at the current thickness
    double G;                      // E/2.6 after a check
    double nu;                     // 0.3 after a check
    double alpha_T;                // thermal expansion, 1e-5 per K (1.2 steel, 2.3 aluminium)
};

// Zeroes every field, blank-pads the name, kind 0, E 210000, beta_w 0.8,
// G 210000/2.6, nu 0.3, alpha_T 1.2. Null is ignored.
void Init_Material(MaterialRecord* m);

// Init_Material, index 0, checked at t = 0: S235 with its derived values.
void Init_Material_Checked(MaterialRecord* m);

// Derives and checks the values for the thickness t (mm). Each refused value
// writes one line into the list (when given) and one message window (when
// show is set and not in batch); prefix (null: empty) names the part. Never
// stops early. Returns 1 when a value was refused, else 0 (also for null).
int Check_Material(MaterialRecord* m, double t, FILE* list, int show, const char* prefix);

// Init_Material on dest, then (source given) a copy of every field.
void Copy_Material(const MaterialRecord* source, MaterialRecord* dest);

// Copy_Material, then fy and fu of the range of the thickness t.
void Material_For_Thickness(const MaterialRecord* source, MaterialRecord* dest, double t);

// 1 when equal (tolerance 0.01 on reals), 0 when different or a record is null.
int Compare_Material(const MaterialRecord* a, const MaterialRecord* b);

// The text block; 0 ok, 1 on a failed write or a null file or record.
int Write_Material(FILE* file, const MaterialRecord* m);

// Reads a block of version 0 to 3 and checks the record at t = 0. Returns 0,
// or 1 for a failed item or a newer block (the fields read so far stay).
int Read_Material(FILE* file, MaterialRecord* m);

// Printed descriptions. flags bit 2 adds beta_w, bit 4 E, bit 128 alpha_T;
// with_values asks for the value lines also without user values; suffix goes
// into the symbols' subscripts. Nothing for a null record or list.
void Print_Material(const MaterialRecord* m, FILE* list, int flags, int with_values, const char* suffix);
void Print_Material_Full(const MaterialRecord* m, FILE* list, int flags, int with_values,
                         const char* suffix);
void Print_Concrete_Material(const MaterialRecord* m, FILE* list, int with_values);
void Print_Concrete_Material_Text(const MaterialRecord* m, FILE* list, int with_values);

#endif
