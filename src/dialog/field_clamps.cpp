// Field checks of number fields; see field_clamps.h.

#include "dialog/field_clamps.h"

#include <cmath>

void Clamp_Non_Negative(int, double* value) {
    if (value != nullptr && *value < 0.0) *value = 0.0;
}

void Clamp_Zero_One(int, double* value) {
    if (value == nullptr) return;
    if (*value < 0.0) *value = 0.0;
    if (*value > 1.0) *value = 1.0;
}

void Clamp_Absolute(int, double* value) {
    if (value != nullptr && *value < 0.0) *value = std::fabs(*value);
}
