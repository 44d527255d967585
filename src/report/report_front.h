// The front and the closing chapters of the connection's printed list: the
// title with the standard, the preface, the viewer's photo, the chapter
// "Eingabeprotokoll" with the drawings, the echo of the input and the partial
// safety factors; after the final result the national-annex parameters and
// the standards with the literature. What appears follows the print-control
// switches of CalcConnectionRecord.

#ifndef GK_REPORT_REPORT_FRONT_H
#define GK_REPORT_REPORT_FRONT_H

#include <cstdio>

// Nothing without a list.
void Print_Report_Front(FILE* list);
void Print_Report_Closing(FILE* list);

// Parts of the front, for the print run and the tests.
void Print_Input_Echo(FILE* list);
void Print_Report_Safety_Factors(FILE* list);

#endif
