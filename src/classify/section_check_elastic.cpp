#include "classify/section_checks.h"

std::uint32_t Check_Section_Elastic(SectionRecord*, double, int, int, int, int, double, double, double, double,
                                    double, double, double, double, double*, double*, double*, double*, double*,
                                    double*, double*, double*, FILE*, int) {
    return 0;
}
