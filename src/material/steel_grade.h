// Steel grade tables: the characteristic values of a steel grade from its
// grade code. Two built-in sets of 44 rows (the Eurocode values, "EN", and
// the DIN 18800 values), each with a default row, and one list of user grades
// that other parts add at run time.
//
// A grade code is a 32-bit value: bits 0..14 the number (for a built-in row
// its index), bit 15 (0x8000) marks a user grade, and the value above the low
// 16 bits selects the set: exactly 1 the EN set, anything else the DIN set.
// A user grade is matched on its low 15 bits alone; the set bits only decide
// which default row stands in when it does not exist.
//
// No lookup fails: a code that denotes no row yields the default row of its
// set (named "?????"). Only the growth of the user list can fail.

#ifndef GK_MATERIAL_STEEL_GRADE_H
#define GK_MATERIAL_STEEL_GRADE_H

#include <cstdint>

struct SteelGrade {
    uint32_t code;     // row index of a built-in row; (number & 0x7FFF) | 0x8000 of a user row
    const char* name;  // a literal for built-in rows, an owned copy for user rows
    double E;          // N/mm²
    double G;          // N/mm²
    double nu;
    double alpha_T;    // 1/K
    double fy1;        // yield strength for t <= t1, N/mm²
    double fy2;        // yield strength for t > t1, N/mm²
    double t1;         // mm
    double t2;         // upper thickness limit of the row, mm (kept, not read)
    double fu;         // N/mm²
    double alpha_w;    // weld factor of the grade
};

inline constexpr uint32_t kSteelGradeUserBit = 0x8000;
inline constexpr uint32_t kSteelGradeEnSet = 0x10000;
inline constexpr int kSteelGradeRows = 44;

// The row of a code (never null): the user row of that number, the built-in
// row of its set, or the default row of the set the code selects.
const SteelGrade* Steel_Grade_Row(uint32_t code);

// fy1 when t <= t1 (also when t is not a number), else fy2.
double Steel_Grade_Yield_Strength(uint32_t code, double t);

// E of the row; G through the pointer when given.
double Steel_Grade_Moduli(uint32_t code, double* G);

// The row's name; "?????" for a code that denotes no row.
const char* Steel_Grade_Name(uint32_t code);

// Design strengths at thickness t: out[0], out[1], out[3] = fy(t)/gamma,
// out[2] = fy(t)/(gamma·√3); a gamma of exactly 0 writes 0 into all four.
// Returns 1 for a user code or a built-in index up to 43, 0 for a built-in
// index above 43 (values of the default row written all the same) and 0
// without writing when out is null.
int Steel_Grade_Strengths(uint32_t code, double t, double gamma, double out[4]);

// The EN default row when set is 1, else the DIN default row.
const SteelGrade* Steel_Grade_Default_Row(int set);

// Adds a user grade from the row, or replaces the user grade of the same
// number. Returns the stored code ((number & 0x7FFF) | 0x8000), or 0 when the
// row is null or the list cannot grow (the list is then unchanged).
uint32_t Add_User_Steel_Grade(const SteelGrade* row);

// 1 when the user grade with the code's number was removed, else 0.
int Remove_User_Steel_Grade(uint32_t code);

// Frees every user name and empties the list (its capacity stays).
void Clear_User_Steel_Grades();

int User_Steel_Grade_Count();
// The number of rows the user list holds room for (it grows by 10).
int User_Steel_Grade_Capacity();

// The i-th user row, or the EN default row when i is outside the list.
const SteelGrade* User_Steel_Grade_At(int i);

// codes[i], or 5 (S235 of the DIN set) when i is outside 0..n-1.
uint32_t Steel_Grade_Code_At(int i, const uint32_t* codes, int n);

// Frees the user list and forgets the remembered row (for tests).
void Reset_Steel_Grades();

#endif
