// The preparation of the calculation copy for the design: lateral shear
// forces that are not considered are removed, the restrictions of DIN 18800
// are applied (one-sided connection to a main-beam web, the notch hole
// radius, equal notches), the ECCS method falls back to the conventional one
// where it does not apply, and incomplete notches are cleared. The user's
// record is never touched.

#ifndef GK_REPORT_DESIGN_LOADS_H
#define GK_REPORT_DESIGN_LOADS_H

// Adapts CalcConnectionRecord; each change the user should know of is shown
// in a message window when show_messages is set (the changes are the same
// without).
void Prepare_Design_Loads(int show_messages);

// The lateral shears the last preparation removed although the user entered
// them: two values per load case of the table in force (right, left), in N,
// 0 where nothing was removed; null when it removed none. Valid until the
// next preparation.
const double* Dropped_Lateral_Shears();

// The value of case c and side (kSideRight, kSideLeft); 0 outside the set.
double Dropped_Lateral_Shear(int c, int side);

#endif
