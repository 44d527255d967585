// The section forces as the section checks take them: N, M_y, M_z, V_y, V_z,
// T_t, T_w and B, in this order. Forces below a check's own thresholds count
// as 0 (each check has its units' noise level), and a check with no force
// left has nothing to prove.

#ifndef GK_CLASSIFY_SECTION_CHECK_FORCES_H
#define GK_CLASSIFY_SECTION_CHECK_FORCES_H

#include <cstdio>

inline constexpr int kSectionForceCount = 8;

// Each force whose magnitude lies below its threshold becomes 0.
void Zero_Small_Forces(double* const forces[kSectionForceCount], const double thresholds[kSectionForceCount]);

// The note "Schnittgrößen = 0: Nachweis nicht erforderlich" with the note mark.
void Print_No_Forces_Note(FILE* list);

// The prologue of the elastic and the plastic check: Zero_Small_Forces; then,
// with verify set and every force below 0.001 in magnitude, the note (when
// printing) and true: there is nothing to check.
bool Section_Check_Has_No_Forces(double* const forces[kSectionForceCount],
                                 const double thresholds[kSectionForceCount], int verify, FILE* list, bool printing);

// Stores v where the pointer is given.
inline void Put(double* p, double v) {
    if (p) *p = v;
}

#endif
