// The section printout hook (see section_print_hook.h).

#include "report/section_print_hook.h"

namespace {
PrintSectionRecordFn installed_printer = nullptr;
}

void Set_Print_Section_Record_Hook(PrintSectionRecordFn printer) { installed_printer = printer; }

void Call_Print_Section_Record(SectionRecord* rec, FILE* list, int long_form, int with_values, int flags) {
    if (installed_printer != nullptr) installed_printer(rec, list, long_form, with_values, flags);
}
