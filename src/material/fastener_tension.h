// Fastener tension, preload and elongation length: the tension resistance
// F_t,Rd of a bolt or rivet (limited by the design preload of slip-resistant
// connections), the preload forces and the elongation length L_b of a bolt.
// Each returns its value and, with a list stream, writes its formula into the
// current paragraph (no line end: the caller ends the line). Strengths in
// N/mm², areas in mm², lengths in mm, forces in N (printed in kN).

#ifndef GK_MATERIAL_FASTENER_TENSION_H
#define GK_MATERIAL_FASTENER_TENSION_H

#include <cstdio>

#include "material/fastener_record.h"

// F_t,Rd in N (EN 1993-1-8, Table 3.4): k2·f_ub·A_s/γM2 (k2 0.9, 0.63
// countersunk, also against rupture, which only marks the line), a rivet 0.6·f_ur·A_0/γM2 (0.42
// countersunk); a slip-resistant high-strength bolt is limited by its design
// preload. 0 when γM2 < 0.001. No line end is written.
double Fastener_Tension_Resistance(const FastenerRecord* f, int rupture, double gamma_M2, double gamma_M7,
                                   FILE* list, int level);
// F_p,C = 0.7·f_ub·A_s, divided by gamma when gamma > 0.001; N.
double Preload_Force(double f_ub, double A_s, double gamma, FILE* list, int level);
// F_p,C* = 0.7·f_yb·A_s; N.
double Regular_Preload_Force(double f_yb, double A_s, FILE* list, int level);
// 0.5·F_p,C*; N.
double Preload_Against_Loosening(double f_yb, double A_s, FILE* list, int level);
// The elongation length L_b in mm for the clamped thickness t_ges.
double Bolt_Elongation_Length(const FastenerRecord* f, double t_ges, FILE* list, int level);

#endif
