// Aluminium alloy table: the characteristic values of an alloy in a temper
// and thickness range from its alloy id. 97 built-in rows (sheet, strip and
// plate; extruded products; forgings along and across the direction of
// working), a default row, and one list of user alloys added at run time.
//
// An alloy id is a 16-bit value: bit 15 (0x8000) marks a user alloy, whose
// number is the low 15 bits; otherwise the id is the row index. Every lookup
// answers: an id that names no row gives the default row (or its values) and
// the name "?????". Only the growth of the user list can fail.

#ifndef GK_MATERIAL_ALLOY_GRADE_H
#define GK_MATERIAL_ALLOY_GRADE_H

struct AlloyGrade {
    int id;                      // row index, or (number & 0x7FFF) | 0x8000 of a user row
    const char* name;            // short name, alloy and temper ("3004 H14")
    const char* alloy;           // "3004"
    const char* temper;          // "T6, t ≤ 5 mm" (code page 850)
    double t_from;               // mm
    double t_to;                 // mm
    double E;                    // N/mm²
    double G;                    // N/mm²
    double nu;
    double alpha_T;              // 1/K
    double f0;                   // 0.2% proof strength, N/mm²
    double fu;                   // tensile strength, N/mm²
    double A;                    // elongation, %
    double f0_haz;               // N/mm²
    double fu_haz;               // N/mm²
    double rho0_haz;
    double rhou_haz;
    const char* buckling_class;  // "A" or "B"
    double n_p;                  // exponent of the material law
};

inline constexpr int kAlloyRows = 97;
inline constexpr int kAlloyUserBit = 0x8000;

const AlloyGrade* Alloy_Row(int id);  // never null
const AlloyGrade* Alloy_Default_Row();

double Alloy_Thickness_From(int id);   // 0 for an id that names no row
double Alloy_Thickness_To(int id);     // 10 for an id that names no row
double Alloy_Proof_Strength(int id);   // 180 for an id that names no row
double Alloy_Tensile_Strength(int id); // 220 for an id that names no row
// E of the row (the default row's for an id that names none); G through the
// pointer when given.
double Alloy_Moduli(int id, double* G);
const char* Alloy_Name(int id);        // "?????" for an id that names no row
const char* Alloy_Alloy_Name(int id);
const char* Alloy_Temper(int id);
// 1 when the class text starts with 'B' or 'b'.
int Alloy_Is_Class_B(int id);

// Adds a user alloy from the row, or replaces the user alloy of the same
// number; owned copies of its three texts, class "B" when the given class is
// "B" in either case, else "A". Returns the stored id, or 0 when row is null
// or the list cannot grow (the list is then unchanged).
int Add_User_Alloy(const AlloyGrade* row);
// 1 when the user alloy of that number was removed, else 0.
int Remove_User_Alloy(int id);
// Frees the texts of every user row and empties the list.
void Clear_User_Alloys();
int User_Alloy_Count();
const AlloyGrade* User_Alloy_At(int i);  // the default row outside the list

// Frees the user list and forgets the remembered row (for tests).
void Reset_Alloy_Grades();

#endif
