// The section printout that the geometry printout calls for the cleats and
// the tee of a side. The section layer owns the printout; start-up installs
// it here:
//
//     Set_Print_Section_Record_Hook(Print_Section_Record);
//
// Arguments as the section printout takes them: the section (not const:
// printing its values runs the section check on it), the list, the long
// form switch, the with-values switch and the flags (bit 0 adds the
// section's material). The printout ends its own lines.

#ifndef GK_REPORT_SECTION_PRINT_HOOK_H
#define GK_REPORT_SECTION_PRINT_HOOK_H

#include <cstdio>

struct SectionRecord;

using PrintSectionRecordFn = void (*)(SectionRecord* rec, FILE* list, int long_form, int with_values, int flags);

// Installs the printout; null removes it.
void Set_Print_Section_Record_Hook(PrintSectionRecordFn printer);

// Calls the installed printout; nothing while none is installed.
void Call_Print_Section_Record(SectionRecord* rec, FILE* list, int long_form, int with_values, int flags);

#endif
