// Concrete and reinforcing-steel grades with their characteristic values and
// the formulas of the concrete codes that go with them: the classes C12/15 to
// C100/115 and LC12/13 to LC60/66, reinforcing steel B500A/B500B, the older
// DIN 1045 (7.88) classes, the partial factors of the active Eurocode 2 annex
// block and the time and tensile-strength functions.
//
// Forces per area are in kN/m² (1 N/mm² = 1000 kN/m²), densities in kg/m³.
// Class indexes of the new tables: 0 C12/15 ... 14 C100/115 (the
// lightweight list ends at 10, LC60/66).

#ifndef GK_MATERIAL_CONCRETE_GRADES_H
#define GK_MATERIAL_CONCRETE_GRADES_H

#include <cstdio>

struct ConcreteGrade {
    char name[56];       // at most 49 characters
    double fck;          // characteristic cylinder strength
    double alpha;        // 0.85 normal, 0.8 lightweight concrete
    double eps_c1;       // strain at peak stress of the nonlinear law (negative)
    double eps_cu1;      // ultimate strain of the nonlinear law
    double eps_c2;       // the same for the parabola-rectangle law
    double eps_cu2;
    double n;            // exponent of the parabola
    int lightweight;
    double density;      // 2200 for normal concrete
    int derived;         // 1 when the values were derived
    double E;            // secant modulus
};

struct RebarGrade {
    char name[56];
    double fyk;
    double ftk;
    double eps_uk;
    double E;
};

// DIN 1045 (7.88), no longer standardised.
struct OldConcreteGrade {
    char name[24];
    double beta_WN;     // nominal strength
    double beta_R;      // calculation strength
    double further[5];  // further table values of the class
    double E;
};

struct OldRebarGrade {
    char name[24];
    double beta_S;  // yield strength
    double strain;  // 0.005
    double factor;  // further table value of the steel
    double E;
};

// A class 0..14 (above 14 only the lightweight flag and the density are
// set); a normal concrete gets density 2200, a lightweight one the given
// density. The EC2 edition differs in the modulus.
void Init_Concrete_Grade(ConcreteGrade* rec, int grade_class, int lightweight, double density);
void Init_Concrete_Grade_EC2(ConcreteGrade* rec, int grade_class, int lightweight, double density);
// "B15 (nicht mehr genormt!)" ... of the DIN 1045 class (clamped to 0..4).
void Init_Concrete_Grade_DIN1045(ConcreteGrade* rec, int grade_class);

// DIN 1045 (7.88) records; classes clamped to the table. Init_Old_Concrete
// returns class + 5; the defaults write a console line and return 1.
int Init_Old_Concrete(OldConcreteGrade* rec, int grade_class);
int Default_Old_Concrete(OldConcreteGrade* rec);
void Init_Old_Rebar(OldRebarGrade* rec, int grade_class);
int Default_Old_Rebar(OldRebarGrade* rec);

// Reinforcing steel class 0 or 1 ("BSt 500 (A)", "BSt 500 (B)"; the EC2
// edition "B500A", "B500B"); nothing for another class. The old edition:
// a DIN 1045 (7.88) steel of class 0..2.
void Init_Rebar_Grade(RebarGrade* rec, int grade_class);
void Init_Rebar_Grade_EC2(RebarGrade* rec, int grade_class);
void Init_Old_Rebar_Grade(RebarGrade* rec, int grade_class);

// Copies the name (at most 49 characters) and all values; returns the
// source's derived flag (0 for a null argument).
int Copy_Concrete_Grade(ConcreteGrade* destination, const ConcreteGrade* source);

// The records in the versioned data-file format (structure version 1.2 for
// concrete, 1.0 for steel). 0 on success, 1 on a failed field or a record
// newer than this program.
int Write_Concrete_Grade(FILE* file, const ConcreteGrade* rec);
int Read_Concrete_Grade(FILE* file, ConcreteGrade* rec);
int Write_Rebar_Grade(FILE* file, const RebarGrade* rec);
int Read_Rebar_Grade(FILE* file, RebarGrade* rec);

// Moduli: 9.5e6·∛(fck/1000 + 8)·αi with αi = 0.8 + (fck/1000 + 8)/440 below
// 80000 and 1 from there on; the same without αi; the EC2 modulus
// 2.2e7·((fck/1000 + 8)/10)^0.3.
double Concrete_E_Modulus(double fck);
double Concrete_E0_Modulus(double fck);
double Concrete_E_Modulus_EC2(double fck);

// εc1 and εcu1 of the class table, interpolated linearly by fck between its
// rows; -0.0018/-0.0035 up to 12000, -0.003/-0.003 from 100000 on.
void Concrete_Strains_For_Strength(double* eps_c1, double* eps_cu1, double fck);

double Lightweight_Factor(double density);  // 0.4 + 0.6·density/2200
// fctm in kN/m²: 0.3·f^(2/3) below 55 N/mm², else 2.12·ln(1 + (f + 8)/10),
// rounded to one decimal in N/mm², times the lightweight factor; the 5 %
// fractile with 700 instead of 1000.
double Concrete_Mean_Tensile_Strength(double fck, double density);
double Concrete_Tensile_Strength_5(double fck, double density);
// βcc(t) = exp(s·(1 - √(28/t))), s = 0.38, 0.25, 0.2 for cement classes 1, 2,
// 3 and 0.21 otherwise; 1 for t ≤ 1.
double Concrete_Strength_Gain(double t, int cement_class);
// γ·max(1, 1/(1.1 - fck·2e-6)) with γ 1.3 (situation 1), 1.0 (situation 4),
// else 1.5; fck counts with at most 100000, the top of the class table.
double Concrete_Partial_Factor(double fck, int situation);
double Rebar_Partial_Factor(int situation);  // 1.0 for situation 1, else 1.15
double Ratio_Guarded(double a, double b, double c);  // -a·b/c, 0 when |c| < 1e-5

// The factors of the active Eurocode 2 annex block, copied. Situation
// indexes: 0 persistent and transient, 1 and 4 accidental, 2 seismic, 3
// fatigue.
struct Ec2FactorCopy {
    int loaded;
    int variant;
    double gamma_c[5];
    double gamma_s[5];
    double gamma_c_ser, gamma_s_ser;
    double alpha_cc;
    double alpha_lct;
};
void Load_EC2_Factors();
// The copied factors (loaded first when not yet loaded); an index outside 0
// to 4 gives the persistent factor.
double EC2_Gamma_C(int situation);
double EC2_Gamma_S(int situation);
const Ec2FactorCopy* EC2_Factors();
int EC2_Variant();
// fck·αcc/γc of the situation (the copy refreshed first).
double Concrete_Design_Strength(double fck, int situation);

// The copy back to not loaded (for tests).
void Reset_EC2_Factors();

#endif
