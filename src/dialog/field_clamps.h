// Clamps of number fields on the pages and sheets: each changes the value in
// place and returns its pointer; the _Field forms are the same as change
// callbacks of number fields (Set_Item_Change_Callback).

#ifndef GK_DIALOG_FIELD_CLAMPS_H
#define GK_DIALOG_FIELD_CLAMPS_H

double* Clamp_Non_Negative(double* value);  // below 0 becomes 0
double* Clamp_Min_One(double* value);       // below 1 becomes 1
double* Clamp_Zero_One(double* value);      // below 0 becomes 0, above 1 becomes 1
double* Clamp_Absolute(double* value);      // a negative value becomes its absolute value

void Clamp_Non_Negative_Field(int value, double* number);
void Clamp_Min_One_Field(int value, double* number);
void Clamp_Zero_One_Field(int value, double* number);
void Clamp_Absolute_Field(int value, double* number);

#endif
