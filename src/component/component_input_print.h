// Printed input shared by the column-flange and end-plate components: the
// list of the rows' bolts, the list of distances between rows or
// stiffeners, the four-bolt method line and the line of partial factors.

#ifndef GK_COMPONENT_COMPONENT_INPUT_PRINT_H
#define GK_COMPONENT_COMPONENT_INPUT_PRINT_H

#include <cstdio>

// "Reihe i: n Schrauben", three to a line. A row of kind 2 has no bolts, a
// four-bolt row prints 4, kind 1 names inner and other kinds outer bolts.
void Print_Bolt_Row_List(FILE* list, int n_rows, const int* row_bolts, const int* row_kind);

// n − 1 distances " p<sub>i-(i+1)</sub> = … mm" after the caption, four on
// the first line and the rest on the second; sub is the subscript before
// the row numbers ("" for rows, "st," for stiffeners).
void Print_Distance_List(FILE* list, const char* caption, const char* sub, const double* p, int n);

// Whether the bolt groups are formed by themselves (and which are taken), and
// with four bolts a row the bolts of the n_rows rows and the four-bolt method.
void Print_Bolt_Row_Arrangement(FILE* list, int n_rows, bool four, int auto_groups, int group_eval, const int* row_bolts,
                                const int* row_kind, int four_bolt_method);

// "Berechnungsmethode nach <source>", the source left out for a method
// outside 0 to 2.
void Print_Four_Bolt_Method(FILE* list, int method);

// "Materialsicherheitsbeiwerte: γM0, γM2, γM7" and whether they are normed.
void Print_Partial_Factors(FILE* list, int normed, double gamma_M0, double gamma_M2, double gamma_M7);

#endif
