// The free-definition parameters of concrete and reinforcing steel: the two
// blocks of fields (shown below a grade choice or on a sheet of their own),
// the page draw callbacks and the two one-page sheets "Freie Definition des
// Betons" and "Freie Definition des Stahls".
//
// While a block is shown its fields hold the values in display units
// (MN/m², per mille, the strains of concrete as positive numbers); the sheet
// that owns the level divides them back when it ends, so the records hold
// their stored units (kN/m², strains) again after every call. The pages are
// widget-kit pages, but they edit the records of this layer and use its
// concrete modulus, so they live beside the records, above the kit.

#ifndef GK_MATERIAL_FORMS_GRADE_PARAMETER_PAGES_H
#define GK_MATERIAL_FORMS_GRADE_PARAMETER_PAGES_H

#include "material/concrete_grades.h"

// The concrete block: density, α, f_ck, ε_c2, ε_c2u, n, E_cm with its
// automatic switch; labels at x, fields at x + 75. Returns 183.
int Add_Concrete_Parameter_Fields(int area, int x, int y, ConcreteGrade* rec);
// The steel block: f_yk, f_tk, ε_su, E_s. Returns 107.
int Add_Steel_Parameter_Fields(int area, int x, int y, RebarGrade* rec);

// Page callbacks: the block of the record the sheet shows.
void Draw_Concrete_Parameter_Page(int area, int table);
void Draw_Steel_Parameter_Page(int area, int table);

// The sheets open on the record's current values; confirming keeps what was
// edited, cancelling restores the values the record had.
void Edit_Free_Concrete_Sheet(ConcreteGrade* rec);
void Edit_Free_Rebar_Sheet(RebarGrade* rec);

// The sheet records and the records shown as at start (for tests).
void Reset_Grade_Parameter_Pages();

#endif
