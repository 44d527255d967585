// The section values of a SectionRecord through the section library: the
// description of the record as the library's one program-wide cross-section
// record with its thin-walled model at mid-length, the grade code the
// library gets for the record's material (with the user grade "frei" for a
// material with values of its own), the corner fillets and the web angle
// that every geometric computation uses, the stresses under internal forces,
// the torsion constant of a rectangle, and the geometry helpers of the
// section check.
//
// Lengths are mm in the record and cm in the library (values x 0.1 on the
// way in).

#ifndef GK_SECTION_SECTION_VALUES_H
#define GK_SECTION_SECTION_VALUES_H

struct CrossSectionRecord;
struct MaterialRecord;
struct SectionRecord;

// Describes the record to the library and builds its thin-walled model at
// mid-length (force mode 2). With engine_a or engine_b set a parametric
// section always goes through the import engine. Returns the library's
// record, or none when the library cannot describe the section or the model
// cannot be built (an imported polygon section included).
CrossSectionRecord* Calc_Section_Values(SectionRecord* rec, int engine_a, int engine_b);

// The library's program-wide record (initialised at the first
// Calc_Section_Values), or none before.
CrossSectionRecord* Section_Library_Record();

// The grade code of the material for the library; -1 for none, aluminium
// and a grade without a code. The user grade codes are fixed on first use:
// 0x18065 (EN), 0x8064 (DIN 18800).
int Section_Material_Code(const MaterialRecord* material);

// The four corner fillet sizes (mm): f1 top, f2 bottom, f3 second top, f4
// second bottom; root and toe radii of a rolled section, the leg sqrt(2) a of
// a fillet weld of a welded one, by the rules of the type. Outputs may be null.
void Section_Corner_Fillets(const SectionRecord* rec, double* f1, double* f2, double* f3, double* f4);

// The inclination of the webs of box and trapezoid sections (radians); 0
// for other types and equal flange widths.
double Section_Web_Angle(const SectionRecord* rec);

// Stresses under the forces f1 = N, f2 = M_y, f3 = M_z, f4 = V_y, f5 = V_z,
// f6 = T_t, f7 = T_w (kN, kNm) and f8 = B (kNm²): the largest and smallest
// normal stress and the largest shear stress (N/mm²) and the principal-axis
// angle of the model (radians). All 0 and result 0 when every force is
// below 0.001; 1 when the section cannot be described.
int Calc_Section_Stresses(SectionRecord* rec, double f1, double f2, double f3, double f4, double f5, double f6,
                          double f7, double f8, double* sigma_max, double* sigma_min, double* tau_max, double* angle);

// The St. Venant torsion constant of a solid a × b rectangle (sides in
// either order) from the coefficient table; W_t (may be null) receives the
// torsion modulus. 0 (W_t untouched) when a side is below 0.001.
double Rect_Torsion_Constant(double a, double b, double* W_t);

// Geometry helpers of the section check (mm).
double Section_Area(const SectionRecord* rec);
double Section_Moment_Iy(const SectionRecord* rec);
double Section_Shear_Area_Vz(const SectionRecord* rec);
double Section_Flange_Clear_Width(const SectionRecord* rec, int top);
void Trapezoid_Values(double h, double b1, double b2, double* A, double* I, double* s, double* I_z);
double Trapezoid_Area(double h, double b1, double b2);
void Normalize_HE_Name(char* name);
void Symmetrize_Section(SectionRecord* rec);
double Section_Min_Thickness(const SectionRecord* rec);
double Section_Net_Area(const SectionRecord* rec, int leg, int n, double d, double t);

// Forgets the library's record, the user grade codes, the kept section
// values and the import engine's kept models (for tests).
void Reset_Section_Values();

#endif
