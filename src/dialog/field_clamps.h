// Field checks of number fields: the change callbacks that the forms and
// pages attach with Set_Item_Change_Callback, so a typed value is brought into
// its range the moment it is entered. Each receives the field's value pointer
// (the int argument of the change callback is not used) and ignores null.

#ifndef GK_DIALOG_FIELD_CLAMPS_H
#define GK_DIALOG_FIELD_CLAMPS_H

// A value below 0 becomes 0: strengths, dimensions, moduli, factors, lengths.
void Clamp_Non_Negative(int unused, double* value);
// The value is kept within 0 to 1: the correlation factor of welds.
void Clamp_Zero_One(int unused, double* value);
// A negative value becomes its absolute value: fastener strengths.
void Clamp_Absolute(int unused, double* value);

#endif
