// Clamps of number fields on the pages, forms and sheets. Each brings a
// value into its range in place; null is ignored.
//
// Two forms of each: the one taking and returning the value's pointer, and
// the change-callback form (Set_Item_Change_Callback; its int argument is not
// used), so a typed value is brought into its range the moment it is
// entered. The _Field names are the callback forms as well.

#ifndef GK_DIALOG_FIELD_CLAMPS_H
#define GK_DIALOG_FIELD_CLAMPS_H

double* Clamp_Non_Negative(double* value);  // below 0 becomes 0
double* Clamp_Min_One(double* value);       // below 1 becomes 1
double* Clamp_Zero_One(double* value);      // below 0 becomes 0, above 1 becomes 1
double* Clamp_Absolute(double* value);      // a negative value becomes its absolute value

// As change callbacks.
void Clamp_Non_Negative(int unused, double* value);
void Clamp_Zero_One(int unused, double* value);
void Clamp_Absolute(int unused, double* value);
void Clamp_Non_Negative_Field(int value, double* number);
void Clamp_Min_One_Field(int value, double* number);
void Clamp_Zero_One_Field(int value, double* number);
void Clamp_Absolute_Field(int value, double* number);

#endif
