// The c/t classification of a steel or aluminium section into the
// cross-section classes 1 to 4 for N, M_y and M_z, with the c/t utilisation
// against a target class and the printed derivation; the class checks that
// follow from it for the design method and for web shear buckling; and the
// stiffener class and flange outstand checks of stiffened sections.
//
// Units: lengths mm, stresses N/mm², N in N (compression positive), moments
// in Nmm. Printing: list null prints nothing; mode 0 nothing (except the
// classification's closing class line, see Classify_Section), 1 short, 2 and
// more the full derivation.

#ifndef GK_CLASSIFY_CROSS_SECTION_CLASS_H
#define GK_CLASSIFY_CROSS_SECTION_CLASS_H

#include <cstdio>

struct MaterialRecord;
struct SectionRecord;

// The kind of one c/t part.
enum PartKind {
    kPartInternal = 0,     // supported on both edges
    kPartOutstand = 1,     // supported on one edge
    kPartCircular = 2,     // circular hollow section, d/t
    kPartAngleHeight = 3,  // angle condition h/t
    kPartAngleMean = 4,    // angle condition (b + h)/(2t)
};

// The section class: the largest class of its compressed parts (0 when
// nothing is compressed, also for a trapezoid and an imported section); −1
// for type 0 or an unknown type. Every given output is written on every
// path (0 where a section has no such part). first/second: top and bottom
// flange (leg 2 of an angle in first), main: the web(s), the single part of
// flat bars and tubes, leg 1 of an angle; a round bar reports main class 1.
// gamma: γ_M0 for the raised class-3 limit; no_raise switches it off;
// plain_epsilon: ε as for E = 210000 (the material's E is restored on
// return). target_class: the class of the utilisation's limits (0 none,
// above 3 counts as 3). text: put into the head line (may be null).
int Classify_Section(SectionRecord* section, double N, double M_y, double M_z, double gamma, int no_raise,
                     int plain_epsilon, int* first_class, int* second_class, int* main_class, int target_class,
                     double* utilisation, FILE* list, int mode, const char* text);

// The compressed fraction α of the first, second and main part and their
// peak compressive stress (positive). α: 0 no compression, 0.01..1 partly
// compressed, above 1 compressed with a gradient, 1000 uniform compression;
// negative for outstands whose peak lies at the root. Outputs may be null;
// list receives at most the note that α is found elastically.
void Part_Stress_Distribution(const SectionRecord* section, double N, double M_y, double M_z, double* first_alpha,
                              double* second_alpha, double* main_alpha, double* first_stress,
                              double* second_stress, double* main_stress, FILE* list);

// The class 0..4 of one part; its line in the list is left open.
int Part_Class_Limit(const MaterialRecord* material, int kind, int unwelded, double c_t, double alpha, double sigma,
                     double gamma, int target_class, double* utilisation, FILE* list, int mode, const char* text);

// Design methods: 0 elastic-elastic (class 3 admissible), other positive
// values elastic-plastic (class 2); negative: no check (0).
double Class_Utilisation_For_Method(SectionRecord* section, int method, double N, double M_y, double M_z,
                                    double gamma, int no_raise, int plain_epsilon, FILE* list, int mode);
// 1 when the section class exceeds the method's admissible class (and for a
// compressed trapezoid, which cannot be classified), else 0.
int Check_Class_For_Method(SectionRecord* section, int method, double N, double M_y, double M_z, double gamma,
                           int no_raise, int plain_epsilon, FILE* list, int mode);
// Plate buckling of the profile and of the web plate (never the raised
// class-3 limit): 1 when the class exceeds the admissible one.
int Profile_Plate_Buckling_Check(SectionRecord* section, int method, double N, double M_y, double M_z, double gamma,
                                 FILE* list, int mode);
int Web_Plate_Buckling_Check(SectionRecord* section, int method, double N, double M_y, double M_z, double gamma,
                             FILE* list, int mode);
// 1 when h_w/t_w exceeds 72 ε/η (EN 1993-1-5 5.1(2)) by more than 0.001.
int Shear_Buckling_Check(double h_w, double t_w, double f_y, double E, FILE* list, int mode);

// Stiffeners of width c and thickness t carrying the force F (N) in
// compression: the class as a part of the given kind (0 for c or t below
// 0.001), and its printed verdict (1 when class 4).
int Stiffener_Class(int kind, double c, double t, const MaterialRecord* material, double F, double gamma, FILE* list,
                    int mode);
int Print_Stiffener_Class(double c, double t, const MaterialRecord* material, double F, double gamma, FILE* list,
                          int mode);
// Half the narrower flange's width less the web, not below 0 (mm).
double Half_Width_Difference(const SectionRecord* section);
// 1 when a flange of a parametric I-like section leaves an outstand shorter
// than the web thickness beside web and root (or weld).
int Short_Flange_Outstand(const SectionRecord* section);

#endif
