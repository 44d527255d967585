#include "classify/section_checks.h"

int Check_Section_Plastic(SectionRecord*, double, int, int, int, double, double, double, double, double, double,
                          double, double, double* U_max, double* U_checks, double* U_ct, FILE*, int) {
    if (U_max) *U_max = 0.0;
    if (U_checks) *U_checks = 0.0;
    if (U_ct) *U_ct = 0.0;
    return kPlasticCheckNotPossible;
}
