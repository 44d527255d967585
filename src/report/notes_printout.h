// The notes of the printed list ("Hinweis", "Hinweise"): which parts of the
// verification are not made, which simplifications apply and which input
// options change the design, decided from the calculation copy.

#ifndef GK_REPORT_NOTES_PRINTOUT_H
#define GK_REPORT_NOTES_PRINTOUT_H

#include <cstdio>

// Writes the notes that apply to CalcConnectionRecord under their heading
// and returns how many note lines were counted (a note of two lines counts
// two; the model-safety note counts none, so a list holding only that note
// writes nothing). 0 and nothing evaluated without a list.
int Print_Notes(FILE* list);

#endif
