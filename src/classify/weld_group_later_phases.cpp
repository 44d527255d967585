// The calculation-section sketch of the weld-group check: not built yet.

#include "classify/weld_group_line_section.h"

void Sketch_Weld_Section(LineSection*) {}
