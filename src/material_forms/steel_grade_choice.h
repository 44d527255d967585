// The steel grades as entries of a choice item of a property sheet.

#ifndef GK_MATERIAL_FORMS_STEEL_GRADE_CHOICE_H
#define GK_MATERIAL_FORMS_STEEL_GRADE_CHOICE_H

#include <cstdint>

// The window library's call that appends one entry (colour, text) to a
// choice item of a property sheet. The window layer installs it at start-up;
// without one, Fill_Steel_Grade_Choice appends nothing but still answers.
using ChoiceEntryAppender = void (*)(void* item, int colour, const char* text);
void Set_Steel_Grade_Choice_Appender(ChoiceEntryAppender appender);

// Appends the name of each of the n codes to the choice item ("?????" for a
// code that denotes no row) and returns the position of the last code equal
// to selected; 0 when none is, or when codes is null or n < 1 (nothing is
// appended then).
int Fill_Steel_Grade_Choice(void* item, const uint32_t* codes, int n, uint32_t selected);

#endif
