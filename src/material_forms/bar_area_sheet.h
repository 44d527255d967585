// The sheet "Bew.fläche Stabstahl", in which the user enters a number of
// bars per standard diameter and takes their area.

#ifndef GK_MATERIAL_FORMS_BAR_AREA_SHEET_H
#define GK_MATERIAL_FORMS_BAR_AREA_SHEET_H

// The sheet: the sum of the bar areas in m², or -1.0 when cancelled. The
// counts and the sheet's place are kept for the run.
double Bar_Area_Sheet();
// The count of diameter index i (0 to 8) the sheet shows next (tests).
void Set_Bar_Area_Sheet_Count(int i, double count);
// The sheet's state as at start (tests).
void Reset_Bar_Area_Sheet();

#endif
