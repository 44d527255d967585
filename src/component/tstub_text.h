// Small printing helpers shared by the T-stub sources and the components
// built on them: the multiplication dot for cp850() literals, forces in kN,
// the list indent, the tab stops counted in character widths, and the line
// of one effective length.

#ifndef GK_COMPONENT_TSTUB_TEXT_H
#define GK_COMPONENT_TSTUB_TEXT_H

#include <cstdio>

#include "base/markup_bytes.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"

// The raised dot between the factors of a printed formula, for literals.
#define TSTUB_DOT MARKUP_SUP "." MARKUP_REGULAR

// A force or resistance in N as printed, in kN.
inline double Kn(double newtons) { return newtons * 0.001; }

// Raises (or, negative, lowers) the list indent in cm.
inline void TStub_Indent(double delta_cm) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta_cm); }

// Tab stops of kind 2 at the given character widths beyond the indent, which
// counts in steps of 0.3 cm.
inline void TStub_Tabs_Beyond_Indent(double first, double second) {
    const double base = VuzWrt_GetIndent() / 0.3;
    const double positions[2] = {base + first, base + second};
    VuzWrt_SetTabs(2, nullptr, positions, 2);
}

// One line "<format>" with the line prefix and a length in mm; the format
// carries the formula and ends with "%.1lf mm\n".
inline void TStub_Length_Line(FILE* list, const char* format, double value) {
    VuzWrt_Printf(list, format, Lib_Line_Prefix, value);
}

#endif
