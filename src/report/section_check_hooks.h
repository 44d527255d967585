// The cross-section checks that the notched-section check calls: the elastic
// (or elastic-plastic) check and the plastic check of a section under its
// internal forces. They belong to the classification layer; start-up
// installs them here:
//
//     Set_Section_Check_Hooks(Check_Section_Elastic, Check_Section_Plastic);
//
// Check_Section_Elastic (section, γ_M0, 0, 0, verifying, mode 1
// elastic-plastic / 0 elastic, N, M_y, M_z, V_y, V_z in kN and kNm, three
// torsion values, out governing utilisation, out section utilisation, out c/t
// utilisation or null, five further outputs, stream or null, level) returns
// result bits (kSectionCheck...); Check_Section_Plastic (the same without
// the mode and the five further outputs, forces in N and N mm) returns 0
// verified, 1 error, 2 the plastic check is impossible for this section.
//
// While a check is not installed the notched-section check counts the
// section as not verifiable: its utilisation becomes -1 and the load case
// fails, without a text of the check.

#ifndef GK_REPORT_SECTION_CHECK_HOOKS_H
#define GK_REPORT_SECTION_CHECK_HOOKS_H

#include <cstdio>

struct SectionRecord;

inline constexpr unsigned kSectionCheckMade = 0x100;
inline constexpr unsigned kSectionCheckElasticPlastic = 0x4000;
inline constexpr unsigned kSectionCheckError = 0x8000;
inline constexpr unsigned kSectionCheckGradeRefused = 0x80000;

using CheckSectionElasticFn = int (*)(SectionRecord* section, double gamma_M0, int zero_a, int zero_b, int verifying,
                                      int mode, double N, double M_y, double M_z, double V_y, double V_z,
                                      double M_T1, double M_T2, double B, double* U, double* U_section, double* U_ct,
                                      double* out_1, double* out_2, double* out_3, double* out_4, double* out_5,
                                      FILE* stream, int level);
using CheckSectionPlasticFn = int (*)(SectionRecord* section, double gamma_M0, int zero_a, int zero_b, int verifying,
                                      double N, double M_y, double M_z, double V_y, double V_z, double M_T1,
                                      double M_T2, double B, double* U, double* U_section, double* U_ct, FILE* stream,
                                      int level);

// Installs the checks; null removes one.
void Set_Section_Check_Hooks(CheckSectionElasticFn elastic, CheckSectionPlasticFn plastic);

CheckSectionElasticFn Section_Check_Elastic_Hook();
CheckSectionPlasticFn Section_Check_Plastic_Hook();

#endif
