// The phases of the weld-group check after the line cross-section's values:
// not built yet. They leave the stresses at zero and design nothing.

#include "classify/weld_group_line_section.h"

int Distribute_Weld_Forces(LineSection*) { return 0; }
void Weld_Point_Stresses(LineSection*) {}
void Print_Weld_Extremes(LineSection*) {}
void Store_Line_Extremes(LineSection*) {}
int Check_Weld_Points(LineSection*) { return 0; }
void Print_Weld_Result(LineSection*) {}
void Sketch_Weld_Section(LineSection*) {}
