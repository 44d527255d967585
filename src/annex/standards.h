// The program's table of standards: by a fixed index, a standard's
// designation (long or short, with or without its edition date) and its
// reference lines for the list of standards in a printed report. Reference
// lines that cite the German national annex are given only while the active
// annex set is "Deutschland".
//
// Indexes used by the connection program: 11 EN 1990, 12 EN 1993-1-1,
// 13 EN 1993-1-8, 25 DIN 18800; the annex tables use 12, 31 and 13, 24, 26,
// 27 (the other parts of EN 1993), 22 EN 1996-1-1 and 29 EN 1999-1-1.

#ifndef GK_ANNEX_STANDARDS_H
#define GK_ANNEX_STANDARDS_H

constexpr int kStandardReferenceLinesMax = 6;

// The designation of the standard (0 to 34), in a buffer that the next call
// overwrites; the empty text for an index without designation.
const char* Standard_Designation(int index, int with_date, int short_form);

// Fills lines[0 .. n-1] (the caller's array holds at least six pointers)
// with the standard's reference lines and returns n (0 to 6). The lines lie
// in a module buffer that the next call overwrites.
int Standard_Reference_Lines(int index, const char** lines);

// Settings of the table (initially: older DIN editions 1, the fire
// prestandard 0; the 2025 editions of EN 1993-1-1 and -1-8 follow the
// standards-edition flag of listout/report_markup.h).
void Set_Old_DIN_Editions(int flag);
int Old_DIN_Editions();
void Set_ENV_Fire_Prestandard(int flag);
int ENV_Fire_Prestandard();

// The three settings back to their initial values (for tests).
void Reset_Standards_Settings();

#endif
