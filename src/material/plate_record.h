// PlateRecord: a plate of a connection, a material with thickness, width (or
// diameter of a round plate) and length; and the two plate resistances that
// the plate component and the bolt-group checks call, each with its printed
// derivation: the shear resistance V_Rd and the tension resistance N_t,Rd
// (EN 1993-1-1, 6.2.6 and 6.2.3). Lengths in mm, stresses in N/mm², forces
// in N.

#ifndef GK_MATERIAL_PLATE_RECORD_H
#define GK_MATERIAL_PLATE_RECORD_H

#include <cstdio>

#include "material/material_record.h"

struct PlateRecord {
    MaterialRecord material;
    double t;  // thickness
    double b;  // width; the diameter of a round plate
    double l;  // length (a round plate's check sets it to the diameter)
};

// Check and print flags, combined by the caller.
inline constexpr int kPlateMaterial = 1;     // check and print the material
inline constexpr int kPlateBetaW = 2;        // print beta_w with the material
inline constexpr int kPlateE = 4;            // print E with the material
inline constexpr int kPlateLength = 16;
inline constexpr int kPlateWidth = 32;
inline constexpr int kPlateThickness = 64;
inline constexpr int kPlateRound = 0x100;    // b is a diameter; 16 and 32 stand for it
inline constexpr int kPlateConcrete = 0x200; // print the material as concrete

// Init_Material on the material; t = b = l = 0.
void Init_Plate(PlateRecord* p);

// Checks the dimensions the flags name (minimum 0.1 mm each) and derives the
// material for the thickness t (checking it with bit 1). Returns 1 when a
// value was refused, else 0. Only l of a round plate and the material's
// derived values change.
int Check_Plate(PlateRecord* p, FILE* list, int show, int flags, const char* prefix);

void Copy_Plate(const PlateRecord* source, PlateRecord* dest);
// 1 when t, b and l agree within 0.01 and the materials compare equal.
int Compare_Plate(const PlateRecord* a, const PlateRecord* b);
int Write_Plate(FILE* file, const PlateRecord* p);  // 0 ok, 1 error
int Read_Plate(FILE* file, PlateRecord* p);         // 0 ok, 1 error

// The description line(s) of the plate in the printed list.
void Print_Plate(const PlateRecord* p, FILE* list, int flags, int with_values, const char* suffix);

// 1 when the thickness needs user values: a plate of grade values thicker
// than 80.1 mm is switched to user values (with a message when show is set);
// a thickness above 80 up to 80.1 becomes 80. Else 0.
int Check_Plate_Thickness_Limit(PlateRecord* p, const char* prefix, int show);

// V_Rd = min(V_pl,Rd, V_u,Rd) in N with V_pl,Rd = h·t·f_y/(√3·γM0) and, for a
// reduced net height, V_u,Rd = h_net·t·f_u/(√3·γM2). symbol (null: "h") names
// the height in the printed lines.
double Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net, double gamma_M0,
                              double gamma_M2, FILE* list, int level, const char* symbol);

// N_t,Rd in N: N_pl,Rd = b·t·f_y/γM0 and, with holes, the smaller of it and
// N_u,Rd = 0.9·b_net·t·f_u/γM2 (or N_net,Rd = b_net·t·f_y/γM0 with net_yield).
// k is not used: the reduction factor is always 0.9.
double Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net, double k,
                                int net_yield, double gamma_M0, double gamma_M2, FILE* list, int level);

// M_Rd = W_t·f_y/(√3·γM0) in Nmm with W_t = t·b²/6; 0 when γM0 <= 0.01 or
// the shear strength is not above 0.01.
double Plate_Torsion_Resistance(double fy, double t, double b, double gamma_M0, FILE* list, int level,
                                const char* symbol);

#endif
