// Point stresses of the current thin-walled model: the normal, shear and
// equivalent stress at every stress point from the eight internal forces of
// thin-walled theory, with the forces prepared by the model's force mode,
// the extremes and the points where they occur, the edge stresses of a plate
// line, and three transformations of internal forces.
//
// Forces, always in this order: N, V_y, V_z (kN), M_T (primary torsion),
// M_y, M_z, M_w (secondary torsion) (kNcm), B (bimoment, kNcm²). Stresses in
// kN/cm² (ten times that is N/mm²). Calling order: build the model
// (thin_walled_builder.h), Calc_All_Point_Stresses, then read the results of
// Thin_Walled_Stress_State() or Get_Line_Edge_Stresses.
//
// Force modes: 1 and 3 forces about the principal axes, used as given; 2
// forces about the reference axes, turned into the principal axes; 4 plane
// bending about y of an unsymmetric section; 5 a circular bar (resultant
// shear); 6 mode 2 and then 5; 7 a circular section (resultant moment and
// shear); any other mode (0: no valid model) makes every force 0.

#ifndef GK_SECTION_POINT_STRESSES_H
#define GK_SECTION_POINT_STRESSES_H

#include "section/thin_walled_builder.h"

// Fills the per-point results and the extremes of the stress state. Returns 0.
int Calc_All_Point_Stresses(double N, double V_y, double V_z, double M_T, double M_y, double M_z, double M_w,
                            double B);

// The same with M_w = 0.
int Calc_All_Point_Stresses_Seven(double N, double V_y, double V_z, double M_T, double M_y, double M_z, double B);

// The preparation of the forces by a mode with the caller's angle phi
// instead of the model's; mode 4 leaves them unchanged. Returns 1.
int Transform_Forces_To_Section_Axes(double* N, double* V_y, double* V_z, double* M_T, double* M_y, double* M_z,
                                     double* M_w, double* B, double phi, int mode);

// Plate line i (from 0) of the current model: its kind (0 outstand free at
// its start, 1 outstand free at its end, 2 internal, -1 no plate, -2 no
// data or outside the table), its c/t ratio (at least 1) and the normal
// stresses at its two edges from the last Calc_All_Point_Stresses (N/mm²).
// Outputs may be null; they are 0 for kind -2.
int Get_Line_Edge_Stresses(int i, double* ratio, double* sigma_start, double* sigma_end);

// Forces between an outside reference point R = (y_R, z_R) and the section:
// omega_N the warping ordinate of the point of the normal force (y_N, z_N),
// (y_V, z_V) the point of the shear forces, phi the angle of the section
// axes. i1, i2 are not read. Into the section, and back. Return 0.
int Transform_Forces_Into_Section(int i1, int i2, double y_R, double z_R, double omega_N, double phi, double y_N,
                                  double z_N, double y_V, double z_V, double* N, double* V_y, double* V_z, double* M_T,
                                  double* M_y, double* M_z, double* M_w, double* B);
int Transform_Forces_Out_Of_Section(int i1, int i2, double y_R, double z_R, double omega_N, double phi, double y_N,
                                    double z_N, double y_V, double z_V, double* N, double* V_y, double* V_z,
                                    double* M_T, double* M_y, double* M_z, double* M_w, double* B);

#endif
