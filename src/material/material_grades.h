// The connection library's own list of 48 steel grades (index = row), their
// grade groups, the map to DIN 18800 grade codes, grade labels, and the two
// constant texts every printed derivation of the library uses.
//
// Rows 26 to 30 are stainless steels; rows 22 to 30 have no values for
// t > 40 mm (0). Labels live in a ring of 10 buffers, so that up to 10 labels
// stay valid at once.

#ifndef GK_MATERIAL_MATERIAL_GRADES_H
#define GK_MATERIAL_MATERIAL_GRADES_H

inline constexpr int kGradeListRows = 48;

struct GradeListRow {
    const char* name;  // 15 characters, blank-padded
    double fy_thin;    // t <= 40 mm, N/mm²
    double fu_thin;
    double fy_thick;   // t > 40 mm
    double fu_thick;
    double beta_w;
};

// The row (null outside 0..47).
const GradeListRow* Grade_List_Row(int row);
// E of the row: 200000 or 220000 for the stainless rows 26 to 30, else 210000.
double Grade_List_E(int row);
int Is_Stainless_Grade(int row);  // rows 26 to 30

// The line prefix of every printed line (always empty) and the
// multiplication dot between the factors of a printed formula.
extern const char* const Lib_Line_Prefix;
extern const char* const Lib_Mult_Dot;

// DIN 18800 code of a grade-list row; -1 for stainless, S500 to S700 and rows
// outside 0..47.
int Steel_Grade_Code(int row);
// 1 for a row the DIN 18800 road designs as it stands (DIN 18800-1,
// Table 1 as the DIN set holds it: S235, S275, S355, S275/S355/S420 N/NL and
// M/ML, rows 0 to 10 without 3 and 7), else 0: S450, S460, the weathering,
// stainless, quenched, hollow-section and cold-forming rows have no DIN values.
int Is_Din18800_Grade(int row);
// Grade-list row of the DIN 18800 codes 5 to 13 and 32 to 34; -1 otherwise.
int Grade_List_Index(int code);

// Fills the 3 × 4 table of grade names of the material form once per run
// (DIN 18800 names of codes 5, 6, 7 / 8, 10, 12 / 9, 11, 13, "---" in the
// fourth column); Grade_Name_Table gives an entry ("" outside the table).
void Init_Grade_Name_Table();
const char* Grade_Name_Table(int row, int column);

int Is_S235_Grade(int row);
int Is_S275_Grade(int row);
int Is_S355_Grade(int row);
int Is_S420_Grade(int row);
int Is_S460_Grade(int row);
int Is_Weathering_Grade(int row);
int Is_S500_Grade(int row);
int Is_S550_Grade(int row);
int Is_S620_Grade(int row);
int Is_S690_Grade(int row);

// The row's name without trailing blanks when kind is 0 and row is 0..47,
// else an empty text; each call takes the next buffer of the label ring.
const char* Steel_Grade_Label(int kind, int row);

// 450, 450, 400, 200, 250 for rows 26 to 30 without user values; else 150.
double Stainless_Grade_Value(int user_values, int row);

// f / (√3 · gamma) and f / gamma.
double Shear_Design_Strength(double f, double gamma);
double Design_Strength(double f, double gamma);

// The switch of alternative branches of the bearing, weld and joint code:
// always 0, so those branches are never taken.
int Library_Switch_Off();

// The label ring and the name table back to their start (for tests).
void Reset_Material_Grades();

#endif
