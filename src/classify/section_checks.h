// The elastic and the plastic cross-section check of the notched secondary
// beam: one section under eight internal forces, with the printed derivation.
//
// Flat and round bars are checked elastically by closed formulas; every other
// section (and every section under a method other than elastic-elastic) goes
// to the section library and the point-stress check. The plastic check
// follows EN 1993-1-1, 6.2, for I-like sections, rectangular and circular
// hollow sections and flat bars, and refuses the rest so that the caller
// falls back to the elastic check.
//
// The classification, the class and shear-buckling checks and the
// point-stress check are the services below; the checks call the real ones
// (Real_Section_Check_Services) unless handed another record, which lets a
// test stand in for them. A service left null makes the check conservative:
// no classification (U_c/t 0), the plastic check refuses I-like sections
// (the caller then uses the elastic check), and the point-stress path checks
// nothing (result 0).

#ifndef GK_CLASSIFY_SECTION_CHECKS_H
#define GK_CLASSIFY_SECTION_CHECKS_H

#include <cstdint>
#include <cstdio>

struct CrossSectionRecord;
struct SectionRecord;

// Result bits of Check_Section_Elastic (the notched-section check of the
// print run reads them too).
inline constexpr std::uint32_t kSectionCheckDone = 0x100;           // results written
inline constexpr std::uint32_t kSectionCheckPlasticDone = 0x4000;   // plastic verification succeeded
inline constexpr std::uint32_t kSectionCheckNotVerifiable = 0x8000; // the section cannot be verified
inline constexpr std::uint32_t kSectionCheckGradeMismatch = 0x80000;

// Results of Check_Section_Plastic.
inline constexpr int kPlasticCheckRan = 0;         // ran (or had nothing to check)
inline constexpr int kPlasticCheckNotPossible = 2;  // refused: use the elastic check

// The elastic check. Forces in kN, kNm and kNm² (N tension positive), in
// the order N, M_y, M_z, V_y, V_z, T_t, T_w, B. method: 0 elastic-elastic,
// 1 elastic-plastic (2 and 3 are routed as well). Eight optional results
// (null skipped): overall utilisation, stress utilisation, c/t utilisation
// (classified only when this pointer is given), σ_x,max, σ_x,min, τ, σ_v
// (N/mm²) and the plastic limit moment of the point-stress check (0 on the
// closed-formula path). Results are written only with 0x100 (or by the
// point-stress check). list: the printed list or null; level: below 1 the
// result line, 1 short, 2 and more the full derivation; tolerance: the run's
// (a fraction, that of the final result), by which every printed line
// decides its mark as the verdict line does.
// Returns 0 (nothing checked: zero forces with verification, refused, or the
// library did not take the section), 0x100, 0x80000 (the grade's yield
// strength does not match), or the point-stress check's result word.
std::uint32_t Check_Section_Elastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify,
                                    int method, double N, double M_y, double M_z, double V_y, double V_z,
                                    double T_t, double T_w, double B, double* U_max, double* U_sigma, double* U_ct,
                                    double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                    double* M_pl, FILE* list, int level, double tolerance);

// The plastic check. Forces in N, Nmm and Nmm², same order. Results (each
// may be null, all set to 0 on entry): overall utilisation, utilisation of
// the resistance checks, c/t utilisation. Returns kPlasticCheckRan (a failed
// check leaves its ratio above 1 in result 2; −1 there when the normal-force
// resistance vanished) or kPlasticCheckNotPossible. A ratio beyond the
// run's tolerance ends the check; one within it lets the check go on to the
// others, which its pass needs. option2 switches the
// printed partial factor to γ_M,fi. The section's plastic values are
// refreshed by the check.
int Check_Section_Plastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify, double N,
                          double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                          double* U_max, double* U_checks, double* U_ct, FILE* list, int level, double tolerance);

// The services of the classification module.
struct SectionCheckServices {
    // The section class for N (compression positive, N), M_y, M_z (Nmm); the
    // c/t utilisation against the target class through U.
    int (*classify)(SectionRecord* section, double N, double M_y, double M_z, double gamma, int no_raise,
                    int plain_epsilon, int* first_class, int* second_class, int* main_class, int target_class,
                    double* U, FILE* list, int mode, const char* text) = nullptr;
    // The c/t utilisation against the limits of the method's class.
    double (*class_utilisation)(SectionRecord* section, int method, double N, double M_y, double M_z,
                                double gamma, int no_raise, int plain_epsilon, FILE* list, int mode) = nullptr;
    // 1 when the class exceeds the one admissible for the method.
    int (*class_exceeded)(SectionRecord* section, int method, double N, double M_y, double M_z, double gamma,
                          int no_raise, int plain_epsilon, FILE* list, int mode) = nullptr;
    // 1 when the web h_w/t_w exceeds the shear-buckling limit.
    int (*shear_buckling)(double h_w, double t_w, double f_y, double E, FILE* list, int mode) = nullptr;
    // The point-stress check of a section described to the library; options
    // are the ten entries of the check's options record (first: the method).
    // Forces kN, kNm, kNm²; results as Check_Section_Elastic's; returns the
    // member check's result word, 0 when not carried out.
    std::uint32_t (*point_stresses)(CrossSectionRecord* section, const int* options, int verify, double gamma,
                                    int tube, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                                    double T_w, double B, double* U_max, double* U_sigma, double* U_ct,
                                    double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                    double* M_pl, FILE* list, int level, double tolerance) = nullptr;
};

// Classify_Section, Class_Utilisation_For_Method, Check_Class_For_Method,
// Shear_Buckling_Check and Check_Section_Stresses.
const SectionCheckServices& Real_Section_Check_Services();

// The two checks with other services standing in.
std::uint32_t Check_Section_Elastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify,
                                    int method, double N, double M_y, double M_z, double V_y, double V_z,
                                    double T_t, double T_w, double B, double* U_max, double* U_sigma, double* U_ct,
                                    double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                    double* M_pl, FILE* list, int level, double tolerance,
                                    const SectionCheckServices& services);
int Check_Section_Plastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verify, double N,
                          double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                          double* U_max, double* U_checks, double* U_ct, FILE* list, int level, double tolerance,
                          const SectionCheckServices& services);

#endif
