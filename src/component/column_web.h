// The column web of a beam-to-column joint (EN 1993-1-8, 6.2.6.2 and
// 6.2.6.3): the reduction factor ω for the interaction with shear, the
// reduction factor ρ for web buckling, the section moduli of a rectangle, and
// the supplementary web plates (6.2.6.1) that increase the shear area and
// whose dimensions and steel have constructive rules of their own.
// Lengths in mm, areas in mm² (printed in cm²), stresses in N/mm².
//
// Print levels: without a list, or at level 0 and below, nothing is written;
// level 1 writes the short form, 2 and more the derivation.

#ifndef GK_COMPONENT_COLUMN_WEB_H
#define GK_COMPONENT_COLUMN_WEB_H

#include <cstdio>

#include "material/material_record.h"
#include "material/plate_record.h"

struct ListNotes;

// W_el = b · h² / 6 and W_pl = b · h² / 4.
double Rect_Elastic_Modulus(double b, double h);
double Rect_Plastic_Modulus(double b, double h);

// ω of Table 6.3 for the transformation parameter β (tolerance 0.001 at each
// bound): 1 for 0 ≤ β ≤ 0.5, then between 1 and ω_1 = 1/(1 + 1.3·x)^½ up to
// β = 1, between ω_1 and ω_2 = 1/(1 + 5.2·x)^½ up to β = 2, with
// x = (b_eff·t_w/A_v)². −1 for β below 0 or above 2. A shear area of 0 or
// less gives ω_1 = ω_2 = 0.
double Shear_Interaction_Omega(double b_eff, double t_w, double A_v, double beta, FILE* list, int level);

// ρ = (λ_p − 0.2)/λ_p² for λ_p > 0.72, else 1, with
// λ_p = 0.932·(b_eff,c·d_w·f_y/(E·t_w²))^½ (6.2.6.2(1)). A web without
// thickness or stiffness (E·t_w² of 0 or less) gives 0.
double Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* list, int level);

// The shear area of the web panel: A_v as given; the other arguments take
// no part.
double Web_Panel_Shear_Area(double A_v, int kind, double h, double t_fo, double t_fu, double t_w, FILE* list,
                            int level);

// The shear area with n_s supplementary web plates of width b_s and
// thickness t_s (0.1 or less: the web's t_wc): A_v + b_s·Δt with Δt = t_s
// limited to t_wc; only one plate counts, however many are given. The length
// and the integer take no part.
double Web_Plate_Shear_Area(double A_v, int n_s, double b_s, double t_s, double length, double t_wc, int kind,
                            FILE* list, int level);

// The constructive rules of a supplementary web plate: its thickness against
// the web's t_wc, its width against 40·ε·t_s, against the web height h_wc and
// against the depth d_c between the root radii less the welds a_s, and its
// steel against the column's (column null: the plate's own). A violated EC 3
// condition raises the EC 3-1-8 hint in notes (the list's; null: none).
// With marks each printed rule line ends with a mark; verbose prints the
// rules that are met too. Returns 1 when the plate is wider than h_wc (its
// dimensions need review), else 0.
int Check_Web_Plate(const PlateRecord* plate, double a_s, double t_wc, double d_c, double h_wc,
                    const MaterialRecord* column, int marks, FILE* list, int verbose, ListNotes* notes);

#endif
