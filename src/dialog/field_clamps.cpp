// Clamps of number fields (see field_clamps.h).

#include "dialog/field_clamps.h"

// Limits numbers in place and hands the same pointer back, so a call can stand inside an
// expression. The callback forms ignore their int and forward to the pointer forms, so each rule
// is written once. A NaN fails every comparison and stays as it is.
double* Clamp_Non_Negative(double* value) {
    if (value != nullptr && *value < 0.0) *value = 0.0;
    return value;
}

double* Clamp_Min_One(double* value) {
    if (value != nullptr && *value < 1.0) *value = 1.0;
    return value;
}

double* Clamp_Zero_One(double* value) {
    if (value == nullptr) return value;
    if (*value < 0.0) *value = 0.0;
    if (*value > 1.0) *value = 1.0;
    return value;
}

double* Clamp_Absolute(double* value) {
    if (value != nullptr && *value < 0.0) *value = -*value;
    return value;
}

// The single argument selects the pointer overload, so this does not call itself.
void Clamp_Non_Negative(int, double* value) { Clamp_Non_Negative(value); }
void Clamp_Zero_One(int, double* value) { Clamp_Zero_One(value); }
void Clamp_Absolute(int, double* value) { Clamp_Absolute(value); }
void Clamp_Non_Negative_Field(int, double* number) { Clamp_Non_Negative(number); }
void Clamp_Min_One_Field(int, double* number) { Clamp_Min_One(number); }
void Clamp_Zero_One_Field(int, double* number) { Clamp_Zero_One(number); }
void Clamp_Absolute_Field(int, double* number) { Clamp_Absolute(number); }
