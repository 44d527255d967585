// The text that begins every line of a printed derivation. The connection
// library keeps the one prefix (always empty); the report's printouts use it
// under this name, so that every printed line starts from the same text.

#ifndef GK_REPORT_PRINT_PREFIX_H
#define GK_REPORT_PRINT_PREFIX_H

#include "material/material_grades.h"

inline const char* const& Print_Prefix = Lib_Line_Prefix;

#endif
