// Design strengths of welds (EN 1993-1-8, 4.5.3) and the design resistance
// per unit length of a weld joint by the simplified method (4.5.3.3).
//
// Two families. The plate-pair strengths take the two joined plates and a
// partial factor; the T-stub design and the basic components call them. The
// joint resistances work on a WeldJointRecord; the weld-joint check and
// design call them. Strengths in N/mm², resistances per length in N/m.
//
// f_u and β_w are those of the weaker plate: plate 2 governs when its f_u is
// below plate 1's; under the German rules of the active annex a plate thicker
// than 40 mm contributes the tensile strength of the range up to 40 mm.
//
// A correlation factor β_w of 0 (grades without a value for it) or a partial
// factor of 0 gives no strength: the functions then return 0, never an
// infinite strength, and the checks report the weld as not verifiable.

#ifndef GK_COMPONENT_WELD_RESISTANCE_H
#define GK_COMPONENT_WELD_RESISTANCE_H

#include <cstdio>

#include "component/weld_joint_record.h"
#include "material/plate_record.h"

// Plate-pair strengths; the third argument is not read (callers pass 0).
// The formula line is printed at a print level of 1 or more (with f_u and
// β_w from level 2). Nothing is printed without a list.

// f_1w,d = f_u / (β_w γM2); 0 without output for γM2 < 0.01.
double Weld_Strength_Cond1(const PlateRecord* p1, const PlateRecord* p2, double unused, double gamma_M2, FILE* list,
                           int level);
// f_vw,d = (f_u / √3) / (β_w γM2).
double Weld_Shear_Strength_Plates(const PlateRecord* p1, const PlateRecord* p2, double unused, double gamma_M2,
                                  FILE* list, int level);
// f_sw,Rd = 0.9 f_u / γM2.
double Weld_Strength_Butt_Through(const PlateRecord* p1, const PlateRecord* p2, double unused, double gamma_M2,
                                  FILE* list, int level);

// f_vw,d of the joint into joint->f_vw_d, after refreshing a normed safety
// set from the annex; its line is printed whenever a list is given. The
// result carries no meaning.
int Weld_Shear_Strength(WeldJointRecord* joint, FILE* list);

// F_w,Rd = f_vw,d a (N/m). 1 when it is negative, else 0. The strength's own
// derivation is printed at level 2 or more, the formula line at level 1 or more.
int Weld_Resistance_Simplified(WeldJointRecord* joint, FILE* list, int level);

// F_w,Rd = 0.9 f_u a / γM2 of a butt weld welded through, f_u the smaller of
// both plates (N/m). 1 when it is negative, else 0.
int Weld_Resistance_Butt_Through(WeldJointRecord* joint, FILE* list, int level);

// Clears status and the ten results from sig_1_w_Ed to U_max, then runs the
// resistance of the weld's kind: fillet and partial butt welds the
// simplified one, butt welds welded through their own; slot and plug welds
// compute nothing and give 0.
int Weld_Joint_Resistance(WeldJointRecord* joint, FILE* list, int level);

// The weaker plate's f_u and β_w as the joint resistances take them.
void Weld_Joint_Weaker_Plate(const WeldJointRecord* joint, double* f_u, double* beta_w);

// a / b, or 0 when b is too small to divide by: a strength that cannot be
// computed is no strength.
double Weld_Divide_Or_Zero(double a, double b);

#endif
