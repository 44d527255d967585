// The forces of the section checks (see section_check_forces.h).

#include "classify/section_check_forces.h"

#include <cmath>

#include "base/cp850.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

void Zero_Small_Forces(double* const forces[kSectionForceCount], const double thresholds[kSectionForceCount]) {
    for (int i = 0; i < kSectionForceCount; ++i) {
        if (std::fabs(*forces[i]) < thresholds[i]) *forces[i] = 0.0;
    }
}

void Print_No_Forces_Note(FILE* list) {
    VuzWrt_Printf(list, cp850("%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"), Lib_Line_Prefix, Mark_Note());
}

bool Section_Check_Has_No_Forces(double* const forces[kSectionForceCount],
                                 const double thresholds[kSectionForceCount], int verify, FILE* list, bool printing) {
    Zero_Small_Forces(forces, thresholds);
    if (!verify) return false;
    for (int i = 0; i < kSectionForceCount; ++i) {
        if (!(std::fabs(*forces[i]) < 0.001)) return false;
    }
    if (printing) Print_No_Forces_Note(list);
    return true;
}
