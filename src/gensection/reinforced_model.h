// A general section model of a reinforced section from plain arrays: the
// outline polygon becomes area group 1 with the concrete law, each bar a point
// group of its own (numbers 2, 3, ...) with the steel law, marked as a
// variable group (mode word 1): the reinforcement that the calculation modes
// find, measure and scale. The model holds
// copies of both laws; the caller's laws stay the caller's.
#ifndef GK_GENSECTION_REINFORCED_MODEL_H
#define GK_GENSECTION_REINFORCED_MODEL_H

#include <cstdint>

#include "gensection/section_types.h"

// n outline points (y, z), m bars (y_b, z_b, areas). A null law stands for the
// built-in "B25" or "BSt 500 SA"; that default is only allowed where its part
// of the section is absent (n <= 2, m <= 0). Null for missing arrays or laws
// and when memory runs out (nothing is left allocated).
SectionModel* Build_Reinforced_Section_Model(int32_t number, int n, const double* y, const double* z, int m,
                                             const double* y_b, const double* z_b, const double* areas,
                                             const StressStrainLine* concrete, const StressStrainLine* steel);

#endif
