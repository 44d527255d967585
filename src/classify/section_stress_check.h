// The stress check of one cross-section under up to eight internal forces
// through the general member and cross-section check: the elastic stress
// check, or the plastic check by the method of partial internal forces
// (falling back to the stress check where that method does not apply), with
// its printed derivation.

#ifndef GK_CLASSIFY_SECTION_STRESS_CHECK_H
#define GK_CLASSIFY_SECTION_STRESS_CHECK_H

#include <cstdint>
#include <cstdio>

struct CrossSectionRecord;
struct MemberCheckOptions;
struct MemberCheckResult;

// The ten option entries of the check; read: [0] > 0 plastic mode, [1] and
// [2] add 1 and 2 to the description's flag code, [9] the second option
// code of the description.
inline constexpr int kSectionCheckOptionCount = 10;

// Status bits of the result (those of the member check).
inline constexpr std::uint32_t kStressCheckDone = 0x100;
inline constexpr std::uint32_t kStressCheckNotVerifiable = 0x8000;
inline constexpr std::uint32_t kStressCheckPlasticMoment = 0x4000;  // a plastic limit moment was determined
inline constexpr std::uint32_t kStressCheckClassKnown = 0x1000;

// section: as the section library describes it (Calc_Section_Values);
// verify: 0 only describes the stresses; tube: suppresses the part labels
// of the c/t lines. Forces kN, kNm, kNm² in the order N, M_y, M_z, V_y,
// V_z, T_t, T_ω, B. Outputs (each may be null): U_max, U_σ, U_c/t, the
// larger and the smaller extreme normal stress, the largest shear stress,
// the largest equivalent stress (N/mm²) and the plastic limit moment (kNm).
// list/level: the printed derivation (level 0 the summary line, 1 short, 2
// and more full); tolerance: the run's (a fraction), by which each printed
// line decides its mark (the verdict line). Returns the member check's
// status word, 0 when the check was not carried out.
std::uint32_t Check_Section_Stresses(CrossSectionRecord* section, const int* options, int verify, double gamma_M0,
                                     int tube, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                                     double T_w, double B, double* U_max, double* U_sigma, double* U_ct,
                                     double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                     double* M_pl, FILE* list, int level, double tolerance);

// The two services the check calls, replaceable (tests). Null restores the
// member check's own.
using MemberSectionCheckFn = std::uint32_t (*)(const MemberCheckOptions* options, double N, double V_y, double V_z,
                                               double T_t, double M_y, double M_z, double T_w, double B,
                                               const int* ints, const char* name, const float* floats,
                                               double gamma_M, double* out1, double* out2, double* out3,
                                               double* out4, double* out5, double* out6, double* out7, double* out8,
                                               double* out9, int option2, int space, FILE* model_input,
                                               FILE* model_messages, MemberCheckResult* result);
using TsvSectionCheckFn = int (*)(int number, const int* ints, float* floats, const char* name,
                                  std::uint32_t options);
void Set_Section_Stress_Services(MemberSectionCheckFn member_check, TsvSectionCheckFn tsv_check);

// The printout of a finished check (the heading is printed before the
// check runs). Values as Check_Section_Stresses hands them on.
struct SectionStressReport {
    const CrossSectionRecord* section;
    const int* options;
    int verify;
    int tube;
    std::uint32_t status;
    const MemberCheckResult* result;
    double U_sigma, U_ct, M_pl;  // as handed out
    bool with_ct;                // the caller asked for the c/t utilisation
    double tolerance = 0.0;      // the run's (a fraction): each line's verdict line
};
void Print_Section_Stress_Heading(FILE* list, int plastic, int verify, double N, double M_y, double V_z, double M_z,
                                  double V_y, double T_t, double T_w, double B);
void Print_Section_Stress_Result(FILE* list, int level, const SectionStressReport& report);

#endif
