// The member and cross-section check: one steel or aluminium section under
// eight internal forces. It builds the thin-walled model of the section,
// evaluates the stresses at the model's stress points and runs, as the check
// selection word says (check_selection.h), the elastic stress check with its
// element rules, one plastic method (interaction formulas or partial
// internal forces), the width-to-thickness check of the plate parts and the
// flexural buckling check. It fills up to ten outputs and a result record
// and returns a word of result bits; with a report stream set it prints its
// derivation line by line.
//
// Forces, always in this order (tension and right-handed section axes
// positive): N, V_y, V_z (kN), T_t primary torsion, M_y, M_z, T_w secondary
// torsion (kNm), B bimoment (kNm²). Stresses are reported in N/mm²; inside
// the check the model works in kN/cm² and kNcm.
//
// Single-threaded: the check works on the program's one thin-walled model,
// which it leaves as its last state.

#ifndef GK_MEMBERCHECK_MEMBER_CHECK_H
#define GK_MEMBERCHECK_MEMBER_CHECK_H

#include <cstdint>
#include <cstdio>

#include "membercheck/check_selection.h"
#include "membercheck/plo.h"
#include "membercheck/tsv.h"
#include "membercheck/tsv_report.h"

// Result bits.
enum : std::uint32_t {
    kMemberStresses = 0x100,   // stresses determined: the check was carried out
    kMemberEvaluated = 0x700,  // with 0x200 and 0x400 once the model's stresses are evaluated
    kMemberUtilisation = 0x800,
    kMemberCtDone = 0x1000,
    kMemberElasticStress = 0x2000,  // out5 holds the governing elastic stress
    kMemberPlasticDone = 0x4000,
    kMemberPlasticFallback = 0x11008000,
    kMemberNoModel = 0x1F008000,
};

// The seven extreme stress points of the result record.
enum {
    kPointSigmaMin = 0,
    kPointSigmaMax,
    kPointSigmaAbs,
    kPointTauMin,
    kPointTauMax,
    kPointTauAbs,
    kPointSigmaVAbs,
    kExtremePoints
};

// Per point: y − y_s, z − z_s (cm), σ, τ, σ_v (kN/cm²).
enum { kPointY = 0, kPointZ, kPointSigma, kPointTau, kPointSigmaV, kPointValues };

struct MemberCheckResult {
    std::uint32_t requested_flags;  // the check selection word
    std::uint32_t final_flags;      // as changed during the check
    std::uint32_t result_bits;
    int class_column;  // -1 none; 0, 1, 2 for the limits of class 1, 2, 3
    std::uint32_t option_word0, option_word1;
    TsvResult tsv;
    TsvLinesResult tsv_lines;
    double points[kExtremePoints][kPointValues];
    double f_yd, tau_Rd, sigma_v_Rd;  // kN/cm²
    double U_sigma, U_tau, U_v, U_el;
    PloResult plo;
    double U_ct_internal, U_ct_outstand;
    double U_stress;  // output 9
    double U_ct;      // the larger of the two width-to-thickness utilisations
    double U_b;       // output 10, buckling
    double U_max;     // max(U_ct, U_stress, U_b)
};

// The full check. gamma_M: partial factor of the section checks; gamma_M1:
// of the buckling check. out1 … out10 (each may be null; all set to 0
// first): out1/out2 the normal stresses at the top and bottom fibre (plane,
// out1 = σ_min when M_y > 0) or σ_max and σ_min (space); out3 |τ|max; out4
// |σ_v|max; out5 the governing stress U_el · f_yd when no plastic method
// ran; out6 the plastic limit moment (kNm); out7, out8 the width-to-
// thickness utilisations of internal and outstand parts; out9 the stress
// utilisation; out10 the buckling utilisation. option2 bit 0x4: a plastic
// utilisation above 0.999 demands class 1. space 0: plane (N, V_z, M_y act).
// model_input: the cross-section program's input file for an imported
// section (opened here when none is given); model_messages: messages of the
// model build. result may be null.
std::uint32_t Check_Member_Section_Core(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                        double M_y, double M_z, double T_w, double B, const int* ints, const char* name,
                                        const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                        double* out4, double* out5, double* out6, double* out7, double* out8,
                                        double* out9, double gamma_M1, double* out10, int option2, int space,
                                        FILE* model_input, FILE* model_messages, MemberCheckResult* result);

// γ_M1 = γ_M, out10 dropped.
std::uint32_t Check_Member_Section(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                   double M_y, double M_z, double T_w, double B, const int* ints, const char* name,
                                   const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                   double* out4, double* out5, double* out6, double* out7, double* out8, double* out9,
                                   int option2, int space, FILE* model_input, FILE* model_messages,
                                   MemberCheckResult* result);

// The same without a result record.
std::uint32_t Check_Member_Section_8F(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                      double M_y, double M_z, double T_w, double B, const int* ints, const char* name,
                                      const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                      double* out4, double* out5, double* out6, double* out7, double* out8,
                                      double* out9, int option2, int space, FILE* model_input, FILE* model_messages);

// Seven forces: T_w is 0, the seventh argument is B.
std::uint32_t Check_Member_Section_7F(const MemberCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                      double M_y, double M_z, double B, const int* ints, const char* name,
                                      const float* floats, double gamma_M, double* out1, double* out2, double* out3,
                                      double* out4, double* out5, double* out6, double* out7, double* out8,
                                      double* out9, int option2, int space, FILE* model_input, FILE* model_messages);

// The report stream (null: nothing printed, as at start) and the line prefix
// (null: the start value, three blanks) of the member check.
void Set_Member_Check_Report(FILE* stream, const char* prefix);
FILE* Member_Check_Report_Stream();

// Report stream and prefix back to their start values (tests).
void Reset_Member_Check_Report();

#endif
